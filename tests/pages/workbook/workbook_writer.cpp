/*
 * Hands a table of cells to a Python script that writes it as a workbook with the producer asked
 * for. The path, producer and rows travel as one JSON object through the script's standard input,
 * so cell text never has to fit on a command line. The call blocks until Python ends, and a failed
 * start or a failing script becomes a std::runtime_error.
 */
#include "tests/pages/workbook/workbook_writer.h"

#include <stdexcept>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// Reads {"path", "producer", "rows"} as JSON from standard input; a null cell stays empty.
constexpr const char* writer_script = R"(
import json, sys
job = json.load(sys.stdin)
path, rows = job["path"], job["rows"]
if job["producer"] == "openpyxl":
    import openpyxl
    book = openpyxl.Workbook()
    sheet = book.active
    for row in rows:
        sheet.append(row)
    book.save(path)
else:
    import xlsxwriter
    book = xlsxwriter.Workbook(path, {"constant_memory": True})
    sheet = book.add_worksheet()
    for r, row in enumerate(rows):
        for c, value in enumerate(row):
            if value is not None:
                sheet.write_string(r, c, value)
    book.close()
)";

}  // namespace

void write_workbook(const std::filesystem::path& path, const WorkbookRows& rows, WorkbookProducer producer) {
    QJsonArray json_rows;
    for (const auto& row : rows) {
        QJsonArray json_row;
        for (const auto& cell : row) {
            // A missing cell still takes its place as null; leaving it out would shift the later
            // cells of the row one column to the left.
            json_row.append(cell ? QJsonValue(QString::fromStdString(*cell)) : QJsonValue(QJsonValue::Null));
        }
        json_rows.append(json_row);
    }
    const QJsonObject job{
        {"path", QString::fromStdString(path.string())},
        {"producer", producer == WorkbookProducer::openpyxl ? "openpyxl" : "xlsxwriter"},
        {"rows", json_rows},
    };

    QProcess python;
    python.start("/usr/bin/python3", {"-c", writer_script});
    if (!python.waitForStarted()) throw std::runtime_error("cannot start /usr/bin/python3");
    python.write(QJsonDocument(job).toJson(QJsonDocument::Compact));
    // json.load reads until its input ends, so with the channel left open the script, and the
    // unlimited wait below, would never finish.
    python.closeWriteChannel();
    python.waitForFinished(-1);
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        throw std::runtime_error("writing " + path.string() +
                                 " failed: " + python.readAllStandardError().toStdString());
    }
}
