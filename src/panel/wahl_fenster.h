// The choice of a prepared level: the missions of one of three mission sets,
// or the scenarios of one of three scenario sets and, as a fourth set, the
// levels saved in the landscape editor. A row of set tabs lies under a list
// of the levels' titles; only levels whose title file exists are listed.
#pragma once
#include "panel/popup_rahmen.h"

#include <cstdint>
#include <string>

// What the two choices share; `tabs` set tabs, the list of titles and the
// answer `antwort` to the panel.
class WAHL_FENSTER : public POPUP_RAHMEN {
public:
    WAHL_FENSTER(int32_t tabs, int32_t bildnummer, UINT antwort);

    bool erzeuge(CWnd* eltern);
    // Lists the titles of the shown set; the first row is chosen.
    void fuelle_liste();
    // A press at (x, y) of the pop-up: a set tab under it shows its set.
    void waehle_satz(int32_t x, int32_t y);

    // The level number of each list row; -1 for rows without a level.
    int32_t slot_der_zeile[11];
    // The chosen list row; after OK the level number of that row.
    int32_t gewaehlt = 0;
    int32_t satz = 0;
    RECT wahl_felder[4] = {};
    PUFFER_BILD kaestchen_puffer;

protected:
    // The title file of level k of the shown set.
    virtual std::string titel_pfad(int32_t k) const = 0;
    // A list click: whether the choice takes the row.
    virtual bool nimmt_zeile(int32_t zeile) const = 0;
    virtual void bei_ok() = 0;
    // How many levels the last fill listed.
    virtual void gezaehlt(int32_t) {}

    BOOL OnCommand(WPARAM w, LPARAM l) override;
    void OnLButtonDown(UINT flags, POINT p) override;
    void OnPaint() override;
    void zeile_gewaehlt(int32_t zeile) override;

    const int32_t tabs_;
    const int32_t bildnummer_;
    const UINT antwort_;

private:
    // The tab marks into the background: the shown set's mark, the others'.
    void zeichne_tabs();
    // The tabs and the list on the screen after a change of set.
    void zeige_tabs_und_liste();
};

class MISSION_WAHL_FENSTER : public WAHL_FENSTER {
public:
    MISSION_WAHL_FENSTER();

    // The number of missions listed.
    int32_t anzahl = 0;

protected:
    std::string titel_pfad(int32_t k) const override;
    bool nimmt_zeile(int32_t zeile) const override;
    void bei_ok() override;
    void gezaehlt(int32_t n) override { anzahl = n; }
};

class SZENARIO_WAHL_FENSTER : public WAHL_FENSTER {
public:
    SZENARIO_WAHL_FENSTER();

protected:
    std::string titel_pfad(int32_t k) const override;
    bool nimmt_zeile(int32_t) const override { return true; }
    void bei_ok() override;
};
