#include "tools/playtool/PlaySession.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

#include "app/EngineLink.h"
#include "app/Globals.h"
#include "app/Random.h"
#include "app/Templates.h"
#include "data/Savedgame.h"
#include "engine/EngineGlobals.h"
#include "engine/platform/headless/Headless.h"
#include "game/Agametetris.h"
#include "game/Okillball.h"
#include "graphics/Clipfile.h"

namespace playtool {

PlaySession::PlaySession(PlayOptions options, std::ostream* echo)
    : options_(std::move(options)), log_(echo) {}

PlaySession::~PlaySession() {
  while (!AllWindows.empty()) AllWindows.back()->Close();
  if (templatesLoaded_) FreeTemplates();
  StopFrameThread(1000);
  headless::Reset();
}

bool PlaySession::Start(std::string& error) {
  std::error_code noFolder;
  if (!options_.pngFolder.empty() && !std::filesystem::is_directory(options_.pngFolder, noFolder)) {
    error = "no folder to write the pictures into: " + options_.pngFolder;
    return false;
  }
  StopFrameThread(1000);
  headless::Reset();
  headless::SetScreenSize(1280, 1024);
  SeedRandom(options_.seed);
  chainCounter = 1;
  ConnectDialogProgram();
  SoundOn = true;
  EffectsOn = true;
  SaveGameOn = false;
  try {
    LoadTemplates();
  } catch (const LoadFileError& failure) {
    error = std::string("cannot read clip: ") + failure.what();
    return false;
  }
  templatesLoaded_ = true;
  AGameTetris::OpenFailure failure = AGameTetris::OpenFailure::None;
  game_ = AGameTetris::OpenGame(options_.type, failure);
  if (game_ == nullptr) {
    error = "cannot open the game window";
    return false;
  }
  plat::SetActiveWindow(game_->Handle);
  headless::DrainMessages();
  // Key files and the bot name the default keys; a player's keys.dat must not change the game.
  game_->keys = AGameTetris::DefaultKeys;
  game_->speedSetting = options_.speed;
  game_->skillLevel = options_.skill;
  game_->ShowLevel();
  if (!options_.loadFile.empty() && !LoadFile(error)) return false;
  game_->events = &log_;
  return true;
}

bool PlaySession::LoadFile(std::string& error) {
  const std::optional<SavedGame> record = ReadSavedGame(options_.loadFile, game_->SavedRecord());
  if (!record) {
    error = "cannot load a game from " + options_.loadFile;
    return false;
  }
  // A record with no game to play on leaves an empty board: a new game starts, as in the game.
  if (!game_->TakeSavedGame(*record)) game_->NewGame();
  game_->ShowLevel();
  // From here on the game depends only on the record, the seed and the keys: the randomness,
  // the tick rate and the wink clock start afresh.
  SeedRandom(options_.seed);
  game_->FrameRate = AGameTetris::SpeedRate(game_->speedSetting);
  game_->lastWinkTime = plat::TimeMs();
  return true;
}

bool PlaySession::Ended() const {
  if (!IsLiveWindow(game_)) return true;
  return game_->EndSequenceOver();
}

void PlaySession::SetKey(int key, bool down) {
  if (down) {
    headless::PressKey(key);
  } else {
    headless::ReleaseKey(key);
  }
}

void PlaySession::ApplyKeys() {
  while (nextKey_ < options_.keys.size() && options_.keys[nextKey_].tick <= tick_) {
    const KeyEvent& event = options_.keys[nextKey_++];
    SetKey(event.key, event.down);
  }
}

void PlaySession::ApplyBotKeys() {
  const ABotPlayer::Keys keys = bot_.Decide(*game_);
  const std::array<int, 4>& bound = game_->keys;
  headless::SetKeyDown(bound[AGameTetris::KeyLeft], keys.left);
  headless::SetKeyDown(bound[AGameTetris::KeyRight], keys.right);
  if (keys.rotate) SetKey(bound[AGameTetris::KeyRotate], true);
  if (keys.fast) SetKey(bound[AGameTetris::KeyFast], true);
}

bool PlaySession::Step() {
  if (!IsLiveWindow(game_) || Ended()) return false;
  ++tick_;
  log_.tick = tick_;
  // After the end only the last explosions run: nothing is asked of the player any more, and
  // the wake-ups that would show the result (or start a new game after a game with no points)
  // are left unanswered, so that the record ends with the game.
  const bool playing = game_->gameOverStage == 0;
  if (playing) {
    if (options_.bot) {
      ApplyBotKeys();
    } else {
      ApplyKeys();
    }
    headless::DrainMessages();
  }
  // One pass per tick, late enough that the window's own frame gate lets its scene move too.
  const int32_t rate = game_->FrameRate > 0 ? game_->FrameRate : 1;
  headless::SetTime(plat::TimeMs() + static_cast<uint32_t>((1000 + rate - 1) / rate));
  headless::RunFramePass();
  if (IsLiveWindow(game_) && game_->gameOverStage == 0) headless::DrainMessages();
  if (options_.every > 0 && tick_ % options_.every == 0 && !WritePicture()) {
    pictureFailed_ = true;
    return false;
  }
  return !Ended();
}

void PlaySession::Run() {
  const long limit = options_.ticks > 0 ? options_.ticks : DefaultTickLimit;
  while (tick_ < limit && Step()) {
  }
  if (IsLiveWindow(game_)) log_.Result(*game_, Ended());
}

bool PlaySession::WritePicture() const {
  if (options_.pngFolder.empty() || !IsLiveWindow(game_)) return true;
  char name[32];
  std::snprintf(name, sizeof name, "/tick-%06ld.png", tick_);
  return headless::WritePng(game_->FrameBuffer, options_.pngFolder + name);
}

}  // namespace playtool
