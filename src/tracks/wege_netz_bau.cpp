// Laying roads and rails: a dragged route walked segment by segment, each
// segment checked, laid, given its pieces and charged; and the bookings
// every way builder shares.
#include "tracks/wege_netz.h"

#include "app/fahrzeug_zugriff.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "gfx/sound_system.h"
#include "landscape/bau_regeln.h"
#include "tracks/wege_buchung.h"
#include "tracks/wege_preise.h"

#include <algorithm>

namespace {

FELD* karte() { return spiel_daten->karte; }

// Network length falls with demolition but never below 0: a network
// that was built before the statistics began must not show negative track.
void senke(int32_t& eintrag, int32_t zellen) {
    if (eintrag <= 0 || zellen <= 0) return;
    eintrag = eintrag > zellen ? eintrag - zellen : 0;
}

}  // namespace

bool im_editor() { return spiel_daten != nullptr && spiel_daten->spielmodus == MODUS_EDITOR; }

void buche_wegebau(int32_t firma, int32_t preis, int32_t zellen) {
    if (firma < 0 || firma >= FIRMEN) return;
    buche_kosten(firma, statistik_daten.wegebau_kosten, preis);
    buche_firmenwert(firma, preis);
    zaehle_strecke(firma, zellen);
}

void buche_abriss(int32_t firma, int32_t preis, int32_t wertfaktor, int32_t zellen) {
    if (firma < 0 || firma >= FIRMEN) return;
    buche_kosten(firma, statistik_daten.abriss_kosten, preis);
    buche_firmenwert(firma, -int64_t{wertfaktor} * preis);
    senke(statistik_daten.laenge_streckennetz_monate[firma][HISTORIE_EINTRAEGE - 1], zellen);
    senke(statistik_daten.laenge_streckennetz_jahre[firma][HISTORIE_EINTRAEGE - 1], zellen);
}

void entferne_baeume(int32_t x, int32_t y) {
    FELD* f = feld_bei(karte(), x, y);
    if (f == nullptr) return;
    f->setze_belegung(0);
    f->setze(feld_bits::baum, 0);
    if (spiel_daten->pruefe_sichtbar(x, y) == 1) spiel_daten->objekte_geaendert = 1;
}

bool strecke_belegt(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t n) {
    const int32_t xa = std::min(x, x + (n - 1) * dx), xb = std::max(x, x + (n - 1) * dx);
    const int32_t ya = std::min(y, y + (n - 1) * dy), yb = std::max(y, y + (n - 1) * dy);
    for (int32_t i = 0; i < n; ++i) {
        const FELD* f = feld_bei(karte(), x + i * dx, y + i * dy);
        if (f != nullptr && (f->lies(feld_bits::belegt) != 0 || f->lies(feld_bits::tunnel_belegt) != 0)) return true;
    }
    return fahrzeug_zugriff().fahrzeug_im_rechteck(xa, ya, xb, yb);
}

