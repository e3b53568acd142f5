/*
 * Runs one of two table writers in the background and folds their differing results into a single
 * TableFileWritten. Both writers get the same callbacks, which carry row counts out to the
 * progress object and cancel requests back in.
 */
#include "gui/table_file_write.h"

#include "engine/fs/file_system.h"
#include "gui/background_work.h"
#include "spreadsheet/writing/csv_writer.h"
#include "spreadsheet/writing/xlsx_writer.h"

TableFileWritten write_table_file(QWidget* parent, const std::filesystem::path& file, spreadsheet::TableFormat format,
                                  const spreadsheet::TextTable& rows) {
    // Decided before the background work starts, so a file that turns up during the write does not
    // turn keep into replace.
    const spreadsheet::ExistingFile existing =
        engine::fs::exists(file) ? spreadsheet::ExistingFile::replace : spreadsheet::ExistingFile::keep;
    return run_in_background<TableFileWritten>(parent, WorkKind::exporting, [&](WorkProgress& progress) {
        const spreadsheet::WriteProgress watch{
            .keep_going =
                [&](std::size_t written) {
                    progress.report(written, rows.size());
                    return !progress.cancel_requested();
                },
            .placing = [&] { progress.set_cancellable(false); },
        };
        TableFileWritten result;
        if (format == spreadsheet::TableFormat::csv) {
            result.failure = spreadsheet::write_csv(file, rows, existing, watch);
        } else {
            const spreadsheet::XlsxWriteOutcome outcome = spreadsheet::write_xlsx(file, rows, existing, watch);
            result.failure = outcome.failure;
            // Only the xlsx branch sets this; after a CSV write it stays 0.
            result.replaced_rows = outcome.replaced_rows;
        }
        return result;
    });
}
