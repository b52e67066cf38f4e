// The train's wagons: appending one for a cargo slot, removing one, lining
// them up behind the locomotive, and moving them step by step along the
// locomotive's path.
#include "app/spiel_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "landscape/bau_regeln.h"
#include "tracks/wege_netz.h"
#include "vehicles/lkw_feld.h"
#include "vehicles/waggon.h"
#include "vehicles/zug.h"

#include <new>

using namespace lkw_feld;

namespace {

// The cell behind a locomotive heading in direction d.
void hinter(int32_t d, int32_t& dx, int32_t& dy) {
    dx = d == RICHTUNG_OST ? -1 : d == RICHTUNG_WEST ? 1 : 0;
    dy = d == RICHTUNG_NORD ? 1 : d == RICHTUNG_SUED ? -1 : 0;
}

}  // namespace

void ZUG::stelle_waggon_auf(int32_t i, bool anhaengen) {
    WAGGON* w = waggons[i].get();
    if (w == nullptr) return;
    int32_t dx = 0, dy = 0;
    hinter(fahrtrichtung >> 4, dx, dy);
    const int32_t k = i / 2 + 1;
    w->x = w->anzeige_x = static_cast<uint8_t>(x + k * dx);
    w->y = w->anzeige_y = static_cast<uint8_t>(y + k * dy);
    w->fahrtrichtung = w->fahrtrichtung_neu = w->fahrtrichtung_alt = fahrtrichtung;
    if (anhaengen) {
        w->vorher_x = w->x;
        w->vorher_y = w->y;
        w->schritt = i % 2 == 0 ? 16 : 0;
    } else if (i % 2 == 0) {
        w->schritt = 15;
        w->vorher_x = static_cast<uint8_t>(w->x + dx);
        w->vorher_y = static_cast<uint8_t>(w->y + dy);
    } else {
        w->schritt = 31;
        w->vorher_x = w->x;
        w->vorher_y = w->y;
    }
    w->im_tunnel = w->auf_bruecke = w->verdeckt = 0;
}

void ZUG::stelle_waggons_auf(bool anhaengen) {
    // All cells go back before any is marked: a wagon placed first must not
    // lose its mark to one that leaves the same cell after it.
    for (int32_t i = 0; i < anzahl_waggons; ++i)
        if (const WAGGON* w = waggons[i].get(); w != nullptr && w->markiert_feld() && !lok_haelt(w->x, w->y))
            gib_feld_zurueck(w->x, w->y);
    for (int32_t i = 0; i < anzahl_waggons; ++i) stelle_waggon_auf(i, anhaengen);
    nimm_gehaltene_felder();
}

void ZUG::haenge_waggon_an(int32_t name, int32_t p, int32_t j) {
    (void)name;
    int32_t k = 0;
    for (int32_t i = 0; i < anzahl_waggons; ++i)
        if (waggons[i] != nullptr && waggons[i]->platz < j) ++k;
    if (k >= WAGGONS_HOECHSTENS) return;
    // With one wagon per slot a train that appends has five at most; the
    // sixth pointer is only ever an empty one.
    if (waggons[WAGGONS_HOECHSTENS - 1] != nullptr) return;
    for (int32_t i = WAGGONS_HOECHSTENS - 1; i > k; --i) waggons[i] = std::move(waggons[i - 1]);
    int32_t dx = 0, dy = 0;
    hinter(fahrtrichtung >> 4, dx, dy);
    waggons[k] = neuer_waggon(x + dx, y + dy, p, j);
    anzahl_waggons += 1;
    stelle_waggons_auf(true);
}

std::unique_ptr<WAGGON> ZUG::neuer_waggon(int32_t wx, int32_t wy, int32_t p, int32_t j) {
    if (ersatz_anzahl == 0) return std::make_unique<WAGGON>(wx, wy, nullptr, p, j);
    std::unique_ptr<WAGGON> w = std::move(ersatz_waggons[--ersatz_anzahl]);
    w->~WAGGON();  // holds no mark: gives back nothing
    new (w.get()) WAGGON(wx, wy, nullptr, p, j);
    return w;
}

void ZUG::entferne_waggon(int32_t i) {
    if (i < 0 || i >= anzahl_waggons || i >= WAGGONS_HOECHSTENS) return;
    if (WAGGON* w = waggons[i].get(); w != nullptr) {
        // What the destructor would give back; the shell waits for the next load.
        if (w->haelt_marken && w->haelt_feld(w->x, w->y)) gib_frei_wenn_ungehalten(w->x, w->y, w);
        w->haelt_marken = false;
        if (ersatz_anzahl < WAGGONS_HOECHSTENS) ersatz_waggons[ersatz_anzahl++] = std::move(waggons[i]);
        else waggons[i].reset();
    }
    for (int32_t k = i; k + 1 < WAGGONS_HOECHSTENS; ++k) waggons[k] = std::move(waggons[k + 1]);
    waggons[WAGGONS_HOECHSTENS - 1] = nullptr;
    anzahl_waggons -= 1;
}

