// The rival companies: made from their profiles, their turn, and the record
// GEGNER_SATZ written and read byte for byte, including damaged records.
#include "app/gegner.h"

#include "platform/format/datei_leser.h"
#include "gemeinsam/bytes_hilfe.h"
#include "platform/format/datei_schreiber.h"
#include "platform/system.h"
#include "spiel_fixture.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"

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

// Takes rivals through construction, a turn, saving and loading, and compares the stored record
// byte by byte. Typically a test sets up a GEGNER, satz_von turns it into bytes, the test checks
// or alters these, and lade_in feeds them to another GEGNER. Both helpers share the file datei_,
// so each call replaces its content and tests keep their own copy of the bytes. Vehicles must be
// in the global fahrzeug_liste before a load, because a record names them only by id.
class Gegner : public SpielFixture {
protected:
    Bytes satz_von(const GEGNER& g) {
        HFILE f = datei_.oeffne(OF_CREATE | OF_READWRITE);
        // EXPECT and not ASSERT, because ASSERT returns without a value, which a function
        // returning Bytes does not allow.
        EXPECT_NE(f, HFILE_ERROR);
        EXPECT_EQ(g.speichere(f), 1);
        _lclose(f);
        return datei_.lies_bytes();
    }
    // Hands back the result of lade unchecked, 1 for a record taken and 0 for one refused, so
    // tests with damaged records can use it too.
    int lade_in(GEGNER& g, const Bytes& b) {
        datei_.schreibe_bytes(b);
        HFILE f = datei_.oeffne(OF_READ);
        const int r = g.lade(f);
        _lclose(f);
        return r;
    }
    FAHRZEUG* neues_fahrzeug(int32_t id, int32_t typ) {
        auto* f = new FAHRZEUG();
        f->id = id;
        f->typ = typ;
        // lade finds a vehicle by its id through this global list; one that is not in it would
        // come back as a null pointer.
        fahrzeug_liste = new FAHRZEUG_LISTE{f, fahrzeug_liste};
        return f;
    }

