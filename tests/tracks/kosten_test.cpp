// The customer potential of a shop site over the town's shop grid, and the
// tunnel and bridge cost walks.
#include "landscape/landschaft_fixture.h"
#include "tracks/wege_netz.h"

namespace {

// Town 3 with its area from (20, 20); cells 20..40 belong to it.
class KundenTest : public LandschaftFixture {
protected:
    void SetUp() override {
        LandschaftFixture::SetUp();
        fester_boden();
        gruende(3, 20, 20);
        for (int32_t x = 20; x <= 40; ++x)
            for (int32_t y = 20; y <= 40; ++y) stadtfeld(x, y, 3);
    }
    int32_t& raster(int32_t x, int32_t y) { return d().stadt_raster[(x - 20) * 27 + (y - 20)]; }
    int32_t potential(int32_t flag) { return stadt_verwaltung->berechne_kundenpotential(30, 30, 3, 21, flag); }
};

TEST_F(KundenTest, LadenrasterZaehltDieLaedenJeWohnhaus) {
    stadtfeld(28, 28, 3, 5);   // class 0
    stadtfeld(33, 33, 3, 40);  // class 5
    // Two toy shops whose windows cover (28, 28) but not (33, 33), and a
    // sports shop covering both.
    baue(21, 25, 25);
    baue(21, 27, 30);
    baue(22, 30, 29);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 2; ++x) {
            f(25 + x, 25 + y).setze(feld_bits::stadtnum, 3);
            f(27 + x, 30 + y).setze(feld_bits::stadtnum, 3);
            f(30 + x, 29 + y).setze(feld_bits::stadtnum, 3);
        }
    STADT& s = *stadt_verwaltung->staedte[2];
    s.sammle_laeden(21);
    EXPECT_EQ(s.laden_anzahl, 2);
    EXPECT_EQ(raster(28, 28), 2);
    EXPECT_EQ(raster(33, 33), 0);
    EXPECT_EQ(raster(35, 21), 0);   // a town cell without a house
    EXPECT_EQ(raster(45, 45), -1);  // not the town's
    // A planned toy shop at (30, 30): it shares (28, 28) with the two
    // counted ones and has (33, 33) to itself.
    EXPECT_EQ(potential(1), 9 / 3 + 640);
    EXPECT_EQ(potential(0), 9 / 2);

    s.sammle_laeden(22);
    EXPECT_EQ(s.laden_anzahl, 1);
    EXPECT_EQ(raster(28, 28), 1);
    EXPECT_EQ(raster(33, 33), 1);
    // Any other type only clears the grid.
    s.sammle_laeden(27);
    EXPECT_EQ(s.laden_anzahl, 0);
    EXPECT_EQ(raster(28, 28), -1);
}

TEST_F(KundenTest, PotentialJeHausUndZaehlung) {
    struct Fall {
        const char* was;
        int32_t x, y, haus, raster, flag, kunden;
    };
    const Fall faelle[] = {
        {"class 0, no shop, planned", 28, 28, 5, 0, 1, 9},
        {"class 0, no shop, counted", 28, 28, 5, 0, 0, 0},
        {"class 0, two shops, planned", 28, 28, 5, 2, 1, 3},
        {"class 0, two shops, counted", 28, 28, 5, 2, 0, 4},
        {"class 5, three shops, counted", 34, 27, 40, 3, 0, 213},
        {"class 1 at the window's far corner", 34, 34, 15, 0, 1, 40},
        {"just outside the window", 35, 30, 15, 0, 1, 0},
        {"on the shop's own footprint", 31, 31, 5, 0, 1, 0},
        {"id 42 is no dwelling", 28, 28, 42, 0, 1, 0},
        {"another town's cell", 28, 28, 5, -1, 1, 0},
    };
    for (const Fall& c : faelle) {
        for (int32_t& r : d().stadt_raster) r = 0;
        stadtfeld(c.x, c.y, 3, c.haus);
        raster(c.x, c.y) = c.raster;
        EXPECT_EQ(potential(c.flag), c.kunden) << c.was;
        stadtfeld(c.x, c.y, 3);
    }
}

TEST_F(KundenTest, OhneStadtUndAusserhalbDesGebiets) {
    for (int32_t& r : d().stadt_raster) r = 0;
    stadtfeld(28, 28, 3, 5);
    EXPECT_EQ(stadt_verwaltung->berechne_kundenpotential(30, 30, 3, 21, 1), 9);
    EXPECT_EQ(stadt_verwaltung->berechne_kundenpotential(30, 30, -1, 21, 1), 0);
    EXPECT_EQ(stadt_verwaltung->berechne_kundenpotential(30, 30, 0, 21, 1), 0);
    EXPECT_EQ(stadt_verwaltung->berechne_kundenpotential(30, 30, 7, 21, 1), 0);  // empty slot
    EXPECT_EQ(stadt_verwaltung->berechne_kundenpotential(30, 30, 64, 21, 1), 0);
    EXPECT_EQ(stadt_verwaltung->berechne_kundenpotential(30, 30, 3, 27, 1), 0);
    EXPECT_EQ(stadt_verwaltung->berechne_kundenpotential(-1, 30, 3, 21, 1), 0);
    // A house beside the area's west edge counts nothing, though its grid
    // place would wrap to another cell.
    stadtfeld(28, 28, 3);
    stadtfeld(19, 25, 3, 5);
    EXPECT_EQ(stadt_verwaltung->berechne_kundenpotential(21, 25, 3, 21, 1), 0);
}

