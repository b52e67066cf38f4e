// The random events: the table as the static data writes it, starting and
// ending an event with its prices and month counter, and the records in
// their on-file form, including damaged tables.
#include "platform/format/datei_leser.h"
#include "gemeinsam/bytes_hilfe.h"
#include "platform/format/datei_schreiber.h"
#include "app/ereignis.h"
#include "app/ereignis_tabelle.h"
#include "rahmen/spiel_app.h"
#include "platform/system.h"
#include "spiel_fixture.h"

#include "app/test_datei.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using Bytes = std::vector<uint8_t>;

// Each test gets its own app and its own test file. The usual path is to change the game data
// reached through d(), call the app or the master data, and then check prices and records. For the
// file tests, geschrieben leaves its file in place, so a test can open the same bytes again with
// OF_READ.
class Ereignisse : public SpielFixture {
protected:
    // Writes with the given writer function and answers the file's bytes.
    template <class F>
    Bytes geschrieben(F schreibe) {
        // OF_CREATE empties a file that is already there, so bytes of an earlier call cannot
        // linger behind a shorter one. The checks are EXPECT and not ASSERT because an ASSERT
        // cannot leave a function that returns a value. The handle must be closed before
        // lies_bytes reads the file back.
        HFILE f = datei_.oeffne(OF_CREATE | OF_READWRITE);
        EXPECT_NE(f, HFILE_ERROR);
        DATEI_SCHREIBER s(f);
        EXPECT_TRUE(schreibe(s));
        _lclose(f);
        return datei_.lies_bytes();
    }

    int32_t preis(int p) { return d().produkte[p].ereignis_wert; }

    SPIEL_APP app_;
    TEST_DATEI datei_{"ereignisse"};
};

// Compares field by field and takes in all nine slots, so unused slots must agree as well. Bytes
// that belong to none of these fields do not count.
bool gleich(const EREIGNIS& a, const EREIGNIS& b) {
    if (a.erstes_jahr != b.erstes_jahr || a.dauer != b.dauer || a.restdauer != b.restdauer || a.starts != b.starts)
        return false;
    for (int i = 0; i < 9; ++i)
        if (a.produkt[i] != b.produkt[i] || a.wert_neu[i] != b.wert_neu[i] || a.wert_alt[i] != b.wert_alt[i])
            return false;
    return true;
}

TEST_F(Ereignisse, TabelleStichproben) {
    struct Fall {
        int ereignis, erstes_jahr, dauer, belegt;
        int produkt, wert_neu, wert_alt;        // slot 0
        int letztes, letzter_neu, letzter_alt;  // last used slot
    };
    // belegt is the number of used slots, so the last three columns describe slot belegt - 1.
    // Event 0 uses 9 and ends in slot 8 with product 16. Event 9 uses one slot, so its first and
    // last columns repeat each other.
    const Fall faelle[] = {
        {0, 1960, 40, 9, 8, 4548, 3032, 16, 24756, 16504},     {3, 1970, 28, 9, 17, 2992, 3590, 25, 10078, 12093},
        {4, 1960, 13, 3, 17, 7180, 3590, 25, 24186, 12093},    {9, 1985, 11, 1, 15, 5614, 11228, 15, 5614, 11228},
        {17, 1982, 36, 3, 32, 53271, 42617, 34, 74763, 59810}, {22, 2000, 35, 1, 40, 22874, 17595, 40, 22874, 17595},
        {23, 1990, 25, 2, 35, 16697, 12368, 37, 18135, 13433}, {25, 2003, 140, 9, 8, 1516, 3032, 16, 8252, 16504},
        {26, 2013, 140, 3, 17, 1795, 3590, 25, 5625, 12093},
    };
    for (const Fall& f : faelle) {
        const EREIGNIS& e = d().ereignisse[f.ereignis];
        EXPECT_EQ(e.erstes_jahr, f.erstes_jahr) << f.ereignis;
        EXPECT_EQ(e.dauer, f.dauer) << f.ereignis;
        EXPECT_EQ(e.restdauer, 0) << f.ereignis;
        EXPECT_EQ(e.starts, 0) << f.ereignis;
        EXPECT_EQ(e.produkt[0], f.produkt) << f.ereignis;
        EXPECT_EQ(e.wert_neu[0], f.wert_neu) << f.ereignis;
        EXPECT_EQ(e.wert_alt[0], f.wert_alt) << f.ereignis;
        const int l = f.belegt - 1;
        EXPECT_EQ(e.produkt[l], f.letztes) << f.ereignis;
        EXPECT_EQ(e.wert_neu[l], f.letzter_neu) << f.ereignis;
        EXPECT_EQ(e.wert_alt[l], f.letzter_alt) << f.ereignis;
        // Product -1 marks an empty slot. With belegt 9 this loop does not run at all.
        for (int i = f.belegt; i < 9; ++i) {
            EXPECT_EQ(e.produkt[i], -1) << f.ereignis << " slot " << i;
            EXPECT_EQ(e.wert_neu[i], 0) << f.ereignis << " slot " << i;
        }
    }
    // The places behind the last real event must look empty too: year and duration 0, and -1 in
    // every product slot.
    for (int n = ANZAHL_EREIGNISSE; n < EREIGNIS_PLAETZE; ++n) {
        const EREIGNIS& e = d().ereignisse[n];
        EXPECT_EQ(e.erstes_jahr, 0) << n;
        EXPECT_EQ(e.dauer, 0) << n;
        for (int i = 0; i < 9; ++i) EXPECT_EQ(e.produkt[i], -1) << n;
    }
}

