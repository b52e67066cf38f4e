// The headless driver's `verkehr` command: the town cars in the vehicle
// list, each town's count beside the cars it really has, and the road marks
// on the map that no vehicle stands on, so that a script can follow the
// traffic through a save and a load.
#include "app/skript_hilfe.h"
#include "app/spiel_daten.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "platform/skriptbefehl.h"
#include "platform/system.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw_feld.h"
#include "vehicles/stadtauto.h"
#include "vehicles/waggon.h"

#include <string>
#include <vector>

namespace {

// Cells with a lane, bridge-lane or tunnel-lane mark, or a junction count,
// on which no vehicle or wagon stands or from which none is just leaving.
int32_t marken_ohne_fahrzeug() {
    if (spiel_daten == nullptr) return 0;
    std::vector<bool> besetzt(KARTE_ZELLEN, false);
    const auto belege = [&](int32_t x, int32_t y, int32_t vorher_x, int32_t vorher_y) {
        besetzt[static_cast<size_t>(feld_index(x, y))] = true;
        besetzt[static_cast<size_t>(feld_index(vorher_x, vorher_y))] = true;
    };
    for (const FAHRZEUG* f : alle_fahrzeuge()) {
        belege(f->x, f->y, f->vorher_x, f->vorher_y);
        // A train's wagons hold the cells behind its locomotive.
        for (const std::unique_ptr<WAGGON>& w : f->waggons)
            if (w != nullptr) belege(w->x, w->y, w->vorher_x, w->vorher_y);
    }
    int32_t n = 0;
    for (int32_t i = 0; i < KARTE_ZELLEN; ++i) {
        const FELD& z = spiel_daten->karte[i];
        const bool mark = z.lies(feld_bits::belegt) != 0 || z.lies(feld_bits::tunnel_belegt) != 0 ||
                          z.lies(lkw_feld::tunnelspur_1) != 0 ||
                          (lkw_feld::ist_spannfeld(z) && lkw_feld::brueckenspuren(z) != 0);
        if (mark && !besetzt[static_cast<size_t>(i)]) ++n;
    }
    return n;
}

std::string verkehr(const std::vector<std::string>& argumente) {
    if (!argumente.empty()) return "needs no arguments";
    int32_t autos[STADT_PLAETZE + 1] = {};
    int32_t gesamt = 0;
    for (const FAHRZEUG* f : alle_fahrzeuge()) {
        if (f->typ != FAHRZEUGTYP_STADTAUTO) continue;
        ++gesamt;
        if (f->firma >= 1 && f->firma <= STADT_PLAETZE) ++autos[f->firma];
    }
    melde_zeile("verkehr autos " + std::to_string(gesamt) + " freie_marken " + std::to_string(marken_ohne_fahrzeug()));
    for (int32_t n = 1; stadt_verwaltung != nullptr && n <= STADT_PLAETZE; ++n) {
        const STADT* s = stadt_verwaltung->staedte[n - 1].get();
        if (s == nullptr || (s->anzahl_autos == 0 && autos[n] == 0)) continue;
        melde_zeile(skript_zeile("verkehr stadt", n, "mitte", s->ursprung_x + STADT_SEITE / 2,
                                 s->ursprung_y + STADT_SEITE / 2, "einwohner", s->stadt_einw, "autos", autos[n],
                                 "zaehler", s->anzahl_autos));
    }
    return {};
}

}  // namespace

void registriere_stadtauto_skriptbefehl() { registriere_skriptbefehl("verkehr", &verkehr); }
