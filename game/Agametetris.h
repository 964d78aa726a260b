#pragma once
// AGameTetris: one game of Column or Deuce. This class holds the board (180 cells owning their
// balls), the colours still in play, the resolution that blows up groups and lets the balls
// rise, and the score. Its operations are split by concern: geometry and cells
// (AgametetrisBoard.cpp), the group search (AgametetrisMatch.cpp), the resolution cycle and
// explosions (AgametetrisResolve.cpp), and the colour check (AgametetrisColours.cpp). Everything
// runs tick by tick inside the window's Tick, so a test can drive it without a display.
//
// The game flow is split the same way: starting, restarting and ending a game
// (AgametetrisFlow.cpp), the game step of each tick (AgametetrisTick.cpp) and the steps an
// observer watches (AgametetrisWatch.cpp), the keys and the work handed to the UI thread
// (AgametetrisKeys.cpp), button commands (AgametetrisCommands.cpp), the windows the game opens
// (AgametetrisScreens.cpp), its files (AgametetrisSaved.cpp) and making a game window
// (AgametetrisOpen.cpp).

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "game/Agamewindow.h"

class AGameEvents;
struct SavedGame;
class ATetrisBall;
class ATetrisFigure;

// Points per exploded ball are 10 x chainCounter; it then grows by one. A new figure sets it
// back to 1.
extern int chainCounter;

class AGameTetris : public AGameWindow {
 public:
  static constexpr int Columns = 10;
  static constexpr int Rows = 18;
  static constexpr int CellCount = Columns * Rows;
  static constexpr int CellSize = 32;
  static constexpr int ColourCount = 6;
  static constexpr int NoCell = -1;

  // IsCellFree directions.
  static constexpr int Up = 0;
  static constexpr int Left = 1;
  static constexpr int Right = 2;
  static constexpr int UpLeft = 3;
  static constexpr int UpRight = 4;
  static constexpr int Self = 5;
  static constexpr int Down = 6;
  static constexpr int DownLeft = 7;
  static constexpr int DownRight = 8;

  struct Point {
    int x = 0;
    int y = 0;
  };

  // Game types and skill levels.
  static constexpr int Column = 0;
  static constexpr int Deuce = 1;
  static constexpr int Triad = 2;
  static constexpr int Novice = 0;
  static constexpr int Expert = 1;
  static constexpr int Master = 2;

  // The four game keys, by action, and their defaults (the arrow keys).
  enum KeyAction { KeyLeft, KeyRight, KeyRotate, KeyFast };
  static constexpr std::array<int, 4> DefaultKeys = {37, 39, 40, 38};
  // The fixed pad controls beside the four bound keys (AgametetrisPad.cpp): what a pad key
  // stands for (a KeyAction, PadPause or PadHelp), or NoPadControl. A pad key the player bound
  // to an action is that action's alone.
  static constexpr int PadPause = 4;
  static constexpr int PadHelp = 5;
  static constexpr int NoPadControl = -1;

  // The windows the game opens over itself.
  enum class Screen {
    Help,
    Menu,
    Options,
    Scores,
    Result,
    QuitQuestion,
    SwitchQuestion,
    NewGameQuestion
  };

  enum class OpenFailure { None, NotCreated, ClipsMissing };

  AGameTetris();

 protected:
  ~AGameTetris() override;

 public:
  // ---- Overrides -------------------------------------------------------------------------
  bool DestroyScene() override;
  // The game step (unless paused), then the window's own tick.
  void Tick(uint32_t now) override;
  // Pending work handed over by the frame thread, then the game keys.
  void OnKeyDown(int key, int32_t x, int32_t y) override;
  // Asks whether to quit; the window closes only once the game has been saved.
  void OnClose(bool& allow) override;
  // Saves as a confirmed quit saves, at once: the board is not waited for.
  void OnEndSession() override;
  // A new game in the same window.
  void Restart() override;
  // Runs on the frame thread: sets flags, stores a deferred action, posts the wake-up.
  void OnCommand(OControl* sender, uint16_t code) override;
  // The pause lines stand over the board.
  plat::Rect PauseArea() override;

  // ---- Slots added by AGameTetris, in slot order -----------------------------------------
  virtual void CollectGroup(int column, int row, int colour);
  virtual Point CellOrigin(int index);
  virtual bool IsCellFree(double x, double y, int direction);
  virtual int CellAt(double x, double y);
  virtual int SnapX(int x);
  virtual int SnapY(int y);
  virtual int BoardTop();
  virtual int BoardLeft();
  virtual int BoardRight();
  virtual int NeighbourIndex(int index, int direction);

