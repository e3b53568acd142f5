#pragma once

#include "spreadsheet/writing/write_words.h"

// The phrases of a failed export in the language of the translators installed now: each Chinese phrase
// through QCoreApplication::translate, in the context "WriteWords". Without a translator it equals
// spreadsheet::WriteWords{}.
spreadsheet::WriteWords translated_write_words();
