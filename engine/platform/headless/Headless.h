#pragma once
// Controls of the headless backend, for tests and the display-less demo. The backend owns real
// frame buffers and draws real text; time is virtual and only moves when told to, frame passes
// run when virtual time reaches them, and every outward effect is recorded.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/common/PadKeys.h"
#include "engine/platform/common/ProgramIcon.h"

namespace headless {

// Forgets every window, message, recording and key state, and sets the clock to `startMs`
// (the clock mode of UseRealTime stays). Call between tests. A frame loop still running is
// ended first, its exit step included; a real frame thread that does not end within a second
// aborts the program, since the state it uses is about to go.
void Reset(uint32_t startMs = 1000);

// ---- Time and frame passes ----
// Moves virtual time forward by ms, running each frame pass whose time comes within it, in
// order (a pass that asks for a wait of w runs again w ms later; a wait of 0 counts as 1 ms).
void Advance(uint32_t ms);
// Runs one frame pass now, without moving time. False when no frame thread is running.
bool RunFramePass();
// Passes the virtual frame loop has run since it started (0 when none runs).
uint64_t FramePassesRun();
// Sets the clock (it may wrap).
void SetTime(uint32_t ms);
// Real time: the clock follows the system's steady clock and StartFrameThread starts a real
// thread (used by the ThreadSanitizer tests). The clock switches at once; the loop mode takes
// effect for the next StartFrameThread. In real time Advance sleeps for ms.
void UseRealTime(bool real);
// What each StopFrameThread since Reset reported: true when the loop ended within its wait.
std::vector<bool> FrameThreadStops();
// While refused, StopFrameThread reports failure and the frame loop goes on, as a frame thread
// stuck in a pass would.
void RefuseFrameThreadStop(bool refuse);

// ---- Messages ----
// Dispatches queued messages until the queue is empty (messages posted meanwhile included).
// Returns the number dispatched; stops early at WM_QUIT, which stays recorded in QuitCode().
int DrainMessages();
// Posted messages not yet dispatched.
std::vector<plat::Msg> PendingMessages();
// The exit code of the WM_QUIT taken, or -1 when none has been.
int QuitCode();
// With an empty queue, GetMessage advances time to the next frame pass and runs it, so that a
// program's message loop makes progress without input. After this many ms of virtual time it
// posts WM_QUIT (0 means never); used by the demo. With nothing queued, no frame loop and no
// idle limit, no message could ever arrive: GetMessage then returns WM_QUIT with exit code 1
// rather than wait forever.
void SetIdleQuitAfter(uint32_t ms);

// The system asks the program to end (as SIGTERM would): the next GetMessage runs the handler
// given to OnTerminationRequest and reports WM_QUIT with exit code 0.
void RequestTermination();

// ---- Input, as the system would deliver it ----
void SetKeyDown(int vk, bool down);
// Delivers the translated messages for a key press or release to the active window
// (WM_KEYDOWN/WM_KEYUP, and WM_CHAR for a printable key when pressed), through the queue. A key
// pressed again before its release comes as the keyboard's auto-repeat (lparam bit 30).
void PressKey(int vk);
void ReleaseKey(int vk);
void TypeChar(char ch);
// Mouse at client coordinates of `window` (device pixels): WM_MOUSEMOVE, button messages, the
// WM_NCHITTEST question (sent, with the screen position) before a left press, and a drag when
// it is answered with HTCAPTION. A press activates the window. During a drag the coordinates
// stay relative to the moving window, as the system reports them: each move shifts the window
// by the pointer's offset from where it was grabbed, and the release ends the drag unseen.
// Messages go to the capture holder, else to `window` when the point lies in its client area
// and its region; a disabled window receives nothing.
void MouseMove(plat::HWND window, int x, int y);
void MouseDown(plat::HWND window, int button, int x, int y);  // button 1 left, 2 right, 4 middle
void MouseUp(plat::HWND window, int button, int x, int y);
void Click(plat::HWND window, int x, int y);
// Gamepads, as the system reports them. `pad` names one pad; a pad is there from its first
// event until it is unplugged, and every pad acts. Buttons go down and up as their gamepad keys
// (VK_GAMEPAD_A ...); a stick's axis or a trigger at `position` (a fraction of its travel, down
// and right positive) presses a direction key beyond the dead zone. The keys reach the active
// window as key messages through the queue, and a held direction repeats as virtual time moves.
void PadButton(int pad, int vk, bool down);
void PadStick(int pad, plat::common::PadAxis axis, double position);
void UnplugPad(int pad);
// The user asks the window to close (Alt+F4): WM_CLOSE through the queue.
void RequestClose(plat::HWND window);
// The user drags the window's edge (WM_SIZING, sent, with lparam pointing to a plat::Rect holding
// the proposed outer rectangle that the procedure may change; then the resize to that rectangle
// and WM_SIZE with SIZE_RESTORED).
void DragEdge(plat::HWND window, int edge, plat::Rect proposedOuter);

// ---- What the program did ----
struct Presentation {
  plat::HWND window;
  plat::Rect rect;  // client rectangle copied; the whole client area for a stretched present
  bool stretched;
  uint32_t timeMs;  // the clock when it was presented
};
std::vector<Presentation> Presentations();
void ClearPresentations();
// The picture on the "screen" of a window: every presentation so far, composed.
const plat::FrameBuffer* ScreenOf(plat::HWND window);
// Writes a buffer as an 8-bit RGB PNG. False on failure.
bool WritePng(const plat::FrameBuffer& buffer, const std::string& path);
// Reads a PNG into a buffer. False on failure.
bool ReadPng(const std::string& path, plat::FrameBuffer& out);

struct SoundRecord {
  uint32_t timeMs;
  size_t bytes;      // size of the WAV data, or 0 for a file
  std::string file;  // the file's path, or empty for data
};
std::vector<SoundRecord> SoundsPlayed();
// How often the sound device was closed.
int SoundClosings();
std::vector<std::string> UrlsOpened();
struct MessageBoxRecord {
  std::string text, caption;
};
std::vector<MessageBoxRecord> MessageBoxes();
struct RegionRecord {
  plat::Rect rect;
  int cw, ch;
};
// The region of the window, if one was set.
bool RegionOf(plat::HWND window, RegionRecord& out);
// The icon pictures SetProgramIcon gave the window (large first); empty when it gave none.
std::vector<plat::common::IconImage> IconOf(plat::HWND window);
struct FirstShowRecord {
  bool regionSet = false;     // the region was in place when the window was first shown
  int unpresentedPixels = 0;  // pixels of the region (else the client area) no present had reached
};
// How the window was first shown; false while it has not been.
bool FirstShowOf(plat::HWND window, FirstShowRecord& out);
// Every window alive, in creation order.
std::vector<plat::HWND> Windows();
// Every window alive, front first (activation brings a window to the front; PlaceBehind).
std::vector<plat::HWND> ZOrder();
// Overrides of system values for tests. Setting the screen size makes the whole screen the
// work area; SetWorkArea then takes a part of it away, as a task bar does.
void SetScreenSize(int w, int h);
void SetWorkArea(plat::Rect area);
// What RefreshRate reports for windows created from now on. Negative, as after Reset: no
// pacing, every redraw is presented at once, so that a test sees each one on the screen.
void SetRefreshRate(int rate);
void SetExecutablePath(const std::string& path);
// The next `count` windows are created as usual; every CreateWindow after them fails (returns
// null) until Reset. A negative count never fails, as after Reset.
void FailWindowsAfter(int count);
void SetLocalDate(plat::Date date);
// While refused, setting the clipboard fails (as when another program holds it open).
void SetClipboardRefused(bool refused);

}  // namespace headless
