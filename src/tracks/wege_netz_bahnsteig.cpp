// Platform track: a rail terminal's platform line laid whole as soon as
// any of its cells carries a way, and what a dragged route will pay for
// the lines it meets.
#include "tracks/wege_netz.h"

#include "app/spiel_daten.h"
#include "landscape/bau_regeln.h"
#include "tracks/wege_buchung.h"
#include "tracks/wege_preise.h"

namespace {

FELD* karte() { return spiel_daten->karte; }

// The four cells of a platform line: a column (building type 4) runs along
// y from the anchor's row, a row (type 5) along x from the anchor's column.
struct BAHNSTEIGREIHE {
    int32_t x0 = 0, y0 = 0;
    bool spalte = false;
    int32_t dx() const { return spalte ? 0 : 1; }
    int32_t dy() const { return spalte ? 1 : 0; }
    bool operator==(const BAHNSTEIGREIHE&) const = default;
};

// The line through a platform cell; false for any other cell, and for a
// line that would reach past the map.
bool finde_bahnsteigreihe(int32_t x, int32_t y, BAHNSTEIGREIHE& r) {
    if (!auf_karte(x, y) || bau_regeln == nullptr) return false;
    const int32_t art = bau_regeln->hole_gebaeudetyp(x, y);
    if (art != 4 && art != 5) return false;
    int32_t bx = 0, by = 0;
    if (!gebaeude_anker(belegungsnummer(karte(), x, y), bx, by)) return false;
    r.spalte = art == 4;
    r.x0 = r.spalte ? x : bx;
    r.y0 = r.spalte ? by : y;
    return auf_karte(r.x0, r.y0) && auf_karte(r.x0 + 3 * r.dx(), r.y0 + 3 * r.dy());
}

// The platform line that the step from (ax, ay) to (bx, by) hands to the
// platform track builder through cell `welche` (0 the step's first cell,
// 1 its second): a platform cell of the step's own direction.
bool schritt_trifft_reihe(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t welche, BAHNSTEIGREIHE& r) {
    const bool entlang_y = ax == bx;
    const int32_t x = welche == 0 ? ax : bx, y = welche == 0 ? ay : by;
    if (bau_regeln == nullptr || bau_regeln->hole_gebaeudetyp(x, y) != (entlang_y ? 4 : 5)) return false;
    return finde_bahnsteigreihe(x, y, r);
}

}  // namespace

int64_t WEGE_NETZ::bahnsteigpreis_der_route(int32_t x1, int32_t y1) const {
    const auto auf_route = [&](int32_t x, int32_t y) {
        if (x == x1 && y == y1) return true;
        for (const WEGPUNKT* p = wegliste; p != nullptr; p = p->naechster)
            if (p->x == x && p->y == y) return true;
        return false;
    };
    // Was the line met by an earlier step than `bis` (or by the first cell
    // of that step already)? Each line is laid, and charged, once.
    const auto schon_getroffen = [&](const WEGPUNKT* bis, int32_t welche, const BAHNSTEIGREIHE& r) {
        int32_t ax = x1, ay = y1;
        for (const WEGPUNKT* p = wegliste; p != nullptr; p = p->naechster) {
            const int32_t bis_zelle = p == bis ? welche : 2;
            for (int32_t z = 0; z < bis_zelle; ++z) {
                BAHNSTEIGREIHE frueher;
                if (schritt_trifft_reihe(ax, ay, p->x, p->y, z, frueher) && frueher == r) return true;
            }
            if (p == bis) return false;
            ax = p->x;
            ay = p->y;
        }
        return false;
    };

    int64_t summe = 0;
    int32_t ax = x1, ay = y1;
    for (const WEGPUNKT* p = wegliste; p != nullptr; p = p->naechster) {
        for (int32_t welche = 0; welche < 2; ++welche) {
            BAHNSTEIGREIHE r;
            if (!schritt_trifft_reihe(ax, ay, p->x, p->y, welche, r) || schon_getroffen(p, welche, r)) continue;
            // The line takes the kind of its first cell with a way once the
            // route is laid; its bare cells off the route are charged at it.
            int32_t art = 0;
            for (int32_t i = 0; i < 4 && art == 0; ++i) {
                const int32_t x = r.x0 + i * r.dx(), y = r.y0 + i * r.dy();
                art = static_cast<int32_t>(karte()[feld_index(x, y)].lies(feld_bits::wegtyp));
                if (art == 0 && auf_route(x, y)) art = gewaehlter_wegtyp;
            }
            for (int32_t i = 0; i < 4; ++i) {
                const int32_t x = r.x0 + i * r.dx(), y = r.y0 + i * r.dy();
                if (karte()[feld_index(x, y)].lies(feld_bits::wegtyp) == 0 && !auf_route(x, y))
                    summe += bahnsteigpreis_je_feld(art);
            }
        }
        ax = p->x;
        ay = p->y;
    }
    return summe;
}

void WEGE_NETZ::baue_bahnsteiggleis(int32_t x, int32_t y, int32_t firma) {
    BAHNSTEIGREIHE r;
    if (!finde_bahnsteigreihe(x, y, r)) return;
    const bool spalte = r.spalte;
    const int32_t dx = r.dx(), dy = r.dy();
    const int32_t x0 = r.x0, y0 = r.y0;
    int32_t w = 0;
    for (int32_t i = 0; i < 4 && w == 0; ++i)
        w = static_cast<int32_t>(karte()[feld_index(x0 + i * dx, y0 + i * dy)].lies(feld_bits::wegtyp));
    if (w == 0) return;
    const int32_t preis = bahnsteigpreis_je_feld(w);
    for (int32_t i = 0; i < 4; ++i) {
        FELD& f = karte()[feld_index(x0 + i * dx, y0 + i * dy)];
        if (f.lies(feld_bits::wegtyp) == 0) buche_wegebau(firma, preis, 1);
        f.setze(feld_bits::wegtyp, static_cast<uint32_t>(w));
        f.setze(feld_bits::wegteil, spalte ? 1 : 2);
        f.setze(feld_bits::feldchange, 1);
    }
    for (int32_t i = -1; i <= 4; ++i) aktualisiere_verbindungen(x0 + i * dx, y0 + i * dy);

    // Both ends of the row become nodes; when the node table is full an end
    // stays without one and is not traced.
    const int32_t ex[2] = {x0, x0 + 3 * dx}, ey[2] = {y0, y0 + 3 * dy};
    for (int32_t e = 0; e < 2; ++e)
        if (karte()[feld_index(ex[e], ey[e])].knotennummer() == 0) erzeuge_knoten(ex[e], ey[e]);
    const int32_t vor = spalte ? RICHTUNG_NORD : RICHTUNG_OST, nach = spalte ? RICHTUNG_SUED : RICHTUNG_WEST;
    for (int32_t e = 0; e < 2; ++e) {
        if (karte()[feld_index(ex[e], ey[e])].knotennummer() == 0) continue;
        verfolge_kante(ex[e], ey[e], vor);
        verfolge_kante(ex[e], ey[e], nach);
    }
}
