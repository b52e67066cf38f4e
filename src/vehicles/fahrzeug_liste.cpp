// The vehicle list: pushing, unlinking and the release of all vehicles.
#include "vehicles/fahrzeug_liste.h"

#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_felder.h"

FAHRZEUG_LISTE* fahrzeug_liste = nullptr;
int32_t letzte_fahrzeug_id = 0;
FAHRZEUG* entladender_zug = nullptr;

void FAHRZEUG_LISTE::fuege_ein(FAHRZEUG* fahrzeug) {
    fahrzeug_liste = new FAHRZEUG_LISTE{fahrzeug, fahrzeug_liste};
    if (fahrzeug != nullptr) FAHRZEUG_FELDER::nimm_auf(*fahrzeug);
}

bool FAHRZEUG_LISTE::entferne(FAHRZEUG* fahrzeug) {
    for (FAHRZEUG_LISTE** k = &fahrzeug_liste; *k != nullptr; k = &(*k)->naechster) {
        if ((*k)->fahrzeug != fahrzeug) continue;
        FAHRZEUG_LISTE* weg = *k;
        *k = weg->naechster;
        delete weg;
        if (fahrzeug != nullptr) FAHRZEUG_FELDER::gib_ab(*fahrzeug);
        return true;
    }
    return false;
}

void FAHRZEUG_LISTE::loesche_wenn(bool (*wahl)(FAHRZEUG& fahrzeug)) {
    for (FAHRZEUG_LISTE** k = &fahrzeug_liste; *k != nullptr;) {
        FAHRZEUG* f = (*k)->fahrzeug;
        if (f == nullptr || !wahl(*f)) {
            k = &(*k)->naechster;
            continue;
        }
        FAHRZEUG_LISTE* weg = *k;
        *k = weg->naechster;
        delete weg;
        delete f;
    }
}

void loesche_alle_fahrzeuge() {
    while (fahrzeug_liste != nullptr) {
        FAHRZEUG_LISTE* knoten = fahrzeug_liste;
        delete knoten->fahrzeug;
        fahrzeug_liste = knoten->naechster;
        delete knoten;
    }
}
