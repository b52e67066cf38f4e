// Adding a platform to a rail terminal: finding where its next platform line
// goes, checking that line, its ends and the room beyond it, and on success
// extending the terminal, paying for it, laying the track along it and
// bringing the timetable stops at the terminal up to date.
#include "bau/bahnsteig_bau.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "gfx/welt_meldungen.h"
#include "landscape/bau_regeln.h"
#include "tracks/wege_netz.h"

namespace {

const FELD* karte() { return spiel_daten->karte; }

// The type a building cell stores, or -1 (outside the map, no building,
// trees or a bridge).
int32_t gespeicherter_typ(int32_t x, int32_t y) {
    const FELD* z = feld_bei(karte(), x, y);
    if (z == nullptr || !z->lies(feld_bits::gebaeude)) return -1;
    if (belegungsnummer(karte(), x, y) == 0) return -1;
    return static_cast<int32_t>(z->geb_typ());
}

bool ist_bahnterminal_zelle(int32_t x, int32_t y) {
    const int32_t t = gespeicherter_typ(x, y);
    return ist_bahnsteig(t) || ist_bahnterminal(t);
}

// Cells outside the map carry no bridge.
bool hat_bruecke(int32_t x, int32_t y) { return lies_feld(karte(), x, y, feld_bits::bruecke) == 1; }

// The geometry of a terminal's next platform line: its first cell, the step
// along the line and the step away from the head line.
struct NEUE_LINIE {
    int32_t x, y;    // first cell (smallest x and y)
    int32_t lx, ly;  // along the line
    int32_t ax, ay;  // outwards, away from the head line
};

NEUE_LINIE neue_linie(int32_t u, int32_t bx, int32_t by, int32_t n) {
    switch (u) {
        case 6: return {bx, by - n - 1, 1, 0, 0, -1};
        case 7: return {bx + n + 1, by, 0, 1, 1, 0};
        case 8: return {bx, by + n + 1, 1, 0, 0, 1};
        default: return {bx - n - 1, by, 0, 1, -1, 0};  // 9
    }
}

// The tests of steps on the line and its ends; the last failure found decides.
int32_t pruefe_linie(const NEUE_LINIE& l) {
    int32_t status = BAUSTATUS_OK;
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t cx = l.x + i * l.lx, cy = l.y + i * l.ly;
        const FELD* z = feld_bei(karte(), cx, cy);
        if (z == nullptr) {
            // The line would reach past the map: never built.
            status = BAUSTATUS_GELAENDE_UNGEEIGNET;
            continue;
        }
        if (z->belegung() != 0 && !z->lies(feld_bits::baum)) status = BAUSTATUS_GEBAEUDE_IM_WEG;
        if (z->lies(feld_bits::teile_diff) != 0 || z->lies(feld_bits::teile_art) == 0)
            status = BAUSTATUS_GELAENDE_UNGEEIGNET;
        if (z->lies(feld_bits::wegteil) >= 2) status = BAUSTATUS_WEG_IM_WEG;
        if (hat_bruecke(cx + l.ax, cy + l.ay)) status = BAUSTATUS_GEBAEUDE_IM_WEG;
    }
    const int32_t ende_x[2] = {l.x - l.lx, l.x + 4 * l.lx};
    const int32_t ende_y[2] = {l.y - l.ly, l.y + 4 * l.ly};
    for (int32_t e = 0; e < 2; ++e) {
        if (hat_bruecke(ende_x[e], ende_y[e])) status = BAUSTATUS_GEBAEUDE_IM_WEG;
        if (hat_bruecke(ende_x[e] + l.ax, ende_y[e] + l.ay)) status = BAUSTATUS_GEBAEUDE_IM_WEG;
    }
    return status;
}

// Another rail terminal in the four lines beyond the new one, one cell wider
// at each end, would stand too close to it.
bool terminal_zu_nahe(const NEUE_LINIE& l) {
    for (int32_t i = -1; i <= 4; ++i)
        for (int32_t k = 1; k <= 4; ++k)
            if (ist_bahnterminal_zelle(l.x + i * l.lx + k * l.ax, l.y + i * l.ly + k * l.ay)) return true;
    return false;
}

int32_t pruefe_und_baue(int32_t x, int32_t y) {
    if (!ist_bahnterminal_zelle(x, y) || gebaeude_tabelle == nullptr) return BAUSTATUS_OK;
    const int32_t index = belegungsnummer(karte(), x, y);
    GEBAEUDE* b = gebaeude_tabelle->hole(index);
    if (b == nullptr) return BAUSTATUS_OK;
    const int32_t n = b->hole_spuranzahl();
    if (n >= 4) return BAUSTATUS_MAX_SPUREN;
    const int32_t u = bau_regeln->hole_gebaeudetyp(b->x, b->y);
    if (u < 6 || u > 9) return BAUSTATUS_OK;

    const NEUE_LINIE l = neue_linie(u, b->x, b->y, n);
    int32_t status = pruefe_linie(l);
    if (status == BAUSTATUS_OK && terminal_zu_nahe(l)) status = BAUSTATUS_ZU_NAHE;
    if (status != BAUSTATUS_OK) return status;

    b->baue_bahnsteig();
    for (int32_t i = 0; i < 4; ++i) {
        FELD* z = feld_bei(spiel_daten->karte, l.x + i * l.lx, l.y + i * l.ly);
        z->setze_belegung(static_cast<uint16_t>((u << 10) | index));
        z->setze(feld_bits::gebaeude, 1);
        z->setze(feld_bits::baum, 0);
        z->setze(feld_bits::feldchange, 1);
    }
    if (wege_netz != nullptr) wege_netz->baue_bahnsteiggleis(l.x, l.y, 0);
    // The first platform sits right beside the head line, on the open side.
    const NEUE_LINIE erste = neue_linie(u, b->x, b->y, 0);
    gebaeude_tabelle->aktualisiere_fahrplanhalte(erste.x, erste.y, u, index);
    return BAUSTATUS_OK;
}

}  // namespace

void baue_bahnsteig(int32_t x, int32_t y) {
    if (spiel_daten == nullptr) return;
    welt_meldungen().baustatus(BAUSTATUS_OK, false);
    welt_meldungen().baustatus(pruefe_und_baue(x, y), true);
}
