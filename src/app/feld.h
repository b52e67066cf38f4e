// The map cell: 12 bytes whose bit layout is also the level file's, and the
// checked readings and writes of the 256 x 256 map. A cell outside the map
// reads as -2 (none) and is never written.
#pragma once
#include <cstdint>

// Where a field of the cell lies: byte, first bit, number of bits. The two
// 16-bit words (bytes 8-9 and 10-11) are little-endian.
struct FELD_BITS {
    uint8_t byte;
    uint8_t bit;
    uint8_t breite;
};

namespace feld_bits {
constexpr FELD_BITS teile_art{0, 0, 4};
constexpr FELD_BITS bruecke{0, 4, 1};
constexpr FELD_BITS baum{0, 5, 1};
constexpr FELD_BITS cursor{0, 6, 2};
constexpr FELD_BITS gleisr{1, 0, 4};
constexpr FELD_BITS hoehe{1, 4, 4};
constexpr FELD_BITS feldchange{2, 0, 1};
constexpr FELD_BITS wegtyp{2, 1, 3};
constexpr FELD_BITS teile_diff{2, 4, 4};
constexpr FELD_BITS tunnel_hoehe{3, 0, 4};
constexpr FELD_BITS belegt{3, 4, 2};
constexpr FELD_BITS cursorricht{3, 6, 1};
constexpr FELD_BITS brueckenende{3, 7, 1};
constexpr FELD_BITS tunnel{4, 0, 1};
constexpr FELD_BITS knoten{4, 1, 1};
constexpr FELD_BITS stadtnum{4, 2, 6};
constexpr FELD_BITS richtung{5, 0, 4};
constexpr FELD_BITS tportal{5, 4, 1};
constexpr FELD_BITS heben_senken{5, 5, 1};
constexpr FELD_BITS gebaeude{5, 6, 1};
constexpr FELD_BITS gebaude_change{5, 7, 1};
constexpr FELD_BITS wegteil{6, 0, 5};
constexpr FELD_BITS spieler{6, 5, 2};
constexpr FELD_BITS ende{6, 7, 1};
constexpr FELD_BITS tunnel_belegt{7, 0, 1};
constexpr FELD_BITS laenge{7, 1, 7};
}  // namespace feld_bits

struct FELD {
    uint8_t bytes[12];

    constexpr uint32_t lies(FELD_BITS f) const {
        return (static_cast<uint32_t>(bytes[f.byte]) >> f.bit) & ((1u << f.breite) - 1u);
    }
    constexpr void setze(FELD_BITS f, uint32_t wert) {
        const uint32_t maske = ((1u << f.breite) - 1u) << f.bit;
        bytes[f.byte] = static_cast<uint8_t>((bytes[f.byte] & ~maske) | ((wert << f.bit) & maske));
    }

    // Occupant word (bytes 8-9): read by the flags of bytes 0, 4 and 5.
    constexpr uint16_t belegung() const { return static_cast<uint16_t>(bytes[8] | (bytes[9] << 8)); }
    constexpr void setze_belegung(uint16_t w) {
        bytes[8] = static_cast<uint8_t>(w & 0xFF);
        bytes[9] = static_cast<uint8_t>(w >> 8);
    }
    constexpr uint16_t knotennummer() const { return static_cast<uint16_t>(bytes[10] | (bytes[11] << 8)); }
    constexpr void setze_knotennummer(uint16_t w) {
        bytes[10] = static_cast<uint8_t>(w & 0xFF);
        bytes[11] = static_cast<uint8_t>(w >> 8);
    }
    // Takes the way off the cell: piece, kind, exits of road and rail, the
    // node with its number and the lane marks.
    constexpr void loesche_weg() {
        setze(feld_bits::wegteil, 0);
        setze(feld_bits::wegtyp, 0);
        setze(feld_bits::richtung, 0);
        setze(feld_bits::gleisr, 0);
        setze(feld_bits::knoten, 0);
        setze_knotennummer(0);
        setze(feld_bits::belegt, 0);
    }

    // Building cell: bits 0-9 the building index, bits 10-15 the type.
    constexpr uint32_t geb_num() const { return belegung() & 0x3FFu; }
    constexpr uint32_t geb_typ() const { return belegung() >> 10; }
    // Town-house cell: bits 0-5.
    constexpr uint32_t stadtb() const { return belegung() & 0x3Fu; }
    // Tree cell: two tree pictures and the placement variant.
    constexpr uint32_t baum_b() const { return belegung() & 0x7Fu; }
    constexpr uint32_t baum_a() const { return (belegung() >> 7) & 0x7Fu; }
    constexpr uint32_t baum_lage() const { return belegung() >> 14; }
};
static_assert(sizeof(FELD) == 12, "a map cell is 12 bytes in memory and on file");

// Way kinds, as stored in a cell's `wegtyp` (0: no way). The first three
// are roads, the town street and the two the player builds; the last three
// are rails.
constexpr int32_t WEGTYP_STADTSTRASSE = 1;
constexpr int32_t WEGTYP_BUNDESSTRASSE = 2;
constexpr int32_t WEGTYP_ASPHALTSTRASSE = 3;
constexpr int32_t WEGTYP_SCHIENE = 4;
constexpr int32_t WEGTYP_MONORAIL = 5;
constexpr int32_t WEGTYP_SUPRALEITER = 6;

