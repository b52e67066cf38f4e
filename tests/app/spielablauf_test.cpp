// The game flow and the screen manager through the main window's messages:
// the start menu's choices, the screens and their common closing steps, the
// timetable rule, the purchase close, the empty screens, the free-game start
// and the end of a game.
#include "app/gegner.h"
#include "app/programm_fixture.h"
#include "app/statistik.h"
#include "buildings/gebaeude.h"
#include "buildings/stadt.h"
#include "gfx/sound_system.h"
#include "levels/pruefsumme.h"
#include "mapview/spiel_feld.h"
#include "gfx/listbox.h"
#include "panel/datei_fenster.h"
#include "panel/frage_fenster.h"
#include "panel/haupt_dialog.h"
#include "panel/news_fenster.h"
#include "panel/panel_befehle.h"
#include "panel/spieler_fenster.h"
#include "panel/stadtwachstum_fenster.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/stadtauto.h"

#include "gemeinsam/ausgabe.h"
#include "gemeinsam/welt_pruefung.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <vector>

namespace {

bool enthaelt(const std::string& s, const std::string& teil) { return s.find(teil) != std::string::npos; }

// A vehicle at the head of the list (the newest).
FAHRZEUG* neues_fahrzeug(int32_t id, int32_t typ, int32_t firma) {
    auto* f = new FAHRZEUG();
    f->id = id;
    f->typ = typ;
    f->firma = firma;
    fahrzeug_liste = new FAHRZEUG_LISTE{f, fahrzeug_liste};
    return f;
}

class SpielablaufTest : public ProgrammTest {};

TEST_F(SpielablaufTest, NachDemLogoStehtDasStartmenue) {
    EXPECT_EQ(haupt().fs_logo, nullptr);
    ASSERT_NE(haupt().fs_start, nullptr);
    EXPECT_NE(haupt().fs_start->GetSafeHwnd(), nullptr);
    EXPECT_FALSE(tasten_an()) << "no shortcuts in the menu";
    EXPECT_EQ(d().vollbild_offen, 1);
    EXPECT_EQ(d().spiel_beendet, 1);
    EXPECT_EQ(d().jahr, 1960);
    EXPECT_EQ(spiel_feld, nullptr);
}

TEST_F(SpielablaufTest, NeuesSpielAusDemStartmenue) {
    // The menu's own button, as the player clicks it.
    haupt().fs_start->SendMessage(WM_COMMAND, ID_START_NEUES_SPIEL, 0);
    EXPECT_EQ(haupt().fs_start, nullptr);
    ASSERT_NE(spiel_feld, nullptr);
    EXPECT_NE(haupt_dialog, nullptr) << "the map view brings its panel";
    EXPECT_EQ(d().spielmodus, MODUS_FREIES_SPIEL);
    EXPECT_EQ(d().spiel_beendet, 0);
    EXPECT_EQ(d().vollbild_offen, 0);
    EXPECT_TRUE(tasten_an());
    EXPECT_EQ(sound_system->effekte_pausiert, 0);
}

TEST_F(SpielablaufTest, LadenAbbruchUndMenueAbbruchBleibenImMenue) {
    // "Spiel laden" opens the load pop-up over an empty map; its cancel
    // brings the menu back.
    haupt().SendMessage(WM_START_ZU, 0, START_SPIEL_LADEN);
    ASSERT_NE(haupt_dialog, nullptr);
    ASSERT_NE(haupt_dialog->lade_fenster, nullptr);
    EXPECT_EQ(d().dialog_offen, 1);
    EXPECT_EQ(d().laden_vom_start, 1);
    haupt_dialog->lade_fenster->SendMessage(WM_COMMAND, POPUP_ABBRUCH, 0);
    EXPECT_NE(haupt().fs_start, nullptr);
    EXPECT_EQ(spiel_feld, nullptr);
    EXPECT_EQ(d().dialog_offen, 0);
    EXPECT_EQ(d().laden_vom_start, 0);
    // Cancel only removes the menu.
    haupt().SendMessage(WM_START_ZU, 0, START_ABBRUCH);
    EXPECT_EQ(haupt().fs_start, nullptr);
    EXPECT_EQ(spiel_feld, nullptr);
    EXPECT_EQ(d().vollbild_offen, 0);
}

TEST_F(SpielablaufTest, OhneVorbereitetenLevelZurueckInsMenue) {
    std::filesystem::remove(ordner_ / "bewerb" / "bewerb.lvl");
    // The missing-file box is answered with cancel.
    const std::string aus = ausgabe_von([&] { haupt().SendMessage(WM_START_ZU, 0, START_NEUES_SPIEL); });
    EXPECT_TRUE(enthaelt(aus, "msgbox")) << aus;
    EXPECT_EQ(spiel_feld, nullptr);
    EXPECT_EQ(haupt_dialog, nullptr);
    EXPECT_NE(haupt().fs_start, nullptr);
    EXPECT_EQ(d().spiel_beendet, 1);
    EXPECT_FALSE(tasten_an());
}

TEST_F(SpielablaufTest, SpielLadenLaedtDieGewaehlteZeile) {
    neues_spiel();
    d().kasse[0] = 777777;
    d().jahr = 1975;
    haupt_dialog->speichere_autosave();
    haupt().SendMessage(WM_SPIEL_BEENDEN, 0, 0);
    haupt().SendMessage(WM_START_AUF, 0, 0);
    d().kasse[0] = 0;
    ASSERT_NE(haupt().fs_start, nullptr);
    haupt().fs_start->SendMessage(WM_COMMAND, ID_START_SPIEL_LADEN, 0);
    EXPECT_EQ(haupt().fs_start, nullptr);
    ASSERT_NE(haupt_dialog, nullptr);
    LADE_FENSTER* laden = haupt_dialog->lade_fenster.get();
    ASSERT_NE(laden, nullptr);
    // Ten slot rows, then the autosave; the empty row 0 does not load.
    ASSERT_EQ(laden->liste->hole_anzahl(), 11);
    laden->SendMessage(WM_COMMAND, POPUP_OK, 0);
    ASSERT_EQ(haupt_dialog->lade_fenster.get(), laden);
    laden->gewaehlt = SPIELSTAND_SLOTS;
    laden->SendMessage(WM_COMMAND, POPUP_OK, 0);
    EXPECT_EQ(haupt_dialog->lade_fenster, nullptr);
    ASSERT_NE(spiel_feld, nullptr);
    EXPECT_EQ(d().kasse[0], 777777);
    EXPECT_EQ(d().jahr, 1975);
    EXPECT_EQ(d().spiel_beendet, 0);
    EXPECT_EQ(d().dialog_offen, 0);
    EXPECT_EQ(d().laden_vom_start, 0);
    EXPECT_EQ(spiel_feld->werkzeug, WERKZEUG_ZEIGER);
    EXPECT_TRUE(tasten_an());
}

// A save whose game-mode word names the editor would turn the game into an
// editor session, whose load pop-up lists the editor's slots and not the
// player's. The editor cannot be reached from the game, so the load refuses
// such a file and says why: in a running game it goes on as it was, from the
// start menu the menu comes back.
TEST_F(SpielablaufTest, SpielstandImEditormodusWirdNichtGeladen) {
    neues_spiel();
    ASSERT_EQ(haupt_dialog->speichere_spielstand(3, "Im Editor"), 1);
    {
        std::fstream f(ordner_ / "bewerb" / "3.lvl", std::ios::binary | std::ios::in | std::ios::out);
        const char editor[4] = {1, 0, 0, 0};
        f.write(editor, sizeof editor);
    }
    d().kasse[0] = 4242;
    d().jahr = 1977;
    const auto lade_slot_3 = [&] {
        ASSERT_NE(haupt_dialog->lade_fenster, nullptr);
        haupt_dialog->lade_fenster->gewaehlt = 3;
        haupt_dialog->lade_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
    };
    haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_LADEN, 0);
    std::string aus = ausgabe_von(lade_slot_3);
    EXPECT_TRUE(enthaelt(aus, "msgbox Der Montanor: Die Leveldatei wurde im Editor gespeichert")) << aus;
    ASSERT_NE(haupt_dialog, nullptr);
    EXPECT_EQ(haupt_dialog->lade_fenster, nullptr);
    EXPECT_EQ(d().spielmodus, MODUS_FREIES_SPIEL);
    EXPECT_EQ(d().kasse[0], 4242);
    EXPECT_EQ(d().jahr, 1977);
    EXPECT_EQ(d().dialog_offen, 0);
    EXPECT_TRUE(tasten_an());
    EXPECT_EQ(haupt_dialog->slot_pfad(3, ".lvl"), d().pfad(PFAD_BEWERB) + "\\3.lvl") << "the player's slots";
    // The driver's load takes the same road.
    aus = ausgabe_von([&] { EXPECT_EQ(haupt_dialog->lade_spielstand(3), 0); });
    EXPECT_TRUE(enthaelt(aus, "im Editor gespeichert")) << aus;
    EXPECT_EQ(d().spielmodus, MODUS_FREIES_SPIEL);

