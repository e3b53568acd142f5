#pragma once

#include "engine/rename/outcome_words.h"

// The engine's phrases in the language of the translators installed now: each Chinese phrase through
// QCoreApplication::translate, in the context "OutcomeWords". Without a translator it equals
// engine::OutcomeWords{}.
engine::OutcomeWords translated_outcome_words();
