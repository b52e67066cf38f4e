// The sales statistics of one shop and one product it sells: over the last
// twelve months either the profit made with the product, or its demand
// beside the units delivered, as bars; the product's picture and name, the
// shop's total profit and the product's own. It takes turns on the display
// with the shop's sales screen and closes it with its own OK or cancel.
#pragma once
#include "screens/fs_produkt_bildschirm.h"

#include <cstdint>

class LISTBOX;

// The chart's size, its place on the screen, and the months it covers.
constexpr int32_t GRAFIK_BREITE = 280, GRAFIK_HOEHE = 240;
constexpr int32_t GRAFIK_X = 176, GRAFIK_Y = 44;
constexpr int32_t STATISTIK_MONATE = 12;
// The largest monthly figure the chart's labels can show.
constexpr int64_t GRAFIK_HOECHSTWERT = 999'999'999;

class FS_VERKAUF_STATISTIK : public FS_PRODUKT_BILDSCHIRM {
public:
    FS_VERKAUF_STATISTIK();
    ~FS_VERKAUF_STATISTIK() override;

    // The building index names the shop, the product is the one the sales
    // screen shows; an index that names no shop makes no window.
    void erzeuge(DWORD stil, const RECT& r, CWnd* eltern, int32_t gebaeude_index, int32_t produkt);
    void fuelle_produkt_auswahl() override;
    void fuelle_ansicht_liste();
    void zeichne_alles() override;
    // Draws the chart of the current view into `grafik`; 0 when the figures
    // are beyond what it can show and the previous chart stays.
    int32_t zeichne_grafik();
    void on_liste_auswahl();
    LRESULT on_produkt_gewaehlt(WPARAM w, LPARAM l) override;
    void on_statistik();
    void on_prod_ok();
    void on_prod1_abbruch();

    // The top of the chart's scale for its largest value: rounded up to a
    // whole step of the largest power of ten from 1,000 on that it reaches,
    // and never below 100.
    static int64_t berechne_obergrenze(int64_t hoechster);
    // The bar of a value on a scale: 200 pixels for the top.
    static int32_t balkenhoehe(int64_t wert, int64_t obergrenze);
    // "Jun 1964 - Mai 1965": the twelve months up to the current one.
    static char* ueberschrift(char* ziel, size_t groesse, int32_t monat, int32_t jahr);

    int32_t gebaeude_typ = 21;
    int32_t ansicht = 0;  // 0 profit, 1 demand and deliveries
    POINT balken[STATISTIK_MONATE];
    char monatsnamen[STATISTIK_MONATE][5];
    LISTBOX* ansicht_liste = nullptr;
    PUFFER_BILD grafik;

protected:
    int OnCreate(CREATESTRUCT* cs) override;
    RECT produkt_zeile() const override;
    bool bereite_auswahl_vor() override;

private:
    void zeichne_legende();
};
