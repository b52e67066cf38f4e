// After every scroll step the picture is the one a full redraw at the new
// place draws: in a busy world of hills, tall works, trees, towns and
// labelled buildings, at every screen size, rotation and zoom, by line and
// page steps in every direction and back again, from the map's middle and
// from the centres the zoom tool and a jump set, up to every edge of the map.
#include "schichten_fixture.h"

#include "buildings/lkw_terminal.h"
#include "landscape/werkzeug.h"

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// A screen size the game runs at and a rotation of the view, one test
// each, so that they run side by side.
struct SCHIRM {
    int32_t breite, hoehe, rotation;
};

class ScrollenWieNeuzeichnen : public SchichtenFixture, public ::testing::WithParamInterface<SCHIRM> {
protected:
    ScrollenWieNeuzeichnen() {
        schirm_breite_ = GetParam().breite;
        schirm_hoehe_ = GetParam().hoehe;
    }

    // A building on level ground: its footprint's cells cleared first.
    void stelle_eben_hin(GEBAEUDE* g, int32_t typ, int32_t x, int32_t y, int32_t spieler) {
        const GEBAEUDE_TYP& t = d().gebaeude_typen[typ];
        for (int32_t cx = x; cx < x + t.breite; ++cx)
            for (int32_t cy = y; cy < y + t.tiefe; ++cy) f(cx, cy) = FELD{};
        stelle_hin(g, typ, x, y, spieler);
    }

    // Hills with broad tops at the highest tile and broad bottoms at the
    // lowest, trees on a third of the land, and every seventh cell along
    // both axes a building: steel works (the
    // tallest picture), factories with their plates and signs, truck
    // terminals with long names, warehouses and shops, so that at 1:4 the
    // plates crowd each other. A named town lies in the middle.
    void baue_welt() {
        std::mt19937 zufall(69);
        for (int32_t x = 0; x < 256; ++x)
            for (int32_t y = 0; y < 256; ++y) {
                FELD& z = f(x, y);
                z = FELD{};
                const double h = 7.5 + 10.0 * std::sin(x / 8.5) * std::sin(y / 9.5);
                z.setze(feld_bits::hoehe, static_cast<uint32_t>(std::clamp(static_cast<int32_t>(h), 0, 15)));
                z.setze(feld_bits::teile_art, 1 + zufall() % 3);
            }
        static constexpr int32_t TYPEN[] = {
            GEBAEUDETYP_STAHLWERK,       GEBAEUDETYP_HOLZINDUSTRIE, GEBAEUDETYP_LKW_TERMINAL,
            GEBAEUDETYP_SPIELWARENLADEN, GEBAEUDETYP_LAGERHALLE,    GEBAEUDETYP_STAHLWERK,
            GEBAEUDETYP_AUTOINDUSTRIE,   GEBAEUDETYP_LKW_TERMINAL,  GEBAEUDETYP_MOEBELHAUS,
        };
        // Names in the font's code, with umlauts (26 = Ä, 27 = Ö).
        static constexpr const char* NAMEN[] = {"\x1BSTLICHE GRUBENBAHNSTATION NORD", "KLEIN", "LANGES \x1A"};
        int32_t n = 0;
        for (int32_t x = 40; x < 212; x += 7)
            for (int32_t y = 40; y < 212; y += 7) {
                const int32_t typ = TYPEN[n % 9];
                if (typ == GEBAEUDETYP_LKW_TERMINAL) {
                    auto* t = new LKW_TERMINAL(x, y, TERMINAL::BENENNUNG::AUS_DEM_SATZ);
                    t->setze_name(NAMEN[n % 3]);
                    stelle_eben_hin(t, typ, x, y, n % 4);
                } else {
                    stelle_eben_hin(new GEBAEUDE(), typ, x, y, 0);
                }
                ++n;
            }
        landschaft->berechne_alle_teile_diff();
        for (int32_t x = 0; x < 254; ++x)
            for (int32_t y = 0; y < 254; ++y) {
                FELD& z = f(x, y);
                if (z.lies(feld_bits::gebaeude) || zufall() % 3 != 0) continue;
                z.setze(feld_bits::baum, 1);
                z.setze_belegung(static_cast<uint16_t>(((1 + zufall() % 20) << 7) | (1 + zufall() % 20)));
            }
        // Steel works on hilltops near the map's edges, where the hills reach
        // the highest tile: the tallest picture on the highest ground.
        for (const auto& [x, y] : {std::pair{11, 13}, std::pair{225, 13}, std::pair{11, 132}, std::pair{225, 132},
                                   std::pair{118, 13}, std::pair{65, 192}}) {
            stelle_eben_hin(new GEBAEUDE(), GEBAEUDETYP_STAHLWERK, x, y, 0);
            const GEBAEUDE_TYP& t = d().gebaeude_typen[GEBAEUDETYP_STAHLWERK];
            for (int32_t cx = x; cx < x + t.breite; ++cx)
                for (int32_t cy = y; cy < y + t.tiefe; ++cy) f(cx, cy).setze(feld_bits::hoehe, HOECHSTE_KACHELHOEHE);
        }
        landschaft->berechne_alle_teile_diff();
        stadt_verwaltung->staedte[0].reset(new STADT());
        STADT& s = *stadt_verwaltung->staedte[0];
        s.nummer = 1;
        s.ursprung_x = 128 - 13;
        s.ursprung_y = 130 - 13;
        std::strcpy(s.name, "GROSSSTADT");
        for (int32_t x = 0; x < 256; ++x)
            for (int32_t y = 0; y < 256; ++y) eben_ringsum_[feld_index(x, y)] = ist_eben_ringsum(x, y);
    }

