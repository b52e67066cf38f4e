// The headless driver's `gebaeude` command: one line per building of the
// table, "gebaeude INDEX TYP X Y", so that a script can find a building of
// a generated world and click it; `bestand INDEX`, what one building
// makes and holds, so that a script can follow goods through a chain; and
// `liefere INDEX PRODUKT MENGE`, goods handed to a building as a terminal
// unloading beside it hands them over.
#include "app/produkt.h"
#include "app/skript_hilfe.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "platform/skriptbefehl.h"
#include "platform/system.h"

#include <string>
#include <vector>

namespace {

std::string gebaeude(const std::vector<std::string>& argumente) {
    if (!argumente.empty()) return "needs no arguments";
    if (gebaeude_tabelle == nullptr) return "no building table";
    for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE; ++i) {
        const GEBAEUDE* g = gebaeude_tabelle->hole(i);
        if (g == nullptr) continue;
        melde_zeile(skript_zeile("gebaeude", i, g->typ, g->x, g->y));
    }
    return {};
}

// "bestand INDEX produkt P" followed by " P:UNITS" for every product the
// building holds at least a part of (whole units, with "+R/N" for a part left over).
std::string bestand(const std::vector<std::string>& argumente) {
    if (argumente.size() != 1) return "needs the building's index";
    if (gebaeude_tabelle == nullptr) return "no building table";
    int32_t index = 0;
    if (!lies_zahl(argumente[0], index)) return "the index is not a number";
    GEBAEUDE* g = index > 0 && index < GEBAEUDE_EINTRAEGE ? gebaeude_tabelle->hole(index) : nullptr;
    if (g == nullptr) return "no building " + argumente[0];
    std::string zeile = skript_zeile("bestand", index, "produkt", g->hole_produkt());
    for (int32_t p = 0; p < ANZAHL_PRODUKTE; ++p) {
        int32_t zaehler = 0, nenner = 0;
        const int32_t ganze = g->hole_bestand(p, zaehler, nenner);
        const int32_t rest = nenner > 0 ? zaehler % nenner : 0;
        if (ganze <= 0 && rest <= 0) continue;
        zeile += ' ';
        zeile += std::to_string(p);
        zeile += ':';
        zeile += std::to_string(ganze);
        if (rest > 0) {
            zeile += '+';
            zeile += std::to_string(rest);
            zeile += '/';
            zeile += std::to_string(nenner);
        }
    }
    melde_zeile(zeile);
    return {};
}

// "liefere INDEX PRODUKT MENGE angenommen A": MENGE whole units stored in
// the building as one terminal's delivery (a shop sells from them at once),
// and what the building answered.
std::string liefere(const std::vector<std::string>& argumente) {
    constexpr int32_t MENGE_HOECHSTENS = 1'000'000;
    if (argumente.size() != 3) return "needs the building's index, a product and an amount";
    if (gebaeude_tabelle == nullptr) return "no building table";
    int32_t index = 0, produkt = 0, menge = 0;
    if (!lies_zahl(argumente[0], index) || !lies_zahl(argumente[1], produkt) || !lies_zahl(argumente[2], menge))
        return "index, product and amount are numbers";
    GEBAEUDE* g = index > 0 && index < GEBAEUDE_EINTRAEGE ? gebaeude_tabelle->hole(index) : nullptr;
    if (g == nullptr) return "no building " + argumente[0];
    if (produkt < 0 || produkt >= ANZAHL_PRODUKTE) return "no product " + argumente[1];
    if (menge < 1 || menge > MENGE_HOECHSTENS) return "the amount lies outside 1..1000000";
    const int32_t angenommen = g->pruefe_annahme(produkt) > 0 ? g->lagere_ware_ein(produkt, menge, 1) : 0;
    melde_zeile(skript_zeile("liefere", index, produkt, menge, "angenommen", angenommen));
    return {};
}

}  // namespace

void registriere_gebaeude_skriptbefehle() {
    registriere_skriptbefehle({{"gebaeude", &gebaeude}, {"bestand", &bestand}, {"liefere", &liefere}});
}
