// Fixture maps from a few lines of text, for the tests of what moves on and
// lives beside the ways (vehicles, terminals, towns). Each string is one row
// of cells along x from the origin; the next string is the next y:
//
//   KARTEN_BAU bau(umgebung, 10, 20);  // the text's corner lies on cell (10, 20)
//   bau.hoehen({"0011",
//               "0112"});
//   bau.wege({"aaaa",
//             "...#",
//             "...#"});
//   bau.gebaeude(21, 0, 1);           // a shop with its corner on (10, 21)
//
// Ways are laid run by run through the track network as a player's drags lay
// them (pieces, crossings, nodes and edges as the game makes them), and
// buildings go through the building table; a fixture costs nothing: the cash
// and the statistics are as before.
#pragma once
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "bau/bauplatz.h"
#include "bau/vorschau.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_felder.h"
#include "buildings/gebaeude_tabelle.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"
#include "landscape/markierung.h"
#include "mapview/spiel_feld.h"
#include "tracks/wege_netz.h"

#include "gemeinsam/spiel_umgebung.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

class KARTEN_BAU {
public:
    // Opens what the builder needs (landscape, building table and towns, the
    // map view object for the way previews) and wipes the map to flat solid
    // ground of height 0.
    KARTEN_BAU(SPIEL_UMGEBUNG& umgebung, int32_t x0 = 0, int32_t y0 = 0) : x0_(x0), y0_(y0) {
        umgebung.oeffne_landschaft();
        umgebung.oeffne_gebaeude_und_staedte();
        if (spiel_feld == nullptr) umgebung.oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::NUR_OBJEKT);
        landschaft->loesche_karte();
        for (FELD& f : spiel_daten->karte) f.setze(feld_bits::teile_art, 1);
        landschaft->berechne_alle_teile_diff();
    }

    // Heights '0'..'9' and 'a'..'f' (0..15); any other character leaves the
    // cell as it is. The slope shapes follow from the heights; the four
    // corners of a cell must stay within one step, as the game's land does.
    KARTEN_BAU& hoehen(std::initializer_list<const char*> zeilen) {
        int32_t y = y0_;
        for (const char* z : zeilen) {
            for (int32_t i = 0; z[i] != '\0'; ++i) {
                const int32_t h = hoehe_von(z[i]);
                if (h >= 0) schreibe_feld(spiel_daten->karte, x0_ + i, y, feld_bits::hoehe, static_cast<uint32_t>(h));
            }
            ++y;
        }
        landschaft->berechne_alle_teile_diff();
        return *this;
    }

    // Ways: 'b' federal road, 'a' asphalt road, '#' rail, 'm' monorail,
    // 'l' superconductor; anything else is no way. Every straight run of two
    // or more cells of one kind along x, then along y, is laid as one drag
    // (rails for company `firma`); a lone cell is left bare.
    KARTEN_BAU& wege(std::initializer_list<const char*> zeilen, int32_t firma = 0) {
        const std::vector<std::string> z(zeilen.begin(), zeilen.end());
        auto art_bei = [&](int32_t i, int32_t j) {
            if (j < 0 || j >= static_cast<int32_t>(z.size()) || i < 0 || i >= static_cast<int32_t>(z[j].size()))
                return 0;
            return wegtyp_von(z[j][i]);
        };
        const GELD_STAND vorher = merke_geld();
        const int32_t altes_werkzeug = spiel_feld->werkzeug;
        const int32_t zeilen_zahl = static_cast<int32_t>(z.size());
        // Along x, row by row.
        for (int32_t j = 0; j < zeilen_zahl; ++j)
            for (int32_t i = 0; i < static_cast<int32_t>(z[j].size());) {
                const int32_t art = art_bei(i, j);
                int32_t ende = i;
                while (art != 0 && art_bei(ende + 1, j) == art) ++ende;
                if (ende > i) ziehe(art, x0_ + i, y0_ + j, x0_ + ende, y0_ + j, firma);
                i = ende + 1;
            }
        // Along y, column by column.
        for (int32_t i = 0; i < breite(z); ++i)
            for (int32_t j = 0; j < zeilen_zahl;) {
                const int32_t art = art_bei(i, j);
                int32_t ende = j;
                while (art != 0 && art_bei(i, ende + 1) == art) ++ende;
                if (ende > j) ziehe(art, x0_ + i, y0_ + j, x0_ + i, y0_ + ende, firma);
                j = ende + 1;
            }
        spiel_feld->werkzeug = altes_werkzeug;
        stelle_geld_her(vorher);
        return *this;
    }

    // One drag of way kind `art` between two cells counted from the map's
    // corner (not from the origin), laid and paid for as the rows above are.
    KARTEN_BAU& weg(int32_t art, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        const GELD_STAND vorher = merke_geld();
        const int32_t altes_werkzeug = spiel_feld->werkzeug;
        ziehe(art, x1, y1, x2, y2, 0);
        spiel_feld->werkzeug = altes_werkzeug;
        stelle_geld_her(vorher);
        return *this;
    }

    // A building of type `typ` (gebaeude_auswahl + ausrichtung as the panel
    // selects it) with its footprint corner at (x, y) from the origin, built
    // as a click of the player builds it: the site check, the building table's
    // purchase, the footprint. Its index, 0 when the site refused it.
    int32_t gebaeude(int32_t typ, int32_t x, int32_t y, int32_t ausrichtung = 0) {
        SPIEL_DATEN& d = *spiel_daten;
        if (typ < 0 || typ >= ANZAHL_GEBAEUDE_TYPEN || ausrichtung < 0 || ausrichtung > typ) return 0;
        const GELD_STAND vorher = merke_geld();
        const int32_t alte_auswahl = d.gebaeude_auswahl, alte_ausrichtung = d.ausrichtung;
        d.gebaeude_auswahl = typ - ausrichtung;
        d.ausrichtung = ausrichtung;
        const GEBAEUDE_TYP& t = d.gebaeude_typen[typ];
        const int32_t fx = x0_ + x, fy = y0_ + y;
        int32_t index = 0;
        if (pruefe_bauplatz(fx, fy, t.breite, t.tiefe) == 1) {
            index = gebaeude_tabelle->baue_gebaeude(fx, fy);
            if (index > 0) setze_gebaeudefelder(fx, fy, index, t.breite, t.tiefe);
        }
        d.gebaeude_auswahl = alte_auswahl;
        d.ausrichtung = alte_ausrichtung;
        stelle_geld_her(vorher);
        return index;
    }

    static int32_t hoehe_von(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return 10 + c - 'a';
        return -1;
    }
    static int32_t wegtyp_von(char c) {
        switch (c) {
            case 'b': return WEGTYP_BUNDESSTRASSE;
            case 'a': return WEGTYP_ASPHALTSTRASSE;
            case '#': return WEGTYP_SCHIENE;
            case 'm': return WEGTYP_MONORAIL;
            case 'l': return WEGTYP_SUPRALEITER;
            default: return 0;
        }
    }

