// The message queue is the UI thread's own Win32 queue. Waiting translates key presses into
// characters; messages for windows that are not the engine's go straight to their owners.
#include "engine/platform/win32/Ending.h"
#include "engine/platform/win32/Pads.h"
#include "engine/platform/win32/Win32State.h"

namespace plat {
using win32::S;
using win32::SystemHandle;

namespace {

// Wraps the UI thread's own Win32 queue for the engine. The first thread to call UiThread, through
// GetMessage, PostThreadMessage or PostQuitMessage, is stored under the shared state mutex as the
// UI thread, and console events read it to wake that thread. GetMessage loops: it ends on a
// console termination, polls the pads, and sleeps no longer than the next pad reading. It returns
// thread messages and engine windows' messages to the caller and dispatches the rest itself.
DWORD UiThread() {
  std::lock_guard lock(S().mutex);
  if (S().uiThread == 0) S().uiThread = ::GetCurrentThreadId();
  return S().uiThread;
}

}  // namespace

bool PostMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  ::HWND hwnd = SystemHandle(window);
  return hwnd != nullptr && ::PostMessageA(hwnd, message, wparam, lparam);
}

bool PostThreadMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  return ::PostThreadMessageA(UiThread(), message, wparam, lparam) != 0;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  ::HWND hwnd = SystemHandle(window);
  return hwnd != nullptr ? ::SendMessageA(hwnd, message, wparam, lparam) : 0;
}

bool GetMessage(Msg& out) {
  // Claims the UI thread before waiting, so a console event's WM_NULL can reach this queue.
  UiThread();
  for (;;) {
    if (win32::TakeTermination()) {
      out = {nullptr, WM_QUIT, 0, 0};
      return false;
    }
    // Pads are read between messages: wait no longer than the next reading.
    win32::PollPads();
    MSG m{};
    // Peeks without removing, so GetMessageA below always finds a message and never blocks past
    // the pad wait.
    if (!::PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE)) {
      ::MsgWaitForMultipleObjects(0, nullptr, FALSE, win32::PadWaitMs(INFINITE), QS_ALLINPUT);
      continue;
    }
    const BOOL got = ::GetMessageA(&m, nullptr, 0, 0);
    if (got == 0 || got == -1) {
      // 0 means WM_QUIT and carries its exit code; -1 is an error, reported as a quit with code 0.
      out = {nullptr, WM_QUIT, got == 0 ? static_cast<WPARAM>(m.wParam) : 0, 0};
      return false;
    }
    ::TranslateMessage(&m);
    if (m.hwnd == nullptr) {
      out = {nullptr, m.message, m.wParam, m.lParam};
      return true;
    }
    if (HWND window = win32::FromSystem(m.hwnd)) {
      out = {window, m.message, m.wParam, m.lParam};
      return true;
    }
    ::DispatchMessageA(&m);
  }
}

LRESULT DispatchMessage(const Msg& msg) {
  ::HWND hwnd = SystemHandle(msg.window);
  if (hwnd == nullptr) return 0;
  MSG m{hwnd, msg.message, msg.wparam, msg.lparam, static_cast<DWORD>(::GetMessageTime()), {}};
  return ::DispatchMessageA(&m);
}

void PostQuitMessage(int exitCode) {
  const DWORD ui = UiThread();
  // ::PostQuitMessage only reaches the calling thread's queue, so other threads post WM_QUIT to
  // the UI thread directly.
  if (ui == ::GetCurrentThreadId()) {
    ::PostQuitMessage(exitCode);
  } else {
    ::PostThreadMessageA(ui, WM_QUIT, static_cast<WPARAM>(exitCode), 0);
  }
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  ::HWND hwnd = SystemHandle(window);
  return hwnd != nullptr ? ::DefWindowProcA(hwnd, message, wparam, lparam) : 0;
}

}  // namespace plat
