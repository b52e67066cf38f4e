// Missions, scenarios and the career from the start menu: the choice
// pop-ups and their lists, the level loads with the goal and briefing texts
// that follow, what happens when a level or a text will not read, and every
// way into a game after every way a game ends.
#include "app/programm_fixture.h"
#include "app/statistik.h"
#include "gfx/buttons.h"
#include "gfx/listbox.h"
#include "levels/level_namen.h"
#include "levels/textdatei.h"
#include "mapview/spiel_feld.h"
#include "panel/datei_fenster.h"
#include "panel/ergebnis_fenster.h"
#include "panel/frage_fenster.h"
#include "panel/haupt_dialog.h"
#include "panel/panel_befehle.h"
#include "panel/popup_rahmen.h"
#include "panel/spieler_fenster.h"
#include "panel/stadtwachstum_fenster.h"
#include "panel/text_fenster.h"
#include "panel/wahl_fenster.h"
#include "platform/system.h"
#include "platform/treiber.h"
#include "screens/fs_gebaude_kauf.h"
#include "screens/fs_select_gegner.h"
#include "screens/fs_spielende.h"

#include "gemeinsam/ausgabe.h"
#include "gemeinsam/box_pruefung.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <tuple>

namespace {

namespace fs = std::filesystem;

size_t anzahl(const std::string& s, const std::string& teil) {
    size_t n = 0;
    for (size_t p = s.find(teil); p != std::string::npos; p = s.find(teil, p + 1)) ++n;
    return n;
}

void schreibe_text(const fs::path& p, const std::string& text) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << text;
}

// The game's former of a kind of prepared level's files: missions_pfad,
// szenario_pfad or karriere_pfad.
using LEVEL_PFAD = std::string (*)(int32_t, int32_t, const char*);

// That file of level `nummer` of set (or career) `satz` where it lies on disk.
fs::path auf_platte(LEVEL_PFAD pfad, int32_t satz, int32_t nummer, const char* endung) {
    return wandle_pfad(pfad(satz, nummer, endung));
}

class Mission : public ProgrammTest {
protected:
    void SetUp() override {
        ProgrammTest::SetUp();
        // The prepared levels of this test lie in its own folders.
        for (const char* n : {"mission", "szenario", "karriere"}) fs::create_directories(ordner_ / n);
        setze_ordner(PFAD_MISSION, "mission");
        setze_ordner(PFAD_SZENARIO, "szenario");
        setze_ordner(PFAD_KARRIERE, "karriere");
    }
    void setze_ordner(int art, const char* name) {
        for (int modus = 0; modus < 3; ++modus) d().pfade[3 * art + modus] = (ordner_ / name).string();
    }
    // Writes the prepared level with mode `modus` and cash `kasse` as level
    // `nummer` of set (or career) `satz` of the kind `pfad` forms, with its
    // title file when `titel` is given; then the start menu is back.
    // The goal block's career word is `wort` (set or career, and number).
    void schreibe_level(LEVEL_PFAD pfad, int32_t satz, int32_t nummer, int32_t modus, int64_t kasse,
                        const char* titel = nullptr, uint16_t wort = 0) {
        neues_spiel();
        ASSERT_NE(haupt_dialog, nullptr);
        d().spielmodus = modus;
        d().kasse[0] = kasse;
        spielziel_daten.level_ereignis = -1;
        spielziel_daten.karriere = wort;
        ASSERT_EQ(haupt_dialog->speichere_level(pfad(satz, nummer, ".lvl").c_str()), 1);
        if (titel != nullptr) schreibe_text(auf_platte(pfad, satz, nummer, ".dir"), titel);
        zum_menue();
    }
    void zum_menue() {
        haupt().SendMessage(WM_SPIEL_BEENDEN, 0, 0);
        haupt().SendMessage(WM_START_AUF, 0, 0);
        ASSERT_NE(haupt().fs_start, nullptr);
    }
    // A button of the start menu, as the player clicks it.
    void startknopf(UINT befehl) { haupt().fs_start->SendMessage(WM_COMMAND, befehl, 0); }
    // The answer to the player pop-up: OK as it stands.
    void spieler_ok() {
        ASSERT_NE(haupt_dialog->spieler_fenster, nullptr);
        haupt_dialog->spieler_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
    }
    static bool geklemmt_auf(CWnd* fenster) {
        RECT k, r;
        if (!hole_cursor_klemme(&k)) return false;
        fenster->GetWindowRect(&r);
        return k.left == r.left && k.top == r.top && k.right == r.right && k.bottom == r.bottom;
    }
};

