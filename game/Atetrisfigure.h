#pragma once
// ATetrisFigure: the two or three balls the player steers. A figure starts under the board,
// waits or flies up, slides sideways, rotates, and when its way up is blocked it stops on a row
// line and hands its balls to the board. The figure owns its balls until then; they are in the
// window's scene but in no cell. Column and Deuce share the square-board steps kept here.

#include <vector>

class AGameTetris;
class ATetrisBall;

class ATetrisFigure {
 public:
  static constexpr double NormalSpeed = 2.1;
  static constexpr double FastSpeed = 9.1;
  static constexpr double SlideSpeed = 3.01;
  // The nudge that takes a figure off a row or column line.
  static constexpr double Nudge = 0.1;

  // Where a square figure tests its way up, relative to (x, y): its leading ball at
  // (x, y + dy) and, for a pair lying side by side, the second column at (x + dx2, y).
  struct Lead {
    double dy = 0;
    double dx2 = 0;  // 0: no second column
  };

  ATetrisFigure() = default;
  ATetrisFigure(const ATetrisFigure&) = delete;
  ATetrisFigure& operator=(const ATetrisFigure&) = delete;

  // ---- Virtual operations, in slot order -------------------------------------------------
  virtual ~ATetrisFigure();
  virtual void LayoutBalls() = 0;
  virtual void Step() = 0;
  virtual void Land() = 0;
  virtual void MoveLeft() = 0;
  virtual void MoveRight() = 0;
  virtual void Launch() = 0;
  virtual void FastMove();
  virtual void Rotate(int direction) = 0;
  virtual bool Start(AGameTetris* game, double x, double y, bool preview, int colour1, int colour2,
                     int colour3) = 0;

  // ---- Non-virtual operations ------------------------------------------------------------
  // Destroys every ball of the figure.
  void ClearBalls();
  // The colours of the first three balls, -1 for each missing one.
  void GetColours(int& c1, int& c2, int& c3) const;
  // The ball sits on a row line (0.1 allows for the launch nudge).
  bool OnRowLine(const ATetrisBall* ball) const;
  bool AnyAppearing() const;
  bool Sliding() const { return slidingLeft || slidingRight; }

  // ---- Fields, in declared order ---------------------------------------------------------
  double speed = NormalSpeed;
  bool slidingLeft = false;
  bool slidingRight = false;
  bool flying = false;
  bool launchPending = false;
  bool landed = false;
  double x = 0;
  double y = 0;
  AGameTetris* game = nullptr;
  std::vector<ATetrisBall*> balls;

 protected:
  // The game while its window is alive, else null.
  AGameTetris* LiveGame() const;

  // Start of a square figure: `count` balls in a vertical line from the start cell.
  struct StartPlan {
    int count = 0;
    int startCell = 0;
    int burstSize = 0;
    int frameRate = 0;
  };
  bool StartSquare(AGameTetris* g, double px, double py, bool preview,
                   const std::vector<int>& colours, const StartPlan& plan);
  // One tick of flight, slide and landing of a square figure.
  void StepSquare(const Lead& lead);
  // The flight on towards the next row line is open at every leading point.
  bool CanCrossRowLine(const Lead& lead);
  // The launch conditions at every leading point.
  bool CanLaunch(const Lead& lead);
  void LaunchSquare(const Lead& lead);
  // A slide of a square figure one column to the side (-1 left, +1 right).
  void MoveSquare(int side);
  // Plays the landing sound; false (and no sound) when there is nothing to land.
  bool BeginLanding();
  // Puts balls[i] into `cell` (bursting it when the cell is taken or off the board).
  void HandOver(std::size_t i, int cell);
  void FinishLanding();

 private:
  ATetrisBall* MakeBall(AGameTetris* g, int colour) const;
  bool ClearStartCell(AGameTetris* g, int cell, int burstSize);
  void StepFlight(const Lead& lead);
  void StepSlide();
  void StepLanding(const Lead& lead);
  bool UpFree(const Lead& lead);
};
