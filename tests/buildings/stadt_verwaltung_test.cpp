// The town manager: founding answers, names from the names file, terminal
// names, and the towns' block of the level file byte for byte, with damaged
// blocks refused and the running towns left as they were.
#include "platform/format/datei_schreiber.h"
#include "buildings/stadt_fixture.h"

#include "gemeinsam/temp_ordner.h"
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

class Verwaltung : public StadtFixture {
protected:
    // Two grown towns and a third by hand, each with something to save.
    void drei_staedte() {
        d().stadtgroesse = 1;
        ASSERT_EQ(v().gruende_stadt(60, 60), 0);
        d().stadtgroesse = 2;
        ASSERT_EQ(v().gruende_stadt(160, 100), 1);
        v().staedte[1]->terminalzaehler = 5;
        v().staedte[1]->addiere_einfluss(150, 90, -7);
        STADT& dritte = gruende(5, 20, 200);
        std::strcpy(dritte.name, "Handstadt");
        stadtfeld(30, 210, 5, 12);
        dritte.berechne_einwohner_und_wertung();
    }
    static void u32_bei(std::vector<uint8_t>& b, size_t o, uint32_t w) { setze_le_u32(b.data() + o, w); }
};

TEST_F(Verwaltung, GruendenAntwortetMitSlotOderNummer) {
    d().stadtgroesse = 0;
    ASSERT_EQ(v().gruende_stadt(100, 100), 0);
    ASSERT_EQ(v().gruende_stadt(200, 200), 1);
    // On a cell of the second town: that town grows, the answer is its number.
    int32_t x = -1, y = -1;
    for (int32_t i = 187; i < 214 && x < 0; ++i)
        for (int32_t j = 187; j < 214 && x < 0; ++j)
            if (f(i, j).lies(feld_bits::stadtnum) == 2) x = i, y = j;
    ASSERT_GE(x, 0);
    const int32_t vorher = v().staedte[1]->stadt_einw;
    EXPECT_EQ(v().gruende_stadt(x, y), 2);
    EXPECT_GT(v().staedte[1]->stadt_einw, vorher);
    EXPECT_EQ(v().staedte[2], nullptr);
    // All slots taken: nothing is founded.
    for (int32_t s = 2; s < STADT_PLAETZE; ++s) v().staedte[s].reset(new STADT(s + 1, 0, 0));
    EXPECT_EQ(v().gruende_stadt(30, 30), -1);
}

TEST_F(Verwaltung, TerminalnamenNachDerNaechstenStadt) {
    char text[STADT_NAME_LAENGE];
    v().erzeuge_terminalname(10, 10, text);
    EXPECT_STREQ(text, "");
    STADT& a = gruende(1, 100, 100);
    STADT& b = gruende(2, 140, 100);
    std::strcpy(a.name, "Amselgrund");
    std::strcpy(b.name, "Birkenau");
    const char* erwartet[] = {"Amselgrund Nord",
                              "Amselgrund Ost",
                              "Amselgrund S\x1F"
                              "d",
                              "Amselgrund West",
                              "Amselgrund Mitte",
                              "Amselgrund Zentral",
                              "Amselgrund Wald",
                              "Amselgrund Vorder",
                              "Amselgrund Hinter",
                              "Amselgrund Berg",
                              "Amselgrund See",
                              "Amselgrund Neben",
                              "Amselgrund 1",
                              "Amselgrund 2"};
    for (const char* e : erwartet) {
        // (133, 113) lies 20 cells from both centres: the lower slot wins.
        v().erzeuge_terminalname(133, 113, text);
        EXPECT_STREQ(text, e);
    }
    v().erzeuge_terminalname(150, 113, text);
    EXPECT_STREQ(text, "Birkenau Nord");
    // A long town name is cut to the 34 characters of a terminal name.
    std::strcpy(b.name, "Ein sehr langer Stadtname von 34");
    b.terminalzaehler = 6;
    v().erzeuge_terminalname(150, 113, text);
    EXPECT_EQ(std::strlen(text), 34u);
    EXPECT_EQ(std::strncmp(text, "Ein sehr langer Stadtname von 34 W", 34), 0);
}