TEST(Textdatei, ZeilenUndUmlaute) {
    struct FALL {
        std::string bytes;
        std::vector<std::string> zeilen;
        const char* was;
    };
    const std::string neunundneunzig(99, 'a');
    const FALL faelle[] = {
        {"Ziel:\n\xE4\xFC\xC4\xD6\xDC\xF6 100.000\n", {"Ziel:", "\x1D\x1F\x1A\x1B\x1C\x1E 100.000"}, "umlauts"},
        {"eins\r\nzwei", {"eins", "zwei"}, "a Windows line end, and a last line without one"},
        {"\n\nx\n", {"", "", "x"}, "empty lines stay"},
        {std::string(120, 'b') + "\n", {std::string(99, 'b'), std::string(21, 'b')}, "a long line goes on"},
        {neunundneunzig + "\nz", {neunundneunzig, "", "z"}, "a full row and its line end: an empty row"},
        {"Stra\xDF"
         "e \x80!",
         {"Strasse !"},
         "the sharp s as ss, a byte the font lacks left out"},
        {std::string(98, 'c') + "\xDFx", {std::string(98, 'c') + "ss", "x"}, "rows are cut by the file's bytes"},
    };
    for (const FALL& f : faelle)
        EXPECT_EQ(zerlege_textdatei(reinterpret_cast<const uint8_t*>(f.bytes.data()), f.bytes.size()), f.zeilen)
            << f.was;
    std::string viele;
    for (int i = 0; i < 1500; ++i) viele += "z\n";
    EXPECT_EQ(zerlege_textdatei(reinterpret_cast<const uint8_t*>(viele.data()), viele.size()).size(), 1024u)
        << "the list keeps 1,024 rows";
}

TEST_F(Mission, ListeNachTitelnUndSaetzen) {
    // Missions 0, 2 and 5 of set 0 and mission 1 of set 1.
    schreibe_level(missions_pfad, 0, 5, MODUS_MISSION, 777000, "F\xFCnfte", 5);
    for (const auto& [satz, mission] : {std::pair{0, 0}, std::pair{0, 2}, std::pair{1, 1}})
        schreibe_text(auf_platte(missions_pfad, satz, mission, ".dir"), "Titel");
    schreibe_text(auf_platte(missions_pfad, 0, 5, ".txt"),
                  "Ihr Ziel:\n3 M\xF6"
                  "belfabriken\n");
    startknopf(ID_START_NEUE_MISSION);
    MISSION_WAHL_FENSTER* f = haupt_dialog != nullptr ? haupt_dialog->mission_wahl_fenster.get() : nullptr;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(d().laden_vom_start, 1);
    ASSERT_EQ(f->liste->hole_anzahl(), 3);
    EXPECT_EQ(f->anzahl, 3);
    EXPECT_EQ(f->slot_der_zeile[2], 5);
    EXPECT_EQ(f->slot_der_zeile[3], -1);
    char text[LISTE_TEXTBLOCK];
    f->liste->hole_text(2, text);
    EXPECT_STREQ(text, "F\x1Fnfte") << "titles in the font's code";
    // The third row of set 1 does not exist; a change of set chooses the
    // first row of the new set.
    f->liste->auswahl = 2;
    f->SendMessage(WM_USER + 19, 0, 0);
    EXPECT_EQ(f->gewaehlt, 2);
    f->waehle_satz(100 + 5, 263 + 5);
    EXPECT_EQ(f->satz, 1);
    EXPECT_EQ(f->gewaehlt, 0);
    EXPECT_EQ(f->liste->hole_anzahl(), 1);
    f->waehle_satz(20 + 69, 263 + 15);
    EXPECT_EQ(f->satz, 0);
    f->liste->auswahl = 2;
    f->SendMessage(WM_USER + 19, 0, 0);
    // Enter takes the road of OK: mission 5 of set 0.
    f->SendMessage(WM_CHAR, 13, 0);
    EXPECT_EQ(haupt_dialog->mission_wahl_fenster, nullptr);
    EXPECT_EQ(d().spielmodus, MODUS_MISSION);
    EXPECT_EQ(d().kasse[0], 777000);
    EXPECT_EQ(d().laden_vom_start, 0);
    for (const LESEZEICHEN& z : d().lesezeichen) EXPECT_EQ(z.x, -1);
    // The player pop-up first; the goal waits hidden behind it.
    SPIELZIEL_FENSTER* ziel = haupt_dialog->spielziel_fenster.get();
    ASSERT_NE(ziel, nullptr);
    EXPECT_FALSE(ziel->IsWindowVisible());
    EXPECT_EQ(ziel->satz, 0);
    EXPECT_EQ(ziel->mission, 5);
    ASSERT_EQ(ziel->liste->hole_anzahl(), 2);
    ziel->liste->hole_text(1, text);
    EXPECT_STREQ(text,
                 "3 M\x1E"
                 "belfabriken");
    spieler_ok();
    EXPECT_TRUE(ziel->IsWindowVisible());
    EXPECT_EQ(d().vollbild_offen, 1);
    ziel->SendMessage(WM_COMMAND, POPUP_PROD_OK, 0);
    EXPECT_EQ(haupt_dialog->spielziel_fenster, nullptr);
    EXPECT_EQ(d().vollbild_offen, 0);
    EXPECT_EQ(d().startphase, 0);
    EXPECT_EQ(d().musik_neustart, 0);
    EXPECT_TRUE(tasten_an());
    // The reports menu's "Spielziel" shows the goal again, in front at once.
    haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_SPIELZIEL, 0);
    ASSERT_NE(haupt_dialog->spielziel_fenster, nullptr);
    EXPECT_TRUE(haupt_dialog->spielziel_fenster->IsWindowVisible());
    EXPECT_EQ(haupt_dialog->spielziel_fenster->mission, 5);
    EXPECT_EQ(haupt_dialog->spielziel_fenster->liste->hole_anzahl(), 2);
}

