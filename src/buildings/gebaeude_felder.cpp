// Building footprints: writing a building into the map with what that does
// to the cells under it (town houses bought away, ways cleared, a truck
// terminal joined to its road, a rail terminal's platform track) and to the
// towns, and removing it again.
#include "buildings/gebaeude_felder.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"
#include "tracks/wege_netz.h"

#include <algorithm>

namespace {

FELD* karte() { return spiel_daten->karte; }

// The cell's word for building `index` of type `typ`.
uint16_t gebaeudewort(int32_t typ, int32_t index) {
    return static_cast<uint16_t>(((typ & 0x3F) << 10) | (index & 0x3FF));
}

// Makes the cell a building cell; cells outside the map are left alone, so
// a footprint from a damaged file can never write past the map.
FELD* belege_zelle(int32_t x, int32_t y, int32_t typ, int32_t index) {
    FELD* f = feld_bei(karte(), x, y);
    if (f == nullptr) return nullptr;
    f->setze_belegung(gebaeudewort(typ, index));
    f->setze(feld_bits::gebaeude, 1);
    f->setze(feld_bits::baum, 0);
    f->setze(feld_bits::spieler, 0);
    return f;
}

// The price of the town house on the cell for a shop buying it away, or -1
// when the house is not bought (it is simply built over).
int32_t hauspreis(int32_t haus) {
    int32_t klasse = stamm_daten->hole_klasse(haus);
    if (klasse == 7) klasse = haus - 48;
    if (klasse < 0 || klasse >= 7) return -1;
    return spiel_daten->klassen_einw[klasse] * 1000;
}

// A shop site is cleared of ways, and the town houses on it are bought.
void raeume_ladenplatz(int32_t x, int32_t y, int32_t w, int32_t d) {
    for (int32_t i = 0; i < w; ++i) {
        for (int32_t j = 0; j < d; ++j) {
            const int32_t cx = x + i, cy = y + j;
            FELD* f = feld_bei(karte(), cx, cy);
            if (f == nullptr) continue;
            if (f->lies(feld_bits::wegteil) != 0 && wege_netz != nullptr) wege_netz->reisse_ab_wegteil(cx, cy, 0);
            const int32_t haus = stadthaus_id(karte(), cx, cy);
            if (haus < 1) continue;
            const int32_t preis = hauspreis(haus);
            if (preis < 0) continue;
            buche_kosten(0, statistik_daten.abriss_kosten, preis);
            f->setze_belegung(0);
        }
    }
}

// The fixed eight-cell block of a rail terminal and its platform-track line.
struct BAHNHOF_FORM {
    int32_t breite, tiefe;       // block along x and y
    int32_t gleis_dx, gleis_dy;  // first cell of the platform-track line
    bool zeile;                  // the line is a row (else a column)
};
constexpr BAHNHOF_FORM BAHNHOF_FORMEN[4] = {
    {4, 2, 0, 0, true},   // 6: row y
    {2, 4, 1, 0, false},  // 7: column x + 1
    {4, 2, 0, 1, true},   // 8: row y + 1
    {2, 4, 0, 0, false},  // 9: column x
};

void setze_bahnterminal(int32_t x, int32_t y, int32_t t, int32_t index) {
    const BAHNHOF_FORM& form = BAHNHOF_FORMEN[t - 6];
    const int32_t gx = x + form.gleis_dx, gy = y + form.gleis_dy;
    for (int32_t i = 0; i < form.breite; ++i) {
        for (int32_t j = 0; j < form.tiefe; ++j) {
            const int32_t cx = x + i, cy = y + j;
            FELD* f = belege_zelle(cx, cy, t, index);
            if (f == nullptr) continue;
            if ((form.zeile && cy == gy) || (!form.zeile && cx == gx)) f->setze(feld_bits::feldchange, 1);
        }
    }
    if (wege_netz != nullptr) wege_netz->baue_bahnsteiggleis(gx, gy, 0);
}

// Direction bits and their steps: north 1, east 2, south 4, west 8.
struct SCHRITT {
    int32_t bit, dx, dy;
};
constexpr SCHRITT SCHRITTE[4] = {{1, 0, -1}, {2, 1, 0}, {4, 0, 1}, {8, -1, 0}};

int32_t ausgaenge(uint32_t maske) {
    int32_t n = 0;
    for (const SCHRITT& s : SCHRITTE)
        if (maske & static_cast<uint32_t>(s.bit)) ++n;
    return n;
}

// A truck terminal faces the road cell in front of it; that cell gains the
// exit towards the terminal and the graph is brought up to date.
void setze_lkw_terminal(int32_t x, int32_t y, int32_t t, int32_t index) {
    FELD* f = feld_bei(karte(), x, y);
    if (f == nullptr) return;
    const SCHRITT& vorn = SCHRITTE[t];
    const int32_t b = gegenrichtung(vorn.bit);
    const int32_t nx = x + vorn.dx, ny = y + vorn.dy;

    f->setze(feld_bits::richtung, static_cast<uint32_t>(vorn.bit));
    f->setze(feld_bits::wegtyp, 2);
    f->setze(feld_bits::wegteil, (t == 0 || t == 2) ? 1 : 2);

    if (FELD* n = feld_bei(karte(), nx, ny)) {
        const uint32_t typ = n->lies(feld_bits::wegtyp);
        const int32_t form = landschaft != nullptr ? landschaft->berechne_teile_diff(nx, ny) : 0;
        const bool rampe_laengs = (t == 0 || t == 2) ? (form == 1 || form == 3) : (form == 2 || form == 4);
        if (form == 0 && ist_strassenart(static_cast<int32_t>(typ))) {
            int32_t maske = b;
            for (const SCHRITT& s : SCHRITTE)
                if (s.bit != b && ist_strassenfeld(karte(), nx + s.dx, ny + s.dy)) maske |= s.bit;
            n->setze(feld_bits::wegteil, stamm_daten->strassenteil_nach_maske[maske] + 1u);
            n->setze(feld_bits::richtung, n->lies(feld_bits::richtung) | static_cast<uint32_t>(b));
            n->setze(feld_bits::feldchange, 1);
        } else if (rampe_laengs && ist_strassenfeld(karte(), nx, ny)) {
            n->setze(feld_bits::richtung, n->lies(feld_bits::richtung) | static_cast<uint32_t>(b));
            n->setze(feld_bits::feldchange, 1);
        }
    }
    if (wege_netz != nullptr) wege_netz->aktualisiere_verbindungen(nx, ny);
    if (wege_netz != nullptr) {
        wege_netz->verfolge_kante(x, y, vorn.bit);
        const FELD* n = feld_bei(karte(), nx, ny);
        if (n != nullptr && ausgaenge(n->lies(feld_bits::richtung)) > 2) {
            const int32_t folge[4] = {1, 4, 2, 8};
            for (int32_t d : folge) wege_netz->verfolge_kante(nx, ny, d);
        }
    }
    belege_zelle(x, y, t, index);
    f->setze(feld_bits::feldchange, 1);
}

// Each town whose area overlaps the footprint takes (or loses) the building's influence.
void beeinflusse_ueberlappende(GEBAEUDE* g, int32_t x, int32_t y, int32_t w, int32_t d, int32_t gewicht) {
    if (g == nullptr || stadt_verwaltung == nullptr) return;
    for (int32_t s = 0; s < STADT_PLAETZE; ++s) {
        const STADT* st = stadt_verwaltung->staedte[s].get();
        if (st != nullptr && st->pruefe_ueberlappung(x, y, w, d)) g->beeinflusse_stadt(s, gewicht);
    }
}

}  // namespace

