// A map view made in the test: the game state, the static tables, the
// landscape engine, the map graphics of the built data set at a screen size,
// a main window and the map view created over it, headless, all through the
// test environment. The map is
// whatever the test writes into it (small fixtures by hand, or a world of
// rolling hills from a fixed seed).
#pragma once
#include "app/gegner.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "landscape/landschaft.h"
#include "mapview/spiel_feld.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/treiber.h"
#include "platform/system.h"

#include "gemeinsam/spiel_umgebung.h"
#include "gemeinsam/zaehl_feld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cmath>
#include <random>

// Opens the game and a map view on a screen of the given size through the
// test environment; everything made here is removed again in TearDown.
class KartenansichtFixture : public ::testing::Test {
protected:
    void TearDown() override { schliesse(); }

    // Game state, tables and landscape at this screen size, with or
    // without the map graphics.
    void oeffne_spiel(int32_t breite, int32_t hoehe, bool mit_grafik = true) {
        schliesse();
        SPIEL_DATEN& d = umgebung_.oeffne_spielstand_fuer_karte(breite, hoehe);
        d.Baeume = 1;
        d.Stadtgebaeude = 1;
        d.Stadtname = 1;
        d.Gebaeudenamen = 1;
        d.Produktion = 1;
        d.spielmodus = MODUS_FREIES_SPIEL;
        umgebung_.oeffne_landschaft();
        if (mit_grafik) umgebung_.lade_kartengrafik();
    }

    // The map view over the game, with its window (as the main window makes
    // it at a game start) or without one; it counts the frame's calls.
    ZAEHL_FELD& oeffne_ansicht(int32_t breite, int32_t hoehe, bool mit_fenster = true) {
        oeffne_spiel(breite, hoehe);
        return oeffne_zaehlfeld(mit_fenster ? SPIEL_UMGEBUNG::ANSICHT::MIT_FENSTER
                                            : SPIEL_UMGEBUNG::ANSICHT::OHNE_FENSTER);
    }
    ZAEHL_FELD& oeffne_zaehlfeld(SPIEL_UMGEBUNG::ANSICHT art) {
        auto feld = std::make_unique<ZAEHL_FELD>();
        feld_ = feld.get();
        umgebung_.oeffne_ansicht(art, std::move(feld));
        return *feld_;
    }

    // Deletes the map view only, as the main window does at the end of a game.
    void schliesse_nur_ansicht() {
        umgebung_.schliesse_ansicht();
        feld_ = nullptr;
    }

    void schliesse() {
        feld_ = nullptr;
        umgebung_.schliesse();
    }

    FELD& f(int32_t x, int32_t y) { return spiel_daten->karte[feld_index(x, y)]; }

    // Solid flat ground everywhere.
    void flache_welt(uint32_t hoehe = 0) {
        for (FELD& z : spiel_daten->karte) {
            z = FELD{};
            z.setze(feld_bits::teile_art, 1);
            z.setze(feld_bits::hoehe, hoehe);
        }
    }

    // Rolling hills (phases from a fixed seed) with their slope shapes,
    // every cell marked for redraw and both layers dirty.
    void huegel_welt(uint32_t saat) {
        std::mt19937 zufall(saat);
        flache_welt();
        // Smooth waves: along each axis the height changes by less than half
        // a step a cell, so the four corners of a cell are never more than one
        // step apart, as every slope shape needs.
        const double px = (zufall() % 628) / 100.0, py = (zufall() % 628) / 100.0;
        for (int32_t x = 0; x < 256; ++x)
            for (int32_t y = 0; y < 256; ++y) {
                const double h = 7.5 + 3.5 * std::sin(x / 8.5 + px) + 3.5 * std::sin(y / 9.5 + py);
                f(x, y).setze(feld_bits::hoehe, static_cast<uint32_t>(std::clamp(static_cast<int32_t>(h), 0, 15)));
                f(x, y).setze(feld_bits::teile_art, 1 + zufall() % 3);
            }
        landschaft->berechne_alle_teile_diff();
        alles_neu();
    }

    void alles_neu() {
        for (FELD& z : spiel_daten->karte) z.setze(feld_bits::feldchange, 1);
        spiel_daten->gelaende_geaendert = 1;
        spiel_daten->objekte_geaendert = 1;
    }

    SPIEL_UMGEBUNG umgebung_;
    HEADLESS_BACKEND& backend_ = umgebung_.headless();  // the virtual clock the test moves
    ZAEHL_FELD* feld_ = nullptr;
};
