#pragma once
// The platform layer: every service the engine and the screens take from the system.
// One backend implements all of it (engine/platform/sdl, engine/platform/headless, ...);
// an executable links exactly one. The engine speaks the Win32 model: window procedures,
// messages with their Win32 numbers (Messages.h), virtual-key codes (VirtualKeys.h).
//
// Threads: windows, messages, clipboard and message boxes belong to the UI thread (the thread
// that runs GetMessage). The frame thread may call Present, TimeMs, PlaySound*, PostMessage
// and the text functions; a backend that can only present on the UI thread hands the work over.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/FrameBuffer.h"
#include "engine/platform/Messages.h"
#include "engine/platform/VirtualKeys.h"

namespace plat {

struct NativeWindow;  // a backend's own window record
using HWND = NativeWindow*;
using WndProc = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int cx = 0, cy = 0;
  bool operator==(const Size&) const = default;
};

struct Msg {
  HWND window = nullptr;  // null for a message posted to the thread
  UINT message = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;
};

// Style bits of a window, as the engine's creation parameter gives them.
constexpr int32_t kStyleNoCaption = 1;  // no caption and no system menu
constexpr int32_t kStyleNoSizing = 2;   // no sizing frame
constexpr int32_t kStyleThinFrame = 4;  // a dialog frame with bit 1, else a one-pixel border

struct WindowParams {
  int clientWidth = 800;
  int clientHeight = 600;
  int32_t style = kStyleThinFrame;
  HWND owner = nullptr;     // an owned window stays in front of its owner
  uint32_t background = 0;  // 0x00BBGGRR, painted before the first present
  std::string title;
  WndProc proc = nullptr;  // receives every message of this window, on the UI thread
};

// ---- Windows ---------------------------------------------------------------------------

// Outer size of a window whose client area is `client` for the given style bits. False when
// the style cannot be measured; `client` is then left as it was.
bool AdjustWindowRect(Rect& client, int32_t style);
// Creates a hidden top-level window at (0, 0) with the outer size that fits the client size.
// Null on failure. WM_CREATE is not sent.
HWND CreateWindow(const WindowParams& params);
// Destroys the window: sends WM_DESTROY to its procedure, then frees it. Owned windows go first.
void DestroyWindow(HWND window);
bool IsWindow(HWND window);
// Client rectangle: (0, 0, client width, client height).
Rect GetClientRect(HWND window);
// Outer rectangle in screen coordinates.
Rect GetWindowRect(HWND window);
// Only the rounded rectangle `r` (client coordinates, corners of ellipse size cw x ch, as
// CreateRoundRectRgn) is shown and takes input. `r` may start right of the client's left edge.
// Kept across size changes until set again.
void SetWindowRoundRegion(HWND window, Rect r, int cw, int ch);
// Moves the outer top-left corner to screen position (x, y); the size is unchanged.
void MoveWindow(HWND window, int x, int y);
// Resizes so that the client area is w x h; the position is unchanged. Sends WM_SIZE.
void ResizeClient(HWND window, int w, int h);
enum class Show { Normal, Minimized, Restore, Hide };
// The first show of a window puts on it, as it appears, the picture presented to it while it was
// hidden (the engine presents a whole frame before it shows a window), inside the region set
// before: never a blank, black or unshaped window, not even for a moment.
void ShowWindow(HWND window, Show how);
bool IsMinimized(HWND window);
// A disabled window receives no input messages.
void EnableWindow(HWND window, bool enable);
bool IsWindowEnabled(HWND window);
// Makes the window the active one (keyboard focus; WM_SETFOCUS / WM_KILLFOCUS follow).
void SetActiveWindow(HWND window);
HWND GetActiveWindow();
// Places `window` directly behind `front` in the z-order, without moving or activating it.
void PlaceBehind(HWND window, HWND front);
// Sets the title; gives up after timeoutMs when the window's thread does not respond.
bool SetWindowTitle(HWND window, const std::string& title, uint32_t timeoutMs);
std::string GetWindowTitle(HWND window);
// One pointer of the program's own, stored with the window (GWL_USERDATA).
void SetUserData(HWND window, void* data);
void* GetUserData(HWND window);
// Mouse capture: while held, mouse messages reach this window wherever the pointer is.
// Taking or releasing it sends WM_CAPTURECHANGED to the window that loses it.
void SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();
// Cursor position in the window's client coordinates (device pixels).
Point GetCursorPos(HWND window);
Point ScreenToClient(HWND window, Point screen);
// Up/down state of a virtual key right now: the high bit (0x8000) is set while it is down.
int16_t GetAsyncKeyState(int vk);
// The longest time between the two presses of a double click, in milliseconds.
uint32_t DoubleClickTimeMs();
// Size of the primary screen in pixels.
Size GetScreenSize();
// The usable part of the screen that shows the window (the primary screen for a null or unknown
// window), in screen coordinates: the screen less the task bars and docks the system keeps free,
// or the whole screen where the system reports no such area. Windows are sized and centred in it.
Rect GetWorkArea(HWND window);
// Refresh rate of the display that shows the window, in frames a second: the engine presents
// a window at most that often. 0 when the display reports none (the engine takes 60); a
// negative rate asks for no pacing, every redraw presented at once.
int RefreshRate(HWND window);
// True when windows can be shown to a user: a display was found and opened. The headless
// backend has none.
bool HasDisplay();

