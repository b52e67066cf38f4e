// Writes a small fixture level as a save slot, for the end-to-end scripts
// that start from a known map: their set-up step runs
//
//   "$TESTLEVEL" ART bewerb/N.lvl [TITLE]
//
// in the game folder, and the script loads slot N. Every kind holds a gold
// mine and a jewellery works that takes its gold, the player's, making
// Goldschmuck, and shows all of it at 1024 x 768:
//   rohstoff  flat land, the mine at corner (121, 123), the works at (137, 123);
//   bahn      the same with two rail terminals of type 8 (platforms south
//             of their row: A from 120 121, B from 136 121) joined by one
//             rail line along y 121 from x 120 to 139;
//   tunnel    land of height 4 west of x 118 and 5 east of x 121 with a
//             ridge between; terminal A's platform from 108 121 with the
//             mine at (110, 123), B's from 130 121 with the works at
//             (131, 123); the line runs through the ridge in a tunnel
//             (portals 118 and 121) and over a bridge (123 to 127).
//   info      the bahn kind with one object of every info page: a train of
//             model 10 on platform A carrying gold to B (gold in slot 0 at
//             stop 0), an asphalt road along y 128 from x 120 to 140 with
//             truck terminals south of it at (122, 129) and (138, 129) and
//             a truck of model 0 at the first with both as stops, a
//             rival's road along y 131 from x 120 to 124, a town founded
//             at (104, 134) first (the terminals take its name) with a toy
//             shop on its ground (its corner is printed), and a steel
//             works at (130, 135); the view at zoom 1:2 shows all of it.
//   mission   the rohstoff kind as a mission (mode 4) with its goal block:
//             two wood factories (goal 0; the other goals 0), a money goal
//             of -100,000,000 (always met) and 1965 as the last year;
//   karriere  the same as a career task (mode 3) worth 30 board votes; a
//             file named kC_S.lvl is task S of career C, any other task 0
//             of career 0. TESTLEVEL_HOLZ and TESTLEVEL_ZIELJAHR, when
//             set, give the wood goal and the last year instead (a goal of
//             0 is met at once, a last year before 1960 missed at once).
// The game: a free game in January 1960 with 2,000,000 in cash.
#include "bau/vorschau.h"
#include "platform/format/datei_schreiber.h"
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "buildings/fabrik.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/mine.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "levels/leveldatei.h"
#include "mapview/spiel_feld.h"
#include "tracks/wege_netz.h"
#include "vehicles/lkw.h"
#include "vehicles/zug.h"

#include "gemeinsam/karten_bau.h"
#include "gemeinsam/spiel_umgebung.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int32_t GOLDSCHMUCK = 29;

int32_t fehler(const char* was) {
    std::fprintf(stderr, "testlevel: %s\n", was);
    return 1;
}

// The rail a drag from (x1, y1) to (x2, y2) lays, free of charge.
void schiene(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const int64_t kasse = spiel_daten->kasse[0];
    const STATISTIK statistik = statistik_daten;
    spiel_feld->werkzeug = WERKZEUG_SCHIENE;
    wege_netz->gewaehlter_wegtyp = WEGTYP_SCHIENE;
    zeige_wegvorschau(x1, y1, x2, y2);
    wege_netz->baue_schiene(x1, y1, x2, y2);
    spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    spiel_daten->kasse[0] = kasse;
    statistik_daten = statistik;
}

// An asphalt road from (x1, y) to (x2, y), free of charge, for company `firma`.
void strasse(int32_t x1, int32_t x2, int32_t y, int32_t firma) {
    const int64_t kasse = spiel_daten->kasse[0];
    const STATISTIK statistik = statistik_daten;
    spiel_feld->werkzeug = WERKZEUG_STRASSE;
    wege_netz->gewaehlter_wegtyp = WEGTYP_ASPHALTSTRASSE;
    zeige_wegvorschau(x1, y, x2, y);
    wege_netz->baue_strasse(x1, y, x2, y);
    for (int32_t x = x1; x <= x2; ++x)
        schreibe_feld(spiel_daten->karte, x, y, feld_bits::spieler, static_cast<uint32_t>(firma));
    spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    spiel_daten->kasse[0] = kasse;
    statistik_daten = statistik;
}

