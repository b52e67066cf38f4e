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
        KNOTEN* neu = nullptr;
        haenge_an(1, [&neu](KNOTEN& k) {
            neu = &k;
            return true;
        });
        return neu;
    }
    // Appends n nodes one after the other, each filled by `fuelle(node)`;
    // false, after the node it refused, when `fuelle` answers false.
    template <class FUELLE>
    bool haenge_an(int32_t n, FUELLE fuelle) {
        KNOTEN** ende = &vorne;
        while (*ende != nullptr) ende = &(*ende)->naechster;
        for (int32_t i = 0; i < n; ++i) {
            KNOTEN* k = *ende = new KNOTEN{};
            ende = &k->naechster;
            if (!fuelle(*k)) return false;
        }
        return true;
    }
    int32_t anzahl() const {
        int32_t n = 0;
        for (const KNOTEN* k = vorne; k != nullptr; k = k->naechster) ++n;
        return n;
    }
    void tausche(KETTE& andere) { std::swap(vorne, andere.vorne); }

    KNOTEN* vorne = nullptr;
};
