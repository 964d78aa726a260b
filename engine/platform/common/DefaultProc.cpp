// What the system does with messages the program leaves alone. Backends without a window system
// of their own to answer for them (the display-less one and SDL) share these; they rest only on
// the other operations of the layer.
#include "engine/platform/Platform.h"

namespace plat {

LRESULT DispatchMessage(const Msg& msg) {
  if (msg.window == nullptr) return 0;
  return SendMessage(msg.window, msg.message, msg.wparam, msg.lparam);
}

void PostQuitMessage(int exitCode) {
  PostThreadMessage(WM_QUIT, static_cast<WPARAM>(exitCode), 0);
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_NCHITTEST:
      return HTCLIENT;
    case WM_SYSCOMMAND:
      switch (wparam & 0xFFF0) {
        case SC_MINIMIZE:
          ShowWindow(window, Show::Minimized);
          break;
        case SC_RESTORE:
          ShowWindow(window, Show::Restore);
          break;
        case SC_CLOSE:
          SendMessage(window, WM_CLOSE, 0, 0);
          break;
      }
      return 0;
    default:
      return 0;
  }
}

}  // namespace plat
