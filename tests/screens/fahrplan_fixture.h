// The timetable screen's edits as a player makes them, on small worlds of
// truck and rail terminals, and the bounds a vehicle must book within
// after them: what the tests of a vehicle going on after "OK" share.
#pragma once
#include "screens/fs_fahrplan_neu.h"
#include "vehicles/lkw_feld.h"
#include "tracks/netz_knoten.h"
#include "vehicles/zug_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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
    // Every row names one terminal after the first "OK": the vehicle comes
    // there and stands, as with one stop, until the second.
    bool steht_bis_dann = false;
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
    // Frames until the vehicles have booked n more arrivals, or -1; `je_frame`
    // runs before each frame and after the last.
    int32_t bis_gebucht(
        int32_t n, int32_t hoechstens, const std::function<void()>& je_frame = [] {}) {
        int32_t gezaehlt = 0;
        int64_t vorher = buchungen();
        return fahre_bis(
            [&] {
                je_frame();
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

    // What a vehicle is doing: driving; pulling in at its stop; standing
    // there, loading or loaded and waiting to set off; and leaving the
    // terminal it served.
    enum PHASE : int32_t { FAEHRT, FAEHRT_EIN, STEHT, FAEHRT_AB };
    static int32_t phase(const FAHRZEUG& f) {
        if (f.am_halt == 1 || f.abfahrt != 0) return STEHT;
        if (f.angekommen > 0) return FAEHRT_EIN;
        const FAHRPLAN_HALT& h = f.halte[f.letzter_halt];
        const FELD* karte = spiel_daten->karte;
        return belegungsnummer(karte, f.x, f.y) == belegungsnummer(karte, h.x[0], h.y[0]) ? FAEHRT_AB : FAEHRT;
    }

    // The frames after its purchase at which a property edits the vehicle
    // `kaufe` buys on `halte`, over its first round of `runde` frames and
    // its stand at the first stop after it (where it has come round, not
    // only been bought): every `jeder`-th, and the last and the first frame
    // of each phase, so that a phase of a few frames is met too. `phasen`
    // gets a bit for each phase passed through.
    template <class KAUF>
    std::vector<int32_t> augenblicke(KAUF kaufe, const std::vector<ZELLE>& halte, int32_t runde, int32_t jeder,
                                     uint32_t& phasen) {
        std::vector<int32_t> verlauf;
        const FAHRZEUG& f = kaufe(halte);
        verlauf.push_back(phase(f));
        for (int32_t t = 1; t <= runde || (verlauf[t - 1] == verlauf[runde] && t <= 2 * runde); ++t) {
            fahre(1);
            verlauf.push_back(phase(f));
        }
        loesche_alle_fahrzeuge();
        std::vector<int32_t> gewaehlt;
        phasen = 0;
        const int32_t ende = static_cast<int32_t>(verlauf.size()) - 1;
        for (int32_t t = 0; t <= ende; ++t) {
            phasen |= 1u << verlauf[t];
            const bool wechsel = (t > 0 && verlauf[t] != verlauf[t - 1]) || (t < ende && verlauf[t] != verlauf[t + 1]);
            if (t % jeder == 0 || wechsel || t == ende) gewaehlt.push_back(t);
        }
        return gewaehlt;
    }

    // For every edit and the moments of the vehicle's first round chosen
    // as above: the vehicle bought anew and run to that frame, the edit and
    // its "OK", then it must book within the bound (the longest round of
    // the timetables) and book once more within another, and give back
    // every mark and port it took when it goes. Each phase of the round is
    // met at an edit.
    template <class KAUF>
    void pruefe_jede_bearbeitung(KAUF kaufe, ZELLE a, ZELLE b, ZELLE c, int32_t jeder) {
        pruefe_jede_bearbeitung(kaufe, a, b, c, jeder, bearbeitungen(a, b, c));
    }
    // The same for the edits `faelle`; the bounds are the round of A, B, C.
    template <class KAUF>
    void pruefe_jede_bearbeitung(KAUF kaufe, ZELLE a, ZELLE b, ZELLE c, int32_t jeder,
                                 const std::vector<BEARBEITUNG>& faelle) {
        const int32_t runde = erste_runde(kaufe, {a, b, c});
        ASSERT_GT(runde, 0);
        for (const BEARBEITUNG& fall : faelle) {
            const int32_t eigene_runde = erste_runde(kaufe, fall.vorher);
            ASSERT_GT(eigene_runde, 0) << fall.was;
            uint32_t phasen = 0, getroffen = 0;
            int32_t fehler = 0;
            for (const int32_t t : augenblicke(kaufe, fall.vorher, eigene_runde, jeder, phasen)) {
                if (fehler >= 3) break;
                FAHRZEUG& f = kaufe(fall.vorher);
                fahre(t);
                getroffen |= 1u << phase(f);
                bearbeite(f, fall.erst);
                if (fall.dann) {
                    // On its own with one stop a while, then given its second.
                    fahre(runde);
                    if (fall.steht_bis_dann) pruefe_stand(f, runde, fall.was, t);
                    bearbeite(f, fall.dann);
                }
                // A stop it serves where it served the one before, without
                // moving on, names that terminal: one that waited there to
                // serve a stop the edit moved elsewhere sets off for it.
                int32_t zuletzt = f.letzter_halt, fremd = -1;
                const ZELLE nirgends{-1, -1};
                ZELLE dort = f.steht_am_halt(f.letzter_halt) ? ZELLE{f.x, f.y} : nirgends;
                const auto bediene = [&] {
                    if (f.letzter_halt != zuletzt) {
                        const ZELLE hier{f.x, f.y};
                        if (hier == dort && !f.steht_am_halt(f.letzter_halt) && fremd < 0) fremd = f.letzter_halt;
                        dort = hier;
                    }
                    zuletzt = f.letzter_halt;
                };
                const int32_t erst = bis_gebucht(1, runde, bediene);
                const int32_t dann = erst >= 0 ? bis_gebucht(1, runde, bediene) : -1;
                if (fremd >= 0) {
                    ++fehler;
                    ADD_FAILURE() << fall.was << ", edited " << t << " frames after the purchase: it served stop "
                                  << fremd << " where it stood, not at its terminal";
                }
                if (erst < 0 || dann < 0) {
                    ++fehler;
                    ADD_FAILURE() << fall.was << ", edited " << t
                                  << " frames after the purchase: " << (erst < 0 ? "no booking" : "no second booking")
                                  << " within " << runde << " frames; it stands on " << int(f.x) << "," << int(f.y)
                                  << " heading for stop " << f.halt << " of " << f.anzahl_halte;
                }
                loesche_alle_fahrzeuge();
                ASSERT_EQ(alle_marken(), 0) << fall.was << ", edited after " << t << " frames";
            }
            EXPECT_EQ(getroffen, phasen) << fall.was;
        }
    }

    // A vehicle come to the one terminal its stops name stands there: for
    // another half round it books nothing and does not move.
    void pruefe_stand(const FAHRZEUG& f, int32_t runde, const char* was, int32_t t) {
        const int64_t vorher = buchungen();
        const int32_t x = f.x, y = f.y;
        EXPECT_TRUE(f.steht_am_halt(f.halt))
            << was << ", edited after " << t << " frames: it is on " << x << "," << y << ", not at its stop";
        fahre(runde / 2);
        EXPECT_TRUE(buchungen() == vorher && f.x == x && f.y == y)
            << was << ", edited after " << t << " frames: it went on from " << x << "," << y;
    }

    // "OK" (and Enter, which is "OK") on the timetable as it stands, at the
    // moments of a round chosen as above: the vehicle `kaufe` buys on
    // `halte` drives on exactly as one left alone, for two rounds.
    template <class KAUF>
    void pruefe_ok_ohne_aenderung(KAUF kaufe, const std::vector<ZELLE>& halte, int32_t jeder) {
        // Where it is, where it heads, and whether it is marked to plan anew.
        struct STAND {
            int32_t x, y, schritt, wartezeit, halt, letzter, geaendert, route;
            bool operator==(const STAND&) const = default;
        };
        const auto stand = [](const FAHRZEUG& f) {
            return STAND{
                f.x, f.y, f.schritt, f.wartezeit, f.halt, f.letzter_halt, f.fahrplan_geaendert, f.route.anzahl()};
        };
        const int32_t runde = erste_runde(kaufe, halte);
        ASSERT_GT(runde, 0);
        std::vector<STAND> allein;
        const FAHRZEUG& ohne = kaufe(halte);
        for (int32_t t = 0; t < 2 * runde; ++t) {
            fahre(1);
            allein.push_back(stand(ohne));
        }
        loesche_alle_fahrzeuge();
        uint32_t phasen = 0;
        for (const int32_t t : augenblicke(kaufe, halte, runde, jeder, phasen)) {
            FAHRZEUG& f = kaufe(halte);
            fahre(t);
            bearbeite(f, [](FS_FAHRPLAN_NEU&) {});
            for (int32_t i = t; i < 2 * runde; ++i) {
                fahre(1);
                if (!(stand(f) == allein[i])) {
                    ADD_FAILURE() << "OK after " << t << " frames: the vehicle left its way at frame " << i;
                    break;
                }
            }
            loesche_alle_fahrzeuge();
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

// Two lines of three rail terminals A, B and C, B's platform on the way
// from A to C. Across: type 8 (platforms south of the station buildings)
// on a line along y = 101, the corners at x 100, 120 and 140. Along: type 7
// (platforms east of them) on a line along x = 150, the corners at y 100,
// 120 and 140, so that trains run north and south there.
class ZugNachOk : public FahrplanWeiterfahrt {
protected:
    struct STRECKE {
        const char* name;
        int32_t typ;
        ZELLE a, b, c;
        int32_t dx, dy;  // from a corner to the first cell of its platform
        // A round of a train is long: every `jeder`-th frame is edited, and
        // each frame around a change of its phase; the second line, which
        // is there for its heading, more thinly.
        int32_t jeder;
    };
    static constexpr ZELLE A{100, 100}, B{120, 100}, C{140, 100};
    static constexpr STRECKE QUER{"across", 8, A, B, C, 0, 1, 4};
    static constexpr STRECKE LAENGS{"along", 7, {149, 100}, {149, 120}, {149, 140}, 1, 0, 12};

    void SetUp() override {
        FahrplanWeiterfahrt::SetUp();
        for (const STRECKE& s : {QUER, LAENGS})
            for (const ZELLE& e : {s.a, s.b, s.c}) bahnhof(s.typ, e.first, e.second);
        gleis(100, 101, 143, 101);
        gleis(150, 100, 150, 143);
    }
    // A train bought on the first stop's platform of line s; a stop names
    // the first platform cell.
    ZUG& neuer_zug(const STRECKE& s, const std::vector<ZELLE>& halte) {
        ZUG& z = zug(halte[0].first + s.dx, halte[0].second + s.dy, {});
        for (size_t k = 1; k < halte.size(); ++k) {
            z.halte[k].leere();
            z.halte[k].x[0] = static_cast<uint8_t>(halte[k].first + s.dx);
            z.halte[k].y[0] = static_cast<uint8_t>(halte[k].second + s.dy);
        }
        z.anzahl_halte = static_cast<int32_t>(halte.size());
        return z;
    }
    ZUG& neuer_zug(const std::vector<ZELLE>& halte) { return neuer_zug(QUER, halte); }
};
