// The map cells' check eight cells at a time in AVX2's registers. The
// registers decide every field of a cell but two kinds: a bridge (its word
// and the flags that go with it) and a node number (its id against the
// network's). Cells of those kinds and every cell the registers find wrong
// are handed to the plain check of one cell, in the cells' order, so the
// first wrong cell and its reason are the plain way's.
#include "levels/karten_pruefung.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include "platform/format/datei_leser.h"
#include "app/feld.h"
#include "app/gebaeude_typ.h"
#include "platform/vektor_weg.h"

#include <immintrin.h>

VEKTOR_CODE_AVX2

namespace {

// Where the fields lie in a cell's three little-endian words.
constexpr int32_t WEGTYP_BITS = 7 << 17;         // word 0: byte 2, bits 1..3
constexpr int32_t TEILE_DIFF_BITS = 15 << 20;    // word 0: byte 2, bits 4..7
constexpr int32_t BRUECKE_BIT = 1 << 4;          // word 0: byte 0, bit 4
constexpr int32_t BRUECKENENDE_BIT = INT32_MIN;  // word 0: byte 3, bit 7
constexpr uint8_t KNOTEN_BIT = 1 << 1;           // byte 4, bit 1
// Word 2 holds the word of bytes 8-9 in bits 0-15 and the node number
// above. Its bit 15 is the high bit of a building's type and of the trees'
// placement: a type of 32 or more is beyond the table, a placement of 2 or
// 3 is none.
constexpr int32_t BIT_15 = 1 << 15;
static_assert(ANZAHL_GEBAEUDE_TYPEN == 32, "the types beyond the table are those with the high bit of the six");

// A node number the registers let pass: one the network holds, with its
// mark. Asked only of cells without anything else to look at.
inline bool knoten_gut(const uint8_t* z, const std::bitset<KNOTEN_TABELLE>& ids) {
    const uint32_t k = le_u16(z + 10);
    return k < static_cast<uint32_t>(KNOTEN_TABELLE) && ids[k] && (z[4] & KNOTEN_BIT) != 0;
}

// The first of eight cells with a reason, or -1: the cells of `ansehen`
// (bit c for cell c) in order, those without a bit in `hart` only for their
// node number.
int32_t erste_falsche(const uint8_t* z, uint32_t ansehen, uint32_t hart, const std::bitset<KNOTEN_TABELLE>& ids,
                      const char*& fehler) {
    for (; ansehen != 0; ansehen &= ansehen - 1) {
        const int32_t c = __builtin_ctz(ansehen);
        const uint8_t* zelle = z + 12 * c;
        if (((hart >> c) & 1u) == 0 && knoten_gut(zelle, ids)) continue;
        fehler = zellenfehler(zelle, ids);
        if (fehler != nullptr) return c;
    }
    return -1;
}

// Bit c for each cell c whose lane is not zero, from lanes that hold the
// cells 0, 3, 6, 1, 4, 7, 2, 5 (an order that is its own inverse).
inline uint32_t zellen_nicht_null(__m256i v, __m256i ordnung) {
    const __m256i null = _mm256_setzero_si256();
    const __m256i gleich_null = _mm256_cmpeq_epi32(_mm256_permutevar8x32_epi32(v, ordnung), null);
    return ~static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(gleich_null))) & 0xFFu;
}

