// The world generator: the stamp file check, stamp sites and placing, the
// stamp counts per group, the town and industry site rules, the progress it
// shows, and whole worlds generated from the data set's stamp files.
#include "landscape/landschaft_fixture.h"

#include "bau/weltgenerator.h"
#include "platform/zufall.h"

#include "gemeinsam/bytes_hilfe.h"

#include "gemeinsam/temp_ordner.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Builds small stamp files in memory, writes them as the running season's file and checks what the
// generator makes of them, from the loader up to whole worlds. A stamp travels from STEMPEL
// through stempel_datei and schreibe to disk, and lade_berge brings it back as berg_koepfe and
// berge_daten, which pruefe_bergplatz and setze_berg work from. Progress comes back through the
// file-wide pointer gezeigt: merke appends to the vector it names, which SetUp makes the fixture's
// stand_. The season must be set before schreibe, because it decides the file's path, and stand_
// must be cleared before a run whose first state matters.
struct STEMPEL {
    uint32_t art;  // the whole word: only the low byte is the kind
    int32_t breite, tiefe;
    Bytes hoehen;  // column by column
};

// Appends one 32-bit word. Negative numbers are passed as their unsigned bit pattern, so
// 0xFFFFFFFF stands for -1 in the damaged headers below.
void i32(Bytes& d, uint32_t w) { DATEI_SCHREIBER(d).schreibe_u32(w); }

// A stamp file with the headers in the given order and the heights one
// after the other, the last stamp ending the block.
Bytes stempel_datei(const std::vector<STEMPEL>& stempel) {
    // Layout: a count word, then 16 bytes of header per stamp, then the height block. A 3 x 2 and
    // a 2 x 2 stamp give 4 + 32 + 10 = 46 bytes.
    Bytes d;
    i32(d, static_cast<uint32_t>(stempel.size()));
    // Offsets count bytes from the start of the height block, not of the file: a 3 x 2 stamp gets
    // 0 and the one after it gets 6.
    int32_t versatz = 0;
    for (const STEMPEL& s : stempel) {
        i32(d, s.art);
        i32(d, static_cast<uint32_t>(s.breite));
        i32(d, static_cast<uint32_t>(s.tiefe));
        i32(d, static_cast<uint32_t>(versatz));
        versatz += s.breite * s.tiefe;
    }
    // The heights must follow in the same order in which the offsets were handed out. The size of
    // hoehen has to be breite * tiefe, or the later offsets point into the wrong stamp.
    for (const STEMPEL& s : stempel) d.insert(d.end(), s.hoehen.begin(), s.hoehen.end());
    return d;
}

// A stamp with one height throughout, for tests where only its size, kind or greatest height
// matters.
STEMPEL voll(uint32_t art, int32_t breite, int32_t tiefe, uint8_t h) {
    return {art, breite, tiefe, Bytes(static_cast<size_t>(breite * tiefe), h)};
}

// Everything the generator shows, in order.
std::vector<LANDSCHAFT::GEN_FORTSCHRITT_STAND>* gezeigt = nullptr;
// Gets at the running test's vector through gezeigt, since a free function has no fixture to hand.
// States are copied, so later changes to the generator's own state do not alter the record; with a
// null pointer nothing is recorded.
void merke(const LANDSCHAFT::GEN_FORTSCHRITT_STAND& s) {
    if (gezeigt != nullptr) gezeigt->push_back(s);
}

