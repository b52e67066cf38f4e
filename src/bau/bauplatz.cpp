// The building-site rules: the site check with its per-type rules and the
// rail-terminal site rules, over the cells, the network's terminals, the
// buildings and the towns.
#include "bau/bauplatz.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "landscape/bau_regeln.h"
#include "tracks/wege_netz.h"

#include <cstdlib>

namespace {

// The rail-terminal rule of orientation t, below.
int32_t pruefe_bahnterminal(int32_t t, int32_t x, int32_t y);

// Terminal kinds of a cell, as the track network names them.
constexpr int32_t TERMINAL_KEINS = 0;
constexpr int32_t TERMINAL_LKW = 1;
constexpr int32_t TERMINAL_BAHNSTEIG = 4;
constexpr int32_t TERMINAL_KOPF = 5;

const FELD* karte() { return spiel_daten->karte; }

const FELD* zelle(int32_t x, int32_t y) { return feld_bei(spiel_daten->karte, x, y); }

// Ground terms of a footprint cell. Trees never block a site; a bridge over
// the cell does, whatever its word holds.
bool ist_frei(const FELD& z) {
    if (z.lies(feld_bits::bruecke)) return false;
    return z.belegung() == 0 || z.lies(feld_bits::baum) != 0;
}
bool ist_flach(const FELD& z) { return z.lies(feld_bits::teile_diff) == 0; }
bool ist_fest(const FELD& z) { return z.lies(feld_bits::teile_art) != 0; }
bool ohne_weg(const FELD& z) { return z.lies(feld_bits::wegteil) == 0; }

// Every cell of the rectangle free, flat, solid and (when asked) without way.
// The caller has kept the rectangle inside the map.
bool rechteck_bebaubar(int32_t x, int32_t y, int32_t w, int32_t d, bool weg_verboten) {
    for (int32_t cx = x; cx < x + w; ++cx) {
        for (int32_t cy = y; cy < y + d; ++cy) {
            const FELD* z = zelle(cx, cy);
            if (z == nullptr || !ist_frei(*z) || !ist_flach(*z) || !ist_fest(*z)) return false;
            if (weg_verboten && !ohne_weg(*z)) return false;
        }
    }
    return true;
}

// The type a building cell stores, or -1 for none (trees and bridges read
// occupant number 0 and never count).
int32_t gespeicherter_typ(int32_t x, int32_t y) {
    const FELD* z = zelle(x, y);
    if (z == nullptr || !z->lies(feld_bits::gebaeude)) return -1;
    if (belegungsnummer(spiel_daten->karte, x, y) == 0) return -1;
    return static_cast<int32_t>(z->geb_typ());
}

// The building whose index the cell holds, or null.
GEBAEUDE* gebaeude_bei(int32_t x, int32_t y) {
    if (gebaeude_tabelle == nullptr) return nullptr;
    return gebaeude_tabelle->hole(belegungsnummer(spiel_daten->karte, x, y));
}

// The town in the slot of town number n, or null.
const STADT* stadt_nummer(int32_t n) {
    if (stadt_verwaltung == nullptr || n < 1 || n > STADT_PLAETZE) return nullptr;
    return stadt_verwaltung->staedte[n - 1].get();
}

// The town-side contact scan: the first contact names the town, a contact of
// town 0 leaves it open, a contact of another town refuses the site.
struct KONTAKT_SUCHE {
    int32_t stadt = 0;
    bool abgelehnt = false;

    void pruefe(int32_t x, int32_t y) {
        if (abgelehnt) return;
        const FELD* z = zelle(x, y);
        if (z == nullptr) return;
        const int32_t typ = bau_regeln->hole_gebaeudetyp(x, y);
        const bool kontakt = z->lies(feld_bits::wegtyp) == 1 || stadthaus_id(spiel_daten->karte, x, y) >= 1 ||
                             (ist_laden(typ) || ist_freizeitbau(typ));
        if (!kontakt) return;
        const int32_t n = static_cast<int32_t>(z->lies(feld_bits::stadtnum));
        if (stadt == 0) stadt = n;
        else if (n != 0 && n != stadt) abgelehnt = true;
    }
    // A site with no contact, or only contacts of town 0, names no town.
    bool bestanden() const { return !abgelehnt && stadt != 0; }
};

// Whether the rectangle x..x + w - 1, y..y + d - 1 lies inside the town's area.
bool im_stadtgebiet(const STADT& s, int32_t x, int32_t y, int32_t w, int32_t d) {
    return s.ursprung_x <= x && x + w - 1 <= s.ursprung_x + STADT_SEITE - 1 && s.ursprung_y <= y &&
           y + d - 1 <= s.ursprung_y + STADT_SEITE - 1;
}

// Steps 3 and 4 of the shop and culture-house rules: a named town whose
// area holds the site gets its shop list rebuilt and becomes the last town,
// whether the site passed or not.
int32_t schliesse_stadtregel(const KONTAKT_SUCHE& suche, bool fussabdruck_ok, int32_t x, int32_t y, int32_t w,
                             int32_t d) {
    if (suche.stadt == 0) return 0;
    STADT* s = stadt_verwaltung ? stadt_verwaltung->staedte[suche.stadt - 1].get() : nullptr;
    if (s == nullptr || !im_stadtgebiet(*s, x, y, w, d)) return 0;
    s->sammle_laeden(spiel_daten->gebaeude_auswahl);
    spiel_daten->letzte_stadtnummer = suche.stadt;
    return (suche.bestanden() && fussabdruck_ok) ? 1 : 0;
}

}  // namespace