    haupt().SendMessage(WM_SPIEL_BEENDEN, 0, 0);
    haupt().SendMessage(WM_START_AUF, 0, 0);
    haupt().fs_start->SendMessage(WM_COMMAND, ID_START_SPIEL_LADEN, 0);
    ASSERT_NE(haupt_dialog, nullptr);
    aus = ausgabe_von(lade_slot_3);
    EXPECT_TRUE(enthaelt(aus, "im Editor gespeichert")) << aus;
    EXPECT_NE(haupt().fs_start, nullptr);
    EXPECT_EQ(spiel_feld, nullptr);
    EXPECT_NE(d().spielmodus, MODUS_EDITOR);
}

// The file keeps no pause: a game saved while paused loads running, and a
// load in a paused game starts the loaded one running too.
TEST_F(SpielablaufTest, EinGeladenesSpielLaeuft) {
    neues_spiel();
    haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_PAUSE, 0);
    ASSERT_EQ(d().pausiert, 1);
    ASSERT_EQ(haupt_dialog->speichere_spielstand(2, "Pausiert"), 1);
    haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_LADEN, 0);
    ASSERT_NE(haupt_dialog->lade_fenster, nullptr);
    haupt_dialog->lade_fenster->gewaehlt = 2;
    haupt_dialog->lade_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
    EXPECT_EQ(haupt_dialog->lade_fenster, nullptr);
    EXPECT_EQ(d().pausiert, 0);
    const int32_t vorher = d().monat * 4 + d().woche;
    int code = -1;
    for (int i = 0; i < 2; ++i) {
        backend_.stelle_uhr_vor(16000);
        anwendung_schritt(app_, &code);
    }
    EXPECT_GT(d().monat * 4 + d().woche, vorher);
}

// A save keeps how far its quarter month had run, and its load goes on from
// there: the next tick comes as long after the load as it would have come
// after the save, so a save and a load in one sitting move the calendar by
// nothing. The time paused does not count, and a quarter month that a pop-up
// held past its end is due at once. An older save, without the run, starts
// its quarter month at the load.
TEST_F(SpielablaufTest, EinLadenBehaeltDenLaufDesViertelmonats) {
    // Milliseconds of play, in steps of one, until the calendar's next tick;
    // 0 when none comes within a quarter month and a second.
    const auto bis_zum_tick = [&] {
        const int32_t woche = d().woche;
        int code = -1;
        for (uint32_t ms = 1; ms <= VIERTELMONAT_MS + 1000; ++ms) {
            backend_.stelle_uhr_vor(1);
            anwendung_schritt(app_, &code);
            if (d().woche != woche) return ms;
        }
        return 0u;
    };
    const auto pause = [&] { haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_PAUSE, 0); };
    neues_spiel();
    ASSERT_EQ(bis_zum_tick(), VIERTELMONAT_MS + 1) << "a game starts at the start of its quarter month";

    struct FALL {
        const char* was;
        std::function<void()> vorher;  // from the start of a quarter month to the save
        std::function<void()> weiter;  // how the game goes on in the same sitting
        uint32_t gelaufen;
    };
    const auto nichts = [] {};
    const FALL faelle[] = {
        {"9 s into the quarter month", [&] { laufe(9000); }, nichts, 9000},
        {"14 s into it", [&] { laufe(14000); }, nichts, 14000},
        {"5 s into it, then 20 s paused",
         [&] {
             laufe(5000);
             pause();
             laufe(20000);
         },
         pause, 5000},
        {"5 s, 20 s paused and 3 s on",
         [&] {
             laufe(5000);
             pause();
             laufe(20000);
             pause();
             laufe(3000);
         },
         nichts, 8000},
        {"held 9 s past its end by a pop-up",
         [&] {
             d().dialog_offen = 1;
             laufe(24000);
         },
         [&] { d().dialog_offen = 0; }, VIERTELMONAT_MS},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.was);
        f.vorher();
        ASSERT_EQ(haupt_dialog->speichere_spielstand(1, "Probe"), 1);
        f.weiter();
        const uint32_t ohne_laden = bis_zum_tick();
        EXPECT_EQ(ohne_laden, VIERTELMONAT_MS + 1 - f.gelaufen);
        // The time between the save and the load does not count either.
        laufe(7770);
        ASSERT_EQ(haupt_dialog->lade_spielstand(1), 1);
        EXPECT_EQ(bis_zum_tick(), ohne_laden);
    }

    laufe(9000);
    ASSERT_EQ(haupt_dialog->speichere_spielstand(1, "Probe"), 1);
    const std::filesystem::path datei = ordner_ / "bewerb" / "1.lvl";
    std::filesystem::resize_file(datei, std::filesystem::file_size(datei) - 4);
    ASSERT_EQ(haupt_dialog->lade_spielstand(1), 1);
    EXPECT_EQ(bis_zum_tick(), VIERTELMONAT_MS + 1) << "an older save";
}

