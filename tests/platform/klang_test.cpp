// The sound buffers and the CD-audio stand-in of the platform: how long a
// buffer plays, the clamping of volume and pan, the output lines, the track
// lengths taken from the files, and the reader of the track files.
#include "platform/klang.h"

#include "platform/backend.h"
#include "platform/format/datei_schreiber.h"
#include "platform/fenster.h"
#include "platform/headless/headless.h"
#include "platform/treiber.h"
#include "platform/sdl/klang_sdl.h"
#include "platform/system.h"

#include "gemeinsam/temp_ordner.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A wave file of any format, written field by field (the data builder's
// writer makes only the format the game plays).
std::vector<uint8_t> wav(uint32_t n, uint16_t kanaele = 1, uint32_t rate = 11025, uint16_t bits = 8) {
    std::vector<uint8_t> d;
    DATEI_SCHREIBER s(d);
    s.schreibe_kennung("RIFF");
    s.schreibe_u32(36 + n);
    s.schreibe_kennung("WAVE");
    s.schreibe_kennung("fmt ");
    s.schreibe_u32(16);
    s.schreibe_u16(1);
    s.schreibe_u16(kanaele);
    s.schreibe_u32(rate);
    s.schreibe_u32(rate * kanaele * bits / 8);
    s.schreibe_u16(static_cast<uint16_t>(kanaele * bits / 8));
    s.schreibe_u16(bits);
    s.schreibe_kennung("data");
    s.schreibe_u32(n);
    d.resize(d.size() + n, 128);
    return d;
}

// The headless backend with its virtual clock, a fresh data folder and the
// output lines kept in a string.
class KlangTest : public ::testing::Test {
protected:
    void SetUp() override {
        setze_backend(&backend_, 640, 480);
        klang_zuruecksetzen();
        fs::create_directories(ordner_ / "audio");
        alte_daten_ = hole_datenordner();
        setze_datenordner(ordner_);
        setze_ausgabe_aktiv(true);
        ::testing::internal::CaptureStdout();
    }
    void TearDown() override {
        std::cerr << ::testing::internal::GetCapturedStdout();
        klang_zuruecksetzen();
        plattform_zuruecksetzen();
        setze_backend(nullptr, 640, 480);
        setze_datenordner(alte_daten_);
        std::error_code f;
    }
    void schreibe(const std::string& name, const std::vector<uint8_t>& d) {
        std::ofstream f(ordner_ / name, std::ios::binary);
        f.write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
    }
    std::string ausgabe() {
        std::string a = ::testing::internal::GetCapturedStdout();
        ::testing::internal::CaptureStdout();
        return a;
    }

    HEADLESS_BACKEND backend_;
    TEMP_ORDNER ordner_{"klang"};
    fs::path alte_daten_;
};

}  // namespace

TEST_F(KlangTest, PufferSpieltSoLangeWieSeineSamples) {
    const std::vector<uint8_t> pcm(11025 / 2, 200);  // half a second
    const HKLANG k = klang_anlegen(pcm.data(), pcm.size(), 17);
    ASSERT_NE(k, 0);
    EXPECT_EQ(*klang_daten(k), pcm);
    klang_setze_lautstaerke(k, 500);
    klang_setze_balance(k, -20000);
    EXPECT_EQ(klang_lautstaerke(k), 0);
    EXPECT_EQ(klang_balance(k), -10000);
    klang_setze_lautstaerke(k, -20000);
    EXPECT_EQ(klang_lautstaerke(k), -10000);
    klang_setze_lautstaerke(k, -800);
    klang_setze_balance(k, 1500);
    EXPECT_FALSE(klang_spielt(k));
    klang_spiele(k, 3, false);
    backend_.stelle_uhr_vor(499);
    EXPECT_TRUE(klang_spielt(k));
    backend_.stelle_uhr_vor(1);
    EXPECT_FALSE(klang_spielt(k));
    // Looping plays until stopped; a new start begins from the beginning.
    klang_spiele(k, 4, true);
    backend_.stelle_uhr_vor(5000);
    EXPECT_TRUE(klang_spielt(k));
    klang_stoppe(k);
    EXPECT_FALSE(klang_spielt(k));
    EXPECT_EQ(ausgabe(), "sound 17 3 -800 1500\nsound 17 4 -800 1500\n");
    klang_freigeben(k);
    EXPECT_EQ(klang_daten(k), nullptr);
    klang_spiele(k, 0, false);  // a released buffer is ignored
    EXPECT_FALSE(klang_spielt(k));
    EXPECT_EQ(klang_anlegen(pcm.data(), 0, 1), 0);
    EXPECT_EQ(ausgabe(), "");
}

