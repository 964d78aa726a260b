/*
 * Shows the points of a finished game and stores the result under an entered name. Open lays out
 * three ball-letter lines, a name field holding the offered name, and yes/no buttons. Clicks are
 * deferred and run later, on the UI thread or at the next key press. Both answers end in Finish,
 * which finished_ lets run once: it restarts the game window, lifts its pause and posts the close.
 */
#include "app/screens/Owndresult.h"

#include <algorithm>

#include "app/Globals.h"
#include "app/screens/ScreenParts.h"
#include "app/screens/SkillNames.h"
#include "controls/Oedit.h"
#include "data/Top10.h"
#include "engine/EngineGlobals.h"
#include "engine/Ogroup.h"

namespace {

constexpr double LineDepth = -2;
constexpr int32_t NameFieldY = 358;
constexpr double CaptionIndent = 15;
constexpr double CaptionNarrowing = 30;

}  // namespace

std::string OWndResult::LastPlayerName;

OWndResult::OWndResult(OKillWindowButton* owner, int32_t score, int32_t bonus, int skillLevel)
    : OKillWindowButton(owner), score_(score), bonus_(bonus), skillLevel_(skillLevel) {}

// LastPlayerName is read from the table file only while it is empty. A stored name equal to a
// skill level's name counts as no name, so the level's own name is offered instead.
std::string OWndResult::OfferedName(int category, const std::string& levelName) {
  if (LastPlayerName.empty()) {
    LastPlayerName = DefaultName(TableFilePath(), category).value_or("");
  }
  const bool levelOnly = std::find(screens::SkillNames.begin(), screens::SkillNames.end(),
                                   LastPlayerName) != screens::SkillNames.end();
  return LastPlayerName.empty() || levelOnly ? levelName : LastPlayerName;
}

bool OWndResult::Open() {
  // Play points are the score minus the bonus: a score of 1200 with a bonus of 200 shows 1000, 200
  // and 1200.
  PointsLine.SetLine(this, BallLetterLine::Centred, 115, std::to_string(score_ - bonus_), 147,
                     LineDepth);
  BonusLine.SetLine(this, BallLetterLine::Centred, 200, std::to_string(bonus_), 232, LineDepth);
  TotalLine.SetLine(this, BallLetterLine::Centred, 280, std::to_string(score_), 312, LineDepth);
  screens::AddCommonClip(*this, 5, 10, 10, 1);
  AddNameField(OfferedName(CategoryNumber(GameCode, skillLevel_), screens::SkillName(skillLevel_)));
  screens::AddPrototypeButton(*this, 8, 60, 410, screens::TagYes);
  screens::AddPrototypeButton(*this, 9, 210, 410, screens::TagNo);
  screens::SetTopDragArea(*this);
  return OKillWindowButton::Open();
}

void OWndResult::AddNameField(const std::string& name) {
  NameField = new OEdit("", NameFieldFile, 0, 1, 1, true);
  // Centred across the window: the left edge is half the free width, cut to an int.
  NameField->MoveTo(static_cast<int>((LogicalWidth - NameField->Size.W) / 2), NameFieldY, 0);
  NameField->Tag = 0;
  // The text keeps clear of the field's rounded ends.
  if (OGraph::IsLive(NameField->Caption)) {
    OGroup* caption = NameField->Caption;
    caption->MoveBy(CaptionIndent, 0, 0);
    caption->SetSize(caption->Size.W - CaptionNarrowing, caption->Size.H, caption->Size.D);
  }
  AddObject(NameField);
  NameField->SetText(name);
}

bool OWndResult::DestroyScene() {
  PointsLine.ClearLine();
  BonusLine.ClearLine();
  TotalLine.ClearLine();
  // Nulled with the scene, so StoreResult's liveness check finds no field afterwards.
  NameField = nullptr;
  return OKillWindowButton::DestroyScene();
}

void OWndResult::OnClose(bool& /*allow*/) {
  Finish();
}

// With finished_ set, a pending deferred StoreResult or Finish returns at once.
void OWndResult::OnEndSession() {
  finished_ = true;
}

void OWndResult::OnKeyDown(int key, int32_t x, int32_t y) {
  // Pending deferred work runs first, ahead of the key's own handling.
  Deferred.RunPending();
  OKillWindowButton::OnKeyDown(key, x, y);
}

void OWndResult::OnCommand(OControl* sender, uint16_t code) {
  if (code != NotifyClick || !OGraph::IsLive(sender) || finished_) return;
  // Commands arrive on the frame thread; the table is written and the game restarted on the
  // UI thread, when the wake-up arrives.
  if (sender->Tag == screens::TagYes) {
    // StoreResult must come before Finish, because Finish sets finished_ and StoreResult returns
    // once it is set.
    Deferred.Defer(*this, [this] {
      StoreResult();
      Finish();
    });
  } else if (sender->Tag == screens::TagNo) {
    Deferred.Defer(*this, [this] { Finish(); });
  }
}

void OWndResult::StoreResult() {
  if (finished_) return;
  // The entered name becomes the one offered next time; with no live field an empty name is
  // stored.
  LastPlayerName = OGraph::IsLive(NameField) ? NameField->Text() : std::string();
  AddResult(GameCode, skillLevel_, score_, LastPlayerName);
}

void OWndResult::Finish() {
  if (finished_) return;
  finished_ = true;
  IgnoreCommands = true;
  if (IsLiveWindow(MainWindow)) MainWindow->Restart();
  screens::LiftOwnerPause(*this);
  screens::PostClose(*this);
}
