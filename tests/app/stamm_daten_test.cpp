// The static tables object: its lookups, the start values it gives the game
// state, and the consistency of its terrain, track, tree, font and vehicle
// path tables.
#include "app/stamm_daten.h"

#include "spiel_fixture.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>

namespace {

// Checks tables by sampled values and by rules that must hold across whole tables, so that an
// edited entry which breaks its neighbours shows up. Lookups and table entries are read through
// the fixture's stamm_daten, and the start values that object leaves in the game state through
// d(). Most tests just read, but one deletes and rebuilds the object and another overwrites the
// tree tables before having them filled again. The path tests share one helper for end points and
// step size, and the frame tests build on each other: the train blocks are shown to be equal
// first, so the strip test measures a single one.
class StammDaten : public SpielFixture {};

// The exit mask turned one step clockwise with the view: N -> E -> S -> W -> N.
int drehe_maske(int maske) { return ((maske << 1) & 0xF) | ((maske & 8) ? 1 : 0); }

}  // namespace

TEST_F(StammDaten, GebaeudeKategorie) {
    struct Fall {
        int32_t typ;
        int32_t kategorie;
    };
    // The samples sit at the edges of the ranges: 3 and 4 part categories 0 and 1, and 26 and 27
    // part category 16 from the unknown types. Numbers below 0 or from 27 up must give -1 rather
    // than read past a table.
    const Fall faelle[] = {
        {-1, -1}, {-1000, -1}, {0, 0},   {3, 0},   {4, 1},   {5, 1},   {6, 17},  {9, 17},
        {10, 5},  {11, 6},     {12, 8},  {13, 7},  {14, 9},  {15, 10}, {16, 11}, {17, 12},
        {18, 13}, {19, 14},    {20, 15}, {21, 16}, {26, 16}, {27, -1}, {31, -1}, {32, -1},
    };
    for (const Fall& f : faelle) EXPECT_EQ(stamm_daten->hole_gebaeude_kategorie(f.typ), f.kategorie) << f.typ;
}

TEST_F(StammDaten, HausKlasse) {
    struct Fall {
        int32_t n;
        int32_t klasse;
    };
    // Both sides of each class limit are sampled, so a limit moved by one fails: 10 is class 0 and
    // 11 is class 1, 47 is class 6 and 48 is class 7. Negative counts fall into class 0, and class
    // 7 has no upper limit up to the 200 tried here.
    const Fall faelle[] = {
        {-5, 0}, {0, 0},  {10, 0}, {11, 1}, {20, 1}, {21, 2}, {28, 2}, {29, 3},  {34, 3},
        {35, 4}, {38, 4}, {39, 5}, {41, 5}, {42, 6}, {47, 6}, {48, 7}, {200, 7},
    };
    for (const Fall& f : faelle) EXPECT_EQ(stamm_daten->hole_klasse(f.n), f.klasse) << f.n;
}

TEST_F(StammDaten, StartwerteImSpielzustand) {
    EXPECT_STREQ(d().jahreszeit_ordner[0], "\\spring");
    EXPECT_STREQ(d().jahreszeit_ordner[1], "\\summer");
    EXPECT_STREQ(d().jahreszeit_ordner[2], "\\autumn");
    for (int k = 0; k < 4; ++k) EXPECT_EQ(d().firmenfarbe[k], k);
    EXPECT_EQ(d().rotation, 0);
    EXPECT_EQ(d().weg_auswahl, 2);
    EXPECT_EQ(d().gebaeude_auswahl, -1);
    EXPECT_EQ(d().letztes_werkzeug, 0);
    for (int32_t w : d().welt_param) EXPECT_EQ(w, 2);
    for (int32_t w : d().welt_schalter) EXPECT_EQ(w, 1);
    for (int32_t w : d().kauf_auswahl) EXPECT_EQ(w, 0);
    EXPECT_EQ(d().stadt_schwellen[0], 400);
    EXPECT_EQ(d().stadt_schwellen[3], 6000);
    EXPECT_EQ(d().klassen_einw[0], 9);
    EXPECT_EQ(d().klassen_einw[6], 20);
    EXPECT_EQ(d().puffer_breite, 620);
    EXPECT_EQ(d().puffer_hoehe, 438);
    // Every town size's house quotas share out the whole town.
    for (int g = 0; g < 5; ++g) {
        int summe = 0;
        for (int k = 0; k < 6; ++k) summe += d().haus_quoten[g][k];
        EXPECT_EQ(summe, 100) << g;
    }
    // The width table starts at character code 26, so entry 97 belongs to code 123, the one after
    // 'z'.
    EXPECT_EQ(stamm_daten->zeichenbreiten_1[97], 16);
    // Step 5 is the neutral middle of the eleven price steps. The ends are not symmetric: -30
    // percent at step 0, but +50 at step 10.
    EXPECT_EQ(stamm_daten->preisstufe_prozent[0], -30);
    EXPECT_EQ(stamm_daten->preisstufe_prozent[5], 0);
    EXPECT_EQ(stamm_daten->preisstufe_prozent[10], 50);
    EXPECT_EQ(stamm_daten->werbestufe_prozent[3], -50);
}

