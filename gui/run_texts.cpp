/*
 * Words the results of in-place runs for the user as UTF-8 strings. Each function translates a
 * template, fills in counts, names or a reason, and converts the result from QString. Undo and
 * restore share counted(), while the question about an interrupted run is put together from a
 * survey of its folder. Translation happens at each call, so the texts follow the translators
 * installed at that moment.
 */
#include "gui/run_texts.h"

#include <QCoreApplication>
#include <QString>

#include "engine/rename/outcome_text.h"
#include "engine/text/path_text.h"
#include "gui/qt_text.h"
#include "gui/translated_outcome_words.h"

namespace {

// Gives the counts as strings, the form in which one QString::arg call takes several values
// together.
QString number(std::size_t n) { return QString::number(n); }

// The shared body of undo_summary() and restore_summary(). `summary` must have %1 for the
// successes and %2 for the failures: with ok 5 and fail 2 the undo text reads "已撤销：成功 5 个，失败 2
// 个。".
std::string counted(const QString& summary, const engine::TakeBack& back) {
    const engine::OutcomeWords words = translated_outcome_words();
    // A refused take-back has no counts worth showing, so the reason replaces the whole summary,
    // the journal note and the failure details included.
    if (back.refusal != engine::TakeBack::Refusal::none) return engine::refusal_text(back, words);
    return utf8_from_qstring(summary.arg(number(back.result.ok), number(back.result.fail))) +
           journal_broke_note(back.result) + engine::failure_details_block(engine::failure_lines(back, words), words);
}

}  // namespace

std::string cancelled_text(const std::vector<engine::RenamePair>& pairs, const engine::RenameResult& result) {
    // In a cancelled run the failures are the items that could not go back to their old names.
    // With none, the short text is the whole message.
    if (result.failures.empty())
        return utf8_from_qstring(QCoreApplication::translate("RunTexts", "已取消：没有任何项目被改名。"));
    const engine::OutcomeWords words = translated_outcome_words();
    // lupdate reads a count given as a plain name, not as an expression.
    const int not_back = static_cast<int>(result.failures.size());
    // %n is replaced by the count and also lets a translation choose its plural form; with three
    // failures it becomes 3. The details block then lists the items, which needs `pairs` as well
    // as the result.
    return utf8_from_qstring(QCoreApplication::translate(
               "RunTexts", "已取消：没有任何项目被改名，但 %n 个项目未能回到原名称。", nullptr, not_back)) +
           engine::failure_details_block(engine::failure_lines(pairs, result, words), words);
}

std::string unlisted_temporary_note(std::size_t n) {
    // translate() takes its count as an int, hence the cast from std::size_t.
    const int unlisted = static_cast<int>(n);
    return utf8_from_qstring(
        QCoreApplication::translate("RunTexts", "另有 %n 个临时名称的项目未列出", nullptr, unlisted));
}

std::string undo_summary(const engine::TakeBack& back) {
    //: %1 items renamed back, %2 failed.
    return counted(QCoreApplication::translate("RunTexts", "已撤销：成功 %1 个，失败 %2 个。"), back);
}

std::string restore_summary(const engine::TakeBack& back) {
    //: %1 items given their names back, %2 failed.
    return counted(QCoreApplication::translate("RunTexts", "已恢复：成功 %1 个，失败 %2 个。"), back);
}

// `reason` is expected as UTF-8 text already worded for the user; run_outcome() passes the
// translated system error.
std::string journal_refused_message(std::string_view reason) {
    //: %1: why the journal could not be written.
    return utf8_from_qstring(QCoreApplication::translate("RunTexts", "无法写入恢复日志，没有任何项目被改名：%1")
                                 .arg(qstring_from_utf8(reason)));
}

std::string journal_broke_note(const engine::RenameResult& result) {
    // Without a journal file the run was refused before it began, which journal_refused_message()
    // reports, so the note is left empty there. Otherwise it starts with a line break, and callers
    // can append it directly to a summary.
    if (!result.journal_error || result.journal_file.empty()) return {};
    //: Added to a summary; %1: the system error.
    return utf8_from_qstring(
        QCoreApplication::translate(
            "RunTexts", "\n恢复日志未能写完（%1），尚未移动的项目已改回原名称；下次启动时会提示检查这个文件夹。")
            .arg(qstring_from_utf8(engine::system_error_text(result.journal_error, translated_outcome_words()))));
}

