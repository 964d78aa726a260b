#pragma once
// The shared templates: clips, button and ball prototypes and sounds, loaded once at start-up
// and cloned or played by every window. Every template is a persistent object attached to no
// window; users clone it and never attach or destroy the template itself.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ABallStr;
class ATetrisBall;
class OButton;
class OClip;
class OKillBall;

// In loading order. Entries are null until LoadTemplates and again after FreeTemplates.
extern std::array<ABallStr*, 2> AlphabetClips;  // 0: letters of the lines, 1: score digits
extern std::array<OClip*, 5> GameWindowClips;
extern std::array<OClip*, 8> DialogFrameClips;
extern std::array<OClip*, 11> MainWindowClips;
extern std::array<OClip*, 22> CommonClips;
extern std::array<OButton*, 4> ControlPrototypes;
extern std::array<OButton*, 20> ButtonPrototypes;
extern std::array<ATetrisBall*, 7> BallPrototypes;
extern std::array<OKillBall*, 6> BurstBallPrototypes;
// Whole WAV files in memory; an entry stays empty when its file was missing or short.
extern std::array<std::vector<uint8_t>, 10> Sounds;

// Sound numbers.
constexpr int SoundNewBalls = 0;
constexpr int SoundLinePush = 2;
constexpr int SoundBoardCleared = 3;
constexpr int SoundButtonBurst = 5;
constexpr int SoundExplosion = 6;
constexpr int SoundFigureLands = 8;
constexpr int SoundFirstBounce = 9;

// File name patterns, with %d for the file number, as the game writes them.
std::string TemplateFileName(const char* pattern, int number);

// Loads every table in order under the engine lock. A clip that cannot be read throws
// LoadFileError with its file name; the tables loaded before it stay filled.
void LoadTemplates();
// Clears each template's persistence and destroys it, table by table, and empties the sounds.
void FreeTemplates();

// Plays sound `index` from memory when sounds are on and the entry holds data; returns at once,
// and a sound still playing is not cut off (the new one is then lost).
void PlaySoundEffect(int index);