    // The ground within three cells is as high as the cell's: no tile drawn
    // after it covers the middle of its ground, so a click there means it.
    bool ist_eben_ringsum(int32_t x, int32_t y) {
        const int32_t h = static_cast<int32_t>(f(x, y).lies(feld_bits::hoehe));
        for (int32_t nx = std::max(0, x - 3); nx <= std::min(255, x + 3); ++nx)
            for (int32_t ny = std::max(0, y - 3); ny <= std::min(255, y + 3); ++ny)
                if (static_cast<int32_t>(f(nx, ny).lies(feld_bits::hoehe)) != h) return false;
        return true;
    }
    std::vector<bool> eben_ringsum_ = std::vector<bool>(256 * 256);
    int32_t gewaehlt_ = 0;  // the clicks tried, over the whole test

    static std::vector<uint8_t> kopie(const PUFFER_BILD& b) {
        return std::vector<uint8_t>(b.pixel, b.pixel + static_cast<size_t>(b.breite) * b.hoehe());
    }

    // The picture after a step against a full redraw there, and the picking:
    // where the full redraw draws a cell, the closed form that the picking
    // uses puts it too, and a click on the middle of its ground picks it,
    // tried on every fifth cell of the view that stands on level ground.
    void pruefe_schritt(const std::string& wo) {
        const int32_t zeile = d().bild_puffer.breite;
        int32_t erster = -1;
        const int32_t n = unterschiede_zum_neuzeichnen(erster);
        EXPECT_EQ(n, 0) << wo << ": first at (" << erster % zeile << ", " << erster / zeile << ")";
        int32_t i = 0, fehler = 0;
        std::string erster_fehler;
        feld().laufe_sichtbare_felder([&](int32_t x, int32_t y, int32_t px, int32_t py) {
            int32_t lx = 0, ly = 0, mx = 0, my = 0, gx = x, gy = y;
            feld().zelle_nach_bild(x, y, lx, ly);
            bool falsch = lx != px || ly != py;
            if (!falsch && eben_ringsum_[feld_index(x, y)] && i++ % 5 == 0 && feld().feld_mitte(x, y, mx, my)) {
                feld().suche_feld(mx, my, gx, gy);
                ++gewaehlt_;
                falsch = gx != x || gy != y;
            }
            if (falsch && fehler++ == 0)
                erster_fehler = "(" + std::to_string(x) + ", " + std::to_string(y) + ") drawn at " +
                                std::to_string(px) + " " + std::to_string(py) + ", placed at " + std::to_string(lx) +
                                " " + std::to_string(ly) + ", picked (" + std::to_string(gx) + ", " +
                                std::to_string(gy) + ")";
        });
        EXPECT_EQ(fehler, 0) << wo << ": " << erster_fehler;
    }

