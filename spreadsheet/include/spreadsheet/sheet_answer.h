#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "spreadsheet/read_failure.h"
#include "spreadsheet/workbook_reader.h"

// The answer of the helper program read_workbook, which reads a workbook in a process of its own and hands
// the sheet back over a pipe: a header, the text ends, the rows and then the texts as they lie in the
// Sheet, so the receiver adopts the text buffer whole instead of building each string. Both ends are the
// same build on the same machine, so numbers go in the machine's own byte order.
namespace spreadsheet {

// The helper's exit code when memory runs out (past its address-space limit, say).
inline constexpr int kExitOutOfMemory = 3;

// What the user reads after "加载Excel失败：" when the helper itself failed, in the default words
// (ReadFault::helper_crashed, helper_out_of_memory, helper_timed_out).
inline constexpr const char* kHelperCrashedText = "读取时出错，文件可能已损坏";
inline constexpr const char* kHelperOutOfMemoryText = "文件过大或结构异常，读取超出内存上限";
inline constexpr const char* kHelperTimedOutText = "读取超时";

// An answer that is cut short or does not add up: the helper broke down while writing it.
class GarbledAnswer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using AnswerSink = std::function<void(const void* data, std::size_t size)>;

void write_sheet_answer(const Sheet& sheet, const AnswerSink& put);
// For a workbook the reader refused: the record of its ReadError.
void write_error_answer(const ReadFailure& failure, const AnswerSink& put);

// The sheet of an answer, taking over its buffer; a refusal is thrown as ReadError with the reader's
// record, anything malformed as GarbledAnswer.
Sheet read_answer(std::string answer);

// The sheet a helper that has ended answered on its standard output. Everything else is a ReadError: the
// reader's refusal with its record; a crash (`crashed`: ended by a signal), an unknown exit code or a
// garbled answer as ReadFault::helper_crashed; running out of memory as ReadFault::helper_out_of_memory.
Sheet sheet_from_helper(bool crashed, int exit_code, std::string answer);

}  // namespace spreadsheet
