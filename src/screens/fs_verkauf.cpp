// The sales screen: price levels, advertising, the figures of the product
// shown, the stock column, and OK, cancel and the way to the statistics.
#include "screens/fs_verkauf.h"

#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "app/produkt.h"
#include "app/produkt_preis.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "gfx/listbox.h"
#include "gfx/sound_system.h"
#include "gfx/welt_meldungen.h"
#include "app/feld.h"
#include "platform/gdi.h"
#include "screens/kauf_regeln.h"
#include "screens/produkt_auswahl.h"

#include <cstdio>
#include <string>

namespace {

// The position in this table is the advertising level itself: fuelle_werbe_liste adds the texts in
// this order, and on_verkauf_liste takes the chosen row as werbung, 0 to 3. A new or moved entry
// would change the meaning of the levels stored in the shops.
const char* const WERBE_TEXTE[4] = {"Keine Werbung", "Wenig (15.000,- / Monat)", "Mittel (30.000,- / Monat)",
                                    "Viel (45.000,- / Monat)"};

// The place and width of one printed figure; the height is 17 pixels for each of them and is given
// where the fields are copied.
struct ZAHLEN_FELD {
    int32_t x, y, w;
};
// The x and y repeat the text positions in schreibe_zahlen and must move together with them, or
// old digits stay on the screen. Each width reaches to x 216, for example 80 + 136.
constexpr ZAHLEN_FELD FELDER[6] = {{32, 151, 184},  {80, 249, 136}, {72, 266, 144},
                                   {100, 283, 116}, {16, 300, 200}, {16, 317, 200}};

}  // namespace

// Ends the title music that OnCreate started.
FS_VERKAUF::~FS_VERKAUF() {
    if (sound_system != nullptr) sound_system->beende_titel_4();
}

// Depends on gebaeude_typ, so it gives the right range only after erzeuge has chosen the building.
// The result must not exceed 9, the number of slots in preisstufen.
int32_t FS_VERKAUF::anzahl_produkte() const { return sortiment(gebaeude_typ).anzahl; }

// Everything OnCreate reads has to be set before the window is made at the end: the type and first
// product for the picker, werbung for the list, the pictures for the stock column. If no shop is
// found, it returns before any of that and no window appears.
void FS_VERKAUF::erzeuge(DWORD, const RECT&, CWnd* eltern, int32_t index) {
    GEBAEUDE* g = waehle_gebaeude(index, ist_laden, gebaeude_typ);
    if (g == nullptr) return;
    erstes_produkt = sortiment(gebaeude_typ).erstes;
    // The picture number follows from the building type: type 21 loads number 50.
    lade_bilder(spiel_daten->pfad(PFAD_DATEN), std::to_string(gebaeude_typ + 29));
    if (knopf_bild.geladen()) bildschirm.erzeuge(knopf_bild, 640, 480);
    // The product stored with the shop comes from a file: one outside the
    // range shows the range's first product instead of reading past it.
    produkt = g->hole_produkt();
    if (produkt < erstes_produkt || produkt >= erstes_produkt + anzahl_produkte() || produkt == ELEKTRONIKTEILE)
        produkt = erstes_produkt;
    werbung = g->hole_werbung();
    if (werbung < 0 || werbung > 3) werbung = 0;
    setze_versatz();
    erzeuge_fenster(eltern);
}