TEST_F(Mission, LeereMissionsreiheAntwortetWieAbbruch) {
    startknopf(ID_START_NEUE_MISSION);
    ASSERT_NE(haupt_dialog, nullptr);
    MISSION_WAHL_FENSTER* f = haupt_dialog->mission_wahl_fenster.get();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->liste->hole_anzahl(), 0);
    f->SendMessage(WM_COMMAND, POPUP_OK, 0);
    EXPECT_NE(haupt().fs_start, nullptr) << "back at the start menu";
    EXPECT_EQ(spiel_feld, nullptr);
    // A load cancelled in the next game stays in that game.
    EXPECT_EQ(d().laden_vom_start, 0);
    neues_spiel();
    haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_LADEN, 0);
    ASSERT_NE(haupt_dialog->lade_fenster, nullptr);
    haupt_dialog->lade_fenster->SendMessage(WM_COMMAND, POPUP_ABBRUCH, 0);
    EXPECT_NE(spiel_feld, nullptr);
}

TEST_F(Mission, SzenarioOkOhneLevelBleibtOffenUndHaeltDieMaus) {
    startknopf(ID_START_NEUES_SCENARIO);
    ASSERT_NE(haupt_dialog, nullptr);
    SZENARIO_WAHL_FENSTER* f = haupt_dialog->szenario_wahl_fenster.get();
    ASSERT_NE(f, nullptr);
    f->SendMessage(WM_COMMAND, POPUP_OK, 0);
    // A start that went wrong could have taken the panel with it.
    ASSERT_NE(haupt_dialog, nullptr);
    ASSERT_EQ(haupt_dialog->szenario_wahl_fenster.get(), f) << "an empty set keeps the choice open";
    EXPECT_TRUE(geklemmt_auf(f)) << "and the mouse inside it";
    EXPECT_EQ(f->ok_knopf->gedrueckt, 0);
    EXPECT_EQ(d().dialog_offen, 1);
    f->SendMessage(WM_COMMAND, POPUP_ABBRUCH, 0);
    EXPECT_NE(haupt().fs_start, nullptr);
}

