#pragma once
// OWndExit: the leave window. The game window opens it over itself with two question lines
// ("QUIT THE" / "GAME ?" when the player closes the game, "START NEW" / "GAME ?" when another
// game type was chosen in the middle of a scored game). Yes confirms the leaving, no cancels
// it; the more-games button opens the maker's catalogue page and keeps the question open. A
// close from outside is no.

#include <string>

#include "app/screens/QuestionLines.h"
#include "engine/DeferredAction.h"
#include "engine/Okillwindowbutton.h"

class OWndExit : public OKillWindowButton {
 public:
  static constexpr int Width = 340;
  static constexpr int Height = 300;

  // Yes leaves for `nextScreen`: ScreenQuit, or the game type chosen in the menu.
  OWndExit(OKillWindowButton* owner, std::string firstText, std::string secondText,
           int32_t nextScreen);

 protected:
  ~OWndExit() override = default;

 public:
  bool Open() override;
  bool DestroyScene() override;
  void OnClose(bool& allow) override;
  void OnKeyDown(int key, int32_t x, int32_t y) override;
  void OnCommand(OControl* sender, uint16_t code) override;

  QuestionLines Lines;
  DeferredAction Deferred;

 private:
  std::string firstText_;
  std::string secondText_;
  int32_t nextScreen_;
  bool answered_ = false;

  void Answered();
};
