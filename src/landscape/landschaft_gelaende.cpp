// Raising and lowering the land one corner step at a time: the marking walks
// that find every corner that must follow, the block check around them, the
// moving walks with their prices, and the dry runs behind the panel's read-out.
#include "landscape/landschaft.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "gfx/welt_meldungen.h"
#include "landscape/markierung.h"

#include <cstdlib>

namespace {

constexpr int32_t FENSTER = LANDSCHAFT::HEBE_FENSTER;
constexpr int32_t HOEHE_GRENZE = 14;  // raising needs the corner below this
constexpr int32_t PREIS_ECKE = 1000;
constexpr int32_t PREIS_ECKE_AUS_NULL = 2000;

FELD* karte() { return spiel_daten->karte; }

int32_t hoehe(const FELD& z) { return static_cast<int32_t>(z.lies(feld_bits::hoehe)); }

// The height a corner will have after the running edit.
int32_t kuenftige_hoehe(const FELD& z, bool senkung) {
    const int32_t h = hoehe(z);
    if (!z.lies(feld_bits::heben_senken)) return h;
    return senkung ? h - 1 : h + 1;
}

// Near the map edge a raised corner may not stand higher than its distance
// to the edge, so that the land can still fall away to the rim.
bool randabstand_erlaubt(int32_t x, int32_t y, int32_t neue_hoehe) {
    const int32_t abstaende[4] = {x, y, 254 - x, 254 - y};
    for (int32_t a : abstaende)
        if (a < HOEHE_GRENZE && neue_hoehe > a) return false;
    return true;
}

void berechne_gebuehr(int32_t firma, int32_t preis) {
    if (spiel_daten->spielmodus == MODUS_EDITOR) return;
    buche_kosten(firma, statistik_daten.sonstige_kosten, preis);
}

// The four cells that share corner (x, y), in the order the refresh of the
// edited corner takes them.
struct ZELLE {
    int32_t x, y;
};
void eckzellen(int32_t x, int32_t y, ZELLE (&z)[4]) {
    z[0] = {x, y};
    z[1] = {x - 1, y - 1};
    z[2] = {x - 1, y};
    z[3] = {x, y - 1};
}

// Marks the cells of corner (x, y) as changed by the edit: in the redraw
// marks for an edit, in the engine's own work marks for a dry run.
void markiere_eckzellen(LANDSCHAFT& l, int32_t x, int32_t y, bool zaehlen) {
    ZELLE z[4];
    eckzellen(x, y, z);
    for (const ZELLE& c : z) {
        FELD* f = feld_bei(karte(), c.x, c.y);
        if (f == nullptr) continue;
        if (zaehlen) l.zaehlmarken[feld_index(c.x, c.y)] = 1;
        else f->setze(feld_bits::feldchange, 1);
    }
}

void leere_zaehlfenster(LANDSCHAFT& l, int32_t x, int32_t y) {
    if (!auf_karte(x, y)) return;
    for (int32_t cx = x - FENSTER; cx <= x + FENSTER; ++cx)
        for (int32_t cy = y - FENSTER; cy <= y + FENSTER; ++cy)
            if (auf_karte(cx, cy)) l.zaehlmarken[feld_index(cx, cy)] = 0;
}

// One marking walk from corner (x, y): marks each neighbour that would end
// two steps away, then walks on from it. Returns the price units of what it
// marked (1 per corner, 2 for a corner raised from height 0). A corner is
// marked once; on any map whose neighbours differ by at most one step that
// is all the walk ever does, and on a rough map it keeps the walk finite.
int32_t markiere_weiter(LANDSCHAFT& l, int32_t x, int32_t y, bool senkung, bool zaehlen) {
    if (!auf_karte(x, y)) return 0;
    ZELLE vermerkt[8];
    int32_t anzahl = 0;
    int32_t einheiten = 0;
    const int32_t v = kuenftige_hoehe(karte()[feld_index(x, y)], senkung);
    for (int32_t i = -1; i <= 1; ++i) {
        for (int32_t j = -1; j <= 1; ++j) {
            FELD* n = feld_bei(karte(), x + i, y + j);
            if (n == nullptr || n->lies(feld_bits::heben_senken)) continue;
            const int32_t vn = kuenftige_hoehe(*n, senkung);
            const bool folgt = senkung ? (std::abs(v - vn) >= 2 && vn >= 1) : (v - vn >= 2 && vn < HOEHE_GRENZE);
            if (!folgt) continue;
            n->setze(feld_bits::heben_senken, 1);
            vermerkt[anzahl++] = {x + i, y + j};
            einheiten += (!senkung && vn == 0) ? 2 : 1;
        }
    }
    for (int32_t k = 0; k < anzahl; ++k) {
        einheiten += markiere_weiter(l, vermerkt[k].x, vermerkt[k].y, senkung, zaehlen);
        markiere_eckzellen(l, vermerkt[k].x, vermerkt[k].y, zaehlen);
    }
    return einheiten;
}

// The slope shape a cell will have after the lowering under way, by the
// same rule as the engine's shape of the present heights.
int32_t kuenftige_hangform(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x > 254 || y > 254) return stamm_daten->hangformen[13];
    auto h = [](int32_t cx, int32_t cy) { return kuenftige_hoehe(karte()[feld_index(cx, cy)], true); };
    auto stufe = [](int32_t d) { return d < -1 ? -1 : (d > 1 ? 1 : d); };
    const int32_t h0 = h(x, y);
    int32_t da = 0, db = 0, dc = 0;
    if (x <= 253 && y <= 253) da = stufe(h(x + 1, y + 1) - h0);
    if (y <= 253) db = stufe(h(x, y + 1) - h0);
    if (x <= 253) dc = stufe(h(x + 1, y) - h0);
    return stamm_daten->hangformen[13 + 9 * da + 3 * db + dc];
}

