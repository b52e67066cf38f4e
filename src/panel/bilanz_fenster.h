// The annual balance: the income statement of the closed and the running
// year from the company statistics, the loan, and the two buttons that take
// and repay credit in steps of 50.000. The frame redraws it while it is
// open whenever the player's cash changes. Also the rival info: each rival's
// company and cash.
#pragma once
#include "app/statistik.h"
#include "panel/popup_rahmen.h"

#include <cstdint>
#include <string>

class BILANZ_FENSTER : public POPUP_RAHMEN {
public:
    bool erzeuge(CWnd* eltern);
    // Redraws the year headings and the eleven rows (only once painted).
    virtual void zeichne_bilanz();
    void zeige_wieder() override;

    // The credit steps: loan and cash change together, or neither does.
    // True when the step was taken.
    static bool nimm_kredit();
    static bool zahle_kredit_zurueck();
    // An amount in groups of three digits, without a currency.
    static std::string betrag_text(int64_t betrag);
    // The amount of row 0..9 (vehicles bought ... total profit) of the
    // player's company: column 0 the closed year, 1 the running one.
    static int64_t zeilenwert(int32_t zeile, int32_t spalte);

    int32_t gemalt = 0;
    std::unique_ptr<BUTTONS> kredit_knopf;
    std::unique_ptr<BUTTONS> tilgung_knopf;

protected:
    BOOL OnCommand(WPARAM w, LPARAM l) override;
    void OnPaint() override;
};

// The rival info: the name and cash of each rival that takes part; its OK
// answers as a cancel, so that the panel only closes it.
class GEGNERINFO_FENSTER : public POPUP_RAHMEN {
public:
    bool erzeuge(CWnd* eltern);
    // Redraws the rivals' lines.
    virtual void aktualisiere();

protected:
    BOOL OnCommand(WPARAM w, LPARAM l) override;
};
