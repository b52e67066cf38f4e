// The world's access to the vehicles and its empty default.
#include "app/fahrzeug_zugriff.h"

#include "gfx/anmeldung.h"

FAHRZEUG_ZUGRIFF::~FAHRZEUG_ZUGRIFF() { ANMELDUNG<FAHRZEUG_ZUGRIFF>::vergiss(this); }

FAHRZEUG_ZUGRIFF& fahrzeug_zugriff() { return ANMELDUNG<FAHRZEUG_ZUGRIFF>::aktuell(); }

FAHRZEUG_ZUGRIFF* setze_fahrzeug_zugriff(FAHRZEUG_ZUGRIFF* zugriff) {
    return ANMELDUNG<FAHRZEUG_ZUGRIFF>::setze(zugriff);
}
