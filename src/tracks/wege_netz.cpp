// The one track network: drag-route search, the piece rules of way cells
// and the terminal query.
#include "tracks/wege_netz.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "landscape/bau_regeln.h"
#include "tracks/wege_preise.h"

#include <algorithm>

WEGE_NETZ* wege_netz = nullptr;

namespace {

// Wave numbers in `laenge`: 0 open, 125 closed, 1..126 reached (wrapping).
constexpr uint32_t WELLE_OFFEN = 0;
constexpr uint32_t WELLE_GESPERRT = 125;
constexpr uint32_t WELLE_MAX = 126;

// A box never holds more cells than the map.
constexpr int32_t WEGPUNKTE_MAX = KARTE_ZELLEN;

// The four directions in the order N, E, S, W with their steps.
struct RICHTUNG_INFO {
    int32_t bit;
    int32_t dx, dy;
    int32_t gegen;  // the opposite bit
};
constexpr RICHTUNG_INFO NORD{1, 0, -1, 4};
constexpr RICHTUNG_INFO OST{2, 1, 0, 8};
constexpr RICHTUNG_INFO SUED{4, 0, 1, 1};
constexpr RICHTUNG_INFO WEST{8, -1, 0, 2};
constexpr RICHTUNG_INFO RICHTUNGEN[4] = {NORD, OST, SUED, WEST};

constexpr int32_t richtungs_index(int32_t bit) { return bit == 1 ? 0 : bit == 2 ? 1 : bit == 4 ? 2 : 3; }

// Per move direction (index N, E, S, W) the values the passability rules
// compare with.
struct ZUG_REGEL {
    uint8_t teile_diff_erlaubt[3];
    uint8_t kreuzung_strasse;  // the road level crossing along the move
    uint8_t kreuzung_schiene;  // the rail level crossing along the move
    uint8_t gerade_quer;       // the straight piece across the move
    uint8_t lkw_terminal;      // truck terminal type the neighbour may be
    uint8_t bahnsteig;         // platform cell type of the move
    uint8_t tunnel;            // tunnel direction of a portal the move enters
    uint8_t bruecken[3];       // bridge codes the neighbour may have
};
constexpr ZUG_REGEL ZUG_REGELN[4] = {
    // N: teile_diff, road x, rail x, straight across, truck, platform, tunnel, bridge codes
    {{0, 1, 3}, 16, 17, 2, 2, 4, 1, {1, 3, 11}},
    // E
    {{0, 2, 4}, 17, 16, 1, 3, 5, 2, {5, 7, 9}},
    // S
    {{0, 1, 3}, 16, 17, 2, 0, 4, 3, {2, 4, 11}},
    // W
    {{0, 2, 4}, 17, 16, 1, 1, 5, 4, {6, 8, 9}},
};

FELD* karte() { return spiel_daten->karte; }

bool ist_land(const FELD& f) { return f.lies(feld_bits::teile_art) > 0 || f.lies(feld_bits::brueckenende); }

// A town house: a town cell without building, trees or bridge with a house id.
bool ist_stadthaus(const FELD& f) {
    return f.lies(feld_bits::stadtnum) != 0 && !f.lies(feld_bits::gebaeude) && !f.lies(feld_bits::baum) &&
           !f.lies(feld_bits::bruecke) && f.stadtb() != 0;
}

int32_t objektnummer(const FELD& f) {
    if (f.lies(feld_bits::baum) || f.lies(feld_bits::bruecke)) return 0;
    if (f.lies(feld_bits::stadtnum) != 0 && !f.lies(feld_bits::gebaeude)) return static_cast<int32_t>(f.stadtb());
    return static_cast<int32_t>(f.geb_num());
}

bool teile_diff_erlaubt(const FELD& f, const ZUG_REGEL& r) {
    const uint32_t s = f.lies(feld_bits::teile_diff);
    return s == r.teile_diff_erlaubt[0] || s == r.teile_diff_erlaubt[1] || s == r.teile_diff_erlaubt[2];
}

// The bridge rule for the neighbour a move enters; codes 1..8 (ramps)
// count only for a bridge of the family being searched.
bool bruecke_passt(const FELD& f, const ZUG_REGEL& r, bool schiene, int32_t t) {
    if (!f.lies(feld_bits::bruecke)) return true;
    const int32_t code = brueckenteil(f);
    if (code != r.bruecken[0] && code != r.bruecken[1] && code != r.bruecken[2]) return false;
    if (code >= 1 && code <= 8) {
        const int32_t art = bruecken_wegtyp(f);
        return schiene ? art == t : art <= 3;
    }
    return true;
}

bool portal_passt(const FELD& f, const ZUG_REGEL& r) {
    return !f.lies(feld_bits::tportal) || f.lies(feld_bits::teile_diff) == r.tunnel;
}

// The tests a cell must pass for a road move, as the cell moved from
// (ziel false) or the neighbour moved into (ziel true).
bool strasse_passierbar(const FELD& f, const ZUG_REGEL& r, bool ziel) {
    if (f.lies(feld_bits::spieler) != 0) return false;
    if (!teile_diff_erlaubt(f, r) || !ist_land(f)) return false;
    const uint32_t teil = f.lies(feld_bits::wegteil);
    const uint32_t typ = f.lies(feld_bits::wegtyp);
    const bool teil_passt = (teil <= 15 && typ <= 3) || teil == r.kreuzung_strasse ||
                            (typ == WEGTYP_SCHIENE && teil == r.gerade_quer);
    if (!teil_passt || ist_stadthaus(f)) return false;
    if (objektnummer(f) != 0) {
        if (!ziel || !f.lies(feld_bits::gebaeude) || f.geb_typ() != r.lkw_terminal) return false;
    }
    if (ziel) return portal_passt(f, r) && bruecke_passt(f, r, false, 0);
    return true;
}

bool schiene_passierbar(const FELD& f, int32_t x, int32_t y, const ZUG_REGEL& r, bool ziel, int32_t t) {
    if (f.lies(feld_bits::spieler) != 0) return false;
    if (!teile_diff_erlaubt(f, r) || !ist_land(f) || ist_stadthaus(f)) return false;
    if (objektnummer(f) != 0 && bau_regeln->hole_gebaeudetyp(x, y) != r.bahnsteig) return false;
    const uint32_t teil = f.lies(feld_bits::wegteil);
    const int32_t typ = static_cast<int32_t>(f.lies(feld_bits::wegtyp));
    const bool teil_passt = (teil <= 15 && typ == t) || (t == WEGTYP_SCHIENE && teil == r.kreuzung_schiene) ||
                            (t == WEGTYP_SCHIENE && typ <= WEGTYP_ASPHALTSTRASSE && teil == r.gerade_quer) || typ == 0;
    if (!teil_passt) return false;
    if (ziel) return portal_passt(f, r) && bruecke_passt(f, r, true, t);
    return true;
}

// The overrides after the tests: terminals, portals and bridge ends are
// entered and left only in line with them.
int32_t ueberschreibe_maske(const FELD& f, int32_t maske, bool schiene, int32_t t) {
    const int32_t typ = static_cast<int32_t>(f.lies(feld_bits::wegtyp));
    const bool eigene_familie = schiene ? typ == t : typ <= 3;
    if (!schiene && f.lies(feld_bits::gebaeude) && ist_lkw_terminal(static_cast<int32_t>(f.geb_typ())) && typ <= 3) {
        constexpr int32_t einfahrt[4] = {1, 2, 4, 8};
        maske = einfahrt[f.geb_typ()];
    }
    if (f.lies(feld_bits::tportal) && eigene_familie) {
        switch (f.lies(feld_bits::teile_diff)) {
            case 1: maske = 4; break;
            case 2: maske = 8; break;
            case 3: maske = 1; break;
            case 4: maske = 2; break;
            default: break;
        }
    }
    if (f.lies(feld_bits::bruecke)) {
        maske = 0;
        const int32_t code = brueckenteil(f);
        const int32_t art = bruecken_wegtyp(f);
        const bool rampe_gilt = schiene ? art == t : art <= 3;
        // A ramp is entered from the side away from its bridge.
        if (const int32_t richtung = bruecken_richtung(f); richtung != 0) {
            if (rampe_gilt) maske = gegenrichtung(richtung);
        } else if (code == 9) {
            maske = RICHTUNG_OST | RICHTUNG_WEST;
        } else if (code == 11) {
            maske = RICHTUNG_NORD | RICHTUNG_SUED;
        }
    }
    return maske;
}

int32_t passierbarkeit(int32_t x, int32_t y, bool schiene, int32_t t) {
    const FELD* c = feld_bei(karte(), x, y);
    if (c == nullptr) return 0;
    int32_t maske = 0;
    for (int32_t i = 0; i < 4; ++i) {
        const RICHTUNG_INFO& d = RICHTUNGEN[i];
        const ZUG_REGEL& r = ZUG_REGELN[i];
        const int32_t nx = x + d.dx, ny = y + d.dy;
        const FELD* nb = feld_bei(karte(), nx, ny);
        if (nb == nullptr) continue;
        const bool ok = schiene
                            ? schiene_passierbar(*c, x, y, r, false, t) && schiene_passierbar(*nb, nx, ny, r, true, t)
                            : strasse_passierbar(*c, r, false) && strasse_passierbar(*nb, r, true);
        if (ok) maske |= d.bit;
    }
    return ueberschreibe_maske(*c, maske, schiene, t);
}

// The piece on a slope or a bridge end, before and after the neighbour rule.
int32_t teil_am_hang(const FELD& f, bool& gefunden) {
    const uint32_t s = f.lies(feld_bits::teile_diff);
    gefunden = true;
    if (s >= 1 && s <= 4) {
        if (f.lies(feld_bits::tportal)) return (s == 1 || s == 3) ? 0 : 1;
        constexpr int32_t rampe[4] = {11, 13, 14, 12};
        return rampe[s - 1];
    }
    // Ways are never laid on other shapes; any fixed piece will do.
    gefunden = s != 0;
    return 0;
}

int32_t bruecken_teil(const FELD& f, int32_t teil) {
    if (!f.lies(feld_bits::brueckenende) || !f.lies(feld_bits::bruecke)) return teil;
    switch (brueckenteil(f)) {
        case 1: return 11;
        case 2: return 14;
        case 3:
        case 4: return 0;
        case 5: return 13;
        case 6: return 12;
        case 7:
        case 8: return 1;
        default: return teil;
    }
}

// The piece of the way cell (x, y): on a slope the slope's, else the piece
// whose exits lead to the neighbours that `verbunden(nachbar_x, nachbar_y,
// richtung)` joins; a bridge end's own piece over either.
template <class VERBUNDEN>
int32_t teil_nach_nachbarn(const FELD* karte, int32_t x, int32_t y, VERBUNDEN verbunden) {
    const FELD* f = feld_bei(karte, x, y);
    if (f == nullptr) return 0;
    bool am_hang = false;
    int32_t teil = teil_am_hang(*f, am_hang);
    if (!am_hang) {
        int32_t maske = 0;
        for (const RICHTUNG_INFO& d : RICHTUNGEN)
            if (verbunden(*f, x + d.dx, y + d.dy, d)) maske |= d.bit;
        teil = stamm_daten->strassenteil_nach_maske[maske];
    }
    return bruecken_teil(*f, teil);
}

}  // namespace

