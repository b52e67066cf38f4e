// What the headless driver prints (message boxes, sounds, music) while a
// test's action runs, for the tests that check a box was or was not shown.
#pragma once
#include "platform/treiber.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

inline std::string ausgabe_von(const std::function<void()>& tun) {
    ::testing::internal::CaptureStdout();
    setze_ausgabe_aktiv(true);
    tun();
    setze_ausgabe_aktiv(false);
    return ::testing::internal::GetCapturedStdout();
}
