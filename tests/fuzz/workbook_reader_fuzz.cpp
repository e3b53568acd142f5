// libFuzzer target: any bytes, read as a workbook file by one path of the reader the helper program runs
// (FUZZ_READ: read_xlsx, read_xls or read_csv), so that each path gets its own run and corpus. The input
// goes into a memory file named through /proc, so every read sees a real path as the helper does.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "spreadsheet/workbook_reader.h"
#include "text_files/delimited_reader.h"
#include "xls/xls_reader.h"
#include "xlsx/xlsx_reader.h"

namespace {

int input_file() {
    static const int fd = [] {
        const int created = memfd_create("workbook", 0);
        if (created < 0) {
            std::perror("memfd_create");
            std::abort();
        }
        return created;
    }();
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int fd = input_file();
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
    try {
        spreadsheet::FUZZ_READ("/proc/self/fd/" + std::to_string(fd));
    } catch (const spreadsheet::ReadError&) {
        // A refusal with a reason is the answer a bad file should get.
    } catch (const std::bad_alloc&) {
        // Reported by the helper as the memory limit; libFuzzer's own limits catch the growth before.
    }
    return 0;
}
