/*
 * Asks whether to clear one Top10 category and carries out the answer. Yes is deferred so that the
 * file is written on the UI thread. The list is emptied only when ClearCategory reports success
 * and the owning list window still lives. answered_ makes the answer happen once, and a close from
 * outside sets it, so a pending yes then does nothing.
 */
#include "app/screens/Owndscoresclear.h"

#include "app/screens/Owndscores.h"
#include "app/screens/ScreenParts.h"
#include "controls/Ocontrol.h"
#include "data/Top10.h"
#include "engine/EngineGlobals.h"

OWndScoresClear::OWndScoresClear(OWndScores* owner, int category)
    : OKillWindowButton(owner), scores_(owner), category_(category) {}

bool OWndScoresClear::Open() {
  Lines.Show(*this, "DELETE ALL", " RECORDS ?");
  screens::AddPrototypeButton(*this, 8, 66, 200, screens::TagYes);
  screens::AddPrototypeButton(*this, 9, 205, 200, screens::TagNo);
  screens::SetTopDragArea(*this);
  return OKillWindowButton::Open();
}

bool OWndScoresClear::DestroyScene() {
  Lines.Clear();
  return OKillWindowButton::DestroyScene();
}

void OWndScoresClear::OnClose(bool& /*allow*/) {
  answered_ = true;
}

void OWndScoresClear::OnKeyDown(int key, int32_t x, int32_t y) {
  Deferred.RunPending();
  OKillWindowButton::OnKeyDown(key, x, y);
}

void OWndScoresClear::OnCommand(OControl* sender, uint16_t code) {
  if (code != NotifyClick || !OGraph::IsLive(sender) || answered_) return;
  if (sender->Tag == screens::TagYes) {
    // The table file is written on the UI thread, when the wake-up arrives.
    Deferred.Defer(*this, [this] {
      ClearCategoryAndList();
      // Runs even when clearing failed, so the question closes either way.
      Answered();
    });
  } else if (sender->Tag == screens::TagNo) {
    Answered();
  }
}

void OWndScoresClear::ClearCategoryAndList() {
  if (answered_) return;
  // A table that could not be written still holds the records: the list keeps showing them.
  if (ClearCategory(category_) && IsLiveWindow(scores_)) scores_->EmptyRows();
}

void OWndScoresClear::Answered() {
  if (answered_) return;
  answered_ = true;
  IgnoreCommands = true;
  screens::PostClose(*this);
}
