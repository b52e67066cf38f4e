// A vehicle after "OK" on its timetable screen goes on with the stops it
// now has: a truck with two stops or more books again within a round,
// whatever moment of its round the edit caught it in and however its stops
// were edited, and a train standing at its platform likewise; "OK" on an
// unchanged timetable leaves a truck exactly on its way.
#include "screens/fs_fahrplan_neu.h"
#include "vehicles/lkw_feld.h"
#include "tracks/netz_knoten.h"
#include "vehicles/zug_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using ZELLE = std::pair<int32_t, int32_t>;  // a terminal's anchor cell
using SCHRITTE = std::function<void(FS_FAHRPLAN_NEU&)>;

// One edit of the timetable as a player makes it: the stops before, the
// clicks before the first "OK", and for a timetable taken down to one stop
// and back, the clicks before a second "OK" a while later.
struct BEARBEITUNG {
    const char* was;
    std::vector<ZELLE> vorher;
    SCHRITTE erst;
    SCHRITTE dann;  // empty: one "OK" only
};

class FahrplanWeiterfahrt : public ZugFixture {
public:
    // A press on stop row r (the screen's origin is 0, 0 at 640 x 480).
    static void zeile(FS_FAHRPLAN_NEU& s, int32_t r) { s.druecke(400, 30 + 66 * r); }
    // Row r, then a click on the minimap marker of the terminal at `anker`.
    static void terminal(FS_FAHRPLAN_NEU& s, int32_t r, ZELLE anker) {
        zeile(s, r);
        const int32_t g = belegungsnummer(spiel_daten->karte, anker.first, anker.second);
        for (int32_t i = 0; i <= s.letzter_marker; ++i) {
            const KARTEN_MARKER& m = s.marker[i];
            if (m.gebaeude != g) continue;
            s.waehle_terminal((m.links + m.rechts) / 2 - 128 * s.ansicht_x, (m.oben + m.unten) / 2 - 128 * s.ansicht_y);
            return;
        }
        ADD_FAILURE() << "no marker for the terminal at " << anker.first << "," << anker.second;
    }
    static void loesche(FS_FAHRPLAN_NEU& s, int32_t r) {
        zeile(s, r);
        s.on_knoten_loeschen();
    }
    // Every edit, on the three terminals A, B and C.
    static std::vector<BEARBEITUNG> bearbeitungen(ZELLE a, ZELLE b, ZELLE c) {
        return {
            {"stop 1 deleted", {a, b, c}, [](FS_FAHRPLAN_NEU& s) { loesche(s, 0); }, {}},
            {"stop 2 deleted", {a, b, c}, [](FS_FAHRPLAN_NEU& s) { loesche(s, 1); }, {}},
            {"stop 3 deleted", {a, b, c}, [](FS_FAHRPLAN_NEU& s) { loesche(s, 2); }, {}},
            {"a stop added", {a, b}, [c](FS_FAHRPLAN_NEU& s) { terminal(s, 2, c); }, {}},
            {"stop 1 moved to another terminal", {a, b}, [c](FS_FAHRPLAN_NEU& s) { terminal(s, 0, c); }, {}},
            {"stop 2 moved to another terminal", {a, b}, [c](FS_FAHRPLAN_NEU& s) { terminal(s, 1, c); }, {}},
            {"the order changed",
             {a, b},
             [a, b](FS_FAHRPLAN_NEU& s) {
                 terminal(s, 0, b);
                 terminal(s, 1, a);
             },
             {}},
            // The first game's edit: "Halt löschen" on the stop just served,
            // then that terminal again as the second stop.
            {"stop 1 deleted, then added again as stop 2",
             {a, b},
             [](FS_FAHRPLAN_NEU& s) { loesche(s, 0); },
             [a](FS_FAHRPLAN_NEU& s) { terminal(s, 1, a); }},
            {"stop 2 deleted, then added again",
             {a, b},
             [](FS_FAHRPLAN_NEU& s) { loesche(s, 1); },
             [b](FS_FAHRPLAN_NEU& s) { terminal(s, 1, b); }},
            {"stop 1 deleted, then another stop added",
             {a, b},
             [](FS_FAHRPLAN_NEU& s) { loesche(s, 0); },
             [c](FS_FAHRPLAN_NEU& s) { terminal(s, 1, c); }},
        };
    }

protected:
    // The screen opened on the vehicle, `schritte` done in it, then "OK".
    void bearbeite(FAHRZEUG& f, const SCHRITTE& schritte) {
        FS_FAHRPLAN_NEU s;
        s.bereite_vor(&f);
        if (s.fuer_lkw()) s.zeichne_haltepunkte();
        else s.zeichne_haltepunkte_zug();
        s.suche_und_zeichne_karte();
        schritte(s);
        s.uebernimm_arbeitskopie();
    }
    // Running costs are booked at each arrival at a stop, and only there.
    static int64_t buchungen() { return statistik_daten.fahrtkosten[0][1]; }
    // Frames until the vehicles have booked n more arrivals, or -1.
    int32_t bis_gebucht(int32_t n, int32_t hoechstens) {
        int32_t gezaehlt = 0;
        int64_t vorher = buchungen();
        return fahre_bis(
            [&] {
                if (buchungen() != vorher) ++gezaehlt;
                vorher = buchungen();
                return gezaehlt >= n;
            },
            hoechstens);
    }
    // The vehicle `kaufe` buys on the first of the stops and gives the
    // others, and the frames of its first round, up to its arrival back at
    // the first stop.
    template <class KAUF>
    int32_t erste_runde(KAUF kaufe, const std::vector<ZELLE>& halte) {
        kaufe(halte);
        const int32_t n = bis_gebucht(static_cast<int32_t>(halte.size()), 20000);
        loesche_alle_fahrzeuge();
        return n;
    }

