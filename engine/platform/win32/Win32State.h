#pragma once
// The state of the Win32 backend. Windows are real Win32 windows of the class "Engine Window";
// the layer's window handle is a record of this backend that holds the system handle, so a
// stale handle is recognised instead of naming a window that has reused its number. Records are
// never freed. Everything here is guarded by `mutex`, which is never held while a window
// procedure runs.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// windows.h first: the multimedia, shell and video headers rest on its types.
#include <mmsystem.h>
#include <shellapi.h>
#include <vfw.h>

#include "engine/platform/win32/Undef.h"
// The layer's own names only after the macros are gone.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace plat {

struct NativeWindow {
  ::HWND hwnd = nullptr;
  WndProc proc = nullptr;  // null until CreateWindow has returned: WM_CREATE is not passed on
  void* userData = nullptr;
  ::HDC dc = nullptr;         // the window's own device context (CS_OWNDC)
  ::HDRAWDIB draw = nullptr;  // DrawDib handle for presenting
  ::HBRUSH brush = nullptr;
  bool live = true;
};

}  // namespace plat

namespace plat::win32 {

constexpr const char* kClassName = "Engine Window";

// A rectangle presented by another thread than the UI thread, copied out of its frame buffer
// as a bottom-up DIB of its own, waiting for the UI thread to show it.
struct PendingRect {
  NativeWindow* window = nullptr;
  Rect place;
  std::vector<uint8_t> bits;
};

struct State {
  std::mutex mutex;
  std::vector<PendingRect> presents;
  bool presentPosted = false;
  std::vector<std::unique_ptr<NativeWindow>> windows;  // live and destroyed
  DWORD uiThread = 0;                                  // the thread that created the first window
};

State& S();
// Under the lock: the record when the handle names a live window of this backend, else null.
NativeWindow* LiveLocked(HWND window);
// The system handle of a live window, or null.
::HWND SystemHandle(HWND window);
// The record of a system window of this backend, or null (a foreign window, or one being made).
HWND FromSystem(::HWND hwnd);
// The private message that asks the UI thread to show the pending rectangles, and the showing.
UINT PresentMessage();
void FlushPresents();
// The Win32 style bits for the engine's style bits.
DWORD StyleFor(int32_t style);

}  // namespace plat::win32
