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