    // For every edit and every frame of the vehicle's first round at which
    // `augenblick` holds: the vehicle bought anew and run to that frame,
    // the edit and its "OK", then it must book within the bound (the
    // longest round of the timetables) and book once more within another.
    // With `marken`, every mark and port it took is given back when it goes.
    template <class KAUF, class AUGENBLICK, class MARKEN>
    void pruefe_jede_bearbeitung(KAUF kaufe, ZELLE a, ZELLE b, ZELLE c, AUGENBLICK augenblick, MARKEN marken) {
        const int32_t runde = erste_runde(kaufe, {a, b, c});
        ASSERT_GT(runde, 0);
        for (const BEARBEITUNG& fall : bearbeitungen(a, b, c)) {
            const int32_t eigene_runde = erste_runde(kaufe, fall.vorher);
            ASSERT_GT(eigene_runde, 0) << fall.was;
            int32_t geprueft = 0, fehler = 0;
            for (int32_t t = 0; t <= eigene_runde && fehler < 3; ++t) {
                FAHRZEUG& f = kaufe(fall.vorher);
                fahre(t);
                if (augenblick(f)) {
                    ++geprueft;
                    bearbeite(f, fall.erst);
                    if (fall.dann) {
                        // On its own with one stop a while, then given its second.
                        fahre(runde);
                        bearbeite(f, fall.dann);
                    }
                    const int32_t erst = bis_gebucht(1, runde);
                    const int32_t dann = erst >= 0 ? bis_gebucht(1, runde) : -1;
                    if (erst < 0 || dann < 0) {
                        ++fehler;
                        ADD_FAILURE() << fall.was << ", edited " << t << " frames after the purchase: "
                                      << (erst < 0 ? "no booking" : "no second booking") << " within " << runde
                                      << " frames; it stands on " << int(f.x) << "," << int(f.y) << " heading for stop "
                                      << f.halt << " of " << f.anzahl_halte;
                    }
                }
                loesche_alle_fahrzeuge();
                if (marken(fall)) {
                    ASSERT_EQ(alle_marken(), 0) << fall.was << ", edited after " << t << " frames";
                }
            }
            EXPECT_GT(geprueft, 0) << fall.was;
        }
    }
};

// A road along y = 100 from x = 100 to 120 with three terminals south of it
// (type 0: way out north): A and C at its ends, B in the middle, where the
// road has a junction.
class LkwNachOk : public FahrplanWeiterfahrt {
protected:
    void SetUp() override {
        FahrplanWeiterfahrt::SetUp();
        strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 120, 100);
        ASSERT_GT(kaufe(0, A.first, A.second), 0);
        ASSERT_GT(kaufe(0, B.first, B.second), 0);
        ASSERT_GT(kaufe(0, C.first, C.second), 0);
    }
    LKW& neuer_lkw(const std::vector<ZELLE>& halte) {
        LKW& l = lkw(halte[0].first, halte[0].second, {});
        for (size_t k = 0; k < halte.size(); ++k) {
            l.halte[k].leere();
            l.halte[k].x[0] = static_cast<uint8_t>(halte[k].first);
            l.halte[k].y[0] = static_cast<uint8_t>(halte[k].second);
        }
        l.anzahl_halte = static_cast<int32_t>(halte.size());
        return l;
    }

