// A junction node of the track network with its four ports, and the two
// records of the shortest-route search: the result per node and the entry
// of the sorted waiting list.
#pragma once
#include <cstdint>

// Node ids run 1..4095; 0 means no node.
constexpr int32_t KNOTEN_MAX = 4095;
constexpr int32_t KNOTEN_TABELLE = KNOTEN_MAX + 1;
// Back-port value of a port without an edge.
constexpr uint8_t KEIN_GEGENANSCHLUSS = 255;

// One node: ports 0 north, 1 east, 2 south, 3 west; each port is one end of
// an edge, the other end being stored on the neighbour.
class NETZ_KNOTEN {
public:
    NETZ_KNOTEN();

    // Makes port p (0..3) empty: no neighbour, no length, free, no back-port.
    void leere_anschluss(int32_t p);

    int32_t nachbar[4];           // node at the far end; 0 = no edge
    int32_t kantenlaenge[4];      // edge length in cells
    uint8_t anschluss_belegt[4];  // 1 = a train holds or has reserved the edge
    uint8_t gegenanschluss[4];    // port of the edge at the neighbour; 255 none
};

// One slot of the node table: the node in place, and whether its id is
// taken. The table is one block, so that a load writes the nodes in id
// order and the route search reads them without a pointer of their own.
class KNOTEN_PLATZ {
public:
    // As from a pointer, a node read through a const table can be changed:
    // the network's const lookups hand out nodes their callers link.
    NETZ_KNOTEN* get() const { return belegt_ ? &knoten_ : nullptr; }
    explicit operator bool() const { return belegt_; }
    NETZ_KNOTEN* operator->() const { return &knoten_; }
    NETZ_KNOTEN& operator*() const { return knoten_; }
    // Takes the id for a fresh node with every port empty.
    NETZ_KNOTEN& lege_an() {
        knoten_ = NETZ_KNOTEN();
        belegt_ = true;
        return knoten_;
    }
    // Frees the id; the ports of other nodes are not touched.
    void reset() { belegt_ = false; }

private:
    mutable NETZ_KNOTEN knoten_;
    bool belegt_ = false;
};

// Port index of a direction bit (N 1, E 2, S 4, W 8); -1 for any other value.
constexpr int32_t anschluss_von_richtung(int32_t d) { return d == 1 ? 0 : d == 2 ? 1 : d == 4 ? 2 : d == 8 ? 3 : -1; }

// Result of the last shortest-route search for one node.
struct ROUTEN_EINTRAG {
    int32_t entfernung;            // < 0 unsettled (-3946 unreached), else the route length
    int32_t vorgaenger;            // node it is reached from; 0 for the start and the unreached
    int32_t vorgaenger_anschluss;  // port of `vorgaenger` used; -1 when unreached
};

// `entfernung` of a node the search has not reached.
constexpr int32_t ENTFERNUNG_UNERREICHT = -3946;

// An entry of the sorted waiting list of the route search. The game keeps
// the list as a binary heap ordered the same way; the record remains for
// anyone who wants the list itself (the tests build their reference with it).
struct PRIO_EINTRAG {
    int32_t schluessel;
    int32_t knoten_id;
    PRIO_EINTRAG* naechster;
};
