// Track pieces and exits: re-picking the piece of a way cell and working
// out its exits, node flag and dead-end flag from its four neighbours. The
// track graph follows these exits, so they decide what is connected.
#include "tracks/wege_netz.h"

#include "app/spiel_daten.h"
#include "landscape/bau_regeln.h"

namespace {

constexpr int32_t KEIN_TEIL = -1;

// Neighbours in the order N, E, S, W.
struct NACHBAR {
    int32_t bit;
    int32_t dx, dy;
    int32_t lkw_zugewandt;     // truck-terminal type whose exit faces us
    int32_t tunnel_zugewandt;  // portal direction whose open side faces us
};
constexpr NACHBAR NACHBARN[4] = {
    {1, 0, -1, 2, 1},
    {2, 1, 0, 3, 2},
    {4, 0, 1, 0, 3},
    {8, -1, 0, 1, 4},
};
const NACHBAR& nachbar(int32_t bit) { return NACHBARN[bit == 1 ? 0 : bit == 2 ? 1 : bit == 4 ? 2 : 3]; }

constexpr bool genau_ein_ausgang(uint32_t m) { return m == 1 || m == 2 || m == 4 || m == 8; }

FELD* karte() { return spiel_daten->karte; }

int32_t teilcode(const FELD& f) {
    const uint32_t t = f.lies(feld_bits::wegteil);
    return t == 0 ? KEIN_TEIL : static_cast<int32_t>(t) - 1;
}

// The way kind a neighbour shows: a bridge end shows its bridge's kind.
int32_t art_mit_bruecke(const FELD& n) {
    if (n.lies(feld_bits::brueckenende)) return bruecken_wegtyp(n);
    return static_cast<int32_t>(n.lies(feld_bits::wegtyp));
}

bool portal_abgewandt(const FELD& n, const NACHBAR& r) {
    return n.lies(feld_bits::tportal) && static_cast<int32_t>(n.lies(feld_bits::teile_diff)) != r.tunnel_zugewandt;
}

// A building on a neighbour hides its piece unless it is the truck
// terminal whose exit faces us.
int32_t teil_hinter_gebaeude(int32_t nx, int32_t ny, const NACHBAR& r, int32_t p) {
    const int32_t typ = bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(nx, ny) : KEIN_FELD;
    if (typ != KEIN_FELD && typ != r.lkw_zugewandt) return KEIN_TEIL;
    return p;
}

// Rail test of a neighbour towards us: the same kind, or (for plain rail)
// a level crossing whose rail runs towards us, tested with its rail piece.
bool gleis_verbunden(const WEGE_NETZ& netz, int32_t k, int32_t eigen_teil, const NACHBAR& r, int32_t kd, int32_t pd) {
    if (kd < 1 || pd == KEIN_TEIL) return false;
    if (kd == k) return netz.pruefe_wegteile_verbunden(r.bit, eigen_teil, pd) == 1;
    // Only plain rail forms level crossings; other rail kinds never join one.
    if (k != WEGTYP_SCHIENE || !ist_strassenart(kd)) return false;
    const int32_t zu_mir = (r.bit == 1 || r.bit == 4) ? 16 : 15;
    if (pd != zu_mir) return false;
    const int32_t gleis_teil = pd == 16 ? 15 : 16;
    return netz.pruefe_wegteile_verbunden(r.bit, eigen_teil, gleis_teil) == 1;
}

// The side of a tunnel portal (its slope names the tunnel's direction)
// and the neighbour it opens to.
bool portal_seiten(uint32_t richtung, int32_t& m, int32_t& offen) {
    switch (richtung) {
        case 1:
            m = 1;
            offen = 4;
            return true;
        case 2:
            m = 2;
            offen = 8;
            return true;
        case 3:
            m = 4;
            offen = 1;
            return true;
        case 4:
            m = 8;
            offen = 2;
            return true;
        default: return false;
    }
}

// The bridge side of a bridge end and the neighbour on its land side.
bool bruecken_seiten(int32_t teil, int32_t& m, int32_t& offen) {
    switch (teil) {
        case 1:
        case 3:
            m = 1;
            offen = 4;
            return true;
        case 2:
        case 4:
            m = 4;
            offen = 1;
            return true;
        case 5:
        case 7:
            m = 2;
            offen = 8;
            return true;
        case 6:
        case 8:
            m = 8;
            offen = 2;
            return true;
        default: return false;
    }
}

}  // namespace

