#pragma once
// The demo: the real program, started as usual, with the director playing the user. It watches
// the intro, picks "Column" in the start menu, lets the bot play a game of each type at speed 4
// to its end, enters the result under the name "DEMO", opens the Top10 table, goes on to the
// next type through the game menu, and after the last table quits through the quit question.
// The Deuce game is chosen in the game menu and played with a pad's controls alone.
// Every screen it meets is written as a PNG into the pictures folder, and one line per screen
// and per game goes to the output.

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tools/demo/Abotdriver.h"
#include "tools/demo/Ademodirector.h"

class AGameTetris;

namespace demo {

struct DemoOptions {
  std::string pictures;  // the folder the PNGs go into (it must exist)
  // Figures the bot plays carefully before it turns careless (once the game has points); 0
  // plays every game to its natural end. The short demo of the checks uses a few dozen.
  int carefulFigures = 0;
};

class DemoScript {
 public:
  static constexpr const char* PlayerName = "DEMO";
  static constexpr int DemoSpeed = 4;
  // The game type played with the pad (Deuce).
  static constexpr int PadGameType = 1;
  // How long a screen is left to settle (letters dropping, buttons appearing) before its
  // picture is taken, in ms of the program's time.
  static constexpr uint32_t SettleMs = 1500;
  // The time the name typed into the result window takes to be shown.
  static constexpr uint32_t NameShownMs = 300;
  // A screen that should open and does not within this time fails the demo.
  // (The result follows the slow explosions of every ball left, up to half a minute at the
  // lowest speed.)
  static constexpr uint32_t PatienceMs = 120000;
  // The game's picture is taken at this tick of play (or at its end, if sooner).
  static constexpr long PictureTick = 1500;

  DemoScript(DemoOptions options, std::ostream& out);

  // The director's steps, in order.
  std::vector<ADemoDirector::Step> Steps();
  // A step could not be done: what went wrong, or empty.
  const std::string& Failure() const { return failure_; }
  // The quit question has been answered: the demo went all the way.
  bool Completed() const { return completed_; }
  int PicturesWritten() const { return pictures_; }
  int GamesPlayed() const { return games_; }

 private:
  // Waits for a window that `find` returns, lets it settle, writes its picture and prints its
  // line; then `act` answers it. `find` returns null while the window is not there.
  ADemoDirector::Step Screen(const std::string& name, std::function<OWindow*()> find,
                             std::function<void(OWindow&)> act);
  void AddGameSteps(std::vector<ADemoDirector::Step>& steps, int type, bool last);
  ADemoDirector::Step StartGame(int type);
  ADemoDirector::Step PlayGame(int type);
  ADemoDirector::Step Result();
  ADemoDirector::Step OpenTopTen();
  ADemoDirector::Step GameButton(int button);
  bool Picture(const OWindow& window, const std::string& name);
  void GameLine(int type);
  bool Fail(const std::string& what);

  DemoOptions options_;
  std::ostream& out_;
  ABotDriver driver_;
  AGameTetris* game_ = nullptr;
  std::chrono::steady_clock::time_point gameStarted_;
  bool gamePictured_ = false;
  bool resultExpected_ = false;
  uint32_t waitingSince_ = 0;
  uint32_t seenAt_ = 0;
  int pictures_ = 0;
  int games_ = 0;
  bool completed_ = false;
  std::string failure_;
};

}  // namespace demo
