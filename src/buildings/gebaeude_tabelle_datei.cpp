// The building table's block of the level file: the count, then per
// building a 20-byte header and its class's record. The reader checks the
// whole block before anything is built: a damaged block is refused whole.
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/spiel_daten.h"
#include "buildings/bahn_terminal.h"
#include "buildings/chemiewerk.h"
#include "buildings/fabrik.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/laden.h"
#include "buildings/lagerhalle.h"
#include "buildings/lkw_terminal.h"
#include "buildings/mine.h"
#include "buildings/saegewerk.h"
#include "buildings/stahlwerk.h"
#include "gfx/welt_meldungen.h"

namespace {

constexpr int32_t KOPF_GROESSE = 20;

// The record of each type: its length and its check.
struct SATZ_ART {
    int32_t groesse;  // -1: the type has no object and is never written
    bool (*pruefe)(DATEI_LESER&);
};
constexpr SATZ_ART SATZ_ARTEN[ANZAHL_GEBAEUDE_TYPEN] = {
    {LKW_TERMINAL::SATZ_GROESSE, LKW_TERMINAL::pruefe_satz},
    {LKW_TERMINAL::SATZ_GROESSE, LKW_TERMINAL::pruefe_satz},
    {LKW_TERMINAL::SATZ_GROESSE, LKW_TERMINAL::pruefe_satz},
    {LKW_TERMINAL::SATZ_GROESSE, LKW_TERMINAL::pruefe_satz},
    {-1, nullptr},
    {-1, nullptr},
    {BAHN_TERMINAL::SATZ_GROESSE, BAHN_TERMINAL::pruefe_satz},
    {BAHN_TERMINAL::SATZ_GROESSE, BAHN_TERMINAL::pruefe_satz},
    {BAHN_TERMINAL::SATZ_GROESSE, BAHN_TERMINAL::pruefe_satz},
    {BAHN_TERMINAL::SATZ_GROESSE, BAHN_TERMINAL::pruefe_satz},
    {MINE::SATZ_GROESSE, MINE::pruefe_satz},
    {SAEGEWERK::SATZ_GROESSE, SAEGEWERK::pruefe_satz},
    {CHEMIEWERK::SATZ_GROESSE, CHEMIEWERK::pruefe_satz},
    {STAHLWERK::SATZ_GROESSE, STAHLWERK::pruefe_satz},
    {AUTOINDUSTRIE::SATZ_GROESSE, AUTOINDUSTRIE::pruefe_satz},
    {HOLZINDUSTRIE::SATZ_GROESSE, HOLZINDUSTRIE::pruefe_satz},
    {ELEKTRONIKINDUSTRIE::SATZ_GROESSE, ELEKTRONIKINDUSTRIE::pruefe_satz},
    {SPORTINDUSTRIE::SATZ_GROESSE, SPORTINDUSTRIE::pruefe_satz},
    {SPIELWARENFABRIK::SATZ_GROESSE, SPIELWARENFABRIK::pruefe_satz},
    {SCHMUCKINDUSTRIE::SATZ_GROESSE, SCHMUCKINDUSTRIE::pruefe_satz},
    {LAGERHALLE::SATZ_GROESSE, LAGERHALLE::pruefe_satz},
    {SPIELWARENLADEN::SATZ_GROESSE, SPIELWARENLADEN::pruefe_satz},
    {SPORTGESCHAEFT::SATZ_GROESSE, SPORTGESCHAEFT::pruefe_satz},
    {MOEBELHAUS::SATZ_GROESSE, MOEBELHAUS::pruefe_satz},
    {JUWELIER::SATZ_GROESSE, JUWELIER::pruefe_satz},
    {ELEKTROHANDEL::SATZ_GROESSE, ELEKTROHANDEL::pruefe_satz},
    {AUTOHAUS::SATZ_GROESSE, AUTOHAUS::pruefe_satz},
    {0, GEBAEUDE::pruefe_satz},
    {0, GEBAEUDE::pruefe_satz},
    {0, GEBAEUDE::pruefe_satz},
    {0, GEBAEUDE::pruefe_satz},
    {0, GEBAEUDE::pruefe_satz},
};
static_assert(SPIELWARENLADEN::SATZ_GROESSE == 1646 && MOEBELHAUS::SATZ_GROESSE == 560, "shop records");
static_assert(AUTOINDUSTRIE::SATZ_GROESSE == 100 && SPIELWARENFABRIK::SATZ_GROESSE == 184, "factory records");

struct KOPF {
    int32_t typ;
    uint32_t index, x, y;
};

bool lies_kopf(DATEI_LESER& l, KOPF& k) {
    uint8_t typ = 0, frei[4];
    if (!l.lies_u8(typ) || !l.lies(frei, 3) || !l.lies_u32(k.index) || !l.lies_u32(k.x) || !l.lies_u32(k.y) ||
        !l.lies(frei, 4))
        return false;
    k.typ = typ;
    return true;
}

// A header names a type with a record, an index the map can hold and an
// anchor on the map.
bool kopf_gueltig(const KOPF& k) {
    return k.typ < ANZAHL_GEBAEUDE_TYPEN && SATZ_ARTEN[k.typ].groesse >= 0 && k.index >= 1 &&
           k.index < GEBAEUDE_EINTRAEGE && k.x < 256 && k.y < 256;
}

bool schreibe_kopf(DATEI_SCHREIBER& s, int32_t typ, int32_t index, const GEBAEUDE& b) {
    const uint8_t frei[4] = {};
    bool gut = s.schreibe_u8(static_cast<uint8_t>(typ));
    gut = s.schreibe(frei, 3) && gut;
    gut = s.schreibe_u32(static_cast<uint32_t>(index)) && gut;
    gut = s.schreibe_u32(static_cast<uint32_t>(b.x)) && gut;
    gut = s.schreibe_u32(static_cast<uint32_t>(b.y)) && gut;
    return s.schreibe(frei, 4) && gut;
}

// Who owns a building read back: the companies' buildings take the owner
// of their anchor cell, the neutral ones keep the constructor's.
bool eigentum_von_karte(int32_t t) {
    return ist_terminal(t) || ist_fabrik(t) || t == GEBAEUDETYP_LAGERHALLE || ist_laden(t);
}

}  // namespace

