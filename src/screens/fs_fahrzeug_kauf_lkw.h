// The truck purchase screen: four rows of truck models, the picture of a
// body variant in the player's colour, and OK that buys a truck on the
// clicked bay or gives the timetable's truck a new model.
#pragma once
#include "screens/fahrzeug_kauf_bildschirm.h"

constexpr UINT WM_FAHRZEUG_KAUF_LKW_LISTE = WM_USER + 37;

class FS_FAHRZEUG_KAUF_LKW : public FAHRZEUG_KAUF_BILDSCHIRM {
public:
    FS_FAHRZEUG_KAUF_LKW();

    // The parameter is not read.
    void erzeuge(DWORD stil, const RECT& r, CWnd* eltern, int32_t parameter = 0);
    void zeige_info() override;
    void on_fahrzeug_ok() override;

    int32_t zeile = 0;
    int32_t bild_variante = 0;  // the body variant 0..2 drawn for rows 0..2

protected:
    int32_t angebot(int32_t* modelle) const override;
    int32_t gewaehlte_zeile() const override { return zeile; }
    int32_t bild_modell() const override;
    bool waehle_zeile(int32_t neue_zeile) override;

    void OnChar(UINT zeichen, UINT wiederholung, UINT flags) override;
};

// Makes a truck of model `modell` on the terminal cell (x, y), at the head
// of the vehicle list.
FAHRZEUG* erzeuge_lkw(int32_t x, int32_t y, int32_t modell);
