/*
 * Builds a push button from one clip file: its frames are split into three consecutive ranges,
 * cloned into the normal, hover and pressed clips, and a centred caption group holding one OText
 * follows them. The children therefore stand in the order 0 to 3, which TakeMembers relies on to
 * relink the member fields of a clone. UpdateState picks the clip for the current ControlState,
 * shows only that one from its first frame and reports the whole button rectangle for repaint.
 */
#include "controls/Obutton.h"

#include <algorithm>

#include "engine/Owindow.h"
#include "graphics/Obitmap.h"
#include "graphics/Oclip.h"
#include "graphics/Otext.h"

namespace {

// Used as the alignment flags of both the caption group and its text.
constexpr uint8_t CentredBothWays = 15;

// A clip of frames first .. last (inclusive) cloned from `source`; null when it got no frame.
OClip* CutFrames(OClip* source, int first, int last) {
  auto* clip = new OClip;
  // Stops at the source's last child, so a range running past the end yields fewer frames or none.
  for (int i = first; i <= last && i < source->ChildCount; ++i) {
    OGraph* frame = source->Children[i];
    if (OGraph::IsLive(frame)) clip->AddChild(frame->Clone());
  }
  // An empty clip is destroyed and null returned; BuildStateClips skips null clips.
  if (clip->ChildCount == 0) {
    clip->Destroy();
    return nullptr;
  }
  clip->FrameRate = source->FrameRate;
  return clip;
}

// The clip file's frames, or one empty frame when it cannot be read or holds none.
OClip* LoadSourceFrames(const std::string& clipFile) {
  auto* source = new OClip;
  // A failed or empty load is replaced by one blank bitmap, so the rest of the build always has at
  // least one frame to cut.
  if (!source->LoadFile(clipFile) || source->ChildCount == 0) {
    source->Release();
    source->AddChild(new OBitmap);
  }
  return source;
}

}  // namespace

OButton::OButton(const std::string& caption, const std::string& clipFile, int normalFrame,
                 int hoverFrame, int pressedFrame, bool focusable) {
  Size = {};
  Focusable = focusable;
  BuildStateClips(clipFile, normalFrame, hoverFrame, pressedFrame);
  BuildCaption(caption);
  // A width or height still zero after both builds falls back to 60 x 30.
  if (Size.W <= 0 || Size.H <= 0) SetSize(DefaultWidth, DefaultHeight, 0);
  // The caption is 6 smaller each way, so 60 x 30 gives 54 x 24; the depth drops to 0 unless it
  // exceeds 6.
  Caption->SetSize(Size.W - CaptionInset, Size.H - CaptionInset,
                   Size.D > CaptionInset ? Size.D - CaptionInset : 0);
  OButton::UpdateState();
}

void OButton::BuildStateClips(const std::string& clipFile, int normal, int hover, int pressed) {
  OClip* source = LoadSourceFrames(clipFile);
  const int n = source->ChildCount;
  FrameRate = source->FrameRate;
  // An index past the last frame becomes the last frame. Example: with n = 2 and pressed = 2,
  // pressed becomes 1, so hover and pressed both show frame 1.
  if (n < 3 || pressed >= n) pressed = n - 1;
  if (n < 2 || hover >= n) hover = n - 1;
  if (n < 1 || normal >= n) normal = n - 1;

  // Each range ends just before the next one starts. Example: normal 0, hover 4, pressed 8 and 12
  // frames give 0-3, 4-7 and 8-11; if the next start is not after this one, the range is the
  // single frame.
  NormalClip = CutFrames(source, normal, normal >= hover ? normal : hover - 1);
  HoverClip = CutFrames(source, hover, hover >= pressed ? hover : pressed - 1);
  PressedClip = CutFrames(source, pressed, n - 1);
  for (OClip* clip : {NormalClip, HoverClip, PressedClip}) {
    if (clip == nullptr) continue;
    AddChild(clip);
    clip->SetVisible(clip == NormalClip);
  }
  // Only the source goes; the state clips hold clones of its frames.
  source->Destroy();
}

