/*
 * Loads every shared template once and frees it at the end. Each table is filled entry by entry
 * from numbered files named by TemplateFileName; clips stay still and persistent, buttons are read
 * once as a plain clip first so a missing file throws instead of giving empty frames, and balls
 * are checked for enough frames. Sounds are whole files in memory. FreeTemplates undoes each
 * table, clearing persistence before destroying.
 */
#include "app/Templates.h"

#include <cstdio>
#include <fstream>
#include <mutex>

#include "app/Globals.h"
#include "controls/Obutton.h"
#include "engine/EngineGlobals.h"
#include "engine/platform/Platform.h"
#include "game/Aballstr.h"
#include "game/Atetrisball.h"
#include "game/Okillball.h"
#include "graphics/Clipfile.h"
#include "graphics/Oclip.h"

std::array<ABallStr*, 2> AlphabetClips{};
std::array<OClip*, 5> GameWindowClips{};
std::array<OClip*, 8> DialogFrameClips{};
std::array<OClip*, 11> MainWindowClips{};
std::array<OClip*, 22> CommonClips{};
std::array<OButton*, 4> ControlPrototypes{};
std::array<OButton*, 20> ButtonPrototypes{};
std::array<ATetrisBall*, 7> BallPrototypes{};
std::array<OKillBall*, 6> BurstBallPrototypes{};
std::array<std::vector<uint8_t>, 10> Sounds{};

namespace {

// Frame rate given to the ButtonPrototypes; the ControlPrototypes pass 0 and keep the button's own
// rate.
constexpr int ButtonPrototypeFrameRate = 6;

// A loaded clip that stands still and stays out of sight until it is cloned.
template <typename Clip>
Clip* LoadStillClip(const std::string& name, bool hidden) {
  auto* clip = new Clip;
  LoadClipFile(clip, name);  // destroys the clip and throws when the file cannot be read
  // A rate of 0 keeps the template on its first frame; clones set their own rate.
  clip->FrameRate = 0;
  if (hidden) clip->SetVisible(false);
  // Persistent, so the template survives without a window; FreeTable and LoadBallPrototype clear
  // this before destroying.
  clip->SetPersistent(true);
  return clip;
}

template <typename Clip, std::size_t N>
void LoadClipTable(std::array<Clip*, N>& table, const char* pattern) {
  for (std::size_t i = 0; i < N; ++i) {
    // Entry i reads file i, e.g. "clp\AllWnd\%d.clp" with i = 3 gives "clp\AllWnd\3.clp".
    table[i] = LoadStillClip<Clip>(TemplateFileName(pattern, static_cast<int>(i)), true);
  }
}

// A button gives itself empty frames when its file cannot be read; a prototype must not, so the
// file is read once on its own first.
void RequireClipFile(const std::string& name) {
  // The probe is only for the throw; it is destroyed right after a successful read.
  auto* probe = new OClip;
  LoadClipFile(probe, name);
  probe->Destroy();
}

template <std::size_t N>
void LoadButtonTable(std::array<OButton*, N>& table, const char* pattern, int hoverFrame,
                     int pressedFrame, int frameRate) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::string name = TemplateFileName(pattern, static_cast<int>(i));
    RequireClipFile(name);
    // Hover frame and pressed frame come from the caller: 1 and 1 for controls, 1 and 4 for
    // buttons.
    auto* button = new OButton("", name, 0, hoverFrame, pressedFrame, false);
    button->SetPersistent(true);
    if (frameRate > 0) button->FrameRate = frameRate;
    table[i] = button;
  }
}

// A ball grows through frames 0 to 9 and rests on frame 9; with fewer frames it would never
// finish appearing and the game would wait for it for ever.
ATetrisBall* LoadBallPrototype(const std::string& name) {
  auto* ball = LoadStillClip<ATetrisBall>(name, false);
  if (ball->ChildCount >= ATetrisBall::MinFrames) return ball;
  // Persistence is cleared first so that Destroy removes the rejected ball, then the load fails
  // like an unreadable file.
  ball->SetPersistent(false);
  ball->Destroy();
  throw LoadFileError(name);
}