WEGE_NETZ::WEGE_NETZ() : wegpunkte(WEGPUNKTE_MAX), schlange(KARTE_ZELLEN) {}

WEGE_NETZ::~WEGE_NETZ() { loesche_weg(); }

void WEGE_NETZ::loesche_weg() {
    wegliste = nullptr;
    wegpunkte_belegt = 0;
}

void WEGE_NETZ::fuege_wegpunkt_hinzu(int32_t x, int32_t y) {
    // The pool holds one entry per map cell; a route never repeats a cell.
    if (wegpunkte_belegt >= WEGPUNKTE_MAX) return;
    WEGPUNKT& p = wegpunkte[static_cast<size_t>(wegpunkte_belegt++)];
    p.x = static_cast<uint8_t>(x);
    p.y = static_cast<uint8_t>(y);
    p.naechster = wegliste;
    wegliste = &p;
}

int32_t WEGE_NETZ::weglaenge() const {
    int32_t n = 0;
    for (const WEGPUNKT* p = wegliste; p != nullptr; p = p->naechster) ++n;
    return n;
}

void WEGE_NETZ::pruefe_strassenfeld(int32_t x, int32_t y) {
    if (!auf_karte(x, y)) return;
    spiel_daten->wegsuche_feld[feld_index(x, y)] = static_cast<uint8_t>(passierbarkeit(x, y, false, 0));
}