    // A rival whose planning data is filled in every field, with entries
    // that name vehicles 7 and 8.
    void fuelle(GEGNER& g, FAHRZEUG* f7, FAHRZEUG* f8) {
        // A running number feeds many of the fields, so that two swapped fields show up in the
        // record. merker_1 to merker_3 get 1 to 3, merker_4 gets -4, and merker_5 starts at 5.
        int32_t n = 1;
        g.merker_1 = n++;
        g.merker_2 = n++;
        g.merker_3 = n++;
        g.merker_4 = -n++;
        g.wartezeit = -3;
        g.zustand = 555;
        for (int32_t& w : g.merker_5) w = n++;
        g.merker_6 = n++;
        for (int k = 0; k < 3; ++k) {
            // Entries 0 and 1, with ids 70 and 71, go to the first list, and entry 2, with id 72,
            // to the second.
            EINTRAG_LISTE& liste = k < 2 ? g.eintraege_1 : g.eintraege_2;
            GEGNER_EINTRAG* e = liste.haenge_an();
            e->eintrag_x = static_cast<int16_t>(-100 - k);
            e->eintrag_y = static_cast<int16_t>(200 + k);
            e->eintrag_art = static_cast<int16_t>(3 + k);
            e->eintrag_merker = static_cast<uint8_t>(0xA0 + k);
            e->eintrag_wert = static_cast<int16_t>(-7 - k);
            // A braced list is evaluated from left to right, so two n++ in it are well defined: x
            // takes the lower number and y the next one, negated.
            for (GEGNER_PUNKT& p : e->eintrag_punkte_a) p = {n++, -n++};
            for (GEGNER_PUNKT& p : e->eintrag_punkte_b) p = {n++, n++};
            for (uint8_t& b : e->eintrag_bytes_a) b = static_cast<uint8_t>(n++);
            e->eintrag_byte_b = 0xB1;
            e->eintrag_byte_c = 0xC1;
            e->eintrag_byte_d = 0xD1;
            e->eintrag_punkt_c = {n++, n++};
            for (int32_t& w : e->eintrag_werte) w = n++;
            e->eintrag_fahrzeug = k == 0 ? f7 : k == 1 ? f8 : nullptr;
            e->eintrag_id = 70 + k;
        }
        // The counters 5 and 9 differ from the list lengths 2 and 1, so mixing up count and
        // counter in the record is noticed.
        g.eintraege_1.eintrag_zaehler = 5;
        g.eintraege_2.eintrag_zaehler = 9;
        // werte_3 appears twice and gets two nodes, werte_1 gets one, and werte_2 stays empty.
        for (WERTE_LISTE* l : {&g.werte_1, &g.arbeitsdaten.werte_3, &g.arbeitsdaten.werte_3}) {
            WERTE_KNOTEN* k = l->haenge_an();
            k->a = n++;
            k->b = n++;
            k->c = n++;
            for (int32_t& w : k->d) w = n++;
        }
        GEGNER_ARBEITSDATEN& a = g.arbeitsdaten;
        for (int i = 0; i < 63; ++i) a.byte_merker[i] = static_cast<uint8_t>(i * 3);
        for (int32_t* w : {&a.arbeitswert_1, &a.arbeitswert_2, &a.arbeitswert_3, &a.arbeitswert_4, &a.arbeitswert_5,
                           &a.arbeitswert_6, &a.arbeitswert_7, &a.arbeitswert_8, &a.arbeitswert_9, &a.arbeitswert_10,
                           &a.arbeitswert_11, &a.arbeitswert_12, &a.arbeitswert_13, &a.arbeitswert_14,
                           &a.arbeitswert_15, &a.arbeitswert_16})
            *w = n++;
        a.arbeitswert_17 = 0xEE;
        // Each pair goes in front of the one before, so the list reads (1, 2), (3, 4), (5, 6).
        a.paarliste.fuege_vorne_ein(5, 6);
        a.paarliste.fuege_vorne_ein(3, 4);
        a.paarliste.fuege_vorne_ein(1, 2);
        g.eintrag_1 = g.eintraege_1.vorne;
        a.eintrag_4 = g.eintraege_2.vorne;
    }

    TEST_DATEI datei_{"gegner"};
};

TEST_F(Gegner, AusDemProfil) {
    const GEGNER_PROFIL& p = d().gegner_profile[3];
    GEGNER g(2, 3);
    // The first argument counts from 0 but companies count from 1, so index 2 is company 3. The
    // constructor also writes to the game data, giving that company the profile's name and
    // starting capital.
    EXPECT_EQ(g.firmennummer, 3);
    EXPECT_EQ(g.profilnummer, 3);
    EXPECT_EQ(g.wartezeit, p.wartezeit);
    EXPECT_EQ(d().kasse[3], int64_t{p.startkapital});
    EXPECT_STREQ(d().firmenname[3], p.name);
    EXPECT_EQ(g.zustand, 1000);
    EXPECT_EQ(g.stichjahr, 2060);
    EXPECT_EQ(g.restwert, 100);
    EXPECT_EQ(g.merker_1, 1);
    EXPECT_EQ(g.merker_6, 0);
    for (uint8_t b : g.arbeitsdaten.byte_merker) EXPECT_EQ(b, 255);
    EXPECT_EQ(g.eintraege_1.anzahl() + g.eintraege_2.anzahl() + g.werte_1.anzahl() + g.werte_2.anzahl() +
                  g.arbeitsdaten.werte_3.anzahl() + g.arbeitsdaten.paarliste.anzahl(),
              0);
    EXPECT_EQ(g.eintrag_1, nullptr);
    EXPECT_EQ(g.arbeitsdaten.eintrag_2, nullptr);
}