void setze_gebaeudefelder(int32_t x, int32_t y, int32_t index, int32_t w, int32_t d) {
    if (spiel_daten == nullptr || stamm_daten == nullptr) return;
    const int32_t t0 = spiel_daten->gebaeude_auswahl;
    const int32_t t = t0 + spiel_daten->ausrichtung;
    const int32_t stadt = spiel_daten->letzte_stadtnummer;

    if (ist_stadtbau(t0)) {
        if (ist_laden(t0)) raeume_ladenplatz(x, y, w, d);
        for (int32_t i = 0; i < w; ++i) {
            for (int32_t j = 0; j < d; ++j) {
                FELD* f = belege_zelle(x + i, y + j, t0, index);
                if (f != nullptr)
                    f->setze(feld_bits::stadtnum, (stadt >= 0 && stadt <= 63) ? static_cast<uint32_t>(stadt) : 0u);
            }
        }
    } else if (t >= GEBAEUDETYP_MINE) {
        for (int32_t i = 0; i < w; ++i)
            for (int32_t j = 0; j < d; ++j) belege_zelle(x + i, y + j, t0, index);
    } else if (t >= GEBAEUDETYP_BAHNTERMINAL) {
        setze_bahnterminal(x, y, t, index);
    } else if (t >= 0 && t <= 3) {
        setze_lkw_terminal(x, y, t, index);
    }

    GEBAEUDE* g = gebaeude_tabelle != nullptr ? gebaeude_tabelle->hole(index) : nullptr;
    if (g == nullptr) return;
    if (t0 < 10 || t0 > 20) {
        // Town-side buildings serve the town of their site; terminals ignore it.
        const int32_t slot = stadt - 1;
        if (slot >= 0 && slot < STADT_PLAETZE) g->beeinflusse_stadt(slot, 1);
    } else {
        beeinflusse_ueberlappende(g, x, y, w, d, 1);
    }
}

void loesche_gebaeudefelder(int32_t x, int32_t y, int32_t w, int32_t d) {
    if (spiel_daten == nullptr || !auf_karte(x, y)) return;
    if (bau_regeln != nullptr && bau_regeln->hole_gebaeudetyp(x, y) != KEIN_FELD && gebaeude_tabelle != nullptr)
        beeinflusse_ueberlappende(gebaeude_tabelle->hole(belegungsnummer(karte(), x, y)), x, y, w, d, -1);
    for (int32_t i = 0; i < w; ++i) {
        for (int32_t j = 0; j < d; ++j) {
            FELD* f = feld_bei(karte(), x + i, y + j);
            if (f == nullptr) continue;
            f->setze_belegung(0);
            f->setze(feld_bits::gebaeude, 0);
            f->setze(feld_bits::feldchange, 1);
            f->setze(feld_bits::spieler, 0);
            if (spiel_daten->pruefe_sichtbar(x + i, y + j)) {
                spiel_daten->objekte_geaendert = 1;
                spiel_daten->gelaende_geaendert = 1;
            }
        }
    }
}
