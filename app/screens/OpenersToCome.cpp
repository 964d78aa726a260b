#include "app/screens/OpenersToCome.h"

// FIXME: the options window is not built yet; the options button opens nothing.
OKillWindowButton* OpenOptionsWindow(OKillWindowButton* /*game*/, int /*speedSetting*/) {
  return nullptr;
}

// FIXME: the scores window is not built yet; the scores button opens nothing.
OKillWindowButton* OpenScoresWindow(OKillWindowButton* /*game*/, int /*category*/) {
  return nullptr;
}

// FIXME: the result window is not built yet; a scored game stays at its end until the player
// starts a new one or leaves.
OKillWindowButton* OpenResultWindow(OKillWindowButton* /*game*/, int /*score*/, int /*bonus*/,
                                    int /*skillLevel*/) {
  return nullptr;
}
