// The level file through the panel's writer and readers: a save and a load
// give the same game, every section stands at its place, older files load
// with their defaults, and a damaged file or a failed save changes nothing.
#include "levels/level_fixture.h"
#include "levels/level_namen.h"
#include "platform/format/sichere_datei.h"
#include "platform/system.h"
#include "vehicles/fahrzeug_liste.h"

#include "gemeinsam/beschaedigte_mission.h"
#include "gemeinsam/box_pruefung.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <filesystem>
#include <mutex>
#include <csignal>
#include <cstring>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The text of the box of a refused level file at `datei` (its real path).
std::string beschaedigt_box(const std::string& datei) {
    return box_mit_pfad(
        "Die Leveldatei ist besch\xE4"
        "digt und wurde nicht geladen:",
        datei);
}

// The box of a failed save of the file at `datei` (its real path), as the
// player reads it: the reason in the game's text, the lines broken to fit.
std::string speicherbox(const std::string& datei, const std::string& grund) {
    return "Der Montanor: " + schreibfehler_box("Der Spielstand konnte nicht gespeichert werden", datei, grund);
}

}  // namespace

class LevelDatei : public LevelFixture {};

TEST_F(LevelDatei, SpeichernLadenSpeichernGibtDieselbeDatei) {
    fuelle_spielstand();
    const BYTES a = spielstand();
    const LEVEL_ABSCHNITTE s = finde_abschnitte(a);
    ASSERT_EQ(s.ende, a.size());

    ASSERT_EQ(panel().lade_level(pfad("zustand.lvl").c_str()), 1);
    EXPECT_TRUE(boxen_.boxen.empty());
    const BYTES b = spielstand();
    ASSERT_EQ(b.size(), a.size());
    // Only the news words differ (a load leaves no news to reopen), and the
    // cells' redraw marks, which say what the view has drawn since.
    const auto gleich_bis_auf_news = [&s](const BYTES& x, const BYTES& y) {
        for (size_t i = 0; i < x.size(); ++i) {
            if (i >= s.news && i < s.news + 8) continue;
            const bool redraw_byte = i >= 32 && i < s.netz && (i - 32) % 12 == 2;
            const uint8_t maske = redraw_byte ? 0xFE : 0xFF;
            if ((x[i] & maske) != (y[i] & maske)) {
                ADD_FAILURE() << "byte " << i;
                return;
            }
        }
    };
    gleich_bis_auf_news(a, b);
    EXPECT_EQ(i32_bei(b, s.news), -1);
    EXPECT_EQ(i32_bei(b, s.news + 4), -1);

    ASSERT_EQ(panel().lade_level(pfad("zustand.lvl").c_str()), 1);
    const BYTES c = spielstand();
    ASSERT_EQ(c.size(), a.size());
    gleich_bis_auf_news(a, c);
}

TEST_F(LevelDatei, JederAbschnittAnSeinerStelle) {
    fuelle_spielstand();
    const BYTES a = spielstand();
    const LEVEL_ABSCHNITTE s = finde_abschnitte(a);
    const SPIEL_DATEN& d = *spiel_daten;
    EXPECT_EQ(i32_bei(a, 0), MODUS_FREIES_SPIEL);
    EXPECT_EQ(i32_bei(a, 4), 3);
    EXPECT_EQ(i32_bei(a, 24), 8);
    EXPECT_EQ(i32_bei(a, 28), 42);
    EXPECT_EQ(std::memcmp(a.data() + 32, d.karte, sizeof d.karte), 0);
    EXPECT_EQ(s.netz, 786464u);
    EXPECT_EQ(static_cast<int32_t>(i32_bei(a, s.netz)), wege_netz->knotenzahl());
    EXPECT_EQ(i32_bei(a, s.kasse), static_cast<int32_t>(d.kasse[0] & 0xFFFFFFFF));
    EXPECT_EQ(i32_bei(a, s.kasse + 4), static_cast<int32_t>(d.kasse[0] >> 32));
    EXPECT_EQ(i32_bei(a, s.jahreszeit), 30);
    EXPECT_EQ(s.gebaeude, s.jahreszeit + 4);
    EXPECT_EQ(i32_bei(a, s.gebaeude), 0);
    EXPECT_EQ(i32_bei(a, s.fahrzeuge), 0);
    EXPECT_EQ(i32_bei(a, s.datum), 2);
    EXPECT_EQ(i32_bei(a, s.datum + 4), 7);
    EXPECT_EQ(i32_bei(a, s.datum + 8), 1975);
    double x = 0;
    std::memcpy(&x, a.data() + s.ansicht, 8);
    EXPECT_EQ(x, spiel_feld->ursprung_u);
    EXPECT_EQ(i32_bei(a, s.ansicht + 16), 2);
    EXPECT_EQ(i32_bei(a, s.rotation), 1);
    EXPECT_EQ(a[s.farbe], 2);
    EXPECT_STREQ(reinterpret_cast<const char*>(a.data() + s.namen), "Testfirma");
    EXPECT_STREQ(reinterpret_cast<const char*>(a.data() + s.namen + 35), "Gegner Eins");
    EXPECT_EQ(a[s.ereignis], 3);
    EXPECT_EQ(a[s.ereignis + 1], 4);
    EXPECT_EQ(i32_bei(a, s.ziele - 16), 250000);  // the player's loan, then the rivals' flags
    EXPECT_EQ(i32_bei(a, s.ziele - 8), 1);
    EXPECT_EQ(i32_bei(a, s.ziele), 123456);
    EXPECT_EQ(i32_bei(a, s.news), 5);
    EXPECT_EQ(i32_bei(a, s.news + 4), 6);
    EXPECT_EQ(i32_bei(a, s.ereignis_zahl), 40);
    EXPECT_EQ(i32_bei(a, s.ereignisse), 1960);
    EXPECT_EQ(i32_bei(a, s.ereignisse + 30 * EREIGNIS_GROESSE), 1999);
    EXPECT_EQ(i32_bei(a, s.gegnerwerte), 2);
    EXPECT_EQ(i32_bei(a, s.gegnerwerte + 4), 2040);
    EXPECT_EQ(i32_bei(a, s.gegnerwerte + 24), 82);
    EXPECT_EQ(i32_bei(a, s.lesezeichen + 8), 10);
    EXPECT_EQ(i32_bei(a, s.lesezeichen + 12), 254);
    EXPECT_EQ(i32_bei(a, s.lesezeichen + 24), -1);
    const int32_t schalter[6] = {1, 0, 1, 0, 1, 0};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(i32_bei(a, s.schalter + 4 * i), schalter[i]) << i;
}

TEST_F(LevelDatei, GeladenIstDasSpielWieGespeichert) {
    fuelle_spielstand();
    SPIEL_DATEN& d = *spiel_daten;
    const int64_t kasse = d.kasse[0];
    const double u = spiel_feld->ursprung_u, v = spiel_feld->ursprung_v;
    const BYTES a = spielstand();
    // A different game in between.
    flache_welt();
    d.kasse[0] = 1;
    spiel_daten->jahr = 2001;
    spiel_daten->rotation = 3;
    spiel_feld->zoom = 1;
    letzte_fahrzeug_id = 57;
    ASSERT_EQ(panel().lade_level(pfad("zustand.lvl").c_str()), 1);
    // The level holds no vehicle: the next one gets id 1 again.
    EXPECT_EQ(letzte_fahrzeug_id, 0);
    EXPECT_EQ(d.kasse[0], kasse);
    EXPECT_EQ(d.kasse_angezeigt[0], kasse);
    EXPECT_EQ(d.jahr, 1975);
    EXPECT_EQ(d.monat, 7);
    EXPECT_EQ(d.rotation, 1);
    EXPECT_EQ(spiel_feld->zoom, 2);
    EXPECT_DOUBLE_EQ(spiel_feld->ursprung_u, u);
    EXPECT_DOUBLE_EQ(spiel_feld->ursprung_v, v);
    EXPECT_EQ(d.jahreszeit, 2);
    for (int32_t k = 1; k < 4; ++k) EXPECT_EQ(d.firmenfarbe[k], (2 + k) % 4);
    EXPECT_EQ(d.gegner[1]->stichjahr, 2041);
    EXPECT_EQ(d.gegner[2]->zustand, 902);
    EXPECT_EQ(d.Baeume, 0);
    EXPECT_EQ(d.lesezeichen[2].y, 253);
    EXPECT_EQ(statistik_daten.fahrtkosten[2][1], 4711);
    EXPECT_EQ(d.letzte_produktnews, -1);
    EXPECT_EQ(d.weg_auswahl, 2);
    EXPECT_EQ(d.gebaeude_auswahl, -1);
    // The map as stored, but for the redraw marks the view keeps in it.
    int32_t abweichend = 0;
    for (int32_t i = 0; i < KARTE_ZELLEN; ++i) {
        FELD gespeichert;
        std::memcpy(gespeichert.bytes, a.data() + 32 + 12 * i, 12);
        gespeichert.setze(feld_bits::feldchange, d.karte[i].lies(feld_bits::feldchange));
        if (std::memcmp(gespeichert.bytes, d.karte[i].bytes, 12) != 0) ++abweichend;
    }
    EXPECT_EQ(abweichend, 0);
    EXPECT_NE(f(20, 10).lies(feld_bits::wegtyp), 0u);
}