TEST_F(StammDaten, AbbauGibtOrdnernamenFrei) {
    // The destructor has to reach into the game state and null the folder names there, since d()
    // outlives the object. The check must therefore run between the delete and the rebuild,
    // because the new object sets the names again.
    delete stamm_daten;
    stamm_daten = nullptr;
    for (char* o : d().jahreszeit_ordner) EXPECT_EQ(o, nullptr);
    // A second object can be built on the same game state.
    stamm_daten = new STAMM_DATEN();
    EXPECT_STREQ(d().jahreszeit_ordner[2], "\\autumn");
}

// Three height differences, each -1, 0 or 1, are packed as base-3 digits. Adding 13 moves the
// range -13 to 13 onto the indexes 0 to 26, with the flat cell in the middle.
TEST_F(StammDaten, HangformenEindeutig) {
    EXPECT_EQ(stamm_daten->hangformen[13], 0);  // flat cell
    int gefunden[15] = {};
    for (int da = -1; da <= 1; ++da)
        for (int db = -1; db <= 1; ++db)
            for (int dc = -1; dc <= 1; ++dc) {
                const int form = stamm_daten->hangformen[9 * da + 3 * db + dc + 13];
                // The assertions stop the test before form is used as an index, as a value outside
                // 0 to 14 would write past gefunden.
                ASSERT_GE(form, 0);
                ASSERT_LE(form, 14);
                ++gefunden[form];
            }
    // Shapes 1 to 14 take one combination each, which leaves 27 - 14 = 13 entries for shape 0.
    for (int form = 1; form <= 14; ++form) EXPECT_EQ(gefunden[form], 1) << form;
    // The twelve impossible combinations and the flat cell give shape 0.
    EXPECT_EQ(gefunden[0], 13);
    // Worked indexes: differences -1, -1, 0 give -9 - 3 + 0 + 13 = 1, and differences 0, 1, 1 give
    // 0 + 3 + 1 + 13 = 17.
    EXPECT_EQ(stamm_daten->hangformen[9 * -1 + 3 * -1 + 0 + 13], 1);
    EXPECT_EQ(stamm_daten->hangformen[9 * 0 + 3 * 1 + 1 + 13], 14);
}

TEST_F(StammDaten, DrehtabellenSindDrehungen) {
    for (int p = 0; p < 17; ++p) {
        EXPECT_EQ(stamm_daten->wegteil_drehung[0][p], p);
        int q = p;
        for (int r = 1; r < 4; ++r) {
            // Row 1 is the single quarter turn. Rows 2 and 3 must equal that turn applied two and
            // three times, so changing row 1 means changing the others with it.
            q = stamm_daten->wegteil_drehung[1][q];
            EXPECT_EQ(stamm_daten->wegteil_drehung[r][p], q) << "piece " << p << " rotation " << r;
        }
        // q has been turned three times by now, so a fourth turn must lead back to the piece it
        // started from.
        EXPECT_EQ(stamm_daten->wegteil_drehung[1][q], p) << p;
        // A piece turned with the view has its exits turned with it.
        EXPECT_EQ(stamm_daten->wegteil_ausgaenge[stamm_daten->wegteil_drehung[1][p]],
                  drehe_maske(stamm_daten->wegteil_ausgaenge[p]))
            << p;
    }
    // Slope shapes obey the same rule of four turns as the track pieces, but have no exit mask to
    // compare.
    for (int f = 0; f < 15; ++f) {
        EXPECT_EQ(stamm_daten->hangform_drehung[0][f], f);
        int g = f;
        for (int r = 1; r < 4; ++r) {
            g = stamm_daten->hangform_drehung[1][g];
            EXPECT_EQ(stamm_daten->hangform_drehung[r][f], g) << "shape " << f << " rotation " << r;
        }
        EXPECT_EQ(stamm_daten->hangform_drehung[1][g], f) << f;
    }
}

