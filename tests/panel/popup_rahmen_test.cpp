// The pop-up frame: the name entry's limits and umlauts, the title's code
// between the font and the file, centring over the map view, and Enter as OK.
#include "app/programm_fixture.h"
#include "gfx/text.h"
#include "app/stamm_daten.h"
#include "gfx/listbox.h"
#include "gemeinsam/knopf_punkt.h"
#include "mapview/spiel_feld.h"
#include "platform/system.h"
#include "panel/datei_fenster.h"
#include "panel/frage_fenster.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "panel/haupt_dialog.h"
#include "panel/name_fenster.h"
#include "panel/optionen_fenster.h"
#include "panel/panel_befehle.h"
#include "panel/popup_rahmen.h"

#include <fstream>
#include <string>

namespace {

class PopupRahmenTest : public ProgrammTest {
protected:
    void SetUp() override {
        ProgrammTest::SetUp();
        neues_spiel();
        ASSERT_NE(haupt_dialog, nullptr);
    }
    // Types the characters (Windows-1252) into a fresh field; answers its text.
    static std::string tippe(const std::string& zeichen, int32_t grenze = 1000, const char* anfang = "") {
        PUFFER_BILD grund;
        NAMENSEINGABE feld;
        feld.setze(anfang, grenze, grund, 0, 0);
        for (unsigned char c : zeichen) feld.taste(c);
        EXPECT_EQ(feld.eingabe[feld.eingabe_laenge], '_');
        EXPECT_EQ(feld.eingabe[feld.eingabe_laenge + 1], 0);
        return feld.text();
    }
};

TEST_F(PopupRahmenTest, NamensfeldNimmtBuchstabenZiffernUndUmlaute) {
    struct FALL {
        std::string getippt;
        std::string text;
        const char* was;
    };
    const FALL faelle[] = {
        {"Hafen 2", "Hafen 2", "letters, a digit, a space"},
        {"\xC4\xD6\xDC\xE4\xF6\xFC", "\x1A\x1B\x1C\x1D\x1E\x1F", "the umlauts as the font's codes"},
        {"Stra\xDF"
         "e",
         "Strasse", "the sharp s as the font writes it"},
        {std::string(29, 'i') + "\xDF", std::string(29, 'i'), "an ss that would pass 30 characters is refused whole"},
        {"a!b.c,d-e\xE9", "abcde", "punctuation and letters the font lacks are refused"},
        {"ab\x08\x08\x08\x08", "", "Backspace on an empty field leaves it empty"},
        {std::string(31, 'i'), std::string(30, 'i'), "the 31st character is refused"},
    };
    for (const FALL& f : faelle) EXPECT_EQ(tippe(f.getippt), f.text) << f.was;
    // A character that would make the text wider than the limit is refused.
    const std::string breit = tippe(std::string(30, 'W'), 192);
    EXPECT_LT(breit.size(), 30u);
    EXPECT_GT(breit.size(), 0u);
}

TEST_F(PopupRahmenTest, LangerNameWirdAufDasFeldGekuerzt) {
    // A title from a file may hold 99 characters: the field keeps 30.
    const std::string lang(99, 'x');
    EXPECT_EQ(tippe("", 100000, lang.c_str()), std::string(30, 'x'));
    EXPECT_EQ(tippe("a", 100000, lang.c_str()), std::string(30, 'x')) << "full: typing adds nothing";
}

TEST_F(PopupRahmenTest, TitelZwischenSchriftUndDatei) {
    EXPECT_EQ(schriftcode_nach_cp1252("M\x1Dhle \x1A"), "M\xE4hle \xC4");
    EXPECT_EQ(cp1252_nach_schriftcode("M\xE4hle \xC4"), "M\x1Dhle \x1A");
}

TEST_F(PopupRahmenTest, MittigUeberDerKarteUndEnterIstOk) {
    haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_SPEICHERN, 0);
    SPEICHER_FENSTER* f = haupt_dialog->speicher_fenster.get();
    ASSERT_NE(f, nullptr);
    RECT karte, fenster;
    spiel_feld->GetWindowRect(&karte);
    f->GetWindowRect(&fenster);
    EXPECT_EQ(f->bild_hoehe, 360);
    EXPECT_EQ(fenster.left, karte.left + (karte.right - karte.left - f->bild_breite) / 2);
    EXPECT_EQ(fenster.top, (karte.bottom - karte.top - 360) / 2);
    EXPECT_EQ(fenster.right - fenster.left, f->bild_breite + 2) << "the picture and a one-pixel frame";
    // Enter saves into the selected (empty) slot under the typed name.
    f->SendMessage(WM_CHAR, 'Q', 0);
    f->SendMessage(WM_CHAR, 13, 0);
    EXPECT_EQ(haupt_dialog->speicher_fenster, nullptr);
    std::string titel;
    ASSERT_TRUE(HAUPTDIALOG::lies_titel(haupt_dialog->slot_pfad(0, ".dir"), titel));
    EXPECT_EQ(titel, "LeerQ");
    EXPECT_TRUE(datei_lesbar(haupt_dialog->slot_pfad(0, ".lvl")));
    // The slot is taken now: a second save asks first, and no saves nothing.
    haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_SPEICHERN, 0);
    f = haupt_dialog->speicher_fenster.get();
    ASSERT_NE(f, nullptr);
    f->SendMessage(WM_CHAR, 13, 0);
    ASSERT_NE(f->ueberschreib_frage, nullptr);
    f->ueberschreib_frage->SendMessage(WM_COMMAND, POPUP_ABBRUCH, 0);
    EXPECT_EQ(haupt_dialog->speicher_fenster, nullptr);
    ASSERT_TRUE(HAUPTDIALOG::lies_titel(haupt_dialog->slot_pfad(0, ".dir"), titel));
    EXPECT_EQ(titel, "LeerQ");
    EXPECT_EQ(d().dialog_offen, 0);
    EXPECT_TRUE(tasten_an());
}

