/*
 * Builds a DialogProgram whose callbacks read the template tables, the settings and the maker's
 * pages at each call, hands it to the engine, then starts the shard pass.
 */
#include "app/EngineLink.h"

#include <utility>

#include "app/AppSettings.h"
#include "app/Globals.h"
#include "app/Templates.h"
#include "engine/DialogProgram.h"
#include "game/Aballstr.h"
#include "game/Okillball.h"

void ConnectDialogProgram() {
  DialogProgram program;
  // A piece number past the eight frame clips gives null instead of reading out of range.
  program.framePiece = [](std::size_t piece) {
    return piece < DialogFrameClips.size() ? DialogFrameClips[piece] : nullptr;
  };
  // -1 stands for no height while the alphabet clip is not live, as before LoadTemplates or after
  // FreeTemplates.
  program.letterHeight = [] {
    const ABallStr* letter = AlphabetClips[0];
    return OGraph::IsLive(letter) ? static_cast<int>(letter->Size.H) : -1;
  };
  program.effectsOn = [] { return EffectsOn; };
  program.gameCode = [] { return static_cast<int>(GameCode); };
  // Read at each call, so a page changed through MakerPages takes effect on the next dialog.
  program.cataloguePage = [] { return settings::MakerPages().catalogue; };
  program.burst = [](OWindow& window, int x, int y, int size, int colour, int count) {
    PlaySoundEffect(SoundButtonBurst);
    BallBurst(&window, x, y, size, colour, false, count);
  };
  program.startShardPass = StartShardPass;
  program.land = [](OGraph& object) {
    // Objects that are not ABallStr are ignored.
    if (auto* sprite = dynamic_cast<ABallStr*>(&object)) sprite->Land();
  };
  SetDialogProgram(std::move(program));
  StartShardPass();
}
