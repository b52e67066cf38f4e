// The rail terminal: its name and record, the catchment window over the
// building and its platforms, the reservation and occupancy of a platform
// through the track nodes at its ends, and adding a platform.
#include "buildings/bahn_terminal.h"

#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "buildings/gebaeude_satz.h"
#include "landscape/bau_regeln.h"
#include "tracks/wege_netz.h"

namespace {

// The largest window: four cells of building plus four platforms, with the margin.
constexpr int32_t FENSTER_FELDER = (4 + 2 * BAHN_TERMINAL::RAND) *
                                   (BAHNSTEIGE_HOECHSTENS + 1 + 2 * BAHN_TERMINAL::RAND);

int32_t knoten_bei(int32_t x, int32_t y) {
    if (spiel_daten == nullptr) return 0;
    const FELD* f = feld_bei(spiel_daten->karte, x, y);
    return (f != nullptr && f->lies(feld_bits::knoten)) ? f->knotennummer() : 0;
}

// The cell under the anchor decides the orientation. The stored typ is only the fallback, used
// without bau_regeln or when that cell does not read as a rail terminal.
int32_t ausrichtung(const GEBAEUDE& g) {
    const int32_t t = bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(g.x, g.y) : g.typ;
    return ist_bahnterminal(t) ? t : g.typ;
}

}  // namespace

BAHN_TERMINAL::BAHN_TERMINAL(int32_t x, int32_t y, BENENNUNG benennung) : TERMINAL(x, y, FENSTER_FELDER, benennung) {}

// Platforms stack away from the anchor row on the side t names, so p platforms give p + 1 rows
// with the building. Type 6 at (100, 100) with p = 2 covers x 100 to 103 and y 98 to 100, before
// RAND widens each side.
void BAHN_TERMINAL::einzugsfenster(int32_t t, int32_t x, int32_t y, int32_t p, int32_t& x0, int32_t& y0, int32_t& x1,
                                   int32_t& y1) {
    const int32_t r = RAND;
    switch (t) {
        case 6: x0 = x - r, x1 = x + 3 + r, y0 = y - p - r, y1 = y + r; break;
        case 7: x0 = x - r, x1 = x + p + r, y0 = y - r, y1 = y + 3 + r; break;
        case 8: x0 = x - r, x1 = x + 3 + r, y0 = y - r, y1 = y + p + r; break;
        default: x0 = x - p - r, x1 = x + r, y0 = y - r, y1 = y + 3 + r; break;
    }
}

// The window follows spuren as it stands at the call, so a changed platform count shows only after
// another run.
void BAHN_TERMINAL::berechne_einzugsbereich() {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    einzugsfenster(ausrichtung(*this), x, y, spuren, x0, y0, x1, y1);
    einzugsbereich.erfasse(x0, y0, x1, y1, firma);
}

// A platform spans four cells, from the anchor's line to three cells further. Either node may come
// back as 0; the result only tells whether a network exists to ask.
bool BAHN_TERMINAL::enden(uint8_t cx, uint8_t cy, int32_t& nah, int32_t& fern, bool& entlang_x) const {
    const int32_t t = ausrichtung(*this);
    entlang_x = t == 6 || t == 8;
    if (entlang_x) {
        nah = knoten_bei(x, cy);
        fern = knoten_bei(x + 3, cy);
    } else {
        nah = knoten_bei(cx, y);
        fern = knoten_bei(cx, y + 3);
    }
    return wege_netz != nullptr;
}

// Reserving and releasing go through the same ports, so one undoes exactly what the other marks.
// An end without a node is skipped and the other end is still set.
void BAHN_TERMINAL::setze_anschluesse(uint8_t cx, uint8_t cy, bool belegen) {
    int32_t nah = 0, fern = 0;
    bool entlang_x = true;
    if (!enden(cx, cy, nah, fern, entlang_x)) return;
    const auto setze = [belegen](int32_t id, int32_t d) {
        if (id <= 0) return;
        if (belegen) wege_netz->belege_anschluss(id, d);
        else wege_netz->gib_frei_anschluss(id, d);
    };
    if (entlang_x) {
        // The near node takes both the port along the platform and the one behind it; the far node
        // takes only the port leading outwards.
        setze(nah, RICHTUNG_OST);
        setze(nah, RICHTUNG_WEST);
        setze(fern, RICHTUNG_OST);
    } else {
        setze(nah, RICHTUNG_NORD);
        setze(nah, RICHTUNG_SUED);
        setze(fern, RICHTUNG_SUED);
    }
}