// The first site on the ground of town slot `stadt` where a building of the
// type stands; its corner is printed. False when none fits.
bool baue_in_stadt(KARTEN_BAU& bau, int32_t typ, int32_t stadt, const char* was) {
    const STADT* s = stadt_verwaltung->staedte[stadt].get();
    for (int32_t y = s->ursprung_y; y < s->ursprung_y + STADT_SEITE; ++y)
        for (int32_t x = s->ursprung_x; x < s->ursprung_x + STADT_SEITE; ++x) {
            if (lies_feld(spiel_daten->karte, x, y, feld_bits::stadtnum) != stadt + 1) continue;
            if (bau.gebaeude(typ, x, y) > 0) {
                std::printf("%s %d %d\n", was, x, y);
                return true;
            }
        }
    return false;
}

// A cell's height and slope shape as they stand, the shape not recomputed.
void bau_form(int32_t x, int32_t y, uint32_t form, uint32_t hoehe) {
    schreibe_feld(spiel_daten->karte, x, y, feld_bits::teile_diff, form);
    schreibe_feld(spiel_daten->karte, x, y, feld_bits::hoehe, hoehe);
}

bool schreibe(DATEI_SCHREIBER& s) { return schreibe_leveldatei(s, spiel_daten->spielmodus); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4)
        return fehler("usage: testlevel rohstoff|bahn|tunnel|info|mission|karriere bewerb/N.lvl [TITLE]");
    const std::string art = argv[1], pfad = argv[2];
    const bool mission = art == "mission", karriere = art == "karriere";
    if (art != "rohstoff" && art != "bahn" && art != "tunnel" && art != "info" && !mission && !karriere)
        return fehler("unknown kind");
    if (pfad.size() < 5 || pfad.compare(pfad.size() - 4, 4, ".lvl") != 0) return fehler("the file must end in .lvl");

    SPIEL_UMGEBUNG umgebung;
    umgebung.oeffne_spielstand_fuer_karte(1024, 768);
    umgebung.oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::OHNE_FENSTER);
    KARTEN_BAU bau(umgebung);
    SPIEL_DATEN& d = *spiel_daten;
    d.spielmodus = MODUS_FREIES_SPIEL;
    d.jahr = 1960;
    d.monat = 0;
    d.woche = 1;
    d.kasse[0] = 2'000'000;

    const bool tunnel = art == "tunnel";
    if (tunnel) {
        for (int32_t x = 90; x <= 170; ++x)
            for (int32_t y = 90; y <= 160; ++y) {
                if (x == 118) bau_form(x, y, 2, 4);
                else if (x == 121) bau_form(x, y, 4, 5);
                else bau_form(x, y, 0, x < 118 ? 4 : (x < 121 ? 6 : 5));
            }
    }
    // The info kind's town comes first, so that the terminals take its name.
    const int32_t stadt = art == "info" ? stadt_verwaltung->gruende_stadt(104, 134) : 0;
    if (stadt < 0) return fehler("the town was not founded");
    d.minen_art = 0;  // gold
    const int32_t mine = bau.gebaeude(GEBAEUDETYP_MINE, tunnel ? 110 : 121, 123);
    const int32_t werk = bau.gebaeude(GEBAEUDETYP_SCHMUCKINDUSTRIE, tunnel ? 131 : 137, 123);
    if (mine == 0 || werk == 0) return fehler("the mine or the works did not fit");
    auto* m = static_cast<MINE*>(gebaeude_tabelle->hole(mine));
    m->lager = {m->produkt, m->kapazitaet, 1};
    gebaeude_tabelle->hole(werk)->setze_produkt(GOLDSCHMUCK);

    if (art == "bahn" || art == "info") {
        if (bau.gebaeude(8, 120, 120) == 0 || bau.gebaeude(8, 136, 120) == 0) return fehler("a terminal did not fit");
        schiene(120, 121, 139, 121);
    } else if (tunnel) {
        const int64_t kasse = d.kasse[0];
        const STATISTIK statistik = statistik_daten;
        if (bau.gebaeude(8, 108, 120) == 0 || bau.gebaeude(8, 130, 120) == 0) return fehler("a terminal did not fit");
        spiel_feld->werkzeug = WERKZEUG_SCHIENE;
        wege_netz->gewaehlter_wegtyp = WEGTYP_SCHIENE;
        wege_netz->baue_tunnel(118, 121);
        if (lies_feld(d.karte, 121, 121, feld_bits::tportal) != 1) return fehler("the tunnel did not fit");
        if (wege_netz->baue_bruecke(123, 121, 127, 121, 0) != 1) return fehler("the bridge did not fit");
        schiene(108, 121, 118, 121);
        schiene(121, 121, 123, 121);
        schiene(127, 121, 133, 121);
        d.kasse[0] = kasse;
        statistik_daten = statistik;
    }
    if (art == "info") {
        auto* zug = new ZUG(120, 121, "Zug", 10, WEGTYP_SCHIENE, 1);
        zug->halte[1].leere();
        zug->halte[1].x[0] = 136;
        zug->halte[1].y[0] = 121;
        zug->anzahl_halte = 2;
        zug->ladeplan[0][0][0] = 5;  // gold
        strasse(120, 140, 128, 0);
        strasse(120, 124, 131, 2);
        if (bau.gebaeude(0, 122, 129) == 0 || bau.gebaeude(0, 138, 129) == 0)
            return fehler("a truck terminal did not fit");
        auto* lkw = new LKW(122, 129, "LKW", 0, 1);
        lkw->halte[1].x[0] = 138;
        lkw->halte[1].y[0] = 129;
        lkw->anzahl_halte = 2;
        if (bau.gebaeude(GEBAEUDETYP_STAHLWERK, 130, 135) == 0) return fehler("the steel works did not fit");
        if (!baue_in_stadt(bau, GEBAEUDETYP_SPIELWARENLADEN, stadt, "laden"))
            return fehler("the shop found no site in the town");
    }

    // The view's origin such that the whole fixture shows at 1024 x 768.
    const int32_t ursprung_x = tunnel ? 121 : 130, ursprung_y = tunnel ? 121 : 122;
    // The info kind is seen at zoom 1:2, town and all.
    const bool info = art == "info";
    spiel_feld->zoom = info ? 2 : 1;
    spiel_feld->setze_scrollbereiche();
    spiel_feld->setze_ursprung_auf(info ? 120 : ursprung_x, info ? 130 : ursprung_y);
    if (mission || karriere) {
        d.spielmodus = mission ? MODUS_MISSION : MODUS_KARRIERE;
        setze_ziele_zurueck();
        SPIELZIEL& z = spielziel_daten;
        z.startkapital = 2'000'000;
        const char* holz = std::getenv("TESTLEVEL_HOLZ");
        const char* jahr = std::getenv("TESTLEVEL_ZIELJAHR");
        z.ziele[0] = holz != nullptr ? std::atoi(holz) : 2;
        z.ziel_jahr = jahr != nullptr ? std::atoi(jahr) : 1965;
        z.geldziel = -100'000'000;
        z.karriere_punkte = karriere ? 30 : 0;
        int nummer = 0, stufe = 0;
        const std::string name = std::filesystem::path(pfad).filename().string();
        if (karriere && std::sscanf(name.c_str(), "k%d_%d.lvl", &nummer, &stufe) == 2)
            z.karriere = static_cast<uint16_t>((nummer << 8) | (stufe & 0xFF));
    }
    if (!schreibe_beiseite_und_ersetze(pfad, schreibe)) return fehler("the level could not be written");
    std::string titel = argc == 4 ? argv[3] : "Testlevel " + art;
    const std::string dir = pfad.substr(0, pfad.size() - 4) + ".dir";
    if (!schreibe_beiseite_und_ersetze(dir, [&](DATEI_SCHREIBER& s) { return s.schreibe(titel.data(), titel.size()); }))
        return fehler("the title could not be written");
    return 0;
}
