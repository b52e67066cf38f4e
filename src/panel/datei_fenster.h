// The load and save pop-ups: the ten save slots (and, for loading, the
// autosave) as a list; the save pop-up takes a typed name and asks before it
// overwrites a slot that holds a game.
#pragma once
#include "panel/popup_rahmen.h"

#include <cstdint>

class LISTBOX;
class UEBERSCHREIBEN_FENSTER;

constexpr int32_t AUTOSAVE_ZEILE = 10;

class LADE_FENSTER : public POPUP_RAHMEN {
public:
    LADE_FENSTER();
    ~LADE_FENSTER() override;

    bool erzeuge(CWnd* eltern);
    void fuelle_liste();

    // The selected row; after OK the slot of that row (0..9, 10 the autosave).
    int32_t gewaehlt = 0;
    int32_t slot_der_zeile[11];
    LISTBOX* liste = nullptr;

protected:
    BOOL OnCommand(WPARAM w, LPARAM l) override;
    LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM l) override;
    void zeichne_zusaetze(HDC dc) override;
};

class SPEICHER_FENSTER : public POPUP_RAHMEN {
public:
    SPEICHER_FENSTER();
    ~SPEICHER_FENSTER() override;

    bool erzeuge(CWnd* eltern);
    void fuelle_liste();

    NAMENSEINGABE name;
    UEBERSCHREIBEN_FENSTER* ueberschreib_frage = nullptr;
    int32_t slot = 0;
    LISTBOX* liste = nullptr;

protected:
    BOOL OnCommand(WPARAM w, LPARAM l) override;
    LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM l) override;
    void OnChar(UINT zeichen, UINT wiederholung, UINT flags) override;
    void zeichne_zusaetze(HDC dc) override;

private:
    void nimm_zeile(int32_t zeile);
    void zeichne_feld();
};

// Whether a file can be opened for reading: a slot counts as taken, and
// the autosave as present, only then.
bool datei_lesbar(const std::string& pfad);