// The free game that "Neustart" starts is a game of its own: the way back
// to the start menu that the question's yes set for the settings screen is
// gone, so a load pop-up cancelled in it leaves the game running.
TEST_F(SpielablaufTest, NachDemNeustartBleibtDasSpielBeimLadeabbruch) {
    neues_spiel();
    haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_NEUES_SPIEL, 0);
    ASSERT_NE(haupt_dialog->beenden_fenster, nullptr);
    haupt_dialog->beenden_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
    ASSERT_NE(haupt().fs_spielstart, nullptr);
    haupt().fs_spielstart->SendMessage(WM_COMMAND, ID_PROD_OK, 0);
    ASSERT_NE(haupt_dialog, nullptr);
    ASSERT_NE(haupt_dialog->spieler_fenster, nullptr);
    haupt_dialog->spieler_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
    ASSERT_NE(haupt().fs_select_gegner, nullptr);
    haupt().fs_select_gegner->SendMessage(WM_COMMAND, ID_PROD1_OK, 0);
    ASSERT_NE(haupt_dialog->stadtwachstum_start_fenster, nullptr);
    haupt_dialog->stadtwachstum_start_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
    EXPECT_EQ(d().laden_vom_start, 0);
    haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_LADEN, 0);
    ASSERT_NE(haupt_dialog->lade_fenster, nullptr);
    haupt_dialog->lade_fenster->SendMessage(WM_COMMAND, POPUP_ABBRUCH, 0);
    EXPECT_NE(spiel_feld, nullptr);
    EXPECT_EQ(haupt().fs_start, nullptr) << "the game runs on";
    EXPECT_TRUE(tasten_an());
}

// A load is a function of its file. A town that lacks a car when its game
// is saved gets one when the game is read, on a street drawn at random: that
// draw, and every draw of the game after the load, come from the file, not
// from what was played before in the same run of the program.
TEST_F(SpielablaufTest, EinLadenHaengtNurVonDerDateiAb) {
    neues_spiel();
    int32_t autos = 0;
    STADTAUTO* weg = nullptr;
    for (FAHRZEUG* f : alle_fahrzeuge())
        if (f->typ == FAHRZEUGTYP_STADTAUTO) {
            ++autos;
            weg = static_cast<STADTAUTO*>(f);
        }
    ASSERT_NE(weg, nullptr) << "the prepared level runs town cars";
    STADTAUTO::stadt_von(weg->firma)->anzahl_autos -= 1;
    FAHRZEUG_LISTE::entferne(weg);
    delete weg;
    ASSERT_EQ(haupt_dialog->speichere_spielstand(1, "Ein Auto fehlt"), 1);
    const auto lade = [&] {
        EXPECT_EQ(haupt_dialog->lade_spielstand(1), 1);
        std::vector<std::string> stand;
        for (const PRUEFSUMMEN_TEIL& t : berechne_pruefsummen())
            stand.push_back(std::string(t.name) + " " + pruefsumme_hex(t.wert));
        stand.push_back("zufall " + std::to_string(spiel_rand_zustand()));
        return stand;
    };
    spiel_srand(1);
    const std::vector<std::string> zuerst = lade();
    int32_t geladen = 0;
    for (FAHRZEUG* f : alle_fahrzeuge()) geladen += f->typ == FAHRZEUGTYP_STADTAUTO ? 1 : 0;
    EXPECT_EQ(geladen, autos) << "the load puts the missing car down";
    // Other play in between: ticks of the loaded game, with its cars driving.
    int code = -1;
    for (int i = 0; i < 20; ++i) {
        backend_.stelle_uhr_vor(4000);
        anwendung_schritt(app_, &code);
    }
    for (int i = 0; i < 777; ++i) spiel_rand();
    EXPECT_EQ(lade(), zuerst);
}

// A loaded game plays on as every load of its file plays on, whatever ran
// before the load in the program. Each row leaves the main loop where a game
// before may leave it: a clock in another phase, the ambient sounds' count
// one short of a sound, the animation steps one short of the sports
// facilities' restart, a game played for a while. Half a minute after the
// load the game and the generator are those of the first load.
TEST_F(SpielablaufTest, EinGeladenesSpielLaeuftWeiterWieJedesLadenDerDatei) {
    neues_spiel();
    // The end of a music track draws the pause before the next from the
    // game's generator at a moment the music decides, not the load.
    sound_system->stoppe_musik();
    ASSERT_EQ(d().Umgebung, 1) << "the ambient sounds draw on every pass";
    d().monat = 3;  // the sports facilities restart at random from March on
    ASSERT_EQ(haupt_dialog->speichere_spielstand(1, "Probe"), 1);
    const auto spiele_nach_dem_laden = [&] {
        EXPECT_EQ(haupt_dialog->lade_spielstand(1), 1);
        laufe(33000);
        std::vector<std::string> stand;
        for (const PRUEFSUMMEN_TEIL& t : berechne_pruefsummen())
            stand.push_back(std::string(t.name) + " " + pruefsumme_hex(t.wert));
        stand.push_back("zufall " + std::to_string(spiel_rand_zustand()));
        return stand;
    };
    const std::vector<std::string> zuerst = spiele_nach_dem_laden();
    struct FALL {
        const char* was;
        std::function<void()> vorher;
    };
    const FALL faelle[] = {
        {"the tick nearly due", [&] { d().tick_uhr.zuletzt = timeGetTime() - 14000; }},
        {"a frame in another phase", [&] { d().bild_uhr.zuletzt = timeGetTime() - 20; }},
        {"an animation step in another phase", [&] { d().animations_uhr.zuletzt = timeGetTime() - 120; }},
        {"one chance short of an ambient sound", [&] { umgebung_zaehler = 99; }},
        {"one step short of the facilities' restart", [&] { spiel_feld->animations_takt = 143; }},
        {"a game played on for a while",
         [&] {
             backend_.stelle_uhr_vor(7);
             laufe(21000);
         }},
    };
    for (const FALL& f : faelle) {
        f.vorher();
        EXPECT_EQ(spiele_nach_dem_laden(), zuerst) << f.was;
    }
}

