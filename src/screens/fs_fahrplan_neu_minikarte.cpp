// The timetable screen's minimap: terrain, the track of the vehicle's kind,
// the reached cells, every terminal as a small square (reachable ones
// clickable), and the first six stops with their numbers.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "landscape/bau_regeln.h"
#include "app/feld.h"
#include "tracks/wege_netz.h"
#include "screens/fs_fahrplan_neu.h"

#include <cstdio>

namespace {

// Paints the map at two pixels per cell into `minikarte` and notes the clickable terminal squares
// in `marker`. zeichne_minikarte works in layers, each covering the one before: terrain, track,
// terminals out of reach, reached cells, and last the markers and stops from stop_marken.
// aktualisiere_minikarte repeats just that last layer on the existing picture. What counts as
// reached is read from spiel_daten->wegsuche_feld, so the route search must have filled it before
// either is called.
constexpr uint8_t HINTERGRUND = 235, FLACH = 96, HANG_HELL = 101, HANG_DUNKEL = 93, WEG_FERN = 11, TERMINAL_FERN = 139,
                  ERREICHT = 10;

const FELD* karte() { return spiel_daten->karte; }
// The bounds test comes before the index, so callers may ask for neighbours beyond the map edge
// and get false.
bool erreicht(int32_t x, int32_t y) { return auf_karte(x, y) && spiel_daten->wegsuche_feld[feld_index(x, y)] != 0; }
// Numbers of 0 or less mean no building, so the result of belegungsnummer can be passed in
// untested.
GEBAEUDE* gebaeude(int32_t index) {
    return (index > 0 && gebaeude_tabelle != nullptr) ? gebaeude_tabelle->hole(index) : nullptr;
}
int32_t typ_bei(int32_t x, int32_t y) { return bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(x, y) : -1; }
void fuelle_zelle(PUFFER_BILD& b, int32_t x, int32_t y, uint8_t farbe) { b.fuelle_rechteck(2 * x, 2 * y, 2, 2, farbe); }

// The four cells by the platforms of a rail terminal of type t at (x, y).
void bahnsteig_flaeche(int32_t t, int32_t x, int32_t y, int32_t& fx, int32_t& fy) {
    // (fx, fy) is the corner with the smallest coordinates of the 4 x 4 block that
    // pruefe_terminal_erreichbar scans. For a terminal at (10, 20), type 6 gives (10, 16), so y
    // runs from 16 to 19, and type 8 gives (10, 21).
    fx = x;
    fy = y;
    switch (t) {
        case 6: fy = y - 4; break;
        case 7: fx = x + 1; break;
        case 8: fy = y + 1; break;
        case 9: fx = x - 4; break;
        default: break;
    }
}

}  // namespace

// Gives the square's corner in cells; callers double it to pixels. Types 6 and 9 step back by the
// real number of tracks, not by a fixed 4 as bahnsteig_flaeche does. Type 6 at (10, 20) with 2
// tracks gives (10, 18), painted from pixel (20, 36).
void FS_FAHRPLAN_NEU::terminal_quadrat(int32_t index, int32_t typ, int32_t& qx, int32_t& qy) const {
    GEBAEUDE* g = gebaeude(index);
    const int32_t x = g != nullptr ? g->x : 0, y = g != nullptr ? g->y : 0;
    const int32_t n = g != nullptr ? g->hole_spuranzahl() : 1;
    qx = x;
    qy = y;
    switch (typ) {
        case 6: qy = y - n; break;
        case 7: qx = x + 1; break;
        case 8: qy = y + 1; break;
        case 9: qx = x - n; break;
        default: break;
    }
}