void WEGE_NETZ::pruefe_schienenfeld(int32_t x, int32_t y) {
    if (!auf_karte(x, y)) return;
    spiel_daten->wegsuche_feld[feld_index(x, y)] = static_cast<uint8_t>(passierbarkeit(x, y, true, gewaehlter_wegtyp));
}

int32_t WEGE_NETZ::suche_strassenweg(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return suche_weg(x1, y1, x2, y2, false);
}

int32_t WEGE_NETZ::suche_schienenweg(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return suche_weg(x1, y1, x2, y2, true);
}

int32_t WEGE_NETZ::suche_weg(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool schiene) {
    loesche_weg();
    if (!auf_karte(x1, y1) || !auf_karte(x2, y2)) return 0;
    FELD* k = karte();
    uint8_t* masken = spiel_daten->wegsuche_feld;

    box_xlo = std::max(std::min(x1, x2) - 10, 0);
    box_xhi = std::min(std::max(x1, x2) + 10, 255);
    box_ylo = std::max(std::min(y1, y2) - 10, 0);
    box_yhi = std::min(std::max(y1, y2) + 10, 255);
    for (int32_t x = box_xlo; x < box_xhi; ++x) {
        for (int32_t y = box_ylo; y < box_yhi; ++y) {
            FELD& f = k[feld_index(x, y)];
            if (f.lies(feld_bits::teile_diff) <= 5 &&
                (f.lies(feld_bits::teile_art) != 0 || f.lies(feld_bits::bruecke))) {
                f.setze(feld_bits::laenge, WELLE_OFFEN);
                if (schiene) pruefe_schienenfeld(x, y);
                else pruefe_strassenfeld(x, y);
            } else {
                f.setze(feld_bits::laenge, WELLE_GESPERRT);
                masken[feld_index(x, y)] = 0;
            }
        }
    }

    // The search keeps inside the box: cells beyond it were not prepared,
    // so their masks and wave numbers are left over from earlier searches.
    const auto in_box = [this](int32_t x, int32_t y) {
        return x >= box_xlo && x < box_xhi && y >= box_ylo && y < box_yhi;
    };
    size_t kopf = 0, ende = 0;
    schlange[ende++] = static_cast<uint16_t>(feld_index(x1, y1));
    k[feld_index(x1, y1)].setze(feld_bits::laenge, 1);
    // Wave order N, S, E, W.
    constexpr RICHTUNG_INFO reihenfolge[4] = {NORD, SUED, OST, WEST};
    while (kopf < ende) {
        const int32_t i = schlange[kopf++];
        const int32_t x = i >> 8, y = i & 0xFF;
        const uint32_t w = k[i].lies(feld_bits::laenge);
        const uint32_t naechste = (w >= WELLE_MAX) ? 1 : w + 1;
        if (x == x2 && y == y2) {
            if (verfolge_wellen_zurueck(x1, y1, x2, y2, static_cast<int32_t>(w))) return 1;
            loesche_weg();
            return 0;
        }
        const uint8_t m = masken[i];
        for (const RICHTUNG_INFO& d : reihenfolge) {
            if (!(m & d.bit)) continue;
            const int32_t nx = x + d.dx, ny = y + d.dy;
            if (!in_box(nx, ny)) continue;
            FELD& nf = k[feld_index(nx, ny)];
            if (nf.lies(feld_bits::laenge) != WELLE_OFFEN) continue;
            nf.setze(feld_bits::laenge, naechste);
            if (ende < schlange.size()) schlange[ende++] = static_cast<uint16_t>(feld_index(nx, ny));
        }
    }
    return 0;
}