namespace {

// The track network's terminal kind of a cell: 1 truck terminal, 4 platform
// line, 5 head line, 0 anything else. It takes 8-bit coordinates, so a cell
// outside the map is kind 0 without asking.
int32_t terminalart(int32_t x, int32_t y) {
    if (!auf_karte(x, y) || wege_netz == nullptr) return TERMINAL_KEINS;
    return wege_netz->hole_terminalart(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
}

}  // namespace

int32_t pruefe_bauplatz(int32_t x, int32_t y, int32_t w, int32_t d, int32_t fuer_weltgenerator) {
    if (spiel_daten == nullptr || bau_regeln == nullptr) return 0;
    SPIEL_DATEN& sd = *spiel_daten;
    // 1. Bounds: the last footprint column and row are at most 253.
    if (x < 0 || y < 0 || w < 1 || d < 1 || x + w >= 255 || y + d >= 255) return 0;
    const int32_t t = sd.ausrichtung + sd.gebaeude_auswahl;
    if (t < 0 || t >= ANZAHL_GEBAEUDE_TYPEN) return 0;

    // 2. Cash: the player's, and enough when equal to the price. The world
    // generator's industries and any free building do not depend on it, so
    // a player in debt still gets raw-material sites.
    const int64_t preis = static_cast<uint32_t>(sd.gebaeude_typen[t].preis);
    if (fuer_weltgenerator == 0 && preis != 0 && sd.kasse[0] - preis < 0) return 0;

    // 3. No bridge in the one-cell frame around the footprint.
    const FELD* k = karte();
    for (int32_t cx = x - 1; cx <= x + w; ++cx)
        if (lies_feld(k, cx, y - 1, feld_bits::bruecke) == 1 || lies_feld(k, cx, y + d, feld_bits::bruecke) == 1)
            return 0;
    for (int32_t cy = y; cy < y + d; ++cy)
        if (lies_feld(k, x - 1, cy, feld_bits::bruecke) == 1 || lies_feld(k, x + w, cy, feld_bits::bruecke) == 1)
            return 0;

    // 4. The rule of the type.
    if (ist_bahnterminal(t)) {
        if (!rechteck_bebaubar(x, y, w, d, false)) return 0;
        return pruefe_bahnterminal(t, x, y);
    }
    if (ist_lkw_terminal(t)) {
        if (!rechteck_bebaubar(x, y, 1, 1, true)) return 0;
        return pruefe_lkw_terminal_abstand(x, y);
    }
    if (ist_stadtbau(t)) return pruefe_stadtbauplatz(x, y);
    if (ist_rohstoffstelle(t) || ist_fabrik(t) || t == GEBAEUDETYP_LAGERHALLE)
        return rechteck_bebaubar(x, y, w, d, true) ? 1 : 0;
    return 1;  // 4 and 5 are never placed on their own
}

int32_t pruefe_lkw_terminal_abstand(int32_t x, int32_t y) {
    if (spiel_daten == nullptr || bau_regeln == nullptr) return 0;
    for (int32_t dx = -4; dx <= 4; ++dx) {
        for (int32_t dy = -4; dy <= 4; ++dy) {
            const int32_t cx = x + dx, cy = y + dy;
            if (terminalart(cx, cy) != TERMINAL_LKW) continue;
            // A truck terminal is its own anchor; a missing building object
            // is judged by the cell itself.
            const GEBAEUDE* b = gebaeude_bei(cx, cy);
            const int32_t bx = b ? b->x : cx, by = b ? b->y : cy;
            if (std::abs(x - bx) < 5 || std::abs(y - by) < 5) return 0;
        }
    }
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy)
            if (terminalart(x + dx, y + dy) == TERMINAL_BAHNSTEIG) return 0;
    return 1;
}