// A lowering may not cut into a tunnel: the cell's new corner may not sink
// below the tunnel, nor fall away at its level.
bool schneidet_tunnel(const FELD& z, int32_t x, int32_t y) {
    const int32_t h = kuenftige_hoehe(z, true);
    const int32_t t = static_cast<int32_t>(z.lies(feld_bits::tunnel_hoehe));
    if (h < t) return true;
    if (h > t) return false;
    const int32_t s = kuenftige_hangform(x, y);
    return s == 1 || s == 4 || s == 8 || s == 9 || s >= 11;
}

// The block check over the window: every marked cell is unmarked and
// looked at until one blocks. Only an edit of the player marks the cell.
void pruefe_bereich(LANDSCHAFT& l, int32_t x, int32_t y, int32_t firma, bool zaehlen) {
    if (!auf_karte(x, y)) return;
    for (int32_t cx = x - FENSTER; cx <= x + FENSTER; ++cx) {
        for (int32_t cy = y - FENSTER; cy <= y + FENSTER; ++cy) {
            FELD* z = feld_bei(karte(), cx, cy);
            if (z == nullptr) continue;
            const int32_t i = feld_index(cx, cy);
            if (zaehlen) {
                if (!l.zaehlmarken[i]) continue;
                l.zaehlmarken[i] = 0;
            } else {
                if (!z->lies(feld_bits::feldchange)) continue;
                z->setze(feld_bits::feldchange, 0);
            }
            const bool belegt = z->lies(feld_bits::wegtyp) != 0 || belegungsnummer(karte(), cx, cy) != 0 ||
                                z->lies(feld_bits::tportal) || z->lies(feld_bits::bruecke);
            if (belegt) {
                l.blockiert = 1;
                if (!zaehlen && firma == 0) {
                    z->setze(feld_bits::cursor, 2);
                    l.blockiert_x = cx;
                    l.blockiert_y = cy;
                    welt_meldungen().maus_nachholen();
                }
                return;
            }
            if (l.senken == 1 && z->lies(feld_bits::tunnel) && schneidet_tunnel(*z, cx, cy)) {
                l.blockiert = 1;
                if (!zaehlen && firma == 0) {
                    z->setze(feld_bits::cursor, 2);
                    l.blockiert_x = cx;
                    l.blockiert_y = cy;
                }
                return;
            }
        }
    }
}

// A changed cell loses its trees and whatever its word held, and is shown anew.
void raeume_zelle(FELD& f, int32_t x, int32_t y) {
    f.setze_belegung(0);
    f.setze(feld_bits::baum, 0);
    if (spiel_daten->pruefe_sichtbar(x, y)) spiel_daten->objekte_geaendert = 1;
}

