// The town: founding and growth on a fixed seed, the street plan, the zone
// grid and its full lists, rating, overlap, influence and clearing.
#include "buildings/stadt_fixture.h"

#include <functional>
#include <set>

namespace {

// GoogleTest builds a new fixture, and so a new flat meadow, for each TEST_F but not for each row
// of a case table. Tests that loop over cases therefore empty the world again and set the ground
// again inside the loop, and set the seed there too when their expectations depend on it.
class Stadt : public StadtFixture {};

// Checks what the constructor alone sets up. The town is a bare object that is not entered in
// v().staedte, so nothing here depends on the map.
TEST_F(Stadt, NeueStadtHatZonenringe) {
    STADT s(1, 50, 60);
    struct Fall {
        int32_t dx, dy, zone;
    };
    // The expected zones fit half the distance to the nearest edge, rounded down and capped at 5.
    // Cell (17, 17) is 9 from the far edge at index 26, and 9 / 2 gives 4; the centre (13, 13)
    // would give 6 and is held at 5.
    const Fall faelle[] = {
        {0, 0, 0}, {1, 13, 0},  {2, 2, 1},   {3, 20, 1},  {4, 4, 2},   {6, 13, 3},  {8, 8, 4},
        {9, 9, 4}, {10, 10, 5}, {13, 13, 5}, {16, 16, 5}, {17, 17, 4}, {26, 26, 0},
    };
    for (const Fall& c : faelle) EXPECT_EQ(s.zonen[c.dx][c.dy], c.zone) << c.dx << "," << c.dy;
    // Until a name is drawn from the table, the name is made from the origin and namen_index is
    // -1. Code that releases a name has to expect that -1.
    EXPECT_STREQ(s.name, "Stadt: 50-60");
    EXPECT_EQ(s.namen_index, -1);
    EXPECT_EQ(s.baustelle_x, -1);
}

TEST_F(Stadt, GruendungAufFesterSaatWaechstBisZumZiel) {
    struct Fall {
        int32_t groesse, min_einw, max_ziel;
    };
    // The second and third columns both bound wachstum_ziel, the drawn target, and not the
    // population itself. The population is compared with the target further down and may overshoot
    // it, since a single house adds several inhabitants.
    const Fall faelle[] = {{0, 361, 400}, {2, 1500, 2099}, {4, 6000, 8399}};
    for (const Fall& c : faelle) {
        leere_welt();
        for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 2);
        spiel_srand(4711);
        d().stadtgroesse = c.groesse;
        // The arguments are the centre of the town. The origin lies 13 cells before it on both
        // axes, so 128 - 13 gives the 115 checked below. The return value is the slot in staedte,
        // which is 0 in an empty world.
        const int32_t slot = v().gruende_stadt(128, 128);
        ASSERT_EQ(slot, 0) << c.groesse;
        const STADT& s = *v().staedte[0];
        EXPECT_EQ(s.ursprung_x, 115);
        EXPECT_EQ(s.ursprung_y, 115);
        EXPECT_GE(d().wachstum_ziel, c.min_einw);
        EXPECT_LE(d().wachstum_ziel, c.max_ziel);
        // It grew until it reached its target (meadow all round never stops it).
        EXPECT_GE(s.stadt_einw, d().wachstum_ziel) << c.groesse;
        const ZAEHLUNG z = zaehle(s);
        // The left side is added up from the houses on the map, the right side is the town's own
        // running figure. They differ if growth changes a house without counting again.
        EXPECT_EQ(z.einwohner, s.stadt_einw);
        EXPECT_EQ(z.ausserhalb, 0);
        EXPECT_GT(z.strassen, 10);
        EXPECT_EQ(s.baustelle_x, -1);
        // The name came from the table and is taken.
        ASSERT_GE(s.namen_index, 0);
        EXPECT_EQ(v().name_belegt[s.namen_index], 1);
        EXPECT_STREQ(s.name, v().namen[s.namen_index]);
        // The rating and countdown are those of the built state.
        STADT& t = *v().staedte[0];
        // The stored rating is read before the recount, because the recount may write it anew.
        // Equal values show that founding ended with a count and changed nothing relevant
        // afterwards.
        const int32_t w = t.wertung;
        EXPECT_EQ(t.berechne_einwohner_und_wertung(), w);
        // The wait falls by one step per 100 points of rating: 2500 gives 5, 2950 already gives 0
        // through integer division, and a negative rating of -250 gives 32.
        EXPECT_EQ(t.wachstums_wartezeit, w >= 3000 ? 0 : (3000 - w) / 100);
        // Every house stands within its zone and beside a town street.
        for (int32_t dx = 0; dx < STADT_SEITE; ++dx) {
            for (int32_t dy = 0; dy < STADT_SEITE; ++dy) {
                const int32_t x = s.ursprung_x + dx, y = s.ursprung_y + dy;
                const int32_t k = STADT::hausklasse(STADT::hausart(x, y));
                if (k < 0) continue;
                // Zone values can rise above 5 through added influence, while house classes end at
                // 5, so the zone is capped before the comparison. In a zone of -1 no house passes,
                // since the lowest class is 0.
                EXPECT_LE(k, s.zonen[dx][dy] > 5 ? 5 : s.zonen[dx][dy]) << x << "," << y;
                if (c.groesse == 0) {
                    EXPECT_LE(k, 1) << "a small town builds no class above 1";
                }
            }
        }
    }
}

