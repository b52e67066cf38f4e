// The headless driver's `gebaeude` command: one line per building of the
// table, "gebaeude INDEX TYP X Y", so that a script can find a building of
// a generated world and click it.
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
        melde_zeile("gebaeude " + std::to_string(i) + " " + std::to_string(g->typ) + " " + std::to_string(g->x) + " " +
                    std::to_string(g->y));
    }
    return {};
}

}  // namespace

void registriere_gebaeude_skriptbefehle() { registriere_skriptbefehl("gebaeude", &gebaeude); }
