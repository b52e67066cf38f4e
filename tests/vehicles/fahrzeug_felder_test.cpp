// The index of vehicles by cell against a walk over the vehicle list:
// trucks queueing at shared terminals on a ring road, town cars on the
// town's side of it, vehicles bought and sold while they run; after each
// vehicle's update the lanes round it, and after each frame the lanes of
// every vehicle's cell, name the same first vehicle both ways.
#include "vehicles/fahrzeug_felder.h"
#include "vehicles/stadtauto_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32_t WEST = 20, OST = 70, NORD = 20, SUED = 28;

class FahrzeugFelder : public StadtautoFixture {
protected:
    // The ring road, its south side the streets of town 1, and the truck
    // terminals along its north side, three trucks and more to each.
    void baue_ring() {
        stadt(1, WEST - 4, SUED - 4);
        strasse(WEGTYP_ASPHALTSTRASSE, WEST, NORD, OST, NORD);
        strasse(WEGTYP_ASPHALTSTRASSE, OST, NORD, OST, SUED);
        strasse(WEGTYP_ASPHALTSTRASSE, WEST, NORD, WEST, SUED);
        stadtstrasse(1, WEST, SUED, OST, SUED);
        for (int32_t x = WEST + 4; x + 4 <= OST; x += 10) {
            if (kaufe(0, x, NORD + 1) > 0) terminals.emplace_back(x, NORD + 1);
            if (kaufe(2, x + 5, NORD - 1) > 0) terminals.emplace_back(x + 5, NORD - 1);
        }
    }
    // A truck between two terminals picked by the game's dice.
    void kaufe_lkw() {
        const auto n = static_cast<uint32_t>(terminals.size());
        const auto a = terminals[spiel_rand() % n], b = terminals[spiel_rand() % n];
        lkw(a.first, a.second, {a, b}, {}, static_cast<int32_t>(spiel_rand() % 3) * 3);
    }
    // The listed vehicle at place i, taken off the list and deleted.
    static void verkaufe(int32_t i) {
        FAHRZEUG_LISTE* k = fahrzeug_liste;
        for (; k != nullptr && i > 0; --i) k = k->naechster;
        if (k == nullptr || k->fahrzeug == nullptr) return;
        FAHRZEUG* f = k->fahrzeug;
        FAHRZEUG_LISTE::entferne(f);
        delete f;
    }

    // Each lane of the cell (x, y) and of its four neighbours.
    void vergleiche_um(int32_t x, int32_t y, const std::string& wann) {
        constexpr int32_t UMGEBUNG[5][2] = {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        for (const auto& d : UMGEBUNG)
            for (int32_t spur = 0; spur <= 3; ++spur) {
                const int32_t cx = x + d[0], cy = y + d[1];
                const FAHRZEUG* index = FAHRZEUG_FELDER::erster_auf_spur(cx, cy, spur);
                const FAHRZEUG* liste = FAHRZEUG::erster_auf_spur_der_liste(cx, cy, spur);
                if (index == liste) continue;
                ++abweichungen;
                if (abweichungen <= 3)
                    ADD_FAILURE() << wann << ": cell " << cx << "," << cy << " lane " << spur << " differs";
            }
    }
    void vergleiche_alle(const std::string& wann) {
        for (const FAHRZEUG* f : alle_fahrzeuge()) vergleiche_um(f->x, f->y, wann);
    }
    // One frame as the main loop runs it, compared after each update.
    void bild(const std::string& wann) {
        for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr;) {
            FAHRZEUG_LISTE* weiter = k->naechster;
            FAHRZEUG* f = k->fahrzeug;
            const int32_t vx = f->x, vy = f->y;
            f->aktualisiere();
            bewegungen += f->x != vx || f->y != vy ? 1 : 0;
            vergleiche_um(vx, vy, wann);
            vergleiche_um(f->x, f->y, wann);
            k = weiter;
        }
        STADTAUTO::entferne_ausgesonderte();
        vergleiche_alle(wann);
    }

    std::vector<std::pair<int32_t, int32_t>> terminals;
    int32_t abweichungen = 0;
    // The cell changes seen: the comparison means something only while the vehicles move.
    int32_t bewegungen = 0;
};