void BAHN_TERMINAL::belege(uint8_t cx, uint8_t cy) { setze_anschluesse(cx, cy, true); }

void BAHN_TERMINAL::gib_frei(uint8_t cx, uint8_t cy) { setze_anschluesse(cx, cy, false); }

// Zero means free, and is also the answer without a network or a near node.
int32_t BAHN_TERMINAL::hole_belegung(uint8_t cx, uint8_t cy) {
    int32_t nah = 0, fern = 0;
    bool entlang_x = true;
    if (!enden(cx, cy, nah, fern, entlang_x) || nah == 0) return 0;
    const NETZ_KNOTEN* n = wege_netz->hole_knoten(nah);
    if (n == nullptr) return 0;
    // Near's own port along the platform, the edge behind near, the edge beyond far.
    const int32_t eigen = entlang_x ? 1 : 2, hinter_nah = entlang_x ? 3 : 0, hinter_fern = entlang_x ? 1 : 2;
    int32_t belegt = n->anschluss_belegt[eigen];
    // Reads the outer edge from the neighbour's side, through the port that leads back here, so a
    // mark set there counts too. The bounds on q keep the array index valid.
    const auto gegenueber = [&](const NETZ_KNOTEN* k, int32_t p) {
        if (k == nullptr || k->nachbar[p] <= 0) return;
        const NETZ_KNOTEN* m = wege_netz->hole_knoten(k->nachbar[p]);
        const int32_t q = k->gegenanschluss[p];
        if (m != nullptr && q >= 0 && q <= 3) belegt |= m->anschluss_belegt[q];
    };
    gegenueber(n, hinter_nah);
    gegenueber(wege_netz->hole_knoten(fern), hinter_fern);
    return belegt;
}

// The count grows even without game data; only the booking needs it. Callers must respect
// BAHNSTEIGE_HOECHSTENS, since lies_satz refuses a record above it.
void BAHN_TERMINAL::baue_bahnsteig() {
    spuren += 1;
    if (spiel_daten == nullptr) return;
    const int32_t betrag = spiel_daten->gebaeude_typen[GEBAEUDETYP_BAHNTERMINAL].preis / 2;
    buche_kosten(firma, statistik_daten.gebaeudekauf_kosten, betrag);
    buche_firmenwert(firma, betrag);
}

// Name first, then platform count: lies_satz reads them in this order.
bool BAHN_TERMINAL::speichere(DATEI_SCHREIBER& datei) {
    const bool a = schreibe_name(datei);
    const bool b = datei.schreibe_i32(spuren);
    return a && b;
}

namespace {
bool lies_satz(DATEI_LESER& datei, char* name, int32_t& spuren) {
    return lies_name(datei, name, TERMINAL_NAME_LAENGE) && datei.lies_i32(spuren) && spuren >= 1 &&
           spuren <= BAHNSTEIGE_HOECHSTENS;
}
}  // namespace

// On failure the name or spuren may already be overwritten, and the company is not taken over.
bool BAHN_TERMINAL::lade(DATEI_LESER& datei) {
    if (!lies_satz(datei, name, spuren)) return false;
    uebernimm_firma();
    return true;
}

// Reads into locals, so the record is consumed from the reader while no terminal changes.
bool BAHN_TERMINAL::pruefe_satz(DATEI_LESER& datei) {
    char n[TERMINAL_NAME_LAENGE];
    int32_t s = 0;
    return lies_satz(datei, n, s);
}

bool BAHN_TERMINAL::pruefe_satz_an(DATEI_LESER& datei, int32_t typ, int32_t x, int32_t y) {
    char n[TERMINAL_NAME_LAENGE];
    int32_t p = 0;
    if (!lies_satz(datei, n, p)) return false;
    // The footprint of building and platforms.
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    einzugsfenster(typ, x, y, p, x0, y0, x1, y1);
    // Taking the margin off again leaves the bare footprint, whose two opposite corners suffice
    // for a rectangle. Type 9 at x = 2 with three platforms starts at x = -1 and is refused.
    x0 += RAND, y0 += RAND, x1 -= RAND, y1 -= RAND;
    return auf_karte(x0, y0) && auf_karte(x1, y1);
}