TEST_F(Mission, EigeneLevelAlsSzenario) {
    // The fourth set lists the editor's slots; a scenario plays as a free game.
    schreibe_level(szenario_pfad, 0, 0, MODUS_MISSION, 123000, "Szenario");
    fs::copy_file(auf_platte(szenario_pfad, 0, 0, ".lvl"), ordner_ / "bewerb" / "s_4.lvl");
    schreibe_text(ordner_ / "bewerb" / "s_4.dir", "Meine Welt");
    startknopf(ID_START_NEUES_SCENARIO);
    SZENARIO_WAHL_FENSTER* f = haupt_dialog->szenario_wahl_fenster.get();
    ASSERT_NE(f, nullptr);
    f->waehle_satz(260 + 3, 263 + 3);
    EXPECT_EQ(f->satz, 3);
    ASSERT_EQ(f->liste->hole_anzahl(), 1);
    EXPECT_EQ(f->slot_der_zeile[0], 4);
    f->SendMessage(WM_COMMAND, POPUP_OK, 0);
    EXPECT_EQ(haupt_dialog->szenario_wahl_fenster, nullptr);
    EXPECT_EQ(d().spielmodus, MODUS_FREIES_SPIEL);
    EXPECT_EQ(d().kasse[0], 123000);
    EXPECT_EQ(d().gegner_am_zug, -1);
    EXPECT_NE(haupt_dialog->spieler_fenster, nullptr);
}

TEST_F(Mission, EditorSpeicherstaendeAlsSzenario) {
    // Slots 2 and 7 saved in the editor, each with its own cash, and a
    // year's autosave of a game beside them: the fourth set lists what the
    // editor's save wrote, and the autosave is none of its levels.
    neues_spiel();
    ASSERT_NE(haupt_dialog, nullptr);
    d().spielmodus = MODUS_EDITOR;
    for (const auto& [slot, kasse, titel] : {std::tuple{2, 222000, "Zwei"}, std::tuple{7, 777000, "Sieben"}}) {
        d().kasse[0] = kasse;
        ASSERT_EQ(haupt_dialog->speichere_spielstand(slot, titel), 1) << slot;
    }
    d().spielmodus = MODUS_FREIES_SPIEL;
    haupt_dialog->speichere_autosave();
    haupt_dialog->melde_autosave(true);
    ASSERT_TRUE(fs::exists(ordner_ / "bewerb" / "autosave.lvl"));
    zum_menue();
    // The fourth set's rows as "title:slot ", then row `zeile` chosen and
    // loaded as a free game with the cash `kasse` of its level.
    const auto lade_aus_viertem_satz = [&](const std::string& erwartet, int32_t zeile, int64_t kasse) {
        startknopf(ID_START_NEUES_SCENARIO);
        SZENARIO_WAHL_FENSTER* f = haupt_dialog->szenario_wahl_fenster.get();
        ASSERT_NE(f, nullptr);
        f->waehle_satz(260 + 3, 263 + 3);
        std::string zeilen;
        char text[LISTE_TEXTBLOCK];
        for (int32_t i = 0; i < f->liste->hole_anzahl(); ++i) {
            f->liste->hole_text(i, text);
            zeilen += std::string(text) + ":" + std::to_string(f->slot_der_zeile[i]) + " ";
        }
        EXPECT_EQ(zeilen, erwartet);
        f->liste->auswahl = zeile;
        f->SendMessage(WM_LISTE_AUSWAHL, 0, 0);
        f->SendMessage(WM_COMMAND, POPUP_OK, 0);
        EXPECT_EQ(haupt_dialog->szenario_wahl_fenster, nullptr);
        EXPECT_EQ(d().kasse[0], kasse);
        EXPECT_EQ(d().spielmodus, MODUS_FREIES_SPIEL);
        spieler_ok();
        zum_menue();
    };
    lade_aus_viertem_satz("Zwei:2 Sieben:7 ", 1, 777000);

    // The list asks one number more than the editor saves into; a level put
    // there by hand under that slot's name is listed as its eleventh.
    const std::string bewerb = d().pfad(PFAD_BEWERB);
    ASSERT_FALSE(fs::exists(wandle_pfad(HAUPTDIALOG::slot_pfad_in(bewerb, 10, ".lvl", true))))
        << "no save writes there";
    fs::copy_file(wandle_pfad(HAUPTDIALOG::slot_pfad_in(bewerb, 2, ".lvl", true)),
                  wandle_pfad(HAUPTDIALOG::slot_pfad_in(bewerb, 10, ".lvl", true)));
    schreibe_text(wandle_pfad(HAUPTDIALOG::slot_pfad_in(bewerb, 10, ".dir", true)), "Zehn");
    lade_aus_viertem_satz("Zwei:2 Sieben:7 Zehn:10 ", 2, 222000);
}

