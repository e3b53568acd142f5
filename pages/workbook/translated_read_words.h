#pragma once

#include "spreadsheet/read_words.h"

// The workbook reader's phrases in the language of the translators installed now: each Chinese phrase
// through QCoreApplication::translate, in the context "ReadWords". Without a translator it equals
// spreadsheet::ReadWords{}.
spreadsheet::ReadWords translated_read_words();
