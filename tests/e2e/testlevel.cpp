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

// A cell's height and slope shape as they stand, the shape not recomputed.
void bau_form(int32_t x, int32_t y, uint32_t form, uint32_t hoehe) {
    schreibe_feld(spiel_daten->karte, x, y, feld_bits::teile_diff, form);
    schreibe_feld(spiel_daten->karte, x, y, feld_bits::hoehe, hoehe);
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

    const bool tunnel = art == "tunnel";
    if (tunnel) {
        for (int32_t x = 90; x <= 170; ++x)
            for (int32_t y = 90; y <= 160; ++y) {
                if (x == 118) bau_form(x, y, 2, 4);
                else if (x == 121) bau_form(x, y, 4, 5);
                else bau_form(x, y, 0, x < 118 ? 4 : (x < 121 ? 6 : 5));
            }
    }
    d.minen_art = 0;  // gold
    const int32_t mine = bau.gebaeude(GEBAEUDETYP_MINE, tunnel ? 110 : 121, 123);
    const int32_t werk = bau.gebaeude(GEBAEUDETYP_SCHMUCKINDUSTRIE, tunnel ? 131 : 137, 123);
    if (mine == 0 || werk == 0) return fehler("the mine or the works did not fit");
    auto* m = static_cast<MINE*>(gebaeude_tabelle->hole(mine));
    m->lager = {m->produkt, m->kapazitaet, 1};
    gebaeude_tabelle->hole(werk)->setze_produkt(GOLDSCHMUCK);

    if (art == "bahn") {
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

    // The view's origin such that the whole fixture shows at 1024 x 768.
    const int32_t ursprung_x = tunnel ? 121 : 130, ursprung_y = tunnel ? 121 : 122;
    spiel_feld->zoom = 1;
    spiel_feld->setze_scrollbereiche();
    spiel_feld->setze_ursprung_auf(ursprung_x, ursprung_y);
    if (!schreibe_beiseite_und_ersetze(pfad, schreibe, nullptr)) return fehler("the level could not be written");
    std::string titel = argc == 4 ? argv[3] : "Testlevel " + art;
    const std::string dir = pfad.substr(0, pfad.size() - 4) + ".dir";
    if (!schreibe_beiseite_und_ersetze(dir, schreibe_titel, titel.data()))
        return fehler("the title could not be written");
    return 0;
}