// Founding draws from the game's random numbers, so the seed is set directly before both runs. The
// old town is removed first, which frees slot 0 for the second founding.
TEST_F(Stadt, GleicheSaatGibtGleicheStadt) {
    d().stadtgroesse = 3;
    spiel_srand(99);
    ASSERT_EQ(v().gruende_stadt(100, 140), 0);
    // Copies the raw bytes of the whole map, so the comparison covers the complete cell contents
    // and not just the fields the town is expected to touch.
    std::vector<uint8_t> erste(reinterpret_cast<const uint8_t*>(d().karte),
                               reinterpret_cast<const uint8_t*>(d().karte) + sizeof d().karte);
    v().loesche_alle();
    leere_welt();
    for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 2);
    spiel_srand(99);
    ASSERT_EQ(v().gruende_stadt(100, 140), 0);
    std::vector<uint8_t> zweite(reinterpret_cast<const uint8_t*>(d().karte),
                                reinterpret_cast<const uint8_t*>(d().karte) + sizeof d().karte);
    EXPECT_TRUE(erste == zweite);
}

TEST_F(Stadt, StrassenplanHatSeineReihen) {
    // The plan is random, so several seeds are tried. It can be made on a town that is not entered
    // in the administration.
    for (uint32_t saat : {1u, 2u, 3u, 77u, 1234u}) {
        spiel_srand(saat);
        STADT s(1, 100, 100);
        s.erzeuge_strassenplan();
        std::set<int32_t> reihen;
        for (int32_t dx = 0; dx < STADT_SEITE; ++dx) {
            for (int32_t dy = 0; dy < STADT_SEITE; ++dy) {
                const int32_t p = s.strassenplan[dx][dy];
                ASSERT_GE(p, 0);
                ASSERT_LE(p, 11);
                if (p == 0) continue;
                // Each piece's exits are exactly its planned neighbours.
                EXPECT_EQ(p - 1, s.berechne_planteil(dx, dy)) << dx << "," << dy;
            }
        }
        // A row here is a fixed dx with dy running along it. The ten rows lie symmetrically about
        // the centre 13: 1 pairs with 25, 12 with 14. Side streets may add further planned cells,
        // so just a minimum is required.
        for (int32_t r : {1, 4, 7, 10, 12, 14, 16, 19, 22, 25}) {
            int32_t n = 0;
            for (int32_t dy = 0; dy < STADT_SEITE; ++dy) n += s.strassenplan[r][dy] != 0 ? 1 : 0;
            EXPECT_GE(n, 3) << "row " << r << " seed " << saat;
        }
    }
}

TEST_F(Stadt, GruendungAmKartenrandSchreibtNichtsAusserhalb) {
    struct Fall {
        int32_t x, y;
    };
    // These centres push the square over one or two map edges. Centre 3 gives origin -10, and
    // centre 250 gives a square from 237 to 263, so the town has to clip its coordinates on both
    // sides.
    const Fall faelle[] = {{3, 3}, {250, 128}, {128, 252}, {0, 0}, {254, 254}};
    for (const Fall& c : faelle) {
        leere_welt();
        for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 2);
        spiel_srand(4711);
        d().stadtgroesse = 1;
        const int32_t slot = v().gruende_stadt(c.x, c.y);
        if (slot < 0) continue;  // a corner may leave no room; it must not crash
        const STADT& s = *v().staedte[slot];
        // The origin is not moved to fit the map and may be negative. Code that turns dx and dy
        // into map cells has to check the bounds itself.
        EXPECT_EQ(s.ursprung_x, c.x - 13);
        const ZAEHLUNG z = zaehle(s);
        EXPECT_EQ(z.ausserhalb, 0);
        EXPECT_EQ(z.einwohner, s.stadt_einw);
        // Nothing on row and column 255, which the town never builds on.
        for (int32_t i = 0; i < KARTE_GROESSE; ++i) {
            EXPECT_EQ(STADT::hausart(255, i), 0);
            EXPECT_EQ(STADT::hausart(i, 255), 0);
        }
    }
}

