#include "gui/qt_text.h"

#include <QByteArray>

#include "engine/text/path_text.h"

std::string utf8_from_qstring(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

QString qstring_from_utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

#if defined(_WIN32)

// Both sides are UTF-16 on Windows, so a path keeps every unit, a lone surrogate included, which a detour
// through UTF-8 would turn into U+FFFD.
std::filesystem::path path_from_qstring(const QString& text) { return std::filesystem::path(text.toStdWString()); }

QString qstring_from_path(const std::filesystem::path& path) { return QString::fromStdWString(path.native()); }

#else

std::filesystem::path path_from_qstring(const QString& text) { return engine::path_from_utf8(utf8_from_qstring(text)); }

QString qstring_from_path(const std::filesystem::path& path) { return qstring_from_utf8(engine::utf8_from_path(path)); }

#endif
