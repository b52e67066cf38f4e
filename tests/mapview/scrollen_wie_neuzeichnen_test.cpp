// After every scroll step the picture is the one a full redraw at the new
// place draws: in a busy world of hills, tall works, trees, towns and
// labelled buildings, at every screen size, rotation and zoom, by line and
// page steps in every direction and back again.
#include "schichten_fixture.h"

#include "buildings/lkw_terminal.h"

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

    // Hills that reach the highest tile, trees on a third of the land, and
    // every seventh cell along both axes a building: steel works (the
    // tallest picture), factories with their plates and signs, truck
    // terminals with long names, warehouses and shops, so that at 1:4 the
    // plates crowd each other. A named town lies in the middle.
    void baue_welt() {
        std::mt19937 zufall(69);
        for (int32_t x = 0; x < 256; ++x)
            for (int32_t y = 0; y < 256; ++y) {
                FELD& z = f(x, y);
                z = FELD{};
                const double h = 7.5 + 8.0 * std::sin(x / 8.5) * std::sin(y / 9.5);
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
        stadt_verwaltung->staedte[0].reset(new STADT());
        STADT& s = *stadt_verwaltung->staedte[0];
        s.nummer = 1;
        s.ursprung_x = 128 - 13;
        s.ursprung_y = 130 - 13;
        std::strcpy(s.name, "GROSSSTADT");
    }

    static std::vector<uint8_t> kopie(const PUFFER_BILD& b) {
        return std::vector<uint8_t>(b.pixel, b.pixel + static_cast<size_t>(b.breite) * b.hoehe());
    }
    static void zurueck(PUFFER_BILD& b, const std::vector<uint8_t>& p) { std::memcpy(b.pixel, p.data(), p.size()); }

    // The pixels where the picture differs from a full redraw at the same
    // place, and the first of them; the layers are put back afterwards, so
    // that the steps go on from what they drew themselves.
    int32_t unterschiede(int32_t& erster) {
        PUFFER_BILD* schichten[] = {&d().gelaende_puffer, &d().objekt_puffer_a, &d().objekt_puffer_b, &d().bild_puffer};
        std::vector<uint8_t> vorher[4];
        for (int32_t i = 0; i < 4; ++i) vorher[i] = kopie(*schichten[i]);
        voll_neu();
        const std::vector<uint8_t> voll = kopie(d().bild_puffer);
        for (int32_t i = 0; i < 4; ++i) zurueck(*schichten[i], vorher[i]);
        const std::vector<uint8_t>& bild = vorher[3];
        const int32_t w = d().puffer_breite, h = d().puffer_hoehe, zeile = d().bild_puffer.breite;
        int32_t anzahl = 0;
        erster = -1;
        for (int32_t y = 0; y < h; ++y) {
            const size_t r = static_cast<size_t>(y * zeile);
            if (std::memcmp(bild.data() + r, voll.data() + r, static_cast<size_t>(w)) == 0) continue;
            for (int32_t x = 0; x < w; ++x)
                if (bild[static_cast<size_t>(y * zeile + x)] != voll[static_cast<size_t>(y * zeile + x)]) {
                    if (anzahl++ == 0) erster = y * zeile + x;
                }
        }
        return anzahl;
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
            const int32_t n = unterschiede(erster);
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