void ZUG::ordne_waggons() { stelle_waggons_auf(false); }

void ZUG::bewege_waggons() {
    // The vehicle ahead: first the locomotive, then each wagon in turn.
    uint8_t vorne_richtung = fahrtrichtung;
    const int32_t rotation = spiel_daten != nullptr ? spiel_daten->rotation & 3 : 0;
    for (int32_t i = 0; i < anzahl_waggons; ++i) {
        WAGGON* w = waggons[i].get();
        if (w == nullptr) continue;
        const bool letzter = i == anzahl_waggons - 1;
        w->schritt = (w->schritt + 1) % 32;
        if (w->schritt == 16) {
            // The last wagon gives the edge behind the train free once it is on the node.
            if (letzter && lies(w->x, w->y, feld_bits::knoten) == 1) {
                bool freigeben = true;
                if (letzter_halt == halt && terminalart(w->x, w->y) != 0 &&
                    belegungsnummer(spiel_daten->karte, w->x, w->y) == halt_objekt(halt)) {
                    const GEBAEUDE* b = gebaeude_tabelle != nullptr
                                            ? gebaeude_tabelle->hole(belegungsnummer(spiel_daten->karte, w->x, w->y))
                                            : nullptr;
                    freigeben = false;
                    if (b != nullptr) {
                        if (bau_regeln->hole_gebaeudetyp(w->x, w->y) == 4) freigeben = w->y == b->y || w->y == b->y + 3;
                        else freigeben = w->x == b->x || w->x == b->x + 3;
                    }
                } else {
                    const bool nur_gespannt = w->im_tunnel == 1 && lies(w->x, w->y, feld_bits::tportal) == 0 &&
                                              w->auf_bruecke == 1 && lies(w->x, w->y, feld_bits::brueckenende) == 0;
                    freigeben = !nur_gespannt;
                }
                if (freigeben && wege_netz != nullptr)
                    wege_netz->gib_frei_anschluss(knotennummer(w->x, w->y), w->fahrtrichtung & 0xF);
            }
            w->fahrtrichtung_neu = vorne_richtung;
            const int32_t d = w->fahrtrichtung >> 4;
            const int32_t cx = w->x + dx_von(d), cy = w->y + dy_von(d);
            // Whether it marked the cell it leaves, asked before the flags turn for the cell ahead.
            const bool hielt = w->markiert_feld();
            const int32_t alt_x = w->x, alt_y = w->y;
            const int32_t tunnel_vorher = w->im_tunnel;
            if (lies(cx, cy, feld_bits::tportal) == 1) w->im_tunnel ^= 1;
            if (lies(cx, cy, feld_bits::brueckenende) == 1 && lies(w->x, w->y, feld_bits::bruecke) != 1 &&
                w->im_tunnel == 0)
                w->auf_bruecke = 1;
            if (lies(w->x, w->y, feld_bits::brueckenende) == 1 && lies(cx, cy, feld_bits::bruecke) != 1 &&
                (tunnel_vorher == 0 || w->im_tunnel == 0))
                w->auf_bruecke = 0;
            w->vorher_x = w->x;
            w->vorher_y = w->y;
            w->x = static_cast<uint8_t>(cx);
            w->y = static_cast<uint8_t>(cy);
            // The cell left goes back once no part of the train stands on it
            // any more: usually when the last wagon leaves it, and after a
            // turn, whose wagons run in another order, when the rearmost does.
            if (hielt) gib_frei_wenn_ungehalten(alt_x, alt_y, w);
            w->markiere_feld();
            vorne_richtung = w->fahrtrichtung;
        }
        if (w->schritt == 0) {
            w->fahrtrichtung_alt = w->fahrtrichtung;
            w->anzeige_x = w->x;
            w->anzeige_y = w->y;
            w->fahrtrichtung = w->fahrtrichtung_neu;
        }
        // Drawing state.
        if (lies(w->anzeige_x, w->anzeige_y, feld_bits::tportal) == 1) {
            if (w->verdeckt == 1) {
                if (w->schritt == 16 && w->im_tunnel == 0) w->verdeckt = w->auf_bruecke == 1 ? 2 : 0;
            } else if (w->schritt > 9 && w->im_tunnel == 1) {
                w->verdeckt = 1;
            }
        }
        if (w->auf_bruecke == 1 && w->verdeckt == 0 && lies(w->x, w->y, feld_bits::brueckenende) == 1) {
            constexpr int32_t AB[4][4] = {{18, 17, 20, 20}, {17, 20, 20, 18}, {20, 20, 18, 17}, {20, 18, 17, 20}};
            const int32_t d = anschluss_von_richtung(w->fahrtrichtung >> 4);
            if (d >= 0 && w->schritt >= AB[d][rotation]) w->verdeckt = 2;
        }
        if (w->auf_bruecke == 0 && w->verdeckt == 2 && lies(w->vorher_x, w->vorher_y, feld_bits::brueckenende) == 1 &&
            w->schritt == 15)
            w->verdeckt = 0;
    }
}
