// Loading and unloading by the timetable's cargo plan: which product is
// delivered and loaded at each stop, the full-load wait, the stay flag, and
// a truck whose terminal was demolished under it.
#include "buildings/gebaeude.h"
#include "vehicles/lkw_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Stands for the terminal under the truck: gives `vorrat` units of any
// product asked for and writes down what it is handed.
class TERMINAL_ATTRAPPE : public GEBAEUDE {
public:
    int32_t entnimm_ware(int32_t p, int32_t a, int32_t, int32_t) override {
        const int32_t k = a < vorrat ? a : vorrat;
        vorrat -= k;
        protokoll += "hole " + std::to_string(p) + " ";
        return k;
    }
    int32_t lagere_ware_ein(int32_t p, int32_t a, int32_t) override {
        protokoll += "gib " + std::to_string(p) + "x" + std::to_string(a) + " ";
        return a;
    }
    void berechne_einzugsbereich() override { ++einzug; }
    void aktualisiere() override { ++laeufe; }
    int32_t vorrat = 100;
    int32_t einzug = 0, laeufe = 0;
    std::string protokoll;
};

class LkwLadung : public LkwFixture {
public:
    // Stops 0..n-1 at cells (10 + 2k, 10), each with a double under it.
    TERMINAL_ATTRAPPE* halte_mit_attrappen(LKW& l, int32_t n) {
        for (int32_t k = 0; k < n; ++k) {
            auto* g = new TERMINAL_ATTRAPPE();
            gebaeude_tabelle->eintraege[k + 1].reset(g);
            f(10 + 2 * k, 10).setze(feld_bits::gebaeude, 1);
            f(10 + 2 * k, 10).setze_belegung(static_cast<uint16_t>(k + 1));
            l.halte[k].x[0] = static_cast<uint8_t>(10 + 2 * k);
            l.halte[k].y[0] = 10;
        }
        l.anzahl_halte = n;
        return static_cast<TERMINAL_ATTRAPPE*>(gebaeude_tabelle->eintraege[1].get());
    }
    TERMINAL_ATTRAPPE& attrappe(int32_t k) {
        return *static_cast<TERMINAL_ATTRAPPE*>(gebaeude_tabelle->eintraege[k + 1].get());
    }
    // The truck arrives at stop h: it unloads, chooses the next stop, loads.
    int32_t halte_an(LKW& l, int32_t h) {
        l.x = static_cast<uint8_t>(10 + 2 * h);
        l.y = 10;
        l.halt = h;
        l.entlade();
        l.letzter_halt = h;
        l.halt = (h + 1) % l.anzahl_halte;
        return l.belade();
    }
};

TEST_F(LkwLadung, WasAnJedemHaltGeliefertUndGeladenWird) {
    struct Fall {
        const char* was;
        std::initializer_list<int32_t> plan;          // product per stop, 255 none
        std::initializer_list<const char*> erwartet;  // what each stop's double saw, two rounds
    };
    const Fall faelle[] = {
        {"A loads 5, B nothing", {5, 255}, {"hole 5 ", "gib 5x1 ", "hole 5 ", "gib 5x1 "}},
        {"A and B load 5, C nothing", {5, 5, 255}, {"hole 5 ", "", "gib 5x1 ", "hole 5 ", "", "gib 5x1 "}},
        {"A loads 5, B loads 7", {5, 7}, {"hole 5 ", "gib 5x1 hole 7 ", "gib 7x1 hole 5 ", "gib 5x1 hole 7 "}},
    };
    for (const Fall& c : faelle) {
        LKW& l = lkw(10, 10, {});
        const int32_t n = static_cast<int32_t>(c.plan.size());
        halte_mit_attrappen(l, n);
        int32_t k = 0;
        for (int32_t p : c.plan) l.ladeplan[k++][0][0] = static_cast<uint8_t>(p);
        l.ladung_produkt = -1;
        // The first loading at stop 0, then stop after stop.
        l.letzter_halt = 0;
        l.halt = 1;
        l.belade();
        int32_t i = 1;
        std::vector<std::string> gesehen(static_cast<size_t>(n));
        gesehen[0] = attrappe(0).protokoll;
        attrappe(0).protokoll.clear();
        for (const char* e : c.erwartet) {
            if (i == 1 && e == *c.erwartet.begin()) {
                EXPECT_EQ(gesehen[0], e) << c.was;
                continue;
            }
            const int32_t h = i % n;
            halte_an(l, h);
            EXPECT_EQ(attrappe(h).protokoll, e) << c.was << " stop " << h << " visit " << i;
            attrappe(h).protokoll.clear();
            ++i;
        }
        loesche_alle_fahrzeuge();
        for (int32_t j = 0; j < n; ++j) {
            gebaeude_tabelle->eintraege[j + 1].reset();
        }
    }
}

TEST_F(LkwLadung, VollLadenWartetUndBleibenHaelt) {
    LKW& l = lkw(10, 10, {});
    halte_mit_attrappen(l, 2);
    l.ladeplan[0][0][0] = 5;
    l.ladung_produkt = -1;
    attrappe(0).vorrat = 0;
    l.voll_laden[0] = 1;
    EXPECT_EQ(halte_an(l, 0), 0) << "nothing there: waits";
    attrappe(0).vorrat = 1;
    EXPECT_EQ(l.belade(), 1) << "one unit: full";
    EXPECT_EQ(l.ladung_menge, 1);
    EXPECT_EQ(attrappe(0).einzug, 3) << "the catchment is rebuilt before every unloading and loading";
    l.halt_bleiben[1] = 1;
    EXPECT_EQ(halte_an(l, 1), 0);
    EXPECT_EQ(l.angehalten, 1);
    EXPECT_EQ(attrappe(1).laeufe, 1) << "the terminal passes the delivery on at once";
}

TEST_F(LkwLadung, AbgerissenesTerminalLaesstDieLadungAufDemLkw) {
    LKW& l = lkw(10, 10, {});
    halte_mit_attrappen(l, 2);
    l.ladeplan[0][0][0] = 5;
    l.ladung_produkt = 5;
    l.ladung_menge = 1;
    // Stop 1's terminal is gone, and its cell is a town street now.
    gebaeude_tabelle->eintraege[2].reset();
    f(12, 10).setze(feld_bits::gebaeude, 0);
    f(12, 10).setze(feld_bits::stadtnum, 1);
    f(12, 10).setze_belegung(1);
    EXPECT_EQ(halte_an(l, 1), 1);
    EXPECT_EQ(l.ladung_produkt, 5);
    EXPECT_EQ(l.ladung_menge, 1);
    EXPECT_EQ(attrappe(0).protokoll, "");
}

}  // namespace
