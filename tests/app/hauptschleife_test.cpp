// The main loop driven as the program drives it: the real idle handler on
// the headless backend's virtual clock, with a recording main window, panel
// and map view standing in for the game's windows, and the window's loop
// itself on a backend whose rests and pictures take their time.
#include "app/ereignis.h"
#include "app/gegner.h"
#include "rahmen/spiel_app.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "app/nachrichten.h"
#include "gfx/sound_system.h"
#include "levels/leveldatei.h"
#include "mapview/spiel_feld.h"
#include "platform/format/datei_schreiber.h"
#include "gemeinsam/spiel_umgebung.h"
#include "panel/bilanz_fenster.h"
#include "gemeinsam/zaehl_feld.h"
#include "panel/haupt_dialog.h"
#include "panel/stadtwachstum_fenster.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/klang.h"
#include "platform/treiber.h"
#include "platform/system.h"
#include "platform/zufall.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"

#include "gemeinsam/temp_ordner.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One message that reached a recording window: who got it, which, and its words.
struct EMPFANG {
    std::string wer;
    UINT nachricht;
    WPARAM w;
    LPARAM l;
};
std::vector<EMPFANG>& empfangen() {
    static std::vector<EMPFANG> e;
    return e;
}

class PROTOKOLL_HAUPT : public CWnd {
public:
    LRESULT WindowProc(UINT n, WPARAM w, LPARAM l) override {
        if (n == MM_MCINOTIFY) musikenden.push_back(timeGetTime());
        return CWnd::WindowProc(n, w, l);
    }
    std::vector<DWORD> musikenden;  // when the CD's end notices came

protected:
    LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM l) override {
        empfangen().push_back({"haupt", WM_USER + n, w, l});
        return 0;
    }
};

class ZAEHL_BILANZ : public BILANZ_FENSTER {
public:
    void zeichne_bilanz() override { ++gezeichnet; }
    int gezeichnet = 0;
};
class ZAEHL_GEGNERINFO : public GEGNERINFO_FENSTER {
public:
    void aktualisiere() override { ++aktualisiert; }
    int aktualisiert = 0;
};

class PROTOKOLL_PANEL : public HAUPTDIALOG {
public:
    void zeichne_datum() override { ++daten; }
    void zeichne_kontostand() override { ++kontostaende; }
    void speichere_autosave() override { ++autosaves; }
    int daten = 0, kontostaende = 0, autosaves = 0;

protected:
    LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM l) override {
        empfangen().push_back({"panel", WM_USER + n, w, l});
        return 0;
    }
};

class PROTOKOLL_FELD : public ZAEHL_FELD {
public:
    // Each moving layer changes the screen when asked, as the game's picture
    // of moving vehicles does, so that the loop presents it.
    void zeichne_bewegte_objekte(int32_t modus) override {
        ZAEHL_FELD::zeichne_bewegte_objekte(modus);
        if (!zeichnet_auf_den_schirm) return;
        HDC dc = GetDC(nullptr);
        const RECT punkt{0, 0, 1, 1};
        FillRect(dc, &punkt, PALETTEINDEX(bewegte_zeichnungen % 2));
        ReleaseDC(nullptr, dc);
    }
    void aktualisiere_animationen() override {
        ZAEHL_FELD::aktualisiere_animationen();
        animationszeiten.push_back(timeGetTime());
    }
    bool zeichnet_auf_den_schirm = false;
    std::vector<DWORD> animationszeiten;

protected:
    void OnMouseMove(UINT flags, POINT) override { empfangen().push_back({"feld", WM_MOUSEMOVE, flags, 0}); }
};

class ZAEHL_FAHRZEUG : public FAHRZEUG {
public:
    int32_t aktualisiere() override {
        ++aktualisiert;
        zeiten.push_back(timeGetTime());
        return 1;
    }
    int aktualisiert = 0;
    std::vector<DWORD> zeiten;  // of the frames that moved it
};

// The headless backend as a window's loop meets it: a rest lasts as long as
// it was asked for, presenting a picture takes the time the display needs to
// answer, and a run of the loop ends once its time is up.
class FENSTER_UHR : public HEADLESS_BACKEND {
public:
    void zeige(const BILDSCHIRM& b) override {
        HEADLESS_BACKEND::zeige(b);
        stelle_uhr_vor(zeigen_ms);
    }
    void ruhe(DWORD ms) override { stelle_uhr_vor(ms == INFINITE ? ende - zeit() : ms); }
    bool hole_eingabe(EINGABE& e) override {
        if (laeuft_bis_zum_ende && zeit() - ende < 0x80000000u) ExitProcess(0);
        return HEADLESS_BACKEND::hole_eingabe(e);
    }
    DWORD zeigen_ms = 0;
    bool laeuft_bis_zum_ende = false;
    DWORD ende = 0;
};

// The application object as the loop starts it: the fixture has built what
// the start-up would.
class SCHLEIFEN_APP : public SPIEL_APP {
public:
    BOOL InitInstance() override { return TRUE; }
};

// The distances between neighbours in a row of times.
std::vector<DWORD> abstaende(const std::vector<DWORD>& zeiten) {
    std::vector<DWORD> a;
    for (size_t i = 1; i < zeiten.size(); ++i) a.push_back(zeiten[i] - zeiten[i - 1]);
    return a;
}

