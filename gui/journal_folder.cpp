/*
 * Builds the path from Qt's per-user location without creating the folder.
 */
#include "gui/journal_folder.h"

#include <QStandardPaths>

#include "gui/qt_text.h"

std::filesystem::path default_journal_folder() {
    return path_from_qstring(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)) / "journal";
}
