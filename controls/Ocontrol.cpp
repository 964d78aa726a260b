// OControl: routed input becomes a state word, and each change of it a notification.

#include "controls/Ocontrol.h"

#include "engine/EngineGlobals.h"
#include "engine/Owindow.h"
#include "engine/platform/Platform.h"

OControl::OControl() {
  Offset.Z = -1;
  Position.Z = -1;
}

void OControl::Release() {
  OGroup::Release();
  HoverSound.reset();
  ClickSound.reset();
}

OControl* OControl::Clone() {
  auto* copy = new OControl();
  CopyControlInto(copy);
  return copy;
}

// The state words and Moving are not copied, so a copy starts with no state bits and its first
// UpdateState reports only what it gains from then on.
void OControl::CopyControlInto(OControl* copy) {
  CopyGroupInto(copy);
  copy->HoverSound = HoverSound;
  copy->ClickSound = ClickSound;
  copy->Focusable = Focusable;
  copy->Enabled = Enabled;
}

void OControl::SetVisible(bool visible) {
  const bool wasVisible = Visible;
  OGroup::SetVisible(visible);
  // A hidden control can neither hold the capture nor the focus; the window drops both links.
  if (wasVisible && !Visible && !Moving && Window != nullptr) {
    Window->SetHotControl(nullptr);
    Window->SetFocusControl(nullptr);
  }
}

bool OControl::MoveTo(double x, double y, double z) {
  const bool wasMoving = Moving;
  // Raising Moving around the group's move keeps the hide and show it does to repaint from making
  // SetVisible drop the capture and focus; restoring the old value keeps an outer move's flag.
  Moving = true;
  const bool moved = OGroup::MoveTo(x, y, z);
  Moving = wasMoving;
  return moved;
}

bool OControl::HitTest(int x, int y) {
  // The range is half-open: with a width of 10, x from 0 to 9 hits.
  return Visible && x >= 0 && x < Size.W && y >= 0 && y < Size.H;
}

void OControl::SetText(const std::string& /*text*/) {}
void OControl::SetFont(const FontDesc& /*font*/) {}
std::optional<std::string> OControl::GetText() {
  return std::nullopt;
}
void OControl::Copy() {}
void OControl::Cut() {}
void OControl::Paste() {}
void OControl::OnChar(char /*ch*/) {}

void OControl::UpdateState() {
  // The last state is taken before notifying: a handler that changes the state again runs its
  // own UpdateState, which must report only its own change.
  const uint32_t now = ControlState;
  // XOR leaves the bits that differ: from Hover|Focus (9) to Hover|Pressed (3) the result is 10, a
  // press starting and the focus going.
  const uint32_t changed = now ^ LastState;
  LastState = now;
  // LastState already holds the new word when there is no window, so a change made while detached
  // is never reported later.
  if (Window == nullptr || changed == 0) return;
  Window->Redraw(false);
  NotifyChange(changed, now);
}

void OControl::NotifyChange(uint32_t changed, uint32_t now) {
  struct Step {
    uint32_t bit;
    uint16_t in, out, click;
    uint32_t clickWhen;
  };
  // Rows run in this order, each changed bit sending its in or out code. Clearing Pressed also
  // clicks while Hover is still set, so releasing the button over the control gives NotifyRelease
  // then NotifyClick; clearing KeyDown clicks only while the focus stays.
  static constexpr Step steps[] = {
      {StateHover, NotifyHoverIn, NotifyHoverOut, 0, 0},
      {StatePressed, NotifyPress, NotifyRelease, NotifyClick, StateHover},
      {StateKeyDown, NotifyKeyPress, NotifyKeyRelease, NotifyClick, StateFocus},
      {StateFocus, NotifyFocusIn, NotifyFocusOut, 0, 0},
      {StateHot, NotifyHotIn, NotifyHotOut, 0, 0},
  };
  for (const Step& step : steps) {
    if ((changed & step.bit) == 0) continue;
    const bool set = (now & step.bit) != 0;
    Notify(this, set ? step.in : step.out);
    if (!OGraph::IsLive(this)) return;  // a handler destroyed the control
    if (!set && step.click != 0 && (now & step.clickWhen) != 0) {
      Notify(this, step.click);
      if (!OGraph::IsLive(this)) return;
    }
  }
}

void OControl::OnHotChanged(OControl* hot) {
  if (hot == this) {
    ControlState |= StateHot;
  } else {
    // Pressed goes with Hover in the same update, so losing the capture while the button is held
    // sends NotifyRelease without a click.
    ControlState &= ~(StateHover | StatePressed | StateKeyDown | StateHot);
  }
  UpdateState();
}

void OControl::OnFocusChanged(OControl* focused) {
  if (focused == this) {
    ControlState |= StateFocus;
  } else {
    // KeyDown is cleared with Focus, so losing the focus while Return is held releases the key
    // without a click.
    ControlState &= ~(StateFocus | StateKeyDown);
  }
  UpdateState();
}

void OControl::SetEnabled(bool enabled) {
  if (enabled == Enabled) return;
  Enabled = enabled;
  SetTransparency(enabled ? 0 : DisabledTransparency);
  // Only disabling touches the window: the control gives up the capture and the focus it holds;
  // enabling leaves both links alone.
  if (enabled || Window == nullptr) return;
  if (Window->HotControl == this) Window->SetHotControl(nullptr);
  if (Window->FocusControl == this) Window->SetFocusControl(nullptr);
}

void OControl::OnMouseMove(int x, int y) {
  if (!Enabled) return;
  if (HitTest(x, y)) {
    // The capture is taken only on entry, when neither hover nor press is set, not on every move
    // inside.
    if ((ControlState & (StateHover | StatePressed)) == 0 && Window != nullptr) {
      Window->SetHotControl(this);
    }
    if ((ControlState & StateFocus) == 0 && Focusable && Window != nullptr) {
      Window->SetFocusControl(this);
    }
    ControlState |= StateHover;
  } else {
    ControlState &= ~StateHover;
    // Holding the button keeps the capture, even outside the control.
    if ((ControlState & StatePressed) == 0 && Window != nullptr) Window->SetHotControl(nullptr);
  }
  UpdateState();
}

void OControl::OnKeyDown(int key, int /*x*/, int /*y*/) {
  if (!Enabled) return;
  if (key == plat::VK_LBUTTON) {
    ControlState |= StatePressed;
    if (Window != nullptr) {
      if (Focusable) Window->SetFocusControl(this);
      Window->SetHotControl(this);
    }
  } else if (key == plat::VK_TAB) {
    if (Window != nullptr) Window->FocusNextControl();
  } else if (key == plat::VK_RETURN) {
    ControlState |= StateKeyDown;
  }
  UpdateState();
}

void OControl::OnKeyUp(int key, int /*x*/, int /*y*/) {
  if (!Enabled) return;
  if (key == plat::VK_LBUTTON) ControlState &= ~StatePressed;
  if (key == plat::VK_RETURN) ControlState &= ~StateKeyDown;
  UpdateState();
}

void OControl::Notify(OControl* sender, uint16_t code) {
  if (code == NotifyHoverIn && HoverSound) plat::PlaySoundFile(*HoverSound);
  if (code == NotifyClick && ClickSound) plat::PlaySoundFile(*ClickSound);
  // The sound checks ignore the sender, so when a child's code reaches this implementation in an
  // enclosing control, that control's own sounds play too.
  if (auto* parent = dynamic_cast<OControl*>(LiveParent())) {
    parent->Notify(sender, code);
  } else if (Window != nullptr) {
    Window->OnControlNotify(sender, code);
  }
}