int32_t WEGE_NETZ::verfolge_wellen_zurueck(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t welle) {
    loesche_weg();
    const FELD* k = karte();
    const uint8_t* masken = spiel_daten->wegsuche_feld;
    int32_t x = x2, y = y2;
    int32_t w = welle;
    // Backtrack order E, W, S, N.
    constexpr RICHTUNG_INFO reihenfolge[4] = {OST, WEST, SUED, NORD};
    while (x != x1 || y != y1) {
        fuege_wegpunkt_hinzu(x, y);
        int32_t gesucht = w - 1;
        if (w <= 1) {
            gesucht = static_cast<int32_t>(WELLE_MAX);
            w = static_cast<int32_t>(WELLE_MAX) + 1;
        }
        const uint8_t m = masken[feld_index(x, y)];
        bool gefunden = false;
        for (const RICHTUNG_INFO& d : reihenfolge) {
            if (!(m & d.bit)) continue;
            const int32_t nx = x + d.dx, ny = y + d.dy;
            const FELD* nf = feld_bei(k, nx, ny);
            if (nf == nullptr || static_cast<int32_t>(nf->lies(feld_bits::laenge)) != gesucht) continue;
            x = nx;
            y = ny;
            --w;
            gefunden = true;
            break;
        }
        // The map does not change during a backtrack, so a cell with no way
        // down stays stuck: report no route rather than a broken one.
        if (!gefunden) {
            loesche_weg();
            return 0;
        }
    }
    return 1;
}

