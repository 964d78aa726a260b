/*
 * Resolves the board after a figure lands or new lines fill in, in timed phases, and explodes the
 * queued balls one at a time. StartResolution sets the number of passes. Each call of ResolveStep
 * waits while balls appear or are pushed, then counts restTicks down on quiet ticks, then runs the
 * next phase: 0 rests the balls and finds matches, 1 rests them all, and 2 ends a pass. The last
 * pass finishes the resolution, and a scoreless one may order new lines. ExplodeStep scores each
 * ball with the shared chainCounter and, once the game has ended, moves the end sequence on.
 */
#include "app/Templates.h"
#include "game/Agametetris.h"
#include "game/Atetrisball.h"
#include "game/Atetrisfigure.h"
#include "game/Okillball.h"

// Each exploded ball scores 10 times this counter and then raises it, so a chain scores 10, 20, 30
// and so on.
int chainCounter = 1;

void AGameTetris::StartResolution(int passes) {
  resolvePasses = passes;
  resolvePhase = 0;
  restTicks = 0;
}

bool AGameTetris::AnyBallIn(uint8_t motionA, uint8_t motionB) const {
  for (const ATetrisBall* ball : cells) {
    if (ball != nullptr && (ball->motion == motionA || ball->motion == motionB)) return true;
  }
  return false;
}

bool AGameTetris::AllBallsQuiet() const {
  const uint8_t rest = RestMotion();
  for (const ATetrisBall* ball : cells) {
    if (ball != nullptr && ball->motion != ATetrisBall::Appearing && ball->motion != rest) {
      return false;
    }
  }
  return true;
}

void AGameTetris::ResolveStep() {
  if (AnyBallIn(ATetrisBall::Appearing, ATetrisBall::Pushed)) return;
  if (restTicks > 0) {
    // Four quiet ticks have to pass between phases; a tick with any ball still moving does not
    // count.
    if (AllBallsQuiet()) --restTicks;
    return;
  }
  RunPhase();
  // The passes only reach zero in the phase that ends a pass, so the resolution finishes right
  // after its last phase 2.
  if (resolvePasses == 0) FinishResolution();
  restTicks = 4;
  // The -1 set by the end of a pass becomes 0 here, so the next pass starts again at matching.
  ++resolvePhase;
}

void AGameTetris::RunPhase() {
  switch (resolvePhase) {
    case 0:
      SetBallsToRest(true);
      FindMatches();
      break;
    case 1:
      SetBallsToRest(false);
      break;
    default:
      --resolvePasses;
      resolvePhase = -1;
      break;
  }
}

void AGameTetris::FinishResolution() {
  for (ATetrisBall* ball : cells) {
    if (ball == nullptr) continue;
    ball->motion = ATetrisBall::Idle;
    ball->SetVelocity(0, 0, 0);
    ball->fresh = false;
  }
  CheckClearedColours();
  readyForNextFigure = true;
  MissCheck();
}

void AGameTetris::MissCheck() {
  if (score != scoreAtLanding) return;
  const int d = missCountdown;
  --missCountdown;
  // The countdown falls on every scoreless resolution and lines are added only when it had already
  // reached zero: from 2, the third such resolution adds lines and sets it back to 2.
  if (d <= 0) {
    missCountdown = 2;
    // Fewer colours in play give more lines: with 4 colours, 3 lines are added.
    AddLines(7 - coloursInPlay);
  }
}

void AGameTetris::AddLines(int n) {
  // A new order replaces any count of lines still pending.
  linesLeft = n;
  linesTotal = n;
  addingLines = true;
}

void AGameTetris::AddScoreForBall() {
  score += 10 * chainCounter;
  ++chainCounter;
  ShowScore();
}

void AGameTetris::ExplodeStep() {
  if (explosionQueue.empty() || !pushList.empty()) return;
  const int d = explodeCountdown--;
  // The countdown is read before it falls, so with an interval of 3 there are three calls that
  // return and then one that explodes: one ball every fourth call.
  if (d >= 1) return;
  const int index = explosionQueue.front();
  explosionQueue.pop_front();
  ATetrisBall* ball = BallAt(index);
  if (ball != nullptr) {
    BallBurst(this, ball->Position.X, ball->Position.Y, 7, ball->colour, false, 0);
  }
  if (gameOverStage == 0) AddScoreForBall();
  RemoveBall(index);
  PlaySoundEffect(SoundExplosion);
  if (gameOverStage > 0) AdvanceEndSequence();
  explodeCountdown = explodeInterval;
}

void AGameTetris::AdvanceEndSequence() {
  const int before = gameOverStage++;
  // Starting from stage 1, the fifth explosion of the end sequence is the one that finds before at
  // 5 and hands the result to the UI thread.
  if (before > 4 && !endShown) {
    endShown = true;
    PostWakeUp();
  }
}
