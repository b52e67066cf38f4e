// The rail terminal: its platforms in the four orientations with one to
// four of them (the stop a train bought there gets, the catchment window),
// the occupancy of a platform through the track nodes at its ends, and the
// demolition of a terminal with extra platforms and a train's stops there.
#include "bau/bahnsteig_bau.h"
#include "vehicles/zug_fixture.h"

#include <gtest/gtest.h>

namespace {

class BahnTerminal : public ZugFixture {
public:
    // Adds platforms until the terminal has p.
    void bahnsteige(BAHN_TERMINAL& t, int32_t p) {
        const int64_t kasse = d().kasse[0];
        while (t.spuren < p) {
            const int32_t vorher = t.spuren;
            baue_bahnsteig(t.x, t.y);
            ASSERT_EQ(t.spuren, vorher + 1) << "platform " << vorher + 1;
        }
        d().kasse[0] = kasse;
        setze_statistik_zurueck();
    }
};

TEST_F(BahnTerminal, BahnsteigeJeAusrichtungUndAnzahl) {
    struct Fall {
        int32_t typ;
        int32_t fx, fy;  // the first platform's first cell, relative to the anchor
        int32_t kx, ky;  // from one platform to the next
    };
    const Fall faelle[] = {
        {6, 0, -1, 0, -1},
        {7, 1, 0, 1, 0},
        {8, 0, 1, 0, 1},
        {9, -1, 0, -1, 0},
    };
    for (const Fall& f : faelle) {
        for (int32_t p = 1; p <= 4; ++p) {
            leere_welt();
            BAHN_TERMINAL& t = bahnhof(f.typ, 100, 100);
            bahnsteige(t, p);
            EXPECT_EQ(t.hole_spuranzahl(), p);
            // A train bought on the first platform stops at every platform's first cell.
            ZUG& z = zug(t.x + f.fx, t.y + f.fy, {});
            for (int32_t k = 0; k < 4; ++k) {
                if (k < p) {
                    EXPECT_EQ(z.halte[0].x[k], t.x + f.fx + k * f.kx) << f.typ << " " << p << " " << k;
                    EXPECT_EQ(z.halte[0].y[k], t.y + f.fy + k * f.ky) << f.typ << " " << p << " " << k;
                    // Every cell of every platform is a platform row of this terminal.
                    for (int32_t i = 0; i < 4; ++i) {
                        const int32_t cx = t.x + f.fx + k * f.kx + (f.kx == 0 ? i : 0);
                        const int32_t cy = t.y + f.fy + k * f.ky + (f.ky == 0 ? i : 0);
                        EXPECT_EQ(netz().hole_terminalart(static_cast<uint8_t>(cx), static_cast<uint8_t>(cy)), 4)
                            << f.typ << " " << p << " " << cx << "," << cy;
                    }
                } else {
                    EXPECT_EQ(z.halte[0].x[k], 255);
                    EXPECT_EQ(z.halte[0].y[k], 255);
                }
            }
            loesche_alle_fahrzeuge();
        }
    }
}

TEST_F(BahnTerminal, EinzugsfensterWaechstMitDenBahnsteigen) {
    struct Fall {
        int32_t typ, x, y, p;
        int32_t x0, y0, x1, y1;
    };
    const Fall faelle[] = {
        {8, 100, 50, 3, 95, 45, 108, 58},  // three platforms south of the row
        {8, 100, 50, 1, 95, 45, 108, 56}, {6, 100, 50, 2, 95, 43, 108, 55},
        {7, 100, 50, 4, 95, 45, 109, 58}, {9, 100, 50, 1, 94, 45, 105, 58},
    };
    for (const Fall& f : faelle) {
        int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        BAHN_TERMINAL::einzugsfenster(f.typ, f.x, f.y, f.p, x0, y0, x1, y1);
        EXPECT_EQ(x0, f.x0) << f.typ << " " << f.p;
        EXPECT_EQ(y0, f.y0) << f.typ << " " << f.p;
        EXPECT_EQ(x1, f.x1) << f.typ << " " << f.p;
        EXPECT_EQ(y1, f.y1) << f.typ << " " << f.p;
    }
    // A sawmill south of a terminal of type 8 is reached only once the
    // platforms bring the window down to it.
    BAHN_TERMINAL& t = bahnhof(8, 100, 100);
    ASSERT_GT(kaufe(GEBAEUDETYP_SAEGEWERK, 100, 108), 0);
    t.berechne_einzugsbereich();
    EXPECT_EQ(t.einzugsbereich.anzahl(), 0);
    bahnsteige(t, 3);
    t.berechne_einzugsbereich();
    EXPECT_EQ(t.einzugsbereich.anzahl(), 1);
}

TEST_F(BahnTerminal, BelegungLiegtInDenAnschluessenDerBahnsteigenden) {
    // Type 7: the platform is the column x 101, y 100..103.
    BAHN_TERMINAL& t = bahnhof(7, 100, 100);
    EXPECT_EQ(t.hole_belegung(101, 101), 0) << "no track yet: no node at the near end";
    gleis(101, 96, 101, 107);
    ASSERT_GT(knoten_von(101, 100), 0);
    EXPECT_EQ(t.hole_belegung(101, 101), 0);
    t.belege(101, 101);
    EXPECT_NE(t.hole_belegung(101, 101), 0);
    t.gib_frei(101, 101);
    EXPECT_EQ(t.hole_belegung(101, 101), 0);
    // A train bought on the platform holds it.
    zug(101, 100, {});
    EXPECT_NE(t.hole_belegung(101, 101), 0);
}

TEST_F(BahnTerminal, AbrissMitZusatzbahnsteigenNimmtGleiseUndHalte) {
    // A twin terminal far off tells what its platform track costs to take up.
    BAHN_TERMINAL& zwilling = bahnhof(8, 100, 140);
    bahnsteige(zwilling, 3);
    for (int32_t k = 0; k < 3; ++k) gleis(100, 141 + k, 103, 141 + k);
    const int64_t kasse_vorher = d().kasse[0];
    const int32_t wert_vorher = firmenwert();
    for (int32_t k = 0; k < 3; ++k) netz().reisse_ab_bahnsteiggleis(100, 141 + k, 0);
    const int64_t gleis_kasse = kasse_vorher - d().kasse[0];
    const int32_t gleis_wert = wert_vorher - firmenwert();

    BAHN_TERMINAL& a = bahnhof(8, 100, 100);
    bahnhof(8, 120, 100);
    bahnsteige(a, 3);
    gleis(100, 101, 123, 101);
    for (int32_t k = 1; k < 3; ++k) gleis(100, 101 + k, 103, 101 + k);
    ZUG& z = zug(120, 101, {{120, 101}, {100, 101}});
    ASSERT_EQ(z.halte[1].x[0], 100);
    const int64_t kasse = d().kasse[0];
    const int32_t wert = firmenwert();
    const int32_t index = belegungsnummer(d().karte, a.x, a.y);
    ASSERT_EQ(gebaeude_tabelle->reisse_ab_gebaeude(index), 1);
    const int32_t preis = d().gebaeude_typen[GEBAEUDETYP_BAHNTERMINAL].preis;
    EXPECT_EQ(d().kasse[0], kasse - preis / 10 - gleis_kasse);
    EXPECT_EQ(firmenwert(), wert - preis - 2 * (preis / 2) - gleis_wert) << "the extra platforms leave the value too";
    for (int32_t k = 0; k < 3; ++k)
        for (int32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(f(100 + i, 101 + k).lies(feld_bits::wegtyp), 0u) << i << "," << k;
            EXPECT_EQ(f(100 + i, 101 + k).lies(feld_bits::gebaeude), 0u) << i << "," << k;
        }
    EXPECT_EQ(z.anzahl_halte, 1) << "the stop at the demolished terminal is gone";
    EXPECT_EQ(z.halte[1].x[0], 255);
    loesche_alle_fahrzeuge();
    EXPECT_EQ(alle_marken(), 0);
}

}  // namespace
