#include "pages/name_list/name_list_page.h"

#include <filesystem>
#include <string_view>
#include <variant>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QStringListModel>
#include <QTextDocument>

#include "engine/file_system.h"
#include "engine/name_rules.h"
#include "engine/path_text.h"
#include "engine/unicode_text.h"
#include "gui/background_work.h"
#include "gui/dialogs.h"
#include "gui/pending_run_guard.h"
#include "gui/run_texts.h"
#include "gui/qt_text.h"
#include "pages/name_list/copy_error_text.h"
#include "pages/name_list/listed_folder.h"
#include "pages/name_list/name_list_pass.h"
#include "pages/name_list/new_name_list.h"
#include "pages/name_list/pass_summary.h"

namespace {

namespace std_fs = std::filesystem;

std::string trimmed(const QString& text) { return engine::text::trim(utf8_from_qstring(text)); }

QString error_title() { return QStringLiteral("错误"); }

}  // namespace

QString NameListPage::folder() const { return entry_->text(); }

QString NameListPage::output_folder() const { return output_entry_->text(); }

void NameListPage::browse() {
    const auto folder = dialogs_->pick_folder(QStringLiteral("选择目标文件夹"), picker_folder(entry_->text()));
    if (!folder) return;
    entry_->setText(*folder);
    load();
}

void NameListPage::browse_output() {
    QString start = picker_folder(output_entry_->text());
    if (start.isEmpty()) start = picker_folder(entry_->text());
    const auto folder = dialogs_->pick_folder(QStringLiteral("选择输出目录"), start);
    if (folder) output_entry_->setText(*folder);
}

std_fs::path NameListPage::output_path() const {
    const std::string output = trimmed(output_folder());
    return output.empty() ? engine::path_from_utf8(trimmed(folder())) / engine::path_from_utf8("重命名结果")
                          : engine::path_from_utf8(output);
}

std_fs::path NameListPage::get_output_folder() {
    std_fs::path path = output_path();
    std_fs::create_directories(path);
    return path;
}

std::optional<QString> NameListPage::list_source() {
    const std::string source = trimmed(folder());
    const auto target = static_cast<engine::TargetKind>(target_->checkedId());
    std::optional<std::string> filter;
    if (use_ext_filter_->isChecked() && target == engine::TargetKind::file) {
        filter = engine::text::to_lower(std::string_view(trimmed(ext_->text())));
    }

    old_names_.clear();
    listed_folder_.reset();
    list_model_->setStringList({});
    temporary_note_->hide();
    const std_fs::path source_folder = engine::path_from_utf8(source);
    if (source.empty() || !engine::fs::is_existing_folder(source_folder)) return std::nullopt;
    try {
        old_names_ = engine::list_items(
            source_folder, target, filter ? std::optional<std::string_view>(*filter) : std::nullopt,
            skip_hidden_->isChecked() ? engine::HiddenEntries::skipped : engine::HiddenEntries::listed);
    } catch (const std_fs::filesystem_error& e) {
        return QStringLiteral("无法读取文件夹内容：") +
               qstring_from_utf8(name_list::describe_error(e.path1(), e.code()));
    }
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(old_names_.size()));
    for (const auto& name : old_names_) rows.append(qstring_from_utf8(name));
    list_model_->setStringList(rows);
    listed_folder_ = source_folder;
    new_text_->clear();
    return std::nullopt;
}

void NameListPage::load() {
    if (const auto failure = list_source()) dialogs_->error(error_title(), *failure);
}

void NameListPage::copy_old() {
    std::string joined;
    for (std::size_t i = 0; i < old_names_.size(); ++i) {
        if (i > 0) joined += '\n';
        joined += old_names_[i];
    }
    new_text_->setPlainText(qstring_from_utf8(joined));
}

void NameListPage::apply() {
    const std::string source = trimmed(folder());
    const std_fs::path source_folder = engine::path_from_utf8(source);
    if (source.empty() || !engine::fs::is_existing_folder(source_folder)) {
        dialogs_->error(error_title(), QStringLiteral("请先选择有效的目标文件夹。"));
        return;
    }
    // Names listed from one folder and looked up in another would fail one by one, after the output
    // folder had been made in the wrong place.
    if (!name_list::is_listed_folder(listed_folder_, source_folder)) {
        dialogs_->error(error_title(), qstring_from_utf8(name_list::list_of_another_folder_message));
        return;
    }
    // Copies written into a folder an interrupted run holds could take the names its items are to get back.
    if (!may_run_on(this, *dialogs_, journal_folder_, source_folder) ||
        !may_run_on(this, *dialogs_, journal_folder_, output_path())) {
        return;
    }
    std_fs::path output;
    try {
        output = get_output_folder();
    } catch (const std_fs::filesystem_error& e) {
        dialogs_->error(error_title(), QStringLiteral("创建输出目录失败：") +
                                           qstring_from_utf8(name_list::describe_error(e.path1(), e.code())));
        return;
    }

    // The raw text keeps every character as typed; toPlainText() would turn a no-break space inside a name
    // into a plain space.
    const name_list::PassRequest request{
        .source_folder = source_folder,
        .output_folder = output,
        .item_names = old_names_,
        .new_names = name_list::parse_new_names(utf8_from_qstring(new_text_->document()->toRawText())),
        .target = static_cast<engine::TargetKind>(target_->checkedId()),
        .partial_rename = partial_rename_->isChecked(),
        .copy_from_single = copy_from_single_->isChecked(),
    };
    using Outcome = std::variant<name_list::PassRefusal, name_list::PassResult>;
    const Outcome outcome = run_in_background<Outcome>(this, WorkKind::copying, [&](WorkProgress& progress) {
        const name_list::PassWatch watch{[&](std::size_t done, std::size_t total) { progress.report(done, total); },
                                         [&] { return progress.cancel_requested(); }};
        return name_list::run_pass(request, watch);
    });
    if (const auto* refusal = std::get_if<name_list::PassRefusal>(&outcome)) {
        dialogs_->error(error_title(), qstring_from_utf8(refusal->message));
        return;
    }
    const auto& result = std::get<name_list::PassResult>(outcome);

    const auto listing_failure = list_source();
    const QString summary = qstring_from_utf8(name_list::pass_summary(request, result));
    if (name_list::pass_succeeded(result)) {
        dialogs_->information(QStringLiteral("完成"), summary);
    } else {
        dialogs_->warning(QStringLiteral("结果"), summary);
    }
    if (listing_failure) dialogs_->error(error_title(), *listing_failure);
}
