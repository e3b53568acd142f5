#pragma once

#include <filesystem>

// Where in-place runs keep their journals: the user's data folder of the program, then "journal".
std::filesystem::path default_journal_folder();
