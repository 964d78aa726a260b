// OCheckbox: the shown state control takes all input; its notifications come back here, are
// passed on as the checkbox's own, and a click moves on to the next state.

#include "controls/Ocheckbox.h"

#include <algorithm>

#include "controls/Obutton.h"
#include "engine/Owindow.h"
#include "graphics/Oclip.h"

namespace {

bool Readable(const std::string& clipFile) {
  if (clipFile.empty()) return false;
  auto* probe = new OClip;
  const bool read = probe->LoadFile(clipFile);
  probe->Destroy();
  return read;
}

// A push button of three looks: frames first, first + 1 and first + 2 of the file.
OButton* ThreeLookButton(const std::string& clipFile, int first, bool focusable) {
  auto* button = new OButton("", clipFile, first, first + 1, first + 2, focusable);
  // The pressed look would run on to the end of the file; it is the one frame only.
  if (OClip* pressed = button->PressedClip; OGraph::IsLive(pressed)) {
    while (pressed->ChildCount > 1) pressed->Children.back()->Destroy();
  }
  return button;
}

}  // namespace

OCheckbox::OCheckbox(OControl* first, OControl* second, bool focusable,
                     const std::string& clipFile) {
  Size = {};
  CurrentFrame = 0;
  Focusable = focusable;
  if (IsLive(first) && IsLive(second)) {
    AddStates(first, second);
    return;
  }
  // The one given state was handed over to the checkbox; without its partner it goes.
  for (OControl* given : {first, second}) {
    if (IsLive(given)) given->Destroy();
  }
  CutStates(clipFile);
}

void OCheckbox::AddStates(OControl* first, OControl* second) {
  first->SetVisible(true);
  second->SetVisible(false);
  AddChild(first);
  AddChild(second);
}

void OCheckbox::CutStates(const std::string& clipFile) {
  const std::string file = Readable(clipFile)          ? clipFile
                           : Readable(DefaultClipFile) ? DefaultClipFile
                                                       : std::string();
  if (file.empty()) return;  // no look at all: a checkbox without states
  AddStates(ThreeLookButton(file, 0, Focusable), ThreeLookButton(file, 3, Focusable));
}

OCheckbox* OCheckbox::Clone() {
  auto* copy = new OCheckbox();
  CopyControlInto(copy);
  return copy;
}

void OCheckbox::InvalidateArea(OGraph* /*object*/, bool hiding, const Area& area) {
  if (!Visible) return;
  const Area clipped{std::max(area.left, Position.X), std::max(area.top, Position.Y),
                     std::min(area.right, Position.X + Size.W),
                     std::min(area.bottom, Position.Y + Size.H)};
  OGraph::InvalidateArea(this, hiding, clipped);
}

OGraph* OCheckbox::Current() const {
  return CurrentChild();
}

OControl* OCheckbox::CurrentControl() const {
  return dynamic_cast<OControl*>(Current());
}

int OCheckbox::GetState() const {
  return CurrentFrame >= 0 && CurrentFrame < ChildCount ? CurrentFrame : 0;
}

void OCheckbox::SetState(int n) {
  if (ChildCount == 0) return;
  OGraph* former = Current();
  auto* formerControl = dynamic_cast<OControl*>(former);
  const uint32_t formerState = formerControl ? formerControl->ControlState : ControlState;
  if (former != nullptr) former->SetVisible(false);
  CurrentFrame = n >= 0 && n < ChildCount ? n : 0;
  if (OGraph* shown = Current()) shown->SetVisible(true);
  HandOver(formerState);
}

void OCheckbox::HandOver(uint32_t formerState) {
  if (Window == nullptr) return;
  OControl* successor = CurrentControl();
  if (successor == nullptr) successor = this;
  if ((formerState & StateFocus) != 0) Window->SetFocusControl(successor);
  if ((formerState & StateHot) != 0) Window->SetHotControl(successor);
  // The pointer stands still over the switch: its next look is under it as the last one was.
  if ((formerState & StateHover) != 0) Window->RefreshHover();
}

bool OCheckbox::HitTest(int x, int y) {
  if (!Visible || Current() == nullptr) return false;
  if (OControl* child = CurrentControl()) return child->HitTest(x, y);
  return OControl::HitTest(x, y);
}

void OCheckbox::SetText(const std::string& text) {
  for (OGraph* child : Children) {
    if (auto* control = IsLive(child) ? dynamic_cast<OControl*>(child) : nullptr) {
      control->SetText(text);
    }
  }
}

std::optional<std::string> OCheckbox::GetText() {
  if (OControl* child = CurrentControl()) return child->GetText();
  return std::string();
}

void OCheckbox::OnHotChanged(OControl* hot) {
  OControl* child = CurrentControl();
  if (child != nullptr && hot == this && Window != nullptr) Window->SetHotControl(child);
  OControl::OnHotChanged(hot);
}

void OCheckbox::OnFocusChanged(OControl* focused) {
  OControl* child = CurrentControl();
  if (focused == this && child != nullptr) {
    if (child->Focusable && Window != nullptr) Window->SetFocusControl(child);
    return;
  }
  OControl::OnFocusChanged(focused);
}

// Without any state the checkbox takes no input; only Tab still passes the focus on.
void OCheckbox::OnMouseMove(int x, int y) {
  if (OControl* child = CurrentControl()) {
    child->OnMouseMove(x, y);
  } else if (Current() != nullptr) {
    OControl::OnMouseMove(x, y);
  }
}

void OCheckbox::OnKeyDown(int key, int x, int y) {
  if (OControl* child = CurrentControl()) {
    child->OnKeyDown(key, x, y);
  } else if (Current() != nullptr || key == plat::VK_TAB) {
    OControl::OnKeyDown(key, x, y);
  }
}

void OCheckbox::OnKeyUp(int key, int x, int y) {
  if (OControl* child = CurrentControl()) {
    child->OnKeyUp(key, x, y);
  } else if (Current() != nullptr) {
    OControl::OnKeyUp(key, x, y);
  }
}

void OCheckbox::OnChar(char ch) {
  if (OControl* child = CurrentControl()) child->OnChar(ch);
}

void OCheckbox::Notify(OControl* sender, uint16_t code) {
  OControl::Notify(this, code);
  if (!IsLive(this)) return;  // a handler destroyed the checkbox
  if (IsLive(sender)) {
    ControlState = sender->ControlState;
    LastState = sender->ControlState;
  }
  if (code == NotifyClick && ChildCount > 0) SetState(GetState() + 1);
}