TEST_F(Mission, VerweigertesLevelFuehrtZurueck) {
    // A damaged mission from the start menu: back to the menu, nothing opens.
    schreibe_text(auf_platte(missions_pfad, 0, 0, ".dir"), "Kaputt");
    schreibe_text(auf_platte(missions_pfad, 0, 0, ".lvl"), "kein Level");
    startknopf(ID_START_NEUE_MISSION);
    ASSERT_NE(haupt_dialog->mission_wahl_fenster, nullptr);
    const std::string aus = ausgabe_von(
        [&] { haupt_dialog->mission_wahl_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0); });
    EXPECT_EQ(anzahl(aus, "msgbox"), 1u) << aus;
    EXPECT_NE(haupt().fs_start, nullptr);
    EXPECT_EQ(spiel_feld, nullptr);
    EXPECT_EQ(d().laden_vom_start, 0);
    EXPECT_EQ(d().startphase, 0);
    EXPECT_EQ(d().musik_neustart, 0);
    // A scenario whose file is missing: its box, then the menu again.
    schreibe_text(auf_platte(szenario_pfad, 0, 3, ".dir"), "Fehlt");
    startknopf(ID_START_NEUES_SCENARIO);
    ASSERT_NE(haupt_dialog->szenario_wahl_fenster, nullptr);
    const std::string fehlt = ausgabe_von(
        [&] { haupt_dialog->szenario_wahl_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0); });
    EXPECT_EQ(anzahl(fehlt, "Folgende Leveldatei konnte nicht gefunden werden"), 1u) << fehlt;
    EXPECT_NE(haupt().fs_start, nullptr);
    EXPECT_EQ(spiel_feld, nullptr);

    // The same from a running game (the reports' new mission, yes to the
    // question): the game goes on as it was.
    neues_spiel();
    ASSERT_NE(haupt_dialog, nullptr);
    d().Gitternetz = 0;
    const int64_t kasse = d().kasse[0] = 4242;
    haupt_dialog->bestaetigung_art = BEENDEN_NEUE_MISSION;
    haupt_dialog->SendMessage(WM_BEENDEN_AUF, 0, 0);
    haupt_dialog->SendMessage(WM_BEENDEN_ZU, 0, 0);
    ASSERT_NE(haupt_dialog->mission_wahl_fenster, nullptr);
    haupt_dialog->mission_wahl_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
    ASSERT_NE(spiel_feld, nullptr);
    EXPECT_EQ(haupt().fs_start, nullptr);
    EXPECT_EQ(d().spielmodus, MODUS_FREIES_SPIEL);
    EXPECT_EQ(d().kasse[0], kasse);
    EXPECT_EQ(d().Gitternetz, 0);
    EXPECT_EQ(d().vollbild_offen, 0);
    EXPECT_EQ(d().dialog_offen, 0);
    EXPECT_EQ(d().startphase, 0);
    EXPECT_EQ(haupt_dialog->spielziel_fenster, nullptr);
    EXPECT_EQ(haupt_dialog->spieler_fenster, nullptr);
    EXPECT_TRUE(tasten_an());
}

TEST_F(Mission, VerweigerteKarriereFuehrtZumMenue) {
    d().punkte_prozent = 0;
    d().spielmodus = MODUS_FREIES_SPIEL;
    const std::string aus = ausgabe_von([&] { startknopf(ID_START_NEUE_KARRIERE); });
    EXPECT_EQ(anzahl(aus, "msgbox"), 1u) << aus;
    EXPECT_NE(haupt().fs_start, nullptr);
    EXPECT_EQ(spiel_feld, nullptr);
    EXPECT_EQ(d().spielmodus, MODUS_FREIES_SPIEL) << "no career started";
}

TEST_F(Mission, KarriereMitAuftragUndWiedergeoeffnetemAuftrag) {
    schreibe_level(karriere_pfad, 0, 0, MODUS_KARRIERE, 300000);
    schreibe_text(auf_platte(karriere_pfad, 0, 0, ".txt"), "Stufe 1\n");
    startknopf(ID_START_NEUE_KARRIERE);
    ASSERT_NE(haupt_dialog, nullptr);
    EXPECT_EQ(d().spielmodus, MODUS_KARRIERE);
    EXPECT_EQ(spielziel_daten.karriere, 0);
    KARRIERE_TEXT_FENSTER* t = haupt_dialog->karriere_text_fenster.get();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->IsWindowVisible()) << "behind the player pop-up";
    EXPECT_EQ(t->abbruch_knopf, nullptr) << "at the start of a stage only OK";
    spieler_ok();
    EXPECT_TRUE(t->IsWindowVisible());
    t->SendMessage(WM_COMMAND, POPUP_PROD_OK, 0);
    EXPECT_EQ(haupt_dialog->karriere_text_fenster, nullptr);
    EXPECT_TRUE(tasten_an());

    // Reopened from the reports menu it has a cancel, and cancel only closes
    // it: the stage is not read again.
    d().kasse[0] = 5;
    haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_SPIELZIEL, 0);
    t = haupt_dialog->karriere_text_fenster.get();
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->abbruch_knopf, nullptr);
    t->SendMessage(WM_COMMAND, ID_PROD_ABBRUCH, 0);
    EXPECT_EQ(haupt_dialog->karriere_text_fenster, nullptr);
    EXPECT_EQ(d().kasse[0], 5);
    EXPECT_EQ(d().karriere_text_erneut, 0);
    EXPECT_TRUE(tasten_an());
}

