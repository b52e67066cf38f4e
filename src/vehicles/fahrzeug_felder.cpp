// The index of trucks and town cars by cell: one chain head per map cell,
// each chain in list order.
#include "vehicles/fahrzeug_felder.h"

#include "vehicles/fahrzeug.h"

namespace {

constexpr int32_t ZELLEN = 256 * 256;
constexpr int32_t NICHT_ABGELEGT = -1;

// The head of each cell's chain, indexed (x << 8) + y as the map is.
FAHRZEUG* kopf[ZELLEN] = {};
// The order given out last: the list pushes at its head, so a larger order
// stands earlier in the list.
uint64_t letzter_rang = 0;

bool zaehlt(const FAHRZEUG& f) { return f.typ == FAHRZEUGTYP_LKW || f.typ == FAHRZEUGTYP_STADTAUTO; }

int32_t zelle_von(const FAHRZEUG& f) { return (static_cast<int32_t>(f.x) << 8) + f.y; }

}  // namespace

void FAHRZEUG_FELDER::lege_ab(FAHRZEUG& f) {
    const int32_t z = zelle_von(f);
    FAHRZEUG** stelle = &kopf[z];
    while (*stelle != nullptr && (*stelle)->listen_rang > f.listen_rang) stelle = &(*stelle)->naechster_auf_feld;
    f.naechster_auf_feld = *stelle;
    *stelle = &f;
    f.index_feld = z;
}

void FAHRZEUG_FELDER::nimm_heraus(FAHRZEUG& f) {
    if (f.index_feld == NICHT_ABGELEGT) return;
    for (FAHRZEUG** stelle = &kopf[f.index_feld]; *stelle != nullptr; stelle = &(*stelle)->naechster_auf_feld) {
        if (*stelle != &f) continue;
        *stelle = f.naechster_auf_feld;
        break;
    }
    f.naechster_auf_feld = nullptr;
    f.index_feld = NICHT_ABGELEGT;
}

void FAHRZEUG_FELDER::nimm_auf(FAHRZEUG& f) {
    nimm_heraus(f);
    f.listen_rang = ++letzter_rang;
    if (zaehlt(f)) lege_ab(f);
}

void FAHRZEUG_FELDER::gib_ab(FAHRZEUG& f) {
    nimm_heraus(f);
    f.listen_rang = 0;
}

void FAHRZEUG_FELDER::melde_feld(FAHRZEUG& f) {
    if (f.listen_rang == 0) return;
    const bool abgelegt = f.index_feld != NICHT_ABGELEGT;
    if (abgelegt && zaehlt(f) && f.index_feld == zelle_von(f)) return;
    nimm_heraus(f);
    if (zaehlt(f)) lege_ab(f);
}

const FAHRZEUG* FAHRZEUG_FELDER::erster_auf_spur(int32_t x, int32_t y, int32_t spur) {
    if (x < 0 || x > 255 || y < 0 || y > 255) return nullptr;
    for (const FAHRZEUG* f = kopf[(x << 8) + y]; f != nullptr; f = f->naechster_auf_feld)
        if (f->spur == spur) return f;
    return nullptr;
}