// Two of the folder states return early with a text of their own; the other two share the question
// at the end, which reports the survey's counts. In each text `pending.undo` selects between the
// wording for an undo and the one for a rename.
std::string unfinished_run_question(const engine::PendingRun& pending, const engine::Survey& survey) {
    const QString folder = qstring_from_utf8(engine::shown_name(pending.run.folder));
    switch (survey.folder) {
        // The folder cannot be reached, so no counts are given, and the text says that the journal
        // is kept.
        case engine::FolderState::missing:
            return utf8_from_qstring(
                (pending.undo ? QCoreApplication::translate(
                                    "RunTexts",
                                    "上次在下面这个文件夹中的撤销没有完成，但这个文件夹现在不存在或无法访问（例如移动硬"
                                    "盘没有连接）："
                                    "\n%1\n\n恢复日志已保留。“稍后”在下次启动时再问；“不再恢复”放弃这次恢复。")
                              : QCoreApplication::translate(
                                    "RunTexts",
                                    "上次在下面这个文件夹中的重命名没有完成，但这个文件夹现在不存在或无法访问（例如移动"
                                    "硬盘没有连接）："
                                    "\n%1\n\n恢复日志已保留。“稍后”在下次启动时再问；“不再恢复”放弃这次恢复。"))
                    .arg(folder));
        // Another folder now has this path, so the counts are left out here too, and the text says
        // that nothing was changed.
        case engine::FolderState::other:
            return utf8_from_qstring(
                (pending.undo
                     ? QCoreApplication::translate(
                           "RunTexts",
                           "上次在下面这个文件夹中的撤销没有完成，但这个位置现在是另一个文件夹，不是当时重命名的那个："
                           "\n%1\n\n没有改动任何项目。“稍后”在下次启动时再问；“不再恢复”放弃这次恢复。")
                     : QCoreApplication::translate(
                           "RunTexts",
                           "上次在下面这个文件夹中的重命名没有完成，但这个位置现在是另一个文件夹，不是当时重命名的那个"
                           "："
                           "\n%1\n\n没有改动任何项目。“稍后”在下次启动时再问；“不再恢复”放弃这次恢复。"))
                    .arg(folder));
        // Both states go on to the counts below; a renumbered folder is treated like the same one.
        case engine::FolderState::same:
        case engine::FolderState::renumbered: break;
    }
    //: %1 items under temporary names, %2 under their new names, %3 under their old names.
    QString found = QCoreApplication::translate(
                        "RunTexts", "其中 %1 个项目仍在临时名称下，%2 个项目已是新名称，%3 个项目已是原名称")
                        .arg(number(survey.under_temporary), number(survey.under_new), number(survey.under_old));
    // The three counts above are shown even when zero, these two only when above zero. With 2
    // temporary, 3 new, 1 old, 1 elsewhere and 0 not found, the sentence ends with "，1
    // 个项目已被改为其他名称" and says nothing of missing items.
    if (survey.elsewhere > 0)
        found += QCoreApplication::translate("RunTexts", "，%1 个项目已被改为其他名称").arg(number(survey.elsewhere));
    if (survey.not_found > 0)
        found += QCoreApplication::translate("RunTexts", "，%1 个项目找不到").arg(number(survey.not_found));
    //: %1: what was found where; %2: the folder.
    const QString question =
        pending.undo
            ? QCoreApplication::translate(
                  "RunTexts",
                  "上次在下面这个文件夹中的撤销没有完成，%1：\n%"
                  "2\n\n“恢复原名称”把它们都改回重命名前的名称（完成撤销）；“稍后”在下次启动时再问。")
            : QCoreApplication::translate("RunTexts",
                                          "上次在下面这个文件夹中的重命名没有完成，%1：\n%"
                                          "2\n\n“恢复原名称”把它们改回重命名前的名称；“稍后”在下次启动时再问。");
    // The "%" closing one literal and the "2" opening the next join into %2. Both values go in
    // through one call, so a "%1" or "%2" in the folder's name is kept as it is.
    return utf8_from_qstring(question.arg(found, folder));
}

// Only builds the text: it names the journal file and the prefix of temporary names, by which the
// user can find items to rename by hand.
std::string damaged_journal_message(const std::filesystem::path& journal) {
    //: %1: the journal file.
    return utf8_from_qstring(
        QCoreApplication::translate("RunTexts",
                                    "恢复日志已损坏，无法读取：%1\n其中记录的重命名不会被自动恢复。如有项目仍在以 "
                                    ".__tmp_renamer__ 开头的临时名称下，请手动改回。")
            .arg(qstring_from_utf8(engine::utf8_from_path(journal))));
}
