// The clock, the frame thread, the browser, the clipboard, message boxes, paths and the date.
#include <chrono>
#include <cstdio>

#include "engine/platform/common/FrameThread.h"
#include "engine/platform/common/Latin1.h"
#include "engine/platform/common/Paths.h"
#include "engine/platform/common/WebAddress.h"
#include "engine/platform/sdl/SdlState.h"

namespace plat {
namespace {

common::FrameThread& Thread() {
  static common::FrameThread thread;
  return thread;
}

}  // namespace

uint32_t TimeMs() {
  auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

bool StartFrameThread(FrameLoop loop) {
  // SDL keeps data of its own (the error text) for every thread that calls it, and frees it
  // only for its own threads: the frame thread, which plays sounds, frees it as it ends.
  loop.exit = [exit = std::move(loop.exit)] {
    if (exit) exit();
    SDL_TLSCleanup();
  };
  return Thread().Start(std::move(loop));
}
bool StopFrameThread(uint32_t timeoutMs) {
  return Thread().Stop(timeoutMs);
}
bool FrameThreadRunning() {
  return Thread().Running();
}

void CatchUpFrameThread() {
  Thread().Input();
}

bool OpenUrl(const std::string& url) {
  if (!common::IsWebAddress(url)) return false;
  return SDL_OpenURL(url.c_str()) == 0;
}

bool SetClipboardText(const std::string& text) {
  return sdl::EnsureVideo() && SDL_SetClipboardText(common::Latin1ToUtf8(text).c_str()) == 0;
}

std::string GetClipboardText() {
  if (!sdl::EnsureVideo()) return {};
  char* text = SDL_GetClipboardText();
  std::string result = text ? common::Utf8ToLatin1(text) : std::string();
  SDL_free(text);
  return result;
}

void MessageBox(const std::string& text, const std::string& caption) {
  std::string utf8Text = common::Latin1ToUtf8(text), utf8Caption = common::Latin1ToUtf8(caption);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, utf8Caption.c_str(), utf8Text.c_str(),
                               nullptr) != 0) {
    std::fprintf(stderr, "%s: %s\n", utf8Caption.c_str(), utf8Text.c_str());
  }
}

std::string ExecutablePath() {
  return common::SystemExecutablePath();
}
std::string ExecutableFolder() {
  return common::FolderOf(ExecutablePath());
}
// SDL reports a double click by its own 500 ms rule (the click count of a button event).
uint32_t DoubleClickTimeMs() {
  return 500;
}

Date LocalDate() {
  return common::SystemLocalDate();
}

}  // namespace plat
