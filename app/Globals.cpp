/*
 * Start values of the shared settings and screen state, before the settings file is read.
 */
#include "app/Globals.h"

int8_t GameCode = 0;
bool SoundOn = true;
bool SaveGameOn = true;
bool EffectsOn = true;

int32_t ScreenState = 0;
int32_t NextScreen = 0;
OWindow* ScreenToClose = nullptr;