// Gives the window the program's icon, as a Windows program's window class gives every window
// the LARGEICON (32 x 32) and SMALLICON (16 x 16) of its resources. Each backend takes the icon
// where its system keeps a program's icons: a Win32 backend from those resources; the others
// from the icon theme that the build draws beside the executable (icons/hicolor/NxN/apps/
// morvane.png) or that an install puts in <prefix>/share/icons. False when no icon was found;
// the window is then left as it was.
bool SetProgramIcon(HWND window);

// ---- Messages --------------------------------------------------------------------------

// Queues a message for the window's procedure; thread-safe. False when the window is gone.
bool PostMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Queues a message for the UI thread itself (Msg::window null); thread-safe.
bool PostThreadMessage(UINT message, WPARAM wparam, LPARAM lparam);
// Calls the window's procedure at once (UI thread only) and returns its result.
LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Waits for the next message of the UI thread. False when it is WM_QUIT (its wparam is the
// exit code). System events are translated into messages while waiting.
bool GetMessage(Msg& out);
// Hands a message to its window's procedure; thread messages are ignored.
LRESULT DispatchMessage(const Msg& msg);
// Posts WM_QUIT with the exit code to the UI thread.
void PostQuitMessage(int exitCode);
// What the system does with a message the engine does not handle itself:
// WM_CLOSE destroys the window (WM_DESTROY follows); WM_NCHITTEST answers HTCLIENT;
// a press answered with HTCAPTION drags the window until the button is released;
// WM_SYSCOMMAND SC_MINIMIZE / SC_RESTORE / SC_CLOSE act; everything else returns 0.
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// ---- Frame buffers ----------------------------------------------------------------------

// Copies rectangle r of the buffer to the same place and size of the client area.
// Parts of r outside the buffer or the client area are skipped.
void Present(HWND window, const FrameBuffer& buffer, Rect r);
// Present for each rectangle, reaching the screen together: from the frame thread, one
// hand-over to the UI thread for them all.
void PresentRects(HWND window, const FrameBuffer& buffer, const std::vector<Rect>& rects);
// Copies the whole buffer stretched onto the client area.
void PresentStretched(HWND window, const FrameBuffer& buffer);
// Puts on the screen now what presents made on this thread have written, instead of when the
// thread next waits for a message; nothing where presents reach the screen as they are made.
void ShowPresents();
// Scales rectangle `from` of src into rectangle `to` of dst with smoothing (each target pixel
// averages the source pixels it covers). Both rectangles are clipped to their buffers.
void ScaleSmooth(const FrameBuffer& src, Rect from, FrameBuffer& dst, Rect to);

// ---- Text ------------------------------------------------------------------------------

struct FontSpec {
  std::string face = "Arial";
  int32_t height = 24;  // > 0: cell height in pixels; < 0: character height; 0: a default
  int32_t width = 0;    // 0: the face's own proportions
  int32_t escapement = 0;
  int32_t orientation = 0;
  int32_t weight = 400;  // 700 or more is bold
  bool italic = false;
  bool underline = false;
};

struct FontImpl;
using Font = FontImpl*;

// Creates an anti-aliased font; null when no face at all can be found.
// A positive height is the cell height: the em size is height * unitsPerEm /
// (usWinAscent + usWinDescent).
Font CreateFont(const FontSpec& spec);
void DeleteFont(Font font);
// The family name the system picked for the face asked for (a substitute when it is missing).
std::string FontFamily(Font font);
// Width and height of a text on one line (height: the font's cell height).
Size MeasureText(Font font, std::string_view text);
// Draws the text with its cell's top-left corner at (x, y), clipped to `clip` and the buffer.
// Colours are 0x00BBGGRR. With `opaque`, the text's cell is filled with `background` first.
void DrawText(FrameBuffer& buffer, Font font, int x, int y, const Rect& clip, std::string_view text,
              uint32_t colour, bool opaque, uint32_t background);

// ---- Time and the frame thread ------------------------------------------------------------

// Milliseconds since an arbitrary start; wraps at 2^32.
uint32_t TimeMs();

// The frame thread. The engine gives one pass (which returns how many milliseconds to wait
// before the next) and an exit step; the backend calls pass() until StopFrameThread, waiting
// between passes on its clock. exit() runs on the frame thread after the last pass. input() is
// the step that CatchUpFrameThread asks for; it may be empty.
struct FrameLoop {
  std::function<uint32_t()> pass;
  std::function<void()> exit;
  std::function<void()> input;
};
bool StartFrameThread(FrameLoop loop);
// Runs the loop's input step on the frame thread between its passes and waits until it has run;
// nothing when no loop runs or when called on the frame thread. A backend that records input
// before its message is dispatched (a key state that ticks read) calls it before it records an
// input event, and the engine before it handles one. The caller must not hold a lock that the
// step takes.
void CatchUpFrameThread();
// Asks the frame thread to end and waits up to timeoutMs for it; true when it ended.
bool StopFrameThread(uint32_t timeoutMs);
bool FrameThreadRunning();

// ---- Ending, and one running copy ------------------------------------------------------

// The system asks the program to end: SIGTERM or SIGHUP (a logout, a shutdown, the session
// manager), SIGINT, Windows' session end or console close. `handler` runs on the UI thread,
// outside any window procedure where the system allows it (Windows' session end runs it in the
// window procedure that received it), and must write everything the program keeps: the system
// may end the process soon after it returns. GetMessage then reports WM_QUIT with exit code 0.
// Without a handler the request only ends the message loop. The request is only noted where it
// arrives (a signal handler does nothing else).
void OnTerminationRequest(std::function<void()> handler);
// One running copy per data folder: locks the file "morvane.lock" in `folder` (made when
// missing) until UnlockDataFolder or the end of the process; the system releases it when the
// process ends, a crash included. False only when another holder has it; a folder that takes
// no lock file (read-only) keeps no data either and is not guarded.
bool LockDataFolder(const std::string& folder);
void UnlockDataFolder();
// Brings the windows of the copy that holds the data folder's lock to the front. False when it
// cannot find them.
bool ShowRunningCopy(const std::string& folder);

// ---- Sound, shell, clipboard, message box, files, date ----------------------------------

// Plays a WAV sound asynchronously. Nothing is played (false) while an earlier sound is still
// playing, or when the data is not a sound; there is never a default sound.
bool PlaySoundData(const std::vector<uint8_t>& wav);
bool PlaySoundFile(const std::string& path);
// Stops any sound and closes the sound device; a later sound opens it again.
void CloseSound();
// Opens an address in the user's browser. True when the request was handed on.
bool OpenUrl(const std::string& url);
// Clipboard as single-byte text. Setting reports whether the text reached the clipboard.
bool SetClipboardText(const std::string& text);
std::string GetClipboardText();
// A message box with the text, the caption and an OK button; returns when it is closed.
void MessageBox(const std::string& text, const std::string& caption);
// Full path of the running executable.
std::string ExecutablePath();
struct Date {
  int year = 0, month = 0, day = 0;
};
Date LocalDate();

// Turns a file name as the game writes it ("CLP\def_cbox.clp", relative to `base` unless it
// is absolute) into a path of this system: backslashes become separators, and a name that does
// not exist as written is looked up without regard to case, folder by folder. Returns the
// translated name unchanged when nothing matches.
std::string ResolvePath(std::string_view name, const std::string& base = "");
// Folder of the running executable, with a trailing separator.
std::string ExecutableFolder();
// The folder holding the program's pictures and sounds (clp/ and wav/), with a trailing
// separator: beside the executable, or the share folder of an installed copy.
std::string AssetFolder();
// The folder for the player's own files: beside the executable, or for an installed copy (which
// cannot expect to write beside itself) the player's data folder when the system names one.
std::string PlayerDataFolder();

}  // namespace plat