class HauptschleifeTest : public ::testing::Test {
protected:
    void SetUp() override {
        umgebung_.oeffne_plattform(640, 480, &backend_);
        backend_.stelle_uhr_vor(100000);
        spiel_srand(1234);
        empfangen().clear();

        SPIEL_DATEN& d = umgebung_.oeffne_spielstand();
        for (int k = 0; k < 3; ++k) d.gegner[k] = std::make_unique<GEGNER>(k, k);
        for (int k = 0; k < 4; ++k) d.kasse_angezeigt[k] = d.kasse[k];
        d.pfade[3 * PFAD_BEWERB + d.Installation] = ordner_.string();
        setze_statistik_zurueck();
        setze_ziele_zurueck();

        ASSERT_TRUE(haupt_.CreateEx(0, nullptr, "haupt", WS_POPUP, 0, 0, 640, 480, nullptr));
        app_.m_pMainWnd = &haupt_;
        ASSERT_TRUE(panel_.CreateEx(0, nullptr, "panel", WS_CHILD, 0, 0, 162, 480, haupt_.m_hWnd));
        haupt_dialog = &panel_;
        ASSERT_TRUE(feld_.CreateEx(0, nullptr, "feld", WS_CHILD, 162, 0, 478, 480, haupt_.m_hWnd));
        spiel_feld = &feld_;

        // A free game just begun: every clock stands at now.
        d.spielmodus = MODUS_FREIES_SPIEL;
        d.Umgebung = 0;
        d.jahr = 1970;
        const uint32_t jetzt = timeGetTime();
        for (UHR* u : {&d.bild_uhr, &d.animations_uhr, &d.tick_uhr, &d.gegner_uhr}) *u = {jetzt, jetzt, 0};
        musik_basis = jetzt;
        maus_wartet = 0;
        umgebung_zaehler = 0;
    }
    void TearDown() override {
        // A save still on its way is finished before its folder goes.
        warte_auf_hintergrund_speicherung();
        if (sound_system == klang_.get()) sound_system = nullptr;
        klang_.reset();
        loesche_alle_fahrzeuge();
        // The windows are the test's own: unhooked before the environment closes.
        haupt_dialog = nullptr;
        spiel_feld = nullptr;
        feld_.DestroyWindow();
        panel_.DestroyWindow();
        haupt_.DestroyWindow();
        app_.m_pMainWnd = nullptr;
        umgebung_.schliesse();
    }

    SPIEL_DATEN& d() { return *spiel_daten; }
    // The sound system on the built data set's effects and tracks, music on.
    SOUND_SYSTEM& oeffne_klang() {
        d().Audio = 1;
        d().pfade[3 * PFAD_FX + d().Installation] = std::string(1, DATEN_LAUFWERK) + ":\\korvat\\fx";
        klang_ = std::make_unique<SOUND_SYSTEM>(&haupt_, RECT{0, 0, 0, 0});
        sound_system = klang_.get();
        return *klang_;
    }
    // Every clock of the loop starts from now.
    void stelle_uhren() {
        const uint32_t jetzt = timeGetTime();
        for (UHR* u : {&d().bild_uhr, &d().animations_uhr, &d().tick_uhr, &d().gegner_uhr}) *u = {jetzt, jetzt, 0};
    }
    // One idle pass after the clock moved on by `ms`.
    void pass(DWORD ms) {
        backend_.stelle_uhr_vor(ms);
        app_.OnIdle(0);
    }
    // One pass late enough for the tick.
    void tick() { pass(15001); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
    // Brings the calendar to the last tick before the change into month m.
    void vor_monat(int32_t m) {
        d().monat = (m + 11) % 12;
        d().woche = 3;
    }
    int anzahl(const std::string& wer, UINT nachricht) const {
        int n = 0;
        for (const EMPFANG& e : empfangen()) n += (e.wer == wer && e.nachricht == nachricht) ? 1 : 0;
        return n;
    }
    std::vector<WPARAM> parameter(const std::string& wer, UINT nachricht) const {
        std::vector<WPARAM> w;
        for (const EMPFANG& e : empfangen())
            if (e.wer == wer && e.nachricht == nachricht) w.push_back(e.w);
        return w;
    }
    ZAEHL_FAHRZEUG* neues_fahrzeug() {
        auto* f = new ZAEHL_FAHRZEUG();
        fahrzeug_liste = new FAHRZEUG_LISTE{f, fahrzeug_liste};
        return f;
    }

    FENSTER_UHR backend_;
    SPIEL_UMGEBUNG umgebung_;
    SCHLEIFEN_APP app_;
    PROTOKOLL_HAUPT haupt_;
    PROTOKOLL_PANEL panel_;
    PROTOKOLL_FELD feld_;
    TEMP_ORDNER ordner_{"schleife"};
    std::unique_ptr<SOUND_SYSTEM> klang_;
};

TEST_F(HauptschleifeTest, SperrenHaltenTickUndGegnerAn) {
    struct Fall {
        const char* name;
        int32_t SPIEL_DATEN::*schalter;  // set to `wert`; null for none
        int32_t wert;
        bool tick;
        bool fahrzeuge_fahren;
        bool bild;  // the moving layer is drawn
    };
    const Fall faelle[] = {
        {"laeuft", nullptr, 0, true, true, true},
        {"editor", &SPIEL_DATEN::spielmodus, MODUS_EDITOR, false, true, true},
        {"dialog", &SPIEL_DATEN::dialog_offen, 1, false, false, true},
        {"pause", &SPIEL_DATEN::pausiert, 1, false, false, true},
        {"ende", &SPIEL_DATEN::spiel_beendet, 1, false, false, false},
    };
    ZAEHL_FAHRZEUG* f = neues_fahrzeug();
    for (const Fall& fall : faelle) {
        d().spielmodus = MODUS_FREIES_SPIEL;
        d().dialog_offen = d().pausiert = d().spiel_beendet = 0;
        if (fall.schalter != nullptr) d().*fall.schalter = fall.wert;
        d().woche = 0;
        d().gegner[0]->zustand = 1000;
        d().gegner[0]->wartezeit = 0;
        f->aktualisiert = 0;
        f->sichtbar = 7;
        feld_.bewegte_zeichnungen = 0;

        tick();
        EXPECT_EQ(d().woche, fall.tick ? 1 : 0) << fall.name;
        EXPECT_EQ(d().gegner[0]->zustand, fall.tick ? 0 : 1000) << fall.name << ": the rival turn goes with the tick";
        EXPECT_EQ(f->aktualisiert, fall.fahrzeuge_fahren ? 1 : 0) << fall.name;
        EXPECT_EQ(feld_.bewegte_zeichnungen, fall.bild ? 1 : 0) << fall.name;
        if (fall.bild && !fall.fahrzeuge_fahren) {
            EXPECT_EQ(f->sichtbar, 0) << fall.name << ": a standing vehicle still gets its visibility";
        }
    }
}

TEST_F(HauptschleifeTest, TicksHolenNachEinemStillstandNichtNach) {
    pass(100000);
    pass(0);
    pass(0);
    EXPECT_EQ(d().woche, 1) << "a long stall gives one tick";
    pass(15000);
    EXPECT_EQ(d().woche, 1) << "exactly the tick length is not yet more than it";
    pass(1);
    EXPECT_EQ(d().woche, 2);
}

TEST_F(HauptschleifeTest, KalenderMitRollenUndJanuarbilanz) {
    feld_.werkzeug = WERKZEUG_INFO;
    buche_verkauf(0, WAREN_HOLZ, 1000);
    ticks(3);
    EXPECT_EQ(d().monat, 0);
    EXPECT_EQ(panel_.daten, 0);
    tick();
    EXPECT_EQ(d().monat, 1) << "four ticks make a month";
    EXPECT_EQ(panel_.daten, 1);
    EXPECT_EQ(statistik_daten.firmenwert_monate[0][11], 301000) << "the month closes with cash - loan + assets";
    EXPECT_EQ(statistik_daten.gesamteinnahmen_monate[0][11], 1000);
    EXPECT_EQ(statistik_daten.gesamteinnahmen_monate[0][12], 0);

    ticks(43);
    EXPECT_EQ(d().jahr, 1970);
    EXPECT_EQ(anzahl("panel", WM_BILANZ_AUF), 0);
    tick();
    EXPECT_EQ(d().jahr, 1971) << "twelve months make a year";
    EXPECT_EQ(d().monat, 0);
    EXPECT_EQ(panel_.daten, 12);
    EXPECT_EQ(anzahl("panel", WM_BILANZ_AUF), 1) << "the balance opens at the first tick of January";
    EXPECT_EQ(panel_.autosaves, 1);
    EXPECT_EQ(statistik_daten.einnahmen[0][0], 1000) << "the yearly roll ran";
    EXPECT_EQ(statistik_daten.einnahmen[0][1], 0);
    EXPECT_EQ(statistik_daten.firmenwert_jahre[0][11], 301000);
    EXPECT_EQ(anzahl("panel", WM_INFO_AKTUALISIEREN), 48) << "the info tool is refreshed after every tick";
    EXPECT_EQ(feld_.ansicht_aktualisierungen, 48);

    // From 2061 the year opens without a balance, but the autosave still runs
    // (in a mission whose goal year lies beyond: a free game ends in 2031).
    d().spielmodus = MODUS_MISSION;
    spielziel_daten.ziel_jahr = 2100;
    d().ziel_erreicht = 1;  // its goals are not what this checks
    d().jahr = 2060;
    vor_monat(0);
    tick();
    EXPECT_EQ(d().jahr, 2061);
    EXPECT_EQ(anzahl("panel", WM_BILANZ_AUF), 1);
    EXPECT_EQ(panel_.autosaves, 2);
}

// The new year that ends the game (a free game's 2031, a mission or career
// task past its goal year) writes no autosave: it would put a game that
// ends the moment it is loaded in place of the last one the player could go
// on with. The year before still saves, and so does every year of a career
// task that runs on after its result because its next task would not load.
TEST_F(HauptschleifeTest, KeinAutosaveDesJahresDasDasSpielBeendet) {
    struct Fall {
        const char* was;
        int32_t modus;
        int32_t jahr;  // before the tick
        int32_t ziel_jahr;
        int32_t ziel_erreicht;
        bool autosave;
    };
    const Fall faelle[] = {
        {"freies Spiel nach 2030", MODUS_FREIES_SPIEL, 2029, 0, 0, true},
        {"freies Spiel nach 2031", MODUS_FREIES_SPIEL, 2030, 0, 0, false},
        {"Mission ins Zieljahr", MODUS_MISSION, 1974, 1975, 0, true},
        {"Mission nach dem Zieljahr", MODUS_MISSION, 1975, 1975, 0, false},
        {"Karriere nach dem Zieljahr", MODUS_KARRIERE, 1975, 1975, 0, false},
        {"Karriere nach ihrem Ergebnis weiter", MODUS_KARRIERE, 1975, 1975, 1, true},
        {"Karriere Jahre nach ihrem Ergebnis", MODUS_KARRIERE, 1980, 1975, 1, true},
    };
    // Goals out of reach: a task whose goals are met has its result before the year turns.
    spielziel_daten.geldziel = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        d().spielmodus = f.modus;
        d().jahr = f.jahr;
        spielziel_daten.ziel_jahr = f.ziel_jahr;
        d().ziel_erreicht = f.ziel_erreicht;
        d().dialog_offen = 0;
        vor_monat(0);
        panel_.autosaves = 0;
        tick();
        ASSERT_EQ(d().jahr, f.jahr + 1);
        EXPECT_EQ(panel_.autosaves, f.autosave ? 1 : 0);
    }
}

