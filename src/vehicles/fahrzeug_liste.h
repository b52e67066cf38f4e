// The list of all vehicles, newest first: a chain of nodes from the head
// `fahrzeug_liste`.
#pragma once

class FAHRZEUG;

struct FAHRZEUG_LISTE {
    FAHRZEUG* fahrzeug = nullptr;
    FAHRZEUG_LISTE* naechster = nullptr;
};

extern FAHRZEUG_LISTE* fahrzeug_liste;

// Frees every node and deletes its vehicle; the list is empty afterwards.
void loesche_alle_fahrzeuge();