TEST_F(Verwaltung, NamensdateiWirdGelesen) {
    // Before any file the table holds names and every flag is free.
    EXPECT_STREQ(v().namen[0], "Ort 1");
    EXPECT_EQ(v().name_belegt[127], 0);
    const TEMP_ORDNER ordner("namen");
    d().pfade[3 * PFAD_DATEN + d().Installation] = ordner.string();
    d().stadtnamen_satz = 2;
    {
        std::ofstream aus(ordner / "Names3.txt", std::ios::binary);
        aus << "Kurzdorf\r\nEin Name weit ueber neunzehn Zeichen\r\nVorn`hinten\r\nLetzter\r\n";
    }
    v().name_belegt[0] = 1;
    v().lade_stadtnamen();
    std::filesystem::remove_all(ordner);
    EXPECT_STREQ(v().namen[0], "Kurzdorf");
    EXPECT_STREQ(v().namen[1], "Ein Name weit ueber");
    EXPECT_STREQ(v().namen[2], "Vorn");
    // Fewer than 128 lines: the rest hold the last name read.
    EXPECT_STREQ(v().namen[3], "Letzter");
    EXPECT_STREQ(v().namen[127], "Letzter");
    EXPECT_EQ(v().name_belegt[0], 0);
    // A file that cannot be opened changes nothing.
    d().stadtnamen_satz = 9;
    v().name_belegt[4] = 1;
    v().lade_stadtnamen();
    EXPECT_EQ(v().name_belegt[4], 1);
    EXPECT_STREQ(v().namen[0], "Kurzdorf");
}

TEST_F(Verwaltung, BlockHinUndZurueckByteFuerByte) {
    drei_staedte();
    const std::vector<uint8_t> bytes = speichere_block();
    ASSERT_EQ(bytes.size(), static_cast<size_t>(STADTBLOCK_KOPF + 4 + 3 * STADT_SATZ_BYTES));
    // The second town's record: number, origin twice, its zone change.
    const size_t zweite = STADTBLOCK_KOPF + 4 + STADT_SATZ_BYTES;
    EXPECT_EQ(bytes[zweite], 2);
    EXPECT_EQ(bytes[zweite + 4], bytes[zweite + 12]);
    const int32_t einw[3] = {v().staedte[0]->stadt_einw, v().staedte[1]->stadt_einw, 0};
    const int32_t wertung = v().staedte[1]->wertung;

    // Read alone, and with the towns the check read, which the reader takes
    // and counts on the map as it would count towns it read itself.
    for (const bool behalten : {false, true}) {
        SCOPED_TRACE(behalten ? "the check's towns" : "read alone");
        v().staedte[1]->wertung = 12345;  // recomputed when read
        v().staedte[0]->stadt_einw = -1;
        STAEDTE_VORAB vorab;
        ASSERT_TRUE(lade_block(bytes, nullptr, behalten ? &vorab : nullptr));
        for (const std::unique_ptr<STADT>& s : vorab.staedte) EXPECT_EQ(s, nullptr);
        EXPECT_FALSE(vorab.ganz);
        ASSERT_NE(v().staedte[0], nullptr);
        ASSERT_NE(v().staedte[1], nullptr);
        ASSERT_NE(v().staedte[4], nullptr);
        EXPECT_EQ(v().staedte[2], nullptr);
        EXPECT_EQ(v().staedte[0]->stadt_einw, einw[0]);
        EXPECT_EQ(v().staedte[1]->stadt_einw, einw[1]);
        EXPECT_EQ(v().staedte[1]->wertung, wertung);
        EXPECT_EQ(v().staedte[1]->terminalzaehler, 5);
        EXPECT_STREQ(v().staedte[4]->name, "Handstadt");
        EXPECT_EQ(v().staedte[4]->baustelle_x, -1);
        EXPECT_TRUE(speichere_block() == bytes);
    }
}