TEST_F(HauptschleifeTest, KreditzinsenJeMonat) {
    struct Fall {
        int32_t kredit;
        int32_t zins;
    };
    for (const Fall f : {Fall{199, 1}, Fall{99, 0}, Fall{250000, 2500}}) {
        setze_statistik_zurueck();
        statistik_daten.kredit[0] = f.kredit;
        d().kasse[0] = 300000;
        vor_monat(5);
        tick();
        EXPECT_EQ(d().kasse[0], 300000 - f.zins) << f.kredit;
        EXPECT_EQ(statistik_daten.zins_kosten[0][1], f.zins) << f.kredit;
        EXPECT_EQ(statistik_daten.jahresgewinn[0][1], -f.zins) << f.kredit;
        EXPECT_EQ(statistik_daten.gesamtkosten_monate[0][11], 0) << "interest is no running cost";
    }
}

TEST_F(HauptschleifeTest, ProduktnachrichtenImMaerz) {
    // The first year after 1960 in which a factory product arrives.
    int32_t jahr = 0;
    for (const PRODUKT& p : d().produkte)
        if (ziel_index_der_kategorie(p.kategorie) >= 0 && p.einfuehrung > 1960 && (jahr == 0 || p.einfuehrung < jahr))
            jahr = p.einfuehrung;
    ASSERT_NE(jahr, 0);
    std::vector<WPARAM> erwartet;
    for (int32_t p = 0; p < ANZAHL_PRODUKTE; ++p)
        if (d().produkte[p].einfuehrung == jahr && ziel_index_der_kategorie(d().produkte[p].kategorie) >= 0)
            erwartet.push_back(static_cast<WPARAM>(p));

    d().jahr = jahr;
    vor_monat(2);
    tick();
    EXPECT_EQ(parameter("panel", WM_PRODUKTNEWS_AUF), erwartet);
    for (WPARAM p : erwartet) EXPECT_EQ(d().produkte[p].verfuegbar, 1) << p;

    // A kind the level leaves out keeps its products unannounced and unavailable.
    empfangen().clear();
    const int32_t erster = static_cast<int32_t>(erwartet.front());
    spielziel_daten.ziele[ziel_index_der_kategorie(d().produkte[erster].kategorie)] = -1;
    for (PRODUKT& p : d().produkte) p.verfuegbar = 0;
    vor_monat(2);
    tick();
    for (WPARAM p : parameter("panel", WM_PRODUKTNEWS_AUF))
        EXPECT_NE(d().produkte[p].kategorie, d().produkte[erster].kategorie);
    EXPECT_EQ(d().produkte[erster].verfuegbar, 0);

    // No news in other months, nor in 1960.
    empfangen().clear();
    vor_monat(3);
    tick();
    d().jahr = 1960;
    vor_monat(2);
    tick();
    EXPECT_EQ(anzahl("panel", WM_PRODUKTNEWS_AUF), 0);
}