TEST_F(Stadt, OhneBaugrundWirdNichtsGegruendet) {
    // Water all round the centre: no first street.
    for (int32_t x = 110; x <= 146; ++x)
        for (int32_t y = 110; y <= 146; ++y) f(x, y).setze(feld_bits::teile_art, 0);
    // The water from 110 to 146 reaches beyond the square, which runs from 115 to 141. A failed
    // founding returns -1 and has to leave no trace: the slot stays empty and no cell keeps a town
    // number.
    EXPECT_EQ(v().gruende_stadt(128, 128), -1);
    EXPECT_EQ(v().staedte[0], nullptr);
    for (int32_t x = 110; x <= 146; ++x)
        for (int32_t y = 110; y <= 146; ++y) EXPECT_EQ(f(x, y).lies(feld_bits::stadtnum), 0u);
}

TEST_F(Stadt, VolleZonenlisteZaehltWeiter) {
    STADT& s = gruende(1, 100, 100);
    for (auto& zeile : s.zonen)
        for (int32_t& z : zeile) z = 1;
    // Town streets along every third column, free cells between them: far
    // more sites of zone 1 than a list holds.
    int32_t frei = 0;
    for (int32_t dx = 0; dx < STADT_SEITE; ++dx) {
        for (int32_t dy = 0; dy < STADT_SEITE; ++dy) {
            // Streets stand at dx 1, 4, 7 up to 25, so every column between them touches a street
            // and all its cells qualify as sites. With 27 columns, 9 are streets and 18 * 27 = 486
            // cells remain free.
            if (dx % 3 == 1) strasse(100 + dx, 100 + dy, 1, 1);
            else ++frei;
        }
    }
    ASSERT_GT(frei, ZONENLISTE_PLAETZE);
    const int32_t n = s.sammle_bauplaetze();
    // listen_ende is the index of the last entry, not a length, so a full list ends at the
    // capacity minus one. The counters below go on past that point, because they describe the town
    // and not the list.
    EXPECT_EQ(s.listen_ende[1], ZONENLISTE_PLAETZE - 1);
    EXPECT_EQ(s.felder_je_zone[1], frei);
    EXPECT_EQ(s.gezaehlte_felder, frei);
    // The result fits the sum of the six end indices: the full list gives its capacity minus one,
    // and the five empty lists give -1 each.
    EXPECT_EQ(n, ZONENLISTE_PLAETZE - 1 - 5);
}

TEST_F(Stadt, BauplatzNurOhneEinmuendendeStrasse) {
    struct Fall {
        const char* was;
        int32_t nachbar_wegtyp, nachbar_wegteil;
        bool platz;
    };
    // Way type 1 is a town street, 2 a road of the player and 4 rail; piece 1 runs north-south and
    // piece 2 east-west. In the second row, piece 2 at (112, 113) points west into the candidate
    // and blocks it. The player's road blocks it even though it merely passes by.
    const Fall faelle[] = {
        {"street passing by", 1, 1, true},
        {"street ending into the cell", 1, 2, false},
        {"player's road beside", 2, 1, false},
        {"rail beside", 4, 1, true},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 2);
        STADT& s = gruende(1, 100, 100);
        // A north-south street at x 110; the site candidate is (111, 113).
        for (int32_t y = 110; y <= 116; ++y) strasse(110, y, 1, 1);
        // The east neighbour of the candidate.
        weg(112, 113, c.nachbar_wegtyp, c.nachbar_wegteil);
        s.sammle_bauplaetze();
        bool gelistet = false;
        // Searches all six zone lists, so the test does not depend on the zone of the cell. The
        // inclusive bound is right because listen_ende is a last index; an empty list has -1 and
        // is skipped. Entries are relative to the origin: (111, 113) is stored as (11, 13).
        for (int32_t z = 0; z < 6; ++z)
            for (int32_t i = 0; i <= s.listen_ende[z]; ++i)
                gelistet = gelistet || (s.zonenlisten[z][i].dx == 11 && s.zonenlisten[z][i].dy == 13);
        EXPECT_EQ(gelistet, c.platz) << c.was;
    }
}

