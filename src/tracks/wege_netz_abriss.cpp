// Demolition of ways: one way cell, the track of a platform row, a whole
// tunnel or bridge; each taken out of the graph and charged.
#include "tracks/wege_netz.h"

#include "app/fahrzeug_zugriff.h"
#include "app/spiel_daten.h"
#include "landscape/bau_regeln.h"
#include "tracks/wege_buchung.h"
#include "tracks/wege_preise.h"

namespace {

FELD* karte() { return spiel_daten->karte; }

// No bridge or tunnel is longer than the map is wide; a walk that finds no
// far end within this many steps is following damaged cells.
constexpr int32_t BAUWERK_SCHRITTE_MAX = 256;

constexpr int32_t REIHENFOLGE[4] = {RICHTUNG_NORD, RICHTUNG_OST, RICHTUNG_SUED, RICHTUNG_WEST};

void schritt(int32_t richtung, int32_t& dx, int32_t& dy) {
    dx = schritt_x(richtung);
    dy = schritt_y(richtung);
}

// Steps from (x, y) in direction d to the next cell with the flag; 0 when
// the map edge or the step bound comes first.
int32_t schritte_bis(int32_t x, int32_t y, int32_t d, FELD_BITS flag) {
    int32_t dx = 0, dy = 0;
    schritt(d, dx, dy);
    for (int32_t n = 1; n <= BAUWERK_SCHRITTE_MAX; ++n) {
        const FELD* f = feld_bei(karte(), x + n * dx, y + n * dy);
        if (f == nullptr) return 0;
        if (f->lies(flag)) return n;
    }
    return 0;
}

// An end cell of a bridge or tunnel loses its way. A node on it would be
// left pointing at a cell without a way, so it goes with the way.
void raeume_ende(WEGE_NETZ& netz, FELD& f) {
    const int32_t id = f.knotennummer();
    if (id != 0 && netz.hole_knoten(id) != nullptr) netz.loesche_knoten(id);
    f.setze_knotennummer(0);
    f.setze(feld_bits::knoten, 0);
    f.setze(feld_bits::wegtyp, 0);
    f.setze(feld_bits::wegteil, 0);
    f.setze(feld_bits::gleisr, 0);
    f.setze(feld_bits::richtung, 0);
    f.setze(feld_bits::ende, 0);
    f.setze(feld_bits::feldchange, 1);
}

// A tunnel or a bridge from one end cell to the far end.
struct SPANNE {
    int32_t n = 0;  // steps to the far end
    int32_t dx = 0, dy = 0;
    int32_t bx = 0, by = 0;  // the far end
};

// The span from the end (x, y) heading t to the next cell with the flag
// `ende`; false when there is none.
bool finde_spanne(int32_t x, int32_t y, int32_t t, FELD_BITS ende, SPANNE& s) {
    if (t == 0) return false;
    s.n = schritte_bis(x, y, t, ende);
    if (s.n == 0) return false;
    schritt(t, s.dx, s.dy);
    s.bx = x + s.n * s.dx;
    s.by = y + s.n * s.dy;
    return true;
}

// The cells before both ends take their connections anew.
void verbinde_vor_den_enden(WEGE_NETZ& netz, int32_t x, int32_t y, const SPANNE& s) {
    netz.aktualisiere_verbindungen(x - s.dx, y - s.dy);
    netz.aktualisiere_verbindungen(s.bx + s.dx, s.by + s.dy);
}

// Takes the bridge or tunnel at its end (x, y), heading t to the far end
// marked `ende`, out of the graph at both ends. Nothing happens, and false
// comes back, when there is no far end or anything stands on the span
// (`befahren`: the vehicles' own check between the two ends).
bool loese_spanne(WEGE_NETZ& netz, int32_t x, int32_t y, int32_t t, FELD_BITS ende,
                  int32_t (FAHRZEUG_ZUGRIFF::*befahren)(int32_t, int32_t, int32_t, int32_t) const, SPANNE& s) {
    if (!finde_spanne(x, y, t, ende, s)) return false;
    if (strecke_belegt(x, y, s.dx, s.dy, s.n + 1) || (fahrzeug_zugriff().*befahren)(x, y, s.bx, s.by) == 1)
        return false;
    netz.trenne_kante(x, y, gegenrichtung(t));
    netz.trenne_kante(s.bx, s.by, t);
    return true;
}

}  // namespace

