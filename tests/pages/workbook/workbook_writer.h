#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Real workbooks for the tests, written by real producers through Debian's /usr/bin/python3.
enum class WorkbookProducer { openpyxl, xlsxwriter_constant_memory };

// A missing cell is left empty; every other cell is written as text.
using WorkbookCell = std::optional<std::string>;
using WorkbookRows = std::vector<std::vector<WorkbookCell>>;

// Writes `rows` into the first worksheet of a new workbook at `path`; throws std::runtime_error with the
// producer's own complaint when it fails.
void write_workbook(const std::filesystem::path& path, const WorkbookRows& rows,
                    WorkbookProducer producer = WorkbookProducer::openpyxl);