    // The cell nearest to (x, y) whose x - y is odd or even as asked, on
    // level ground, so that the zoom tool's click there picks it.
    void naechste_ebene(int32_t& x, int32_t& y, bool ungerade) {
        for (int32_t r = 0; r < 40; ++r)
            for (int32_t dx = -r; dx <= r; ++dx)
                for (int32_t dy = -r; dy <= r; ++dy) {
                    const int32_t nx = x + dx, ny = y + dy;
                    if (std::max(std::abs(dx), std::abs(dy)) != r || nx < 3 || ny < 3 || nx > 250 || ny > 250) continue;
                    if (((nx - ny) & 1) != (ungerade ? 1 : 0) || !eben_ringsum_[feld_index(nx, ny)]) continue;
                    if (f(nx, ny).lies(feld_bits::gebaeude)) continue;
                    x = nx;
                    y = ny;
                    return;
                }
        FAIL() << "no level cell near (" << x << ", " << y << ")";
    }

    // The zoom tool's click on the cell, as the player makes it where the
    // cell shows: the view is centred on it at the zoom.
    void zoome_auf(int32_t x, int32_t y, int32_t z) {
        feld().setze_ursprung_auf(x, y);
        feld().setze_scrollbereiche();
        voll_neu();
        int32_t px = 0, py = 0;
        ASSERT_TRUE(feld().feld_mitte(x, y, px, py));
        d().zoom_ziel = z;
        feld().werkzeug = WERKZEUG_ZOOM;
        feld().OnLButtonDown(0, POINT{px, py});
        feld().OnLButtonUp(0, POINT{px, py});
        feld().werkzeug = WERKZEUG_ZEIGER;
        ASSERT_EQ(feld().zoom, z);
        ASSERT_EQ(feld().feld_x, x);
        ASSERT_EQ(feld().feld_y, y);
    }
};

}  // namespace

TEST_P(ScrollenWieNeuzeichnen, NachJedemSchritt) {
    baue_welt();
    struct SCHRITT {
        bool waagrecht;
        UINT code;
        const char* name;
    };
    // Each direction by a line and back, then by a page and back.
    const SCHRITT schritte[] = {
        {true, 0, "line left"},  {true, 1, "line right"}, {true, 2, "page left"},  {true, 3, "page right"},
        {true, 1, "line right"}, {true, 0, "line left"},  {true, 3, "page right"}, {true, 2, "page left"},
        {false, 0, "line up"},   {false, 1, "line down"}, {false, 2, "page up"},   {false, 3, "page down"},
        {false, 1, "line down"}, {false, 0, "line up"},   {false, 3, "page down"}, {false, 2, "page up"},
    };
    const int32_t zeile = d().bild_puffer.breite;
    const int32_t rotation = GetParam().rotation;
    for (const int32_t zoom : {1, 2, 4}) {
        d().rotation = rotation;
        feld().zoom = zoom;
        feld().setze_ursprung_auf(128, 128);
        feld().setze_scrollbereiche();
        voll_neu();
        const std::vector<uint8_t> anfang = kopie(d().bild_puffer);
        const double u = feld().ursprung_u, v = feld().ursprung_v;
        for (const SCHRITT& s : schritte) {
            if (s.waagrecht) feld().OnHScroll(s.code, 1);
            else feld().OnVScroll(s.code, 1);
            feld().aktualisiere_ansicht();
            int32_t erster = -1;
            const int32_t n = unterschiede_zum_neuzeichnen(erster);
            EXPECT_EQ(n, 0) << GetParam().breite << " rotation " << rotation << " zoom " << zoom << " after " << s.name
                            << ": first at (" << erster % zeile << ", " << erster / zeile << ")";
        }
        // There and back again: the view and its picture are the ones it started with.
        EXPECT_EQ(feld().ursprung_u, u);
        EXPECT_EQ(feld().ursprung_v, v);
        EXPECT_TRUE(kopie(d().bild_puffer) == anfang)
            << GetParam().breite << " rotation " << rotation << " zoom " << zoom;
    }
}

