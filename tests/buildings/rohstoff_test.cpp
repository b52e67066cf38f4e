// The raw-material sites: capacities by decade, the monthly refill, felling
// in the saw mill's forest, sales with their charge, and the site window's
// picture choice and opening.
#include "buildings/rohstoff_fenster.h"
#include "buildings/rohstoff_fixture.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"

namespace {

class Rohstoff : public RohstoffFixture {
public:
    // A tree cell with the two tree picture ids (0: none).
    void baum(int32_t x, int32_t y, uint32_t erster, uint32_t zweiter) {
        f(x, y).setze(feld_bits::baum, 1);
        f(x, y).setze_belegung(static_cast<uint16_t>((erster << 7) | zweiter));
    }
};

TEST_F(Rohstoff, KapazitaetenJeJahrzehnt) {
    struct Fall {
        int32_t jahr, saege, chemie, alu, kupfer, stahl;
    };
    const Fall faelle[] = {
        {1960, 24, 40, 30, 36, 40},
        {1975, 29, 45, 35, 41, 45},
        {1999, 39, 55, 45, 51, 55},
        {2031, 59, 75, 65, 71, 75},
    };
    for (const Fall& c : faelle) {
        d().jahr = c.jahr;
        baum(97, 97, 3, 0);
        SAEGEWERK s(100, 100);
        CHEMIEWERK ch(100, 100);
        STAHLWERK st(100, 100);
        MINE m(100, 100, 6);
        EXPECT_EQ(s.hole_kapazitaet(0), c.saege) << c.jahr;
        EXPECT_EQ(ch.hole_kapazitaet(0), c.chemie) << c.jahr;
        EXPECT_EQ(st.hole_kapazitaet(0), c.alu) << c.jahr;
        EXPECT_EQ(st.hole_kapazitaet(1), c.kupfer) << c.jahr;
        EXPECT_EQ(st.hole_kapazitaet(2), c.stahl) << c.jahr;
        EXPECT_EQ(m.hole_kapazitaet(0), 24) << c.jahr;
        // A new works starts full.
        int32_t z = 0, n = 1;
        EXPECT_EQ(st.hole_bestand(3, z, n), c.kupfer);
        EXPECT_EQ(ch.hole_bestand(1, z, n), c.chemie);
    }
    // A later year's capacity pass lowers no capacity below its stock's
    // clamp: a stock above the capacity is cut to it.
    d().jahr = 1990;
    CHEMIEWERK ch(100, 100);
    d().jahr = 1960;
    ch.berechne_kapazitaet();
    int32_t z = 0, n = 1;
    EXPECT_EQ(ch.hole_bestand(1, z, n), 40);
}

TEST_F(Rohstoff, MineLeerUndMonatlichWiederVoll) {
    MINE& m = mine(100, 100, 7);
    m.lager = {7, 3, 1};
    const int64_t kasse = d().kasse[1];
    EXPECT_EQ(m.entnimm_ware(7, 3, 1, 1), 3);
    EXPECT_EQ(d().kasse[1], kasse - 3 * m.preis);
    EXPECT_EQ(m.lager.produkt, -1);
    int32_t z = 0, n = 1;
    EXPECT_EQ(m.hole_bestand(7, z, n), 0);
    EXPECT_EQ(z, 0);
    EXPECT_EQ(m.entnimm_ware(7, 1, 1, 1), 0);
    EXPECT_EQ(d().kasse[1], kasse - 3 * m.preis);
    m.aktualisiere();
    EXPECT_EQ(m.hole_bestand(7, z, n), 24);
    // A half-used stock is topped up to the capacity, not added to.
    m.lager = {7, 17, 2};
    m.aktualisiere();
    EXPECT_EQ(m.lager.zaehler, 24);
    EXPECT_EQ(m.lager.nenner, 1);
    EXPECT_EQ(m.hole_preis(7), d().produkte[7].rohstoff_preis);
    EXPECT_EQ(m.hole_preis(5), 0);
}

// A take-out larger than the stock sells nothing and charges nothing: the
// buyer would pay for goods that are not there.
TEST_F(Rohstoff, NieMehrVerkauftAlsDerBestandHaelt) {
    struct Fall {
        const char* was;
        int32_t menge, teiler;
        int32_t verkauft;
    };
    const Fall faelle[] = {
        {"one unit more", 4, 1, 0},
        {"half a unit more", 7, 2, 0},
        {"exactly the stock", 6, 2, 6},
        {"less", 1, 1, 1},
    };
    MINE& m = mine(100, 100, 7);
    for (const Fall& f : faelle) {
        m.lager = {7, 3, 1};
        const int64_t kasse = d().kasse[1];
        EXPECT_EQ(m.entnimm_ware(7, f.menge, f.teiler, 1), f.verkauft) << f.was;
        const int64_t preis = int64_t{m.preis} * f.verkauft / f.teiler;
        EXPECT_EQ(d().kasse[1], kasse - preis) << f.was;
        if (f.verkauft == 0) {
            EXPECT_EQ(m.lager.zaehler, 3 * m.lager.nenner) << f.was << ": the stock stays";
        }
    }
}

TEST_F(Rohstoff, SaegewerkMonatUndFaellen) {
    struct Fall {
        const char* was;
        int32_t reserve, lager;  // before the month, capacity 24
        bool baeume;             // one cell with two trees in the window
        int32_t lager_nach, reserve_nach, kapazitaet_nach;
    };
    const Fall faelle[] = {
        {"reserve covers the month", 72, 0, true, 24, 48, 24},
        {"a tree is felled first", 10, 0, true, 24, 82, 24},
        {"full stock: only the clamp", 10, 30, true, 24, 10, 24},
        {"forest used up", 10, 5, false, 15, 0, 0},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        SAEGEWERK& s = stelle(new SAEGEWERK(100, 100, 0), GEBAEUDETYP_SAEGEWERK, 100, 100, 3, 3, FIRMA_NEUTRAL);
        s.kapazitaet = 24;
        s.reserve = c.reserve;
        s.lager = {0, c.lager, 1};
        if (c.baeume) baum(97, 99, 4, 5);
        s.aktualisiere();
        EXPECT_EQ(s.lager.zaehler, c.lager_nach) << c.was;
        EXPECT_EQ(s.lager.nenner, 1) << c.was;
        EXPECT_EQ(s.reserve, c.reserve_nach) << c.was;
        EXPECT_EQ(s.kapazitaet, c.kapazitaet_nach) << c.was;
    }
}

TEST_F(Rohstoff, FaellenNimmtErstEinenDannDenZweitenBaum) {
    baum(97, 99, 4, 5);
    baum(98, 96, 6, 0);
    SAEGEWERK s(100, 100, 0);
    EXPECT_EQ(s.hole_gesamt(), 3 * SAEGEWERK::HOLZ_JE_BAUM);
    // The scan runs x outermost: (97, 99) is the first tree cell.
    s.faelle_baum(false);
    EXPECT_EQ(s.baum_x, 97);
    EXPECT_EQ(s.baum_y, 99);
    EXPECT_EQ(f(97, 99).lies(feld_bits::baum), 1u);
    EXPECT_EQ(f(97, 99).baum_a(), 0u);
    EXPECT_EQ(f(97, 99).baum_b(), 5u);
    EXPECT_EQ(s.reserve, 96);
    s.faelle_baum(false);
    EXPECT_EQ(f(97, 99).lies(feld_bits::baum), 0u);
    EXPECT_EQ(f(97, 99).belegung(), 0);
    s.faelle_baum(false);
    EXPECT_EQ(f(98, 96).lies(feld_bits::baum), 0u);
    EXPECT_EQ(s.reserve, 3 * 96);
    EXPECT_EQ(s.hole_gesamt(), 3 * 96);
    // Nothing left: no cell, nothing cut.
    s.faelle_baum(false);
    EXPECT_EQ(s.baum_x, -1);
    EXPECT_EQ(s.reserve, 3 * 96);

    // A new saw mill fells at once and stocks its capacity; one without
    // trees has capacity 0 from the start.
    baum(96, 96, 2, 3);
    SAEGEWERK neu(100, 100);
    EXPECT_EQ(neu.kapazitaet, 24);
    EXPECT_EQ(neu.lager.zaehler, 24);
    EXPECT_EQ(neu.reserve, 96 - 24);
    SAEGEWERK kahl(100, 100);
    EXPECT_EQ(kahl.kapazitaet, 24);
    SAEGEWERK ohne(10, 10);
    EXPECT_EQ(ohne.kapazitaet, 0);
}

TEST_F(Rohstoff, StahlwerkJeLagerplatz) {
    STAHLWERK& s = stelle(new STAHLWERK(100, 100), GEBAEUDETYP_STAHLWERK, 100, 100, 4, 4, FIRMA_NEUTRAL);
    EXPECT_EQ(s.suche_lagerplatz(3), 1);
    EXPECT_EQ(s.suche_lagerplatz(5), -1);
    EXPECT_EQ(s.hole_preis(4), d().produkte[4].rohstoff_preis);
    EXPECT_EQ(s.hole_kapazitaet(3), 0);
    // Copper sheet sold out: its slot is free until the month, the others keep theirs.
    EXPECT_EQ(s.entnimm_ware(3, 36, 1, 0), 36);
    EXPECT_EQ(s.suche_lagerplatz(3), -1);
    EXPECT_EQ(s.entnimm_ware(3, 1, 1, 0), 0);
    EXPECT_EQ(s.entnimm_ware(9, 1, 1, 0), 0);
    int32_t z = 0, n = 1;
    EXPECT_EQ(s.hole_bestand(4, z, n), 40);
    s.aktualisiere();
    EXPECT_EQ(s.hole_bestand(3, z, n), 36);
    // A portion of a third of a unit.
    EXPECT_EQ(s.entnimm_ware(2, 1, 3, 0), 1);
    EXPECT_EQ(s.lager[0].zaehler, 89);
    EXPECT_EQ(s.lager[0].nenner, 3);
}

TEST_F(Rohstoff, FensterNurFuerRohstoffe) {
    mine(100, 100, 6);
    stelle(new SAEGEWERK(110, 110, 0), GEBAEUDETYP_SAEGEWERK, 110, 110, 3, 3, FIRMA_NEUTRAL);
    stelle(new STAHLWERK(120, 120), GEBAEUDETYP_STAHLWERK, 120, 120, 4, 4, FIRMA_NEUTRAL);
    stelle(new CHEMIEWERK(130, 130), GEBAEUDETYP_CHEMIEWERK, 130, 130, 4, 4, FIRMA_NEUTRAL);
    terminal(140, 140);
    struct Fall {
        int32_t index, bild;
    };
    const Fall faelle[] = {{1, 2}, {2, 4}, {3, 6}, {4, 5}, {5, 0}, {0, 0}, {1023, 0}, {-1, 0}};
    for (const Fall& c : faelle) EXPECT_EQ(ROHSTOFF_FENSTER::bild_nummer_fuer(c.index), c.bild) << c.index;

    // The panel's open message on a cell that holds no raw-material site
    // opens nothing and leaves the game as it was.
    HAUPTDIALOG panel;
    SPIEL_FELD feld;
    spiel_feld = &feld;
    for (const auto& [x, y] : {std::pair{140, 140}, std::pair{50, 50}}) {
        feld.feld_x = x;
        feld.feld_y = y;
        d().vollbild_offen = 0;
        panel.on_rohstoff_auf(0, 0);
        EXPECT_EQ(panel.rohstoff_fenster, nullptr);
        EXPECT_EQ(d().vollbild_offen, 0);
        EXPECT_EQ(feld.markierung_sichtbar, 1);
    }
    spiel_feld = nullptr;
}

}  // namespace
