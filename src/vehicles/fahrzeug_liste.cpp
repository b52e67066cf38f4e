// The vehicle list: pushing, unlinking and the release of all vehicles.
#include "vehicles/fahrzeug_liste.h"

#include "app/spiel_daten.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_felder.h"
#include "vehicles/zug.h"

#include <sanitizer/asan_interface.h>

#include <new>
#include <typeinfo>

FAHRZEUG_LISTE* fahrzeug_liste = nullptr;
int32_t letzte_fahrzeug_id = 0;
FAHRZEUG* entladender_zug = nullptr;

namespace {

// A free node keeps only the link to the next free one.
struct FREIER_KNOTEN {
    FREIER_KNOTEN* naechster;
};
static_assert(sizeof(FREIER_KNOTEN) <= sizeof(FAHRZEUG_LISTE));

// A block of nodes; blocks stay for the program's life, each linked to the
// one before, so that the leak check sees them held.
constexpr size_t KNOTEN_JE_BLOCK = 1024;
struct KNOTEN_BLOCK {
    KNOTEN_BLOCK* voriger;
    alignas(64) unsigned char knoten[KNOTEN_JE_BLOCK][sizeof(FAHRZEUG_LISTE)];
};
KNOTEN_BLOCK* letzter_block = nullptr;
// The free nodes, the highest address on top.
FREIER_KNOTEN* freie_knoten = nullptr;

// The head of the listed trains' chain.
ZUG* zug_kette = nullptr;

// A node on the free chain counts as freed to the address checker: a node
// read after its vehicle left the list is reported as with any other heap.
void gib_knoten_frei(void* knoten) {
    auto* frei = static_cast<FREIER_KNOTEN*>(knoten);
    frei->naechster = freie_knoten;
    freie_knoten = frei;
    ASAN_POISON_MEMORY_REGION(knoten, sizeof(FAHRZEUG_LISTE));
}

void lege_block_an() {
    auto* block = new KNOTEN_BLOCK;
    block->voriger = letzter_block;
    letzter_block = block;
    // Freed from the bottom up, so that the top of the chain is the highest
    // node and the nodes go out downwards.
    for (auto& knoten : block->knoten) gib_knoten_frei(knoten);
}

}  // namespace

void* FAHRZEUG_LISTE::operator new(std::size_t groesse) {
    if (groesse != sizeof(FAHRZEUG_LISTE)) return ::operator new(groesse);
    if (freie_knoten == nullptr) lege_block_an();
    FREIER_KNOTEN* knoten = freie_knoten;
    ASAN_UNPOISON_MEMORY_REGION(knoten, sizeof(FAHRZEUG_LISTE));
    freie_knoten = knoten->naechster;
    return knoten;
}

void FAHRZEUG_LISTE::operator delete(void* knoten, std::size_t groesse) noexcept {
    if (knoten == nullptr) return;
    if (groesse != sizeof(FAHRZEUG_LISTE)) ::operator delete(knoten);
    else gib_knoten_frei(knoten);
}

const ZUG* FAHRZEUG_LISTE::erster_zug() { return zug_kette; }

namespace {

// Whether a vehicle is a train is asked of its class, not of its type code,
// which a damaged record may have changed before the list lets it go. A
// truck or town car listing itself from its constructor is asked too, and
// the answer is none, as it should be. No class derives from ZUG, so its
// type alone answers what a cast down the classes would, without the walk
// through them that cost a load a call for each of its vehicles.
ZUG* als_zug(FAHRZEUG* fahrzeug) {
    return fahrzeug != nullptr && typeid(*fahrzeug) == typeid(ZUG) ? static_cast<ZUG*>(fahrzeug) : nullptr;
}

}  // namespace

void FAHRZEUG_LISTE::reihe_zug_ein(FAHRZEUG* fahrzeug) {
    ZUG* zug = als_zug(fahrzeug);
    if (zug == nullptr) return;
    zug->voriger_zug = nullptr;
    zug->naechster_zug = zug_kette;
    if (zug_kette != nullptr) zug_kette->voriger_zug = zug;
    zug_kette = zug;
}

void FAHRZEUG_LISTE::nimm_zug_heraus(FAHRZEUG* fahrzeug) {
    ZUG* zug = als_zug(fahrzeug);
    if (zug == nullptr) return;
    if (zug->voriger_zug != nullptr) zug->voriger_zug->naechster_zug = zug->naechster_zug;
    else if (zug_kette == zug) zug_kette = zug->naechster_zug;
    if (zug->naechster_zug != nullptr) zug->naechster_zug->voriger_zug = zug->voriger_zug;
    zug->voriger_zug = zug->naechster_zug = nullptr;
}

void FAHRZEUG_LISTE::fuege_ein(FAHRZEUG* fahrzeug) {
    fahrzeug_liste = new FAHRZEUG_LISTE{fahrzeug, fahrzeug_liste};
    if (fahrzeug != nullptr) FAHRZEUG_FELDER::nimm_auf(*fahrzeug);
    reihe_zug_ein(fahrzeug);
}

