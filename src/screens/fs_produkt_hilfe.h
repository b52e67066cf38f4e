// The product help: a paged list of the manufactured products at the right,
// and for the one chosen its inputs with their makers, its own picture, its
// maker, its cost of making, the expected profit per unit sold, the demand
// per thousand inhabitants and the shop that sells it. It changes nothing.
#pragma once
#include "screens/fs_bildschirm.h"

#include <cstdint>

constexpr UINT ID_LISTE_UP = 40130;
constexpr UINT ID_LISTE_DOWN = 40131;

// The products the help lists: the manufactured ones.
constexpr int32_t HILFE_ERSTES_PRODUKT = 8;
constexpr int32_t HILFE_LETZTES_PRODUKT = 43;
// Rows of one page and their height.
constexpr int32_t HILFE_ZEILEN = 8;
constexpr int32_t HILFE_ZEILENHOEHE = 34;

class FS_PRODUKT_HILFE : public FS_BILDSCHIRM {
public:
    ~FS_PRODUKT_HILFE() override;

    void erzeuge(DWORD stil, const RECT& r, CWnd* eltern, int32_t parameter = 0);
    void zeichne_alles() override;
    void on_liste_up();
    void on_liste_down();
    void on_lager_ok();

    // The product a press at (x, y) of the 640 x 480 area picks in the list
    // column; -1 off the rows drawn.
    int32_t produkt_an(int32_t x, int32_t y) const;

    // The texts of the figures block, as drawn for the product chosen.
    void kosten_text(char* ziel, size_t groesse) const;
    void gewinn_text(char* ziel, size_t groesse) const;
    void bedarf_text(char* ziel, size_t groesse) const;
    void verkauf_text(char* ziel, size_t groesse) const;
    // The maker of product p as the help names it; "" for none.
    const char* industrie(int32_t p) const;

    int32_t produkt = HILFE_ERSTES_PRODUKT;
    int32_t erste_zeile = HILFE_ERSTES_PRODUKT;
    // Each product's value outside a running event, as the screen opened.
    int32_t marktwerte[44] = {};
    PUFFER_BILD bildschirm;
    PUFFER_BILD produktbilder;

protected:
    int OnCreate(CREATESTRUCT* cs) override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, POINT p) override;

private:
    void fuelle_marktwerte();
    void kopiere_zum_fenster();
};
