/*
 * Reduces a drop to at most one folder: later paths are never looked at, so a file dropped first
 * brings up the message even when a folder follows it.
 */
#include "gui/folder_drop.h"

#include <QCoreApplication>

#include "engine/fs/file_system.h"
#include "gui/dialogs.h"
#include "gui/drop_paths.h"
#include "gui/qt_text.h"

std::optional<QString> dropped_folder(const QMimeData& data, Dialogs& dialogs) {
    const auto paths = dropped_paths(data);
    if (paths.empty()) return std::nullopt;
    if (!engine::fs::is_existing_folder(path_from_qstring(paths.front()))) {
        dialogs.information(QCoreApplication::translate("FolderDrop", "提示"),
                            QCoreApplication::translate("FolderDrop", "请拖入文件夹。"));
        return std::nullopt;
    }
    return paths.front();
}
