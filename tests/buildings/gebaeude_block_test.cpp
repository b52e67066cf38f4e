// The building table's block of the level file: a table of every kind
// written, checked, read and written again byte for byte; the reading
// rules (index, owner, capacities); and a table of damaged blocks refused.
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "buildings/bahn_terminal.h"
#include "buildings/chemiewerk.h"
#include "buildings/fabrik.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/laden.h"
#include "buildings/lagerhalle.h"
#include "buildings/lkw_terminal.h"
#include "buildings/mine.h"
#include "buildings/saegewerk.h"
#include "buildings/stahlwerk.h"

#include "app/test_datei.h"
#include "landscape/landschaft_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

class GebaeudeBlock : public LandschaftFixture {
protected:
    void SetUp() override {
        LandschaftFixture::SetUp();
        leere_welt();
        d().Animationen = 0;
    }

    // The block of the current table.
    Bytes schreibe() {
        HFILE h = datei_.oeffne(OF_CREATE | OF_READWRITE);
        EXPECT_NE(h, HFILE_ERROR);
        DATEI_SCHREIBER s(h);
        EXPECT_TRUE(gebaeude_tabelle->speichere(s));
        _lclose(h);
        return datei_.lies_bytes();
    }
    // Checks the bytes; true when accepted and the reader stands right behind the block.
    bool pruefe(const Bytes& b, size_t* gelesen = nullptr, GEBAEUDE_VORAB* vorab = nullptr) {
        datei_.schreibe_bytes(b);
        HFILE h = datei_.oeffne(OF_READ);
        DATEI_LESER l(h);
        const bool gut = GEBAEUDE_TABELLE::pruefe_block(l, vorab);
        if (gelesen != nullptr) *gelesen = static_cast<size_t>(_llseek(h, 0, FILE_CURRENT));
        _lclose(h);
        return gut;
    }
    bool lade(const Bytes& b, GEBAEUDE_VORAB* vorab = nullptr) {
        datei_.schreibe_bytes(b);
        HFILE h = datei_.oeffne(OF_READ);
        DATEI_LESER l(h);
        const bool gut = gebaeude_tabelle->lade(l, vorab);
        _lclose(h);
        return gut;
    }

    // A building of type t in entry i at (x, y), its footprint cells owned by company `firma`.
    GEBAEUDE* setze(int32_t i, int32_t t, int32_t x, int32_t y, int32_t firma = 0) {
        GEBAEUDE* b = GEBAEUDE_TABELLE::erzeuge_objekt(t, x, y, 7);
        b->typ = t;
        gebaeude_tabelle->eintraege[i].reset(b);
        f(x, y).setze(feld_bits::gebaeude, 1);
        f(x, y).setze_belegung(static_cast<uint16_t>((t << 10) | i));
        f(x, y).setze(feld_bits::spieler, static_cast<uint32_t>(firma));
        return b;
    }

