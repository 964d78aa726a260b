#pragma once
// OWndRest: the new-game window, asking "START NEW" / "GAME ?" for the game window that owns it
// (its new-game button, or a skill change made during a scored game). Yes restarts the game;
// no keeps it, and takes back a skill change still waiting for this answer. A close from
// outside is no.

#include "app/screens/QuestionLines.h"
#include "engine/Okillwindowbutton.h"

class OWndRest : public OKillWindowButton {
 public:
  static constexpr int Width = 340;
  static constexpr int Height = 300;

  explicit OWndRest(OKillWindowButton* owner);

 protected:
  ~OWndRest() override = default;

 public:
  bool Open() override;
  bool DestroyScene() override;
  void OnClose(bool& allow) override;
  void OnCommand(OControl* sender, uint16_t code) override;

  QuestionLines Lines;

 private:
  // Yes restarts the game; no takes back a skill change that waits for this answer.
  void Answer(bool yes);
  bool answered_ = false;
};