// The paint of a pop-up lays its whole picture, also when only a small
// part of it was found invalid: its buttons must still show their images.
TEST_F(PopupRahmenTest, TeilweiseUngueltigGemaltBehaeltDieKnoepfe) {
    haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_SPEICHERN, 0);
    SPEICHER_FENSTER* f = haupt_dialog->speicher_fenster.get();
    ASSERT_NE(f, nullptr);
    nachrichten();
    for (BUTTONS* k : {f->ok_knopf.get(), f->abbruch_knopf.get()}) {
        ASSERT_NE(k, nullptr);
        RECT r;
        k->GetWindowRect(&r);
        POINT ecke{r.left, r.top};
        f->ScreenToClient(&ecke);
        const KNOPF_PUNKT p = knopf_punkt(*k, f->knopf_bild.pixel, f->knopf_bild.breite, f->hintergrund.pixel,
                                          f->hintergrund.breite, ecke.x, ecke.y);
        ASSERT_TRUE(p.gefunden());
        ASSERT_TRUE(p.gezeigt());
        const RECT teil{10, 10, 60, 60};
        f->InvalidateRect(&teil);
        nachrichten();
        EXPECT_TRUE(p.gezeigt()) << "button " << k->befehl;
    }
    f->SendMessage(WM_COMMAND, POPUP_ABBRUCH, 0);
}

// A title from a slot file that is wider than the save field (30 W are
// 450 pixels) comes into the field cut at its end, as typing would have
// stopped it; and the full field takes no further W.
TEST_F(PopupRahmenTest, TitelAusDerDateiWieGetipptGekuerzt) {
    const std::string titel(30, 'W');
    { std::ofstream(wandle_pfad(haupt_dialog->slot_pfad(0, ".dir"))) << titel << "\n"; }
    haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_SPEICHERN, 0);
    SPEICHER_FENSTER* f = haupt_dialog->speicher_fenster.get();
    ASSERT_NE(f, nullptr);
    const std::string name = f->name.text();
    EXPECT_FALSE(name.empty());
    EXPECT_LT(name.size(), titel.size());
    EXPECT_EQ(titel.compare(0, name.size(), name), 0) << "cut at its end: " << name;
    EXPECT_LE(berechne_textbreite(f->name.eingabe, stamm_daten->zeichenbreiten_1), 289) << "with its caret";
    f->SendMessage(WM_CHAR, 'W', 0);
    EXPECT_EQ(f->name.text(), name) << "one more W would not fit";
    f->SendMessage(WM_COMMAND, POPUP_ABBRUCH, 0);
}

