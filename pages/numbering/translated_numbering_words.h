#pragma once

#include "pages/numbering/numbering_words.h"

// The page logic's phrases in the language of the translators installed now: each Chinese phrase through
// QCoreApplication::translate, in the context "NumberingWords". Without a translator it equals
// numbering::NumberingWords{}.
numbering::NumberingWords translated_numbering_words();
