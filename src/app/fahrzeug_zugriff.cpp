// The world's access to the vehicles and its empty default.
#include "app/fahrzeug_zugriff.h"

namespace {
FAHRZEUG_ZUGRIFF leer;
FAHRZEUG_ZUGRIFF* aktuell = &leer;
}  // namespace

FAHRZEUG_ZUGRIFF::~FAHRZEUG_ZUGRIFF() {
    if (aktuell == this) aktuell = &leer;
}

FAHRZEUG_ZUGRIFF& fahrzeug_zugriff() { return *aktuell; }

FAHRZEUG_ZUGRIFF* setze_fahrzeug_zugriff(FAHRZEUG_ZUGRIFF* zugriff) {
    FAHRZEUG_ZUGRIFF* vorher = aktuell == &leer ? nullptr : aktuell;
    aktuell = zugriff != nullptr ? zugriff : &leer;
    return vorher;
}
