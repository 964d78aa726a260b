// Sound, shell, clipboard, message boxes, paths and the date: recorded, never acted on.
#include <ctime>
#include <fstream>
#include <iterator>

#include "engine/platform/common/FolderLock.h"
#include "engine/platform/common/Paths.h"
#include "engine/platform/common/WebAddress.h"
#include "engine/platform/headless/State.h"

namespace plat {
using headless::detail::S;

namespace {

// A WAV that fails to parse, or that the sound gate refuses at this time for its duration, returns
// false and is not recorded.
bool StartSound(const std::vector<uint8_t>& wav, size_t bytes, const std::string& file) {
  auto info = common::ParseWav(wav);
  if (!info) return false;
  std::lock_guard lock(S().mutex);
  uint32_t now = headless::detail::NowLocked(S());
  if (!S().soundGate.TryStart(now, info->durationMs)) return false;
  S().sounds.push_back({now, bytes, file});
  return true;
}

}  // namespace

bool PlaySoundData(const std::vector<uint8_t>& wav) {
  // The record holds the data's byte count and an empty file name.
  return StartSound(wav, wav.size(), "");
}

bool PlaySoundFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // The whole file is read. The record keeps the path and a byte count of 0.
  std::vector<uint8_t> wav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return StartSound(wav, 0, path);
}

void CloseSound() {
  std::lock_guard lock(S().mutex);
  // Resetting the gate lets the next sound start at once. Each close is also counted.
  S().soundGate.Reset();
  ++S().soundClosings;
}

bool LockDataFolder(const std::string& folder) {
  return common::LockFolder(folder);
}

void UnlockDataFolder() {
  common::UnlockFolder();
}

// No other copy's windows are to be seen here.
bool ShowRunningCopy(const std::string& /*folder*/) {
  return false;
}

bool OpenUrl(const std::string& url) {
  // Only strings that IsWebAddress accepts are recorded; others return false.
  if (!common::IsWebAddress(url)) return false;
  std::lock_guard lock(S().mutex);
  S().urls.push_back(url);
  return true;
}

bool SetClipboardText(const std::string& text) {
  std::lock_guard lock(S().mutex);
  // When refused, the old clipboard text stays.
  if (S().clipboardRefused) return false;
  S().clipboard = text;
  return true;
}

std::string GetClipboardText() {
  std::lock_guard lock(S().mutex);
  return S().clipboard;
}

void MessageBox(const std::string& text, const std::string& caption) {
  std::lock_guard lock(S().mutex);
  S().messageBoxes.push_back({text, caption});
}

std::string ExecutablePath() {
  {
    std::lock_guard lock(S().mutex);
    // A path set by SetExecutablePath takes precedence, and an empty one falls back to the
    // system's.
    if (!S().executablePath.empty()) return S().executablePath;
  }
  return common::SystemExecutablePath();
}

std::string ExecutableFolder() {
  return common::FolderOf(ExecutablePath());
}

// Windows' default.
uint32_t DoubleClickTimeMs() {
  return 500;
}

Date LocalDate() {
  {
    std::lock_guard lock(S().mutex);
    // A date set by SetLocalDate takes precedence over the system's.
    if (S().date) return *S().date;
  }
  return common::SystemLocalDate();
}

}  // namespace plat

namespace headless {
using detail::S;

std::vector<SoundRecord> SoundsPlayed() {
  std::lock_guard lock(S().mutex);
  return S().sounds;
}

int SoundClosings() {
  std::lock_guard lock(S().mutex);
  return S().soundClosings;
}

std::vector<std::string> UrlsOpened() {
  std::lock_guard lock(S().mutex);
  return S().urls;
}

std::vector<MessageBoxRecord> MessageBoxes() {
  std::lock_guard lock(S().mutex);
  return S().messageBoxes;
}

void SetExecutablePath(const std::string& path) {
  std::lock_guard lock(S().mutex);
  S().executablePath = path;
}

void FailWindowsAfter(int count) {
  std::lock_guard lock(S().mutex);
  S().windowsBeforeFailure = count;
}

void SetLocalDate(plat::Date date) {
  std::lock_guard lock(S().mutex);
  S().date = date;
}

void SetClipboardRefused(bool refused) {
  std::lock_guard lock(S().mutex);
  S().clipboardRefused = refused;
}

}  // namespace headless