bool FAHRZEUG_LISTE::entferne(FAHRZEUG* fahrzeug) {
    for (FAHRZEUG_LISTE** k = &fahrzeug_liste; *k != nullptr; k = &(*k)->naechster) {
        if ((*k)->fahrzeug != fahrzeug) continue;
        FAHRZEUG_LISTE* weg = *k;
        *k = weg->naechster;
        delete weg;
        if (fahrzeug != nullptr) {
            nimm_zug_heraus(fahrzeug);
            FAHRZEUG_FELDER::gib_ab(*fahrzeug);
        }
        return true;
    }
    return false;
}

void FAHRZEUG_LISTE::loesche_wenn(bool (*wahl)(FAHRZEUG& fahrzeug)) {
    for (FAHRZEUG_LISTE** k = &fahrzeug_liste; *k != nullptr;) {
        FAHRZEUG* f = (*k)->fahrzeug;
        if (f == nullptr || !wahl(*f)) {
            k = &(*k)->naechster;
            continue;
        }
        FAHRZEUG_LISTE* weg = *k;
        *k = weg->naechster;
        delete weg;
        nimm_zug_heraus(f);
        delete f;
    }
}

void liste_voraus(const FAHRZEUG_LISTE* naechster) {
    if (naechster->fahrzeug != nullptr) {
        // The object starts on a line of its own; its first two lines hold
        // the fields every frame reads. The drawing reads the wagons of
        // every vehicle too, which lie further on and across a line's end.
        const FAHRZEUG* f = naechster->fahrzeug;
        const char* p = reinterpret_cast<const char*>(f);
        __builtin_prefetch(p);
        __builtin_prefetch(p + 64);
        __builtin_prefetch(&f->waggons[0]);
        __builtin_prefetch(&f->waggons[WAGGONS_HOECHSTENS - 1]);
    }
    if (naechster->naechster != nullptr) __builtin_prefetch(naechster->naechster);
}

namespace {

// How many vehicles ahead the frame asks for a vehicle's lines; its map
// cells it asks for a vehicle later, when those lines have arrived.
constexpr int32_t VORAUS = 4;

void frage_nach_fahrzeug(const FAHRZEUG* f) {
    if (f == nullptr) return;
    const char* p = reinterpret_cast<const char*>(f);
    __builtin_prefetch(p);
    __builtin_prefetch(p + 64);
}

void frage_nach_zelle(int32_t x, int32_t y) {
    if (!auf_karte(x, y)) return;
    // A cell of 12 bytes may run over into the next line.
    const char* p = reinterpret_cast<const char*>(&spiel_daten->karte[feld_index(x, y)]);
    __builtin_prefetch(p);
    __builtin_prefetch(p + sizeof(FELD) - 1);
}

// The cells the vehicle's frame reads: its own, the one it is drawn in
// (behind it from the middle of a cell on), and the one ahead when it
// reaches the middle of its cell in this frame; a move reads the object's
// third line as well (the route, the index of vehicles by cell).
void frage_nach_feldern(const FAHRZEUG* f) {
    if (f == nullptr || spiel_daten == nullptr) return;
    frage_nach_zelle(f->x, f->y);
    if (f->anzeige_x != f->x || f->anzeige_y != f->y) frage_nach_zelle(f->anzeige_x, f->anzeige_y);
    else if (f->schritt < 16 && f->schritt + f->schritte >= 16) {
        const int32_t d = f->fahrtrichtung_neu >> 4;
        frage_nach_zelle(f->x + (d == 2 ? 1 : d == 8 ? -1 : 0), f->y + (d == 4 ? 1 : d == 1 ? -1 : 0));
        __builtin_prefetch(reinterpret_cast<const char*>(f) + 128);
    }
}

}  // namespace

void aktualisiere_alle_fahrzeuge() {
    // A vehicle's update is short and the memory far: the walk asks for the
    // lines of the vehicle VORAUS places ahead and for the map cells of the
    // one before it. A vehicle takes only itself off the list, so the nodes
    // ahead stay while the walk runs on; every node is read before the
    // update of the vehicle before it.
    const FAHRZEUG_LISTE* voraus = fahrzeug_liste;
    for (int32_t i = 0; i < VORAUS - 1 && voraus != nullptr; ++i) voraus = voraus->naechster;
    for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr;) {
        FAHRZEUG_LISTE* naechster = k->naechster;
        if (voraus != nullptr) {
            frage_nach_feldern(voraus->fahrzeug);
            voraus = voraus->naechster;
            if (voraus != nullptr) frage_nach_fahrzeug(voraus->fahrzeug);
        }
        if (k->fahrzeug != nullptr) k->fahrzeug->aktualisiere();
        k = naechster;
    }
}

void loesche_alle_fahrzeuge() {
    while (fahrzeug_liste != nullptr) {
        FAHRZEUG_LISTE* knoten = fahrzeug_liste;
        // A train goes out of the chain before its destructor gives its
        // cells back, which asks the trains that stay.
        FAHRZEUG_LISTE::nimm_zug_heraus(knoten->fahrzeug);
        delete knoten->fahrzeug;
        fahrzeug_liste = knoten->naechster;
        delete knoten;
    }
}
