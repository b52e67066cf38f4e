// Several trucks, or several trains, on one line between two terminals,
// bought one after the other at every moment of a round: each serves every
// stop of its timetable in the bay or at the platform of that stop and
// trades there however the others hold the bays and platforms, and the
// line carries as much as its vehicles alone would, as far as its terminals
// allow.
#include "vehicles/zug_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Stands for the buildings around a terminal: it gives every unit asked for
// and takes every unit handed to it, so that a vehicle's load after a stop
// shows whether it traded there.
template <class T>
class VOLLES_TERMINAL : public T {
public:
    using T::T;
    int32_t entnimm_ware(int32_t, int32_t menge, int32_t, int32_t) override { return menge; }
    int32_t lagere_ware_ein(int32_t, int32_t menge, int32_t) override { return menge; }
    void berechne_einzugsbereich() override {}
    void aktualisiere() override {}
};

constexpr int32_t HOLZ = 5, RAHMEN = 7, NICHTS = 255;

// One row of a timetable: its terminal (0 = A, 1 = B) and the product
// loaded there. A row that names a product follows one that names another
// or none, so a vehicle that trades there holds it afterwards; one that
// names none leaves the vehicle empty.
struct ZEILE {
    int32_t terminal;
    int32_t produkt;
};
struct PLAN {
    const char* name;
    std::vector<ZEILE> zeilen;
};
const PLAN PLAENE[] = {
    {"A B", {{0, HOLZ}, {1, RAHMEN}}},
    {"A B B", {{0, HOLZ}, {1, RAHMEN}, {1, NICHTS}}},
    {"A B A", {{0, HOLZ}, {1, RAHMEN}, {0, NICHTS}}},
    {"A A B", {{0, HOLZ}, {0, NICHTS}, {1, RAHMEN}}},
};
constexpr int32_t PLAN_ANZAHL = 4;

// One vehicle of the line as the frames pass. A service begins when it has
// chosen its next stop (`letzter_halt` then names the row it serves) and
// ends once it has loaded (`am_halt` 0), in that frame or a later one.
struct FAHRT {
    FAHRT(const FAHRZEUG& fz, const PLAN& p) : f(&fz), plan(&p), zuletzt(fz.letzter_halt) {}
    const FAHRZEUG* f;
    const PLAN* plan;
    int32_t zuletzt;  // `letzter_halt` after the frame before
    bool offen = false;
    int32_t dienste = 0;
    int32_t seit = 0;                 // frames since its last service
    int32_t laengste_pause = 0;       // the most frames between two services
    int32_t am_terminal[2] = {0, 0};  // frames it stood on terminal A, B
    std::string fehler;
};

class GeteilteLinie : public ZugFixture {
protected:
    // The terminal at index i of the building table becomes one whose
    // surroundings always trade.
    template <class T>
    void fuelle(int32_t i) {
        T* alt = static_cast<T*>(gebaeude_tabelle->hole(i));
        ASSERT_NE(alt, nullptr);
        auto* neu = new VOLLES_TERMINAL<T>(alt->x, alt->y, TERMINAL::BENENNUNG::AUS_DEM_SATZ);
        neu->typ = alt->typ;
        neu->firma = alt->firma;
        if constexpr (std::is_same_v<T, BAHN_TERMINAL>) neu->spuren = alt->spuren;
        gebaeude_tabelle->eintraege[i].reset(neu);
    }

    // A vehicle bought on terminal A with plan p, as the player buys it
    // there; whether A has room for one now; what it holds after a row that
    // loads p (NICHTS: a row that loads nothing).
    virtual FAHRZEUG& kaufe_fahrzeug(const PLAN& p) = 0;
    virtual bool a_frei() = 0;
    virtual bool traegt(const FAHRZEUG& f, int32_t p) const = 0;
    // A cell of terminal A and of terminal B.
    virtual std::pair<int32_t, int32_t> terminal(int32_t k) const = 0;

    // Plan p as the vehicle's timetable: each row's terminal from row `ab`
    // on, and every row's product in cargo slot 0.
    void trage_ein(FAHRZEUG& f, const PLAN& p, size_t ab) {
        for (size_t k = 0; k < p.zeilen.size(); ++k) {
            if (k >= ab) {
                const auto& t = terminal(p.zeilen[k].terminal);
                f.halte[k].leere();
                f.halte[k].x[0] = static_cast<uint8_t>(t.first);
                f.halte[k].y[0] = static_cast<uint8_t>(t.second);
            }
            f.ladeplan[k][0][0] = static_cast<uint8_t>(p.zeilen[k].produkt);
        }
        f.anzahl_halte = static_cast<int32_t>(p.zeilen.size());
    }

