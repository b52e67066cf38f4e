// The headless driver's `zuege` command: one line per train, in id order,
// "zug ID x X y Y halt H letzter L tunnel T bruecke B waggons P:B ...", so that a script can
// follow a train and the wagons it carries (P the product, B 1 loaded).
#include "platform/skriptbefehl.h"
#include "app/skript_hilfe.h"
#include "platform/system.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/waggon.h"
#include "vehicles/zug.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string zuege(const std::vector<std::string>& argumente) {
    if (!argumente.empty()) return "needs no arguments";
    std::vector<const FAHRZEUG*> alle;
    for (const FAHRZEUG* f : alle_fahrzeuge())
        if (ist_zugtyp(f->typ)) alle.push_back(f);
    std::sort(alle.begin(), alle.end(), [](const FAHRZEUG* a, const FAHRZEUG* b) { return a->id < b->id; });
    for (const FAHRZEUG* z : alle) {
        std::string zeile = skript_zeile("zug", z->id, "x", z->x, "y", z->y, "halt", z->halt, "letzter",
                                         z->letzter_halt, "tunnel", z->im_tunnel, "bruecke", z->auf_bruecke, "waggons");
        for (int32_t i = 0; i < z->anzahl_waggons && i < WAGGONS_HOECHSTENS; ++i) {
            const WAGGON* w = z->waggons[i].get();
            if (w == nullptr) continue;
            zeile += ' ';
            zeile += std::to_string(w->produkt);
            zeile += ':';
            zeile += std::to_string(w->beladen);
        }
        melde_zeile(zeile);
    }
    return {};
}

}  // namespace

void registriere_zug_skriptbefehle() { registriere_skriptbefehl("zuege", &zuege); }
