/*
 * Defines the engine globals with their starting values. IsLiveWindow answers false for null;
 * otherwise it searches AllWindows linearly while holding EngineLock.
 */
#include "engine/EngineGlobals.h"

#include <algorithm>

thread_local int EngineMutex::depthHere_ = 0;
EngineMutex EngineLock;
std::thread::id UiThreadId;
std::vector<OWindow*> AllWindows;
std::set<OWindow*> ActiveWindows;

uint32_t NextBackground = 0;
int32_t NextStyle = 4;
int32_t NextWidth = 800;
int32_t NextHeight = 600;
int32_t ZoomWidth = 800;

EngineEvent StopEvent;

bool IsLiveWindow(const OWindow* window) {
  if (window == nullptr) return false;
  std::lock_guard lock(EngineLock);
  return std::find(AllWindows.begin(), AllWindows.end(), window) != AllWindows.end();
}