void LoadBalls() {
  for (std::size_t i = 0; i < BallPrototypes.size(); ++i) {
    // Seven ball colours, files ball0 to ball6; colour equals the file number.
    auto* ball = LoadBallPrototype(TemplateFileName("clp\\Balls\\ball%d.clp", int(i)));
    ball->colour = static_cast<int>(i);
    ball->SetVelocity(0, 0, 0);
    BallPrototypes[i] = ball;
  }
  // Shards reuse the first six ball files, ball0 to ball5, and are loaded without the frame check.
  for (std::size_t i = 0; i < BurstBallPrototypes.size(); ++i) {
    auto* shard =
        LoadStillClip<OKillBall>(TemplateFileName("clp\\Balls\\ball%d.clp", int(i)), false);
    shard->colour = static_cast<int>(i);
    shard->secondLevel = true;
    shard->SetVelocity(0, 0, 0);
    BurstBallPrototypes[i] = shard;
  }
}

std::vector<uint8_t> ReadWholeFile(const std::string& name) {
  // Opened at the end so that tellg gives the file size at once.
  std::ifstream file(PlaceFileName(name), std::ios::binary | std::ios::ate);
  if (!file) return {};
  const std::streamoff size = file.tellg();
  // An empty file, like a missing or short one, leaves an empty entry, which PlaySoundEffect
  // skips.
  if (size <= 0) return {};
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
  file.seekg(0);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
  return bytes;
}

void LoadSounds() {
  for (std::size_t i = 0; i < Sounds.size(); ++i) {
    // Sound files are read leniently: unlike clips, a missing one does not stop the load.
    Sounds[i] = ReadWholeFile(TemplateFileName("wav\\%d.wav", static_cast<int>(i)));
  }
}

template <typename T, std::size_t N>
void FreeTable(std::array<T*, N>& table) {
  for (T*& entry : table) {
    // Entries never loaded, or already gone, are only reset to null.
    if (OGraph::IsLive(entry)) {
      entry->SetPersistent(false);
      entry->Destroy();
    }
    // Nulling every entry makes a second FreeTemplates, or a read after it, see an empty table.
    entry = nullptr;
  }
}

}  // namespace

std::string TemplateFileName(const char* pattern, int number) {
  // snprintf cuts a name longer than 63 characters and always ends it with a terminator.
  char name[64];
  std::snprintf(name, sizeof name, pattern, number);
  return name;
}

void LoadTemplates() {
  std::lock_guard lock(EngineLock);
  // The order matters for failures: a throw leaves the earlier tables filled and the later ones
  // null.
  LoadClipTable(AlphabetClips, "clp\\Alphabet\\%d.clp");
  LoadClipTable(GameWindowClips, "clp\\WndTetris\\%d.clp");
  LoadClipTable(DialogFrameClips, "clp\\AllWnd\\%d.clp");
  LoadClipTable(MainWindowClips, "clp\\MainWnd\\%d.clp");
  LoadClipTable(CommonClips, "clp\\%d.clp");
  LoadButtonTable(ControlPrototypes, "clp\\Controls\\%d.clp", 1, 1, 0);
  LoadButtonTable(ButtonPrototypes, "clp\\Buttons\\%d.clp", 1, 4, ButtonPrototypeFrameRate);
  LoadBalls();
  LoadSounds();
}

void FreeTemplates() {
  std::lock_guard lock(EngineLock);
  FreeTable(AlphabetClips);
  FreeTable(GameWindowClips);
  FreeTable(DialogFrameClips);
  FreeTable(MainWindowClips);
  FreeTable(CommonClips);
  FreeTable(ControlPrototypes);
  FreeTable(ButtonPrototypes);
  FreeTable(BallPrototypes);
  FreeTable(BurstBallPrototypes);
  // Sounds are plain data and are only cleared.
  for (auto& sound : Sounds) sound.clear();
}

void PlaySoundEffect(int index) {
  // Sound off, or an index outside 0 to 9, returns without playing; index 10 is rejected.
  if (!SoundOn || index < 0 || index >= static_cast<int>(Sounds.size())) return;
  if (Sounds[index].empty()) return;
  plat::PlaySoundData(Sounds[index]);
}
