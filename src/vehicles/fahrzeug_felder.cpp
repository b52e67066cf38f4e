// The index of trucks and town cars by cell: a small open table from each
// occupied cell to the head of its chain, each chain in list order.
#include "vehicles/fahrzeug_felder.h"

#include "app/feld.h"
#include "vehicles/fahrzeug.h"

#include <cstddef>

namespace {

constexpr int32_t NICHT_ABGELEGT = -1;
constexpr int32_t FREI = -1;

// One place of the table: an occupied cell, indexed as the map
// is, and the first vehicle on it; FREI when the place is empty.
struct FACH {
    int32_t zelle;
    FAHRZEUG* erster;
};

// The table holds a place for at least every other listed vehicle free, so
// that a move never has to grow it and a search ends after a few places.
// A table sized to the map would be 512 KB, and with thousands of trucks
// its scattered lines pushed the vehicles themselves out of the cache.
// Kept for the program's life, so that vehicles released at its end still
// find it.
constexpr size_t KLEINSTE_GROESSE = 256;
FACH* faecher = nullptr;
size_t groesse = 0;
int32_t verschiebung = 0;  // 32 less the bits of the size
size_t gelistete = 0;      // vehicles the list holds, filed or not

// The order given out last: the list pushes at its head, so a larger order
// stands earlier in the list.
uint64_t letzter_rang = 0;

bool zaehlt(const FAHRZEUG& f) { return f.typ == FAHRZEUGTYP_LKW || f.typ == FAHRZEUGTYP_STADTAUTO; }

int32_t zelle_von(const FAHRZEUG& f) { return feld_index(f.x, f.y); }

// Neighbouring cells spread over the table: a road along x would fill one
// run of places if the cell's low bits chose the place.
size_t heimat(int32_t zelle) { return (static_cast<uint32_t>(zelle) * 0x9E3779B1u) >> verschiebung; }

// The place of the cell, or the free place where it would go.
size_t suche(int32_t zelle) {
    size_t i = heimat(zelle);
    while (faecher[i].zelle != zelle && faecher[i].zelle != FREI) i = (i + 1) & (groesse - 1);
    return i;
}

void lege_tabelle_an(size_t neue_groesse) {
    FACH* alte = faecher;
    const size_t alte_groesse = groesse;
    faecher = new FACH[neue_groesse];
    groesse = neue_groesse;
    verschiebung = 32;
    for (size_t g = neue_groesse; g > 1; g >>= 1) --verschiebung;
    for (size_t i = 0; i < groesse; ++i) faecher[i] = FACH{FREI, nullptr};
    for (size_t i = 0; i < alte_groesse; ++i)
        if (alte[i].zelle != FREI) faecher[suche(alte[i].zelle)] = alte[i];
    delete[] alte;
}

// An emptied place is filled from behind by the next ones that would have
// stood nearer their home, so that no search stops short at a gap.
void leere_fach(size_t i) {
    for (;;) {
        faecher[i].zelle = FREI;
        faecher[i].erster = nullptr;
        size_t j = i;
        for (;;) {
            j = (j + 1) & (groesse - 1);
            if (faecher[j].zelle == FREI) return;
            const size_t h = heimat(faecher[j].zelle);
            const bool bleibt = i <= j ? (i < h && h <= j) : (i < h || h <= j);
            if (!bleibt) break;
        }
        faecher[i] = faecher[j];
        i = j;
    }
}

}  // namespace

void FAHRZEUG_FELDER::lege_ab(FAHRZEUG& f) {
    const int32_t z = zelle_von(f);
    FACH& fach = faecher[suche(z)];
    fach.zelle = z;
    FAHRZEUG** stelle = &fach.erster;
    while (*stelle != nullptr && (*stelle)->listen_rang > f.listen_rang) stelle = &(*stelle)->naechster_auf_feld;
    f.naechster_auf_feld = *stelle;
    *stelle = &f;
    f.index_feld = z;
}

void FAHRZEUG_FELDER::nimm_heraus(FAHRZEUG& f) {
    if (f.index_feld == NICHT_ABGELEGT) return;
    const size_t i = suche(f.index_feld);
    for (FAHRZEUG** stelle = &faecher[i].erster; *stelle != nullptr; stelle = &(*stelle)->naechster_auf_feld) {
        if (*stelle != &f) continue;
        *stelle = f.naechster_auf_feld;
        break;
    }
    if (faecher[i].zelle != FREI && faecher[i].erster == nullptr) leere_fach(i);
    f.naechster_auf_feld = nullptr;
    f.index_feld = NICHT_ABGELEGT;
}

void FAHRZEUG_FELDER::nimm_auf(FAHRZEUG& f) {
    nimm_heraus(f);
    if (f.listen_rang == 0) {
        ++gelistete;
        // Grown here, where a vehicle is made anyway, and never on a move.
        if (2 * gelistete > groesse) lege_tabelle_an(groesse == 0 ? KLEINSTE_GROESSE : 2 * groesse);
    }
    f.listen_rang = ++letzter_rang;
    if (zaehlt(f)) lege_ab(f);
}

void FAHRZEUG_FELDER::gib_ab(FAHRZEUG& f) {
    nimm_heraus(f);
    if (f.listen_rang != 0) --gelistete;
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
    if (!auf_karte(x, y) || groesse == 0) return nullptr;
    for (const FAHRZEUG* f = faecher[suche(feld_index(x, y))].erster; f != nullptr; f = f->naechster_auf_feld)
        if (f->spur == spur) return f;
    return nullptr;
}
