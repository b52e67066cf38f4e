// The truck's frame update and timetable cycle: waiting, loading, the 32
// steps of a cell with the decision in the middle, arrival with its running
// costs and unloading, and the choice of and route to the next stop.
#include "app/fahrzeug_typ.h"
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "tracks/wege_netz.h"
#include "vehicles/lkw.h"
#include "vehicles/lkw_feld.h"

using namespace lkw_feld;

// Spends up to `schritte` substeps per frame, each either on loading at a stop or on moving one
// step through the cell. The speed is recomputed inside the loop, so the bound can change while it
// runs, and a wait set by any substep ends the frame early.
int32_t LKW::aktualisiere() {
    if (steht_still()) return 0;
    if (abfahrt == 1) {
        zaehle_abfahrsignal();
        abfahrt = 0;
    }
    for (int32_t i = 0; i < schritte;) {
        berechne_tempo();
        i += 1;
        if (!nimm_neues_ziel()) return 0;
        if (am_halt == 1) {
            lade_am_halt(128);
        } else {
            schritt = (schritt + 1) % 32;
            aktualisiere_verdeckt();
            if (schritt == 16) {
                if (pruefe_abfahrbereit() == 1) {
                    buche_fahrtkosten();
                    entlade();
                    // Loading leaves `schritt` alone, so the first driving substep afterwards goes
                    // from 15 to 16 and runs the mid-cell decision again.
                    schritt = 15;
                    am_halt = 1;
                    angekommen = 0;
                    waehle_naechstes_ziel();
                } else {
                    fahre_weiter();
                }
            }
            if (schritt == 0) {
                abfahrsignal = 0;
                betritt_feld();
            }
        }
        if (wartezeit != 0) return 0;
    }
    return 0;
}

void LKW::buche_fahrtkosten() {
    const int32_t c = fahrtkosten;
    buche_kosten(firma, statistik_daten.fahrtkosten, c);
    addiere_gehalten(kosten_runde, c);
    fahrtkosten = 0;
    // Arriving at stop 0 closes the round, this leg included: legs of 30 and 20 ending there leave
    // 50 in `kosten_letzte_runde` and 0 in `kosten_runde`.
    if (halt == 0) {
        kosten_letzte_runde = kosten_runde;
        kosten_runde = 0;
    }
}

void LKW::waehle_naechstes_ziel() {
    gehe_zum_naechsten_halt();
    if (!bedient_halt_hier()) fahre_zum_halt();
}

void LKW::fahre_zum_halt() {
    plane_route(knotennummer(x, y));
    int32_t k = 0, q = 0;
    // The range test keeps the shift valid; exit 2 gives bit 4, and a truck already heading that
    // way is not put down again.
    if (route.entnehme_vorne(k, q) == 1 && q >= 0 && q <= 3 && (fahrtrichtung >> 4) != (1 << q)) setze_auf_feld();
}

void LKW::berechne_route() {
    int32_t k = 0, q = 0;
    // Replans from the route's front node, not the truck's cell; an empty route stays as it is.
    if (route.hole_vorne(k, q) != 1) return;
    plane_route(k);
}

void LKW::plane_route(int32_t start) { plane_route_zum_halt(start, halt, false); }

void LKW::aktualisiere_verdeckt() {
    const int32_t k = blickrichtung(*this);
    const int32_t s = schritt;
    if (lies(anzeige_x, anzeige_y, feld_bits::tportal) == 1) {
        if (verdeckt == 1) {
            const int32_t wieder = (k == 0 || k == 3) ? 28 : 14;
            if (s == wieder && im_tunnel == 0) verdeckt = (auf_bruecke == 1 && (k == 0 || k == 3)) ? 2 : 0;
        } else {
            // Indexed by viewing direction: with k = 0 the truck is hidden at step 18 going in and
            // uncovered at step 28 coming out.
            constexpr int32_t HINEIN[4] = {18, 7, 8, 20};
            if (s == HINEIN[k] && im_tunnel == 1) verdeckt = 1;
        }
    }
    verdecke_an_rampe(*this);
}