// One reached platform cell is enough for a 1. The scanned block is 4 x 4 whatever the number of
// tracks, so it can take in foreign cells; the comparison with `index` keeps a neighbour's
// platform from counting.
int32_t FS_FAHRPLAN_NEU::pruefe_terminal_erreichbar(int32_t index) {
    GEBAEUDE* g = gebaeude(index);
    if (g == nullptr) return 0;
    int32_t fx = 0, fy = 0;
    bahnsteig_flaeche(typ_bei(g->x, g->y), g->x, g->y, fx, fy);
    for (int32_t i = 0; i < 4; ++i)
        for (int32_t j = 0; j < 4; ++j) {
            // The block can leave the map: type 9 at x = 2 starts at -2. The null test must
            // therefore stay in front of the tests that read the cell.
            const FELD* z = feld_bei(karte(), fx + i, fy + j);
            if (z != nullptr && !z->lies(feld_bits::baum) && !z->lies(feld_bits::bruecke) &&
                z->lies(feld_bits::gebaeude) && belegungsnummer(karte(), fx + i, fy + j) == index &&
                erreicht(fx + i, fy + j))
                return 1;
        }
    return 0;
}

// The reachable terminals (the clickable markers), then the stop squares.
// `voll`: the full render, which asks a truck terminal for its way out too
// and recounts the stops.
void FS_FAHRPLAN_NEU::stop_marken(bool voll) {
    const bool lkw = fuer_lkw();
    // Empties the marker list; entries beyond this index are no longer valid.
    letzter_marker = -1;
    for (int32_t x = 0; x < 255; ++x)
        for (int32_t y = 0; y < 255; ++y) {
            const int32_t n = belegungsnummer(karte(), x, y);
            GEBAEUDE* g = gebaeude(n);
            // All cells of a building carry its number, so just its origin cell is let through and
            // each terminal gets one marker.
            if (g == nullptr || g->x != x || g->y != y) continue;
            const int32_t t = typ_bei(x, y);
            bool treffer;
            if (lkw) {
                static constexpr int32_t AUS_X[4] = {0, 1, 0, -1}, AUS_Y[4] = {-1, 0, 1, 0};
                // The way out is the neighbour cell on the side given by the type: type 1 at (10,
                // 20) asks for (11, 20). ist_lkw_terminal must stay before the table access,
                // because AUS_X and AUS_Y have entries for 0 to 3 only.
                treffer = wege_netz != nullptr &&
                          wege_netz->hole_terminalart(static_cast<uint8_t>(x), static_cast<uint8_t>(y)) == 1 &&
                          ist_lkw_terminal(t) && erreicht(x, y) && (!voll || erreicht(x + AUS_X[t], y + AUS_Y[t]));
            } else {
                treffer = ist_bahnterminal(t) && pruefe_terminal_erreichbar(n) == 1;
            }
            // The list ends at index 1023; a terminal beyond that is neither painted here nor
            // clickable.
            if (!treffer || letzter_marker + 1 >= 1024) continue;
            int32_t qx = 0, qy = 0;
            terminal_quadrat(n, t, qx, qy);
            minikarte.fuelle_rechteck(2 * qx, 2 * qy, 8, 8, MINI_TERMINAL);
            marker[++letzter_marker] = {2 * qx, 2 * qy, 2 * qx + 8, 2 * qy + 8, n};
        }
    if (voll) anzahl_halte = 0;
    // Stops are painted after the markers, so a stop's square covers its terminal's, while the
    // marker stays clickable.
    for (int32_t i = 0; i < 6; ++i) {
        const FAHRPLAN_HALT& h = puffer_halt(i);
        if (h.leer()) continue;
        // Counted before the building is looked up, so a filled stop whose building is gone still
        // counts.
        if (voll) ++anzahl_halte;
        // A stop whose cell holds no building (any more) is passed over.
        GEBAEUDE* g = gebaeude(belegungsnummer(karte(), h.x[0], h.y[0]));
        if (g == nullptr) continue;
        const int32_t t = typ_bei(g->x, g->y);
        if (!ist_lkw_terminal(t) && !ist_bahnterminal(t)) continue;
        int32_t qx = 0, qy = 0;
        terminal_quadrat(belegungsnummer(karte(), h.x[0], h.y[0]), t, qx, qy);
        minikarte.fuelle_rechteck(2 * qx, 2 * qy, 8, 8, MINI_HALT);
        char text[4];
        // The number is the place in the timetable, not a running count: with places 1 and 3
        // filled, the squares read 1 and 3.
        std::snprintf(text, sizeof text, "%d", i + 1);
        if (stamm_daten != nullptr && spiel_daten->schrift_2.geladen())
            minikarte.zeichne_text_aus_block(text, stamm_daten->zeichenbreiten_2, 2 * qx + 2, 2 * qy,
                                             spiel_daten->schrift_2, 8, 8, MINI_NUMMER);
    }
}