TEST_F(Stadt, WertungJeFeldart) {
    struct Fall {
        const char* was;
        std::function<void(Stadt&)> setze;
        int32_t wertung;
    };
    // The square at (100, 100) otherwise is road-free countryside of ground
    // variant 9, which adds nothing.
    const Fall faelle[] = {
        {"nothing", [](Stadt&) {}, 0},
        {"meadow", [](Stadt& t) { t.f(105, 105).setze(feld_bits::teile_art, 2); }, 2},
        {"meadow with trees",
         [](Stadt& t) {
             t.f(105, 105).setze(feld_bits::teile_art, 2);
             t.f(105, 105).setze(feld_bits::baum, 1);
         },
         3},
        {"sloping water",
         [](Stadt& t) {
             t.f(105, 105).setze(feld_bits::teile_art, 0);
             t.f(105, 105).setze(feld_bits::teile_diff, 2);
         },
         6},
        {"class 2 house", [](Stadt& t) { t.stadtfeld(105, 105, 1, 22); }, 12},
        {"house of another town", [](Stadt& t) { t.stadtfeld(105, 105, 2, 22); }, 0},
        {"factory of 16 cells",
         [](Stadt& t) {
             // The building is placed first and its 16 cells are then given to town 1, because
             // buildings count just on the town's own cells. The expected -250 shows that the
             // factory is charged once and not per cell.
             t.baue(15, 105, 105);
             for (int32_t i = 0; i < 4; ++i)
                 for (int32_t j = 0; j < 4; ++j) t.f(105 + i, 105 + j).setze(feld_bits::stadtnum, 1);
         },
         -250},
        {"kart track",
         [](Stadt& t) {
             // Building type 31 is worth 100 * (31 - 26) = 500 points, again once for its nine
             // cells.
             t.baue(31, 105, 105);
             for (int32_t i = 0; i < 3; ++i)
                 for (int32_t j = 0; j < 3; ++j) t.f(105 + i, 105 + j).setze(feld_bits::stadtnum, 1);
         },
         500},
        {"45 class-0 houses: 405 inhabitants",
         [](Stadt& t) {
             // Fills lines of 20 houses, so the last one, i = 44, stands at (105, 103). Each house
             // gives 4 points, and 405 inhabitants pass the first population threshold for another
             // 50: 180 + 50 = 230.
             for (int32_t i = 0; i < 45; ++i) t.stadtfeld(101 + i % 20, 101 + i / 20, 1, 1);
         },
         45 * 4 + 50},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        // The untouched cells of the square are rated too. Ground variant 9 adds 0, so the result
        // is the effect of the case alone.
        for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 9);
        STADT& s = gruende(1, 100, 100);
        c.setze(*this);
        EXPECT_EQ(s.berechne_einwohner_und_wertung(), c.wertung) << c.was;
    }
}

// Population and rating as a plain count over the square, cell by cell
// through the map's checked accessors: what the town's own count must give.
std::pair<int32_t, int32_t> zaehle_schlicht(const STADT& s) {
    int32_t einw = 0, w = 0;
    // Holds the building numbers already rated, so that a building of several cells adds its
    // points once, at the first of its cells that the loop meets.
    std::set<uint32_t> gebaeude;
    for (int32_t dx = 0; dx < STADT_SEITE; ++dx) {
        for (int32_t dy = 0; dy < STADT_SEITE; ++dy) {
            const int32_t x = s.ursprung_x + dx, y = s.ursprung_y + dy;
            // A square cut by the map edge has cells without a map position; feld_bei gives null
            // for them and they count nothing.
            const FELD* z = feld_bei(spiel_daten->karte, x, y);
            if (z == nullptr) continue;
            const auto n = static_cast<int32_t>(z->lies(feld_bits::stadtnum));
            if (n == 0) {
                const uint32_t form = z->lies(feld_bits::teile_diff), art = z->lies(feld_bits::teile_art);
                // Cells of no town are rated as countryside. Forms 1 to 4 give 1 point on land and
                // 6 on water; flat ground gives 2, 1 or 0 by its variant. Trees add their point on
                // top, so a flat meadow with trees gives 2 + 1 = 3.
                if (form >= 1 && form <= 4) w += art != 0 ? 1 : 6;
                else if (form == 0) w += (art >= 1 && art <= 4) ? 2 : (art >= 5 && art <= 8) ? 1 : 0;
                w += static_cast<int32_t>(z->lies(feld_bits::baum));
                continue;
            }
            if (n != s.nummer) continue;
            const int32_t k = STADT::hausklasse(STADT::hausart(x, y));
            if (k >= 0) {
                // A house gives 4 points for each class step counted from one, so class 0 gives 4
                // and class 2 gives 12.
                w += 4 * (k + 1);
                einw += spiel_daten->klassen_einw[k];
            }
            const bool frei = !z->lies(feld_bits::baum) && !z->lies(feld_bits::bruecke);
            // The insertion stands last in the condition on purpose: a number is recorded just
            // when the earlier checks hold, and .second is true at the first meeting alone.
            if (frei && z->lies(feld_bits::gebaeude) && z->geb_num() != 0 && gebaeude.insert(z->geb_num()).second) {
                const auto t = static_cast<int32_t>(z->geb_typ());
                w += (t >= 10 && t <= 20)                ? -250
                     : ((t >= 21 && t <= 25) || t == 27) ? 100
                     : t == 26                           ? 150
                     : t == 28                           ? 200
                     : t >= 29 && t <= 31                ? 100 * (t - 26)
                                                         : 0;
            }
        }
    }
    const int32_t* g = spiel_daten->stadt_schwellen;
    // The bonuses add up, since each threshold is tested for itself: a town above the second one
    // gets 50 + 100 = 150, one above all four gets 500. A population exactly on a threshold does
    // not reach it.
    w += (einw > g[0] ? 50 : 0) + (einw > g[1] ? 100 : 0) + (einw > g[2] ? 150 : 0) + (einw > g[3] ? 200 : 0);
    return {einw, w};
}