class KostenTest : public LandschaftFixture {
protected:
    void portal(int32_t x, int32_t y, int32_t richtung, int32_t wegtyp) {
        f(x, y).setze(feld_bits::tportal, 1);
        f(x, y).setze(feld_bits::teile_diff, static_cast<uint32_t>(richtung));
        f(x, y).setze(feld_bits::wegtyp, static_cast<uint32_t>(wegtyp));
    }
    // A bridge from (x, y) over `mitte` cells to its other end, in the map
    // direction (dx, dy), with the bridge direction code in the ends' word.
    void bruecke(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t mitte, int32_t richtung, int32_t wegtyp) {
        for (int32_t i = 0; i <= mitte + 1; ++i) {
            if (!auf_karte(x + i * dx, y + i * dy)) break;
            FELD& z = f(x + i * dx, y + i * dy);
            z.setze(feld_bits::bruecke, 1);
            z.setze(feld_bits::wegtyp, static_cast<uint32_t>(wegtyp));
            z.setze_belegung(static_cast<uint16_t>(richtung | (wegtyp << 4)));
            if (i == 0 || i == mitte + 1) z.setze(feld_bits::brueckenende, 1);
        }
    }
};

TEST_F(KostenTest, TunnelJeWegartUndRichtung) {
    struct Fall {
        int32_t richtung, dx, dy, abstand, wegtyp, kosten;
    };
    const Fall faelle[] = {
        {2, 1, 0, 5, 4, 1740},  // portals 5 apart: 6 cells at 290
        {3, 0, 1, 1, 3, 440},   // side by side
        {1, 0, -1, 3, 1, 640}, {4, -1, 0, 3, 2, 640},  {2, 1, 0, 3, 3, 880},
        {3, 0, 1, 3, 5, 1440}, {1, 0, -1, 3, 6, 1680}, {2, 1, 0, 3, 0, 0},  // no way kind
        {2, 1, 0, 3, 7, 0},
    };
    for (const Fall& c : faelle) {
        landschaft->loesche_karte();
        portal(100, 100, c.richtung, c.wegtyp);
        portal(100 + c.abstand * c.dx, 100 + c.abstand * c.dy, 0, c.wegtyp);
        EXPECT_EQ(wege_netz->berechne_tunnelkosten(100, 100), c.kosten) << c.richtung << " " << c.wegtyp;
    }
    // Not a portal, or a portal without a tunnel direction.
    landschaft->loesche_karte();
    f(10, 10).setze(feld_bits::teile_diff, 2);
    f(10, 10).setze(feld_bits::wegtyp, 4);
    portal(14, 10, 0, 4);
    EXPECT_EQ(wege_netz->berechne_tunnelkosten(10, 10), 0);
    EXPECT_EQ(wege_netz->berechne_tunnelkosten(14, 10), 0);
    EXPECT_EQ(wege_netz->berechne_tunnelkosten(-1, 10), 0);
}

TEST_F(KostenTest, BrueckeJeRichtungscode) {
    struct Fall {
        int32_t richtung, dx, dy, wegtyp, kosten;
    };
    const Fall faelle[] = {
        {5, 1, 0, 6, 2100},  // 3 cells between the ends: 5 at 420
        {7, 1, 0, 4, 1450}, {6, -1, 0, 2, 800}, {8, -1, 0, 3, 1100}, {1, 0, -1, 5, 1800},
        {3, 0, -1, 1, 800}, {2, 0, 1, 4, 1450}, {4, 0, 1, 6, 2100},
    };
    for (const Fall& c : faelle) {
        landschaft->loesche_karte();
        bruecke(100, 100, c.dx, c.dy, 3, c.richtung, c.wegtyp);
        EXPECT_EQ(wege_netz->berechne_brueckenkosten(100, 100), c.kosten) << c.richtung;
    }
    landschaft->loesche_karte();
    bruecke(100, 100, 1, 0, 3, 0, 4);
    EXPECT_EQ(wege_netz->berechne_brueckenkosten(100, 100), 0);  // no direction
    EXPECT_EQ(wege_netz->berechne_brueckenkosten(102, 100), 0);  // not an end
}

// A walk that meets no other end stops at the map edge and costs nothing.
TEST_F(KostenTest, KostenlaufEndetAmKartenrand) {
    portal(3, 100, 4, 4);
    EXPECT_EQ(wege_netz->berechne_tunnelkosten(3, 100), 0);
    portal(255, 0, 2, 4);
    EXPECT_EQ(wege_netz->berechne_tunnelkosten(255, 0), 0);
    portal(40, 0, 1, 5);
    EXPECT_EQ(wege_netz->berechne_tunnelkosten(40, 0), 0);
    // A bridge running south off the map: only its first end exists.
    bruecke(250, 250, 0, 1, 10, 2, 4);
    EXPECT_EQ(wege_netz->berechne_brueckenkosten(250, 250), 0);
}

}  // namespace
