// The network's block in the level file: byte for byte as written, the
// round trip, and damaged blocks, each refused with the running network
// left as it was.
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/test_datei.h"
#include "platform/system.h"
#include "tracks/netz_fixture.h"
#include "tracks/wege_netz.h"

#include <memory>

namespace {

using Bytes = std::vector<uint8_t>;

// Appends to the bytes already in `b`, so a block is built by calling this and `satz` in file
// order.
void u32(Bytes& b, uint32_t v) { DATEI_SCHREIBER(b).schreibe_u32(v); }

// One record: id, four neighbours, four lengths, four occupancies, four back-ports.
struct SATZ {
    uint32_t id;
    int32_t nachbar[4];
    int32_t laenge[4];
    uint8_t belegt[4];
    uint8_t gegen[4];
};
// Writes field by field in the file's order, not the struct's memory: 4 bytes of id, 16 of
// neighbours, 16 of lengths, 4 occupancies and 4 back-ports make 44 bytes a record.
void satz(Bytes& b, const SATZ& s) {
    u32(b, s.id);
    for (int32_t v : s.nachbar) u32(b, static_cast<uint32_t>(v));
    for (int32_t v : s.laenge) u32(b, static_cast<uint32_t>(v));
    for (uint8_t v : s.belegt) b.push_back(v);
    for (uint8_t v : s.gegen) b.push_back(v);
}

class Netzblock : public NetzFixture {
protected:
    Bytes gespeichert(WEGE_NETZ& n) {
        HFILE f = datei.oeffne(OF_CREATE | OF_READWRITE);
        EXPECT_NE(f, HFILE_ERROR);
        EXPECT_EQ(n.speichere(f), 1);
        _lclose(f);
        return datei.lies_bytes();
    }
    // Loads the block that starts `versatz` bytes into the file.
    int32_t geladen(WEGE_NETZ& n, const Bytes& b, long versatz = 0, long* danach = nullptr) {
        datei.schreibe_bytes(b);
        HFILE f = datei.oeffne(OF_READ);
        EXPECT_NE(f, HFILE_ERROR);
        _llseek(f, versatz, FILE_BEGIN);
        const int32_t ok = n.lade(f);
        // The position has to be asked for before the close, since it belongs to the open handle.
        if (danach) *danach = _llseek(f, 0, FILE_CURRENT);
        _lclose(f);
        return ok;
    }

    // Nodes 1, 7 and 4095: 1 east to 7 west (12 cells, held by a train),
    // 7 south to 4095 north (3 cells).
    void drei_knoten(WEGE_NETZ& n) {
        // Set up in the table directly, because `erzeuge_knoten` hands out the smallest free id
        // and would give 1, 2, 3. The gaps show that the ids themselves are saved; 4095 is the
        // highest id a block may hold.
        for (int32_t id : {1, 7, 4095}) n.knotentabelle[id].lege_an();
        n.verbinde_knoten(1, 1, 7, 3, 12, 1);
        n.verbinde_knoten(7, 2, 4095, 0, 3, 0);
    }
    Bytes drei_knoten_block() {
        Bytes b;
        u32(b, 3);
        // Spelled out by hand so the expectation does not lean on `speichere`. Port 1 of node 1
        // reads: neighbour 7, length 12, occupied, arriving at port 3; node 7 holds the mirror
        // image at its port 3. An unused port has back-port 255, because 0 is a real port.
        satz(b, {1, {0, 7, 0, 0}, {0, 12, 0, 0}, {0, 1, 0, 0}, {255, 3, 255, 255}});
        satz(b, {7, {0, 0, 4095, 1}, {0, 0, 3, 12}, {0, 0, 0, 1}, {255, 255, 0, 1}});
        satz(b, {4095, {7, 0, 0, 0}, {3, 0, 0, 0}, {0, 0, 0, 0}, {2, 255, 255, 255}});
        return b;
    }