// The town's counts, which walk the map cells of the square directly, equal
// the plain count after every growth step: towns in the middle and cut by
// each map edge, from empty through a shop on the square, a house the
// player tears down and a road laid through, on to many houses.
TEST_F(Stadt, ZaehlungGleichtDerSchlichtenNachWachstum) {
    struct Fall {
        const char* was;
        int32_t x, y;
        // Changes the map once in the middle of the run without telling the town, which has to
        // notice it at its next count.
        std::function<void(Stadt&, STADT&)> eingriff;
    };
    const Fall faelle[] = {
        {"empty town", 128, 128, [](Stadt&, STADT&) {}},
        {"a shop on the square", 128, 128,
         [](Stadt& t, STADT& s) {
             // The shop gets the town's number on all four cells; otherwise neither count would
             // treat it as part of the town.
             t.baue(21, s.ursprung_x + 2, s.ursprung_y + 2);
             for (int32_t i = 0; i < 2; ++i)
                 for (int32_t j = 0; j < 2; ++j)
                     t.f(s.ursprung_x + 2 + i, s.ursprung_y + 2 + j)
                         .setze(feld_bits::stadtnum, static_cast<uint32_t>(s.nummer));
         }},
        {"a house torn down", 128, 128,
         [](Stadt& t, STADT& s) {
             // Looks for the first house in scan order and returns after removing it, so exactly
             // one house goes. The house positions depend on the random growth and cannot be
             // written down here.
             for (int32_t dx = 0; dx < STADT_SEITE; ++dx)
                 for (int32_t dy = 0; dy < STADT_SEITE; ++dy)
                     if (STADT::hausklasse(STADT::hausart(s.ursprung_x + dx, s.ursprung_y + dy)) >= 0) {
                         t.f(s.ursprung_x + dx, s.ursprung_y + dy).setze_belegung(0);
                         return;
                     }
         }},
        {"a road laid through", 128, 128,
         [](Stadt& t, STADT& s) {
             for (int32_t dx = 0; dx < STADT_SEITE; ++dx) t.weg(s.ursprung_x + dx, s.ursprung_y + 20, 3, 2);
         }},
        {"west edge", 2, 128, [](Stadt&, STADT&) {}},
        {"north edge", 128, 2, [](Stadt&, STADT&) {}},
        {"south-east corner", 253, 253, [](Stadt&, STADT&) {}},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 2);
        d().stadtgroesse = 0;
        const int32_t slot = v().gruende_stadt(c.x, c.y);
        ASSERT_GE(slot, 0) << c.was;
        STADT& s = *v().staedte[slot];
        for (int32_t schritt = 0; schritt < 300; ++schritt) {
            if (schritt == 5) c.eingriff(*this, s);
            // A wait of 0 makes the next update a growth step, while 5 leaves the countdown
            // running. Mixing them checks that the counts hold after both kinds of update. The
            // wait is set every time because the town sets it anew itself.
            s.wachstums_wartezeit = schritt % 3 == 0 ? 0 : 5;
            s.aktualisiere();
            const auto [einw, w] = zaehle_schlicht(s);
            ASSERT_EQ(s.stadt_einw, einw) << c.was << " step " << schritt;
            ASSERT_EQ(s.wertung, w) << c.was << " step " << schritt;
        }
    }
}

