// The message that ends the program through the main window. The readers
// of data files below the game send it when the player cancels the box of
// a missing file, so its number lives down here with them.
#pragma once
#include "platform/typen.h"

constexpr UINT WM_PROGRAMM_ABBRECHEN = WM_USER + 115;
