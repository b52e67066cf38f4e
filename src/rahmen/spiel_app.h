// The application object: builds the running system at start-up in a fixed
// order and runs the game in its idle handler.
#pragma once
#include "platform/fenster.h"

#include <cstdint>
#include <memory>

class SPIEL_DATEN;

class SPIEL_APP : public CWinApp {
public:
    SPIEL_APP();
    ~SPIEL_APP() override;
    BOOL InitInstance() override;
    // The main loop: runs whatever is due by its clocks; always asks to be
    // called again.
    BOOL OnIdle(LONG zaehler) override;
    // The frame work: animations, vehicles, the moving layer, the cash
    // read-out, the score and goal checks and the ambient sounds.
    void aktualisiere_bild();
    // One chance of an ambient sound.
    void spiele_umgebungsklang();
    // A loaded game goes on from the moment its load ends, whatever ran
    // before it: every clock of the loop starts from now, the quarter month
    // as one that has run `viertelmonat_gelaufen` milliseconds (what the
    // save kept), and the ambient sounds count their chances from 0.
    void setze_schleife_zurueck(uint32_t viertelmonat_gelaufen);
    // Milliseconds until the next clock of the loop falls due (0: one is
    // due now); UINT32_MAX (INFINITE) when none runs. The idle handler hands
    // it to the loop, which rests that long unless input comes.
    uint32_t ruhezeit() const;

    // Applies the random event named in `ereignis` to the products and
    // starts its month counter (spiel_app_ereignisse.cpp).
    void starte_ereignis();
    // Ends the running event: puts the old prices back, no event, pause 11.
    void beende_ereignis();

    // The game state the start-up made goes when the main window's
    // destructor ends the program.
    void gib_spiel_daten_frei();

private:
    // One simulation tick, a quarter of a month, with the calendar.
    void fuehre_tick_aus();

    // The game state the start-up made; the global names it for the rest
    // of the program.
    std::unique_ptr<SPIEL_DATEN> eigene_spiel_daten_;
    // The last pass of the frame work drew a frame: while nothing drives,
    // the picture then shows all there is until something else happens.
    bool bild_im_letzten_durchgang_ = true;
};

// Milliseconds per simulation tick (a quarter of a month).
extern int32_t tick_laenge;
// Counter of the ambient sounds.
extern int32_t umgebung_zaehler;
// The music clock: now, the start of the current pause between titles, and
// their difference.
extern uint32_t musik_jetzt;
extern uint32_t musik_basis;
extern uint32_t musik_abstand;

// The options file read at start-up: "<current folder>\korvat.ini".
extern const char* const OPTIONEN_DATEI;

class SPIEL_DATEN;
// Writes the eight options back into the options file, in their order and
// in one write of it; a write that fails is told (box and standard error,
// with the reason).
void schreibe_optionen_zurueck(const SPIEL_DATEN& d);
