// The product help screen: the list column with its two page buttons, the
// chosen product's inputs, picture and figures, and OK.
#include "screens/fs_produkt_hilfe.h"

#include "app/nachrichten.h"
#include "app/produkt.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "gfx/welt_meldungen.h"
#include "mapview/spiel_feld.h"
#include "platform/gdi.h"
#include "screens/kauf_regeln.h"

#include <cstdio>
#include <string>

namespace {

// The makers by their category 5..14.
constexpr int32_t ERSTE_KATEGORIE = 5;
const char* const INDUSTRIENAMEN[10] = {
    "Mine",       "S\x1dgewerk",         "Stahlwerk",      "Chemiewerk",          "Autoindustrie",
    "Holzfabrik", "Elektronikindustrie", "Sportindustrie", "Spielwarenindustrie", "Schmuckindustrie"};

// The list column: icons at its left edge, the name field beside them.
constexpr int32_t LISTE_X = 352, LISTE_RECHTS = 588, LISTE_Y = 74;
constexpr int32_t NAME_FELD_X = 388, NAME_FELD_BREITE = 200, NAME_X = 392;

// The part of the area the screen draws after a change.
constexpr int32_t INHALT_X = 40, INHALT_Y = 70, INHALT_B = 552, INHALT_H = 330;

constexpr uint8_t FARBE_TEXT = 10, FARBE_INDUSTRIE = 243, FARBE_NICHT_DA = 28;
// The chosen row is drawn inverted: the text colour as its bar, the light
// colour of the fields as its letters (black would vanish on the dark bar).
constexpr uint8_t FARBE_FELD = 24;

}  // namespace

FS_PRODUKT_HILFE::~FS_PRODUKT_HILFE() {
    bildschirm.gib_frei();
    produktbilder.gib_frei();
}

// The event's products go back to the values they have outside it, so the
// help shows what a product is worth in the long run.
void FS_PRODUKT_HILFE::fuelle_marktwerte() {
    const SPIEL_DATEN& d = *spiel_daten;
    for (int32_t p = 0; p < ANZAHL_PRODUKTE; ++p) marktwerte[p] = d.produkte[p].ereignis_wert;
    if (d.ereignis < 0 || d.ereignis >= EREIGNIS_PLAETZE) return;
    const EREIGNIS& e = d.ereignisse[d.ereignis];
    for (int32_t s = 0; s < 9; ++s) {
        const int32_t p = e.produkt[s];
        // A slot naming no product of the table (a damaged level) is passed over.
        if (p >= 0 && p < ANZAHL_PRODUKTE) marktwerte[p] = e.wert_alt[s];
    }
}

void FS_PRODUKT_HILFE::erzeuge(DWORD, const RECT&, CWnd* eltern, int32_t) {
    fuelle_marktwerte();
    const std::string daten = spiel_daten->pfad(PFAD_DATEN);
    lade_bilder(daten, "43");
    if (knopf_bild.geladen() && hintergrund.geladen()) {
        bildschirm.erzeuge(knopf_bild, 640, 480);
        BitBlt(bildschirm.dc, 0, 0, 640, 480, hintergrund.dc, 0, 0, SRCCOPY);
    }
    produktbilder.lade(daten + "\\ps.rwm");
    setze_versatz();
    erzeuge_fenster_mit_muster(eltern);
}

int FS_PRODUKT_HILFE::OnCreate(CREATESTRUCT* cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    ok_knopf = mache_knopf(ID_LAGER_OK, 268, 422, 108, 40, 72, 0, 72, 40, [this] { on_lager_ok(); });
    mache_pfeile(
        596, 189, ID_LISTE_UP, [this] { on_liste_up(); }, ID_LISTE_DOWN, [this] { on_liste_down(); });
    return 0;
}

const char* FS_PRODUKT_HILFE::industrie(int32_t p) const {
    const int32_t k = spiel_daten->produkte[p].kategorie - ERSTE_KATEGORIE;
    return k >= 0 && k < 10 ? INDUSTRIENAMEN[k] : "";
}

void FS_PRODUKT_HILFE::kosten_text(char* ziel, size_t groesse) const {
    char zahl[40];
    std::snprintf(ziel, groesse, "Herstellungskosten: %s",
                  geld_text(zahl, sizeof zahl, spiel_daten->produkte[produkt].rohstoff_preis));
}

// The value outside an event less the full cost of a unit. The game's own
// table never makes it negative; a level's table that does shows the loss
// with its sign.
void FS_PRODUKT_HILFE::gewinn_text(char* ziel, size_t groesse) const {
    char zahl[40];
    const int64_t e = static_cast<int64_t>(marktwerte[produkt]) - spiel_daten->produkte[produkt].selbstkosten;
    std::snprintf(ziel, groesse, "Erw. Gewinn / Verkaufseinheit: %s", geld_text(zahl, sizeof zahl, e));
}

// Units a thousand inhabitants take: a product that needs no customers per
// unit (a damaged table) has no demand to show rather than a division by 0.
void FS_PRODUKT_HILFE::bedarf_text(char* ziel, size_t groesse) const {
    char zahl[40];
    const int32_t k = spiel_daten->produkte[produkt].kunden_je_einheit;
    const int64_t b = k > 0 ? 1000 / k : 0;
    std::snprintf(ziel, groesse, "Bedarf / 1000 Einwohner: %s", geld_text(zahl, sizeof zahl, b, GELD_ENDE::KEINE));
}

