// The whole program on the headless backend in a fresh game folder, for
// tests that drive the main window, its screens and the control panel.
#pragma once
#include "app/hauptfenster.h"
#include "app/nachrichten.h"
#include "app/spiel_app.h"
#include "app/spiel_daten.h"
#include "levels/fs_start.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/intern.h"
#include "platform/system.h"
#include "platform/zufall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

class ProgrammTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        alter_ordner_ = fs::current_path();
        ordner_ = fs::temp_directory_path() / ("montanor_programm_" + std::to_string(::getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner_);
        fs::create_directories(ordner_ / "bewerb");
        fs::copy(fs::path(MONTANOR_DATEN) / "bewerb", ordner_ / "bewerb", fs::copy_options::recursive);
        fs::current_path(ordner_);
        setze_datenordner(MONTANOR_DATEN);
        setze_feste_saat(true, 1234);
        setze_ausgabe_aktiv(false);
        setze_backend(&backend_, 640, 480);
        int code = -1;
        ASSERT_TRUE(anwendung_beginnt(app_, &code)) << "start-up ended with code " << code;
    }
    void TearDown() override {
        int code = -1;
        if (app_.m_pMainWnd != nullptr) {
            app_.m_pMainWnd->PostMessage(WM_CLOSE, 0, 0);
            anwendung_nachrichten(app_, &code);
        }
        plattform_zuruecksetzen();
        setze_backend(nullptr, 640, 480);
        setze_feste_saat(false, 0);
        std::filesystem::current_path(alter_ordner_);
        std::filesystem::remove_all(ordner_);
    }

    HAUPTFENSTER& haupt() { return *static_cast<HAUPTFENSTER*>(app_.m_pMainWnd); }
    SPIEL_DATEN& d() { return *spiel_daten; }
    // Handles what the handlers posted.
    void nachrichten() {
        int code = -1;
        anwendung_nachrichten(app_, &code);
    }
    // New game from the start menu: the prepared level in a running game.
    void neues_spiel() { haupt().SendMessage(WM_START_ZU, 0, START_NEUES_SPIEL); }
    bool tasten_an() { return haupt().tastenkuerzel != nullptr; }

    HEADLESS_BACKEND backend_;
    SPIEL_APP app_;
    std::filesystem::path ordner_, alter_ordner_;
};
