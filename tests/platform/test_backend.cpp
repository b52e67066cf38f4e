// Chooses the backend for the platform tests from the environment.
#include "test_backend.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/sdl/sdl_backend.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

bool test_backend_ist_sdl() {
    const char* b = std::getenv("MONTANOR_TEST_BACKEND");
    return b != nullptr && std::strcmp(b, "sdl") == 0;
}

std::unique_ptr<BACKEND> erzeuge_test_backend(int breite, int hoehe) {
    if (test_backend_ist_sdl()) {
        // The tests must never open a real window, whatever the desktop.
        if (std::getenv("SDL_VIDEODRIVER") == nullptr)
            setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string fehler;
        std::unique_ptr<BACKEND> b = erzeuge_sdl_backend(breite, hoehe, nullptr, nullptr, &fehler);
        if (b)
            return b;
        // A broken SDL2 backend must not pass as a headless run: the test
        // that asked for it fails (and goes on headless, so it can end).
        ADD_FAILURE() << "the SDL2 backend was asked for (MONTANOR_TEST_BACKEND=sdl) but does not start: " << fehler;
    }
    return std::make_unique<HEADLESS_BACKEND>();
}
