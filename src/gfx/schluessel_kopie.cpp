// The copy loops of the picture holders. They carry every map draw, so
// they work on raw rows without per-pixel calls: the zoom is a template
// argument, which turns the sampling into fixed strides the compiler can
// unroll, and the keyed copies of pictures take the loops of the widest
// vector way the program may use.
#include "gfx/schluessel_kopie.h"

#include "gfx/schluessel_kopie_wege.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

bool leer(const QUELL_FLAECHE& q) { return q.pixel == nullptr || q.breite <= 0 || q.hoehe <= 0; }
bool leer(const ZIEL_FLAECHE& z) { return z.pixel == nullptr || z.breite <= 0 || z.hoehe <= 0; }

template <int ZOOM, bool EINFARBIG>
inline __attribute__((always_inline)) void kopiere_zeilen(uint8_t* ziel, long ziel_schritt, const uint8_t* quelle,
                                                          long quell_schritt, int32_t w, int32_t h, uint8_t schluessel,
                                                          uint8_t farbe) {
    for (int32_t j = 0; j < h; ++j) {
        uint8_t* d = ziel + j * ziel_schritt;
        const uint8_t* s = quelle + j * quell_schritt * ZOOM;
        for (int32_t i = 0; i < w; ++i) {
            const uint8_t p = s[i * ZOOM];
            // an unconditional store keeps the loop free of branches
            d[i] = p == schluessel ? d[i] : (EINFARBIG ? farbe : p);
        }
    }
}

// The plain loops of the picture copies, one set of every vector way
// (schluessel_kopie_wege.h). Where the build has vector ways of its own
// (x86-64) the plain loops use no vector registers, so that the plain way
// is the reference each wider way is tested against and measured by;
// elsewhere they are the only way, and the compiler may widen them.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define OHNE_VEKTOREN __attribute__((optimize("no-tree-vectorize")))
#define OHNE_VEKTOREN_SCHLEIFE
#elif defined(__x86_64__) && defined(__clang__)
#define OHNE_VEKTOREN
#define OHNE_VEKTOREN_SCHLEIFE _Pragma("clang loop vectorize(disable) interleave(disable)")
#else
#define OHNE_VEKTOREN
#define OHNE_VEKTOREN_SCHLEIFE
#endif

// Eight samples side by side in one word: each byte that is not the key
// taken from `s`, each that is from `d`. Asking byte by byte whether it is
// the key would branch at every edge of a picture, and how often the
// processor guesses those branches wrong changes with where the loop lies.
OHNE_VEKTOREN inline uint64_t lege_acht(uint64_t d, uint64_t s, uint64_t schluessel_bytes) {
    constexpr uint64_t SIEBEN = 0x7F7F7F7F7F7F7F7Full, OBEN = 0x8080808080808080ull;
    const uint64_t x = s ^ schluessel_bytes;
    // The top bit of a byte is set where the byte of x is not 0; no carry
    // crosses into the next byte.
    const uint64_t gesetzt = (((x & SIEBEN) + SIEBEN) | x) & OBEN;
    const uint64_t maske = (gesetzt >> 7) * 0xFF;
    return (s & maske) | (d & ~maske);
}

template <int ZOOM>
OHNE_VEKTOREN void kopiere_einfach(uint8_t* ziel, long ziel_schritt, const uint8_t* quelle, long quell_schritt,
                                   int32_t w, int32_t h, uint8_t schluessel) {
    const uint64_t schluessel_bytes = schluessel * 0x0101010101010101ull;
    for (int32_t j = 0; j < h; ++j) {
        uint8_t* d = ziel + j * ziel_schritt;
        const uint8_t* s = quelle + j * quell_schritt * ZOOM;
        int32_t i = 0;
        if constexpr (ZOOM == 1) {
            OHNE_VEKTOREN_SCHLEIFE
            for (; i + 8 <= w; i += 8) {
                uint64_t a, b;
                std::memcpy(&a, d + i, 8);
                std::memcpy(&b, s + i, 8);
                a = lege_acht(a, b, schluessel_bytes);
                std::memcpy(d + i, &a, 8);
            }
        }
        OHNE_VEKTOREN_SCHLEIFE
        for (; i < w; ++i) {
            const uint8_t p = s[i * ZOOM];
            d[i] = p == schluessel ? d[i] : p;
        }
    }
}