GEBAEUDE* GEBAEUDE_TABELLE::erzeuge_aus_datei(int32_t t, int32_t x, int32_t y) {
    // Its record holds all of it: a saw mill fells no tree, and a terminal
    // asks no town for a name.
    constexpr TERMINAL::BENENNUNG AUS_DEM_SATZ = TERMINAL::BENENNUNG::AUS_DEM_SATZ;
    if (t == GEBAEUDETYP_SAEGEWERK) return new SAEGEWERK(x, y, 0);
    if (ist_lkw_terminal(t)) return new LKW_TERMINAL(x, y, AUS_DEM_SATZ);
    if (ist_bahnterminal(t)) return new BAHN_TERMINAL(x, y, AUS_DEM_SATZ);
    return erzeuge_objekt(t, x, y, 0, true);
}

bool GEBAEUDE_TABELLE::speichere(DATEI_SCHREIBER& datei) {
    uint32_t n = 0;
    for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE; ++i)
        if (eintraege[i] != nullptr) ++n;
    bool gut = datei.schreibe_u32(n);
    for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE; ++i) {
        GEBAEUDE* b = eintraege[i].get();
        if (b == nullptr) continue;
        // The header names the building's own type: the record that follows
        // is its class's, and the reader chooses the class by this byte.
        gut = schreibe_kopf(datei, b->typ, i, *b) && gut;
        gut = b->speichere(datei) && gut;
    }
    return gut && !datei.fehler();
}

