// What the world below the vehicles asks of them: the network whether a
// vehicle stands where it would build or demolish, the buildings to drop a
// terminal's stops, start a town car or hold a train, a rival's records to
// name a vehicle by its id. The vehicle folder registers its answers when
// the program starts (the game's and every test program's); until then the
// world has no vehicles, and every answer is that of an empty list.
#pragma once
#include "app/fahrplan_halt.h"
#include "gfx/anmeldung.h"
#include "platform/nicht_kopierbar.h"

#include <cstdint>

class FAHRZEUG;

class FAHRZEUG_ZUGRIFF : NICHT_KOPIERBAR {
public:
    // An access that goes while registered leaves the empty one behind.
    virtual ~FAHRZEUG_ZUGRIFF();

    // Whether any vehicle stands in the rectangle x0..x1, y0..y1.
    virtual bool fahrzeug_im_rechteck(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const {
        (void)x0;
        (void)y0;
        (void)x1;
        (void)y1;
        return vorgabe("fahrzeug_im_rechteck", false);
    }
    // 1 when a vehicle runs in the tunnel or on the bridge from (x1, y1) to (x2, y2).
    virtual int32_t tunnel_belegt(int32_t /*x1*/, int32_t /*y1*/, int32_t /*x2*/, int32_t /*y2*/) const {
        return vorgabe("tunnel_belegt", 0);
    }
    virtual int32_t bruecke_belegt(int32_t /*x1*/, int32_t /*y1*/, int32_t /*x2*/, int32_t /*y2*/) const {
        return vorgabe("bruecke_belegt", 0);
    }
    // The heading of the vehicle standing on the cell, -1 when none does.
    virtual int32_t fahrtrichtung_auf_feld(int32_t x, int32_t y) const {
        (void)x;
        (void)y;
        return vorgabe("fahrtrichtung_auf_feld", -1);
    }

    // A terminal whose stops begin at (x, y) is gone: every vehicle loses those stops.
    virtual void terminal_aus_fahrplaenen(int32_t x, int32_t y) {
        (void)x;
        (void)y;
    }
    // A rail terminal's platforms changed: every stop beginning at (x, y)
    // takes the cells of `neu`.
    virtual void ersetze_halte(int32_t x, int32_t y, const FAHRPLAN_HALT& neu) {
        (void)x;
        (void)y;
        (void)neu;
    }
    // The train unloading at the moment (if any) stays at its stop.
    virtual void entladender_zug_bleibt() {}
    // A town car of town `stadt` set down on the street cell; false when it
    // could not be put down and never joined the traffic.
    virtual bool erzeuge_stadtauto(int32_t x, int32_t y, int32_t stadt) {
        (void)x;
        (void)y;
        (void)stadt;
        return vorgabe("erzeuge_stadtauto", false);
    }
    // Every town car leaves the map.
    virtual void entferne_stadtautos() {}

    // A vehicle's id, -1 for none, and the listed vehicle with an id (null
    // when there is none).
    virtual int32_t id_von(const FAHRZEUG* fahrzeug) const {
        (void)fahrzeug;
        return vorgabe("id_von", -1);
    }
    virtual FAHRZEUG* nach_id(int32_t id) const {
        (void)id;
        return vorgabe<FAHRZEUG*>("nach_id", nullptr);
    }

private:
    template <class A>
    A vorgabe(const char* frage, A antwort) const {
        return ANMELDUNG<FAHRZEUG_ZUGRIFF>::antwort(this, frage, antwort);
    }
};

// The access the world asks: never null, the empty one until the vehicles
// register theirs.
FAHRZEUG_ZUGRIFF& fahrzeug_zugriff();
// Registers an access (nullptr: the empty one) and returns the one before
// (nullptr for the empty one).
FAHRZEUG_ZUGRIFF* setze_fahrzeug_zugriff(FAHRZEUG_ZUGRIFF* zugriff);