// The table the game fills is the shared one (the data builder draws the
// news from it), and its fingerprint is the one the table had when the game
// kept it to itself: a changed price or month shows here.
TEST_F(Ereignisse, GeteilteTabelleIstDieDesSpiels) {
    // An FNV-1a hash over 32-bit values. Each value goes in low byte first by shifting, so the
    // result does not depend on the machine's byte order. An empty slot's -1 goes in as four bytes
    // of 0xFF.
    uint32_t h = 2166136261u;
    const auto mische = [&h](int32_t v) {
        for (int k = 0; k < 4; ++k) h = (h ^ ((static_cast<uint32_t>(v) >> (8 * k)) & 0xFFu)) * 16777619u;
    };
    for (int n = 0; n < ANZAHL_EREIGNISSE; ++n) {
        const EREIGNIS& e = d().ereignisse[n];
        const EREIGNIS_ZEILE& z = EREIGNISSE[n];
        EXPECT_EQ(e.erstes_jahr, z.erstes_jahr) << n;
        EXPECT_EQ(e.dauer, z.dauer) << n;
        mische(e.erstes_jahr);
        mische(e.dauer);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(e.produkt[i], z.aenderungen[i].produkt) << n << " slot " << i;
            EXPECT_EQ(e.wert_neu[i], z.aenderungen[i].wert_neu) << n << " slot " << i;
            EXPECT_EQ(e.wert_alt[i], z.aenderungen[i].wert_alt) << n << " slot " << i;
            mische(e.produkt[i]);
            mische(e.wert_neu[i]);
            mische(e.wert_alt[i]);
        }
    }
    // The value depends on the order of mixing as well as on the numbers: year, duration, then
    // product, new price and old price slot by slot. Reordering the calls to mische changes it
    // even when the table is the same.
    EXPECT_EQ(h, 0x0BAC3080u);
}

// Every event puts back exactly the price the product table starts from, so
// no event can leave a product cheaper or dearer for good.
TEST_F(Ereignisse, AltePreiseSindDieDerProdukttabelle) {
    for (int n = 0; n < ANZAHL_EREIGNISSE; ++n) {
        const EREIGNIS& e = d().ereignisse[n];
        // The walk ends at the first -1, so used slots have to stand together at the front. A
        // price behind a gap would not be checked here.
        for (int i = 0; i < 9 && e.produkt[i] != -1; ++i)
            EXPECT_EQ(e.wert_alt[i], preis(e.produkt[i])) << "event " << n << " product " << int(e.produkt[i]);
    }
}

// Refilling resets the records, here the start count of event 4 from 2 to 0. The running event,
// the pause and the current product prices lie outside the records and must survive it.
TEST_F(Ereignisse, FuellenLaesstLaufendesEreignisUndPreiseStehen) {
    d().ereignis = 4;
    d().ereignis_pause = 3;
    d().ereignisse[4].starts = 2;
    d().produkte[17].ereignis_wert = 1;
    stamm_daten->fuelle_ereignisse();
    EXPECT_EQ(d().ereignis, 4);
    EXPECT_EQ(d().ereignis_pause, 3);
    EXPECT_EQ(preis(17), 1);
    EXPECT_EQ(d().ereignisse[4].starts, 0);
}

