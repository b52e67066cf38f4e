// The common base of every vehicle. Until the vehicles are built it carries
// what the frame and the rivals need: the id, the frame update, the month
// marks and the lookups by id and by picture point.
#pragma once
#include <cstdint>

// Type code of a town car; the id lookup never answers one.
constexpr int32_t TYP_STADTAUTO = 8;

// PLATZHALTER(FAHRZEUG): where the moving layer last drew a sprite.
struct BILDRECHTECK {
    int32_t links = -1, rechts = -1, oben = -1, unten = -1;
};

// PLATZHALTER(WAGGON): what the moving layer reads of a wagon.
struct WAGGON {
    uint8_t zeichen_x = 0, zeichen_y = 0;
    int32_t schritt = 0;
    uint8_t fahrtrichtung = 0;
    int32_t ladung = 0, ladegut = 0;
    int32_t lage = 0;
    BILDRECHTECK bildrechteck;
};

class FAHRZEUG {
public:
    virtual ~FAHRZEUG() = default;

    // The per-frame update: movement, stops, costs.
    virtual void aktualisiere() {}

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

    // PLATZHALTER(FAHRZEUG): what the map view reads and writes. The cell it
    // stands on is (x, y) and its type code typ_code.
    uint8_t zeichen_x = 0, zeichen_y = 0;  // the cell the sprite is placed from
    int32_t lage = 0;                      // 0 on the ground, 1 in a tunnel, 2 on a bridge
    int32_t geraeusch = 0;                 // 1: asks for its sound
    int32_t modell = 0;
    int32_t schritt = 0;                   // 0..31 across the cell
    uint8_t fahrtrichtung = 0;             // low nibble the side it entered, high the side it leaves
    int32_t ladung = 0, ladegut = 0;
    BILDRECHTECK bildrechteck;
    WAGGON* waggons[6] = {};
    int32_t im_info = 0;
    int32_t firma = 0;
    int32_t faehrt = 0;
};
