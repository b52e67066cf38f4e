// Start-up of the whole program on the headless backend: the order of its
// steps shows in the state it leaves, and closing the main window writes
// the options back and removes every global object.
#include "app/gegner.h"
#include "gfx/grafikdatei.h"
#include "rahmen/spiel_app.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "gfx/sound_system.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"
#include "landscape/markierung.h"
#include "platform/backend.h"
#include "platform/format/sichere_datei.h"
#include "platform/headless/headless.h"
#include "platform/treiber.h"
#include "platform/system.h"
#include "platform/zufall.h"
#include "tracks/wege_netz.h"

#include "gemeinsam/box_pruefung.h"
#include "gemeinsam/spiel_umgebung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class StartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_ = umgebung_.oeffne_ordner("start");
        fs::create_directories(ordner_ / "bewerb");
        // The game folder is prepared as ./run prepares it: the data set's bewerb/ copied in.
        fs::copy(fs::path(MONTANOR_DATEN) / "bewerb", ordner_ / "bewerb", fs::copy_options::recursive);
        setze_feste_saat(true, 1234);
        umgebung_.oeffne_plattform(800, 600, &backend_);
    }
    void TearDown() override {
        umgebung_.schliesse();
        setze_feste_saat(false, 0);
    }
    std::string lies_ini() {
        std::ifstream f(ordner_ / "korvat.ini");
        std::string s((std::istreambuf_iterator<char>(f)), {});
        std::string ohne_cr;
        for (char c : s)
            if (c != '\r') ohne_cr += c;
        return ohne_cr;
    }

    HEADLESS_BACKEND backend_;
    SPIEL_APP app_;
    SPIEL_UMGEBUNG umgebung_;
    fs::path ordner_;
};

