/*
 * Finds the helper program and reads a workbook by running it as a child process.
 * read_sheet_in_helper passes the workbook's path as the only argument, waits in short slices so
 * that a cancel or the deadline can end the child, then gives its exit state and standard output
 * to sheet_from_helper.
 */
#include "pages/workbook/workbook_helper.h"

#include <string>
#include <utility>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>

#include "gui/helper_program.h"
#include "gui/qt_text.h"
#include "gui/work_progress.h"
#include "spreadsheet/sheet_answer.h"

namespace {

// Also roughly the longest a cancel request waits before it is noticed.
constexpr int poll_ms = 50;

// Waits without limit after the kill, so the child is gone before its QProcess is destroyed.
void end(QProcess& process) {
    process.kill();
    process.waitForFinished(-1);
}

}  // namespace

QString find_read_workbook() {
    return find_helper_program("FILE_RENAMER_READ_WORKBOOK", QStringLiteral("read_workbook"),
                               QStringLiteral(READ_WORKBOOK_FROM_PROGRAM));
}

spreadsheet::Sheet read_sheet_in_helper(const QString& helper, const std::filesystem::path& workbook,
                                        WorkProgress& progress, std::chrono::milliseconds timeout) {
    if (helper.isEmpty()) throw spreadsheet::ReadError(spreadsheet::ReadFault::helper_missing);
    QProcess process;
    process.setProgram(helper);
    process.setArguments({qstring_from_path(workbook)});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1)) throw spreadsheet::ReadError(spreadsheet::ReadFault::helper_unstartable);
    // The time runs from here, so starting the helper does not count against it.
    const QDeadlineTimer deadline(timeout);
    // While it waits, QProcess drains the helper's output into its own buffer, which is taken once at the end.
    while (!process.waitForFinished(poll_ms)) {
        // waitForFinished also returns false for a process that has already ended; without this
        // test the loop would go on until the deadline.
        if (process.state() == QProcess::NotRunning) break;
        if (progress.cancel_requested()) {
            end(process);
            throw ReadCancelled();
        }
        if (deadline.hasExpired()) {
            end(process);
            throw spreadsheet::ReadError(spreadsheet::ReadFault::helper_timed_out);
        }
    }
    const QByteArray output = process.readAllStandardOutput();
    std::string answer(output.constData(), static_cast<std::size_t>(output.size()));

    return spreadsheet::sheet_from_helper(process.exitStatus() != QProcess::NormalExit, process.exitCode(),
                                          std::move(answer));
}
