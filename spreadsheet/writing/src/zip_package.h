#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace spreadsheet {

// One file inside a package; the content is not copied and must outlive the call that zips it.
struct PackagePart {
    std::string_view name;
    std::string_view content;
};

// The parts, in their order, as the bytes of a zip archive, each deflated at a low level: the text of a
// sheet shrinks nearly as far as at the default level, in less than half the time.
std::error_code zip_package(const std::vector<PackagePart>& parts, std::string& archive);

}  // namespace spreadsheet
