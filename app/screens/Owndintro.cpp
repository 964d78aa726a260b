#include "app/screens/Owndintro.h"

#include "app/Globals.h"
#include "app/Random.h"
#include "app/screens/ScreenParts.h"
#include "graphics/Oclip.h"

namespace {

constexpr int NoteStartTransparency = 254;
constexpr int NoteFadeStep = 5;
constexpr int32_t NoteFrameRate = 3;

}  // namespace

OWndIntro::OWndIntro() : OWindow(nullptr) {
  FrameRate = IntroFrameRate;
}

bool OWndIntro::Open() {
  Picture = AddClip("clp\\int_Morv.clp", 0, 0, 10);
  Note = AddClip("clp\\int_note.clp", 50, 196, 9);
  if (Picture == nullptr || Note == nullptr) return false;
  Note->FrameRate = NoteFrameRate;
  Note->SetTransparency(NoteStartTransparency);
  screens::SetTopDragArea(*this);
  return OWindow::Open();
}

// The clip is read here rather than through the start-up's throwing loader: a missing intro
// clip is a failed Open, which the start-up reports with its own box.
OClip* OWndIntro::AddClip(const char* file, double x, double y, double depth) {
  auto* clip = new OClip;
  if (!clip->LoadFile(file)) {
    clip->Destroy();
    return nullptr;
  }
  clip->FrameRate = 0;
  clip->MoveTo(x, y, depth);
  clip->SetVisible(true);
  AddObject(clip);
  return clip;
}

bool OWndIntro::DestroyScene() {
  Picture = nullptr;
  Note = nullptr;
  if (!QuitOnClose) ScreenState = ScreenMenu;
  return OWindow::DestroyScene();
}

void OWndIntro::OnClose(bool& /*allow*/) {
  if (!closing_) QuitOnClose = true;
}

void OWndIntro::Tick(uint32_t now) {
  // The time spent on the intro moves the sequence the game draws from later.
  rand15();
  FadeNote();
  if (!ticked_) {
    ticked_ = true;
    firstTick_ = now;
  } else if (now - firstTick_ >= ShowMs) {
    CloseOnce();
  }
  OWindow::Tick(now);
}

void OWndIntro::FadeNote() {
  if (!OGraph::IsLive(Note) || Note->Transparency == 0) return;
  const int level = Note->Transparency;
  Note->SetTransparency(level < NoteFadeStep + 1 ? 0 : level - NoteFadeStep);
}

void OWndIntro::OnKeyDown(int /*key*/, int32_t /*x*/, int32_t /*y*/) {
  CloseOnce();
}

void OWndIntro::CloseOnce() {
  if (closing_) return;
  closing_ = true;
  screens::PostClose(*this);
}