  // ---- Cells and colours (AgametetrisBoard.cpp) ------------------------------------------
  // The ball in cell `index`, or null for an empty cell or an index off the board.
  ATetrisBall* BallAt(int index) const;
  // The cell of a point on the board, or NoCell for a point off it (unlike CellAt, which
  // wraps a point right of the board into the next row).
  int BoardCellAt(double x, double y);
  // A clone of the prototype in colour slot `slot`, belonging to this game and in its scene.
  ATetrisBall* NewBall(int slot);
  // The colour slot in play that holds prototype `colour`; slot 0 when none does.
  int SlotOfColour(int colour) const;
  // rand15() mod coloursInPlay (slot 0 when no colour is left).
  int RandomColourSlot() const;
  // Puts a ball that leaves a figure into cell `index`, at rest on the cell's origin. A cell
  // off the board or taken makes the ball burst instead (no score); the board's ball stays.
  // False when the ball burst.
  bool SettleBall(ATetrisBall* ball, int index);
  // Bursts the ball (size, its colour, at its position) and destroys it.
  void BurstBall(ATetrisBall* ball, int size);
  // Destroys the ball in cell `index` and empties the cell.
  void RemoveBall(int index);
  // Empties cell `index` and bursts its ball (size, its colour, at its position); nothing for
  // an empty cell.
  void BurstBallIn(int index, int size);
  // Gives the ball to the empty cell `index` where it stands; its own motion takes it there.
  // False, and nothing changes, for a cell off the board or taken.
  bool PlaceBall(ATetrisBall* ball, int index);
  // The ball in cell `from` now belongs to cell `to`, which it is on its way to.
  void MoveBall(int from, int to);
  // The ball in cell `from` rises into the cell above; explosions waiting for it follow it.
  void RiseBall(int from);
  // The current figure has handed its balls to the board: the next game step starts their
  // resolution.
  void FigureHasLanded();
  // The occupied cells' balls in index order.
  std::vector<ATetrisBall*> BoardBalls() const;

  // ---- Matching and resolution -----------------------------------------------------------
  void FindMatches();
  void StartResolution(int passes);
  void ResolveStep();
  void ExplodeStep();
  void CheckClearedColours();
  void AddScoreForBall();
  // Orders n lines to be pushed in at the top.
  void AddLines(int n);
  // The game's part of a tick, which Tick runs before the window's scene: the figure's step, a
  // landing turned into a resolution, the board's step, then the next figure or the end. False
  // when the game has just ended with a cleared board (the window's scene is then not ticked).
  bool GameStep(uint32_t now);

  // ---- Game flow (AgametetrisFlow.cpp, AgametetrisOpen.cpp) -------------------------------
  // Called once after construction: the board view, the keys, the scene, then a saved game or
  // a new one. False when the scene could not be opened.
  bool StartGame(std::unique_ptr<ATetrisFigure> figure, std::unique_ptr<ATetrisFigure> preview,
                 int type);
  void ResetGame();
  void NewGame();
  void NextFigure();
  // Ends the game: every ball left explodes, or with an empty board the result is asked for.
  // Once per game.
  void EndGame();
  // The game has ended and its last line push and explosion are done.
  bool EndSequenceOver() const;
  // 1000 shuffling swaps of random entries.
  static void ShuffleQueue(std::deque<int>& queue);
  // Shuffles each row of ten entries of a list laid out row by row.
  static void ShuffleRows(std::vector<int>& list);
  // Ticks per second of a speed setting.
  static int32_t SpeedRate(int setting);
  // The figure class of a game type (null for a type without one).
  static std::unique_ptr<ATetrisFigure> MakeFigure(int type);
  // The creation parameters of a game window.
  static void SetCreationParameters();
  // Region, title, placement and GameCode of a constructed game window, then StartGame.
  bool BeginGame(int type);
  // Constructs and starts a game window as the start-up loop does; null on failure.
  static AGameTetris* OpenGame(int type, OpenFailure& failure);

  // ---- Files (AgametetrisSaved.cpp) ------------------------------------------------------
  void SaveGame();
  bool LoadGame();
  void LoadKeys();
  void SaveKeys();
  // The game as it stands, as the saved-game file holds it.
  SavedGame SavedRecord() const;
  // Plays on from a record: board, colours, score, countdown, level, speed and both figures.
  // False when the record gives no game to play on (an empty board, no room for its figure):
  // the board is then empty and the caller starts a new game.
  bool TakeSavedGame(const SavedGame& record);
  // Top-left of the first preview ball of a game type.
  static Point PreviewPlace(int type);

