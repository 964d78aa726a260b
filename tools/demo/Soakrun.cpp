/*
 * Runs the soak in the parent process and plays each game in a child. Run takes the game numbers
 * in order and has PlayInChild start this program with --play, so PlaySoakGame runs one SoakGame
 * in the shared program folder. JudgeGame then judges the child's exit code, error output and
 * report line, and CheckFiles checks the folder's files. savedScores carries, per game type, the
 * score the next game with saving on must start with, so the games must run in number order. Every
 * game prints one line, followed by its faults and its output when it failed.
 */
#include "tools/demo/Soakrun.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <utility>

#include "app/screens/Owndmenu.h"
#include "data/Settings.h"
#include "data/Top10.h"
#include "engine/platform/headless/Headless.h"
#include "tools/demo/Demoplace.h"
#include "tools/demo/Soakchecks.h"

namespace demo {

namespace {

constexpr const char* LevelNames[] = {"Novice", "Expert", "Master"};
// A summary line after this many games.
constexpr int ProgressEvery = 50;
// A game that stops making progress is ended after this much of the program's time.
constexpr uint32_t IdleLimitMs = 30 * 60 * 1000;

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The report line among the child's output lines; false when there is none.
bool FindReport(const std::string& output, SoakReport& report) {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    // The first line that parses as a report is taken; the child also prints other lines, such as
    // soak-failure.
    if (SoakReport::Parse(line, report)) return true;
  }
  return false;
}

std::string GameTitle(int n, const SoakPlan& plan) {
  return "game " + std::to_string(n) + ": " +
         OWndMenu::EntryTexts[static_cast<std::size_t>(plan.type)] + " " + LevelNames[plan.skill] +
         " speed " + std::to_string(plan.speed) + ", saving " + (plan.saving ? "on" : "off");
}

}  // namespace

std::string SoakTotals::Line() const {
  return "soak: " + std::to_string(games) + " games, " + std::to_string(ticks) + " ticks, " +
         std::to_string(explosions) + " explosions, " + std::to_string(resumed) +
         " saves resumed, " + std::to_string(failures) + " failures";
}

SoakRun::SoakRun(std::string folder, std::string self, std::string sealtool, std::ostream& out)
    : folder_(std::move(folder)),
      self_(std::move(self)),
      sealtool_(std::move(sealtool)),
      out_(out) {}

int SoakRun::PlayInChild(int n, std::string& output, std::string& errors) const {
  // Every game writes the same two files and they are truncated on open, so only the last game's
  // output stays in the folder.
  const std::string outFile = folder_ + "/game.out";
  const std::string errFile = folder_ + "/game.err";
  const int code =
      RunWithOutput(self_, {"--play", std::to_string(n), "--folder", folder_}, outFile, errFile);
  output = ReadWhole(outFile);
  errors = ReadWhole(errFile);
  return code;
}

std::vector<std::string> SoakRun::JudgeGame(const SoakPlan& plan, int exitCode,
                                            const std::string& errors, const std::string& output,
                                            std::array<int32_t, 3>& savedScores, SoakReport& report,
                                            bool& resumed) {
  std::vector<std::string> faults;
  resumed = false;
  // A reference: changing saved changes the expectation for the next game of this type.
  int32_t& saved = savedScores[static_cast<std::size_t>(plan.type)];
  if (exitCode != 0) faults.push_back("exit code " + std::to_string(exitCode));
  if (const std::string sanitizer = SanitizerReport(errors); !sanitizer.empty()) {
    faults.push_back("sanitizer: " + sanitizer);
  }
  if (!FindReport(output, report)) {
    faults.push_back("no report");
    // Without a report the saved state is unknown, so the next saving game of this type is not
    // checked for its start score.
    if (plan.saving) saved = -1;
    return faults;
  }
  if (report.liveAfter != report.liveBefore) {
    faults.push_back("scene objects " + std::to_string(report.liveBefore) + " before, " +
                     std::to_string(report.liveAfter) + " after");
  }
  // With saving on the game starts from what the last game of its type with saving on left.
  const int32_t expected = plan.saving ? saved : 0;
  // A saved value of -1 skips the check. Example: game 1 (type 1, saving on) leaves at 120 points,
  // which sets savedScores[1] to 120; game 4 (type 1, saving on) must then start with 120, and it
  // counts as resumed.
  if (expected >= 0 && report.startScore != expected) {
    faults.push_back("started with " + std::to_string(report.startScore) + " points, not " +
                     std::to_string(expected));
  }
  // A start of 0 that was expected and met is not counted as a resume.
  resumed = plan.saving && expected > 0 && report.startScore == expected;
  // Any fault in this game makes the next expectation unknown; file faults are not included. A
  // game with saving off leaves the expectation as it was.
  if (plan.saving) saved = faults.empty() ? report.quitScore : -1;
  return faults;
}