// Refresh of the edited corner: its cells get a new ground class from scratch.
void erneuere_ecke(LANDSCHAFT& l, int32_t x, int32_t y) {
    ZELLE z[4];
    eckzellen(x, y, z);
    for (const ZELLE& c : z) {
        FELD* f = feld_bei(karte(), c.x, c.y);
        if (f == nullptr) continue;
        f->setze(feld_bits::teile_art, 0);
        f->setze(feld_bits::feldchange, 1);
        l.klassifiziere_feld(c.x, c.y);
        raeume_zelle(*f, c.x, c.y);
    }
}

// Refresh of a corner moved along: mark all four cells, classify them, clear them.
void erneuere_nachbarecke(LANDSCHAFT& l, int32_t x, int32_t y) {
    const ZELLE z[4] = {{x, y}, {x - 1, y}, {x - 1, y - 1}, {x, y - 1}};
    for (const ZELLE& c : z) schreibe_feld(karte(), c.x, c.y, feld_bits::feldchange, 1);
    for (const ZELLE& c : z) l.klassifiziere_feld(c.x, c.y);
    for (const ZELLE& c : z)
        if (FELD* f = feld_bei(karte(), c.x, c.y)) raeume_zelle(*f, c.x, c.y);
}

// The moving walk: each neighbour two steps off moves one step (priced),
// then the walk goes on from it and refreshes its cells.
void bewege_nachbarn(LANDSCHAFT& l, int32_t x, int32_t y, int32_t firma, bool senkung) {
    if (!auf_karte(x, y)) return;
    ZELLE vermerkt[8];
    int32_t anzahl = 0;
    const int32_t h = hoehe(karte()[feld_index(x, y)]);
    for (int32_t i = -1; i <= 1; ++i) {
        for (int32_t j = -1; j <= 1; ++j) {
            FELD* n = feld_bei(karte(), x + i, y + j);
            if (n == nullptr) continue;
            const int32_t hn = hoehe(*n);
            if (senkung) {
                if (std::abs(h - hn) < 2 || hn < 1) continue;
                n->setze(feld_bits::hoehe, static_cast<uint32_t>(hn - 1));
                berechne_gebuehr(firma, PREIS_ECKE);
            } else {
                if (h - hn < 2 || hn >= HOEHE_GRENZE) continue;
                n->setze(feld_bits::hoehe, static_cast<uint32_t>(hn + 1));
                berechne_gebuehr(firma, hn == 0 ? PREIS_ECKE_AUS_NULL : PREIS_ECKE);
            }
            vermerkt[anzahl++] = {x + i, y + j};
        }
    }
    for (int32_t k = 0; k < anzahl; ++k) {
        bewege_nachbarn(l, vermerkt[k].x, vermerkt[k].y, firma, senkung);
        erneuere_nachbarecke(l, vermerkt[k].x, vermerkt[k].y);
    }
}

// Marks corner (x, y) as the one being edited.
void beginne_marken(LANDSCHAFT& l, int32_t x, int32_t y, bool zaehlen) {
    karte()[feld_index(x, y)].setze(feld_bits::heben_senken, 1);
    markiere_eckzellen(l, x, y, zaehlen);
}

// A dry run's answer: -1 (and the flag cleared) when refused.
int32_t zaehl_ergebnis(LANDSCHAFT& l) {
    if (l.blockiert == 1) {
        l.blockiert = 0;
        return -1;
    }
    return l.schritte;
}

}  // namespace

void LANDSCHAFT::hebe_land(int32_t x, int32_t y, int32_t firma) {
    if (spiel_daten == nullptr || stamm_daten == nullptr) return;
    senken = 0;
    loesche_alle_feldchange();
    if (markierung != nullptr) markierung->loesche_markierungen();
    if (!auf_karte(x, y)) return;
    FELD& z = karte()[feld_index(x, y)];
    const int32_t h = hoehe(z);
    if (h >= HOEHE_GRENZE || !randabstand_erlaubt(x, y, h + 1)) return;
    blockiert = 0;
    beginne_marken(*this, x, y, false);
    markiere_hebung(x, y);
    pruefe_hebebereich(x, y, firma);
    loesche_hebemarken(x, y);
    if (blockiert == 1) return;
    if (h == 0) berechne_gebuehr(firma, PREIS_ECKE);
    z.setze(feld_bits::hoehe, static_cast<uint32_t>(h + 1));
    berechne_gebuehr(firma, PREIS_ECKE);
    erneuere_ecke(*this, x, y);
    hebe_nachbarn(x, y, firma);
}

