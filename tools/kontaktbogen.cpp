// Contact sheet: three small landscapes (one per season) built from the tile,
// way and tree sheets exactly as the map draws them, then the sheets themselves
// and one picture of every other kind found in the data set.
#include "kontaktbogen.h"

#include "iso_geometrie.h"
#include "palette.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr uint8_t HINTERGRUND = FARBE_PANEL + 5;
constexpr int RAND = 8;

// Copies the rectangle (sx, sy, w, h) of quelle to (x, y) of ziel, key colour 0.
void kopiere(RWM_BILD& ziel, const RWM_BILD& quelle, int sx, int sy, int w, int h, int x, int y) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const uint8_t f = quelle.pixel(sx + i, sy + j);
            if (f != 0) ziel.setze_pixel(x + i, y + j, f);
        }
}

constexpr int N = 12;  // cells per side of a sample landscape

struct LANDSTRICH {
    int h[N + 1][N + 1];    // corner heights
    int wegtyp[N][N] = {};  // 0 none
    int teil[N][N] = {};
    int baum[N][N] = {};  // tree id or 0
};

// The shape whose corners match (top, right, bottom, left); corners span one step at most.
int form_von(int t, int r, int u, int l) {
    for (int f = 0; f < ANZAHL_HANGFORMEN; ++f) {
        const ECKEN e = hangform_ecken(f);
        if (e.rechts == r - t && e.unten == u - t && e.links == l - t) return f;
    }
    return 0;
}

bool steigend(int f) { return f == 2 || f == 3 || f == 5 || f == 6 || f == 7 || f == 10 || f == 14; }

// Ground class as the world generator gives it: bands by height with a random variant.
int bodenklasse(int h, int f, int x, int y) {
    const int r = static_cast<int>(zufall(x, y, 901) * 3) % 3;
    const bool st = steigend(f), fl = f == 0;
    if (h == 0) return 0;
    if (h == 1) return (fl || st) ? 1 + r : 0;
    if (h <= 3) return 1 + r;
    if (h == 4) return st ? 4 : 1 + r;
    if (h == 5) return (fl || st) ? 5 + r : 4;
    if (h <= 7) return 5 + r;
    if (h == 8) return st ? 8 : 5 + r;
    if (h == 9) return (fl || st) ? 9 + r : 8;
    return 9 + r;
}

LANDSTRICH baue_landstrich() {
    LANDSTRICH l{};
    for (int x = 0; x <= N; ++x)
        for (int y = 0; y <= N; ++y) {
            const double d = std::hypot(x - 8.5, y - 2.5);
            int h = static_cast<int>(std::lround(10.5 - d * 1.55));
            if (y >= 8 && x >= 3) h = 1;  // a plain for the ways
            if (x <= 2 && y >= 6) h = 0;  // a lake
            l.h[x][y] = std::clamp(h, 0, 12);
        }
    // Neighbouring corners may differ by one step only; then no cell spans more than one.
    for (bool geaendert = true; geaendert;) {
        geaendert = false;
        for (int x = 0; x <= N; ++x)
            for (int y = 0; y <= N; ++y)
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx > N || ny > N) continue;
                        if (l.h[x][y] > l.h[nx][ny] + 1) {
                            l.h[x][y] = l.h[nx][ny] + 1;
                            geaendert = true;
                        }
                    }
    }
    auto setze_weg = [&](int x, int y, int typ) { l.wegtyp[x][y] = typ; };
    for (int x = 3; x <= 11; ++x) setze_weg(x, 10, 3);
    for (int y = 8; y <= 9; ++y) setze_weg(11, y, 3);
    for (int y = 8; y <= 11; ++y) setze_weg(5, y, y == 10 ? 3 : 1);
    for (int y = 8; y <= 11; ++y) setze_weg(8, y, y == 10 ? 3 : 4);
    for (int x = 9; x <= 10; ++x) setze_weg(x, 8, 2);
    // Pieces from the joining neighbours, as the track network picks them.
    static const int nach_nachbarn[16] = {0, 0, 1, 6, 0, 0, 8, 3, 1, 9, 1, 5, 7, 4, 2, 10};
    auto strasse = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < N && y < N && l.wegtyp[x][y] >= 1 && l.wegtyp[x][y] <= 3 && !(x == 8 && y != 10);
    };
    auto gleis = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < N && y < N && (l.wegtyp[x][y] == 4 || (x == 8 && y == 10));
    };
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N; ++y) {
            if (l.wegtyp[x][y] == 0) continue;
            if (x == 8 && y == 10) {
                l.teil[x][y] = 16;
                continue;
            }  // road east-west over the rail
            const bool ist_strasse = l.wegtyp[x][y] <= 3;
            auto verbunden = [&](int nx, int ny) { return ist_strasse ? strasse(nx, ny) : gleis(nx, ny); };
            const int maske = (verbunden(x, y - 1) ? 1 : 0) | (verbunden(x + 1, y) ? 2 : 0) |
                              (verbunden(x, y + 1) ? 4 : 0) | (verbunden(x - 1, y) ? 8 : 0);
            l.teil[x][y] = nach_nachbarn[maske];
        }
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N; ++y)
            if (l.wegtyp[x][y] == 0 && l.h[x][y] > 0 && zufall(x, y, 902) < (y < 8 ? 0.45 : 0.15))
                l.baum[x][y] = 1 + static_cast<int>(zufall(x, y, 903) * 33) % 33;
    return l;
}

