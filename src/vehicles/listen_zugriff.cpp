// The vehicle list answering the world below it: who stands where, the
// stops of a terminal that went, the town cars and the ids of the records.
#include "vehicles/listen_zugriff.h"

#include "app/fahrzeug_zugriff.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/stadtauto.h"

// What the world below asks of the vehicle list, answered over it.
class LISTEN_ZUGRIFF final : public FAHRZEUG_ZUGRIFF {
public:
    bool fahrzeug_im_rechteck(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const override {
        for (const FAHRZEUG* v : alle_fahrzeuge())
            if (v->x >= x0 && v->x <= x1 && v->y >= y0 && v->y <= y1) return true;
        return false;
    }
    int32_t tunnel_belegt(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const override {
        return FAHRZEUG::pruefe_tunnel_belegt(x1, y1, x2, y2);
    }
    int32_t bruecke_belegt(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const override {
        return FAHRZEUG::pruefe_bruecke_belegt(x1, y1, x2, y2);
    }
    int32_t fahrtrichtung_auf_feld(int32_t x, int32_t y) const override {
        const FAHRZEUG* f = FAHRZEUG::suche_auf_feld(x, y);
        return f != nullptr ? f->fahrtrichtung : -1;
    }

    void terminal_aus_fahrplaenen(int32_t x, int32_t y) override {
        for (FAHRZEUG* f : alle_fahrzeuge()) f->entferne_halte_bei(x, y);
    }
    void ersetze_halte(int32_t x, int32_t y, const FAHRPLAN_HALT& neu) override {
        for (FAHRZEUG* v : alle_fahrzeuge()) {
            for (FAHRPLAN_HALT& h : v->halte) {
                if (!h.beginnt_bei(x, y)) continue;
                for (int32_t j = 0; j < 4; ++j) {
                    h.x[j] = neu.x[j];
                    h.y[j] = neu.y[j];
                }
            }
        }
    }
    void entladender_zug_bleibt() override {
        if (entladender_zug != nullptr) entladender_zug->halt_bleiben[0] = 1;
    }
    bool erzeuge_stadtauto(int32_t x, int32_t y, int32_t stadt) override {
        auto* neu = new STADTAUTO(x, y, "A", 0, stadt, 1);
        if (neu->ausgesondert == 0) return true;
        // Put down nowhere: it never joins the traffic.
        FAHRZEUG_LISTE::entferne(neu);
        delete neu;
        return false;
    }
    void entferne_stadtautos() override { STADTAUTO::entferne_alle(); }

    int32_t id_von(const FAHRZEUG* fahrzeug) const override { return fahrzeug != nullptr ? fahrzeug->id : -1; }
    FAHRZEUG* nach_id(int32_t id) const override { return FAHRZEUG::suche_nach_id(id); }
};

namespace {
LISTEN_ZUGRIFF zugriff;
}  // namespace

void melde_fahrzeuge_an() { setze_fahrzeug_zugriff(&zugriff); }
