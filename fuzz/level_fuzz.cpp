// The level reader: the first pass takes any bytes without a crash, a hang
// or a leak; a file it refuses leaves the running game exactly as it was;
// a file it takes replaces the game, and the game then saves as a file the
// first pass takes again.
#include "platform/format/datei_schreiber.h"
#include "fuzz_hilfe.h"
#include "app/gegner.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "landscape/landschaft.h"
#include "levels/leveldatei.h"
#include "mapview/spiel_feld.h"
#include "panel/level_laden.h"
#include "platform/system.h"
#include "tracks/wege_netz.h"
#include "vehicles/zug.h"
#include "landscape/bau_regeln.h"
#include "landscape/markierung.h"
#include "buildings/gebaeude.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string scratch_pfad() {
    return (std::filesystem::temp_directory_path() / ("montanor_level_fuzz_" + std::to_string(::getpid()) + ".lvl"))
        .string();
}

// The running game as the writer writes it.
std::vector<uint8_t> spielstand() {
    const std::string pfad = scratch_pfad();
    OFSTRUCT info;
    const HFILE f = OpenFile(pfad.c_str(), &info, OF_CREATE | OF_READWRITE);
    FUZZ_PRUEFE(f != HFILE_ERROR);
    DATEI_SCHREIBER s(f);
    FUZZ_PRUEFE(schreibe_leveldatei(s, spiel_daten->spielmodus));
    FUZZ_PRUEFE(_lclose(f) == 0);
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

// What a refused file must not touch: map, cash, calendar, view, rivals,
// statistics, bookmarks and names, as bytes.
std::vector<uint8_t> fingerabdruck() {
    const SPIEL_DATEN& d = *spiel_daten;
    std::vector<uint8_t> b;
    b.reserve(sizeof d.karte + 8192);
    const auto misch = [&b](const void* p, size_t n) {
        const uint8_t* q = static_cast<const uint8_t*>(p);
        b.insert(b.end(), q, q + n);
    };
    misch(d.karte, sizeof d.karte);
    misch(d.kasse, sizeof d.kasse);
    for (int32_t w : {d.woche, d.monat, d.jahr, d.rotation, d.spielmodus, d.Baeume, d.gegner_am_zug}) misch(&w, 4);
    misch(&statistik_daten, sizeof statistik_daten);
    misch(d.lesezeichen, sizeof d.lesezeichen);
    misch(d.firmenname, sizeof d.firmenname);
    for (GEGNER* g : d.gegner) misch(&g->zustand, 4);
    const int32_t knoten = wege_netz->knotenzahl();
    misch(&knoten, 4);
    misch(&spiel_feld->ursprung_u, 8);
    misch(&spiel_feld->zoom, 4);
    return b;
}

void baue_welt() {
    SPIEL_DATEN& d = *spiel_daten;
    landschaft->loesche_karte();
    for (FELD& f : d.karte) f.setze(feld_bits::teile_art, 1);
    spiel_feld->werkzeug = WERKZEUG_STRASSE;
    const int32_t strecken[][4] = {{10, 10, 40, 10}, {20, 5, 20, 30}, {15, 25, 35, 25}};
    for (const auto& s : strecken)
        if (wege_netz->suche_strassenweg(s[0], s[1], s[2], s[3]) == 1) wege_netz->baue_strasse(s[0], s[1], s[2], s[3]);
    // Two rail terminals joined by a line and a train of two wagons under
    // way between them: the seed carries train and wagon records.
    spiel_feld->werkzeug = WERKZEUG_SCHIENE;
    wege_netz->gewaehlter_wegtyp = WEGTYP_SCHIENE;
    d.gebaeude_auswahl = GEBAEUDETYP_BAHNTERMINAL;
    d.ausrichtung = 2;
    for (int32_t x : {50, 70}) {
        if (bau_regeln->pruefe_bauplatz(x, 50, 4, 2) != 1) continue;
        const int32_t i = gebaeude_tabelle->baue_gebaeude(x, 50);
        if (i > 0) landschaft->setze_gebaeudefelder(x, 50, i, 4, 2);
    }
    d.gebaeude_auswahl = -1;
    d.ausrichtung = 0;
    markierung->zeige_wegvorschau(50, 51, 73, 51);
    wege_netz->baue_schiene(50, 51, 73, 51);
    ZUG* zug = new ZUG(50, 51, "Zug", 10, WEGTYP_SCHIENE, 1);
    zug->halte[1].leere();
    zug->halte[1].x[0] = 70;
    zug->halte[1].y[0] = 51;
    zug->anzahl_halte = 2;
    zug->ladeplan[0][0][0] = zug->ladeplan[0][1][0] = 5;
    for (int32_t i = 0; i < 300; ++i) zug->aktualisiere();
    spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    // A town whose street carries its car, so that the seed holds a town car.
    if (stadt_verwaltung != nullptr && stadt_verwaltung->staedte[0] == nullptr) {
        STADT* s = new STADT(1, 5, 0, 1);
        s->stadt_einw = 1500;
        stadt_verwaltung->staedte[0] = s;
        for (int32_t x = 12; x <= 30; ++x) {
            FELD* f = feld_bei(d.karte, x, 10);
            if (f == nullptr || f->lies(feld_bits::wegtyp) == 0) continue;
            f->setze(feld_bits::wegtyp, WEGTYP_STADTSTRASSE);
            f->setze(feld_bits::stadtnum, 1);
        }
        d.Stadtverkehr = 1;
        s->aktualisiere_stadtverkehr();
    }
    d.jahr = 1960;
    d.kasse[0] = 500000;
    d.ereignisse[0].erstes_jahr = 1960;
}

// The fixed world as saved once at the start; every input that replaced the
// game is followed by this file, so each input meets the same game.
std::vector<uint8_t>& grundstand() {
    static std::vector<uint8_t> b;
    return b;
}

LEVEL_PRUEFUNG pruefung() {
    LEVEL_PRUEFUNG p;
    p.scrollbereich = &SPIEL_FELD::hole_scrollbereich;
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spiel_daten = new SPIEL_DATEN();
    stamm_daten = new STAMM_DATEN();
    SPIEL_DATEN& d = *spiel_daten;
    d.bildschirm_breite = 640;
    d.bildschirm_hoehe = 480;
    d.spielmodus = MODUS_FREIES_SPIEL;
    d.jahreszeit = 1;
    for (int32_t k = 0; k < 3; ++k) {
        delete d.gegner[k];
        d.gegner[k] = new GEGNER(k, k);
    }
    landschaft = new LANDSCHAFT();
    spiel_feld = new SPIEL_FELD();
    spiel_feld->erzeuge_ohne_fenster();
    baue_welt();
    grundstand() = spielstand();
    // With MONTANOR_SAAT=DIR the target writes a saved game as a seed.
    if (const char* ordner = std::getenv("MONTANOR_SAAT")) {
        std::filesystem::create_directories(ordner);
        const std::vector<uint8_t>& b = grundstand();
        std::ofstream aus(std::filesystem::path(ordner) / "level", std::ios::binary);
        aus.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    const std::vector<uint8_t> vorher = fingerabdruck();
    LEVEL_INHALT inhalt;
    std::string grund;
    if (!pruefe_leveldatei(daten, laenge, pruefung(), inhalt, grund)) {
        FUZZ_PRUEFE(!grund.empty());
        FUZZ_PRUEFE(fingerabdruck() == vorher);
        return 0;
    }
    setze_level_zustand_zurueck();
    uebernimm_level(inhalt, daten, false);
    spiel_feld->setze_scrollbereiche();
    // What was taken saves as a file that is taken again.
    const std::vector<uint8_t> neu = spielstand();
    LEVEL_INHALT wieder;
    FUZZ_PRUEFE(pruefe_leveldatei(neu.data(), neu.size(), pruefung(), wieder, grund));
    // Back to the fixed world for the next input.
    LEVEL_INHALT start;
    FUZZ_PRUEFE(pruefe_leveldatei(grundstand().data(), grundstand().size(), pruefung(), start, grund));
    setze_level_zustand_zurueck();
    uebernimm_level(start, grundstand().data(), false);
    return 0;
}