TEST_F(StartTest, BautDasSystemInDerReihenfolgeAuf) {
    int code = -1;
    ASSERT_TRUE(anwendung_beginnt(app_, &code)) << "start-up ended with code " << code;
    ASSERT_NE(spiel_daten, nullptr);
    const SPIEL_DATEN& d = *spiel_daten;

    EXPECT_EQ(cd_laufwerk, DATEN_LAUFWERK) << "the data folder is the first CD drive";
    EXPECT_EQ(tick_laenge, 15000);
    EXPECT_EQ(d.Installation, 0) << "a missing options file gives mode 0";
    EXPECT_EQ(d.Audio, 1);
    EXPECT_EQ(d.Scrollspeed, 1);

    // The rivals come from profiles 0..2 with their names and capital.
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(d.gegner[k], nullptr);
        EXPECT_EQ(d.gegner[k]->firmennummer, k + 1);
        EXPECT_STREQ(d.firmenname[k + 1], d.gegner_profile[k].name);
        EXPECT_EQ(d.kasse[k + 1], d.gegner_profile[k].startkapital);
    }

    // The data-folder table: CD entries name the drive, the others the current folder.
    const std::string ordner = hole_aktuellen_ordner();
    EXPECT_EQ(d.pfade[0], "D:\\korvat");
    EXPECT_EQ(d.pfade[1], ordner);
    EXPECT_EQ(d.pfade[2], ordner);
    EXPECT_EQ(d.pfade[3 * 1 + 1], "D:\\korvat");
    EXPECT_EQ(d.pfade[3 * 4 + 2], "D:\\korvat\\fx");
    EXPECT_EQ(d.pfade[3 * 7 + 0], "D:\\korvat\\karriere");
    EXPECT_EQ(d.pfade[3 * 8 + 1], ordner + "\\bewerb");

    // The landscape engine and its three objects; the wiped map.
    ASSERT_NE(landschaft, nullptr);
    EXPECT_NE(markierung, nullptr);
    EXPECT_NE(wege_netz, nullptr);
    EXPECT_NE(bau_regeln, nullptr);
    EXPECT_EQ(d.karte[0].lies(feld_bits::feldchange), 1u);
    EXPECT_EQ(d.karte[KARTE_ZELLEN - 1].lies(feld_bits::feldchange), 1u);

    // The main window made the static tables and the screen geometry.
    ASSERT_NE(stamm_daten, nullptr);
    EXPECT_NE(stamm_daten->fenster_dc, nullptr);
    EXPECT_EQ(d.bildschirm_breite, 800);
    EXPECT_EQ(d.bildschirm_hoehe, 600);
    ASSERT_NE(app_.m_pMainWnd, nullptr);
    EXPECT_EQ(app_.m_pMainWnd->klassen_name(), "HAUPTFENSTER");

    // Sound system, fonts and tile; the start menu is open, the season set.
    EXPECT_NE(sound_system, nullptr);
    EXPECT_TRUE(d.schrift_1.geladen());
    EXPECT_EQ(d.schrift_1.breite, 16);
    EXPECT_TRUE(d.schrift_2.geladen());
    EXPECT_EQ(d.schrift_2.breite, 8);
    EXPECT_TRUE(d.tile.geladen());
    EXPECT_EQ(d.vollbild_offen, 1);
    EXPECT_EQ(d.spiel_beendet, 1);
    EXPECT_EQ(d.jahr, 1960);
    EXPECT_EQ(d.jahreszeit, 1);

    // Closing the main window ends the program with code 0.
    app_.m_pMainWnd->PostMessage(WM_CLOSE, 0, 0);
    EXPECT_FALSE(anwendung_nachrichten(app_, &code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(spiel_daten, nullptr);
    EXPECT_EQ(stamm_daten, nullptr);
    EXPECT_EQ(landschaft, nullptr);
    EXPECT_EQ(sound_system, nullptr);
    EXPECT_EQ(markierung, nullptr);
    EXPECT_EQ(lies_ini(),
              "[OPTIONEN]\nAudio=1\nFahrzeug=1\nUmgebung=1\nStadtverkehr=1\nAnimationen=1\nJahreszeiten=1\n"
              "Autosave=1\nScrollspeed=1\n");
}

TEST_F(StartTest, BildschirmZwischenDenGroessenNimmtDieGroessteDiePasst) {
    struct Fall {
        int schirm_b, schirm_h, breite, hoehe;
    };
    const Fall faelle[] = {
        {900, 700, 800, 600},   // between 800 x 600 and 1024 x 768
        {1100, 700, 800, 600},  // wide enough for 1024, not high enough
        {1023, 900, 800, 600},  // high enough, one pixel too narrow
        {700, 900, 640, 480},  {1280, 1024, 1024, 768},
    };
    for (const Fall& f : faelle) {
        HEADLESS_BACKEND backend;
        setze_backend(&backend, f.schirm_b, f.schirm_h);
        SPIEL_APP app;
        int code = -1;
        ASSERT_TRUE(anwendung_beginnt(app, &code)) << f.schirm_b << "x" << f.schirm_h;
        EXPECT_EQ(spiel_daten->bildschirm_breite, f.breite) << f.schirm_b << "x" << f.schirm_h;
        EXPECT_EQ(spiel_daten->bildschirm_hoehe, f.hoehe) << f.schirm_b << "x" << f.schirm_h;
        app.m_pMainWnd->PostMessage(WM_CLOSE, 0, 0);
        EXPECT_FALSE(anwendung_nachrichten(app, &code));
        EXPECT_EQ(code, 0);
        plattform_zuruecksetzen();
    }
    setze_backend(&backend_, 800, 600);
}

TEST_F(StartTest, OptionenDieNichtGeschriebenWerdenKoennenBeendenSauber) {
    // The options file cannot be written (a folder holds its name): the
    // player is told once, with the write's own reason as a slot blocked the
    // same way gets it (not that the file cannot be read), the program still
    // ends cleanly, and what held the name is untouched.
    int code = -1;
    ASSERT_TRUE(anwendung_beginnt(app_, &code));
    const std::string ini = spiel_daten->pfade[2] + "\\korvat.ini";
    fs::create_directories(ordner_ / "korvat.ini" / "inhalt");
    std::string grund;
    ASSERT_FALSE(ziel_nimmt_datei(ordner_ / "korvat.ini", &grund));
    ASSERT_NE(grund.find("sondern ein Ordner"), std::string::npos) << grund;
    app_.m_pMainWnd->PostMessage(WM_CLOSE, 0, 0);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    setze_ausgabe_aktiv(true);
    EXPECT_FALSE(anwendung_nachrichten(app_, &code));
    setze_ausgabe_aktiv(false);
    const std::string fehler = testing::internal::GetCapturedStderr();
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    const std::string box = als_ausgabezeile(
        cp1252_nach_utf8(box_text_mit_pfad("Die Optionen konnten nicht gespeichert werden:", ini, "\n " + grund)));
    EXPECT_EQ(ausgabe.find("msgbox"), ausgabe.rfind("msgbox")) << "one box: " << ausgabe;
    EXPECT_NE(ausgabe.find(box + "\n"), std::string::npos) << ausgabe;
    EXPECT_NE(
        fehler.find("montanor: options not written: " + pfad_zum_zeigen(ini) + ": " + cp1252_nach_utf8(grund) + "\n"),
        std::string::npos)
        << fehler;
    EXPECT_TRUE(fs::is_directory(ordner_ / "korvat.ini" / "inhalt"));
    size_t dateien = 0;
    for (const auto& e : fs::directory_iterator(ordner_)) dateien += e.is_regular_file();
    EXPECT_EQ(dateien, 0u) << "nothing is left beside the options";
}

// The eight options go to the disk in one write at the end: every write
// puts the whole file beside it and waits twice for the disk, and a write
// per key made the way out wait sixteen times. Each value is kept, and so
// is what the file held besides.
TEST_F(StartTest, OptionenGehenInEinemStueckAufDiePlatte) {
    {
        std::ofstream f(ordner_ / "korvat.ini", std::ios::binary);
        f << "[INSTALL]\r\nInstallation=0\r\n; vom Spieler\r\n[OPTIONEN]\r\nAudio=1\r\nEigenes=x\r\n";
    }
    int code = -1;
    ASSERT_TRUE(anwendung_beginnt(app_, &code));
    spiel_daten->Audio = 0;
    spiel_daten->Jahreszeiten = 0;
    spiel_daten->Scrollspeed = 44;
    const int beobachter = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(beobachter, 0);
    // The side files made are watched as well: the system folds an event
    // into the same one before it when neither was read yet, and a file
    // made before each rename keeps the renames apart.
    ASSERT_GE(::inotify_add_watch(beobachter, ordner_.c_str(), IN_CREATE | IN_MOVED_TO), 0);
    app_.m_pMainWnd->PostMessage(WM_CLOSE, 0, 0);
    EXPECT_FALSE(anwendung_nachrichten(app_, &code));
    EXPECT_EQ(code, 0);
    int schreibvorgaenge = 0;
    alignas(inotify_event) char puffer[4096];
    for (ssize_t n; (n = ::read(beobachter, puffer, sizeof puffer)) > 0;)
        for (char* p = puffer; p < puffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            schreibvorgaenge += (e->mask & IN_MOVED_TO) != 0 && e->len > 0 && std::string(e->name) == "korvat.ini";
            p += sizeof(inotify_event) + e->len;
        }
    ::close(beobachter);
    EXPECT_EQ(schreibvorgaenge, 1) << "one file put over the options, not one a key";
    EXPECT_EQ(lies_ini(),
              "[INSTALL]\nInstallation=0\n; vom Spieler\n[OPTIONEN]\nAudio=0\nEigenes=x\nFahrzeug=1\nUmgebung=1\n"
              "Stadtverkehr=1\nAnimationen=1\nJahreszeiten=0\nAutosave=1\nScrollspeed=44\n");
}

// A process that runs as long as the test holds it, and the number of one
// that has ended.
class FREMDER_PROZESS {
public:
    FREMDER_PROZESS() {
        if (::pipe(leitung_) != 0) return;
        nummer_ = ::fork();
        if (nummer_ == 0) {
            // Runs until the test closes its end of the pipe.
            ::close(leitung_[1]);
            char c;
            while (::read(leitung_[0], &c, 1) < 0) {
            }
            ::_exit(0);
        }
        ::close(leitung_[0]);
    }
    ~FREMDER_PROZESS() {
        ::close(leitung_[1]);
        if (nummer_ > 0) ::waitpid(nummer_, nullptr, 0);
    }
    FREMDER_PROZESS(const FREMDER_PROZESS&) = delete;
    FREMDER_PROZESS& operator=(const FREMDER_PROZESS&) = delete;
    pid_t nummer() const { return nummer_; }

    static pid_t beendeter() {
        const pid_t kind = ::fork();
        if (kind == 0) ::_exit(0);
        if (kind > 0) ::waitpid(kind, nullptr, 0);
        return kind;
    }

private:
    int leitung_[2] = {-1, -1};
    pid_t nummer_ = -1;
};

// A save or an options write killed before its rename leaves its file
// beside the target. The start clears those of processes that are gone (and
// under its own number, which no write of its own uses yet) beside every
// file the game writes, and leaves a running program's save in progress,
// other names, a folder, another folder's files and what a link leads to.
TEST_F(StartTest, DerStartRaeumtDieResteBeendeterSchreibvorgaengeWeg) {
    const FREMDER_PROZESS lebend;
    ASSERT_GT(lebend.nummer(), 0);
    const pid_t beendet = FREMDER_PROZESS::beendeter();
    ASSERT_GT(beendet, 0);
    const std::string tot = ".tmp" + std::to_string(static_cast<long>(beendet));
    const std::string laeuft = ".tmp" + std::to_string(static_cast<long>(lebend.nummer()));
    const std::string selbst = ".tmp" + std::to_string(static_cast<long>(::getpid()));
    fs::create_directories(ordner_ / "woanders");
    std::ofstream(ordner_ / "woanders" / "fremd.dat") << "fremd";
    // A slot kept elsewhere by a link: its saves are written there.
    fs::create_symlink(ordner_ / "woanders" / "6.lvl", ordner_ / "bewerb" / "6.lvl");
    enum ART { DATEI, ORDNER, VERWEIS, PIPE };
    struct Fall {
        std::string name;
        ART art;
        bool bleibt;
        const char* was;
    };
    const Fall faelle[] = {
        {"bewerb/1.lvl" + tot, DATEI, false, "a killed save of a slot that has no file yet"},
        {"bewerb/1.dir" + tot, DATEI, false, "its title"},
        {"bewerb/9.dir" + tot, DATEI, false, "the last slot's title"},
        {"bewerb/autosave.lvl" + tot, DATEI, false, "a killed autosave"},
        {"bewerb/s_3.lvl" + tot, DATEI, false, "a level saved in the editor"},
        {"bewerb/s_3.dir" + tot, DATEI, false, "its title"},
        {"bewerb/punkte.dat" + tot, DATEI, false, "the result file"},
        {"korvat.ini" + tot, DATEI, false, "the options"},
        {"woanders/6.lvl" + tot, DATEI, false, "beside a slot's file where its link leads, as the save writes it"},
        {"bewerb/0.lvl" + selbst, DATEI, false, "an earlier program's under this one's number"},
        {"bewerb/4.lvl" + tot, VERWEIS, false, "a link under the name: it goes, what it leads to stays"},
        {"bewerb/5.lvl" + tot, PIPE, false, "a pipe under the name, never opened"},
        {"bewerb/2.lvl" + laeuft, DATEI, true, "a running program's save in progress"},
        {"bewerb/autosave.lvl" + laeuft, DATEI, true, "a running program's autosave in progress"},
        {"korvat.ini" + laeuft, DATEI, true, "a running program's options in progress"},
        {"bewerb/3.lvl" + tot, ORDNER, true, "a folder under the name"},
        {"bewerb/10.lvl" + tot, DATEI, true, "no slot of the game"},
        {"bewerb/bewerb.lvl" + tot, DATEI, true, "the prepared level, which the game does not write"},
        {"bewerb/1.lvl.tmpalt", DATEI, true, "no process number"},
        {"bewerb/1.lvl.tmp", DATEI, true, "no process number"},
        {"bewerb/1.lvl" + tot + "x", DATEI, true, "more than a number"},
        {"woanders/1.lvl" + tot, DATEI, true, "another folder's"},
    };
    for (const Fall& f : faelle) {
        const fs::path p = ordner_ / f.name;
        switch (f.art) {
            case DATEI: std::ofstream(p) << "rest"; break;
            case ORDNER: fs::create_directory(p); break;
            case VERWEIS: fs::create_symlink(ordner_ / "woanders" / "fremd.dat", p); break;
            case PIPE: ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); break;
        }
    }
    int code = -1;
    ASSERT_TRUE(anwendung_beginnt(app_, &code)) << "start-up ended with code " << code;
    for (const Fall& f : faelle)
        EXPECT_EQ(fs::exists(fs::symlink_status(ordner_ / f.name)), f.bleibt) << f.name << ": " << f.was;
    std::ifstream fremd(ordner_ / "woanders" / "fremd.dat");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(fremd)), {}), "fremd") << "what the link led to stays";
    EXPECT_TRUE(fs::is_symlink(ordner_ / "bewerb" / "6.lvl"));
    app_.m_pMainWnd->PostMessage(WM_CLOSE, 0, 0);
    EXPECT_FALSE(anwendung_nachrichten(app_, &code));
    EXPECT_EQ(code, 0);
}

