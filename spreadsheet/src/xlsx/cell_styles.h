#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "number_format.h"

namespace spreadsheet {

class ZipArchive;

// The number format of each cell format (the `s` index of a cell). Cell formats that share a number
// format share one parsed copy, so a flood of cell formats costs an index each.
struct CellFormats {
    std::vector<NumberFormat> formats;
    std::vector<std::uint32_t> format_of_style;

    // General for a style the workbook does not declare.
    const NumberFormat& of_style(std::size_t style) const;

private:
    NumberFormat general_;
};

CellFormats read_cell_formats(const ZipArchive& archive, const std::string& part);

}  // namespace spreadsheet
