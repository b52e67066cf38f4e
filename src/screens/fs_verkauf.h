// The sales screen of one shop: a price level per product of the shop's
// range around its reference price, one advertising level, and for the
// product shown the sale price, profit per unit, expected demand and the
// units delivered; the stock at the right. OK writes it all into the shop.
#pragma once
#include "screens/fs_produkt_bildschirm.h"

#include <cstdint>

class LISTBOX;

constexpr UINT WM_VERKAUF_LISTE = WM_USER + 13;
constexpr UINT ID_PREIS_UP = 40114;
constexpr UINT ID_PREIS_DOWN = 40115;
constexpr UINT ID_STATISTIK = 40116;

class FS_VERKAUF : public FS_PRODUKT_BILDSCHIRM {
public:
    ~FS_VERKAUF() override;

    // The building index names the shop; an index that names no shop makes
    // no window.
    void erzeuge(DWORD stil, const RECT& r, CWnd* eltern, int32_t gebaeude_index);
    void fuelle_produkt_auswahl() override;
    void fuelle_werbe_liste();
    void zeichne_lagerbestand();
    void zeichne_alles() override;
    void zeichne_zahlen();
    void on_verkauf_liste();
    LRESULT on_produkt_gewaehlt(WPARAM w, LPARAM l) override;
    void on_preis_up();
    void on_preis_down();
    void on_prod_ok();
    void on_prod_abbruch();
    void on_statistik();

    // The figures of the product shown.
    int32_t richtpreis() const;
    int32_t stufe() const { return preisstufen[produkt - erstes_produkt]; }
    int32_t nachfrage() const;

    int32_t gebaeude_typ = 21;
    int32_t werbung = 0;
    int32_t preisstufen[9] = {};
    int32_t erstes_produkt = 8;
    LISTBOX* werbe_liste = nullptr;

protected:
    int OnCreate(CREATESTRUCT* cs) override;
    RECT produkt_zeile() const override { return RECT{20, 84, 216, 100}; }

private:
    int32_t anzahl_produkte() const;
    void schreibe_zahlen();
    void kopiere_zum_fenster(int32_t x, int32_t y, int32_t w, int32_t h);
};

// The open screen, reached through a global because other windows open it too.
inline FS_VERKAUF* fs_verkauf = nullptr;
