// The company statistics and the mission goals: their byte layouts in a
// level file, the bookings, the monthly and yearly rolls, the resets, and
// the result file of a finished free game.
#include "app/statistik.h"

#include "platform/format/datei_leser.h"
#include "gemeinsam/bytes_hilfe.h"
#include "platform/format/datei_schreiber.h"
#include "app/spiel_daten.h"
#include "platform/system.h"
#include "platform/zufall.h"
#include "spiel_fixture.h"

#include "gemeinsam/temp_ordner.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The fixture writes a block through the game's own writer and reads it back through its reader,
// while bytes() and schreibe_bytes() go to the same file with plain streams. A layout can so be
// checked against raw offsets, and a damaged or short block can be handed to the reader.
class StatistikTest : public SpielFixture {
protected:
    void SetUp() override {
        // The base goes first. The statistics live in the global statistik_daten, so they are
        // cleared here; otherwise bookings of an earlier test in the same process would enter the
        // sums expected below.
        SpielFixture::SetUp();
        setze_statistik_zurueck();
        pfad_ = (ordner_ / "block.bin").string();
    }
    void TearDown() override { SpielFixture::TearDown(); }

    // True means that both the block and the close succeeded. The close stands on the left of the
    // && so that the handle is given back even when speichere() has failed.
    template <class B>
    bool schreibe(const B& block) {
        OFSTRUCT of;
        const HFILE f = OpenFile(pfad_.c_str(), &of, OF_CREATE | OF_READWRITE);
        if (f == HFILE_ERROR) return false;
        DATEI_SCHREIBER s(f);
        const bool gut = block.speichere(s);
        return _lclose(f) == 0 && gut;
    }
    // Reads from the start of the file. Only the block's own verdict counts, since closing a file
    // that was just read can lose nothing.
    template <class B>
    bool lade(B& block) {
        OFSTRUCT of;
        const HFILE f = OpenFile(pfad_.c_str(), &of, OF_READ);
        if (f == HFILE_ERROR) return false;
        DATEI_LESER l(f);
        const bool gut = block.lade(l);
        _lclose(f);
        return gut;
    }
    // A file that cannot be opened gives an empty vector and no error, which is why the tests
    // assert the size before they look at offsets.
    std::vector<uint8_t> bytes(const std::string& p) {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    // Opening truncates, so a short block leaves no tail of a longer one written before. The
    // stream closes on return, and the bytes are on file before lade() opens it.
    void schreibe_bytes(const std::vector<uint8_t>& b) {
        std::ofstream f(pfad_, std::ios::binary);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    static int32_t wort(const std::vector<uint8_t>& b, size_t o) { return i32_bei(b, o); }

    TEMP_ORDNER ordner_{"statistik"};
    std::string pfad_;
};

// A pair is 32 bytes ([k][0], [k][1]), a history 208 ([k][0..12]).
size_t paar(size_t basis, int k, int j) { return basis + (static_cast<size_t>(k) * 2 + j) * 4; }
// Index 12 is the running month or year, 0 to 11 are the closed ones with the newest at 11. For
// example historie(256, 2, 12) is 256 + (2 * 13 + 12) * 4 = 408.
size_t historie(size_t basis, int k, int i) { return basis + (static_cast<size_t>(k) * 13 + i) * 4; }

TEST_F(StatistikTest, StatistikLiegtByteGenauImBlock) {
    STATISTIK& s = statistik_daten;
    struct Fall {
        int32_t* feld;
        size_t versatz;
    };
    // Samples from the start to the last word of the block, with first and last companies and
    // slots mixed. A field that is inserted, dropped or resized shifts the offsets after it and
    // shows here.
    const Fall faelle[] = {
        {&s.fahrzeugkauf_kosten[0][0], paar(0, 0, 0)},
        {&s.wegebau_kosten[3][1], paar(64, 3, 1)},
        {&s.zins_kosten[1][1], paar(224, 1, 1)},
        {&s.gesamtkosten_monate[2][12], historie(256, 2, 12)},
        {&s.einnahmen[0][1], paar(672, 0, 1)},
        {&s.einnahmen_auto_monate[1][5], historie(1120, 1, 5)},
        {&s.einnahmen_elektro_jahre[3][12], historie(3408, 3, 12)},
        {&s.jahresgewinn[2][0], paar(3616, 2, 0)},
        {&s.gesamtgewinn[0][1], paar(4064, 0, 1)},
        {&s.firmenwert_monate[0][12], historie(4512, 0, 12)},
        {&s.laenge_streckennetz_jahre[3][0], historie(5968, 3, 0)},
        {&s.punkte_jahre[0][11], historie(6176, 0, 11)},
        {&s.punkte_monate[3][12], historie(6384, 3, 12)},
        {&s.kredit[0], 6592},
        {&s.kredit[3], 6604},
    };
    // The four bytes of the start value differ, so a wrong byte order is seen. Counting up gives
    // each sampled field its own value, and the second loop has to start from the same number to
    // match them.
    int32_t wert = 0x01020304;
    for (const Fall& f : faelle) *f.feld = wert++;
    ASSERT_TRUE(schreibe(s));
    const std::vector<uint8_t> b = bytes(pfad_);
    ASSERT_EQ(b.size(), static_cast<size_t>(STATISTIK::GROESSE));
    wert = 0x01020304;
    for (const Fall& f : faelle) EXPECT_EQ(wort(b, f.versatz), wert++) << "offset " << f.versatz;
    // kredit[0] is the fourteenth entry of the table and holds 0x01020304 + 13 = 0x01020311, so
    // its lowest byte 0x11 comes first in the file and 0x01 last.
    EXPECT_EQ(b[6592], 0x11) << "little-endian";
    EXPECT_EQ(b[6595], 0x01) << "little-endian";
}

TEST_F(StatistikTest, BloeckeKommenByteFuerByteZurueck) {
    // Every word a different value, so a swapped or skipped field shows.
    std::vector<uint8_t> muster(STATISTIK::GROESSE);
    // i * 7 alone repeats every 256 bytes. Adding i / 256 moves the pattern on by one per 256
    // bytes: byte 0 is 0 and byte 256 is 1, so a field read from the neighbouring stretch does not
    // pass.
    for (size_t i = 0; i < muster.size(); ++i) muster[i] = static_cast<uint8_t>(i * 7 + i / 256);
    // The three rival flags at the end only hold 0 or 1.
    const uint8_t merker[12] = {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    // The flags are set to 1, 0, 1 because loading turns other values into 0, and the written
    // block would then differ from the pattern.
    std::copy(std::begin(merker), std::end(merker), muster.end() - 12);
    schreibe_bytes(muster);
    ASSERT_TRUE(lade(statistik_daten));
    ASSERT_TRUE(schreibe(statistik_daten));
    EXPECT_EQ(bytes(pfad_), muster);

    std::vector<uint8_t> ziel(SPIELZIEL::GROESSE);
    // With 80 bytes the values run from 200 down to 121, so no two are equal and none wraps.
    for (size_t i = 0; i < ziel.size(); ++i) ziel[i] = static_cast<uint8_t>(200 - i);
    schreibe_bytes(ziel);
    ASSERT_TRUE(lade(spielziel_daten));
    // Bytes 68 and 69 are 132 and 131, which makes 132 + 131 * 256 = 33668. That is above 32767,
    // so reading the word as signed 16 bits would fail here.
    EXPECT_EQ(spielziel_daten.karriere, 200 - 68 + ((200 - 69) << 8));
    ASSERT_TRUE(schreibe(spielziel_daten));
    EXPECT_EQ(bytes(pfad_), ziel);
}

TEST_F(StatistikTest, GegnerMerkerAusserhalbVonNullUndEinsWerdenNull) {
    // Each set flag is worth 10 points, so a damaged word must not count.
    struct Fall {
        int32_t gelesen;
        int32_t erwartet;
    };
    const Fall faelle[] = {{0, 0}, {1, 1}, {2, 0}, {-1, 0}, {1000, 0}, {INT32_MIN, 0}};
    for (const Fall& f : faelle) {
        std::vector<uint8_t> block(STATISTIK::GROESSE, 0);
        // This is the low byte of kredit[0] at offset 6592. 0x39 is neither 0 nor 1, so it shows
        // that the check on the flags stops short of the player's word; the three flags follow at
        // 6596, 6600 and 6604.
        block[STATISTIK::GROESSE - 16] = 0x39;  // the player's loan stays what it is
        for (int k = 0; k < 3; ++k) setze_i32_bei(block, STATISTIK::GROESSE - 12 + 4 * k, f.gelesen);
        schreibe_bytes(block);
        ASSERT_TRUE(lade(statistik_daten));
        EXPECT_EQ(statistik_daten.kredit[0], 0x39);
        for (int k = 1; k < 4; ++k) EXPECT_EQ(statistik_daten.kredit[k], f.erwartet) << f.gelesen;
    }
}

TEST_F(StatistikTest, KurzerBlockAendertNichts) {
    statistik_daten.kredit[0] = 777;
    spielziel_daten.geldziel = 555;
    // One byte too few has to leave the whole block alone. kredit[0] lies near the end, but
    // gesamtkosten_monate[0][0] at offset 256 is well inside the bytes present, so a reader that
    // filled fields as it went would leave -1 there.
    schreibe_bytes(std::vector<uint8_t>(STATISTIK::GROESSE - 1, 0xFF));
    EXPECT_FALSE(lade(statistik_daten));
    EXPECT_EQ(statistik_daten.kredit[0], 777);
    EXPECT_EQ(statistik_daten.gesamtkosten_monate[0][0], 0);
    schreibe_bytes(std::vector<uint8_t>(SPIELZIEL::GROESSE - 1, 0xFF));
    EXPECT_FALSE(lade(spielziel_daten));
    EXPECT_EQ(spielziel_daten.geldziel, 555);
}

TEST_F(StatistikTest, ZieleZuruecksetzenBehaeltReservierteWoerter) {
    SPIELZIEL& z = spielziel_daten;
    // Every byte is made non-zero first, so a field the reset forgets shows as 0x11111111 and not
    // as an accidental 0. The two words set next are the ones the reset has to keep.
    std::memset(&z, 0x11, sizeof z);
    z.reserviert_70 = 4321;
    z.karriere_punkte = 17;
    setze_ziele_zurueck();
    ASSERT_TRUE(schreibe(z));
    const std::vector<uint8_t> b = bytes(pfad_);
    ASSERT_EQ(b.size(), 80u);
    EXPECT_EQ(wort(b, 0), 300000);
    // These are the twelve words at offsets 4 to 48, between the two amounts of 300000.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(wort(b, 4 + 4 * i), 0) << i;
    EXPECT_EQ(wort(b, 52), 300000);
    EXPECT_EQ(wort(b, 56), 1960);
    EXPECT_EQ(wort(b, 60), 1960);
    EXPECT_EQ(wort(b, 64), -1);
    EXPECT_EQ(u16_bei(b, 68), 0);
    EXPECT_EQ(u16_bei(b, 70), 4321);
    EXPECT_EQ(wort(b, 72), 17);
    EXPECT_EQ(wort(b, 76), 0);
}

TEST_F(StatistikTest, KostenUndVerkaufWerdenGebucht) {
    STATISTIK& s = statistik_daten;
    d().kasse[2] = 1000;
    // The caller names the category by passing its array. One call charges the cash, the category,
    // the running month and year totals and the profits, so the expectations below all follow from
    // 300 out and 50 in: 1000 - 300 + 50 = 750 in cash and -250 in profit.
    buche_kosten(2, s.wegebau_kosten, 300);
    buche_verkauf(2, WAREN_SPORT, 50);
    EXPECT_EQ(d().kasse[2], 750);
    EXPECT_EQ(s.wegebau_kosten[2][1], 300);
    EXPECT_EQ(s.wegebau_kosten[2][0], 0);
    EXPECT_EQ(s.gesamtkosten_monate[2][12], 300);
    EXPECT_EQ(s.gesamtkosten_jahre[2][12], 300);
    EXPECT_EQ(s.einnahmen[2][1], 50);
    EXPECT_EQ(s.gesamteinnahmen_monate[2][12], 50);
    EXPECT_EQ(s.einnahmen_sport_monate[2][12], 50);
    EXPECT_EQ(s.einnahmen_sport_jahre[2][12], 50);
    EXPECT_EQ(s.einnahmen_holz_monate[2][12], 0);
    // The profits are kept both as pairs and as histories, and each booking has to reach all of
    // them. In a pair index 1 is the running year, in a history index 12 is the running slot.
    for (STATISTIK_PAAR* p : {&s.jahresgewinn, &s.gesamtgewinn}) EXPECT_EQ((*p)[2][1], -250);
    for (STATISTIK_HISTORIE* h :
         {&s.jahresgewinn_monate, &s.jahresgewinn_jahre, &s.gesamtgewinn_monate, &s.gesamtgewinn_jahre})
        EXPECT_EQ((*h)[2][12], -250);

    // The interest stays out of the total costs but not out of the profits.
    buche_zinsen(0, 7);
    EXPECT_EQ(d().kasse[0], 300000 - 7);
    EXPECT_EQ(s.zins_kosten[0][1], 7);
    EXPECT_EQ(s.gesamtkosten_monate[0][12], 0);
    EXPECT_EQ(s.jahresgewinn_monate[0][12], -7);

    // Objects of no company (254, 255) book nothing and write nowhere.
    buche_kosten(254, s.abriss_kosten, 10);
    // The arrays have room for companies 0 to 3, so using such a number as an index would write
    // far outside the block.
    buche_verkauf(255, WAREN_AUTO, 10);
    EXPECT_EQ(d().kasse[0], 300000 - 7);
}

// A booking never overflows the cash: whatever the cash holds, it ends
// within the reach of a game, at its bound when it would pass it.
TEST_F(StatistikTest, BuchungenBleibenInDerReichweiteDerKasse) {
    STATISTIK& s = statistik_daten;
    struct Fall {
        int64_t kasse;
        int32_t verkauf, kosten;
        int64_t danach;
    };
    // Cash beyond the bound is brought back to it before the amount is applied. In the fourth case
    // INT64_MIN becomes -KASSE_HOECHSTENS, and taking away INT32_MIN then adds 2^31; that amount
    // has to be negated in 64 bits, because +2^31 does not fit in 32. The case starting exactly at
    // the bound shows that a booking can still lead away from it.
    const Fall faelle[] = {
        {INT64_MAX, 1, 0, KASSE_HOECHSTENS},
        {INT64_MAX - 5, INT32_MAX, 0, KASSE_HOECHSTENS},
        {INT64_MIN, 0, INT32_MAX, -KASSE_HOECHSTENS},
        {INT64_MIN, 0, INT32_MIN, -KASSE_HOECHSTENS + (int64_t{1} << 31)},  // a negative charge gives back
        {KASSE_HOECHSTENS - 10, 100, 0, KASSE_HOECHSTENS},
        {-KASSE_HOECHSTENS + 10, 0, 100, -KASSE_HOECHSTENS},
        {KASSE_HOECHSTENS, 0, 1, KASSE_HOECHSTENS - 1},
        {0, 0, 5, -5},
    };
    for (const Fall& f : faelle) {
        d().kasse[1] = f.kasse;
        if (f.verkauf != 0) buche_verkauf(1, WAREN_HOLZ, f.verkauf);
        if (f.kosten != 0) buche_kosten(1, s.sonstige_kosten, f.kosten);
        EXPECT_EQ(d().kasse[1], f.danach) << f.kasse << " " << f.verkauf << " " << f.kosten;
    }
    // The interest is a booking like any other.
    d().kasse[0] = INT64_MIN + 3;
    buche_zinsen(0, INT32_MAX);
    EXPECT_EQ(d().kasse[0], -KASSE_HOECHSTENS);
}

// An economy of billions: every 32-bit word a booking reaches stops at the
// ends of its range, as the company value does, instead of running over
// into the other sign. The block keeps its layout and writes the held word.
TEST_F(StatistikTest, BuchungenJenseitsVon2Hoch31BleibenAmRand) {
    STATISTIK& s = statistik_daten;
    d().kasse[0] = 0;
    // Income of 2.4 billion a year in monthly sales, for three years: no
    // year's income or profit turns negative, and the total profit never
    // falls back.
    int32_t gesamt_vorher = 0;
    for (int32_t jahr = 0; jahr < 3; ++jahr) {
        // Ten months bring 2.0 billion and the eleventh passes 2,147,483,647, so income is held
        // from then on. The sale is booked before the costs, so each later month lifts the profit
        // to the limit again and then takes 1,000 off: it ends at INT32_MAX - 1,000 and does not
        // fall month by month.
        for (int32_t monat = 0; monat < 12; ++monat) {
            buche_verkauf(0, WAREN_AUTO, 200'000'000);
            buche_kosten(0, s.fahrtkosten, 1'000);
            EXPECT_GE(s.gesamtgewinn[0][1], gesamt_vorher) << jahr << "/" << monat;
            gesamt_vorher = s.gesamtgewinn[0][1];
            rolle_statistik_monat();
        }
        // This has to be read before the yearly roll, which empties the running year. The monthly
        // rolls above leave it running.
        EXPECT_EQ(s.einnahmen[0][1], INT32_MAX) << jahr;
        EXPECT_EQ(s.jahresgewinn[0][1], INT32_MAX - 1'000) << "held first, then the last month's costs";
        rolle_statistik_jahr();
        EXPECT_EQ(s.gesamteinnahmen_jahre[0][11], INT32_MAX) << jahr;
        EXPECT_EQ(s.einnahmen_auto_jahre[0][11], INT32_MAX) << jahr;
        EXPECT_GT(s.jahresgewinn_jahre[0][11], 2'000'000'000) << jahr;
    }
    // The sum is 36 * 199,999,000 = 7,199,964,000, more than a 32-bit word can hold. The same cash
    // drives the company value checked below to its limit.
    EXPECT_EQ(d().kasse[0], 3 * 12 * int64_t{200'000'000 - 1'000}) << "the cash is 64 bits and keeps every unit";
    EXPECT_EQ(s.gesamtgewinn[0][1], INT32_MAX - 1'000);
    EXPECT_EQ(s.gesamtgewinn_jahre[0][11], INT32_MAX - 1'000);
    EXPECT_EQ(s.firmenwert_monate[0][11], INT32_MAX);

    // Both ends of the range, for every kind of word a booking reaches.
    struct Fall {
        const char* was;
        // A plain function pointer takes only lambdas without captures, so the bookings in the
        // table name the global statistik_daten.
        void (*buche)();
        int32_t* wort;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        {"costs in their category", [] { buche_kosten(1, statistik_daten.wegebau_kosten, INT32_MAX); },
         &s.wegebau_kosten[1][1], INT32_MAX},
        {"costs in the totals", [] { buche_kosten(1, statistik_daten.wegebau_kosten, INT32_MAX); },
         &s.gesamtkosten_monate[1][12], INT32_MAX},
        {"costs against the profit", [] { buche_kosten(1, statistik_daten.wegebau_kosten, INT32_MAX); },
         &s.jahresgewinn_jahre[1][12], INT32_MIN},
        {"interest against the total profit", [] { buche_zinsen(1, INT32_MAX); }, &s.gesamtgewinn[1][1], INT32_MIN},
        {"assets bought", [] { buche_firmenwert(1, int64_t{3'000'000'000}); }, &s.firmenwert_monate[1][12], INT32_MAX},
        {"assets demolished", [] { buche_firmenwert(1, -int64_t{3'000'000'000}); }, &s.firmenwert_jahre[1][12],
         INT32_MIN},
        {"track laid", [] { zaehle_strecke(1, INT32_MAX); }, &s.laenge_streckennetz_monate[1][12], INT32_MAX},
        {"buildings placed", [] { zaehle_gebaeude(1, INT32_MAX); }, &s.anzahl_gebaeude_jahre[1][12], INT32_MAX},
    };
    for (const Fall& f : faelle) {
        // The cases share words, so each starts from an empty block. One booking of INT32_MAX only
        // reaches the limit, and against the profit it gives INT32_MIN + 1; the second booking is
        // what would run over.
        setze_statistik_zurueck();
        f.buche();
        f.buche();
        EXPECT_EQ(*f.wort, f.erwartet) << f.was;
    }

    // The held words go to the file as they are, in the block's 6,608 bytes.
    setze_statistik_zurueck();
    // The first sale fills the word exactly and the second, of just 1, is the smallest that would
    // turn it negative.
    buche_verkauf(0, WAREN_HOLZ, INT32_MAX);
    buche_verkauf(0, WAREN_HOLZ, 1);
    ASSERT_TRUE(schreibe(s));
    const std::vector<uint8_t> b = bytes(pfad_);
    ASSERT_EQ(b.size(), static_cast<size_t>(STATISTIK::GROESSE));
    EXPECT_EQ(wort(b, paar(672, 0, 1)), INT32_MAX);
    EXPECT_EQ(wort(b, historie(1536, 0, 12)), INT32_MAX);
}

TEST_F(StatistikTest, MonatsrolleSchliesstDenMonat) {
    STATISTIK& s = statistik_daten;
    d().kasse[1] = 150000;
    s.firmenwert_monate[1][12] = 1850000;
    s.jahresgewinn_monate[1][12] = 40;
    s.gesamtgewinn_monate[1][12] = 90;
    s.anzahl_fahrzeuge_monate[1][12] = 3;
    s.gesamtkosten_monate[1][12] = 12;
    s.gesamtkosten_monate[1][1] = 5;
    rolle_statistik_monat();
    // The closed month holds assets plus cash, 1850000 + 150000 = 2000000, while the running slot
    // keeps the bare assets. One point is given per 2000000, so this company gets exactly 1.
    EXPECT_EQ(s.firmenwert_monate[1][11], 2000000);
    EXPECT_EQ(s.firmenwert_monate[1][12], 1850000);
    EXPECT_EQ(s.punkte_monate[1][11], 1);
    EXPECT_EQ(s.punkte_monate[1][12], 0);
    EXPECT_EQ(s.jahresgewinn_monate[1][11], 40);
    // Amounts that belong to one month start again at 0. Standing values such as the total profit
    // and the number of vehicles stay in slot 12 and carry on. Older months move down by one, so
    // the 5 goes from slot 1 to slot 0.
    EXPECT_EQ(s.jahresgewinn_monate[1][12], 0);
    EXPECT_EQ(s.gesamtgewinn_monate[1][12], 90);
    EXPECT_EQ(s.anzahl_fahrzeuge_monate[1][12], 3);
    EXPECT_EQ(s.gesamtkosten_monate[1][0], 5);
    EXPECT_EQ(s.gesamtkosten_monate[1][11], 12);
    EXPECT_EQ(s.gesamtkosten_monate[1][12], 0);

    // The player's points carry 100 per rival word; a huge cash amount holds
    // the company value at the top of the word instead of turning negative.
    s.kredit[2] = 1;
    d().kasse[0] = int64_t{5000000000};
    rolle_statistik_monat();
    EXPECT_EQ(s.firmenwert_monate[0][11], INT32_MAX);
    // 2147483647 / 2000000 is 1073 in whole numbers, and the one flag that is set adds 100, so the
    // month closes with 1173.
    EXPECT_EQ(s.punkte_monate[0][11], INT32_MAX / 2000000 + 100);
    EXPECT_EQ(s.punkte_monate[0][12], 100);
}

TEST_F(StatistikTest, JahresrolleSchliesstDasJahr) {
    STATISTIK& s = statistik_daten;
    for (int jahr = 0; jahr < 2; ++jahr) {
        buche_kosten(0, s.fahrtkosten, 100);
        buche_verkauf(0, WAREN_SCHMUCK, 300);
        // The month has to be closed before the year, because the yearly roll takes the company
        // value from slot 11 of the months. In the other order it would take the month before
        // December.
        rolle_statistik_monat();
        rolle_statistik_jahr();
    }
    // After a yearly roll index 0 holds the year just closed and index 1 starts at 0. Each year
    // gives 300 - 100 = 200, so the yearly profit shows 200 and the running total 400 after two
    // rounds.
    EXPECT_EQ(s.fahrtkosten[0][0], 100);
    EXPECT_EQ(s.fahrtkosten[0][1], 0);
    EXPECT_EQ(s.einnahmen[0][0], 300);
    EXPECT_EQ(s.jahresgewinn[0][0], 200);
    EXPECT_EQ(s.jahresgewinn[0][1], 0);
    EXPECT_EQ(s.gesamtgewinn[0][1], 400) << "the total profit keeps running across years";
    EXPECT_EQ(s.gesamtgewinn[0][0], 400);
    EXPECT_EQ(s.einnahmen_schmuck_jahre[0][11], 300);
    EXPECT_EQ(s.einnahmen_schmuck_jahre[0][10], 300);
    EXPECT_EQ(s.einnahmen_schmuck_jahre[0][12], 0);
    EXPECT_EQ(s.gesamtgewinn_jahre[0][12], 400);
    // The years take December's company value.
    EXPECT_EQ(s.firmenwert_jahre[0][11], s.firmenwert_monate[0][11]);
    EXPECT_EQ(s.punkte_jahre[0][11], s.firmenwert_monate[0][11] / 2000000);
}

TEST_F(StatistikTest, ZuruecksetzenLeertAlles) {
    // The block is filled through the loader because the fixture has already cleared it; without
    // this the reset would have nothing to remove. Comparing the written file covers every byte,
    // including fields no other test names.
    std::vector<uint8_t> muster(STATISTIK::GROESSE, 0x5A);
    schreibe_bytes(muster);
    ASSERT_TRUE(lade(statistik_daten));
    setze_statistik_zurueck();
    ASSERT_TRUE(schreibe(statistik_daten));
    EXPECT_EQ(bytes(pfad_), std::vector<uint8_t>(STATISTIK::GROESSE, 0));
}

// Reads the ten digits back the way the record hides them.
std::string ziffern_aus(const std::vector<uint8_t>& satz) {
    // Digit i stands at STELLEN[i], and byte 0 of the record goes into each of them. The highest
    // position is 95, so the caller has to make sure of the record's 100 bytes first.
    constexpr int STELLEN[10] = {7, 83, 19, 61, 42, 95, 3, 28, 70, 54};
    constexpr uint8_t SCHLUESSEL[10] = {0x5A, 0xC3, 0x17, 0x8E, 0x21, 0xB4, 0x6F, 0x09, 0xE2, 0x3D};
    std::string z;
    for (int i = 0; i < 10; ++i) z += static_cast<char>(satz[STELLEN[i]] ^ SCHLUESSEL[i] ^ satz[0]);
    return z;
}

TEST_F(StatistikTest, PunktedateiTraegtDenFirmenwert) {
    // The table has three columns per folder, chosen by d().Installation. Changing only the active
    // column sends the result file into the test's own folder.
    d().pfade[3 * PFAD_BEWERB + d().Installation] = ordner_.string();
    const std::string datei = (ordner_ / "punkte.dat").string();
    struct Fall {
        int64_t kasse;
        int32_t kredit;
        int32_t anlagen;
        const char* ziffern;
    };
    // The value is cash minus loan plus assets: 1000000 - 200000 + 50000 = 850000, padded with
    // zeros to ten digits. Ten digits are enough for the largest 32-bit value, at which the last
    // case is held.
    const Fall faelle[] = {
        {1234567, 0, 0, "0001234567"},
        {1000000, 200000, 50000, "0000850000"},
        {-500000, 100000, 0, "0000000000"},         // a negative value counts as 0
        {int64_t{9000000000}, 0, 0, "2147483647"},  // held to the word, not wrapped
    };
    for (const Fall& f : faelle) {
        d().kasse[0] = f.kasse;
        statistik_daten.kredit[0] = f.kredit;
        statistik_daten.firmenwert_monate[0][12] = f.anlagen;
        // A fixed seed makes the filler the same in every run, so the search for readable digits
        // below cannot fail by chance.
        spiel_srand(99);
        ASSERT_EQ(schreibe_punkte_datei(), 1);
        const std::vector<uint8_t> satz = bytes(datei);
        ASSERT_EQ(satz.size(), 100u);
        EXPECT_EQ(ziffern_aus(satz), f.ziffern);
        EXPECT_EQ(std::string(satz.begin(), satz.end()).find(f.ziffern), std::string::npos)
            << "the digits must not stand in the file as text";
        // The file with this ending may not stay beside the finished record after a successful
        // write.
        EXPECT_FALSE(fs::exists(datei + ".neu"));
    }

    // The filler comes from the game's generator: same seed, same record.
    spiel_srand(5);
    ASSERT_EQ(schreibe_punkte_datei(), 1);
    const std::vector<uint8_t> erster = bytes(datei);
    // The first write has moved the generator on, so the seed has to be set again for the second
    // record to match.
    spiel_srand(5);
    ASSERT_EQ(schreibe_punkte_datei(), 1);
    EXPECT_EQ(bytes(datei), erster);
}

TEST_F(StatistikTest, PunktedateiMeldetFehlschlag) {
    // The folder named here does not exist. The write has to report 0 and must not create it.
    d().pfade[3 * PFAD_BEWERB + d().Installation] = (ordner_ / "fehlt").string();
    EXPECT_EQ(schreibe_punkte_datei(), 0);
    EXPECT_FALSE(fs::exists(ordner_ / "fehlt"));
}

TEST(ZielIndex, JeFabrikart) {
    // Categories 9 to 14 take the indexes 0 to 5, each once but not in order: 9 gives 5 and 10
    // gives 0. 8 and 15 lie just outside on either side and give -1, so a caller has to check for
    // that before using the result as an index.
    const int32_t erwartet[] = {-1, 5, 0, 4, 1, 2, 3, -1};  // categories 8..15
    for (int32_t k = 8; k <= 15; ++k) EXPECT_EQ(ziel_index_der_kategorie(k), erwartet[k - 8]) << k;
}

}  // namespace
