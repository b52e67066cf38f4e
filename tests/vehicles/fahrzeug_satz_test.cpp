// The base vehicle record: 473 bytes and the route, written and read back
// byte for byte; the list order a save and load reverses; and a table of
// damaged records refused.
#include "gemeinsam/bytes_hilfe.h"
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"

#include "app/test_datei.h"
#include "vehicles/fahrzeug_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using Bytes = std::vector<uint8_t>;

int32_t lies_i32(const Bytes& b, size_t o) { return i32_bei(b, o); }

// The tests build one full record with fuelle() and turn it into bytes with schreibe(). They then
// change bytes at fixed offsets and feed them back through lies(). Both helpers use the same file,
// so each call replaces what the call before left there; a test that needs the bytes again keeps
// its own copy.
class FahrzeugSatz : public FahrzeugFixture {
protected:
    // A truck whose every field of the record holds its own value.
    static void fuelle(FAHRZEUG& v, int32_t id) {
        // Four different bytes, so a word written in the wrong byte order would not read back as
        // the same number.
        v.erstes_wort = 0x11223344;
        v.halt = 2;
        v.knoten_x = 17;
        v.knoten_y = 250;
        v.am_halt = 1;
        v.aktiv = 1;
        v.wartezeit = 128;
        v.typ = FAHRZEUGTYP_LKW;
        v.id = id;
        v.modell = 6;
        for (int32_t h = 0; h < FAHRPLAN_HALTE; ++h)
            for (int32_t p = 0; p < LADEPLAN_PAARE; ++p) {
                // Pair 0 names the stop's own number and the other pairs hold 255. The first byte
                // has to be one the loader accepts: the table of damaged records has 44 refused
                // here.
                v.ladeplan[h][p][0] = static_cast<uint8_t>(p == 0 ? h : 255);
                // With six pairs to a stop, h * 7 + p differs for every pair of the plan: stop 3,
                // pair 0 gives 21 and its last pair 26, while stop 4 starts at 28. A pair written
                // to the wrong place therefore shows.
                v.ladeplan[h][p][1] = static_cast<uint8_t>(h * 7 + p);
            }
        for (int32_t h = 0; h < FAHRPLAN_HALTE; ++h) {
            // The two flags take opposite values at each stop, so writing one array in place of
            // the other changes the bytes.
            v.halt_bleiben[h] = h % 2;
            v.voll_laden[h] = (h + 1) % 2;
            v.halte[h].leere();
            // Set by hand, so the bytes written for them are known whatever leere() leaves there.
            v.halte[h].frei_4 = 0;
            v.halte[h].frei_9 = 0;
        }
        v.halte[0].x[0] = 4;
        v.halte[0].y[0] = 5;
        v.halte[1].x[0] = 6;
        v.halte[1].y[0] = 7;
        v.halte[2].x[0] = 8;
        v.halte[2].y[0] = 9;
        v.anzahl_halte = 3;
        v.angehalten = 1;
        for (int32_t k = 0; k < 5; ++k) v.fuenf_bytes[k] = static_cast<uint8_t>(0xA0 + k);
        v.fahrplan_geaendert = 1;
        v.bild_links = 10;
        v.bild_rechts = 20;
        v.bild_oben = 30;
        v.bild_unten = 40;
        v.bild_wort = -5;
        v.x = 100;
        v.y = 101;
        v.position_frei[0] = 0xC1;
        v.position_frei[1] = 0xC2;
        v.schritt = 16;
        v.anzeige_x = 99;
        v.anzeige_y = 101;
        v.fahrtrichtung_neu = 0x84;
        v.fahrtrichtung = 0x21;
        v.fahrtrichtung_alt = 0x12;
        v.vorher_x = 99;
        v.vorher_y = 100;
        v.letzter_halt = 1;
        v.umwege = 3;
        v.fahrtkosten = 1234;
        // The highest node number the loader takes; 4096 is refused further down.
        v.letzter_knoten = 4095;
        v.knotenport = 3;
        v.schritte = 2;
        v.tempo_aktuell = 3;
        v.anfahrzaehler = 9;
        v.tempo_modell = 6;
        v.umgesetzt = 1;
        v.spur = 2;
        v.wendezaehler = 5;
        v.neues_ziel = 1;
        v.abfahrt = 1;
        v.angekommen = 2;
        v.im_tunnel = 0;
        v.auf_bruecke = 0;
        v.verdeckt = 2;
        v.ladung_menge = 1;
        // The highest product the loader takes, as 44 is among the refused values.
        v.ladung_produkt = 43;
        v.wegart = 1;
        v.route.loesche_alle();
        // Both entries go in at the front, so the later one, node 4095 with port 3, ends up on top
        // and is written first. Port -1 on the lower entry is a value the loader has to accept.
        v.route.fuege_vorne_ein(12, -1);
        v.route.fuege_vorne_ein(4095, 3);
    }