    // One building of every type with figures that differ from the defaults.
    void fuelle_jede_art() {
        int32_t i = 3;
        for (int32_t t = 0; t < 32; ++t) {
            if (t == 4 || t == 5) continue;
            GEBAEUDE* b = setze(i, t, 8 * (t % 16) + 2, 8 * (t / 16) + 2, t % 4);
            i += 31;
            if (auto* lkw = dynamic_cast<LKW_TERMINAL*>(b)) lkw->setze_name("Hafenstrasse 2");
            if (auto* bahn = dynamic_cast<BAHN_TERMINAL*>(b)) {
                bahn->setze_name("Nordbahnhof");
                // Type 6 lays its platforms towards y 0: two of them still fit on the map.
                bahn->spuren = t == 6 ? 2 : 3;
            }
            if (auto* m = dynamic_cast<MINE*>(b)) m->lager = {7, 5, 3};
            if (auto* s = dynamic_cast<SAEGEWERK*>(b)) {
                s->baum_x = 14;
                s->baum_y = -1;
                s->arbeit[1] = 0xAB;
                s->reserve = 72;
                s->wald[3][9] = 1;
                s->lager = {0, 11, 4};
                s->kapazitaet = 48;
            }
            if (auto* c = dynamic_cast<CHEMIEWERK*>(b)) c->lager = {1, 96, 1}, c->kapazitaet = 96;
            if (auto* st = dynamic_cast<STAHLWERK*>(b)) {
                st->lager[1] = {3, 7, 2};
                for (int32_t k = 0; k < 3; ++k) st->kapazitaet[k] = STAHLWERK::LADE_KAPAZITAET[k];
            }
            if (auto* fa = dynamic_cast<FABRIK*>(b)) {
                fa->lager[fa->lager_anzahl - 1] = {12, 9, 4};
                fa->produkt = 12;
            }
            if (auto* lh = dynamic_cast<LAGERHALLE*>(b)) lh->lager[14] = {20, 1, 6};
            if (auto* la = dynamic_cast<LADEN*>(b)) {
                la->verkauft[la->anzahl - 1] = 4;
                la->verlauf_bedarf[11][0] = 200;
                la->verlauf_gewinn[0][la->anzahl - 1] = -350;
                la->preisstufe[0] = -5;
                la->werbung = 3;
                la->geliefert_aktuell[1] = {5, 2};
                la->kundenstock = 10000;
                la->produkt = la->erstes_produkt + 1;
            }
        }
    }

    TEST_DATEI datei_{"gebaeudeblock"};
};

TEST_F(GebaeudeBlock, LeereTabelleIstVierBytes) {
    const Bytes b = schreibe();
    EXPECT_EQ(b, (Bytes{0, 0, 0, 0}));
    size_t gelesen = 0;
    EXPECT_TRUE(pruefe(b, &gelesen));
    EXPECT_EQ(gelesen, 4u);
    setze(5, 15, 10, 10);
    EXPECT_TRUE(lade(b));
    EXPECT_EQ(gebaeude_tabelle->hole(5), nullptr) << "reading empties the table first";
}

TEST_F(GebaeudeBlock, JedeArtKommtByteFuerByteZurueck) {
    fuelle_jede_art();
    const Bytes erst = schreibe();
    // Every class's record has its length: count, 30 headers and the payloads.
    int64_t laenge = 4 + 30 * 20;
    const int32_t laengen[32] = {35,  35,  35,  35, 0,   0,    39,   39,  39,  39,   28,  523, 24, 64, 100, 52,
                                 160, 160, 184, 76, 180, 1646, 1646, 560, 560, 1646, 560, 0,   0,  0,  0,   0};
    for (int32_t l : laengen) laenge += l;
    EXPECT_EQ(static_cast<int64_t>(erst.size()), laenge);
    // The header of the first record: type 0, index 3, anchor (2, 2).
    const Bytes kopf = {0, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Bytes(erst.begin() + 4, erst.begin() + 24), kopf);

    size_t gelesen = 0;
    ASSERT_TRUE(pruefe(erst, &gelesen));
    EXPECT_EQ(gelesen, erst.size());
    ASSERT_TRUE(lade(erst));
    EXPECT_EQ(schreibe(), erst);
}

// A load hands the table the shops its check read: the very objects, as a
// shop from the table's own reading would be, and no town counts customers
// for them while the check runs.
TEST_F(GebaeudeBlock, DieGeprueftenLaedenGehenSoInDieTabelle) {
    fuelle_jede_art();
    const Bytes erst = schreibe();
    STADT& stadt = gruende(1, 40, 40);
    d().letzte_stadtnummer = stadt.nummer;
    GEBAEUDE_VORAB vorab;
    ASSERT_TRUE(pruefe(erst, nullptr, &vorab));
    std::vector<std::pair<int32_t, const GEBAEUDE*>> gelesen;
    for (int32_t i = 0; i < GEBAEUDE_EINTRAEGE; ++i) {
        const GEBAEUDE* g = vorab.eintraege[i].get();
        if (g == nullptr) continue;
        gelesen.emplace_back(i, g);
        EXPECT_TRUE(ist_laden(gebaeude_tabelle->hole(i)->typ)) << i;
        EXPECT_EQ(static_cast<const LADEN*>(g)->kundenstock, 10000) << i;
    }
    EXPECT_EQ(gelesen.size(), 6u);
    d().letzte_stadtnummer = -1;
    ASSERT_TRUE(lade(erst, &vorab));
    for (const auto& [i, g] : gelesen) {
        EXPECT_EQ(gebaeude_tabelle->hole(i), g) << i;
        EXPECT_EQ(vorab.eintraege[i], nullptr) << i;
    }
    EXPECT_EQ(schreibe(), erst);
}