// Draws the sample landscape with its top corner at (ox, oy) of the sheet.
void zeichne_landstrich(RWM_BILD& ziel, const LANDSTRICH& l, const RWM_BILD& kacheln, const RWM_BILD& wege,
                        const RWM_BILD& baeume, int ox, int oy) {
    auto position = [&](int x, int y, int& px, int& py) {
        px = ox + 32 * (x - y) - 32;
        py = oy + 16 * (x + y) - HOEHENSTUFE * l.h[x][y];
    };
    for (int s = 0; s <= 2 * (N - 1); ++s)
        for (int x = 0; x < N; ++x) {
            const int y = s - x;
            if (y < 0 || y >= N) continue;
            const int f = form_von(l.h[x][y], l.h[x + 1][y], l.h[x + 1][y + 1], l.h[x][y + 1]);
            int px, py;
            position(x, y, px, py);
            kopiere(ziel, kacheln, 64 * f, 40 * bodenklasse(l.h[x][y], f, x, y), 64, 40, px, py);
            if (l.wegtyp[x][y] > 0) kopiere(ziel, wege, 64 * l.teil[x][y], 40 * (l.wegtyp[x][y] - 1), 64, 40, px, py);
        }
    for (int s = 0; s <= 2 * (N - 1); ++s)
        for (int x = 0; x < N; ++x) {
            const int y = s - x;
            if (y < 0 || y >= N || l.baum[x][y] == 0) continue;
            int px, py;
            position(x, y, px, py);
            const int id = l.baum[x][y];
            kopiere(ziel, baeume, 44 * (id - 1), 0, 44, 72, px + 3, py - 1 + 6 - 72);
            const int zweiter = 1 + (id * 7) % 33;
            if (zufall(x, y, 904) < 0.6)
                kopiere(ziel, baeume, 44 * (zweiter - 1), 0, 44, 72, px + 16, py - 1 + 22 - 72);
        }
}

RWM_BILD lies(const fs::path& p) { return lies_rwm(p); }

// A font file is one column of square glyph cells; on the sheet its glyphs stand
// in a grid of sixteen to a row, a dark gap round each, so every glyph can be seen.
RWM_BILD als_glyphenraster(const RWM_BILD& schrift) {
    const int zelle = schrift.breite();
    if (zelle <= 0) return schrift;
    const int anzahl = schrift.hoehe() / zelle;
    constexpr int SPALTEN = 16, LUECKE = 2;
    const int zeilen = (anzahl + SPALTEN - 1) / SPALTEN;
    RWM_BILD raster(SPALTEN * (zelle + LUECKE) + LUECKE, zeilen * (zelle + LUECKE) + LUECKE, FARBE_PANEL + 2);
    for (int i = 0; i < anzahl; ++i) {
        const int x = LUECKE + (i % SPALTEN) * (zelle + LUECKE), y = LUECKE + (i / SPALTEN) * (zelle + LUECKE);
        raster.fuelle_rechteck(x, y, zelle, zelle, FARBE_TEXT_ZWEIT);
        kopiere(raster, schrift, 0, i * zelle, zelle, zelle, x, y);
    }
    return raster;
}

// Places pictures left to right, starting a new row when the width is used up.
class ABLAGE {
public:
    ABLAGE(int breite) : breite_(breite) {}
    struct PLATZ {
        int x, y;
    };
    PLATZ lege(int w, int h) {
        if (x_ + w > breite_ && x_ > RAND) {
            x_ = RAND;
            y_ += zeilen_hoehe_ + RAND;
            zeilen_hoehe_ = 0;
        }
        const PLATZ p{x_, y_};
        x_ += w + RAND;
        zeilen_hoehe_ = std::max(zeilen_hoehe_, h);
        return p;
    }
    void neue_zeile() {
        if (x_ > RAND) {
            x_ = RAND;
            y_ += zeilen_hoehe_ + RAND;
            zeilen_hoehe_ = 0;
        }
    }
    int hoehe() const { return y_ + zeilen_hoehe_ + RAND; }

private:
    int breite_, x_ = RAND, y_ = RAND, zeilen_hoehe_ = 0;
};

}  // namespace

