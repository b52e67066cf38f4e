// The game state's answers to the pictures, lists and sounds, and their defaults.
#include "gfx/spiel_vorgaben.h"

#include "gfx/anmeldung.h"

SPIEL_VORGABEN::~SPIEL_VORGABEN() { ANMELDUNG<SPIEL_VORGABEN>::vergiss(this); }

SPIEL_VORGABEN& spiel_vorgaben() { return ANMELDUNG<SPIEL_VORGABEN>::aktuell(); }

SPIEL_VORGABEN* setze_spiel_vorgaben(SPIEL_VORGABEN* vorgaben) { return ANMELDUNG<SPIEL_VORGABEN>::setze(vorgaben); }
