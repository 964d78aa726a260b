// Window construction, the scene lists, ticking and closing.

#include "engine/Owindow.h"

#include <algorithm>

#include "controls/Ocontrol.h"
#include "engine/EngineGlobals.h"
#include "engine/Ozoom.h"
#include "engine/Rounding.h"
#include "graphics/Oclip.h"

namespace {

// Takes `object` out of `list`; the entries after it move up one place in Order.
template <typename T>
bool EraseAndRenumber(std::vector<T*>& list, OGraph* object) {
  // Compares pointers only, so a removed entry whose object has already ended is still found.
  auto it = std::find_if(list.begin(), list.end(), [&](T* e) { return e == object; });
  if (it == list.end()) return false;
  // Each later entry moves up one place: plain objects numbered 1, 2, 3 become 1, 2 when the first
  // leaves, and controls from 10001 shift the same way.
  for (auto later = it + 1; later != list.end(); ++later) {
    if (OGraph::IsLive(*later)) (*later)->Order -= 1;
  }
  list.erase(it);
  return true;
}

}  // namespace

// Failed keeps its default true unless CreateSystemWindow succeeds, and CreateBuffers can set it
// back; only a window that passes both joins AllWindows.
OWindow::OWindow(OWindow* owner) {
  std::lock_guard lock(EngineLock);
  // An owner that is not a live window is dropped, and the window opens unowned and not modal.
  Owner = IsLiveWindow(owner) ? owner : nullptr;
  StyleFlags = NextStyle;
  // The thread that builds the first window becomes the UI thread for all later ones.
  if (UiThreadId == std::thread::id{}) UiThreadId = std::this_thread::get_id();
  StartFrameThread();
  Background = NextBackground;
  if (!CreateSystemWindow()) return;
  if (!CreateBuffers()) {
    Failed = true;
    return;
  }
  AllWindows.push_back(this);
  OpenAtZoom();
  PlaceCentred();
  // Shown by Open, with its first frame on it.
  PollKeys();
}

OWindow::~OWindow() {
  std::lock_guard lock(EngineLock);
  std::erase(AllWindows, this);
  ActiveWindows.erase(this);
}

bool OWindow::CreateSystemWindow() {
  // If the platform cannot adjust the rectangle, the client size itself is used as the outer one.
  plat::Rect outer{0, 0, NextWidth, NextHeight};
  if (!plat::AdjustWindowRect(outer, StyleFlags)) outer = {0, 0, NextWidth, NextHeight};
  const plat::Size screen = plat::GetScreenSize();
  // The platform sizes windows by their client area: keep the frame the style adds.
  int clientWidth = NextWidth;
  int clientHeight = NextHeight;
  if (outer.Width() == 0) clientWidth = screen.cx - (outer.Width() - NextWidth);
  if (outer.Height() == 0) clientHeight = screen.cy - (outer.Height() - NextHeight);

  plat::WindowParams params;
  params.clientWidth = clientWidth;
  params.clientHeight = clientHeight;
  params.style = StyleFlags;
  params.owner = Owner != nullptr ? Owner->Handle : nullptr;
  params.background = Background;
  params.title = Owner != nullptr ? "Dialog window" : "Main window";
  params.proc = EngineWindowProc;
  Handle = plat::CreateWindow(params);
  if (Handle == nullptr) return false;
  // Fails quietly: a window without the icon still works.
  plat::SetProgramIcon(Handle);  // a window without the icon still works

  // A display that reports 0 gets 60 presents a second, and a negative rate presents each redraw
  // at once.
  PresentRate = PresentRateFor(plat::RefreshRate(Handle));

  const plat::Rect client = plat::GetClientRect(Handle);
  const plat::Rect window = plat::GetWindowRect(Handle);
  // The client size at creation becomes the fixed logical size; later resizes change only
  // ClientWidth and ClientHeight and the scales.
  LogicalWidth = ClientWidth = client.Width();
  LogicalHeight = ClientHeight = client.Height();
  OuterWidth = window.Width();
  OuterHeight = window.Height();
  plat::SetUserData(Handle, this);
  // The owner is disabled, which makes this window modal until Close enables the owner again.
  if (Owner != nullptr) {
    plat::PlaceBehind(Owner->Handle, Handle);
    Activate(Owner, true);
  }
  Failed = false;
  return true;
}