TEST_F(Gegner, ZugNimmtAusDemSpiel) {
    GEGNER g(0, 1);
    // Two references will point to this one entry, so the test can tell clearing a reference from
    // deleting the entry.
    g.eintraege_1.haenge_an();
    g.eintrag_1 = g.eintraege_1.vorne;
    g.arbeitsdaten.eintrag_3 = g.eintraege_1.vorne;
    g.wartezeit = -2;
    d().gegner_am_zug = 0;
    // Set after the constructor has run, since that puts the starting capital into the same slot.
    d().kasse[1] = 12345;
    g.fuehre_zug_aus();
    EXPECT_EQ(g.zustand, 0);
    EXPECT_EQ(g.wartezeit, d().gegner_profile[1].wartezeit);
    EXPECT_EQ(d().gegner_am_zug, -1);
    EXPECT_EQ(g.eintrag_1, nullptr);
    EXPECT_EQ(g.arbeitsdaten.eintrag_3, nullptr);
    EXPECT_EQ(d().kasse[1], 12345) << "a turn moves no money";
    EXPECT_EQ(g.eintraege_1.anzahl(), 1) << "and keeps the planning data";
}

TEST_F(Gegner, FrischerSatzHat224Bytes) {
    GEGNER g(0, 0);
    const Bytes b = satz_von(g);
    // This is the fixed length with all lists empty. The eight leading values take 32 bytes, and
    // the four entry references fill the last 16, each -1 when it names no entry.
    ASSERT_EQ(b.size(), 224u);
    EXPECT_EQ(i32_bei(b, 0), 1000);
    EXPECT_EQ(i32_bei(b, 16), 1) << "merker_1";
    EXPECT_EQ(i32_bei(b, 20), 1) << "firmennummer";
    EXPECT_EQ(i32_bei(b, 28), d().gegner_profile[0].wartezeit);
    EXPECT_EQ(b[85], 255) << "byte_merker";
    EXPECT_EQ(b[147], 255);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(i32_bei(b, 208 + 4 * k), -1);

    // Built as company 2 with profile 2, so company 1 and profile 0 after the load can only come
    // from the record.
    GEGNER neu(1, 2);
    ASSERT_EQ(lade_in(neu, b), 1);
    EXPECT_EQ(neu.zustand, 1000);
    EXPECT_EQ(neu.firmennummer, 1);
    EXPECT_EQ(neu.profilnummer, 0);
    EXPECT_EQ(satz_von(neu), b);
}

TEST_F(Gegner, EinzelwerteAnIhrenStellen) {
    GEGNER g(0, 0);
    GEGNER_ARBEITSDATEN& a = g.arbeitsdaten;
    // The null at index 0 lets k match the number in the field's name: arbeitswert_3 gets 1003.
    int32_t* aw[] = {nullptr,           &a.arbeitswert_1,  &a.arbeitswert_2,  &a.arbeitswert_3,  &a.arbeitswert_4,
                     &a.arbeitswert_5,  &a.arbeitswert_6,  &a.arbeitswert_7,  &a.arbeitswert_8,  &a.arbeitswert_9,
                     &a.arbeitswert_10, &a.arbeitswert_11, &a.arbeitswert_12, &a.arbeitswert_13, &a.arbeitswert_14,
                     &a.arbeitswert_15, &a.arbeitswert_16};
    for (int k = 1; k <= 16; ++k) *aw[k] = 1000 + k;
    a.arbeitswert_17 = 0x5A;
    g.merker_1 = 101;
    g.merker_2 = 102;
    g.merker_3 = 103;
    g.merker_4 = 104;
    g.merker_5[0] = 105;
    g.merker_5[2] = 107;
    g.merker_6 = 106;
    g.wartezeit = -9;
    a.byte_merker[0] = 1;
    a.byte_merker[62] = 2;
    const Bytes b = satz_von(g);
    ASSERT_EQ(b.size(), 224u);
    struct Stelle {
        size_t versatz;
        int32_t wert;
    };
    // These offsets hold only while the lists are empty, since stored nodes push back whatever
    // follows them. The values do not lie in the order of their numbers, and the single byte at 76
    // leaves the next ones unaligned at 77 and 81.
    const Stelle stellen[] = {
        {4, 102},    {8, 103},    {12, 104},   {16, 101},   {28, -9},    {56, 1003},  {60, 1005},  {64, 1004},
        {72, 1006},  {77, 1007},  {81, 1001},  {148, 1002}, {152, 105},  {160, 107},  {168, 1015}, {172, 1008},
        {176, 1009}, {180, 1016}, {184, 1012}, {188, 1013}, {192, 1014}, {196, 1010}, {200, 1011}, {204, 106},
    };
    for (const Stelle& s : stellen) EXPECT_EQ(i32_bei(b, s.versatz), s.wert) << "offset " << s.versatz;
    EXPECT_EQ(b[76], 0x5A) << "arbeitswert_17";
    EXPECT_EQ(b[85], 1) << "byte_merker starts behind arbeitswert_1";
    EXPECT_EQ(b[147], 2);
}