namespace {

// A segment along y is a segment along x seen with the axes exchanged: the
// rules are written once for a row, and a column reads its cells, pieces
// and neighbours through the exchange.
struct ACHSE {
    bool entlang_y;
    int32_t x(int32_t i, int32_t q) const { return entlang_y ? q : i; }
    int32_t y(int32_t i, int32_t q) const { return entlang_y ? i : q; }
    // The piece as seen in the row frame (and back: the exchange is its own inverse).
    int32_t teil(int32_t p) const {
        if (!entlang_y) return p;
        constexpr int32_t getauscht[17] = {1, 0, 3, 2, 5, 4, 7, 6, 8, 9, 10, 12, 11, 14, 13, 16, 15};
        return (p >= 0 && p <= 16) ? getauscht[p] : p;
    }
    // Slopes a segment may run over.
    bool hang_erlaubt(uint32_t s) const { return s == 0 || s == (entlang_y ? 1u : 2u) || s == (entlang_y ? 3u : 4u); }
    // The platform cells of the segment's own direction.
    int32_t bahnsteig() const { return entlang_y ? 4 : 5; }
    // Truck terminals a road end may reach: facing into the segment.
    int32_t lkw_anfang() const { return entlang_y ? 2 : 1; }
    int32_t lkw_ende() const { return entlang_y ? 0 : 3; }
    // The segment's direction as an exit, from the lower end and from the upper end.
    int32_t zum_ende() const { return entlang_y ? RICHTUNG_SUED : RICHTUNG_OST; }
    int32_t zum_anfang() const { return entlang_y ? RICHTUNG_NORD : RICHTUNG_WEST; }
    // The cross neighbours: "vorn" north of a row (west of a column), "hinten" south (east).
    int32_t vorn_dx() const { return entlang_y ? -1 : 0; }
    int32_t vorn_dy() const { return entlang_y ? 0 : -1; }
    // The exit a cross neighbour needs to join the cell, and the portal slope
    // that faces the cell.
    int32_t vorn_ausgang() const { return entlang_y ? RICHTUNG_OST : RICHTUNG_SUED; }
    int32_t hinten_ausgang() const { return entlang_y ? RICHTUNG_WEST : RICHTUNG_NORD; }
    uint32_t vorn_portal() const { return entlang_y ? 4 : 1; }
    uint32_t hinten_portal() const { return entlang_y ? 2 : 3; }
};

int32_t teil_von(const FELD& f) { return static_cast<int32_t>(f.lies(feld_bits::wegteil)) - 1; }

// A rail step ignores ways of a kind its own cannot join: kind 4 meets no
// monorail or maglev, those meet only their own kind.
bool schienenart_passt(const FELD& f, int32_t art) {
    const int32_t typ = static_cast<int32_t>(f.lies(feld_bits::wegtyp));
    if (art == WEGTYP_SCHIENE) return typ != WEGTYP_MONORAIL && typ != WEGTYP_SUPRALEITER;
    return typ == art;
}

// The exits of a neighbour's piece for the family: on a level crossing the
// rail runs across the road.
int32_t ausgaenge(const FELD& f, bool schiene) {
    const int32_t p = teil_von(f);
    if (p < 0 || p > 16) return 0;
    if (schiene && p == 15) return RICHTUNG_OST | RICHTUNG_WEST;
    if (schiene && p == 16) return RICHTUNG_NORD | RICHTUNG_SUED;
    return stamm_daten->wegteil_ausgaenge[p];
}

// Does the cross neighbour carry a way of the family that the cell may join?
bool familie_nachbar(const FELD* n, bool schiene, int32_t art) {
    if (n == nullptr) return false;
    if (!schiene) return ist_strassenfeld(*n);
    return ist_schienenfeld(*n) && schienenart_passt(*n, art);
}

// A cross neighbour joins an end cell when it carries the family and has
// the exit back to the cell; a rail ignores a portal that looks elsewhere.
bool schliesst_an(const FELD* n, bool schiene, int32_t art, int32_t ausgang, uint32_t portal) {
    if (!familie_nachbar(n, schiene, art)) return false;
    if (schiene && n->lies(feld_bits::tportal) && n->lies(feld_bits::teile_diff) != portal) return false;
    return (ausgaenge(*n, schiene) & ausgang) != 0;
}

void setze_teil(FELD& f, int32_t teil) {
    f.setze(feld_bits::wegteil, static_cast<uint32_t>(teil + 1));
    f.setze(feld_bits::feldchange, 1);
}

// One segment of a route, for roads and rails along either axis.
void baue_schritt(WEGE_NETZ& netz, bool schiene, const ACHSE& a, int32_t von, int32_t bis, int32_t q, int32_t firma) {
    if (von < 0 || von > 254 || bis < 0 || bis > 254 || q < 0 || q > 254 || von == bis) return;
    if (bau_regeln == nullptr) return;
    BAU_REGELN& regeln = *bau_regeln;
    const int32_t art = netz.gewaehlter_wegtyp;
    const int32_t lo = std::min(von, bis), hi = std::max(von, bis);
    const int32_t schritt = bis > von ? 1 : -1;

    // Check pass: every cell is visited, even after a refusal, because each
    // loses its trees.
    bool abgelehnt = false;
    bool bahnsteig = false;
    for (int32_t i = von;; i += schritt) {
        const int32_t x = a.x(i, q), y = a.y(i, q);
        FELD& f = karte()[feld_index(x, y)];
        const int32_t typ = static_cast<int32_t>(f.lies(feld_bits::wegtyp));
        const int32_t gebaeudetyp = regeln.hole_gebaeudetyp(x, y);
        if (belegungsnummer(karte(), x, y) != 0) {
            if (schiene || (i != lo && i != hi)) {
                if (gebaeudetyp != a.bahnsteig()) abgelehnt = true;
            } else {
                const int32_t lkw = i == lo ? a.lkw_anfang() : a.lkw_ende();
                if (gebaeudetyp < 4 && gebaeudetyp != lkw) abgelehnt = true;
            }
        }
        if (!a.hang_erlaubt(f.lies(feld_bits::teile_diff))) abgelehnt = true;
        if (!schiene) {
            if (typ == WEGTYP_MONORAIL || typ == WEGTYP_SUPRALEITER) abgelehnt = true;
        } else if (art == WEGTYP_SCHIENE) {
            if (typ == WEGTYP_MONORAIL || typ == WEGTYP_SUPRALEITER) abgelehnt = true;
        } else if (typ != 0 && typ != art) {
            abgelehnt = true;
        }
        if (f.lies(feld_bits::teile_art) == 0 && !f.lies(feld_bits::brueckenende)) abgelehnt = true;
        const int32_t p = a.teil(teil_von(f));
        if (!schiene && ist_schienenfeld(f) && p != 0 && p != 16) abgelehnt = true;
        if (schiene && ist_strassenfeld(f) && p != 0 && p != 15) abgelehnt = true;
        if (f.lies(feld_bits::baum)) entferne_baeume(x, y);
        if (gebaeudetyp == a.bahnsteig()) bahnsteig = true;
        if (i == bis) break;
    }

    if (!abgelehnt) {
        // Lay pass.
        for (int32_t i = lo; i <= hi; ++i) {
            const int32_t x = a.x(i, q), y = a.y(i, q);
            FELD& f = karte()[feld_index(x, y)];
            const bool strasse_da = ist_strassenfeld(f), schiene_da = ist_schienenfeld(f);
            const int32_t p = a.teil(teil_von(f));
            if (!schiene) {
                if (schiene_da && p == 0) {
                    setze_teil(f, a.teil(16));
                } else if (!strasse_da && !schiene_da) {
                    setze_teil(f, a.teil(1));
                    const int32_t preis = strassenpreis_je_feld(art);
                    buche_wegebau(0, preis, 1);
                }
                if (f.lies(feld_bits::wegtyp) != WEGTYP_STADTSTRASSE)
                    f.setze(feld_bits::wegtyp, static_cast<uint32_t>(art));
            } else {
                if (!strasse_da && !schiene_da) {
                    setze_teil(f, a.teil(1));
                    f.setze(feld_bits::wegtyp, static_cast<uint32_t>(art));
                    f.setze(feld_bits::spieler, static_cast<uint32_t>(firma));
                    if (f.lies(feld_bits::bruecke) && brueckenteil(f) < 9) f.setze(feld_bits::wegtyp, 0);
                    buche_wegebau(firma, strassenpreis_je_feld(art), 1);
                } else if (strasse_da && (p == 0 || p == 15)) {
                    setze_teil(f, a.teil(15));
                    f.setze(feld_bits::spieler, static_cast<uint32_t>(firma));
                }
            }
            f.setze(feld_bits::feldchange, 1);
        }

        // Piece pass: each cell gets a piece with the exits the segment needs.
        for (int32_t i = lo; i <= hi; ++i) {
            const int32_t x = a.x(i, q), y = a.y(i, q);
            FELD& f = karte()[feld_index(x, y)];
            const bool anfang = i == lo, ende = i == hi;
            const int32_t p = a.teil(teil_von(f));
            const auto neu_waehlen = [&] {
                if (schiene) netz.setze_wegteil_schiene(x, y);
                else netz.setze_wegteil_strasse(x, y);
            };
            const FELD* vorn = feld_bei(karte(), x + a.vorn_dx(), y + a.vorn_dy());
            const FELD* hinten = feld_bei(karte(), x - a.vorn_dx(), y - a.vorn_dy());
            int32_t neu = -1;  // a new piece in the row frame, -1 none
            if (f.lies(feld_bits::wegteil) == 0 || (p >= 11 && p <= 14)) {
                neu_waehlen();
            } else if (p == 0 && (anfang || ende)) {
                if (!schiene && belegungsnummer(karte(), x, y) != 0) {
                    // A terminal's cell: the road only leads in along the segment.
                    f.setze(feld_bits::wegtyp, WEGTYP_STADTSTRASSE);
                    f.setze(feld_bits::richtung, static_cast<uint32_t>(anfang ? a.zum_ende() : a.zum_anfang()));
                } else {
                    neu_waehlen();
                    const bool n_an = schliesst_an(vorn, schiene, art, a.vorn_ausgang(), a.vorn_portal());
                    const bool s_an = schliesst_an(hinten, schiene, art, a.hinten_ausgang(), a.hinten_portal());
                    if (n_an && s_an) neu = anfang ? 3 : 4;
                    else if (n_an) neu = anfang ? 6 : 9;
                    else if (s_an) neu = anfang ? 8 : 7;
                }
            } else if (p == 0) {
                neu_waehlen();
                if (familie_nachbar(vorn, schiene, art) && a.teil(teil_von(*vorn)) == 1) neu = 2;
                if (familie_nachbar(hinten, schiene, art) && a.teil(teil_von(*hinten)) == 1) neu = 5;
            } else {
                // The pieces that belong at the way's start or at its end:
                // anywhere else they become the piece given.
                struct AM_RAND {
                    int32_t teil;
                    bool am_anfang;
                    int32_t sonst;
                };
                constexpr AM_RAND RANDTEILE[6] = {{3, true, 10}, {4, false, 10}, {6, true, 5},
                                                  {7, false, 2}, {8, true, 2},   {9, false, 5}};
                for (const AM_RAND& r : RANDTEILE)
                    if (r.teil == p && !(r.am_anfang ? anfang : ende)) neu = r.sonst;
            }
            if (neu >= 0) setze_teil(f, a.teil(neu));
            // Slopes and flat bridge ramps always show their ramp.
            const int32_t rampe = schiene ? netz.berechne_schienenteil(x, y) : netz.berechne_strassenteil(x, y);
            if (rampe > 10) setze_teil(f, rampe);
        }
    }

    // The connection fields around the segment, also after a refusal.
    for (int32_t i = lo - 1; i <= hi + 1; ++i)
        for (int32_t k = q - 1; k <= q + 1; ++k) netz.aktualisiere_verbindungen(a.x(i, k), a.y(i, k));

    // Platform rows the segment touched are completed, laid or not.
    if (bahnsteig) {
        for (int32_t i = lo; i <= hi; ++i) {
            const int32_t x = a.x(i, q), y = a.y(i, q);
            if (regeln.hole_gebaeudetyp(x, y) == a.bahnsteig()) netz.baue_bahnsteiggleis(x, y, schiene ? firma : 0);
        }
    }
}

// Laying along the route of the last preview, roads or rails.
void lege_weg(WEGE_NETZ& netz, bool schiene, int32_t x1, int32_t y1) {
    if (netz.wegliste == nullptr) return;
    if (netz.pruefe_route(x1, y1) == 0) {
        netz.loesche_weg();
        return;
    }
    int32_t px = x1, py = y1;
    int32_t lx = x1, ly = y1;
    for (const WEGPUNKT* p = netz.wegliste; p != nullptr; p = p->naechster) {
        if (p->x == px) {
            if (schiene) netz.baue_schienenschritt_y(py, p->y, px, 0);
            else netz.baue_strassenschritt_y(py, p->y, px);
        } else {
            if (schiene) netz.baue_schienenschritt_x(px, p->x, py, 0);
            else netz.baue_strassenschritt_x(px, p->x, py);
        }
        px = p->x;
        py = p->y;
        lx = px;
        ly = py;
    }
    netz.fuege_wegpunkt_hinzu(x1, y1);

    const FELD_BITS maske = schiene ? feld_bits::gleisr : feld_bits::richtung;
    constexpr int32_t reihenfolge[4] = {RICHTUNG_NORD, RICHTUNG_OST, RICHTUNG_SUED, RICHTUNG_WEST};
    bool knoten = false;
    for (const WEGPUNKT* p = netz.wegliste; p != nullptr; p = p->naechster) {
        const FELD& f = karte()[feld_index(p->x, p->y)];
        if (!f.lies(feld_bits::knoten)) continue;
        knoten = true;
        const uint32_t m = f.lies(maske);
        for (int32_t d : reihenfolge)
            if (m & static_cast<uint32_t>(d)) netz.verfolge_kante(p->x, p->y, d);
    }
    if (!knoten) {
        int32_t ex = -1, ey = -1;
        if (!karte()[feld_index(x1, y1)].lies(feld_bits::ende)) {
            ex = x1;
            ey = y1;
        } else if (!karte()[feld_index(lx, ly)].lies(feld_bits::ende)) {
            ex = lx;
            ey = ly;
        }
        if (ex >= 0) {
            const uint32_t m = karte()[feld_index(ex, ey)].lies(maske);
            for (int32_t d : reihenfolge)
                if (m & static_cast<uint32_t>(d)) netz.aktualisiere_naechsten_knoten(ex, ey, d);
        }
    }
    netz.loesche_weg();
    if (sound_system != nullptr) sound_system->spiele_effekt(2, 0, 0);
}

}  // namespace

