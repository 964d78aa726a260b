#pragma once
// AGameTetris: one game of Column or Deuce. This class holds the board (180 cells owning their
// balls), the colours still in play, the resolution that blows up groups and lets the balls
// rise, and the score. Its operations are split by concern: geometry and cells
// (AgametetrisBoard.cpp), the group search (AgametetrisMatch.cpp), the resolution cycle and
// explosions (AgametetrisResolve.cpp), and the colour check (AgametetrisColours.cpp). Everything
// runs tick by tick inside the window's Tick, so a test can drive it without a display.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "game/Agamewindow.h"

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

  AGameTetris();

 protected:
  ~AGameTetris() override;

 public:
  // ---- Overrides -------------------------------------------------------------------------
  bool DestroyScene() override;
  void Tick(uint32_t now) override;
  // The side panel's buttons are not built yet, so no command reaches the game.
  void OnCommand(OControl* sender, uint16_t code) override;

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
  // The part of the game step the rules make: the figure's step, a landing turned into a
  // resolution, the resolution step and the explosion step.
  void PlayStep();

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

 protected:
  // The rest state of a ball during a resolution, and whether a ball takes it.
  virtual uint8_t RestMotion() const;
  // Every board ball that is not Appearing (or every one) to its rest state.
  virtual void SetBallsToRest(bool sparedAppearing);

 private:
  bool AnyBallIn(uint8_t motionA, uint8_t motionB) const;
  bool AllBallsQuiet() const;
  void RunPhase();
  void FinishResolution();
  void MissCheck();
  void AdvanceEndSequence();
  bool ColourPresent(int colour, const std::array<int, 3>& previewColours) const;
  void RemoveColourSlot(int slot);
};
