// Times read_first_sheet on a 100,000x2 workbook of unique strings, next to pandas.read_excel on the
// same file and to the bare cost of inflating the sheet parts and scanning their bytes; and what reading
// it through the helper program read_workbook, as the window does, adds to the read.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <expat.h>
#include <zip.h>

#include "spreadsheet/sheet_answer.h"
#include "spreadsheet/workbook_reader.h"
#include "tests/support/helper_process.h"

namespace {

// The writing script loops this many times and the checks in main compare against it, so file size
// and expected row count change together.
constexpr int kRows = 100000;
constexpr int kRuns = 5;
constexpr int kPythonRuns = 3;

using Clock = std::chrono::steady_clock;

// An exception from the action passes straight through, so a failed run yields no time at all.
double seconds_of(const std::function<void()>& action) {
    const auto start = Clock::now();
    action();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The first run happens before the loop, so the action runs at least once even when runs is 0. The
// minimum is kept because other load on the machine can only lengthen a run. Whatever the action
// stores in captured variables comes from the last run, not the fastest.
double best_of(int runs, const std::function<void()>& action) {
    double best = seconds_of(action);
    for (int i = 1; i < runs; ++i) best = std::min(best, seconds_of(action));
    return best;
}

// The command passes through the shell, so arguments need shell quoting and every timing of this
// call includes starting a shell.
void run(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

void write_workbook(const std::filesystem::path& folder, const std::filesystem::path& workbook) {
    const auto script = folder / "write.py";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before Python is started on it. Row 5, for example, gets IMG_000005.jpg and
    // 照片_000005_新名称.jpg, so no string repeats within or across the columns.
    std::ofstream(script) << "import sys, xlsxwriter\n"
                             "book = xlsxwriter.Workbook(sys.argv[1])\n"
                             "sheet = book.add_worksheet()\n"
                             "for i in range("
                          << kRows
                          << "):\n"
                             "    sheet.write_string(i, 0, 'IMG_%06d.jpg' % i)\n"
                             "    sheet.write_string(i, 1, '照片_%06d_新名称.jpg' % i)\n"
                             "book.close()\n";
    run(std::string(PYTHON_EXECUTABLE) + " '" + script.string() + "' '" + workbook.string() + "'");
}

// Both parts are needed for the text: a cell in the sheet part holds an index into the shared
// strings, not the string itself.
constexpr const char* kParts[] = {"xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"};

// Inflates one part of the workbook and hands every chunk to `consume`.
void inflate_part(zip_t* archive, const char* part, const std::function<void(const char*, std::size_t)>& consume) {
    zip_file_t* file = zip_fopen(archive, part, 0);
    if (file == nullptr) throw std::runtime_error(std::string("missing ") + part);
    std::vector<char> buffer(1 << 16);
    // The count is signed because zip_fread returns 0 at the end of the part and -1 on failure.
    for (zip_int64_t n; (n = zip_fread(file, buffer.data(), buffer.size())) > 0;) {
        // The buffer is overwritten by the next read, so the consumer must use or copy the bytes
        // before it returns. Chunks may end in the middle of a tag or of a UTF-8 character.
        consume(buffer.data(), static_cast<std::size_t>(n));
    }
    zip_fclose(file);
}

// The caller owns the returned archive and releases it with zip_discard.
zip_t* open_archive(const std::filesystem::path& workbook) {
    int error = 0;
    zip_t* archive = zip_open(workbook.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr) throw std::runtime_error("cannot open the workbook");
    return archive;
}

// Counting '<' is the least any XML reader has to do.
std::size_t inflate_and_scan(const std::filesystem::path& workbook) {
    zip_t* archive = open_archive(workbook);
    std::size_t tags = 0;
    for (const char* part : kParts) {
        inflate_part(archive, part, [&](const char* data, std::size_t size) {
            // A single byte cannot be split between two chunks, so the sum is exact. Closing tags
            // count too: <c><v>7</v></c> adds 4.
            tags += static_cast<std::size_t>(std::count(data, data + size, '<'));
        });
    }
    zip_discard(archive);
    return tags;
}

// Expat's own cost with no handlers at all: the floor for a reader built on it.
void inflate_and_tokenize(const std::filesystem::path& workbook) {
    zip_t* archive = open_archive(workbook);
    for (const char* part : kParts) {
        // An expat parser takes one document, so each part gets its own.
        XML_Parser parser = XML_ParserCreate(nullptr);
        inflate_part(archive, part, [&](const char* data, std::size_t size) {
            // A chunk is at most 65536 bytes, so the cast to int cannot overflow. XML_FALSE tells
            // expat that more follows, and it carries a token cut off at the end of a chunk over
            // to the next call.
            if (XML_Parse(parser, data, static_cast<int>(size), XML_FALSE) != XML_STATUS_OK) {
                throw std::runtime_error(std::string("expat rejected ") + part);
            }
        });
        // The empty final call tells expat that the document has ended.
        XML_Parse(parser, nullptr, 0, XML_TRUE);
        XML_ParserFree(parser);
    }
    zip_discard(archive);
}

// The window's way: the helper reads the workbook, the answer comes over a pipe and becomes the sheet.
spreadsheet::Sheet read_through_helper(const std::filesystem::path& workbook) {
    // This local variable hides the function run() above.
    HelperProcessRun run = run_helper_process(READ_WORKBOOK, workbook, std::chrono::hours(1));
    return spreadsheet::sheet_from_helper(run.signalled, run.exit_code, std::move(run.output));
}

// The answer's own cost, without a process: writing it and taking it back.
std::size_t encode_and_decode(const spreadsheet::Sheet& sheet) {
    std::string answer;
    // The answer arrives in pieces through the callback and is gathered into one string, which is
    // then moved into the decoder.
    spreadsheet::write_sheet_answer(
        sheet, [&](const void* data, std::size_t size) { answer.append(static_cast<const char*>(data), size); });
    return spreadsheet::read_answer(std::move(answer)).rows.size();
}

}  // namespace

int main() {
    std::random_device device;
    const auto folder = std::filesystem::temp_directory_path() / ("workbook_reader_bench_" + std::to_string(device()));
    std::filesystem::create_directories(folder);
    const auto workbook = folder / "rules.xlsx";
    try {
        write_workbook(folder, workbook);
        std::printf("workbook: %d rows x 2 unique strings, %.1f MB on disk\n", kRows,
                    static_cast<double>(std::filesystem::file_size(workbook)) / 1e6);

        std::size_t rows = 0;
        const double reader = best_of(kRuns, [&] { rows = spreadsheet::read_first_sheet(workbook).rows.size(); });
        if (rows != kRows) throw std::runtime_error("the reader returned " + std::to_string(rows) + " rows");
        const double helper = best_of(kRuns, [&] { rows = read_through_helper(workbook).rows.size(); });
        if (rows != kRows) throw std::runtime_error("the helper returned " + std::to_string(rows) + " rows");
        // Read once outside the timing, so the next figure covers only the encoding and decoding.
        const spreadsheet::Sheet sheet = spreadsheet::read_first_sheet(workbook);
        const double answer = best_of(kRuns, [&] { rows = encode_and_decode(sheet); });
        const double no_op = best_of(kRuns, [&] { run("/bin/true"); });
        std::size_t tags = 0;
        const double bare = best_of(kRuns, [&] { tags = inflate_and_scan(workbook); });
        const double expat = best_of(kRuns, [&] { inflate_and_tokenize(workbook); });

        const std::string python = PYTHON_EXECUTABLE;
        // Starting Python and importing pandas is timed alone so that it can be subtracted from
        // the whole pandas run below.
        const double startup = best_of(kPythonRuns, [&] { run(python + " -c 'import pandas'"); });
        const double pandas = best_of(kPythonRuns, [&] {
            // Single quotes keep the Python code one shell argument, and the double quotes inside
            // make the path a Python string. With header=None the first row counts as data, as it
            // does in this workbook.
            run(python + " -c 'import pandas; pandas.read_excel(\"" + workbook.string() + "\", header=None)'");
        });

        std::printf("read_first_sheet:           %8.1f ms (best of %d)\n", reader * 1e3, kRuns);
        std::printf("through read_workbook:      %8.1f ms (best of %d)\n", helper * 1e3, kRuns);
        // Times are held in seconds and printed in milliseconds. A read of 0.200 s and 0.230 s
        // through the helper would print 30.0 ms and 15.0%.
        std::printf("  hand-over (helper - read):%8.1f ms = %.1f%% of the read   (goal < 20%%)\n",
                    (helper - reader) * 1e3, (helper - reader) / reader * 100);
        std::printf("  answer written + taken back, no process: %.1f ms\n", answer * 1e3);
        std::printf("  a process that does nothing (system(\"/bin/true\")): %.1f ms\n", no_op * 1e3);
        std::printf("bare inflate + scan:        %8.1f ms (best of %d, %zu tags)\n", bare * 1e3, kRuns, tags);
        std::printf("inflate + expat, no handlers:%7.1f ms (best of %d)\n", expat * 1e3, kRuns);
        std::printf("pandas.read_excel, whole:   %8.1f ms (best of %d)\n", pandas * 1e3, kPythonRuns);
        std::printf("python + import pandas:     %8.1f ms\n", startup * 1e3);
        std::printf("pandas.read_excel, net:     %8.1f ms\n", (pandas - startup) * 1e3);
        std::printf("reader / bare:              %8.2f   (goal <= 1.5)\n", reader / bare);
        std::printf("expat alone / bare:         %8.2f\n", expat / bare);
        std::printf("pandas net / reader:        %8.1f   (goal >= 10)\n", (pandas - startup) / reader);
        std::printf("pandas whole / reader:      %8.1f\n", pandas / reader);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "workbook_reader_bench: %s\n", e.what());
        // The scratch folder is removed on this path as well as after success, since the return
        // below skips the other removal.
        std::filesystem::remove_all(folder);
        return 1;
    }
    std::filesystem::remove_all(folder);
    return 0;
}