TEST_F(GebaeudeBlock, RegelnDesLesens) {
    setze(57, 8, 30, 40, 2);
    setze(3, 20, 60, 60, 1);
    setze(4, 12, 70, 70);
    setze(5, 28, 80, 80, 3);
    auto* s = static_cast<SAEGEWERK*>(setze(6, 11, 90, 90));
    s->kapazitaet = 0;  // a used-up forest
    auto* lkw = static_cast<LKW_TERMINAL*>(setze(9, 1, 100, 100, 1));
    lkw->setze_name("Am Kai");
    const Bytes b = schreibe();
    for (const std::unique_ptr<GEBAEUDE>& g : gebaeude_tabelle->eintraege) {
        if (g != nullptr) g->firma = 200;
    }
    // A town beside the terminals: their names come from their records, so
    // the town is not asked for names and counts none of its terminals up.
    STADT& stadt = gruende(1, 80, 80);
    stadt.terminalzaehler = 3;
    ASSERT_TRUE(pruefe(b));
    ASSERT_TRUE(lade(b));

    // Indexes survive; the rail terminal keeps its stored anchor.
    GEBAEUDE* bahn = gebaeude_tabelle->hole(57);
    ASSERT_NE(bahn, nullptr);
    EXPECT_EQ(typeid(*bahn), typeid(BAHN_TERMINAL));
    EXPECT_EQ(bahn->x, 30);
    EXPECT_EQ(bahn->y, 40);
    EXPECT_EQ(bahn->typ, 8);
    // Owners: the company buildings from their anchor cell, the warehouse
    // too; raw sites and leisure buildings neutral.
    struct Besitz {
        int32_t index, firma;
    };
    for (const Besitz& e : {Besitz{57, 2}, Besitz{3, 1}, Besitz{4, 255}, Besitz{5, 255}, Besitz{9, 1}})
        EXPECT_EQ(gebaeude_tabelle->hole(e.index)->firma, e.firma) << e.index;
    // The terminal keeps the player's name; raw sites read fixed capacities.
    EXPECT_STREQ(gebaeude_tabelle->hole(9)->hole_name(), "Am Kai");
    EXPECT_EQ(stadt.terminalzaehler, 3);
    EXPECT_EQ(static_cast<CHEMIEWERK*>(gebaeude_tabelle->hole(4))->kapazitaet, 96);
    EXPECT_EQ(static_cast<SAEGEWERK*>(gebaeude_tabelle->hole(6))->kapazitaet, 48);
    int32_t belegt = 0;
    for (const std::unique_ptr<GEBAEUDE>& g : gebaeude_tabelle->eintraege) belegt += g != nullptr;
    EXPECT_EQ(belegt, 6);
}

// Bytes of a block: the count, then (header, payload) per record.
Bytes kopf(uint8_t typ, uint32_t index, uint32_t x, uint32_t y) {
    Bytes b = {typ, 0xEE, 0xEE, 0xEE};
    DATEI_SCHREIBER s(b);
    for (uint32_t v : {index, x, y}) s.schreibe_u32(v);
    b.insert(b.end(), {0xEE, 0xEE, 0xEE, 0xEE});
    return b;
}
Bytes i32(int32_t v) {
    Bytes b;
    DATEI_SCHREIBER(b).schreibe_i32(v);
    return b;
}
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
Bytes name_satz(const char* n) {
    Bytes b(35, 0);
    std::memcpy(b.data(), n, std::strlen(n));
    return b;
}
Bytes mine_satz(int32_t p, int32_t z, int32_t n) {
    return i32(p) + i32(z) + i32(n) + i32(p) + i32(24) + i32(880) + i32(1);
}