    TEST_DATEI datei{"netzblock"};
};

TEST_F(Netzblock, LeeresNetzSindVierNullbytes) { EXPECT_EQ(gespeichert(*netz), (Bytes{0, 0, 0, 0})); }

TEST_F(Netzblock, DreiKnotenByteFuerByteUndZurueck) {
    drei_knoten(*netz);
    const Bytes b = gespeichert(*netz);
    ASSERT_EQ(b.size(), 4u + 3u * 44u);
    EXPECT_EQ(b, drei_knoten_block());

    // Read behind other data and before the next block: the reader stops
    // right after the last record.
    Bytes datei_inhalt{9, 9, 9};
    datei_inhalt.insert(datei_inhalt.end(), b.begin(), b.end());
    // Three bytes stand in front and eight behind. The block is 4 + 3 * 44 = 136 bytes long, so
    // the read has to end at 139.
    datei_inhalt.insert(datei_inhalt.end(), {1, 2, 3, 4, 5, 6, 7, 8});
    auto zweites = std::make_unique<WEGE_NETZ>();
    long danach = 0;
    ASSERT_EQ(geladen(*zweites, datei_inhalt, 3, &danach), 1);
    EXPECT_EQ(danach, 3 + static_cast<long>(b.size()));
    EXPECT_EQ(zweites->ladefehler, nullptr);
    EXPECT_EQ(zweites->knotenzahl(), 3);
    ASSERT_NE(zweites->hole_knoten(4095), nullptr);
    EXPECT_EQ(zweites->hole_knoten(1)->anschluss_belegt[1], 1);
    EXPECT_EQ(gespeichert(*zweites), b);
}

// A load over a running network, from a file and from bytes in memory:
// the nodes are those of the block, with exactly its ports, whatever the
// nodes under the same ids held before.
TEST_F(Netzblock, LadenUeberEinNetzGibtGenauDenBlock) {
    const Bytes b = drei_knoten_block();
    for (const bool aus_speicher : {false, true}) {
        netz->loesche_alle_knoten();
        for (int32_t id : {1, 5, 7}) netz->knotentabelle[id].lege_an();
        // These links differ from the block's: node 1's port 0 is unused there, and node 7's port
        // 3 leads to node 1 with length 12. A load that merged instead of replacing would leave
        // traces of node 5 behind.
        netz->verbinde_knoten(1, 0, 5, 2, 9, 1);
        netz->verbinde_knoten(7, 3, 5, 1, 4, 1);
        if (aus_speicher) {
            DATEI_LESER l(b.data(), b.size());
            ASSERT_EQ(netz->lade(l), 1);
            EXPECT_EQ(l.rest(), 0);
        } else {
            ASSERT_EQ(geladen(*netz, b), 1);
        }
        EXPECT_EQ(netz->knotenzahl(), 3) << aus_speicher;
        EXPECT_EQ(netz->hole_knoten(5), nullptr) << aus_speicher;
        EXPECT_EQ(gespeichert(*netz), b) << aus_speicher;
    }
}

TEST_F(Netzblock, ZahlNullOderNegativLeertDasNetz) {
    for (int32_t n : {0, -5}) {
        drei_knoten(*netz);
        Bytes b;
        // The count is taken as signed: -5 is stored as 0xFFFFFFFB and empties the network,
        // whereas 4096 is refused among the damaged blocks.
        u32(b, static_cast<uint32_t>(n));
        EXPECT_EQ(geladen(*netz, b), 1) << n;
        EXPECT_EQ(netz->knotenzahl(), 0) << n;
    }
}

TEST_F(Netzblock, AnschluesseZuFehlendenKnotenWerdenGeleert) {
    Bytes b;
    u32(b, 2);
    // Port 1 names node 5, which has no record, so the whole port is emptied while the load still
    // succeeds. Port 0 names node 2 ahead of its record, so a neighbour can be judged missing only
    // once all records are known.
    satz(b, {1, {2, 5, 0, 0}, {4, 6, 0, 0}, {0, 1, 0, 0}, {3, 0, 255, 255}});
    satz(b, {2, {0, 0, 0, 1}, {0, 0, 0, 4}, {0, 0, 0, 0}, {255, 255, 255, 0}});
    ASSERT_EQ(geladen(*netz, b), 1);
    const NETZ_KNOTEN* k = netz->hole_knoten(1);
    EXPECT_EQ(k->nachbar[0], 2);
    EXPECT_EQ(k->nachbar[1], 0);
    EXPECT_EQ(k->kantenlaenge[1], 0);
    EXPECT_EQ(k->anschluss_belegt[1], 0);
    EXPECT_EQ(k->gegenanschluss[1], 255);
}

TEST_F(Netzblock, BeschaedigteBloeckeWerdenAbgelehnt) {
    // Valid by itself, so a refusal comes from what the case changes. Id 3 is not among the
    // running nodes 1, 7 and 4095, so a half-done load would show in the saved bytes.
    const SATZ gut{3, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {255, 255, 255, 255}};
    struct Fall {
        const char* name;
        Bytes block;
    };
    auto mit = [&](uint32_t anzahl, std::initializer_list<SATZ> saetze, size_t abschneiden = 0) {
        Bytes b;
        u32(b, anzahl);
        for (const SATZ& s : saetze) satz(b, s);
        b.resize(b.size() - abschneiden);
        return b;
    };
    auto geaendert = [&](auto aendere) {
        SATZ s = gut;
        aendere(s);
        return s;
    };
    // Several values sit just outside the limits: ids run from 1 to 4095, neighbours from 0 to
    // 4095, and a back-port is 0 to 3 or 255.
    const Fall faelle[] = {
        {"empty", {}},
        {"count cut short", {1, 0}},
        {"count above 4095", mit(4096, {gut})},
        {"fewer records than counted", mit(2, {gut})},
        {"last record cut short", mit(1, {gut}, 1)},
        {"id 0", mit(1, {geaendert([](SATZ& s) { s.id = 0; })})},
        {"id 4096", mit(1, {geaendert([](SATZ& s) { s.id = 4096; })})},
        {"id repeated", mit(2, {gut, gut})},
        {"neighbour -1", mit(1, {geaendert([](SATZ& s) { s.nachbar[2] = -1; })})},
        {"neighbour 4096", mit(1, {geaendert([](SATZ& s) { s.nachbar[0] = 4096; })})},
        {"back-port 4", mit(1, {geaendert([](SATZ& s) { s.gegen[1] = 4; })})},
        {"back-port 254", mit(1, {geaendert([](SATZ& s) { s.gegen[3] = 254; })})},
        {"negative length", mit(1, {geaendert([](SATZ& s) { s.laenge[0] = -3; })})},
    };
    drei_knoten(*netz);
    const Bytes vorher = gespeichert(*netz);
    for (const Fall& f : faelle) {
        // Cleared for every case, or a message from an earlier one would satisfy the check below.
        netz->ladefehler = nullptr;
        EXPECT_EQ(geladen(*netz, f.block), 0) << f.name;
        EXPECT_NE(netz->ladefehler, nullptr) << f.name;
        EXPECT_EQ(gespeichert(*netz), vorher) << f.name;
    }
}

}  // namespace
