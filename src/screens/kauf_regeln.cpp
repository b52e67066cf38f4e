// The offer, affordability, price-line and sales-figure rules of the
// purchase and sales screens.
#include "screens/kauf_regeln.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"

#include <cstdio>

// Works out from plain numbers whether something is on offer or affordable, what it sells for and
// how much demand it meets, and writes the matching price lines. The text functions fill the
// caller's buffer, cut to its size by snprintf, and return it.
bool ist_angeboten(int32_t einfuehrung, int32_t jahr, int32_t monat) {
    return einfuehrung < jahr || (einfuehrung == jahr && monat >= 6);
}

bool ist_bezahlbar(int32_t preis, int64_t kasse) {
    // The cast turns a negative price into a huge one: -1 counts as 4294967295.
    return kasse >= 0 && static_cast<int64_t>(static_cast<uint32_t>(preis)) <= kasse;
}

bool spieler_kann_zahlen(int32_t preis) {
    return spiel_daten != nullptr && ist_bezahlbar(preis, spiel_daten->kasse[0]);
}

char* kaufpreis_text(char* ziel, size_t groesse, int32_t preis) {
    char betrag[GELD_TEXT_PLATZ];
    geld_text(betrag, sizeof betrag, static_cast<uint32_t>(preis), GELD_ENDE::PUNKT_STRICH);
    std::snprintf(ziel, groesse, "Kaufpreis : %s", betrag);
    return ziel;
}

char* fahrzeugpreis_text(char* ziel, size_t groesse, int32_t preis) {
    char betrag[GELD_TEXT_PLATZ];
    geld_text(betrag, sizeof betrag, preis, GELD_ENDE::PUNKT_STRICH);
    std::snprintf(ziel, groesse, "Preis: %s", betrag);
    return ziel;
}

int32_t km_h(uint8_t stufe) { return stufe == 1 ? 50 : stufe * 40; }

int32_t verkaufspreis(int32_t richtpreis, int32_t stufe) {
    // Widened so that a large price does not overflow 32 bits. Price 250 at level -3 gives -3750 /
    // 100 = -37, so 213.
    const int64_t anteil = static_cast<int64_t>(stufe) * richtpreis * 5 / 100;
    return static_cast<int32_t>(richtpreis + anteil);
}

int32_t erwartete_nachfrage(int32_t kunden, int32_t stufe, int32_t werbung, int32_t kunden_je_einheit) {
    // Keeps both table indexes in range: levels -5 to 5 become entries 0 to 10.
    if (stamm_daten == nullptr || stufe < -5 || stufe > 5 || werbung < 0 || werbung > 3) return 0;
    // With table values 20 and 10 and 50 customers per unit the weight is 130 * 50 / 100 = 65, so
    // 650 customers give 10.
    const int64_t gewicht = (static_cast<int64_t>(stamm_daten->preisstufe_prozent[stufe + 5]) +
                             stamm_daten->werbestufe_prozent[werbung] + 100) *
                            kunden_je_einheit / 100;
    if (gewicht <= 0) return 0;
    return static_cast<int32_t>(kunden / gewicht);
}

char* stufen_text(char* ziel, size_t groesse, int32_t stufe) {
    if (stufe == 0) std::snprintf(ziel, groesse, "Richtpreis");
    else if (stufe < 0) std::snprintf(ziel, groesse, "Richtpreis - %d%%", -5 * stufe);
    else std::snprintf(ziel, groesse, "Richtpreis + %d%%", 5 * stufe);
    return ziel;
}
