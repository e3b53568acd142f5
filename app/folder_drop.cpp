/*
 * Reduces a drop to its first path: a drop without paths yields nothing silently, while a first
 * path that is no folder brings up a message.
 */
#include "app/folder_drop.h"

#include "app/dialogs.h"
#include "app/drop_paths.h"

std::optional<QString> dropped_folder(const QMimeData& data, Dialogs& dialogs) {
    const auto paths = dropped_paths(data);
    if (paths.empty()) return std::nullopt;
    if (!is_existing_folder(paths.front())) {
        dialogs.information(QStringLiteral("提示"), QStringLiteral("请拖入文件夹。"));
        return std::nullopt;
    }
    return paths.front();
}
