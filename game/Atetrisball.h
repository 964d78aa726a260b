#pragma once
// ATetrisBall: one ball of the board or of a figure. Balls are made by cloning the ball
// prototypes (one per colour) and belong to the game they were cloned for. Each ball moves
// itself on its own Tick (AtetrisballMotion.cpp): it appears, rises into gaps, glides to a
// cell and winks; the game only sets its motion state and velocity.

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
  static constexpr int WinkFrame = 6;
  static constexpr int MinFrames = 10;

  // Pixels per tick of every rise and glide.
  static constexpr double StepSpeed = 5.001;

  ATetrisBall() = default;

 protected:
  ~ATetrisBall() override = default;

 public:
  // Copies every field but targetCell.
  ATetrisBall* Clone() override;
  // Wink and motion step, then the clip's own step (velocity and frames).
  void Tick(uint32_t time) override;

  // Sets off to the origin of cell `target` at StepSpeed; with from != -1 the board cell
  // `target` takes the ball from cell `from` at once.
  void GlideToCell(int target, int from);
  // Glides one row down after a line push; the caller moves the cell reference.
  void PushToCell(int target);

  // ---- Fields, in declared order ---------------------------------------------------------
  int targetCell = 0;     // cell the ball glides to (gliding states only)
  uint8_t winkPhase = 0;  // 0 none, 1 closing, 2 opening
  AGameTetris* game = nullptr;
  bool visited = false;  // group search mark
  int colour = 0;        // prototype number 0 to 6
  bool fresh = false;    // came from the figure that landed last
  uint8_t motion = Idle;

 private:
  // The game the ball belongs to while it is alive, else null.
  AGameTetris* LiveGame() const;
  void StepWink(uint32_t time);
  void StepMotion();
  void StepGlide();
  void StepRise();
  void StepSettle();
  // The diagonal step up of the hexagonal board (AtetrisballHex.cpp).
  void StepHexSettle();
};
