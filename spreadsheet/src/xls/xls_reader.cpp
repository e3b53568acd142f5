#include "xls/xls_reader.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <string_view>

#include <freexl.h>

#if defined(_WIN32)
#include <windows.h>
#endif

#include "decimal_text.h"
#include "sheet_builder.h"
#include "xls/biff_cells.h"
#include "xls/compound_file.h"

namespace spreadsheet {

namespace {

// freexl wants freexl_close even after a failed open, and hands out a null handle for encrypted files.
class FreexlHandle {
public:
    FreexlHandle() = default;
    ~FreexlHandle() {
        if (handle_ != nullptr) freexl_close(handle_);
    }
    FreexlHandle(const FreexlHandle&) = delete;
    FreexlHandle& operator=(const FreexlHandle&) = delete;

    const void** out() { return &handle_; }
    const void* get() const { return handle_; }

private:
    const void* handle_ = nullptr;
};

ReadFailure open_failure(int code, const CompoundFile& file) {
    switch (code) {
        case FREEXL_FILE_NOT_FOUND: return {ReadFault::cannot_open};
        case FREEXL_INSUFFICIENT_MEMORY: throw std::bad_alloc();
        case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
            // An encrypted .xlsx is an OLE file too, holding an encrypted package instead of a workbook.
            return {file.stream("EncryptedPackage") ? ReadFault::encrypted : ReadFault::no_xls_workbook};
        case FREEXL_UNSUPPORTED_CHARSET:
        case FREEXL_INVALID_CHARACTER: return {ReadFault::unknown_charset};
        case FREEXL_BIFF_INVALID_BOF:
        case FREEXL_BIFF_INVALID_SST:
        case FREEXL_BIFF_ILLEGAL_SST_INDEX: return {ReadFault::xls_damaged};
        default: return {ReadFault::xls_structure, {std::to_string(code)}};
    }
}

// Whether the workbook's global records carry FILEPASS, which only a password-protected file has: freexl
// answers a damaged file the way it answers an encrypted one (no handle, or the obfuscation flag), and a
// damaged file must not be sent to its owner to remove a password it never had.
bool declares_a_password(const CompoundFile& file) {
    constexpr std::uint16_t bof = 0x0809;
    constexpr std::uint16_t eof = 0x000A;
    constexpr std::uint16_t filepass = 0x002F;
    std::optional<std::string> stream = file.stream("Workbook");
    if (!stream) stream = file.stream("Book");
    if (!stream) return false;
    const std::string& bytes = *stream;
    auto u16_at = [&](std::size_t at) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                          (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    for (std::size_t at = 0; at + 4 <= bytes.size();) {
        const std::uint16_t type = u16_at(at);
        const std::uint16_t length = u16_at(at + 2);
        if (at == 0 && type != bof) return false;
        if (type == filepass) return true;
        if (type == eof) return false;
        at += 4 + std::size_t{length};
    }
    return false;
}

void check(int code, ReadFault part) {
    if (code != FREEXL_OK) throw ReadError(ReadFault::xls_part_unreadable, {std::to_string(code)}, part);
}

// freexl writes dates as "YYYY-MM-DD HH:MM:SS"; midnight is shown as the date alone, as for .xlsx.
std::string date_time_text(std::string_view text) {
    if (text.size() == 19 && text.substr(10) == " 00:00:00") return std::string(text.substr(0, 10));
    return std::string(text);
}

// freexl opens the file with fopen, which reads a char* name in the platform's narrow encoding: the path's
// bytes on Linux, the ANSI code page on Windows. There the short (8.3) form of the path stands in, since
// it is plain ASCII on every volume that keeps short names; elsewhere a name the code page cannot spell
// fails to open and is reported as such.
std::string freexl_path(const std::filesystem::path& path) {
#if defined(_WIN32)
    std::wstring wide = path.native();
    const DWORD needed = GetShortPathNameW(wide.c_str(), nullptr, 0);
    if (needed > 0) {
        std::wstring short_form(needed, L'\0');
        const DWORD written = GetShortPathNameW(wide.c_str(), short_form.data(), needed);
        if (written > 0 && written < needed) {
            short_form.resize(written);
            wide = std::move(short_form);
        }
    }
    const int length = static_cast<int>(wide.size());
    const int size = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), length, narrow.data(), size, nullptr, nullptr);
    return narrow;
#else
    return path.native();
#endif
}

CompoundFile load_compound_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ReadError(ReadFault::cannot_open);
    return CompoundFile(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

std::string cell_text(const FreeXL_CellValue& cell) {
    switch (cell.type) {
        case FREEXL_CELL_INT: return std::to_string(cell.value.int_value);
        case FREEXL_CELL_DOUBLE: return general_text(cell.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_TIME: return cell.value.text_value != nullptr ? cell.value.text_value : "";
        case FREEXL_CELL_DATETIME: return cell.value.text_value != nullptr ? date_time_text(cell.value.text_value) : "";
        default: return {};
    }
}

}  // namespace

Sheet read_xls(const std::filesystem::path& path) {
    const CompoundFile file = load_compound_file(path);
    if (file.has_overlong_name()) throw ReadError(ReadFault::xls_directory_name);
    FreexlHandle handle;
    const int opened = freexl_open(freexl_path(path).c_str(), handle.out());
    if (opened != FREEXL_OK) throw ReadError(open_failure(opened, file));
    unsigned int password = 0;
    const bool obfuscated =
        handle.get() == nullptr || (freexl_get_info(handle.get(), FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK &&
                                    password == FREEXL_BIFF_OBFUSCATED);
    if (obfuscated) throw ReadError(declares_a_password(file) ? ReadFault::encrypted : ReadFault::xls_damaged);
    unsigned int sheet_count = 0;
    check(freexl_get_info(handle.get(), FREEXL_BIFF_SHEET_COUNT, &sheet_count), ReadFault::xls_sheet_list);
    if (sheet_count == 0) throw ReadError(ReadFault::no_sheets);
    check(freexl_select_active_worksheet(handle.get(), 0), ReadFault::xls_first_sheet);
    unsigned int rows = 0;
    unsigned short columns = 0;
    check(freexl_worksheet_dimensions(handle.get(), &rows, &columns), ReadFault::xls_sheet_size);

    // freexl reads the texts; numbers as their formats show them, formula results and true/false cells come
    // from the records themselves.
    const auto stream = file.stream("Workbook");
    const CellTexts computed = stream ? read_biff_cells(*stream) : CellTexts();
    SheetBuilder builder;
    for (unsigned int row = 0; row < rows; ++row) {
        builder.begin_row();
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue cell;
            check(freexl_get_cell_value(handle.get(), row, column, &cell), ReadFault::xls_cell);
            if (cell.type != FREEXL_CELL_TEXT && cell.type != FREEXL_CELL_SST_TEXT) {
                const auto found = computed.find({row, column});
                if (found != computed.end()) {
                    builder.add_cell(column, found->second);
                    continue;
                }
                if (cell.type == FREEXL_CELL_NULL) continue;
            }
            if (cell.type == FREEXL_CELL_SST_TEXT) {
                // Cells that show one shared string get the same pointer into freexl's table.
                if (cell.value.text_value == nullptr) continue;
                builder.add_shared_cell(column, reinterpret_cast<std::uintptr_t>(cell.value.text_value),
                                        cell.value.text_value);
                continue;
            }
            builder.add_cell(column, cell_text(cell));
        }
        builder.end_row();
    }
    return builder.finish();
}

}  // namespace spreadsheet
