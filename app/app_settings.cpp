#include <QFileInfo>
#include <QMainWindow>
#include <QSettings>
#include <QTabWidget>

#include "app/about_text.h"
#include "app/file_renamer_app.h"
#include "pages/name_list/name_list_page.h"
#include "pages/numbering/numbering_page.h"
#include "pages/workbook/workbook_page.h"

namespace {

constexpr auto geometry_key = "window/geometry";
constexpr auto page_key = "window/page";

QVariantHash read_group(QSettings& settings, const QString& group) {
    QVariantHash values;
    settings.beginGroup(group);
    for (const QString& key : settings.childKeys()) values.insert(key, settings.value(key));
    settings.endGroup();
    return values;
}

void write_group(QSettings& settings, const QString& group, const QVariantHash& values) {
    settings.beginGroup(group);
    for (auto it = values.cbegin(); it != values.cend(); ++it) settings.setValue(it.key(), it.value());
    settings.endGroup();
}

}  // namespace

void FileRenamerApp::use_settings(QSettings* settings) {
    settings_ = settings;
    // Qt keeps a restored window on the screens there are now, wherever it was left.
    if (!root->restoreGeometry(settings_->value(QString::fromLatin1(geometry_key)).toByteArray()))
        place_window_by_default();
    const int page = settings_->value(QString::fromLatin1(page_key), 0).toInt();
    nb->setCurrentIndex(page >= 0 && page < nb->count() ? page : 0);
    numbering_page_->apply_settings(read_group(*settings_, QStringLiteral("numbering")));
    name_list_page_->apply_settings(read_group(*settings_, QStringLiteral("name_list")));
    workbook_page_->apply_settings(read_group(*settings_, QStringLiteral("workbook")));
}

void FileRenamerApp::save_settings() const {
    if (!settings_) return;
    settings_->setValue(QString::fromLatin1(geometry_key), root->saveGeometry());
    settings_->setValue(QString::fromLatin1(page_key), nb->currentIndex());
    write_group(*settings_, QStringLiteral("numbering"), numbering_page_->settings());
    write_group(*settings_, QStringLiteral("name_list"), name_list_page_->settings());
    write_group(*settings_, QStringLiteral("workbook"), workbook_page_->settings());
    settings_->sync();
}

void FileRenamerApp::restore_defaults() {
    const std::optional<int> choice =
        dialogs_->ask(QStringLiteral("恢复默认设置"),
                      QStringLiteral("所有页面的设置和文件夹、窗口的大小和位置都将恢复为默认值。是否继续？"),
                      {QStringLiteral("恢复默认设置"), QStringLiteral("取消")});
    if (choice != 0) return;
    if (settings_) settings_->clear();
    place_window_by_default();
    nb->setCurrentIndex(0);
    numbering_page_->apply_settings({});
    name_list_page_->apply_settings({});
    workbook_page_->apply_settings({});
}

void FileRenamerApp::open_folder(const QString& folder) {
    nb->setCurrentIndex(nb->indexOf(numbering_page_));
    // A relative path means the folder the program was started in, which the field would not know later.
    numbering_page_->open_folder(QFileInfo(folder).absoluteFilePath());
}

void FileRenamerApp::show_about() { dialogs_->information(QStringLiteral("关于"), about_text()); }
