// One running copy per data folder. The lock is the shared flock() of common/FolderLock; a
// second copy, which has no window of its own yet, finds the first copy's windows on the X
// server by the process id that copy wrote into the lock file (_NET_WM_PID, which SDL sets on
// every window) and raises them. Xlib's names stay in this file.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/common/FolderLock.h"

namespace plat {

namespace {

long WindowPid(Display* display, Window window, Atom pidAtom) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr && format == 32 && count == 1) {
    pid = *reinterpret_cast<long*>(data);
  }
  if (data != nullptr) XFree(data);
  return pid;
}

// Every window of the tree under `root` that carries the process id; a window manager puts the
// program's windows inside frames of its own, so the search goes down the whole tree.
void Collect(Display* display, Window root, Atom pidAtom, long pid, std::vector<Window>& found) {
  Window rootOut = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, root, &rootOut, &parent, &children, &count)) return;
  for (unsigned i = 0; i < count; ++i) {
    if (WindowPid(display, children[i], pidAtom) == pid) {
      found.push_back(children[i]);
    } else {
      Collect(display, children[i], pidAtom, pid, found);
    }
  }
  if (children != nullptr) XFree(children);
}

// Asks a window manager to activate the window (it may ignore a plain raise), and raises it
// for a display without one.
void Raise(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = 1;  // a request from an application
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XMapRaised(display, window);
}

// A window may go while it is looked at; its errors end nothing here.
int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) {
  return 0;
}

}  // namespace

bool LockDataFolder(const std::string& folder) {
  return common::LockFolder(folder);
}

void UnlockDataFolder() {
  common::UnlockFolder();
}

bool ShowRunningCopy(const std::string& folder) {
  const long pid = common::LockHolder(folder);
  const char* name = std::getenv("DISPLAY");
  if (pid <= 0 || name == nullptr || *name == '\0') return false;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  std::vector<Window> found;
  auto* previous = XSetErrorHandler(&IgnoreError);
  Collect(display, DefaultRootWindow(display), XInternAtom(display, "_NET_WM_PID", False), pid,
          found);
  for (Window window : found) Raise(display, window);
  XSync(display, False);
  XSetErrorHandler(previous);
  XCloseDisplay(display);
  return !found.empty();
}

}  // namespace plat