  // Top10 category of this game: game code * 10 + skill level + 1.
  int TopCategory() const;
  // The colours in play, slot by slot.
  std::vector<int> ColoursInPlay() const;

  // ---- Fields, in declared order ---------------------------------------------------------
  std::array<ATetrisBall*, CellCount> cells{};
  std::array<ATetrisBall*, ColourCount> colourSlots{};
  int coloursInPlay = ColourCount;
  std::deque<int> explosionQueue;
  int groupSize = 0;
  int resolvePasses = 0;
  int resolvePhase = 0;
  int restTicks = 0;
  int explodeCountdown = 0;
  int explodeInterval = 5;
  bool readyForNextFigure = false;
  std::unique_ptr<ATetrisFigure> figure;
  std::unique_ptr<ATetrisFigure> previewFigure;
  int missCountdown = 1;
  int scoreAtLanding = 0;
  bool figureLanded = false;
  bool addingLines = false;
  int linesLeft = 0;
  int linesTotal = 0;
  std::vector<int> pushList;
  int gameOverStage = 0;
  bool endShown = false;
  // Flow fields, in the order of their table.
  int gameType = Column;
  int initialRows = 4;
  bool initialFill = false;
  std::deque<int> newBallCells;
  std::deque<int> newBallColours;
  int newBallDelay = 0;
  int lastPushY = 0;
  uint32_t lastWinkTime = 0;
  bool savePending = false;
  bool closeAllowed = false;
  // The keys belong to the window: set once here, loaded from the key file, kept by Restart.
  std::array<int, 4> keys = DefaultKeys;
  // One-shot marks: the result is shown once per game end, the skill question once per change.
  bool resultAsked = false;
  bool skillQuestionAsked = false;
  bool endGameRun = false;
  int endReason = 0;
  // The skill level the game ended at: its result is filed under it, whatever the options
  // change while the last balls explode.
  int playedLevel = 0;
  // A quit asked for by a close: it waits for its question, leaving NextScreen to a switch of
  // game type that may already be under way.
  bool quitRequested = false;
  // The screen a switch of game type asked for, which its question confirms.
  int32_t switchTarget = 0;
  // Told what happens in the game, when set.
  AGameEvents* events = nullptr;

  // What a pad key stands for in the game: a KeyAction, PadPause, PadHelp or NoPadControl.
  int PadControlOf(int key) const;

 protected:
  // Opens one of the windows the game opens over itself (AgametetrisScreens.cpp).
  virtual void OpenScreen(Screen screen);
  // The rest state of a ball during a resolution, and whether a ball takes it.
  virtual uint8_t RestMotion() const;
  // Every board ball that is not Appearing (or every one) to its rest state.
  virtual void SetBallsToRest(bool sparedAppearing);
  // Queues the ball in (column, row) into the group being collected; false when the cell is off
  // the board, empty, already visited or of another colour (the search stops there).
  bool JoinGroup(int column, int row, int colour);

 private:
  bool AnyBallIn(uint8_t motionA, uint8_t motionB) const;
  bool AllBallsQuiet() const;
  void RunPhase();
  void FinishResolution();
  void MissCheck();
  void AdvanceEndSequence();
  bool ColourPresent(int colour, const std::array<int, 3>& previewColours) const;
  void RemoveColourSlot(int slot);

  // Game step (AgametetrisTick.cpp, AgametetrisWatch.cpp).
  void StepFigure();
  void WinkStep(uint32_t now);
  bool BoardStep();
  void ResolveWatched();
  void ExplodeWatched();
  bool KeyHeldDown(int key) const;
  // The action's bound key or one of its fixed pad keys is held.
  bool ActionHeld(KeyAction action) const;
  // Refreshes the states of the keys ActionHeld reads for the two moves, and of no other key.
  void PollMoveKeys();
  void SteerFigure();
  void PushOneBall();
  bool LinesStep();
  void PlanLinePush();
  bool PlaceNewBalls();
  void PlaceNewBall(int cell, int slot);
  bool BoardQuiet() const;
  void RequestQuit();
  bool NextFigureOrLeave();
  void BeginLeave();
  // Every ball of the board and both figures gone, the game reset (AgametetrisSaved.cpp).
  void ClearForLoad();
  // UI-thread work (AgametetrisKeys.cpp).
  void ShowResultOnce();
  void AnswerLeaveRequest();
  void AskSkillChangeOnce();
  void FinishLeave();
  void GameKey(int key);
  static bool ActsWhilePaused(int key);
  // Commands and their deferred actions (AgametetrisCommands.cpp).
  void NewGameCommand();
};
