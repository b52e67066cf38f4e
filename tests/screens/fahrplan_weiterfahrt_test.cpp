// A vehicle after "OK" on its timetable screen goes on with the stops it
// now has: a truck or train with two stops or more books again within a
// round, whatever moment of its round the edit caught it in and however
// its stops were edited, and gives back every mark and port it took; "OK"
// on an unchanged timetable leaves it exactly on its way.
#include "screens/fahrplan_fixture.h"

namespace {

// Every frame of a truck's round and its stand after it: driving, pulling
// in, standing before and after its loading, and leaving.
TEST_F(LkwNachOk, BuchtNachJederBearbeitungInJedemAugenblickSeinerRundeWieder) {
    pruefe_jede_bearbeitung([&](const std::vector<ZELLE>& h) -> FAHRZEUG& { return neuer_lkw(h); }, A, B, C, 1);
}

TEST_F(LkwNachOk, OkOhneAenderungStoertNicht) {
    pruefe_ok_ohne_aenderung([&](const std::vector<ZELLE>& h) -> FAHRZEUG& { return neuer_lkw(h); }, {A, B}, 1);
}

// Driving (along B's platform too), pulling in, standing and leaving, over
// a round and its stand after it, on both lines: a train edited on its way
// to a stop the edit takes away comes to the end of that stop's platform,
// whichever way it runs, and takes up its timetable there instead of
// standing there for good; one left with a single stop for a while turns
// to no end of its platform, where it would take a way out it kept for good
// once its second stop sent it off.
TEST_F(ZugNachOk, BuchtNachJederBearbeitungInJedemAugenblickSeinerRundeWieder) {
    for (const STRECKE& s : {QUER, LAENGS}) {
        SCOPED_TRACE(s.name);
        pruefe_jede_bearbeitung([&](const std::vector<ZELLE>& h) -> FAHRZEUG& { return neuer_zug(s, h); }, s.a, s.b,
                                s.c, s.jeder);
        // A mark left behind stays on the map for the other line too.
        if (HasFatalFailure()) return;
    }
}

TEST_F(ZugNachOk, OkOhneAenderungStoertNicht) {
    pruefe_ok_ohne_aenderung([&](const std::vector<ZELLE>& h) -> FAHRZEUG& { return neuer_zug(h); }, {A, B},
                             QUER.jeder);
}

// A train bought on B's platform, which the line passes through, faces
// one way out and holds it; when its first stop lies the other way it
// turns to the platform's other end and leaves there, and the way out it
// faced is given back like every other mark once it has gone.
TEST_F(ZugNachOk, GekaufterZugGibtDieAusfahrtZurueckDieErNichtNimmt) {
    for (const std::vector<ZELLE>& halte : {std::vector<ZELLE>{B, C}, std::vector<ZELLE>{B, A}}) {
        SCOPED_TRACE(halte[1].first);
        neuer_zug(halte);
        ASSERT_GE(bis_gebucht(1, 20000), 0);
        loesche_alle_fahrzeuge();
        EXPECT_EQ(alle_marken(), 0);
    }
}

// A train that chooses again as it sets off from B holds the way it now
// takes and gives back the way out it had taken: the way on the other side
// of B is free once it has left, for the next train that comes along it.
TEST_F(ZugNachOk, NeueWahlAmBahnsteigGibtDieAlteAusfahrtFrei) {
    struct FALL {
        const char* was;
        std::vector<ZELLE> vorher;
        SCHRITTE bearbeitung;
        int32_t alte_seite;  // the side of B the train had been leaving by
    };
    const FALL faelle[] = {
        {"A replaced by C: east instead of west", {A, B}, [](FS_FAHRPLAN_NEU& s) { terminal(s, 0, C); }, RICHTUNG_WEST},
        {"C deleted: west instead of east", {A, B, C}, [](FS_FAHRPLAN_NEU& s) { loesche(s, 2); }, RICHTUNG_OST},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.was);
        ZUG& z = neuer_zug(fall.vorher);
        // Served B, loaded, waiting to set off.
        ASSERT_GE(fahre_bis([&] { return z.letzter_halt == 1 && z.abfahrt == 1; }), 0);
        ASSERT_EQ(z.fahrtrichtung >> 4, fall.alte_seite);
        bearbeite(z, fall.bearbeitung);
        ASSERT_GE(fahre_bis([&] { return z.x < 118 || z.x > 125; }), 0);
        EXPECT_NE(z.fahrtrichtung >> 4, fall.alte_seite);
        // The row's end on the old side, and the port there that leads away from B.
        const int32_t ende_x = fall.alte_seite == RICHTUNG_WEST ? 120 : 123;
        const NETZ_KNOTEN* k = netz().hole_knoten(knoten_von(ende_x, 101));
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->anschluss_belegt[anschluss_von_richtung(fall.alte_seite)], 0);
        loesche_alle_fahrzeuge();
        EXPECT_EQ(alle_marken(), 0);
    }
}

}  // namespace
