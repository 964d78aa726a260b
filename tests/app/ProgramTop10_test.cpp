// The whole program from start-up to the Top10 table: a Column game played by the bot to its
// end, the result entered under a typed name, the record listed in the Top10 window, and the
// sealed table read back by sealtool after the program has ended.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "ProgramFixture.h"
#include "app/GameScreens.h"
#include "app/screens/Owndexit.h"
#include "app/screens/Owndresult.h"
#include "app/screens/Owndscores.h"
#include "controls/Obutton.h"
#include "controls/Oedit.h"
#include "data/Top10.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/Headless.h"
#include "game/Abotplayer.h"
#include "game/Agametetris.h"
#include "game/Atetrisfigure.h"
#include "graphics/Otext.h"
#include "support/Clicks.h"

namespace {

using namespace programtest;
using testsupport::ClickMiddle;

OControl* Tagged(OWindow* window, int32_t tag) {
  for (OControl* control : window->Controls) {
    if (control->Tag == tag) return control;
  }
  return nullptr;
}

// The player answers the quit question with yes.
Step SayYesToTheQuitQuestion() {
  return [] {
    OWndExit* question = Find<OWndExit>();
    if (question == nullptr) return false;
    ClickMiddle(question, Tagged(question, 15));
    return true;
  };
}

std::string SealtoolOpen(const std::string& path) {
  const std::string command = std::string("'") + MORVANE_BIN_DIR + "/sealtool' open '" + path + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  if (pipe == nullptr) return out;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = ::pclose(pipe);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out += "<sealtool failed>";
  return out;
}

// The bot's keys for this tick, held or pressed on the game's own bindings.
void PlayBotKeys(ABotPlayer& bot, AGameTetris& game) {
  const ABotPlayer::Keys keys = bot.Decide(game);
  headless::SetKeyDown(game.keys[AGameTetris::KeyLeft], keys.left);
  headless::SetKeyDown(game.keys[AGameTetris::KeyRight], keys.right);
  if (keys.rotate) headless::PressKey(game.keys[AGameTetris::KeyRotate]);
  if (keys.fast) headless::PressKey(game.keys[AGameTetris::KeyFast]);
}

TEST_F(Program, ABotGameEndsInTheResultWhoseRecordTheTop10AndTheSealedTableShow) {
  // A whole game of the bot lasts a few virtual minutes.
  headless::SetIdleQuitAfter(1200000);
  ABotPlayer bot;
  AGameTetris* game = nullptr;
  int32_t total = -1;
  int category = 0;
  std::string listedName, listedScore;
  const int code =
      RunWith({SkipIntro(), AtMenu([](OWndMenu* menu) { headless::Click(menu->Handle, 200, 130); }),
               [&] {
                 game = Find<AGameTetris>();
                 if (game == nullptr) return false;
                 // The fastest speed keeps the game short in virtual time.
                 game->speedSetting = 4;
                 return true;
               },
               // The bot plays until the game has ended and asks for the result.
               [&] {
                 if (Find<OWndResult>() != nullptr) {
                   headless::SetKeyDown(game->keys[AGameTetris::KeyLeft], false);
                   headless::SetKeyDown(game->keys[AGameTetris::KeyRight], false);
                   total = game->score;  // the bonus is already in the score
                   category = game->TopCategory();
                   return true;
                 }
                 if (game->gameOverStage == 0 && !game->PauseMode) PlayBotKeys(bot, *game);
                 return false;
               },
               [&] {
                 OWndResult* result = Find<OWndResult>();
                 if (result == nullptr || result->NameField == nullptr) return false;
                 OEdit* field = result->NameField;
                 headless::Click(result->Handle, static_cast<int>(field->Position.X) + 30,
                                 static_cast<int>(field->Position.Y + field->Size.H / 2));
                 // Rub out the offered name and type another.
                 headless::PressKey(plat::VK_END);
                 for (size_t n = field->Text().size(); n > 0; --n)
                   headless::PressKey(plat::VK_BACK);
                 for (char c : std::string("Tester")) headless::TypeChar(c);
                 return true;
               },
               [&] {
                 OWndResult* result = Find<OWndResult>();
                 if (result == nullptr) return false;
                 if (result->NameField->Text() != "Tester") return false;
                 ClickMiddle(result, Tagged(result, 15));
                 return true;
               },
               // The result window gone and the new game running: the game's Top10 button.
               [&] {
                 if (CountOf<OWndResult>() != 0 || game->PauseMode) return false;
                 ClickMiddle(game, game->buttons[AGameWindow::ScoresButton]);
                 return true;
               },
               [&] {
                 OWndScores* scores = Find<OWndScores>();
                 if (scores == nullptr || scores->NameTexts[0] == nullptr) return false;
                 listedName = scores->NameTexts[0]->GetText();
                 listedScore = scores->ScoreTexts[0]->GetText();
                 headless::RequestClose(scores->Handle);
                 return true;
               },
               [&] {
                 if (CountOf<OWndScores>() != 0 || game->PauseMode) return false;
                 headless::RequestClose(game->Handle);
                 return true;
               },
               SayYesToTheQuitQuestion()},
              &OpenGameScreen);
  EXPECT_EQ(code, 0);
  ASSERT_EQ(stepsDone, 10u) << "the run stopped before its end";
  ASSERT_GT(total, 0);
  EXPECT_EQ(listedName, "Tester");
  EXPECT_EQ(listedScore.find_first_not_of(' '), listedScore.size() - std::to_string(total).size())
      << "'" << listedScore << "'";
  EXPECT_EQ(listedScore.substr(listedScore.find_first_not_of(' ')), std::to_string(total));
  ExpectAllGone();

  const std::string record = DateText(plat::LocalDate()) + "\tTester\t" + std::to_string(category) +
                             "\t" + std::to_string(total);
  const std::string listing = SealtoolOpen((folder / "table.dat").string());
  EXPECT_NE(listing.find(record), std::string::npos) << listing;
}

// The player closes the window while the last balls explode and says yes: the program leaves
// only once the result has been answered, and the record is stored.
TEST_F(Program, AQuitConfirmedDuringTheEndSequenceWaitsForTheResultAndKeepsItsRecord) {
  AGameTetris* game = nullptr;
  int32_t total = -1;
  int category = 0;
  bool yesDuringTheEnd = false;
  const int code =
      RunWith({SkipIntro(), AtMenu([](OWndMenu* menu) { headless::Click(menu->Handle, 200, 130); }),
               [&] {
                 game = Find<AGameTetris>();
                 return game != nullptr;
               },
               // Once the new game's balls are in, the game ends with points and the window is
               // closed while its balls explode.
               [&] {
                 if (game->figure->balls.empty() || game->figure->AnyAppearing()) return false;
                 game->figure->ClearBalls();
                 game->score = 4321;
                 total = game->score;
                 category = game->TopCategory();
                 game->gameOverStage = 1;
                 game->EndGame();
                 headless::RequestClose(game->Handle);
                 return true;
               },
               SayYesToTheQuitQuestion(),
               [&] {
                 if (!game->leaveConfirmed) return false;
                 yesDuringTheEnd = !game->EndSequenceOver();
                 return true;
               },
               // The last balls explode; the result waits for its answer and gets it once
               // they are all gone.
               [&] {
                 OWndResult* result = Find<OWndResult>();
                 if (result == nullptr || !IsLiveWindow(game) || !game->EndSequenceOver()) {
                   return false;
                 }
                 ClickMiddle(result, Tagged(result, 15));
                 return true;
               }},
              &OpenGameScreen);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(stepsDone, 7u) << "the program ended by itself after the answer";
  EXPECT_TRUE(yesDuringTheEnd) << "the yes came before the last ball had exploded";
  ExpectAllGone();
  const std::vector<ScoreEntry> listed = TenBest((folder / "table.dat").string(), category);
  ASSERT_EQ(listed.size(), 1u) << "the record is stored";
  EXPECT_EQ(listed[0].score, total);
  EXPECT_LT(plat::TimeMs(), 120000u) << "ended by the leave, not by the idle limit";
}

}  // namespace
