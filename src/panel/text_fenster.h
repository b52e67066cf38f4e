// The goal of a mission and the briefing of a career stage, shown line by
// line from their text files. Opened while a screen or the level start holds
// the game, they stay hidden until the panel shows them.
#pragma once
#include "panel/popup_rahmen.h"

#include <cstdint>
#include <string>

class TEXT_FENSTER : public POPUP_RAHMEN {
public:
    TEXT_FENSTER(int32_t bildnummer, UINT antwort);

protected:
    // Pictures, the window, the buttons and the list; then the text of
    // `pfad`, asked for until it can be read or the player cancels.
    bool erzeuge_mit_text(CWnd* eltern, const std::string& pfad);
    virtual void erzeuge_knoepfe() = 0;
    void lies_text(const std::string& pfad);
    BOOL OnCommand(WPARAM w, LPARAM l) override;

    const int32_t bildnummer_;
    const UINT antwort_;
};

class SPIELZIEL_FENSTER : public TEXT_FENSTER {
public:
    SPIELZIEL_FENSTER();

    // The goal of mission `mission` of set `satz`.
    bool erzeuge(CWnd* eltern, int32_t satz, int32_t mission);

    int32_t satz = 0;
    int32_t mission = 0;

protected:
    void erzeuge_knoepfe() override;
};

class KARRIERE_TEXT_FENSTER : public TEXT_FENSTER {
public:
    KARRIERE_TEXT_FENSTER();

    // The briefing of stage `stufe` of career `karriere`; with a cancel
    // button only when the player reopened it from the reports menu.
    bool erzeuge(CWnd* eltern, int32_t karriere, int32_t stufe);

    int32_t karriere = 0;
    int32_t stufe = 0;

protected:
    void erzeuge_knoepfe() override;
    void OnPaint() override;
};
