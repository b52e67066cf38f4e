// The map readings and marks a road vehicle works with: lanes on road
// cells, bridge spans and in tunnels, junction counts and port reservations.
#pragma once
#include "app/spiel_daten.h"
#include "app/feld.h"
#include "tracks/wege_netz.h"
#include "vehicles/fahrzeug.h"

#include <cstdint>

namespace lkw_feld {

// Lane 1 inside a tunnel (lane 2 is `tunnel_belegt`).
constexpr FELD_BITS tunnelspur_1{5, 7, 1};

inline FELD* zelle(int32_t x, int32_t y) {
    return spiel_daten != nullptr ? feld_bei(spiel_daten->karte, x, y) : nullptr;
}
inline int32_t lies(int32_t x, int32_t y, FELD_BITS f) {
    const FELD* z = zelle(x, y);
    return z != nullptr ? static_cast<int32_t>(z->lies(f)) : KEIN_FELD;
}
inline int32_t gegenteil(int32_t bit) { return ((bit << 2) | (bit >> 2)) & 0xF; }
inline int32_t dx_von(int32_t bit) { return bit == 2 ? 1 : bit == 8 ? -1 : 0; }
inline int32_t dy_von(int32_t bit) { return bit == 4 ? 1 : bit == 1 ? -1 : 0; }

inline int32_t terminalart(int32_t x, int32_t y) {
    if (wege_netz == nullptr || !auf_karte(x, y)) return 0;
    return wege_netz->hole_terminalart(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
}
inline int32_t knotennummer(int32_t x, int32_t y) {
    const FELD* z = zelle(x, y);
    return (z != nullptr && z->lies(feld_bits::knoten)) ? z->knotennummer() : 0;
}
// A junction: a node cell that is no terminal.
inline bool ist_kreuzung(int32_t x, int32_t y) { return lies(x, y, feld_bits::knoten) == 1 && terminalart(x, y) == 0; }
inline bool ist_spannfeld(const FELD& f) { return f.lies(feld_bits::bruecke) && !f.lies(feld_bits::brueckenende); }
inline int32_t fahrspur(int32_t x, int32_t y, int32_t kurs) {
    return wege_netz != nullptr && auf_karte(x, y) ? wege_netz->hole_fahrspur(x, y, kurs) : 0;
}

// The bridge span's direction (bits 0-3) and its lanes (bits 8-11) in word 8.
inline int32_t spannrichtung(const FELD& f) { return f.belegung() & 0xF; }
inline int32_t brueckenspuren(const FELD& f) { return (f.belegung() >> 8) & 0xF; }
inline void setze_brueckenspur(FELD& f, int32_t spur, bool an) {
    uint16_t w = f.belegung();
    const uint16_t bit = static_cast<uint16_t>((spur & 0xF) << 8);
    w = an ? static_cast<uint16_t>(w | bit) : static_cast<uint16_t>(w & ~bit);
    f.setze_belegung(w);
}
inline void setze_tunnelspur(FELD& f, int32_t spur, bool an) {
    if (spur == 1) f.setze(tunnelspur_1, an ? 1 : 0);
    if (spur == 2) f.setze(feld_bits::tunnel_belegt, an ? 1 : 0);
}
inline int32_t tunnelspur_belegt(int32_t x, int32_t y, int32_t spur) {
    return wege_netz != nullptr && auf_karte(x, y) ? wege_netz->pruefe_tunnelspur_belegt(x, y, spur) : 0;
}

// The three ports of a junction other than the way out: raised on entry,
// lowered (each only above 0) on leaving.
inline void belege_ports(int32_t knoten, int32_t aus) {
    NETZ_KNOTEN* k = wege_netz != nullptr ? wege_netz->hole_knoten(knoten) : nullptr;
    if (k == nullptr) return;
    for (int32_t p = 0; p < 4; ++p)
        if (p != aus && k->anschluss_belegt[p] < 255) k->anschluss_belegt[p] += 1;
}
inline void gib_ports_frei(int32_t knoten, int32_t aus) {
    NETZ_KNOTEN* k = wege_netz != nullptr ? wege_netz->hole_knoten(knoten) : nullptr;
    if (k == nullptr) return;
    for (int32_t p = 0; p < 4; ++p)
        if (p != aus && k->anschluss_belegt[p] > 0) k->anschluss_belegt[p] -= 1;
}

// The heading as seen in the current view rotation: 0..3 from the high
// nibble of the heading (north, east, south, west) turned by the rotation.
inline int32_t blickrichtung(const FAHRZEUG& f) {
    const int32_t d = f.fahrtrichtung >> 4;
    const int32_t index = d == 1 ? 0 : d == 2 ? 1 : d == 4 ? 2 : d == 8 ? 3 : 0;
    const int32_t r = spiel_daten != nullptr ? spiel_daten->rotation : 0;
    return (index + r) & 3;
}

// The ramp of a bridge hides a road vehicle driving up it from the step its
// heading in the view gives, and shows it again at step 15 of the cell
// after the bridge.
inline void verdecke_an_rampe(FAHRZEUG& f) {
    const int32_t k = blickrichtung(f);
    if (f.auf_bruecke == 1 && f.verdeckt == 0 && lies(f.x, f.y, feld_bits::brueckenende) == 1) {
        const int32_t ab = k == 0 ? 18 : k == 1 ? 17 : 20;
        if (f.schritt >= ab) f.verdeckt = 2;
    }
    if (f.auf_bruecke == 0 && f.verdeckt == 2 && lies(f.vorher_x, f.vorher_y, feld_bits::brueckenende) == 1 &&
        f.schritt == 15)
        f.verdeckt = 0;
}

}  // namespace lkw_feld
