// The way cell queries: exits per vehicle kind, stored exits, lanes and
// tunnel lanes, on single cells written by hand.
#include "tracks/netz_fixture.h"
#include "tracks/wege_netz.h"

#include <memory>

namespace {

class Zellen : public NetzFixture {
protected:
    FELD& f(int32_t x, int32_t y) { return d().karte[feld_index(x, y)]; }
    void zelle(int32_t typ, int32_t teil, int32_t richtung, int32_t gleisr = 0) {
        FELD& z = f(5, 5);
        z = FELD{};
        z.setze(feld_bits::wegtyp, static_cast<uint32_t>(typ));
        z.setze(feld_bits::wegteil, static_cast<uint32_t>(teil));
        z.setze(feld_bits::richtung, static_cast<uint32_t>(richtung));
        z.setze(feld_bits::gleisr, static_cast<uint32_t>(gleisr));
    }
};

TEST_F(Zellen, AusfahrtenJeFahrzeugart) {
    struct Fall {
        int32_t typ, teil, richtung, art, ausfahrten;
    };
    const Fall faelle[] = {
        // way kind, wegteil, stored road exits, vehicle kind, exits
        {2, 1, 5, 1, 5},                                                            // straight N-S for a truck
        {2, 1, 5, 4, 0},                                                            // ... not for a train
        {1, 16, 5, 1, 5},                                                           // level crossing, road N-S
        {1, 16, 5, 4, 10},                                                          // ... its rail for a train
        {1, 16, 5, 5, 0},                                                           // ... nothing for a monorail
        {1, 17, 10, 4, 5},  {2, 3, 4, 1, 6},                                        // T closed north, only south stored
        {2, 3, 12, 1, 0},   {2, 3, 14, 1, 14}, {4, 3, 0, 4, 14},                    // a rail T needs no stored exits
        {2, 11, 15, 1, 15},                                                         // crossing
        {2, 11, 2, 1, 10},  {2, 11, 1, 1, 5},  {2, 6, 1, 1, 3},  {5, 2, 0, 5, 10},  // monorail
        {5, 2, 0, 6, 0},                       // ... not for a superconductor train
        {4, 2, 0, 5, 0},    {2, 18, 0, 1, 0},  // no such piece
        {2, 1, 5, 7, 0},                       // no such vehicle kind
    };
    for (const Fall& c : faelle) {
        zelle(c.typ, c.teil, c.richtung);
        EXPECT_EQ(netz->hole_ausfahrten(5, 5, c.art), c.ausfahrten)
            << "kind " << c.typ << " piece " << c.teil << " exits " << c.richtung << " vehicle " << c.art;
    }
    EXPECT_EQ(netz->hole_ausfahrten(-1, 5, 1), 0);
}

TEST_F(Zellen, GespeicherteAusfahrten) {
    zelle(2, 3, 6, 9);
    EXPECT_EQ(netz->hole_gespeicherte_ausfahrten(5, 5, 1, 0), 6);
    EXPECT_EQ(netz->hole_gespeicherte_ausfahrten(5, 5, 4, 0), 9);
    zelle(1, 16, 15, 15);
    EXPECT_EQ(netz->hole_gespeicherte_ausfahrten(5, 5, 1, 0), 5);
    EXPECT_EQ(netz->hole_gespeicherte_ausfahrten(5, 5, 4, 0), 10);
    // A portal of a tunnel running east: 10 whatever is stored.
    zelle(4, 13, 3, 7);
    f(5, 5).setze(feld_bits::tportal, 1);
    f(5, 5).setze(feld_bits::teile_diff, 2);
    EXPECT_EQ(netz->hole_gespeicherte_ausfahrten(5, 5, 1, 0), 10);
    EXPECT_EQ(netz->hole_gespeicherte_ausfahrten(5, 5, 4, 0), 10);
    f(5, 5).setze(feld_bits::teile_diff, 3);
    EXPECT_EQ(netz->hole_gespeicherte_ausfahrten(5, 5, 4, 0), 5);
}

TEST_F(Zellen, Fahrspur) {
    struct Fall {
        int32_t typ, teil, richtung, kurs, spur;
    };
    const Fall faelle[] = {
        {2, 1, 5, 1, 2},                                       // N-S road, heading north
        {2, 1, 5, 4, 1},                                       // ... heading south
        {2, 2, 10, 8, 2},  {2, 2, 10, 2, 1}, {2, 9, 6, 4, 2},  // curve E-S
        {2, 17, 10, 8, 2}, {2, 3, 14, 4, 0},                   // T with all three exits stored
        {2, 3, 6, 4, 2},                                       // T with two: by the stored exits
        {2, 11, 9, 8, 2},  {2, 0, 3, 1, 2},  {4, 1, 0, 1, 0},  // rail
    };
    for (const Fall& c : faelle) {
        zelle(c.typ, c.teil, c.richtung);
        EXPECT_EQ(netz->hole_fahrspur(5, 5, c.kurs), c.spur) << "piece " << c.teil << " heading " << c.kurs;
    }
}

TEST_F(Zellen, TunnelspurUndWegtyp) {
    zelle(2, 1, 5);
    f(5, 5).setze(feld_bits::gebaude_change, 1);
    EXPECT_EQ(netz->pruefe_tunnelspur_belegt(5, 5, 1), 1);
    EXPECT_EQ(netz->pruefe_tunnelspur_belegt(5, 5, 2), 0);
    f(5, 5).setze(feld_bits::tunnel_belegt, 1);
    EXPECT_EQ(netz->pruefe_tunnelspur_belegt(5, 5, 2), 1);
    EXPECT_EQ(netz->pruefe_tunnelspur_belegt(5, 5, 3), 0);
    netz->setze_wegtyp(3);
    EXPECT_EQ(netz->gewaehlter_wegtyp, 4);
}

}  // namespace