bool OWindow::CreateBuffers() {
  FrameBuffer.Create(static_cast<int>(LogicalWidth), static_cast<int>(LogicalHeight));
  // Background is 0x00BBGGRR, so the first byte taken is blue: 0x00112233 gives the pixel {0x11,
  // 0x22, 0x33}.
  BackgroundPixel = {static_cast<uint8_t>((Background >> 16) & 0xFF),
                     static_cast<uint8_t>((Background >> 8) & 0xFF),
                     static_cast<uint8_t>(Background & 0xFF)};
  // Byte i holds channel i % 3, so a copy that starts at any pixel's offset lays down whole
  // pixels; ClearRect copies from the same offset it writes to.
  BackgroundRow.resize(static_cast<size_t>(FrameBuffer.stride) + 3);
  for (size_t i = 0; i < BackgroundRow.size(); ++i) BackgroundRow[i] = BackgroundPixel[i % 3];
  // An empty buffer leaves drawing closed, and Paint then presents nothing.
  DrawingOpen = !FrameBuffer.Empty();
  return DrawingOpen;
}

void OWindow::OpenAtZoom() {
  // Example: at a scale of 1.5 a 640 x 480 window is resized to 960 x 720.
  if (ZoomWidth == OZoom::BaseWidth || LogicalWidth <= 0 || LogicalHeight <= 0) return;
  const double scale = OZoom::Scale(ZoomWidth);
  ResizeClient(EngineRound(LogicalWidth * scale), EngineRound(LogicalHeight * scale));
}

bool OWindow::Open() {
  std::lock_guard lock(EngineLock);
  Paused = false;
  // At least one tick a second, so the rate can never be zero or negative.
  if (FrameRate <= 0) FrameRate = 1;
  // Without a running frame thread the window is shown but never ticked.
  if (FrameThreadRunning()) ActiveWindows.insert(this);
  ShowWithFirstFrame();
  return true;
}

bool OWindow::DestroyScene() {
  std::lock_guard lock(EngineLock);
  // Closing is set first, so the Destroy calls below find RemoveObject skipping its list work.
  Closing = true;
  Paused = true;
  Pending.clear();
  // The lists are emptied before any Destroy, so objects that end during the loop find nothing
  // left to erase.
  const std::vector<OGraph*> objects = std::move(Objects);
  Objects.clear();
  for (OGraph* object : objects) {
    if (OGraph::IsLive(object)) object->Destroy();
  }
  const std::vector<OControl*> controls = std::move(Controls);
  Controls.clear();
  for (OControl* control : controls) {
    if (OGraph::IsLive(control)) control->Destroy();
  }
  return true;
}

void OWindow::OnClose(bool& /*allow*/) {}

void OWindow::OnEndSession() {
  // Dialogs answer as if closed from outside; the answer is ignored, because nothing is closed
  // here.
  bool allow = true;
  if (Owner != nullptr && !Closing) OnClose(allow);
}

void OWindow::Tick(uint32_t now) {
  if (!AcceptTick(now)) return;
  // Paused is checked after the gate, so a paused window still takes its ticks and does not tick
  // in a burst when resumed.
  if (Paused) return;
  TickScene(now);
  Redraw(false);
}

void OWindow::TickScene(uint32_t now) {
  // Ticking changes the lists: an object may destroy itself (a shard at the end of its life, a
  // clip's destroy command) or add new ones (a burst). The tick goes to the objects listed when
  // it starts, each once, if it is still live and still here when its turn comes.
  std::vector<OGraph*> batch = std::move(TickBatch);
  // assign reuses the capacity of the batch kept from the last tick.
  batch.assign(Objects.begin(), Objects.end());
  batch.insert(batch.end(), Controls.begin(), Controls.end());
  for (OGraph* object : batch) {
    // An object moved to another window during the tick is skipped.
    if (OGraph::IsLive(object) && object->Window == this) object->Tick(now);
  }
  batch.clear();
  TickBatch = std::move(batch);
}

