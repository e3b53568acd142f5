#pragma once

#include <string>
#include <system_error>
#include <vector>

#include "engine/rename_engine.h"

// The platform's description of an error, as the engine puts it into its error lines.
inline std::string message_of(std::errc e) { return std::make_error_code(e).message(); }

// The rename result's invariants, which hold for every batch.
void expect_invariants(const engine::RenameResult& result, std::size_t pair_count);

// A folder snapshot with every temporary name ".__tmp_renamer__" + 32 hex digits written as "<tmp>".
std::vector<std::string> with_temporary_names_masked(std::vector<std::string> snapshot);
