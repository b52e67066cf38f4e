// The building purchase screen: categories, rows of offered types, the
// information lines, the picture, and OK and cancel.
#include "screens/fs_gebaude_kauf.h"

#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "buildings/stadt.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "gfx/listbox.h"
#include "mapview/spiel_feld.h"
#include "platform/gdi.h"
#include "screens/kauf_regeln.h"

#include <cstdio>
#include <string>

namespace {

// The picture number of each building type (types no category offers: 0).
constexpr int32_t BILD_NUMMERN[34] = {
    23, 0,  0,  0,  0,  0,  27, 0, 0, 0,  // terminals
    0,  0,  0,  0,                        // raw-material sites: not for sale
    9,  10, 11, 12, 13, 14, 15,           // factories and the warehouse
    0,  1,  2,  3,  4,  17,               // shops
    29, 30, 31, 32, 33,                   // town buildings
    0,  0,
};

// The attractiveness line of a type in categories 1..3, when it has one.
void fuege_attraktivitaet_hinzu(LISTBOX& l, int32_t typ) {
    // Raw-material sites are sorted out before gebaeude_wertung is asked. A rating of 0 adds no
    // line; others show their sign, such as +5.
    const int32_t wertung = ist_rohstoffstelle(typ) ? 0 : STADT::gebaeude_wertung(typ);
    if (wertung == 0) return;
    char text[40];
    std::snprintf(text, sizeof text,
                  "Attraktivit\x1d"
                  "t: %+d",
                  static_cast<int>(wertung));
    l.fuege_eintrag_hinzu(text);
}

bool angeboten(int32_t typ) {
    const SPIEL_DATEN& d = *spiel_daten;
    return ist_angeboten(static_cast<int16_t>(d.gebaeude_typen[typ].einfuehrung), d.jahr, d.monat);
}

// pruefe_kaufbarkeit compares the rows with this colour, so it also serves as the record of
// whether a type was affordable when last painted.
uint8_t zeilenfarbe(int32_t typ) { return spieler_kann_zahlen(spiel_daten->gebaeude_typen[typ].preis) ? 10 : 28; }

constexpr int32_t OK_X = 148, OK_Y = 374, ABBRUCH_Y = 424;

}  // namespace

FS_GEBAUDE_KAUF::FS_GEBAUDE_KAUF() {
    for (int32_t i = 0; i < 34; ++i) bild_nummer[i] = BILD_NUMMERN[i];
    waehle_start();
}

// Turns the remembered type into a category and a row. In categories 1 to 3 the row is the plain
// distance from the category's first type, without regard to types not on offer;
// fuelle_gebaeude_liste settles it later.
void FS_GEBAUDE_KAUF::waehle_start() {
    const int32_t t = spiel_daten != nullptr ? spiel_daten->gebaeude_auswahl : -1;
    kategorie = 0;
    position = 0;
    if (t == 6) {
        position = 1;
        return;
    }
    if (t <= 0) return;
    // The starts must rise, since the last one not above t wins. A type three above the start of
    // category 2 gives category 2, row 3.
    for (int32_t k = 1; k <= 3; ++k)
        if (kategorie_start[k] <= t) kategorie = k;
    if (kategorie > 0) position = t - kategorie_start[kategorie];
}

void FS_GEBAUDE_KAUF::erzeuge(DWORD, const RECT&, CWnd* eltern, int32_t) {
    SPIEL_DATEN& d = *spiel_daten;
    // Saved at once for cancel, because filling the list sets gebaeude_auswahl to -1.
    auswahl_beim_oeffnen = d.gebaeude_auswahl;
    lade_bilder(d.pfad(PFAD_DATEN), "gebk");
    waehle_start();
    // The picture of the starting row: the first fill settles the row, so
    // the type is looked up as the list will show it.
    int32_t typen[7];
    const int32_t n = zeilen(typen);
    // With nothing on offer the picture of type 0 is shown.
    int32_t t = n > 0 ? typen[0] : 0;
    for (int32_t i = 0; i < n; ++i)
        if (typen[i] == d.gebaeude_auswahl && kategorie < 3) t = typen[i];
    // Category 3 goes by the row number instead of the type, just as fuelle_gebaeude_liste does.
    if (kategorie == 3 && position < n) t = typen[position];
    bild.lade(d.pfad(PFAD_BILDER) + "\\gks_" + std::to_string(bild_nummer[t]) + ".rwm");
    setze_versatz();
    erzeuge_fenster_mit_muster(eltern);
}