// The list must exist before it is filled. The stock column is drawn once here, straight into the
// background, so each later copy of the background brings it along; it keeps showing the stock at
// opening time.
int FS_VERKAUF::OnCreate(CREATESTRUCT* cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    mache_produkt_auswahl(3);
    mache_pfeile(
        224, 134, ID_PREIS_UP, [this] { on_preis_up(); }, ID_PREIS_DOWN, [this] { on_preis_down(); });
    ok_knopf = mache_knopf(ID_PROD_OK, 516, 324, 108, 40, 72, 0, 72, 40, [this] { on_prod_ok(); });
    mache_knopf(ID_PROD_ABBRUCH, 516, 374, 108, 40, 180, 0, 180, 40, [this] { on_prod_abbruch(); });
    mache_knopf(ID_STATISTIK, 516, 424, 108, 40, 288, 0, 288, 40, [this] { on_statistik(); });
    werbe_liste = mache_liste(20, 373, 196, 72, 1, WM_VERKAUF_LISTE, [this] { on_verkauf_liste(); });
    fuelle_werbe_liste();
    zeichne_lagerbestand();
    if (sound_system != nullptr) sound_system->spiele_titel_4();
    return 0;
}

// Besides filling the picker, this loads preisstufen from the shop. Another call while the screen
// is open would therefore discard price changes not yet confirmed with OK.
void FS_VERKAUF::fuelle_produkt_auswahl() {
    const SPIEL_DATEN& d = *spiel_daten;
    GEBAEUDE* g = gebaeude();
    PRODUKT_AUSWAHL& a = *produkt_auswahl;
    a.leere();
    a.fuege_gruppe_hinzu(0, sortiment(gebaeude_typ).name);
    for (int32_t i = 0; i < anzahl_produkte(); ++i) {
        const int32_t p = erstes_produkt + i;
        const int32_t s = g != nullptr ? g->hole_preis(p) : 0;
        // A level from a damaged file is held to the screen's steps.
        preisstufen[i] = s < -5 ? -5 : s > 5 ? 5 : s;
        // The level above is loaded for every product of the range, even one not offered here,
        // because on_prod_ok writes all slots back.
        if (d.produkte[p].verfuegbar == 1 && p != ELEKTRONIKTEILE) a.fuege_produkt_hinzu(0, p);
    }
    a.keine_erlaubt = 0;
}

void FS_VERKAUF::fuelle_werbe_liste() {
    LISTBOX& l = *werbe_liste;
    l.loesche_alle();
    for (const char* t : WERBE_TEXTE) l.fuege_eintrag_hinzu(t);
    // The selection is kept twice, as a mark per row and as an index; both must name the same row.
    l.gewaehlt[werbung] = 1;
    l.auswahl = werbung;
}

void FS_VERKAUF::zeichne_lagerbestand() {
    if (!hintergrund.geladen()) return;
    const SPIEL_DATEN& d = *spiel_daten;
    GEBAEUDE* g = gebaeude();
    // The product icons of the panel's info area.
    const PUFFER_BILD* symbole = welt_meldungen().produktsymbole();
    int32_t y = 85;
    char text[40];
    for (int32_t i = 0; i < anzahl_produkte() && g != nullptr; ++i) {
        const int32_t p = erstes_produkt + i;
        if (d.produkte[p].verfuegbar != 1 || d.produkte[p].laden_typ != gebaeude_typ) continue;
        int32_t z = 0, n = 1;
        const int32_t menge = g->hole_bestand(p, z, n);
        // Products without stock are skipped before y advances, so the rows close up without gaps.
        if (menge <= 0) continue;
        hintergrund.zeichne_text(geld_text(text, sizeof text, menge, GELD_ENDE::KEINE), stamm_daten->zeichenbreiten_1,
                                 320, y, d.schrift_1, 16, 16, 10);
        hintergrund.zeichne_text(d.produkte[p].name, stamm_daten->zeichenbreiten_1, 320, y + 17, d.schrift_1, 16, 16,
                                 10);
        // The first icon of the strip belongs to no product, hence p + 1: product 8 is cut out at
        // x 288.
        if (symbole != nullptr && symbole->geladen())
            hintergrund.kopiere_aus_puffer(*symbole, 280, y, (p + 1) * 32, 0, 32, 32, 0, 1);
        y += 34;
    }
}

int32_t FS_VERKAUF::richtpreis() const { return gealterter_preis(spiel_daten->produkte[produkt], spiel_daten->jahr); }