// A line of 99 bytes fills one row, and the font writes each sharp s in it
// as "ss": the row grows, and the list keeps it whole, in the goal text as
// in the list of titles.
TEST_F(Mission, ZeileMitScharfemSBleibtGanz) {
    const std::string titel = std::string(97, 't') +
                              "\xDF"
                              "e",
                      zeile = std::string(98, 'a') + "\xDF", nur_s(99, '\xDF');
    schreibe_level(missions_pfad, 0, 0, MODUS_MISSION, 300000, titel.c_str());
    schreibe_text(auf_platte(missions_pfad, 0, 0, ".txt"), zeile + "\n" + nur_s + "\n");
    startknopf(ID_START_NEUE_MISSION);
    ASSERT_NE(haupt_dialog->mission_wahl_fenster, nullptr);
    char text[LISTE_TEXTBLOCK];
    haupt_dialog->mission_wahl_fenster->liste->hole_text(0, text);
    EXPECT_EQ(std::string(text), std::string(97, 't') + "sse");
    haupt_dialog->mission_wahl_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
    SPIELZIEL_FENSTER* ziel = haupt_dialog->spielziel_fenster.get();
    ASSERT_NE(ziel, nullptr);
    // Each full row's line end reads as an empty row, as a line reader's does.
    ASSERT_EQ(ziel->liste->hole_anzahl(), 4);
    ziel->liste->hole_text(0, text);
    EXPECT_EQ(std::string(text), std::string(98, 'a') + "ss");
    ziel->liste->hole_text(2, text);
    EXPECT_EQ(std::string(text), std::string(198, 's'));
}

TEST_F(Mission, FehlenderTextZeigtEineLeereSeite) {
    // The box asks for the text; cancel shows the pop-up empty and the game
    // goes on.
    schreibe_level(missions_pfad, 0, 0, MODUS_MISSION, 300000, "Ohne Text");
    startknopf(ID_START_NEUE_MISSION);
    ASSERT_NE(haupt_dialog->mission_wahl_fenster, nullptr);
    backend_.setze_antwort(IDRETRY);
    const std::string aus = ausgabe_von(
        [&] { haupt_dialog->mission_wahl_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0); });
    EXPECT_EQ(anzahl(aus, als_ausgabezeile(
                              fehlende_datei_box("Textdatei", auf_platte(missions_pfad, 0, 0, ".txt").string()))),
              2u)
        << "retry asks again, with the text's real path: " << aus;
    ASSERT_NE(haupt_dialog, nullptr);
    SPIELZIEL_FENSTER* ziel = haupt_dialog->spielziel_fenster.get();
    ASSERT_NE(ziel, nullptr);
    EXPECT_EQ(ziel->liste->hole_anzahl(), 0);
    spieler_ok();
    ziel->SendMessage(WM_COMMAND, POPUP_PROD_OK, 0);
    EXPECT_EQ(d().spielmodus, MODUS_MISSION);
    EXPECT_TRUE(tasten_an());
}

// ---------------------------------------------------------------------------
// Every end of a game, then every way into the next one: the next game runs.

// The ways a game ends, each from the start menu back to it.
enum class ENDE { JAHR_2031, GEWONNEN, RUECKZUG, MISSION_ERFUELLT, MISSION_GESCHEITERT, KARRIERE_ENDE, PAUSE_BEENDET };

