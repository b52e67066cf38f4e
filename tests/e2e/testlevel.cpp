// Writes a small fixture level as a save slot, for the end-to-end scripts
// that start from a known map: their set-up step runs
//
//   "$TESTLEVEL" ART bewerb/N.lvl [TITLE]
//
// in the game folder, and the script loads slot N. Every kind is flat land
// around cell (128, 128), with a gold mine (corner 121 123) and a jewellery
// works that takes its gold (corner 137 123), the player's, making
// Goldschmuck:
//   rohstoff  only those two;
//   bahn      and two rail terminals of type 8 (platforms south of their
//             row: A from 120 121, B from 136 121) joined by one rail line
//             along y 121 from x 120 to 139;
//   tunnel    the terminals further apart (A from 104 121, B from 148 121),
//             the line running through a hill in a tunnel (portals 122 and
//             125) and over a bridge (128 to 132).
// The game: a free game in January 1960 with 2,000,000 in cash.
#include "app/datei_schreiber.h"
#include "app/spiel_daten.h"
#include "buildings/fabrik.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/mine.h"
#include "levels/leveldatei.h"
#include "mapview/spiel_feld.h"
#include "tracks/wege_netz.h"

#include "gemeinsam/karten_bau.h"
#include "gemeinsam/spiel_umgebung.h"

#include <cstdio>
#include <cstring>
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
    markierung->zeige_wegvorschau(x1, y1, x2, y2);
    wege_netz->baue_schiene(x1, y1, x2, y2);
    spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    spiel_daten->kasse[0] = kasse;
    statistik_daten = statistik;
}

bool schreibe(DATEI_SCHREIBER& s, void*) { return schreibe_leveldatei(s, spiel_daten->spielmodus); }
bool schreibe_titel(DATEI_SCHREIBER& s, void* t) {
    const char* text = static_cast<const char*>(t);
    return s.schreibe(text, std::strlen(text));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) return fehler("usage: testlevel rohstoff|bahn|tunnel bewerb/N.lvl [TITLE]");
    const std::string art = argv[1], pfad = argv[2];
    if (art != "rohstoff" && art != "bahn" && art != "tunnel") return fehler("unknown kind");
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

    d.minen_art = 0;  // gold
    const int32_t mine = bau.gebaeude(GEBAEUDETYP_MINE, 121, 123);
    const int32_t werk = bau.gebaeude(GEBAEUDETYP_SCHMUCKINDUSTRIE, 137, 123);
    if (mine == 0 || werk == 0) return fehler("the mine or the works did not fit");
    auto* m = static_cast<MINE*>(gebaeude_tabelle->hole(mine));
    m->lager = {m->produkt, m->kapazitaet, 1};
    gebaeude_tabelle->hole(werk)->setze_produkt(GOLDSCHMUCK);

    if (art == "bahn") {
        if (bau.gebaeude(8, 120, 120) == 0 || bau.gebaeude(8, 136, 120) == 0) return fehler("a terminal did not fit");
        schiene(120, 121, 139, 121);
    } else if (art == "tunnel") {
        // A hill of height 2 over x 122..125 with ramps, the tunnel from its west slope.
        for (int32_t x = 121; x <= 126; ++x)
            for (int32_t y = 117; y <= 126; ++y) {
                const int32_t h = (x == 121 || x == 126) ? 1 : 2;
                if (y == 121 || (x > 121 && x < 126)) schreibe_feld(d.karte, x, y, feld_bits::hoehe, h);
            }
        landschaft->berechne_alle_teile_diff();
        if (bau.gebaeude(8, 104, 120) == 0 || bau.gebaeude(8, 148, 120) == 0) return fehler("a terminal did not fit");
        spiel_feld->werkzeug = WERKZEUG_SCHIENE;
        wege_netz->gewaehlter_wegtyp = WEGTYP_SCHIENE;
        wege_netz->baue_tunnel(122, 121);
        if (wege_netz->baue_bruecke(128, 121, 132, 121, 0) != 1) return fehler("the bridge did not fit");
        schiene(104, 121, 122, 121);
        schiene(125, 121, 128, 121);
        schiene(132, 121, 151, 121);
    }

    // The view's origin such that the whole fixture shows at 1024 x 768.
    const int32_t ursprung_x = 130, ursprung_y = 122;
    spiel_feld->zoom = 1;
    spiel_feld->setze_scrollbereiche();
    spiel_feld->setze_ursprung_auf(ursprung_x, ursprung_y);
    if (!schreibe_beiseite_und_ersetze(pfad, schreibe, nullptr)) return fehler("the level could not be written");
    std::string titel = argc == 4 ? argv[3] : "Testlevel " + art;
    const std::string dir = pfad.substr(0, pfad.size() - 4) + ".dir";
    if (!schreibe_beiseite_und_ersetze(dir, schreibe_titel, titel.data())) return fehler("the title could not be written");
    return 0;
}