TEST_F(StartTest, EndeEinesTitelsGibtEinePauseBisZumNaechsten) {
    int code = -1;
    ASSERT_TRUE(anwendung_beginnt(app_, &code));
    ASSERT_NE(sound_system, nullptr);
    CWnd* haupt = app_.m_pMainWnd;
    // a screen tune (title below 5) ending changes nothing
    sound_system->titel = 3;
    sound_system->titelpause = 7;
    haupt->SendMessage(MM_MCINOTIFY, 1, 0);
    EXPECT_EQ(sound_system->titelpause, 7);
    // a playlist track cut short by a command changes nothing
    sound_system->titel = 5;
    haupt->SendMessage(MM_MCINOTIFY, 4, 0);
    EXPECT_EQ(sound_system->titelpause, 7);
    // a playlist track that ran out: 15 to 30 seconds in steps of one second
    for (int i = 0; i < 20; ++i) {
        haupt->SendMessage(MM_MCINOTIFY, 1, 0);
        EXPECT_GE(sound_system->titelpause, 15000);
        EXPECT_LE(sound_system->titelpause, 30000);
        EXPECT_EQ(sound_system->titelpause % 1000, 0);
    }
    haupt->PostMessage(WM_CLOSE, 0, 0);
    EXPECT_FALSE(anwendung_nachrichten(app_, &code));
}