// The samples of one row that the zoom z (2 or 4) keeps, written from
// `ziel` on; answers the byte after them.
OHNE_VEKTOREN uint8_t* verkleinere_zeile(const uint8_t* zeile, int32_t breite, int32_t z, uint8_t* ziel) {
    OHNE_VEKTOREN_SCHLEIFE
    for (int32_t x = 0; x < breite; x += z) *ziel++ = zeile[x];
    return ziel;
}

void verkleinere_einfach(const uint8_t* oben, std::ptrdiff_t abstand, int32_t breite, int32_t hoehe, uint8_t* pixel,
                         uint8_t* halb, uint8_t* viertel) {
    const uint8_t* q = oben;
    for (int32_t y = 0; y < hoehe; ++y, q += abstand) {
        if (pixel != nullptr)
            std::memcpy(pixel + static_cast<size_t>(y) * static_cast<size_t>(breite), q, static_cast<size_t>(breite));
        if (y % 2 == 0) halb = verkleinere_zeile(q, breite, 2, halb);
        if (y % 4 == 0) viertel = verkleinere_zeile(q, breite, 4, viertel);
    }
}

OHNE_VEKTOREN void richte_auf_einfach(uint8_t* pixel, int32_t breite, int32_t hoehe, uint8_t* halb, uint8_t* viertel) {
    const size_t n = static_cast<size_t>(breite);
    for (int32_t y = 0; y < hoehe / 2; ++y) {
        uint8_t* a = pixel + static_cast<size_t>(y) * n;
        uint8_t* b = pixel + static_cast<size_t>(hoehe - 1 - y) * n;
        OHNE_VEKTOREN_SCHLEIFE
        for (size_t x = 0; x < n; ++x) std::swap(a[x], b[x]);
    }
    verkleinere_einfach(pixel, breite, breite, hoehe, nullptr, halb, viertel);
}

}  // namespace

const SCHLUESSEL_WEGE SCHLUESSEL_EINFACH{kopiere_einfach<1>, kopiere_einfach<2>, kopiere_einfach<4>,
                                         verkleinere_einfach, richte_auf_einfach};