TEST_F(SpielablaufTest, BeendenImMenueEndetDasProgramm) {
    haupt().fs_start->SendMessage(WM_COMMAND, ID_START_BEENDEN, 0);
    ASSERT_NE(haupt().fs_start, nullptr) << "quit is posted, the click finishes first";
    int code = -1;
    EXPECT_FALSE(anwendung_nachrichten(app_, &code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(app_.m_pMainWnd, nullptr);
}

TEST_F(SpielablaufTest, BildschirmeGebenDasSpielZurueck) {
    neues_spiel();
    // Every screen opened, then cancelled as every screen is cancelled.
    const UINT nachrichten_auf[] = {
        WM_PRODUKT_HILFE_AUF,     WM_LAGERHALLE_AUF,   WM_VERKAUF_AUF,       WM_PRODUKTION_AUF,        WM_STATISTIK_AUF,
        WM_VERKAUF_STATISTIK_AUF, WM_GEBAUDE_KAUF_AUF, WM_FAHRZEUG_KAUF_AUF, WM_FAHRZEUG_KAUF_LKW_AUF,
    };
    for (const UINT auf : nachrichten_auf) {
        SCOPED_TRACE(auf);
        haupt().SendMessage(auf, 0, 0);
        nachrichten();
        haupt().SendMessage(WM_ALLE_SCHLIESSEN, 0, 0);
        EXPECT_TRUE(tasten_an());
        EXPECT_EQ(d().vollbild_offen, 0);
        EXPECT_EQ(haupt_dialog->vollbild_aktiv, 0);
        EXPECT_EQ(haupt_dialog->vollbild_auf, 0);
        EXPECT_EQ(sound_system->effekte_pausiert, 0);
        EXPECT_EQ(haupt().fs_produktion, nullptr);
        EXPECT_EQ(fs_verkauf, nullptr);
        EXPECT_EQ(haupt().fs_verkauf_statistik, nullptr);
        EXPECT_EQ(haupt().fs_statistik, nullptr);
        EXPECT_EQ(haupt().fs_produkt_hilfe, nullptr);
        EXPECT_EQ(haupt().fs_lagerhalle, nullptr);
        EXPECT_EQ(haupt().fs_gebaude_kauf, nullptr);
        EXPECT_EQ(haupt().fs_fahrzeug_kauf, nullptr);
        EXPECT_EQ(haupt().fs_fahrzeug_kauf_lkw, nullptr);
    }
}

// A screen that is open already stays the one open: a second opening
// neither makes a second screen (the first would be lost) nor runs the
// opening steps again.
TEST_F(SpielablaufTest, ZweimalGeoeffnetBleibtEinBildschirm) {
    neues_spiel();
    struct Fall {
        UINT auf;
        void* (*feld)(HAUPTFENSTER&);
    };
    const Fall faelle[] = {
        {WM_GEBAUDE_KAUF_AUF, [](HAUPTFENSTER& h) -> void* { return h.fs_gebaude_kauf.get(); }},
        {WM_STATISTIK_AUF, [](HAUPTFENSTER& h) -> void* { return h.fs_statistik.get(); }},
        {WM_PRODUKT_HILFE_AUF, [](HAUPTFENSTER& h) -> void* { return h.fs_produkt_hilfe.get(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.auf);
        haupt().SendMessage(f.auf, 0, 0);
        void* erster = f.feld(haupt());
        ASSERT_NE(erster, nullptr);
        haupt().SendMessage(f.auf, 0, 0);
        EXPECT_EQ(f.feld(haupt()), erster);
        haupt().SendMessage(WM_ALLE_SCHLIESSEN, 0, 0);
        EXPECT_EQ(f.feld(haupt()), nullptr);
        EXPECT_TRUE(tasten_an());
        EXPECT_EQ(d().vollbild_offen, 0);
    }
}

TEST_F(SpielablaufTest, ProduktionLaesstDieMusikPausierenStatistikNicht) {
    neues_spiel();
    int32_t x = 0, y = 0;
    ASSERT_GT(baue_irgendwo(GEBAEUDETYP_HOLZINDUSTRIE, x, y), 0);
    spiel_feld->feld_x = x;
    spiel_feld->feld_y = y;
    for (int i = 0; i < 10; ++i) {
        sound_system->titelpause = 7;
        haupt().SendMessage(WM_PRODUKTION_AUF, 0, 0);
        ASSERT_NE(haupt().fs_produktion, nullptr);
        haupt().fs_produktion->SendMessage(WM_COMMAND, ID_PROD_ABBRUCH, 0);
        EXPECT_EQ(haupt().fs_produktion, nullptr);
        EXPECT_GE(sound_system->titelpause, 15000);
        EXPECT_LE(sound_system->titelpause, 30000);
        EXPECT_EQ(sound_system->titelpause % 1000, 0);
    }
    sound_system->titelpause = 7;
    haupt().SendMessage(WM_STATISTIK_AUF, 0, 0);
    ASSERT_NE(haupt().fs_statistik, nullptr);
    haupt().fs_statistik->SendMessage(WM_COMMAND, ID_PROD_OK, 0);
    EXPECT_EQ(haupt().fs_statistik, nullptr);
    EXPECT_EQ(sound_system->titelpause, 7) << "the statistics resume the paused track at once";
}

TEST_F(SpielablaufTest, DieUhrLaeuftWeiterWaehrendEinBildschirmOffenIst) {
    neues_spiel();
    haupt().oeffne_schritte();  // what every screen's opening does
    ASSERT_EQ(d().vollbild_offen, 1);
    ASSERT_EQ(haupt_dialog->vollbild_auf, 1);
    const int32_t vorher = d().monat * 4 + d().woche;
    int code = -1;
    for (int i = 0; i < 3; ++i) {
        backend_.stelle_uhr_vor(16000);
        anwendung_schritt(app_, &code);
    }
    EXPECT_GT(d().monat * 4 + d().woche, vorher) << "only dialogs, the pause and the game's end stop the clock";
    haupt().schliesse_schritte(1);
}

TEST_F(SpielablaufTest, WartendeNachrichtKommtNachDemBildschirm) {
    neues_spiel();
    // Two news pop-ups that arrive while a screen covers the map wait hidden.
    haupt().SendMessage(WM_STATISTIK_AUF, 0, 0);
    ASSERT_NE(haupt().fs_statistik, nullptr);
    haupt_dialog->SendMessage(WM_PRODUKTNEWS_AUF, 0, 0);
    haupt_dialog->SendMessage(WM_FAHRZEUGNEWS_AUF, 3, 0);
    PRODUKTNEWS_FENSTER* produktnews = haupt_dialog->produktnews_fenster.get();
    FAHRZEUGNEWS_FENSTER* fahrzeugnews = haupt_dialog->fahrzeugnews_fenster.get();
    ASSERT_NE(produktnews, nullptr);
    ASSERT_NE(fahrzeugnews, nullptr);
    EXPECT_FALSE(produktnews->IsWindowVisible());
    EXPECT_FALSE(fahrzeugnews->IsWindowVisible());
    haupt().fs_statistik->SendMessage(WM_COMMAND, ID_PROD_OK, 0);
    // The vehicle news comes first; one at a time, and the map stays covered.
    EXPECT_TRUE(fahrzeugnews->IsWindowVisible());
    EXPECT_FALSE(produktnews->IsWindowVisible());
    EXPECT_EQ(d().vollbild_offen, 1);
    EXPECT_FALSE(tasten_an());
    // Its OK shows the next; the keys come back after the last.
    fahrzeugnews->SendMessage(WM_CHAR, 13, 0);
    EXPECT_EQ(haupt_dialog->fahrzeugnews_fenster, nullptr);
    EXPECT_TRUE(produktnews->IsWindowVisible());
    EXPECT_EQ(d().vollbild_offen, 1);
    EXPECT_FALSE(tasten_an());
    produktnews->SendMessage(WM_CHAR, 13, 0);
    EXPECT_EQ(haupt_dialog->produktnews_fenster, nullptr);
    EXPECT_EQ(d().vollbild_offen, 0);
    EXPECT_TRUE(tasten_an());
    EXPECT_EQ(d().letzte_produktnews, 0);
    EXPECT_EQ(d().letzte_fahrzeugnews, 3);
}

TEST_F(SpielablaufTest, ProdukthilfeSchliesstMitDemZeiger) {
    neues_spiel();
    haupt_dialog->aktiver_knopf = KNOPF_PRODUKTHILFE;
    spiel_feld->werkzeug = WERKZEUG_MENUE_PRODUKTHILFE;
    haupt().SendMessage(WM_PRODUKT_HILFE_AUF, 0, 0);
    ASSERT_NE(haupt().fs_produkt_hilfe, nullptr);
    haupt().fs_produkt_hilfe->SendMessage(WM_COMMAND, ID_LAGER_OK, 0);
    EXPECT_EQ(haupt().fs_produkt_hilfe, nullptr);
    EXPECT_EQ(haupt_dialog->aktiver_knopf, KNOPF_ZEIGER);
    EXPECT_EQ(spiel_feld->werkzeug, WERKZEUG_ZEIGER);
}

TEST_F(SpielablaufTest, FahrplanNurFuerEinEigenesFahrzeug) {
    neues_spiel();
    struct FALL {
        const char* was;
        std::function<void()> liste;
        WPARAM w;
        bool oeffnet;
    };
    const FALL faelle[] = {
        {"empty list", [] {}, 0, false},
        {"newest is a town car", [] { neues_fahrzeug(3, TYP_STADTAUTO, 4); }, 0, false},
        {"newest is a rival's", [] { neues_fahrzeug(3, 1, 2); }, 0, false},
        {"id not there", [] { neues_fahrzeug(3, 1, 0); }, 99, false},
        {"the rival's by id",
         [] {
             neues_fahrzeug(3, 1, 0);
             neues_fahrzeug(5, 2, 1);
         },
         5, false},
        {"town car by id",
         [] {
             neues_fahrzeug(3, 1, 0);
             neues_fahrzeug(6, TYP_STADTAUTO, 1);
         },
         6, false},
        {"own newest", [] { neues_fahrzeug(3, 1, 0); }, 0, true},
        {"own by id behind others",
         [] {
             neues_fahrzeug(3, 2, 0);
             neues_fahrzeug(4, 1, 1);
         },
         3, true},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.was);
        loesche_alle_fahrzeuge();
        f.liste();
        // Keys off beforehand: only an opened (and closed) screen turns them on.
        haupt().loesche_tastenkuerzel();
        d().vollbild_offen = 0;
        haupt().SendMessage(WM_FAHRPLAN_AUF, f.w, 0);
        EXPECT_EQ(fs_fahrplan_neu != nullptr, f.oeffnet);
        EXPECT_EQ(d().vollbild_offen, f.oeffnet ? 1 : 0);
        // Cancel closes an opened screen and gives the keys back.
        if (fs_fahrplan_neu != nullptr) fs_fahrplan_neu->SendMessage(WM_COMMAND, ID_FAHR_ABBRUCH, 0);
        EXPECT_EQ(tasten_an(), f.oeffnet);
        EXPECT_EQ(d().vollbild_offen, 0);
        EXPECT_EQ(fs_fahrplan_neu, nullptr);
    }
    loesche_alle_fahrzeuge();
}

TEST_F(SpielablaufTest, KaufFuehrtZumFahrplanDesNeuenFahrzeugs) {
    neues_spiel();
    // Bought, and the newest vehicle is the player's: its timetable follows.
    neues_fahrzeug(8, 1, 0);
    std::string aus = ausgabe_von([&] {
        haupt().SendMessage(WM_FAHRZEUG_KAUF_ZU, 0, 0);
        nachrichten();
    });
    ASSERT_NE(fs_fahrplan_neu, nullptr) << aus;
    EXPECT_EQ(fs_fahrplan_neu->fahrzeug->id, 8);
    fs_fahrplan_neu->SendMessage(WM_COMMAND, ID_FAHR_ABBRUCH, 0);
    EXPECT_TRUE(tasten_an());
    // Bought, but nothing with a timetable came of it: the map returns at once.
    loesche_alle_fahrzeuge();
    haupt().oeffne_schritte();
    haupt().SendMessage(WM_FAHRZEUG_KAUF_LKW_ZU, 0, 0);
    nachrichten();
    EXPECT_TRUE(tasten_an());
    EXPECT_EQ(d().vollbild_offen, 0);
    EXPECT_EQ(sound_system->effekte_pausiert, 0);
}

TEST_F(SpielablaufTest, BildschirmOhneFensterAendertNichts) {
    neues_spiel();
    const UINT nachrichten_ohne_fenster[] = {WM_KARRIERE_AUF, WM_EDITORSTART_AUF, WM_BESTENLISTE_AUF, WM_TUTORIAL_AUF,
                                             WM_NEUE_WELT_AUF};
    for (UINT n : nachrichten_ohne_fenster) {
        SCOPED_TRACE(n - WM_USER);
        haupt().SendMessage(n, 0, 0);
        EXPECT_TRUE(tasten_an());
        EXPECT_EQ(d().vollbild_offen, 0);
        EXPECT_EQ(haupt_dialog->vollbild_aktiv, 0);
        EXPECT_EQ(sound_system->effekte_pausiert, 0);
    }
    EXPECT_EQ(haupt().fs_karriere, nullptr);
    EXPECT_EQ(haupt().fs_neue_welt, nullptr);
}

// The company value in full and with its sign: cash - loan + assets.
TEST_F(SpielablaufTest, SpielendeZeigtDenFirmenwertIn64Bit) {
    struct FALL {
        int64_t kasse;
        int32_t kredit, anlagen;
        const char* text;
    };
    const FALL faelle[] = {
        {3'000'000'000, 0, 0, "3.000.000.000"},
        {2'147'483'000, 0, 1'000, "2.147.484.000"},
        {-5'000, 20'000, 0, "-25.000"},
        {999, 0, 0, "999"},
        {-4'000'000'000, 500'000, -1'000'000, "-4.001.500.000"},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.text);
        d().kasse[0] = f.kasse;
        statistik_daten.kredit[0] = f.kredit;
        statistik_daten.firmenwert_monate[0][12] = f.anlagen;
        char text[40];
        EXPECT_STREQ(FS_SPIELENDE::wert_text(text, sizeof text), f.text);
    }
}

TEST_F(SpielablaufTest, SpielendeFuehrtInsStartmenue) {
    neues_spiel();
    d().weg_auswahl = 0;
    d().gebaeude_auswahl = 12;
    d().welt_param[3] = 4;
    d().welt_schalter[1] = 0;
    haupt().SendMessage(WM_SPIELENDE_AUF, 0, 37);
    FS_SPIELENDE* ende = haupt().fs_spielende.get();
    ASSERT_NE(ende, nullptr);
    EXPECT_EQ(ende->ergebnis, 37);
    EXPECT_NE(spiel_feld, nullptr) << "the game stays until the screen's OK";
    EXPECT_EQ(d().spiel_beendet, 1);
    // A second end while the screen shows opens no second screen.
    haupt().SendMessage(WM_SPIELENDE_AUF, 0, 38);
    ASSERT_EQ(haupt().fs_spielende.get(), ende);
    ende->SendMessage(WM_CHAR, 13, 0);
    EXPECT_EQ(haupt().fs_spielende, nullptr);
    EXPECT_EQ(spiel_feld, nullptr);
    EXPECT_EQ(haupt_dialog, nullptr);
    EXPECT_NE(haupt().fs_start, nullptr);
    EXPECT_EQ(d().spiel_beendet, 1);
    EXPECT_EQ(d().vollbild_offen, 1);
    EXPECT_FALSE(tasten_an());
    EXPECT_EQ(d().weg_auswahl, 2);
    EXPECT_EQ(d().gebaeude_auswahl, -1);
    EXPECT_EQ(d().welt_param[3], 2);
    EXPECT_EQ(d().welt_schalter[1], 1);
}

TEST_F(SpielablaufTest, NeueSpielEinstellungenAbgebrochen) {
    haupt().SendMessage(WM_START_ZU, 0, START_ABBRUCH);
    haupt().SendMessage(WM_SPIELSTART_AUF, 0, 0);
    ASSERT_NE(haupt().fs_spielstart, nullptr);
    for (const std::unique_ptr<GEGNER>& g : d().gegner) EXPECT_EQ(g->zustand, 0);
    haupt().fs_spielstart->SendMessage(WM_COMMAND, ID_PROD_ABBRUCH, 0);
    EXPECT_EQ(haupt().fs_spielstart, nullptr);
    EXPECT_NE(haupt().fs_start, nullptr) << "cancel goes back to the menu";
}

TEST_F(SpielablaufTest, FreiesSpielMitStartkapitalUndGegnern) {
    struct FALL {
        int32_t wahl;
        int64_t kasse;
    };
    for (const FALL f : {FALL{0, 100000}, FALL{2, 300000}, FALL{4, 500000}}) {
        SCOPED_TRACE(f.wahl);
        if (haupt().fs_start != nullptr) haupt().SendMessage(WM_START_ZU, 0, START_ABBRUCH);
        d().lesezeichen[4] = LESEZEICHEN{10, 20};
        d().monat = 7;
        d().jahr = 1999;
        haupt().fs_spielstart = std::make_unique<FS_SPIELSTART>();
        haupt().fs_spielstart->wahl_startkapital = f.wahl;
        haupt().fs_spielstart->uebernimm_wahl();
        haupt().SendMessage(WM_SPIELSTART_ZU, 0, 0);
        EXPECT_EQ(haupt().fs_spielstart, nullptr);
        ASSERT_NE(spiel_feld, nullptr);
        // The player pop-up and the rival choice wait for their OK.
        ASSERT_NE(haupt_dialog->spieler_fenster, nullptr);
        EXPECT_EQ(d().dialog_offen, 1);
        haupt_dialog->spieler_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
        EXPECT_EQ(haupt_dialog->spieler_fenster, nullptr);
        ASSERT_NE(haupt().fs_select_gegner, nullptr);
        haupt().fs_select_gegner->SendMessage(WM_COMMAND, ID_PROD1_OK, 0);
        EXPECT_EQ(haupt().fs_select_gegner, nullptr);
        ASSERT_NE(haupt_dialog->stadtwachstum_start_fenster, nullptr);
        haupt_dialog->stadtwachstum_start_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
        EXPECT_EQ(haupt_dialog->stadtwachstum_start_fenster, nullptr);
        EXPECT_EQ(haupt_dialog->stadtwachstum_fenster, nullptr) << "1960: no growth";
        EXPECT_EQ(d().kasse[0], f.kasse);
        EXPECT_EQ(d().kasse_angezeigt[0], f.kasse);
        EXPECT_EQ(d().spielmodus, MODUS_FREIES_SPIEL);
        EXPECT_EQ(d().spiel_beendet, 0);
        EXPECT_EQ(d().jahr, 1960);
        EXPECT_EQ(d().monat, 0);
        EXPECT_EQ(d().lesezeichen[4].x, -1);
        EXPECT_EQ(d().lesezeichen[4].y, -1);
        // The rival choice's OK with nothing chosen: three companies of
        // profile 1 that do not take part; the start year's answer gives
        // each its year, 10 to 20 years after the start.
        for (int k = 0; k < 3; ++k) {
            ASSERT_NE(d().gegner[k], nullptr);
            EXPECT_EQ(d().gegner[k]->zustand, 0) << "the rival choice decides who takes part";
            EXPECT_EQ(d().kasse[k + 1], d().gegner_profile[1].startkapital);
            EXPECT_STREQ(d().firmenname[k + 1], "Marlene Brenner");
            EXPECT_GE(d().gegner[k]->stichjahr, 1970);
            EXPECT_LE(d().gegner[k]->stichjahr, 1980);
        }
        // The chain ran to its end: no pop-up holds the game.
        EXPECT_EQ(d().dialog_offen, 0);
        EXPECT_EQ(d().vollbild_offen, 0);
        EXPECT_EQ(d().startphase, 0);
        EXPECT_STREQ(d().firmenname[0], "Spieler 1");
        EXPECT_TRUE(tasten_an());
        EXPECT_EQ(gen_fortschritt, nullptr);
        haupt().SendMessage(WM_SPIEL_BEENDEN, 0, 0);
        haupt().SendMessage(WM_START_AUF, 0, 0);
    }
}

// The free game's start up to the player pop-up.
void bis_zum_spieler(HAUPTFENSTER& h) {
    if (h.fs_start != nullptr) h.SendMessage(WM_START_ZU, 0, START_ABBRUCH);
    h.fs_spielstart = std::make_unique<FS_SPIELSTART>();
    h.fs_spielstart->uebernimm_wahl();
    h.SendMessage(WM_SPIELSTART_ZU, 0, 0);
}

TEST_F(SpielablaufTest, DieUhrStehtWaehrendDerGegnerwahl) {
    // The game has not begun while its rivals are chosen: no tick and no
    // town car runs behind the screen, so a minute there changes nothing of
    // the game, and the loop, with nothing driving, rests until the next
    // animation step after each frame.
    bis_zum_spieler(haupt());
    ASSERT_NE(haupt_dialog->spieler_fenster, nullptr);
    haupt_dialog->spieler_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
    ASSERT_NE(haupt().fs_select_gegner, nullptr);
    ASSERT_NE(fahrzeug_liste, nullptr) << "the towns' cars";
    const uint64_t vorher = gesamte_pruefsumme(berechne_pruefsummen());
    int code = -1;
    for (int i = 0; i < 60; ++i) {
        backend_.stelle_uhr_vor(1000);
        anwendung_schritt(app_, &code);
    }
    EXPECT_EQ(gesamte_pruefsumme(berechne_pruefsummen()), vorher);
    EXPECT_EQ(app_.ruhezeit(), 126u);
    haupt().fs_select_gegner->SendMessage(WM_COMMAND, ID_PROD1_OK, 0);
    EXPECT_NE(haupt_dialog->stadtwachstum_start_fenster, nullptr);
}

TEST_F(SpielablaufTest, SpielerWaehltNameUndFarbe) {
    struct FALL {
        const char* tasten;  // typed after the name
        POINT klick;         // in the pop-up
        int32_t farbe;
        const char* name;
    };
    // Box 2 lies at (148, 150); a click between two boxes keeps the choice.
    const FALL faelle[] = {
        {"", {0, 0}, 0, "Spieler 1"},
        {"\b\bAG", {150, 160}, 2, "SpielerAG"},
        {"\b\b\b\b\b\b\b\b\b", {40, 158}, 0, ""},
        {"x", {230, 158}, 0, "Spieler 1x"},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.name);
        bis_zum_spieler(haupt());
        SPIELER_FENSTER* s = haupt_dialog->spieler_fenster.get();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->farbwahl, 0);
        EXPECT_EQ(s->name.text(), "Spieler 1");
        for (const char* t = f.tasten; *t != 0; ++t) s->SendMessage(WM_CHAR, static_cast<unsigned char>(*t), 0);
        s->waehle(f.klick.x, f.klick.y);
        EXPECT_EQ(s->farbwahl, f.farbe);
        // Enter is OK.
        s->SendMessage(WM_CHAR, 13, 0);
        EXPECT_EQ(haupt_dialog->spieler_fenster, nullptr);
        EXPECT_STREQ(d().firmenname[0], f.name);
        EXPECT_EQ(d().firmenfarbe[0], f.farbe);
        // The rivals' colours follow the player's.
        EXPECT_EQ(d().firmenfarbe[1], (f.farbe + 1) & 3);
        EXPECT_EQ(d().firmenfarbe[3], (f.farbe + 3) & 3);
        ASSERT_NE(haupt().fs_select_gegner, nullptr) << "a free game goes on to the rival choice";
        haupt().fs_select_gegner->SendMessage(WM_COMMAND, ID_PROD1_OK, 0);
        haupt().SendMessage(WM_SPIEL_BEENDEN, 0, 0);
        haupt().SendMessage(WM_START_AUF, 0, 0);
        std::strcpy(d().firmenname[0], "Spieler 1");
        for (uint8_t k = 0; k < 4; ++k) d().firmenfarbe[k] = k;
    }
}

// A company name longer than the field (a loaded game may carry one) is
// cut to what the field holds; typing past the field changes nothing.
TEST_F(SpielablaufTest, SpielerNameBleibtImFeld) {
    std::memset(d().firmenname[0], 0, sizeof d().firmenname[0]);
    std::memset(d().firmenname[0], 'i', sizeof d().firmenname[0] - 1);
    bis_zum_spieler(haupt());
    SPIELER_FENSTER* s = haupt_dialog->spieler_fenster.get();
    ASSERT_NE(s, nullptr);
    EXPECT_LE(s->name.eingabe_laenge, NAMENSEINGABE::HOECHSTENS);
    const int32_t laenge = s->name.eingabe_laenge;
    for (int i = 0; i < 10; ++i) s->SendMessage(WM_CHAR, 'W', 0);
    EXPECT_EQ(s->name.eingabe_laenge, laenge);
    s->SendMessage(WM_COMMAND, POPUP_OK, 0);
    EXPECT_EQ(std::strlen(d().firmenname[0]), static_cast<size_t>(laenge));
}

TEST_F(SpielablaufTest, GegnerwahlFolgtDerReihenfolgeUndGibtFrei) {
    bis_zum_spieler(haupt());
    haupt_dialog->spieler_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
    FS_SELECT_GEGNER* g = haupt().fs_select_gegner.get();
    ASSERT_NE(g, nullptr);
    const auto klick = [&](int32_t reihe) {
        const RECT& r = g->portrait_rechtecke[reihe];
        g->waehle(r.left + 30, r.bottom - 1);
    };
    klick(4);
    klick(0);
    klick(2);
    EXPECT_EQ(g->anzahl_gewaehlt, 3);
    klick(3);
    EXPECT_EQ(g->anzahl_gewaehlt, 3) << "a fourth portrait is not taken";
    EXPECT_EQ(g->profil_gewaehlt[3], 0);
    // Outside every portrait, and just past the right and bottom edges.
    const RECT& r0 = g->portrait_rechtecke[0];
    g->waehle(r0.left - 1, r0.top);
    g->waehle(r0.right, r0.top);
    g->waehle(r0.left, r0.bottom);
    EXPECT_EQ(g->profil_gewaehlt[0], 1);
    klick(0);
    EXPECT_EQ(g->profil_gewaehlt[0], 0);
    EXPECT_EQ(g->firma_belegt[1], 0) << "the slot of the released choice is free again";
    klick(3);
    g->SendMessage(WM_CHAR, 13, 0);
    EXPECT_EQ(haupt().fs_select_gegner, nullptr);
    const char* const namen[3] = {"Sir Hal Brenner", "Ilse Korb", "Dr. Paul Ostrow"};
    const int32_t kapital[3] = {400000, 550000, 700000};
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(d().gegner[k], nullptr);
        EXPECT_NE(d().gegner[k]->zustand, 0);
        EXPECT_EQ(d().gegner[k]->firmennummer, k + 1);
        EXPECT_STREQ(d().firmenname[k + 1], namen[k]);
        EXPECT_EQ(d().kasse[k + 1], kapital[k]);
    }
}