void LANDSCHAFT::senke_land(int32_t x, int32_t y, int32_t firma) {
    if (spiel_daten == nullptr || stamm_daten == nullptr) return;
    senken = 1;
    loesche_alle_feldchange();
    if (markierung != nullptr) markierung->loesche_markierungen();
    if (auf_karte(x, y) && hoehe(karte()[feld_index(x, y)]) > 0) {
        FELD& z = karte()[feld_index(x, y)];
        const int32_t h = hoehe(z);
        blockiert = 0;
        beginne_marken(*this, x, y, false);
        markiere_senkung(x, y);
        pruefe_hebebereich(x, y, firma);
        loesche_hebemarken(x, y);
        if (blockiert == 0) {
            z.setze(feld_bits::hoehe, static_cast<uint32_t>(h - 1));
            berechne_gebuehr(firma, PREIS_ECKE);
            erneuere_ecke(*this, x, y);
            senke_nachbarn(x, y, firma);
        }
    }
    senken = 0;
}

int32_t LANDSCHAFT::zaehle_hebeschritte(int32_t x, int32_t y) {
    schritte = 0;
    senken = 0;
    if (spiel_daten == nullptr || stamm_daten == nullptr) return 0;
    leere_zaehlfenster(*this, x, y);
    if (auf_karte(x, y)) {
        const int32_t h = hoehe(karte()[feld_index(x, y)]);
        if (h >= HOEHE_GRENZE || !randabstand_erlaubt(x, y, h + 1)) {
            blockiert = 1;
        } else {
            blockiert = 0;
            beginne_marken(*this, x, y, true);
            schritte = h == 0 ? 2 : 1;
            zaehle_hebung(x, y);
            pruefe_zaehlbereich(x, y);
            loesche_hebemarken(x, y);
        }
    }
    leere_zaehlfenster(*this, x, y);
    return zaehl_ergebnis(*this);
}

int32_t LANDSCHAFT::zaehle_senkschritte(int32_t x, int32_t y) {
    schritte = 0;
    senken = 1;
    if (spiel_daten == nullptr || stamm_daten == nullptr) {
        senken = 0;
        return 0;
    }
    leere_zaehlfenster(*this, x, y);
    if (auf_karte(x, y) && hoehe(karte()[feld_index(x, y)]) > 0) {
        blockiert = 0;
        beginne_marken(*this, x, y, true);
        schritte = 1;
        zaehle_senkung(x, y);
        pruefe_zaehlbereich(x, y);
        loesche_hebemarken(x, y);
    }
    senken = 0;
    leere_zaehlfenster(*this, x, y);
    return zaehl_ergebnis(*this);
}

void LANDSCHAFT::markiere_hebung(int32_t x, int32_t y) { markiere_weiter(*this, x, y, false, false); }

void LANDSCHAFT::markiere_senkung(int32_t x, int32_t y) { markiere_weiter(*this, x, y, true, false); }

void LANDSCHAFT::zaehle_hebung(int32_t x, int32_t y) { schritte += markiere_weiter(*this, x, y, false, true); }

void LANDSCHAFT::zaehle_senkung(int32_t x, int32_t y) { schritte += markiere_weiter(*this, x, y, true, true); }

void LANDSCHAFT::pruefe_hebebereich(int32_t x, int32_t y, int32_t firma) { pruefe_bereich(*this, x, y, firma, false); }

void LANDSCHAFT::pruefe_zaehlbereich(int32_t x, int32_t y) { pruefe_bereich(*this, x, y, -1, true); }

void LANDSCHAFT::loesche_hebemarken(int32_t x, int32_t y) {
    if (!auf_karte(x, y)) return;
    for (int32_t cx = x - FENSTER; cx <= x + FENSTER; ++cx)
        for (int32_t cy = y - FENSTER; cy <= y + FENSTER; ++cy)
            schreibe_feld(karte(), cx, cy, feld_bits::heben_senken, 0);
}

void LANDSCHAFT::hebe_nachbarn(int32_t x, int32_t y, int32_t firma) { bewege_nachbarn(*this, x, y, firma, false); }

void LANDSCHAFT::senke_nachbarn(int32_t x, int32_t y, int32_t firma) { bewege_nachbarn(*this, x, y, firma, true); }
