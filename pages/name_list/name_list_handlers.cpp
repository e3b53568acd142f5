/*
 * Handles the page's actions: choosing folders, listing the source items and copying them under
 * new names. Listing fills the pairing model and remembers which folder the names came from;
 * applying compares that memory with the folder field before it copies, then lists again. The
 * copying runs in the background, and its result comes back to be summed up in a dialog.
 */
#include "pages/name_list/name_list_page.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>

#include "engine/fs/file_system.h"
#include "engine/listing/item_listing.h"
#include "engine/names/name_rules.h"
#include "engine/text/path_text.h"
#include "engine/text/unicode_text.h"
#include "gui/background_work.h"
#include "gui/dialogs.h"
#include "gui/pending_run_guard.h"
#include "gui/qt_text.h"
#include "gui/run_outcome.h"
#include "gui/run_texts.h"
#include "pages/name_list/copy_error_text.h"
#include "pages/name_list/listed_folder.h"
#include "pages/name_list/name_list_pass.h"
#include "pages/name_list/new_name_list.h"
#include "pages/name_list/new_names_editor.h"
#include "pages/name_list/output_place.h"
#include "pages/name_list/pairing_model.h"
#include "pages/name_list/pass_record.h"
#include "pages/name_list/pass_summary.h"
#include "pages/name_list/source_listing.h"

namespace {

namespace std_fs = std::filesystem;

std::string trimmed(const QString& text) { return engine::text::trim(utf8_from_qstring(text)); }

}  // namespace

QString NameListPage::folder() const { return entry_->text(); }

QString NameListPage::output_folder() const { return output_entry_->text(); }

void NameListPage::browse() {
    const auto folder = dialogs_->pick_folder(tr("选择目标文件夹"), picker_folder(entry_->text()));
    // Without a choice, the field and the current list stay as they were.
    if (!folder) return;
    entry_->setText(*folder);
    load();
}

void NameListPage::browse_output() {
    QString start = picker_folder(output_entry_->text());
    // With no starting folder to be had from the output field, the picker starts from the source
    // field instead.
    if (start.isEmpty()) start = picker_folder(entry_->text());
    const auto folder = dialogs_->pick_folder(tr("选择输出目录"), start);
    // The list is not rebuilt here although it was made with the earlier output path; apply()
    // therefore checks again where the output lies.
    if (folder) output_entry_->setText(*folder);
}

// Only computes the path and creates nothing, so listing and the checks in apply() can call it
// before the folder exists. A field holding only spaces counts as empty: with the source /a it
// gives the default folder inside /a.
std_fs::path NameListPage::output_path() const {
    const std::string output = trimmed(output_folder());
    //: The folder made in the source folder for the copies when no output folder is given.
    return output.empty() ? engine::path_from_utf8(trimmed(folder())) / path_from_qstring(tr("重命名结果"))
                          : engine::path_from_utf8(output);
}

// Makes missing parent folders too and accepts a folder that already exists. A failure throws
// filesystem_error, which apply() turns into a message.
std_fs::path NameListPage::get_output_folder() {
    std_fs::path path = output_path();
    std_fs::create_directories(path);
    return path;
}

// Rebuilds the list from the fields and returns a text only when reading the folder throws. A
// blank or missing folder yields an empty list and nullopt, so load() shows no error for it.
std::optional<QString> NameListPage::list_source() {
    const std::string source = trimmed(folder());
    // The cast relies on the button ids being TargetKind values.
    const auto target = static_cast<engine::TargetKind>(target_->checkedId());
    std::optional<std::string> filter;
    if (use_ext_filter_->isChecked() && target == engine::TargetKind::file) {
        filter = engine::text::to_lower(std::string_view(trimmed(ext_->text())));
    }

    // Cleared before the folder is looked at, so that every early return below leaves an empty
    // list tied to no folder, which apply() then refuses to use.
    listed_folder_.reset();
    output_names_folder_.reset();
    pairing_model_->show({}, {});
    temporary_note_->hide();
    const std_fs::path source_folder = engine::path_from_utf8(source);
    if (source.empty() || !engine::fs::is_existing_folder(source_folder)) {
        show_pairing();
        return std::nullopt;
    }
    engine::ItemListing listing;
    try {
        // The filter goes in as a view of the local string, which outlives the call.
        listing = name_list::list_source_items({
            .source_folder = source_folder,
            .target = target,
            .ext_filter = filter ? std::optional<std::string_view>(*filter) : std::nullopt,
            .hidden = skip_hidden_->isChecked() ? engine::HiddenEntries::skipped : engine::HiddenEntries::listed,
            .output_folder = output_path(),
        });
    } catch (const std_fs::filesystem_error& e) {
        show_pairing();
        //: %1: the system error and the folder.
        return tr("无法读取文件夹内容：%1")
            .arg(qstring_from_utf8(name_list::describe_error(e.path1(), e.code(), words_)));
    }
    if (listing.temporary > 0) {
        temporary_note_->setText(qstring_from_utf8(unlisted_temporary_note(listing.temporary)));
        temporary_note_->show();
    }
    pairing_model_->show(std::move(listing.names), {});
    listed_folder_ = source_folder;
    // Names typed for the former list are dropped only after a successful listing; the early
    // returns come before this call.
    new_text_->clear();
    show_pairing();
    return std::nullopt;
}

void NameListPage::load() {
    if (const auto failure = list_source()) dialogs_->error(tr("错误"), *failure);
}

