// Every screen appears whole: created hidden, its first frame composed and presented, its
// rounded region in place, and only then shown.
#include "app/screens/OpenDialog.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "ScreenFixture.h"
#include "app/screens/Openers.h"
#include "app/screens/Owndexit.h"
#include "app/screens/Owndhelp.h"
#include "app/screens/Owndmenu.h"
#include "app/screens/Owndoptions.h"
#include "app/screens/Owndrest.h"
#include "app/screens/Owndresult.h"
#include "app/screens/Owndscores.h"

namespace {

// Keeps the speed and keys that the options screen edits through pointers, so those pointers stay
// valid while the screen is open.
class ScreenShow : public ScreenTest {
 public:
  int speed = 1;
  // The codes of the four arrow keys in the order left, right, down, up.
  std::array<int, 4> keys = {37, 39, 40, 38};
};

TEST_F(ScreenShow, EveryScreenIsShownWithItsWholeFirstFrameInsideItsRegion) {
  struct Opening {
    const char* name;
    std::function<OWindow*(ScreenShow&, StandInGame*)> open;
  };
  const Opening openings[] = {
      {"help", [](ScreenShow&, StandInGame* g) -> OWindow* { return OpenHelp(g); }},
      {"menu", [](ScreenShow&, StandInGame* g) -> OWindow* { return OpenGameMenu(g); }},
      {"options",
       [](ScreenShow& t, StandInGame* g) -> OWindow* { return OpenOptions(g, &t.speed, &t.keys); }},
      {"keys",
       [](ScreenShow& t, StandInGame* g) -> OWindow* {
         // The key screen has no opener of its own: it comes from clicking the options button
         // tagged 13. The newest window is taken as the result, or nullptr if the click opened
         // nothing.
         OWindow* options = OpenOptions(g, &t.speed, &t.keys);
         ClickControl(options, ButtonTagged(options, 13));
         return AllWindows.back() != options ? AllWindows.back() : nullptr;
       }},
      {"Top10", [](ScreenShow&, StandInGame* g) -> OWindow* { return OpenScores(g, 41); }},
      {"result", [](ScreenShow&, StandInGame* g) -> OWindow* { return OpenResult(g, 120, 0, 0); }},
      {"leave question",
       [](ScreenShow&, StandInGame* g) -> OWindow* {
         return OpenLeaveQuestion(g, "QUIT THE", "GAME ?", ScreenQuit);
       }},
      {"new-game question",
       [](ScreenShow&, StandInGame* g) -> OWindow* { return OpenNewGameQuestion(g); }},
  };
  for (const Opening& o : openings) {
    SCOPED_TRACE(o.name);
    SetUp();
    StandInGame* game = OpenGame();
    OWindow* screen = o.open(*this, game);
    ASSERT_NE(screen, nullptr);
    headless::FirstShowRecord shown;
    // FirstShowOf fills in the state at the window's first show; a false return means the screen
    // was never shown at all.
    ASSERT_TRUE(headless::FirstShowOf(screen->Handle, shown));
    EXPECT_TRUE(shown.regionSet) << "shown before its corners were rounded";
    EXPECT_EQ(shown.unpresentedPixels, 0) << "shown before its first frame was on it";
    TearDown();
  }
}

}  // namespace