namespace {

// The loops of the way the program may take now, asked at every copy: a
// cap set while it runs takes effect at the next one.
const SCHLUESSEL_WEGE& wege() { return schluessel_wege(vektor_weg()); }

// One zoom step: a one-colour copy goes through the plain rows, a picture
// copy through the way chosen for the processor.
template <int ZOOM, bool EINFARBIG>
inline void kopiere_stufe(SCHLUESSEL_ZEILEN weg, uint8_t* ziel, long ziel_schritt, const uint8_t* quelle,
                          long quell_schritt, int32_t w, int32_t h, uint8_t schluessel, uint8_t farbe) {
    if constexpr (EINFARBIG)
        kopiere_zeilen<ZOOM, true>(ziel, ziel_schritt, quelle, quell_schritt, w, h, schluessel, farbe);
    else weg(ziel, ziel_schritt, quelle, quell_schritt, w, h, schluessel);
}

template <bool EINFARBIG>
void kopiere_gezoomt(int32_t zoom, uint8_t* ziel, long ziel_schritt, const uint8_t* quelle, long quell_schritt,
                     int32_t w, int32_t h, uint8_t schluessel, uint8_t farbe) {
    switch (zoom) {
        case 1:
            kopiere_stufe<1, EINFARBIG>(wege().zoom1, ziel, ziel_schritt, quelle, quell_schritt, w, h, schluessel,
                                        farbe);
            break;
        case 2:
            kopiere_stufe<2, EINFARBIG>(wege().zoom2, ziel, ziel_schritt, quelle, quell_schritt, w, h, schluessel,
                                        farbe);
            break;
        case 4:
            kopiere_stufe<4, EINFARBIG>(wege().zoom4, ziel, ziel_schritt, quelle, quell_schritt, w, h, schluessel,
                                        farbe);
            break;
        case 16:
            kopiere_zeilen<16, EINFARBIG>(ziel, ziel_schritt, quelle, quell_schritt, w, h, schluessel, farbe);
            break;
        default: break;
    }
}

// Where a copy shrunk by zoom that starts at (qx, qy) of the sheet finds its
// first sample in the sheet's shrunk copy, and that copy's row length; none
// when the sheet has no such copy or (qx, qy) is no sample of it.
const uint8_t* verkleinerter_start(const QUELL_FLAECHE& q, int32_t zoom, int64_t qx, int64_t qy, long& schritt) {
    const uint8_t* basis = zoom == 2 ? q.halb : zoom == 4 ? q.viertel : nullptr;
    if (basis == nullptr || ((qx | qy) & (zoom - 1)) != 0) return nullptr;
    const int32_t stufe = zoom == 2 ? 1 : 2;
    schritt = (q.breite + zoom - 1) >> stufe;
    return basis + (qy >> stufe) * schritt + (qx >> stufe);
}

// The copy of w x h destination pixels from the sheet's shrunk copy where
// it has one, which is a plain unshrunk copy, else by sampling the sheet.
void kopiere_ab(const QUELL_FLAECHE& q, int32_t zoom, int64_t qx, int64_t qy, uint8_t* d, long ziel_schritt, int32_t w,
                int32_t h, uint8_t schluessel, bool einfarbig, uint8_t farbe) {
    long schritt = 0;
    const uint8_t* s = verkleinerter_start(q, zoom, qx, qy, schritt);
    if (s == nullptr) {
        s = q.pixel + qy * q.breite + qx;
        schritt = q.breite;
    } else if (!einfarbig) {
        wege().zoom1(d, ziel_schritt, s, schritt, w, h, schluessel);
        return;
    } else {
        zoom = 1;
    }
    if (einfarbig) kopiere_gezoomt<true>(zoom, d, ziel_schritt, s, schritt, w, h, schluessel, farbe);
    else kopiere_gezoomt<false>(zoom, d, ziel_schritt, s, schritt, w, h, schluessel, farbe);
}

// Destination pixels needed to move a start that lies `vor` source pixels
// before the source's edge onto the source.
// The zoom is a power of two, so this is a shift; a negative count comes
// out no larger than zero either way, which is all the callers ask of it.
int64_t schritte_bis(int64_t vor, int32_t stufe) { return (vor + (int64_t{1} << stufe) - 1) >> stufe; }

}  // namespace

void kopiere_mit_schluessel(const ZIEL_FLAECHE& ziel, const QUELL_FLAECHE& quelle, int32_t dx, int32_t dy, int32_t sx,
                            int32_t sy, int32_t w, int32_t h, uint8_t schluessel, int32_t zoom,
                            const KLIPP_RECHTECK& klipp, bool einfarbig, uint8_t farbe) {
    // Most pieces of a map draw lie wholly inside the clip rectangle, the
    // destination and the source: they need no cutting, and the zoom is a
    // shift. Everything else takes the cutting way below.
    const int32_t stufe = zoom == 1 ? 0 : zoom == 2 ? 1 : zoom == 4 ? 2 : zoom == 16 ? 4 : -1;
    if (stufe < 0 || leer(ziel) || leer(quelle)) return;
    if (w > 0 && h > 0 && dx >= 0 && dy >= 0 && sx >= 0 && sy >= 0 && dx >= klipp.links && dy >= klipp.oben) {
        const int32_t zw = w >> stufe;
        const int32_t zh = h >> stufe;
        const int64_t rechts = int64_t{dx} + zw;
        const int64_t unten = int64_t{dy} + zh;
        if (zw > 0 && zh > 0 && rechts <= klipp.rechts && rechts <= ziel.breite && unten <= klipp.unten &&
            unten <= ziel.hoehe && int64_t{sx} + w <= quelle.breite && int64_t{sy} + h <= quelle.hoehe) {
            uint8_t* d = ziel.pixel + static_cast<int64_t>(dy) * ziel.breite + dx;
            kopiere_ab(quelle, zoom, sx, sy, d, ziel.breite, zw, zh, schluessel, einfarbig, farbe);
            return;
        }
    }
    kopiere_mit_schluessel_klippend(ziel, quelle, dx, dy, sx, sy, w, h, schluessel, zoom, klipp, einfarbig, farbe);
}