TEST_F(Gegner, VollerSatzHinUndZurueck) {
    FAHRZEUG* f7 = neues_fahrzeug(7, 0);
    FAHRZEUG* f8 = neues_fahrzeug(8, 0);
    GEGNER g(1, 1);
    fuelle(g, f7, f8);
    const Bytes b = satz_von(g);
    // Three entries of 99 bytes, three value nodes of 28 and three pairs of 8 on top of the fixed
    // 224 make 629 bytes.
    ASSERT_EQ(b.size(), 224u + 3 * 99 + 3 * 28 + 3 * 8);

    // The first entry record starts behind the eight values, count and counter.
    EXPECT_EQ(i32_bei(b, 32), 2);
    EXPECT_EQ(i32_bei(b, 36), 5);
    const size_t e0 = 40;
    const GEGNER_EINTRAG& q = *g.eintraege_1.vorne;
    EXPECT_EQ(b[e0 + 0], q.eintrag_merker);
    EXPECT_EQ(i32_bei(b, e0 + 1), q.eintrag_punkt_c.x);
    EXPECT_EQ(b[e0 + 9], 0xC1);
    EXPECT_EQ(u16_bei(b, e0 + 10), q.eintrag_art);
    EXPECT_EQ(b[e0 + 12], 0xB1);
    EXPECT_EQ(b[e0 + 13], 0xD1);
    EXPECT_EQ(i32_bei(b, e0 + 14), q.eintrag_punkte_a[0].x);
    EXPECT_EQ(i32_bei(b, e0 + 18), q.eintrag_punkte_a[0].y);
    EXPECT_EQ(i16_bei(b, e0 + 46), q.eintrag_wert);
    EXPECT_EQ(i32_bei(b, e0 + 48), q.eintrag_punkte_b[0].x);
    EXPECT_EQ(b[e0 + 72], q.eintrag_bytes_a[0]);
    EXPECT_EQ(i32_bei(b, e0 + 75), q.eintrag_werte[0]);
    EXPECT_EQ(i16_bei(b, e0 + 87), q.eintrag_x);
    EXPECT_EQ(i32_bei(b, e0 + 89), 7) << "the vehicle's id";
    EXPECT_EQ(i16_bei(b, e0 + 93), q.eintrag_y);
    EXPECT_EQ(i32_bei(b, e0 + 95), 70);
    EXPECT_EQ(i32_bei(b, e0 + 99 + 89), 8);
    // werte_1 behind both entries: count, then C, D, A, B.
    const size_t w = e0 + 2 * 99;
    EXPECT_EQ(i32_bei(b, w), 1);
    EXPECT_EQ(i32_bei(b, w + 4), g.werte_1.vorne->c);
    EXPECT_EQ(i32_bei(b, w + 8), g.werte_1.vorne->d[0]);
    EXPECT_EQ(i32_bei(b, w + 24), g.werte_1.vorne->a);
    EXPECT_EQ(i32_bei(b, w + 28), g.werte_1.vorne->b);
    // The entry references as ids at the very end.
    EXPECT_EQ(i32_bei(b, b.size() - 16), 70);
    EXPECT_EQ(i32_bei(b, b.size() - 4), 72);

    // Vehicle 8 has become a town car by the time the record is read.
    f8->typ = TYP_STADTAUTO;
    GEGNER neu(0, 4);
    // This pair must be gone after the load, which replaces the lists and does not add to them.
    neu.arbeitsdaten.paarliste.fuege_vorne_ein(99, 99);
    ASSERT_EQ(lade_in(neu, b), 1);
    EXPECT_EQ(neu.zustand, 555);
    EXPECT_EQ(neu.firmennummer, 2);
    EXPECT_EQ(neu.eintraege_1.vorne->eintrag_fahrzeug, f7);
    // A town car is no match for a stored id, so the entry is kept with a null vehicle.
    EXPECT_EQ(neu.eintraege_1.vorne->naechster->eintrag_fahrzeug, nullptr);
    EXPECT_EQ(neu.eintraege_2.vorne->eintrag_fahrzeug, nullptr);
    EXPECT_EQ(neu.eintrag_1, nullptr) << "references are never restored";
    EXPECT_EQ(neu.arbeitsdaten.eintrag_4, nullptr);
    int32_t x = 0, y = 0;
    // hole_vorne copies the front pair but leaves it in the list: three are still counted
    // afterwards, and the record written below needs all three.
    ASSERT_EQ(neu.arbeitsdaten.paarliste.hole_vorne(x, y), 1);
    EXPECT_EQ(x, 1) << "the pairs in their order, and only the stored ones";
    EXPECT_EQ(neu.arbeitsdaten.paarliste.anzahl(), 3);

    // Written again, the record is the same but for the lost vehicle and
    // the references.
    f8->typ = 0;
    neu.eintraege_1.vorne->naechster->eintrag_fahrzeug = f8;
    Bytes erwartet = b;
    for (int k = 0; k < 4; ++k) setze_i32_bei(erwartet, erwartet.size() - 16 + 4 * k, -1);
    EXPECT_EQ(satz_von(neu), erwartet);
}

