// Which part of the track network a vehicle can reach from the cell where
// it stands: a breadth-first flood over the exits stored in the cells, for
// roads or for rails, straight through tunnels and over bridges, never into
// a rival company's track. The marks go into `wegsuche_feld` (1 reached,
// 0 not) for the timetable screen's minimap.
#pragma once
#include "app/spiel_daten.h"
#include "app/feld.h"
#include "tracks/wege_netz.h"
#include "vehicles/koord_schlange.h"

#include <cstdint>
#include <cstring>

namespace netz_suche {

// The search with a queue of any size (the game's is KOORD_SCHLANGE). A
// full queue loses nothing: a cell that finds no room is marked 2, "reached
// but not yet visited", and visited in a later round; at the end the plane
// holds only 0 and 1.
template <class SCHLANGE>
void suche_mit(uint8_t sx, uint8_t sy, uint8_t wegtyp) {
    SPIEL_DATEN& d = *spiel_daten;
    uint8_t* ebene = d.wegsuche_feld;
    const FELD* karte = d.karte;
    constexpr uint8_t OFFEN = 2;
    SCHLANGE schlange;
    bool aufgeschoben = false;

    for (int32_t x = 0; x < 255; ++x) std::memset(ebene + feld_index(x, 0), 0, 255);

    const auto merke = [&](int32_t x, int32_t y) { ebene[feld_index(x, y)] = 1; };
    // Queues a cell; with `markieren` it is marked on the way in.
    const auto reihe_ein = [&](int32_t x, int32_t y, bool markieren) {
        if (!auf_karte(x, y)) return;
        if (schlange.fuege_an(static_cast<uint8_t>(x), static_cast<uint8_t>(y))) {
            if (markieren) merke(x, y);
        } else {
            ebene[feld_index(x, y)] = OFFEN;
            aufgeschoben = true;
        }
    };
    // From cell (x, y) in direction `bit` over the run of cells with `flag`.
    const auto lauf = [&](int32_t x, int32_t y, int32_t bit, FELD_BITS flag) {
        const int32_t dx = schritt_x(bit), dy = schritt_y(bit);
        int32_t lx = x, ly = y;
        int32_t cx = x + dx, cy = y + dy;
        while (auf_karte(cx, cy) && karte[feld_index(cx, cy)].lies(flag)) {
            merke(cx, cy);
            lx = cx;
            ly = cy;
            cx += dx;
            cy += dy;
        }
        reihe_ein(lx, ly, false);
        reihe_ein(cx, cy, false);
    };
    const auto tunnel_lauf = [&](int32_t x, int32_t y, int32_t bit) { lauf(x, y, bit, feld_bits::tunnel); };
    const auto bruecken_lauf = [&](int32_t x, int32_t y, int32_t bit) { lauf(x, y, bit, feld_bits::bruecke); };

    reihe_ein(sx, sy, true);
    if (auf_karte(sx, sy)) {
        const FELD& s = karte[feld_index(sx, sy)];
        const int32_t tb = s.lies(feld_bits::tportal) ? tunnel_richtung(s.lies(feld_bits::teile_diff)) : 0;
        if (tb != 0) {
            merke(sx, sy);
            tunnel_lauf(sx, sy, tb);
        }
        const int32_t bb = s.lies(feld_bits::brueckenende) ? bruecken_richtung(s) : 0;
        if (bb != 0) {
            merke(sx, sy);
            bruecken_lauf(sx, sy, bb);
        }
    }

    const auto leere = [&] {
        uint8_t x = 0, y = 0;
        while (schlange.hole(x, y)) {
            const FELD& c = karte[feld_index(x, y)];
            int32_t ausfahrten = wege_netz->hole_gespeicherte_ausfahrten(x, y, wegtyp, 0);
            if (c.lies(feld_bits::spieler) != 0) {
                ebene[feld_index(x, y)] = 0;
                ausfahrten = 0;
            }
            for (const int32_t bit : {1, 4, 2, 8}) {
                if ((ausfahrten & bit) == 0) continue;
                const int32_t nx = x + schritt_x(bit), ny = y + schritt_y(bit);
                if (!auf_karte(nx, ny) || ebene[feld_index(nx, ny)] != 0) continue;
                const FELD& n = karte[feld_index(nx, ny)];
                if (n.lies(feld_bits::tportal) && tunnel_richtung(n.lies(feld_bits::teile_diff)) == bit) {
                    merke(x, y);
                    merke(nx, ny);
                    tunnel_lauf(nx, ny, bit);
                } else if (n.lies(feld_bits::brueckenende) && bruecken_richtung(n) == bit) {
                    merke(x, y);
                    merke(nx, ny);
                    bruecken_lauf(nx, ny, bit);
                } else {
                    reihe_ein(nx, ny, true);
                }
            }
        }
    };
    leere();
    // Rounds over the cells that found the queue full, until none is left.
    while (aufgeschoben) {
        aufgeschoben = false;
        for (int32_t i = 0; i < KARTE_ZELLEN; ++i) {
            if (ebene[i] != OFFEN) continue;
            if (schlange.ist_voll()) leere();
            ebene[i] = 1;
            schlange.fuege_an(static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i & 0xFF));
        }
        leere();
    }
}

}  // namespace netz_suche

namespace netz_suche {
// The game's search, with its queue on the stack.
inline void suche(uint8_t x, uint8_t y, uint8_t wegtyp) { suche_mit<KOORD_SCHLANGE>(x, y, wegtyp); }
}  // namespace netz_suche
