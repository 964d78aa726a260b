// Runs the Windows build of the game as a player would, through the system alone: starts
// morvane.exe, waits for the intro and then the menu (each with its rounded region), clicks
// "Column", waits for the game window (its region from x = 240), asks it to close, answers the
// question with "yes" and expects the program to end with exit code 0. Each stage's screen is
// written as a BMP into the folder given, for a person to look at. With --until-game the run
// ends once the game window has been checked, and the game is ended from outside.
//   win32_gamerun.exe [--until-game] PATH\morvane.exe [SCREENSHOT-FOLDER]
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr DWORD kStageLimitMs = 60000;

struct Found {
  HWND hwnd = nullptr;
  DWORD process = 0;
  int width = 0, height = 0;
};

// A shown engine window of the process with the given client size.
HWND FindScreen(DWORD process, int width, int height) {
  Found found{nullptr, process, width, height};
  ::EnumWindows(
      [](HWND hwnd, LPARAM data) -> BOOL {
        auto* f = reinterpret_cast<Found*>(data);
        DWORD owner = 0;
        ::GetWindowThreadProcessId(hwnd, &owner);
        char name[64] = {};
        ::GetClassNameA(hwnd, name, sizeof(name));
        RECT client{};
        ::GetClientRect(hwnd, &client);
        if (owner == f->process && std::string(name) == "Engine Window" &&
            ::IsWindowVisible(hwnd) && client.right == f->width && client.bottom == f->height) {
          f->hwnd = hwnd;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found.hwnd;
}

bool WaitUntil(const std::function<bool()>& done, DWORD limitMs) {
  const DWORD start = ::GetTickCount();
  while (!done()) {
    if (::GetTickCount() - start > limitMs) return false;
    ::Sleep(100);
  }
  return true;
}

HWND WaitForScreen(DWORD process, int width, int height, const char* what) {
  HWND hwnd = nullptr;
  WaitUntil([&] { return (hwnd = FindScreen(process, width, height)) != nullptr; }, kStageLimitMs);
  std::printf("%s: %s\n", what, hwnd ? "shown" : "NOT SHOWN");
  return hwnd;
}

// The window's region, in window coordinates: its box, and whether the corner lies outside.
// A screen is shown first and gets its region just after, so the region is waited for.
bool CheckRoundRegion(HWND hwnd, int expectedLeft, const char* what) {
  HRGN region = ::CreateRectRgn(0, 0, 0, 0);
  int kind = ERROR;
  WaitUntil([&] { return (kind = ::GetWindowRgn(hwnd, region)) != ERROR; }, 5000);
  RECT box{};
  ::GetRgnBox(region, &box);
  const bool cornerCut = !::PtInRegion(region, box.left, box.top);
  const bool middleIn =
      ::PtInRegion(region, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
  ::DeleteObject(region);
  const bool ok = kind == COMPLEXREGION && box.left == expectedLeft && cornerCut && middleIn;
  std::printf("%s region: box (%ld, %ld, %ld, %ld), corner cut %d -> %s\n", what, box.left, box.top,
              box.right, box.bottom, cornerCut, ok ? "ok" : "WRONG");
  return ok;
}

void ClickAt(HWND hwnd, int x, int y) {
  POINT p{x, y};
  ::ClientToScreen(hwnd, &p);
  ::SetCursorPos(p.x, p.y);
  ::Sleep(200);
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_MOUSE;
  input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  ::SendInput(1, &input[0], sizeof(INPUT));
  ::Sleep(150);
  ::SendInput(1, &input[1], sizeof(INPUT));
}

void PressKey(WORD vk) {
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_KEYBOARD;
  input[0].ki.wVk = input[1].ki.wVk = vk;
  input[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ::SendInput(2, input, sizeof(INPUT));
}

// The whole screen as a 24-bit BMP file.
void Screenshot(const std::string& folder, const char* name) {
  if (folder.empty()) return;
  ::Sleep(1500);  // let the screen settle: the windows animate as they open
  const int w = ::GetSystemMetrics(SM_CXSCREEN), h = ::GetSystemMetrics(SM_CYSCREEN);
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP picture = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = ::SelectObject(memory, picture);
  ::BitBlt(memory, 0, 0, w, h, screen, 0, 0, SRCCOPY);
  ::GdiFlush();
  const DWORD stride = ((static_cast<DWORD>(w) * 3 + 3) & ~3u), size = stride * h;
  BITMAPFILEHEADER file{
      0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + size), 0, 0,
      sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
  const std::string path = folder + "\\" + name + ".bmp";
  if (FILE* out = std::fopen(path.c_str(), "wb")) {
    std::fwrite(&file, sizeof(file), 1, out);
    std::fwrite(&info.bmiHeader, sizeof(BITMAPINFOHEADER), 1, out);
    std::fwrite(bits, 1, size, out);
    std::fclose(out);
  }
  ::SelectObject(memory, old);
  ::DeleteObject(picture);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Every stage of the run; false at the first that fails.
bool Play(const PROCESS_INFORMATION& game, const std::string& shots, bool untilGame) {
  const DWORD id = game.dwProcessId;
  HWND intro = WaitForScreen(id, 350, 380, "intro");
  if (intro == nullptr || !CheckRoundRegion(intro, 0, "intro")) return false;
  Screenshot(shots, "intro");
  HWND menu = WaitForScreen(id, 400, 271, "menu");
  if (menu == nullptr || !CheckRoundRegion(menu, 0, "menu")) return false;
  Screenshot(shots, "menu");
  ClickAt(menu, 196, 139);  // the "Column" entry
  HWND gameWindow = WaitForScreen(id, 800, 600, "game window");
  if (gameWindow == nullptr || !CheckRoundRegion(gameWindow, 240, "game window")) return false;
  Screenshot(shots, "game");
  if (untilGame) return true;
  ::PostMessageA(gameWindow, WM_CLOSE, 0, 0);
  HWND question = WaitForScreen(id, 340, 300, "quit question");
  if (question == nullptr) return false;
  Screenshot(shots, "question");
  ClickAt(question, 70, 215);  // "yes"
  // The game leaves once the figure in play has landed; a figure that waits for the player to
  // send it (the Novice level) is sent with the Up key.
  bool ended = false;
  WaitUntil(
      [&] {
        ended = ::WaitForSingleObject(game.hProcess, 400) == WAIT_OBJECT_0;
        if (!ended) PressKey(VK_UP);
        return ended;
      },
      kStageLimitMs);
  if (!ended) Screenshot(shots, "not-ended");
  DWORD code = 1;
  ::GetExitCodeProcess(game.hProcess, &code);
  std::printf("game ended: %s, exit code %lu\n", ended ? "yes" : "NO", code);
  return ended && code == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool untilGame = !args.empty() && args.front() == "--until-game";
  if (untilGame) args.erase(args.begin());
  if (args.empty()) {
    std::fprintf(stderr,
                 "usage: win32_gamerun [--until-game] PATH\\morvane.exe [SCREENSHOT-FOLDER]\n");
    return 2;
  }
  const std::string program = args[0], shots = args.size() > 1 ? args[1] : "";
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION game{};
  std::string commandLine = "\"" + program + "\"";
  if (!::CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        FolderOf(program).c_str(), &startup, &game)) {
    std::printf("could not start %s\n", program.c_str());
    return 1;
  }
  const bool ok = Play(game, shots, untilGame);
  if (::WaitForSingleObject(game.hProcess, 0) != WAIT_OBJECT_0)
    ::TerminateProcess(game.hProcess, 1);
  ::CloseHandle(game.hThread);
  ::CloseHandle(game.hProcess);
  std::printf("%s\n", ok ? "PASSED" : "FAILED");
  return ok ? 0 : 1;
}
