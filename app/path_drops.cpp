/*
 * Routes files and folders dropped on the four path fields into those fields. An event filter on
 * each field passes the drop to that field's handler, which pulls the paths out of the event's
 * mime data. The folder handlers share one check that fills the field, and two of them then start
 * a refresh or load; the workbook handler looks through the paths itself.
 */
#include "app/file_renamer_app.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>

#include "app/drop_paths.h"
#include "app/drop_target.h"

void FileRenamerApp::_enable_drag_drop_on_widgets() {
    const std::pair<QLineEdit*, void (FileRenamerApp::*)(QDropEvent*)> targets[] = {
        {t1_entry, &FileRenamerApp::_on_drop_t1},
        {t2_entry, &FileRenamerApp::_on_drop_t2},
        {t3_entry_folder, &FileRenamerApp::_on_drop_t3_folder},
        {t3_entry_excel, &FileRenamerApp::_on_drop_t3_excel},
    };
    // A line edit takes dropped text by default; only the four path fields may take drops, and they take
    // them as paths.
    for (auto* field : root->findChildren<QLineEdit*>()) field->setAcceptDrops(false);
    // Runs after the loop above, which also switched these four fields off. Each filter gets its
    // field as parent, and its callback holds this object's address, so the object must outlive
    // the drops.
    for (const auto& [field, handler] : targets) {
        field->setAcceptDrops(true);
        field->installEventFilter(new DropTarget(field, [this, handler](QDropEvent* e) { (this->*handler)(e); }));
    }
}

std::vector<QString> FileRenamerApp::_split_paths(const QMimeData& data) const { return dropped_paths(data); }

void FileRenamerApp::_on_drop_t1(QDropEvent* event) {
    if (accept_folder_drop(event, t1_entry)) _t1_refresh();
}

void FileRenamerApp::_on_drop_t2(QDropEvent* event) {
    if (accept_folder_drop(event, t2_entry)) _t2_load();
}

void FileRenamerApp::_on_drop_t3_folder(QDropEvent* event) { accept_folder_drop(event, t3_entry_folder); }

// Takes the first workbook among the paths, so dropping a text file together with two workbooks
// loads the earlier workbook; the message appears only when none of the paths is one.
void FileRenamerApp::_on_drop_t3_excel(QDropEvent* event) {
    const auto paths = _split_paths(*event->mimeData());
    if (paths.empty()) return;
    for (const auto& path : paths) {
        if (is_workbook_file(path)) {
            t3_entry_excel->setText(path);
            _t3_load_excel();
            return;
        }
    }
    dialogs().information(QStringLiteral("提示"), QStringLiteral("请拖入 .xlsx / .xls 文件。"));
}

// Looks at the first path only. True means that the field now holds a folder, so callers may load
// from it; on false the field keeps its old text.
bool FileRenamerApp::accept_folder_drop(QDropEvent* event, QLineEdit* field) {
    const auto paths = _split_paths(*event->mimeData());
    if (paths.empty()) return false;
    if (!is_existing_folder(paths.front())) {
        dialogs().information(QStringLiteral("提示"), QStringLiteral("请拖入文件夹。"));
        return false;
    }
    field->setText(paths.front());
    return true;
}
