// Checks that a world is whole in itself: every building of the table
// stands on its own anchor cell, and every node of the track network sits on
// a map cell that names it. A world that inherited buildings or nodes of one
// before fails them.
#pragma once
#include "app/spiel_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "app/feld.h"
#include "tracks/wege_netz.h"

#include <cstdint>
#include <vector>

struct WELT_BEFUND {
    int32_t gebaeude = 0;    // buildings in the table
    int32_t ohne_anker = 0;  // of them, not on a building cell with their index
    int32_t knoten = 0;      // nodes in the network
    int32_t ohne_feld = 0;   // of them, named by no node cell of the map
};

// The game's map, building table and network as they stand.
inline WELT_BEFUND pruefe_welt() {
    WELT_BEFUND b;
    const FELD* karte = spiel_daten->karte;
    for (int32_t i = 1; gebaeude_tabelle != nullptr && i < GEBAEUDE_EINTRAEGE; ++i) {
        const GEBAEUDE* g = gebaeude_tabelle->eintraege[i].get();
        if (g == nullptr) continue;
        ++b.gebaeude;
        const FELD* anker = feld_bei(karte, g->x, g->y);
        if (anker == nullptr || anker->lies(feld_bits::gebaeude) == 0 || anker->geb_num() != static_cast<uint32_t>(i))
            ++b.ohne_anker;
    }
    std::vector<bool> auf_der_karte(KNOTEN_TABELLE, false);
    for (int32_t i = 0; i < KARTE_ZELLEN; ++i)
        if (karte[i].lies(feld_bits::knoten) != 0 && karte[i].knotennummer() < KNOTEN_TABELLE)
            auf_der_karte[karte[i].knotennummer()] = true;
    for (int32_t id = 1; wege_netz != nullptr && id < KNOTEN_TABELLE; ++id) {
        if (wege_netz->hole_knoten(id) == nullptr) continue;
        ++b.knoten;
        if (!auf_der_karte[static_cast<size_t>(id)]) ++b.ohne_feld;
    }
    return b;
}
