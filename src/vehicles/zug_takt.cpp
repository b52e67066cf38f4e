// The train's frame update: waiting, departure on the half-cell grid, the
// 32 steps of a cell with the locomotive's history at every half-cell
// mark, the move step in the middle of the cell, the wagons following
// step by step, arrival after four platform cells with its running costs,
// and the locomotive's drawing state at tunnel portals and bridge ramps.
#include "app/fahrzeug_typ.h"
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "platform/system.h"
#include "vehicles/lkw_feld.h"
#include "vehicles/waggon.h"
#include "vehicles/zug.h"

using namespace lkw_feld;

namespace {

// The thresholds by direction of travel (rows N E S W) and view rotation.
struct PORTAL_STUFEN {
    int8_t hinein, heraus, auf_bruecke;
};
constexpr PORTAL_STUFEN PORTAL[4][4] = {
    {{23, 31, 31}, {10, 18, 18}, {10, 18, 18}, {10, 29, 29}},
    {{10, 18, 18}, {10, 28, 28}, {20, 29, 29}, {16, 31, 31}},
    {{10, 18, 18}, {20, 29, 29}, {23, 31, 28}, {10, 31, 31}},
    {{20, 29, 29}, {16, 31, 31}, {10, 18, 18}, {10, 28, 28}},
};
constexpr int8_t RAMPE_HOCH[4][4] = {
    {18, 17, 20, 17},
    {17, 20, 17, 18},
    {20, 17, 18, 17},
    {17, 18, 17, 20},
};
constexpr int8_t BRUECKE_AB[4][4] = {
    {22, 23, 28, 20},
    {23, 28, 20, 22},
    {28, 20, 22, 23},
    {20, 22, 23, 28},
};

}  // namespace

void ZUG::aktualisiere_verdeckt() {
    const int32_t d = anschluss_von_richtung(fahrtrichtung >> 4);
    if (d < 0) return;
    const int32_t r = spiel_daten != nullptr ? spiel_daten->rotation & 3 : 0;
    const int32_t s = schritt;
    if (lies(anzeige_x, anzeige_y, feld_bits::tportal) == 1) {
        const PORTAL_STUFEN& t = PORTAL[d][r];
        if (verdeckt != 1) {
            if (s >= t.hinein && im_tunnel == 1) verdeckt = 1;
        } else if (im_tunnel == 0) {
            if (auf_bruecke == 0 && s >= t.heraus) verdeckt = 0;
            else if (auf_bruecke == 1 && s >= t.auf_bruecke) verdeckt = 2;
        }
    }
    if (auf_bruecke == 1 && verdeckt == 0 && lies(x, y, feld_bits::brueckenende) == 1 && s >= RAMPE_HOCH[d][r])
        verdeckt = 2;
    if (auf_bruecke == 0 && verdeckt == 2 && im_tunnel == 0 && lies(vorher_x, vorher_y, feld_bits::brueckenende) != 1 &&
        s >= BRUECKE_AB[d][r])
        verdeckt = 0;
}

int32_t ZUG::aktualisiere() {
    if (steht_still()) return 0;
    if (abfahrt == 1) {
        zaehle_abfahrsignal();
        abfahrt = 2;
        abfahrtszeit = timeGetTime();
    }
    for (int32_t i = 0; i < schritte;) {
        berechne_tempo();
        i += 1;
        if (abfahrt == 2) {
            // Departure: the train and its wagons snap to the half-cell grid.
            schritt = 15;
            for (int32_t k = 0; k < anzahl_waggons; ++k) waggons[k]->schritt = k % 2 == 0 ? 15 : 31;
        }
        if (!nimm_neues_ziel()) return 0;
        if (am_halt == 1) {
            lade_am_halt(256);
        } else {
            schritt_vorher = schritt;
            schritt = (schritt + 1) % 32;
            if (schritt == 15 || schritt == 31) {
                for (int32_t k = 7; k > 0; --k) {
                    verlauf[k] = verlauf[k - 1];
                    verlauf_tunnel[k] = verlauf_tunnel[k - 1];
                    verlauf_bruecke[k] = verlauf_bruecke[k - 1];
                    verlauf_verdeckt[k] = verlauf_verdeckt[k - 1];
                }
                verlauf[0] = lage();
                verlauf_tunnel[0] = im_tunnel;
                verlauf_bruecke[0] = auf_bruecke;
                verlauf_verdeckt[0] = verdeckt;
            }
            aktualisiere_verdeckt();
            if (schritt == 16) {
                if (pruefe_abfahrbereit() == 1) ankunft();
                else fahre_weiter();
            }
            if (abfahrt == 2) {
                // The move step did not take the train off its cell: it stands ready.
                schritt = 16;
                for (int32_t k = 0; k < anzahl_waggons; ++k) waggons[k]->schritt = k % 2 == 0 ? 16 : 0;
            }
            if (schritt != schritt_vorher && anzahl_waggons > 0 && abfahrt == 0 && am_halt == 0) bewege_waggons();
            if (schritt == 0) betritt_feld();
        }
        if (wartezeit != 0) return 0;
    }
    return 0;
}

void ZUG::ankunft() {
    ankunftszeit = timeGetTime();
    fahrzeit = ankunftszeit - abfahrtszeit;
    buche_fahrtkosten();
    setze_blockiert(0);
    if (wendezaehler != 0 && letzter_halt == halt) {
        // Back at the stop it had just served: no goods move, the next stop is chosen anew.
        // A count read from a file may stand at the top of its range.
        addiere_gehalten(umwege, 1);
        angekommen = 0;
        waehle_naechstes_ziel();
        if (route.anzahl() != 0) abfahrt = 2;
    } else {
        if (halt == 0) {
            kosten_letzte_runde = kosten_runde;
            kosten_runde = 0;
        }
        entlade();
        schritt = 16;
        am_halt = 1;
        if (wendezaehler == 0) umwege = 0;
        angekommen = 0;
        waehle_naechstes_ziel();
    }
    // The count is left as the choice of the next stop set it: arrived,
    // when that stop names this terminal too.
    wendezaehler = 0;
}