TEST_F(Verwaltung, BeschaedigteBloeckeWerdenAbgelehnt) {
    drei_staedte();
    const std::vector<uint8_t> gut = speichere_block();
    const size_t n_at = STADTBLOCK_KOPF;
    const size_t erste = STADTBLOCK_KOPF + 4;
    const size_t zweite = erste + STADT_SATZ_BYTES;
    struct Fall {
        const char* was;
        std::function<void(std::vector<uint8_t>&)> beschaedige;
    };
    const Fall faelle[] = {
        {"cut short", [&](std::vector<uint8_t>& b) { b.resize(b.size() - 1); }},
        {"count beyond the records", [&](std::vector<uint8_t>& b) { u32_bei(b, n_at, 4); }},
        {"count above 63", [&](std::vector<uint8_t>& b) { u32_bei(b, n_at, 64); }},
        {"town number 0", [&](std::vector<uint8_t>& b) { u32_bei(b, erste, 0); }},
        {"town number 64", [&](std::vector<uint8_t>& b) { u32_bei(b, erste, 64); }},
        {"town number twice", [&](std::vector<uint8_t>& b) { u32_bei(b, zweite, 1); }},
        {"name flag 2", [&](std::vector<uint8_t>& b) { u32_bei(b, 40, 2); }},
        {"last name flag all ones", [&](std::vector<uint8_t>& b) { u32_bei(b, 4 * (STADTNAMEN - 1), 0xFFFFFFFFu); }},
        {"origin far off the map", [&](std::vector<uint8_t>& b) { u32_bei(b, erste + 4, 5000); }},
        {"town origin far off", [&](std::vector<uint8_t>& b) { u32_bei(b, erste + 16, 0x80000000u); }},
        {"way piece 40 in the plan", [&](std::vector<uint8_t>& b) { u32_bei(b, erste + 28 + 4 * 100, 40); }},
        {"way piece 18, one past the last", [&](std::vector<uint8_t>& b) { u32_bei(b, erste + 28 + 4 * 728, 18); }},
        {"way piece -1", [&](std::vector<uint8_t>& b) { u32_bei(b, erste + 28, 0xFFFFFFFFu); }},
        {"zone below -1", [&](std::vector<uint8_t>& b) { u32_bei(b, erste + 2944 + 4 * 7, 0xFFFFFFFEu); }},
        {"zone one past the largest", [&](std::vector<uint8_t>& b) { u32_bei(b, erste + 2944 + 4 * 728, 1000001); }},
        {"name without end", [&](std::vector<uint8_t>& b) { std::memset(&b[erste + 5860], 'A', 35); }},
        {"negative terminal count", [&](std::vector<uint8_t>& b) { u32_bei(b, erste + 5895, 0xFFFFFFFFu); }},
    };
    const int32_t einw = v().staedte[0]->stadt_einw;
    for (const Fall& c : faelle) {
        std::vector<uint8_t> b = gut;
        c.beschaedige(b);
        bool geprueft = true;
        EXPECT_FALSE(lade_block(b, &geprueft)) << c.was;
        EXPECT_FALSE(geprueft) << c.was;
        // So does the check that keeps the towns it read.
        STAEDTE_VORAB vorab;
        EXPECT_FALSE(lade_block(b, nullptr, &vorab)) << c.was;
        EXPECT_FALSE(vorab.ganz) << c.was;
        // The running towns are untouched.
        ASSERT_NE(v().staedte[0], nullptr) << c.was;
        EXPECT_EQ(v().staedte[0]->stadt_einw, einw) << c.was;
        EXPECT_NE(v().staedte[4], nullptr) << c.was;
    }
    // The ends of the ranges are good: way piece 17, zones -1 and 1,000,000.
    std::vector<uint8_t> raender = gut;
    u32_bei(raender, erste + 28 + 4 * 5, 17);
    u32_bei(raender, erste + 2944 + 4 * 5, 0xFFFFFFFFu);
    u32_bei(raender, erste + 2944 + 4 * 6, 1000000);
    bool geprueft = false;
    EXPECT_TRUE(lade_block(raender, &geprueft));
    EXPECT_TRUE(geprueft);
    // An empty block is good and removes every town.
    std::vector<uint8_t> leer(gut.begin(), gut.begin() + STADTBLOCK_KOPF + 4);
    u32_bei(leer, n_at, 0);
    EXPECT_TRUE(lade_block(leer));
    for (const std::unique_ptr<STADT>& s : v().staedte) EXPECT_EQ(s, nullptr);
}

TEST_F(Verwaltung, LoescheAlleGibtNamenFrei) {
    drei_staedte();
    int32_t belegt = 0;
    for (int32_t f : v().name_belegt) belegt += f;
    EXPECT_EQ(belegt, 2);
    v().loesche_alle();
    for (int32_t f : v().name_belegt) EXPECT_EQ(f, 0);
    for (const std::unique_ptr<STADT>& s : v().staedte) EXPECT_EQ(s, nullptr);
    for (const FELD& z : d().karte) ASSERT_EQ(z.lies(feld_bits::stadtnum), 0u);
}

}  // namespace