TEST_F(Gegner, OhneFahrzeuglisteKeinFahrzeug) {
    FAHRZEUG* f7 = neues_fahrzeug(7, 0);
    GEGNER g(0, 0);
    fuelle(g, f7, f7);
    // The record must be taken before the list is emptied, because the id is read through the
    // entry's vehicle pointer. g must not be saved after that.
    const Bytes b = satz_von(g);
    loesche_alle_fahrzeuge();
    GEGNER neu(0, 0);
    ASSERT_EQ(lade_in(neu, b), 1);
    EXPECT_EQ(neu.eintraege_1.vorne->eintrag_fahrzeug, nullptr);
}

// A record that ends early or carries counts the file cannot hold is refused
// whole: the rival is marked unreadable and keeps everything else.
TEST_F(Gegner, BeschaedigterSatzWirdAbgelehnt) {
    FAHRZEUG* f7 = neues_fahrzeug(7, 0);
    GEGNER voll(1, 1);
    fuelle(voll, f7, nullptr);
    const Bytes ganz = satz_von(voll);
    const Bytes leer = satz_von(GEGNER(0, 0));

    struct Fall {
        std::string name;
        Bytes bytes;
    };
    std::vector<Fall> faelle;
    // Each length from 0 to 628 bytes is a case of its own; the full 629 are left out because they
    // would load.
    for (size_t n = 0; n < ganz.size(); ++n)
        faelle.push_back({"cut at " + std::to_string(n), Bytes(ganz.begin(), ganz.begin() + n)});
    // The wrong values go into an empty record, where the offsets are fixed. A small count can be
    // too large as well: 3 entries at offset 48 need 297 bytes, but only 172 follow the counter.
    // The pair count 0x10000000 times 8 bytes is 2^31, which does not fit int32_t, so a size check
    // must not multiply in that type.
    const struct {
        const char* name;
        size_t versatz;
        int32_t wert;
    } verfaelscht[] = {
        {"entry count beyond the file", 32, 0x7FFFFFFF},
        {"second entry count beyond the file", 48, 3},
        {"value count beyond the file", 40, 1000000},
        {"werte_3 count beyond the file", 68, 9},
        {"pair count beyond the file", 164, 0x10000000},
        {"company 0", 20, 0},
        {"company 4", 20, 4},
        {"profile -1", 24, -1},
        {"profile 5", 24, 5},
    };
    for (const auto& v : verfaelscht) {
        Bytes b = leer;
        setze_i32_bei(b, v.versatz, v.wert);
        faelle.push_back({v.name, b});
    }

    for (const Fall& fall : faelle) {
        GEGNER g(2, 2);
        // These marks show whether a refused load has touched the rival. lade must read and check
        // the whole record before changing them, as a cut near the end is only met after the
        // lists.
        g.wartezeit = 42;
        g.merker_6 = 17;
        g.werte_1.haenge_an()->a = 5;
        g.arbeitsdaten.paarliste.fuege_vorne_ein(8, 9);
        EXPECT_EQ(lade_in(g, fall.bytes), 0) << fall.name;
        EXPECT_EQ(g.zustand, -1) << fall.name;
        EXPECT_EQ(g.wartezeit, 42) << fall.name;
        EXPECT_EQ(g.merker_6, 17) << fall.name;
        EXPECT_EQ(g.firmennummer, 3) << fall.name;
        EXPECT_EQ(g.werte_1.anzahl(), 1) << fall.name;
        EXPECT_EQ(g.eintraege_1.anzahl(), 0) << fall.name;
        EXPECT_EQ(g.arbeitsdaten.paarliste.anzahl(), 1) << fall.name;
    }
}

