#pragma once
// The one state of the headless backend. Every field is guarded by `mutex`; window procedures
// and the frame loop's steps are always called with it released, so that they may call back
// into the layer (and so that a real frame thread cannot deadlock against the engine's lock).

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/common/FrameThread.h"
#include "engine/platform/common/PadKeys.h"
#include "engine/platform/common/Wav.h"
#include "engine/platform/common/WindowBook.h"
#include "engine/platform/headless/Headless.h"

namespace plat {

struct NativeWindow : common::WindowRecord {
  Rect outer;  // screen coordinates
  bool visible = false;
  FrameBuffer screen;  // what the window shows, at client size
  // Until the first show: which pixels of the client area a present has reached (a row-major
  // client-size mask), and then how that show went.
  std::vector<uint8_t> presentedBeforeShow;
  bool everShown = false;
  headless::FirstShowRecord firstShow;
  std::vector<common::IconImage> icons;  // what SetProgramIcon gave it, large first
};

}  // namespace plat

namespace headless::detail {

struct VirtualLoop {
  plat::FrameLoop loop;
  uint32_t nextPass = 0;
  uint64_t passes = 0;  // passes run so far
  bool inPass = false;
  bool stopAsked = false;
};

struct Drag {
  plat::HWND window = nullptr;
  plat::Point grab;  // pointer position relative to the window's outer corner
};

struct State : plat::common::WindowState {
  // Time.
  uint32_t now = 1000;
  bool realTime = false;
  std::chrono::steady_clock::time_point realStart;
  uint32_t realStartMs = 0;

  // Windows, in creation order; destroyed ones are kept until Reset so that a stale handle
  // never names a new window.
  std::vector<std::unique_ptr<plat::NativeWindow>> windows;
  std::vector<std::unique_ptr<plat::NativeWindow>> destroyed;
  std::vector<plat::HWND> zOrder;  // front first

  // Messages.
  int quitCode = -1;
  bool idleQuit = false;
  uint32_t idleDeadline = 0;

  // Frame loop.
  std::optional<VirtualLoop> loop;
  bool refuseStop = false;             // StopFrameThread fails, as with a thread stuck in a pass
  std::vector<bool> frameThreadStops;  // each StopFrameThread: true when the loop ended

  // The program's answer to a termination request, and a request not yet taken.
  std::function<void()> terminationHandler;
  bool terminationAsked = false;

  // Input.
  std::array<bool, plat::kVirtualKeyCount> keys{};
  Drag drag;
  plat::common::PadKeys pads;

  // Recordings and system values.
  std::vector<Presentation> presentations;
  std::vector<SoundRecord> sounds;
  int soundClosings = 0;
  plat::common::SoundGate soundGate;
  std::vector<std::string> urls;
  std::vector<MessageBoxRecord> messageBoxes;
  std::string clipboard;
  bool clipboardRefused = false;
  plat::Size screenSize{1280, 1024};
  std::optional<plat::Rect> workArea;  // the whole screen when none is set
  int refreshRate = -1;  // what RefreshRate reports; negative: present every redraw at once
  std::string executablePath;
  int windowsBeforeFailure = -1;  // negative: creation never fails
  std::optional<plat::Date> date;
};

State& S();
plat::common::FrameThread& RealThread();
// The frame loop's input step, before input is recorded; nothing inside a pass.
void RunInputStep();

// Under the lock: the live window record, or null for anything else (a destroyed one too).
plat::NativeWindow* Live(plat::HWND window);
uint32_t NowLocked(State& s);
// The start of the current steady-clock millisecond. Real time counts from such a start, so its
// milliseconds turn over with the steady clock's and the frame thread can wake as one begins.
std::chrono::steady_clock::time_point MillisecondStart();
// Frame insets of a style: left, top, right, bottom widths around the client area.
plat::Rect Insets(int32_t style);
plat::Point ClientOrigin(const plat::NativeWindow& w);
void QueueLocked(State& s, const plat::Msg& msg);
// Records the pads' keys in the key state and queues their messages for the active window.
void DeliverPadKeysLocked(const std::vector<plat::common::PadKey>& keys);
// Takes the first queued message; a WM_QUIT taken records its exit code.
bool PopMessageLocked(plat::Msg& out);
// Gives the window a client size: the screen picture keeps its top-left part.
void SetClientSizeLocked(plat::NativeWindow& w, int width, int height);
// Notes how the window comes to be shown for the first time: its region, and what of it no
// present has reached yet.
void RecordFirstShowLocked(plat::NativeWindow& w);

}  // namespace headless::detail
