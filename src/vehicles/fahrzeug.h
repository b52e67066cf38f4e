// The common base of every vehicle. Until the vehicles are built it carries
// what the frame and the rivals need: the id, the frame update, the month
// marks and the lookups by id and by picture point.
#pragma once
#include <cstdint>

class DATEI_LESER;
class DATEI_SCHREIBER;

// Type code of a town car; the id lookup never answers one.
constexpr int32_t TYP_STADTAUTO = 8;

class FAHRZEUG {
public:
    virtual ~FAHRZEUG() = default;

    // The per-frame update: movement, stops, costs.
    virtual void aktualisiere() {}

    // The vehicle's own record in the level file. PLATZHALTER(FAHRZEUG):
    // no kind of vehicle exists yet, so none is ever written or read.
    virtual bool speichere(DATEI_SCHREIBER& datei);
    virtual bool lade(DATEI_LESER& datei);
    // Reads and checks the base record without building anything.
    static bool pruefe_satz(DATEI_LESER& datei);

    // The first vehicle of the list with this id; none for a town car.
    static FAHRZEUG* suche_nach_id(int32_t id);
    // The vehicle drawn at a window point of the map view; none here.
    static FAHRZEUG* suche_an_bildpunkt(int32_t x, int32_t y);

    int32_t id = 0;
    int32_t typ_code = 0;
    int32_t sichtbar = 0;
    int32_t x = 0, y = 0;  // the cell it stands on
    int32_t monatsmarke = 0;
    int32_t monatszaehler = 0;
    int32_t haltezaehler = 0;
    int32_t schienenart = 0;  // way kind it runs on: 4, 5 or 6 for rails
};
