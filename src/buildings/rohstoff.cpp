// The raw-material sites' shared arithmetic and display refresh.
#include "buildings/rohstoff.h"

#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "buildings/gebaeude_satz.h"
#include "buildings/rohstoff_fenster.h"
#include "gfx/welt_meldungen.h"

// Sells portions out of a site's slot and charges the buying company. `entnimm_ware` checks the
// product, then `verkaufe_rohstoff` tests the request, reduces the slot and books the cost; a
// refused sale changes nothing. The sold-empty hook runs before the displays are refreshed, so
// they show the slot as the hook leaves it.
int32_t rohstoff_jahrzehnt() { return spiel_daten != nullptr ? (spiel_daten->jahr - 1960) / 10 : 0; }

// The request a / d and the stock are compared by cross-multiplying in 64 bits, so nothing is
// rounded: against a stock of 5 / 2, a request for 8 / 3 fails because 8 * 2 = 16 exceeds 5 * 3 =
// 15.
bool verkaufe_rohstoff(LAGERPLATZ& lager, int32_t a, int32_t d, int32_t preis, int32_t firma) {
    if (a < 1 || d < 1 || lager.nenner < 1 || firma < 0 || firma > 3) return false;
    // Never more than the slot holds: a request beyond it would be charged
    // for goods that are not there.
    if (int64_t{a} * lager.nenner > int64_t{lager.zaehler} * d) return false;
    lager.entnimm(a, d);
    // Multiplied before dividing, so only the final charge loses its fraction: 2 / 3 of a unit at
    // 100 costs 66.
    const int64_t betrag = int64_t{preis} * a / d;
    buche_kosten(firma, statistik_daten.rohstoff_kosten, halte_32(betrag));
    return true;
}

void begrenze_auf_kapazitaet(LAGERPLATZ& lager, int32_t kapazitaet) {
    if (lager.ganze() > kapazitaet) lager.zaehler = kapazitaet * lager.nenner;
}

void aktualisiere_rohstoffanzeigen(const GEBAEUDE& g, int32_t seite) { welt_meldungen().gebaeude_geaendert(g, seite); }

int32_t ROHSTOFFSTELLE::entnimm_ware(int32_t p, int32_t menge, int32_t teiler, int32_t k) {
    if (p != produkt || lager.produkt != p) return 0;
    if (!verkaufe_rohstoff(lager, menge, teiler, preis, k)) return 0;
    if (lager.zaehler == 0) leer_verkauft();
    aktualisiere_rohstoffanzeigen(*this, infoseite());
    return menge;
}

int32_t ROHSTOFFSTELLE::hole_bestand(int32_t p, int32_t& zaehler, int32_t& nenner) {
    return p != produkt ? 0 : lager.bestand(zaehler, nenner);
}

bool ROHSTOFFSTELLE::speichere_werte(DATEI_SCHREIBER& datei) const {
    const int32_t werte[3] = {kapazitaet, preis, merker};
    return schreibe_i32_reihe(datei, werte, 3);
}

bool ROHSTOFFSTELLE::lies_werte(DATEI_LESER& datei) {
    return datei.lies_i32(kapazitaet) && datei.lies_i32(preis) && datei.lies_i32(merker) && preis >= 0;
}
