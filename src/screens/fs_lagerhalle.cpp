// The warehouse stock screen: the table drawn once at opening, and OK.
#include "screens/fs_lagerhalle.h"

#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "platform/gdi.h"
#include "screens/kauf_regeln.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// The unit icon of the font, repeated along a row to show an amount.
constexpr char SYMBOL_EINHEIT = static_cast<char>(123);
constexpr int32_t HOECHSTENS_SYMBOLE = 29;

}  // namespace

FS_LAGERHALLE::~FS_LAGERHALLE() {
    lager_tabelle.gib_frei();
    produktbilder.gib_frei();
}

GEBAEUDE* FS_LAGERHALLE::lagerhalle() const {
    return gebaeude_tabelle != nullptr ? gebaeude_tabelle->hole(gebaeude_index) : nullptr;
}

void FS_LAGERHALLE::erzeuge(DWORD, const RECT&, CWnd* eltern, int32_t index) {
    bildnummer = 13;
    gebaeude_index = index;
    const GEBAEUDE* g = lagerhalle();
    // Only a warehouse has the stock this screen lists.
    if (g == nullptr || g->typ != GEBAEUDETYP_LAGERHALLE) return;
    const std::string daten = spiel_daten->pfad(PFAD_DATEN);
    lade_bilder(daten, std::to_string(bildnummer));
    produktbilder.lade(daten + "\\ps.rwm");
    if (knopf_bild.geladen()) lager_tabelle.erzeuge(knopf_bild, LAGER_TABELLE_B, LAGER_TABELLE_H);
    setze_versatz();
    erzeuge_fenster_mit_muster(eltern);
}

int FS_LAGERHALLE::OnCreate(CREATESTRUCT* cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    ok_knopf = mache_knopf(ID_LAGER_OK, 268, 425, 108, 40, 0, 0, 0, 40, [this] { on_lager_ok(); });
    zeichne_lagertabelle();
    return 0;
}

void FS_LAGERHALLE::mengen_text(char* ziel, size_t groesse, int32_t menge) {
    char zahl[40];
    std::snprintf(ziel, groesse, "%s (%d)", geld_text(zahl, sizeof zahl, menge, GELD_ENDE::KEINE), menge);
}

int32_t FS_LAGERHALLE::symbol_anzahl(int32_t menge) { return std::clamp(menge, 0, HOECHSTENS_SYMBOLE); }

// The more icons, the closer together, so that a long row still fits its cell.
int32_t FS_LAGERHALLE::symbol_schritt(int32_t menge) { return menge <= 8 ? 16 : menge <= 15 ? 8 : 4; }

void FS_LAGERHALLE::zeichne_lagertabelle() {
    anzahl = 0;
    if (!lager_tabelle.geladen() || !hintergrund.geladen()) return;
    const SPIEL_DATEN& d = *spiel_daten;
    const ZEICHENBREITEN b = stamm_daten->zeichenbreiten_1;
    BitBlt(lager_tabelle.dc, 0, 0, LAGER_TABELLE_B, LAGER_TABELLE_H, hintergrund.dc, LAGER_TABELLE_X, LAGER_TABELLE_Y,
           SRCCOPY);
    GEBAEUDE* g = lagerhalle();
    char text[80];
    for (int32_t p = 0; p < ANZAHL_PRODUKTE && g != nullptr; ++p) {
        int32_t z = 0, n = 1;
        const int32_t a = g->hole_bestand(p, z, n);
        if (a <= 0) continue;
        // Fifteen cells hold every product a warehouse can store; more
        // (a damaged save) would be drawn past the table.
        if (anzahl >= LAGER_TABELLE_ZELLEN) break;
        const int32_t x0 = LAGER_SPALTEN_X[anzahl / LAGER_TABELLE_ZEILEN];
        const int32_t y0 = LAGER_ZEILENHOEHE * (anzahl % LAGER_TABELLE_ZEILEN);
        if (produktbilder.geladen()) lager_tabelle.kopiere_aus_puffer(produktbilder, x0, y0, 64 * p, 0, 64, 64, 0, 1);
        lager_tabelle.zeichne_text(d.produkte[p].name, b, x0 + 66, y0, d.schrift_1, 16, 16, 10);
        mengen_text(text, sizeof text, a);
        lager_tabelle.zeichne_text(text, b, x0 + 66, y0 + 17, d.schrift_1, 16, 16, 10);
        const std::string symbole(static_cast<size_t>(symbol_anzahl(a)), SYMBOL_EINHEIT);
        // Every drawer of icons sets their advance before it draws.
        stamm_daten->zeichenbreiten_1[97] = static_cast<uint8_t>(symbol_schritt(a));
        lager_tabelle.zeichne_symbole(symbole.c_str(), b, x0 + 64, y0 + 34, d.schrift_1);
        produkte[anzahl++] = p;
    }
    // The pictures are not needed again: the table keeps what they gave.
    if (anzahl > 0) produktbilder.gib_frei();
}

void FS_LAGERHALLE::OnPaint() {
    CPaintDC dc(this);
    zeichne_muster(dc);
    zeige_hintergrund(dc);
    if (lager_tabelle.geladen())
        zeige_ausschnitt(LAGER_TABELLE_X, LAGER_TABELLE_Y, LAGER_TABELLE_B, LAGER_TABELLE_H, lager_tabelle.dc, 0, 0,
                         dc);
}

void FS_LAGERHALLE::on_lager_ok() { schliesse(WM_LAGERHALLE_ZU, 0, 0); }