public:
    static constexpr ZELLE A{100, 101}, B{110, 101}, C{120, 101};
};

TEST_F(LkwNachOk, BuchtNachJederBearbeitungInJedemAugenblickSeinerRundeWieder) {
    // Every frame of a round: driving, pulling in, standing before and
    // after its loading, and leaving.
    pruefe_jede_bearbeitung([&](const std::vector<ZELLE>& h) -> FAHRZEUG& { return neuer_lkw(h); }, A, B, C,
                            [](const FAHRZEUG&) { return true; }, [](const BEARBEITUNG&) { return true; });
}

// "OK" (and Enter, which is "OK") on the timetable as it stands, at every
// frame of a round: the truck drives on exactly as one left alone.
TEST_F(LkwNachOk, OkOhneAenderungStoertNicht) {
    // Where it is, where it heads, and whether it is marked to plan anew.
    struct STAND {
        int32_t x, y, schritt, wartezeit, halt, letzter, geaendert, route;
        bool operator==(const STAND&) const = default;
    };
    const auto stand = [](const LKW& l) {
        return STAND{l.x, l.y, l.schritt, l.wartezeit, l.halt, l.letzter_halt, l.fahrplan_geaendert, l.route.anzahl()};
    };
    const auto kaufe = [&](const std::vector<ZELLE>& h) -> FAHRZEUG& { return neuer_lkw(h); };
    const int32_t runde = erste_runde(kaufe, {A, B});
    ASSERT_GT(runde, 0);
    std::vector<STAND> allein;
    const LKW& ohne = neuer_lkw({A, B});
    for (int32_t t = 0; t < 2 * runde; ++t) {
        fahre(1);
        allein.push_back(stand(ohne));
    }
    loesche_alle_fahrzeuge();
    for (int32_t t = 0; t <= runde; ++t) {
        LKW& l = neuer_lkw({A, B});
        fahre(t);
        bearbeite(l, [](FS_FAHRPLAN_NEU&) {});
        for (int32_t i = t; i < 2 * runde; ++i) {
            fahre(1);
            if (!(stand(l) == allein[i])) {
                ADD_FAILURE() << "OK after " << t << " frames: the truck left its way at frame " << i;
                break;
            }
        }
        loesche_alle_fahrzeuge();
    }
}

// Three rail terminals of type 8 (platforms south of the building row) on
// one line along y = 101: A at x 100, B at 120, C at 140; a train to C
// runs along B's platform.
class ZugNachOk : public FahrplanWeiterfahrt {
protected:
    void SetUp() override {
        FahrplanWeiterfahrt::SetUp();
        bahnhof(8, A.first, A.second);
        bahnhof(8, B.first, B.second);
        bahnhof(8, C.first, C.second);
        gleis(100, 101, 143, 101);
    }
    // A train bought on the first stop's platform; a stop names the first
    // platform cell, south of the anchor.
    ZUG& neuer_zug(const std::vector<ZELLE>& halte) {
        ZUG& z = zug(halte[0].first, halte[0].second + 1, {});
        for (size_t k = 1; k < halte.size(); ++k) {
            z.halte[k].leere();
            z.halte[k].x[0] = static_cast<uint8_t>(halte[k].first);
            z.halte[k].y[0] = static_cast<uint8_t>(halte[k].second + 1);
        }
        z.anzahl_halte = static_cast<int32_t>(halte.size());
        return z;
    }

public:
    static constexpr ZELLE A{100, 100}, B{120, 100}, C{140, 100};
};

TEST_F(ZugNachOk, BuchtNachJederBearbeitungAmBahnsteigWieder) {
    // Every frame at which the train stands at its platform: loading, and
    // waiting to set off once loaded.
    const auto steht = [](const FAHRZEUG& z) { return z.am_halt == 1 || z.abfahrt != 0; };
    // A train left with one stop turns to the far end of its platform each
    // time it chooses its stop anew there, and keeps the way out it took at
    // that end when its second stop sends it back: that port is not what
    // this test holds.
    const auto marken = [](const BEARBEITUNG& fall) { return !fall.dann; };
    pruefe_jede_bearbeitung([&](const std::vector<ZELLE>& h) -> FAHRZEUG& { return neuer_zug(h); }, A, B, C, steht,
                            marken);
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
