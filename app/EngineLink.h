#pragma once
// Fills in what the engine's dialog base takes from the program (engine/DialogProgram.h): the
// templates, the settings and the game's burst shards. Called once at start-up, and by every
// tool or test that starts the engine afresh; the count of live shards starts from nothing.
void ConnectDialogProgram();
