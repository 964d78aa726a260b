/*
 * Builds the director's steps as closures over one DemoScript, each tried once per frame pass
 * until it returns true. The steps share the waitingSince_ and seenAt_ clocks, the current game_
 * and one ABotDriver. StartGame attaches the driver, PlayGame runs it to the game's end, and
 * GameLine sets resultExpected_ for the Result step that follows. Fail keeps the first failure,
 * asks the program to quit with 1, and from then on every step returns false.
 */
#include "tools/demo/Demoscript.h"

#include <cstdio>
#include <utility>

#include "app/Globals.h"
#include "app/screens/Owndexit.h"
#include "app/screens/Owndintro.h"
#include "app/screens/Owndmenu.h"
#include "app/screens/Owndresult.h"
#include "app/screens/Owndscores.h"
#include "app/screens/ScreenParts.h"
#include "controls/Oedit.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/headless/Headless.h"
#include "game/Agametetris.h"

namespace demo {

namespace {

const char* TypeName(int type) {
  return OWndMenu::EntryTexts[static_cast<std::size_t>(type)];
}

void TapPad(int vk) {
  headless::PadButton(0, vk, true);
  headless::PadButton(0, vk, false);
}

// The pad's first press only shows the highlight, on the type being played; the D-pad then
// walks down to the entry and A chooses it.
void ChooseMenuEntryByPad(int entry) {
  // The highlight starts on the type being played, so the walk is counted from that entry.
  const int playing = GameCode - 4;
  TapPad(plat::VK_GAMEPAD_DPAD_DOWN);
  // Adding EntryCount before the modulo keeps the count non-negative: with three entries, from 2
  // to 0 gives (0 - 2 + 3) % 3 = 1 press.
  for (int i = 0; i < (entry - playing + OWndMenu::EntryCount) % OWndMenu::EntryCount; ++i) {
    TapPad(plat::VK_GAMEPAD_DPAD_DOWN);
  }
  TapPad(plat::VK_GAMEPAD_A);
}

}  // namespace

DemoScript::DemoScript(DemoOptions options, std::ostream& out)
    : options_(std::move(options)), out_(out) {}

bool DemoScript::Fail(const std::string& what) {
  // Only the first failure is printed and posted; returning false lets a step end with "return
  // Fail(...)" and stay undone.
  if (failure_.empty()) {
    failure_ = what;
    out_ << "demo failed: " << what << std::endl;
    plat::PostQuitMessage(1);
  }
  return false;
}

bool DemoScript::Picture(const OWindow& window, const std::string& name) {
  char file[64];
  // Pictures are numbered in the order written, so the third, "game menu", becomes
  // "03-game-menu.png".
  std::snprintf(file, sizeof file, "%02d-%s.png", pictures_ + 1, name.c_str());
  for (char* c = file; *c != '\0'; ++c) {
    if (*c == ' ') *c = '-';
  }
  if (!WriteScreen(window, options_.pictures + "/" + file)) {
    return Fail("cannot write " + options_.pictures + "/" + file);
  }
  ++pictures_;
  out_ << "screen " << name << ": " << file << std::endl;
  return true;
}

ADemoDirector::Step DemoScript::Screen(const std::string& name, std::function<OWindow*()> find,
                                       std::function<void(OWindow&)> act) {
  // The steps capture this, so the script must outlive the program's run, as it does in main.
  return [this, name, find = std::move(find), act = std::move(act)] {
    if (!failure_.empty()) return false;
    const uint32_t now = plat::TimeMs();
    OWindow* window = find();
    if (window == nullptr) {
      // Zero means not yet waiting; the patience clock starts at the first pass that misses the
      // window.
      if (waitingSince_ == 0) waitingSince_ = now;
      if (now - waitingSince_ > PatienceMs) return Fail("the " + name + " did not open");
      return false;
    }
    if (seenAt_ == 0) seenAt_ = now;
    if (now - seenAt_ < SettleMs) return false;
    // Both clocks are cleared so the next step starts its own.
    waitingSince_ = seenAt_ = 0;
    // A failed picture has already called Fail, so the step is left undone.
    if (!Picture(*window, name)) return false;
    act(*window);
    return true;
  };
}

std::vector<ADemoDirector::Step> DemoScript::Steps() {
  std::vector<ADemoDirector::Step> steps;
  // The intro closes by itself; its picture is taken while it plays.
  steps.push_back(Screen(
      "intro", [] { return Find<OWndIntro>(); }, [](OWindow&) {}));
  steps.push_back(Screen(
      "menu",
      [] {
        OWndMenu* menu = Find<OWndMenu>();
        // The start menu has no owner; the game menu below is the same window class, told apart by
        // having one.
        return menu != nullptr && menu->Owner == nullptr ? menu : nullptr;
      },
      [](OWindow& menu) { ClickMenuEntry(menu, 0); }));
  for (int type = AGameTetris::Column; type <= AGameTetris::Triad; ++type) {
    AddGameSteps(steps, type, type == AGameTetris::Triad);
  }
  return steps;
}

void DemoScript::AddGameSteps(std::vector<ADemoDirector::Step>& steps, int type, bool last) {
  steps.push_back(StartGame(type));
  steps.push_back(PlayGame(type));
  steps.push_back(Result());
  steps.push_back(OpenTopTen());
  steps.push_back(Screen(
      "Top10", [] { return Find<OWndScores>(); },
      [this](OWindow& scores) {
        // The step still counts as done, but the recorded failure stops every later step.
        if (!ClickTagged(scores, screens::TagClose)) Fail("the Top10 window has no close button");
      }));
  if (!last) {
    steps.push_back(GameButton(AGameWindow::MenuButton));
    steps.push_back(Screen(
        "game menu",
        [] {
          OWndMenu* menu = Find<OWndMenu>();
          return menu != nullptr && menu->Owner != nullptr ? menu : nullptr;
        },
        [type](OWindow& menu) {
          // The menu entry of the pad's game is chosen with the pad, which StartGame then also
          // uses for play.
          if (type + 1 == PadGameType) {
            ChooseMenuEntryByPad(type + 1);
          } else {
            ClickMenuEntry(menu, type + 1);
          }
        }));
    return;
  }
  // Closing the game window, once nothing is over it, is what brings up the quit question.
  steps.push_back([this] {
    if (!IsLiveWindow(game_) || DialogOver(game_)) return false;
    headless::RequestClose(game_->Handle);
    return true;
  });
  steps.push_back(Screen(
      "quit question", [] { return Find<OWndExit>(); },
      [this](OWindow& question) {
        completed_ = ClickTagged(question, screens::TagYes);
        if (!completed_) Fail("the quit question has no yes button");
      }));
}

ADemoDirector::Step DemoScript::StartGame(int type) {
  return [this, type] {
    if (!failure_.empty()) return false;
    AGameTetris* game = Find<AGameTetris>();
    // Waits for a game of this type that has not ended yet.
    if (game == nullptr || game->gameType != type || game->gameOverStage != 0) return false;
    game_ = game;
    game->speedSetting = DemoSpeed;
    game->ShowLevel();
    // Cleared so a careless point from the previous game does not carry over; withPad is read by
    // Attach.
    driver_.carelessAfter = 0;
    driver_.withPad = type == PadGameType;
    driver_.Attach(*game);
    gamePictured_ = false;
    gameStarted_ = std::chrono::steady_clock::now();
    return true;
  };
}

ADemoDirector::Step DemoScript::PlayGame(int type) {
  return [this, type] {
    if (!failure_.empty()) return false;
    if (!IsLiveWindow(game_)) return Fail(std::string("the ") + TypeName(type) + " game closed");
    // The careless end of a short demo waits for the first points, so that a result is shown.
    if (options_.carefulFigures > 0 && driver_.carelessAfter == 0 && game_->score > 0 &&
        driver_.Figures() >= options_.carefulFigures) {
      driver_.carelessAfter = driver_.Figures();
    }
    const bool ended = driver_.Play();
    // One picture per game, at PictureTick or at the end if the game is shorter.
    if (!gamePictured_ && (driver_.Ticks() >= PictureTick || ended)) {
      gamePictured_ = true;
      if (!Picture(*game_, std::string(TypeName(type)) + " game")) return false;
    }
    if (!ended) return false;
    // Printed before the step ends, while game_ and the driver's counts still describe this game.
    GameLine(type);
    return true;
  };
}

void DemoScript::GameLine(int type) {
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - gameStarted_).count();
  const double played =
      static_cast<double>(driver_.Ticks()) / AGameTetris::SpeedRate(game_->speedSetting);
  char line[160];
  std::snprintf(line, sizeof line, "game %s: score %d, %ld ticks, %.1f s of play, %.1f s wall%s",
                TypeName(type), static_cast<int>(game_->score), driver_.Ticks(), played, wall,
                type == PadGameType ? ", played with the pad" : "");
  out_ << line << std::endl;
  ++games_;
  // A game without points shows no result window, so Result skips its wait.
  resultExpected_ = game_->score > 0;
}