// Callers pass room for 7 types. The loop over a category stops there by itself; the terminals
// have no such limit, so terminal_typen must not grow past 7.
int32_t FS_GEBAUDE_KAUF::zeilen(int32_t* typen) const {
    int32_t n = 0;
    if (kategorie == 0) {
        for (int32_t t : terminal_typen)
            if (angeboten(t)) typen[n++] = t;
        return n;
    }
    // The next category's start is the end of this one, so kategorie_start needs an entry after
    // category 3 as well.
    for (int32_t t = kategorie_start[kategorie]; t < kategorie_start[kategorie + 1] && n < 7; ++t)
        if (angeboten(t)) typen[n++] = t;
    return n;
}

int FS_GEBAUDE_KAUF::OnCreate(CREATESTRUCT* cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    ok_knopf = mache_knopf(ID_GEBAUDE_OK, OK_X, OK_Y, 108, 40, 0, 0, 0, 40, [this] { on_gebaude_ok(); });
    mache_knopf(ID_GEBAUDE_ABBRIUCH, OK_X, ABBRUCH_Y, 108, 40, 108, 0, 108, 40, [this] { on_gebaude_abbriuch(); });
    gebaeude_liste = mache_liste(400, 155, 204, 187, 1, WM_GEBAUDE_KAUF_LISTE, [this] { on_gebaude_kauf_liste(); });
    info_liste = mache_liste(400, 376, 204, 85, 0, 0);
    kategorie_liste = mache_liste(400, 74, 204, 68, 1, WM_LISTE_AUSWAHL, [this] { on_liste_auswahl(); });
    // The list has to be filled first: it settles `position` and writes zeilen_typ, and zeige_info
    // reads both through gewaehlter_typ.
    fuelle_gebaeude_liste();
    zeige_info();
    fuelle_kategorien();
    return 0;
}

void FS_GEBAUDE_KAUF::fuelle_gebaeude_liste() {
    SPIEL_DATEN& d = *spiel_daten;
    LISTBOX& l = *gebaeude_liste;
    l.loesche_alle();
    int32_t typen[7];
    const int32_t n = zeilen(typen);
    int32_t gefunden = -1;
    for (int32_t i = 0; i < n; ++i) {
        // Types not on offer leave no gap in the list, so a row alone does not give the type. If a
        // category's second type is missing, row 1 stands for the third.
        if (kategorie > 0) zeilen_typ[i] = typen[i];
        l.fuege_eintrag_hinzu(d.gebaeude_typen[typen[i]].name);
        l.setze_farbe(i, zeilenfarbe(typen[i]));
        if (typen[i] == d.gebaeude_auswahl) gefunden = i;
    }
    // Categories 0 to 2 find the row by the remembered type and otherwise start at the top;
    // category 3 keeps the row it was given.
    if (kategorie < 3) position = gefunden >= 0 ? gefunden : 0;
    // A remembered row the category no longer has falls back to the first.
    if (position >= n) position = 0;
    // The remembered type is used up by the first fill, so a later change of category starts at
    // row 0. on_gebaude_ok or cancel sets it again.
    d.gebaeude_auswahl = -1;
    // The old mark is removed before the new one is set, as otherwise two rows could look
    // selected.
    if (l.auswahl >= 0 && l.auswahl < LISTE_MAX_EINTRAEGE) l.gewaehlt[l.auswahl] = 0;
    if (n > 0) {
        l.gewaehlt[position] = 1;
        l.auswahl = position;
    } else {
        l.auswahl = -1;
    }
}

// Outside category 0 this is right only after fuelle_gebaeude_liste has run for the present
// category. A row out of range gives the category's first type, so callers get a type even from an
// empty list.
int32_t FS_GEBAUDE_KAUF::gewaehlter_typ() const {
    if (kategorie == 0) return terminal_typen[position == 1 ? 1 : 0];
    int32_t typen[7];
    const int32_t n = zeilen(typen);
    return position >= 0 && position < n ? zeilen_typ[position] : kategorie_start[kategorie];
}

void FS_GEBAUDE_KAUF::zeige_info() {
    const GEBAEUDE_TYP& typ = spiel_daten->gebaeude_typen[gewaehlter_typ()];
    LISTBOX& l = *info_liste;
    l.loesche_alle();
    char text[100];
    l.fuege_eintrag_hinzu(kaufpreis_text(text, sizeof text, typ.preis));
    l.fuege_eintrag_hinzu("");
    // The text is split after \x1d because a hex escape takes in every hex digit that follows, and
    // the c of the next part is one.
    std::snprintf(text, sizeof text,
                  "Grundfl\x1d"
                  "che : %d x %d",
                  typ.breite, typ.tiefe);
    l.fuege_eintrag_hinzu(text);
    // A type with no catchment area gets no line for it.
    if (typ.einzugsbereich != 0) {
        std::snprintf(text, sizeof text, "Einzugsbereich : %d x %d", typ.einzugsbereich, typ.einzugsbereich);
        l.fuege_eintrag_hinzu(text);
    }
    if (kategorie > 0) fuege_attraktivitaet_hinzu(l, gewaehlter_typ());
    l.setze_erste_zeile(0);
}