int32_t pruefe_stadtbauplatz(int32_t x, int32_t y) {
    if (spiel_daten == nullptr || bau_regeln == nullptr) return 0;
    spiel_daten->letzte_stadtnummer = -1;
    const int32_t typ = spiel_daten->gebaeude_auswahl;
    if (typ == GEBAEUDETYP_KULTURHAUS) return pruefe_kulturhaus_bauplatz(x, y);
    if (ist_sportstaette(typ)) return pruefe_sportstaette_bauplatz(x, y);
    if (!ist_laden(typ)) return 0;

    // Shop: a 2 x 2 footprint that may replace town houses and town streets.
    KONTAKT_SUCHE suche;
    const int32_t seiten[8][2] = {{x, y - 1}, {x + 1, y - 1}, {x - 1, y}, {x - 1, y + 1},
                                  {x, y + 2}, {x + 1, y + 2}, {x + 2, y}, {x + 2, y + 1}};
    for (const auto& s : seiten) suche.pruefe(s[0], s[1]);

    bool ok = true;
    for (int32_t cx = x; cx <= x + 1 && ok; ++cx) {
        for (int32_t cy = y; cy <= y + 1 && ok; ++cy) {
            const FELD* z = zelle(cx, cy);
            if (z == nullptr || !ist_flach(*z) || !ist_fest(*z)) {
                ok = false;
                break;
            }
            if (!ist_frei(*z) && stadthaus_id(karte(), cx, cy) < 1) ok = false;
            // Only a town street with a plain piece may give way to a shop.
            if (!ohne_weg(*z) && (z->lies(feld_bits::wegtyp) != 1 || z->lies(feld_bits::wegteil) > 15)) ok = false;
            if (z->lies(feld_bits::belegt) != 0) ok = false;
        }
    }
    return schliesse_stadtregel(suche, ok, x, y, 2, 2);
}

int32_t pruefe_kulturhaus_bauplatz(int32_t x, int32_t y) {
    if (spiel_daten == nullptr || bau_regeln == nullptr) return 0;
    KONTAKT_SUCHE suche;
    suche.pruefe(x, y - 1);
    suche.pruefe(x - 1, y);
    suche.pruefe(x, y + 1);
    suche.pruefe(x + 1, y);
    const bool ok = rechteck_bebaubar(x, y, 1, 1, true);
    return schliesse_stadtregel(suche, ok, x, y, 1, 1);
}

int32_t pruefe_sportstaette_bauplatz(int32_t x, int32_t y) {
    if (spiel_daten == nullptr || bau_regeln == nullptr) return 0;
    const int32_t typ = spiel_daten->gebaeude_auswahl;
    const int32_t w = typ == 31 ? 3 : 2;
    const int32_t d = (typ == 30 || typ == 31) ? 3 : 2;
    if (!rechteck_bebaubar(x, y, w, d, true)) return 0;

    KONTAKT_SUCHE suche;
    for (int32_t cx = x; cx < x + w; ++cx) suche.pruefe(cx, y - 1);
    for (int32_t cy = y; cy < y + d; ++cy) suche.pruefe(x - 1, cy);
    for (int32_t cx = x; cx < x + w; ++cx) suche.pruefe(cx, y + d);
    for (int32_t cy = y; cy < y + d; ++cy) suche.pruefe(x + w, cy);
    if (!suche.bestanden()) return 0;

    // Only the first 2 x 2 cells are held against the town's area.
    const STADT* s = stadt_nummer(suche.stadt);
    if (s == nullptr || !im_stadtgebiet(*s, x, y, 2, 2)) return 0;
    spiel_daten->letzte_stadtnummer = suche.stadt;
    return 1;
}

// ---------------------------------------------------------------------------
// Rail terminals