ADemoDirector::Step DemoScript::Result() {
  // typed and namedAt live in this closure; each game adds its own Result step, so each starts
  // fresh.
  return [this, typed = false, namedAt = uint32_t{0}]() mutable {
    if (!failure_.empty()) return false;
    if (!resultExpected_) {
      out_ << "result: none, the game ended without points" << std::endl;
      return true;
    }
    const uint32_t now = plat::TimeMs();
    OWndResult* result = Find<OWndResult>();
    if (result == nullptr || !OGraph::IsLive(result->NameField)) {
      if (waitingSince_ == 0) waitingSince_ = now;
      if (now - waitingSince_ > PatienceMs) return Fail("the result window did not open");
      return false;
    }
    if (seenAt_ == 0) seenAt_ = now;
    // The three lines of ball letters drop one after the other.
    if (now - seenAt_ < 2 * SettleMs) return false;
    OEdit* field = result->NameField;
    if (!typed) {
      // The name offered gives way to the demo's.
      ReplaceFieldText(*result, *field, PlayerName);
      typed = true;
      // The typed keys are only queued; the next passes check what the field holds.
      return false;
    }
    // Waits until the program has read the keys, up to PatienceMs after the window was first seen.
    if (field->Text() != PlayerName) {
      if (now - seenAt_ > PatienceMs) return Fail("the name field holds \"" + field->Text() + "\"");
      return false;
    }
    // The field shows the name from its next drawing on.
    if (namedAt == 0) namedAt = now;
    if (now - namedAt < NameShownMs) return false;
    waitingSince_ = seenAt_ = 0;
    if (!Picture(*result, "result")) return false;
    // A missing button turns into Fail, so the step is then never counted done.
    return ClickTagged(*result, screens::TagYes) || Fail("the result window has no OK button");
  };
}

ADemoDirector::Step DemoScript::OpenTopTen() {
  return GameButton(AGameWindow::ScoresButton);
}

ADemoDirector::Step DemoScript::GameButton(int button) {
  return [this, button] {
    if (!failure_.empty()) return false;
    if (!IsLiveWindow(game_)) return Fail("the game window has gone");
    // The window over the game must have gone first: the game takes no clicks behind it.
    if (DialogOver(game_) || game_->PauseMode) {
      const uint32_t now = plat::TimeMs();
      if (waitingSince_ == 0) waitingSince_ = now;
      if (now - waitingSince_ > PatienceMs) return Fail("the window over the game did not close");
      return false;
    }
    waitingSince_ = 0;
    // The buttons are indexed by the AGameWindow button numbers passed in.
    OButton* control = game_->buttons[static_cast<std::size_t>(button)];
    if (control == nullptr) return Fail("the game window lacks a button");
    ClickControl(*game_, *control);
    return true;
  };
}

}  // namespace demo
