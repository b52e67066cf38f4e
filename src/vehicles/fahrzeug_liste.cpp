// The vehicle list and its release at the end of the program.
#include "vehicles/fahrzeug_liste.h"

#include "vehicles/fahrzeug.h"

FAHRZEUG_LISTE* fahrzeug_liste = nullptr;

void loesche_alle_fahrzeuge() {
    while (fahrzeug_liste != nullptr) {
        FAHRZEUG_LISTE* knoten = fahrzeug_liste;
        delete knoten->fahrzeug;
        fahrzeug_liste = knoten->naechster;
        delete knoten;
    }
}

FAHRZEUG* FAHRZEUG::suche_nach_id(int32_t id) {
    for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster) {
        if (k->fahrzeug != nullptr && k->fahrzeug->id == id)
            return k->fahrzeug->typ_code == TYP_STADTAUTO ? nullptr : k->fahrzeug;
    }
    return nullptr;
}

// PLATZHALTER(FAHRZEUG): the vehicle whose drawn rectangle (or one of its
// wagons') holds the point, the one reaching furthest down; never a town car.
FAHRZEUG* FAHRZEUG::suche_an_bildpunkt(int32_t x, int32_t y) {
    FAHRZEUG* gefunden = nullptr;
    int32_t tiefste = -(1 << 30);
    auto trifft = [&](const BILDRECHTECK& r) {
        return r.links != -1 && x >= r.links && x < r.rechts && y >= r.oben && y < r.unten;
    };
    for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster) {
        FAHRZEUG* f = k->fahrzeug;
        if (f == nullptr || f->typ_code == TYP_STADTAUTO) continue;
        auto pruefe = [&](const BILDRECHTECK& r) {
            if (trifft(r) && r.unten > tiefste) {
                tiefste = r.unten;
                gefunden = f;
            }
        };
        pruefe(f->bildrechteck);
        for (const WAGGON* w : f->waggons)
            if (w != nullptr) pruefe(w->bildrechteck);
    }
    return gefunden;
}