void WEGE_NETZ::setze_wegteil_strasse(int32_t x, int32_t y) {
    FELD* f = feld_bei(karte(), x, y);
    if (f == nullptr || !ist_strassenart(static_cast<int32_t>(f->lies(feld_bits::wegtyp))) ||
        f->lies(feld_bits::wegteil) == 0)
        return;
    const int32_t c = berechne_strassenteil(x, y);
    if (f->lies(feld_bits::wegteil) != static_cast<uint32_t>(c + 1)) {
        f->setze(feld_bits::wegteil, static_cast<uint32_t>(c + 1));
        f->setze(feld_bits::feldchange, 1);
    }
}

void WEGE_NETZ::setze_wegteil_schiene(int32_t x, int32_t y) {
    FELD* f = feld_bei(karte(), x, y);
    if (f == nullptr) return;
    const int32_t typ = static_cast<int32_t>(f->lies(feld_bits::wegtyp));
    const bool schiene = typ >= WEGTYP_SCHIENE;
    const bool kreuzung = ist_strassenart(typ) && ist_bahnuebergang(f->lies(feld_bits::wegteil));
    if (!schiene && !kreuzung) return;
    const int32_t c = berechne_schienenteil(x, y);
    if (f->lies(feld_bits::wegteil) != static_cast<uint32_t>(c + 1)) {
        f->setze(feld_bits::wegteil, static_cast<uint32_t>(c + 1));
        f->setze(feld_bits::feldchange, 1);
        if (spiel_daten->pruefe_sichtbar(x, y) == 1) spiel_daten->gelaende_geaendert = 1;
    }
}

void WEGE_NETZ::aktualisiere_verbindungen(int32_t x, int32_t y) {
    const FELD* f = feld_bei(karte(), x, y);
    if (f == nullptr) return;
    const int32_t typ = static_cast<int32_t>(f->lies(feld_bits::wegtyp));
    if (typ == 0) return;
    const bool war_knoten = f->lies(feld_bits::knoten) != 0;
    const bool kreuzung = ist_bahnuebergang(f->lies(feld_bits::wegteil));
    if (ist_strassenart(typ)) {
        aktualisiere_strassenausgaenge(x, y);
        if (kreuzung) aktualisiere_gleisausgaenge(x, y);
    } else {
        aktualisiere_gleisausgaenge(x, y);
        if (kreuzung) aktualisiere_strassenausgaenge(x, y);
    }
    if (!war_knoten && f->lies(feld_bits::knoten)) zaehle_belegung_als_knoten(x, y);
}

