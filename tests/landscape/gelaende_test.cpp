// Raising and lowering land: prices and the dry runs that announce them, the
// neighbour fix-up across a slope, the block check, the tunnel rule and the
// margin at the map edge.
#include "landscape/landschaft_fixture.h"

#include "app/statistik.h"

#include <algorithm>
#include <cstdlib>

namespace {

class Gelaende : public LandschaftFixture {
protected:
    void SetUp() override {
        LandschaftFixture::SetUp();
        leere_welt_fuers_freie_spiel();
    }

public:
    int32_t h(int32_t x, int32_t y) { return static_cast<int32_t>(f(x, y).lies(feld_bits::hoehe)); }
    void setze_h(int32_t x, int32_t y, int32_t wert) { f(x, y).setze(feld_bits::hoehe, static_cast<uint32_t>(wert)); }
    void ganze_karte(int32_t wert) {
        for (FELD& z : d().karte) z.setze(feld_bits::hoehe, static_cast<uint32_t>(wert));
    }
    int64_t ausgegeben() { return 1000000 - d().kasse[0]; }
    bool irgendeine_hebemarke() {
        for (const FELD& z : d().karte)
            if (z.lies(feld_bits::heben_senken)) return true;
        return false;
    }
};

TEST_F(Gelaende, HebenAusNullKostetZweitausendUndRaeumtDieVierZellen) {
    // Each cell with the raised corner and its new slope shape.
    const int32_t zellen[4][3] = {{100, 100, 8}, {99, 99, 6}, {99, 100, 5}, {100, 99, 7}};
    for (const auto& c : zellen) {
        f(c[0], c[1]).setze(feld_bits::baum, 1);
        f(c[0], c[1]).setze_belegung(0x1234);
    }
    EXPECT_EQ(landschaft->zaehle_hebeschritte(100, 100), 2);
    landschaft->hebe_land(100, 100, 0);

    EXPECT_EQ(h(100, 100), 1);
    EXPECT_EQ(ausgegeben(), 2000);
    EXPECT_EQ(statistik_daten.sonstige_kosten[0][1], 2000);
    for (const auto& c : zellen) {
        const FELD& z = f(c[0], c[1]);
        EXPECT_EQ(z.lies(feld_bits::baum), 0u) << c[0] << "," << c[1];
        EXPECT_EQ(z.belegung(), 0u);
        EXPECT_EQ(z.lies(feld_bits::feldchange), 1u);
        EXPECT_EQ(z.lies(feld_bits::teile_diff), static_cast<uint32_t>(c[2])) << c[0] << "," << c[1];
    }
    // Nothing else moved, and only the changed cells are marked for redrawing.
    EXPECT_EQ(h(101, 101), 0);
    EXPECT_EQ(h(99, 99), 0);
    EXPECT_EQ(f(101, 100).lies(feld_bits::feldchange), 0u);
    EXPECT_FALSE(irgendeine_hebemarke());
}

TEST_F(Gelaende, EineBeuleHebtIhreAchtNachbarnMit) {
    ganze_karte(2);
    setze_h(100, 100, 3);
    EXPECT_EQ(landschaft->zaehle_hebeschritte(100, 100), 9);
    EXPECT_EQ(h(100, 100), 3) << "the dry run changes no height";
    EXPECT_FALSE(irgendeine_hebemarke());

    landschaft->hebe_land(100, 100, 0);
    EXPECT_EQ(ausgegeben(), 9000);
    for (int32_t x = 97; x <= 103; ++x) {
        for (int32_t y = 97; y <= 103; ++y) {
            const int32_t ring = std::max(std::abs(x - 100), std::abs(y - 100));
            const int32_t soll = ring == 0 ? 4 : (ring == 1 ? 3 : 2);
            EXPECT_EQ(h(x, y), soll) << x << "," << y;
        }
    }
    // Lowering the peak moves it alone: its neighbours stay one step below.
    EXPECT_EQ(landschaft->zaehle_senkschritte(100, 100), 1);
    landschaft->senke_land(100, 100, 0);
    EXPECT_EQ(ausgegeben(), 10000);
    EXPECT_EQ(h(100, 100), 3);
    EXPECT_EQ(h(99, 101), 3);
    EXPECT_EQ(landschaft->senken, 0);
}

TEST_F(Gelaende, EineGrubeZiehtIhreAchtNachbarnMitHinab) {
    ganze_karte(2);
    setze_h(100, 100, 1);
    EXPECT_EQ(landschaft->zaehle_senkschritte(100, 100), 9);
    EXPECT_EQ(h(100, 100), 1);
    landschaft->senke_land(100, 100, 0);
    EXPECT_EQ(ausgegeben(), 9000);
    EXPECT_EQ(statistik_daten.sonstige_kosten[0][1], 9000);
    for (int32_t x = 97; x <= 103; ++x) {
        for (int32_t y = 97; y <= 103; ++y) {
            const int32_t ring = std::max(std::abs(x - 100), std::abs(y - 100));
            EXPECT_EQ(h(x, y), ring == 0 ? 0 : (ring == 1 ? 1 : 2)) << x << "," << y;
        }
    }
    EXPECT_FALSE(irgendeine_hebemarke());
}

// A slope rising one step per column: raising a corner on it pushes a cone
// of corners down the slope up by one, down to the foot at height 0.
TEST_F(Gelaende, NachbarnFolgenDenHangHinab) {
    for (int32_t x = 0; x < KARTE_GROESSE; ++x)
        for (int32_t y = 0; y < KARTE_GROESSE; ++y) setze_h(x, y, std::clamp(x - 95, 0, 8));
    // 36 corners move, the 11 at the foot from height 0 cost double.
    EXPECT_EQ(landschaft->zaehle_hebeschritte(100, 100), 47);
    landschaft->hebe_land(100, 100, 0);
    EXPECT_EQ(ausgegeben(), 47000);
    for (int32_t x = 90; x <= 106; ++x) {
        for (int32_t y = 90; y <= 110; ++y) {
            const int32_t vorher = std::clamp(x - 95, 0, 8);
            const int32_t k = 100 - x;
            const bool im_kegel = k >= 0 && x >= 95 && std::abs(y - 100) <= k;
            EXPECT_EQ(h(x, y), vorher + (im_kegel ? 1 : 0)) << x << "," << y;
        }
    }
    // The neighbour rule holds everywhere around the edit.
    for (int32_t x = 85; x <= 110; ++x)
        for (int32_t y = 85; y <= 115; ++y)
            for (int32_t i = -1; i <= 1; ++i)
                for (int32_t j = -1; j <= 1; ++j) EXPECT_LE(std::abs(h(x, y) - h(x + i, y + j)), 1);
}

TEST_F(Gelaende, RandabstandBegrenztDieNeueHoehe) {
    ganze_karte(5);
    struct Fall {
        int32_t x, y;
        bool erlaubt;
    };
    const Fall faelle[] = {
        {5, 100, false}, {6, 100, true}, {248, 100, true},  {249, 100, false},
        {100, 5, false}, {100, 6, true}, {255, 100, false}, {100, 255, false},
    };
    for (const Fall& c : faelle) {
        EXPECT_EQ(landschaft->zaehle_hebeschritte(c.x, c.y), c.erlaubt ? 1 : -1) << c.x << "," << c.y;
        landschaft->hebe_land(c.x, c.y, 0);
        EXPECT_EQ(h(c.x, c.y), c.erlaubt ? 6 : 5) << c.x << "," << c.y;
        setze_h(c.x, c.y, 5);
    }
    // Column 0 never rises above height 0; heights 14 and 15 never rise.
    ganze_karte(0);
    landschaft->hebe_land(0, 100, 0);
    EXPECT_EQ(h(0, 100), 0);
    for (int32_t hoch : {14, 15}) {
        setze_h(100, 100, hoch);
        EXPECT_EQ(landschaft->zaehle_hebeschritte(100, 100), -1);
        landschaft->hebe_land(100, 100, 0);
        EXPECT_EQ(h(100, 100), hoch);
    }
}

TEST_F(Gelaende, SenkenAufNullTutNichts) {
    EXPECT_EQ(landschaft->zaehle_senkschritte(100, 100), 0);
    landschaft->senke_land(100, 100, 0);
    EXPECT_EQ(h(100, 100), 0);
    EXPECT_EQ(ausgegeben(), 0);
    EXPECT_EQ(landschaft->zaehle_hebeschritte(-1, 100), 0);
    EXPECT_EQ(landschaft->zaehle_senkschritte(300, 100), 0);
}

// The bump of height 3 on a plateau of 2: the raise changes the cells
// 98..101 x 98..101; what stands on them decides.
TEST_F(Gelaende, BelegteZellenBlockieren) {
    struct Fall {
        const char* was;
        void (*stelle)(Gelaende&, int32_t, int32_t);
        int32_t x, y;
        bool blockiert;
    };
    const Fall faelle[] = {
        {"road on a changed cell", [](Gelaende& t, int32_t x, int32_t y) { t.weg(x, y, 2, 1); }, 101, 101, true},
        {"road just beyond", [](Gelaende& t, int32_t x, int32_t y) { t.weg(x, y, 2, 1); }, 102, 102, false},
        {"rail", [](Gelaende& t, int32_t x, int32_t y) { t.weg(x, y, 4, 1); }, 98, 98, true},
        {"building", [](Gelaende& t, int32_t x, int32_t y) { t.baue(16, x, y, 1, 1, x, y); }, 99, 100, true},
        {"town house", [](Gelaende& t, int32_t x, int32_t y) { t.stadtfeld(x, y, 1, 7); }, 100, 98, true},
        {"bridge", [](Gelaende& t, int32_t x, int32_t y) { t.f(x, y).setze(feld_bits::bruecke, 1); }, 100, 100, true},
        {"tunnel portal", [](Gelaende& t, int32_t x, int32_t y) { t.f(x, y).setze(feld_bits::tportal, 1); }, 98, 101,
         true},
        {"trees",
         [](Gelaende& t, int32_t x, int32_t y) {
             t.f(x, y).setze(feld_bits::baum, 1);
             t.f(x, y).setze_belegung(0x0183);
         },
         100, 100, false},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        ganze_karte(2);
        setze_h(100, 100, 3);
        c.stelle(*this, c.x, c.y);
        const int64_t kasse = d().kasse[0];
        EXPECT_EQ(landschaft->zaehle_hebeschritte(100, 100), c.blockiert ? -1 : 9) << c.was;
        EXPECT_EQ(f(c.x, c.y).lies(feld_bits::cursor), 0u) << c.was << ": a dry run marks nothing";
        landschaft->hebe_land(100, 100, 0);
        EXPECT_EQ(h(100, 100), c.blockiert ? 3 : 4) << c.was;
        EXPECT_EQ(h(101, 101), c.blockiert ? 2 : 3) << c.was;
        EXPECT_EQ(landschaft->blockiert, c.blockiert ? 1 : 0) << c.was;
        if (c.blockiert) {
            EXPECT_EQ(d().kasse[0], kasse) << c.was;
            EXPECT_EQ(f(c.x, c.y).lies(feld_bits::cursor), 2u) << c.was;
            EXPECT_EQ(landschaft->blockiert_x, c.x) << c.was;
            EXPECT_EQ(landschaft->blockiert_y, c.y) << c.was;
        }
        EXPECT_FALSE(irgendeine_hebemarke()) << c.was;
        landschaft->blockiert = 0;
    }
}

TEST_F(Gelaende, EinRivaleMarkiertKeineZelle) {
    ganze_karte(2);
    setze_h(100, 100, 3);
    weg(101, 101, 2, 1);
    landschaft->blockiert_x = landschaft->blockiert_y = 7;
    landschaft->hebe_land(100, 100, 2);
    EXPECT_EQ(landschaft->blockiert, 1);
    EXPECT_EQ(f(101, 101).lies(feld_bits::cursor), 0u);
    EXPECT_EQ(landschaft->blockiert_x, 7);
    EXPECT_EQ(h(100, 100), 3);
}

// Lowering corner (100, 100) of a plateau at 3: the cell (100, 100) rises
// from its new north-west corner at 2, the three others fall towards it.
TEST_F(Gelaende, SenkenSchneidetNichtInDenTunnel) {
    struct Fall {
        int32_t x, y, tunnel_hoehe;
        bool erlaubt;
    };
    const Fall faelle[] = {
        {100, 100, 2, true},                                           // same height, rising shape
        {100, 100, 3, false},                                          // below the tunnel
        {99, 99, 3, false},                                            // same height, falling shape
        {99, 100, 3, false},  {100, 99, 3, false}, {99, 99, 2, true},  // above the tunnel
    };
    for (const Fall& c : faelle) {
        leere_welt();
        ganze_karte(3);
        f(c.x, c.y).setze(feld_bits::tunnel, 1);
        f(c.x, c.y).setze(feld_bits::tunnel_hoehe, static_cast<uint32_t>(c.tunnel_hoehe));
        EXPECT_EQ(landschaft->zaehle_senkschritte(100, 100), c.erlaubt ? 1 : -1) << c.x << "," << c.y;
        landschaft->senke_land(100, 100, 0);
        EXPECT_EQ(h(100, 100), c.erlaubt ? 2 : 3) << c.x << "," << c.y;
        landschaft->blockiert = 0;
    }
    // The flattened bump: the new shape is flat at the tunnel's height.
    leere_welt();
    ganze_karte(2);
    setze_h(100, 100, 3);
    f(100, 100).setze(feld_bits::tunnel, 1);
    f(100, 100).setze(feld_bits::tunnel_hoehe, 2);
    landschaft->senke_land(100, 100, 0);
    EXPECT_EQ(h(100, 100), 2);
    // A tunnel does not stop a raise.
    f(100, 100).setze(feld_bits::tunnel_hoehe, 9);
    landschaft->hebe_land(100, 100, 0);
    EXPECT_EQ(h(100, 100), 3);
}

TEST_F(Gelaende, ImEditorKostetNichts) {
    d().spielmodus = MODUS_EDITOR;
    ganze_karte(2);
    setze_h(100, 100, 3);
    landschaft->hebe_land(100, 100, 0);
    EXPECT_EQ(h(100, 100), 4);
    EXPECT_EQ(h(99, 99), 3);
    EXPECT_EQ(ausgegeben(), 0);
    EXPECT_EQ(statistik_daten.sonstige_kosten[0][1], 0);
}

TEST_F(Gelaende, DieKasseWirdNichtGeprueft) {
    d().kasse[0] = -5000;
    landschaft->hebe_land(100, 100, 0);
    EXPECT_EQ(h(100, 100), 1);
    EXPECT_EQ(d().kasse[0], -7000);
}

// The panel runs both dry runs on every redraw of its read-out; they must
// leave the redraw marks other writers set for the next view update.
TEST_F(Gelaende, ProbelaeufeLassenFremdeNeuzeichenmarken) {
    ganze_karte(2);
    setze_h(100, 100, 3);
    landschaft->loesche_alle_feldchange();
    f(10, 10).setze(feld_bits::feldchange, 1);
    f(100, 100).setze(feld_bits::feldchange, 1);
    f(105, 103).setze(feld_bits::feldchange, 1);
    EXPECT_EQ(landschaft->zaehle_hebeschritte(100, 100), 9);
    EXPECT_EQ(landschaft->zaehle_senkschritte(100, 100), 1);
    weg(101, 101, 2, 1);
    EXPECT_EQ(landschaft->zaehle_hebeschritte(100, 100), -1);
    int32_t gesetzt = 0;
    for (const FELD& z : d().karte) gesetzt += static_cast<int32_t>(z.lies(feld_bits::feldchange));
    EXPECT_EQ(gesetzt, 3);
    EXPECT_EQ(f(10, 10).lies(feld_bits::feldchange), 1u);
    EXPECT_EQ(f(100, 100).lies(feld_bits::feldchange), 1u);
    EXPECT_EQ(f(105, 103).lies(feld_bits::feldchange), 1u);
    EXPECT_EQ(landschaft->blockiert, 0);
    EXPECT_FALSE(irgendeine_hebemarke());
}

}  // namespace
