// A small street world for the town-car tests: roads dragged as the player
// drags them and then handed to a town as its streets, towns set by hand,
// cars turned to a chosen heading, and frames run as the main loop runs
// them, the set-aside cars removed after each pass.
#pragma once
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "platform/zufall.h"
#include "vehicles/lkw_fixture.h"
#include "vehicles/stadtauto.h"

class StadtautoFixture : public LkwFixture {
protected:
    void SetUp() override {
        LkwFixture::SetUp();
        d().Stadtverkehr = 1;
        spiel_srand(31);
    }

public:
    // Town n with its square from (ox, oy) and the population p.
    STADT& stadt(int32_t n, int32_t ox, int32_t oy, int32_t p = 2000) {
        STADT& s = gruende(n, ox, oy);
        s.stadt_einw = p;
        return s;
    }
    // The road cells of the rectangle become streets of town n.
    void zur_stadt(int32_t n, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        for (int32_t x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
            for (int32_t y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
                const uint32_t t = f(x, y).lies(feld_bits::wegtyp);
                if (t < 1 || t > 3) continue;
                f(x, y).setze(feld_bits::wegtyp, WEGTYP_STADTSTRASSE);
                f(x, y).setze(feld_bits::stadtnum, static_cast<uint32_t>(n));
            }
    }
    // A street of town n dragged from (x1, y1) to (x2, y2).
    void stadtstrasse(int32_t n, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        strasse(WEGTYP_ASPHALTSTRASSE, x1, y1, x2, y2);
        zur_stadt(n, x1, y1, x2, y2);
    }
    // A car of town n on the straight cell (x, y), turned to heading r
    // (1 north, 2 east, 4 south, 8 west) in that heading's lane.
    STADTAUTO& stadtauto(int32_t x, int32_t y, int32_t r, int32_t n = 1) {
        auto* a = new STADTAUTO(x, y, "A", 0, n, 1);
        if (STADT* s = STADTAUTO::stadt_von(n)) s->anzahl_autos += 1;
        EXPECT_EQ(a->x, x);
        f(x, y).setze(feld_bits::belegt, 0);
        const int32_t gegen = ((r << 2) | (r >> 2)) & 0xF;
        a->fahrtrichtung = a->fahrtrichtung_neu = a->fahrtrichtung_alt = static_cast<uint8_t>((r << 4) | gegen);
        a->spur = (r == 1 || r == 8) ? 2 : 1;
        f(x, y).setze(feld_bits::belegt, a->spur);
        return *a;
    }
    // n frames: every vehicle's update, then the set-aside cars go.
    void bilder(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr;) {
                FAHRZEUG_LISTE* weiter = k->naechster;
                k->fahrzeug->aktualisiere();
                k = weiter;
            }
            STADTAUTO::entferne_ausgesonderte();
        }
    }
    template <class P>
    int32_t bilder_bis(P bedingung, int32_t hoechstens = 5000) {
        for (int32_t i = 0; i < hoechstens; ++i) {
            if (bedingung()) return i;
            bilder(1);
        }
        return bedingung() ? hoechstens : -1;
    }
    static int32_t stadtautos() {
        int32_t n = 0;
        for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster)
            if (k->fahrzeug->typ == FAHRZEUGTYP_STADTAUTO) ++n;
        return n;
    }
    static bool gelistet(const FAHRZEUG* a) {
        for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster)
            if (k->fahrzeug == a) return true;
        return false;
    }
    const NETZ_KNOTEN& knoten(int32_t x, int32_t y) { return *wege_netz->hole_knoten(knoten_von(x, y)); }
};
