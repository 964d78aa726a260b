#include "tools/demo/Abotdriver.h"

#include "engine/EngineGlobals.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/headless/Headless.h"
#include "game/Agametetris.h"
#include "game/Atetrisfigure.h"

void ABotDriver::Attach(AGameTetris& game) {
  Detach();
  game_ = &game;
  pad_ = withPad;
  game.events = this;
  bot_ = ABotPlayer();
  lastTick_ = game.LastTick;
  ticks_ = 0;
  figures_ = explosions_ = 0;
}

void ABotDriver::Detach() {
  if (game_ == nullptr) return;
  // The pad is let go of even when its game has gone: a held D-pad would repeat into the next
  // window.
  if (IsLiveWindow(game_) || pad_) SetSideways(false, false);
  if (IsLiveWindow(game_) && game_->events == this) game_->events = nullptr;
  game_ = nullptr;
}

void ABotDriver::SetSideways(bool left, bool right) {
  if (pad_) {
    HoldPad(plat::VK_GAMEPAD_DPAD_LEFT, padLeft_, left);
    HoldPad(plat::VK_GAMEPAD_DPAD_RIGHT, padRight_, right);
    return;
  }
  headless::SetKeyDown(game_->keys[AGameTetris::KeyLeft], left);
  headless::SetKeyDown(game_->keys[AGameTetris::KeyRight], right);
}

// A held button goes down once and up once, as a thumb holds it.
void ABotDriver::HoldPad(int vk, bool& held, bool down) {
  if (held == down) return;
  held = down;
  headless::PadButton(0, vk, down);
}

void ABotDriver::Press(int action) {
  if (!pad_) {
    headless::PressKey(game_->keys[static_cast<std::size_t>(action)]);
    return;
  }
  const int vk = action == AGameTetris::KeyRotate ? plat::VK_GAMEPAD_A : plat::VK_GAMEPAD_B;
  headless::PadButton(0, vk, true);
  headless::PadButton(0, vk, false);
}

bool ABotDriver::Play() {
  if (game_ == nullptr || !IsLiveWindow(game_)) return true;
  if (game_->LastTick != lastTick_) {
    lastTick_ = game_->LastTick;
    ++ticks_;
  }
  if (game_->gameOverStage != 0) {
    Detach();
    return true;
  }
  // A window over the game takes the keys; the bot waits until the game plays again.
  if (game_->PauseMode) return false;
  if (Careless()) {
    PlayCarelessly();
    return false;
  }
  const ABotPlayer::Keys keys = bot_.Decide(*game_);
  SetSideways(keys.left, keys.right);
  if (keys.rotate) Press(AGameTetris::KeyRotate);
  if (keys.fast) Press(AGameTetris::KeyFast);
  return false;
}

void ABotDriver::PlayCarelessly() {
  // Each figure slides to the left edge for a while, then goes straight up; the fast move is
  // asked for until the figure has taken it (a press before it has its balls does nothing).
  const bool sliding = ticks_ - figureStartTick_ < CarelessSlideTicks;
  SetSideways(sliding, false);
  const ATetrisFigure* figure = game_->figure.get();
  if (!sliding && figure != nullptr && !figure->balls.empty() &&
      figure->speed != ATetrisFigure::FastSpeed) {
    Press(AGameTetris::KeyFast);
  }
}

void ABotDriver::FigureStarted(const AGameTetris& /*game*/) {
  ++figures_;
  figureStartTick_ = ticks_;
}

void ABotDriver::FigureLanded(const AGameTetris& /*game*/, const std::vector<int>& /*cells*/) {}

void ABotDriver::BallExploded(const AGameTetris& /*game*/, int /*cell*/, int /*colour*/,
                              int /*points*/) {
  ++explosions_;
}

void ABotDriver::LinesOrdered(const AGameTetris& /*game*/, int /*lines*/) {}

void ABotDriver::ColourCleared(const AGameTetris& /*game*/, int /*colour*/, int /*points*/) {}

void ABotDriver::GameEnded(const AGameTetris& /*game*/, int /*reason*/) {}
