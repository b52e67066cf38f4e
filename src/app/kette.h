// A chain of nodes that it owns, linked through each node's `naechster` and
// grown at its end (a rival's planning entries and value nodes).
#pragma once
#include "platform/nicht_kopierbar.h"

#include <cstdint>
#include <utility>

template <class KNOTEN>
class KETTE : NICHT_KOPIERBAR {
public:
    ~KETTE() { leere(); }

    // Frees every node.
    void leere() {
        while (vorne != nullptr) {
            KNOTEN* k = vorne;
            vorne = k->naechster;
            delete k;
        }
    }
    // Appends a node behind the last one and answers it.
    KNOTEN* haenge_an() {
        KNOTEN** ende = &vorne;
        while (*ende != nullptr) ende = &(*ende)->naechster;
        *ende = new KNOTEN{};
        return *ende;
    }
    int32_t anzahl() const {
        int32_t n = 0;
        for (const KNOTEN* k = vorne; k != nullptr; k = k->naechster) ++n;
        return n;
    }
    void tausche(KETTE& andere) { std::swap(vorne, andere.vorne); }

    KNOTEN* vorne = nullptr;
};
