#pragma once

#include <filesystem>

#include <QString>

// A path typed, picked or dropped, as the file system spells it (UTF-8 here, UTF-16 on Windows).
inline std::filesystem::path path_from_text(const QString& text) { return std::filesystem::path(text.toStdU16String()); }
