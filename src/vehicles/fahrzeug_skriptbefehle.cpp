// The headless driver's `lkws` and `zuege` commands: one line per truck or
// train, in id order, so that a script can follow a vehicle and what it
// carries. "lkw ID x X y Y halt H letzter L ladung P M": P the product on
// board (-1 none), M the units. "zug ID x X y Y halt H letzter L tunnel T
// bruecke B waggons P:B ...": per wagon its product and 1 when it is loaded.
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

// The listed vehicles of the types `art` takes, in id order.
template <class ART>
std::vector<const FAHRZEUG*> nach_id(ART art) {
    std::vector<const FAHRZEUG*> alle;
    for (const FAHRZEUG* f : alle_fahrzeuge())
        if (art(f->typ)) alle.push_back(f);
    std::sort(alle.begin(), alle.end(), [](const FAHRZEUG* a, const FAHRZEUG* b) { return a->id < b->id; });
    return alle;
}

std::string lkws(const std::vector<std::string>& argumente) {
    if (!argumente.empty()) return "needs no arguments";
    for (const FAHRZEUG* l : nach_id([](int32_t typ) { return typ == FAHRZEUGTYP_LKW; }))
        melde_zeile(skript_zeile("lkw", l->id, "x", l->x, "y", l->y, "halt", l->halt, "letzter", l->letzter_halt,
                                 "ladung", l->ladung_produkt, l->ladung_menge));
    return {};
}

std::string zuege(const std::vector<std::string>& argumente) {
    if (!argumente.empty()) return "needs no arguments";
    for (const FAHRZEUG* z : nach_id(ist_zugtyp)) {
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

void registriere_fahrzeug_skriptbefehle() { registriere_skriptbefehle({{"lkws", &lkws}, {"zuege", &zuege}}); }
