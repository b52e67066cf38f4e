// What tests and benchmarks set in a fresh game state before they load the
// map graphics: the data folders of install mode 0, spring, the company
// colours in order and three rivals that take part.
#pragma once
#include "app/gegner.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "platform/backend.h"
#include "platform/treiber.h"

#include <cstdint>

inline void bereite_kartengrafik_vor(SPIEL_DATEN& d);

// A fresh game state and static tables at this screen size on the given
// backend, silent, prepared as above; the data folder is the caller's.
inline SPIEL_DATEN& erzeuge_spielstand_fuer_karte(BACKEND& backend, int32_t breite, int32_t hoehe) {
    setze_ausgabe_aktiv(false);
    setze_backend(&backend, breite, hoehe);
    spiel_daten = new SPIEL_DATEN();
    stamm_daten = new STAMM_DATEN();
    SPIEL_DATEN& d = *spiel_daten;
    bereite_kartengrafik_vor(d);
    d.bildschirm_breite = breite;
    d.bildschirm_hoehe = hoehe;
    return d;
}

inline void bereite_kartengrafik_vor(SPIEL_DATEN& d) {
    d.Installation = 0;
    for (int art : {PFAD_DATEN, PFAD_BILDER, PFAD_LANDSCHAFT, PFAD_OBJEKTE}) d.pfade[3 * art] = "D:\\korvat";
    d.jahreszeit = 1;
    d.rotation = 0;
    for (int k = 0; k < 4; ++k) d.firmenfarbe[k] = static_cast<uint8_t>(k);
    for (int i = 0; i < 3; ++i) {
        delete d.gegner[i];
        d.gegner[i] = new GEGNER(i, i);
        d.gegner[i]->zustand = 1;
    }
}