// The customers of the shop's catchment, counted afresh, as the demand
// weight of the shown level and advertising turns them into units.
int32_t FS_VERKAUF::nachfrage() const {
    GEBAEUDE* g = gebaeude();
    if (g == nullptr) return 0;
    // Town numbers on the map start at 1 and the array at 0, so town 3 is staedte[2].
    const int32_t stadt = lies_feld(spiel_daten->karte, g->x, g->y, feld_bits::stadtnum);
    // A shop whose town is gone has no customers to count.
    if (stadt < 1 || stadt > STADT_PLAETZE || stadt_verwaltung == nullptr ||
        stadt_verwaltung->staedte[stadt - 1] == nullptr)
        return 0;
    stadt_verwaltung->staedte[stadt - 1]->sammle_laeden(gebaeude_typ);
    const int32_t kunden = g->berechne_nachfrage();
    // Uses the level and advertising currently set on the screen, not those stored in the shop, so
    // the player sees the effect of a change before confirming it.
    return erwartete_nachfrage(kunden, stufe(), werbung, spiel_daten->produkte[produkt].kunden_je_einheit);
}

// Only writes into the off-screen picture. The caller must have restored the background beneath
// and must copy the result to the window.
void FS_VERKAUF::schreibe_zahlen() {
    const SPIEL_DATEN& d = *spiel_daten;
    const ZEICHENBREITEN b = stamm_daten->zeichenbreiten_1;
    GEBAEUDE* g = gebaeude();
    char text[80], zahl[40];
    const int32_t r = richtpreis();
    const int32_t v = verkaufspreis(r, stufe());
    bildschirm.zeichne_text(stufen_text(text, sizeof text, stufe()), b, 32, 151, d.schrift_1, 16, 16, 10);
    bildschirm.zeichne_text(geld_text(text, sizeof text, v), b, 80, 249, d.schrift_1, 16, 16, 10);
    // Profit per unit is the sale price less the unit cost and may be negative: 120 less 150 gives
    // -30. The subtraction is done in 64 bits so it cannot overflow.
    bildschirm.zeichne_text(geld_text(text, sizeof text, static_cast<int64_t>(v) - d.produkte[produkt].selbstkosten), b,
                            72, 266, d.schrift_1, 16, 16, 10);
    bildschirm.zeichne_text(geld_text(text, sizeof text, nachfrage(), GELD_ENDE::KEINE), b, 100, 283, d.schrift_1, 16,
                            16, 10);
    // The number gets its own buffer because snprintf must not read from the buffer it is writing
    // to.
    std::snprintf(text, sizeof text, "Im Vormonat geliefert: %s",
                  geld_text(zahl, sizeof zahl, g != nullptr ? g->hole_geliefert(0, produkt) : 0, GELD_ENDE::KEINE));
    bildschirm.zeichne_text(text, b, 16, 300, d.schrift_1, 16, 16, 10);
    std::snprintf(text, sizeof text, "Aktuell geliefert: %s",
                  geld_text(zahl, sizeof zahl, g != nullptr ? g->hole_geliefert(1, produkt) : 0, GELD_ENDE::KEINE));
    bildschirm.zeichne_text(text, b, 16, 317, d.schrift_1, 16, 16, 10);
}

void FS_VERKAUF::kopiere_zum_fenster(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (bildschirm.geladen()) zeige_ausschnitt(x, y, w, h, bildschirm.dc, x, y);
}

// Builds the whole picture off screen, then shows it in one copy. The list follows last, since
// that copy covers its area too.
void FS_VERKAUF::zeichne_alles() {
    if (!bildschirm.geladen() || !hintergrund.geladen()) return;
    const SPIEL_DATEN& d = *spiel_daten;
    BitBlt(bildschirm.dc, 0, 0, 640, 480, hintergrund.dc, 0, 0, SRCCOPY);
    if (produkt_auswahl != nullptr && produkt_auswahl->produktbilder.geladen())
        bildschirm.kopiere_aus_bild(produkt_auswahl->produktbilder, 16, 180, produkt * 64, 0, 64, 64, 0, 1);
    bildschirm.zeichne_text(d.produkte[produkt].name, stamm_daten->zeichenbreiten_1, 32, 84, d.schrift_1, 16, 16, 0);
    schreibe_zahlen();
    kopiere_zum_fenster(0, 0, 640, 480);
    if (werbe_liste != nullptr) werbe_liste->zeichne_eintraege(1);
}