GEBAEUDE_VORAB::GEBAEUDE_VORAB() = default;
GEBAEUDE_VORAB::~GEBAEUDE_VORAB() = default;

bool GEBAEUDE_TABELLE::pruefe_block(DATEI_LESER& datei, GEBAEUDE_VORAB* vorab) {
    uint32_t n = 0;
    if (!datei.lies_u32(n) || n >= GEBAEUDE_EINTRAEGE || !datei.passt(n, KOPF_GROESSE)) return false;
    bool benutzt[GEBAEUDE_EINTRAEGE] = {};
    for (uint32_t r = 0; r < n; ++r) {
        KOPF k{};
        if (!lies_kopf(datei, k) || !kopf_gueltig(k) || benutzt[k.index]) return false;
        benutzt[k.index] = true;
        const SATZ_ART& art = SATZ_ARTEN[k.typ];
        const int64_t vorher = datei.rest();
        const int32_t t = k.typ, x = static_cast<int32_t>(k.x), y = static_cast<int32_t>(k.y);
        bool gut = false;
        if (vorab != nullptr && ist_laden(t)) {
            // A shop's check is the reading of its record: read into the
            // shop itself, which the load then takes as it is.
            std::unique_ptr<GEBAEUDE> laden(erzeuge_aus_datei(t, x, y));
            gut = laden != nullptr && laden->lade(datei);
            if (gut) vorab->eintraege[k.index] = std::move(laden);
        } else {
            // A rail terminal's record is checked against its anchor: its platforms must lie on the map.
            gut = ist_bahnterminal(t) ? BAHN_TERMINAL::pruefe_satz_an(datei, t, x, y) : art.pruefe(datei);
        }
        if (!gut || vorher - datei.rest() != art.groesse) return false;
    }
    return !datei.fehler();
}

bool GEBAEUDE_TABELLE::lies_gebaeude(DATEI_LESER& datei, GEBAEUDE_VORAB* vorab) {
    loesche_alle();
    uint32_t n = 0;
    if (!datei.lies_u32(n) || n >= GEBAEUDE_EINTRAEGE || !datei.passt(n, KOPF_GROESSE)) return false;
    for (uint32_t r = 0; r < n; ++r) {
        KOPF k{};
        if (!lies_kopf(datei, k) || !kopf_gueltig(k) || eintraege[k.index] != nullptr) return false;
        const int32_t t = k.typ, x = static_cast<int32_t>(k.x), y = static_cast<int32_t>(k.y);
        // A shop the check already read is taken whole, past its record.
        std::unique_ptr<GEBAEUDE> gelesen;
        if (vorab != nullptr && ist_laden(t)) gelesen = std::move(vorab->eintraege[k.index]);
        const bool schon_gelesen = gelesen != nullptr;
        GEBAEUDE* b = schon_gelesen ? gelesen.release() : erzeuge_aus_datei(t, x, y);
        if (b == nullptr) return false;
        eintraege[k.index].reset(b);
        const int32_t animation = animation_des_typs(t);
        if (animation >= 0 && spiel_daten != nullptr && spiel_daten->Animationen == 1)
            welt_meldungen().animation_an(x, y, animation);
        if (!(schon_gelesen ? datei.ueberspringe(static_cast<uint64_t>(SATZ_ARTEN[t].groesse)) : b->lade(datei)))
            return false;
        b->typ = t;
        // The warehouse is a company's building too: its owner comes from
        // the map like the factories', not left neutral.
        if (eigentum_von_karte(t) && spiel_daten != nullptr)
            b->firma = static_cast<uint8_t>(lies_feld(spiel_daten->karte, x, y, feld_bits::spieler));
    }
    return !datei.fehler();
}

bool GEBAEUDE_TABELLE::lade(DATEI_LESER& datei, GEBAEUDE_VORAB* vorab) {
    if (lies_gebaeude(datei, vorab)) return true;
    // No half table stays behind a refused block.
    loesche_alle();
    return false;
}
