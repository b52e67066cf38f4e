// The seed world of the level-file targets: every kind of building, trucks
// that have driven, grown towns, built by the game's own code (the ways as
// drags lay them, the buildings as clicks buy them, the towns founded and
// grown) in the test environment's game.
#pragma once
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/statistik.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "platform/zufall.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw.h"
#include "vehicles/stadtauto.h"
#include "vehicles/zug.h"

#include "gemeinsam/karten_bau.h"
#include "spiel_lauf.h"
#include "gemeinsam/spiel_umgebung.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace saat_welt {

// The first cell from (x0, y0) on, row by row within the box, where a
// building of type `typ` may stand; its index, 0 when none.
inline int32_t stelle(KARTEN_BAU& bau, int32_t typ, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    const int32_t grund = typ <= 3 ? 0 : (typ >= 6 && typ <= 9 ? 6 : typ);
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x)
            if (const int32_t i = bau.gebaeude(typ, x, y, typ - grund); i > 0) return i;
    return 0;
}

inline std::vector<uint8_t> geschrieben(GEBAEUDE_TABELLE& t) {
    std::vector<uint8_t> b;
    DATEI_SCHREIBER s(b);
    t.speichere(s);
    return b;
}

}  // namespace saat_welt

// Builds the world in the environment's game (its landscape, buildings,
// towns and map view opened here); `daten` is the data folder for the town
// names, or empty. False with a line on standard error when a kind of
// building, the trucks or the towns are missing.
inline bool baue_saatwelt(SPIEL_UMGEBUNG& umgebung, const std::filesystem::path& daten) {
    using namespace saat_welt;
    umgebung.oeffne_plattform();
    if (!daten.empty()) setze_datenordner(daten);
    SPIEL_DATEN& d = umgebung.oeffne_spielstand_fuer_karte(640, 480);
    KARTEN_BAU bau(umgebung);
    for (FELD& f : d.karte) f.setze(feld_bits::teile_art, 2);
    landschaft->berechne_alle_teile_diff();
    stadt_verwaltung->lade_stadtnamen();
    stamm_daten->fuelle_ereignisse();
    spiel_srand(4711);
    d.spielmodus = MODUS_FREIES_SPIEL;
    d.jahr = 1975;
    d.monat = 3;
    d.woche = 1;
    for (int64_t& k : d.kasse) k = 10'000'000;

    // Two towns, grown to their targets.
    d.stadtgroesse = 3;
    const int32_t stadt_a = stadt_verwaltung->gruende_stadt(60, 150);
    d.stadtgroesse = 1;
    const int32_t stadt_b = stadt_verwaltung->gruende_stadt(180, 190);
    if (stadt_a < 0 || stadt_b < 0) {
        std::fprintf(stderr, "seed world: no town founded\n");
        return false;
    }

    // A road along y = 40 with truck terminals of every orientation, rail
    // terminals of every orientation, every industry and the warehouse.
    bau.wege({"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"});
    int32_t lkw_terminal[4] = {};
    for (int32_t t = 0; t <= 3; ++t) lkw_terminal[t] = stelle(bau, t, 5 + 20 * t, 38, 20 + 20 * t, 42);
    for (int32_t t = 6; t <= 9; ++t) stelle(bau, t, 10 + 15 * (t - 6), 60, 20 + 15 * (t - 6), 70);
    for (int32_t art = 0; art < 3; ++art) {  // gold, silver, diamonds
        d.minen_art = art;
        stelle(bau, GEBAEUDETYP_MINE, 10 + 12 * art, 80, 20 + 12 * art, 90);
    }
    for (int32_t t = GEBAEUDETYP_SAEGEWERK; t <= GEBAEUDETYP_LAGERHALLE; ++t) stelle(bau, t, 10, 100, 250, 140);
    // The shops and the leisure buildings stand in and beside the towns.
    for (int32_t t = GEBAEUDETYP_SPIELWARENLADEN; t <= GEBAEUDETYP_KART_ANLAGE; ++t)
        if (stelle(bau, t, 30, 120, 100, 190) == 0) stelle(bau, t, 150, 160, 230, 230);
    bool fehlt = false;
    // Every building's record alone, as the check takes it.
    for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE; ++i) {
        GEBAEUDE* g = gebaeude_tabelle->hole(i);
        if (g == nullptr) continue;
        GEBAEUDE_TABELLE einer;
        // Lent for the write only: the game's table keeps the building.
        einer.eintraege[i].reset(g);
        const std::vector<uint8_t> b = geschrieben(einer);
        static_cast<void>(einer.eintraege[i].release());
        DATEI_LESER l(b.data(), b.size());
        if (!GEBAEUDE_TABELLE::pruefe_block(l)) {
            std::fprintf(stderr, "seed world: the record of building %d (type %d) is refused\n", i, g->typ);
            fehlt = true;
        }
    }
    for (int32_t t = 0; t < ANZAHL_GEBAEUDE_TYPEN; ++t) {
        if (t == 4 || t == 5) continue;
        bool da = false;
        for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE; ++i)
            if (gebaeude_tabelle->hole(i) != nullptr && gebaeude_tabelle->hole(i)->typ == t) da = true;
        if (!da) {
            std::fprintf(stderr, "seed world: no building of type %d\n", t);
            fehlt = true;
        }
    }

    // Trucks between the terminals, loading what the mines make.
    int32_t lkw_zahl = 0;
    for (int32_t t = 0; t < 4; ++t) {
        const GEBAEUDE* a = gebaeude_tabelle->hole(lkw_terminal[t]);
        const GEBAEUDE* b = gebaeude_tabelle->hole(lkw_terminal[(t + 1) % 4]);
        if (a == nullptr || b == nullptr) continue;
        LKW* l = new LKW(a->x, a->y, "LKW", 0, 1);
        l->halte[0].x[0] = static_cast<uint8_t>(a->x);
        l->halte[0].y[0] = static_cast<uint8_t>(a->y);
        l->halte[1].x[0] = static_cast<uint8_t>(b->x);
        l->halte[1].y[0] = static_cast<uint8_t>(b->y);
        l->anzahl_halte = 2;
        l->ladeplan[0][0][0] = static_cast<uint8_t>(t);
        ++lkw_zahl;
    }
    if (lkw_zahl == 0) {
        std::fprintf(stderr, "seed world: no truck\n");
        fehlt = true;
    }

    // A train between two rail terminals, appending wagons for three cargo
    // slots at its first stop, and the towns' own cars.
    const int32_t bahnhof_a = bau.gebaeude(8, 100, 220, 2), bahnhof_b = bau.gebaeude(8, 120, 220, 2);
    bau.weg(WEGTYP_SCHIENE, 100, 221, 123, 221);
    if (bahnhof_a > 0 && bahnhof_b > 0) {
        ZUG* z = new ZUG(100, 221, "Zug", 10, WEGTYP_SCHIENE, 1);
        z->halte[1].leere();
        z->halte[1].x[0] = 120;
        z->halte[1].y[0] = 221;
        z->anzahl_halte = 2;
        const uint8_t plan[4] = {5, 5, 255, 7};
        for (int32_t j = 0; j < 4; ++j) z->ladeplan[0][j][0] = plan[j];
    } else {
        std::fprintf(stderr, "seed world: no rail terminals for the train\n");
        fehlt = true;
    }
    d.Stadtverkehr = 1;
    stadt_verwaltung->aktualisiere_stadtverkehr();

    // A few months of driving, production, sales and town growth.
    for (int32_t monat = 0; monat < 4; ++monat) {
        for (int32_t bild = 0; bild < 600; ++bild) fahre_ein_bild();
        stadt_verwaltung->aktualisiere_staedte();
        wechsle_monat();
        d.woche = 1;
    }
    int32_t zuege = 0, waggons = 0, stadtautos = 0;
    for (const FAHRZEUG* f : alle_fahrzeuge()) {
        if (f->typ == FAHRZEUGTYP_STADTAUTO) ++stadtautos;
        if (f->typ == FAHRZEUGTYP_SCHIENE) ++zuege, waggons += f->anzahl_waggons;
    }
    if (zuege == 0 || waggons == 0 || stadtautos == 0) {
        std::fprintf(stderr, "seed world: %d trains, %d wagons, %d town cars\n", zuege, waggons, stadtautos);
        fehlt = true;
    }
    d.ereignis = 3;
    d.ereignis_pause = 0;
    for (int32_t i = 0; i < 10; i += 3) d.lesezeichen[i] = LESEZEICHEN{40 + i, 60 + i};
    std::snprintf(d.firmenname[0], sizeof d.firmenname[0], "Saat AG");

    // A view inside the scroll range.
    double h1 = 0, h2 = 0, v1 = 0, v2 = 0;
    SPIEL_FELD::hole_scrollbereich(d.rotation, 1, 640, h1, h2, v1, v2);
    spiel_feld->ursprung_u = (h1 + h2) / 2;
    spiel_feld->ursprung_v = (v1 + v2) / 2;
    spiel_feld->zoom = 1;

    return !fehlt;
}
