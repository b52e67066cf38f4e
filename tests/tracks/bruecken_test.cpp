// Bridges: the cells and codes they write, the price per way kind (the
// preview's price), and the sites they refuse.
#include "bau/vorschau.h"
#include "bau_fixture.h"

#include <cstring>
#include <vector>

namespace {

// The table cases below call into the fixture through a plain reference, so its helpers have to be
// public. The overload of baue declared here would hide the inherited one that places buildings,
// which is why the using line brings that one back.
class Bruecke : public BauFixture {
public:
    // The bridge preview's price for the drag, then the build's result.
    int32_t baue(int32_t art, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t& vorschau) {
        // Neither the preview nor the builder takes the way kind as an argument, so it has to be
        // set before both calls.
        netz().gewaehlter_wegtyp = static_cast<uint8_t>(art);
        zeige_brueckenvorschau(x1, y1, x2, y2);
        vorschau = m().kosten;
        return netz().baue_bruecke(x1, y1, x2, y2, 0);
    }
    using BauFixture::baue;
};

TEST_F(Bruecke, PreisJeWegartWieDieVorschau) {
    struct Fall {
        int32_t art;
        int32_t laenge;
        bool editor;
        int64_t preis;
    };
    // The price is the kind's rate times one more than the cells dragged: five cells of asphalt
    // cost 6 * 880 = 5280. In the editor the dirt road is free, while rail still pays its full 5 *
    // 1160.
    const Fall faelle[] = {
        {WEGTYP_BUNDESSTRASSE, 2, false, 3 * 640}, {WEGTYP_ASPHALTSTRASSE, 5, false, 6 * 880},
        {WEGTYP_SCHIENE, 5, false, 6 * 1160},      {WEGTYP_MONORAIL, 10, false, 11 * 1440},
        {WEGTYP_SUPRALEITER, 3, false, 4 * 1680},  {WEGTYP_BUNDESSTRASSE, 4, true, 0},
        {WEGTYP_SCHIENE, 4, true, 5 * 1160},
    };
    int32_t x = 10;
    for (const Fall& c : faelle) {
        d().spielmodus = c.editor ? MODUS_EDITOR : MODUS_FREIES_SPIEL;
        const int64_t vorher = bezahlt();
        const int32_t strecke_vorher = strecke();
        int32_t vorschau = -1;
        // Both ends count as cells, hence the - 1: a length of 5 runs from row 24 up to row 20.
        ASSERT_EQ(baue(c.art, x, 20 + c.laenge - 1, x, 20, vorschau), 1) << c.art;
        EXPECT_EQ(bezahlt() - vorher, c.preis) << c.art;
        EXPECT_EQ(vorschau, c.preis) << c.art;
        // Network length grows by the cells themselves, without the extra one that the price
        // includes.
        EXPECT_EQ(strecke() - strecke_vorher, c.laenge) << c.art;
        // Leaves three free columns between neighbouring bridges, since a bridge directly beside
        // the span is a reason for refusal.
        x += 4;
    }
}

TEST_F(Bruecke, ZellenUndCodesHaengenNichtVonDerZiehrichtungAb) {
    // Sloped north ramp, flat south ramp, an east-west road under the span.
    form(40, 16, 1, 1);
    f(40, 18).setze(feld_bits::wegtyp, WEGTYP_ASPHALTSTRASSE);
    // The stored piece is one higher than what teil() returns, so 2 is the east-west straight that
    // is read back as 1 below.
    f(40, 18).setze(feld_bits::wegteil, 2);
    f(40, 18).setze(feld_bits::richtung, RICHTUNG_OST | RICHTUNG_WEST);
    f(39, 21).setze(feld_bits::baum, 1);
    int32_t vorschau = 0;
    ASSERT_EQ(baue(WEGTYP_SCHIENE, 40, 20, 40, 16, vorschau), 1);
    // Takes 12 bytes from each of the 21 cells around the bridge, 252 values in all. The masks
    // drop two bits of byte 0 and one bit each of bytes 2 and 3, so differences there do not
    // count.
    const auto bild = [&] {
        std::vector<uint32_t> z;
        for (int32_t y = 15; y <= 21; ++y)
            for (int32_t x = 39; x <= 41; ++x)
                for (int32_t b = 0; b < 12; ++b)
                    z.push_back(f(x, y).bytes[b] & (b == 0 ? 0x3Fu : b == 2 ? 0xFEu : b == 3 ? 0xBFu : 0xFFu));
        return z;
    };
    // The sloped and the flat ramp get different codes, both as bridge piece and as way piece.
    EXPECT_EQ(brueckenteil(f(40, 16)), 4);
    EXPECT_EQ(brueckenteil(f(40, 20)), 1);
    EXPECT_EQ(brueckenteil(f(40, 18)), 9);
    EXPECT_EQ(bruecken_wegtyp(f(40, 18)), WEGTYP_SCHIENE);
    EXPECT_EQ(f(40, 16).lies(feld_bits::wegteil), 1u);
    EXPECT_EQ(f(40, 20).lies(feld_bits::wegteil), 12u);
    // Each ramp's track must lead towards the other one: south from row 16, north from row 20.
    EXPECT_EQ(f(40, 16).lies(feld_bits::gleisr) & RICHTUNG_SUED, static_cast<uint32_t>(RICHTUNG_SUED));
    EXPECT_EQ(f(40, 20).lies(feld_bits::gleisr) & RICHTUNG_NORD, static_cast<uint32_t>(RICHTUNG_NORD));
    EXPECT_EQ(f(40, 20).lies(feld_bits::brueckenende), 1u);
    // The road under the bridge keeps its piece; the trees beside are gone.
    EXPECT_EQ(teil(40, 18), 1);
    EXPECT_EQ(typ(40, 18), WEGTYP_ASPHALTSTRASSE);
    EXPECT_EQ(f(39, 21).lies(feld_bits::baum), 0u);
    const std::vector<uint32_t> sued_nach_nord = bild();

    // Demolish it and build it dragged the other way: the same cells.
    netz().reisse_ab_bruecke(40, 16);
    // Without this stop, cells left over from the first bridge could make the second comparison
    // pass.
    ASSERT_EQ(f(40, 18).lies(feld_bits::bruecke), 0u);
    ASSERT_EQ(baue(WEGTYP_SCHIENE, 40, 16, 40, 20, vorschau), 1);
    EXPECT_EQ(bild(), sued_nach_nord);
}

TEST_F(Bruecke, AbgelehnteBaustellen) {
    struct Fall {
        const char* was;
        // A plain function pointer, so the setups capture nothing and are handed the fixture
        // instead.
        void (*aufbau)(Bruecke&);
        int32_t x1, y1, x2, y2;
    };
    // Most cases vary one valid site, the five cells from (10, 10) to (10, 14). Eleven cells is
    // one more than the longest bridge built in the price test.
    const Fall faelle[] = {
        {"elf Zellen", [](Bruecke&) {}, 10, 10, 10, 20},
        {"schraeg", [](Bruecke&) {}, 10, 10, 12, 12},
        {"ein Feld", [](Bruecke&) {}, 10, 10, 10, 10},
        {"Start ausserhalb", [](Bruecke&) {}, 10, -1, 10, 3},
        {"Strasse laengs unter der Spanne",
         [](Bruecke& t) {
             // Piece 1 is a north-south straight, running the same way as the bridge; the
             // east-west road in the test above is accepted.
             t.f(10, 12).setze(feld_bits::wegtyp, WEGTYP_ASPHALTSTRASSE);
             t.f(10, 12).setze(feld_bits::wegteil, 1);
         },
         10, 10, 10, 14},
        {"Rampe auf Stadtstrasse",
         [](Bruecke& t) {
             t.f(10, 10).setze(feld_bits::wegtyp, WEGTYP_STADTSTRASSE);
             t.f(10, 10).setze(feld_bits::wegteil, 1);
         },
         10, 10, 10, 14},
        {"flache Rampe ohne Boden", [](Bruecke& t) { t.f(10, 14).setze(feld_bits::teile_art, 0); }, 10, 10, 10, 14},
        {"Gebaeude neben der Rampe", [](Bruecke& t) { t.baue(12, 11, 9, 1, 1, 11, 9); }, 10, 10, 10, 14},
        {"Gebaeude unter der Spanne", [](Bruecke& t) { t.baue(0, 10, 12, 1, 1, 10, 12); }, 10, 10, 10, 14},
        {"Bruecke daneben", [](Bruecke& t) { t.f(11, 12).setze(feld_bits::bruecke, 1); }, 10, 10, 10, 14},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        c.aufbau(*this);
        // Copied after the setup, so the byte comparison at the end shows what the refused build
        // changed and not what the setup wrote.
        const auto vorher = d().karte[feld_index(10, 12)];
        netz().gewaehlter_wegtyp = WEGTYP_SCHIENE;
        // the preview never prices a bridge the builder refuses
        zeige_brueckenvorschau(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(m().kosten, 0) << c.was;
        EXPECT_EQ(netz().baue_bruecke(c.x1, c.y1, c.x2, c.y2, 0), 0) << c.was;
        EXPECT_EQ(bezahlt(), 0) << c.was;
        EXPECT_EQ(strecke(), 0) << c.was;
        EXPECT_EQ(f(10, 10).lies(feld_bits::brueckenende), 0u) << c.was;
        EXPECT_EQ(std::memcmp(&vorher, &d().karte[feld_index(10, 12)], sizeof(FELD)), 0) << c.was;
    }
    // A ramp in row 0: the surroundings beyond the edge are ignored.
    leere_welt();
    netz().gewaehlter_wegtyp = WEGTYP_SCHIENE;
    EXPECT_EQ(netz().baue_bruecke(10, 0, 10, 3, 0), 1);
}

}  // namespace