void FS_GEBAUDE_KAUF::fuelle_kategorien() {
    LISTBOX& l = *kategorie_liste;
    l.loesche_alle();
    l.fuege_eintrag_hinzu("Terminals");
    l.fuege_eintrag_hinzu("Produktion");
    l.fuege_eintrag_hinzu("Verkauf");
    l.fuege_eintrag_hinzu(
        "Stadtgeb\x1d"
        "ude");
    // The entries stand in the order of the category numbers, so the row is the category itself.
    for (int32_t i = 0; i < 4; ++i) l.gewaehlt[i] = i == kategorie ? 1 : 0;
    l.auswahl = kategorie;
}

void FS_GEBAUDE_KAUF::zeige_bild() {
    zeige_bild_aus(spiel_daten->pfad(PFAD_BILDER) + "\\gks_" + std::to_string(bild_nummer[gewaehlter_typ()]) + ".rwm");
}

void FS_GEBAUDE_KAUF::on_gebaude_kauf_liste() {
    const int32_t a = gebaeude_liste->hole_auswahl();
    // Clicking the selected row again, or no row, does not reload the picture.
    if (a == position || a < 0) return;
    position = a;
    zeige_wahl();
}

void FS_GEBAUDE_KAUF::on_liste_auswahl() {
    const int32_t a = kategorie_liste->hole_auswahl();
    if (a == kategorie || a < 0 || a > 3) return;
    kategorie = a;
    // Must come before the fill, because category 3 takes `position` over as it is.
    position = 0;
    fuelle_gebaeude_liste();
    zeige_wahl();
}

void FS_GEBAUDE_KAUF::on_gebaude_ok() {
    SPIEL_DATEN& d = *spiel_daten;
    d.ausrichtung = 0;
    int32_t typen[7];
    // An empty category offers nothing to buy.
    if (zeilen(typen) == 0) return;
    const int32_t t = gewaehlter_typ();
    if (!spieler_kann_zahlen(d.gebaeude_typen[t].preis)) return;
    // The choice is handed on through gebaeude_auswahl. The price has only been checked here,
    // nothing is booked.
    d.gebaeude_auswahl = t;
    schliesse(WM_GEBAUDE_KAUF_ZU, 0, 0);
}

void FS_GEBAUDE_KAUF::on_gebaude_abbriuch() {
    spiel_daten->gebaeude_auswahl = auswahl_beim_oeffnen;
    // If no building was chosen when the screen opened, cancel also puts the pointer tool back.
    if (auswahl_beim_oeffnen == -1 && spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    schliesse(WM_GEBAUDE_KAUF_ZU, 0, 1);
}

void FS_GEBAUDE_KAUF::pruefe_kaufbarkeit() {
    if (gebaeude_liste == nullptr) return;
    int32_t typen[7];
    const int32_t n = zeilen(typen);
    bool anders = false;
    // n is worked out afresh from the game date and may differ from the rows already in the list,
    // so both limits are needed.
    for (int32_t i = 0; i < n && i < gebaeude_liste->hole_anzahl(); ++i)
        if (gebaeude_liste->farbe[i] != zeilenfarbe(typen[i])) anders = true;
    // The rows are redrawn only when at least one colour has changed, so repeated calls cost no
    // drawing.
    if (!anders) return;
    for (int32_t i = 0; i < n && i < gebaeude_liste->hole_anzahl(); ++i)
        gebaeude_liste->setze_farbe(i, zeilenfarbe(typen[i]));
    gebaeude_liste->zeichne_eintraege(1);
}

// Enter buys only what OK would buy; otherwise the button is not even pressed.
void FS_GEBAUDE_KAUF::OnChar(UINT zeichen, UINT wiederholung, UINT flags) {
    if (zeichen != 13) return;
    int32_t typen[7];
    // The empty category has to be tested separately, because gewaehlter_typ names a type even
    // then.
    if (zeilen(typen) == 0 || !spieler_kann_zahlen(spiel_daten->gebaeude_typen[gewaehlter_typ()].preis)) return;
    FS_BILDSCHIRM::OnChar(zeichen, wiederholung, flags);
}
