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

FAHRZEUG* FAHRZEUG::suche_an_bildpunkt(int32_t x, int32_t y) {
    (void)x;
    (void)y;
    return nullptr;
}
