#pragma once
// The Top10 list of Deuce at Expert over a stand-in game, and the clear question over it.

#include <string>
#include <vector>

#include "TopTenFixture.h"
#include "app/screens/Openers.h"
#include "app/screens/Owndscores.h"
#include "app/screens/Owndscoresclear.h"
#include "graphics/Otext.h"

constexpr int kDeuce = 5;
constexpr int kExpert = 1;
constexpr int kCategory = 52;

class ScoresWindow : public TopTenScreenTest {
 protected:
  OWndScores* OpenList(StandInGame* game, int category = kCategory) {
    OWndScores* scores = OpenScores(game, category);
    EXPECT_NE(scores, nullptr);
    return scores;
  }
  StandInGame* OpenExpertGame() {
    StandInGame* game = OpenGame();
    game->skillLevel = kExpert;
    return game;
  }
  // The clear-scores window over `scores`, after a click on the clear button.
  static OWndScoresClear* AskToClear(OWndScores* scores) {
    ClickControl(scores, scores->ClearButton);
    for (OWindow* window : AllWindows) {
      if (auto* question = dynamic_cast<OWndScoresClear*>(window)) return question;
    }
    return nullptr;
  }
  static std::vector<std::string> Names(const OWndScores* scores) {
    std::vector<std::string> names;
    for (const OText* text : scores->NameTexts) names.push_back(text->GetText());
    return names;
  }
};