TEST_F(KlangTest, PuffertabelleVollGibtKeinenPuffer) {
    const uint8_t s[1] = {128};
    std::vector<HKLANG> alle;
    for (HKLANG k; (k = klang_anlegen(s, 1, 0)) != 0 && alle.size() < 1000;)
        alle.push_back(k);
    ASSERT_GE(alle.size(), 38u);
    EXPECT_LT(alle.size(), 1000u);
    klang_freigeben(alle[5]);
    EXPECT_EQ(klang_anlegen(s, 1, 0), alle[5]);
}

TEST_F(KlangTest, TitellaengeAusDerDateiUndKaputteDateienAbgewiesen) {
    schreibe("audio/track05.wav", wav(11025 * 3));
    schreibe("audio/TRACK06.WAV", wav(22050, 2, 11025));  // stereo: one second; name in other case
    EXPECT_EQ(cd_titel_laenge(5), 3000u);
    EXPECT_EQ(cd_titel_laenge(6), 1000u);
    EXPECT_EQ(cd_titel_laenge(7), 0u);  // missing
    EXPECT_EQ(cd_titel_laenge(0), 0u);

    struct Fall {
        const char* name;
        std::vector<uint8_t> d;
        bool gut;
        size_t n;
    };
    std::vector<uint8_t> lang = wav(100);
    lang[40] = 0xFF;
    lang[41] = 0xFF;
    lang[42] = 0xFF;
    lang[43] = 0xFF;
    std::vector<uint8_t> kein_riff = wav(10);
    kein_riff[0] = 'X';
    std::vector<uint8_t> riesen_chunk = wav(10);
    riesen_chunk[16] = 0xFF;
    riesen_chunk[17] = 0xFF;
    riesen_chunk[18] = 0xFF;
    riesen_chunk[19] = 0xFF;
    const Fall faelle[] = {
        {"gut", wav(100), true, 100},
        {"Datengroesse zu gross", lang, true, 100},
        {"kein RIFF", kein_riff, false, 0},
        {"16 Bit", wav(10, 1, 11025, 16), false, 0},
        {"fmt 4 GB", riesen_chunk, false, 0},
        {"abgeschnitten",
         [] {
             auto d = wav(10);
             d.resize(20);
             return d;
         }(),
         false, 0},
    };
    for (const Fall& f : faelle) {
        schreibe("probe.wav", f.d);
        WAV_INHALT w;
        EXPECT_EQ(lies_wav_datei(ordner_ / "probe.wav", w), f.gut) << f.name;
        EXPECT_EQ(w.samples.size(), f.n) << f.name;
    }
}

TEST_F(KlangTest, RestzeitBisDasTitelendeGemeldetWird) {
    // The loop rests until a track runs out, so its end is told on time; a
    // paused, stopped or ended track, or a closed device, names no time.
    schreibe("audio/track05.wav", wav(11025));  // one second
    EXPECT_EQ(cd_restzeit(), INFINITE);
    cd_oeffne(nullptr);
    EXPECT_EQ(cd_restzeit(), INFINITE);
    cd_spiele(5, 6, false);
    EXPECT_EQ(cd_restzeit(), 1000u);
    backend_.stelle_uhr_vor(300);
    EXPECT_EQ(cd_restzeit(), 700u);
    cd_pause();
    EXPECT_EQ(cd_restzeit(), INFINITE);
    backend_.stelle_uhr_vor(5000);
    cd_spiele_weiter(6, false);
    EXPECT_EQ(cd_restzeit(), 700u);
    backend_.stelle_uhr_vor(700);
    EXPECT_EQ(cd_restzeit(), 0u) << "run out: its end waits to be told";
    cd_pruefe();
    EXPECT_EQ(cd_restzeit(), INFINITE);
    cd_spiele(5, 6, false);
    cd_stoppe(false);
    EXPECT_EQ(cd_restzeit(), INFINITE);
    cd_schliesse();
}

