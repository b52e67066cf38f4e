// A running game for the level file and panel tests: the map view with its
// panel over a small hand-made world (roads with junctions, trees, every
// saved word set to something other than its default), a saves folder of
// its own, and the message boxes the game shows, recorded.
#pragma once
#include "platform/format/datei_leser.h"
#include "app/gegner.h"
#include "app/statistik.h"
#include "levels/leveldatei.h"
#include "mapview/kartenansicht_fixture.h"
#include "panel/haupt_dialog.h"
#include "tracks/wege_netz.h"

#include "gemeinsam/bytes_hilfe.h"

#include "gemeinsam/temp_ordner.h"
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

// Records every box and answers from a queue (cancel when it is empty).
class BOX_BACKEND : public HEADLESS_BACKEND {
public:
    // Records the box before it chooses an answer, so a box is counted even when no answer was
    // queued.
    int nachrichtenbox(const std::string& text_utf8, const std::string& titel_utf8, UINT stil) override {
        boxen.push_back(titel_utf8 + ": " + text_utf8);
        // The low four bits of the style name the button set. A box with only an OK button gets
        // IDOK; one that offers a retry gets IDCANCEL, which ends a retry loop once the queue has
        // run out.
        if (antworten.empty()) return (stil & 0xF) == MB_OK ? IDOK : IDCANCEL;
        const int a = antworten.front();
        antworten.erase(antworten.begin());
        return a;
    }
    std::vector<std::string> boxen;
    // Used up from the front, one answer for each box.
    std::vector<int> antworten;
};

using BYTES = std::vector<uint8_t>;

