// The product picker: a small child window with up to seven named groups
// at the left and the open group's products (three rows of three pictures)
// at the right, and a "none" field for the users that allow it. A pick is
// posted to the parent as WM_PRODUKT_GEWAEHLT.
#pragma once
#include "gfx/wing_bild.h"
#include "platform/fenster.h"

#include <cstdint>

constexpr UINT WM_PRODUKT_GEWAEHLT = WM_USER + 35;
constexpr int32_t AUSWAHL_GRUPPEN = 7;
constexpr int32_t AUSWAHL_JE_GRUPPE = 9;

class PRODUKT_AUSWAHL : public CWnd {
public:
    // Starts empty: no group, no product.
    PRODUKT_AUSWAHL() { leere(); }
    ~PRODUKT_AUSWAHL() override;

    // Loads "scp_N" twice and the product strip "ps", and makes the hidden
    // child window of the picture's size. The style and position are not read.
    void erzeuge(DWORD stil, POINT position, CWnd* eltern, int32_t bildnummer, HPALETTE palette);
    void leere();
    // Groups are added in order; beyond seven, or beyond nine products in a
    // group, nothing is added.
    void fuege_gruppe_hinzu(int32_t gruppe, const char* name);
    void fuege_produkt_hinzu(int32_t gruppe, int32_t produkt);
    // Opens the last group that holds the product and draws it.
    void waehle_gruppe_zu_produkt(int32_t produkt);
    void zeichne_gruppen();
    void zeichne_produkte();
    // 1 when some group holds a product or "none" answers: a picker with
    // nothing to pick is never shown, so it can never hold the mouse.
    bool hat_auswahl() const;
    // Moves the picker to the middle of the parent's window and shows it.
    void zeige_mittig();
    // A key that reached the screen beneath: Escape closes the shown picker
    // without a pick, so the mouse is never held. True when it did.
    bool schliesse_bei_escape(UINT taste);

    HPALETTE auswahl_palette = nullptr;
    int32_t fenster_breite = 0, fenster_hoehe = 0;
    int32_t offene_gruppe = 0;
    int32_t gewaehlt = -2;
    int32_t anzahl_in_gruppe[AUSWAHL_GRUPPEN] = {};
    int32_t anzahl_gruppen = 0;
    int32_t bildnummer = 0;
    int32_t keine_erlaubt = 1;
    WING_BILD arbeitsbild;
    WING_BILD sauberes_bild;
    WING_BILD produktbilder;
    char gruppennamen[AUSWAHL_GRUPPEN][50] = {};
    int32_t produkte[AUSWAHL_GRUPPEN][AUSWAHL_JE_GRUPPE];
    RECT gruppen_feld{8, 133, 104, 133};
    RECT produkt_feld{108, 42, 300, 312};
    RECT keine_feld{36, 42, 100, 108};

    // The timetable's hook: set to 0 before a left pick, 1 before a right
    // pick while a timetable screen is open; null otherwise.
    static int32_t* rechte_taste_ziel;

protected:
    void OnPaint() override;
    void OnLButtonDown(UINT flags, POINT p) override;
    void OnRButtonDown(UINT flags, POINT p) override;
    void OnKeyDown(UINT taste, UINT wiederholung, UINT flags) override;

private:
    void druecke(POINT p, int32_t rechts);
    // Copies a rectangle of the working picture to the window.
    void zeige(int32_t x, int32_t y, int32_t w, int32_t h);
    // Hides the picker without a pick and gives the mouse back.
    void schliesse_ohne_wahl();
};
