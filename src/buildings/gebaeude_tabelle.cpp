// The building table stand-in.
#include "buildings/gebaeude_tabelle.h"

#include "buildings/gebaeude.h"

GEBAEUDE_TABELLE* gebaeude_tabelle = nullptr;

GEBAEUDE_TABELLE::GEBAEUDE_TABELLE() {
    for (GEBAEUDE*& e : eintraege) e = nullptr;
}

GEBAEUDE_TABELLE::~GEBAEUDE_TABELLE() {
    for (GEBAEUDE*& e : eintraege) {
        delete e;
        e = nullptr;
    }
}

int32_t GEBAEUDE_TABELLE::baue_gebaeude(int32_t x, int32_t y) {
    (void)x;
    (void)y;
    return 0;
}

void GEBAEUDE_TABELLE::reisse_ab_gebaeude(int32_t index) { (void)index; }

int32_t GEBAEUDE_TABELLE::aktualisiere_fahrplanhalte(int32_t x, int32_t y, int32_t typ, int32_t index) {
    (void)x;
    (void)y;
    (void)typ;
    GEBAEUDE* g = hole(index);
    return g ? g->hole_spuranzahl() : 0;
}
