#pragma once
// ATetrisBall: one ball of the board or of a figure. Balls are made by cloning the ball
// prototypes (one per colour) and belong to the game they were cloned for. The motion rules
// (settling, gliding, winking) are added by the game itself; this class holds the ball's data.

#include <cstdint>

#include "graphics/Oclip.h"

class AGameTetris;

class ATetrisBall : public OClip {
 public:
  // Motion states.
  static constexpr uint8_t Idle = 0;
  static constexpr uint8_t Appearing = 1;
  static constexpr uint8_t Settling = 2;
  static constexpr uint8_t Rising = 3;
  static constexpr uint8_t Pushed = 4;
  static constexpr uint8_t HexStep = 5;
  static constexpr uint8_t HexSettling = 6;
  static constexpr uint8_t Docking = 7;

  // Frames of a ball clip.
  static constexpr int RestFrame = 9;
  static constexpr int PreviewFrame = 7;

  ATetrisBall() = default;

 protected:
  ~ATetrisBall() override = default;

 public:
  // Copies every field but targetCell.
  ATetrisBall* Clone() override;

  // ---- Fields, in declared order ---------------------------------------------------------
  int targetCell = 0;     // cell the ball glides to (gliding states only)
  uint8_t winkPhase = 0;  // 0 none, 1 closing, 2 opening
  AGameTetris* game = nullptr;
  bool visited = false;  // group search mark
  int colour = 0;        // prototype number 0 to 6
  bool fresh = false;    // came from the figure that landed last
  uint8_t motion = Idle;
};
