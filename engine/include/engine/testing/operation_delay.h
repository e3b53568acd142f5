#pragma once

#include <chrono>

// For tests of long work: makes every rename and every file copy of the file-system layer, and every row
// a table writer writes, take at least `delay` longer, so that a test can watch work in progress without
// making thousands of files. Zero, the default, costs one relaxed atomic load per operation.
namespace engine::fs::testing {

void set_operation_delay(std::chrono::microseconds delay);

// Called by the file-system layer before each rename and each file copy, and by the table writers
// before each row.
void pace_operation();

}  // namespace engine::fs::testing
