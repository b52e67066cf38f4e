// The warehouse's stock: up to fifteen products in three columns of five,
// each with its picture, name, amount and a row of icons whose length
// follows the amount, as the warehouse held them when the screen opened.
// It changes nothing; its only button closes it.
#pragma once
#include "screens/fs_bildschirm.h"

#include <cstdint>

class GEBAEUDE;

// The table's place in the 640 x 480 area and its size.
constexpr int32_t LAGER_TABELLE_X = 16, LAGER_TABELLE_Y = 57;
constexpr int32_t LAGER_TABELLE_B = 608, LAGER_TABELLE_H = 324;
// The cells: five rows of 65 pixels in each of three columns.
constexpr int32_t LAGER_TABELLE_ZEILEN = 5;
constexpr int32_t LAGER_TABELLE_ZELLEN = 15;
constexpr int32_t LAGER_ZEILENHOEHE = 65;
constexpr int32_t LAGER_SPALTEN_X[3] = {0, 224, 432};

class FS_LAGERHALLE : public FS_BILDSCHIRM {
public:
    ~FS_LAGERHALLE() override;

    // The building index names the warehouse; an index that names no
    // warehouse makes no window.
    void erzeuge(DWORD stil, const RECT& r, CWnd* eltern, int32_t gebaeude_index);
    void zeichne_lagertabelle();
    void on_lager_ok();

    // The amount text of a cell: "7 (7)", "1.500 (1500)".
    static void mengen_text(char* ziel, size_t groesse, int32_t menge);
    // The icon row of an amount: how many icons, and their step.
    static int32_t symbol_anzahl(int32_t menge);
    static int32_t symbol_schritt(int32_t menge);

    int32_t bildnummer = 13;
    int32_t gebaeude_index = 0;
    // The products drawn, cell by cell in order; the count.
    int32_t produkte[LAGER_TABELLE_ZELLEN] = {};
    int32_t anzahl = 0;
    PUFFER_BILD lager_tabelle;
    PUFFER_BILD produktbilder;

protected:
    int OnCreate(CREATESTRUCT* cs) override;
    void OnPaint() override;

private:
    GEBAEUDE* lagerhalle() const;
};