    Bytes schreibe(FAHRZEUG& v) {
        HFILE h = datei_.oeffne(OF_CREATE | OF_READWRITE);
        DATEI_SCHREIBER s(h);
        EXPECT_TRUE(v.speichere(s));
        // Closed before lies_bytes() opens the file again, so the whole record is on hand to be
        // read.
        _lclose(h);
        return datei_.lies_bytes();
    }
    // Runs `lesen` over the bytes; its answer and the bytes it took.
    bool lies(const Bytes& b, const std::function<bool(DATEI_LESER&)>& lesen, size_t* gelesen = nullptr) {
        datei_.schreibe_bytes(b);
        HFILE h = datei_.oeffne(OF_READ);
        DATEI_LESER l(h);
        const bool gut = lesen(l);
        // A seek by zero from the current place moves nothing and returns the position, which
        // equals the bytes taken since the file was opened at its start. It must come before the
        // handle is closed.
        if (gelesen != nullptr) *gelesen = static_cast<size_t>(_llseek(h, 0, FILE_CURRENT));
        _lclose(h);
        return gut;
    }

    TEST_DATEI datei_{"fahrzeugsatz"};
};

// Goes full circle: write, look up single fields by offset, validate, load into a blank vehicle,
// write again and compare. The offsets pin the layout itself, which the round trip alone would not
// notice if writer and reader moved a field together.
TEST_F(FahrzeugSatz, SatzKommtByteFuerByteZurueck) {
    FAHRZEUG v;
    fuelle(v, 57);
    const Bytes b = schreibe(v);
    // 473 fixed bytes, four for the route's count and eight for each of the two entries, a node
    // and a port of four bytes each: 493 in all.
    ASSERT_EQ(b.size(), 473u + 4 + 2 * 8);
    // Places of the record's fields.
    EXPECT_EQ(lies_i32(b, 0), 0x11223344);
    EXPECT_EQ(lies_i32(b, 4), 2) << "halt";
    EXPECT_EQ(lies_i32(b, 32), FAHRZEUGTYP_LKW) << "typ";
    EXPECT_EQ(lies_i32(b, 36), 57) << "id";
    EXPECT_EQ(b[44 + 12 * 3 + 1], 3 * 7 + 0) << "ladeplan: stop 3, pair 0, second byte";
    EXPECT_EQ(b[208], 0xA0) << "the five carried bytes";
    EXPECT_EQ(lies_i32(b, 217 + 12), 40) << "bild_unten";
    EXPECT_EQ(b[237], 100) << "x";
    EXPECT_EQ(b[237 + 11], 0x21) << "fahrtrichtung";
    EXPECT_EQ(lies_i32(b, 237 + 32), 4095) << "letzter_knoten";
    EXPECT_EQ(b[237 + 60], 2) << "spur";
    // Two fields share one word: 1 * 65536 + 1 = 0x10001. The load has to split them again, which
    // is checked on the loaded vehicle below.
    EXPECT_EQ(lies_i32(b, 301), 0x10001) << "neues_ziel * 65536 + abfahrt";
    EXPECT_EQ(lies_i32(b, 325), 43) << "ladung_produkt";
    EXPECT_EQ(lies_i32(b, 369), 1) << "wegart";
    // The stops begin at 373 and take ten bytes each, so stop 1 starts at 383 and the tenth ends
    // at 473, where the route's count follows.
    EXPECT_EQ(b[373 + 10], 6) << "stop 1's first x";
    EXPECT_EQ(lies_i32(b, 473), 2) << "route count";
    EXPECT_EQ(lies_i32(b, 477), 4095) << "route top first";

    size_t gelesen = 0;
    EXPECT_TRUE(lies(
        b, [](DATEI_LESER& l) { return FAHRZEUG::pruefe_satz(l); }, &gelesen));
    // The validation has to read past the route as well, 493 bytes here, so that whatever follows
    // in a file is read from the right place.
    EXPECT_EQ(gelesen, b.size());

    FAHRZEUG neu;
    // A value other than the expected 0, so the check below proves that the load sets the field.
    neu.firma = 3;
    ASSERT_TRUE(lies(
        b, [&neu](DATEI_LESER& l) { return neu.lade(l); }, &gelesen));
    EXPECT_EQ(gelesen, b.size());
    EXPECT_EQ(neu.firma, 0) << "every vehicle read belongs to the player";
    EXPECT_EQ(neu.bild_unten, -1) << "not drawn yet";
    EXPECT_EQ(neu.neues_ziel, 1);
    EXPECT_EQ(neu.abfahrt, 1);
    EXPECT_EQ(letzte_fahrzeug_id, 57);
    // The load set bild_unten to -1 although the file holds 40. The rectangle is filled in again,
    // or the second write could not equal the first byte for byte.
    neu.bild_links = 10;
    neu.bild_rechts = 20;
    neu.bild_oben = 30;
    neu.bild_unten = 40;
    EXPECT_EQ(schreibe(neu), b);
}