TEST_F(FahrzeugFelder, NenntInZufaelligenStausDenErstenDerListe) {
    baue_ring();
    ASSERT_GE(terminals.size(), 6u);
    for (const uint32_t saat : {1u, 2u, 3u}) {
        spiel_srand(saat);
        for (int32_t i = 0; i < 30; ++i) kaufe_lkw();
        for (int32_t x = WEST + 2; x < OST - 2; x += 7) stadtauto(x, SUED, spiel_rand() % 2 != 0 ? 2 : 8);
        bewegungen = 0;
        for (int32_t b = 0; b < 400; ++b) {
            bild("seed " + std::to_string(saat) + " frame " + std::to_string(b));
            // Sold from the middle of the list and bought at its head, while the jams last.
            if (b % 40 == 20) verkaufe(static_cast<int32_t>(spiel_rand() % 20));
            if (b % 40 == 30) kaufe_lkw();
        }
        EXPECT_GT(bewegungen, 200) << "seed " << saat;
        loesche_alle_fahrzeuge();
        vergleiche_alle("after the release of all vehicles");
        EXPECT_EQ(FAHRZEUG_FELDER::erster_auf_spur(OST, NORD, 1), nullptr);
    }
    EXPECT_EQ(abweichungen, 0);
}

// The index keeps a table only as large as the list needs: it must grow as
// vehicles come, and close the gaps the emptied cells leave. A thousand and
// more vehicles crowded on a few cells, bought, moved and sold at random,
// then sold to the last, name the same first vehicle per lane as the walk.
TEST_F(FahrzeugFelder, NenntBeiTausendenFahrzeugenAufEngemRaumDenErstenDerListe) {
    constexpr int32_t VON = 100, WEITE = 24;
    constexpr int32_t ARTEN[4] = {FAHRZEUGTYP_LKW, FAHRZEUGTYP_STADTAUTO, FAHRZEUGTYP_LKW, FAHRZEUGTYP_SCHIENE};
    std::vector<FAHRZEUG*> fahrzeuge;
    const auto setze = [](FAHRZEUG& f) {
        f.x = static_cast<uint8_t>(VON + spiel_rand() % WEITE);
        f.y = static_cast<uint8_t>(VON + spiel_rand() % WEITE);
        f.spur = static_cast<uint8_t>(1 + spiel_rand() % 2);
    };
    const auto vergleiche_raum = [this](const std::string& wann) {
        for (int32_t x = VON - 1; x <= VON + WEITE; ++x)
            for (int32_t y = VON - 1; y <= VON + WEITE; y += 3) vergleiche_um(x, y, wann);
    };
    const auto verkaufe_einen = [&fahrzeuge]() {
        const size_t i = spiel_rand() % fahrzeuge.size();
        FAHRZEUG_LISTE::entferne(fahrzeuge[i]);
        delete fahrzeuge[i];
        fahrzeuge.erase(fahrzeuge.begin() + static_cast<std::ptrdiff_t>(i));
    };
    spiel_srand(5);
    size_t hoechstens = 0;
    for (int32_t runde = 1; runde <= 4000; ++runde) {
        const uint32_t wurf = spiel_rand() % 10;
        if (wurf < 5 || fahrzeuge.empty()) {
            auto* f = new FAHRZEUG();
            f->typ = ARTEN[spiel_rand() % 4];
            setze(*f);
            FAHRZEUG_LISTE::fuege_ein(f);
            fahrzeuge.push_back(f);
        } else if (wurf < 8) {
            FAHRZEUG& f = *fahrzeuge[spiel_rand() % fahrzeuge.size()];
            setze(f);
            FAHRZEUG_FELDER::melde_feld(f);
        } else {
            verkaufe_einen();
        }
        hoechstens = std::max(hoechstens, fahrzeuge.size());
        if (runde % 500 == 0) vergleiche_raum("round " + std::to_string(runde));
    }
    EXPECT_GT(hoechstens, 1025u) << "the table grew less often than meant";
    for (int32_t n = 0; !fahrzeuge.empty(); ++n) {
        verkaufe_einen();
        if (n % 250 == 0) vergleiche_raum(std::to_string(fahrzeuge.size()) + " left");
    }
    vergleiche_raum("all sold");
    EXPECT_EQ(abweichungen, 0);
}

}  // namespace
