#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <QString>

// The widgets' texts as the rest of the program holds them: UTF-8 strings, and paths made from those
// through the engine's one conversion, so that a typed, picked or dropped path names the same entry as a
// name listed from the disk.
std::string utf8_from_qstring(const QString& text);
QString qstring_from_utf8(std::string_view text);

std::filesystem::path path_from_qstring(const QString& text);
QString qstring_from_path(const std::filesystem::path& path);
