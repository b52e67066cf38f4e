// The vehicle list's block in the level file: the count, then per vehicle
// its type code and the record its own class writes.
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "levels/leveldatei.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw.h"
#include "vehicles/stadtauto.h"
#include "vehicles/zug.h"

#include <algorithm>
#include <vector>

namespace {

bool typ_bekannt(int32_t typ) { return typ == FAHRZEUGTYP_LKW || ist_zugtyp(typ) || typ == FAHRZEUGTYP_STADTAUTO; }

// The vehicle of a type code, put at the head of the list, and the check
// of its record. A blank train or town car: its record says where it
// stands and marks that.
FAHRZEUG* erzeuge_fahrzeug(int32_t typ) {
    if (typ == FAHRZEUGTYP_LKW) return new LKW();
    if (ist_zugtyp(typ)) return new ZUG(typ + 2);
    if (typ == FAHRZEUGTYP_STADTAUTO) return new STADTAUTO(0, 0, "a", 0, -1, 1);
    return nullptr;
}

// A town car also names its home town, which the town block must hold.
bool pruefe_fahrzeug_satz(int32_t typ, DATEI_LESER& l, uint64_t& heimatstaedte, const uint8_t* karte,
                          FAHRZEUG::SATZ_BEFUND& befund) {
    if (typ == FAHRZEUGTYP_LKW) return LKW::pruefe_satz(l, karte, &befund);
    if (ist_zugtyp(typ)) return ZUG::pruefe_satz(l, typ, &befund);
    int32_t heimat = 0;
    if (!STADTAUTO::pruefe_satz(l, heimat, karte, &befund)) return false;
    heimatstaedte |= uint64_t{1} << (heimat - 1);
    return true;
}

// The smallest a vehicle entry can be: its type code.
constexpr int64_t EINTRAG_MINDESTENS = 4;

}  // namespace

bool speichere_fahrzeug_liste(DATEI_SCHREIBER& s) {
    uint32_t anzahl = 0;
    for ([[maybe_unused]] FAHRZEUG* f : alle_fahrzeuge()) ++anzahl;
    bool gut = s.schreibe_u32(anzahl);
    for (FAHRZEUG* f : alle_fahrzeuge()) {
        if (!gut) break;
        gut = s.schreibe_i32(f->typ) && f->speichere(s);
    }
    return gut && !s.fehler();
}

bool pruefe_fahrzeug_liste(DATEI_LESER& l, std::string& grund, uint64_t* heimatstaedte, const uint8_t* karte) {
    uint64_t heimat = 0;
    if (heimatstaedte != nullptr) *heimatstaedte = 0;
    int32_t anzahl = 0;
    if (!l.lies_i32(anzahl)) return grund = "Fahrzeugzahl fehlt", false;
    if (anzahl < 1) return true;
    if (!l.passt(anzahl, EINTRAG_MINDESTENS)) return grund = "Fahrzeugblock k\xFCrzer als seine Zahl", false;
    // The ids of the trucks and trains: each names one vehicle, for the
    // rivals' lookup and for the marks a vehicle gives back when it goes.
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < anzahl; ++i) {
        int32_t typ = 0;
        if (!l.lies_i32(typ)) return grund = "Fahrzeugblock abgeschnitten", false;
        if (!typ_bekannt(typ)) return grund = "Fahrzeugart nicht unterst\xFCtzt", false;
        FAHRZEUG::SATZ_BEFUND befund;
        if (!pruefe_fahrzeug_satz(typ, l, heimat, karte, befund))
            return grund = befund.grund != nullptr ? befund.grund
                                                   : "Fahrzeugsatz besch\xE4"
                                                     "digt",
                   false;
        if (typ != FAHRZEUGTYP_STADTAUTO) ids.push_back(befund.id);
    }
    std::sort(ids.begin(), ids.end());
    if (std::adjacent_find(ids.begin(), ids.end()) != ids.end()) return grund = "Fahrzeugnummer doppelt", false;
    if (heimatstaedte != nullptr) *heimatstaedte = heimat;
    return true;
}

bool lade_fahrzeug_liste(DATEI_LESER& l) {
    int32_t anzahl = 0;
    if (!l.lies_i32(anzahl)) return false;
    for (int32_t i = 0; i < anzahl; ++i) {
        int32_t typ = 0;
        if (!l.lies_i32(typ) || !typ_bekannt(typ)) return false;
        FAHRZEUG* neu = erzeuge_fahrzeug(typ);
        if (neu == nullptr) return false;
        if (fahrzeug_liste == nullptr || fahrzeug_liste->fahrzeug != neu || !neu->lade(l)) {
            // A vehicle its record could not fill stays out of the game and
            // gives back no mark it never took.
            neu->spur = 0;
            FAHRZEUG_LISTE::entferne(neu);
            delete neu;
            return false;
        }
    }
    return true;
}
