// The application object: builds the running system at start-up in a fixed
// order and runs the game in its idle handler.
#pragma once
#include "platform/fenster.h"

#include <cstdint>

class SPIEL_APP : public CWinApp {
public:
    ~SPIEL_APP() override = default;
    BOOL InitInstance() override;
    BOOL OnIdle(LONG zaehler) override;
};

// Letter of the first CD drive ('Z' when there is none).
extern char cd_laufwerk;
// Milliseconds per simulation tick (a quarter of a month).
extern int32_t tick_laenge;
// Counter of the ambient sounds.
extern int32_t umgebung_zaehler;

// The mouse throttle of the main window: a move over the map view that
// comes within 250 ms of the last handled one is replaced by the newest
// queued move, and the idle loop delivers the last one later.
extern int32_t maus_wartet;
extern uint32_t maus_jetzt;
extern uint32_t maus_zeit;
extern uint32_t maus_abstand;

// The options file read at start-up: "<current folder>\korvat.ini".
extern const char* const OPTIONEN_DATEI;

class SPIEL_DATEN;
// Writes the eight options back into the options file, in their order.
void schreibe_optionen_zurueck(const SPIEL_DATEN& d);
