/*
 * Lists the ten best records of one category and offers to submit the best one or clear the
 * category. Open builds the title, heading, ten row backgrounds with name and score texts, and
 * three buttons. It then loads the table file once into Table, and shows the submit and clear
 * buttons only when FillRows found a record. Submitting and the clear question are deferred; the
 * question gets this window as owner so it can empty the rows after a clearing.
 */
#include "app/screens/Owndscores.h"

#include <cstdio>

#include "app/AppSettings.h"
#include "app/screens/ListText.h"
#include "app/screens/OpenDialog.h"
#include "app/screens/Owndscoresclear.h"
#include "app/screens/Scoreaddress.h"
#include "app/screens/ScreenParts.h"
#include "app/screens/SkillNames.h"
#include "controls/Obutton.h"
#include "data/Top10.h"
#include "engine/EngineGlobals.h"
#include "graphics/Oclip.h"
#include "graphics/Otext.h"

namespace {

constexpr int32_t FirstRowY = 112;
constexpr int32_t RowStep = 31;
constexpr int32_t TextInRow = 3;
constexpr int32_t ScoreX = 210;
constexpr double TextDepth = -2;
constexpr int32_t TextHeight = 25;

}  // namespace

OWndScores::OWndScores(OKillWindowButton* owner, int category, int skillLevel)
    : OKillWindowButton(owner), category_(category), skillLevel_(skillLevel) {}

bool OWndScores::Open() {
  Title.SetLine(this, BallLetterLine::Centred, 68, screens::SkillName(skillLevel_), 165, 11);
  if (OClip* heading = screens::AddCommonClip(*this, 9, 0, 10, 12)) {
    heading->MoveTo(static_cast<int>((LogicalWidth - heading->Size.W) / 2), 10, 12);
  }
  AddRows();
  screens::AddPrototypeButton(*this, 12, 125, 432, screens::TagClose);
  SubmitButton = screens::AddPrototypeButton(*this, 13, 24, 435, screens::TagSecondary);
  screens::EnableForPage(SubmitButton, settings::MakerPages().score);
  ClearButton = screens::AddPrototypeButton(*this, 11, 233, 435, TagClear);
  // Loaded before FillRows, which reads only Table; submissions later read this same copy.
  Table.LoadTable(TableFilePath());
  const bool filled = FillRows();
  for (OButton* button : {SubmitButton, ClearButton}) {
    if (button != nullptr) button->SetVisible(filled);
  }
  screens::SetTopDragArea(*this);
  return OKillWindowButton::Open();
}

void OWndScores::AddRows() {
  for (int row = 0; row < Rows; ++row) {
    // Rows step down by RowStep: row 0 sits at y 112 and row 9 at 112 + 9 * 31 = 391, with the
    // texts TextInRow lower.
    const int32_t y = FirstRowY + RowStep * row;
    screens::AddCommonClip(*this, 3, 10, y, 0);
    NameTexts[row] = screens::AddListText(*this, NameX, y + TextInRow, TextDepth, TextHeight);
    ScoreTexts[row] = screens::AddListText(*this, ScoreX, y + TextInRow, TextDepth, TextHeight);
    // Score texts stay hidden until FillRows puts a score in them, so rows without a record show
    // no score.
    ScoreTexts[row]->SetVisible(false);
  }
}

bool OWndScores::FillRows() {
  const std::vector<ScoreEntry> best = TenBest(Table, category_);
  // Stops at the shorter of the records returned and Rows; rows past the last record are left
  // untouched.
  for (size_t row = 0; row < best.size() && row < Rows; ++row) {
    NameTexts[row]->SetText(best[row].name.substr(0, ListedNameLength));
    char score[16];
    // %8d pads to eight characters, so 4500 becomes four spaces followed by 4500.
    std::snprintf(score, sizeof score, "%8d", best[row].score);
    OText* text = ScoreTexts[row];
    text->SetText(score);
    // Right-aligned by width: a text 80 wide starts at 314 - 80 = 234.
    text->MoveTo(ScoreRight - text->Size.W, text->Position.Y, TextDepth);
    text->SetVisible(true);
  }
  return !best.empty();
}

bool OWndScores::DestroyScene() {
  Title.ClearLine();
  // Nulled with the scene, so no pointer outlives the objects it named.
  NameTexts.fill(nullptr);
  ScoreTexts.fill(nullptr);
  SubmitButton = nullptr;
  ClearButton = nullptr;
  return OKillWindowButton::DestroyScene();
}

void OWndScores::OnClose(bool& /*allow*/) {
  screens::LiftOwnerPause(*this);
}

void OWndScores::OnKeyDown(int key, int32_t x, int32_t y) {
  Deferred.RunPending();
  OKillWindowButton::OnKeyDown(key, x, y);
}

void OWndScores::OnCommand(OControl* sender, uint16_t code) {
  if (code != NotifyClick || !OGraph::IsLive(sender)) return;
  switch (sender->Tag) {
    case screens::TagClose:
      IgnoreCommands = true;
      screens::LiftOwnerPause(*this);
      screens::PostClose(*this);
      break;
    case screens::TagSecondary:
      Deferred.Defer(*this, [this] { SubmitBest(); });
      break;
    case TagClear:
      // The question opens only when the loaded table holds any records.
      if (!Table.records.empty()) Deferred.Defer(*this, [this] { OpenClearQuestion(); });
      break;
    default:
      break;
  }
}

void OWndScores::EmptyRows() {
  for (int row = 0; row < Rows; ++row) {
    if (OGraph::IsLive(NameTexts[row])) NameTexts[row]->SetText("");
    if (OGraph::IsLive(ScoreTexts[row])) ScoreTexts[row]->SetText("");
  }
}

void OWndScores::SubmitBest() {
  const std::optional<ScoreEntry> best = BestResult(Table, category_);
  const std::string& page = settings::MakerPages().score;
  // Nothing opens without a best record or without a configured score page.
  if (!best || page.empty()) return;
  plat::OpenUrl(scoreaddress::Address(page, best->score, skillLevel_, best->name));
}

void OWndScores::OpenClearQuestion() {
  // The question takes the mouse: this window, disabled behind it, must not keep the capture
  // its clear button took.
  SetHotControl(nullptr);
  // The factory makes this window the question's owner, which lets a yes empty these rows.
  screens::OpenDialog(OWndScoresClear::Width, OWndScoresClear::Height,
                      [this] { return new OWndScoresClear(this, category_); });
}