TEST_F(StartTest, OptionenAusDerDatei) {
    {
        std::ofstream f(ordner_ / "korvat.ini");
        f << "[INSTALL]\r\nInstallation=1\r\n[OPTIONEN]\r\nUmgebung=0\r\nScrollspeed=258\r\nAnimationen=7\r\n";
    }
    // Mode 1 reads the fonts from the current folder: give it the files.
    for (const char* name : {"font_1.rwm", "font_2.rwm", "tile.rwm"})
        fs::copy_file(fs::path(MONTANOR_DATEN) / "korvat" / name, ordner_ / name);
    int code = -1;
    ASSERT_TRUE(anwendung_beginnt(app_, &code));
    EXPECT_EQ(spiel_daten->Installation, 1);
    EXPECT_EQ(spiel_daten->Umgebung, 0);
    EXPECT_EQ(spiel_daten->Scrollspeed, 2) << "only the low byte is kept";
    EXPECT_EQ(spiel_daten->Animationen, 7);
    EXPECT_EQ(spiel_daten->pfad(PFAD_DATEN), hole_aktuellen_ordner());
    EXPECT_EQ(spiel_daten->pfad(PFAD_BILDER), "D:\\korvat");
    spiel_daten->Audio = 0;
    app_.m_pMainWnd->PostMessage(WM_CLOSE, 0, 0);
    EXPECT_FALSE(anwendung_nachrichten(app_, &code));
    const std::string ini = lies_ini();
    EXPECT_NE(ini.find("Installation=1\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Audio=0\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Scrollspeed=2\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Umgebung=0\n"), std::string::npos) << ini;
}

}  // namespace
