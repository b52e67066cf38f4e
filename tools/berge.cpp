// The mountain stamps: irregular lowlands, hills and mountains built from a
// few overlapping bumps and a soft noise, then smoothed so that no two
// neighbouring heights differ by more than one step.
#include "berge.h"

#include "platform/format/datei_schreiber.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

// A small random source of our own, so the same data set comes out of every
// standard library.
class ZUFALL {
public:
    explicit ZUFALL(uint64_t saat) : zustand_(saat) {}
    uint64_t naechste() {
        uint64_t z = (zustand_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double zahl() { return static_cast<double>(naechste() >> 11) * (1.0 / 9007199254740992.0); }
    double zahl(double von, double bis) { return von + (bis - von) * zahl(); }
    int32_t ganz(int32_t von, int32_t bis) {  // von..bis inclusive
        return von + static_cast<int32_t>(naechste() % static_cast<uint64_t>(bis - von + 1));
    }

private:
    uint64_t zustand_;
};

// What a kind looks like: its highest height, the range of its sides, how
// many stamps of it each file holds and whether its top is a broad plateau
// (lowlands) or a peak.
struct ART_FORM {
    int32_t art;
    int32_t gipfel;
    int32_t seite_min, seite_max;
    int32_t anzahl;
    bool hochebene;
};
constexpr ART_FORM ART_FORMEN[7] = {
    {1, 2, 32, 62, 8, true},     // wide lowlands: the land itself
    {2, 3, 22, 40, 8, true},     // low rises on the land
    {3, 4, 18, 34, 7, false},    // hills
    {5, 6, 20, 36, 7, false},    // high hills
    {8, 9, 26, 44, 6, false},    // mountains
    {11, 12, 30, 48, 5, false},  // high mountains
    {14, 14, 36, 54, 4, false},  // peaks
};

// A soft noise field: random values on a coarse grid, blended between.
class RAUSCHEN {
public:
    RAUSCHEN(ZUFALL& z, int32_t breite, int32_t tiefe, int32_t raster)
        : raster_(raster), spalten_(breite / raster + 2), zeilen_(tiefe / raster + 2) {
        werte_.resize(static_cast<size_t>(spalten_ * zeilen_));
        for (double& w : werte_) w = z.zahl(-1.0, 1.0);
    }
    double bei(int32_t a, int32_t b) const {
        const double fa = static_cast<double>(a) / raster_, fb = static_cast<double>(b) / raster_;
        const int32_t ia = static_cast<int32_t>(fa), ib = static_cast<int32_t>(fb);
        const double ta = glatt(fa - ia), tb = glatt(fb - ib);
        const double w00 = wert(ia, ib), w10 = wert(ia + 1, ib), w01 = wert(ia, ib + 1), w11 = wert(ia + 1, ib + 1);
        return (w00 * (1 - ta) + w10 * ta) * (1 - tb) + (w01 * (1 - ta) + w11 * ta) * tb;
    }

private:
    static double glatt(double t) { return t * t * (3.0 - 2.0 * t); }
    double wert(int32_t a, int32_t b) const { return werte_[static_cast<size_t>(a * zeilen_ + b)]; }
    int32_t raster_, spalten_, zeilen_;
    std::vector<double> werte_;
};

// No height may stand more than one step above any of its eight neighbours,
// and the rim at most at 1: then the stamp meets the land around it (and any
// other stamp) without a cliff. Heights only ever come down.
void glaette(BERG_STEMPEL& s) {
    auto h = [&](int32_t a, int32_t b) -> uint8_t& { return s.hoehen[static_cast<size_t>(a * s.tiefe + b)]; };
    for (int32_t a = 0; a < s.breite; ++a)
        for (int32_t b = 0; b < s.tiefe; ++b)
            if (a == 0 || b == 0 || a == s.breite - 1 || b == s.tiefe - 1) h(a, b) = std::min<uint8_t>(h(a, b), 1);
    bool geaendert = true;
    while (geaendert) {
        geaendert = false;
        for (int32_t a = 0; a < s.breite; ++a) {
            for (int32_t b = 0; b < s.tiefe; ++b) {
                for (int32_t da = -1; da <= 1; ++da) {
                    for (int32_t db = -1; db <= 1; ++db) {
                        const int32_t na = a + da, nb = b + db;
                        if (na < 0 || nb < 0 || na >= s.breite || nb >= s.tiefe) continue;
                        if (h(a, b) > h(na, nb) + 1) {
                            h(a, b) = static_cast<uint8_t>(h(na, nb) + 1);
                            geaendert = true;
                        }
                    }
                }
            }
        }
    }
}

BERG_STEMPEL erzeuge_stempel(const ART_FORM& form, ZUFALL& z) {
    BERG_STEMPEL s;
    s.art = form.art;
    s.breite = z.ganz(form.seite_min, form.seite_max);
    // Mostly longish shapes, in either direction.
    s.tiefe = std::clamp(static_cast<int32_t>(s.breite * z.zahl(0.6, 1.4)), form.seite_min, form.seite_max);
    s.hoehen.assign(static_cast<size_t>(s.breite * s.tiefe), 0);

    // A few bumps: the first carries the summit, the others make shoulders,
    // side ridges and the ragged outline.
    struct BUCKEL {
        double a, b, ra, rb, hoehe;
    };
    const int32_t buckel_zahl = z.ganz(2, 5);
    std::vector<BUCKEL> buckel;
    for (int32_t i = 0; i < buckel_zahl; ++i) {
        BUCKEL k;
        k.a = z.zahl(0.3, 0.7) * s.breite;
        k.b = z.zahl(0.3, 0.7) * s.tiefe;
        k.ra = z.zahl(0.25, 0.5) * s.breite;
        k.rb = z.zahl(0.25, 0.5) * s.tiefe;
        k.hoehe = (i == 0 ? 1.0 : z.zahl(0.45, 0.9)) * (form.gipfel + 0.6);
        buckel.push_back(k);
    }
    const RAUSCHEN grob(z, s.breite, s.tiefe, 8);
    const RAUSCHEN fein(z, s.breite, s.tiefe, 3);
    for (int32_t a = 0; a < s.breite; ++a) {
        for (int32_t b = 0; b < s.tiefe; ++b) {
            double wert = 0.0;
            for (const BUCKEL& k : buckel) {
                const double da = (a - k.a) / k.ra, db = (b - k.b) / k.rb;
                // The noise bends the outline, so no bump is a plain ellipse.
                const double t = std::sqrt(da * da + db * db) * (1.0 + 0.35 * grob.bei(a, b));
                double g;
                if (form.hochebene) g = t < 0.7 ? 1.0 : (t < 1.3 ? (1.3 - t) / 0.6 : 0.0);
                else g = t < 1.0 ? std::pow(1.0 - t * t, 0.8) : 0.0;
                wert = std::max(wert, k.hoehe * g);
            }
            if (wert > 0.0) wert += 0.6 * fein.bei(a, b);
            const int32_t h = std::clamp(static_cast<int32_t>(std::lround(wert)), 0, form.gipfel);
            s.hoehen[static_cast<size_t>(a * s.tiefe + b)] = static_cast<uint8_t>(h);
        }
    }
    glaette(s);
    return s;
}

}  // namespace

std::vector<BERG_STEMPEL> erzeuge_berg_stempel(int jahreszeit) {
    ZUFALL z(0x6265726765ull + static_cast<uint64_t>(jahreszeit) * 7919u);
    std::vector<BERG_STEMPEL> stempel;
    for (const ART_FORM& form : ART_FORMEN)
        for (int32_t i = 0; i < form.anzahl; ++i) stempel.push_back(erzeuge_stempel(form, z));
    return stempel;  // already in kind order
}

std::vector<uint8_t> berge_datei(const std::vector<BERG_STEMPEL>& stempel) {
    std::vector<uint8_t> d;
    DATEI_SCHREIBER s(d);
    s.schreibe_i32(static_cast<int32_t>(stempel.size()));
    int32_t versatz = 0;
    for (const BERG_STEMPEL& b : stempel) {
        s.schreibe_i32(b.art);
        s.schreibe_i32(b.breite);
        s.schreibe_i32(b.tiefe);
        s.schreibe_i32(versatz);
        versatz += b.breite * b.tiefe;
    }
    for (const BERG_STEMPEL& b : stempel) s.schreibe(b.hoehen.data(), b.hoehen.size());
    return d;
}

void fuege_berge_hinzu(DATEI_LISTE& dateien) {
    static const char* const ORDNER[3] = {"spring", "summer", "autumn"};
    for (int j = 1; j <= 3; ++j) {
        dateien.push_back(
            {std::string("korvat/") + ORDNER[j - 1] + "/" + std::to_string(j) + "berge",
             [j](const std::filesystem::path& ziel) { schreibe_bytes(berge_datei(erzeuge_berg_stempel(j)), ziel); }});
    }
}
