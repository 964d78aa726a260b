/*
 * Plays one scripted soak game inside the running program and records a SoakReport. Run hands the
 * director a fixed list of steps; each step is a callable that returns false while it must be
 * tried again and true when it is done. Wait wraps most steps with a shared patience timer and
 * stops every step once Fail has recorded a reason. The steps find the game's windows, drive the
 * bot through driver_ and fill report_. Line and Parse share one format, so the parent process can
 * read the report back from the child's output.
 */
#include "tools/demo/Soakgame.h"

#include <cinttypes>
#include <cstdio>
#include <utility>

#include "app/Program.h"
#include "app/screens/Owndexit.h"
#include "app/screens/Owndintro.h"
#include "app/screens/Owndmenu.h"
#include "app/screens/Owndresult.h"
#include "app/screens/ScreenParts.h"
#include "controls/Oedit.h"
#include "engine/Ograph.h"
#include "engine/platform/headless/Headless.h"
#include "game/Agametetris.h"
#include "game/Atetrisfigure.h"

namespace demo {

namespace {

// The sscanf twin of the printf format in Line; the SCN macros match the int32_t fields. Both
// formats must change together, or Parse stops finding eight fields.
constexpr const char* ReportFormat = "soak-report start=%" SCNd32 " score=%" SCNd32 " quit=%" SCNd32
                                     " ticks=%ld explosions=%d left=%d live=%zu,%zu";

}  // namespace

std::string SoakReport::Line() const {
  char line[200];
  std::snprintf(line, sizeof line,
                "soak-report start=%" PRId32 " score=%" PRId32 " quit=%" PRId32
                " ticks=%ld explosions=%d left=%d live=%zu,%zu",
                startScore, score, quitScore, ticks, explosions, left ? 1 : 0, liveBefore,
                liveAfter);
  return line;
}

bool SoakReport::Parse(const std::string& line, SoakReport& report) {
  int left = 0;
  const int fields =
      std::sscanf(line.c_str(), ReportFormat, &report.startScore, &report.score, &report.quitScore,
                  &report.ticks, &report.explosions, &left, &report.liveBefore, &report.liveAfter);
  // The flag is printed as 0 or 1, so it is read through an int.
  report.left = left != 0;
  // Any line with fewer than eight fields, as every other output line has, is not a report.
  return fields == 8;
}

SoakGame::SoakGame(SoakPlan plan) : plan_(std::move(plan)) {}

bool SoakGame::Fail(const std::string& what) {
  // Only the first reason is kept and the quit is posted once. Returning false lets callers end a
  // step with return Fail(...) or with || Fail(...).
  if (failure_.empty()) {
    failure_ = what;
    plat::PostQuitMessage(1);
  }
  return false;
}

int SoakGame::Run() {
  // Counted before the director opens its window, so liveAfter equal to liveBefore shows that
  // every scene object the program made was released again.
  report_.liveBefore = OGraph::LiveCount();
  if (ADemoDirector::OpenWith(Steps()) == nullptr) {
    failure_ = "cannot open the director window";
    return 2;
  }
  int code = RunProgram();
  report_.liveAfter = OGraph::LiveCount();
  // A zero exit without the quit question answered means the program ended on its own, and that
  // counts as a failure.
  if (code == 0 && !done_) {
    failure_ = "the program ended before the quit question";
    code = 1;
  }
  return code;
}

ADemoDirector::Step SoakGame::Wait(const std::string& what, std::function<bool()> step) {
  return [this, what, step = std::move(step)] {
    // Once any step has failed, every step returns false until the posted quit ends the program.
    if (!failure_.empty()) return false;
    if (step()) {
      // Success clears the timer, so the next step's wait starts from its own first try.
      waitingSince_ = 0;
      return true;
    }
    const uint32_t now = plat::TimeMs();
    if (waitingSince_ == 0) waitingSince_ = now;
    // The clock starts at the first unsuccessful try, and unsigned subtraction stays correct
    // across a wraparound of the millisecond counter. After PatienceMs (two minutes) the step
    // fails.
    if (now - waitingSince_ > PatienceMs) return Fail("waited in vain for " + what);
    return false;
  };
}

std::vector<ADemoDirector::Step> SoakGame::Steps() {
  return {Wait("the intro",
               [] {
                 // A key press on the intro skips it.
                 if (Find<OWndIntro>() == nullptr) return false;
                 headless::PressKey('A');
                 return true;
               }),
          Wait("the start menu",
               [this] {
                 OWndMenu* menu = Find<OWndMenu>();
                 // Only a menu without an owner is the start menu; owned menus are passed over.
                 if (menu == nullptr || menu->Owner != nullptr) return false;
                 ClickMenuEntry(*menu, plan_.type);
                 return true;
               }),
          Wait("the game window", [this] { return StartGame(); }),
          // A game plays as long as it plays; the tick limit ends it.
          [this] { return failure_.empty() && Play(); },
          Wait("the result window", [this] { return EnterResult(); }),
          Wait("the game to take input", [this] { return AskToQuit(); }),
          Wait("the quit question", [this] { return AnswerQuit(); })};
}

bool SoakGame::StartGame() {
  AGameTetris* game = Find<AGameTetris>();
  // A game window of another type is not the planned game, so the step keeps waiting.
  if (game == nullptr || game->gameType != plan_.type) return false;
  game_ = game;
  report_.startScore = game->score;
  // A game taken up again keeps the level and speed it was saved with.
  if (game->score == 0) {
    game->skillLevel = plan_.skill;
    game->speedSetting = plan_.speed;
    game->ShowLevel();
  }
  driver_.Attach(*game);
  driver_.carelessAfter = plan_.carefulFigures;
  return true;
}

bool SoakGame::Quiet(const AGameTetris& game) {
  // Explosions still to come would add points after the quit question has read the score.
  return game.gameOverStage == 0 && game.figure && !game.figure->balls.empty() &&
         game.explosionQueue.empty() && game.resolvePasses == 0 && !game.addingLines;
}

bool SoakGame::Play() {
  if (!IsLiveWindow(game_)) return Fail("the game window closed");
  // Ticks, explosions and score are copied on every call, so the report holds the latest values
  // however the game stops.
  const bool ended = driver_.Play();
  report_.ticks = driver_.Ticks();
  report_.explosions = driver_.Explosions();
  report_.score = game_->score;
  if (ended) return true;
  // Leaving waits for points, enough figures and a quiet board, so the score that is left stays
  // the one the quit question reads.
  const bool leave = plan_.leaveAfter > 0 && game_->score > 0 &&
                     driver_.Figures() >= plan_.leaveAfter && Quiet(*game_);
  // Reaching TickLimit also counts as leaving, so left is set for games cut off by the limit as
  // well as for planned leaves.
  if (!leave && driver_.Ticks() < TickLimit) return false;
  report_.left = true;
  driver_.Detach();
  return true;
}

bool SoakGame::EnterResult() {
  // Only a game that ended with points shows its result.
  if (report_.left || report_.score == 0) return true;
  OWndResult* result = Find<OWndResult>();
  if (result == nullptr || !OGraph::IsLive(result->NameField)) return false;
  // The name is typed on one call and checked on a later one, which gives the window a pass to
  // take the new text before OK is clicked.
  if (!typed_) {
    ReplaceFieldText(*result, *result->NameField, plan_.name);
    typed_ = true;
    return false;
  }
  if (result->NameField->Text() != plan_.name) return false;
  return ClickTagged(*result, screens::TagYes) || Fail("the result window has no OK button");
}

bool SoakGame::AskToQuit() {
  if (!IsLiveWindow(game_)) return Fail("the game window has gone");
  // Waits while a dialog is still over the game window, so the close request reaches the game
  // itself.
  if (DialogOver(game_)) return false;
  headless::RequestClose(game_->Handle);
  return true;
}

bool SoakGame::AnswerQuit() {
  OWndExit* question = Find<OWndExit>();
  if (question == nullptr) return false;
  // If the game window is already gone, the quit score is 0.
  report_.quitScore = IsLiveWindow(game_) ? game_->score : 0;
  done_ = ClickTagged(*question, screens::TagYes);
  return done_ || Fail("the quit question has no yes button");
}

}  // namespace demo