void OWindow::OnControlNotify(OControl* sender, uint16_t code) {
  // Notifications pass up through the owners until one handles them.
  if (IsLiveWindow(Owner)) Owner->OnControlNotify(sender, code);
}

void OWindow::AddObject(OGraph* object) {
  std::lock_guard lock(EngineLock);
  if (!OGraph::IsLive(object)) return;
  // Controls are drawn after plain objects of the same depth, whenever they joined.
  constexpr uint64_t kControlsAfter = uint64_t{1} << 62;
  if (auto* control = dynamic_cast<OControl*>(object)) {
    Controls.push_back(control);
    object->Order = 10000 + static_cast<int32_t>(Controls.size());
    object->Registration = kControlsAfter + ++Registrations;
  } else {
    Objects.push_back(object);
    object->Order = static_cast<int32_t>(Objects.size());
    object->Registration = ++Registrations;
  }
  // The window's rate rises to its fastest clip and is never lowered here.
  if (auto* clip = dynamic_cast<OClip*>(object); clip != nullptr && clip->FrameRate > FrameRate) {
    FrameRate = clip->FrameRate;
  }
  object->SetWindow(this);
}

void OWindow::RemoveObject(OGraph* object) {
  std::lock_guard lock(EngineLock);
  // While closing, the lists are already empty, so only the change records are dropped.
  if (!Closing) {
    if (HotControl != nullptr && object == HotControl) SetHotControl(nullptr);
    if (FocusControl != nullptr && object == FocusControl) SetFocusControl(nullptr);
    // Only an object still listed is detached: its SetWindow calls back here.
    const bool listed = EraseAndRenumber(Objects, object) || EraseAndRenumber(Controls, object);
    if (listed && OGraph::IsLive(object) && (object->State & OGraph::Dying) == 0) {
      object->SetWindow(nullptr);
    }
  }
  // Runs even while closing, so no change record keeps pointing at the removed object.
  ForgetRecords(object);
}

void OWindow::ForgetRecords(OGraph* object) {
  auto pending = std::find_if(Pending.begin(), Pending.end(),
                              [&](const OGraphNotify& r) { return r.Object == object; });
  if (pending != Pending.end()) {
    const Area area = pending->Area;
    Pending.erase(pending);
    // The area is marked dirty so the next Redraw paints over what the record covered.
    AddDirtyRect(area);
  }
  OGraphNotify key;
  key.Object = object;
  // Display is ordered by object, so a key with only Object set finds that object's record.
  if (auto shown = Display.find(key); shown != Display.end()) {
    const Area area = shown->Area;
    Display.erase(shown);
    AddDirtyRect(area);
  }
}

void OWindow::SetTitle(const std::string& text) {
  TitleText = text;
  if (Handle != nullptr) {
    // At FrameRate 50 the last argument is 1000 / 51 = 19.
    plat::SetWindowTitle(Handle, text, static_cast<uint32_t>(1000 / (FrameRate + 1)));
  }
}

void OWindow::SetDragArea(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  DragArea = {left, top, right, bottom};
}

void OWindow::MoveWindowTo(double x, double y) {
  if (Handle != nullptr) plat::MoveWindow(Handle, static_cast<int>(x), static_cast<int>(y));
}

void OWindow::CentreOnScreen(int32_t shift) {
  const plat::Rect usable = plat::GetWorkArea(Handle);
  // Example: a work area 1920 wide, a client 800 wide and shift 100 put the left edge at (1920 -
  // 800 - 100) / 2 = 510.
  MoveWindowTo(usable.left + (usable.Width() - ClientWidth - shift) / 2,
               usable.top + (usable.Height() - ClientHeight) / 2);
}

