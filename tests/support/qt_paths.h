#pragma once

#include <filesystem>
#include <string>

#include <QString>

// Names and paths as the widgets show them (their bytes read as UTF-8), for the tests' expectations.
inline QString q(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
inline QString q(const std::filesystem::path& path) { return q(path.string()); }
