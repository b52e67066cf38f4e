// The stock arithmetic: exact fractions, reduced after every change.
#include "buildings/lagerplatz.h"

#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/produkt.h"

#include <cstdint>

namespace {
// rest * grenze can pass 64 bits before the division.
__extension__ using breit = __int128;
}  // namespace

// Euclid's algorithm: 12 and 18 run through (18, 12), (12, 6) and (6, 0) to 6. With one side 0 the
// other comes back, so an empty stock 0/8 reduces to 0/1.
int64_t berechne_ggt_64(int64_t a, int64_t b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        const int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

int32_t berechne_ggt(int32_t a, int32_t b) { return static_cast<int32_t>(berechne_ggt_64(a, b)); }

int64_t berechne_kgv(int64_t a, int64_t b) {
    if (a == 0 || b == 0) return 0;
    const int64_t g = berechne_ggt_64(a, b);
    // Dividing before multiplying keeps the intermediate no larger than the result: 4 and 6 give 4
    // / 2 * 6 = 12.
    return a / g * b;
}

void LAGERPLATZ::setze_bruch(int64_t z, int64_t n) {
    if (n < 1) n = 1;
    if (z < 0) z = 0;
    const int64_t g = berechne_ggt_64(z, n);
    if (g >= 2) {
        z /= g;
        n /= g;
    }
    if (z > INT32_MAX || n > INT32_MAX) {
        // Rounded down onto the bounded divisor: whole units stay, the
        // fraction loses what lies below 1 / LAGER_NENNER_GRENZE.
        const int64_t ganz = z / n;
        const int64_t rest = z % n;
        // Halving the divisor trades precision for range. The limit for whole units is 2046 at 1
        // << 20 and 4094 at 1 << 19, so a stock of 5000 settles at 1 << 18, where up to 8190 fit.
        int64_t grenze = LAGER_NENNER_GRENZE;
        while (grenze > 1 && ganz > (INT32_MAX - grenze) / grenze) grenze /= 2;
        const int64_t teil = static_cast<int64_t>(static_cast<breit>(rest) * grenze / n);
        int64_t neu_z = ganz * grenze + teil;
        // Takes effect only when the whole units exceed 32 bits even at divisor 1.
        if (neu_z > INT32_MAX) neu_z = INT32_MAX;
        z = neu_z;
        n = grenze;
        const int64_t g2 = berechne_ggt_64(z, n);
        if (g2 >= 2) {
            z /= g2;
            n /= g2;
        }
    }
    zaehler = static_cast<int32_t>(z);
    nenner = static_cast<int32_t>(n);
}

bool LAGERPLATZ::entnimm(int32_t a, int32_t d) {
    if (d < 1 || a < 0) return zaehler == 0;
    const int64_t n = nenner > 0 ? nenner : 1;
    // Taking 1/3 from 5/2: 5 * 3 / 2 = 7 thirds, less 1 leaves 6/3, stored as 2/1. Nothing is lost
    // when d is a multiple of the old divisor.
    int64_t z = static_cast<int64_t>(zaehler) * d / n - a;
    if (z < 0) z = 0;
    setze_bruch(z, d);
    return zaehler == 0;
}

int32_t LAGERPLATZ::lagere_ein(int32_t a, int32_t d) {
    if (d < 1 || a < 0) return 0;
    const int64_t n = nenner > 0 ? nenner : 1;
    const int64_t l = berechne_kgv(n, d);
    // Adding 1/3 to 1/2: l is 6, the addition is 1 * 2 = 2 sixths, and 1 * 3 + 2 gives 5/6.
    const int64_t zugang = static_cast<int64_t>(a) * (l / d);
    setze_bruch(static_cast<int64_t>(zaehler) * (l / n) + zugang, l);
    return zugang > INT32_MAX ? INT32_MAX : static_cast<int32_t>(zugang);
}

void LAGERPLATZ::kuerze() {
    const int32_t g = berechne_ggt(zaehler, nenner);
    if (g >= 2) {
        zaehler /= g;
        nenner /= g;
    }
}

bool LAGERPLATZ::speichere(DATEI_SCHREIBER& s) const {
    const bool a = s.schreibe_i32(produkt);
    const bool b = s.schreibe_i32(zaehler);
    const bool c = s.schreibe_i32(nenner);
    return a && b && c;
}

bool LAGERPLATZ::lade(DATEI_LESER& l) {
    // Product, numerator and denominator in one read.
    int32_t w[3];
    // The slot changes only after both the read and the check succeed.
    if (!l.lies_i32_feld(w, 3) || !gueltig(w[0], w[1], w[2])) return false;
    produkt = w[0];
    zaehler = w[1];
    nenner = w[2];
    return true;
}

bool LAGERPLATZ::gueltig(int32_t p, int32_t z, int32_t n) {
    if (p == -1) return z >= 0 && n >= 0;
    return p >= 0 && p < ANZAHL_PRODUKTE && z >= 0 && n >= 1;
}

bool LAGERPLATZ::pruefe(DATEI_LESER& l) {
    LAGERPLATZ probe;
    return probe.lade(l);
}