class Weltgenerator : public LandschaftFixture {
protected:
    // The season folders are created here because an ofstream does not make missing directories.
    // Summer is the default season, so a test that sets none writes summer/2berge.
    void SetUp() override {
        LandschaftFixture::SetUp();
        for (const char* j : {"spring", "summer", "autumn"}) fs::create_directories(ordner_ / j);
        datenordner(ordner_.string());
        d().jahreszeit = 2;
        gezeigt = &stand_;
        landschaft->gen_anzeige = merke;
    }
    // The pointer is cleared before stand_ goes out of life with the fixture, so a late call of
    // merke finds null and not a dead vector. The stamps are released while landschaft is still in
    // use, before the base class tears down.
    void TearDown() override {
        gezeigt = nullptr;
        landschaft->gib_berge_frei();
        LandschaftFixture::TearDown();
    }
    // The paths lie in one flat array with three slots per kind of path, and Installation picks
    // the slot that is in use.
    void datenordner(const std::string& pfad) { d().pfade[3 * PFAD_DATEN + d().Installation] = pfad; }
    // The file of the running season.
    fs::path berge_pfad() const {
        // Seasons count from 1, hence the j - 1. A season outside 1 to 3 would read past the
        // table.
        static const char* const ORDNER[3] = {"spring", "summer", "autumn"};
        const int32_t j = spiel_daten->jahreszeit;
        return ordner_ / ORDNER[j - 1] / (std::to_string(j) + "berge");
    }
    // Truncating matters in the loops that write one case after another: a shorter file must not
    // keep the tail of the longer one before it.
    void schreibe(const Bytes& b) const {
        std::ofstream f(berge_pfad(), std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    int32_t hoehe(int32_t x, int32_t y) { return static_cast<int32_t>(f(x, y).lies(feld_bits::hoehe)); }
    // Counts over the whole map, so a result of KARTE_ZELLEN for height 0 means that no land was
    // raised anywhere.
    int32_t zaehle_hoehe(int32_t h) {
        int32_t n = 0;
        for (const FELD& z : d().karte) n += z.lies(feld_bits::hoehe) == static_cast<uint32_t>(h) ? 1 : 0;
        return n;
    }
    // The last shown state whose phase and flags match.
    const LANDSCHAFT::GEN_FORTSCHRITT_STAND* zuletzt_gezeigt(bool (*passt)(const LANDSCHAFT::GEN_FORTSCHRITT_STAND&)) {
        // Searches from the end, as several states may match and the tests want the last. The
        // pointer leads into stand_ and is good only until that vector is cleared or grows.
        for (auto it = stand_.rbegin(); it != stand_.rend(); ++it)
            if (passt(*it)) return &*it;
        // Null means that no such state was shown; callers assert on that before they read through
        // the pointer.
        return nullptr;
    }

    TEMP_ORDNER ordner_{"welt"};
    std::vector<LANDSCHAFT::GEN_FORTSCHRITT_STAND> stand_;
};

// ---------------------------------------------------------------------------
// The stamp file

TEST_F(Weltgenerator, BeschaedigteDateienWerdenAbgewiesen) {
    const STEMPEL gut = voll(1, 3, 2, 1);
    // Overwrites one header word of an otherwise good file. feld counts words after the count: 0
    // to 3 are kind, width, depth and offset of the first stamp, 4 to 7 those of the second. Field
    // 7 is thus byte 4 + 28 = 32, the second stamp's offset.
    auto mit_kopf = [&](int feld, uint32_t wert) {
        Bytes b = stempel_datei({gut, voll(2, 2, 2, 1)});
        setze_i32_bei(b, static_cast<size_t>(4 + 4 * feld), static_cast<int32_t>(wert));
        return b;
    };
    struct Fall {
        const char* was;
        Bytes datei;
    };
    // The second stamp needs bytes 6 to 9 of the block; with the last byte gone only 9 of the 10
    // are there.
    Bytes kurz_block = stempel_datei({gut, voll(2, 2, 2, 1)});
    kurz_block.pop_back();
    Bytes zu_hoch = stempel_datei({gut, voll(2, 2, 2, 1)});
    zu_hoch.back() = 16;
    // Claims two stamps but ends after the first word of the first header.
    Bytes ohne_kopf;
    i32(ohne_kopf, 2);
    i32(ohne_kopf, 1);
    Bytes riesig;  // the block would be huge, the file is tiny
    i32(riesig, 1);
    i32(riesig, 1);
    i32(riesig, 255);
    i32(riesig, 255);
    // With this offset the end of the stamp, 2147483392 + 255 * 255 = 2147548417, no longer fits a
    // signed 32-bit number. A bounds check that adds in 32 bits would wrap and could let it
    // through.
    i32(riesig, 0x7FFFFF00u);
    // Each case names the one thing it is about. For the first stamp, offset 8 plus its 6 bytes
    // ends at 14 in a block of 10, and kind 0x0100 fails because its low byte is 0.
    const Fall faelle[] = {
        {"leer", {}},
        {"keine Stempel", Bytes{0, 0, 0, 0}},
        {"zu viele Stempel",
         [] {
             Bytes b;
             // The file has room for the headers it claims, 4 + 16 * 1001 + 10 = 16030 bytes, so
             // it is not cut off within them.
             i32(b, 1001);
             b.resize(4 + 16 * 1001 + 10, 1);
             return b;
         }()},
        {"Kopf abgeschnitten", ohne_kopf},
        {"Art 0", mit_kopf(0, 0)},
        {"Art 15", mit_kopf(0, 15)},
        {"Art 0 im unteren Byte", mit_kopf(0, 0x0100)},
        {"Breite 0", mit_kopf(1, 0)},
        {"Tiefe negativ", mit_kopf(2, 0xFFFFFFFFu)},
        {"breiter als die Karte", mit_kopf(1, 300)},
        {"Versatz negativ", mit_kopf(3, 0xFFFFFFFCu)},
        {"Versatz hinter dem Block", mit_kopf(3, 8)},
        {"letzter Stempel mit Versatz hinter der Datei", mit_kopf(7, 100)},
        {"Block abgeschnitten", kurz_block},
        {"Hoehe 16", zu_hoch},
        {"riesiger Block", riesig},
    };
    for (const Fall& fall : faelle) {
        schreibe(fall.datei);
        EXPECT_EQ(landschaft->lade_berge(), 0) << fall.was;
        EXPECT_EQ(landschaft->berge_daten, nullptr) << fall.was;
        EXPECT_EQ(landschaft->berg_anzahl, 0) << fall.was;
        // Treated like a missing file: no world at all.
        landschaft->loesche_karte();
        stand_.clear();
        // erzeuge_welt loads the stamp file itself, so this goes through the rejection a second
        // time, by the route the game takes. The map was wiped first so that the height count
        // speaks for this run alone.
        erzeuge_welt();
        EXPECT_EQ(zaehle_hoehe(0), KARTE_ZELLEN) << fall.was;
        EXPECT_TRUE(stand_.empty()) << fall.was;
        EXPECT_EQ(landschaft->berge_daten, nullptr) << fall.was;
    }
    // And a missing file likewise.
    fs::remove(berge_pfad());
    EXPECT_EQ(landschaft->lade_berge(), 0);
}

TEST_F(Weltgenerator, KoepfeWerdenNachArtSortiert) {
    // Kind 5 written with junk in the upper bytes; the file lists the kinds
    // out of order, and the stamps of one kind keep their file order.
    STEMPEL a = voll(0x12345605u, 2, 1, 3);
    // The file order is kinds 5, 1, 5, so sorting has to move b to the front and leave a before c.
    STEMPEL b = voll(1, 1, 1, 1);
    STEMPEL c = voll(5, 1, 2, 4);
    schreibe(stempel_datei({a, b, c}));
    ASSERT_EQ(landschaft->lade_berge(), 1);
    ASSERT_EQ(landschaft->berg_anzahl, 3);
    EXPECT_EQ(landschaft->berg_koepfe[0].art, 1);
    EXPECT_EQ(landschaft->berg_koepfe[1].art, 5);
    // The width tells the two stamps of kind 5 apart: a is 2 x 1 and c is 1 x 2. Width 2 here and
    // depth 2 in the next header prove that the file order was kept.
    EXPECT_EQ(landschaft->berg_koepfe[1].breite, 2);
    EXPECT_EQ(landschaft->berg_koepfe[2].tiefe, 2);
    EXPECT_EQ(landschaft->berg_erste[5], 1);
    EXPECT_EQ(landschaft->berg_zahl[5], 2);
    EXPECT_EQ(landschaft->berg_zahl[1], 1);
    // The block holds 2 + 1 + 2 = 5 height bytes, without the headers.
    EXPECT_EQ(landschaft->berge_groesse, 5);
    // Sorting the headers must not part a stamp from its heights: the offset in c's header still
    // has to lead to its height of 4.
    EXPECT_EQ(landschaft->berge_daten[landschaft->berg_koepfe[2].versatz], 4);
}

// ---------------------------------------------------------------------------
// Stamp sites and placing

TEST_F(Weltgenerator, DrehungenBedeckenIhreFelder) {
    // A 3 x 5 stamp whose heights name their column and row.
    STEMPEL s{1, 3, 5, {}};
    // The heights run from 1 to 15 without a repeat. None is 0, so a cell of height 0 is one the
    // stamp did not cover, and height 1 marks byte (0, 0) alone.
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 5; ++b) s.hoehen.push_back(static_cast<uint8_t>(1 + a * 5 + b));
    schreibe(stempel_datei({s}));
    ASSERT_EQ(landschaft->lade_berge(), 1);
    const LANDSCHAFT::BERG_KOPF& kopf = landschaft->berg_koepfe[0];
    // The bounds are inclusive. Turns 1 and 3 swap the sides, 5 cells along x and 3 along y, and a
    // turned stamp does not keep the footprint of turn 0: turn 2 covers x 101 to 103 where turn 0
    // covers 100 to 102.
    struct Fall {
        int32_t q, x0, x1, y0, y1;
        int32_t ecke_x, ecke_y;  // where byte (0, 0) lands
    };
    const Fall faelle[] = {
        {0, 100, 102, 100, 104, 100, 100},
        {1, 100, 104, 103, 105, 100, 105},
        {2, 101, 103, 101, 105, 103, 105},
        {3, 99, 103, 100, 102, 103, 100},
    };
    for (const Fall& fall : faelle) {
        landschaft->loesche_karte();
        landschaft->setze_berg(kopf, 100, 100, fall.q);
        // The box starts inside out, so the first covered cell sets its four sides. The window
        // from 90 to 119 leaves room around the expected boxes, so cells set slightly outside them
        // would show.
        int32_t x0 = 255, x1 = 0, y0 = 255, y1 = 0, zellen = 0;
        for (int32_t x = 90; x < 120; ++x) {
            for (int32_t y = 90; y < 120; ++y) {
                if (hoehe(x, y) == 0) continue;
                ++zellen;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
        // Fifteen cells in a 3 x 5 or 5 x 3 box mean that the turn left no gap and that no two
        // bytes fell on the same cell.
        EXPECT_EQ(zellen, 15) << fall.q;
        EXPECT_EQ(x0, fall.x0) << fall.q;
        EXPECT_EQ(x1, fall.x1) << fall.q;
        EXPECT_EQ(y0, fall.y0) << fall.q;
        EXPECT_EQ(y1, fall.y1) << fall.q;
        EXPECT_EQ(hoehe(fall.ecke_x, fall.ecke_y), 1) << fall.q;
    }
}

TEST_F(Weltgenerator, RandabstandUndKartengrenze) {
    // The kinds rise in file order, so sorting leaves the headers where they are and k[i] is the
    // i-th stamp here. Stamp 2 has height 0, so only the map limit can refuse it.
    schreibe(stempel_datei({voll(1, 1, 1, 7), voll(2, 1, 1, 5), voll(3, 3, 3, 0), voll(5, 1, 1, 1)}));
    ASSERT_EQ(landschaft->lade_berge(), 1);
    const LANDSCHAFT::BERG_KOPF* k = landschaft->berg_koepfe;
    struct Fall {
        int32_t stempel, x, y, q, erwartet;
    };
    // The cases fit one rule: a height may not exceed its distance from the edge, 0 on the low
    // side and 254 on the high side. Height 5 at x = 249 has 254 - 249 = 5 cells left and passes.
    // The step is 0 throughout, so the share rules stay out of it.
    const Fall faelle[] = {
        {0, 5, 100, 0, 0},                         // height 7 five cells from the west edge
        {1, 5, 100, 0, 1},                         // height 5 there is fine
        {1, 100, 4, 0, 0},                         // north edge
        {1, 250, 100, 0, 0},                       // 254 - 250 = 4 < 5
        {1, 249, 100, 0, 1}, {1, 100, 249, 0, 1},  // south edge
        {2, 252, 100, 0, 1},                       // columns 252..254
        {2, 253, 100, 0, 0},                       // column 255 is off the stamp area
        {2, 252, 100, 2, 0},                       // rotation 2 reaches x + breite = 255
        {3, 0, 100, 0, 0},                         // height 1 at x = 0
        {3, 1, 100, 0, 1},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(landschaft->pruefe_bergplatz(k[fall.stempel], fall.x, fall.y, fall.q, 0), fall.erwartet)
            << fall.stempel << " " << fall.x << " " << fall.y << " " << fall.q;
}

TEST_F(Weltgenerator, AnteilsregelnJeJahreszeitUndSchritt) {
    // A 10 x 10 stamp over land of height 3 with some cells lower or higher.
    schreibe(stempel_datei({voll(1, 10, 10, 1)}));
    ASSERT_EQ(landschaft->lade_berge(), 1);
    const LANDSCHAFT::BERG_KOPF& k = landschaft->berg_koepfe[0];
    // Fills the stamp's area in order: first tief cells of height 0, then hoch cells of height 5,
    // the rest of height 3. With 100 cells under the stamp a count is also a percentage.
    auto land = [&](int32_t tief, int32_t hoch) {
        landschaft->loesche_karte();
        int32_t i = 0;
        for (int32_t x = 50; x < 60; ++x) {
            for (int32_t y = 50; y < 60; ++y, ++i) {
                const uint32_t h = i < tief ? 0 : (i < tief + hoch ? 5 : 3);
                f(x, y).setze(feld_bits::hoehe, h);
            }
        }
    };
    struct Fall {
        int32_t jahreszeit, schritt, tief, hoch, erwartet;
    };
    // The cases come in pairs on both sides of a limit. In autumn step 5, 80 low and 20 high cells
    // leave 80 below height 4 and pass, while 19 high cells leave 81 and fail.
    const Fall faelle[] = {
        {2, 0, 100, 0, 1},  // step 0 tests no share
        {2, 1, 30, 0, 1},  {2, 1, 31, 0, 0}, {2, 6, 31, 0, 0}, {1, 3, 10, 0, 1}, {1, 3, 11, 0, 0},
        {3, 2, 11, 0, 0},  {1, 4, 0, 70, 1}, {1, 4, 0, 71, 0}, {1, 4, 50, 0, 1},  // spring 4..6 counts cells above 3
        {3, 5, 80, 20, 1}, {3, 5, 0, 19, 0},                                      // autumn 4..6 counts cells below 4
    };
    for (const Fall& fall : faelle) {
        // The season changes after the stamps were loaded and no file is written for it: the share
        // rule goes by the season at the time of the check, not by that of the file.
        d().jahreszeit = fall.jahreszeit;
        land(fall.tief, fall.hoch);
        EXPECT_EQ(landschaft->pruefe_bergplatz(k, 50, 50, 0, fall.schritt), fall.erwartet)
            << fall.jahreszeit << " " << fall.schritt << " " << fall.tief << " " << fall.hoch;
    }
}

// The second stamp is lower in one cell and higher in the other, so neither plain overwriting nor
// keeping the first would pass: 2 against 4 gives 4, and 5 against 3 stays 5.
TEST_F(Weltgenerator, UeberlappendeStempelBehaltenDasHoehere) {
    STEMPEL a{1, 2, 1, {2, 5}};
    STEMPEL b{2, 2, 1, {4, 3}};
    schreibe(stempel_datei({a, b}));
    ASSERT_EQ(landschaft->lade_berge(), 1);
    landschaft->setze_berg(landschaft->berg_koepfe[0], 100, 100, 0);
    landschaft->setze_berg(landschaft->berg_koepfe[1], 100, 100, 0);
    EXPECT_EQ(hoehe(100, 100), 4);
    EXPECT_EQ(hoehe(101, 100), 5);
}

TEST_F(Weltgenerator, StempelzahlJeGruppeNachWeltparameter) {
    // A file holding only the kind of one group places exactly that group's
    // number; the total shown is the sum over all groups.
    const int32_t arten[7] = {1, 2, 3, 5, 8, 11, 14};
    // The first two parameters are the last two indices of the weltparameter table, read below as
    // [3][4]. The third is 0 to leave out the forests.
    d().welt_param[0] = 3;
    d().welt_param[1] = 4;
    d().welt_param[2] = 0;
    for (int32_t j = 1; j <= 3; ++j) {
        // Must come before schreibe, which puts the file into the folder of the running season.
        d().jahreszeit = j;
        int32_t summe = 0;
        for (int32_t g = 0; g < 7; ++g) summe += stamm_daten->weltparameter[j - 1][g][3][4];
        for (int32_t g = 0; g < 7; ++g) {
            schreibe(stempel_datei({voll(static_cast<uint32_t>(arten[g]), 1, 1, 1)}));
            landschaft->loesche_karte();
            stand_.clear();
            landschaft->gen_stand = {};
            ASSERT_EQ(landschaft->lade_berge(), 1) << berge_pfad();
            erzeuge_welt();
            // The flag alone is not enough, since it stays set while later phases run; phase 0
            // narrows the search to the end of the stamp phase.
            const auto* berge = zuletzt_gezeigt([](const auto& s) { return s.berge_fertig == 1 && s.phase == 0; });
            ASSERT_NE(berge, nullptr);
            EXPECT_EQ(berge->gesamt, summe) << j << " " << g;
            // Groups whose kind is not in the file add nothing, so the number reached is this
            // group's share while the total still covers the seven groups.
            EXPECT_EQ(berge->erreicht, stamm_daten->weltparameter[j - 1][g][3][4]) << j << " " << g;
        }
    }
    // Group 0 in summer has no share rule: every stamp lands (a few may hit
    // the same cell).
    d().jahreszeit = 2;
    schreibe(stempel_datei({voll(1, 1, 1, 1)}));
    landschaft->loesche_karte();
    erzeuge_welt();
    const int32_t n = stamm_daten->weltparameter[1][0][3][4];
    EXPECT_LE(zaehle_hoehe(1), n);
    EXPECT_GE(zaehle_hoehe(1), n - 3);
}

TEST_F(Weltgenerator, StempelDerNirgendsPasstEndetDenLauf) {
    // Higher than the edge margin allows on any site inside the map.
    d().welt_param[0] = 0;
    d().welt_param[1] = 0;
    d().welt_param[2] = 0;
    // Height 14 needs x >= 14 at the low edge, and at the high edge x + 229 <= 254 - 14, that is x
    // <= 11. No x meets both, so the search for a site must give up by itself.
    schreibe(stempel_datei({voll(1, 230, 230, 14)}));
    spiel_srand(7);
    landschaft->gen_stand = {};
    erzeuge_welt();
    EXPECT_EQ(zaehle_hoehe(0), KARTE_ZELLEN);
    const auto* berge = zuletzt_gezeigt([](const auto& s) { return s.berge_fertig == 1 && s.phase == 0; });
    ASSERT_NE(berge, nullptr);
    // The counter still reaches the group's number although no stamp was placed: it follows the
    // stamps dealt with, not those that landed.
    EXPECT_EQ(berge->erreicht, stamm_daten->weltparameter[1][0][0][0]);
    ASSERT_FALSE(stand_.empty());
    EXPECT_EQ(stand_.back().industrie_fertig, 1);
}

// ---------------------------------------------------------------------------
// Town and industry sites

TEST_F(Weltgenerator, Stadtplatz) {
    // Flat solid land; water is flat ground class 0.
    auto wasser = [&](int32_t x0, int32_t y0, int32_t w, int32_t t, int32_t anzahl) {
        for (int32_t x = x0; x < x0 + w && anzahl > 0; ++x)
            for (int32_t y = y0; y < y0 + t && anzahl > 0; ++y, --anzahl) f(x, y).setze(feld_bits::teile_art, 0);
    };
    // bereite is a plain function pointer, which only lambdas without captures convert to. That is
    // why the fixture and wasser are handed in as arguments.
    struct Fall {
        const char* was;
        void (*bereite)(Weltgenerator&, decltype(wasser)&);
        int32_t klasse, erwartet;
    };
    // The counts sit on the limits: 11 * 11 - 42 = 79 cells to build on, 9 * 9 - 22 = 59 and 9 * 9
    // - 21 = 60. For the town centres around (100, 100) the refused range is 87 to 112: origin 73
    // puts the centre at 86, outside, 74 at 87, inside, and origin 100 at 113, outside again.
    const Fall faelle[] = {
        {"flaches Land", [](Weltgenerator&, decltype(wasser)&) {}, 0, 1},
        {"79 bebaubar", [](Weltgenerator&, decltype(wasser)& w) { w(95, 95, 11, 11, 42); }, 0, 0},
        {"79 bebaubar, Klasse 1", [](Weltgenerator&, decltype(wasser)& w) { w(95, 95, 11, 11, 42); }, 1, 1},
        {"59 im 9x9, Klasse 2", [](Weltgenerator&, decltype(wasser)& w) { w(96, 96, 9, 9, 22); }, 2, 0},
        {"60 im 9x9, Klasse 2", [](Weltgenerator&, decltype(wasser)& w) { w(96, 96, 9, 9, 21); }, 2, 1},
        {"371 Wasser", [](Weltgenerator&, decltype(wasser)& w) { w(87, 87, 27, 27, 371); }, 3, 1},
        {"372 Wasser", [](Weltgenerator&, decltype(wasser)& w) { w(87, 87, 27, 27, 372); }, 3, 0},
        // Another town's centre (origin + 13) refuses x - 13 <= cx < x + 13.
        {"Stadtkern knapp oberhalb", [](Weltgenerator& t, decltype(wasser)&) { t.gruende(1, 99, 73); }, 3, 1},
        {"Stadtkern im Bereich", [](Weltgenerator& t, decltype(wasser)&) { t.gruende(1, 99, 74); }, 3, 0},
        {"Stadtkern knapp rechts", [](Weltgenerator& t, decltype(wasser)&) { t.gruende(1, 100, 90); }, 3, 1},
    };
    for (const Fall& fall : faelle) {
        // Starts from fresh land, or the water and towns of the case before would count in this
        // one.
        leere_welt();
        fall.bereite(*this, wasser);
        EXPECT_EQ(pruefe_stadtplatz(100, 100, fall.klasse), fall.erwartet) << fall.was;
    }
}

TEST_F(Weltgenerator, Industrieplatz) {
    // Plants the wanted number of tree cells near the site, first those with two trees, then those
    // with one. 24 and 1 make 49 trees, 25 and 0 make 50, the two sides of the saw-mill's limit.
    auto baeume = [&](int32_t zellen_mit_zwei, int32_t zellen_mit_einem) {
        // Trees around a saw-mill footprint at (100, 100), never on it.
        for (int32_t x = 96; x <= 106; ++x) {
            for (int32_t y = 96; y <= 106; ++y) {
                if (x >= 100 && x <= 102 && y >= 100 && y <= 102) continue;
                // Drops the whole columns and rows 99 and 103, not only the ring itself. 72 cells
                // remain, far more than the 25 the cases ask for.
                if (x == 99 || x == 103 || y == 99 || y == 103) continue;  // keep the ring clear
                uint16_t w = 0;
                if (zellen_mit_zwei > 0) {
                    w = static_cast<uint16_t>((3 << 7) | 4);
                    --zellen_mit_zwei;
                } else if (zellen_mit_einem > 0) {
                    w = static_cast<uint16_t>(3 << 7);
                    --zellen_mit_einem;
                } else {
                    continue;
                }
                // The tree flag and the occupancy word are set together: the flag marks the cell
                // as wooded, and the word holds what tells one tree from two.
                f(x, y).setze(feld_bits::baum, 1);
                f(x, y).setze_belegung(w);
            }
        }
    };
    auto hoehe_ueberall = [&](uint32_t h) {
        for (FELD& z : d().karte) z.setze(feld_bits::hoehe, h);
    };
    // Here bereite is a std::function, because these lambdas capture the helpers and the fixture.
    // w is the side of the square footprint.
    struct Fall {
        const char* was;
        int32_t typ, w;
        std::function<void()> bereite;
        int32_t erwartet;
    };
    // Distance counts between works of the same type: steel at 113 is too near to 100 and at 114
    // far enough, for mines the pair is 111 and 112, while a chemical plant at 106 does not hinder
    // steel. The ring is the cells just around the footprint, so for w = 4 it includes 104 and its
    // corner (104, 104).
    const Fall faelle[] = {
        {"Chemie auf freiem Land", 12, 4, [] {}, 1},
        {"Stahl neben Stahl", 13, 4, [&] { baue(13, 113, 113, 4, 4, 113, 113); }, 0},
        {"Stahl weit genug", 13, 4, [&] { baue(13, 114, 100, 4, 4, 114, 100); }, 1},
        {"Stahl neben Chemie", 13, 4, [&] { baue(12, 106, 100, 4, 4, 106, 100); }, 1},
        {"etwas im Ring", 12, 4, [&] { baue(1, 104, 102, 1, 1, 104, 102); }, 0},
        {"etwas an der Ringecke", 12, 4, [&] { baue(1, 104, 104, 1, 1, 104, 104); }, 0},
        {"Mine neben Mine", 10, 2,
         [&] {
             hoehe_ueberall(5);
             baue(10, 111, 111, 2, 2, 111, 111);
         },
         0},
        {"Mine weit genug", 10, 2,
         [&] {
             hoehe_ueberall(5);
             baue(10, 112, 100, 2, 2, 112, 100);
         },
         1},
        {"Mine auf Hoehe 4", 10, 2, [&] { hoehe_ueberall(4); }, 0},
        {"Mine auf Hoehe 5", 10, 2, [&] { hoehe_ueberall(5); }, 1},
        {"Saegewerk mit 49 Baeumen", 11, 3, [&] { baeume(24, 1); }, 0},
        {"Saegewerk mit 50 Baeumen", 11, 3, [&] { baeume(25, 0); }, 1},
        {"Saegewerk ohne Wald", 11, 3, [] {}, 0},
    };
    for (const Fall& fall : faelle) {
        leere_welt();
        fall.bereite();
        // Selected last, so that the type under test is the current one when the site is checked,
        // whatever bereite has built.
        waehle(fall.typ);
        EXPECT_EQ(pruefe_industrieplatz(100, 100, fall.typ, fall.w), fall.erwartet) << fall.was;
    }
}

// ---------------------------------------------------------------------------
// The phases alone and their progress

TEST_F(Weltgenerator, StadtphaseZaehltUndEndet) {
    struct Fall {
        int32_t modus, p3, gesamt;
    };
    // The total depends on the game mode as well as on the parameter. In the editor, parameter 0
    // still gives a total of 1, never 0.
    const Fall faelle[] = {
        {MODUS_FREIES_SPIEL, 0, 24}, {MODUS_FREIES_SPIEL, 2, 31}, {MODUS_FREIES_SPIEL, 4, 39},
        {MODUS_EDITOR, 0, 1},        {MODUS_EDITOR, 1, 27},
    };
    for (const Fall& fall : faelle) {
        leere_welt();
        d().spielmodus = fall.modus;
        d().welt_param[3] = fall.p3;
        d().stadtgroesse = 2;
        stand_.clear();
        erzeuge_staedte();
        ASSERT_FALSE(stand_.empty());
        EXPECT_EQ(stand_.front().phase, 1);
        EXPECT_EQ(stand_.front().gesamt, fall.gesamt) << fall.modus << " " << fall.p3;
        EXPECT_EQ(stand_.back().staedte_fertig, 1);
        // The phase must hand back the player's town size as it found it, whatever sizes it used
        // for its own towns.
        EXPECT_EQ(d().stadtgroesse, 2);
    }
}

TEST_F(Weltgenerator, WaldphasePflanztUndZeigt) {
    leere_welt();
    for (FELD& z : d().karte) z.setze(feld_bits::hoehe, 2);
    d().welt_param[2] = 1;
    d().waldart = 3;
    spiel_srand(11);
    landschaft->pflanze_waelder();
    // One opening state, one for each of the 100 steps and one that sets the flag make 102. It is
    // an assertion because stand_[100] is read below.
    ASSERT_EQ(stand_.size(), 102u);
    EXPECT_EQ(stand_.front().phase, 2);
    EXPECT_EQ(stand_.front().gesamt, 100);
    EXPECT_EQ(stand_[100].erreicht, 100);
    EXPECT_EQ(stand_.back().waelder_fertig, 1);
    EXPECT_EQ(d().waldart, 3);
    int32_t baumfelder = 0;
    for (const FELD& z : d().karte) baumfelder += z.lies(feld_bits::baum) ? 1 : 0;
    EXPECT_GT(baumfelder, 1000);

    // No forests: a total of 1 so the window never divides by zero.
    d().welt_param[2] = 0;
    stand_.clear();
    landschaft->pflanze_waelder();
    // With nothing to plant only the opening state and the one with the flag are left.
    ASSERT_EQ(stand_.size(), 2u);
    EXPECT_EQ(stand_.front().gesamt, 1);
}

TEST_F(Weltgenerator, IndustriephaseZeigtUndStelltZurueck) {
    struct Fall {
        int32_t p3, gesamt;
    };
    const Fall faelle[] = {{0, 41}, {2, 50}, {4, 62}};
    for (const Fall& fall : faelle) {
        // Water everywhere: every site fails fast, and the phase still ends.
        landschaft->loesche_karte();
        d().welt_param[3] = fall.p3;
        // The selection and the orientation are set to known values so that the checks at the end
        // can tell whether the phase put them back.
        d().gebaeude_auswahl = 7;
        d().ausrichtung = 2;
        stand_.clear();
        erzeuge_industrien();
        ASSERT_FALSE(stand_.empty());
        EXPECT_EQ(stand_.front().phase, 3);
        EXPECT_EQ(stand_.front().gesamt, fall.gesamt);
        // Works that found no site count as dealt with too, so the progress reaches its total even
        // on a map without land.
        EXPECT_EQ(stand_.back().erreicht, fall.gesamt);
        EXPECT_EQ(stand_.back().industrie_fertig, 1);
        EXPECT_EQ(d().gebaeude_auswahl, 7);
        EXPECT_EQ(d().ausrichtung, 2);
    }
}

// ---------------------------------------------------------------------------
// Whole worlds from the data set

TEST_F(Weltgenerator, GanzeWeltenFolgenDenGelaenderegeln) {
    // Replaces the temporary folder of SetUp, so the stamps now come from the data set and
    // schreibe must not be used in this test.
    datenordner(std::string(MONTANOR_DATEN) + "/korvat");
    for (int32_t j = 1; j <= 3; ++j) {
        d().jahreszeit = j;
        for (int32_t& p : d().welt_param) p = 2;
        leere_welt();
        // Has to follow leere_welt, which lays solid land: the generator is to start from a map of
        // water.
        landschaft->loesche_karte();
        stand_.clear();
        landschaft->gen_stand = {};
        // A fixed seed per season, 1001 to 1003, makes a failing world come up again in the next
        // run.
        spiel_srand(1000u + static_cast<uint32_t>(j));
        erzeuge_welt();
        ASSERT_FALSE(stand_.empty()) << "no stamp file for season " << j;
        // The stamps are needed only while the world is made; erzeuge_welt has released them by
        // the time it returns.
        EXPECT_EQ(landschaft->berge_daten, nullptr);

        int32_t land = 0, hoch = 0, hoechste = 0;
        for (int32_t x = 0; x < KARTE_GROESSE; ++x) {
            for (int32_t y = 0; y < KARTE_GROESSE; ++y) {
                const int32_t h = hoehe(x, y);
                hoechste = std::max(hoechste, h);
                land += h > 0 ? 1 : 0;
                hoch += h >= 5 ? 1 : 0;
                // Neighbouring corners, diagonals too, within one step.
                if (x < 255 && y < 255) {
                    // Right, down and both diagonals. The condition around them keeps x + 1 and y
                    // + 1 on the map, and the pairs to the left and above were covered from the
                    // neighbouring cell.
                    ASSERT_LE(std::abs(hoehe(x + 1, y) - h), 1) << j << " " << x << " " << y;
                    ASSERT_LE(std::abs(hoehe(x, y + 1) - h), 1) << j << " " << x << " " << y;
                    ASSERT_LE(std::abs(hoehe(x + 1, y + 1) - h), 1) << j << " " << x << " " << y;
                    ASSERT_LE(std::abs(hoehe(x + 1, y) - hoehe(x, y + 1)), 1) << j << " " << x << " " << y;
                }
                // The land runs down to the rim.
                const int32_t rand = std::min({x, y, 254 - x, 254 - y});
                if (rand < 14) {
                    ASSERT_LE(h, std::max(rand, 0)) << j << " " << x << " " << y;
                }
                // Every slope a real shape, stored as computed.
                const int32_t form = landschaft->berechne_teile_diff(x, y);
                ASSERT_GE(form, 0);
                ASSERT_LE(form, 14);
                // Computes the slope again from the finished heights, so a cell whose neighbour
                // was changed later without an update of its stored shape shows up here.
                EXPECT_EQ(static_cast<int32_t>(f(x, y).lies(feld_bits::teile_diff)), form);
                // Cells at 254 and beyond are taken as flat and so left out of the slope rule. The
                // test stands first so that the neighbours past the map are not read.
                const bool eben = x >= 254 || y >= 254 ||
                                  (hoehe(x + 1, y) == h && hoehe(x, y + 1) == h && hoehe(x + 1, y + 1) == h);
                if (!eben) {
                    ASSERT_NE(form, 0) << j << " " << x << " " << y;
                }
                if (h == 0) {
                    ASSERT_EQ(f(x, y).lies(feld_bits::teile_art), 0u);
                }
            }
        }
        // Varied land: water and lowland, and mountains high enough for mines.
        EXPECT_GT(land, KARTE_ZELLEN * 35 / 100) << j;
        EXPECT_LT(land, KARTE_ZELLEN * 95 / 100) << j;
        EXPECT_GT(hoch, 1000) << j;
        EXPECT_GE(hoechste, 9) << j;

        // The phases in order, each ending with its flag.
        int32_t phase = 0;
        // A phase may show many states, but its number must not fall back. The count is held
        // against the total only up to phase 2; the industry phase is left out of that check.
        for (const auto& s : stand_) {
            ASSERT_GE(s.phase, phase);
            phase = s.phase;
            if (s.phase <= 2) {
                EXPECT_LE(s.erreicht, s.gesamt);
            }
        }
        EXPECT_EQ(phase, 3);
        const auto& ende = stand_.back();
        // The flags stay set from phase to phase, so the last state carries all four.
        EXPECT_EQ(ende.berge_fertig + ende.staedte_fertig + ende.waelder_fertig + ende.industrie_fertig, 4);
        const auto* berge = zuletzt_gezeigt([](const auto& s) { return s.berge_fertig == 1 && s.phase == 0; });
        ASSERT_NE(berge, nullptr);
        // With the data set's stamps the shown count must come out at exactly the total, which
        // would fail if a group had no stamp of its kinds to place.
        EXPECT_EQ(berge->erreicht, berge->gesamt) << j;
        EXPECT_EQ(d().gelaende_geaendert, 1);
    }
}

}  // namespace
