// What the truck and the locomotive purchase screens share: the model list
// and the information lines, the picture of the selected model in the
// player's colour, the greying of what the player cannot afford, the bay
// held while the screen is open, and the statistics of a purchase or a
// model change. Each screen says which models it offers and how it
// remembers and buys them.
#pragma once
#include "screens/fs_kauf_bildschirm.h"

#include <cstdint>

class FAHRZEUG;
struct FAHRZEUG_TYP;
class GEBAEUDE;
class LISTBOX;

constexpr UINT ID_FAHRZEUG_OK = 40140;

// What tells the purchase screens apart besides their rules.
struct FAHRZEUG_KAUF_ART {
    UINT listen_meldung;  // the model list's notification
    int32_t listen_hoehe;
    const char* bild_name;  // "lkwk" / "lokk"
    UINT zu_meldung;        // the close message the screen manager takes the screen down with
};

class FAHRZEUG_KAUF_BILDSCHIRM : public FS_KAUF_BILDSCHIRM {
public:
    explicit FAHRZEUG_KAUF_BILDSCHIRM(const FAHRZEUG_KAUF_ART& art) : art_(art) {}

    // Model list, information lines and picture; every screen fills its own
    // rows and lines.
    void fuelle_modellliste();
    void zeige_bild() override;
    void pruefe_kaufbarkeit();

    LISTBOX* modell_liste = nullptr;
    LISTBOX* info_liste = nullptr;

    // The building at the map view's cursor cell (the clicked bay), none
    // when the cell holds no building.
    static GEBAEUDE* gebaeude_am_cursor();
    // Charges a purchase of model `modell`: cash, costs, assets and the count.
    static void buche_kauf(int32_t preis);
    // The vehicle whose model this screen changes, charged for a change to a
    // model of price `preis`: the full new price, the assets changed by the
    // difference to its old model's price, the count unchanged. None when
    // the screen was not opened for a model change or its timetable holds
    // no vehicle; the caller then changes nothing.
    FAHRZEUG* wechsle_modell_des_fahrplans(int32_t preis) const;

    // Set by the screen manager before the screen is made: true when the
    // open timetable's "Neuer LKW" / "Neue Lok" asked for it, so that OK
    // changes the model of that timetable's vehicle and no bay is held.
    // False for a bay or platform clicked on the map: OK buys a vehicle
    // there or nothing, whatever timetable may wait behind the screen.
    bool modellwechsel = false;

    // OK buys (or changes the model); Cancel frees the bay and closes.
    virtual void on_fahrzeug_ok() = 0;
    void on_fahrzeug_abbruch();

protected:
    // The models on offer in row order; their number.
    virtual int32_t angebot(int32_t* modelle) const = 0;
    // The row that is selected.
    virtual int32_t gewaehlte_zeile() const = 0;
    // The model whose picture shows for the selected row.
    virtual int32_t bild_modell() const = 0;
    // Row `zeile` was picked in the list: true when it is the screen's new choice.
    virtual bool waehle_zeile(int32_t zeile) = 0;
    // Loads the pictures and makes the window over the given parent.
    void erzeuge_gemeinsam(CWnd* eltern);
    // The player's bay at the cursor cell is held unless the screen changes a model.
    void reserviere_bucht();
    void gib_bucht_frei();
    // The information lines of model `t`: its name when given, its kind,
    // the speed line, the running cost per cell and the price.
    void zeige_info_zeilen(const FAHRZEUG_TYP& t, const char* name, const char* tempo);
    // The close message; w 1 for a cancel.
    void schliesse_kauf(WPARAM w);
    // A pick in the model list: the new choice's picture and lines.
    void on_modell_liste();

    int OnCreate(CREATESTRUCT* cs) override;

private:
    const FAHRZEUG_KAUF_ART art_;
};