void kopiere_mit_schluessel_klippend(const ZIEL_FLAECHE& ziel, const QUELL_FLAECHE& quelle, int32_t dx, int32_t dy,
                                     int32_t sx, int32_t sy, int32_t w, int32_t h, uint8_t schluessel, int32_t zoom,
                                     const KLIPP_RECHTECK& klipp, bool einfarbig, uint8_t farbe) {
    if (zoom != 1 && zoom != 2 && zoom != 4 && zoom != 16) return;
    if (leer(ziel) || leer(quelle)) return;
    const int32_t stufe = zoom == 1 ? 0 : zoom == 2 ? 1 : zoom == 4 ? 2 : 4;

    // The clip rectangle never reaches beyond the destination.
    const int64_t links = std::max<int64_t>(klipp.links, 0);
    const int64_t oben = std::max<int64_t>(klipp.oben, 0);
    const int64_t rechts = std::min<int64_t>(klipp.rechts, ziel.breite);
    const int64_t unten = std::min<int64_t>(klipp.unten, ziel.hoehe);
    if (rechts <= links || unten <= oben) return;

    // 64-bit from here on, so that no far-off position can overflow.
    int64_t x = dx, y = dy, qx = sx, qy = sy, b = w, hh = h;
    const int64_t z = zoom;
    if (x < links) {
        const int64_t d = links - x;
        qx += d * z;
        b -= d * z;
        x = links;
    }
    if (y < oben) {
        const int64_t d = oben - y;
        qy += d * z;
        hh -= d * z;
        y = oben;
    }
    // The source is cut as well: a start left of or above it skips the
    // destination pixels whose samples would lie outside.
    if (qx < 0) {
        const int64_t d = schritte_bis(-qx, stufe);
        x += d;
        qx += d * z;
        b -= d * z;
    }
    if (qy < 0) {
        const int64_t d = schritte_bis(-qy, stufe);
        y += d;
        qy += d * z;
        hh -= d * z;
    }
    int64_t zw = b >> stufe;
    int64_t zh = hh >> stufe;
    zw = std::min(zw, rechts - x);
    zh = std::min(zh, unten - y);
    zw = std::min(zw, schritte_bis(quelle.breite - qx, stufe));
    zh = std::min(zh, schritte_bis(quelle.hoehe - qy, stufe));
    if (zw <= 0 || zh <= 0) return;

    uint8_t* d = ziel.pixel + y * ziel.breite + x;
    kopiere_ab(quelle, zoom, qx, qy, d, ziel.breite, static_cast<int32_t>(zw), static_cast<int32_t>(zh), schluessel,
               einfarbig, farbe);
}

size_t verkleinerungen_groesse(int32_t breite, int32_t hoehe) {
    if (breite <= 0 || hoehe <= 0) return 0;
    const auto teil = [&](int32_t z) {
        return static_cast<size_t>((breite + z - 1) / z) * static_cast<size_t>((hoehe + z - 1) / z);
    };
    return teil(2) + teil(4);
}

namespace {

VERKLEINERUNGEN verkleinerungen_in(uint8_t* speicher, int32_t breite, int32_t hoehe, const uint8_t* pixel) {
    VERKLEINERUNGEN v;
    v.halb = speicher;
    v.viertel = speicher + static_cast<size_t>((breite + 1) / 2) * static_cast<size_t>((hoehe + 1) / 2);
    v.von = pixel;
    return v;
}

}  // namespace

VERKLEINERUNGEN verkleinere(const uint8_t* pixel, int32_t breite, int32_t hoehe, uint8_t* speicher) {
    if (pixel == nullptr || speicher == nullptr || breite <= 0 || hoehe <= 0) return VERKLEINERUNGEN{};
    const VERKLEINERUNGEN v = verkleinerungen_in(speicher, breite, hoehe, pixel);
    wege().verkleinern(pixel, breite, breite, hoehe, nullptr, speicher, speicher + (v.viertel - v.halb));
    return v;
}

