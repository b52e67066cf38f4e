// The map cells' check in plain code, the one cell's reasons that both ways
// report, and the choice of the way.
#include "levels/karten_pruefung.h"

#include "platform/format/datei_leser.h"
#include "app/feld.h"
#include "app/gebaeude_typ.h"
#include "platform/vektor_weg.h"
#include "tracks/wege_netz.h"

#include <cstring>

namespace {

// A cell is looked at as three little-endian words. Four cells at a time
// are asked first whether any of them needs a look at all (a way kind of 7,
// a piece above 17, a slope shape of 15, trees in a third placement, a
// bridge, a tunnel portal, a building, a node number), so that a run of
// common cells costs one test.
constexpr uint32_t WEGTYP_BITS = 7u << 17;       // byte 2, bits 1..3
constexpr uint32_t TEILE_DIFF_BITS = 15u << 20;  // byte 2, bits 4..7
constexpr uint32_t BRUECKE_BIT = 1u << 4;        // byte 0, bit 4
constexpr uint32_t BAUM_BIT = 1u << 5;           // byte 0, bit 5
constexpr uint32_t BRUECKENENDE_BIT = 1u << 31;  // byte 3, bit 7
constexpr uint32_t TPORTAL_BIT = 1u << 12;       // byte 5, bit 4
constexpr uint32_t GEBAEUDE_BIT = 1u << 14;      // byte 5, bit 6
constexpr uint32_t WEGTEIL_BITS = 31u << 16;     // byte 6, bits 0..4

// Non-zero when the cell needs a look. A field at its top value carries
// into the bit above it: a way kind of 7 into bit 20, a slope shape of 15
// into bit 24, a piece of 18 or more (with 14 added) into bit 21 of the
// second word. Trees need a look only in placement 2 or 3 (bit 15 of the
// word).
uint32_t auffaellig(const uint8_t* z) {
    const uint32_t w0 = le_u32(z), w1 = le_u32(z + 4), w2 = le_u32(z + 8);
    return (((w0 & WEGTYP_BITS) + (1u << 17)) & (1u << 20)) | (((w0 & TEILE_DIFF_BITS) + (1u << 20)) & (1u << 24)) |
           (((w1 & WEGTEIL_BITS) + (14u << 16)) & (1u << 21)) | (((w0 & BAUM_BIT) << 10) & w2) |
           (w0 & (BRUECKE_BIT | BRUECKENENDE_BIT)) | (w1 & (TPORTAL_BIT | GEBAEUDE_BIT)) | (w2 & 0xFFFF0000u);
}

}  // namespace

const char* zellenfehler(const uint8_t* z, const std::bitset<KNOTEN_TABELLE>& ids) {
    FELD f;
    std::memcpy(f.bytes, z, sizeof f.bytes);
    if (f.lies(feld_bits::wegtyp) > static_cast<uint32_t>(WEGTYP_SUPRALEITER)) return "Karte: Wegart ausserhalb 0..6";
    if (f.lies(feld_bits::wegteil) > WEGTEIL_HOECHSTENS) return "Karte: Wegteil ausserhalb 0..17";
    if (f.lies(feld_bits::teile_diff) > TEILE_DIFF_HOECHSTENS) return "Karte: Hangform ausserhalb 0..14";
    const bool baum = f.lies(feld_bits::baum) != 0, bruecke = f.lies(feld_bits::bruecke) != 0;
    if (f.lies(feld_bits::gebaeude) && !baum && !bruecke) {
        if (f.geb_num() == 0) return "Karte: Geb\xE4udefeld ohne Geb\xE4udenummer";
        // The type table keeps one place more than there are types; no
        // builder puts a cell on that empty place, and its record is blank.
        if (f.geb_typ() >= static_cast<uint32_t>(ANZAHL_GEBAEUDE_TYPEN))
            return "Karte: Geb\xE4udetyp ausserhalb der Tabelle";
    }
    if (baum && f.baum_lage() > BAUM_LAGE_HOECHSTENS) return "Karte: Baumlage ausserhalb 0..1";
    if (f.lies(feld_bits::brueckenende) && !bruecke)
        return "Karte: Br\xFC"
               "ckenende ohne Br\xFC"
               "cke";
    // A tunnel and a bridge never meet at a portal: each is built only
    // where no way lies, and a span only over flat land.
    if (bruecke && f.lies(feld_bits::tportal))
        return "Karte: Tunnelportal auf einer Br\xFC"
               "cke";
    if (bruecke && !brueckenwort_gueltig(f))
        return "Karte: Br\xFC"
               "ckenteil oder Br\xFC"
               "ckenweg unbekannt";
    const uint32_t k = f.knotennummer();
    if (k != 0 && (k >= KNOTEN_TABELLE || !ids.test(k))) return "Karte: Knotennummer ohne Knoten";
    // A cell keeps a node number only with its node mark: every way update
    // sets the mark where it finds a number.
    if (k != 0 && !f.lies(feld_bits::knoten)) return "Karte: Knotennummer ohne Knotenmerker";
    return nullptr;
}

const char* pruefe_zellen_einfach(const uint8_t* zellen, int32_t anzahl, const std::bitset<KNOTEN_TABELLE>& ids,
                                  uint64_t& stadtbits, int32_t& stelle) {
    uint64_t staedte = 0;
    for (int32_t i = 0; i < anzahl; i += 4) {
        const uint8_t* z = zellen + 12 * static_cast<size_t>(i);
        staedte |= (uint64_t{1} << (z[4] >> 2)) | (uint64_t{1} << (z[16] >> 2)) | (uint64_t{1} << (z[28] >> 2)) |
                   (uint64_t{1} << (z[40] >> 2));
        if ((auffaellig(z) | auffaellig(z + 12) | auffaellig(z + 24) | auffaellig(z + 36)) == 0) continue;
        for (int32_t j = 0; j < 4; ++j) {
            if (const char* fehler = zellenfehler(z + 12 * j, ids)) {
                stelle = i + j;
                return fehler;
            }
        }
    }
    stadtbits |= staedte;
    return nullptr;
}

const char* pruefe_zellen(const uint8_t* zellen, int32_t anzahl, const std::bitset<KNOTEN_TABELLE>& ids,
                          uint64_t& stadtbits, int32_t& stelle) {
#if defined(__x86_64__) && defined(__GNUC__)
    // A processor with AVX-512 takes the AVX2 build as well: with it the
    // load of a full world is already no slower than before the cells were
    // checked field by field, and the pass waits on the memory about as
    // long as on its steps.
    if (vektor_weg_erlaubt(VEKTOR_WEG::AVX2)) return pruefe_zellen_avx2(zellen, anzahl, ids, stadtbits, stelle);
#endif
    return pruefe_zellen_einfach(zellen, anzahl, ids, stadtbits, stelle);
}
