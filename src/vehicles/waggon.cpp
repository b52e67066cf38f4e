// The wagon: construction, the release of its cell and its 109-byte record.
#include "vehicles/waggon.h"

#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/produkt.h"
#include "app/spiel_daten.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/zellen_lage.h"

namespace {

// Without game data there is no map and the result is null, so each caller tests it before
// touching the cell.
FELD* zelle(int32_t x, int32_t y) { return spiel_daten != nullptr ? feld_bei(spiel_daten->karte, x, y) : nullptr; }

// Offsets inside the 64-byte position block.
constexpr int32_t BLOCK_PLATZ = 24;

}  // namespace

WAGGON::WAGGON(int32_t wx, int32_t wy, const char* name, int32_t p, int32_t pl) {
    (void)name;
    // The cast keeps the low eight bits. The cell before and the display cell start on the wagon's
    // own cell, so a new wagon names no second cell.
    x = vorher_x = anzeige_x = static_cast<uint8_t>(wx);
    y = vorher_y = anzeige_y = static_cast<uint8_t>(wy);
    produkt = p;
    platz = pl;
    // An empty rectangle: left at the buffer's width, right at 0.
    bild_links = spiel_daten != nullptr ? spiel_daten->puffer_breite : 0;
    bild_rechts = 0;
    bild_oben = spiel_daten != nullptr ? spiel_daten->puffer_hoehe : 0;
    bild_unten = 0;
}

// Only the current cell goes back here, not the cell before. An owner that has already released
// the cells clears `haelt_marken` first.
WAGGON::~WAGGON() {
    if (haelt_marken) gib_feld_frei(x, y);
}

// The flags are the wagon's present ones, whichever cell is asked about: with `auf_bruecke` 1 a
// bridge end counts as held and a cell between the ends does not.
bool WAGGON::haelt_feld(int32_t fx, int32_t fy) const {
    const FELD* f = zelle(fx, fy);
    if (f == nullptr) return false;
    if (auf_bruecke == 1 && !f->lies(feld_bits::brueckenende)) return false;
    if (im_tunnel == 1 && !f->lies(feld_bits::tportal)) return false;
    return true;
}

void WAGGON::gib_feld_frei(int32_t fx, int32_t fy) const {
    if (!haelt_feld(fx, fy)) return;
    // No second null test is needed, as `haelt_feld` has already refused a missing cell.
    zelle(fx, fy)->setze(feld_bits::belegt, 0);
}

// Narrower than `haelt_feld`: a wagon with `im_tunnel` 1 on a portal holds that cell, yet sets no
// mark there.
bool WAGGON::markiert_feld() const {
    const FELD* f = zelle(x, y);
    if (f == nullptr || im_tunnel != 0 || auf_bruecke != 0) return false;
    return !f->lies(feld_bits::tportal) && !f->lies(feld_bits::brueckenende);
}

void WAGGON::markiere_feld() const {
    if (markiert_feld()) zelle(x, y)->setze(feld_bits::belegt, 3);
}

bool WAGGON::speichere(DATEI_SCHREIBER& s) const {
    bool gut = s.schreibe(fuenf_bytes, 5);
    const int32_t bild[] = {bild_links, bild_rechts, bild_oben, bild_unten, bild_wort};
    // The write stands left of `&&`, so it is still attempted after an earlier one failed. The
    // sizes add up to 5 + 20 + 64 + 20 = 109 bytes.
    for (int32_t v : bild) gut = s.schreibe_i32(v) && gut;
    uint8_t pos[64];
    // The carried bytes go in first; the position and the slot then overwrite their own places,
    // and the other order would put stale bytes over them.
    for (int32_t i = 0; i < 64; ++i) pos[i] = block[i];
    schreibe_zellen_lage(pos, *this);
    setze_le_i32(pos + BLOCK_PLATZ, platz);
    gut = s.schreibe(pos, sizeof pos) && gut;
    const int32_t rest[] = {im_tunnel, auf_bruecke, verdeckt, beladen, produkt};
    for (int32_t v : rest) gut = s.schreibe_i32(v) && gut;
    return gut;
}

namespace {

// The record's fields into w; the reason in words on a short read or a
// value no game writes (a slot outside 0..5, a product outside the table,
// flags that are neither 0 nor 1, a step outside the cell), else null.
const char* lies_satz(DATEI_LESER& l, WAGGON& w) {
    int32_t bild[5] = {};
    constexpr const char* KURZ = "Waggonsatz abgeschnitten";
    if (!l.lies(w.fuenf_bytes, 5)) return KURZ;
    for (int32_t& v : bild)
        if (!l.lies_i32(v)) return KURZ;
    uint8_t pos[64];
    if (!l.lies(pos, sizeof pos)) return KURZ;
    int32_t rest[5] = {};
    for (int32_t& v : rest)
        if (!l.lies_i32(v)) return KURZ;
    // Up to here only `fuenf_bytes` has been touched, so a short read leaves the other fields as
    // they were. The range checks run after the assignments, so a refused value already stands in
    // w.
    w.bild_links = bild[0];
    w.bild_rechts = bild[1];
    w.bild_oben = bild[2];
    w.bild_unten = bild[3];
    w.bild_wort = bild[4];
    for (int32_t i = 0; i < 64; ++i) w.block[i] = pos[i];
    lies_zellen_lage(pos, w);
    w.platz = le_i32(pos + BLOCK_PLATZ);
    w.im_tunnel = rest[0];
    w.auf_bruecke = rest[1];
    w.verdeckt = rest[2];
    w.beladen = rest[3];
    w.produkt = rest[4];
    if (w.platz < 0 || w.platz >= LADEPLAN_PAARE) return "Waggonplatz ausserhalb 0..5";
    // Both -1 and 255 pass beside the table's own indices.
    const bool produkt_gut = (w.produkt >= -1 && w.produkt < ANZAHL_PRODUKTE) || w.produkt == 255;
    if (!produkt_gut || (w.beladen != 0 && w.beladen != 1)) return "Waggonladung ung\xFCltig";
    if ((w.im_tunnel != 0 && w.im_tunnel != 1) || (w.auf_bruecke != 0 && w.auf_bruecke != 1))
        return "Tunnel- oder Br\xFC"
               "ckenmerker des Waggons weder 0 noch 1";
    if (w.verdeckt < 0 || w.verdeckt > 2) return "Zeichenzustand des Waggons ausserhalb 0..2";
    if (w.schritt < 0 || w.schritt > 31) return "Teilschritt des Waggons ausserhalb 0..31";
    return nullptr;
}

}  // namespace

bool WAGGON::lade(DATEI_LESER& l) {
    if (lies_satz(l, *this) != nullptr) return false;
    // Set even when `markiere_feld` marks nothing; `haelt_feld` decides at the release.
    haelt_marken = true;
    markiere_feld();
    return true;
}

bool WAGGON::pruefe_satz(DATEI_LESER& l, int32_t& pl, const char** grund) {
    WAGGON probe(0, 0, nullptr, -1, 0);
    // Must come before the read: the probe takes on the record's cell, and its destructor would
    // otherwise clear that cell on the live map.
    probe.haelt_marken = false;
    const char* g = lies_satz(l, probe);
    // Filled on a refusal too: 0 after a short read, otherwise the record's slot, even one out of
    // range.
    pl = probe.platz;
    if (grund != nullptr) *grund = g;
    return g == nullptr;
}
