#pragma once

#include "gui/history/history_words.h"

// The list of past runs' phrases in the language of the translators installed now: each Chinese phrase
// through QCoreApplication::translate, in the context "HistoryWords". Without a translator it equals
// history::HistoryWords{}.
history::HistoryWords translated_history_words();