TEST_F(StammDaten, StrassenteilVerbindetAlleNachbarn) {
    for (int maske = 0; maske < 16; ++maske) {
        const int teil = stamm_daten->strassenteil_nach_maske[maske];
        // The piece may have more exits than the mask asks for, but must not lack one. For mask 1
        // a piece with exits 5 would pass, since 5 & 1 is 1, while one with exits 4 would fail.
        EXPECT_EQ(stamm_daten->wegteil_ausgaenge[teil] & maske, maske) << maske;
    }
    EXPECT_EQ(stamm_daten->strassenteil_nach_maske[15], 10);
}

// Each row holds 100 lots, and a kind fills as many of them as its weight. An index from 0 to 99
// therefore hits a kind in proportion to that weight.
TEST_F(StammDaten, BaumartLose) {
    for (int zeile = 0; zeile < 15; ++zeile) {
        int anzahl[11] = {};
        int vorige = 0;
        for (int i = 0; i < 100; ++i) {
            const int art = stamm_daten->baumart_lose[zeile][i];
            // art is used as an index into anzahl below, so a value out of range must end the test
            // here.
            ASSERT_GE(art, 0);
            ASSERT_LE(art, 10);
            EXPECT_GE(art, vorige) << "row " << zeile << " entry " << i;  // kinds in order
            vorige = art;
            ++anzahl[art];
        }
        for (int art = 0; art < 11; ++art) {
            // This also covers row 10, which the exact count below leaves out: a kind of weight 0
            // must get no lot even where the row is cut.
            if (stamm_daten->baumart_gewichte[zeile][art] == 0) {
                EXPECT_EQ(anzahl[art], 0) << zeile << " " << art;
            }
            // All rows but autumn class 0 weigh exactly 100.
            if (zeile != 10) {
                EXPECT_EQ(anzahl[art], stamm_daten->baumart_gewichte[zeile][art]) << zeile << " " << art;
            }
        }
    }
    // Autumn, class 0 weighs 110 and is cut at 100.
    const int8_t* herbst = stamm_daten->baumart_lose[10];
    int anzahl[11] = {};
    for (int i = 0; i < 100; ++i) ++anzahl[herbst[i]];
    // 5 + 25 + 20 + 50 already fill the 100 places, so kind 2 and kinds 5 to 10 have no lot in
    // this row.
    EXPECT_EQ(anzahl[0], 5);
    EXPECT_EQ(anzahl[1], 25);
    EXPECT_EQ(anzahl[3], 20);
    EXPECT_EQ(anzahl[4], 50);
}

TEST_F(StammDaten, BaumtabellenNeuGefuellt) {
    // 99 is no valid kind, as these run from 0 to 10, so a lot the refill left out would still
    // show it. The entries are single bytes, which is why memset can write the value directly.
    std::memset(stamm_daten->baumart_lose, 99, sizeof stamm_daten->baumart_lose);
    std::memset(stamm_daten->walddichte_innen, 0, sizeof stamm_daten->walddichte_innen);
    stamm_daten->fuelle_baumtabellen();
    EXPECT_EQ(stamm_daten->baumart_lose[0][0], 0);
    EXPECT_EQ(stamm_daten->baumart_lose[14][99], 7);
    EXPECT_EQ(stamm_daten->walddichte_innen[2][3], 30);
    EXPECT_EQ(stamm_daten->walddichte_aussen[1][0], 100);
    // The row is 2 * shape + variant, so shape 14, variant 1 is row 2 * 14 + 1 = 29.
    EXPECT_EQ(stamm_daten->baum_versatz[1][2], -1);   // shape 0, variant 1, x2
    EXPECT_EQ(stamm_daten->baum_versatz[29][3], 18);  // shape 14, variant 1, y2
}

