// The truck's unloading and loading at the stop it has reached: goods
// loaded at one stop go to the next stop that does not load the same product.
#include "buildings/gebaeude.h"
#include "gfx/welt_meldungen.h"
#include "vehicles/lkw.h"

namespace {

int32_t produkt_des_halts(const FAHRZEUG& f, int32_t h) {
    if (h < 0 || h >= FAHRPLAN_HALTE) return -1;
    const uint8_t p = f.ladeplan[h][0][0];
    return p == 255 ? -1 : p;
}

}  // namespace

void LKW::entlade() {
    GEBAEUDE* b = gebaeude_unter();
    const int32_t h = halt;
    if (h < 0 || h >= FAHRPLAN_HALTE) return;
    // A terminal demolished under the truck takes nothing: the load stays on board.
    if (b != nullptr) {
        const int32_t n = anzahl_halte > 0 ? anzahl_halte : 1;
        const int32_t vorher = ((h - 1) % n + n) % n;
        b->berechne_einzugsbereich();
        const int32_t c = produkt_des_halts(*this, h);
        const int32_t v = produkt_des_halts(*this, vorher);
        const int32_t u = v != c ? v : -1;
        if (u > -1 && ladung_produkt == u) {
            liefere_ware(u, ladung_menge);
            ladung_produkt = -1;
            ladung_menge = 0;
        }
        // Whatever else is on board goes too; an empty truck has nothing to hand over.
        if (v != ladung_produkt && ladung_produkt >= 0) {
            liefere_ware(ladung_produkt, ladung_menge);
            ladung_produkt = -1;
            ladung_menge = 0;
        }
    }
    if (halt_bleiben[h] == 1) angehalten = 1;
    if (b != nullptr) b->aktualisiere();
}

int32_t LKW::belade() {
    const int32_t s = letzter_halt;
    if (s < 0 || s >= FAHRPLAN_HALTE) return 0;
    if (GEBAEUDE* b = gebaeude_unter()) {
        const int32_t n = anzahl_halte > 0 ? anzahl_halte : 1;
        const int32_t vorher = ((s - 1) % n + n) % n;
        b->berechne_einzugsbereich();
        const int32_t c = produkt_des_halts(*this, s);
        const int32_t p = (c > -1 && produkt_des_halts(*this, vorher) != c) ? c : -1;
        if (p > -1) {
            ladung_produkt = p;
            const int32_t k = hole_ware(p, 1 - ladung_menge);
            ladung_menge = ladung_menge + k < 1 ? ladung_menge + k : 1;
        }
    }
    if (angezeigt == 1) welt_meldungen().info_geaendert();
    if (angehalten == 1) return 0;
    if (voll_laden[s] == 0) return 1;
    return ladung_menge >= 1 ? 1 : 0;
}
