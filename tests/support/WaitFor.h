#pragma once
// Waiting on another thread's progress without depending on how fast the machine is: the wait
// ends as soon as the condition holds, and the limit only turns a stalled thread into a failure
// instead of a hung test.

#include <chrono>
#include <thread>

namespace testsupport {

// Checks `done` every millisecond until it holds; false when `limit` passed first.
template <class Condition>
bool WaitFor(Condition done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace testsupport