// A file that cannot be opened gives an empty vector, just as an empty file does.
inline BYTES lies_datei(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Truncates first: the tests write one name again for case after case, and a shorter content must
// not keep the tail of a longer one.
inline void schreibe_datei(const std::filesystem::path& p, const BYTES& b) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Offsets of the sections that follow the variable blocks, found by the
// first pass itself.
struct LEVEL_ABSCHNITTE {
    // Byte offsets from the start of the file; ende lies one past the last byte, so it equals the
    // size of a complete file.
    size_t netz, kasse, jahreszeit, gebaeude, fahrzeuge, staedte, datum, ansicht, rotation, farbe, namen, ereignis,
        statistik, ziele, news, ereignis_zahl, ereignisse, gegner, gegnerwerte, lesezeichen, schalter, viertelmonat,
        ende;
};

// Sections of variable length take their place from the ranges the check fills in; those of fixed
// size are reached by adding sizes to the section before. A refused file is recorded as a failure,
// but the offsets are still computed.
inline LEVEL_ABSCHNITTE finde_abschnitte(const BYTES& b) {
    LEVEL_INHALT n;
    std::string grund;
    LEVEL_PRUEFUNG p;
    EXPECT_TRUE(pruefe_leveldatei(b.data(), b.size(), p, n, grund)) << grund;
    LEVEL_ABSCHNITTE a{};
    a.netz = n.netz.anfang;
    a.kasse = n.netz.anfang + n.netz.laenge;
    // Four companies' cash at 8 bytes each.
    a.jahreszeit = a.kasse + 32;
    a.gebaeude = n.gebaeude.anfang;
    a.fahrzeuge = n.fahrzeuge.anfang;
    a.staedte = n.staedte.anfang;
    a.datum = n.staedte.anfang + n.staedte.laenge;
    a.ansicht = a.datum + 12;
    // Two doubles for the origin and a 4-byte zoom: 16 + 4.
    a.rotation = a.ansicht + 20;
    a.farbe = a.rotation + 4;
    a.namen = a.farbe + 1;
    // Four names of 35 bytes each, so the second company's name starts at namen + 35.
    a.ereignis = a.namen + 140;
    a.statistik = a.ereignis + 2;
    a.ziele = a.statistik + STATISTIK::GROESSE;
    a.news = a.ziele + SPIELZIEL::GROESSE;
    a.ereignis_zahl = a.news + 8;
    a.ereignisse = a.ereignis_zahl + 4;
    a.gegner = a.ereignisse + EREIGNIS_PLAETZE * EREIGNIS_GROESSE;
    a.gegnerwerte = n.gegner[2].anfang + n.gegner[2].laenge;
    // One word for the rival whose turn it is, then two for each of the three rivals: 4 + 3 * 8.
    a.lesezeichen = a.gegnerwerte + 28;
    a.schalter = a.lesezeichen + 80;
    a.viertelmonat = a.schalter + 24;
    a.ende = a.viertelmonat + 4;
    return a;
}

class LevelFixture : public KartenansichtFixture {
protected:
    void SetUp() override {
        KartenansichtFixture::SetUp();
        oeffne_ansicht(640, 480, true);
        setze_backend(&boxen_, 640, 480);
        // The folder table holds three install modes for each kind, at 3 * kind + mode. This fills
        // mode 0, which the next line selects, so saves land in the test's own folder.
        spiel_daten->pfade[3 * PFAD_BEWERB] = ordner_.string();
        spiel_daten->Installation = 0;
        ASSERT_NE(haupt_dialog, nullptr);
    }
    void TearDown() override { KartenansichtFixture::TearDown(); }

    std::string pfad(const std::string& name) const { return (ordner_ / name).string(); }
    HAUPTDIALOG& panel() { return *haupt_dialog; }

    // A game whose every saved word differs from its default.
    void fuelle_spielstand() {
        SPIEL_DATEN& d = *spiel_daten;
        flache_welt(2);
        for (int32_t i = 0; i < 40; ++i) f(60 + i, 70 + (i * 7) % 30).setze(feld_bits::baum, 1);
        // Roads laid as a drag lays them, so that their junctions become nodes.
        spiel_feld->werkzeug = WERKZEUG_STRASSE;
        // Start and end of each road. The second crosses the first at 20,10, the third crosses the
        // second at 20,25, and the fourth begins where the first ends.
        const int32_t strecken[][4] = {{10, 10, 40, 10}, {20, 5, 20, 30}, {15, 25, 35, 25}, {40, 10, 40, 40}};
        for (const auto& s : strecken)
            if (wege_netz->suche_strassenweg(s[0], s[1], s[2], s[3]) == 1)
                wege_netz->baue_strasse(s[0], s[1], s[2], s[3]);
        spiel_feld->werkzeug = WERKZEUG_ZEIGER;
        // Roads whose route search fails are skipped above, so this catches a world without nodes.
        // A failure here leaves only this function, not the calling test.
        ASSERT_GT(wege_netz->knotenzahl(), 0);
        for (int32_t i = 0; i < 6; ++i) d.gebaeude_zaehler[i] = 3 + i;
        d.punkte_prozent = 42;
        // Wider than 32 bits, so both halves of the stored amount carry a value.
        d.kasse[0] = 12'345'678'901'234LL;
        d.kasse[1] = -5;
        d.kasse[2] = 700000;
        d.kasse[3] = 1;
        // Stands in the file as 30; the load turns it back into 2.
        d.jahreszeit = 2;
        d.woche = 2;
        d.monat = 7;
        d.jahr = 1975;
        d.rotation = 1;
        spiel_feld->zoom = 2;
        spiel_feld->setze_ursprung_auf(100, 90);
        spiel_feld->setze_scrollbereiche();
        d.firmenfarbe[0] = 2;
        std::strcpy(d.firmenname[0], "Testfirma");
        std::strcpy(d.firmenname[1], "Gegner Eins");
        d.ereignis = 3;
        d.ereignis_pause = 4;
        std::memset(&statistik_daten, 0, sizeof statistik_daten);
        statistik_daten.fahrtkosten[2][1] = 4711;
        statistik_daten.punkte_monate[0][12] = 17;
        statistik_daten.kredit[0] = 250000;
        statistik_daten.kredit[2] = 1;
        spielziel_daten.startkapital = 123456;
        spielziel_daten.ziele[3] = 7;
        d.letzte_produktnews = 5;
        d.letzte_fahrzeugnews = 6;
        d.ereignisse[0].erstes_jahr = 1960;
        d.ereignisse[30].erstes_jahr = 1999;
        d.ereignisse[30].produkt[0] = 12;
        for (int32_t k = 0; k < 3; ++k) {
            // A different value for each rival, so that records stored in the wrong order show up.
            d.gegner[k]->zustand = 900 + k;
            d.gegner[k]->stichjahr = 2040 + k;
            d.gegner[k]->restwert = 80 + k;
        }
        d.gegner_am_zug = 2;
        for (int32_t i = 0; i < 10; ++i) d.lesezeichen[i] = i < 3 ? LESEZEICHEN{10 * i, 255 - i} : LESEZEICHEN{-1, -1};
        // The six switches alternate, so two neighbours swapped in the file would be noticed.
        d.Gitternetz = 1;
        d.Baeume = 0;
        d.Stadtgebaeude = 1;
        d.Stadtname = 0;
        d.Gebaeudenamen = 1;
        d.Produktion = 0;
    }

    // The running game as the writer sees it.
    BYTES spielstand() {
        // Each call overwrites zustand.lvl and leaves it there; tests load that same file
        // afterwards.
        const std::string p = pfad("zustand.lvl");
        EXPECT_EQ(panel().speichere_level(p.c_str()), 1);
        return lies_datei(p);
    }

    // The backend is set by this member's address; as a member it outlives TearDown.
    BOX_BACKEND boxen_;
    TEMP_ORDNER ordner_{"level"};
};