TEST_F(StammDaten, Weltparameter) {
    struct Fall {
        int s, k, p0, p1;
        int32_t wert;
    };
    // The first four numbers are the indexes in order, the fifth is the expected entry. With s at
    // 0, the samples for k from 3 to 6 are 0 at p1 = k - 3, and for k 3, 4 and 6 the next p1 up is
    // no longer 0: k 4 gives 0 at p1 1 and 25 at p1 2.
    const Fall faelle[] = {
        {0, 0, 0, 0, 50}, {0, 0, 4, 0, 250}, {1, 0, 2, 3, 60}, {2, 0, 4, 0, 150}, {0, 1, 3, 0, 130}, {1, 1, 3, 0, 150},
        {0, 2, 4, 4, 90}, {2, 2, 0, 0, 100}, {0, 3, 0, 0, 0},  {0, 3, 0, 1, 50},  {1, 3, 2, 1, 50},  {2, 3, 0, 0, 10},
        {0, 4, 0, 1, 0},  {0, 4, 0, 2, 25},  {2, 4, 0, 4, 25}, {0, 5, 0, 2, 0},   {1, 5, 0, 3, 10},  {2, 5, 0, 2, 6},
        {0, 6, 0, 3, 0},  {0, 6, 0, 4, 5},   {2, 6, 0, 0, 1},  {2, 6, 4, 4, 5},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(stamm_daten->weltparameter[f.s][f.k][f.p0][f.p1], f.wert)
            << f.s << " " << f.k << " " << f.p0 << " " << f.p1;
}

TEST_F(StammDaten, Zeichenbreiten) {
    // "Gebäude" in the font's code: G e b 29 u d e.
    const unsigned char text[] = {'G', 'e', 'b', 29, 'u', 'd', 'e'};
    int breite = 0;
    // Subtracting 26 turns a code into its table index, so 'G' (71) reads entry 45. Codes below 26
    // have no entry and would index before the table.
    for (unsigned char c : text) breite += stamm_daten->zeichenbreiten_1[c - 26];
    EXPECT_EQ(breite, 56);
    EXPECT_EQ(stamm_daten->zeichenbreiten_1['&' - 26], 0);
    EXPECT_EQ(stamm_daten->zeichenbreiten_1['z' - 26], 7);
    EXPECT_EQ(stamm_daten->zeichenbreiten_1['W' - 26], 15);
    EXPECT_EQ(stamm_daten->zeichenbreiten_2['_' - 26], 5);
    EXPECT_EQ(stamm_daten->zeichenbreiten_2['Z' - 26], 6);
    // Code 29, the umlaut in the text above, has no width in the second font.
    EXPECT_EQ(stamm_daten->zeichenbreiten_2[29 - 26], 0);
}

TEST_F(StammDaten, EreignisplaetzeHinterDenDefiniertenLeer) {
    // Starts at the first slot after the defined events and runs to the end of the array. An empty
    // slot marks its products with -1, while its values, years and durations are 0.
    for (int n = ANZAHL_EREIGNISSE; n < EREIGNIS_PLAETZE; ++n) {
        const EREIGNIS& e = d().ereignisse[n];
        EXPECT_EQ(e.erstes_jahr, 0);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(e.produkt[i], -1);
            EXPECT_EQ(e.wert_neu[i], 0);
            EXPECT_EQ(e.wert_alt[i], 0);
        }
        EXPECT_EQ(e.dauer, 0);
        EXPECT_EQ(e.restdauer, 0);
        EXPECT_EQ(e.starts, 0);
    }
}

// ---------------------------------------------------------------------------
// Vehicle paths

namespace {

struct ENDEN {
    int x0, y0, x1, y1;
};

// Checks that a path runs from its first end to its second in steps of at
// most one pixel in x (and in y).
void pruefe_schritte(const int8_t (*spur)[2], const ENDEN& e, const char* name, int s) {
    EXPECT_EQ(spur[0][0], e.x0) << name << " " << s;
    EXPECT_EQ(spur[0][1], e.y0) << name << " " << s;
    EXPECT_EQ(spur[31][0], e.x1) << name << " " << s;
    EXPECT_EQ(spur[31][1], e.y1) << name << " " << s;
    // There are 31 steps between the 32 points. A path that spans x from 16 to 47 covers 31
    // pixels, so it has to move exactly one pixel in x at each step.
    for (int i = 1; i < 32; ++i) {
        EXPECT_LE(std::abs(spur[i][0] - spur[i - 1][0]), 1) << name << " " << s << " step " << i;
        EXPECT_LE(std::abs(spur[i][1] - spur[i - 1][1]), 1) << name << " " << s << " step " << i;
    }
}

}  // namespace