void WEGE_NETZ::aktualisiere_strassenausgaenge(int32_t x, int32_t y) {
    FELD* f = feld_bei(karte(), x, y);
    if (f == nullptr) return;
    const WEGE_NETZ& netz = *this;
    const int32_t eigen = teilcode(*f);
    int32_t m = 0;

    if (f->lies(feld_bits::tportal)) {
        int32_t offen = 0;
        if (portal_seiten(f->lies(feld_bits::teile_diff), m, offen)) {
            const NACHBAR& r = nachbar(offen);
            const int32_t nx = x + r.dx, ny = y + r.dy;
            if (const FELD* n = feld_bei(karte(), nx, ny)) {
                const int32_t p = teil_hinter_gebaeude(nx, ny, r, teilcode(*n));
                if (ist_strassenart(static_cast<int32_t>(n->lies(feld_bits::wegtyp))) && p != KEIN_TEIL &&
                    netz.pruefe_wegteile_verbunden(offen, eigen, p) == 1)
                    m |= offen;
            }
        }
    } else if (f->lies(feld_bits::brueckenende)) {
        int32_t offen = 0;
        if (bruecken_seiten(brueckenteil(*f), m, offen)) {
            const NACHBAR& r = nachbar(offen);
            if (const FELD* n = feld_bei(karte(), x + r.dx, y + r.dy)) {
                const int32_t p = teilcode(*n);
                if (ist_strassenart(static_cast<int32_t>(n->lies(feld_bits::wegtyp))) && p != KEIN_TEIL &&
                    !portal_abgewandt(*n, r) && netz.pruefe_wegteile_verbunden(offen, eigen, p) == 1)
                    m |= offen;
            }
        }
    } else {
        f->setze(feld_bits::knoten, 0);
        int32_t verbunden = 0;
        for (const NACHBAR& r : NACHBARN) {
            const int32_t nx = x + r.dx, ny = y + r.dy;
            const FELD* n = feld_bei(karte(), nx, ny);
            if (n == nullptr) continue;
            const int32_t k = art_mit_bruecke(*n);
            int32_t p = teil_hinter_gebaeude(nx, ny, r, teilcode(*n));
            if (portal_abgewandt(*n, r)) p = KEIN_TEIL;
            if (ist_strassenart(k) && p != KEIN_TEIL && netz.pruefe_wegteile_verbunden(r.bit, eigen, p) == 1) {
                m |= r.bit;
                ++verbunden;
            }
        }
        if (verbunden > 2) f->setze(feld_bits::knoten, 1);
        const uint32_t wt = f->lies(feld_bits::wegteil);
        if ((wt >= 3 && wt <= 6) || wt == 11) f->setze(feld_bits::knoten, 1);
    }
    f->setze(feld_bits::richtung, static_cast<uint32_t>(m));

    // A truck terminal has its one exit whatever lies around it.
    if (belegungsnummer(karte(), x, y) != 0) {
        const int32_t typ = bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(x, y) : KEIN_FELD;
        if (ist_lkw_terminal(typ)) f->setze(feld_bits::richtung, 1u << typ);
    }
    if (f->knotennummer() != 0) f->setze(feld_bits::knoten, 1);
    f->setze(feld_bits::ende, genau_ein_ausgang(f->lies(feld_bits::richtung)) ? 1 : 0);
}

void WEGE_NETZ::aktualisiere_gleisausgaenge(int32_t x, int32_t y) {
    FELD* f = feld_bei(karte(), x, y);
    if (f == nullptr) return;
    const WEGE_NETZ& netz = *this;
    int32_t k = static_cast<int32_t>(f->lies(feld_bits::wegtyp));
    int32_t eigen = teilcode(*f);
    const uint32_t besitzer = f->lies(feld_bits::spieler);
    int32_t m = 0;

    const bool portal = f->lies(feld_bits::tportal);
    if (portal || f->lies(feld_bits::brueckenende)) {
        int32_t offen = 0;
        const bool seiten = portal ? portal_seiten(f->lies(feld_bits::teile_diff), m, offen)
                                   : bruecken_seiten(brueckenteil(*f), m, offen);
        if (seiten) {
            const NACHBAR& r = nachbar(offen);
            if (const FELD* n = feld_bei(karte(), x + r.dx, y + r.dy)) {
                const bool abgewandt = !portal && portal_abgewandt(*n, r);
                if (!abgewandt &&
                    gleis_verbunden(netz, k, eigen, r, static_cast<int32_t>(n->lies(feld_bits::wegtyp)), teilcode(*n)))
                    m |= offen;
            }
        }
    } else {
        // A level crossing is plain rail with the piece of its rail.
        if (ist_strassenart(k) && ist_bahnuebergang(f->lies(feld_bits::wegteil))) {
            eigen = f->lies(feld_bits::wegteil) == 16 ? 1 : 0;
            k = WEGTYP_SCHIENE;
        }
        f->setze(feld_bits::knoten, 0);
        int32_t verbunden = 0;
        for (const NACHBAR& r : NACHBARN) {
            const FELD* n = feld_bei(karte(), x + r.dx, y + r.dy);
            if (n == nullptr) continue;
            int32_t p = teilcode(*n);
            if (portal_abgewandt(*n, r)) p = KEIN_TEIL;
            // Rails join only rails of the same company.
            if (n->lies(feld_bits::spieler) != besitzer) p = KEIN_TEIL;
            if (gleis_verbunden(netz, k, eigen, r, art_mit_bruecke(*n), p)) {
                m |= r.bit;
                ++verbunden;
            }
        }
        if (verbunden > 2) f->setze(feld_bits::knoten, 1);
    }
    f->setze(feld_bits::gleisr, static_cast<uint32_t>(m));
    if (f->knotennummer() != 0) f->setze(feld_bits::knoten, 1);
    f->setze(feld_bits::ende, 0);
}