class NachDemEnde : public Mission, public ::testing::WithParamInterface<ENDE> {
protected:
    void SetUp() override {
        Mission::SetUp();
        // A mission, a scenario and a career stage whose goals nothing
        // decides by itself, and a saved game in slot 0.
        schreibe_offenes_level(missions_pfad, MODUS_MISSION, "Mission");
        schreibe_offenes_level(szenario_pfad, MODUS_FREIES_SPIEL, "Szenario");
        schreibe_offenes_level(karriere_pfad, MODUS_KARRIERE, nullptr);
        fs::copy_file(ordner_ / "bewerb" / "bewerb.lvl", ordner_ / "bewerb" / "0.lvl");
        schreibe_text(ordner_ / "bewerb" / "0.dir", "Gespeichert");
    }
    // The first level of set (or career) 0 of the kind `pfad` forms.
    void schreibe_offenes_level(LEVEL_PFAD pfad, int32_t modus, const char* titel) {
        neues_spiel();
        ASSERT_NE(haupt_dialog, nullptr);
        d().spielmodus = modus;
        spielziel_daten.level_ereignis = -1;
        spielziel_daten.karriere = 0;
        spielziel_daten.ziel_jahr = 2100;
        for (int32_t& z : spielziel_daten.ziele) z = 9;
        ASSERT_EQ(haupt_dialog->speichere_level(pfad(0, 0, ".lvl").c_str()), 1);
        if (titel != nullptr) schreibe_text(auf_platte(pfad, 0, 0, ".dir"), titel);
        schreibe_text(auf_platte(pfad, 0, 0, ".txt"), "Ziel\n");
        zum_menue();
    }

    // One pass of the main loop a moment later.
    void schritt(uint32_t ms = 30) {
        int code = -1;
        backend_.stelle_uhr_vor(ms);
        anwendung_schritt(app_, &code);
    }
    // The pop-ups a start opens before play, each answered with its OK.
    void bis_zum_spiel() {
        for (int i = 0; i < 8 && haupt_dialog != nullptr; ++i) {
            if (haupt_dialog->spieler_fenster != nullptr) {
                haupt_dialog->spieler_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
            } else if (haupt().fs_select_gegner != nullptr) {
                haupt().fs_select_gegner->SendMessage(WM_COMMAND, ID_PROD1_OK, 0);
            } else if (haupt_dialog->stadtwachstum_start_fenster != nullptr) {
                haupt_dialog->stadtwachstum_start_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
            } else if (haupt_dialog->spielziel_fenster != nullptr) {
                haupt_dialog->spielziel_fenster->SendMessage(WM_COMMAND, POPUP_PROD_OK, 0);
            } else if (haupt_dialog->karriere_text_fenster != nullptr) {
                haupt_dialog->karriere_text_fenster->SendMessage(WM_COMMAND, POPUP_PROD_OK, 0);
            } else {
                break;
            }
        }
    }
    int32_t datum() { return d().jahr * 48 + d().monat * 4 + d().woche; }

    // A game of the kind the end needs, played to that end and closed as the
    // player closes what it shows.
    void spiele_bis_zum_ende(ENDE ende) {
        switch (ende) {
            case ENDE::MISSION_ERFUELLT:
            case ENDE::MISSION_GESCHEITERT: starte_mission(); break;
            case ENDE::KARRIERE_ENDE: startknopf(ID_START_NEUE_KARRIERE); break;
            default: startknopf(ID_START_NEUES_SPIEL); break;
        }
        ASSERT_NE(haupt_dialog, nullptr);
        bis_zum_spiel();
        switch (ende) {
            case ENDE::JAHR_2031: d().jahr = 2031; break;
            // A company value of two billions is a score of 100.
            case ENDE::GEWONNEN: d().kasse[0] = 2100000000; break;
            case ENDE::RUECKZUG:
                haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_ZURUECKZIEHEN, 0);
                ASSERT_NE(haupt_dialog->zurueckziehen_fenster, nullptr);
                haupt_dialog->zurueckziehen_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
                break;
            case ENDE::MISSION_ERFUELLT:
            case ENDE::KARRIERE_ENDE:
                // Every goal met, at the last stage of the career.
                for (int32_t& z : spielziel_daten.ziele) z = 0;
                spielziel_daten.geldziel = std::numeric_limits<int32_t>::min();
                spielziel_daten.karriere = 9;
                break;
            case ENDE::MISSION_GESCHEITERT: spielziel_daten.ziel_jahr = d().jahr - 1; break;
            case ENDE::PAUSE_BEENDET:
                haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_PAUSE, 0);
                ASSERT_EQ(d().pausiert, 1);
                haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_BEENDEN, 0);
                ASSERT_NE(haupt_dialog->beenden_fenster, nullptr);
                haupt_dialog->beenden_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
                break;
        }
        if (haupt().fs_start == nullptr) schritt();
        if (haupt().fs_spielende != nullptr) {
            haupt().fs_spielende->SendMessage(WM_COMMAND, ID_LAGER_OK, 0);
        } else if (haupt_dialog != nullptr && haupt_dialog->mission_erfolg_fenster != nullptr) {
            haupt_dialog->mission_erfolg_fenster->SendMessage(WM_COMMAND, POPUP_PROD_OK, 0);
        } else if (haupt_dialog != nullptr && haupt_dialog->mission_gescheitert_fenster != nullptr) {
            haupt_dialog->mission_gescheitert_fenster->SendMessage(WM_COMMAND, POPUP_PROD_OK, 0);
        }
        ASSERT_NE(haupt().fs_start, nullptr) << "the game ended at the start menu";
        ASSERT_EQ(spiel_feld, nullptr);
    }
    void starte_mission() {
        startknopf(ID_START_NEUE_MISSION);
        ASSERT_NE(haupt_dialog, nullptr);
        ASSERT_NE(haupt_dialog->mission_wahl_fenster, nullptr);
        haupt_dialog->mission_wahl_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
    }
};