TEST_F(HauptschleifeTest, FahrzeugUndGebaeudenachrichtenImJuli) {
    d().jahr = 1999;
    for (int32_t m : {3, 6, 9, 11, 12, 13, 14, 15, 16, 17, 18}) d().fahrzeug_typen[m].einfuehrung = 1998;
    for (int32_t m : {18, 3, 12, 10}) d().fahrzeug_typen[m].einfuehrung = 1999;  // 10 is never announced
    d().gebaeude_typen[14].einfuehrung = 1998;
    d().gebaeude_typen[16].einfuehrung = 1999;
    vor_monat(5);
    tick();
    EXPECT_EQ(anzahl("panel", WM_FAHRZEUGNEWS_AUF), 0) << "June brings no news";
    ticks(3);
    vor_monat(6);
    tick();
    EXPECT_EQ(parameter("panel", WM_FAHRZEUGNEWS_AUF), (std::vector<WPARAM>{3, 12, 18}));
    EXPECT_EQ(parameter("panel", WM_GEBAEUDENEWS_AUF), (std::vector<WPARAM>{11}));
}

TEST_F(HauptschleifeTest, PunkteHundertGewinnen) {
    struct Fall {
        int64_t kasse;
        int32_t punkte;
        bool gewonnen;
    };
    const Fall faelle[] = {
        {2000000000, 100, true},
        {1999999999, 99, false},
        {int64_t{5000000000}, INT32_MAX / 20000000, true},  // held to the word, not wrapped negative
    };
    for (const Fall& f : faelle) {
        empfangen().clear();
        d().ziel_erreicht = d().dialog_offen = 0;
        d().kasse[0] = f.kasse;
        pass(1);
        EXPECT_EQ(d().punkte_prozent, f.punkte) << f.kasse;
        EXPECT_EQ(anzahl("haupt", WM_SPIELENDE_AUF), f.gewonnen ? 1 : 0) << f.kasse;
        EXPECT_EQ(d().ziel_erreicht, f.gewonnen ? 1 : 0) << f.kasse;
    }
    // Once reached, nothing is checked again.
    empfangen().clear();
    d().dialog_offen = 0;
    pass(1);
    EXPECT_EQ(anzahl("haupt", WM_SPIELENDE_AUF), 0);
}

TEST_F(HauptschleifeTest, Jahr2031BeendetDasSpielMitErgebnisdatei) {
    const fs::path datei = ordner_ / "punkte.dat";
    struct Fall {
        int64_t kasse;
        LPARAM ende;
    };
    for (const Fall f : {Fall{300000, 38}, Fall{2000000000, 37}}) {
        empfangen().clear();
        fs::remove(datei);
        d().ziel_erreicht = d().dialog_offen = 0;
        d().jahr = 2031;
        d().kasse[0] = f.kasse;
        pass(1);
        ASSERT_EQ(anzahl("haupt", WM_SPIELENDE_AUF), 1) << "one end screen, never two";
        EXPECT_EQ(empfangen().back().l, f.ende);
        EXPECT_EQ(d().dialog_offen, 1);
        EXPECT_EQ(d().ziel_erreicht, 1);
        ASSERT_TRUE(fs::exists(datei)) << "the result is kept even with a win";
        EXPECT_EQ(fs::file_size(datei), 100u);
    }
}

TEST_F(HauptschleifeTest, NichtGeschriebeneErgebnisdateiWirdGemeldet) {
    // The bewerb folder is gone: the write fails, the player is told with
    // the path, and the game ends as it would have.
    d().pfade[3 * PFAD_BEWERB + d().Installation] = (ordner_ / "fehlt").string();
    d().ziel_erreicht = d().dialog_offen = 0;
    d().jahr = 2031;
    d().kasse[0] = 300000;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    setze_ausgabe_aktiv(true);
    pass(1);
    setze_ausgabe_aktiv(false);
    const std::string fehler = ::testing::internal::GetCapturedStderr();
    const std::string ausgabe = ::testing::internal::GetCapturedStdout();
    // The box and standard error name the file and say why, as a failed save does.
    const std::string datei = (ordner_ / "fehlt" / "punkte.dat").string();
    EXPECT_NE(ausgabe.find("msgbox Der Montanor: Die Ergebnisdatei konnte nicht geschrieben werden:\\n "),
              std::string::npos)
        << ausgabe;
    EXPECT_NE(ausgabe.find("\\n kann nicht schreiben: Ordner fehlt\n"), std::string::npos) << ausgabe;
    EXPECT_NE(fehler.find("montanor: result file not written: " + datei + ": kann nicht schreiben: Ordner fehlt\n"),
              std::string::npos)
        << fehler;
    EXPECT_EQ(anzahl("haupt", WM_SPIELENDE_AUF), 1);
    EXPECT_EQ(d().ziel_erreicht, 1);
    EXPECT_FALSE(fs::exists(ordner_ / "fehlt"));
}

