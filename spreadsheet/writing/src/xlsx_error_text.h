#pragma once

#include <string>

#include "spreadsheet/writing/write_words.h"

namespace spreadsheet {

// What an lxw_error value of libxlsxwriter says, in `words`.
std::string xlsx_error_text(int value, const WriteWords& words);

}  // namespace spreadsheet
