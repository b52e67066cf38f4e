// A stock slot of a building: exactly zaehler / nenner units of one product,
// with the divisor arithmetic every stock shares.
#pragma once
#include <cstdint>

class DATEI_LESER;
class DATEI_SCHREIBER;

// Greatest common divisor of two non-negative numbers; (0, 0) gives 0.
int32_t berechne_ggt(int32_t a, int32_t b);
int64_t berechne_ggt_64(int64_t a, int64_t b);
// Least common multiple; 0 when either is 0. Worked in 64 bits: two 31-bit
// divisors can have a multiple far beyond 32 bits, and a terminal with many
// sources multiplies several of them together.
int64_t berechne_kgv(int64_t a, int64_t b);

// The divisor a stock falls back to when its exact fraction would leave 32
// bits: the amount is rounded down onto it, so a long run of odd portions can
// never overflow a slot; the loss is below one part in a million of a unit.
constexpr int32_t LAGER_NENNER_GRENZE = 1 << 20;

struct LAGERPLATZ {
    int32_t produkt = -1;  // -1: the slot is free
    int32_t zaehler = 0;
    int32_t nenner = 1;

    static constexpr int32_t GROESSE = 12;  // bytes in a level file

    // Whole units held (the fraction truncated); 0 for a slot without a divisor.
    int32_t ganze() const { return nenner > 0 ? zaehler / nenner : 0; }
    // The whole units, with the exact fraction handed out in (z, n).
    int32_t bestand(int32_t& z, int32_t& n) const {
        z = zaehler;
        n = nenner;
        return ganze();
    }
    // Takes a / d units: the stock is brought to the divisor d (truncating),
    // a is subtracted, the fraction reduced. Never below 0: a request beyond
    // the stock empties the slot. A divisor below 1 takes nothing. True when
    // the slot is empty afterwards.
    bool entnimm(int32_t a, int32_t d);
    // Puts a / d units in (nothing for a divisor below 1 or a negative a);
    // answers a in units of the common divisor, a * L / d.
    int32_t lagere_ein(int32_t a, int32_t d);
    // Divides both by their common divisor when it is 2 or more.
    void kuerze();
    // An emptied slot gives its product up.
    void gib_frei() {
        produkt = -1;
        nenner = 1;
    }
    // Sets the slot from a 64-bit fraction, reduced, and rounded down to
    // LAGER_NENNER_GRENZE when either part would leave 32 bits.
    void setze_bruch(int64_t z, int64_t n);

    bool speichere(DATEI_SCHREIBER& s) const;
    bool lade(DATEI_LESER& l);
    // Reads one slot and checks it: a free slot or a product 0..43 with a
    // numerator of 0 or more and a divisor of 1 or more; a free slot may keep
    // {0, 0} (a warehouse slot never used).
    static bool pruefe(DATEI_LESER& l);
    static bool gueltig(int32_t produkt, int32_t zaehler, int32_t nenner);
};