void OWindow::ResizeClient(double w, double h) {
  if (Handle != nullptr) plat::ResizeClient(Handle, static_cast<int>(w), static_cast<int>(h));
}

void OWindow::SetRoundRegion(const plat::Rect& logical, int corner) {
  RoundRegion = logical;
  RoundRegionCorner = corner;
  ApplyRoundRegion();
}

void OWindow::ApplyRoundRegion() {
  // A corner of 0 means no rounded region was given, so nothing is applied.
  if (Handle == nullptr || RoundRegionCorner <= 0) return;
  const plat::Rect& r = RoundRegion;
  // Logical pixels become client pixels: at ScaleX 1.5 a right edge of 400 becomes 600.
  SetRegionPixels({EngineRound(r.left * ScaleX), EngineRound(r.top * ScaleY),
                   EngineRound(r.right * ScaleX), EngineRound(r.bottom * ScaleY)},
                  EngineRound(RoundRegionCorner * ScaleX), EngineRound(RoundRegionCorner * ScaleY));
}

void OWindow::ShowMinimized(bool restore) {
  if (Handle != nullptr) {
    plat::ShowWindow(Handle, restore ? plat::Show::Restore : plat::Show::Minimized);
  }
}

void OWindow::PollKeys() {
  for (int vk = 0; vk < plat::kVirtualKeyCount; ++vk) {
    // Without focus every key reads as up, so a background window never reacts to keys.
    KeyState[vk] = HasFocus ? plat::GetAsyncKeyState(vk) : int16_t{0};
  }
}

void OWindow::PollKeys(std::span<const int> keys) {
  for (const int vk : keys) {
    // Codes outside the table are skipped rather than indexed.
    if (vk < 0 || vk >= plat::kVirtualKeyCount) continue;
    KeyState[vk] = HasFocus ? plat::GetAsyncKeyState(vk) : int16_t{0};
  }
}

plat::Point OWindow::CursorPosition() const {
  if (Handle == nullptr) return {};
  const plat::Point p = plat::GetCursorPos(Handle);
  return ToLogical(p.x, p.y);
}

void OWindow::Activate(OWindow* window, bool disable) {
  if (window == nullptr) return;
  // A disabled window gets no mouse input, so it would never see the pointer leave the control
  // it holds the capture for, and the capture would keep every click from the dialog over it.
  if (disable && window->Handle != nullptr && plat::GetCapture() == window->Handle) {
    plat::ReleaseCapture();
  }
  if (window->Handle != nullptr) plat::EnableWindow(window->Handle, !disable);
  window->Disabled = disable;
  if (!disable && window->Handle != nullptr) plat::SetActiveWindow(window->Handle);
}

void OWindow::Close() {
  // quit is copied out before the delete, because no member can be read afterwards.
  bool quit = false;
  {
    std::lock_guard lock(EngineLock);
    ActiveWindows.erase(this);
    HotControl = nullptr;
    FocusControl = nullptr;
    Closing = true;
    // Closing directly (not through the system's destroy) must give the owner its input back.
    if (IsLiveWindow(Owner)) Activate(Owner, false);
    Owner = nullptr;
    // Cleared before WM_CLOSE, so the handle no longer leads to this object.
    if (Handle != nullptr) plat::SetUserData(Handle, nullptr);
    DestroyScene();
    DrawingOpen = false;
    if (Handle != nullptr && plat::IsWindow(Handle)) {
      plat::SendMessage(Handle, plat::WM_CLOSE, 0, 0);
    }
    Handle = nullptr;
    ReleaseResources();
    quit = QuitOnClose;
    // Nothing below may touch a member; the frame thread is stopped and the quit posted only after
    // the lock is released.
    delete this;
  }
  if (quit) {
    StopFrameThread(1000);
    plat::PostQuitMessage(0);
  }
}

void OWindow::ReleaseResources() {
  // Empties the buffers and rows so that no pixel memory is held by a closing window.
  FrameBuffer = {};
  ScaledBuffer = {};
  BackgroundRow.clear();
  ScaledBackgroundRow.clear();
  TitleText.clear();
}
