// The result pop-ups of a mission and of a career task: mission failed,
// mission accomplished, task not solved (try again or go on) and task
// solved. Each shows its fixed lines (the career ones with the task, the
// difficulty and the board votes) in a list and answers the panel with one
// message. The rules that decide what follows a result live here too.
#pragma once
#include "panel/popup_rahmen.h"

#include <cstdint>
#include <string>
#include <vector>

// The career pop-ups' buttons.
constexpr UINT POPUP_WEITER = 40190;   // "weiter": on to the next task
constexpr UINT POPUP_NOCHMAL = 40191;  // "nochmal": the same task again

// What the end screen is told: the goal reached, or the game over.
constexpr int32_t SPIELENDE_GEWONNEN = 37;
constexpr int32_t SPIELENDE_VORBEI = 38;
// A game ended by the score counts as won from this score on.
constexpr int32_t SIEG_PUNKTE = 75;
// The tasks of a career are 0..9; the last one ends the career.
constexpr int32_t LETZTE_STUFE = 9;

// The end screen's result for the score.
int32_t ende_nach_punkten(int32_t punkte);
// Whether the task (the low byte of the career word) is the last: a word
// read from a file that names a task beyond it counts as the last too.
bool ist_letzte_stufe(int32_t stufe);

// What a solved task leads to: the progress pop-up, or the end of the game.
enum class STUFEN_FOLGE { STAND_ZEIGEN, GEWONNEN, VORBEI };
// Adds the task's points to the score (held to the 32-bit range) and says
// what follows: won from 75 on, over after the last task, else the pop-up.
STUFEN_FOLGE stufe_geloest(int32_t& punkte, int32_t stufen_punkte, int32_t stufe);

enum class ERGEBNIS_ART { MISSION_GESCHEITERT, MISSION_ERFOLG, KARRIERE_LEVEL, KARRIERE_STAND };
// The lines of a result pop-up (UTF-8; an empty string is an empty line),
// the career ones for `aufgabe` 0..9, the difficulty and the board votes.
std::vector<std::string> ergebnis_zeilen(ERGEBNIS_ART art, int32_t aufgabe, int32_t schwierigkeit, int32_t punkte);

class ERGEBNIS_FENSTER : public POPUP_RAHMEN {
public:
    // Loads the pictures, centres the pop-up over the map view, makes its
    // buttons and its list, fills the list and holds the mouse; false when
    // a picture is missing.
    bool erzeuge(CWnd* eltern);
    // Fills the list with the lines of the current game state.
    void fuelle_text();

    const ERGEBNIS_ART art;
    std::unique_ptr<LISTBOX>& text_liste = liste;

protected:
    explicit ERGEBNIS_FENSTER(ERGEBNIS_ART a) : art(a) {}
    BOOL OnCommand(WPARAM w, LPARAM l) override;
};

class MISSION_GESCHEITERT_FENSTER : public ERGEBNIS_FENSTER {
public:
    MISSION_GESCHEITERT_FENSTER() : ERGEBNIS_FENSTER(ERGEBNIS_ART::MISSION_GESCHEITERT) {}
};

class MISSION_ERFOLG_FENSTER : public ERGEBNIS_FENSTER {
public:
    MISSION_ERFOLG_FENSTER() : ERGEBNIS_FENSTER(ERGEBNIS_ART::MISSION_ERFOLG) {}
};

// Task not solved: "nochmal" plays it again, "weiter" (and Enter) goes on.
class KARRIERE_LEVEL_FENSTER : public ERGEBNIS_FENSTER {
public:
    KARRIERE_LEVEL_FENSTER() : ERGEBNIS_FENSTER(ERGEBNIS_ART::KARRIERE_LEVEL) {}
    std::unique_ptr<BUTTONS>& weiter_knopf = ok_knopf;
    std::unique_ptr<BUTTONS>& nochmal_knopf = abbruch_knopf;
};

class KARRIERE_STAND_FENSTER : public ERGEBNIS_FENSTER {
public:
    KARRIERE_STAND_FENSTER() : ERGEBNIS_FENSTER(ERGEBNIS_ART::KARRIERE_STAND) {}
    std::unique_ptr<BUTTONS>& weiter_knopf = ok_knopf;
};