TEST_F(Ereignisse, StartSetztPreiseUndMonatszaehler) {
    struct Fall {
        int ereignis, monat, restdauer, starts_danach;
    };
    const Fall faelle[] = {
        {4, 0, 13, 1},                     // ends in February
        {4, 5, 14, 1},                     // (5 + 13) mod 12 = 6: July, one month more
        {9, 4, 12, 1},                     // (4 + 11) mod 12 = 3: April, one month more
        {9, 5, 11, 1},   {25, 7, 141, 0},  // 147 mod 12 = 3; 25 and 26 are not counted
        {26, 1, 140, 0},
    };
    // Both tables are refilled for every case. Event 4 is started twice in this list, and without
    // the refill its second start would count 2 instead of 1.
    for (const Fall& f : faelle) {
        stamm_daten->fuelle_ereignisse();
        stamm_daten->fuelle_produkte();
        d().monat = f.monat;
        d().ereignis = static_cast<int8_t>(f.ereignis);
        app_.starte_ereignis();
        const EREIGNIS& e = d().ereignisse[f.ereignis];
        EXPECT_EQ(e.restdauer, f.restdauer) << f.ereignis << " in month " << f.monat;
        EXPECT_EQ(e.starts, f.starts_danach) << f.ereignis;
        // The last case has no extra month: (1 + 140) mod 12 = 9, so 140 stays 140. In every case
        // each used slot's new price must have reached its product.
        for (int i = 0; i < 9 && e.produkt[i] != -1; ++i) EXPECT_EQ(preis(e.produkt[i]), e.wert_neu[i]) << f.ereignis;
        EXPECT_EQ(d().ereignis, f.ereignis) << "starting leaves the event named";
    }
}

TEST_F(Ereignisse, EndeSetztAltePreiseZurueck) {
    // Whatever the products held before, the end puts back wert_alt.
    d().produkte[17].ereignis_wert = 999;
    d().ereignis = 4;
    d().ereignis_pause = 0;
    app_.starte_ereignis();
    EXPECT_EQ(preis(17), 7180);
    EXPECT_EQ(preis(25), 24186);
    app_.beende_ereignis();
    EXPECT_EQ(preis(17), 3590);
    EXPECT_EQ(preis(23), 7665);
    EXPECT_EQ(preis(25), 12093);
    // The end clears the running event to -1 and sets the pause from 0 to 11. The start count
    // stays at 1, since ending an event does not take its start back.
    EXPECT_EQ(d().ereignis, -1);
    EXPECT_EQ(d().ereignis_pause, 11);
    EXPECT_EQ(d().ereignisse[4].starts, 1);
}

// The end takes its price from the event's own wert_alt, so that field decides what the product
// costs afterwards. A record with a different old price would leave product 25 at that price.
TEST_F(Ereignisse, RodelnKehrtNachEreignis26ZumTabellenpreisZurueck) {
    ASSERT_EQ(preis(25), 12093);
    d().ereignis = 26;
    app_.starte_ereignis();
    EXPECT_EQ(preis(25), 5625);
    app_.beende_ereignis();
    EXPECT_EQ(preis(25), 12093);
}

TEST_F(Ereignisse, NachDemLadenGeltenDieEreignispreiseWieder) {
    d().ereignis = 17;
    d().ereignisse[17].restdauer = 4;
    d().ereignisse[17].starts = 1;
    // Only the prices are applied again. A real start would set the remaining time anew from the
    // duration of 36 and count another start, so the values 4 and 1 show that the event simply
    // goes on.
    setze_laufende_ereignispreise();
    EXPECT_EQ(preis(32), 53271);
    EXPECT_EQ(preis(34), 74763);
    EXPECT_EQ(d().ereignisse[17].restdauer, 4);
    EXPECT_EQ(d().ereignisse[17].starts, 1);
    d().ereignis = -2;
    // The products go back to their table prices first. With -2 as the event the next call must
    // leave them alone, so product 32 stays at 42617 and does not rise to 53271.
    stamm_daten->fuelle_produkte();
    setze_laufende_ereignispreise();
    EXPECT_EQ(preis(32), 42617);
}

