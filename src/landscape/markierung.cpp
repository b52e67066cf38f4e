// The one marker object: cell marks, catchment areas and the construction
// previews of the road and rail tools.
#include "landscape/markierung.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "gfx/welt_meldungen.h"
#include "landscape/bau_regeln.h"
#include "landscape/werkzeug.h"
#include "tracks/wege_netz.h"
#include "tracks/wege_preise.h"

#include <algorithm>
#include <cstdlib>

MARKIERUNG* markierung = nullptr;

namespace {

FELD* karte() { return spiel_daten->karte; }

// The marks stop one short of the far edges: row and column 255 are rim.
constexpr bool im_markierbereich(int32_t v) { return v >= 0 && v <= 254; }

bool im_editor() { return spiel_daten->spielmodus == MODUS_EDITOR; }

}  // namespace

void MARKIERUNG::markiere(int32_t x, int32_t y, int32_t wert) {
    if (FELD* f = feld_bei(karte(), x, y)) f->setze(feld_bits::cursor, static_cast<uint32_t>(wert) & 3u);
    markiert = 1;
}

void MARKIERUNG::loesche_markierungen() {
    for (FELD& f : spiel_daten->karte) {
        if (f.bytes[0] & 0xC0) f.bytes[0] &= 0x3F;
        if (f.bytes[3] & 0x40) f.bytes[3] &= 0xBF;
    }
    markiert = 0;
}

void MARKIERUNG::markiere_reihe(int32_t a1, int32_t a2, int32_t b, int32_t wert, bool entlang_x) {
    if (!im_markierbereich(a1) || !im_markierbereich(a2) || !im_markierbereich(b)) return;
    const int32_t schritt = a2 >= a1 ? 1 : -1;
    for (int32_t a = a1;; a += schritt) {
        if (entlang_x) markiere(a, b, wert);
        else markiere(b, a, wert);
        if (a == a2) break;
    }
}

void MARKIERUNG::markiere_rechteck(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t wert) {
    // Clipped to the map: a catchment near one edge must not mark cells at
    // the opposite edge, where they would even be saved with the game.
    const int32_t xa = std::max(std::min(x0, x1), 0), xb = std::min(std::max(x0, x1), KARTE_GROESSE - 1);
    const int32_t ya = std::max(std::min(y0, y1), 0), yb = std::min(std::max(y0, y1), KARTE_GROESSE - 1);
    for (int32_t x = xa; x <= xb; ++x)
        for (int32_t y = ya; y <= yb; ++y) markiere(x, y, wert);
}

void MARKIERUNG::markiere_ring(int32_t x, int32_t y, int32_t x1, int32_t y1, int32_t wert) {
    const int32_t r = std::max(std::abs(x1 - x), std::abs(y1 - y));
    if (x - r < 0 || x + r > 254 || y - r < 0 || y + r > 254) return;
    markiere_reihe_x(x - r, x + r, y - r, wert);
    markiere_reihe_x(x - r, x + r, y + r, wert);
    markiere_reihe_y(y - r, y + r, x - r, wert);
    markiere_reihe_y(y - r, y + r, x + r, wert);
}

void MARKIERUNG::markiere_einzugsgebiet(int32_t x, int32_t y) {
    loesche_markierungen();
    const int32_t typ = bau_regeln->hole_gebaeudetyp(x, y);
    if (typ < 0) return;
    GEBAEUDE* b = gebaeude_tabelle ? gebaeude_tabelle->hole(belegungsnummer(karte(), x, y)) : nullptr;
    // A building cell whose table entry is empty (a damaged level) shows no
    // catchment instead of following a missing building.
    if (b != nullptr) {
        const int32_t bx = b->x, by = b->y;
        const int32_t n = ist_bahnterminal(typ) ? b->hole_spuranzahl() : 0;
        if (ist_lkw_terminal(typ)) {
            markiere_rechteck(bx - 5, by - 5, bx + 5, by + 5, 2);
        } else if (typ == 6) {
            markiere_rechteck(bx - 5, by - n - 5, bx + 8, by + 5, 2);
        } else if (typ == 7) {
            markiere_rechteck(bx - 5, by - 5, bx + n + 5, by + 8, 2);
        } else if (typ == 8) {
            markiere_rechteck(bx - 5, by - 5, bx + 8, by + n + 5, 2);
        } else if (typ == 9) {
            markiere_rechteck(bx - n - 5, by - 5, bx + 5, by + 8, 2);
        } else if (typ == GEBAEUDETYP_MINE || typ == GEBAEUDETYP_SAEGEWERK || ist_laden(typ)) {
            const GEBAEUDE_TYP& g = spiel_daten->gebaeude_typen[typ];
            markiere_rechteck(bx - 3, by - 3, bx + g.breite + 2, by + g.tiefe + 2, 2);
        }
    }
    welt_meldungen().ansicht_aktualisieren();
}

