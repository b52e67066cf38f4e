// The base of every building object. Until the building family is built it
// carries the fields the rest of the game reads, and every operation has a
// harmless default, so any building can be asked anything.
#pragma once
#include <cstdint>

class GEBAEUDE {
public:
    virtual ~GEBAEUDE() = default;

    // Number of platforms: 0 for every building that has none.
    virtual int32_t hole_spuranzahl() { return 0; }
    // Adds a platform and charges it; the amount charged.
    virtual int32_t baue_bahnsteig() { return 0; }
    // Adds (+1) or removes (-1) the building's influence on a town's zones.
    virtual void beeinflusse_stadt(int32_t stadt_slot, int32_t gewicht) {
        (void)stadt_slot;
        (void)gewicht;
    }
    // Rebuilds the building's catchment on the current town zone grid: a
    // shop (types 21..26) counts 1 on each dwelling of its own town in its
    // 8 x 8 window; other buildings add nothing.
    virtual void berechne_einzugsbereich();
    // PLATZHALTER(GEBAEUDE): what the map view's clicks ask of a building.
    // 1 when the bay or platform at the cell holds a vehicle.
    virtual int32_t hole_belegung(int32_t zx, int32_t zy) {
        (void)zx;
        (void)zy;
        return 0;
    }
    // The product the building makes now, -1 for none.
    virtual int32_t hole_produkt() { return -1; }

    int32_t typ = 0;
    int32_t besitzer = 0;
    int32_t x = 0;  // anchor cell
    int32_t y = 0;
};