TEST_F(SpielablaufTest, GegnerwahlMitEinemGegnerLaesstDieAnderenAussen) {
    bis_zum_spieler(haupt());
    haupt_dialog->spieler_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
    FS_SELECT_GEGNER* g = haupt().fs_select_gegner.get();
    ASSERT_NE(g, nullptr);
    g->waehle(g->portrait_rechtecke[1].left, g->portrait_rechtecke[1].top);
    // A game before left beaten rivals and company 3's pictures behind.
    for (int k = 1; k < 4; ++k) statistik_daten.kredit[k] = 1;
    d().fahrzeug_blaetter[16 + 3].lade(d().pfad(PFAD_DATEN) + "\\wa0.rwm");
    ASSERT_TRUE(d().fahrzeug_blaetter[16 + 3].geladen());
    g->SendMessage(WM_COMMAND, ID_PROD1_OK, 0);
    EXPECT_EQ(d().gegner[0]->zustand, 1000);
    EXPECT_STREQ(d().firmenname[1], "Marlene Brenner");
    for (int k = 1; k < 3; ++k) EXPECT_EQ(d().gegner[k]->zustand, 0);
    for (int k = 1; k < 4; ++k) EXPECT_EQ(statistik_daten.kredit[k], 0) << "rival " << k << " counts no more";
    // Company 1 takes part and has its locomotives, wagons and sign in its
    // colour; company 3 does not and holds none of its pictures.
    EXPECT_TRUE(d().fahrzeug_blaetter[4 + 1].geladen());
    EXPECT_TRUE(d().fahrzeug_blaetter[16 + 1].geladen());
    EXPECT_TRUE(d().firmenschilder[1].geladen());
    EXPECT_FALSE(d().fahrzeug_blaetter[16 + 3].geladen());
    EXPECT_FALSE(d().firmenschilder[3].geladen());
}

