// Makes the record targets' seeds from a saved game: a world with every
// kind of building, trucks that have driven and grown towns, built by the
// game's own code (the ways as drags lay them, the buildings as clicks buy
// them, the towns founded and grown), saved by the level writer and cut
// into the blocks each target reads.
//   fuzz_saat DATA_FOLDER CORPUS_FOLDER
// writes CORPUS/level, CORPUS/gebaeude, CORPUS/fahrzeuge, CORPUS/staedte,
// CORPUS/ereignisse, CORPUS/titel and CORPUS/stadtnamen.
#include "app/datei_leser.h"
#include "app/datei_schreiber.h"
#include "app/ereignis.h"
#include "app/statistik.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "levels/leveldatei.h"
#include "platform/format/sichere_datei.h"
#include "platform/zufall.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw.h"

#include "gemeinsam/karten_bau.h"
#include "gemeinsam/spiel_umgebung.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path korpus;

void schreibe(const std::string& ziel, const std::string& name, const std::vector<uint8_t>& bytes) {
    fs::create_directories(korpus / ziel);
    if (!schreibe_datei_sicher(korpus / ziel / name, bytes)) {
        std::fprintf(stderr, "fuzz_saat: cannot write %s/%s\n", ziel.c_str(), name.c_str());
        std::exit(1);
    }
}

std::vector<uint8_t> mit_kopf(uint8_t kopf, const std::vector<uint8_t>& rest) {
    std::vector<uint8_t> b{kopf};
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}

std::vector<uint8_t> stueck(const std::vector<uint8_t>& datei, const LEVEL_BLOCK& b) {
    return {datei.begin() + static_cast<std::ptrdiff_t>(b.anfang),
            datei.begin() + static_cast<std::ptrdiff_t>(b.anfang + b.laenge)};
}

// The first cell from (x0, y0) on, row by row within the box, where a
// building of type `typ` may stand; its index, 0 when none.
int32_t stelle(KARTEN_BAU& bau, int32_t typ, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    const int32_t grund = typ <= 3 ? 0 : (typ >= 6 && typ <= 9 ? 6 : typ);
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x)
            if (const int32_t i = bau.gebaeude(typ, x, y, typ - grund); i > 0) return i;
    return 0;
}

void monatswechsel() {
    SPIEL_DATEN& d = *spiel_daten;
    d.woche = 0;
    rolle_statistik_monat();
    stadt_verwaltung->aktualisiere_verkaeufe();
    gebaeude_tabelle->aktualisiere_rohstoffproduzenten();
    d.monat = (d.monat + 1) % 12;
    d.woche = 1;
}

std::vector<uint8_t> geschrieben(GEBAEUDE_TABELLE& t) {
    std::vector<uint8_t> b;
    DATEI_SCHREIBER s(b);
    t.speichere(s);
    return b;
}

std::vector<uint8_t> spielstand(int32_t modus) {
    std::vector<uint8_t> b;
    DATEI_SCHREIBER s(b);
    if (!schreibe_leveldatei(s, modus)) {
        std::fprintf(stderr, "fuzz_saat: the level writer failed\n");
        std::exit(1);
    }
    return b;
}

LEVEL_INHALT zerlege(const std::vector<uint8_t>& datei, bool karriere) {
    LEVEL_PRUEFUNG p;
    p.scrollbereich = &SPIEL_FELD::hole_scrollbereich;
    p.nur_bis_ereignisse = karriere;
    LEVEL_INHALT inhalt;
    std::string grund;
    if (!pruefe_leveldatei(datei.data(), datei.size(), p, inhalt, grund)) {
        std::fprintf(stderr, "fuzz_saat: the saved game is refused: %s\n", grund.c_str());
        std::exit(1);
    }
    return inhalt;
}