TEST_F(LevelDatei, FahrzeugmarkenGehenBeimLadenAufJedemFeld) {
    fuelle_spielstand();
    // Cells at each of the four places of a step of the copy, the map's last among them.
    const int32_t felder[][2] = {{0, 0}, {0, 1}, {128, 40}, {254, 254}, {255, 3}, {3, 255}, {255, 255}};
    for (const auto& z : felder) {
        f(z[0], z[1]).setze(feld_bits::belegt, 3);
        f(z[0], z[1]).setze(feld_bits::tunnel_belegt, 1);
        f(z[0], z[1]).setze(feld_bits::gebaude_change, 1);
    }
    spielstand();
    ASSERT_EQ(panel().lade_level(pfad("zustand.lvl").c_str()), 1);
    for (const auto& z : felder) {
        EXPECT_EQ(f(z[0], z[1]).lies(feld_bits::belegt), 0u) << z[0] << "," << z[1];
        EXPECT_EQ(f(z[0], z[1]).lies(feld_bits::tunnel_belegt), 0u) << z[0] << "," << z[1];
        EXPECT_EQ(f(z[0], z[1]).lies(feld_bits::gebaude_change), 0u) << z[0] << "," << z[1];
    }
}

TEST_F(LevelDatei, AeltereKuerzereDateienLadenMitIhrenVorgaben) {
    fuelle_spielstand();
    const BYTES a = spielstand();
    const LEVEL_ABSCHNITTE s = finde_abschnitte(a);
    struct Fall {
        const char* was;
        std::function<BYTES()> datei;
        std::function<void()> pruefe;
    };
    SPIEL_DATEN& d = *spiel_daten;
    const auto bis = [&](size_t ende) { return BYTES(a.begin(), a.begin() + static_cast<long>(ende)); };
    const Fall faelle[] = {
        {"endet vor der Statistik", [&] { return bis(s.statistik); },
         [&] {
             EXPECT_EQ(statistik_daten.fahrtkosten[2][1], 0);
             EXPECT_EQ(spielziel_daten.startkapital, 300000);
             EXPECT_EQ(d.gegner[0]->zustand, 1000);
             EXPECT_EQ(d.gegner[0]->stichjahr, 2060);
             EXPECT_EQ(d.lesezeichen[0].x, -1);
             EXPECT_EQ(d.Baeume, 7);
         }},
        {"endet vor dem Spielziel", [&] { return bis(s.ziele); },
         [&] {
             EXPECT_EQ(statistik_daten.fahrtkosten[2][1], 4711);
             EXPECT_EQ(spielziel_daten.startkapital, 300000);
         }},
        {"endet nach den Ereignissen", [&] { return bis(s.gegner); },
         [&] {
             EXPECT_EQ(spielziel_daten.startkapital, 123456);
             EXPECT_EQ(d.ereignisse[30].erstes_jahr, 1999);
             EXPECT_EQ(d.gegner[2]->zustand, 1000);
             EXPECT_EQ(d.gegner[2]->restwert, 100);
             EXPECT_EQ(d.lesezeichen[1].x, -1);
         }},
        {"endet vor den Anzeigeschaltern", [&] { return bis(s.schalter); },
         [&] {
             EXPECT_EQ(d.gegner[2]->zustand, 902);
             EXPECT_EQ(d.gegner[2]->stichjahr, 2060);
             EXPECT_EQ(d.gegner[2]->restwert, 100);
             EXPECT_EQ(d.gegner_am_zug, 2);
             EXPECT_EQ(d.lesezeichen[1].x, -1);
             EXPECT_EQ(d.Baeume, 7);
         }},
        {"alter Ereignisteil ohne Zahl, 27 Saetze",
         [&] {
             BYTES b = bis(s.ereignis_zahl);
             b.insert(b.end(), a.begin() + static_cast<long>(s.ereignisse),
                      a.begin() + static_cast<long>(s.ereignisse + 27 * EREIGNIS_GROESSE));
             return b;
         },
         [&] { EXPECT_EQ(d.ereignisse[0].erstes_jahr, 1960); }},
        {"alter Ereignisteil ohne Zahl, 5 Saetze",
         [&] {
             BYTES b = bis(s.ereignis_zahl);
             b.insert(b.end(), a.begin() + static_cast<long>(s.ereignisse),
                      a.begin() + static_cast<long>(s.ereignisse + 5 * EREIGNIS_GROESSE));
             return b;
         },
         [&] { EXPECT_EQ(d.ereignis, 3); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        schreibe_datei(pfad("alt.lvl"), f.datei());
        d.Baeume = 7;  // a switch value the file would not hold
        for (int32_t k = 0; k < 3; ++k) d.gegner[k]->zustand = 55;
        ASSERT_EQ(panel().lade_level(pfad("alt.lvl").c_str()), 1);
        EXPECT_TRUE(boxen_.boxen.empty());
        f.pruefe();
    }
}

// The file ends with how far the quarter month had run, as the game's clock
// says when it saves: the time paused left out, a quarter month that a
// pop-up holds past its end a whole one, nothing in the editor. The first
// pass gives it back; a file that ends before it is an older one and gives
// none, and one that holds more than a quarter month, or less than nothing,
// is refused.
TEST_F(LevelDatei, DerLaufDesViertelmonatsSchliesstDieDatei) {
    fuelle_spielstand();
    SPIEL_DATEN& d = *spiel_daten;
    const auto lauf = [&d](uint32_t ms) { d.setze_viertelmonat(ms, timeGetTime()); };
    const auto pause = [&d] { d.schalte_pause(timeGetTime()); };
    struct Fall {
        const char* was;
        std::function<void()> stelle;
        uint32_t gelaufen;
    };
    const Fall faelle[] = {
        {"9 s gelaufen", [&] { lauf(9000); }, 9000},
        {"eben getickt", [&] { lauf(0); }, 0},
        {"eine Millisekunde vor dem Tick", [&] { lauf(VIERTELMONAT_MS); }, VIERTELMONAT_MS},
        {"4 s gelaufen, dann 30 s pausiert",
         [&] {
             lauf(4000);
             pause();
             boxen_.stelle_uhr_vor(30000);
         },
         4000},
        {"nach der Pause 2 s weiter",
         [&] {
             pause();
             boxen_.stelle_uhr_vor(2000);
         },
         6000},
        {"von einem Pop-up 20 s ueber sein Ende gehalten",
         [&] {
             lauf(9000);
             boxen_.stelle_uhr_vor(26000);
         },
         VIERTELMONAT_MS},
        // A level stored in the editor starts a new game.
        {"im Editor",
         [&] {
             lauf(9000);
             d.spielmodus = MODUS_EDITOR;
         },
         0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        f.stelle();
        const BYTES a = spielstand();
        const LEVEL_ABSCHNITTE s = finde_abschnitte(a);
        ASSERT_EQ(s.ende, a.size());
        EXPECT_EQ(u32_bei(a, s.viertelmonat), f.gelaufen);
        LEVEL_INHALT n;
        std::string grund;
        ASSERT_TRUE(pruefe_leveldatei(a.data(), a.size(), level_pruefung(false), n, grund)) << grund;
        EXPECT_EQ(n.viertelmonat_gelaufen, f.gelaufen);
    }

    d.spielmodus = MODUS_FREIES_SPIEL;
    lauf(9000);
    const BYTES a = spielstand();
    const LEVEL_ABSCHNITTE s = finde_abschnitte(a);
    struct Datei {
        const char* was;
        std::function<void(BYTES&)> aendere;
        const char* grund;  // empty: taken
        uint32_t gelaufen;
    };
    const Datei dateien[] = {
        {"aeltere Datei, endet nach den Anzeigeschaltern", [&](BYTES& b) { b.resize(s.viertelmonat); }, "", 0},
        {"ganzer Viertelmonat", [&](BYTES& b) { setze_i32_bei(b, s.viertelmonat, 15000); }, "", 15000},
        {"Viertelmonat und eine Millisekunde", [&](BYTES& b) { setze_i32_bei(b, s.viertelmonat, 15001); },
         "Lauf des Viertelmonats ausserhalb 0..15000 ms", 0},
        {"-1", [&](BYTES& b) { setze_i32_bei(b, s.viertelmonat, -1); }, "Lauf des Viertelmonats ausserhalb 0..15000 ms",
         0},
        {"2^31 - 1", [&](BYTES& b) { setze_i32_bei(b, s.viertelmonat, INT32_MAX); },
         "Lauf des Viertelmonats ausserhalb 0..15000 ms", 0},
        {"halb", [&](BYTES& b) { b.resize(s.viertelmonat + 2); }, "Lauf des Viertelmonats unvollst\xE4ndig", 0},
        {"ein Byte danach", [](BYTES& b) { b.push_back(0); }, "Daten nach dem letzten Abschnitt", 0},
    };
    for (const Datei& f : dateien) {
        SCOPED_TRACE(f.was);
        BYTES b = a;
        f.aendere(b);
        LEVEL_INHALT n;
        std::string grund;
        EXPECT_EQ(pruefe_leveldatei(b.data(), b.size(), level_pruefung(false), n, grund), *f.grund == '\0');
        EXPECT_EQ(grund, f.grund);
        if (*f.grund == '\0') {
            EXPECT_EQ(n.viertelmonat_gelaufen, f.gelaufen);
        }
    }
}

TEST_F(LevelDatei, BeschaedigteDateienWerdenAbgelehntUndDasSpielBleibt) {
    fuelle_spielstand();
    const BYTES a = spielstand();
    const LEVEL_ABSCHNITTE s = finde_abschnitte(a);
    const size_t zelle = 32 + 12 * static_cast<size_t>(feld_index(50, 50));
    struct Fall {
        const char* was;
        std::function<void(BYTES&)> beschaedige;
    };
    const auto kuerze = [](size_t laenge) { return [laenge](BYTES& b) { b.resize(laenge); }; };
    const auto wert = [](size_t o, int32_t v) { return [o, v](BYTES& b) { setze_i32_bei(b, o, v); }; };
    const auto byte = [](size_t o, uint8_t v) { return [o, v](BYTES& b) { b[o] = v; }; };
    const Fall faelle[] = {
        {"leer", kuerze(0)},
        {"im Spielmodus", kuerze(2)},
        {"in den Zaehlern", kuerze(10)},
        {"in der Karte", kuerze(1000)},
        {"in der Knotenzahl", kuerze(s.netz + 2)},
        {"in einem Knoten", kuerze(s.netz + 20)},
        {"in der Kasse", kuerze(s.kasse + 12)},
        {"in der Jahreszeit", kuerze(s.jahreszeit + 2)},
        {"im Gebaeudeblock", kuerze(s.gebaeude + 3)},
        {"im Fahrzeugblock", kuerze(s.fahrzeuge + 1)},
        {"im Stadtblock", kuerze(s.staedte + 100)},
        {"im Datum", kuerze(s.datum + 6)},
        {"in der Ansicht", kuerze(s.ansicht + 10)},
        {"in der Drehung", kuerze(s.rotation + 1)},
        {"vor der Farbe", kuerze(s.farbe)},
        {"in den Namen", kuerze(s.namen + 40)},
        {"im Ereignis", kuerze(s.ereignis + 1)},
        {"in der Statistik", kuerze(s.statistik + 100)},
        {"im Spielziel", kuerze(s.ziele + 40)},
        {"vor den Nachrichten", kuerze(s.news)},
        {"in den Nachrichten", kuerze(s.news + 4)},
        {"in der Ereigniszahl", kuerze(s.ereignis_zahl + 2)},
        {"in den Ereignissen", kuerze(s.ereignisse + 100)},
        {"in den Gegnern", kuerze(s.gegner + 50)},
        {"in den Gegnerwerten", kuerze(s.gegnerwerte + 10)},
        {"in den Lesezeichen", kuerze(s.lesezeichen + 20)},
        {"in den Schaltern", kuerze(s.schalter + 10)},
        {"Spielmodus 0", wert(0, 0)},
        {"Spielmodus 5", wert(0, 5)},
        {"Gebaeudezaehler 2^31 - 1", wert(4, INT32_MAX)},
        {"Gebaeudezaehler -1025", wert(8, -1025)},
        {"Wegart 7", [zelle](BYTES& b) { b[zelle + 2] = static_cast<uint8_t>(b[zelle + 2] | 0x0E); }},
        {"Knotennummer ohne Knoten",
         [zelle](BYTES& b) {
             b[zelle + 10] = 0xFF;
             b[zelle + 11] = 0x0F;
         }},
        {"Gebaeudefeld ohne Nummer",
         [zelle](BYTES& b) {
             b[zelle + 5] |= 0x40;
             b[zelle + 8] = 0;
             b[zelle + 9] = 0;
         }},
        {"Knotenzahl zu gross", wert(s.netz, 5000)},
        {"Knotenzahl groesser als die Datei", wert(s.netz, 4000)},
        {"Knotennummer 0", wert(s.netz + 4, 0)},
        {"Jahreszeit 28", wert(s.jahreszeit, 28)},
        {"Jahreszeit 32", wert(s.jahreszeit, 32)},
        {"Jahreszeit -2^31", wert(s.jahreszeit, INT32_MIN)},
        {"Gebaeudezahl ohne Gebaeude", wert(s.gebaeude, 2)},
        {"Fahrzeugzahl zu gross", wert(s.fahrzeuge, 1 << 30)},
        {"unbekannte Fahrzeugart",
         [&s](BYTES& b) {
             setze_i32_bei(b, s.fahrzeuge, 1);
             const uint8_t typ[4] = {9, 0, 0, 0};
             b.insert(b.begin() + static_cast<long>(s.fahrzeuge + 4), typ, typ + 4);
         }},
        {"Fahrzeugart ohne Klasse",
         [&s](BYTES& b) {
             setze_i32_bei(b, s.fahrzeuge, 1);
             BYTES satz(200, 0);
             satz[0] = 1;
             b.insert(b.begin() + static_cast<long>(s.fahrzeuge + 4), satz.begin(), satz.end());
         }},
        {"Woche 4", wert(s.datum, 4)},
        {"Monat 12", wert(s.datum + 4, 12)},
        {"Monat -1", wert(s.datum + 4, -1)},
        {"Jahr 1899", wert(s.datum + 8, 1899)},
        {"Jahr 2201", wert(s.datum + 8, 2201)},
        {"Jahr -2000000000", wert(s.datum + 8, -2000000000)},
        {"Zoom 3", wert(s.ansicht + 16, 3)},
        {"Drehung 4", wert(s.rotation, 4)},
        {"Ansicht weit draussen",
         [&s](BYTES& b) {
             const double x = 1e9;
             std::memcpy(b.data() + s.ansicht, &x, 8);
         }},
        {"Ansicht keine Zahl",
         [&s](BYTES& b) {
             const double x = std::nan("");
             std::memcpy(b.data() + s.ansicht + 8, &x, 8);
         }},
        {"Firmenfarbe 4", byte(s.farbe, 4)},
        {"Name ohne Ende", [&s](BYTES& b) { std::memset(b.data() + s.namen + 70, 'x', 35); }},
        {"laufendes Ereignis 99", byte(s.ereignis, 99)},
        {"laufendes Ereignis -3", byte(s.ereignis, 0xFD)},
        {"41 Ereignisse", wert(s.ereignis_zahl, 41)},
        {"Ereignis mit Produkt 44", byte(s.ereignisse + 30 * EREIGNIS_GROESSE + 4, 44)},
        {"Gegner mit Firmennummer 7", wert(s.gegner + 20, 7)},
        {"Gegnerzug 4", wert(s.gegnerwerte, 4)},
        {"Gegnerzug -2", wert(s.gegnerwerte, -2)},
        {"Lesezeichen 256", wert(s.lesezeichen + 4, 256)},
        {"Lesezeichen -5", wert(s.lesezeichen, -5)},
        {"Schalter 2", wert(s.schalter + 8, 2)},
        {"im Viertelmonat", kuerze(s.viertelmonat + 3)},
        {"Viertelmonat 15001", wert(s.viertelmonat, 15001)},
        {"Viertelmonat -2^31", wert(s.viertelmonat, INT32_MIN)},
        // How far the quarter month had run ends the file; nothing may follow it.
        {"ein Byte danach", [](BYTES& b) { b.push_back(0); }},
        {"4096 Zufallsbytes danach",
         [](BYTES& b) {
             uint32_t z = 12345;
             for (int32_t i = 0; i < 4096; ++i) {
                 z = z * 1103515245u + 12345u;
                 b.push_back(static_cast<uint8_t>(z >> 24));
             }
         }},
        {"die Datei zweimal", [a](BYTES& b) { b.insert(b.end(), a.begin(), a.end()); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        BYTES b = a;
        f.beschaedige(b);
        schreibe_datei(pfad("kaputt.lvl"), b);
        boxen_.boxen.clear();
        EXPECT_EQ(panel().lade_level(pfad("kaputt.lvl").c_str()), 0);
        ASSERT_EQ(boxen_.boxen.size(), 1u);
        EXPECT_EQ(boxen_.boxen[0], "Der Montanor: " + beschaedigt_box(pfad("kaputt.lvl")));
        boxen_.boxen.clear();
        EXPECT_EQ(spielstand(), a);
    }
}

// Every field of a map cell whose range is narrower than its bits is
// checked, and so is the word of bytes 8-9 by what its flags say it holds;
// a value at the edge of its range, and what the game itself leaves (a node
// mark without a number when no id was left), loads.
TEST_F(LevelDatei, KartenfelderNurInIhrenBereichen) {
    fuelle_spielstand();
    const BYTES a = spielstand();
    const auto zelle = [](int32_t x, int32_t y) {
        return static_cast<size_t>(LEVEL_VERSATZ_KARTE) + sizeof(FELD) * static_cast<size_t>(feld_index(x, y));
    };
    size_t knoten = 0;
    for (int32_t i = 0; i < KARTE_ZELLEN && knoten == 0; ++i)
        if (spiel_daten->karte[i].lies(feld_bits::knoten) && spiel_daten->karte[i].knotennummer() != 0)
            knoten = zelle(i >> 8, i & 0xFF);
    ASSERT_NE(knoten, 0u);
    const size_t frei = zelle(50, 50);
    using AENDERUNG = std::function<void(BYTES&)>;
    const auto bits = [](size_t o, uint8_t maske, uint8_t wert) {
        return [o, maske, wert](BYTES& b) { b[o] = static_cast<uint8_t>((b[o] & ~maske) | wert); };
    };
    // Flags in bytes 0, 3 and 5 (masks) and the word of bytes 8-9.
    const auto zelle_mit = [frei](uint8_t b0, uint8_t b3, uint8_t b5, uint16_t wort) {
        return [=](BYTES& b) {
            b[frei] |= b0;
            b[frei + 3] |= b3;
            b[frei + 5] |= b5;
            b[frei + 8] = static_cast<uint8_t>(wort & 0xFF);
            b[frei + 9] = static_cast<uint8_t>(wort >> 8);
        };
    };
    constexpr uint8_t BRUECKE = 0x10, BAUM = 0x20, ENDE = 0x80, PORTAL = 0x10, GEBAEUDE = 0x40;
    const char* const BRUECKENWORT =
        "Karte: Br\xFC"
        "ckenteil oder Br\xFC"
        "ckenweg unbekannt";
    struct Fall {
        const char* was;
        AENDERUNG aendere;
        const char* grund;  // null: the file loads
    };
    const Fall faelle[] = {
        {"Wegteil 17", bits(frei + 6, 0x1F, 17), nullptr},
        {"Wegteil 18", bits(frei + 6, 0x1F, 18), "Karte: Wegteil ausserhalb 0..17"},
        {"Wegteil 31", bits(frei + 6, 0x1F, 31), "Karte: Wegteil ausserhalb 0..17"},
        {"Hangform 14", bits(frei + 2, 0xF0, 14 << 4), nullptr},
        {"Hangform 15", bits(frei + 2, 0xF0, 15 << 4), "Karte: Hangform ausserhalb 0..14"},
        {"Baeume in Lage 1", zelle_mit(BAUM, 0, 0, (1 << 14) | (3 << 7) | 5), nullptr},
        {"Baeume in Lage 3", zelle_mit(BAUM, 0, 0, (3 << 14) | (3 << 7) | 5), "Karte: Baumlage ausserhalb 0..1"},
        {"Gebaeudetyp 31", zelle_mit(0, 0, GEBAEUDE, (31 << 10) | 1), nullptr},
        {"Gebaeudetyp 32, der leere Platz der Tabelle", zelle_mit(0, 0, GEBAEUDE, (32 << 10) | 1),
         "Karte: Geb\xE4udetyp ausserhalb der Tabelle"},
        {"Gebaeudetyp 63", zelle_mit(0, 0, GEBAEUDE, (63 << 10) | 1), "Karte: Geb\xE4udetyp ausserhalb der Tabelle"},
        {"Brueckenende", zelle_mit(BRUECKE, ENDE, 0, 5 | (2 << 4)), nullptr},
        {"Spanne mit beiden Spuren belegt", zelle_mit(BRUECKE, 0, 0, 9 | (6 << 4) | (3 << 8)), nullptr},
        {"Brueckenteil 10", zelle_mit(BRUECKE, 0, 0, 10 | (2 << 4)), BRUECKENWORT},
        {"Brueckenteil 0", zelle_mit(BRUECKE, 0, 0, 2 << 4), BRUECKENWORT},
        {"Spannenteil auf einem Ende", zelle_mit(BRUECKE, ENDE, 0, 11 | (2 << 4)), BRUECKENWORT},
        {"Endteil auf einer Spanne", zelle_mit(BRUECKE, 0, 0, 3 | (2 << 4)), BRUECKENWORT},
        {"Bruecke der Stadtstrasse", zelle_mit(BRUECKE, 0, 0, 9 | (1 << 4)), BRUECKENWORT},
        {"Bruecke der Wegart 7", zelle_mit(BRUECKE, 0, 0, 9 | (7 << 4)), BRUECKENWORT},
        {"Spur 4 auf der Spanne", zelle_mit(BRUECKE, 0, 0, 9 | (2 << 4) | (4 << 8)), BRUECKENWORT},
        {"Brueckenende ohne Bruecke", zelle_mit(0, ENDE, 0, 0),
         "Karte: Br\xFC"
         "ckenende ohne Br\xFC"
         "cke"},
        {"Tunnelportal auf einer Bruecke", zelle_mit(BRUECKE, ENDE, PORTAL, 5 | (2 << 4)),
         "Karte: Tunnelportal auf einer Br\xFC"
         "cke"},
        {"Knotenmerker ohne Nummer", bits(frei + 4, 0x02, 0x02), nullptr},
        {"Knotennummer ohne Knotenmerker", bits(knoten + 4, 0x02, 0), "Karte: Knotennummer ohne Knotenmerker"},
        {"Stadtnummer ohne Stadt", bits(frei + 4, 0xFC, 5 << 2), "Karte: Stadtnummer ohne Stadt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        BYTES b = a;
        f.aendere(b);
        LEVEL_INHALT n;
        std::string grund;
        EXPECT_EQ(pruefe_leveldatei(b.data(), b.size(), level_pruefung(false), n, grund), f.grund == nullptr);
        EXPECT_EQ(grund, f.grund != nullptr ? f.grund : "");
    }
}

// The data set's mission with the map damage the level fuzzing found: the
// load took it, and its first frame made a town car that every save then
// carried and the next load refused. Each damaged cell on its own is
// refused for its field; the undamaged mission loads.
TEST_F(LevelDatei, BeschaedigteMissionWirdAbgelehnt) {
    const BYTES heil = lies_datei(std::filesystem::path(MONTANOR_DATEN) / BESCHAEDIGTE_MISSION);
    ASSERT_FALSE(heil.empty());
    LEVEL_INHALT n;
    std::string grund;
    ASSERT_TRUE(pruefe_leveldatei(heil.data(), heil.size(), level_pruefung(false), n, grund)) << grund;

    schreibe_datei(pfad("mission.lvl"), beschaedige_mission(heil));
    EXPECT_EQ(panel().lade_level(pfad("mission.lvl").c_str()), 0);
    ASSERT_EQ(boxen_.boxen.size(), 1u);
    EXPECT_EQ(boxen_.boxen[0], "Der Montanor: " + beschaedigt_box(pfad("mission.lvl")));

    struct Fall {
        int32_t x, y;
        const char* grund;
    };
    const Fall faelle[] = {
        {11, 21, "Karte: Wegteil ausserhalb 0..17"},
        {14, 151, "Karte: Baumlage ausserhalb 0..1"},
        {118, 209, "Karte: Knotennummer ohne Knotenmerker"},
        {18, 129, "Karte: Stadtnummer ohne Stadt"},
        {25, 204,
         "Karte: Tunnelportal auf einer Br\xFC"
         "cke"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.x) + " " + std::to_string(f.y));
        BYTES b = heil;
        for (const ZELLEN_SCHADEN& s : MISSIONS_SCHAEDEN)
            if (s.x == f.x && s.y == f.y) beschaedige(b, s);
        EXPECT_FALSE(pruefe_leveldatei(b.data(), b.size(), level_pruefung(false), n, grund));
        EXPECT_EQ(grund, f.grund);
    }
}

// A refused level names the reason of its first failed check behind its
// path on standard error, so that a report says why.
TEST_F(LevelDatei, AbgelehnteDateiNenntDenGrund) {
    fuelle_spielstand();
    BYTES b = spielstand();
    setze_i32_bei(b, finde_abschnitte(b).datum + 8, 1899);
    schreibe_datei(pfad("kaputt.lvl"), b);
    testing::internal::CaptureStderr();
    EXPECT_EQ(panel().lade_level(pfad("kaputt.lvl").c_str()), 0);
    const std::string fehler = testing::internal::GetCapturedStderr();
    EXPECT_NE(fehler.find("data file missing or damaged: "), std::string::npos) << fehler;
    EXPECT_NE(fehler.find("kaputt.lvl: Jahr ausserhalb 1900..2200"), std::string::npos) << fehler;
}

// Every amount of money a file gives is one a game can reach: cash far
// beyond would overflow the first booking, a loan outside 0..1.000.000
// could never be repaid by its steps. At the bounds the file loads, and a
// booking there stops at the bound.
TEST_F(LevelDatei, GeldNurInDerReichweiteEinesSpiels) {
    fuelle_spielstand();
    const BYTES a = spielstand();
    const LEVEL_ABSCHNITTE s = finde_abschnitte(a);
    const size_t kredit = s.statistik + STATISTIK::GROESSE - 4 * FIRMEN;
    const auto setze_i64 = [](BYTES& b, size_t o, int64_t v) {
        setze_i32_bei(b, o, static_cast<int32_t>(static_cast<uint64_t>(v) & 0xFFFFFFFFu));
        setze_i32_bei(b, o + 4, static_cast<int32_t>(static_cast<uint64_t>(v) >> 32));
    };
    struct Fall {
        const char* was;
        size_t stelle;
        int64_t wert;
        bool geladen;
    };
    const Fall faelle[] = {
        {"Kasse -2^63", s.kasse, INT64_MIN, false},
        {"Kasse 2^63 - 1", s.kasse, INT64_MAX, false},
        {"Kasse eines Gegners nahe 2^63", s.kasse + 8 * 2, INT64_MAX - 1000, false},
        {"Kasse knapp unter der Grenze", s.kasse + 8 * 3, -KASSE_HOECHSTENS - 1, false},
        {"Kasse knapp ueber der Grenze", s.kasse, KASSE_HOECHSTENS + 1, false},
        {"Kasse an der unteren Grenze", s.kasse, -KASSE_HOECHSTENS, true},
        {"Kasse an der oberen Grenze", s.kasse, KASSE_HOECHSTENS, true},
        {"Kredit -1", kredit, -1, false},
        {"Kredit 1.000.001", kredit, KREDIT_GRENZE + 1, false},
        {"Kredit 2^31 - 1", kredit, INT32_MAX, false},
        {"Kredit 1.000.000", kredit, KREDIT_GRENZE, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const BYTES vorher = spielstand();
        BYTES b = a;
        if (f.stelle == kredit) setze_i32_bei(b, f.stelle, static_cast<int32_t>(f.wert));
        else setze_i64(b, f.stelle, f.wert);
        schreibe_datei(pfad("geld.lvl"), b);
        boxen_.boxen.clear();
        ASSERT_EQ(panel().lade_level(pfad("geld.lvl").c_str()), f.geladen ? 1 : 0);
        if (!f.geladen) {
            ASSERT_EQ(boxen_.boxen.size(), 1u);
            EXPECT_EQ(spielstand(), vorher);
            continue;
        }
        // A sale at the top and a charge at the bottom stop at the bound.
        EXPECT_TRUE(boxen_.boxen.empty());
        if (f.stelle != kredit) {
            const int32_t k = static_cast<int32_t>((f.stelle - s.kasse) / 8);
            if (f.wert > 0) buche_verkauf(k, WAREN_HOLZ, INT32_MAX);
            else buche_kosten(k, statistik_daten.fahrzeugkauf_kosten, INT32_MAX);
            EXPECT_EQ(spiel_daten->kasse[k], f.wert);
        }
    }
}

// A failed save says why, in its box and on standard error: here a file
// size limit that the level file exceeds. The slot keeps its old game.
TEST_F(LevelDatei, MisslungenesSpeichernNenntDenGrund) {
    fuelle_spielstand();
    ASSERT_EQ(panel().speichere_spielstand(3, "Alter Stand"), 1);
    const BYTES alt = lies_datei(pfad("3.lvl"));
    struct rlimit vorher {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
    struct rlimit eng = vorher;
    eng.rlim_cur = 64 * 1024;
    void (*alte_behandlung)(int) = std::signal(SIGXFSZ, SIG_IGN);
    testing::internal::CaptureStderr();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &eng), 0);
    const int32_t gespeichert = panel().speichere_spielstand(3, "Neuer Stand");
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    const std::string fehler = testing::internal::GetCapturedStderr();
    std::signal(SIGXFSZ, alte_behandlung);
    EXPECT_EQ(gespeichert, 0);
    // In German, with the game's umlaut, and no text of the system's own.
    const std::string grund = "kann nicht schreiben: Datei gr\xF6sser als erlaubt";
    ASSERT_EQ(boxen_.boxen.size(), 1u);
    EXPECT_EQ(boxen_.boxen[0], speicherbox(pfad("3.lvl"), grund));
    EXPECT_NE(fehler.find("montanor: save failed: " + pfad("3.lvl") + ": " + cp1252_nach_utf8(grund) + "\n"),
              std::string::npos)
        << fehler;
    EXPECT_EQ(lies_datei(pfad("3.lvl")), alt);
    std::string titel;
    ASSERT_TRUE(HAUPTDIALOG::lies_titel(pfad("3.dir"), titel));
    EXPECT_EQ(titel, "Alter Stand");
}

// The autosave goes to disk on a worker while the game goes on. When it
// fails, the old autosave stays, and the box and the reason come once the
// worker is done, once: at the latest at the next autosave or load.
TEST_F(LevelDatei, MisslungenerAutosaveWirdGemeldetWennErFertigIst) {
    fuelle_spielstand();
    panel().speichere_autosave();
    panel().melde_autosave(true);
    const BYTES alt = lies_datei(pfad("autosave.lvl"));
    ASSERT_FALSE(alt.empty());
    EXPECT_TRUE(boxen_.boxen.empty());

    struct rlimit vorher {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
    struct rlimit eng = vorher;
    eng.rlim_cur = 64 * 1024;
    void (*alte_behandlung)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &eng), 0);
    spiel_daten->jahr += 1;
    panel().speichere_autosave();
    // Joined by the load of another slot; told by the panel afterwards.
    warte_auf_hintergrund_speicherung();
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, alte_behandlung);
    EXPECT_TRUE(boxen_.boxen.empty()) << "the save itself returns before the disk has it";
    testing::internal::CaptureStderr();
    panel().melde_autosave(false);
    panel().melde_autosave(true);
    const std::string fehler = testing::internal::GetCapturedStderr();
    const std::string grund = "kann nicht schreiben: Datei gr\xF6sser als erlaubt";
    ASSERT_EQ(boxen_.boxen.size(), 1u);
    EXPECT_EQ(boxen_.boxen[0], speicherbox(pfad("autosave.lvl"), grund));
    EXPECT_NE(fehler.find("montanor: save failed: " + pfad("autosave.lvl") + ": " + cp1252_nach_utf8(grund) + "\n"),
              std::string::npos)
        << fehler;
    EXPECT_EQ(lies_datei(pfad("autosave.lvl")), alt);
    EXPECT_EQ(panel().lade_spielstand(10), 1);
}

// The autosave's worker reads the block the game was put together in until
// the file is on disk. A save that puts its own file together in that block
// (the level writer's) waits for the worker first, so the autosave holds the
// game as it stood in its tick. The worker is held here until that save has
// returned, or a second at most when the save waits for it.
TEST_F(LevelDatei, EinSpeichernWartetBisDerAutosaveGeschriebenIst) {
    fuelle_spielstand();
    const BYTES beim_autosave = spielstand();
    struct HALT {
        std::mutex m;
        std::condition_variable cv;
        bool frei = false;
        HALT() {
            DATEI_IM_HINTERGRUND::setze_vorlauf([this] {
                std::unique_lock<std::mutex> l(m);
                cv.wait_for(l, std::chrono::seconds(1), [this] { return frei; });
            });
        }
        void gib_frei() {
            {
                std::lock_guard<std::mutex> l(m);
                frei = true;
            }
            cv.notify_all();
        }
        ~HALT() {
            gib_frei();
            warte_auf_hintergrund_speicherung();
            DATEI_IM_HINTERGRUND::setze_vorlauf(nullptr);
        }
    } halt;
    panel().speichere_autosave();
    spiel_daten->kasse[0] += 12345;
    EXPECT_EQ(panel().speichere_level(pfad("danach.lvl").c_str()), 1);
    halt.gib_frei();
    warte_auf_hintergrund_speicherung();
    EXPECT_EQ(lies_datei(pfad("autosave.lvl")), beim_autosave);
    EXPECT_NE(lies_datei(pfad("danach.lvl")), beim_autosave);
    EXPECT_TRUE(boxen_.boxen.empty());
}

// The game is renamed into its slot before its title: a save killed
// between the two leaves the new game under the old title, never the old
// game under the new one.
TEST_F(LevelDatei, ErstDasSpielDannDerTitel) {
    fuelle_spielstand();
    const int beobachter = ::inotify_init1(IN_NONBLOCK);
    ASSERT_GE(beobachter, 0);
    ASSERT_GE(::inotify_add_watch(beobachter, ordner_.pfad().c_str(), IN_MOVED_TO), 0);
    ASSERT_EQ(panel().speichere_spielstand(3, "Stand"), 1);
    std::vector<std::string> umbenannt;
    alignas(inotify_event) char puffer[4096];
    for (ssize_t n; (n = ::read(beobachter, puffer, sizeof puffer)) > 0;)
        for (char* p = puffer; p < puffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            if (e->len > 0) umbenannt.emplace_back(e->name);
            p += sizeof(inotify_event) + e->len;
        }
    ::close(beobachter);
    EXPECT_EQ(umbenannt, (std::vector<std::string>{"3.lvl", "3.dir"}));
}

// A slot kept elsewhere by a symbolic link is saved where the link points;
// the link stays.
TEST_F(LevelDatei, EinSlotAlsVerweisWirdDurchschrieben) {
    fuelle_spielstand();
    namespace fs = std::filesystem;
    fs::create_directories(ordner_ / "woanders");
    fs::create_symlink(ordner_ / "woanders" / "spiel.lvl", ordner_ / "3.lvl");
    fs::create_symlink("woanders/titel.dir", ordner_ / "3.dir");
    ASSERT_EQ(panel().speichere_spielstand(3, "Verwiesen"), 1);
    EXPECT_TRUE(fs::is_symlink(ordner_ / "3.lvl"));
    EXPECT_TRUE(fs::is_symlink(ordner_ / "3.dir"));
    EXPECT_EQ(lies_datei(ordner_ / "woanders" / "spiel.lvl"), spielstand());
    std::string titel;
    ASSERT_TRUE(HAUPTDIALOG::lies_titel(pfad("3.dir"), titel));
    EXPECT_EQ(titel, "Verwiesen");
    EXPECT_EQ(panel().lade_spielstand(3), 1);
}

// A slot, its title or the autosave linked to a pipe is not written: the
// save would put a plain file in the pipe's place. The box says why, and
// the slot's game stays.
TEST_F(LevelDatei, EinVerweisAufEinePipeWirdNichtErsetzt) {
    fuelle_spielstand();
    namespace fs = std::filesystem;
    ASSERT_EQ(panel().speichere_spielstand(3, "Alter Stand"), 1);
    panel().speichere_autosave();
    panel().melde_autosave(true);
    const BYTES alt = lies_datei(pfad("3.lvl"));
    const fs::path rohr = ordner_ / "rohr";
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    struct Fall {
        const char* datei;
        int32_t slot;
        const char* endung;
    };
    for (const Fall& f : {Fall{"3.lvl", 3, ".lvl"}, Fall{"3.dir", 3, ".dir"}, Fall{"autosave.lvl", 10, ".lvl"}}) {
        SCOPED_TRACE(f.datei);
        const fs::path vorher = ordner_ / "vorher";
        fs::rename(pfad(f.datei), vorher);
        fs::create_symlink(rohr, pfad(f.datei));
        boxen_.boxen.clear();
        if (f.slot == 10) {
            panel().speichere_autosave();
            panel().melde_autosave(true);
        } else {
            EXPECT_EQ(panel().speichere_spielstand(f.slot, "Neuer Stand"), 0);
        }
        ASSERT_EQ(boxen_.boxen.size(), 1u);
        EXPECT_EQ(boxen_.boxen[0],
                  speicherbox(pfad(f.datei), "Ziel des Verweises (" + pfad_im_spieltext(fs::weakly_canonical(rohr)) +
                                                 ") ist keine gew\xF6hnliche Datei, sondern eine Pipe"));
        EXPECT_TRUE(fs::is_fifo(rohr));
        fs::remove(pfad(f.datei));
        fs::rename(vorher, pfad(f.datei));
    }
    EXPECT_EQ(lies_datei(pfad("3.lvl")), alt);
    std::string titel;
    ASSERT_TRUE(HAUPTDIALOG::lies_titel(pfad("3.dir"), titel));
    EXPECT_EQ(titel, "Alter Stand");
}

// In a game folder named with umlauts, a slot that is a link to a pipe:
// the box and standard error name the pipe the link leads to as they name
// the slot, the folder as the player named it.
TEST_F(LevelDatei, DerPfadHinterDemVerweisLiestSichWieDerDesSlots) {
    fuelle_spielstand();
    namespace fs = std::filesystem;
    const fs::path ordner = ordner_ / "Spielst\xC3\xA4nde_f\xC3\xBCr_M\xC3\xBCller";
    fs::create_directories(ordner);
    spiel_daten->pfade[3 * PFAD_BEWERB] = ordner.string();
    const fs::path rohr = ordner / "rohr";
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    fs::create_symlink(rohr, ordner / "3.lvl");
    testing::internal::CaptureStderr();
    EXPECT_EQ(panel().speichere_spielstand(3, "Stand"), 0);
    const std::string fehler = testing::internal::GetCapturedStderr();
    const std::string slot = spiel_daten->pfad(PFAD_BEWERB) + "\\3.lvl";
    const std::string grund = "Ziel des Verweises (" + pfad_im_spieltext(fs::weakly_canonical(rohr)) +
                              ") ist keine gew\xF6hnliche Datei, sondern eine Pipe";
    ASSERT_EQ(boxen_.boxen.size(), 1u);
    EXPECT_EQ(boxen_.boxen[0],
              "Der Montanor: " + cp1252_nach_utf8(box_text_mit_pfad(
                                     "Der Spielstand konnte nicht gespeichert werden:", slot, "\n " + grund)));
    const std::string text = boxen_.boxen[0].substr(std::string("Der Montanor: ").size());
    EXPECT_TRUE(box_schmal_mit_pfad(
        text, schreibfehler_box("Der Spielstand konnte nicht gespeichert werden", (ordner / "3.lvl").string(), grund)));
    EXPECT_NE(fehler.find("montanor: save failed: " + pfad_zum_zeigen(slot) + ": " + cp1252_nach_utf8(grund) + "\n"),
              std::string::npos)
        << fehler;
    EXPECT_NE(fehler.find("/Spielst\xC3\xA4nde_f\xC3\xBCr_M\xC3\xBCller/rohr) ist keine gew\xC3\xB6hnliche Datei"),
              std::string::npos)
        << fehler;
    EXPECT_TRUE(fs::is_fifo(rohr));
}

TEST_F(LevelDatei, FehlendeDateiLaesstDasSpielWeiterlaufen) {
    fuelle_spielstand();
    const BYTES a = spielstand();
    // Cancel returns to the game; Retry tries again and finds the file.
    EXPECT_EQ(panel().lade_level(pfad("fehlt.lvl").c_str()), 0);
    ASSERT_EQ(boxen_.boxen.size(), 1u);
    EXPECT_EQ(boxen_.boxen[0], "Der Montanor: " + fehlende_datei_box("Leveldatei", pfad("fehlt.lvl")));
    EXPECT_EQ(spielstand(), a);
    EXPECT_NE(haupt_dialog, nullptr);

    boxen_.boxen.clear();
    boxen_.antworten = {IDRETRY, IDCANCEL};
    EXPECT_EQ(panel().lade_level(pfad("fehlt.lvl").c_str()), 0);
    EXPECT_EQ(boxen_.boxen.size(), 2u);
}

// A slot under whose name stands a folder, a pipe or a link to a pipe is
// there, but is no file: the box and standard error say so instead of
// calling it missing or damaged and asking for the CD, the box asks
// nothing, and the game stays.
TEST_F(LevelDatei, SlotDerKeineDateiIstNenntDenGrund) {
    namespace fs = std::filesystem;
    fuelle_spielstand();
    ASSERT_EQ(panel().speichere_spielstand(3, "Alter Stand"), 1);
    const BYTES a = spielstand();
    const fs::path rohr = ordner_ / "rohr";
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    const std::string pipe = "keine gew\xF6hnliche Datei, sondern eine Pipe";
    struct Fall {
        const char* was;
        std::function<void(const fs::path&)> lege_an;
        std::string grund;
    };
    const Fall faelle[] = {
        {"folder", [](const fs::path& p) { fs::create_directory(p); },
         "keine gew\xF6hnliche Datei, sondern ein Ordner"},
        {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, pipe},
        {"link to a pipe", [&rohr](const fs::path& p) { fs::create_symlink(rohr, p); }, pipe},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        fs::remove_all(pfad("3.lvl"));
        f.lege_an(pfad("3.lvl"));
        boxen_.boxen.clear();
        // A box that offered to try again would be asked a second time.
        boxen_.antworten = {IDRETRY, IDCANCEL};
        testing::internal::CaptureStderr();
        EXPECT_EQ(panel().lade_spielstand(3), 0);
        const std::string fehler = testing::internal::GetCapturedStderr();
        ASSERT_EQ(boxen_.boxen.size(), 1u);
        EXPECT_EQ(boxen_.boxen[0],
                  "Der Montanor: " + cp1252_nach_utf8(box_text_mit_pfad(
                                         "Die Leveldatei wurde nicht geladen:", pfad("3.lvl"), "\n " + f.grund)));
        // Standard error says what the box says, and nothing of a file missing or damaged.
        EXPECT_EQ(fehler, "montanor: level file not loaded: " + pfad_zum_zeigen(panel().slot_pfad(3, ".lvl")) + ": " +
                              cp1252_nach_utf8(f.grund) + "\n");
        EXPECT_EQ(spielstand(), a);
    }
    fs::remove_all(pfad("3.lvl"));
}

// Every box that names a level file (a missing one, a damaged one, one
// stored in the editor) names it by its real path, without the game's
// backslashes and steps back, in lines that fit the smallest screen however
// long the path; standard error names the same path, and a reason in the
// game's text reads there in UTF-8.
TEST_F(LevelDatei, JedeBoxZuEinerLeveldateiZeigtDenPfadKlarUndSchmal) {
    fuelle_spielstand();
    const BYTES a = spielstand();
    const LANGER_ORDNER ordner = lege_langen_ordner_an(ordner_);
    struct Fall {
        const char* name;
        BYTES inhalt;                            // empty: no file
        std::string (*box)(const std::string&);  // the box of the file at its real path
        const char* stoerung;                    // what standard error says behind the path
    };
    BYTES editor = a;
    editor[0] = static_cast<uint8_t>(MODUS_EDITOR);
    const Fall faelle[] = {
        {"fehlt.lvl", {}, [](const std::string& p) { return fehlende_datei_box("Leveldatei", p); }, "\n"},
        {"kaputt.lvl", BYTES(a.begin(), a.begin() + LEVEL_VERSATZ_KARTE + 12), beschaedigt_box,
         ": Karte unvollst\xC3\xA4ndig\n"},
        {"editor.lvl", editor,
         [](const std::string& p) {
             return box_mit_pfad("Die Leveldatei wurde im Editor gespeichert und kann im Spiel nicht geladen werden:",
                                 p);
         },
         ": "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (!f.inhalt.empty()) schreibe_datei(ordner.echt / f.name, f.inhalt);
        boxen_.boxen.clear();
        testing::internal::CaptureStderr();
        EXPECT_EQ(panel().lade_level((ordner.spiel_pfad + "\\" + f.name).c_str()), 0);
        const std::string fehler = testing::internal::GetCapturedStderr();
        ASSERT_EQ(boxen_.boxen.size(), 1u);
        const std::string text = boxen_.boxen[0].substr(std::string("Der Montanor: ").size());
        EXPECT_TRUE(box_schmal_mit_pfad(text, f.box((ordner.echt / f.name).string())));
        EXPECT_NE(
            fehler.find("montanor: data file missing or damaged: " + (ordner.echt / f.name).string() + f.stoerung),
            std::string::npos)
            << fehler;
    }
    EXPECT_EQ(spielstand(), a);
}

TEST_F(LevelDatei, MisslungenesSpeichernLaesstDenAltenStandStehen) {
    fuelle_spielstand();
    ASSERT_EQ(panel().speichere_spielstand(3, "Alter Stand"), 1);
    const BYTES alt = lies_datei(pfad("3.lvl"));
    // A folder where the new file would be written beside the slot: the
    // write cannot even begin.
    const std::string beiseite = pfad("3.lvl.tmp" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::create_directory(beiseite);
    spiel_daten->kasse[0] = 99;
    EXPECT_EQ(panel().speichere_spielstand(3, "Neuer Stand"), 0);
    ASSERT_EQ(boxen_.boxen.size(), 1u);
    EXPECT_EQ(boxen_.boxen[0], speicherbox(pfad("3.lvl"), "der Name der Hilfsdatei 3.lvl.tmp" +
                                                              std::to_string(static_cast<long>(::getpid())) +
                                                              " ist belegt (ein Ordner)"));
    EXPECT_EQ(lies_datei(pfad("3.lvl")), alt);
    std::string titel;
    ASSERT_TRUE(HAUPTDIALOG::lies_titel(pfad("3.dir"), titel));
    EXPECT_EQ(titel, "Alter Stand");
    EXPECT_EQ(spiel_daten->kasse[0], 99);
    EXPECT_TRUE(std::filesystem::is_empty(beiseite));
}

TEST_F(LevelDatei, EinOrdnerStattDerTiteldateiLaesstDenSlotStehen) {
    fuelle_spielstand();
    ASSERT_EQ(panel().speichere_spielstand(3, "Alter Stand"), 1);
    const BYTES alt = lies_datei(pfad("3.lvl"));
    // The title file cannot be written: the game of the slot must stay the
    // old one, byte for byte, and nothing is left beside it.
    std::filesystem::remove(pfad("3.dir"));
    std::filesystem::create_directory(pfad("3.dir"));
    spiel_daten->kasse[0] = 99;
    EXPECT_EQ(panel().speichere_spielstand(3, "Neuer Stand"), 0);
    ASSERT_EQ(boxen_.boxen.size(), 1u);
    EXPECT_EQ(boxen_.boxen[0], speicherbox(pfad("3.dir"), "Ziel ist keine gew\xF6hnliche Datei, sondern ein Ordner"));
    EXPECT_EQ(lies_datei(pfad("3.lvl")), alt);
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(pfad("3.lvl")).parent_path()))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(LevelDatei, TitelWirdAufDasGekuerztDasDerLeserBehaelt) {
    fuelle_spielstand();
    const std::string lang(300, 'x');
    ASSERT_EQ(panel().speichere_spielstand(3, lang.c_str()), 1);
    EXPECT_EQ(lies_datei(pfad("3.dir")), BYTES(99, 'x'));
}

TEST_F(LevelDatei, SlotsUndTiteldateien) {
    fuelle_spielstand();
    ASSERT_EQ(panel().speichere_spielstand(3, "Mein \xE4lteres Spiel"), 1);
    EXPECT_TRUE(std::filesystem::exists(pfad("3.lvl")));
    // The title exactly as typed, in the Windows code page, without a line end.
    EXPECT_EQ(lies_datei(pfad("3.dir")),
              BYTES({'M', 'e', 'i', 'n', ' ', 0xE4, 'l', 't', 'e', 'r', 'e', 's', ' ', 'S', 'p', 'i', 'e', 'l'}));
    std::string titel;
    schreibe_datei(pfad("4.dir"), BYTES(150, 'a'));
    ASSERT_TRUE(HAUPTDIALOG::lies_titel(pfad("4.dir"), titel));
    EXPECT_EQ(titel.size(), 99u);
    EXPECT_FALSE(HAUPTDIALOG::lies_titel(pfad("5.dir"), titel));

    EXPECT_EQ(panel().lade_spielstand(3), 1);
    // The autosave is slot 10 and has no title file.
    panel().speichere_autosave();
    // It is on disk once the worker is done.
    panel().melde_autosave(true);
    EXPECT_TRUE(std::filesystem::exists(pfad("autosave.lvl")));
    EXPECT_EQ(panel().lade_spielstand(10), 1);
    EXPECT_EQ(panel().lade_spielstand(11), 0);

    // In the editor the slots take the "s_" form and a save stores a fresh free game.
    spiel_daten->spielmodus = MODUS_EDITOR;
    spiel_daten->jahr = 1987;
    ASSERT_EQ(panel().speichere_spielstand(3, "Karte"), 1);
    EXPECT_TRUE(std::filesystem::exists(pfad("s_3.lvl")));
    EXPECT_TRUE(std::filesystem::exists(pfad("s_3.dir")));
    const BYTES e = lies_datei(pfad("s_3.lvl"));
    EXPECT_EQ(i32_bei(e, 0), MODUS_FREIES_SPIEL);
    EXPECT_EQ(spiel_daten->jahr, 1960);
    // Loading in the editor keeps the editor.
    EXPECT_EQ(panel().lade_spielstand(3), 1);
    EXPECT_EQ(spiel_daten->spielmodus, MODUS_EDITOR);
}

TEST_F(LevelDatei, KarriereLevelBehaeltPunkteFarbenUndGegner) {
    fuelle_spielstand();
    const BYTES a = spielstand();
    SPIEL_DATEN& d = *spiel_daten;
    d.punkte_prozent = 61;
    d.firmenfarbe[0] = 1;
    d.Baeume = 0;
    ASSERT_EQ(panel().lade_karriere_level(pfad("zustand.lvl").c_str()), 1);
    EXPECT_EQ(d.punkte_prozent, 61);
    EXPECT_EQ(d.firmenfarbe[0], 1);
    EXPECT_EQ(d.Baeume, 1);
    EXPECT_EQ(statistik_daten.kredit[2], 0);
    for (const std::unique_ptr<GEGNER>& g : d.gegner) {
        EXPECT_EQ(g->zustand, 0);
        EXPECT_EQ(g->stichjahr, 2060);
    }
    EXPECT_EQ(d.lesezeichen[0].x, -1);
    // Damage behind the event records does not matter to it.
    BYTES b = a;
    b.resize(finde_abschnitte(a).gegner + 3);
    schreibe_datei(pfad("k.lvl"), b);
    EXPECT_EQ(panel().lade_karriere_level(pfad("k.lvl").c_str()), 1);
}

TEST_F(LevelDatei, KarrierestartLiestDieErsteStufe) {
    fuelle_spielstand();
    std::filesystem::create_directories(ordner_ / "karriere");
    spiel_daten->pfade[3 * PFAD_KARRIERE] = (ordner_ / "karriere").string();
    // A career stage is stored as a career level: the player pop-up that
    // follows its load goes on to no rival choice.
    spiel_daten->spielmodus = MODUS_KARRIERE;
    spielstand();
    std::filesystem::copy_file(pfad("zustand.lvl"), wandle_pfad(karriere_pfad(2, 0, ".lvl")));
    schreibe_datei(wandle_pfad(karriere_pfad(2, 0, ".txt")), BYTES{'Z', 'i', 'e', 'l', '\n'});
    spiel_daten->punkte_prozent = 55;
    panel().starte_karriere(2);
    EXPECT_TRUE(boxen_.boxen.empty());
    EXPECT_EQ(spielziel_daten.karriere, 512);
    EXPECT_EQ(spiel_daten->punkte_prozent, 0);
    EXPECT_EQ(spiel_daten->vollbild_offen, 0);
    EXPECT_EQ(spiel_daten->jahr, 1975);
    // A career without its first stage brings up the missing-file box and
    // changes nothing, the score included.
    spiel_daten->jahr = 1990;
    spiel_daten->punkte_prozent = 40;
    EXPECT_EQ(panel().starte_karriere(7), 0);
    EXPECT_EQ(boxen_.boxen.size(), 1u);
    EXPECT_EQ(spiel_daten->jahr, 1990);
    EXPECT_EQ(spiel_daten->punkte_prozent, 40);
}

TEST_F(LevelDatei, VorbereitetesLevelDesDatensatzes) {
    // The data build writes it with the game's own generator and writer.
    spiel_daten->pfade[3 * PFAD_BEWERB] = (std::filesystem::path(MONTANOR_DATEN) / "bewerb").string();
    spiel_daten->spielmodus = MODUS_KARRIERE;
    ASSERT_EQ(panel().lade_neues_spiel(), 1);
    EXPECT_TRUE(boxen_.boxen.empty());
    const SPIEL_DATEN& d = *spiel_daten;
    EXPECT_EQ(d.spielmodus, MODUS_FREIES_SPIEL);
    EXPECT_EQ(d.jahr, 1960);
    EXPECT_EQ(d.monat, 0);
    EXPECT_EQ(d.kasse[0], 500000);
    for (const std::unique_ptr<GEGNER>& g : d.gegner) EXPECT_NE(g->zustand, 0);
    for (int32_t s : {d.Gitternetz, d.Baeume, d.Stadtgebaeude, d.Stadtname, d.Gebaeudenamen, d.Produktion})
        EXPECT_EQ(s, 1);
    for (const LESEZEICHEN& z : d.lesezeichen) EXPECT_EQ(z.x, -1);
    // A generated world: hills and forests.
    int32_t land = 0;
    for (const FELD& f : d.karte) land += f.lies(feld_bits::hoehe) > 0 || f.lies(feld_bits::baum) ? 1 : 0;
    EXPECT_GT(land, 1000);
}

TEST_F(LevelDatei, JedeAnsichtLaedtWieder) {
    // The view's origin is checked against its scroll range; every view the
    // game can be in must pass, at each corner of the range.
    fuelle_spielstand();
    for (int32_t rotation = 0; rotation < 4; ++rotation)
        for (int32_t zoom : {1, 2, 4, 16})
            for (int32_t ecke : {0, 1, 2}) {
                if (zoom != 1 && ecke != 1) continue;  // the corners of one zoom suffice
                SCOPED_TRACE(std::to_string(rotation) + " " + std::to_string(zoom) + " " + std::to_string(ecke));
                spiel_daten->rotation = rotation;
                spiel_feld->zoom = zoom;
                if (zoom == 16) {
                    spiel_feld->schalte_uebersicht_ein();
                } else {
                    spiel_feld->setze_ursprung_auf(ecke == 0 ? 0 : 255, ecke == 2 ? 0 : 255);
                    spiel_feld->setze_scrollbereiche();
                }
                spielstand();
                ASSERT_EQ(panel().lade_level(pfad("zustand.lvl").c_str()), 1);
                EXPECT_EQ(spiel_daten->rotation, rotation);
                EXPECT_EQ(spiel_feld->zoom, zoom);
            }
    EXPECT_TRUE(boxen_.boxen.empty());
}