TEST_F(FahrzeugSatz, IdZaehlerUndGleisbelegung) {
    // Above the id in the record. Together with the test before, where the counter rose from 0 to
    // 57, this shows that a load raises the counter but does not lower it.
    letzte_fahrzeug_id = 80;
    FAHRZEUG v;
    fuelle(v, 57);
    const Bytes b = schreibe(v);
    FAHRZEUG neu;
    ASSERT_TRUE(lies(b, [&neu](DATEI_LESER& l) { return neu.lade(l); }));
    EXPECT_EQ(letzte_fahrzeug_id, 80) << "a lower id leaves the counter";

    // A train read back marks its cell as taken, unless it stands on a portal.
    fuelle(v, 3);
    v.typ = FAHRZEUGTYP_MONORAIL;
    v.wegart = 5;
    v.modell = 15;  // a monorail locomotive
    const Bytes zug = schreibe(v);
    FAHRZEUG z1;
    ASSERT_TRUE(lies(zug, [&z1](DATEI_LESER& l) { return z1.lade(l); }));
    EXPECT_EQ(f(100, 101).lies(feld_bits::belegt), 3u);
    // The mark of the first train is wiped and the same bytes are read again on a portal, so a
    // mark found afterwards could come only from the second load.
    f(100, 101).setze(feld_bits::belegt, 0);
    f(100, 101).setze(feld_bits::tportal, 1);
    FAHRZEUG z2;
    ASSERT_TRUE(lies(zug, [&z2](DATEI_LESER& l) { return z2.lade(l); }));
    EXPECT_EQ(f(100, 101).lies(feld_bits::belegt), 0u);
}

TEST_F(FahrzeugSatz, ListeKehrtSichBeimSpeichernUndLadenUm) {
    // The level file's frame: from the head, each vehicle's type and record;
    // reading pushes each new vehicle at the head and reads into it.
    for (int32_t id : {1, 2, 3}) {
        // Pushed at the head in the order 1, 2, 3, the list runs 3, 2, 1 and is saved that way.
        // Loading pushes 3, then 2, then 1, so it ends as 1, 2, 3.
        auto* v = new FAHRZEUG();
        fuelle(*v, id);
        // A cost tied to the id shows at the end that the whole record moved with its vehicle and
        // not the id alone.
        v->fahrtkosten = 100 * id;
        FAHRZEUG_LISTE::fuege_ein(v);
    }
    HFILE h = datei_.oeffne(OF_CREATE | OF_READWRITE);
    DATEI_SCHREIBER s(h);
    for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster) {
        s.schreibe_u32(static_cast<uint32_t>(k->fahrzeug->typ));
        k->fahrzeug->speichere(s);
    }
    _lclose(h);
    loesche_alle_fahrzeuge();

    h = datei_.oeffne(OF_READ);
    DATEI_LESER l(h);
    for (int32_t i = 0; i < 3; ++i) {
        uint32_t typ = 0;
        ASSERT_TRUE(l.lies_u32(typ));
        EXPECT_EQ(typ, static_cast<uint32_t>(FAHRZEUGTYP_LKW));
        // The blank vehicle goes into the list first, so the head is the one that lade() fills.
        // Each load must stop exactly at its record's end, since the next type word is read from
        // there.
        FAHRZEUG_LISTE::fuege_ein(new FAHRZEUG());
        ASSERT_TRUE(fahrzeug_liste->fahrzeug->lade(l));
    }
    _lclose(h);
    int32_t ids[3], i = 0;
    for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster) ids[i++] = k->fahrzeug->id;
    EXPECT_EQ(ids[0], 1) << "saved newest first, read back oldest first";
    EXPECT_EQ(ids[1], 2);
    EXPECT_EQ(ids[2], 3);
    EXPECT_EQ(fahrzeug_liste->fahrzeug->fahrtkosten, 100);
}

