// The system's request to end the program arrives as a signal: SIGTERM at a shutdown or from the
// session manager, SIGHUP when the session or terminal goes, SIGINT from the keyboard. The signal
// handler only notes it and wakes the UI thread, which runs the program's handler from its wait
// for messages; SDL's own handlers are kept out.
#include "engine/platform/sdl/Termination.h"

#include <signal.h>

#include <atomic>
#include <cerrno>
#include <utility>

#include "engine/platform/sdl/Wake.h"

namespace plat::sdl {

namespace {

std::atomic<bool> requested{false};
std::atomic<int> signalWakeFd{-1};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "a signal handler may only touch lock-free atomics");

std::function<void()>& Handler() {
  static std::function<void()> handler;
  return handler;
}

void OnSignal(int /*signal*/) {
  const int savedErrno = errno;
  requested.store(true);
  SignalWake(signalWakeFd.load());
  errno = savedErrno;
}

void CatchEndingSignals() {
  struct sigaction action {};
  action.sa_handler = &OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

}  // namespace

void SetTerminationWakeFd(int fd) {
  signalWakeFd.store(fd);
}

void RequestTermination() {
  requested.store(true);
}

bool TakeTermination() {
  if (!requested.exchange(false)) return false;
  if (Handler()) Handler()();
  return true;
}

}  // namespace plat::sdl

namespace plat {

void OnTerminationRequest(std::function<void()> handler) {
  sdl::Handler() = std::move(handler);
  sdl::CatchEndingSignals();
}

}  // namespace plat