void FS_FAHRPLAN_NEU::zeichne_minikarte() {
    const bool lkw = fuer_lkw();
    // Vehicle type plus 2 is the way kind it runs on, so type 2 looks for kind 4.
    const int32_t eigene_art = fahrzeug != nullptr ? fahrzeug->typ + 2 : 0;
    minikarte.fuelle_rechteck(0, 0, 512, 512, HINTERGRUND);
    for (int32_t x = 0; x < 255; ++x)
        for (int32_t y = 0; y < 255; ++y) {
            const FELD& z = karte()[feld_index(x, y)];
            const uint32_t form = z.lies(feld_bits::teile_diff);
            // Level ground at height 0 and form 15 paint nothing and keep the background colour.
            if (form == 0) {
                if (z.lies(feld_bits::hoehe) > 0) fuelle_zelle(minikarte, x, y, FLACH);
            } else if (form == 1 || form == 4 || form == 5 || form == 8 || form == 9 || form == 11 || form == 12) {
                fuelle_zelle(minikarte, x, y, HANG_HELL);
            } else if (form != 15) {
                fuelle_zelle(minikarte, x, y, HANG_DUNKEL);
            }
        }
    for (int32_t x = 0; x < 255; ++x)
        for (int32_t y = 0; y < 255; ++y) {
            if (erreicht(x, y)) continue;
            const int32_t art = static_cast<int32_t>(karte()[feld_index(x, y)].lies(feld_bits::wegtyp));
            if (lkw ? ist_strassenart(art) : (art == WEGTYP_STADTSTRASSE || art == eigene_art))
                fuelle_zelle(minikarte, x, y, WEG_FERN);
        }
    for (int32_t x = 0; x < 255; ++x)
        for (int32_t y = 0; y < 255; ++y) {
            const FELD& z = karte()[feld_index(x, y)];
            const int32_t n = belegungsnummer(karte(), x, y);
            GEBAEUDE* g = gebaeude(n);
            if (g == nullptr || z.lies(feld_bits::stadtnum) != 0 || g->x != x || g->y != y) continue;
            const int32_t t = typ_bei(x, y);
            // Trucks get every truck terminal here, and stop_marken paints over the usable ones.
            // Rail terminals are limited to those out of reach.
            const bool zeigen = lkw ? (z.lies(feld_bits::gebaeude) &&
                                       ist_lkw_terminal(static_cast<int32_t>(z.geb_typ())))
                                    : (ist_bahnterminal(t) && pruefe_terminal_erreichbar(n) == 0);
            if (!zeigen) continue;
            int32_t qx = 0, qy = 0;
            terminal_quadrat(n, t, qx, qy);
            minikarte.fuelle_rechteck(2 * qx, 2 * qy, 8, 8, TERMINAL_FERN);
        }
    for (int32_t x = 0; x < 255; ++x)
        for (int32_t y = 0; y < 255; ++y)
            if (erreicht(x, y)) fuelle_zelle(minikarte, x, y, ERREICHT);
    stop_marken(true);
}

// Leaves terrain, track and anzahl_halte as they are. The square of a removed stop turns back into
// a terminal square because the reachable terminals are painted again first.
void FS_FAHRPLAN_NEU::aktualisiere_minikarte() { stop_marken(false); }
