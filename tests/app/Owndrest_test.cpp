/*
 * Checks the question window that asks whether to start a new game over a StandInGame: its
 * two-line text, letter layout and yes/no buttons, then each answer. Yes (tag 15) restarts the
 * game and no (tag 11) keeps it. A pending skillToRestore, stored as level + 1 with 0 for none, is
 * applied on no and left for the game's restart on yes. Every answer closes the window, unpauses
 * the game and enables it again.
 */
#include "app/screens/Owndrest.h"

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "app/screens/Openers.h"
#include "game/Aballstr.h"

namespace {

class NewGameWindow : public ScreenTest {};

TEST_F(NewGameWindow, AsksStartNewGameWithYesAndNo) {
  StandInGame* game = OpenGame();
  OWndRest* question = OpenNewGameQuestion(game);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->LogicalWidth, 340);
  EXPECT_EQ(question->LogicalHeight, 300);
  EXPECT_EQ(question->Lines.first.text, "START NEW");
  EXPECT_EQ(question->Lines.second.text, "GAME ?");
  // "START NEW": 9 cells, (340 - 225) / 2 = 57; the letter after the space is the seventh.
  ASSERT_EQ(question->Lines.first.letters.size(), 8u);
  EXPECT_EQ(question->Lines.first.letters[0]->Position.X, 57);
  EXPECT_EQ(question->Lines.first.letters[5]->Position.X, 57 + 6 * 25);
  OButton* yes = ButtonTagged(question, 15);
  OButton* no = ButtonTagged(question, 11);
  ASSERT_NE(yes, nullptr);
  ASSERT_NE(no, nullptr);
  // The yes and no buttons use ButtonPrototypes 8 and 9 and sit 139 pixels apart on one row.
  EXPECT_EQ(yes->Source, ButtonPrototypes[8]);
  EXPECT_EQ(no->Source, ButtonPrototypes[9]);
  EXPECT_EQ(yes->Position.X, 66);
  EXPECT_EQ(yes->Position.Y, 200);
  EXPECT_EQ(no->Position.X, 205);
  EXPECT_EQ(no->Position.Y, 200);
  // The two buttons are the window's only controls.
  EXPECT_EQ(question->Controls.size(), 2u);
}

struct Case {
  int32_t tag;
  int skillToRestore;  // before the answer
  int restarts;
  int skillLevel;  // after; the game plays on level 1
  int skillToRestoreAfter;
};

class NewGameAnswers : public NewGameWindow, public ::testing::WithParamInterface<Case> {};

TEST_P(NewGameAnswers, RestartOrKeepTheGameAndTakeBackAWaitingSkillChange) {
  const Case c = GetParam();
  StandInGame* game = OpenGame();
  game->skillLevel = 1;
  game->skillToRestore = c.skillToRestore;
  OWndRest* question = OpenNewGameQuestion(game);
  ASSERT_NE(question, nullptr);
  ClickControl(question, ButtonTagged(question, c.tag));
  EXPECT_EQ(game->Restarts, c.restarts);
  EXPECT_EQ(game->skillLevel, c.skillLevel);
  EXPECT_EQ(game->skillToRestore, c.skillToRestoreAfter);
  EXPECT_FALSE(IsOpen(question));
  EXPECT_FALSE(game->PauseMode);
  EXPECT_TRUE(plat::IsWindowEnabled(game->Handle));
}

// On no, a pending 3 becomes level 3 - 1 = 2 and a pending 1 gives level 0, and the pending value
// is cleared. On yes, the level stays 1 and a pending 3 is kept.
INSTANTIATE_TEST_SUITE_P(Answers, NewGameAnswers,
                         ::testing::Values(Case{15, 0, 1, 1, 0},  // new-game button, yes
                                           Case{11, 0, 0, 1, 0},  // new-game button, no
                                           Case{11, 3, 0, 2, 0},  // skill change taken back
                                           Case{11, 1, 0, 0, 0},  // back to Novice
                                           Case{15, 3, 1, 1, 3}   // left to the game's restart
                                           ));

}  // namespace