// From a centre that the zoom tool, a bookmark or the search sets, on cells
// whose x - y is odd (the origin's parts are halves) and even: page steps
// towards each edge of the map until the edge stops them, then line steps
// back. Where the edge stops a step on a whole number, a half is left in
// u + v or v - u, and the anchor cell, cut toward zero, moves a cell less
// where that sum crosses zero on the way back.
TEST_P(ScrollenWieNeuzeichnen, AnDenRandUndZurueck) {
    baue_welt();
    enum class MITTE { ZOOM, SPRUNG };
    struct START {
        MITTE art;
        int32_t x, y;
        const char* name;
    };
    START starte[] = {
        {MITTE::ZOOM, 184, 77, "zoom tool"},
        {MITTE::SPRUNG, 120, 132, "bookmark"},
        {MITTE::SPRUNG, 128, 127, "search"},
    };
    // The zoom tool on an odd cell on level ground, which its click picks
    // for sure; a bookmark on an even cell; the search on an odd one on the
    // map's middle column and row, from where on the small screen the
    // range, not the anchor's bound, stops the steps in every rotation.
    naechste_ebene(starte[0].x, starte[0].y, true);
    struct RICHTUNG {
        bool waagrecht;
        UINT seite, zurueck;
        const char* name;
    };
    const RICHTUNG richtungen[] = {
        {true, 2, 1, "left"}, {true, 3, 0, "right"}, {false, 2, 1, "up"}, {false, 3, 0, "down"}};
    const int32_t rotation = GetParam().rotation;
    d().rotation = rotation;
    for (const int32_t zoom : {1, 2, 4})
        for (const START& start : starte)
            for (const RICHTUNG& r : richtungen) {
                feld().zoom = zoom;
                if (start.art == MITTE::ZOOM) {
                    zoome_auf(start.x, start.y, zoom);
                } else {
                    feld().setze_ursprung_auf(start.x, start.y);
                    feld().setze_scrollbereiche();
                }
                voll_neu();
                const std::string wo = std::to_string(GetParam().breite) + " rotation " + std::to_string(rotation) +
                                       " zoom " + std::to_string(zoom) + ", " + start.name + " on (" +
                                       std::to_string(start.x) + ", " + std::to_string(start.y) + "), " + r.name;
                auto schritt = [&](UINT code) {
                    if (r.waagrecht) feld().OnHScroll(code, 1);
                    else feld().OnVScroll(code, 1);
                    feld().aktualisiere_ansicht();
                };
                // Page steps until the edge holds the view.
                int32_t seiten = 0;
                for (; seiten < 40; ++seiten) {
                    const double u = feld().ursprung_u, v = feld().ursprung_v;
                    schritt(r.seite);
                    if (feld().ursprung_u == u && feld().ursprung_v == v) break;
                    pruefe_schritt(wo + " page " + std::to_string(seiten + 1));
                }
                ASSERT_LT(seiten, 40) << wo << ": no edge";
                // Line steps back, 48 units of the origin.
                for (int32_t i = 0; i < 48 / zoom; ++i) {
                    schritt(r.zurueck);
                    pruefe_schritt(wo + " line back " + std::to_string(i + 1));
                    if (::testing::Test::HasFailure()) return;
                }
            }
    EXPECT_GT(gewaehlt_, 1000) << "clicks tried";
}

static std::vector<SCHIRM> schirme_und_drehungen() {
    std::vector<SCHIRM> alle;
    for (const auto& [breite, hoehe] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}})
        for (int32_t rotation = 0; rotation < 4; ++rotation) alle.push_back({breite, hoehe, rotation});
    return alle;
}

INSTANTIATE_TEST_SUITE_P(Schirme, ScrollenWieNeuzeichnen, ::testing::ValuesIn(schirme_und_drehungen()),
                         [](const ::testing::TestParamInfo<SCHIRM>& i) {
                             return std::to_string(i.param.breite) + "_rotation" + std::to_string(i.param.rotation);
                         });
