// The yes/no questions: retire, go on to the next career stage, leave the
// running game, overwrite a save slot. One family with the same two buttons
// at the same places; the question itself is part of the picture, and the
// receiver of the answer decides what follows from it.
#pragma once
#include "panel/popup_rahmen.h"

class JA_NEIN_FENSTER : public POPUP_RAHMEN {
public:
    // Builds the question with picture `bild_nummer` over the map view,
    // owned by `eltern`; its answer goes to `empfaenger` as `antwort`.
    bool erzeuge(CWnd* eltern, CWnd* empfaenger);
    int32_t bild_nummer = 0;

protected:
    JA_NEIN_FENSTER(int32_t bild, UINT antwort) : bild_nummer(bild), antwort_(antwort) {}
    BOOL OnCommand(WPARAM w, LPARAM l) override;

private:
    UINT antwort_;
    CWnd* empfaenger_ = nullptr;
};

class ZURUECKZIEHEN_FENSTER : public JA_NEIN_FENSTER {
public:
    ZURUECKZIEHEN_FENSTER();
};

class NAECHSTER_LEVEL_FENSTER : public JA_NEIN_FENSTER {
public:
    NAECHSTER_LEVEL_FENSTER();
};

// Every kind of leaving asks this one question; the editor has its own picture.
class BEENDEN_FENSTER : public JA_NEIN_FENSTER {
public:
    BEENDEN_FENSTER();
};

// Asked by the save pop-up about a slot that holds a game; answers to it.
class UEBERSCHREIBEN_FENSTER : public JA_NEIN_FENSTER {
public:
    UEBERSCHREIBEN_FENSTER();
};
