// The multimedia clock and timer period, the frame thread, sounds, the shell, the clipboard,
// message boxes, the module's path and the local date, all through Win32.
#include <fstream>
#include <iterator>

#include "engine/platform/common/FrameThread.h"
#include "engine/platform/common/Paths.h"
#include "engine/platform/common/Wav.h"
#include "engine/platform/common/WebAddress.h"
#include "engine/platform/win32/Win32State.h"

namespace plat {
namespace {

common::FrameThread& Thread() {
  static common::FrameThread thread;
  return thread;
}

// The finest period the multimedia timer offers, 0 when it offers none.
UINT FinestPeriod() {
  TIMECAPS caps{};
  return ::timeGetDevCaps(&caps, sizeof(caps)) == TIMERR_NOERROR ? caps.wPeriodMin : 0;
}

struct Sound {
  std::mutex mutex;
  std::vector<uint8_t> playing;  // the bytes the system plays from, kept until the next sound
  common::SoundGate gate;
};

Sound& Snd() {
  static Sound sound;
  return sound;
}

}  // namespace

uint32_t TimeMs() {
  return ::timeGetTime();
}

bool StartFrameThread(FrameLoop loop) {
  // Waits of a millisecond or two need the finest timer period while the thread runs; when the
  // request fails, nothing is given back at the end.
  const UINT period = FinestPeriod();
  const bool fine = period != 0 && ::timeBeginPeriod(period) == TIMERR_NOERROR;
  auto exit = std::move(loop.exit);
  loop.exit = [exit = std::move(exit), fine, period] {
    if (exit) exit();
    if (fine) ::timeEndPeriod(period);
  };
  if (Thread().Start(std::move(loop))) return true;
  if (fine) ::timeEndPeriod(period);
  return false;
}

bool StopFrameThread(uint32_t timeoutMs) {
  return Thread().Stop(timeoutMs);
}

void CatchUpFrameThread() {
  Thread().Input();
}

bool FrameThreadRunning() {
  return Thread().Running();
}

bool PlaySoundData(const std::vector<uint8_t>& wav) {
  auto info = common::ParseWav(wav);
  if (!info) return false;
  Sound& s = Snd();
  std::lock_guard lock(s.mutex);
  const uint32_t now = TimeMs();
  if (s.gate.Busy(now)) return false;
  // The last sound has run its length: stop it for certain before its bytes are replaced.
  ::PlaySoundA(nullptr, nullptr, 0);
  s.playing = wav;
  // Without a sound device the call fails and nothing plays; the game goes on silently.
  const DWORD flags = SND_MEMORY | SND_ASYNC | SND_NODEFAULT | SND_NOSTOP;
  if (!::PlaySoundA(reinterpret_cast<const char*>(s.playing.data()), nullptr, flags)) return false;
  return s.gate.TryStart(now, info->durationMs);
}

void CloseSound() {
  Sound& s = Snd();
  std::lock_guard lock(s.mutex);
  // PlaySound keeps no device open between sounds: stopping the one playing is all.
  ::PlaySoundA(nullptr, nullptr, 0);
  s.playing.clear();
  s.gate.Reset();
}

bool PlaySoundFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::vector<uint8_t> wav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return PlaySoundData(wav);
}

bool OpenUrl(const std::string& url) {
  if (!common::IsWebAddress(url)) return false;
  auto result = reinterpret_cast<INT_PTR>(
      ::ShellExecuteA(nullptr, "open", url.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED));
  return result > 32;
}

bool SetClipboardText(const std::string& text) {
  if (!::OpenClipboard(::GetActiveWindow())) return false;
  bool set = false;
  if (HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 2)) {
    auto* bytes = static_cast<char*>(::GlobalLock(memory));
    if (bytes != nullptr) {
      std::copy(text.begin(), text.end(), bytes);
      bytes[text.size()] = '\0';
      ::GlobalUnlock(memory);
      set = ::SetClipboardData(CF_OEMTEXT, memory) != nullptr;
    }
    if (!set) ::GlobalFree(memory);
  }
  ::CloseClipboard();
  return set;
}

std::string GetClipboardText() {
  if (!::OpenClipboard(::GetActiveWindow())) return {};
  std::string text;
  if (HANDLE data = ::GetClipboardData(CF_OEMTEXT)) {
    if (const auto* bytes = static_cast<const char*>(::GlobalLock(data))) {
      text.assign(bytes, strnlen(bytes, ::GlobalSize(data)));
      ::GlobalUnlock(data);
    }
  }
  ::CloseClipboard();
  return text;
}

void MessageBox(const std::string& text, const std::string& caption) {
  ::MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK);
}

std::string ExecutablePath() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  // One separator throughout: the rest of the layer joins names with '/'.
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

std::string ExecutableFolder() {
  return common::FolderOf(ExecutablePath());
}

uint32_t DoubleClickTimeMs() {
  return ::GetDoubleClickTime();
}

Date LocalDate() {
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay};
}

}  // namespace plat