int32_t WEGE_NETZ::pruefe_route(int32_t x1, int32_t y1) const {
    // A start off the map has no route to lay from.
    if (!auf_karte(x1, y1)) return 0;
    // A vehicle on the route (a truck at a junction, a train on a crossing)
    // would find the way changed under it.
    for (const WEGPUNKT* p = wegliste; p != nullptr; p = p->naechster)
        if (karte()[feld_index(p->x, p->y)].lies(feld_bits::belegt) != 0) return 0;
    return 1;
}

void WEGE_NETZ::baue_strasse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    (void)x2;
    (void)y2;
    lege_weg(*this, false, x1, y1);
}

void WEGE_NETZ::baue_schiene(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    (void)x2;
    (void)y2;
    lege_weg(*this, true, x1, y1);
}

void WEGE_NETZ::baue_strassenschritt_x(int32_t x_von, int32_t x_bis, int32_t y) {
    baue_schritt(*this, false, ACHSE{false}, x_von, x_bis, y, 0);
}

void WEGE_NETZ::baue_strassenschritt_y(int32_t y_von, int32_t y_bis, int32_t x) {
    baue_schritt(*this, false, ACHSE{true}, y_von, y_bis, x, 0);
}

void WEGE_NETZ::baue_schienenschritt_x(int32_t x_von, int32_t x_bis, int32_t y, int32_t firma) {
    if (firma < 0 || firma >= FIRMEN) return;
    baue_schritt(*this, true, ACHSE{false}, x_von, x_bis, y, firma);
}

void WEGE_NETZ::baue_schienenschritt_y(int32_t y_von, int32_t y_bis, int32_t x, int32_t firma) {
    if (firma < 0 || firma >= FIRMEN) return;
    baue_schritt(*this, true, ACHSE{true}, y_von, y_bis, x, firma);
}
