// Tunnels: the walk through the hill to the far portal, the cells it
// writes, the price (the preview's price) and the sites it refuses.
#include "bau/vorschau.h"
#include "bau_fixture.h"

namespace {

// Builds small hills cell by cell, lets the builder dig north through them and checks cells, price
// and refusals. Each test shapes the terrain and sets the way kind before it calls the preview and
// then the builder on the same clicked slope. The preview leaves its price in m().kosten, while
// the builder changes the map and the amount paid, so the two can be compared. The helper is
// public because the refusal cases call it from outside through a Tunnel reference.
class Tunnel : public BauFixture {
public:
    // A hill north of (x, y): the clicked slope at height h, `innen` cells
    // above it, and the far slope one lower.
    void huegel(int32_t x, int32_t y, int32_t h, int32_t innen) {
        // huegel(20, 20, 5, 2) puts slope 1 at row 20, tops of height 6 at rows 19 and 18, and
        // slope 3 of height 4 at row 17. A tunnel through it covers innen + 2 cells; with innen 0
        // the two slopes touch.
        form(x, y, 1, h);
        for (int32_t i = 1; i <= innen; ++i) form(x, y - i, 0, h + 1);
        form(x, y - innen - 1, 3, h - 1);
    }
};

TEST_F(Tunnel, BeispielDurchDenBergMitVorschaupreis) {
    form(50, 60, 1, 5);
    form(50, 59, 0, 6);
    form(50, 58, 3, 5);  // the far slope, but not at the far portal's height
    form(50, 57, 3, 4);
    // With the rail tool the portal exits are expected in gleisr; the price test below sets no
    // tool and finds them in richtung, even for rail kinds.
    spiel_feld->werkzeug = WERKZEUG_SCHIENE;
    netz().gewaehlter_wegtyp = WEGTYP_MONORAIL;
    zeige_tunnelvorschau(50, 60);
    // Read before building, because a finished portal is itself a site the builder refuses.
    const int32_t vorschau = m().kosten;
    netz().baue_tunnel(50, 60);
    // Four cells, rows 57 to 60, at 2880 each.
    EXPECT_EQ(bezahlt(), 11520);
    EXPECT_EQ(vorschau, 11520);
    // One less than the number of cells: four cells make three steps.
    EXPECT_EQ(strecke(), 3);
    EXPECT_EQ(firmenwert(), 11520);
    for (int32_t y = 57; y <= 60; ++y) {
        EXPECT_EQ(f(50, y).lies(feld_bits::tunnel), 1u) << y;
        // The whole tunnel carries the entrance height 5, even under the far portal, whose slope
        // was formed at 4.
        EXPECT_EQ(f(50, y).lies(feld_bits::tunnel_hoehe), 5u) << y;
    }
    for (int32_t y : {57, 60}) {
        EXPECT_EQ(f(50, y).lies(feld_bits::tportal), 1u) << y;
        EXPECT_EQ(typ(50, y), WEGTYP_MONORAIL) << y;
        EXPECT_EQ(teil(50, y), 0) << y;
    }
    // The slope passed on the way gets the tunnel bits but neither a portal nor a way kind.
    EXPECT_EQ(f(50, 58).lies(feld_bits::tportal), 0u);
    EXPECT_EQ(typ(50, 58), 0);
    EXPECT_EQ(f(50, 60).lies(feld_bits::gleisr) & RICHTUNG_NORD, static_cast<uint32_t>(RICHTUNG_NORD));
    EXPECT_EQ(f(50, 57).lies(feld_bits::gleisr) & RICHTUNG_SUED, static_cast<uint32_t>(RICHTUNG_SUED));
}

TEST_F(Tunnel, PreisJeWegartUndEditor) {
    struct Fall {
        int32_t art;
        bool editor;
        int32_t innen;
        int64_t preis;
    };
    // The price is (innen + 2) times the rate of the way kind, so innen 2 gives 4 * 1760 = 7040.
    // In the editor the first road kind costs nothing, while the second keeps its full price.
    const Fall faelle[] = {
        {WEGTYP_BUNDESSTRASSE, false, 0, 2 * 1280},  // a ridge one cell thick
        {WEGTYP_ASPHALTSTRASSE, false, 2, 4 * 1760}, {WEGTYP_SCHIENE, false, 1, 3 * 2320},
        {WEGTYP_SUPRALEITER, false, 3, 5 * 3360},    {WEGTYP_BUNDESSTRASSE, true, 1, 0},
        {WEGTYP_ASPHALTSTRASSE, true, 1, 3 * 1760},
    };
    int32_t x = 10;
    for (const Fall& c : faelle) {
        d().spielmodus = c.editor ? MODUS_EDITOR : MODUS_FREIES_SPIEL;
        huegel(x, 30, 5, c.innen);
        netz().gewaehlter_wegtyp = static_cast<uint8_t>(c.art);
        zeige_tunnelvorschau(x, 30);
        const int32_t vorschau = m().kosten;
        // Payments and track length add up over the cases, as the world is not emptied between
        // them, so only the differences are checked.
        const int64_t vorher = bezahlt();
        const int32_t strecke_vorher = strecke();
        netz().baue_tunnel(x, 30);
        ASSERT_EQ(f(x, 30).lies(feld_bits::tportal), 1u) << c.art;
        EXPECT_EQ(bezahlt() - vorher, c.preis) << c.art;
        EXPECT_EQ(vorschau, c.preis) << c.art;
        EXPECT_EQ(strecke() - strecke_vorher, c.innen + 1) << c.art;
        // The road tool writes road exits.
        EXPECT_EQ(f(x, 30).lies(feld_bits::richtung), static_cast<uint32_t>(RICHTUNG_NORD)) << c.art;
        // Moves to fresh columns, since the earlier hills and tunnels stay on the map.
        x += 3;
    }
}

TEST_F(Tunnel, AbgelehnteStellen) {
    struct Fall {
        const char* was;
        // A plain function pointer: the lambdas capture nothing and get the fixture as their
        // argument.
        void (*aufbau)(Tunnel&);
        int32_t x, y;
    };
    const Fall faelle[] = {
        {"flach", [](Tunnel& t) { t.form(20, 20, 0, 5); }, 20, 20},
        {"Tal im Berg",
         [](Tunnel& t) {
             t.huegel(20, 20, 5, 3);
             // The middle of the hill drops to height 4, below the entrance height 5.
             t.form(20, 18, 0, 4);
         },
         20, 20},
        {"Stopform",
         [](Tunnel& t) {
             t.huegel(20, 20, 5, 3);
             t.form(20, 18, 11, 5);
         },
         20, 20},
        {"anderer Tunnel",
         [](Tunnel& t) {
             t.huegel(20, 20, 5, 3);
             t.f(20, 18).setze(feld_bits::tunnel, 1);
         },
         20, 20},
        {"Ausgang liegt im Tunnel",
         [](Tunnel& t) {
             t.huegel(20, 20, 5, 2);
             // With innen 2 the far slope lies at 20 - 2 - 1 = 17, so this marks the exit cell and
             // not the inside.
             t.f(20, 17).setze(feld_bits::tunnel, 1);
         },
         20, 20},
        {"Eingang liegt im Tunnel",
         [](Tunnel& t) {
             t.huegel(20, 20, 5, 2);
             t.f(20, 20).setze(feld_bits::tunnel, 1);
         },
         20, 20},
        {"Weg auf dem Portal",
         [](Tunnel& t) {
             t.huegel(20, 20, 5, 2);
             t.f(20, 20).setze(feld_bits::wegtyp, WEGTYP_STADTSTRASSE);
         },
         20, 20},
        {"Gebaeude auf dem Ausgang",
         [](Tunnel& t) {
             t.huegel(20, 20, 5, 2);
             t.baue(12, 20, 17, 1, 1, 20, 17);
         },
         20, 20},
        {"kein Boden",
         [](Tunnel& t) {
             t.huegel(20, 20, 5, 2);
             t.f(20, 20).setze(feld_bits::teile_art, 0);
         },
         20, 20},
        {"Kartenrand",
         [](Tunnel& t) {
             t.form(20, 3, 1, 5);
             // High ground up to row 0, so the walk reaches the map edge without finding a far
             // slope.
             for (int32_t y = 0; y <= 2; ++y) t.form(20, y, 0, 6);
         },
         20, 3},
        {"Hang zum Rand", [](Tunnel& t) { t.form(20, 0, 1, 5); }, 20, 0},
        {"ausserhalb", [](Tunnel&) {}, -1, 5},
    };
    for (const Fall& c : faelle) {
        // Each case needs an empty map, or the hill and marks of the one before would decide the
        // result.
        leere_welt();
        c.aufbau(*this);
        netz().gewaehlter_wegtyp = WEGTYP_SCHIENE;
        // the preview never prices a tunnel the builder refuses
        zeige_tunnelvorschau(c.x, c.y);
        EXPECT_EQ(m().kosten, 0) << c.was;
        netz().baue_tunnel(c.x, c.y);
        EXPECT_EQ(bezahlt(), 0) << c.was;
        // Scans the whole column the hills stand in, so a portal left at either end would show.
        for (int32_t y = 0; y <= 21; ++y) EXPECT_EQ(f(20, y).lies(feld_bits::tportal), 0u) << c.was << " " << y;
    }
    // Trees on a portal do not hinder it and are cleared.
    leere_welt();
    huegel(20, 20, 5, 1);
    f(20, 20).setze(feld_bits::baum, 1);
    // Any nonzero value will do; it must be gone afterwards together with the tree bit.
    f(20, 20).setze_belegung(0x1234);
    netz().baue_tunnel(20, 20);
    EXPECT_EQ(f(20, 20).lies(feld_bits::tportal), 1u);
    EXPECT_EQ(f(20, 20).lies(feld_bits::baum), 0u);
    EXPECT_EQ(f(20, 20).belegung(), 0u);
}

}  // namespace