void MARKIERUNG::zeige_wegvorschau(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    kosten = 0;
    WELT_MELDUNGEN& ansicht = welt_meldungen();
    const int32_t werkzeug = ansicht.werkzeug();
    if (werkzeug < 0 || wege_netz == nullptr) return;
    WEGE_NETZ& netz = *wege_netz;
    int32_t gefunden = 0;
    if (werkzeug == WERKZEUG_STRASSE) gefunden = netz.suche_strassenweg(x1, y1, x2, y2);
    else if (werkzeug == WERKZEUG_SCHIENE) gefunden = netz.suche_schienenweg(x1, y1, x2, y2);
    else return;

    if (gefunden != 1) {
        ansicht.einblendungen_loeschen();
        loesche_markierungen();
        ansicht.ansicht_aktualisieren();
        return;
    }

    // Price each cell as the builder will: cells that already carry a way
    // are taken over free, new cells cost the laying price of the kind.
    const int32_t auswahl = netz.gewaehlter_wegtyp;
    int64_t summe = 0;
    bool abgelehnt = false;
    for (const WEGPUNKT* p = netz.wegliste; p != nullptr; p = p->naechster) {
        const FELD& f = karte()[feld_index(p->x, p->y)];
        summe += verlegepreis(f, auswahl);
        // Vehicles standing on the route: the builder could not lay it.
        if (f.lies(feld_bits::belegt) != 0) {
            abgelehnt = true;
            break;
        }
    }
    if (abgelehnt) netz.loesche_weg();

    ansicht.einblendungen_loeschen();
    loesche_markierungen();
    for (const WEGPUNKT* p = netz.wegliste; p != nullptr; p = p->naechster) markiere(p->x, p->y, 1);

    markiere(x1, y1, 1);
    if (abgelehnt) return;
    markiere(x2, y2, 1);
    // The start cell is laid with the route; a drag back onto its start
    // lays nothing, so it costs nothing.
    if (x1 != x2 || y1 != y2)
        if (const FELD* start = feld_bei(karte(), x1, y1)) summe += verlegepreis(*start, auswahl);
    // A route that meets platform lines has them laid whole: their bare
    // cells off the route are charged too.
    summe += netz.bahnsteigpreis_der_route(x1, y1);
    kosten = static_cast<int32_t>(std::min<int64_t>(summe, INT32_MAX));
}

void MARKIERUNG::zeige_tunnelvorschau(int32_t x, int32_t y) {
    kosten = 0;
    loesche_markierungen();
    if (spiel_daten->kasse[0] <= 0) return;

    const int32_t s = lies_feld(karte(), x, y, feld_bits::teile_diff);
    if (s < 1 || s > 4) {
        int32_t mx = 0, my = 0;
        if (welt_meldungen().feld_unter_maus(mx, my) && auf_karte(mx, my)) markiere(mx, my, 1);
        markiert = 1;
        return;
    }

    // The walk is the builder's own, so the preview shows exactly the tunnel
    // (and the price) a click would build.
    constexpr int32_t schritt[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const int32_t dx = schritt[s - 1][0], dy = schritt[s - 1][1];
    const int32_t k = wege_netz != nullptr ? wege_netz->pruefe_tunnel(x, y, nullptr, nullptr) : 0;
    const bool gefunden = k > 0;

    if (gefunden) {
        if (dx != 0) markiere_reihe_x(x, x + k * dx, y, 1);
        else markiere_reihe_y(y, y + k * dy, x, 1);
        kosten = static_cast<int32_t>(tunnelpreis(wege_netz->gewaehlter_wegtyp, k + 1, im_editor()));
    } else {
        if (auf_karte(x, y)) markiere(x, y, 1);
        markiert = 1;
    }
}

void MARKIERUNG::zeige_brueckenvorschau(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    kosten = 0;
    int32_t laenge = 0;
    const bool senkrecht = x1 == x2 && y1 != y2;
    if (senkrecht) laenge = std::abs(y2 - y1) + 1;
    else if (y1 == y2 && x1 != x2) laenge = std::abs(x2 - x1) + 1;

    if (laenge == 0) {
        if (auf_karte(x1, y1)) markiere(x1, y1, 1);
        markiert = 1;
        return;
    }
    // The builder refuses runs longer than ten cells, so they show no price.
    if (laenge > 10) return;

    // The site checks are the builder's own, so the preview marks exactly
    // the bridges a release would build.
    const bool baubar = wege_netz != nullptr && wege_netz->pruefe_bruecke(x1, y1, x2, y2) == laenge;
    if (!baubar) return;

    if (senkrecht) markiere_reihe_y(y1, y2, x1, 1);
    else markiere_reihe_x(x1, x2, y1, 1);
    kosten = static_cast<int32_t>(brueckenpreis(wege_netz->gewaehlter_wegtyp, laenge, im_editor()));
}