int32_t WEGE_NETZ::berechne_strassenteil(int32_t x, int32_t y) const {
    const FELD* k = karte();
    return teil_nach_nachbarn(k, x, y, [k](const FELD&, int32_t nx, int32_t ny, const RICHTUNG_INFO&) {
        return ist_strassenfeld(k, nx, ny);
    });
}

int32_t WEGE_NETZ::berechne_schienenteil(int32_t x, int32_t y) const {
    const FELD* k = karte();
    return teil_nach_nachbarn(k, x, y, [k](const FELD& f, int32_t nx, int32_t ny, const RICHTUNG_INFO& d) {
        const uint32_t eigen = f.lies(feld_bits::wegtyp);
        const FELD* n = feld_bei(k, nx, ny);
        if (n == nullptr) return false;
        const uint32_t typ = n->lies(feld_bits::wegtyp);
        const uint32_t nteil = n->lies(feld_bits::wegteil);
        const bool schienenartig = typ >= WEGTYP_SCHIENE || ist_bahnuebergang(nteil);
        // A crossing's rail runs north-south on piece 17, east-west on 16.
        const uint32_t kreuzung_zu_mir = (d.bit == 1 || d.bit == 4) ? 17 : 16;
        bool zaehlt = (schienenartig && typ == eigen) ||
                      (eigen == WEGTYP_SCHIENE && ist_strassenart(static_cast<int32_t>(typ)) &&
                       nteil == kreuzung_zu_mir);
        if (zaehlt && n->lies(feld_bits::tportal)) {
            const uint32_t zugewandt = static_cast<uint32_t>(richtungs_index(d.bit) + 1);
            zaehlt = n->lies(feld_bits::teile_diff) == zugewandt;
        }
        return zaehlt;
    });
}

int32_t WEGE_NETZ::pruefe_wegteile_verbunden(int32_t d, int32_t a, int32_t b) const {
    if (a < 0 || a > 16 || b < 0 || b > 16) return 0;
    int32_t gegen = 0;
    switch (d) {
        case 1: gegen = 4; break;
        case 2: gegen = 8; break;
        case 4: gegen = 1; break;
        case 8: gegen = 2; break;
        default: return 0;
    }
    const uint8_t* ausgaenge = stamm_daten->wegteil_ausgaenge;
    return ((ausgaenge[a] & d) && (ausgaenge[b] & gegen)) ? 1 : 0;
}

int32_t WEGE_NETZ::hole_terminalart(uint8_t x, uint8_t y) const {
    if (stadthaus_id(karte(), x, y) >= 1) return 0;
    const int32_t t = bau_regeln->hole_gebaeudetyp(x, y);
    if (ist_lkw_terminal(t)) return 1;
    if (ist_bahnsteig(t)) return 4;
    if (ist_bahnterminal(t)) return 5;
    return 0;
}

void WEGE_NETZ::setze_wegtyp(int32_t n) { gewaehlter_wegtyp = static_cast<uint8_t>((n % 256 + 256) % 256 + 1); }

void WEGE_NETZ::setze_schienentyp(int32_t n) { setze_wegtyp(n); }
