// PLATZHALTER(STADT_VERWALTUNG): the town manager stand-in.
#include "buildings/stadt_verwaltung.h"

#include "buildings/stadt.h"

STADT_VERWALTUNG* stadt_verwaltung = nullptr;

STADT_VERWALTUNG::STADT_VERWALTUNG() {
    for (STADT*& s : staedte) s = nullptr;
}

STADT_VERWALTUNG::~STADT_VERWALTUNG() { loesche_alle(); }

int32_t STADT_VERWALTUNG::gruende_stadt(int32_t x, int32_t y) {
    (void)x;
    (void)y;
    return -1;
}

int32_t STADT_VERWALTUNG::loesche_alle() {
    for (STADT*& s : staedte) {
        if (s != nullptr) s->raeume_stadtgebiet();
        delete s;
        s = nullptr;
    }
    return 0;
}
