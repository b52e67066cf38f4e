// What the sound tests share: a data folder with effect and track files, the
// game state with the sound options on, a main window that keeps the
// notifications it gets, and the output lines of the headless backend.
#pragma once
#include "platform/format/datei_schreiber.h"
#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "gfx/sound_system.h"
#include "mapview/spiel_feld.h"
#include "platform/backend.h"
#include "platform/fenster.h"
#include "platform/headless/headless.h"
#include "platform/treiber.h"
#include "platform/klang.h"
#include "platform/system.h"

#include "gemeinsam/spiel_umgebung.h"

#include "gemeinsam/temp_ordner.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// A wave file of `n` samples; `fmt_groesse` 16 or more (the excess is
// zero). Written field by field, so that a test can make any format the
// one writer of the data builder would not.
inline std::vector<uint8_t> test_wav(uint32_t n, uint32_t fmt_groesse = 16, uint16_t kanaele = 1, uint16_t bits = 8) {
    std::vector<uint8_t> d;
    DATEI_SCHREIBER s(d);
    s.schreibe_kennung("RIFF");
    s.schreibe_u32(20 + fmt_groesse + n);
    s.schreibe_kennung("WAVE");
    s.schreibe_kennung("fmt ");
    s.schreibe_u32(fmt_groesse);
    s.schreibe_u16(1);
    s.schreibe_u16(kanaele);
    s.schreibe_u32(11025);
    s.schreibe_u32(11025u * kanaele * bits / 8);
    s.schreibe_u16(static_cast<uint16_t>(kanaele * bits / 8));
    s.schreibe_u16(bits);
    for (uint32_t i = 16; i < fmt_groesse; ++i) s.schreibe_u8(0);
    s.schreibe_kennung("data");
    s.schreibe_u32(n);
    for (uint32_t i = 0; i < n; ++i) s.schreibe_u8(static_cast<uint8_t>(128 + (i % 2 ? 60 : -60)));
    return d;
}

// The main window: keeps the end notifications and the request to quit.
class MELDE_FENSTER : public CWnd {
public:
    std::vector<WPARAM> meldungen() {
        std::vector<WPARAM> m;
        MSG msg;
        while (PeekMessage(&msg, m_hWnd, MM_MCINOTIFY, MM_MCINOTIFY, PM_REMOVE)) m.push_back(msg.wParam);
        return m;
    }
    int abbrueche = 0;

protected:
    LRESULT WindowProc(UINT n, WPARAM w, LPARAM l) override {
        if (n == WM_PROGRAMM_ABBRECHEN) ++abbrueche;
        return CWnd::WindowProc(n, w, l);
    }
};

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(ordner_ / "korvat" / "fx");
        std::filesystem::create_directories(ordner_ / "audio");
        alter_datenordner_ = hole_datenordner();
        umgebung_.oeffne_plattform(640, 480, &backend_);
        setze_datenordner(ordner_);
        klang_zuruecksetzen();
        umgebung_.oeffne_spielstand();
        spiel_daten->Installation = 0;
        spiel_daten->pfade[3 * PFAD_FX] = std::string(1, DATEN_LAUFWERK) + ":\\korvat\\fx";
        spiel_daten->Audio = spiel_daten->Fahrzeug = spiel_daten->Umgebung = 1;
        spiel_feld = &feld_;
        haupt_.CreateEx(0, nullptr, "haupt", WS_POPUP, 0, 0, 640, 480, nullptr);
        // Effect id lasts id * 10 ms, so each test knows when a channel is free again.
        for (int id = 2; id <= 39; ++id) schreibe_effekt(id, test_wav(static_cast<uint32_t>(id * 10 * 11025 / 1000)));
        setze_ausgabe_aktiv(true);
    }
    void TearDown() override {
        delete ss_;
        ss_ = nullptr;
        if (erfasst_) std::cerr << ::testing::internal::GetCapturedStdout();
        haupt_.DestroyWindow();
        spiel_feld = nullptr;  // the test's own view
        klang_zuruecksetzen();
        umgebung_.schliesse();
        setze_datenordner(alter_datenordner_);
        std::error_code ignoriert;
    }
    void schreibe_datei(const std::filesystem::path& rel, const std::vector<uint8_t>& bytes) {
        std::ofstream f(ordner_ / rel, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void schreibe_effekt(int id, const std::vector<uint8_t>& bytes) {
        schreibe_datei(std::filesystem::path("korvat") / "fx" /
                           (id == 30 ? std::string("fx_30.wav") : "fx_" + std::to_string(id) + "_1.wav"),
                       bytes);
    }
    // Creates the sound system and starts collecting the output lines.
    void erzeuge() {
        ::testing::internal::CaptureStdout();
        erfasst_ = true;
        ss_ = new SOUND_SYSTEM(&haupt_, RECT{0, 0, 0, 0});
    }
    // The output lines since the last call.
    std::vector<std::string> zeilen() {
        std::istringstream ein(::testing::internal::GetCapturedStdout());
        ::testing::internal::CaptureStdout();
        std::vector<std::string> z;
        for (std::string s; std::getline(ein, s);) {
            // Test failures printed while capturing are passed on, not taken as output.
            if (s.rfind("sound ", 0) == 0 || s.rfind("music ", 0) == 0 || s.rfind("msgbox ", 0) == 0) z.push_back(s);
            else std::cerr << s << '\n';
        }
        return z;
    }
    void warte(DWORD ms) { backend_.stelle_uhr_vor(ms); }

    SPIEL_UMGEBUNG umgebung_;
    HEADLESS_BACKEND backend_;
    SPIEL_FELD feld_;
    MELDE_FENSTER haupt_;
    SOUND_SYSTEM* ss_ = nullptr;
    bool erfasst_ = false;
    TEMP_ORDNER ordner_{"sound"};
    std::filesystem::path alter_datenordner_;
};
