#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

// Zip packages built in tests, for workbook structures that no producer writes on request.

// Part name -> content. A workbook package of one sheet whose cells are `sheet_data` (the inside of
// <sheetData>), with a shared string table of `shared_strings` (the inside of <sst>) and `styles`.
using ZipParts = std::map<std::string, std::string>;
ZipParts workbook_parts(const std::string& sheet_data, const std::string& shared_strings = "",
                        const std::string& styles = "");

void write_zip(const std::filesystem::path& path, const ZipParts& parts);

// A package whose sheet part is `size` bytes of a sheet start and spaces, compressed as far as deflate goes.
void write_zip_with_blank_sheet(const std::filesystem::path& path, std::uint64_t size);

// Rewrites the uncompressed sizes that the local header and the central directory declare for the
// zip's entry `name`, as a forged archive would.
void forge_declared_size(const std::filesystem::path& path, const std::string& name, std::uint32_t size);

// The file's bytes; and writing bytes back.
std::string read_bytes(const std::filesystem::path& path);
void write_bytes(const std::filesystem::path& path, const std::string& bytes);