TEST_P(NachDemEnde, JederWegInsNaechsteSpielLaesstDieUhrLaufen) {
    struct START {
        const char* was;
        std::function<void()> starte;
    };
    const START starts[] = {
        {"Neues Spiel", [this] { startknopf(ID_START_NEUES_SPIEL); }},
        {"Neue Mission", [this] { starte_mission(); }},
        {"Neues Szenario",
         [this] {
             startknopf(ID_START_NEUES_SCENARIO);
             ASSERT_NE(haupt_dialog, nullptr);
             ASSERT_NE(haupt_dialog->szenario_wahl_fenster, nullptr);
             haupt_dialog->szenario_wahl_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
         }},
        {"Neue Karriere", [this] { startknopf(ID_START_NEUE_KARRIERE); }},
        {"Spiel laden",
         [this] {
             startknopf(ID_START_SPIEL_LADEN);
             ASSERT_NE(haupt_dialog, nullptr);
             ASSERT_NE(haupt_dialog->lade_fenster, nullptr);
             haupt_dialog->lade_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
         }},
        // The new-game settings and the free game on a world of their own.
        {"Neustart",
         [this] {
             haupt().SendMessage(WM_START_ZU, 0, START_ABBRUCH);
             haupt().SendMessage(WM_SPIELSTART_AUF, 0, 0);
             ASSERT_NE(haupt().fs_spielstart, nullptr);
             haupt().fs_spielstart->SendMessage(WM_COMMAND, ID_PROD_OK, 0);
         }},
    };
    for (const START& s : starts) {
        SCOPED_TRACE(s.was);
        spiele_bis_zum_ende(GetParam());
        if (HasFatalFailure()) return;
        s.starte();
        ASSERT_NE(spiel_feld, nullptr);
        ASSERT_NE(haupt_dialog, nullptr);
        bis_zum_spiel();
        EXPECT_EQ(d().spiel_beendet, 0);
        EXPECT_EQ(d().dialog_offen, 0);
        EXPECT_EQ(d().pausiert, 0);
        EXPECT_EQ(d().laden_vom_start, 0);
        const int32_t vorher = datum();
        for (int i = 0; i < 3; ++i) schritt(16000);
        EXPECT_GT(datum(), vorher) << "the clock of the next game stands";
        zum_menue();
    }
}

std::string name_des_endes(const ::testing::TestParamInfo<ENDE>& i) {
    constexpr const char* NAMEN[] = {"Jahr2031",           "Gewonnen",     "Rueckzug",    "MissionErfuellt",
                                     "MissionGescheitert", "KarriereEnde", "PauseBeendet"};
    return NAMEN[static_cast<int>(i.param)];
}

INSTANTIATE_TEST_SUITE_P(Enden, NachDemEnde,
                         ::testing::Values(ENDE::JAHR_2031, ENDE::GEWONNEN, ENDE::RUECKZUG, ENDE::MISSION_ERFUELLT,
                                           ENDE::MISSION_GESCHEITERT, ENDE::KARRIERE_ENDE, ENDE::PAUSE_BEENDET),
                         name_des_endes);

}  // namespace
