// `laden X Y`: prints `laden X Y produkt P werbung W preise S0 .. S8` for
// the shop on cell (X, Y): the product shown last, the advertising level
// and the price level of each product of its range (0 beyond a three-product
// range), or `laden X Y keiner` when no shop stands there.
#include "screens/kauf_skriptbefehle.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "app/feld.h"
#include "platform/skriptbefehl.h"
#include "platform/system.h"

#include <string>
#include <vector>

namespace {

std::string laden(const std::vector<std::string>& arg) {
    int x = -1, y = -1;
    if (arg.size() != 2 || !lies_zahl(arg[0], x) || !lies_zahl(arg[1], y)) return "needs X Y";
    if (spiel_daten == nullptr || gebaeude_tabelle == nullptr) return "no game";
    std::string zeile = "laden " + arg[0] + " " + arg[1];
    const FELD* z = feld_bei(spiel_daten->karte, x, y);
    GEBAEUDE* g = z != nullptr && z->lies(feld_bits::gebaeude)
                      ? gebaeude_tabelle->hole(static_cast<int32_t>(z->geb_num()))
                      : nullptr;
    if (g == nullptr || !ist_laden(g->typ)) {
        melde_zeile(zeile + " keiner");
        return {};
    }
    const int32_t erstes = sortiment(g->typ).erstes;
    // Appended piece by piece: GCC 12 draws a false overlap warning from
    // chained string sums in a release build.
    zeile.append(" produkt ").append(std::to_string(g->hole_produkt()));
    zeile.append(" werbung ").append(std::to_string(g->hole_werbung()));
    zeile.append(" preise");
    for (int32_t i = 0; i < 9; ++i) zeile.append(" ").append(std::to_string(g->hole_preis(erstes + i)));
    melde_zeile(zeile);
    return {};
}

}  // namespace

void registriere_kauf_skriptbefehle() { registriere_skriptbefehl("laden", &laden); }