TEST_F(Stadt, UeberlappungUndEinfluss) {
    STADT s(1, 100, 100);
    struct Fall {
        int32_t x, y, w, h, ueberlappt;
    };
    // The square covers 100 to 126, but the overlap test leaves out its last row and column: an
    // area starting at 126 does not overlap, one starting at 125 does. An area without width
    // overlaps nothing. Negative sizes extend back from the given point.
    const Fall faelle[] = {
        {98, 98, 3, 3, 1},      // over the corner
        {126, 110, 2, 2, 0},    // only on the last column
        {110, 126, 2, 2, 0},    // only on the last row
        {125, 125, 4, 4, 1},    // the cell before the last
        {110, 110, 0, 3, 0},    // no width
        {96, 110, 4, 1, 0},     // just left of the square
        {112, 112, -3, -3, 1},  // normalised
    };
    for (const Fall& c : faelle)
        EXPECT_EQ(s.pruefe_ueberlappung(c.x, c.y, c.w, c.h), c.ueberlappt) << c.x << "," << c.y << " " << c.w;

    // The floor at -1 drops what lies below it: taking 3 from 2 and adding
    // it back leaves 2 instead of 2.
    s.addiere_einfluss(102, 102, -3);  // zone 1 - 3 -> -1
    EXPECT_EQ(s.zonen[2][2], -1);
    // Influence cannot simply be undone. Cell (2, 2) starts in zone 1; taking 3 would give -2 but
    // stops at -1, and adding 3 then gives 2, one more than at the start.
    s.addiere_einfluss(102, 102, 3);
    EXPECT_EQ(s.zonen[2][2], 2);
    // These points have dx -1 and 27, the first values past either end of the grid, and must be
    // ignored rather than written beside it.
    s.addiere_einfluss(99, 102, 5);  // outside: nothing
    s.addiere_einfluss(127, 102, 5);
    EXPECT_EQ(s.zonen[0][2], 0);
}

TEST_F(Stadt, HausUeberSeinerZoneWirdAbgestuft) {
    STADT& s = gruende(1, 100, 100);
    strasse(110, 110, 1, 1);
    stadtfeld(111, 110, 1, 30);  // class 3
    s.zonen[11][10] = 1;
    s.wachstums_wartezeit = 0;
    s.aktualisiere();
    // A house above its zone loses one class per growth step. It goes from class 3 to 2 here
    // although its zone is 1, so reaching the zone would take another step.
    EXPECT_EQ(STADT::hausklasse(STADT::hausart(111, 110)), 2);
    // Zone -1: a class-0 house disappears, the cell stays the town's.
    stadtfeld(111, 110, 1, 3);
    // Zone -1 lies below the lowest class. A class-0 house cannot be lowered further, so it is
    // removed.
    s.zonen[11][10] = -1;
    s.wachstums_wartezeit = 0;
    s.aktualisiere();
    EXPECT_EQ(STADT::hausart(111, 110), 0);
    EXPECT_EQ(f(111, 110).lies(feld_bits::stadtnum), 1u);
}

TEST_F(Stadt, SpielerstrasseWirdUebernommen) {
    STADT& s = gruende(1, 100, 100);
    // A town street ending at (110, 110), the player's straight road
    // running on to the east; no site can be started beside them.
    for (auto& zeile : s.zonen)
        for (int32_t& z : zeile) z = 0;
    strasse(110, 110, 1, 2);
    for (int32_t x = 111; x <= 114; ++x) weg(x, 110, 2, 2);
    // The town takes over one road cell per growth step, starting from the end of its own street.
    // After step 1 just x 111 is a town street, after step 4 all cells up to 114 are.
    for (int32_t schritt = 1; schritt <= 4; ++schritt) {
        s.wachstums_wartezeit = 0;
        s.aktualisiere();
        for (int32_t x = 111; x <= 114; ++x)
            EXPECT_EQ(f(x, 110).lies(feld_bits::wegtyp), x < 111 + schritt ? 1u : 2u) << schritt << " " << x;
    }
    EXPECT_EQ(f(114, 110).lies(feld_bits::stadtnum), 1u);
}

