// The shops' customers, demand and sales: the take-out, the sale on
// delivery, the monthly step with its advertising charge, and the bookings.
#include "app/fahrzeug_zugriff.h"
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "buildings/laden.h"
#include "gfx/welt_meldungen.h"
#include "landscape/bau_regeln.h"

#include <algorithm>
#include <cstring>

namespace {

// Demand modifiers in percent: by price level -5..+5 and by advertising 0..3.
constexpr int32_t PREISSTUFEN_WIRKUNG[11] = {-30, -25, -20, -15, -10, 0, 10, 20, 30, 40, 50};
constexpr int32_t WERBESTUFEN_WIRKUNG[4] = {0, -10, -35, -50};
// What one advertising level costs a month.
constexpr int32_t WERBUNG_JE_STUFE = 15000;

// The revenue series and the panel's info page of each shop kind.
struct LADEN_KONSTANTEN {
    WARENART art;
    int32_t info_seite;
};
constexpr LADEN_KONSTANTEN KONSTANTEN[6] = {
    {WAREN_SPIEL, 24},    // 21 toy shop
    {WAREN_SPORT, 25},    // 22 sports shop
    {WAREN_HOLZ, 26},     // 23 furniture store
    {WAREN_SCHMUCK, 27},  // 24 jeweller
    {WAREN_ELEKTRO, 29},  // 25 electronics store
    {WAREN_AUTO, 28},     // 26 car dealer
};

const LADEN_KONSTANTEN& konstanten(int32_t typ) {
    return KONSTANTEN[ist_laden(typ) ? typ - GEBAEUDETYP_SPIELWARENLADEN : 0];
}

// A level outside the tables (a setter does not clamp) counts as the nearest one.
int32_t preis_wirkung(int32_t stufe) { return PREISSTUFEN_WIRKUNG[(stufe < -5 ? -5 : stufe > 5 ? 5 : stufe) + 5]; }
int32_t werbe_wirkung(int32_t stufe) { return WERBESTUFEN_WIRKUNG[stufe < 0 ? 0 : stufe > 3 ? 3 : stufe]; }

void addiere_bruch(LIEFER_BRUCH& b, int32_t a, int32_t q) {
    LAGERPLATZ rechnung{0, b.zaehler, b.nenner};
    rechnung.lagere_ein(a, q);
    b.zaehler = rechnung.zaehler;
    b.nenner = rechnung.nenner;
}

}  // namespace

int32_t LADEN::nachfrage(int32_t i) const {
    if (spiel_daten == nullptr || i < 0 || i >= anzahl) return 0;
    const int32_t p = erstes_produkt + i;
    const int64_t d = static_cast<int64_t>(100 + preis_wirkung(preisstufe[i]) + werbe_wirkung(werbung)) *
                      spiel_daten->produkte[p].kunden_je_einheit / 100;
    return d < 1 ? 0 : static_cast<int32_t>(kundenstock / d);
}

void LADEN::verkaufe(int32_t i, int32_t u) {
    if (spiel_daten == nullptr || i < 0 || i >= anzahl || u < 1) return;
    const PRODUKT& pr = spiel_daten->produkte[erstes_produkt + i];
    const int64_t g = pr.ereignis_wert;
    const int64_t stueckpreis = g + g * preisstufe[i] * 5 / 100;
    int64_t erloes = stueckpreis * u;
    // Only one of the two declines applies, each to the undiminished revenue.
    const int32_t jahr = spiel_daten->jahr;
    if (pr.verfall_jahr_2 != 0 && jahr >= pr.verfall_jahr_2) erloes = pr.verfall_prozent_2 * erloes / 100;
    else if (pr.verfall_jahr_1 != 0 && jahr >= pr.verfall_jahr_1) erloes = pr.verfall_prozent_1 * erloes / 100;
    const int32_t r = halte_32(erloes);
    buche_verkauf(firma, konstanten(eigener_typ).art, r);
    const int32_t gewinn = halte_32(erloes - static_cast<int64_t>(pr.selbstkosten) * u);
    // The gains are 32-bit words, and a saved game may hold any of them:
    // they stop at the ends of their range instead of overflowing.
    for (int32_t* summe : {&gewinn_gesamt, &gewinn_monat, &verlauf_gewinn[LADEN_MONATE - 1][i], &produktgewinn[i]})
        addiere_gehalten(*summe, gewinn);
    verkauft[i] += u;
    LAGERPLATZ& l = lager[i];
    const int64_t rest = static_cast<int64_t>(l.zaehler) - static_cast<int64_t>(l.nenner) * u;
    l.zaehler = static_cast<int32_t>(rest > 0 ? rest : 0);
    l.kuerze();
}