void NameListPage::copy_old() {
    std::string joined;
    for (std::size_t i = 0; i < old_names().size(); ++i) {
        // The newline goes between names only, so three names give three lines with no blank
        // fourth.
        if (i > 0) joined += '\n';
        joined += old_names()[i];
    }
    new_text_->setPlainText(qstring_from_utf8(joined));
}

// Checks the fields, makes the output folder, copies in the background, then lists again and
// reports. The new names must be read before that second listing, because it clears the editor.
void NameListPage::apply() {
    const std::string source = trimmed(folder());
    const std_fs::path source_folder = engine::path_from_utf8(source);
    if (source.empty() || !engine::fs::is_existing_folder(source_folder)) {
        dialogs_->error(tr("错误"), tr("请先选择有效的目标文件夹。"));
        return;
    }
    // Names listed from one folder and looked up in another would fail one by one, after the output
    // folder had been made in the wrong place.
    if (!name_list::is_listed_folder(listed_folder_, source_folder)) {
        dialogs_->error(tr("错误"), qstring_from_utf8(words_.list_of_another_folder));
        return;
    }
    // Copies written into a folder an interrupted run holds could take the names its items are to get back.
    if (!may_run_on(this, *dialogs_, journal_folder_, source_folder) ||
        !may_run_on(this, *dialogs_, journal_folder_, output_path())) {
        return;
    }
    // The raw text keeps every character as typed; toPlainText() would turn a no-break space inside a name
    // into a plain space.
    const std::vector<std::string> new_names =
        name_list::parse_new_names(utf8_from_qstring(new_text_->document()->toRawText()));
    const auto target = static_cast<engine::TargetKind>(target_->checkedId());
    // The output field may have changed since the listing left out the folder that holds the output
    // folder; copying that folder now would copy earlier results into themselves, and making the output
    // folder would already change the source.
    if (target == engine::TargetKind::dir && !copy_from_single_->isChecked()) {
        // Covers only the listed items that have a new name: with 5 items and 3 names, the first
        // 3. The minimum also keeps the span within the list when more names than items were
        // typed.
        const std::span<const std::string> copied(old_names().data(), std::min(new_names.size(), old_names().size()));
        if (const auto holder = name_list::item_holding_output(source_folder, copied, output_path())) {
            dialogs_->error(tr("错误"), qstring_from_utf8(name_list::output_inside_item_message(*holder, words_)));
            return;
        }
    }
    std_fs::path output;
    try {
        // Comes after the refusals above, so that a refused run does not leave a new output folder
        // behind.
        output = get_output_folder();
    } catch (const std_fs::filesystem_error& e) {
        //: %1: the system error and the folder.
        const QString failure =
            tr("创建输出目录失败：%1").arg(qstring_from_utf8(name_list::describe_error(e.path1(), e.code(), words_)));
        dialogs_->error(tr("错误"), failure);
        return;
    }

    const name_list::PassRequest request{
        .source_folder = source_folder,
        .output_folder = output,
        .item_names = old_names(),
        .new_names = new_names,
        .target = target,
        .partial_rename = partial_rename_->isChecked(),
        .copy_from_single = copy_from_single_->isChecked(),
    };
    // Keeps the error of writing the record apart from the pass itself, so that finished copies
    // are still reported when only the record failed.
    struct Outcome {
        std::variant<name_list::PassRefusal, name_list::PassResult> pass;
        std::error_code record_error;
    };
    // Taken before the copying because record_pass() needs the start time but runs only after the
    // pass.
    const auto started = std::chrono::system_clock::now();
    // The lambda may capture locals by reference because this call returns the finished outcome
    // while they are still alive.
    const Outcome outcome = run_in_background<Outcome>(this, WorkKind::copying, [&](WorkProgress& progress) {
        const name_list::PassWatch watch{[&](std::size_t done, std::size_t total) { progress.report(done, total); },
                                         [&] { return progress.cancel_requested(); }};
        // The record error starts out empty and stays so for a refused pass, which is not
        // recorded.
        Outcome done{name_list::run_pass(request, watch), {}};
        // Stamped before the window takes input again, so the stamps are those of the copies as made.
        if (const auto* result = std::get_if<name_list::PassResult>(&done.pass))
            done.record_error = name_list::record_pass(journal_folder_, request, *result, started, words_);
        return done;
    });
    // A refusal returns before the second listing, so the names typed in the editor are kept. Past
    // this point the variant must hold a PassResult.
    if (const auto* refusal = std::get_if<name_list::PassRefusal>(&outcome.pass)) {
        dialogs_->error(tr("错误"), qstring_from_utf8(name_list::refusal_text(*refusal, words_)));
        return;
    }
    const auto& result = std::get<name_list::PassResult>(outcome.pass);

    // Lists again even when some copies failed. Its own error is held back until the summary has
    // been shown, so the outcome of the copying comes first.
    const auto listing_failure = list_source();
    std::string summary = name_list::pass_summary(request, result, words_);
    if (outcome.record_error) summary += name_list::unrecorded_note(outcome.record_error, words_);
    // Depends on the copies alone: a record that could not be written adds a note to the summary
    // but does not turn the box into a warning.
    const bool succeeded = name_list::pass_succeeded(result);
    show_outcome(*dialogs_, {.box = succeeded ? RunOutcome::Box::information : RunOutcome::Box::warning,
                             .title = utf8_from_qstring(succeeded ? tr("完成") : tr("结果")),
                             .text = std::move(summary)});
    if (listing_failure) dialogs_->error(tr("错误"), *listing_failure);
}