TEST_F(StammDaten, SpurenFolgenDerGeraden) {
    // The first eight paths come in pairs there and back. The other twelve join each ordered pair
    // of the corners A (47, 8), B (47, 23), C (16, 23) and D (16, 8), so the order here must match
    // the table's numbering.
    const ENDEN enden[20] = {
        {47, 7, 16, 30}, {16, 30, 47, 7},  {47, 15, 16, 8}, {16, 8, 47, 15}, {47, 8, 16, 15}, {16, 15, 47, 8},
        {47, 30, 16, 7}, {16, 7, 47, 30},  {47, 8, 47, 23}, {47, 8, 16, 23}, {47, 8, 16, 8},  // A->B, A->C, A->D
        {47, 23, 47, 8}, {47, 23, 16, 23}, {47, 23, 16, 8},                                   // B->A, B->C, B->D
        {16, 23, 47, 8}, {16, 23, 47, 23}, {16, 23, 16, 8},                                   // C->A, C->B, C->D
        {16, 8, 47, 8},  {16, 8, 47, 23},  {16, 8, 16, 23},                                   // D->A, D->B, D->C
    };
    for (int s = 0; s < 20; ++s) {
        const ENDEN& e = enden[s];
        pruefe_schritte(stamm_daten->spuren[s], e, "path", s);
        for (int i = 0; i < 32; ++i) {
            // The ideal point lies i/31 of the way along the line. As 31 is odd, no ideal
            // coordinate falls halfway between two pixels, so the tolerance of 0.5 leaves one
            // possible pixel. Example: path 8 at step 1 has y = 8 + 15/31, about 8.48, so the
            // table must hold 8.
            const double x = e.x0 + (e.x1 - e.x0) * i / 31.0;
            const double y = e.y0 + (e.y1 - e.y0) * i / 31.0;
            EXPECT_LE(std::fabs(stamm_daten->spuren[s][i][0] - x), 0.5) << s << " " << i;
            EXPECT_LE(std::fabs(stamm_daten->spuren[s][i][1] - y), 0.5) << s << " " << i;
        }
    }
    // A path and the one back the other way cover the same pixels.
    const int paare[][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 11}, {9, 14}, {10, 17}, {12, 15}, {13, 18}, {16, 19}};
    for (const auto& p : paare)
        for (int i = 0; i < 32; ++i)
            for (int a = 0; a < 2; ++a)
                EXPECT_EQ(stamm_daten->spuren[p[0]][i][a], stamm_daten->spuren[p[1]][31 - i][a]) << p[0] << " " << i;
    // The straight rows as the vehicle layer knows them: x one pixel a step,
    // y one pixel every second step.
    for (int i = 0; i < 32; ++i) {
        // Integer division holds y for two steps at a time: steps 0 and 1 give 8, steps 30 and 31
        // give 23, the end of the path.
        EXPECT_EQ(stamm_daten->spuren[8][i][1], 8 + i / 2) << i;  // A->B
        EXPECT_EQ(stamm_daten->spuren[9][i][0], 47 - i) << i;     // A->C
        EXPECT_EQ(stamm_daten->spuren[9][i][1], 8 + i / 2) << i;
        EXPECT_EQ(stamm_daten->spuren[13][i][1], 23 - i / 2) << i;  // B->D
        EXPECT_EQ(stamm_daten->spuren[18][i][0], 16 + i) << i;      // D->B
    }
}