int32_t LADEN::berechne_nachfrage() {
    // A shop on no town's ground has nobody to sell to.
    kundenstock = zaehle_kunden();
    for (int32_t i = 0; i < anzahl; ++i) verlauf_bedarf[LADEN_MONATE - 1][i] = nachfrage(i);
    return kundenstock;
}

int32_t LADEN::entnimm_ware(int32_t p, int32_t a, int32_t d, int32_t) {
    const int32_t i = suche_lagerplatz(p);
    if (i < 0) return 0;
    if (lager[i].entnimm(a, d)) lager[i].gib_frei();
    return a;
}

int32_t LADEN::lagere_ware_ein(int32_t p, int32_t a, int32_t q) {
    const int32_t i = suche_lagerplatz(p);
    if (i < 0 || q < 1 || a < 0) return 0;
    for (int32_t k = 0; k < anzahl; ++k) verlauf_bedarf[LADEN_MONATE - 1][k] = nachfrage(k);
    const int32_t bedarf = verlauf_bedarf[LADEN_MONATE - 1][i];
    addiere_bruch(geliefert_aktuell[i], a, q);
    verlauf_geliefert[LADEN_MONATE - 1][i] = geliefert_aktuell[i].zaehler / geliefert_aktuell[i].nenner;
    lager[i].lagere_ein(a, q);
    const int32_t u = verkauft[i] <= bedarf ? std::min(bedarf - verkauft[i], lager[i].ganze()) : 0;
    if (u >= 1) verkaufe(i, u);

    welt_meldungen().gebaeude_geaendert(*this, konstanten(eigener_typ).info_seite);

    // A rival's train that has filled the month's demand stays at the shop's
    // terminal rather than bring more.
    const bool haelt_zug = eigener_typ == GEBAEUDETYP_SPIELWARENLADEN || eigener_typ == GEBAEUDETYP_SPORTGESCHAEFT ||
                           eigener_typ == GEBAEUDETYP_JUWELIER;
    if (haelt_zug && firma >= 1 && firma <= 3 && verlauf_geliefert[LADEN_MONATE - 1][i] >= bedarf)
        fahrzeug_zugriff().entladender_zug_bleibt();
    return a;
}

void LADEN::aktualisiere() {
    if (spiel_daten == nullptr || spiel_daten->woche != 0) return;
    gewinn_monat = 0;
    // The histories move up one month, rows 1..11 to 0..10, in one piece each.
    constexpr size_t ZEILEN = sizeof(verlauf_geliefert[0]) * (LADEN_MONATE - 1);
    std::memmove(verlauf_geliefert[0], verlauf_geliefert[1], ZEILEN);
    std::memmove(verlauf_gewinn[0], verlauf_gewinn[1], ZEILEN);
    std::memmove(verlauf_bedarf[0], verlauf_bedarf[1], ZEILEN);
    for (int32_t i = 0; i < anzahl; ++i) {
        verlauf_geliefert[LADEN_MONATE - 1][i] = 0;
        verlauf_gewinn[LADEN_MONATE - 1][i] = 0;
        verlauf_bedarf[LADEN_MONATE - 1][i] = 0;
        geliefert_vormonat[i] = geliefert_aktuell[i];
        geliefert_aktuell[i] = {0, 1};
        verkauft[i] = 0;
    }
    kundenstock = 0;
    if (werbung != 0) buche_kosten(firma, statistik_daten.sonstige_kosten, werbung * WERBUNG_JE_STUFE);
    kundenstock = zaehle_kunden();
    for (int32_t i = 0; i < anzahl; ++i) {
        const int32_t bedarf = nachfrage(i);
        verlauf_bedarf[LADEN_MONATE - 1][i] = bedarf;
        const int32_t u = std::min(bedarf, lager[i].ganze());
        if (u >= 1) verkaufe(i, u);
    }
}
