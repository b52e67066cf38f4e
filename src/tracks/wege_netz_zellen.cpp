// Read-only questions about one way cell: the exits a vehicle kind may use,
// the stored exits, the lane a road vehicle drives in, the tunnel lanes.
#include "app/spiel_daten.h"
#include "tracks/wege_netz.h"

namespace {

const FELD* zelle(int32_t x, int32_t y) { return feld_bei(spiel_daten->karte, x, y); }

// Exits by `wegteil` 0..17 for road kinds, kind 4 and kinds 5 and 6; -1
// where a road's T-piece or crossing decides by its stored exits.
struct AUSFAHRT_ZEILE {
    int8_t strasse;
    int8_t schiene;
    int8_t schwebend;  // monorail and superconductor
};
constexpr AUSFAHRT_ZEILE AUSFAHRTEN[18] = {
    {0, 0, 0},     // 0 no piece
    {5, 5, 5},     // 1 straight N-S
    {10, 10, 10},  // 2 straight E-W
    {-1, 14, 14},  // 3 T closed north
    {-1, 7, 7},    // 4 T closed west
    {-1, 13, 13},  // 5 T closed east
    {-1, 11, 11},  // 6 T closed south
    {3, 3, 3},     // 7 curve N-E
    {12, 12, 12},  // 8 curve S-W
    {6, 6, 6},     // 9 curve E-S
    {9, 9, 9},     // 10 curve N-W
    {-1, 15, 15},  // 11 crossing
    {5, 5, 5},     // 12 ramp N-S
    {10, 10, 10},  // 13 ramp E-W
    {10, 10, 10},  // 14 ramp E-W
    {5, 5, 5},     // 15 ramp N-S
    {5, 10, 0},    // 16 level crossing, road N-S
    {10, 5, 0},    // 17 level crossing, road E-W
};

// A road T-piece or crossing whose stored exits are incomplete (a way being
// built or demolished next to it) offers only what is really there.
int32_t strassen_ausfahrten_nach_richtung(int32_t teil, int32_t r) {
    switch (teil) {
        case 3: return r == 14 ? 14 : (r == 2 || r == 8) ? 10 : r == 4 ? 6 : 0;
        case 4: return r == 7 ? 7 : (r == 1 || r == 4) ? 5 : r == 2 ? 6 : 0;
        case 5: return r == 13 ? 13 : (r == 1 || r == 4) ? 5 : r == 8 ? 12 : 0;
        case 6: return r == 11 ? 11 : (r == 2 || r == 8) ? 10 : r == 1 ? 3 : 0;
        case 11: return (r == 1 || r == 4) ? 5 : (r == 2 || r == 8) ? 10 : 15;
        default: return 0;
    }
}

// The heading on which a vehicle takes lane 2 (the other headings lane 1);
// 0 where the lane is not fixed.
int32_t spur2_nach_teil(int32_t teil) {
    switch (teil) {
        case 1:
        case 7:
        case 12:
        case 15:
        case 16: return 1;
        case 2:
        case 8:
        case 10:
        case 13:
        case 14:
        case 17: return 8;
        case 9: return 4;
        default: return 0;
    }
}
int32_t spur2_nach_richtung(int32_t r) {
    switch (r) {
        case 1:
        case 3:
        case 4:
        case 5: return 1;
        case 2:
        case 8:
        case 9:
        case 10:
        case 12: return 8;
        case 6: return 4;
        default: return 0;
    }
}

}  // namespace

int32_t WEGE_NETZ::hole_ausfahrten(int32_t x, int32_t y, int32_t art) const {
    const FELD* f = zelle(x, y);
    if (f == nullptr) return 0;
    const int32_t typ = static_cast<int32_t>(f->lies(feld_bits::wegtyp));
    const int32_t teil = static_cast<int32_t>(f->lies(feld_bits::wegteil));
    if (teil > 17) return 0;
    const AUSFAHRT_ZEILE& z = AUSFAHRTEN[teil];
    if (ist_strassenart(art)) {
        if (typ > WEGTYP_ASPHALTSTRASSE) return 0;
        if (z.strasse < 0)
            return strassen_ausfahrten_nach_richtung(teil, static_cast<int32_t>(f->lies(feld_bits::richtung)));
        return z.strasse;
    }
    if (art == WEGTYP_SCHIENE)
        return (typ == WEGTYP_SCHIENE || ist_bahnuebergang(static_cast<uint32_t>(teil))) ? z.schiene : 0;
    if (art == WEGTYP_MONORAIL || art == WEGTYP_SUPRALEITER) return typ == art ? z.schwebend : 0;
    return 0;
}

int32_t WEGE_NETZ::hole_gespeicherte_ausfahrten(int32_t x, int32_t y, int32_t art, int32_t unbenutzt) const {
    (void)unbenutzt;
    const FELD* f = zelle(x, y);
    if (f == nullptr) return 0;
    const bool schiene = art >= WEGTYP_SCHIENE;
    int32_t m = static_cast<int32_t>(f->lies(schiene ? feld_bits::gleisr : feld_bits::richtung));
    const uint32_t teil = f->lies(feld_bits::wegteil);
    if (teil == 16) m = schiene ? 10 : 5;
    if (teil == 17) m = schiene ? 5 : 10;
    if (f->lies(feld_bits::tportal)) {
        const uint32_t t = f->lies(feld_bits::teile_diff);
        if (t == 1 || t == 3) m = 5;
        if (t == 2 || t == 4) m = 10;
    }
    return m;
}

int32_t WEGE_NETZ::hole_fahrspur(int32_t x, int32_t y, int32_t kurs) const {
    const FELD* f = zelle(x, y);
    if (f == nullptr) return 0;
    const uint32_t typ = f->lies(feld_bits::wegtyp);
    if (ist_schienenart(static_cast<int32_t>(typ))) return 0;
    const int32_t teil = static_cast<int32_t>(f->lies(feld_bits::wegteil));
    int32_t spur2 = spur2_nach_teil(teil);
    if (spur2 == 0) {
        spur2 = spur2_nach_richtung(static_cast<int32_t>(f->lies(feld_bits::richtung)));
        if (spur2 == 0) return 0;
    }
    return kurs == spur2 ? 2 : 1;
}

int32_t WEGE_NETZ::pruefe_tunnelspur_belegt(int32_t x, int32_t y, int32_t spur) const {
    const FELD* f = zelle(x, y);
    if (f == nullptr) return 0;
    if (spur == 1) return static_cast<int32_t>(f->lies(feld_bits::gebaude_change));
    if (spur == 2) return static_cast<int32_t>(f->lies(feld_bits::tunnel_belegt));
    return 0;
}
