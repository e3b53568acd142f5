// Times the round trip of a names export at 100,000 files: listing the folder, building the rows and
// writing the .xlsx, then loading it back through the helper program as the Workbook page does; against
// what the page costs today, listing the folder and reading a workbook of the same rules (written by
// xlsxwriter) through the helper. And the same rules as CSV, in UTF-8, GB18030 and UTF-16, through the
// helper against the .xlsx.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <unicode/ucnv.h>

#include "bench/bench_folder.h"
#include "engine/names/name_rules.h"
#include "pages/workbook/name_export.h"
#include "spreadsheet/sheet_answer.h"
#include "spreadsheet/writing/csv_writer.h"
#include "spreadsheet/writing/write_failure_text.h"
#include "spreadsheet/writing/xlsx_writer.h"
#include "tests/support/helper_process.h"

namespace {

// Also the row count that each listing, export and load is checked against.
constexpr int kNames = 100000;
// Best of nine: on a machine shared with other builds, a few of them run undisturbed.
constexpr int kRuns = 9;

using Clock = std::chrono::steady_clock;

// A steady clock, so a change of the system time during a run cannot distort the figure.
double seconds_of(const std::function<void()>& action) {
    const auto start = Clock::now();
    action();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double best_of(const std::function<void()>& action) {
    // The first run gives the starting value, so the loop begins at 1 and `action` runs kRuns
    // times in all. Actions must therefore bear being repeated.
    double best = seconds_of(action);
    for (int i = 1; i < kRuns; ++i) best = std::min(best, seconds_of(action));
    return best;
}

// Half plain camera names, half Chinese ones, as a photo folder holds them.
std::vector<std::string> names() {
    std::vector<std::string> out;
    out.reserve(kNames);
    char buffer[64];
    for (int i = 0; i < kNames; ++i) {
        // Index 4 gives "IMG_000004.JPG" and index 5 "旅行照片_000005_海边.jpg". The number makes each
        // name unique, and the longest takes 30 bytes in UTF-8, well within the buffer.
        std::snprintf(buffer, sizeof buffer, i % 2 == 0 ? "IMG_%06d.JPG" : "旅行照片_%06d_海边.jpg", i);
        out.emplace_back(buffer);
    }
    return out;
}

std::size_t rows_through_helper(const std::filesystem::path& file) {
    // A new helper process is run for each call, so its start and the handing over of its output
    // are part of the time measured, as is turning that output into rows below.
    HelperProcessRun run = run_helper_process(READ_WORKBOOK, file, std::chrono::minutes(5));
    return spreadsheet::sheet_from_helper(run.signalled, run.exit_code, std::move(run.output)).rows.size();
}

void check_rows(std::size_t rows, const std::string& what) {
    // A helper that failed or stopped early could look very fast; a wrong count ends the benchmark
    // instead of giving a figure.
    if (rows != static_cast<std::size_t>(kNames)) {
        throw std::runtime_error(what + " gave " + std::to_string(rows) + " rows");
    }
}

// The rules as a workbook that exists today: xlsxwriter's, with shared strings.
void write_xlsxwriter_workbook(const std::filesystem::path& folder, const std::filesystem::path& workbook) {
    const auto script = folder / "write.py";
    // The stream is a temporary that closes at the end of this statement, so the whole script is
    // on disk before Python is started. Each name is written to both columns, a rule that renames
    // a file to itself.
    std::ofstream(script) << "import os, sys, xlsxwriter\n"
                             "book = xlsxwriter.Workbook(sys.argv[2])\n"
                             "sheet = book.add_worksheet()\n"
                             "names = sorted(os.listdir(sys.argv[1]))\n"
                             "for i, name in enumerate(names):\n"
                             "    sheet.write_string(i, 0, name)\n"
                             "    sheet.write_string(i, 1, name)\n"
                             "book.close()\n";
    const std::string command = std::string(PYTHON_EXECUTABLE) + " '" + script.string() + "' '" +
                                (folder / "names").string() + "' '" + workbook.string() + "'";
    // A nonzero status, such as when xlsxwriter is not installed, stops the benchmark here, before
    // any timing.
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

void write_bytes(const std::filesystem::path& file, const std::string& bytes) {
    // Binary mode keeps the bytes as they are, which the encoded texts need; the temporary stream
    // closes the file before the function returns.
    std::ofstream(file, std::ios::binary) << bytes;
}

// `utf8` in the encoding ICU knows by `name`.
std::string encoded(const std::string& utf8, const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    // Twice the input is enough for the encodings used here: an ASCII byte becomes two bytes in
    // UTF-16, and a two-byte UTF-8 character at most four in GB18030. The extra 16 bytes leave
    // room for a terminator.
    std::string out(utf8.size() * 2 + 16, '\0');
    const int32_t length = ucnv_convert(name, "UTF-8", out.data(), static_cast<int32_t>(out.size()), utf8.data(),
                                        static_cast<int32_t>(utf8.size()), &status);
    if (U_FAILURE(status)) throw std::runtime_error(std::string("cannot encode in ") + name);
    // Cuts the buffer down to what was converted, or the file would end in zero bytes.
    out.resize(static_cast<std::size_t>(length));
    return out;
}

// Turns a returned write failure into an exception, so that a failed write inside a timed action
// ends the run.
void fail_on(const std::optional<spreadsheet::WriteFailure>& failure) {
    if (failure) throw std::runtime_error(spreadsheet::write_failure_text(*failure));
}

}  // namespace

int main() {
    try {
        const BenchFolder bench;
        const std::filesystem::path folder = bench.path() / "names";
        std::filesystem::create_directory(folder);
        std::vector<std::string> file_names = names();
        // The paths handed to fill() start with the subfolder, which keeps the listed files apart
        // from the script and the workbooks put beside it.
        for (auto& name : file_names) name = "names/" + name;
        bench.fill(file_names);

        const auto today = bench.path() / "today.xlsx";
        // Written once, outside any timing: only reading this workbook counts towards today's
        // cost.
        write_xlsxwriter_workbook(bench.path(), today);
        const auto exported = bench.path() / "export.xlsx";
        const auto exported_csv = bench.path() / "export.csv";

        // Kept outside the lambda so that the count from the last run can be checked after the
        // timing, without adding the check to it.
        std::size_t listed = 0;
        const double listing = best_of([&] { listed = engine::list_items(folder, engine::TargetKind::file).size(); });
        check_rows(listed, "the listing");
        std::size_t rows = 0;
        const double read_today = best_of([&] { rows = rows_through_helper(today); });
        check_rows(rows, "xlsxwriter's workbook through the helper");

        spreadsheet::TextTable table;
        // The table from the last run is kept, and the write timings below reuse it, so they
        // contain no listing or sorting.
        const double export_rows = best_of([&] {
            table = workbook::name_export_rows(folder, workbook::ExportedEntries::files, engine::HiddenEntries::listed)
                        .rows;
        });
        check_rows(table.size(), "the export rows");
        // The same file is written in every run, which is why an existing one has to be replaced.
        const double write_only = best_of(
            [&] { fail_on(spreadsheet::write_xlsx(exported, table, spreadsheet::ExistingFile::replace).failure); });
        // Timed as one action instead of adding the two figures above, whose best runs need not
        // have come together. This figure goes into the round trip.
        const double whole_export = best_of([&] {
            const spreadsheet::TextTable rows_now =
                workbook::name_export_rows(folder, workbook::ExportedEntries::files, engine::HiddenEntries::listed)
                    .rows;
            fail_on(spreadsheet::write_xlsx(exported, rows_now, spreadsheet::ExistingFile::replace).failure);
        });
        // Reads the file left by the last timed export, so the write timings have to come first.
        const double load_back = best_of([&] { rows = rows_through_helper(exported); });
        check_rows(rows, "the exported workbook through the helper");

        // A first write outside the timing, so each timed write replaces a file that is already
        // there.
        fail_on(spreadsheet::write_csv(exported_csv, table, spreadsheet::ExistingFile::replace));
        const double csv_write =
            best_of([&] { fail_on(spreadsheet::write_csv(exported_csv, table, spreadsheet::ExistingFile::replace)); });
        const double csv_utf8 = best_of([&] { rows = rows_through_helper(exported_csv); });
        check_rows(rows, "the UTF-8 CSV through the helper");
        // Leaves out the first three bytes, the length of a UTF-8 byte order mark, so that they
        // are not converted along with the text.
        const std::string csv = spreadsheet::csv_bytes(table).substr(3);
        const auto gb18030 = bench.path() / "gb18030.csv";
        write_bytes(gb18030, encoded(csv, "GB18030"));
        const double csv_gb18030 = best_of([&] { rows = rows_through_helper(gb18030); });
        check_rows(rows, "the GB18030 CSV through the helper");
        const auto utf16 = bench.path() / "utf16.txt";
        std::string tab_separated = csv;
        // Changing every comma is enough to make tab-separated text here, as the generated names
        // contain none of their own.
        std::replace(tab_separated.begin(), tab_separated.end(), ',', '\t');
        // ICU's UTF-16LE converter writes no byte order mark, so the little-endian one, FF FE, is
        // put in front by hand.
        write_bytes(utf16, "\xFF\xFE" + encoded(tab_separated, "UTF-16LE"));
        const double txt_utf16 = best_of([&] { rows = rows_through_helper(utf16); });
        check_rows(rows, "the UTF-16 text through the helper");

        // Both totals pair one pass over the folder with one load through the helper; the export's
        // side also includes building the rows and writing the workbook.
        const double today_total = listing + read_today;
        const double export_total = whole_export + load_back;
        std::printf("%d names, best of %d runs\n", kNames, kRuns);
        std::printf("today: list the folder                  %8.1f ms\n", listing * 1e3);
        std::printf("today: xlsxwriter's workbook via helper %8.1f ms (%.1f MB)\n", read_today * 1e3,
                    static_cast<double>(std::filesystem::file_size(today)) / 1e6);
        std::printf("export: rows (list + natural order)     %8.1f ms\n", export_rows * 1e3);
        std::printf("export: write_xlsx alone                %8.1f ms (%.1f MB)\n", write_only * 1e3,
                    static_cast<double>(std::filesystem::file_size(exported)) / 1e6);
        std::printf("export: rows + write_xlsx               %8.1f ms\n", whole_export * 1e3);
        std::printf("export: loaded back via helper          %8.1f ms\n", load_back * 1e3);
        // With 400 ms for today's way and 500 ms for the export's, this prints 1.25, which is
        // within the goal.
        std::printf("round trip / today:                     %8.2f   (goal <= 1.5)\n", export_total / today_total);
        std::printf("write_csv                               %8.1f ms (%.1f MB)\n", csv_write * 1e3,
                    static_cast<double>(std::filesystem::file_size(exported_csv)) / 1e6);
        // Ratios are CSV time over workbook time, so a value under 1 means the CSV loads faster.
        // The times are in seconds and are multiplied by 1e3 only for printing.
        std::printf(
            "CSV UTF-8 via helper                    %8.1f ms = %.2f of the exported .xlsx, %.2f of "
            "xlsxwriter's (goal <= 1)\n",
            csv_utf8 * 1e3, csv_utf8 / load_back, csv_utf8 / read_today);
        std::printf("CSV GB18030 via helper                  %8.1f ms = %.2f of xlsxwriter's\n", csv_gb18030 * 1e3,
                    csv_gb18030 / read_today);
        std::printf("TXT UTF-16 via helper                   %8.1f ms = %.2f of xlsxwriter's\n", txt_utf16 * 1e3,
                    txt_utf16 / read_today);
    } catch (const std::exception& e) {
        // Failed checks, writes and conversions all end up here. The figures are printed after the
        // last check, so a failed check leaves no partial table on standard output.
        std::fprintf(stderr, "workbook_export_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
