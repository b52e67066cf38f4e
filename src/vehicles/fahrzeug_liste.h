// The list of all vehicles, newest first: a chain of nodes from the head
// `fahrzeug_liste`, and the last vehicle id handed out.
#pragma once
#include <cstddef>
#include <cstdint>

class FAHRZEUG;
class ZUG;

struct FAHRZEUG_LISTE {
    FAHRZEUG* fahrzeug = nullptr;
    FAHRZEUG_LISTE* naechster = nullptr;

    // Nodes come from blocks of their own, handed out downwards: the list,
    // pushed at its head, then runs upwards through memory, and a frame's
    // walk over thousands of vehicles reads four nodes a line in a stream
    // the memory sees coming, where nodes scattered among the vehicles cost
    // a wait each.
    static void* operator new(std::size_t groesse);
    static void operator delete(void* knoten, std::size_t groesse) noexcept;

    // Pushes a new vehicle at the head; every vehicle constructor calls it once.
    static void fuege_ein(FAHRZEUG* fahrzeug);
    // Unlinks the vehicle's node and frees it; the vehicle itself stays.
    // false when the vehicle is not listed.
    static bool entferne(FAHRZEUG* fahrzeug);
    // Unlinks and deletes, in one pass, every vehicle `wahl` picks, keeping
    // the order of the rest. `wahl` sees each vehicle once and settles what
    // a picked one leaves behind before it goes.
    static void loesche_wenn(bool (*wahl)(FAHRZEUG& fahrzeug));

    // The listed trains, newest first, in a chain of their own beside the
    // list (through ZUG::naechster_zug), so that a train giving a cell back
    // asks the trains alone and not every truck and town car. The list
    // keeps it as it keeps its nodes: a train joins as the last step of
    // being put in (nothing after it can fail) and leaves when it is taken
    // out, so the chain never names a train the list does not hold.
    static const ZUG* erster_zug();

private:
    static void reihe_zug_ein(FAHRZEUG* fahrzeug);
    static void nimm_zug_heraus(FAHRZEUG* fahrzeug);
    friend void loesche_alle_fahrzeuge();
};

extern FAHRZEUG_LISTE* fahrzeug_liste;

// A walk over thousands of vehicles would wait for the memory at each node
// and each vehicle: at node k it asks for the next node's vehicle (the lines
// a frame reads: position, speed, marks, rectangle, kind, cargo, the wait
// at the stop) and for the node after, which the step before asked for.
// Only hints: of the nodes after `naechster` nothing is read.
void liste_voraus(const FAHRZEUG_LISTE* naechster);

// Every listed vehicle in list order, newest first, without the empty nodes:
// `for (FAHRZEUG* f : alle_fahrzeuge())`. The next node is taken before the
// body runs, so the body may take the vehicle it is given off the list (no
// other one); a vehicle pushed meanwhile is not visited.
class FAHRZEUG_BEREICH {
public:
    class iterator {
    public:
        explicit iterator(FAHRZEUG_LISTE* knoten) : knoten_(ueberspringe_leere(knoten)) { merke_naechsten(); }
        FAHRZEUG* operator*() const { return knoten_->fahrzeug; }
        iterator& operator++() {
            knoten_ = ueberspringe_leere(naechster_);
            merke_naechsten();
            return *this;
        }
        bool operator!=(const iterator& o) const { return knoten_ != o.knoten_; }

    private:
        static FAHRZEUG_LISTE* ueberspringe_leere(FAHRZEUG_LISTE* k) {
            while (k != nullptr && k->fahrzeug == nullptr) k = k->naechster;
            return k;
        }
        void merke_naechsten() {
            naechster_ = knoten_ != nullptr ? knoten_->naechster : nullptr;
            if (naechster_ != nullptr) liste_voraus(naechster_);
        }
        FAHRZEUG_LISTE* knoten_;
        FAHRZEUG_LISTE* naechster_ = nullptr;
    };
    iterator begin() const { return iterator(fahrzeug_liste); }
    iterator end() const { return iterator(nullptr); }
};
inline FAHRZEUG_BEREICH alle_fahrzeuge() { return {}; }
// One frame of every listed vehicle in list order, as the range walks them:
// a vehicle may take itself off the list during its update (no other one).
void aktualisiere_alle_fahrzeuge();

// The last id handed out to a truck or train; 0 at the start.
extern int32_t letzte_fahrzeug_id;

// Frees every node and deletes its vehicle; the list is empty afterwards.
void loesche_alle_fahrzeuge();

// The train whose unloading is under way, published by its unloading step
// for the shops it delivers to; null otherwise.
extern FAHRZEUG* entladender_zug;