TEST_F(PopupRahmenTest, LadelisteMitLeeremTitelUndAutosave) {
    // An empty title file lists its slot as an empty row; a missing one as
    // "Leer" that loads nothing; the autosave row only when it can be read.
    { std::ofstream leer(wandle_pfad(haupt_dialog->slot_pfad(2, ".dir"))); }
    haupt_dialog->speichere_autosave();
    haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_LADEN, 0);
    LADE_FENSTER* f = haupt_dialog->lade_fenster.get();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->liste->hole_anzahl(), 11);
    char text[LISTE_TEXTBLOCK];
    f->liste->hole_text(2, text);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(f->slot_der_zeile[2], 2);
    f->liste->hole_text(1, text);
    EXPECT_STREQ(text, "Leer");
    EXPECT_EQ(f->slot_der_zeile[1], -1);
    f->liste->hole_text(10, text);
    EXPECT_STREQ(text, "AUTOSAVE");
    EXPECT_EQ(f->slot_der_zeile[10], 10);
    f->SendMessage(WM_COMMAND, POPUP_ABBRUCH, 0);
    EXPECT_EQ(haupt_dialog->lade_fenster, nullptr);
    EXPECT_NE(spiel_feld, nullptr) << "a cancel in the game only closes the pop-up";
}

TEST_F(PopupRahmenTest, OptionenZeilenNachKlickpunkt) {
    struct FALL {
        int32_t x, y, zeile;
    };
    const FALL faelle[] = {
        {16, 75, 0}, {280, 98, 0}, {16, 99, 1}, {100, 314, 9}, {15, 75, -1}, {281, 75, -1}, {16, 74, -1}, {16, 315, -1},
    };
    for (const FALL& f : faelle) EXPECT_EQ(OPTIONEN_FENSTER::zeile_bei(f.x, f.y), f.zeile) << f.x << " " << f.y;
}

TEST_F(PopupRahmenTest, StadtUmbenennenDurchSeineNachricht) {
    ASSERT_NE(stadt_verwaltung, nullptr);
    int32_t stadt = -1;
    for (int32_t s = 0; s < STADT_PLAETZE && stadt < 0; ++s)
        if (stadt_verwaltung->staedte[s] != nullptr) stadt = s;
    ASSERT_GE(stadt, 0);
    // An index without a town opens nothing.
    int32_t leer = -1;
    for (int32_t s = STADT_PLAETZE - 1; s >= 0 && leer < 0; --s)
        if (stadt_verwaltung->staedte[s] == nullptr) leer = s;
    haupt_dialog->SendMessage(WM_STADT_NAME_AUF, 0, leer);
    EXPECT_EQ(haupt_dialog->stadt_name_fenster, nullptr);
    EXPECT_EQ(d().dialog_offen, 0);
    EXPECT_TRUE(tasten_an());

    haupt_dialog->SendMessage(WM_STADT_NAME_AUF, 0, stadt);
    STADT_NAME_FENSTER* f = haupt_dialog->stadt_name_fenster.get();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(d().dialog_offen, 1);
    EXPECT_EQ(f->name.text(), std::string(stadt_verwaltung->staedte[stadt]->name));
    for (int32_t i = 0; i < 40; ++i) f->SendMessage(WM_CHAR, 8, 0);
    for (char c : std::string("Neu\xFC")) f->SendMessage(WM_CHAR, static_cast<unsigned char>(c), 0);
    f->SendMessage(WM_CHAR, 13, 0);
    EXPECT_EQ(haupt_dialog->stadt_name_fenster, nullptr);
    EXPECT_STREQ(stadt_verwaltung->staedte[stadt]->name, "Neu\x1F");
    EXPECT_EQ(d().dialog_offen, 0);
    EXPECT_EQ(spiel_feld->werkzeug, WERKZEUG_INFO);
    EXPECT_TRUE(tasten_an());
}

}  // namespace