TEST_F(Gegner, NegativeAnzahlenSindLeereListen) {
    Bytes b = satz_von(GEGNER(0, 0));
    // These are the six list counts of an empty record. A negative count is read as zero, whereas
    // one too large for the file makes the load fail.
    for (size_t o : {32u, 40u, 44u, 48u, 68u, 164u}) setze_i32_bei(b, o, -1);
    GEGNER g(0, 0);
    ASSERT_EQ(lade_in(g, b), 1);
    EXPECT_EQ(g.eintraege_1.anzahl() + g.werte_1.anzahl() + g.werte_2.anzahl() + g.eintraege_2.anzahl() +
                  g.arbeitsdaten.werte_3.anzahl() + g.arbeitsdaten.paarliste.anzahl(),
              0);
    EXPECT_EQ(g.zustand, 1000);
}

TEST_F(Gegner, ZweiSaetzeHintereinander) {
    // The level file holds the three records back to back; each read stops
    // just behind its own record.
    FAHRZEUG* f7 = neues_fahrzeug(7, 0);
    // a has filled lists and b has none, so where the second record starts depends on the length
    // of the first.
    GEGNER a(0, 0), b(1, 1);
    fuelle(a, f7, nullptr);
    b.wartezeit = 33;
    HFILE f = datei_.oeffne(OF_CREATE | OF_READWRITE);
    // One writer serves both saves, and one reader both loads below, so the file position carries
    // over from the first record to the second.
    DATEI_SCHREIBER s(f);
    ASSERT_TRUE(a.speichere(s));
    ASSERT_TRUE(b.speichere(s));
    _lclose(f);

    f = datei_.oeffne(OF_READ);
    DATEI_LESER l(f);
    GEGNER x(2, 2), y(2, 2);
    EXPECT_TRUE(x.lade(l));
    EXPECT_TRUE(y.lade(l));
    // Together the two loads have used exactly the bytes that were written.
    EXPECT_EQ(l.rest(), 0);
    _lclose(f);
    EXPECT_EQ(x.zustand, 555);
    EXPECT_EQ(y.wartezeit, 33);
    EXPECT_EQ(y.firmennummer, 2);
}

TEST_F(Gegner, FehlgeschlagenesSchreibenWirdGemeldet) {
    // The file has to exist first, since OF_READ does not create one.
    datei_.schreibe_bytes({});
    HFILE f = datei_.oeffne(OF_READ);  // a handle that cannot write
    EXPECT_EQ(GEGNER(0, 0).speichere(f), 0);
    _lclose(f);
}

}  // namespace