    // One frame, then each vehicle's service checked: it stands on the
    // terminal of the row it served and holds what that row loads.
    void frame(std::vector<FAHRT>& fahrten) {
        fahre(1);
        const FELD* karte = spiel_daten->karte;
        int32_t objekt[2];
        for (int32_t k = 0; k < 2; ++k) objekt[k] = belegungsnummer(karte, terminal(k).first, terminal(k).second);
        for (FAHRT& s : fahrten) {
            const FAHRZEUG& f = *s.f;
            ++s.seit;
            const int32_t hier = belegungsnummer(karte, f.x, f.y);
            for (int32_t k = 0; k < 2; ++k) s.am_terminal[k] += hier == objekt[k] ? 1 : 0;
            if (f.letzter_halt != s.zuletzt) s.offen = true;
            s.zuletzt = f.letzter_halt;
            if (!s.offen || f.am_halt != 0) continue;
            s.offen = false;
            s.laengste_pause = std::max(s.laengste_pause, s.seit);
            s.seit = 0;
            ++s.dienste;
            if (!s.fehler.empty()) continue;
            const int32_t k = f.letzter_halt;
            const ZEILE& z = s.plan->zeilen[static_cast<size_t>(k)];
            const std::string wo = " on " + std::to_string(f.x) + "," + std::to_string(f.y);
            if (hier != objekt[z.terminal])
                s.fehler = "served stop " + std::to_string(k + 1) + wo + ", not at its terminal";
            else if (!traegt(f, z.produkt)) s.fehler = "did not trade at stop " + std::to_string(k + 1) + wo;
        }
    }
    static double runden(const FAHRT& s) { return double(s.dienste) / static_cast<double>(s.plan->zeilen.size()); }

    // What a vehicle of each plan does alone over `fenster` frames, once it
    // has served its first round: its rounds, the frames of a round it stands
    // on each terminal, and its longest pause between two services.
    struct ALLEIN {
        double runden;
        double je_runde_am_terminal[2];
        int32_t laengste_pause;
    };
    ALLEIN allein(const PLAN& p, int32_t fenster) {
        std::vector<FAHRT> fahrten;
        const FAHRZEUG& f = kaufe_fahrzeug(p);
        fahrten.emplace_back(f, p);
        for (int32_t t = 0; t < fenster && fahrten[0].dienste <= static_cast<int32_t>(p.zeilen.size()); ++t)
            frame(fahrten);
        FAHRT& s = fahrten[0];
        EXPECT_TRUE(s.fehler.empty()) << p.name << " alone: " << s.fehler;
        s = FAHRT(f, p);
        for (int32_t t = 0; t < fenster; ++t) frame(fahrten);
        loesche_alle_fahrzeuge();
        const double r = runden(s);
        EXPECT_GE(r, 2.0) << p.name << " alone";
        return {r, {s.am_terminal[0] / r, s.am_terminal[1] / r}, s.laengste_pause};
    }

    // Lines of 2 to `hoechstens` vehicles, their plans taken in turn from
    // each of the four on, each vehicle bought `t` frames after the one
    // before (or at the first moment A has room after that), for every
    // `jeder`-th t over a round: every vehicle trades at each stop and goes
    // no longer between two services than all of the line's vehicles alone
    // take for their longest pauses, and over `fenster` frames after one
    // round of warm-up the line makes 85 % or more of the rounds its
    // vehicles make alone, or of what its busier terminal lets through when
    // each vehicle stands there as long as it does alone.
    void pruefe_linien(int32_t hoechstens, int32_t jeder, int32_t fenster) {
        ALLEIN a[PLAN_ANZAHL];
        int32_t runde = 0;
        for (int32_t p = 0; p < PLAN_ANZAHL; ++p) {
            a[p] = allein(PLAENE[p], fenster);
            runde = std::max(runde, static_cast<int32_t>(fenster / a[p].runden));
        }
        int32_t fehler = 0;
        for (int32_t n = 2; n <= hoechstens; ++n) {
            for (int32_t erster = 0; erster < PLAN_ANZAHL; ++erster) {
                // The most rounds the line can make.
                double ohne_warten = 0, bedarf[2] = {0, 0};
                int32_t pausen = 0;
                for (int32_t i = 0; i < n; ++i) {
                    const ALLEIN& e = a[(erster + i) % PLAN_ANZAHL];
                    ohne_warten += e.runden;
                    pausen += e.laengste_pause;
                    for (int32_t k = 0; k < 2; ++k) bedarf[k] += e.runden * e.je_runde_am_terminal[k] / fenster;
                }
                const double moeglich = ohne_warten / std::max(1.0, std::max(bedarf[0], bedarf[1]));
                for (int32_t t = 0; t < runde && fehler < 5; t += jeder) {
                    std::vector<FAHRT> fahrten;
                    fahrten.reserve(static_cast<size_t>(n));
                    std::string was = std::to_string(n) + " vehicles,";
                    for (int32_t i = 0; i < n; ++i) {
                        if (i > 0) {
                            for (int32_t w = 0; w < t; ++w) frame(fahrten);
                            for (int32_t w = 0; w < 4 * runde && !a_frei(); ++w) frame(fahrten);
                        }
                        const PLAN& p = PLAENE[(erster + i) % PLAN_ANZAHL];
                        const FAHRZEUG& f = kaufe_fahrzeug(p);
                        fahrten.emplace_back(f, p);
                        was += std::string(" ") + p.name + ",";
                    }
                    was += " one bought " + std::to_string(t) + " frames after the other";
                    for (int32_t w = 0; w < runde; ++w) frame(fahrten);
                    double vorher = 0;
                    for (const FAHRT& s : fahrten) vorher += runden(s);
                    for (int32_t w = 0; w < fenster; ++w) frame(fahrten);
                    double linie = -vorher;
                    for (const FAHRT& s : fahrten) linie += runden(s);
                    bool gut = linie >= 0.85 * moeglich;
                    EXPECT_GE(linie, 0.85 * moeglich) << was << ": the line made " << linie << " rounds in " << fenster
                                                      << " frames, its vehicles alone " << ohne_warten
                                                      << " and its terminals let " << moeglich << " through";
                    for (size_t i = 0; i < fahrten.size(); ++i) {
                        const FAHRT& s = fahrten[i];
                        const int32_t pause = std::max(s.laengste_pause, s.seit);
                        gut = gut && s.fehler.empty() && pause <= pausen;
                        EXPECT_EQ(s.fehler, "") << was << ": vehicle " << i + 1;
                        EXPECT_LE(pause, pausen)
                            << was << ": vehicle " << i + 1 << " went " << pause << " frames without a service";
                    }
                    fehler += gut ? 0 : 1;
                    loesche_alle_fahrzeuge();
                    ASSERT_EQ(alle_marken(), 0) << was;
                }
            }
        }
    }
};

