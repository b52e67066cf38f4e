// A timetable that names one terminal in two rows one after the other
// (A A B, A B A, A B B, A B A C, across the end of the list too): the
// vehicle serves the second row where it stands, as an arrival, and goes
// on, whether it was bought with those stops or given them at any moment
// of its round; one whose rows all name one terminal keeps to it as to a
// single stop. An edit follows each row the vehicle heads for or served
// last by its place in the list, never by another row that names the same
// terminal.
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/test_datei.h"
#include "levels/leveldatei.h"
#include "screens/fahrplan_fixture.h"

#include <algorithm>

namespace {

// The edits that name one terminal in two rows in a row, from the stops A,
// B, C (or A, B): a stop moved onto its neighbour's terminal, the first
// terminal again at the end, a stop between two of one terminal, and every
// row on one terminal and then a second stop again; and edits of A B A.
std::vector<BEARBEITUNG> doppelte_halte(ZELLE a, ZELLE b, ZELLE c) {
    using F = FahrplanWeiterfahrt;
    return {
        {"A A C", {a, b, c}, [a](FS_FAHRPLAN_NEU& s) { F::terminal(s, 1, a); }, {}},
        {"A C C", {a, b, c}, [c](FS_FAHRPLAN_NEU& s) { F::terminal(s, 1, c); }, {}},
        {"A B B", {a, b, c}, [b](FS_FAHRPLAN_NEU& s) { F::terminal(s, 2, b); }, {}},
        {"A B A", {a, b, c}, [a](FS_FAHRPLAN_NEU& s) { F::terminal(s, 2, a); }, {}},
        {"C B C", {a, b, c}, [c](FS_FAHRPLAN_NEU& s) { F::terminal(s, 0, c); }, {}},
        {"A A B",
         {a, b, c},
         [a, b](FS_FAHRPLAN_NEU& s) {
             F::terminal(s, 1, a);
             F::terminal(s, 2, b);
         },
         {}},
        {"A B A C",
         {a, b, c},
         [a, c](FS_FAHRPLAN_NEU& s) {
             F::terminal(s, 2, a);
             F::terminal(s, 3, c);
         },
         {}},
        // The round trip a new player writes: the first terminal again as stop 3.
        {"A B, then A B A", {a, b}, [a](FS_FAHRPLAN_NEU& s) { F::terminal(s, 2, a); }, {}},
        // On a round of A B A: at A it waits to serve stop 1 after stop 3.
        {"A B A: stop 1 moved to C", {a, b, a}, [c](FS_FAHRPLAN_NEU& s) { F::terminal(s, 0, c); }, {}},
        {"A B A: stop 1 deleted", {a, b, a}, [](FS_FAHRPLAN_NEU& s) { F::loesche(s, 0); }, {}},
        {"A B A: stop 3 deleted", {a, b, a}, [](FS_FAHRPLAN_NEU& s) { F::loesche(s, 2); }, {}},
        {"A A, then A B",
         {a, b, c},
         [a](FS_FAHRPLAN_NEU& s) {
             F::terminal(s, 1, a);
             F::loesche(s, 2);
         },
         [b](FS_FAHRPLAN_NEU& s) { F::terminal(s, 1, b); },
         true},
    };
}

// The timetables a vehicle is bought with, and the stops it serves in its
// order over two rounds (the stop it served last changes with each stop
// served; the one it was bought on it serves first).
struct RUNDE {
    const char* was;
    std::vector<int32_t> terminal;  // 0 A, 1 B, 2 C, a row each
};
const RUNDE RUNDEN[] = {
    {"A A B", {0, 0, 1}}, {"A B A", {0, 1, 0}}, {"A B B", {0, 1, 1}}, {"A B A C", {0, 1, 0, 2}}, {"A A", {0, 0}},
};

class HaltDoppelt {
public:
    // The next `n` rows the vehicle serves, within `hoechstens` frames.
    template <class FIXTURE>
    static std::vector<int32_t> bediente_zeilen(FIXTURE& t, const FAHRZEUG& f, size_t n, int32_t hoechstens) {
        std::vector<int32_t> zeilen;
        int32_t zuletzt = f.letzter_halt;
        t.fahre_bis(
            [&] {
                if (f.letzter_halt != zuletzt) zeilen.push_back(f.letzter_halt);
                zuletzt = f.letzter_halt;
                return zeilen.size() >= n;
            },
            hoechstens);
        return zeilen;
    }
    // Rows 0, 1, ..., the last, 0, 1, ... for two rounds; the row it was
    // bought on alone for a timetable on one terminal, whose vehicle stays
    // where it was bought.
    static std::vector<int32_t> erwartet(const RUNDE& r) {
        const int32_t n = static_cast<int32_t>(r.terminal.size());
        const bool eines = std::all_of(r.terminal.begin(), r.terminal.end(),
                                       [&](int32_t k) { return k == r.terminal[0]; });
        std::vector<int32_t> zeilen;
        for (int32_t i = 0; i < (eines ? 1 : 2 * n); ++i) zeilen.push_back(i % n);
        return zeilen;
    }
    // Where a vehicle is in its round, as its record carries it.
    struct STAND {
        int32_t x, y, schritt, wartezeit, halt, letzter, angekommen, am_halt, abfahrt, route;
        bool operator==(const STAND&) const = default;
    };
    static STAND stand(const FAHRZEUG& f) {
        return {f.x,          f.y,       f.schritt, f.wartezeit,     f.halt, f.letzter_halt,
                f.angekommen, f.am_halt, f.abfahrt, f.route.anzahl()};
    }
    // A vehicle bought by `kaufe` on the stops `halte` run for `frames`
    // frames, once left alone and once saved and read back after every
    // frame: the two go the same way. The first frame they part, or -1;
    // `bedient` counts the stops served left alone.
    template <class FIXTURE, class KAUF>
    static int32_t gespeichert_wie_allein(FIXTURE& t, KAUF kaufe, const std::vector<ZELLE>& halte, int32_t frames,
                                          int32_t& bedient) {
        std::vector<STAND> allein;
        const FAHRZEUG& f = kaufe(halte);
        bedient = 0;
        for (int32_t i = 0; i < frames; ++i) {
            const int32_t zuletzt = f.letzter_halt;
            t.fahre(1);
            allein.push_back(stand(f));
            bedient += f.letzter_halt != zuletzt;
        }
        loesche_alle_fahrzeuge();
        kaufe(halte);
        TEST_DATEI datei("halt_doppelt");
        for (int32_t i = 0; i < frames; ++i) {
            t.fahre(1);
            HFILE h = datei.oeffne(OF_CREATE | OF_READWRITE);
            DATEI_SCHREIBER schreiber(h);
            const bool geschrieben = speichere_fahrzeug_liste(schreiber);
            _lclose(h);
            loesche_alle_fahrzeuge();
            const std::vector<uint8_t> b = datei.lies_bytes();
            DATEI_LESER leser(b.data(), b.size());
            letzte_fahrzeug_id = 0;
            if (!geschrieben || !lade_fahrzeug_liste(leser) || fahrzeug_liste == nullptr) return i;
            if (!(stand(*fahrzeug_liste->fahrzeug) == allein[i])) return i;
        }
        return -1;
    }
    // Each timetable of RUNDEN on the terminals `abc`, bought on its first:
    // the vehicle serves its rows in their order over two rounds, or, on one
    // terminal, stays where it was bought; it gives back every mark.
    template <class FIXTURE, class KAUF>
    static void pruefe_gekauft(FIXTURE& t, KAUF kaufe, const std::vector<ZELLE>& abc, int32_t runde) {
        ASSERT_GT(runde, 0);
        for (const RUNDE& r : RUNDEN) {
            std::vector<ZELLE> halte;
            for (int32_t k : r.terminal) halte.push_back(abc[k]);
            const FAHRZEUG& f = kaufe(halte);
            const int32_t x = f.x, y = f.y;
            const std::vector<int32_t> soll = erwartet(r);
            EXPECT_EQ(bediente_zeilen(t, f, gewartet(soll), 3 * runde), soll) << r.was;
            if (soll.size() == 1) {
                EXPECT_TRUE(f.x == x && f.y == y) << r.was;
            }
            loesche_alle_fahrzeuge();
            EXPECT_EQ(t.alle_marken(), 0) << r.was;
        }
    }
    // Over three rounds of A, B, C (`runde` frames each), the vehicle on
    // `halte` saved at every frame goes as one left alone, and serves every
    // row of two rounds at least.
    template <class FIXTURE, class KAUF>
    static void pruefe_gespeichert(FIXTURE& t, KAUF kaufe, const std::vector<ZELLE>& halte, int32_t runde) {
        ASSERT_GT(runde, 0);
        int32_t bedient = 0;
        EXPECT_EQ(gespeichert_wie_allein(t, kaufe, halte, 3 * runde, bedient), -1);
        EXPECT_GE(bedient, 2 * static_cast<int32_t>(halte.size()));
        loesche_alle_fahrzeuge();
    }
    // How many rows to wait for: one more than a vehicle on one terminal
    // serves, which must not come.
    static size_t gewartet(const std::vector<int32_t>& soll) { return soll.size() == 1 ? 2 : soll.size(); }
};

TEST_F(LkwNachOk, EinTerminalInZweiZeilenNachJederBearbeitungInJedemAugenblick) {
    pruefe_jede_bearbeitung([&](const std::vector<ZELLE>& h) -> FAHRZEUG& { return neuer_lkw(h); }, A, B, C, 1,
                            doppelte_halte(A, B, C));
}

TEST_F(ZugNachOk, EinTerminalInZweiZeilenNachJederBearbeitungInJedemAugenblick) {
    for (const STRECKE& s : {QUER, LAENGS}) {
        SCOPED_TRACE(s.name);
        pruefe_jede_bearbeitung([&](const std::vector<ZELLE>& h) -> FAHRZEUG& { return neuer_zug(s, h); }, s.a, s.b,
                                s.c, s.jeder, doppelte_halte(s.a, s.b, s.c));
        if (HasFatalFailure()) return;
    }
}

TEST_F(LkwNachOk, GekauftMitEinemTerminalInZweiZeilenDientJederZeileInIhrerFolge) {
    const auto kaufe = [&](const std::vector<ZELLE>& h) -> FAHRZEUG& { return neuer_lkw(h); };
    HaltDoppelt::pruefe_gekauft(*this, kaufe, {A, B, C}, erste_runde(kaufe, {A, B, C}));
}

TEST_F(ZugNachOk, GekauftMitEinemTerminalInZweiZeilenDientJederZeileInIhrerFolge) {
    for (const STRECKE& s : {QUER, LAENGS}) {
        SCOPED_TRACE(s.name);
        const auto kaufe = [&](const std::vector<ZELLE>& h) -> FAHRZEUG& { return neuer_zug(s, h); };
        HaltDoppelt::pruefe_gekauft(*this, kaufe, {s.a, s.b, s.c}, erste_runde(kaufe, {s.a, s.b, s.c}));
    }
}

// Saved at any moment of its rounds, a vehicle that serves a stop where it
// stands goes on after the load as it would have gone on: waiting to serve
// it there is all in its record.
TEST_F(LkwNachOk, MitEinemTerminalInZweiZeilenInJedemAugenblickGespeichert) {
    const auto kaufe = [&](const std::vector<ZELLE>& h) -> FAHRZEUG& { return neuer_lkw(h); };
    HaltDoppelt::pruefe_gespeichert(*this, kaufe, {A, B, A}, erste_runde(kaufe, {A, B, C}));
    HaltDoppelt::pruefe_gespeichert(*this, kaufe, {A, A, B}, erste_runde(kaufe, {A, B, C}));
}

TEST_F(ZugNachOk, MitEinemTerminalInZweiZeilenInJedemAugenblickGespeichert) {
    const auto kaufe = [&](const std::vector<ZELLE>& h) -> FAHRZEUG& { return neuer_zug(h); };
    HaltDoppelt::pruefe_gespeichert(*this, kaufe, {A, B, A}, erste_runde(kaufe, {A, B, C}));
    HaltDoppelt::pruefe_gespeichert(*this, kaufe, {A, A, B}, erste_runde(kaufe, {A, B, C}));
}

// Where "Halt löschen", a swap of two stops or a terminal torn down leaves
// the stop a truck heads for and the one it served last, with one
// terminal in two rows.
TEST_F(LkwNachOk, BearbeitungFolgtDerZeileNichtIhremTerminal) {
    struct FALL {
        const char* was;
        std::vector<ZELLE> halte;
        int32_t halt, letzter;
        SCHRITTE bearbeitung;  // none: terminal B torn down
        int32_t neuer_halt, neuer_letzter;
    };
    const FALL faelle[] = {
        // Its row is gone; the stop after the one it served is B.
        {"B A C A, heading for row 4, row 4 deleted",
         {B, A, C, A},
         3,
         2,
         [](FS_FAHRPLAN_NEU& s) { loesche(s, 3); },
         0,
         2},
        {"A B A, heading for row 1, row 1 deleted", {A, B, A}, 0, 2, [](FS_FAHRPLAN_NEU& s) { loesche(s, 0); }, 0, 1},
        // Its row moves up past another row of its terminal.
        {"A B A A, heading for row 3, row 2 deleted",
         {A, B, A, A},
         2,
         1,
         [](FS_FAHRPLAN_NEU& s) { loesche(s, 1); },
         1,
         0},
        {"A B A A, heading for row 3, B torn down", {A, B, A, A}, 2, 1, {}, 1, 0},
        // Two stops that swapped terminals: it keeps heading for B.
        {"A B, the two swapped",
         {A, B},
         1,
         0,
         [](FS_FAHRPLAN_NEU& s) {
             terminal(s, 0, B);
             terminal(s, 1, A);
         },
         0,
         1},
    };
    for (const FALL& fall : faelle) {
        LKW& l = neuer_lkw(fall.halte);
        l.halt = fall.halt;
        l.letzter_halt = fall.letzter;
        if (fall.bearbeitung) bearbeite(l, fall.bearbeitung);
        else l.entferne_halte_bei(B.first, B.second);
        EXPECT_EQ(l.halt, fall.neuer_halt) << fall.was;
        EXPECT_EQ(l.letzter_halt, fall.neuer_letzter) << fall.was;
        loesche_alle_fahrzeuge();
    }
}

}  // namespace