RWM_BILD baue_kontaktbogen(const fs::path& datenordner) {
    const fs::path korvat = datenordner / "korvat";
    static const char* const JAHRESZEITEN[3] = {"spring", "summer", "autumn"};
    const LANDSTRICH land = baue_landstrich();
    const RWM_BILD wege = lies(korvat / "streets.rwm");

    // Every picture that goes on the sheet, in order: the map sheets first, then the rest.
    std::vector<RWM_BILD> bilder;
    std::set<std::string> gezeigt;
    for (const char* name :
         {"spring/tilesg.rwm", "summer/tiles.rwm", "streets.rwm", "bridge.rwm", "hang.rwm", "t_mask.rwm", "ueber.rwm",
          "signs.rwm", "prosgn_0.rwm", "prosgn_2.rwm", "spring/trees6.rwm", "autumn/trees6.rwm", "spring/stumpf.rwm"}) {
        if (!fs::exists(korvat / name)) continue;
        bilder.push_back(lies(korvat / name));
        gezeigt.insert(fs::path(name).filename().string());
    }
    {
        // One month row of each quarter from the tree sheet with months.
        const RWM_BILD jahr = lies(korvat / "spring" / "baum.rwm");
        RWM_BILD vier(jahr.breite(), 4 * 72);
        for (int i = 0; i < 4; ++i) kopiere(vier, jahr, 0, (i * 3 + 1) * 72, jahr.breite(), 72, 0, i * 72);
        bilder.push_back(vier);
        gezeigt.insert("baum.rwm");
    }
    // The other pictures of the set: rotation 0 and colour 0 where a file has variants.
    std::vector<fs::path> weitere;
    for (const fs::path& ordner : {korvat, korvat / "spring"})
        for (const auto& e : fs::directory_iterator(ordner)) {
            const std::string n = e.path().filename().string();
            if (e.path().extension() != ".rwm" || gezeigt.count(n)) continue;
            if (n == "tiles.rwm" || n == "tilesg.rwm" || n == "trees6.rwm" || n == "stumpf.rwm") continue;
            if (n.rfind("prosgn_", 0) == 0) continue;
            if ((n[0] == 'g' || n[0] == 'v') && n.size() > 1 && n[1] != '0') continue;
            weitere.push_back(e.path());
        }
    std::sort(weitere.begin(), weitere.end());
    for (const fs::path& p : weitere) {
        try {
            const std::string n = p.filename().string();
            bilder.push_back(n.rfind("font_", 0) == 0 ? als_glyphenraster(lies(p)) : lies(p));
        } catch (const std::exception&) {
            // A picture that cannot be read is left out; the tests of its own kind report it.
        }
    }

    const int landschaft_breite = N * 64 + 2 * RAND;
    const int breite = std::max(3 * landschaft_breite, 1500);
    ABLAGE ablage(breite);
    std::vector<ABLAGE::PLATZ> plaetze;
    const ABLAGE::PLATZ landschaft = ablage.lege(3 * landschaft_breite - RAND, N * 32 + 120);
    ablage.neue_zeile();
    for (const RWM_BILD& b : bilder) plaetze.push_back(ablage.lege(b.breite(), b.hoehe()));

    RWM_BILD bogen(breite, ablage.hoehe(), HINTERGRUND);
    for (int j = 0; j < 3; ++j) {
        const RWM_BILD kacheln = lies(korvat / JAHRESZEITEN[j] / "tilesg.rwm");
        const RWM_BILD baeume = lies(korvat / JAHRESZEITEN[j] / "trees6.rwm");
        zeichne_landstrich(bogen, land, kacheln, wege, baeume, landschaft.x + j * landschaft_breite + N * 32 + RAND,
                           landschaft.y + 100);
    }
    for (size_t i = 0; i < bilder.size(); ++i) {
        // A dark frame round each picture so its transparent parts can be told from the sheet.
        const RWM_BILD& b = bilder[i];
        const ABLAGE::PLATZ p = plaetze[i];
        bogen.fuelle_rechteck(p.x - 1, p.y - 1, b.breite() + 2, b.hoehe() + 2, FARBE_PANEL + 2);
        bogen.fuelle_rechteck(p.x, p.y, b.breite(), b.hoehe(), HINTERGRUND);
        kopiere(bogen, b, 0, 0, b.breite(), b.hoehe(), p.x, p.y);
    }
    return bogen;
}
