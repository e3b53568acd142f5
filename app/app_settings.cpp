/*
 * Carries the window's state between the settings store and the live window, and handles the menu
 * entries that touch it. Loading and saving walk the same data in the same shape: geometry, page
 * index, then one group of keys per page, which the pages themselves produce and consume as a
 * hash. The store is optional: saving does nothing without one, while resetting and choosing a
 * language still act on the window.
 */
#include <QFileInfo>
#include <QMainWindow>
#include <QSettings>
#include <QTabWidget>

#include "app/about_text.h"
#include "app/app_language.h"
#include "app/file_renamer_app.h"
#include "app/language_translators.h"
#include "pages/name_list/name_list_page.h"
#include "pages/numbering/numbering_page.h"
#include "pages/workbook/workbook_page.h"

namespace {

constexpr auto geometry_key = "window/geometry";
constexpr auto page_key = "window/page";

// Takes the keys directly in the group, not those of nested groups. The group must be ended again,
// or later keys would be looked up beneath it.
QVariantHash read_group(QSettings& settings, const QString& group) {
    QVariantHash values;
    settings.beginGroup(group);
    for (const QString& key : settings.childKeys()) values.insert(key, settings.value(key));
    settings.endGroup();
    return values;
}

// Writes over the keys it is given and leaves other keys of the group in place.
void write_group(QSettings& settings, const QString& group, const QVariantHash& values) {
    settings.beginGroup(group);
    for (auto it = values.cbegin(); it != values.cend(); ++it) settings.setValue(it.key(), it.value());
    settings.endGroup();
}

}  // namespace

// The pointer is kept, not owned, so the settings must outlive their use here. On a first start
// the geometry is empty, restoring it fails and the default placement applies.
void FileRenamerApp::use_settings(QSettings* settings) {
    settings_ = settings;
    // Qt keeps a restored window on the screens there are now, wherever it was left.
    if (!root->restoreGeometry(settings_->value(QString::fromLatin1(geometry_key)).toByteArray()))
        place_window_by_default();
    const AppLanguage remembered = remembered_language(*settings_);
    (remembered == AppLanguage::english ? language_entries_.english : language_entries_.chinese)->setChecked(true);
    // An index outside the notebook falls back to the first page: with three pages, a stored 3 or
    // -1 becomes 0.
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
    // Written out at once, because choose_language() may start a new process right after this that
    // reads the same store.
    settings_->sync();
}

void FileRenamerApp::restore_defaults() {
    const std::optional<int> choice =
        dialogs_->ask(tr("恢复默认设置"), tr("所有页面的设置和文件夹、窗口的大小和位置都将恢复为默认值。是否继续？"),
                      {tr("恢复默认设置"), tr("取消")});
    // An empty answer also differs from 0, so only the first button goes on.
    if (choice != 0) return;
    if (settings_) {
        // The language is the user's choice of how to read the window, not one of its settings.
        const AppLanguage language = remembered_language(*settings_);
        // Clearing takes the language entry too, which is why it is read beforehand. Chinese need
        // not be written back, being what a missing entry means.
        settings_->clear();
        if (language != AppLanguage::chinese) remember_language(*settings_, language);
    }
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

void FileRenamerApp::show_about() { dialogs_->information(tr("关于"), about_text()); }

// Ticking the entry from code emits no triggered signal, so this does not call itself again.
void FileRenamerApp::choose_language(AppLanguage language) {
    (language == AppLanguage::english ? language_entries_.english : language_entries_.chinese)->setChecked(true);
    if (settings_) {
        remember_language(*settings_, language);
        settings_->sync();
    }
    // Compared with the language the window is in, not the one last remembered. In a Chinese
    // window, choosing English and then Chinese again stores Chinese and ends here without a
    // message.
    if (language == language_) return;
    // Said in the language chosen, which the window is not in yet.
    const auto said = [language](const char* source) { return text_in(language, "FileRenamerApp", source); };
    const QString title = QStringLiteral("语言 / Language");
    const QString text = said(QT_TRANSLATE_NOOP("FileRenamerApp", "所选的语言将在程序下次启动时生效。"));
    if (!relaunch_) {
        dialogs_->information(title, text);
        return;
    }
    const std::optional<int> choice = dialogs_->ask(
        title, text,
        {said(QT_TRANSLATE_NOOP("FileRenamerApp", "立即重启")), said(QT_TRANSLATE_NOOP("FileRenamerApp", "稍后"))});
    if (choice != 0) return;
    // Saved before the new process starts, since that one reads these settings. If it does not
    // start, this window stays open and the choice remains stored.
    save_settings();
    if (relaunch_()) {
        root->close();
    } else {
        dialogs_->error(title, said(QT_TRANSLATE_NOOP("FileRenamerApp", "无法重新启动程序，请手动启动。")));
    }
}

void FileRenamerApp::set_relauncher(std::function<bool()> relaunch) { relaunch_ = std::move(relaunch); }
