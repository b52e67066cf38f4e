// The backend the platform tests run on: headless by default, SDL2 (with
// its dummy video driver) when MONTANOR_TEST_BACKEND=sdl.
#pragma once
#include "platform/backend.h"

#include <memory>

std::unique_ptr<BACKEND> erzeuge_test_backend(int breite = 640, int hoehe = 480);
bool test_backend_ist_sdl();
