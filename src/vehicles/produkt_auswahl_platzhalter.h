// PLATZHALTER(PRODUKT_AUSWAHL): the product picker of the purchase screens
// is being built elsewhere. Until it lands, the timetable screen fills and
// asks this one: the groups and products it offers, the choice of no
// product, and the product picked; `waehle` stands for a press in it.
#pragma once
#include "platform/fenster.h"

#include <cstdint>
#include <vector>

class PRODUKT_AUSWAHL {
public:
    struct GRUPPE {
        int32_t nummer;
        const char* text;
        std::vector<int32_t> produkte;
    };

    void leere() {
        gruppen.clear();
        gruppe = -1;
    }
    void fuege_gruppe_hinzu(int32_t nummer, const char* text) { gruppen.push_back({nummer, text, {}}); }
    void fuege_produkt_hinzu(int32_t nummer, int32_t p) {
        for (GRUPPE& g : gruppen)
            if (g.nummer == nummer) g.produkte.push_back(p);
    }
    void waehle_gruppe_zu_produkt(int32_t p) {
        if (p < 0) return;
        for (const GRUPPE& g : gruppen)
            for (int32_t q : g.produkte)
                if (q == p) gruppe = g.nummer;
    }
    // A press on a product (or, with the choice enabled, on "none": -1):
    // the product is stored and the parent learns of it; `rechts` is the
    // right button. False when the picker does not offer that product.
    bool waehle(int32_t p, bool rechts);

    std::vector<GRUPPE> gruppen;
    int32_t gruppe = -1;
    int32_t keine_erlaubt = 1;
    int32_t produkt = -1;
    bool sichtbar = false;
    int32_t links = 0, oben = 0;
    CWnd* eltern = nullptr;
};
