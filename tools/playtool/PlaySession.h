#pragma once
// One game played in virtual time on the headless backend, the engine of the playing tool: the
// templates are loaded, a game window of the chosen type opens, and every step runs one pass of
// the frame thread (one game tick) after the keys of that tick: from a key file, or from the
// bot player. The game's events are recorded as JSON lines; the window can be written as PNG
// pictures as it goes. The same seed and keys give the same game, line for line.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/Abotplayer.h"
#include "tools/playtool/EventLog.h"
#include "tools/playtool/KeyScript.h"

class AGameTetris;

namespace playtool {

struct PlayOptions {
  int type = 0;  // 0 Column, 1 Deuce
  uint32_t seed = 1;
  int speed = 1;   // 0 to 4
  int skill = 0;   // 0 Novice, 1 Expert, 2 Master
  long ticks = 0;  // the most ticks to play; 0 for the default limit
  std::vector<KeyEvent> keys;
  bool bot = false;
  std::string pngFolder;  // empty: no pictures
  long every = 0;         // write a picture every this many ticks
  // A saved-game file to play on from instead of a new game; the seed then starts the
  // randomness where the game is taken up.
  std::string loadFile;
};

class PlaySession {
 public:
  static constexpr long DefaultTickLimit = 200000;

  explicit PlaySession(PlayOptions options, std::ostream* echo = nullptr);
  ~PlaySession();
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;

  // Loads the templates and opens the game. False with a message in `error` when it cannot.
  bool Start(std::string& error);
  // Plays one tick. False once the game is over (its last ball has exploded), the window
  // has gone or a picture could not be written.
  bool Step();
  // Plays until the game is over or the tick limit is reached, then writes the result line.
  void Run();

  AGameTetris* Game() const { return game_; }
  const EventLog& Log() const { return log_; }
  long Tick() const { return tick_; }
  bool Ended() const;
  // A picture could not be written; the game stopped there.
  bool PictureFailed() const { return pictureFailed_; }

 private:
  bool LoadFile(std::string& error);
  void ApplyKeys();
  void ApplyBotKeys();
  void SetKey(int key, bool down);
  bool WritePicture() const;

  PlayOptions options_;
  EventLog log_;
  ABotPlayer bot_;
  AGameTetris* game_ = nullptr;
  std::size_t nextKey_ = 0;
  long tick_ = 0;
  bool templatesLoaded_ = false;
  bool pictureFailed_ = false;
};

}  // namespace playtool
