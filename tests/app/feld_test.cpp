// The map cell: its bit layout, the index of the map, and the readings and
// writes at and beyond the map's edge.
#include "app/feld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

TEST(Feld, JedesFeldLiegtAufSeinenBits) {
    struct Fall {
        const char* name;
        FELD_BITS bits;
        int byte;
        uint8_t maske;  // the bits of that byte the field covers
    };
    const Fall faelle[] = {
        {"teile_art", feld_bits::teile_art, 0, 0x0F},
        {"bruecke", feld_bits::bruecke, 0, 0x10},
        {"baum", feld_bits::baum, 0, 0x20},
        {"cursor", feld_bits::cursor, 0, 0xC0},
        {"gleisr", feld_bits::gleisr, 1, 0x0F},
        {"hoehe", feld_bits::hoehe, 1, 0xF0},
        {"feldchange", feld_bits::feldchange, 2, 0x01},
        {"wegtyp", feld_bits::wegtyp, 2, 0x0E},
        {"teile_diff", feld_bits::teile_diff, 2, 0xF0},
        {"tunnel_hoehe", feld_bits::tunnel_hoehe, 3, 0x0F},
        {"belegt", feld_bits::belegt, 3, 0x30},
        {"cursorricht", feld_bits::cursorricht, 3, 0x40},
        {"brueckenende", feld_bits::brueckenende, 3, 0x80},
        {"tunnel", feld_bits::tunnel, 4, 0x01},
        {"knoten", feld_bits::knoten, 4, 0x02},
        {"stadtnum", feld_bits::stadtnum, 4, 0xFC},
        {"richtung", feld_bits::richtung, 5, 0x0F},
        {"tportal", feld_bits::tportal, 5, 0x10},
        {"heben_senken", feld_bits::heben_senken, 5, 0x20},
        {"gebaeude", feld_bits::gebaeude, 5, 0x40},
        {"gebaude_change", feld_bits::gebaude_change, 5, 0x80},
        {"wegteil", feld_bits::wegteil, 6, 0x1F},
        {"spieler", feld_bits::spieler, 6, 0x60},
        {"ende", feld_bits::ende, 6, 0x80},
        {"tunnel_belegt", feld_bits::tunnel_belegt, 7, 0x01},
        {"laenge", feld_bits::laenge, 7, 0xFE},
    };
    for (const Fall& f : faelle) {
        FELD z{};
        z.setze(f.bits, 0xFFFF);  // wider than the field: only its own bits may change
        for (int b = 0; b < 12; ++b) EXPECT_EQ(z.bytes[b], b == f.byte ? f.maske : 0) << f.name << " byte " << b;
        EXPECT_EQ(z.lies(f.bits), (1u << f.bits.breite) - 1) << f.name;
        // Setting it back to 0 leaves the neighbours that are set untouched.
        std::memset(z.bytes, 0xFF, sizeof z.bytes);
        z.setze(f.bits, 0);
        EXPECT_EQ(z.bytes[f.byte], static_cast<uint8_t>(~f.maske)) << f.name;
    }
}

TEST(Feld, WoerterSindLittleEndian) {
    FELD z{};
    z.setze_belegung(0x1234);
    z.setze_knotennummer(0x0FFE);
    EXPECT_EQ(z.bytes[8], 0x34);
    EXPECT_EQ(z.bytes[9], 0x12);
    EXPECT_EQ(z.bytes[10], 0xFE);
    EXPECT_EQ(z.bytes[11], 0x0F);
    // Building cell: index in bits 0-9, type in bits 10-15.
    z.setze_belegung(static_cast<uint16_t>((21 << 10) | 17));
    EXPECT_EQ(z.geb_num(), 17u);
    EXPECT_EQ(z.geb_typ(), 21u);
    // Tree cell: two pictures and the placement variant.
    z.setze_belegung(static_cast<uint16_t>((1u << 14) | (45u << 7) | 12u));
    EXPECT_EQ(z.baum_b(), 12u);
    EXPECT_EQ(z.baum_a(), 45u);
    EXPECT_EQ(z.baum_lage(), 1u);
}