// The kinds of way by `wegtyp`: every range of kinds is asked here.
constexpr bool ist_strassenart(int32_t k) { return k >= WEGTYP_STADTSTRASSE && k <= WEGTYP_ASPHALTSTRASSE; }
constexpr bool ist_schienenart(int32_t k) { return k >= WEGTYP_SCHIENE && k <= WEGTYP_SUPRALEITER; }
// Any way at all.
constexpr bool ist_wegart(int32_t k) { return k >= WEGTYP_STADTSTRASSE && k <= WEGTYP_SUPRALEITER; }
// The kinds the player builds: every one but the town street, which only
// the towns lay.
constexpr bool ist_baubare_wegart(int32_t k) { return k >= WEGTYP_BUNDESSTRASSE && k <= WEGTYP_SUPRALEITER; }
// The pieces of a level crossing, the rail laid across a road cell.
constexpr bool ist_bahnuebergang(uint32_t wegteil) { return wegteil == 16 || wegteil == 17; }
// The ranges of the cell's fields that are narrower than their bits: a
// `wegteil` is a piece code 0..16 + 1 (0 no piece), a slope shape 0..14,
// and the trees of a cell stand in one of two placements.
constexpr uint32_t WEGTEIL_HOECHSTENS = 17;
constexpr uint32_t TEILE_DIFF_HOECHSTENS = 14;
constexpr uint32_t BAUM_LAGE_HOECHSTENS = 1;

constexpr int32_t KARTE_GROESSE = 256;
constexpr int32_t KARTE_ZELLEN = KARTE_GROESSE * KARTE_GROESSE;
constexpr int32_t KEIN_FELD = -2;

constexpr bool auf_karte(int32_t x, int32_t y) { return x >= 0 && x < KARTE_GROESSE && y >= 0 && y < KARTE_GROESSE; }
constexpr int32_t feld_index(int32_t x, int32_t y) { return (x << 8) + y; }

// Checked access to a map (the game's is SPIEL_DATEN::karte).
constexpr FELD* feld_bei(FELD* karte, int32_t x, int32_t y) {
    return auf_karte(x, y) ? &karte[feld_index(x, y)] : nullptr;
}
constexpr const FELD* feld_bei(const FELD* karte, int32_t x, int32_t y) {
    return auf_karte(x, y) ? &karte[feld_index(x, y)] : nullptr;
}

// Field reading: the value, or -2 outside the map.
constexpr int32_t lies_feld(const FELD* karte, int32_t x, int32_t y, FELD_BITS f) {
    const FELD* z = feld_bei(karte, x, y);
    return z ? static_cast<int32_t>(z->lies(f)) : KEIN_FELD;
}
constexpr int32_t lies_belegung(const FELD* karte, int32_t x, int32_t y) {
    const FELD* z = feld_bei(karte, x, y);
    return z ? static_cast<int32_t>(z->belegung()) : KEIN_FELD;
}
constexpr int32_t lies_knotennummer(const FELD* karte, int32_t x, int32_t y) {
    const FELD* z = feld_bei(karte, x, y);
    return z ? static_cast<int32_t>(z->knotennummer()) : KEIN_FELD;
}
// Single-cell writes: nothing happens outside the map.
constexpr void schreibe_feld(FELD* karte, int32_t x, int32_t y, FELD_BITS f, uint32_t wert) {
    if (FELD* z = feld_bei(karte, x, y)) z->setze(f, wert);
}
constexpr void schreibe_belegung(FELD* karte, int32_t x, int32_t y, uint16_t wert) {
    if (FELD* z = feld_bei(karte, x, y)) z->setze_belegung(wert);
}
constexpr void schreibe_knotennummer(FELD* karte, int32_t x, int32_t y, uint16_t wert) {
    if (FELD* z = feld_bei(karte, x, y)) z->setze_knotennummer(wert);
}

// The shared readings of a cell.
// Occupant number: -2 outside; 0 under trees or a bridge; the building
// index on a building cell or outside towns; the town-house id otherwise.
constexpr int32_t belegungsnummer(const FELD* karte, int32_t x, int32_t y) {
    const FELD* z = feld_bei(karte, x, y);
    if (!z) return KEIN_FELD;
    if (z->lies(feld_bits::baum) || z->lies(feld_bits::bruecke)) return 0;
    if (z->lies(feld_bits::stadtnum) == 0 || z->lies(feld_bits::gebaeude)) return static_cast<int32_t>(z->geb_num());
    return static_cast<int32_t>(z->stadtb());
}
// Town-house id: the house on a town cell, 0 for anything else.
constexpr int32_t stadthaus_id(const FELD* karte, int32_t x, int32_t y) {
    const FELD* z = feld_bei(karte, x, y);
    if (!z || z->lies(feld_bits::stadtnum) < 1 || z->lies(feld_bits::gebaeude) || z->lies(feld_bits::baum) ||
        z->lies(feld_bits::bruecke))
        return 0;
    return static_cast<int32_t>(z->stadtb());
}
// A road cell: a road kind with a piece on it. A road kind without a piece
// is a way still being laid, which nothing may join or drive on yet.
constexpr bool ist_strassenfeld(const FELD& f) {
    return ist_strassenart(static_cast<int32_t>(f.lies(feld_bits::wegtyp))) && f.lies(feld_bits::wegteil) != 0;
}
constexpr bool ist_strassenfeld(const FELD* karte, int32_t x, int32_t y) {
    const FELD* z = feld_bei(karte, x, y);
    return z != nullptr && ist_strassenfeld(*z);
}
// Rail kinds, and the level crossings on roads.
constexpr bool ist_schienenfeld(const FELD& f) {
    return f.lies(feld_bits::wegtyp) >= WEGTYP_SCHIENE || f.lies(feld_bits::wegteil) >= 16;
}
constexpr bool ist_schienenfeld(const FELD* karte, int32_t x, int32_t y) {
    const FELD* z = feld_bei(karte, x, y);
    return z != nullptr && ist_schienenfeld(*z);
}
constexpr bool ist_blockiert(const FELD* karte, int32_t x, int32_t y) {
    const int32_t n = belegungsnummer(karte, x, y);
    return n != 0 && n != KEIN_FELD;
}
