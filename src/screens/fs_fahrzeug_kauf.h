// The locomotive purchase screen for one rail kind (Schiene, Monorail,
// Supraleiter): the kind's models on offer, the picture in the player's
// colour, and OK that buys a train on the clicked platform or gives the
// timetable's train a new locomotive.
#pragma once
#include "screens/fahrzeug_kauf_bildschirm.h"

constexpr UINT WM_FAHRZEUG_KAUF_LISTE = WM_USER + 18;

class FS_FAHRZEUG_KAUF : public FAHRZEUG_KAUF_BILDSCHIRM {
public:
    FS_FAHRZEUG_KAUF();

    // The parameter is the rail kind 4, 5 or 6; any other value (a cell
    // without rail) is taken as Schiene.
    void erzeuge(DWORD stil, const RECT& r, CWnd* eltern, int32_t schienenart = 4);
    void zeige_info() override;
    void on_fahrzeug_ok() override;

    // The first model and the number of models of the screen's rail kind.
    int32_t erstes_modell() const;
    int32_t modelle_der_art() const;
    // The model OK would buy: the first of the kind plus `position`.
    int32_t gewaehltes_modell() const { return erstes_modell() + position; }
    // 1 when OK may buy the selected model now.
    bool kann_kaufen() const;

    int32_t schienen_index = 2;  // the rail kind minus 2
    int32_t position = 0;

protected:
    int32_t angebot(int32_t* modelle) const override;
    int32_t gewaehlte_zeile() const override { return position; }
    int32_t bild_modell() const override { return gewaehltes_modell(); }
    bool waehle_zeile(int32_t zeile) override;

    void OnChar(UINT zeichen, UINT wiederholung, UINT flags) override;

private:
    void merke_position();
};

// Puts a train of model `modell` for rail kind 4..6 on the platform cell
// (x, y); none when trains cannot be made.
FAHRZEUG* erzeuge_zug(int32_t x, int32_t y, int32_t modell, int32_t schienenart);