TEST(Feld, IndexUndRand) {
    EXPECT_EQ(feld_index(1, 2), 258);
    EXPECT_EQ(feld_index(255, 255), 65535);
    std::vector<FELD> karte(KARTE_ZELLEN, FELD{});
    schreibe_feld(karte.data(), 1, 2, feld_bits::hoehe, 7);
    EXPECT_EQ(karte[258].lies(feld_bits::hoehe), 7u);
    EXPECT_EQ(lies_feld(karte.data(), 1, 2, feld_bits::hoehe), 7);

    const std::vector<FELD> vorher = karte;
    const int32_t aussen[][2] = {{-1, 5}, {256, 0}, {0, 256}, {-1, -1}, {1000, 1000}};
    for (const auto& p : aussen) {
        EXPECT_EQ(lies_feld(karte.data(), p[0], p[1], feld_bits::hoehe), KEIN_FELD);
        EXPECT_EQ(lies_belegung(karte.data(), p[0], p[1]), KEIN_FELD);
        EXPECT_EQ(lies_knotennummer(karte.data(), p[0], p[1]), KEIN_FELD);
        EXPECT_EQ(belegungsnummer(karte.data(), p[0], p[1]), KEIN_FELD);
        schreibe_feld(karte.data(), p[0], p[1], feld_bits::hoehe, 9);
        schreibe_belegung(karte.data(), p[0], p[1], 0xFFFF);
        schreibe_knotennummer(karte.data(), p[0], p[1], 0xFFFF);
        // Outside the map is no road, no rail and no occupant.
        EXPECT_FALSE(ist_strassenfeld(karte.data(), p[0], p[1]));
        EXPECT_FALSE(ist_schienenfeld(karte.data(), p[0], p[1]));
        EXPECT_FALSE(ist_blockiert(karte.data(), p[0], p[1]));
        EXPECT_EQ(stadthaus_id(karte.data(), p[0], p[1]), 0);
    }
    EXPECT_EQ(std::memcmp(vorher.data(), karte.data(), sizeof(FELD) * KARTE_ZELLEN), 0);
}

TEST(Feld, GemeinsameLesarten) {
    std::vector<FELD> karte(KARTE_ZELLEN, FELD{});
    FELD* k = karte.data();

    // Trees hide whatever the occupant word holds.
    FELD& baum = k[feld_index(10, 10)];
    baum.setze(feld_bits::baum, 1);
    baum.setze_belegung(0x1234);
    EXPECT_EQ(belegungsnummer(k, 10, 10), 0);
    EXPECT_FALSE(ist_blockiert(k, 10, 10));

    // A town cell without a building: the house id is bits 0-5 only.
    FELD& haus = k[feld_index(11, 10)];
    haus.setze(feld_bits::stadtnum, 3);
    haus.setze_belegung(0x0045);
    EXPECT_EQ(stadthaus_id(k, 11, 10), 5);
    EXPECT_EQ(belegungsnummer(k, 11, 10), 5);
    EXPECT_TRUE(ist_blockiert(k, 11, 10));

    // A shop on a town cell: occupant is the building index, no house.
    FELD& laden = k[feld_index(12, 10)];
    laden.setze(feld_bits::stadtnum, 3);
    laden.setze(feld_bits::gebaeude, 1);
    laden.setze_belegung(static_cast<uint16_t>((21 << 10) | 17));
    EXPECT_EQ(belegungsnummer(k, 12, 10), 17);
    EXPECT_EQ(stadthaus_id(k, 12, 10), 0);

    // Road and rail tests.
    FELD& weg = k[feld_index(13, 10)];
    weg.setze(feld_bits::wegtyp, 2);
    EXPECT_FALSE(ist_strassenfeld(k, 13, 10)) << "a road kind without a piece is no road";
    weg.setze(feld_bits::wegteil, 1);
    EXPECT_TRUE(ist_strassenfeld(k, 13, 10));
    EXPECT_FALSE(ist_schienenfeld(k, 13, 10));
    FELD& kreuzung = k[feld_index(14, 10)];
    kreuzung.setze(feld_bits::wegtyp, 1);
    kreuzung.setze(feld_bits::wegteil, 17);
    EXPECT_TRUE(ist_schienenfeld(k, 14, 10)) << "a level crossing is a rail cell";
    EXPECT_TRUE(ist_strassenfeld(k, 14, 10));
}

// Which way kinds count as road, as rail, as a way at all and as one the
// player builds; 7 fits the cell's three bits but names no way.
TEST(Feld, Wegarten) {
    struct Fall {
        int32_t wegtyp;
        bool strasse, schiene, weg, baubar;
    };
    const Fall faelle[] = {
        {0, false, false, false, false},
        {WEGTYP_STADTSTRASSE, true, false, true, false},
        {WEGTYP_BUNDESSTRASSE, true, false, true, true},
        {WEGTYP_ASPHALTSTRASSE, true, false, true, true},
        {WEGTYP_SCHIENE, false, true, true, true},
        {WEGTYP_MONORAIL, false, true, true, true},
        {WEGTYP_SUPRALEITER, false, true, true, true},
        {7, false, false, false, false},
        {KEIN_FELD, false, false, false, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ist_strassenart(f.wegtyp), f.strasse) << f.wegtyp;
        EXPECT_EQ(ist_schienenart(f.wegtyp), f.schiene) << f.wegtyp;
        EXPECT_EQ(ist_wegart(f.wegtyp), f.weg) << f.wegtyp;
        EXPECT_EQ(ist_baubare_wegart(f.wegtyp), f.baubar) << f.wegtyp;
    }
}

}  // namespace