TEST_F(KlangTest, CdMeldetDasEndeDemFensterUndAbgebrocheneBefehle) {
    schreibe("audio/track05.wav", wav(11025));  // one second
    CWnd fenster;
    fenster.CreateEx(0, nullptr, "haupt", WS_POPUP, 0, 0, 10, 10, nullptr);
    auto meldungen = [&] {
        std::vector<std::pair<WPARAM, LPARAM>> m;
        MSG msg;
        while (PeekMessage(&msg, fenster.GetSafeHwnd(), MM_MCINOTIFY, MM_MCINOTIFY, PM_REMOVE))
            m.emplace_back(msg.wParam, msg.lParam);
        return m;
    };
    const UINT geraet = cd_oeffne(fenster.GetSafeHwnd());
    cd_spiele(5, 6, true);
    EXPECT_EQ(cd_aktueller_titel(), 5);
    backend_.stelle_uhr_vor(300);
    cd_pause();
    backend_.stelle_uhr_vor(10000);
    cd_spiele_weiter(6, true);
    backend_.stelle_uhr_vor(699);
    cd_pruefe();
    EXPECT_EQ(meldungen(), (std::vector<std::pair<WPARAM, LPARAM>>{{MCI_NOTIFY_ABORTED, geraet}}));
    backend_.stelle_uhr_vor(1);
    cd_pruefe();
    EXPECT_EQ(meldungen(), (std::vector<std::pair<WPARAM, LPARAM>>{{MCI_NOTIFY_SUCCESSFUL, geraet}}));
    EXPECT_EQ(cd_aktueller_titel(), 0);
    // A play without notification cut by a stop with one: only the stop reports.
    cd_spiele(5, 6, false);
    cd_stoppe(true);
    cd_pruefe();
    EXPECT_EQ(meldungen(), (std::vector<std::pair<WPARAM, LPARAM>>{{MCI_NOTIFY_SUCCESSFUL, geraet}}));
    cd_schliesse();
    cd_spiele(5, 6, true);  // closed: nothing
    EXPECT_EQ(ausgabe(), "music play 5\nmusic pause 5\nmusic resume 5\nmusic end 5\nmusic play 5\nmusic stop 5\n");
    fenster.DestroyWindow();
}

// The SDL2 mixer: each voice scaled by its volume and split by its pan.
TEST(KlangMischpult, LautstaerkeUndBalanceJeStimme) {
    KLANG_MISCHPULT pult;
    const std::vector<uint8_t> a(4, 192);  // +64: 16,384 at full scale
    const std::vector<uint8_t> b(2, 192);
    pult.effekt_start(1, a, 0, -10000, false);  // full, hard left
    pult.effekt_start(2, b, -600, 600, false);  // about half, right side louder
    EXPECT_EQ(pult.aktive_stimmen(), 2);
    int16_t aus[2 * 4] = {};
    pult.mische(aus, 4);
    const float halb = KLANG_MISCHPULT::verstaerkung(-600);
    EXPECT_NEAR(halb, 0.501f, 0.001f);
    EXPECT_NEAR(aus[0], 16384 + 16384 * halb * halb, 2);  // b's left is turned down by its pan
    EXPECT_NEAR(aus[1], 16384 * halb, 2);                 // a is silent on the right
    EXPECT_NEAR(aus[4], 16384, 1);                        // b has run out after two frames
    EXPECT_NEAR(aus[5], 0, 1);
    EXPECT_EQ(pult.aktive_stimmen(), 0);
    EXPECT_EQ(KLANG_MISCHPULT::verstaerkung(-10000), 0.0f);
    EXPECT_EQ(KLANG_MISCHPULT::verstaerkung(0), 1.0f);

    // A looping voice wraps; a stopped one is silent; loud voices are clipped.
    pult.effekt_start(3, b, 0, 0, true);
    pult.effekt_start(4, a, 0, 0, false);
    pult.effekt_start(5, a, 0, 0, false);
    int16_t laut[2 * 3] = {};
    pult.mische(laut, 3);
    EXPECT_EQ(laut[4], 32767);
    pult.effekt_stop(4);
    pult.effekt_stop(5);
    EXPECT_EQ(pult.aktive_stimmen(), 1);
    pult.effekt_stop(3);

    // A stereo track of 22,050 Hz is stepped down to the output rate.
    WAV_INHALT t;
    t.kanaele = 2;
    t.rate = 22050;
    for (int i = 0; i < 8; ++i)
        t.samples.insert(t.samples.end(), {static_cast<uint8_t>(128 + i), 128});
    pult.titel_start(t, 0);
    int16_t musik[2 * 5] = {};
    pult.mische(musik, 5);
    EXPECT_EQ(musik[0], 0);
    EXPECT_EQ(musik[2], 2 * 256);
    EXPECT_EQ(musik[4], 4 * 256);
    EXPECT_EQ(musik[6], 6 * 256);
    EXPECT_EQ(musik[8], 0);  // the track has ended
    EXPECT_EQ(pult.aktive_stimmen(), 0);
}