// The short way after a change of price or advertising: restore the six fields from the
// background, write the figures, copy just those fields. Without the first step new digits would
// lie over the old ones.
void FS_VERKAUF::zeichne_zahlen() {
    if (!bildschirm.geladen() || !hintergrund.geladen()) return;
    for (const ZAHLEN_FELD& f : FELDER) BitBlt(bildschirm.dc, f.x, f.y, f.w, 17, hintergrund.dc, f.x, f.y, SRCCOPY);
    schreibe_zahlen();
    for (const ZAHLEN_FELD& f : FELDER) kopiere_zum_fenster(f.x, f.y, f.w, 17);
}

LRESULT FS_VERKAUF::on_produkt_gewaehlt(WPARAM, LPARAM) {
    const int32_t p = produkt_auswahl->gewaehlt;
    // A choice outside the range leaves the product as it was; stufe() uses produkt -
    // erstes_produkt as an index into preisstufen.
    if (p >= erstes_produkt && p < erstes_produkt + anzahl_produkte()) produkt = p;
    produkt_auswahl->ShowWindow(SW_HIDE);
    Invalidate();
    return 0;
}

// Changes the level on the screen only, up to +5, and only in the player's own shop; the shop gets
// it with OK.
void FS_VERKAUF::on_preis_up() {
    if (!gehoert_spieler()) return;
    int32_t& s = preisstufen[produkt - erstes_produkt];
    if (s >= 5) return;
    s += 1;
    zeichne_zahlen();
}

void FS_VERKAUF::on_preis_down() {
    if (!gehoert_spieler()) return;
    int32_t& s = preisstufen[produkt - erstes_produkt];
    if (s <= -5) return;
    s -= 1;
    zeichne_zahlen();
}

// In a shop that is not the player's, a click ends on the first row again: werbung, the marks and
// the index are all set back to 0.
void FS_VERKAUF::on_verkauf_liste() {
    if (gehoert_spieler()) {
        const int32_t a = werbe_liste->hole_auswahl();
        werbung = a >= 0 && a <= 3 ? a : 0;
    } else {
        werbung = 0;
        for (int32_t i = 0; i < 4; ++i) werbe_liste->gewaehlt[i] = i == 0 ? 1 : 0;
        werbe_liste->auswahl = 0;
    }
    werbe_liste->zeichne_eintraege(0);
    zeichne_zahlen();
    werbe_liste->zeichne_eintraege(1);
}

// The one place where the screen's settings reach the shop, and only if the player's company,
// number 0, owns it. Closing follows in either case.
void FS_VERKAUF::on_prod_ok() {
    if (GEBAEUDE* g = gebaeude(); g != nullptr && g->firma == 0) {
        g->setze_produkt(produkt);
        g->setze_werbung(werbung);
        for (int32_t i = 0; i < 9; ++i) g->setze_preis(erstes_produkt + i, preisstufen[i]);
    }
    schliesse(WM_VERKAUF_ZU, 0, 0);
}

void FS_VERKAUF::on_prod_abbruch() { schliesse(WM_VERKAUF_ZU, 0, 0); }

// Neither stores the settings nor closes this screen; it blacks the display and asks the main
// window to open the statistics. SendMessage returns only once that has been handled.
void FS_VERKAUF::on_statistik() {
    fuelle_schwarz();
    if (CWnd* haupt = AfxGetMainWnd()) haupt->SendMessage(WM_VERKAUF_STATISTIK_AUF, 0, 0);
}