TEST_F(HauptschleifeTest, MissionsUndKarriereziele) {
    struct Fall {
        int32_t modus;
        int32_t jahr;
        int32_t ziel_holz;  // goal for the first factory kind; the player has 1
        int32_t geldziel;   // the player's profit this year is 100
        int32_t pausiert;
        UINT erwartet;  // 0: no message
    };
    const Fall faelle[] = {
        {MODUS_MISSION, 1971, 0, 0, 0, WM_MISSION_GESCHEITERT_AUF},
        {MODUS_MISSION, 1970, 1, 100, 0, WM_MISSION_ERFOLG_AUF},  // the goal year itself still counts
        {MODUS_MISSION, 1970, 2, 0, 0, 0},
        {MODUS_MISSION, 1970, 0, 101, 0, 0},
        {MODUS_MISSION, 1970, -1, 0, 0, WM_MISSION_ERFOLG_AUF},
        {MODUS_MISSION, 1971, 0, 0, 1, 0},
        {MODUS_KARRIERE, 1971, 0, 0, 0, WM_KARRIERE_LEVEL_AUF},
        {MODUS_KARRIERE, 1970, 1, 100, 0, WM_KARRIERE_STAND_AUF},
        {MODUS_FREIES_SPIEL, 1971, 0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        empfangen().clear();
        d().ziel_erreicht = 0;
        d().spielmodus = f.modus;
        d().jahr = f.jahr;
        d().pausiert = f.pausiert;
        spielziel_daten.ziel_jahr = 1970;
        spielziel_daten.ziele[0] = f.ziel_holz;
        spielziel_daten.geldziel = f.geldziel;
        d().gebaeude_zaehler[0] = 1;
        statistik_daten.jahresgewinn[0][1] = 100;
        pass(1);
        int gesendet = 0;
        for (const EMPFANG& e : empfangen()) {
            if (e.wer != "panel") continue;
            ++gesendet;
            EXPECT_EQ(e.nachricht, f.erwartet) << f.modus << " " << f.jahr;
        }
        EXPECT_EQ(gesendet, f.erwartet != 0 ? 1 : 0) << f.modus << " " << f.jahr << " " << f.ziel_holz;
        EXPECT_EQ(d().ziel_erreicht, f.erwartet != 0 ? 1 : 0);
    }
}

TEST_F(HauptschleifeTest, ZufallsereignisseNurWennErlaubt) {
    struct Fall {
        const char* name;
        int32_t monat;
        int32_t jahr;
        int8_t laufend;  // -1 none
        uint8_t pause;   // before the month's countdown
        bool darf;
    };
    const Fall faelle[] = {
        {"april", 3, 1990, -1, 0, true},       {"maerz", 2, 1990, -1, 0, false}, {"juli", 6, 1990, -1, 0, false},
        {"2061", 3, 2061, -1, 0, false},       {"laeuft", 3, 1990, 5, 0, false}, {"pause", 3, 1990, -1, 2, false},
        {"pause endet", 3, 1990, -1, 1, true},
    };
    for (const Fall& f : faelle) {
        int gestartet = 0;
        for (uint32_t saat = 1; saat <= 40; ++saat) {
            spiel_srand(saat);
            empfangen().clear();
            for (EREIGNIS& e : d().ereignisse) e.starts = 0;
            d().ereignisse[5].restdauer = 30;
            // The free game's end in 2031 would stop the clock: not what this checks.
            d().ziel_erreicht = 1;
            d().dialog_offen = 0;
            d().ereignis = f.laufend;
            d().ereignis_pause = f.pause;
            d().jahr = f.jahr;
            vor_monat(f.monat);
            tick();
            ASSERT_EQ(d().monat, f.monat) << f.name;
            const std::vector<WPARAM> news = parameter("panel", WM_WIRTSCHAFTSNEWS_AUF);
            if (f.laufend >= 0) {
                EXPECT_EQ(d().ereignis, f.laufend) << f.name;
                EXPECT_TRUE(news.empty()) << f.name;
            } else if (d().ereignis >= 0) {
                ++gestartet;
                EXPECT_EQ(news, std::vector<WPARAM>{static_cast<WPARAM>(d().ereignis + 1)}) << f.name;
                EXPECT_LT(d().ereignis, 25) << "events 25 and 26 are never drawn";
                app_.beende_ereignis();
            }
        }
        EXPECT_EQ(gestartet > 0, f.darf) << f.name << " " << gestartet;
    }
}

TEST_F(HauptschleifeTest, EreignisEndetUndGibtPreiseZurueck) {
    d().ereignis_pause = 0;
    d().monat = 0;
    d().ereignis = 4;
    app_.starte_ereignis();
    const EREIGNIS& e = d().ereignisse[4];
    ASSERT_EQ(e.restdauer, 13);
    EXPECT_EQ(d().produkte[e.produkt[0]].ereignis_wert, e.wert_neu[0]);

    int monate = 0;
    while (anzahl("panel", WM_WIRTSCHAFTSNEWS_AUF) == 0 && monate < 30) {
        ticks(4);
        ++monate;
    }
    EXPECT_EQ(monate, 14) << "started in January with 13 months, it ends at the 14th month change";
    EXPECT_EQ(parameter("panel", WM_WIRTSCHAFTSNEWS_AUF), std::vector<WPARAM>{0});
    EXPECT_EQ(d().ereignis, -1);
    EXPECT_EQ(d().ereignis_pause, 11);
    for (int i = 0; i < 9 && e.produkt[i] != -1; ++i)
        EXPECT_EQ(d().produkte[e.produkt[i]].ereignis_wert, e.wert_alt[i]) << i;
}

TEST_F(HauptschleifeTest, GegnerwahlNachCountdown) {
    struct Fall {
        int32_t wartezeit[3];
        int32_t zieht;  // -1 none
    };
    const Fall faelle[] = {
        {{0, 0, -3}, 2},
        {{-3, -3, 0}, 0},
        {{1, 5, 1}, -1},
        {{1, 0, 2}, 1},
    };
    for (const Fall& f : faelle) {
        for (int k = 0; k < 3; ++k) {
            d().gegner[k]->zustand = 1000;
            d().gegner[k]->wartezeit = f.wartezeit[k];
        }
        d().gegner_am_zug = -1;
        pass(10);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(d().gegner[k]->zustand, 1000) << "10 ms is not yet a rival's turn";
        pass(1);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(d().gegner[k]->zustand, k == f.zieht ? 0 : 1000)
                << f.wartezeit[0] << f.wartezeit[1] << f.wartezeit[2] << " slot " << k;
        EXPECT_EQ(d().gegner_am_zug, -1) << "the turn hands the slot back";
    }
}

// Countdowns read from a file at the bottom of their range: all three are
// due, one turn runs per pass in slot order, and the ticks between leave
// the waiting ones where they stand.
TEST_F(HauptschleifeTest, CountdownAmUnterenRandWartetAufSeinenZug) {
    for (const std::unique_ptr<GEGNER>& g : d().gegner) {
        g->zustand = 1000;
        g->wartezeit = INT32_MIN;
    }
    d().gegner_am_zug = -1;
    for (int32_t zug = 0; zug < 3; ++zug) {
        tick();
        for (int32_t k = 0; k < 3; ++k) {
            EXPECT_EQ(d().gegner[k]->zustand, k <= zug ? 0 : 1000) << "pass " << zug << ", slot " << k;
            if (k > zug) {
                EXPECT_EQ(d().gegner[k]->wartezeit, INT32_MIN) << "pass " << zug << ", slot " << k;
            }
        }
    }
    EXPECT_EQ(d().gegner[2]->wartezeit, d().gegner_profile[2].wartezeit) << "the turn reloads the countdown";
}

TEST_F(HauptschleifeTest, ZurueckgehalteneMausbewegungKommtNach) {
    for (int32_t ziehstart : {-1, 5}) {
        empfangen().clear();
        feld_.ziehstart_x = ziehstart;
        maus_wartet = 1;
        maus_zeit = timeGetTime();
        pass(250);
        EXPECT_EQ(anzahl("feld", WM_MOUSEMOVE), 0);
        pass(1);
        ASSERT_EQ(anzahl("feld", WM_MOUSEMOVE), 1);
        EXPECT_EQ(empfangen().back().w, ziehstart == -1 ? 0u : MK_LBUTTON);
        EXPECT_EQ(maus_wartet, 0);
    }
}

TEST_F(HauptschleifeTest, StadtwachstumErsetztDenGanzenDurchlauf) {
    auto* w = new STADTWACHSTUM_FENSTER();
    w->schritte_gesamt = 3;
    panel_.stadtwachstum_fenster.reset(w);
    d().dialog_offen = d().vollbild_offen = 1;
    d().kasse[0] = 1;
    d().jahr = 1980;
    d().monat = 1;
    for (PRODUKT& p : d().produkte) p.verfuegbar = 0;
    neues_fahrzeug();
    pass(20000);
    pass(20000);
    EXPECT_EQ(w->schritt, 2);
    EXPECT_EQ(feld_.bewegte_zeichnungen, 0) << "no frame work while the towns grow";
    EXPECT_EQ(d().kasse_angezeigt[0], 300000);
    pass(0);
    EXPECT_EQ(panel_.stadtwachstum_fenster, nullptr);
    EXPECT_EQ(d().dialog_offen, 0);
    EXPECT_EQ(d().vollbild_offen, 0);
    EXPECT_EQ(anzahl("haupt", WM_TASTENKUERZEL_AN), 1);
    EXPECT_EQ(feld_.ansicht_aktualisierungen, 1);
    EXPECT_EQ(d().woche, 0);
    for (const PRODUKT& p : d().produkte) EXPECT_EQ(p.verfuegbar, p.einfuehrung < 1980 ? 1 : 0) << p.einfuehrung;
}

TEST_F(HauptschleifeTest, BildarbeitNachIhrenUhren) {
    ZAEHL_FAHRZEUG* a = neues_fahrzeug();
    ZAEHL_FAHRZEUG* b = neues_fahrzeug();
    auto* bilanz = new ZAEHL_BILANZ();
    auto* info = new ZAEHL_GEGNERINFO();
    panel_.bilanz_fenster.reset(bilanz);
    panel_.gegnerinfo_fenster.reset(info);

    pass(25);
    EXPECT_EQ(a->aktualisiert, 0) << "a frame needs at least 26 ms";
    pass(1);
    EXPECT_EQ(a->aktualisiert, 1);
    EXPECT_EQ(b->aktualisiert, 1);
    EXPECT_EQ(feld_.bewegte_zeichnungen, 1);
    EXPECT_EQ(feld_.animationsschritte, 0);
    pass(100);
    EXPECT_EQ(feld_.animationsschritte, 1) << "126 ms after the start";

    // The cash read-out follows the cash, once per change.
    d().kasse[0] -= 500;
    d().kasse[1] += 7;
    pass(26);
    EXPECT_EQ(anzahl("haupt", WM_KONTOSTAND_GEAENDERT), 1);
    EXPECT_EQ(panel_.kontostaende, 1);
    EXPECT_EQ(bilanz->gezeichnet, 1);
    EXPECT_EQ(info->aktualisiert, 1) << "the rival info shows every rival's cash";
    EXPECT_EQ(d().kasse_angezeigt[1], d().kasse[1]);
    d().kasse[2] += 1;
    pass(26);
    EXPECT_EQ(info->aktualisiert, 2);
    EXPECT_EQ(panel_.kontostaende, 1);

    // Without vehicles or animated cells there is nothing moving to draw.
    loesche_alle_fahrzeuge();
    feld_.bewegte_zeichnungen = 0;
    pass(26);
    EXPECT_EQ(feld_.bewegte_zeichnungen, 0);
    feld_.erzeuge_animation(3, 4, 1);
    pass(26);
    EXPECT_EQ(feld_.bewegte_zeichnungen, 1);
}

TEST_F(HauptschleifeTest, RuheBisZurNaechstenUhr) {
    // The loop rests as long as the idle handler says: never past the next
    // clock that falls due and has work. A running game wakes for its frames,
    // and for the rivals' clock only while a rival's turn is on or due; a
    // paused one for its animation steps and for the one frame that follows
    // a pass that drew none; an ended one for nothing.
    struct Fall {
        const char* was;
        int32_t pausiert, beendet, maus;
        int32_t wartezeit;  // the first rival's countdown: below 1 its turn is due
        bool bild;          // the last pass drew a frame
        DWORD vergangen;    // since every clock last ran
        uint32_t ruhe;
    };
    const Fall faelle[] = {
        {"running, no rival due: the next frame", 0, 0, 0, 2, true, 0, 26},
        {"running, a rival due: its turn comes first", 0, 0, 0, 0, true, 0, 11},
        {"running, a rival due, 5 ms on", 0, 0, 0, 0, true, 5, 6},
        {"paused after a frame: the next animation step", 1, 0, 0, 0, true, 0, 126},
        {"paused after a frame, 100 ms on", 1, 0, 0, 2, true, 100, 26},
        {"paused after a pass without a frame: the frame follows", 1, 0, 0, 2, false, 0, 26},
        {"paused after a pass without a frame, 20 ms on", 1, 0, 0, 2, false, 20, 6},
        {"paused after a pass without a frame, a frame overdue", 1, 0, 0, 2, false, 30, 0},
        {"paused with a held-back mouse move due first", 1, 0, 249, 2, true, 20, 2},
        {"ended and paused: nothing runs by the clock", 1, 1, 0, 0, false, 0, UINT32_MAX},
        {"ended: nothing runs by the clock", 0, 1, 0, 0, false, 0, UINT32_MAX},
    };
    for (const Fall& f : faelle) {
        // A frame pass (or a pass without one) leaves its mark, then every
        // clock starts from now.
        d().pausiert = 1;
        d().spiel_beendet = 0;
        const uint32_t vorher = timeGetTime();
        d().bild_uhr.zuletzt = f.bild ? vorher - 26 : vorher;
        app_.aktualisiere_bild();
        const uint32_t jetzt = timeGetTime();
        for (UHR* u : {&d().bild_uhr, &d().animations_uhr, &d().tick_uhr, &d().gegner_uhr}) *u = {jetzt, jetzt, 0};
        musik_basis = jetzt;
        d().pausiert = f.pausiert;
        d().spiel_beendet = f.beendet;
        d().gegner[0]->wartezeit = f.wartezeit;
        d().gegner_am_zug = -1;
        maus_wartet = f.maus > 0 ? 1 : 0;
        maus_zeit = jetzt + f.vergangen - static_cast<uint32_t>(f.maus);
        backend_.stelle_uhr_vor(f.vergangen);
        EXPECT_EQ(app_.ruhezeit(), f.ruhe) << f.was;
    }
    d().gegner[0]->wartezeit = 2;
}

TEST_F(HauptschleifeTest, SchleifeWachtNurWennEineUhrArbeitHat) {
    // The loop as the window runs it: each pass rests as long as the idle
    // handler said. Over 1,260 ms a paused game takes its ten animation steps,
    // each drawn in its own pass, and wakes for nothing else; a running one
    // draws a frame in every pass but those of the animation steps between
    // frames. The rivals' countdowns stand above 0, so no turn is due.
    neues_fahrzeug();
    feld_.erzeuge_animation(3, 4, 1);
    struct Fall {
        const char* was;
        int32_t pausiert;
        int hoechstens;  // passes
        int bilder;      // frames at least
    };
    const Fall faelle[] = {{"paused", 1, 10, 10}, {"running", 0, 48 + 10, 48}};
    for (const Fall& f : faelle) {
        d().pausiert = f.pausiert;
        pass(26);
        const uint32_t beginn = timeGetTime();
        for (UHR* u : {&d().bild_uhr, &d().animations_uhr, &d().tick_uhr, &d().gegner_uhr}) *u = {beginn, beginn, 0};
        const int schritte = feld_.animationsschritte;
        const int bilder = feld_.bewegte_zeichnungen;
        int durchgaenge = 0;
        while (timeGetTime() - beginn < 1260 && durchgaenge < 1000) {
            pass(app_.ruhezeit());
            ++durchgaenge;
        }
        EXPECT_EQ(feld_.animationsschritte - schritte, 10) << f.was;
        EXPECT_GE(feld_.bewegte_zeichnungen - bilder, f.bilder) << f.was;
        EXPECT_LE(durchgaenge, f.hoechstens) << f.was;
    }
}

TEST_F(HauptschleifeTest, UmgebungsklangNurImSpiel) {
    struct Fall {
        int32_t modus;
        int32_t umgebung;
        bool zaehlt;
    };
    for (const Fall f :
         {Fall{MODUS_FREIES_SPIEL, 1, true}, Fall{MODUS_EDITOR, 1, false}, Fall{MODUS_FREIES_SPIEL, 0, false}}) {
        umgebung_zaehler = 0;
        d().spielmodus = f.modus;
        d().Umgebung = f.umgebung;
        // One chance in about 655 per pass.
        for (int i = 0; i < 5000; ++i) pass(1);
        EXPECT_EQ(umgebung_zaehler > 0, f.zaehlt) << f.modus << " " << f.umgebung;
    }
}

TEST_F(HauptschleifeTest, MusikUndSicherungWeckenDieSchleifeWennSieArbeitHaben) {
    // A paused game rests until its next animation step unless the music or
    // an autosave has work sooner: the end of a track (its end is passed
    // on), the end of the pause between tracks while the music plays (the
    // next track starts), an autosave on its way to disk (the panel asks for
    // its end). Under a full screen the sound upkeep waits, and a pause that
    // ran out while a pop-up holds the music paused starts nothing: neither
    // wakes the loop.
    SOUND_SYSTEM& klang = oeffne_klang();
    struct Fall {
        const char* was;
        int32_t vollbild;
        DWORD titel_rest;        // ms left of the track playing, 0 for none
        int32_t titelpause;      // ms, -1 for none
        DWORD pause_vergangen;   // since the pause began
        int32_t musik_im_spiel;  // 0 while paused
        bool sicherung;          // an autosave on its way
        uint32_t ruhe;
    };
    const Fall faelle[] = {
        {"no track, no pause: the next animation step", 0, 0, -1, 0, 0, false, 126},
        {"a track runs out in 50 ms", 0, 50, -1, 0, 1, false, 50},
        {"a track runs out in 50 ms under a full screen", 1, 50, -1, 0, 1, false, 126},
        {"the pause between tracks ends in 40 ms", 0, 0, 15000, 14961, 1, false, 40},
        {"the pause between tracks has run out", 0, 0, 15000, 15001, 1, false, 0},
        {"the pause has run out, the music paused by a pop-up", 0, 0, 15000, 15001, 0, false, 126},
        {"an autosave on its way to disk", 0, 0, -1, 0, 0, true, 26},
    };
    for (const Fall& f : faelle) {
        klang.stoppe_musik();
        if (f.titel_rest > 0) {
            klang.cd_spielt = 1;
            klang.spiele_naechsten_titel();
            const DWORD laenge = cd_titel_laenge(klang.titel);
            ASSERT_GT(laenge, f.titel_rest + 126) << "the data set's track " << klang.titel;
            backend_.stelle_uhr_vor(laenge - f.titel_rest);
        }
        klang.titelpause = f.titelpause;
        klang.cd_spielt = f.musik_im_spiel;
        musik_basis = timeGetTime() - f.pause_vergangen;
        if (f.sicherung) {
            ASSERT_TRUE(schreibe_im_hintergrund((ordner_ / "autosave.lvl").string(), [](DATEI_SCHREIBER& w) {
                w.schreibe_u32(1);
                return true;
            }));
        }
        // A paused game whose last pass drew a frame; every clock starts now.
        d().pausiert = 1;
        d().vollbild_offen = 0;
        d().bild_uhr.zuletzt = timeGetTime() - 26;
        app_.aktualisiere_bild();
        stelle_uhren();
        d().vollbild_offen = f.vollbild;
        EXPECT_EQ(app_.ruhezeit(), f.ruhe) << f.was;
        warte_auf_hintergrund_speicherung();
    }
}

TEST_F(HauptschleifeTest, EineFaelligeUhrTutInIhremDurchgangIhreArbeit) {
    // A clock names its due time only when its work can run then: the pass
    // it wakes does that work, and no pass that was due at once leaves
    // another due at once behind it. Each state runs 40 s of the window's
    // loop, every pass resting as long as the idle handler said, past the
    // end of the pause between tracks and the track that may follow.
    SOUND_SYSTEM& klang = oeffne_klang();
    neues_fahrzeug();
    feld_.erzeuge_animation(3, 4, 1);
    struct Fall {
        const char* was;
        int32_t dialog, vollbild, pausiert;
        int32_t musik_im_spiel;  // the music plays, or a pop-up paused it
    };
    const Fall faelle[] = {
        {"the start-year pop-up: the clock held, the music paused", 1, 0, 0, 0},
        {"a pop-up over a paused game, the music paused", 1, 0, 1, 0},
        {"a running game, the music waiting for its next track", 0, 0, 0, 1},
        {"a full screen over the running game", 0, 1, 0, 0},
    };
    for (const Fall& f : faelle) {
        klang.stoppe_musik();
        klang.titel = 5;
        klang.titelpause = 15000;
        klang.cd_spielt = f.musik_im_spiel;
        musik_basis = timeGetTime();
        d().dialog_offen = f.dialog;
        d().vollbild_offen = f.vollbild;
        d().pausiert = f.pausiert;
        stelle_uhren();
        const uint32_t beginn = timeGetTime();
        int nullen_in_folge = 0;
        int durchgaenge = 0;
        while (timeGetTime() - beginn < 40000 && durchgaenge < 10000) {
            const uint32_t ruhe = app_.ruhezeit();
            nullen_in_folge = ruhe == 0 ? nullen_in_folge + 1 : 0;
            ASSERT_LT(nullen_in_folge, 2) << f.was << ", " << timeGetTime() - beginn << " ms on";
            pass(ruhe);
            ++durchgaenge;
        }
        EXPECT_GE(timeGetTime() - beginn, 40000u) << f.was;
    }
}

TEST_F(HauptschleifeTest, FensterschleifeHaeltDenTaktWennDasZeigenDauert) {
    // In a window each pass presents its picture after the idle handler
    // named its rest, and the display's answer to it takes time; the rest
    // still ends when the next clock falls due, so a running game keeps its
    // beat: a frame every 26 ms, an animation step every 126 ms.
    ZAEHL_FAHRZEUG* f = neues_fahrzeug();
    feld_.erzeuge_animation(3, 4, 1);
    feld_.zeichnet_auf_den_schirm = true;
    backend_.zeigen_ms = 2;
    stelle_uhren();
    backend_.ende = timeGetTime() + 1301;
    backend_.laeuft_bis_zum_ende = true;
    EXPECT_EQ(starte_anwendung(app_), 0);
    EXPECT_GT(backend_.angezeigt(), static_cast<int>(f->zeiten.size())) << "each frame is presented";
    EXPECT_EQ(abstaende(f->zeiten), std::vector<DWORD>(49, 26));
    EXPECT_EQ(abstaende(feld_.animationszeiten), std::vector<DWORD>(9, 126));
}

TEST_F(HauptschleifeTest, DasEndeEinesTitelsWecktDieSchleifeUnterEinemVollbild) {
    // Under a full screen the game's sound upkeep waits, so its rest names
    // no track's end; the loop itself rests no longer than the track plays,
    // and the end notice comes the moment the track runs out, without input.
    // In the start menu nothing else wakes the loop at all; over a paused
    // game its animation steps would find the end only at the next one.
    SOUND_SYSTEM& klang = oeffne_klang();
    struct Fall {
        const char* was;
        int32_t beendet, pausiert;
    };
    const Fall faelle[] = {
        {"the start menu: no game runs, nothing due", 1, 0},
        {"a full screen over a paused game", 0, 1},
    };
    for (const Fall& f : faelle) {
        d().vollbild_offen = 1;
        d().spiel_beendet = f.beendet;
        d().pausiert = f.pausiert;
        haupt_.musikenden.clear();
        stelle_uhren();
        klang.spiele_titel_2();
        const DWORD beginn = timeGetTime();
        const DWORD laenge = cd_titel_laenge(2);
        ASSERT_GT(laenge, 0u) << "the data set's track 2";
        backend_.ende = beginn + laenge + 1000;
        backend_.laeuft_bis_zum_ende = true;
        EXPECT_EQ(starte_anwendung(app_), 0) << f.was;
        EXPECT_EQ(haupt_.musikenden, std::vector<DWORD>{beginn + laenge}) << f.was;
        klang.stoppe_musik();
    }
}

}  // namespace