// The start choice: the fields down the columns; between them nothing
// changes; the last year is not offered.
TEST_F(SpielablaufTest, StartwahlUndStadtwachstum) {
    bis_zum_spieler(haupt());
    haupt_dialog->spieler_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
    haupt().fs_select_gegner->SendMessage(WM_COMMAND, ID_PROD1_OK, 0);
    STADTWACHSTUM_START_FENSTER* w = haupt_dialog->stadtwachstum_start_fenster.get();
    ASSERT_NE(w, nullptr);
    struct KLICK {
        POINT p;
        int32_t wahl;
    };
    const KLICK klicks[] = {
        {{130, 60}, 3}, {{127, 60}, 3}, {{60, 78}, 3}, {{270, 121}, 3},  // 2040 is refused
        {{60, 106}, 2}, {{270, 97}, 7}, {{56, 58}, 0}, {{200, 82}, 7},
    };
    for (const KLICK& k : klicks) {
        w->waehle(k.p.x, k.p.y);
        EXPECT_EQ(w->startwahl, k.wahl) << k.p.x << " " << k.p.y;
    }
    w->waehle(60, 82);
    w->SendMessage(WM_CHAR, 13, 0);
    EXPECT_EQ(haupt_dialog->stadtwachstum_start_fenster, nullptr);
    EXPECT_EQ(d().jahr, 1970);
    STADTWACHSTUM_FENSTER* g = haupt_dialog->stadtwachstum_fenster.get();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->schritte_gesamt, 480);
    // A stop after 100 steps ends the phase at once.
    g->schritt = 100;
    g->SendMessage(WM_COMMAND, BEFEHL_STADTWACHS_ABBRUCH, 0);
    EXPECT_EQ(g->phase, 1);
    EXPECT_EQ(g->schritt, 480);
    // Enter does not stop it.
    g->phase = 0;
    g->SendMessage(WM_CHAR, 13, 0);
    EXPECT_EQ(g->phase, 0);
}

// The network lives as long as the program. A game that ends takes its
// nodes with it, and a free game started after it generates its world into
// an empty one: an old node would sit on no cell of the new map, and the new
// world's streets would take the ids after it.
TEST_F(SpielablaufTest, EinFreiesSpielErbtNichtsVomSpielDavor) {
    neues_spiel();
    ASSERT_NE(wege_netz, nullptr);
    ASSERT_GT(wege_netz->knotenzahl(), 0) << "the prepared level has town streets";
    haupt().SendMessage(WM_SPIEL_BEENDEN, 0, 0);
    EXPECT_EQ(wege_netz->knotenzahl(), 0);
    haupt().SendMessage(WM_START_AUF, 0, 0);
    bis_zum_spieler(haupt());
    const WELT_BEFUND w = pruefe_welt();
    EXPECT_GT(w.gebaeude, 0);
    EXPECT_GT(w.knoten, 0);
    EXPECT_EQ(w.ohne_anker, 0);
    EXPECT_EQ(w.ohne_feld, 0);
}

}  // namespace