TEST_F(StammDaten, SonderspurenMachenEinenBogen) {
    const ENDEN enden[8] = {
        {16, 23, 16, 7}, {16, 7, 16, 23}, {16, 23, 47, 23}, {47, 23, 16, 23},
        {47, 7, 16, 7},  {16, 7, 47, 7},  {47, 7, 47, 23},  {47, 23, 47, 7},
    };
    for (int s = 0; s < 8; ++s) {
        const auto* spur = stamm_daten->sonderspuren[s];
        pruefe_schritte(spur, enden[s], "curve", s);
        const bool waagrecht = enden[s].y0 == enden[s].y1;
        // quer picks the coordinate that stays constant along the edge: y for a level edge, x for
        // an upright one. kante is that edge's position.
        const int quer = waagrecht ? 1 : 0;
        const int kante = waagrecht ? enden[s].y0 : enden[s].x0;
        // Middle piece: parallel to the edge, four pixels in from it.
        for (int i = 8; i <= 23; ++i) EXPECT_EQ(std::abs(spur[i][quer] - kante), 4) << s << " " << i;
        for (int i = 0; i < 32; ++i) {
            // The distance check above accepts either side of the edge, and these limits rule out
            // the outer one. On the bottom edge at 23 the middle piece may lie at 19, but 27 would
            // exceed the limit.
            EXPECT_GE(spur[i][0], 16) << s << " " << i;
            EXPECT_LE(spur[i][0], 47) << s << " " << i;
            EXPECT_GE(spur[i][1], 7) << s << " " << i;
            EXPECT_LE(spur[i][1], 23) << s << " " << i;
        }
    }
    // The curve along the bottom edge from B to C.
    const auto* kurve = stamm_daten->sonderspuren[3];
    // Each entry is step, x, y. The curve reaches its full depth of 19 at step 7 and still has it
    // at step 24, while x falls by one a step as 47 - i.
    const int punkte[][3] = {{0, 47, 23}, {7, 40, 19}, {8, 39, 19}, {23, 24, 19}, {24, 23, 19}, {31, 16, 23}};
    for (const auto& p : punkte) {
        EXPECT_EQ(kurve[p[0]][0], p[1]) << p[0];
        EXPECT_EQ(kurve[p[0]][1], p[2]) << p[0];
    }
}

// ---------------------------------------------------------------------------
// Vehicle sprite frames

TEST_F(StammDaten, BildausschnitteBlockNull) {
    // The columns are sx, dx, dy, w and h. Frames may share a picture and differ in where it is
    // placed: frames 0 and 11 both take column 88, but with offsets -10, -13 and -9, -12.
    const int erwartet[12][5] = {
        {88, -10, -13, 12, 24},  {100, -18, -15, 24, 21}, {124, -12, -14, 28, 16}, {0, 0, -11, 12, 24},
        {124, -13, -16, 28, 16}, {152, -7, -16, 24, 21},  {12, -10, -10, 24, 21},  {36, -13, -7, 28, 16},
        {0, -3, -13, 12, 24},    {36, -12, -5, 28, 16},   {64, -12, -10, 24, 21},  {88, -9, -12, 12, 24},
    };
    for (int i = 0; i < 12; ++i) {
        const BILDAUSSCHNITT& b = stamm_daten->bildausschnitte[i];
        EXPECT_EQ(b.sx, erwartet[i][0]) << i;
        EXPECT_EQ(b.dx, erwartet[i][1]) << i;
        EXPECT_EQ(b.dy, erwartet[i][2]) << i;
        EXPECT_EQ(b.w, erwartet[i][3]) << i;
        EXPECT_EQ(b.h, erwartet[i][4]) << i;
    }
    // All frames of all blocks lie in the top row of their sheet, so sx alone tells the pictures
    // apart.
    for (const BILDAUSSCHNITT& b : stamm_daten->bildausschnitte) EXPECT_EQ(b.sy, 0);
}

