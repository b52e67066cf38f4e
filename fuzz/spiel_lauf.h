// Letting a game that a target has just loaded run on: frames of the
// vehicles as the main loop runs them and ticks of the calendar, so that a
// loaded vehicle drives, loads, books its costs and meets the towns' step.
#pragma once
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt_verwaltung.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/stadtauto.h"

#include <algorithm>
#include <cstdint>

// One frame of the main loop for the vehicles: each one's update, then the
// town cars that found no street leave.
inline void fahre_ein_bild() {
    for (FAHRZEUG* f : alle_fahrzeuge()) f->aktualisiere();
    STADTAUTO::entferne_ausgesonderte();
}

// The month change of the calendar: statistics, sales, raw-material sites.
inline void wechsle_monat() {
    SPIEL_DATEN& d = *spiel_daten;
    d.woche = 0;
    rolle_statistik_monat();
    if (stadt_verwaltung != nullptr) stadt_verwaltung->aktualisiere_verkaeufe();
    if (gebaeude_tabelle != nullptr) gebaeude_tabelle->aktualisiere_rohstoffproduzenten();
    d.monat = (d.monat + 1) % 12;
}

// `bilder` frames, then one tick (a quarter month: the towns' step, and the
// month change when the tick starts a month).
inline void lass_laufen(int32_t bilder) {
    SPIEL_DATEN& d = *spiel_daten;
    // The drive books running costs into the companies' cash; what cash a
    // file may bring is its reader's check, and the drive starts from one a
    // game can reach.
    for (int64_t& k : d.kasse) k = std::clamp<int64_t>(k, -1'000'000'000'000, 1'000'000'000'000);
    for (int32_t i = 0; i < bilder; ++i) fahre_ein_bild();
    if (stadt_verwaltung != nullptr) stadt_verwaltung->aktualisiere_staedte();
    if ((d.woche + 1) % 4 == 0) {
        wechsle_monat();
    } else {
        d.woche += 1;
    }
}
