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

namespace {

int32_t sichtbar_bei(int32_t x, int32_t y) { return spiel_daten != nullptr ? spiel_daten->pruefe_sichtbar(x, y) : 0; }

constexpr int32_t KEIN_ZIEL = 0xFFFF;

}  // namespace

int32_t LKW::aktualisiere() {
    if (aktiv != 1) {
        sichtbar = sichtbar_bei(x, y);
        return 0;
    }
    if (wartezeit > 0) {
        wartezeit -= 1;
        sichtbar = sichtbar_bei(x, y);
        return 0;
    }
    if (abfahrt == 1) {
        // Every third departure asks the map view for its sound.
        signalzaehler = static_cast<uint8_t>((signalzaehler + 1) % 3);
        if (signalzaehler == 2) abfahrsignal = 1;
        abfahrt = 0;
    }
    for (int32_t i = 0; i < schritte;) {
        berechne_tempo();
        i += 1;
        if (neues_ziel == 1) {
            if (anzahl_halte < 2) {
                wartezeit = 32;
                return 0;
            }
            waehle_naechstes_ziel();
            am_halt = 1;
            neues_ziel = 0;
        }
        if (am_halt == 1) {
            anfahrzaehler = 0;
            tempo_aktuell = 1;
            schritte = 1;
            if (belade() != 0) {
                wartezeit = 32;
                am_halt = 0;
                abfahrt = 1;
                abfahrsignal = 0;
            } else {
                wartezeit = 128;
            }
        } else {
            schritt = (schritt + 1) % 32;
            aktualisiere_verdeckt();
            if (schritt == 16) {
                if (pruefe_abfahrbereit() == 1) {
                    buche_fahrtkosten();
                    entlade();
                    schritt = 15;
                    am_halt = 1;
                    angekommen = 0;
                    waehle_naechstes_ziel();
                } else {
                    fahre_feld();
                    sichtbar = sichtbar_bei(x, y);
                }
            }
            if (schritt == 0) {
                abfahrsignal = 0;
                anzeige_x = x;
                anzeige_y = y;
                fahrtrichtung_alt = fahrtrichtung;
                fahrtrichtung = fahrtrichtung_neu;
                if (spiel_daten != nullptr && modell >= 0 && modell < FAHRZEUG_TYP_PLAETZE)
                    fahrtkosten += spiel_daten->fahrzeug_typen[modell].fahrtkosten;
            }
        }
        if (wartezeit != 0) return 0;
    }
    return 0;
}

void LKW::buche_fahrtkosten() {
    const int32_t c = fahrtkosten;
    buche_kosten(firma, statistik_daten.fahrtkosten, c);
    kosten_runde += c;
    fahrtkosten = 0;
    if (halt == 0) {
        kosten_letzte_runde = kosten_runde;
        kosten_runde = 0;
    }
}

void LKW::waehle_naechstes_ziel() {
    fahrplan_geaendert = 0;
    letzter_halt = halt;
    halt += 1;
    if (halt > FAHRPLAN_HALTE - 1) halt = 0;
    if (halte[halt].leer()) halt = 0;
    plane_route(knotennummer(x, y));
    int32_t k = 0, q = 0;
    if (route.entnehme_vorne(k, q) == 1 && q >= 0 && q <= 3 && (fahrtrichtung >> 4) != (1 << q)) setze_auf_feld();
}

void LKW::berechne_route() {
    int32_t k = 0, q = 0;
    if (route.hole_vorne(k, q) != 1) return;
    plane_route(k);
}

void LKW::plane_route(int32_t start) {
    route.loesche_alle();
    if (wege_netz == nullptr || start < 1 || start > KNOTEN_MAX) return;
    const FAHRPLAN_HALT& h = halte[halt];
    int32_t ziele[4] = {};
    for (int32_t k = 0; k < 4; ++k)
        if (h.x[k] != KEINE_ZELLE) ziele[k] = knotennummer(h.x[k], h.y[k]);
    wege_netz->suche_kuerzeste_wege(start);
    const ROUTEN_EINTRAG* tabelle = wege_netz->routentabelle;
    int32_t bestes = 0, beste_entfernung = KEIN_ZIEL;
    for (int32_t k = 0; k < 4; ++k) {
        const int32_t t = ziele[k];
        if (t < 1 || t > KNOTEN_MAX || tabelle[t].vorgaenger == 0) continue;
        int32_t summe = 0;
        int32_t n = t;
        // The chain ends at the start; a chain longer than the table is no route.
        for (int32_t schritte_gezaehlt = 0; n != start && schritte_gezaehlt <= KNOTEN_MAX; ++schritte_gezaehlt) {
            const int32_t v = tabelle[n].vorgaenger;
            const int32_t p = tabelle[n].vorgaenger_anschluss;
            const NETZ_KNOTEN* vk = wege_netz->hole_knoten(v);
            if (vk == nullptr || p < 0 || p > 3) {
                summe = KEIN_ZIEL;
                break;
            }
            summe += vk->kantenlaenge[p];
            if (summe >= KEIN_ZIEL) break;
            n = v;
        }
        if (n == start && summe < beste_entfernung) {
            beste_entfernung = summe;
            bestes = t;
        }
    }
    if (bestes == 0) return;
    route.fuege_vorne_ein(bestes, -1);
    for (int32_t n = bestes, gezaehlt = 0; n != start && gezaehlt <= KNOTEN_MAX; ++gezaehlt) {
        const int32_t v = tabelle[n].vorgaenger;
        route.fuege_vorne_ein(v, tabelle[n].vorgaenger_anschluss);
        n = v;
    }
}

void LKW::aktualisiere_verdeckt() {
    const int32_t k = blickrichtung(*this);
    const int32_t s = schritt;
    if (lies(anzeige_x, anzeige_y, feld_bits::tportal) == 1) {
        if (verdeckt == 1) {
            const int32_t wieder = (k == 0 || k == 3) ? 28 : 14;
            if (s == wieder && im_tunnel == 0) verdeckt = (auf_bruecke == 1 && (k == 0 || k == 3)) ? 2 : 0;
        } else {
            constexpr int32_t HINEIN[4] = {18, 7, 8, 20};
            if (s == HINEIN[k] && im_tunnel == 1) verdeckt = 1;
        }
    }
    verdecke_an_rampe(*this);
}