void WEGE_NETZ::reisse_ab_wegteil(int32_t x, int32_t y, int32_t firma) {
    if (spiel_daten == nullptr) return;
    FELD* f = feld_bei(karte(), x, y);
    if (f == nullptr) return;
    f->setze(feld_bits::feldchange, 1);
    const int32_t id = f->knotennummer();
    if (f->lies(feld_bits::knoten) && id != 0) {
        loesche_knoten(id);
    } else {
        const uint32_t gleis = f->lies(feld_bits::gleisr), strasse = f->lies(feld_bits::richtung);
        for (int32_t d : REIHENFOLGE)
            if (gleis & static_cast<uint32_t>(d)) trenne_kante(x, y, d);
        for (int32_t d : REIHENFOLGE)
            if (strasse & static_cast<uint32_t>(d)) trenne_kante(x, y, d);
    }
    const int32_t typ = static_cast<int32_t>(f->lies(feld_bits::wegtyp));
    const int32_t preis = abrisspreis_wegfeld(typ, im_editor());
    f->loesche_weg();
    f->setze(feld_bits::spieler, 0);
    // A cell without a way is no dead end either.
    f->setze(feld_bits::ende, 0);
    aktualisiere_verbindungen(x, y - 1);
    aktualisiere_verbindungen(x + 1, y);
    aktualisiere_verbindungen(x, y + 1);
    aktualisiere_verbindungen(x - 1, y);
    // Town streets were never counted in the network.
    buche_abriss(firma, preis, 1, typ >= WEGTYP_BUNDESSTRASSE ? 1 : 0);
}

void WEGE_NETZ::reisse_ab_bahnsteiggleis(int32_t x, int32_t y, int32_t firma) {
    if (spiel_daten == nullptr || bau_regeln == nullptr || !auf_karte(x, y)) return;
    const int32_t art = bau_regeln->hole_gebaeudetyp(x, y);
    if (art != 4 && art != 5) return;
    int32_t bx = 0, by = 0;
    if (!gebaeude_anker(belegungsnummer(karte(), x, y), bx, by)) return;
    const bool spalte = art == 4;
    const int32_t x0 = spalte ? x : bx, y0 = spalte ? by : y;
    for (int32_t i = 0; i < 4; ++i) reisse_ab_wegteil(x0 + (spalte ? 0 : i), y0 + (spalte ? i : 0), firma);
}

void WEGE_NETZ::reisse_ab_tunnel(int32_t x, int32_t y) {
    if (spiel_daten == nullptr) return;
    FELD* a = feld_bei(karte(), x, y);
    if (a == nullptr || !a->lies(feld_bits::tportal)) return;
    const int32_t t = tunnel_richtung(a->lies(feld_bits::teile_diff));
    SPANNE s;
    if (!loese_spanne(*this, x, y, t, feld_bits::tportal, &FAHRZEUG_ZUGRIFF::tunnel_belegt, s)) return;
    const int32_t n = s.n, dx = s.dx, dy = s.dy, bx = s.bx, by = s.by;
    const int32_t typ = static_cast<int32_t>(a->lies(feld_bits::wegtyp));
    FELD& b = karte()[feld_index(bx, by)];
    a->setze(feld_bits::tportal, 0);
    b.setze(feld_bits::tportal, 0);
    raeume_ende(*this, *a);
    raeume_ende(*this, b);
    for (int32_t i = 0; i <= n; ++i) {
        FELD& f = karte()[feld_index(x + i * dx, y + i * dy)];
        f.setze(feld_bits::tunnel, 0);
        f.setze(feld_bits::tunnel_hoehe, 0);
    }
    verbinde_vor_den_enden(*this, x, y, s);
    // The build counted the tunnel's steps in the network length; the
    // demolition takes back exactly those.
    buche_abriss(0, (n + 1) * abrisspreis_bauwerk_je_feld(typ, im_editor()), 8, n);
}

void WEGE_NETZ::reisse_ab_bruecke(int32_t x, int32_t y) {
    if (spiel_daten == nullptr) return;
    FELD* a = feld_bei(karte(), x, y);
    if (a == nullptr || !a->lies(feld_bits::bruecke) || !a->lies(feld_bits::brueckenende)) return;
    const int32_t t = bruecken_richtung(*a);
    SPANNE s;
    if (!loese_spanne(*this, x, y, t, feld_bits::brueckenende, &FAHRZEUG_ZUGRIFF::bruecke_belegt, s)) return;
    const int32_t n = s.n, dx = s.dx, dy = s.dy, bx = s.bx, by = s.by;
    const int32_t typ = static_cast<int32_t>(a->lies(feld_bits::wegtyp));
    FELD& b = karte()[feld_index(bx, by)];
    for (FELD* e : {a, &b}) {
        e->setze(feld_bits::brueckenende, 0);
        e->setze(feld_bits::spieler, 0);
        raeume_ende(*this, *e);
    }
    for (int32_t i = 0; i <= n; ++i) {
        FELD& f = karte()[feld_index(x + i * dx, y + i * dy)];
        f.setze(feld_bits::bruecke, 0);
        f.setze_belegung(0);
        f.setze(feld_bits::feldchange, 1);
    }
    verbinde_vor_den_enden(*this, x, y, s);
    // The build counted every bridge cell in the network length; the
    // demolition takes back exactly those.
    buche_abriss(0, (n + 1) * abrisspreis_bauwerk_je_feld(typ, im_editor()), 4, n + 1);
}
