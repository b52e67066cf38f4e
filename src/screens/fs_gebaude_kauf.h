// The building purchase screen: the player picks the type of building to
// place next from four categories, sees its picture, price, footprint,
// catchment and town attractiveness, and OK hands the type to the map's
// place-building tool, which builds and charges it on the next click.
#pragma once
#include "screens/fs_kauf_bildschirm.h"

#include <cstdint>

class LISTBOX;

constexpr UINT WM_LISTE_AUSWAHL = WM_USER + 19;
constexpr UINT WM_GEBAUDE_KAUF_LISTE = WM_USER + 20;
constexpr UINT ID_GEBAUDE_OK = 40127;

class FS_GEBAUDE_KAUF : public FS_KAUF_BILDSCHIRM {
public:
    FS_GEBAUDE_KAUF();

    // The parameter (the occupant of the cursor cell) is not read.
    void erzeuge(DWORD stil, const RECT& r, CWnd* eltern, int32_t parameter = 0);

    void fuelle_gebaeude_liste();
    void zeige_info() override;
    void fuelle_kategorien();
    void zeige_bild() override;
    void on_gebaude_kauf_liste();
    void on_liste_auswahl();
    void on_gebaude_ok();
    void on_gebaude_abbriuch();
    // The cash changed: rows whose greying no longer fits are coloured anew.
    void pruefe_kaufbarkeit();
    // The building type of the selected row.
    int32_t gewaehlter_typ() const;

    int32_t position = 0;
    int32_t kategorie = 0;
    int32_t kategorie_start[5] = {0, 14, 21, 27, 32};
    int32_t terminal_typen[2] = {0, 6};
    int32_t zeilen_typ[7] = {};
    int32_t bild_nummer[34] = {};
    int32_t auswahl_beim_oeffnen = -1;
    LISTBOX* gebaeude_liste = nullptr;
    LISTBOX* info_liste = nullptr;
    LISTBOX* kategorie_liste = nullptr;

protected:
    int OnCreate(CREATESTRUCT* cs) override;
    void OnChar(UINT zeichen, UINT wiederholung, UINT flags) override;

private:
    // Category and row from the type chosen before (construction and erzeuge).
    void waehle_start();
    // The types of the current category's rows, in row order; the count.
    int32_t zeilen(int32_t* typen) const;
};
