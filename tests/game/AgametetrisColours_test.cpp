/*
 * Checks CheckClearedColours: a colour with no ball on the board or in the preview figure leaves
 * play, its slot is refilled from the last slot in play, and the game earns a bonus and orders new
 * lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "GameFixture.h"
#include "game/Atetrisfigurecolumn.h"

namespace {

using Colours = GameTest;

TEST_F(Colours, ClearedColoursLeavePlayWithTheirBonus) {
  struct Case {
    const char* name;
    std::set<int> onBoard;
    std::vector<int> preview;      // colours of the preview figure, none when empty
    std::vector<int> slotColours;  // colours of the slots in play afterwards
    int bonus;
    int lines;  // lines ordered by the last removal, 0 for none
  };
  // Bonuses grow by 1000 for each colour removed in one check, so two colours pay 1000 + 2000 =
  // 3000 and all six pay 21000; the lines ordered are 7 minus the colours left, e.g. 7 - 4 = 3.
  const Case cases[] = {
      {"all present", {0, 1, 2, 3, 4, 5}, {}, {0, 1, 2, 3, 4, 5}, 0, 0},
      {"slot 1 takes the last slot's colour", {0, 2, 3, 4, 5}, {}, {0, 5, 2, 3, 4}, 1000, 2},
      {"the preview keeps a colour alive", {0, 2, 3, 4, 5}, {1, 1, 0}, {0, 1, 2, 3, 4, 5}, 0, 0},
      {"two colours, the second moved into the freed slot",
       {0, 2, 3, 4},
       {},
       {0, 4, 2, 3},
       3000,
       3},
      {"two colours in separate slots", {1, 3, 4, 5}, {}, {5, 1, 4, 3}, 3000, 3},
      {"the last colour left", {}, {}, {}, 21000, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int cell = 0;
    for (int colour : c.onBoard) Put(cell++, colour);
    if (!c.preview.empty()) {
      game->previewFigure = std::make_unique<ATetrisFigureColumn>();
      game->previewFigure->Start(game, 633, 364, true, c.preview[0], c.preview[1], c.preview[2]);
    }
    game->CheckClearedColours();
    std::vector<int> slots;
    // For {1, 3, 4, 5}, slot 0 takes colour 5 from the last slot, then slot 2 takes colour 4,
    // giving 5, 1, 4, 3.
    for (int s = 0; s < game->coloursInPlay; ++s) slots.push_back(game->colourSlots[s]->colour);
    EXPECT_EQ(slots, c.slotColours);
    EXPECT_EQ(game->bonus, c.bonus);
    EXPECT_EQ(game->score, c.bonus);
    EXPECT_EQ(game->addingLines, c.lines > 0);
    if (c.lines > 0) {
      EXPECT_EQ(game->linesTotal, c.lines);
    }

    // Back to a new game's colours.
    game->previewFigure.reset();
    ClearBoard();
  }
}

TEST_F(Colours, TheRemovedSlotKeepsItsOldPrototypeBeyondTheColoursInPlay) {
  Draw({"0.2345...."});
  game->CheckClearedColours();
  EXPECT_EQ(game->coloursInPlay, 5);
  // Colour 1 is missing from the row, so slot 1 now points at prototype 5, while slot 5, beyond
  // the five in play, still holds it too.
  EXPECT_EQ(game->colourSlots[1], BallPrototypes[5]);
  EXPECT_EQ(game->colourSlots[5], BallPrototypes[5]);
}

}  // namespace
