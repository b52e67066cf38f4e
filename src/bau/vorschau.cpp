// The construction previews of the road, rail, tunnel and bridge tools and
// the catchment area of a building: what a build would take, marked on the
// map with what the builder will charge for it.
#include "bau/vorschau.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "gfx/welt_meldungen.h"
#include "landscape/bau_regeln.h"
#include "landscape/markierung.h"
#include "landscape/werkzeug.h"
#include "tracks/wege_netz.h"
#include "tracks/wege_preise.h"

#include <algorithm>
#include <cstdlib>

namespace {

FELD* karte() { return spiel_daten->karte; }

bool im_editor() { return spiel_daten->spielmodus == MODUS_EDITOR; }

}  // namespace

void markiere_einzugsgebiet(int32_t x, int32_t y) {
    if (markierung == nullptr || bau_regeln == nullptr) return;
    MARKIERUNG& m = *markierung;
    m.loesche_markierungen();
    const int32_t typ = bau_regeln->hole_gebaeudetyp(x, y);
    if (typ < 0) return;
    GEBAEUDE* b = gebaeude_tabelle ? gebaeude_tabelle->hole(belegungsnummer(karte(), x, y)) : nullptr;
    // A building cell whose table entry is empty (a damaged level) shows no
    // catchment instead of following a missing building.
    if (b != nullptr) {
        const int32_t bx = b->x, by = b->y;
        const int32_t n = ist_bahnterminal(typ) ? b->hole_spuranzahl() : 0;
        if (ist_lkw_terminal(typ)) {
            m.markiere_rechteck(bx - 5, by - 5, bx + 5, by + 5, 2);
        } else if (typ == 6) {
            m.markiere_rechteck(bx - 5, by - n - 5, bx + 8, by + 5, 2);
        } else if (typ == 7) {
            m.markiere_rechteck(bx - 5, by - 5, bx + n + 5, by + 8, 2);
        } else if (typ == 8) {
            m.markiere_rechteck(bx - 5, by - 5, bx + 8, by + n + 5, 2);
        } else if (typ == 9) {
            m.markiere_rechteck(bx - n - 5, by - 5, bx + 5, by + 8, 2);
        } else if (typ == GEBAEUDETYP_MINE || typ == GEBAEUDETYP_SAEGEWERK || ist_laden(typ)) {
            const GEBAEUDE_TYP& g = spiel_daten->gebaeude_typen[typ];
            m.markiere_rechteck(bx - 3, by - 3, bx + g.breite + 2, by + g.tiefe + 2, 2);
        }
    }
    welt_meldungen().ansicht_aktualisieren();
}

void zeige_wegvorschau(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (markierung == nullptr) return;
    MARKIERUNG& m = *markierung;
    m.kosten = 0;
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
        m.loesche_markierungen();
        ansicht.ansicht_aktualisieren();
        return;
    }
    markiere_wegvorschau(x1, y1, x2, y2);
}

void markiere_wegvorschau(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (markierung == nullptr || wege_netz == nullptr) return;
    MARKIERUNG& m = *markierung;
    WEGE_NETZ& netz = *wege_netz;
    m.kosten = 0;
    welt_meldungen().einblendungen_loeschen();
    m.loesche_markierungen();
    m.markiere(x1, y1, 1);
    // The builder's own check decides: a route it would refuse now (a
    // vehicle on it) shows neither its cells nor a price. It stays in the
    // path list, so that it shows again, and is laid, once the vehicle
    // has gone.
    if (netz.pruefe_route(x1, y1) == 0) return;
    // Price each cell as the builder will: cells that already carry a way
    // are taken over free, new cells cost the laying price of the kind.
    const int32_t auswahl = netz.gewaehlter_wegtyp;
    int64_t summe = 0;
    for (const WEGPUNKT* p = netz.wegliste; p != nullptr; p = p->naechster) {
        summe += verlegepreis(karte()[feld_index(p->x, p->y)], auswahl);
        m.markiere(p->x, p->y, 1);
    }
    m.markiere(x2, y2, 1);
    // The start cell is laid with the route; a drag back onto its start
    // lays nothing, so it costs nothing.
    if (x1 != x2 || y1 != y2)
        if (const FELD* start = feld_bei(karte(), x1, y1)) summe += verlegepreis(*start, auswahl);
    // A route that meets platform lines has them laid whole: their bare
    // cells off the route are charged too.
    summe += netz.bahnsteigpreis_der_route(x1, y1);
    m.kosten = static_cast<int32_t>(std::min<int64_t>(summe, INT32_MAX));
}

void zeige_tunnelvorschau(int32_t x, int32_t y) {
    if (markierung == nullptr) return;
    MARKIERUNG& m = *markierung;
    m.kosten = 0;
    m.loesche_markierungen();
    if (spiel_daten->kasse[0] <= 0) return;

    const int32_t s = lies_feld(karte(), x, y, feld_bits::teile_diff);
    if (s < 1 || s > 4) {
        int32_t mx = 0, my = 0;
        if (welt_meldungen().feld_unter_maus(mx, my) && auf_karte(mx, my)) m.markiere(mx, my, 1);
        m.markiert = 1;
        return;
    }

    // The walk is the builder's own, so the preview shows exactly the tunnel
    // (and the price) a click would build.
    constexpr int32_t schritt[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const int32_t dx = schritt[s - 1][0], dy = schritt[s - 1][1];
    const int32_t k = wege_netz != nullptr ? wege_netz->pruefe_tunnel(x, y, nullptr, nullptr) : 0;
    const bool gefunden = k > 0;

    if (gefunden) {
        if (dx != 0) m.markiere_reihe_x(x, x + k * dx, y, 1);
        else m.markiere_reihe_y(y, y + k * dy, x, 1);
        m.kosten = static_cast<int32_t>(tunnelpreis(wege_netz->gewaehlter_wegtyp, k + 1, im_editor()));
    } else {
        if (auf_karte(x, y)) m.markiere(x, y, 1);
        m.markiert = 1;
    }
}

void zeige_brueckenvorschau(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (markierung == nullptr) return;
    MARKIERUNG& m = *markierung;
    m.kosten = 0;
    int32_t laenge = 0;
    const bool senkrecht = x1 == x2 && y1 != y2;
    if (senkrecht) laenge = std::abs(y2 - y1) + 1;
    else if (y1 == y2 && x1 != x2) laenge = std::abs(x2 - x1) + 1;

    if (laenge == 0) {
        if (auf_karte(x1, y1)) m.markiere(x1, y1, 1);
        m.markiert = 1;
        return;
    }
    // The builder refuses runs longer than ten cells, so they show no price.
    if (laenge > 10) return;

    // The site checks are the builder's own, so the preview marks exactly
    // the bridges a release would build.
    const bool baubar = wege_netz != nullptr && wege_netz->pruefe_bruecke(x1, y1, x2, y2) == laenge;
    if (!baubar) return;

    if (senkrecht) m.markiere_reihe_y(y1, y2, x1, 1);
    else m.markiere_reihe_x(x1, x2, y1, 1);
    m.kosten = static_cast<int32_t>(brueckenpreis(wege_netz->gewaehlter_wegtyp, laenge, im_editor()));
}
