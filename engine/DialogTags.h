#pragma once
// The tags of a dialog's answer buttons: the screens give them to their buttons, and the dialog
// base finds the buttons by them to answer for the pad's A and B.

#include <cstdint>

constexpr int32_t DialogTagYes = 15;
constexpr int32_t DialogTagNo = 11;
constexpr int32_t DialogTagClose = 14;