TEST_F(Ereignisse, OhneGueltigesEreignisGeschiehtNichts) {
    // 40 is the first number behind the table's places and 127 the largest an int8_t holds. The
    // pause staying at 5 shows that the end did nothing either, as a real end would set 11.
    for (int8_t e : {int8_t{-1}, int8_t{-2}, int8_t{40}, int8_t{127}}) {
        d().ereignis = e;
        d().ereignis_pause = 5;
        app_.starte_ereignis();
        app_.beende_ereignis();
        EXPECT_EQ(d().ereignis, e);
        EXPECT_EQ(d().ereignis_pause, 5);
    }
    // A damaged record's product numbers outside the table are passed over.
    EREIGNIS& e = d().ereignisse[30];
    e.produkt[0] = 44;
    e.produkt[1] = -7;
    // The valid product stands behind the two bad ones, so its price only arrives if bad slots are
    // skipped and the walk does not stop at them.
    e.produkt[2] = 3;
    e.wert_neu[2] = 4711;
    e.dauer = 255;
    d().monat = 6;  // (6 + 255) mod 12 = 9: no extra month, no wrap of the counter
    d().ereignis = 30;
    app_.starte_ereignis();
    EXPECT_EQ(preis(3), 4711);
    EXPECT_EQ(e.restdauer, 255);
}

TEST_F(Ereignisse, SatzBytegenau) {
    // A copy, so the changes below do not touch the game's table.
    EREIGNIS e = d().ereignisse[23];
    e.restdauer = 7;
    e.starts = 2;
    const Bytes b = geschrieben([&](DATEI_SCHREIBER& s) { return speichere_ereignis(s, e); });
    // The layout adds up to 92: year 4, nine product bytes, 3 reserved, nine new prices at 16 and
    // nine old ones at 52 with 4 bytes each, then duration, remaining time, starts and a zero
    // byte. Slot 1 therefore lies at 5, 20 and 56.
    ASSERT_EQ(b.size(), 92u);
    EXPECT_EQ(i32_bei(b, 0), 1990);
    EXPECT_EQ(b[4], 35);
    EXPECT_EQ(b[5], 37);
    EXPECT_EQ(b[6], 0xFF);
    EXPECT_EQ(b[12], 0xFF);
    EXPECT_EQ(b[13] | b[14] | b[15], 0) << "reserved bytes";
    EXPECT_EQ(i32_bei(b, 16), 16697);
    EXPECT_EQ(i32_bei(b, 20), 18135);
    EXPECT_EQ(i32_bei(b, 52), 12368);
    EXPECT_EQ(i32_bei(b, 56), 13433);
    EXPECT_EQ(b[88], 25);
    EXPECT_EQ(b[89], 7);
    EXPECT_EQ(b[90], 2);
    EXPECT_EQ(b[91], 0);

    HFILE f = datei_.oeffne(OF_READ);
    DATEI_LESER l(f);
    EREIGNIS neu{};
    ASSERT_TRUE(lade_ereignis(l, neu));
    // Nothing left over means the reader takes exactly the 92 bytes the writer produced.
    EXPECT_EQ(l.rest(), 0);
    _lclose(f);
    EXPECT_TRUE(gleich(neu, e));
}

TEST_F(Ereignisse, TabelleHinUndZurueck) {
    // Two values that change during play, so the round trip covers more than the fixed table data.
    d().ereignisse[3].starts = 2;
    d().ereignisse[12].restdauer = 9;
    const Bytes b = geschrieben([&](DATEI_SCHREIBER& s) { return speichere_ereignis_tabelle(s, d().ereignisse); });
    // All 40 places are written, empty ones included, behind a four-byte count. Record n begins at
    // 4 + n * 92, which puts event 26 at 2396.
    ASSERT_EQ(b.size(), 4u + 40 * 92);
    EXPECT_EQ(i32_bei(b, 0), 40);
    EXPECT_EQ(i32_bei(b, 4 + 26 * 92), 2013);

    EREIGNIS tabelle[EREIGNIS_PLAETZE];
    // Zero is not the mark of an empty slot, so the -1 entries of the unused places can only match
    // if they were read from the file.
    std::memset(tabelle, 0, sizeof tabelle);
    HFILE f = datei_.oeffne(OF_READ);
    DATEI_LESER l(f);
    ASSERT_TRUE(lade_ereignis_tabelle(l, tabelle));
    _lclose(f);
    for (int n = 0; n < EREIGNIS_PLAETZE; ++n) EXPECT_TRUE(gleich(tabelle[n], d().ereignisse[n])) << n;
}