TEST_F(FahrzeugSatz, BeschaedigteSaetzeWerdenAbgelehnt) {
    FAHRZEUG v;
    fuelle(v, 5);
    const Bytes gut = schreibe(v);
    struct Fall {
        const char* was;
        std::function<void(Bytes&)> aendere;
    };
    // Each case spoils one place of a record that is otherwise good, so a refusal points to that
    // place. The offsets are the ones checked in the round trip: 473 is the route's count, 477 the
    // top entry's node and 481 its port.
    const Fall faelle[] = {
        {"stop index 10", [](Bytes& b) { setze_i32_bei(b, 4, 10); }},
        {"stop index -1", [](Bytes& b) { setze_i32_bei(b, 4, -1); }},
        {"node cell x 256", [](Bytes& b) { setze_i32_bei(b, 8, 256); }},
        {"seven wagons", [](Bytes& b) { setze_i32_bei(b, 16, 7); }},
        {"a truck with a wagon", [](Bytes& b) { setze_i32_bei(b, 16, 1); }},
        {"type 5", [](Bytes& b) { setze_i32_bei(b, 32, 5); }},
        {"model 25 for a truck", [](Bytes& b) { setze_i32_bei(b, 40, 25); }},
        {"model -1", [](Bytes& b) { setze_i32_bei(b, 40, -1); }},
        {"cargo plan product 44", [](Bytes& b) { b[44 + 12] = 44; }},
        {"last stop 10", [](Bytes& b) { setze_i32_bei(b, 237 + 16, 10); }},
        {"eleven stops", [](Bytes& b) { setze_i32_bei(b, 237 + 20, 11); }},
        {"last node 4096", [](Bytes& b) { setze_i32_bei(b, 237 + 32, 4096); }},
        {"step 32", [](Bytes& b) { setze_i32_bei(b, 237 + 4, 32); }},
        {"speed model 25 for a truck", [](Bytes& b) { setze_i32_bei(b, 237 + 52, 25); }},
        {"cargo product 44", [](Bytes& b) { setze_i32_bei(b, 325, 44); }},
        {"cargo amount below zero", [](Bytes& b) { setze_i32_bei(b, 321, -1); }},
        {"way kind 7", [](Bytes& b) { setze_i32_bei(b, 369, 7); }},
        {"route node 0", [](Bytes& b) { setze_i32_bei(b, 477, 0); }},
        {"route node 4096", [](Bytes& b) { setze_i32_bei(b, 477, 4096); }},
        {"route port 4", [](Bytes& b) { setze_i32_bei(b, 481, 4); }},
        {"route count beyond the file", [](Bytes& b) { setze_i32_bei(b, 473, 1000000); }},
        {"route cut short", [](Bytes& b) { b.resize(b.size() - 3); }},
        {"record cut short", [](Bytes& b) { b.resize(300); }},
    };
    for (const Fall& c : faelle) {
        Bytes b = gut;
        c.aendere(b);
        // The check and the load are asked separately, as the load must refuse a damaged record by
        // itself, without relying on a check made before it.
        EXPECT_FALSE(lies(b, [](DATEI_LESER& l) { return FAHRZEUG::pruefe_satz(l); })) << c.was;
        FAHRZEUG neu;
        EXPECT_FALSE(lies(b, [&neu](DATEI_LESER& l) { return neu.lade(l); })) << c.was;
    }
    // A town car's models lie above the table of models.
    Bytes stadtauto = gut;
    // The valid model range depends on the type. As a town car the record passes with model 27 and
    // fails with 3, while a truck is refused 25 in the table above.
    setze_i32_bei(stadtauto, 32, FAHRZEUGTYP_STADTAUTO);
    setze_i32_bei(stadtauto, 40, 27);
    EXPECT_TRUE(lies(stadtauto, [](DATEI_LESER& l) { return FAHRZEUG::pruefe_satz(l); }));
    setze_i32_bei(stadtauto, 40, 3);
    EXPECT_FALSE(lies(stadtauto, [](DATEI_LESER& l) { return FAHRZEUG::pruefe_satz(l); }));
}

}  // namespace
