#pragma once

#include "pages/name_list/name_list_words.h"

// The page logic's phrases in the language of the translators installed now: each Chinese phrase through
// QCoreApplication::translate, in the context "NameListWords". Without a translator it equals
// name_list::NameListWords{}.
name_list::NameListWords translated_name_list_words();
