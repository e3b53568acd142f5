#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Why the reader refused a workbook, as a record: the helper program hands it over and the window words it
// (read_words.h) in the language the user chose, so that no sentence is made in the helper.
namespace spreadsheet {

// One value per phrase of read_words.cpp; the comment after each says what its values are.
enum class ReadFault : std::uint16_t {
    none,
    // The file.
    no_file,
    file_missing,       // path
    file_inaccessible,  // path, the system's text
    is_folder,
    not_regular_file,
    no_read_permission,
    cannot_open_because,  // the system's text
    cannot_open,
    cannot_read_file,
    read_failed,
    empty_text_file,
    empty_file,
    not_a_workbook,
    unknown_kind,
    encrypted,
    no_sheets,
    // Legacy .xls.
    xls_damaged,
    no_xls_workbook,
    unknown_charset,
    xls_structure,        // freexl's code
    xls_part_unreadable,  // freexl's code; detail: the part
    xls_sheet_list,
    xls_first_sheet,
    xls_sheet_size,
    xls_cell,
    xls_directory_name,
    // The parts of an .xlsx package.
    doctype,      // part
    xml_invalid,  // part, line; detail: the fault, or expat's own text as a third value
    xml_syntax,
    xml_no_elements,
    xml_invalid_token,
    xml_cut_short,
    xml_tag_mismatch,
    xml_duplicate_attribute,
    xml_junk_after_end,
    xml_undefined_entity,
    xml_encoding,
    part_too_large,     // part, megabytes
    archive_too_large,  // megabytes
    too_many_elements,  // part, count
    zip_damaged,
    zip_checksum,
    zip_method,
    zip_other,        // libzip's text
    too_many_sheets,  // count
    zip_without_workbook,
    workbook_part_missing,       // part
    sheet_relationship_missing,  // sheet, relationship
    sheet_part_missing,          // sheet, part
    unknown_cell_type,           // type
    bad_cell_reference,          // reference
    missing_shared_string,       // cell, index
    formula_without_value,       // cell
    bad_number,                  // cell, digits
    too_many_relationships,      // part, count
    too_many_formats,            // count
    cell_text_too_long,          // characters
    sheet_text_too_large,        // megabytes
    // Text files.
    text_file_too_large,   // megabytes
    nul_in_line,           // line
    unclosed_quote,        // line
    quoted_text_too_long,  // line, characters
    no_converter,          // encoding
    converter_setup,
    unknown_encoding,
    bad_utf16,
    // The helper program.
    helper_crashed,
    helper_out_of_memory,
    helper_timed_out,
    helper_missing,
    helper_unstartable,
    // What the standard library threw, in its own words.
    other,  // its text
};

inline constexpr std::size_t kReadFaultCount = static_cast<std::size_t>(ReadFault::other) + 1;

struct ReadFailure {
    ReadFault fault = ReadFault::none;
    // What the phrase's markers %1, %2, ... stand for, in order.
    std::vector<std::string> values{};
    // A fault whose own phrase is filled in after `values`: the part of an .xls that could not be read, the
    // fault of an XML part.
    ReadFault detail = ReadFault::none;

    friend bool operator==(const ReadFailure&, const ReadFailure&) = default;
};

}  // namespace spreadsheet
