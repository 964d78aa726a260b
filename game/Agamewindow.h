#pragma once
// AGameWindow: the frameless 800 x 600 window a game is played in. The board view lies on the
// left, the side panel on the right: the preview, the miss countdown ball, the score in bouncing
// digits, the skill level in ball letters and the buttons. A click on a button becomes a command
// of the game (AGameTetris::OnCommand); work that opens another window is handed to the UI
// thread as the deferred action and run on the next key-down. Units: the scene
// (AgamewindowScene.cpp), the score and level displays (AgamewindowScore.cpp) and input
// (AgamewindowInput.cpp).

#include <array>
#include <cstdint>
#include <memory>

#include "engine/DeferredAction.h"
#include "engine/Okillwindowbutton.h"

class ABallStr;
class AStringB;
class ATetrisBall;
class OButton;

class AGameWindow : public OKillWindowButton {
 public:
  static constexpr int Width = 800;
  static constexpr int Height = 600;
  static constexpr int ScoreDigitCount = 9;

  // The side panel's buttons, in the order of their table: eight command buttons and two
  // animated decorations.
  enum ButtonId {
    CloseButton,
    HelpButton,
    MinimiseButton,
    WebButton,
    NewGameButton,
    MenuButton,
    OptionsButton,
    ScoresButton,
    Decoration1,
    Decoration2,
    ButtonCount
  };

  AGameWindow();

 protected:
  ~AGameWindow() override;

 public:
  // ---- Overrides -------------------------------------------------------------------------
  bool Open() override;
  bool DestroyScene() override;
  void OnKeyDown(int key, int32_t x, int32_t y) override;
  void OnControlNotify(OControl* sender, uint16_t code) override;
  void Restart() override;

  // ---- Board view and displays -----------------------------------------------------------
  // The static pictures of the board and the countdown indicator; `gameType` 2 (Triad) moves
  // the board frame 16 pixels to the left.
  void BuildBoardView(int gameType);
  // Shows `score` in the bouncing digits, units first; hidden digits drop into place.
  void ShowScore();
  // ShowScore, then the skill level's name in ball letters.
  void ShowLevel();
  // The countdown indicator: shown while one more miss is allowed without new lines.
  void ShowCountdown(bool shown);
  // Opens the maker's web page in the browser.
  void OpenMakerPage();
  // Which of the side panel's buttons `control` is; ButtonCount for none.
  ButtonId ButtonOf(const OControl* control) const;

  // ---- Fields, in declared order ---------------------------------------------------------
  std::array<OButton*, ButtonCount> buttons{};
  std::array<OButton*, 2> makerButtons{};
  std::array<ABallStr*, ScoreDigitCount> scoreDigits{};
  std::unique_ptr<AStringB> levelLine;
  // Work for the UI thread, run at the next OnKeyDown.
  DeferredAction deferred;
  bool minimiseRequested = false;
  int speedSetting = 1;
  ATetrisBall* countdownBall = nullptr;
  // The left press went into the dialog base's maker area, which has opened the page already.
  bool makerAreaPressed = false;

 private:
  void AddButtons();
  void AddMakerButtons();
  void AddScoreDigits();
  void ShowDigit(int i, int value);
};