TEST_F(Stadt, RaeumenEntferntStrassenUndHaeuser) {
    d().stadtgroesse = 2;
    ASSERT_EQ(v().gruende_stadt(128, 128), 0);
    STADT* s = v().staedte[0].get();
    // Copied before the clearing, because the town object belongs to its slot and s must not be
    // used once that slot is emptied.
    const int32_t name = s->namen_index;
    // A road of the player inside the square stays.
    weg(116, 116, 2, 1);
    // The town number 0 marks the road cell as not the town's. Clearing goes by ownership and not
    // by position, so the road stays although (116, 116) lies inside the square.
    f(116, 116).setze(feld_bits::stadtnum, 0);
    const int32_t knoten_vorher = wege_netz->knotenzahl();
    EXPECT_GT(knoten_vorher, 0);
    v().loesche_stadt(128, 128);
    EXPECT_EQ(v().staedte[0], nullptr);
    EXPECT_EQ(v().name_belegt[name], 0);
    // The nodes counted before came from the town's streets and have to leave the way network with
    // them. The single road cell that stays has no node of its own.
    EXPECT_EQ(wege_netz->knotenzahl(), 0);
    for (int32_t x = 110; x <= 146; ++x) {
        for (int32_t y = 110; y <= 146; ++y) {
            EXPECT_EQ(f(x, y).lies(feld_bits::stadtnum), 0u);
            EXPECT_NE(f(x, y).lies(feld_bits::wegtyp), 1u);
            if (x != 116 || y != 116) {
                EXPECT_EQ(f(x, y).belegung(), 0) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(f(116, 116).lies(feld_bits::wegtyp), 2u);
}

TEST_F(Stadt, WachstumAufWunschZieltNachGroesse) {
    STADT& s = gruende(1, 100, 100);
    // 300 inhabitants: band 0, target 1,351..1,500; the loop then grows it.
    const int32_t arten[9] = {11, 12, 13, 14, 15, 16, 17, 1, 2};
    for (int32_t i = 0; i < 9; ++i) stadtfeld(105 + i, 110, 1, arten[i]);
    for (int32_t i = 0; i < 10; ++i) strasse(105 + i, 111, 1, 2);
    // The site scan also brings the population up to date. It has to run before the growth loop,
    // whose target is chosen from that figure.
    s.sammle_bauplaetze();
    ASSERT_EQ(s.stadt_einw, 298);
    spiel_srand(5);
    s.wachse_bis_ziel();
    EXPECT_GE(d().wachstum_ziel, 1351);
    EXPECT_LE(d().wachstum_ziel, 1500);
    EXPECT_EQ(s.baustelle_x, -1);
}

}  // namespace

namespace {

class StadtStrassen : public StadtFixture {};

TEST_F(StadtStrassen, PlanzelleNebenWegenUndSchienen) {
    struct Fall {
        const char* was;
        std::function<void(StadtStrassen&)> setze;
        bool gelistet;
        uint32_t wegteil;  // of the new street cell (110, 111) after building
        uint32_t knoten;
    };
    // The new cell (110, 111) continues the north-south street at (110, 110). For cases that are
    // not listed, the last two columns are not compared. An east-west rail turns the new street
    // into piece 16, and linking to another town's street gives piece 4 with a node.
    const Fall faelle[] = {
        {"plain extension", [](StadtStrassen&) {}, true, 1, 0},
        {"a parallel straight road beside", [](StadtStrassen& t) { t.weg(111, 111, 2, 1); }, false, 0, 0},
        {"a parallel rail beside", [](StadtStrassen& t) { t.weg(111, 111, 4, 1); }, true, 1, 0},
        {"an east-west rail across: level crossing", [](StadtStrassen& t) { t.weg(110, 111, 4, 2); }, true, 16, 0},
        {"a north-south rail along: no crossing", [](StadtStrassen& t) { t.weg(110, 111, 4, 1); }, false, 1, 0},
        {"a street of another town beside: linked", [](StadtStrassen& t) { t.strasse(111, 111, 2, 2); }, true, 4, 1},
        {"the cell occupied by a vehicle: still a candidate",
         [](StadtStrassen& t) { t.f(110, 111).setze(feld_bits::belegt, 1); }, true, 1, 0},
        {"the street it joins occupied", [](StadtStrassen& t) { t.f(110, 110).setze(feld_bits::belegt, 1); }, false, 0,
         0},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 2);
        STADT& s = gruende(1, 100, 100);
        // The second town gives the foreign street a real owner. Its square starts at x 140 and
        // stays clear of the cells tested here.
        gruende(2, 140, 100);
        strasse(110, 110, 1, 1);
        // Any value but 0 marks the cell as planned. It is the sole planned cell set here, so the
        // list can hold at most one candidate and the choice in baue_strasse is not left to
        // chance.
        s.strassenplan[10][11] = 1;
        c.setze(*this);
        s.sammle_strassenplaetze();
        EXPECT_EQ(s.strassen_ende >= 0, c.gelistet) << c.was;
        if (!c.gelistet) continue;
        EXPECT_EQ(s.strassen_ende, 0) << c.was;
        s.baue_strasse();
        EXPECT_EQ(f(110, 111).lies(feld_bits::wegtyp), 1u) << c.was;
        EXPECT_EQ(f(110, 111).lies(feld_bits::stadtnum), 1u) << c.was;
        EXPECT_EQ(f(110, 111).lies(feld_bits::wegteil), c.wegteil) << c.was;
        EXPECT_EQ(f(110, 111).lies(feld_bits::knoten), c.knoten) << c.was;
    }
}

}  // namespace

namespace {

class StadtHaus : public StadtFixture {};

TEST_F(StadtHaus, ZielNachKlassenanteilen) {
    struct Fall {
        const char* was;
        int32_t einw;
        int32_t haeuser[6];  // houses per class, all in zone 5
        int32_t freie;       // free sites in zone 5
        int32_t ergebnis;    // of baue_haus
        int32_t baustelle;   // house kind on the chosen cell, 0 none
    };
    // The result is 1 when building has started, 0 when nothing could be built and -2 when the
    // classes have their shares. Kinds 48 and 49 are the building sites of class 0 and class 1.
    const Fall faelle[] = {
        {"every class at its share", 7000, {22, 20, 30, 15, 10, 3}, 0, -2, 0},
        {"small town, no free cell: no upgrade", 100, {5, 0, 0, 0, 0, 0}, 0, 0, 0},
        {"small town with a free cell: a new house", 100, {5, 0, 0, 0, 0, 0}, 1, 1, 48},
        {"class 0 above its share: upgrade to class 1", 300, {14, 0, 0, 0, 0, 0}, 6, 1, 49},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        STADT& s = gruende(1, 100, 100);
        s.stadt_einw = c.einw;
        for (int32_t z = 0; z < 6; ++z) {
            // The lists, counters and raster are filled by hand instead of by the site scan, so
            // the class shares are exact. An end index of -1 means an empty list.
            s.listen_ende[z] = -1;
            s.felder_je_zone[z] = 0;
            for (int32_t k = 0; k < 6; ++k) s.haeuser_je_zone[z][k] = 0;
        }
        // A raster value of -1 means no house on the cell, otherwise it is the class of the house.
        // The raster belongs to the game data and not to the town, so it keeps its content between
        // cases.
        for (int32_t& r : d().stadt_raster) r = -1;
        int32_t n = 0;
        // Houses and free cells listed in zone 5 with their raster values.
        for (int32_t k = 0; k < 6; ++k) {
            s.haeuser_je_zone[5][k] = c.haeuser[k];
            for (int32_t i = 0; i < c.haeuser[k]; ++i, ++n) {
                // Places the cells in lines of 17 within the square. The 100 houses of the first
                // case end at n = 99 with dx 5 + 14 = 19 and dy 5 + 5 = 10.
                const int32_t dx = 5 + n % 17, dy = 5 + n / 17;
                s.zonenlisten[5][++s.listen_ende[5]] = {dx, dy};
                d().stadt_raster[dx * STADT_SEITE + dy] = k;
                stadtfeld(100 + dx, 100 + dy, 1, k == 0 ? 1 : 11);
            }
        }
        for (int32_t i = 0; i < c.freie; ++i, ++n) {
            const int32_t dx = 5 + n % 17, dy = 5 + n / 17;
            // A free cell is listed like a house but keeps its -1 in the raster, which is how the
            // two are told apart.
            s.zonenlisten[5][++s.listen_ende[5]] = {dx, dy};
        }
        s.gezaehlte_felder = n;
        // The house counters are static and shared by all towns, so values from an earlier case or
        // test would otherwise influence the choice of house.
        for (int32_t& h : STADT::hauszaehler) h = 0;
        // Trees round no cell; the special-building draw is left to chance,
        // so a new house may also come as a special building.
        spiel_srand(3);
        EXPECT_EQ(s.baue_haus(), c.ergebnis) << c.was;
        if (c.baustelle == 0) {
            EXPECT_EQ(s.baustelle_x, -1) << c.was;
            continue;
        }
        if (s.baustelle_x == -1) {
            // A special building went down at once.
            continue;
        }
        EXPECT_EQ(STADT::hausart(s.baustelle_x, s.baustelle_y), c.baustelle) << c.was;
        // The site already knows its final house: kinds 1 to 10 belong to class 0 and 11 to 20 to
        // class 1.
        EXPECT_GE(s.geplantes_haus, c.baustelle == 48 ? 1 : 11) << c.was;
        EXPECT_LE(s.geplantes_haus, c.baustelle == 48 ? 10 : 20) << c.was;
        // The next step turns the site into its planned house.
        const int32_t geplant = s.geplantes_haus;
        // The position is copied first, because completing the site sets baustelle_x back to -1.
        const int32_t x = s.baustelle_x, y = s.baustelle_y;
        s.vollende_baustelle();
        EXPECT_EQ(STADT::hausart(x, y), geplant) << c.was;
        EXPECT_EQ(s.baustelle_x, -1);
    }
}

}  // namespace
