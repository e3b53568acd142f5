#pragma once

#include "pages/workbook/workbook_words.h"

// The page logic's phrases in the language of the translators installed now: each Chinese phrase through
// QCoreApplication::translate, in the context "WorkbookWords". Without a translator it equals
// workbook::WorkbookWords{}.
workbook::WorkbookWords translated_workbook_words();