void FS_PRODUKT_HILFE::verkauf_text(char* ziel, size_t groesse) const {
    const int32_t laden = spiel_daten->produkte[produkt].laden_typ;
    if (produkt == ELEKTRONIKTEILE || !ist_laden(laden)) std::snprintf(ziel, groesse, "Verkauf nicht m\x1eglich");
    else std::snprintf(ziel, groesse, "Verkauf in %s", spiel_daten->gebaeude_typen[laden].name);
}

void FS_PRODUKT_HILFE::zeichne_alles() {
    if (!bildschirm.geladen() || !hintergrund.geladen()) return;
    const SPIEL_DATEN& d = *spiel_daten;
    const ZEICHENBREITEN b = stamm_daten->zeichenbreiten_1;
    const auto text = [&](const char* t, int32_t x, int32_t y, uint8_t farbe) {
        bildschirm.zeichne_text(t, b, x, y, d.schrift_1, 16, 16, farbe);
    };
    BitBlt(bildschirm.dc, 0, 0, 640, 480, hintergrund.dc, 0, 0, SRCCOPY);
    const PRODUKT& pr = d.produkte[produkt];
    char zeile[160];
    // The inputs, each slot by itself.
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t q = pr.zutat[i];
        if (q < 0 || q >= ANZAHL_PRODUKTE) continue;
        if (produktbilder.geladen())
            bildschirm.kopiere_aus_puffer(produktbilder, 40, 70 + 80 * i, 64 * q, 0, 64, 64, 0, 1);
        std::snprintf(zeile, sizeof zeile, "%s (%d)", d.produkte[q].name, pr.menge[i]);
        text(zeile, 108, 85 + 80 * i, FARBE_TEXT);
        std::snprintf(zeile, sizeof zeile, "(%s)", industrie(q));
        text(zeile, 108, 102 + 80 * i, FARBE_INDUSTRIE);
    }
    if (produktbilder.geladen()) bildschirm.kopiere_aus_puffer(produktbilder, 240, 150, 64 * produkt, 0, 64, 64, 0, 1);
    std::snprintf(zeile, sizeof zeile, "Hergestellt in %s", industrie(produkt));
    text(zeile, 40, 314, FARBE_TEXT);
    kosten_text(zeile, sizeof zeile);
    text(zeile, 40, 331, FARBE_TEXT);
    gewinn_text(zeile, sizeof zeile);
    text(zeile, 40, 348, FARBE_TEXT);
    bedarf_text(zeile, sizeof zeile);
    text(zeile, 40, 365, FARBE_TEXT);
    verkauf_text(zeile, sizeof zeile);
    text(zeile, 40, 382, FARBE_TEXT);
    // The list column: the page's products with their panel icons.
    const PUFFER_BILD* symbole = welt_meldungen().produktsymbole();
    for (int32_t r = 0; r < HILFE_ZEILEN; ++r) {
        const int32_t q = erste_zeile + r;
        if (q > HILFE_LETZTES_PRODUKT) break;
        const int32_t y = LISTE_Y + HILFE_ZEILENHOEHE * r;
        if (symbole != nullptr && symbole->geladen())
            bildschirm.kopiere_aus_puffer(*symbole, LISTE_X, y, (q + 1) * 32, 0, 32, 32, 0, 1);
        uint8_t farbe = FARBE_TEXT;
        if (q == produkt) {
            bildschirm.fuelle_rechteck(NAME_FELD_X, y, NAME_FELD_BREITE, 17, FARBE_TEXT);
            farbe = FARBE_FELD;
        }
        if (d.produkte[q].verfuegbar != 1) farbe = FARBE_NICHT_DA;
        text(d.produkte[q].name, NAME_X, y, farbe);
    }
    kopiere_zum_fenster();
}

void FS_PRODUKT_HILFE::kopiere_zum_fenster() {
    zeige_ausschnitt(INHALT_X, INHALT_Y, INHALT_B, INHALT_H, bildschirm.dc, INHALT_X, INHALT_Y);
}

void FS_PRODUKT_HILFE::OnPaint() {
    CPaintDC dc(this);
    zeichne_muster(dc);
    zeige_hintergrund(dc);
    zeichne_alles();
}

int32_t FS_PRODUKT_HILFE::produkt_an(int32_t x, int32_t y) const {
    if (x < LISTE_X || x > LISTE_RECHTS || y < LISTE_Y) return -1;
    const int32_t r = (y - LISTE_Y) / HILFE_ZEILENHOEHE;
    if (r >= HILFE_ZEILEN) return -1;
    const int32_t q = erste_zeile + r;
    return q <= HILFE_LETZTES_PRODUKT ? q : -1;
}

void FS_PRODUKT_HILFE::OnLButtonDown(UINT flags, POINT p) {
    CWnd::OnLButtonDown(flags, p);
    const int32_t q = produkt_an(p.x - versatz_x, p.y - versatz_y);
    if (q < 0 || q == produkt) return;
    produkt = q;
    zeichne_alles();
}

// The page moves; the chosen product stays, also when it leaves the page.
void FS_PRODUKT_HILFE::on_liste_up() {
    if (erste_zeile <= HILFE_ERSTES_PRODUKT) return;
    erste_zeile -= HILFE_ZEILEN;
    zeichne_alles();
}

void FS_PRODUKT_HILFE::on_liste_down() {
    if (erste_zeile + HILFE_ZEILEN > HILFE_LETZTES_PRODUKT) return;
    erste_zeile += HILFE_ZEILEN;
    zeichne_alles();
}

// The help was opened from the panel's menu; the map is back in pointer mode.
void FS_PRODUKT_HILFE::on_lager_ok() {
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    schliesse(WM_PRODUKT_HILFE_ZU, 0, 0);
}
