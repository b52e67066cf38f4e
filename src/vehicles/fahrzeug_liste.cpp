// The vehicle list: pushing, unlinking and the release of all vehicles.
#include "vehicles/fahrzeug_liste.h"

#include "app/spiel_daten.h"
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

void liste_voraus(const FAHRZEUG_LISTE* naechster) {
    if (naechster->fahrzeug != nullptr) {
        // The object starts on a line of its own; its first four lines hold
        // the fields every frame reads, the wait and the cargo lie further on.
        const char* p = reinterpret_cast<const char*>(naechster->fahrzeug);
        __builtin_prefetch(p);
        __builtin_prefetch(p + 64);
        __builtin_prefetch(p + 128);
        __builtin_prefetch(p + 192);
        __builtin_prefetch(&naechster->fahrzeug->am_halt);
    }
    if (naechster->naechster != nullptr) __builtin_prefetch(naechster->naechster);
}

void aktualisiere_alle_fahrzeuge() {
    // A vehicle's update is short: the walk runs one node further ahead than
    // the range does, and asks for the next vehicle's map cell as well, its
    // object having arrived by now. Everything is read before the update,
    // while it is sure to be listed.
    for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr;) {
        FAHRZEUG_LISTE* naechster = k->naechster;
        if (naechster != nullptr) {
            const FAHRZEUG* n = naechster->fahrzeug;
            if (n != nullptr && spiel_daten != nullptr) __builtin_prefetch(&spiel_daten->karte[feld_index(n->x, n->y)]);
            if (naechster->naechster != nullptr) liste_voraus(naechster->naechster);
        }
        if (k->fahrzeug != nullptr) k->fahrzeug->aktualisiere();
        k = naechster;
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
