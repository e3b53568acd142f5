/*
 * Holds one process-wide delay in microseconds, which pace_operation sleeps for on the calling
 * thread; zero, the initial value, or a negative delay means no sleep.
 */
#include "engine/testing/operation_delay.h"

#include <atomic>
#include <thread>

namespace engine::fs::testing {
namespace {

std::atomic<long long> delay_us{0};

}  // namespace

void set_operation_delay(std::chrono::microseconds delay) { delay_us.store(delay.count(), std::memory_order_relaxed); }

void pace_operation() {
    const long long us = delay_us.load(std::memory_order_relaxed);
    if (us > 0) std::this_thread::sleep_for(std::chrono::microseconds(us));
}

}  // namespace engine::fs::testing
