// The list of all vehicles, newest first: a chain of nodes from the head
// `fahrzeug_liste`, and the last vehicle id handed out.
#pragma once
#include <cstdint>

class FAHRZEUG;

struct FAHRZEUG_LISTE {
    FAHRZEUG* fahrzeug = nullptr;
    FAHRZEUG_LISTE* naechster = nullptr;

    // Pushes a new vehicle at the head; every vehicle constructor calls it once.
    static void fuege_ein(FAHRZEUG* fahrzeug);
    // Unlinks the vehicle's node and frees it; the vehicle itself stays.
    // false when the vehicle is not listed.
    static bool entferne(FAHRZEUG* fahrzeug);
};

extern FAHRZEUG_LISTE* fahrzeug_liste;
// The last id handed out to a truck or train; 0 at the start.
extern int32_t letzte_fahrzeug_id;

// Frees every node and deletes its vehicle; the list is empty afterwards.
void loesche_alle_fahrzeuge();

// The train whose unloading is under way, published by its unloading step
// for the shops it delivers to; null otherwise.
extern FAHRZEUG* entladender_zug;