// From cell i on, steps of eight cells up to the first step with a cell to
// look at alone: its first cell, with the cells to look at (`ansehen`) and
// those among them for more than their node number (`hart`); `anzahl` when
// there is none. The town numbers of the steps gone through are gathered in
// `staedte`. Kept apart from the looks at single cells, whose calls would
// take the registers that the steps keep their constants in.
__attribute__((noinline)) int32_t suche_schritt(const uint8_t* zellen, int32_t i, int32_t anzahl,
                                                const std::bitset<KNOTEN_TABELLE>& ids, __m256i& staedte,
                                                uint32_t& ansehen, uint32_t& hart) {
    // Eight cells are 24 words in three registers. Word j of cell c is word
    // 3c + j of the run: the lanes that hold word j are blended together
    // from the three. Word 0's lanes then hold the cells in the order
    // `ordnung0`, and words 1 and 2 are put in the same order.
    const __m256i ordnung0 = _mm256_setr_epi32(0, 3, 6, 1, 4, 7, 2, 5);
    const __m256i ordnung1 = _mm256_permutevar8x32_epi32(_mm256_setr_epi32(1, 4, 7, 2, 5, 0, 3, 6), ordnung0);
    const __m256i ordnung2 = _mm256_permutevar8x32_epi32(_mm256_setr_epi32(2, 5, 0, 3, 6, 1, 4, 7), ordnung0);
    const __m256i wegtyp = _mm256_set1_epi32(WEGTYP_BITS), teile_diff = _mm256_set1_epi32(TEILE_DIFF_BITS);
    const __m256i brueckenbits = _mm256_set1_epi32(BRUECKE_BIT | BRUECKENENDE_BIT);
    const __m256i wegteil_hoechstens = _mm256_set1_epi32(static_cast<int32_t>(WEGTEIL_HOECHSTENS));
    const __m256i bit15 = _mm256_set1_epi32(BIT_15);
    const __m256i eins = _mm256_set1_epi64x(1), null = _mm256_setzero_si256();
    __m256i st = staedte;

    for (; i < anzahl; i += 8) {
        const uint8_t* z = zellen + 12 * static_cast<size_t>(i);
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(z));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(z + 32));
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(z + 64));
        const __m256i w0 = _mm256_blend_epi32(_mm256_blend_epi32(a, b, 0x92), c, 0x24);
        const __m256i w1 = _mm256_permutevar8x32_epi32(_mm256_blend_epi32(_mm256_blend_epi32(a, b, 0x24), c, 0x49),
                                                       ordnung1);
        const __m256i w2 = _mm256_permutevar8x32_epi32(_mm256_blend_epi32(_mm256_blend_epi32(a, b, 0x49), c, 0x92),
                                                       ordnung2);

        // Town numbers (bits 2-7 of word 1) as shift counts of 64-bit
        // lanes, the even and the odd words' apart.
        const __m256i stadt_gerade = _mm256_srli_epi64(_mm256_slli_epi64(w1, 56), 58);
        const __m256i stadt_ungerade = _mm256_srli_epi64(_mm256_slli_epi64(w1, 24), 58);
        st = _mm256_or_si256(
            st, _mm256_or_si256(_mm256_sllv_epi64(eins, stadt_gerade), _mm256_sllv_epi64(eins, stadt_ungerade)));

        // Non-zero in a lane whose cell is wrong or must be looked at alone:
        // a way kind of 7, a slope shape of 15, a piece above 17, any bridge
        // flag, a building cell (not under trees) without a number, and bit
        // 15 of word 2 under trees or a building.
        const __m256i wegtyp_7 = _mm256_cmpeq_epi32(_mm256_and_si256(w0, wegtyp), wegtyp);
        const __m256i hangform_15 = _mm256_cmpeq_epi32(_mm256_and_si256(w0, teile_diff), teile_diff);
        const __m256i teil = _mm256_srli_epi32(_mm256_slli_epi32(w1, 11), 27);
        const __m256i teil_zu_hoch = _mm256_cmpgt_epi32(teil, wegteil_hoechstens);
        const __m256i bruecke = _mm256_and_si256(w0, brueckenbits);
        // The tree flag (bit 5 of word 0) and the building flag (bit 14 of
        // word 1) moved to bit 15.
        const __m256i baum = _mm256_slli_epi32(w0, 10), gebaeude = _mm256_slli_epi32(w1, 1);
        const __m256i ohne_nummer = _mm256_cmpeq_epi32(_mm256_slli_epi32(w2, 22), null);
        const __m256i geb_oder_baum = _mm256_or_si256(
            _mm256_and_si256(_mm256_andnot_si256(baum, gebaeude), ohne_nummer),
            _mm256_and_si256(_mm256_or_si256(baum, gebaeude), w2));
        const __m256i h = _mm256_or_si256(
            _mm256_or_si256(_mm256_or_si256(wegtyp_7, hangform_15), _mm256_or_si256(teil_zu_hoch, bruecke)),
            _mm256_and_si256(geb_oder_baum, bit15));
        // A node number: bits 16-31 of word 2.
        const __m256i an = _mm256_or_si256(h, _mm256_srli_epi32(w2, 16));
        if (_mm256_testz_si256(an, an)) continue;
        // Steps whose only cells to look at are good node numbers, the most
        // common of those, go on here.
        if (_mm256_testz_si256(h, h)) {
            uint32_t knoten = zellen_nicht_null(an, ordnung0);
            while (knoten != 0 && knoten_gut(z + 12 * __builtin_ctz(knoten), ids)) knoten &= knoten - 1;
            if (knoten == 0) continue;
        }
        ansehen = zellen_nicht_null(an, ordnung0);
        hart = zellen_nicht_null(h, ordnung0);
        break;
    }
    staedte = st;
    return i;
}

}  // namespace

const char* pruefe_zellen_avx2(const uint8_t* zellen, int32_t anzahl, const std::bitset<KNOTEN_TABELLE>& ids,
                               uint64_t& stadtbits, int32_t& stelle) {
    __m256i staedte = _mm256_setzero_si256();
    for (int32_t i = 0;; i += 8) {
        uint32_t ansehen = 0, hart = 0;
        i = suche_schritt(zellen, i, anzahl, ids, staedte, ansehen, hart);
        if (i >= anzahl) break;
        const char* fehler = nullptr;
        const int32_t c = erste_falsche(zellen + 12 * static_cast<size_t>(i), ansehen, hart, ids, fehler);
        if (c >= 0) {
            stelle = i + c;
            return fehler;
        }
    }
    const __m128i teil = _mm_or_si128(_mm256_castsi256_si128(staedte), _mm256_extracti128_si256(staedte, 1));
    stadtbits |= static_cast<uint64_t>(_mm_cvtsi128_si64(teil)) | static_cast<uint64_t>(_mm_extract_epi64(teil, 1));
    return nullptr;
}

VEKTOR_CODE_ENDE

#endif
