// The index of the listed trucks and town cars by the cell they stand on,
// kept in the order of the vehicle list, so that the vehicle ahead on a
// lane is found without a walk over every vehicle.
#pragma once
#include <cstdint>

class FAHRZEUG;

// Each cell holds a chain of the trucks and town cars on it, ordered as the
// vehicle list orders them (newest first); a chain is a few vehicles long
// even in a jam. The list files and unfiles its vehicles; code that puts a
// vehicle on another cell (a move, a load, a town car put down anew) says
// so through `melde_feld`. The chains run through the vehicles themselves,
// and the table of chain heads grows only when a vehicle is listed, so a
// move allocates nothing.
class FAHRZEUG_FELDER {
public:
    // A vehicle pushed at the head of the list: it takes the first place of
    // the order, and is filed under its cell when it is a truck or town car.
    static void nimm_auf(FAHRZEUG& f);
    // A vehicle taken off the list, or deleted: out of its chain.
    static void gib_ab(FAHRZEUG& f);
    // After a listed vehicle's cell (or kind) changed: filed under its cell
    // now. Nothing for a vehicle the list does not hold.
    static void melde_feld(FAHRZEUG& f);
    // The first listed truck or town car on lane `spur` of cell (x, y), or
    // null: the same answer as a walk over the list.
    static const FAHRZEUG* erster_auf_spur(int32_t x, int32_t y, int32_t spur);

private:
    // Into the chain of its cell, behind the vehicles listed before it.
    static void lege_ab(FAHRZEUG& f);
    // Out of the chain it is filed in, if any.
    static void nimm_heraus(FAHRZEUG& f);
};