// A road of four cells between two bays facing each other, as in the first
// game: A at its south end, its way out north, B at its north end.
class LkwLinie : public GeteilteLinie {
protected:
    static constexpr std::pair<int32_t, int32_t> A{100, 105}, B{100, 100};

    void SetUp() override {
        GeteilteLinie::SetUp();
        strasse(WEGTYP_ASPHALTSTRASSE, 100, 101, 100, 104);
        const int32_t a = kaufe(0, A.first, A.second), b = kaufe(2, B.first, B.second);
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0);
        fuelle<LKW_TERMINAL>(a);
        fuelle<LKW_TERMINAL>(b);
    }
    std::pair<int32_t, int32_t> terminal(int32_t k) const override { return k == 0 ? A : B; }
    bool a_frei() override { return belegt(A.first, A.second) == 0; }
    bool traegt(const FAHRZEUG& f, int32_t p) const override {
        return p == NICHTS ? f.ladung_menge == 0 : (f.ladung_produkt == p && f.ladung_menge == 1);
    }
    FAHRZEUG& kaufe_fahrzeug(const PLAN& p) override {
        LKW& l = lkw(A.first, A.second, {});
        trage_ein(l, p, 0);
        return l;
    }
};

// A loop of rail with a platform in its north and one in its south side:
// A on the north side, its station building north of it, B on the south
// side, each placed so that a train's shortest way on from either platform
// leads on round the loop, not back. Trains thus follow each other, and one
// comes to a platform another still stands at.
class ZugLinie : public GeteilteLinie {
protected:
    static constexpr std::pair<int32_t, int32_t> A{105, 101}, B{112, 110};

    void SetUp() override {
        GeteilteLinie::SetUp();
        const int32_t a = kaufe(8, A.first, A.second - 1), b = kaufe(6, B.first, B.second);
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0);
        gleis(100, 101, 120, 101);
        gleis(120, 101, 120, 110);
        gleis(120, 110, 100, 110);
        gleis(100, 110, 100, 101);
        fuelle<BAHN_TERMINAL>(a);
        fuelle<BAHN_TERMINAL>(b);
    }
    std::pair<int32_t, int32_t> terminal(int32_t k) const override { return k == 0 ? A : B; }
    bool a_frei() override {
        for (int32_t x = A.first; x < A.first + 4; ++x)
            if (belegt(x, A.second) != 0) return false;
        return true;
    }
    // The wagon of cargo slot 0 carries the row's product, loaded; after a
    // row without one the train has no such wagon.
    bool traegt(const FAHRZEUG& f, int32_t p) const override {
        const auto& z = static_cast<const ZUG&>(f);
        for (int32_t i = 0; i < z.anzahl_waggons; ++i) {
            const WAGGON* w = z.waggons[i].get();
            if (w != nullptr && w->platz == 0) return p != NICHTS && w->produkt == p && w->beladen == 1;
        }
        return p == NICHTS;
    }
    FAHRZEUG& kaufe_fahrzeug(const PLAN& p) override {
        ZUG& z = zug(A.first, A.second, {});
        // Stop 1 keeps the platforms the purchase named.
        trage_ein(z, p, 1);
        return z;
    }
};

TEST_F(LkwLinie, JederLkwHandeltInJederRundeUndDieLinieTraegtSoVielWieIhreBuchtenErlauben) {
    pruefe_linien(4, 1, 3000);
}

TEST_F(ZugLinie, JederZugHandeltInJederRundeUndDieLinieTraegtSoVielWieIhreBahnsteigeErlauben) {
    pruefe_linien(3, 25, 8000);
}

}  // namespace
