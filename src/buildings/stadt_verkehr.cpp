// The town's traffic: the search for a free street to put a car down on,
// and the number of cars a town keeps for its population.
#include "app/fahrzeug_zugriff.h"
#include "app/spiel_daten.h"
#include "buildings/stadt.h"
#include "gfx/welt_meldungen.h"
#include "platform/zufall.h"
#include "tracks/wege_netz.h"

namespace {

// Cars a town of p inhabitants keeps: one per full 1,000, at least one once
// it has passed the first size mark; 0 below it.
int32_t autos_fuer(int32_t p) {
    if (spiel_daten == nullptr || p <= spiel_daten->stadt_schwellen[0]) return 0;
    return p < 1000 ? 1 : p / 1000;
}

bool verkehr_an() {
    return spiel_daten != nullptr && spiel_daten->spielmodus != MODUS_EDITOR && spiel_daten->Stadtverkehr == 1;
}

}  // namespace

void STADT::suche_freie_strasse(int32_t& fx, int32_t& fy) {
    fx = fy = -1;
    if (spiel_daten == nullptr) return;
    // The zone lists lie one after the other and serve as the scratch list;
    // the growth scans fill them anew before each use.
    static_assert(6 * ZONENLISTE_PLAETZE >= STADT_FELDER, "the scratch list holds every cell of the square");
    int32_t n = 0;
    for (int32_t dx = 0; dx < STADT_SEITE; ++dx) {
        for (int32_t dy = 0; dy < STADT_SEITE; ++dy) {
            const int32_t x = ursprung_x + dx, y = ursprung_y + dy;
            const FELD* z = feld_bei(spiel_daten->karte, x, y);
            if (z == nullptr || static_cast<int32_t>(z->lies(feld_bits::stadtnum)) != nummer) continue;
            if (z->lies(feld_bits::wegtyp) != WEGTYP_STADTSTRASSE || z->lies(feld_bits::belegt) != 0) continue;
            const uint32_t teil = z->lies(feld_bits::wegteil);
            if (teil != 1 && teil != 2 && (teil < 12 || teil > 15)) continue;
            zonenlisten[n / ZONENLISTE_PLAETZE][n % ZONENLISTE_PLAETZE] = {x, y};
            ++n;
        }
    }
    if (n == 0) return;
    const int32_t i = spiel_rand() % n;
    fx = zonenlisten[i / ZONENLISTE_PLAETZE][i % ZONENLISTE_PLAETZE].dx;
    fy = zonenlisten[i / ZONENLISTE_PLAETZE][i % ZONENLISTE_PLAETZE].dy;
}

bool STADT::erzeuge_stadtauto() {
    int32_t fx = -1, fy = -1;
    suche_freie_strasse(fx, fy);
    if (!auf_karte(fx, fy)) return false;
    if (!fahrzeug_zugriff().erzeuge_stadtauto(fx, fy, nummer)) return false;
    anzahl_autos += 1;
    return true;
}

void STADT::aktualisiere_stadtverkehr() {
    if (!verkehr_an()) {
        fahrzeug_zugriff().entferne_stadtautos();
        return;
    }
    const int32_t soll = autos_fuer(stadt_einw);
    if (soll == 0) return;
    if (stadt_einw < 1000) {
        if (anzahl_autos == 0) erzeuge_stadtauto();
    } else if (anzahl_autos > 0) {
        if (soll > anzahl_autos) erzeuge_stadtauto();
    } else {
        for (int32_t i = 0; i < soll && erzeuge_stadtauto(); ++i) {
        }
    }
}

void STADT::ergaenze_stadtauto() {
    if (!verkehr_an() || welt_meldungen().generierung_laeuft()) return;
    const int32_t soll = autos_fuer(stadt_einw);
    if (soll > anzahl_autos) erzeuge_stadtauto();
}
