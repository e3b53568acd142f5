/*
 * Writes the names of a folder's entries to an .xlsx or .csv table and offers to load that table
 * back as rules. export_names checks the folder, asks what to list and lists it through
 * run_in_background; save_export then asks for the file, writes it and reports the result. Each
 * step returns early on a refusal, a cancel or an empty list, so the save picker opens only when
 * there are rows to write. Accepting the final offer ends in load_excel, which replaces the rules
 * the page holds.
 */
#include "pages/workbook/workbook_page.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/fs/file_system.h"
#include "engine/rename/outcome_text.h"
#include "engine/text/path_text.h"
#include "gui/background_work.h"
#include "gui/dialogs.h"
#include "gui/qt_text.h"
#include "gui/run_texts.h"
#include "gui/table_file_write.h"
#include "pages/workbook/name_export.h"
#include "pages/workbook/name_export_text.h"
#include "gui/translated_write_words.h"
#include "spreadsheet/writing/write_failure_text.h"
#include "spreadsheet/writing/table_format.h"

namespace {

namespace std_fs = std::filesystem;

QString export_title() { return WorkbookPage::tr("导出当前名称"); }
QString cancelled_text() { return WorkbookPage::tr("已取消导出，没有写入任何文件。"); }

// What the listing hands back. A failed listing leaves names empty and fills error; cancelled is
// set apart from both, so it has to be tested first.
struct Listed {
    std::optional<workbook::NameExport> names;
    QString error;
    bool cancelled = false;
};

// The option is an index into the labels export_names passes to choose: 0 files, 1 folders, 2 all.
// The labels and these cases must keep the same order.
workbook::ExportedEntries entries_of(const Choice& choice) {
    switch (choice.option) {
        case 1: return workbook::ExportedEntries::folders;
        case 2: return workbook::ExportedEntries::all;
        default: return workbook::ExportedEntries::files;
    }
}

Listed list_names(QWidget* page, const std_fs::path& folder, const Choice& choice, const engine::OutcomeWords& words) {
    const engine::HiddenEntries hidden =
        choice.checked ? engine::HiddenEntries::skipped : engine::HiddenEntries::listed;
    // The lambda captures by reference, which holds because the call returns the finished result
    // and so outlasts the work.
    return run_in_background<Listed>(page, WorkKind::exporting, [&](WorkProgress& progress) {
        Listed listed;
        try {
            listed.names = workbook::name_export_rows(folder, entries_of(choice), hidden);
        } catch (const std_fs::filesystem_error& e) {
            //: %1: the folder; %2: what the system said.
            listed.error =
                WorkbookPage::tr("无法读取目标文件夹：%1：%2")
                    .arg(qstring_from_path(folder), qstring_from_utf8(engine::system_error_text(e.code(), words)));
        }
        // Read after the listing, so a request made at any time during it counts, even when names
        // has been filled.
        listed.cancelled = progress.cancel_requested();
        return listed;
    });
}

// With no temporary entries the text comes back unchanged; otherwise the note follows on a line of
// its own.
QString with_temporary_note(QString text, std::size_t temporary) {
    //: The note on entries under temporary names left out of an export, made a sentence; %1: the note.
    if (temporary > 0)
        text += "\n" + WorkbookPage::tr("%1。").arg(qstring_from_utf8(unlisted_temporary_note(temporary)));
    return text;
}

}  // namespace

void WorkbookPage::export_names() {
    if (folder().isEmpty()) {
        dialogs_->warning(tr("警告"), tr("请先选择目标文件夹"));
        return;
    }
    const std_fs::path source = path_from_qstring(folder());
    // Checked before the question, so nobody chooses options for a folder that is not there. If
    // reading it fails later, list_names turns the filesystem_error into listed.error.
    if (!engine::fs::is_existing_folder(source)) {
        //: %1: the folder.
        dialogs_->error(tr("错误"), tr("目标文件夹不存在：%1").arg(folder()));
        return;
    }
    const std::optional<Choice> choice =
        dialogs_->choose(export_title(), tr("导出哪些项目的名称？"), {tr("文件"), tr("文件夹"), tr("全部")},
                         tr("跳过隐藏项目"), Choice{.option = 0, .checked = true});
    if (!choice) return;
    const Listed listed = list_names(this, source, *choice, words_.outcome);
    if (listed.cancelled) {
        dialogs_->information(tr("提示"), cancelled_text());
        return;
    }
    if (!listed.names) {
        dialogs_->error(tr("错误"), listed.error);
        return;
    }
    // An empty list is not an error. A folder may hold nothing but entries under temporary names,
    // and the note then tells why there is nothing to export.
    if (listed.names->rows.empty()) {
        dialogs_->information(
            tr("提示"),
            with_temporary_note(qstring_from_utf8(workbook::nothing_to_export_text(entries_of(*choice), words_)),
                                listed.names->temporary));
        return;
    }
    save_export(*listed.names, source);
}

void WorkbookPage::save_export(const workbook::NameExport& names, const std::filesystem::path& source) {
    const std::optional<QString> picked =
        dialogs_->pick_save_file(export_title(), tr("Excel 工作簿 (*.xlsx);;CSV (*.csv)"),
                                 qstring_from_path(workbook::default_export_file(source, words_)));
    if (!picked) return;
    const std_fs::path file = path_from_qstring(*picked);
    // The format follows from the file name alone. Without one the export stops here, before
    // anything is written.
    const std::optional<spreadsheet::TableFormat> format = spreadsheet::table_format_of(file);
    if (!format) {
        //: %1: the file chosen.
        dialogs_->warning(tr("警告"), tr("请以 .xlsx 或 .csv 为扩展名保存：%1").arg(*picked));
        return;
    }
    const TableFileWritten written = write_table_file(this, file, *format, names.rows);
    // A cancelled write arrives as a failure with operation_canceled. It must be sorted out before
    // the general branch below, or the user's own cancel would be shown as an error.
    if (written.failure && written.failure->error == std::errc::operation_canceled) {
        dialogs_->information(tr("提示"), cancelled_text());
        return;
    }
    if (written.failure) {
        dialogs_->error(tr("错误"),
                        qstring_from_utf8(spreadsheet::write_failure_text(*written.failure, translated_write_words())));
        return;
    }
    const QString done =
        with_temporary_note(qstring_from_utf8(workbook::export_done_text(names.rows.size(), utf8_from_qstring(*picked),
                                                                         written.replaced_rows, words_)),
                            names.temporary);
    const std::optional<int> answer =
        dialogs_->ask(tr("导出完成"), done + tr("\n\n是否立即导入该文件？"), {tr("导入"), tr("关闭")});
    // The answer is the index of the button: 0 imports. Both 1 and no answer at all compare
    // unequal to 0, so either way the page keeps its present rules.
    if (answer != 0) return;
    // The field has to be set first, because load_excel takes its path from there.
    set_excel(*picked);
    load_excel();
}