VERKLEINERUNGEN kopiere_verkleinernd(const uint8_t* oben, std::ptrdiff_t abstand, int32_t breite, int32_t hoehe,
                                     uint8_t* pixel, uint8_t* speicher) {
    if (oben == nullptr || pixel == nullptr || speicher == nullptr || breite <= 0 || hoehe <= 0)
        return VERKLEINERUNGEN{};
    const VERKLEINERUNGEN v = verkleinerungen_in(speicher, breite, hoehe, pixel);
    wege().verkleinern(oben, abstand, breite, hoehe, pixel, speicher, speicher + (v.viertel - v.halb));
    return v;
}

VERKLEINERUNGEN richte_auf_verkleinernd(uint8_t* pixel, int32_t breite, int32_t hoehe, uint8_t* speicher) {
    if (pixel == nullptr || speicher == nullptr || breite <= 0 || hoehe <= 0) return VERKLEINERUNGEN{};
    const VERKLEINERUNGEN v = verkleinerungen_in(speicher, breite, hoehe, pixel);
    wege().aufrichten(pixel, breite, hoehe, speicher, speicher + (v.viertel - v.halb));
    return v;
}

void fuelle_flaeche(ZIEL_FLAECHE ziel, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t farbe) {
    if (leer(ziel)) return;
    int64_t lx = x, ly = y, b = w, hh = h;
    if (lx < 0) {
        b += lx;
        lx = 0;
    }
    if (ly < 0) {
        hh += ly;
        ly = 0;
    }
    b = std::min<int64_t>(b, ziel.breite - lx);
    hh = std::min<int64_t>(hh, ziel.hoehe - ly);
    if (b <= 0 || hh <= 0) return;
    for (int64_t j = 0; j < hh; ++j)
        std::memset(ziel.pixel + (ly + j) * ziel.breite + lx, farbe, static_cast<size_t>(b));
}

namespace {

// Eight pixels of `oben` over eight of `unten`: each pixel of `oben` that is
// not 0 wins.
uint64_t ueber(uint64_t oben, uint64_t unten) {
    constexpr uint64_t NIEDRIG = 0x7F7F7F7F7F7F7F7Full;
    // The top bit of each byte set where that byte is not 0, then spread
    // over the whole byte.
    const uint64_t gesetzt = (((oben & NIEDRIG) + NIEDRIG) | oben) & ~NIEDRIG;
    const uint64_t maske = (gesetzt >> 7) * 0xFF;
    return (oben & maske) | (unten & ~maske);
}

}  // namespace

void lege_schichten(const ZIEL_FLAECHE& ziel, const QUELL_FLAECHE& unten, const QUELL_FLAECHE& mitte,
                    const QUELL_FLAECHE* oben, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (leer(ziel) || leer(unten) || leer(mitte) || (oben != nullptr && leer(*oben)) || w <= 0 || h <= 0) return;
    const int32_t x0 = std::max(x, 0), y0 = std::max(y, 0);
    const auto x1 = static_cast<int32_t>(std::min<int64_t>(int64_t{x} + w, ziel.breite));
    const auto y1 = static_cast<int32_t>(std::min<int64_t>(int64_t{y} + h, ziel.hoehe));
    if (x1 <= x0) return;
    const auto n = static_cast<size_t>(x1 - x0);
    for (int32_t r = y0; r < y1; ++r) {
        const size_t anfang = static_cast<size_t>(r) * static_cast<size_t>(ziel.breite) + static_cast<size_t>(x0);
        uint8_t* d = ziel.pixel + anfang;
        const uint8_t* pu = unten.pixel + anfang;
        const uint8_t* pm = mitte.pixel + anfang;
        const uint8_t* po = oben != nullptr ? oben->pixel + anfang : nullptr;
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t wu = 0, wm = 0;
            std::memcpy(&wu, pu + i, 8);
            std::memcpy(&wm, pm + i, 8);
            uint64_t wort = ueber(wm, wu);
            if (po != nullptr) {
                uint64_t wo = 0;
                std::memcpy(&wo, po + i, 8);
                wort = ueber(wo, wort);
            }
            std::memcpy(d + i, &wort, 8);
        }
        for (; i < n; ++i) {
            uint8_t p = pm[i] != 0 ? pm[i] : pu[i];
            if (po != nullptr && po[i] != 0) p = po[i];
            d[i] = p;
        }
    }
}