namespace {

// How far a found terminal B of orientation u with n platforms reaches.
struct REICHWEITE {
    int32_t sued, nord, ost, west;
};

REICHWEITE reichweite(int32_t u, int32_t bx, int32_t by, int32_t n) {
    switch (u) {
        case 6: return {by + 4 - n, by - 4 - n, bx + 4, bx - 4};
        case 7: return {by + 4, by - 4, bx + 5, bx - 3};
        case 8: return {by + 5, by - 3, bx + 4, bx - 4};
        default: return {by + 4, by - 4, bx + 4 - n, bx - 4 - n};  // 9
    }
}

// What a found terminal in a neighbour area must not do to the site.
enum class BEREICHS_TEST : uint8_t {
    P_BIS_SUED,  // P <= south reach
    NORD_BIS_P,  // north reach <= P
    X_BIS_OST_UND_P_BIS_SUED,
    X_BIS_OST,
    WEST_BIS_X,
    P_BIS_OST,
    WEST_BIS_P,
    Y_BIS_SUED_UND_P_BIS_OST,
    Y_BIS_SUED,
    NORD_BIS_Y,
};

// One neighbour area: columns x + x0..x + x1, rows y + y0..y + y1.
struct BEREICH {
    int8_t x0, x1, y0, y1;
    BEREICHS_TEST test;
};

using T = BEREICHS_TEST;

// The six areas per orientation, in the order north, south, north-west,
// south-west, east south part, east north part (6 and 8) and west, east,
// north-west, north-east, south east part, south west part (7 and 9).
constexpr BEREICH BEREICHE_6[6] = {
    {0, 3, -4, -1, T::P_BIS_SUED}, {0, 3, 2, 4, T::NORD_BIS_P}, {-4, -1, -4, -1, T::X_BIS_OST_UND_P_BIS_SUED},
    {-4, -1, 1, 4, T::X_BIS_OST},  {4, 4, 0, 4, T::WEST_BIS_X}, {4, 4, -4, -1, T::P_BIS_SUED},
};
constexpr BEREICH BEREICHE_8[6] = {
    {0, 3, -3, -1, T::P_BIS_SUED}, {0, 3, 2, 5, T::NORD_BIS_P}, {-4, -1, -3, 0, T::X_BIS_OST_UND_P_BIS_SUED},
    {-4, -1, 2, 5, T::X_BIS_OST},  {4, 4, 1, 5, T::WEST_BIS_X}, {4, 4, -3, 0, T::P_BIS_SUED},
};
constexpr BEREICH BEREICHE_7[6] = {
    {-3, -1, 0, 3, T::P_BIS_OST},  {2, 5, 0, 3, T::WEST_BIS_P}, {-3, 0, -4, -1, T::Y_BIS_SUED_UND_P_BIS_OST},
    {2, 5, -4, -1, T::Y_BIS_SUED}, {2, 5, 4, 4, T::NORD_BIS_Y}, {-3, 1, 4, 4, T::P_BIS_OST},
};
constexpr BEREICH BEREICHE_9[6] = {
    {-4, -1, 0, 3, T::P_BIS_OST},  {2, 4, 0, 3, T::WEST_BIS_P}, {-4, -1, -4, -1, T::Y_BIS_SUED_UND_P_BIS_OST},
    {1, 4, -4, -1, T::Y_BIS_SUED}, {1, 4, 4, 4, T::NORD_BIS_Y}, {-4, 0, 4, 4, T::P_BIS_OST},
};

bool verletzt(BEREICHS_TEST test, const REICHWEITE& r, int32_t x, int32_t y, int32_t p) {
    switch (test) {
        case T::P_BIS_SUED: return p <= r.sued;
        case T::NORD_BIS_P: return r.nord <= p;
        case T::X_BIS_OST_UND_P_BIS_SUED: return x <= r.ost && p <= r.sued;
        case T::X_BIS_OST: return x <= r.ost;
        case T::WEST_BIS_X: return r.west <= x;
        case T::P_BIS_OST: return p <= r.ost;
        case T::WEST_BIS_P: return r.west <= p;
        case T::Y_BIS_SUED_UND_P_BIS_OST: return y <= r.sued && p <= r.ost;
        case T::Y_BIS_SUED: return y <= r.sued;
        case T::NORD_BIS_Y: return r.nord <= y;
    }
    return false;
}

int32_t pruefe_bahnterminal(int32_t t, int32_t x, int32_t y) {
    if (spiel_daten == nullptr || bau_regeln == nullptr || !ist_bahnterminal(t)) return 0;
    const bool waagrecht = t == 6 || t == 8;
    // Head line and platform line, each four cells along x (6, 8) or y (7, 9).
    int32_t kopf_x = x, kopf_y = y, gleis_x = x, gleis_y = y;
    switch (t) {
        case 6: kopf_y = y + 1; break;
        case 7: gleis_x = x + 1; break;
        case 8: gleis_y = y + 1; break;
        default: kopf_x = x + 1; break;  // 9
    }
    const int32_t p = waagrecht ? gleis_y : gleis_x;
    const int32_t schritt_x = waagrecht ? 1 : 0, schritt_y = waagrecht ? 0 : 1;
    const uint32_t gerade = waagrecht ? 2u : 1u;

    // Stage 1, local tests.
    int32_t gleis_art = 0;
    for (int32_t i = 0; i < 4; ++i) {
        const FELD* kopf = zelle(kopf_x + i * schritt_x, kopf_y + i * schritt_y);
        if (kopf == nullptr || kopf->lies(feld_bits::wegtyp) != 0) return 0;
        const FELD* gleis = zelle(gleis_x + i * schritt_x, gleis_y + i * schritt_y);
        if (gleis == nullptr) return 0;
        const int32_t art = static_cast<int32_t>(gleis->lies(feld_bits::wegtyp));
        if (art == 0) continue;
        if (!ist_schienenart(art) || gleis->lies(feld_bits::wegteil) != gerade) return 0;
        if (gleis_art != 0 && art != gleis_art) return 0;
        gleis_art = art;
    }

    // No cell of another rail terminal touches the footprint.
    const int32_t breite = waagrecht ? 4 : 2, tiefe = waagrecht ? 2 : 4;
    for (int32_t cx = x - 1; cx <= x + breite; ++cx) {
        for (int32_t cy = y - 1; cy <= y + tiefe; ++cy) {
            if (cx >= x && cx < x + breite && cy >= y && cy < y + tiefe) continue;
            const int32_t s = gespeicherter_typ(cx, cy);
            if (s >= 6 && s <= 9) return 0;
        }
    }

    // Ahead of the platform line: a terminal lying across it must leave room.
    const int32_t grenze = t == 9 ? 5 : 6;
    for (int32_t i = 1; i <= 4; ++i) {
        const int32_t cx = waagrecht ? x - i : p, cy = waagrecht ? p : y - i;
        const int32_t s = gespeicherter_typ(cx, cy);
        GEBAEUDE* b = nullptr;
        if (waagrecht && (s == 7 || s == 9)) b = gebaeude_bei(cx, cy);
        if (!waagrecht && (s == 6 || s == 8)) b = gebaeude_bei(cx, cy);
        if (b == nullptr) continue;
        const int32_t n = b->hole_spuranzahl();
        if (waagrecht) {
            if (s == 7 && x - b->x < grenze) return 0;
            if (s == 9 && x - b->x + n < grenze) return 0;
        } else {
            if (s == 8 && y - b->y < grenze) return 0;
            if (s == 6 && y - b->y + n < grenze) return 0;
        }
    }

    // Stage 2, neighbours. Truck terminals beside the long sides first.
    for (int32_t i = 0; i < 4; ++i) {
        if (waagrecht) {
            if (terminalart(x + i, y - 1) == TERMINAL_LKW || terminalart(x + i, y + 2) == TERMINAL_LKW) return 0;
        } else {
            if (terminalart(x - 1, y + i) == TERMINAL_LKW || terminalart(x + 2, y + i) == TERMINAL_LKW) return 0;
        }
    }

    const BEREICH* bereiche = t == 6 ? BEREICHE_6 : t == 7 ? BEREICHE_7 : t == 8 ? BEREICHE_8 : BEREICHE_9;
    for (int32_t b = 0; b < 6; ++b) {
        const BEREICH& ber = bereiche[b];
        for (int32_t cx = x + ber.x0; cx <= x + ber.x1; ++cx) {
            for (int32_t cy = y + ber.y0; cy <= y + ber.y1; ++cy) {
                const int32_t art = terminalart(cx, cy);
                if (art != TERMINAL_BAHNSTEIG && art != TERMINAL_KOPF) continue;
                GEBAEUDE* g = gebaeude_bei(cx, cy);
                if (g == nullptr) continue;
                const int32_t u = bau_regeln->hole_gebaeudetyp(g->x, g->y);
                if (u < 6 || u > 9) continue;
                if (verletzt(ber.test, reichweite(u, g->x, g->y, g->hole_spuranzahl()), x, y, p)) return 0;
            }
        }
    }
    return 1;
}

}  // namespace

int32_t pruefe_bahnterminal_nord(int32_t x, int32_t y) { return pruefe_bahnterminal(6, x, y); }
int32_t pruefe_bahnterminal_ost(int32_t x, int32_t y) { return pruefe_bahnterminal(7, x, y); }
int32_t pruefe_bahnterminal_sued(int32_t x, int32_t y) { return pruefe_bahnterminal(8, x, y); }
int32_t pruefe_bahnterminal_west(int32_t x, int32_t y) { return pruefe_bahnterminal(9, x, y); }