// The device through SDL's dummy driver: the platform's calls reach the mixer.
TEST_F(KlangTest, SdlGeraetNimmtDieAufrufeDerPlattformAn) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string fehler;
    auto geraet = starte_sdl_klang(&fehler);
    ASSERT_NE(geraet, nullptr) << fehler;
    ASSERT_NE(hole_klang_ausgabe(), nullptr);
    const std::vector<uint8_t> pcm(11025 * 5, 200);
    const HKLANG k = klang_anlegen(pcm.data(), pcm.size(), 3);
    klang_spiele(k, 0, true);
    int aktiv = -1;
    geraet->gesperrt([&](KLANG_MISCHPULT& p) { aktiv = p.aktive_stimmen(); });
    EXPECT_EQ(aktiv, 1);
    schreibe("audio/track05.wav", wav(11025 * 5));
    cd_oeffne(nullptr);
    cd_spiele(5, 6, false);
    geraet->gesperrt([&](KLANG_MISCHPULT& p) { aktiv = p.aktive_stimmen(); });
    EXPECT_EQ(aktiv, 2);
    klang_freigeben(k);
    cd_pause();
    geraet->gesperrt([&](KLANG_MISCHPULT& p) { aktiv = p.aktive_stimmen(); });
    EXPECT_EQ(aktiv, 0);
    cd_schliesse();
    geraet.reset();
    EXPECT_EQ(hole_klang_ausgabe(), nullptr);
}

namespace {

// The sound thread of a game whose process ends by exit() from inside a
// library: a thread of the test's own mixes on while the end runs, and
// counts each round it has mixed.
std::atomic<uint64_t> gemischt{0};
std::atomic<bool> ende_abwarten{false};

// Made before every static of the program's files, and so taken down after
// all of them: asked to, the very end of exit() waits until the sound thread
// has mixed twice more from whatever those statics left behind.
struct SPAETES_ENDE {
    ~SPAETES_ENDE() {
        if (!ende_abwarten)
            return;
        const uint64_t bis = gemischt + 2;
        for (int i = 0; i < 10000 && gemischt < bis; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};
__attribute__((init_priority(101))) SPAETES_ENDE spaetes_ende;

}  // namespace

// The display goes away while an effect plays: the X library ends the
// process by exit() from inside the input pump, and the sound thread mixes
// on from the effect's samples until the process has gone. Under the
// sanitizers a mixer reading samples the end has freed would be reported;
// the samples are still there. Run in a child process.
TEST_F(KlangTest, MischerBehaeltSeineSamplesWennDasEndeVonInnenKommt) {
    EXPECT_EXIT(
        {
            KLANG_MISCHPULT pult;
            setze_klang_ausgabe(&pult);
            const std::vector<uint8_t> pcm(KLANG_RATE_HZ, 200);
            klang_spiele(klang_anlegen(pcm.data(), pcm.size(), 2), 0, true);
            std::thread([&pult] {
                int16_t strom[2 * 64];
                for (;;) {
                    std::fill(std::begin(strom), std::end(strom), int16_t{0});
                    pult.mische(strom, 64);
                    ++gemischt;
                }
            }).detach();
            while (gemischt == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ende_abwarten = true;
            backend_.verliere_anzeige();
            MSG m;
            PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE);
        },
        testing::ExitedWithCode(1), "^montanor: the display went away\n$");
}
