#include "pages/workbook/ole_file.h"

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace workbook {

bool ole_holds_encrypted_package(const std::filesystem::path& path) {
    // Directory entries store stream names in UTF-16LE; searching the raw bytes for the name spares
    // walking the sector chains, and is only asked once the file is known to hold no workbook.
    const std::string_view ascii = "EncryptedPackage";
    std::string needle;
    for (char c : ascii) {
        needle += c;
        needle += '\0';
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<char> buffer(1 << 16);
    std::string window;
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // Keep a needle's length of the previous chunk so a name split across chunks is still found.
        window.erase(0, window.size() > needle.size() ? window.size() - needle.size() : 0);
        window.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
        if (window.find(needle) != std::string::npos) return true;
    }
    return false;
}

}  // namespace workbook