TEST_F(Ereignisse, AlteTabelleOhneAnzahl) {
    // The older form: 27 records straight away, then whatever follows.
    Bytes b = geschrieben([&](DATEI_SCHREIBER& s) {
        for (int n = 0; n < ANZAHL_EREIGNISSE; ++n)
            if (!speichere_ereignis(s, d().ereignisse[n])) return false;
        return s.schreibe_u32(0xABCD);
    });
    // As those files carry it, event 26 puts sledges back to 11250.
    const size_t rodel_alt = 26 * 92 + 52 + 2 * 4;
    // The offset is 2392 + 52 + 8 = 2452, the old price in slot 2 of event 26. This check makes
    // sure of that before the bytes are changed.
    ASSERT_EQ(i32_bei(b, rodel_alt), 12093);
    // Two bytes are enough: 11250 is 0x2BF2 and 12093 is 0x2F3D, so the upper two bytes are zero
    // either way.
    b[rodel_alt] = 11250 & 0xFF;
    b[rodel_alt + 1] = 11250 >> 8;
    datei_.schreibe_bytes(b);

    EREIGNIS tabelle[EREIGNIS_PLAETZE];
    std::memset(tabelle, 0x55, sizeof tabelle);
    HFILE f = datei_.oeffne(OF_READ);
    DATEI_LESER l(f);
    ASSERT_TRUE(lade_alte_ereignis_tabelle(l, tabelle));
    uint32_t folgt = 0;
    EXPECT_TRUE(l.lies_u32(folgt));
    EXPECT_EQ(folgt, 0xABCDu) << "the reader stops behind record 26";
    _lclose(f);
    for (int n = 0; n < ANZAHL_EREIGNISSE; ++n) EXPECT_TRUE(gleich(tabelle[n], d().ereignisse[n])) << n;
    EXPECT_EQ(tabelle[26].wert_alt[2], 12093) << "the mended price";
    EXPECT_EQ(tabelle[27].erstes_jahr, 0x55555555) << "records behind the old table are not touched";
}

TEST_F(Ereignisse, BeschaedigteTabelleWirdAbgelehnt) {
    Bytes ganz = geschrieben([&](DATEI_SCHREIBER& s) { return speichere_ereignis_tabelle(s, d().ereignisse); });
    struct Fall {
        const char* name;
        Bytes bytes;
    };
    Bytes zu_viele = ganz;
    // The count is stored low byte first. Here it becomes 41 while the file still holds 40
    // records. Setting byte 3 to 0x80 below gives 0x80000028, which is over two billion unsigned
    // and negative when signed.
    zu_viele[0] = 41;
    Bytes riesig = ganz;
    riesig[3] = 0x80;
    const Fall faelle[] = {
        {"empty file", {}},
        {"count cut off", {40, 0}},
        {"one byte short", Bytes(ganz.begin(), ganz.end() - 1)},
        {"count only", Bytes(ganz.begin(), ganz.begin() + 4)},
        {"count above 40", zu_viele},
        {"count beyond any file", riesig},
    };
    for (const Fall& fall : faelle) {
        datei_.schreibe_bytes(fall.bytes);
        EREIGNIS tabelle[EREIGNIS_PLAETZE];
        std::memset(tabelle, 0x33, sizeof tabelle);
        HFILE f = datei_.oeffne(OF_READ);
        DATEI_LESER l(f);
        EXPECT_FALSE(lade_ereignis_tabelle(l, tabelle)) << fall.name;
        EXPECT_TRUE(l.fehler()) << fall.name;
        _lclose(f);
        // The file that is one byte short fails only in its last record. The first place must be
        // untouched even then, so the reader may not fill the caller's table until the whole file
        // has been read.
        EXPECT_EQ(tabelle[0].erstes_jahr, 0x33333333) << fall.name << ": nothing taken over";
        EXPECT_EQ(tabelle[39].dauer, 0x33) << fall.name;
    }
}

TEST_F(Ereignisse, FehlgeschlagenesSchreibenWirdGemeldet) {
    datei_.schreibe_bytes({});
    HFILE f = datei_.oeffne(OF_READ);  // a handle that cannot write
    DATEI_SCHREIBER s(f);
    EXPECT_FALSE(speichere_ereignis(s, d().ereignisse[0]));
    // A fresh writer, so this failure cannot be one remembered from the record before.
    DATEI_SCHREIBER s2(f);
    EXPECT_FALSE(speichere_ereignis_tabelle(s2, d().ereignisse));
    _lclose(f);
}

}  // namespace