// Each record of a block with a u32 count before `kopf` bytes, cut out as a
// block of its own (the same head, the count 1): the check of a one-record
// block says where the record ends.
template <class PRUEFE>
void schneide_saetze(const std::string& ziel, const std::vector<uint8_t>& block, size_t kopf, PRUEFE pruefe) {
    if (block.size() < kopf + 4) return;
    DATEI_LESER l(block.data() + kopf, 4);
    uint32_t anzahl = 0;
    l.lies_u32(anzahl);
    size_t pos = kopf + 4;
    for (uint32_t i = 0; i < anzahl; ++i) {
        std::vector<uint8_t> einer(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(kopf));
        DATEI_SCHREIBER s(einer);
        s.schreibe_u32(1);
        einer.insert(einer.end(), block.begin() + static_cast<std::ptrdiff_t>(pos), block.end());
        DATEI_LESER probe(einer.data(), einer.size());
        if (!pruefe(probe)) return;
        const size_t laenge = einer.size() - static_cast<size_t>(probe.rest()) - kopf - 4;
        einer.resize(kopf + 4 + laenge);
        schreibe(ziel, "satz_" + std::to_string(i), einer);
        pos += laenge;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_saat DATA_FOLDER CORPUS_FOLDER\n");
        return 2;
    }
    korpus = fs::absolute(argv[2]);
    SPIEL_UMGEBUNG umgebung;
    umgebung.oeffne_plattform();
    setze_datenordner(argv[1]);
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
        std::fprintf(stderr, "fuzz_saat: no town founded\n");
        return 1;
    }

    // A road along y = 40 with truck terminals of every orientation, a rail
    // line, every industry, the warehouse and the leisure buildings.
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
        einer.eintraege[i] = g;
        const std::vector<uint8_t> b = geschrieben(einer);
        einer.eintraege[i] = nullptr;
        DATEI_LESER l(b.data(), b.size());
        if (!GEBAEUDE_TABELLE::pruefe_block(l)) {
            std::fprintf(stderr, "fuzz_saat: the record of building %d (type %d) is refused\n", i, g->typ);
            fehlt = true;
        }
    }
    for (int32_t t = 0; t < ANZAHL_GEBAEUDE_TYPEN; ++t) {
        if (t == 4 || t == 5) continue;
        bool da = false;
        for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE; ++i)
            if (gebaeude_tabelle->hole(i) != nullptr && gebaeude_tabelle->hole(i)->typ == t) da = true;
        if (!da) {
            std::fprintf(stderr, "fuzz_saat: no building of type %d\n", t);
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
        std::fprintf(stderr, "fuzz_saat: no truck\n");
        fehlt = true;
    }

    // A few months of driving, production, sales and town growth.
    for (int32_t monat = 0; monat < 4; ++monat) {
        for (int32_t bild = 0; bild < 600; ++bild)
            for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster) k->fahrzeug->aktualisiere();
        stadt_verwaltung->aktualisiere_staedte();
        monatswechsel();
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

    // The whole level as a free game (first byte 0) and as a career level (1).
    const std::vector<uint8_t> frei = spielstand(MODUS_FREIES_SPIEL);
    schreibe("level", "frei", mit_kopf(0, frei));
    const std::vector<uint8_t> karriere = spielstand(MODUS_KARRIERE);
    zerlege(karriere, true);
    schreibe("level", "karriere", mit_kopf(1, karriere));

    // The blocks of the free game, whole and record by record.
    const LEVEL_INHALT n = zerlege(frei, false);
    const std::vector<uint8_t> gebaeude = stueck(frei, n.gebaeude);
    schreibe("gebaeude", "alle", gebaeude);
    schneide_saetze("gebaeude", gebaeude, 0, [](DATEI_LESER& l) { return GEBAEUDE_TABELLE::pruefe_block(l); });
    const std::vector<uint8_t> fahrzeuge = stueck(frei, n.fahrzeuge);
    schreibe("fahrzeuge", "alle", fahrzeuge);
    schneide_saetze("fahrzeuge", fahrzeuge, 0, [](DATEI_LESER& l) {
        std::string grund;
        return pruefe_fahrzeug_liste(l, grund);
    });
    const std::vector<uint8_t> staedte = stueck(frei, n.staedte);
    schreibe("staedte", "alle", staedte);
    schneide_saetze("staedte", staedte, STADTBLOCK_KOPF, [](DATEI_LESER& l) { return STADT_VERWALTUNG::pruefe_block(l); });

    // The event section as the file holds it, and in the older form.
    std::vector<uint8_t> ereignisse;
    DATEI_SCHREIBER s(ereignisse);
    speichere_ereignis_tabelle(s, d.ereignisse);
    // The first byte is the running event.
    schreibe("ereignisse", "tabelle", mit_kopf(3, ereignisse));
    std::vector<uint8_t> alt(ereignisse.begin() + 4,
                             ereignisse.begin() + 4 + static_cast<std::ptrdiff_t>(EREIGNIS_GROESSE) * ANZAHL_EREIGNISSE);
    schreibe("ereignisse", "alt", mit_kopf(0xFF, alt));

    // Slot titles as the slot save writes them, and the data set's town names.
    const std::string titel[] = {"Spielstand vom 3. April 1975", std::string(99, 'W'), "Zwei\r\nZeilen",
                                 std::string("Gr\xFC\xDF\x65 aus M\xFCnchen")};
    for (size_t i = 0; i < std::size(titel); ++i)
        schreibe("titel", "titel_" + std::to_string(i), std::vector<uint8_t>(titel[i].begin(), titel[i].end()));
    for (const auto& e : fs::directory_iterator(fs::path(argv[1]) / "korvat"))
        if (e.path().filename().string().rfind("Names", 0) == 0) {
            std::vector<uint8_t> b;
            if (lies_datei_ganz(e.path(), b)) schreibe("stadtnamen", e.path().filename().string(), b);
        }

    std::printf("fuzz_saat: %zu bytes saved, %d trucks, towns of %d and %d inhabitants\n", frei.size(), lkw_zahl,
                stadt_verwaltung->staedte[stadt_a]->stadt_einw, stadt_verwaltung->staedte[stadt_b]->stadt_einw);
    loesche_alle_fahrzeuge();
    return fehlt ? 1 : 0;
}