std::vector<std::string> SoakRun::CheckFiles() const {
  std::vector<std::string> faults;
  // Checked after every game against the shared folder, so a file broken by an earlier game is
  // reported again after each later game.
  for (const std::string& file : UnopenedDataFiles(ProgramFolder(), sealtool_)) {
    faults.push_back("sealtool cannot open " + file);
  }
  for (const std::string& entry : OverfullCategories(ProgramFolder() + "/table.dat")) {
    faults.push_back("Top10 over ten records: " + entry);
  }
  return faults;
}

SoakTotals SoakRun::Run(int count) {
  SoakTotals totals;
  // All zero, so the first saving game of each type must start with no points.
  std::array<int32_t, 3> savedScores{};
  for (int n = 0; n < count; ++n) {
    const SoakPlan plan = SoakPlan::ForGame(n);
    std::string output, errors;
    const int code = PlayInChild(n, output, errors);
    SoakReport report;
    bool resumed = false;
    std::vector<std::string> faults =
        JudgeGame(plan, code, errors, output, savedScores, report, resumed);
    // File faults are added after judging, so they do not change the saved expectations.
    for (std::string& fault : CheckFiles()) faults.push_back(std::move(fault));
    ++totals.games;
    totals.ticks += report.ticks;
    totals.explosions += report.explosions;
    totals.resumed += resumed ? 1 : 0;
    out_ << GameTitle(n, plan) << ": " << (resumed ? "taken up, " : "") << "score " << report.score
         << ", " << report.ticks << " ticks, " << report.explosions << " explosions"
         << (report.left ? ", left" : "") << std::endl;
    if (!faults.empty()) {
      ++totals.failures;
      for (const std::string& fault : faults) out_ << "  FAILED: " << fault << std::endl;
      if (!output.empty()) out_ << "  its output:\n" << output << std::flush;
    }
    // A long soak cut short still tells how far it got.
    if ((n + 1) % ProgressEvery == 0 && n + 1 < count) out_ << totals.Line() << std::endl;
  }
  return totals;
}

int PlaySoakGame(int n, const std::string& folder) {
  // Clears the headless backend's state before the program starts in this child.
  headless::Reset();
  const std::string assets = AssetFolder(plat::ExecutableFolder());
  std::string error;
  // The program folder is made under the soak folder, the same path that ProgramFolder gives in
  // the parent.
  if (assets.empty() || !PrepareProgramFolder(folder + "/program", assets, error)) {
    std::cout << "soak-failure: no program folder " << error << std::endl;
    return 1;
  }
  const SoakPlan plan = SoakPlan::ForGame(n);
  // The game reads its switches from the settings file, as a player's game would.
  Settings settings = ReadSettings();
  settings.saveGameOn = plan.saving;
  WriteSettings(settings);
  // Room for the design size and no larger zoom step: a first start plays at scale 1.
  headless::SetScreenSize(1024, 768);
  headless::SetIdleQuitAfter(IdleLimitMs);
  SoakGame game(plan);
  const int code = game.Run();
  // The report is printed even when a step failed, so the parent still finds it; the failure
  // follows on a line of its own.
  std::cout << game.Report().Line() << std::endl;
  if (!game.Failure().empty()) std::cout << "soak-failure: " << game.Failure() << std::endl;
  return code;
}

}  // namespace demo