void OButton::BuildCaption(const std::string& caption) {
  Caption = new OGroup;
  Caption->AlignFlags = CentredBothWays;
  Caption->SetVisible(true);
  auto* text = new OText(caption);
  text->AutoSize = true;
  text->AlignFlags = CentredBothWays;
  // The text's own font is copied and only the height and weight are changed before it is set
  // back.
  FontDesc font = text->Font;
  font.Height = CaptionFontHeight;
  font.Weight = CaptionFontWeight;
  text->SetFontDesc(font);
  Caption->AddChild(text);
  AddChild(Caption);
}

void OButton::Release() {
  // The member pointers are cleared before the base release, so none is left pointing at a
  // released child.
  NormalClip = nullptr;
  HoverClip = nullptr;
  PressedClip = nullptr;
  Caption = nullptr;
  OControl::Release();
}

OButton* OButton::Clone() {
  // A blank button is made first; CopyControlInto fills it from this one and TakeMembers points
  // the fields at the copied children.
  auto* copy = new OButton("", "", 0, 0, 0, true);
  CopyControlInto(copy);
  copy->TakeMembers();
  return copy;
}

void OButton::TakeMembers() {
  auto member = [this](std::size_t i) {
    // An index past the children or a child that is not live gives null; the dynamic_cast then
    // also nulls a child of the wrong type.
    return i < Children.size() && IsLive(Children[i]) ? Children[i] : nullptr;
  };
  NormalClip = dynamic_cast<OClip*>(member(0));
  HoverClip = dynamic_cast<OClip*>(member(1));
  PressedClip = dynamic_cast<OClip*>(member(2));
  Caption = dynamic_cast<OGroup*>(member(3));
}

void OButton::InvalidateArea(OGraph* /*object*/, bool /*hiding*/, const Area& /*area*/) {
  if (!Visible) return;
  // The window redraws the button as a whole: whatever part changed, the button is reported,
  // with its whole rectangle. The display keeps the last area reported as the button's place;
  // a part of it would leave the rest of the button out of every later repaint there.
  const Area whole{Position.X, Position.Y, Position.X + Size.W, Position.Y + Size.H};
  OGraph::InvalidateArea(this, true, whole);
  const bool anyShown = std::any_of(Children.begin(), Children.end(),
                                    [](OGraph* child) { return IsLive(child) && child->Visible; });
  // The redraw is only reported when some live child is still visible.
  if (anyShown) OGraph::InvalidateArea(this, false, whole);
}

OText* OButton::CaptionText() const {
  if (!IsLive(Caption) || Caption->Children.empty()) return nullptr;
  OGraph* first = Caption->Children.front();
  return IsLive(first) ? dynamic_cast<OText*>(first) : nullptr;
}

void OButton::SetText(const std::string& text) {
  if (OText* caption = CaptionText()) caption->SetText(text);
}

void OButton::SetFont(const FontDesc& font) {
  if (OText* caption = CaptionText()) caption->SetFontDesc(font);
}

std::optional<std::string> OButton::GetText() {
  if (OText* caption = CaptionText()) return caption->Text;
  return std::nullopt;
}

OClip* OButton::PickStateClip() const {
  const bool hover = (ControlState & StateHover) != 0;
  const bool pressed = (ControlState & StatePressed) != 0;
  // A held key shows the pressed clip. A press with the pointer moved off the button shows hover
  // only under focus, otherwise normal.
  if ((pressed && hover) || (ControlState & StateKeyDown) != 0) return PressedClip;
  if ((hover && !pressed) || (ControlState & StateFocus) != 0) return HoverClip;
  return NormalClip;
}

void OButton::UpdateState() {
  // Nothing happens when the state is unchanged since the last update or the button has no window.
  if (ControlState == LastState || Window == nullptr) return;
  OClip* picked = PickStateClip();
  // A clip without frames is not shown; the visibility of the other clips is then left as it was,
  // but the area is still reported.
  if (IsLive(picked) && picked->ChildCount > 0) {
    for (OClip* clip : {NormalClip, HoverClip, PressedClip}) {
      if (clip != picked && IsLive(clip)) clip->SetVisible(false);
    }
    picked->SetFrame(0, true);
    picked->SetVisible(true);
  }
  InvalidateArea(this, false, {Position.X, Position.Y, Position.X + Size.W, Position.Y + Size.H});
  OControl::UpdateState();
}