TEST_F(GebaeudeBlock, BeschaedigteBloeckeWerdenGanzAbgelehnt) {
    const Bytes gut = i32(2) + kopf(10, 7, 5, 5) + mine_satz(6, 3, 1) + kopf(27, 8, 9, 9);
    ASSERT_TRUE(pruefe(gut));
    struct Fall {
        const char* was;
        Bytes bytes;
    };
    Bytes ohne_null(35, 'A');
    // A furniture shop's record, and the same with an advertising level beyond 3.
    auto* laden = static_cast<LADEN*>(setze(7, GEBAEUDETYP_MOEBELHAUS, 20, 20));
    const Bytes laden_gut = schreibe();
    laden->werbung = 4;
    const Bytes laden_kaputt = schreibe();
    const Fall faelle[] = {
        {"count cut off", {2, 0}},
        {"count beyond the table", i32(1024)},
        {"count beyond the file", i32(3) + kopf(27, 1, 0, 0)},
        {"record cut short", i32(1) + kopf(10, 7, 5, 5) + Bytes(20, 0)},
        {"header cut short", i32(1) + Bytes(12, 0)},
        {"platform type 4", i32(1) + kopf(4, 1, 0, 0)},
        {"platform type 5", i32(1) + kopf(5, 1, 0, 0)},
        {"type 32", i32(1) + kopf(32, 1, 0, 0)},
        {"type 255", i32(1) + kopf(255, 1, 0, 0)},
        {"index 0", i32(1) + kopf(27, 0, 0, 0)},
        {"index 1024", i32(1) + kopf(27, 1024, 0, 0)},
        {"index used twice", i32(2) + kopf(27, 5, 0, 0) + kopf(28, 5, 3, 3)},
        {"anchor off the map", i32(1) + kopf(27, 5, 256, 0)},
        {"stock with divisor 0", i32(1) + kopf(10, 7, 5, 5) + mine_satz(6, 3, 0)},
        {"stock below zero", i32(1) + kopf(10, 7, 5, 5) + mine_satz(6, -3, 1)},
        {"stock of product 44", i32(1) + kopf(10, 7, 5, 5) + mine_satz(44, 3, 1)},
        {"terminal name without its end", i32(1) + kopf(0, 7, 5, 5) + ohne_null},
        {"rail terminal with 5 platforms", i32(1) + kopf(6, 7, 5, 5) + name_satz("B") + i32(5)},
        {"rail terminal with no platform", i32(1) + kopf(6, 7, 5, 5) + name_satz("B") + i32(0)},
        {"good records, then a damaged one",
         i32(3) + Bytes(gut.begin() + 4, gut.end()) + kopf(10, 9, 5, 5) + mine_satz(6, 1, -1)},
        {"shop advertising at level 4", laden_kaputt},
        {"a good shop, then a damaged record",
         i32(2) + Bytes(laden_gut.begin() + 4, laden_gut.end()) + kopf(10, 9, 5, 5) + mine_satz(6, 1, -1)},
    };
    for (const Fall& f : faelle) {
        EXPECT_FALSE(pruefe(f.bytes)) << f.was;
        // So does the check that keeps the shops it read.
        GEBAEUDE_VORAB vorab;
        EXPECT_FALSE(pruefe(f.bytes, nullptr, &vorab)) << f.was;
        // The reader refuses it too, without a crash or a leak, and leaves no half table.
        leere_welt();
        EXPECT_FALSE(lade(f.bytes)) << f.was;
        for (const std::unique_ptr<GEBAEUDE>& g : gebaeude_tabelle->eintraege) EXPECT_EQ(g, nullptr) << f.was;
    }
}

}  // namespace
