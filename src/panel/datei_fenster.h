// The load and save pop-ups: the ten save slots (and, for loading, the
// autosave) as a list; the save pop-up takes a typed name and asks before it
// overwrites a slot that holds a game.
#pragma once
#include "panel/frage_fenster.h"
#include "panel/haupt_dialog.h"
#include "panel/popup_rahmen.h"

#include <cstdint>

// What the load and save pop-ups share: picture `bildnummer`, the list of
// the slots down to `liste_unten` over OK and cancel, and cancel answered
// as 1 with their pair's closing message `antwort`.
class DATEI_FENSTER : public POPUP_RAHMEN {
public:
    bool erzeuge(CWnd* eltern);
    // Lists the slots; the first row is chosen.
    virtual void fuelle_liste() = 0;

protected:
    DATEI_FENSTER(int32_t bildnummer, int32_t liste_unten, UINT antwort)
        : bildnummer_(bildnummer), liste_unten_(liste_unten), antwort_(antwort) {}
    virtual void bei_ok() = 0;
    BOOL OnCommand(WPARAM w, LPARAM l) override;

    const int32_t bildnummer_;
    const int32_t liste_unten_;
    const UINT antwort_;
};

class LADE_FENSTER : public DATEI_FENSTER {
public:
    LADE_FENSTER();
    void fuelle_liste() override;

    // The selected row; after OK the slot of that row (0..9, 10 the autosave).
    int32_t gewaehlt = 0;
    int32_t slot_der_zeile[SPIELSTAND_SLOTS + 1];

protected:
    void bei_ok() override;
    void zeile_gewaehlt(int32_t zeile) override { gewaehlt = zeile; }
};

class SPEICHER_FENSTER : public DATEI_FENSTER {
public:
    SPEICHER_FENSTER();
    void fuelle_liste() override;

    NAMENSEINGABE name;
    std::unique_ptr<UEBERSCHREIBEN_FENSTER> ueberschreib_frage;
    int32_t slot = 0;

protected:
    void bei_ok() override;
    LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM l) override;
    void OnChar(UINT zeichen, UINT wiederholung, UINT flags) override;
    void zeichne_zusaetze(HDC dc) override;
    void zeile_gewaehlt(int32_t zeile) override;

private:
    void nimm_zeile(int32_t zeile);
    void zeichne_feld();
};

// Whether a file can be opened for reading: a slot counts as taken, and
// the autosave as present, only then.
bool datei_lesbar(const std::string& pfad);