TEST_F(StammDaten, BildausschnitteZugUndWaggon) {
    const BILDAUSSCHNITT* a = stamm_daten->bildausschnitte;
    // The three train blocks are one.
    EXPECT_EQ(std::memcmp(a + 12, a + 24, 12 * sizeof(BILDAUSSCHNITT)), 0);
    EXPECT_EQ(std::memcmp(a + 12, a + 36, 12 * sizeof(BILDAUSSCHNITT)), 0);
    // Heading 0 of the locomotives and the wagons as the vehicle layer draws them.
    const int erwartet[6][5] = {
        {122, -6, -14, 12, 26}, {134, -17, -20, 38, 28}, {172, -17, -6, 34, 13},
        {72, -6, -14, 12, 20},  {84, -16, -12, 22, 20},  {106, -14, -6, 16, 13},
    };
    // Blocks are 12 frames long, so 12 to 14 open the first train block and 48 to 50 the wagon
    // block.
    const int index[6] = {12, 13, 14, 48, 49, 50};
    for (int i = 0; i < 6; ++i) {
        const BILDAUSSCHNITT& b = a[index[i]];
        EXPECT_EQ(b.sx, erwartet[i][0]) << index[i];
        EXPECT_EQ(b.dx, erwartet[i][1]) << index[i];
        EXPECT_EQ(b.dy, erwartet[i][2]) << index[i];
        EXPECT_EQ(b.w, erwartet[i][3]) << index[i];
        EXPECT_EQ(b.h, erwartet[i][4]) << index[i];
    }
    // Each block uses only its three frame sizes.
    struct GROESSE {
        int w, h;
    };
    const GROESSE groessen[5][3] = {
        {{12, 24}, {24, 21}, {28, 16}}, {{12, 26}, {38, 28}, {34, 13}}, {{12, 26}, {38, 28}, {34, 13}},
        {{12, 26}, {38, 28}, {34, 13}}, {{12, 20}, {22, 20}, {16, 13}},
    };
    // Covers frames 0 to 59. The curve frames from 60 on are compared with the truck frames in the
    // next test.
    for (int block = 0; block < 5; ++block)
        for (int i = 0; i < 12; ++i) {
            const BILDAUSSCHNITT& b = a[12 * block + i];
            bool passt = false;
            for (const GROESSE& g : groessen[block]) passt = passt || (b.w == g.w && b.h == g.h);
            EXPECT_TRUE(passt) << "frame " << 12 * block + i;
        }
}

TEST_F(StammDaten, BildausschnitteBildenLueckenloseStreifen) {
    // Within one sheet a column has one size, and the columns lie side by
    // side from 0 without gap or overlap.
    const BILDAUSSCHNITT* a = stamm_daten->bildausschnitte;
    const int erste[3] = {0, 12, 48};  // trucks (with the curve blocks), trains, wagons
    // The ends are exclusive. Frames 24 to 47 are left out because they repeat the train block 12
    // to 23.
    const int letzte[3] = {12, 24, 60};
    for (int blatt = 0; blatt < 3; ++blatt) {
        // The set drops columns used by several frames and sorts the rest, so the walk below goes
        // from left to right.
        std::set<int> spalten;
        for (int i = erste[blatt]; i < letzte[blatt]; ++i) spalten.insert(a[i].sx);
        if (blatt == 0)
            for (int i = 60; i < 84; ++i) spalten.insert(a[i].sx);
        EXPECT_EQ(spalten.size(), 8u) << blatt;
        int naechste = 0;
        for (int sx : spalten) {
            EXPECT_EQ(sx, naechste) << "sheet " << blatt;
            // -1 means no frame seen yet. The first frame found in the column sets the width, and
            // the others must agree with it.
            int breite = -1;
            for (int i = 0; i < 84; ++i) {
                const bool im_blatt = (i >= erste[blatt] && i < letzte[blatt]) || (blatt == 0 && i >= 60);
                if (!im_blatt || a[i].sx != sx) continue;
                if (breite < 0) breite = a[i].w;
                EXPECT_EQ(a[i].w, breite) << "frame " << i;
            }
            // The next column must start where this one ends. For the trucks: 0 + 12 = 12, 12 + 24
            // = 36, 36 + 28 = 64, and so on.
            naechste = sx + breite;
        }
    }
    // The curve frames are pictures of the truck strip, their sizes in
    // another order than the straight frames.
    for (int i = 60; i < 84; ++i) {
        bool gefunden = false;
        for (int j = 0; j < 12; ++j)
            gefunden = gefunden || (a[j].sx == a[i].sx && a[j].w == a[i].w && a[j].h == a[i].h);
        EXPECT_TRUE(gefunden) << i;
    }
    // One differing width is enough. It shows that the first curve block is not a plain copy of
    // the straight frames, so the two cannot be swapped.
    bool andere_reihenfolge = false;
    for (int i = 0; i < 12; ++i) andere_reihenfolge = andere_reihenfolge || a[60 + i].w != a[i].w;
    EXPECT_TRUE(andere_reihenfolge);
}
