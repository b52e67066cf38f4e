// The offer, affordability, price-line and sales-figure rules of the
// purchase and sales screens.
#include "screens/kauf_regeln.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"

#include <cstdio>
#include <cstdlib>

bool ist_angeboten(int32_t einfuehrung, int32_t jahr, int32_t monat) {
    return einfuehrung < jahr || (einfuehrung == jahr && monat >= 6);
}

bool ist_bezahlbar(int32_t preis, int64_t kasse) {
    return kasse >= 0 && static_cast<int64_t>(static_cast<uint32_t>(preis)) <= kasse;
}

bool spieler_kann_zahlen(int32_t preis) {
    return spiel_daten != nullptr && ist_bezahlbar(preis, spiel_daten->kasse[0]);
}

char* kaufpreis_text(char* ziel, size_t groesse, int32_t preis) {
    const uint32_t p = static_cast<uint32_t>(preis);
    if (p >= 1000000u)
        std::snprintf(ziel, groesse, "Kaufpreis : %u.%03u.%03u.-", p / 1000000u, p % 1000000u / 1000u, p % 1000u);
    else std::snprintf(ziel, groesse, "Kaufpreis : %u.%03u.-", p / 1000u, p % 1000u);
    return ziel;
}

char* fahrzeugpreis_text(char* ziel, size_t groesse, int32_t preis) {
    std::snprintf(ziel, groesse, "Preis: %d.%03d.-", preis / 1000, std::abs(preis % 1000));
    return ziel;
}

int32_t km_h(uint8_t stufe) { return stufe == 1 ? 50 : stufe * 40; }

int32_t verkaufspreis(int32_t richtpreis, int32_t stufe) {
    const int64_t anteil = static_cast<int64_t>(stufe) * richtpreis * 5 / 100;
    return static_cast<int32_t>(richtpreis + anteil);
}

int32_t erwartete_nachfrage(int32_t kunden, int32_t stufe, int32_t werbung, int32_t kunden_je_einheit) {
    if (stamm_daten == nullptr || stufe < -5 || stufe > 5 || werbung < 0 || werbung > 3) return 0;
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

char* geld_text(char* ziel, size_t groesse, int64_t betrag, bool ohne_zeichen, int32_t gruppen) {
    const char* minus = betrag < 0 ? "-" : "";
    const uint64_t n = betrag < 0 ? 0 - static_cast<uint64_t>(betrag) : static_cast<uint64_t>(betrag);
    const char* ende = ohne_zeichen ? "" : ",-";
    const auto m = static_cast<unsigned long long>(n / 1000000),
               t = static_cast<unsigned long long>(n % 1000000 / 1000), u = static_cast<unsigned long long>(n % 1000);
    if (gruppen >= 4 && m >= 1000)
        std::snprintf(ziel, groesse, "%s%llu.%03llu.%03llu.%03llu%s", minus, m / 1000, m % 1000, t, u, ende);
    else if (m > 0) std::snprintf(ziel, groesse, "%s%llu.%03llu.%03llu%s", minus, m, t, u, ende);
    else if (t > 0) std::snprintf(ziel, groesse, "%s%llu.%03llu%s", minus, t, u, ende);
    else std::snprintf(ziel, groesse, "%s%llu%s", minus, u, ende);
    return ziel;
}