private:
    struct GELD_STAND {
        int64_t kasse[4];
        STATISTIK statistik;
    };
    static GELD_STAND merke_geld() {
        GELD_STAND g;
        std::memcpy(g.kasse, spiel_daten->kasse, sizeof g.kasse);
        g.statistik = statistik_daten;
        // Enough cash for any fixture.
        for (int64_t& k : spiel_daten->kasse) k = 1'000'000'000;
        return g;
    }
    static void stelle_geld_her(const GELD_STAND& g) {
        std::memcpy(spiel_daten->kasse, g.kasse, sizeof g.kasse);
        statistik_daten = g.statistik;
    }
    static int32_t breite(const std::vector<std::string>& z) {
        size_t b = 0;
        for (const std::string& s : z) b = std::max(b, s.size());
        return static_cast<int32_t>(b);
    }
    // One drag from (x1, y1) to (x2, y2): the preview finds the route, the
    // release lays it, as the map view runs them.
    static void ziehe(int32_t art, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t firma) {
        const bool schiene = art >= WEGTYP_SCHIENE;
        spiel_feld->werkzeug = schiene ? WERKZEUG_SCHIENE : WERKZEUG_STRASSE;
        wege_netz->gewaehlter_wegtyp = static_cast<uint8_t>(art);
        zeige_wegvorschau(x1, y1, x2, y2);
        if (!schiene) {
            wege_netz->baue_strasse(x1, y1, x2, y2);
            return;
        }
        // The drag lays rails for the player; a rival's rails change hands after.
        wege_netz->baue_schiene(x1, y1, x2, y2);
        if (firma != 0)
            for (int32_t x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
                for (int32_t y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
                    schreibe_feld(spiel_daten->karte, x, y, feld_bits::spieler, static_cast<uint32_t>(firma));
    }
    int32_t x0_, y0_;
};
