// The truck's move step in the middle of a cell: tunnel and bridge flags,
// junction ports, arrival count, dead ends, lanes, the move itself and the
// way out of a junction by the route, and turning on the spot.
#include "app/spiel_daten.h"
#include "tracks/wege_netz.h"
#include "vehicles/fahrzeug_felder.h"
#include "vehicles/lkw.h"
#include "vehicles/lkw_feld.h"

#include <algorithm>

using namespace lkw_feld;

void LKW::warte(int32_t frames, int32_t t0, int32_t b0) {
    schritt = 15;
    wartezeit = frames;
    starte_neu();
    im_tunnel = t0;
    auf_bruecke = b0;
}

void LKW::wende_auf_feld(int32_t nx, int32_t ny, int32_t e, int32_t t0, int32_t b0) {
    FELD* c = zelle(x, y);
    const FELD* n = zelle(nx, ny);
    const int32_t n_aus = n != nullptr ? static_cast<int32_t>(n->lies(feld_bits::richtung)) : 0;
    const int32_t l = fahrspur(nx, ny, n_aus & ~e);
    const bool l_belegt = n != nullptr && l > 0 && (static_cast<int32_t>(n->lies(feld_bits::belegt)) & l) != 0 &&
                          im_tunnel == 0 && auf_bruecke == 0 && n->lies(feld_bits::knoten) == 0;
    // A truck does not turn about in a terminal's bay: it is re-seated there when it leaves.
    if (c == nullptr || l_belegt || terminalart(x, y) == 1) {
        tempo_modell = std::min(tempo_modell, FAHRZEUG::hole_tempo_modell_auf_spur(nx, ny, l));
        warte(32, t0, b0);
        return;
    }
    const bool portal = c->lies(feld_bits::tportal) != 0;
    const uint8_t neu = static_cast<uint8_t>(((fahrtrichtung_neu & 0xF) << 4) | (fahrtrichtung_neu >> 4));
    // The lane across the road. A truck that holds no lane (one bought away
    // from a terminal's bay) takes the lane its new heading runs in: "the
    // other lane" of none would be both.
    const int32_t gegen = neu >> 4;
    const int32_t andere = (spur == 1 || spur == 2) ? 3 - spur : (gegen == 1 || gegen == 8 ? 2 : 1);
    const int32_t neue_spur = fahrspur(x, y, neu >> 4);
    if (portal) {
        if (andere >= 1 && andere <= 2 && tunnelspur_belegt(x, y, andere) > 0) {
            warte(32, t0, b0);
            return;
        }
        setze_tunnelspur(*c, spur, false);
        fahrtrichtung = fahrtrichtung_neu = neu;
        spur = static_cast<uint8_t>(neue_spur >= 1 ? neue_spur : andere);
        setze_tunnelspur(*c, spur, true);
    } else if (ist_kreuzung(x, y) && b0 == 0) {
        // On a junction the count stands for the truck whatever its lane.
        fahrtrichtung = fahrtrichtung_neu = neu;
        if (neue_spur >= 1) spur = static_cast<uint8_t>(neue_spur);
    } else if (b0 == 1 && ist_spannfeld(*c)) {
        if ((brueckenspuren(*c) & andere) != 0) {
            warte(32, t0, b0);
            return;
        }
        setze_brueckenspur(*c, spur, false);
        fahrtrichtung = fahrtrichtung_neu = neu;
        spur = static_cast<uint8_t>(andere);
        setze_brueckenspur(*c, spur, true);
    } else {
        const uint32_t belegt = c->lies(feld_bits::belegt);
        if (andere >= 1 && andere <= 2 && (belegt & static_cast<uint32_t>(andere)) != 0) {
            warte(32, t0, b0);
            return;
        }
        fahrtrichtung = fahrtrichtung_neu = neu;
        spur = static_cast<uint8_t>(neue_spur >= 1 ? neue_spur : andere);
        c->setze(feld_bits::belegt, (belegt & ~3u) | spur);
    }
    starte_neu();
    im_tunnel = portal ? 1 : t0;
    auf_bruecke = c->lies(feld_bits::brueckenende) ? 1 : b0;
}

// What one move from the middle of a cell into the next knows about the
// two cells; the steps of `fahre_feld` read and fill it in turn.
struct LKW::FELD_SCHRITT {
    int32_t richtung = 0;  // the heading, an exit bit
    int32_t zurueck = 0;   // the way back from the cell ahead into this one
    int32_t port = -1;     // the entry port of the cell ahead, 0..3
    int32_t vorn_x = 0, vorn_y = 0;
    FELD* hier = nullptr;
    FELD* vorn = nullptr;
    int32_t tunnel_vorher = 0, bruecke_vorher = 0;  // the flags before the move
    bool hier_spann = false, vorn_spann = false;    // a bridge span cell
    bool vorn_portal = false;
    int32_t hier_aus = 0, vorn_aus = 0;  // the cells' exits
    int32_t vorn_knoten = 0;             // the node ahead, 0 none
    bool vorn_kreuzung = false;          // a junction, not a terminal's node
    bool frei_von_bauwerk = false;       // neither in a tunnel nor on a bridge
    int32_t neue_richtung = 0;           // the way on from the cell ahead
    int32_t neue_spur = 0;               // its lane there, 0 by the way on
    int32_t aus_port = -1;               // the way out of the junction ahead
};

void LKW::fahre_feld() {
    FELD_SCHRITT s;
    s.richtung = fahrtrichtung_neu >> 4;
    s.zurueck = gegenteil(s.richtung);
    const int32_t e = s.zurueck;
    s.port = e == 1 ? 0 : e == 2 ? 1 : e == 4 ? 2 : e == 8 ? 3 : -1;
    s.vorn_x = x + dx_von(s.richtung);
    s.vorn_y = y + dy_von(s.richtung);
    s.hier = zelle(x, y);
    s.vorn = zelle(s.vorn_x, s.vorn_y);
    s.tunnel_vorher = im_tunnel;
    s.bruecke_vorher = auf_bruecke;
    if (s.hier == nullptr || s.port < 0) {
        warte(32, s.tunnel_vorher, s.bruecke_vorher);
        return;
    }
    if (s.vorn == nullptr) {
        // The map's edge is a dead end like any other.
        schritt = 16;
        wende_auf_feld(x, y, e, s.tunnel_vorher, s.bruecke_vorher);
        return;
    }
    s.hier_spann = ist_spannfeld(*s.hier);
    s.vorn_spann = ist_spannfeld(*s.vorn);
    s.vorn_portal = s.vorn->lies(feld_bits::tportal) != 0;
    s.hier_aus = static_cast<int32_t>(s.hier->lies(feld_bits::richtung));
    s.vorn_aus = static_cast<int32_t>(s.vorn->lies(feld_bits::richtung));

    setze_bauwerk_flags(s);
    if (!knoten_vorn_frei(s) || !route_steht(s)) return;
    schritt = 16;
    if (!waehle_weg_vorn(s) || !waehle_kreuzungsausfahrt(s)) return;
    zaehle_ankunft(s);
    ziehe_vor(s);
}

// 1. Tunnel and bridge flags for the cell ahead.
void LKW::setze_bauwerk_flags(FELD_SCHRITT& s) {
    if (s.vorn_portal) {
        im_tunnel ^= 1;
        if (im_tunnel == 1 && s.hier_aus == s.zurueck) im_tunnel = 0;
    }
    if (s.vorn->lies(feld_bits::brueckenende) && !s.hier_spann && im_tunnel == 0) auf_bruecke = 1;
    if (s.hier->lies(feld_bits::brueckenende) && !s.vorn_spann && (im_tunnel == 0 || s.tunnel_vorher == 0))
        auf_bruecke = 0;
    s.frei_von_bauwerk = im_tunnel == 0 && auf_bruecke == 0;
}

// 2. A junction ahead whose entry port is held by a vehicle inside it.
bool LKW::knoten_vorn_frei(FELD_SCHRITT& s) {
    s.vorn_knoten = s.vorn->lies(feld_bits::knoten) ? static_cast<int32_t>(s.vorn->knotennummer()) : 0;
    s.vorn_kreuzung = s.vorn_knoten != 0 && terminalart(s.vorn_x, s.vorn_y) == 0;
    if (s.frei_von_bauwerk && s.vorn_knoten != 0 && wege_netz != nullptr) {
        const NETZ_KNOTEN* k = wege_netz->hole_knoten(s.vorn_knoten);
        if (k != nullptr && k->anschluss_belegt[s.port] > 0) {
            warte(32, s.tunnel_vorher, s.bruecke_vorher);
            return false;
        }
    }
    return true;
}

// 3. No route at the stop served last, or a changed timetable: choose again.
bool LKW::route_steht(const FELD_SCHRITT& s) {
    if (route.vorne() != nullptr) return true;
    const bool am_letzten_halt = terminalart(x, y) == 1 && letzter_halt >= 0 && letzter_halt < FAHRPLAN_HALTE &&
                                 halte[letzter_halt].beginnt_bei(x, y);
    if ((fahrplan_geaendert == 0 && am_letzten_halt) || fahrplan_geaendert == 1) {
        halt = letzter_halt;
        schritt = 15;
        waehle_naechstes_ziel();
        im_tunnel = s.tunnel_vorher;
        auf_bruecke = s.bruecke_vorher;
        return false;
    }
    return true;
}

bool LKW::ist_haltterminal(int32_t cx, int32_t cy) const {
    const int32_t ziel = halt_objekt(halt >= 0 && halt < FAHRPLAN_HALTE ? halt : 0);
    return ziel != -1 && ziel != KEIN_FELD && belegungsnummer(spiel_daten->karte, cx, cy) == ziel;
}

bool LKW::steht_am_halt(int32_t k) const {
    const int32_t ziel = halt_objekt(k);
    return terminalart(x, y) == 1 && ziel > 0 && belegungsnummer(spiel_daten->karte, x, y) == ziel;
}

// 4. The arrival count follows the terminal cells the truck moves into.
// It is counted only once the way in is free: a truck held back by a taken
// bay, or turned before it, has not arrived, and would otherwise serve its
// stop on the road where it waits.
void LKW::zaehle_ankunft(const FELD_SCHRITT& s) {
    if (terminalart(s.vorn_x, s.vorn_y) != 1) return;
    if (ist_haltterminal(s.vorn_x, s.vorn_y)) angekommen += 1;
    else angekommen = 0;
}

// A truck at the closed end of a bay where it has not stopped: it rolled
// in for a stop that an "OK" changed on the way, or following the road
// without a route. It cannot turn there, and waiting would keep it there
// for good: in the bay of the stop it heads for it stops now, in any other
// it takes up its timetable as it stands and is turned to the way out with
// its route to that stop.
void LKW::verlasse_fremde_bucht(const FELD_SCHRITT& s) {
    im_tunnel = s.tunnel_vorher;
    auf_bruecke = s.bruecke_vorher;
    schritt = 15;
    if (ist_haltterminal(x, y)) {
        angekommen = 1;
        return;
    }
    fahrplan_geaendert = 0;
    fahre_zum_halt();
    // Without a way to that stop it leaves all the same, following the road.
    if (route.vorne() == nullptr) setze_auf_feld();
}

void LKW::wende_vor(const FELD_SCHRITT& s) {
    im_tunnel = s.tunnel_vorher;
    auf_bruecke = s.bruecke_vorher;
    wende_auf_feld(s.vorn_x, s.vorn_y, s.zurueck, s.tunnel_vorher, s.bruecke_vorher);
}

// 5. and 6. The way on from the cell ahead and the lane there; false when
// the truck turned or waits instead.
bool LKW::waehle_weg_vorn(FELD_SCHRITT& s) {
    const int32_t d = s.richtung, e = s.zurueck;
    const int32_t nx = s.vorn_x, ny = s.vorn_y;
    const FELD& n = *s.vorn;
    const int32_t t0 = s.tunnel_vorher, b0 = s.bruecke_vorher;

    // 5a. Where the road does not lead on, the truck turns.
    const bool von_aussen = !(n.lies(feld_bits::tunnel) && im_tunnel == 1) && !(s.vorn_spann && auf_bruecke == 1);
    if (von_aussen && s.hier_aus == e && terminalart(x, y) == 1) {
        verlasse_fremde_bucht(s);
        return false;
    }
    if (von_aussen && (s.vorn_aus == 0 || (s.vorn_aus & e) == 0 || s.hier_aus == e)) {
        wende_vor(s);
        return false;
    }

    s.neue_richtung = s.vorn_aus & ~e;
    if (von_aussen && s.vorn_aus == e && terminalart(nx, ny) == 0 && s.vorn_knoten == 0) {
        // 5b. Into a dead end: straight on, by the piece's own exits.
        s.neue_spur = fahrspur(nx, ny, d);
        if (s.neue_spur > 0 && (static_cast<int32_t>(n.lies(feld_bits::belegt)) & s.neue_spur) != 0 &&
            s.frei_von_bauwerk) {
            tempo_modell = std::min(tempo_modell, FAHRZEUG::hole_tempo_modell_auf_spur(nx, ny, s.neue_spur));
            warte(32, t0, b0);
            return false;
        }
        const int32_t stueck = wege_netz != nullptr ? wege_netz->hole_ausfahrten(nx, ny, 1) : 0;
        s.neue_richtung = stueck & ~e;
        if (s.neue_richtung == 0) s.neue_richtung = d;
        return true;
    }

    // 5c. The lane the truck will take in the cell ahead, and whether it is free.
    int32_t spur_vorn = 0;
    bool belegt = false;
    bool spann_auf_bruecke = false;
    bool im_tunnel_weiter = false;
    if (s.vorn_spann && auf_bruecke == 1) {
        const int32_t r = spannrichtung(n);
        spur_vorn = ((e == 2 && r == 11) || (e == 4 && r != 11)) ? 2 : 1;
        belegt = (brueckenspuren(n) & spur_vorn) != 0;
        spann_auf_bruecke = true;
    } else if (im_tunnel == 1 || (t0 == 1 && s.vorn_portal)) {
        spur_vorn = (s.vorn_portal && (t0 == 0 || s.hier->lies(feld_bits::tportal))) ? fahrspur(nx, ny, s.vorn_aus & ~e)
                                                                                     : spur;
        belegt = spur_vorn > 0 && tunnelspur_belegt(nx, ny, spur_vorn) > 0;
        im_tunnel_weiter = !s.vorn_portal;
    } else if (terminalart(nx, ny) == 1) {
        // A bay holds one truck whatever its lane.
        spur_vorn = fahrspur(nx, ny, s.vorn_aus & ~e);
        belegt = n.lies(feld_bits::belegt) != 0;
    } else {
        spur_vorn = fahrspur(nx, ny, s.vorn_aus & ~e);
        belegt = spur_vorn > 0 && (static_cast<int32_t>(n.lies(feld_bits::belegt)) & spur_vorn) != 0 &&
                 im_tunnel == 0 && (auf_bruecke == 0 || n.lies(feld_bits::brueckenende)) && s.vorn_knoten == 0;
    }
    // 6. Blocked: the truck takes over the speed of the one in front.
    if (belegt) {
        tempo_modell = std::min(tempo_modell, FAHRZEUG::hole_tempo_modell_auf_spur(nx, ny, spur_vorn));
        warte(8, t0, b0);
        return false;
    }
    if (spann_auf_bruecke || im_tunnel_weiter) {
        s.neue_richtung = d;
        s.neue_spur = spann_auf_bruecke ? spur_vorn : spur;
    }
    return true;
}

// The way out of a junction is chosen before the truck enters it, so a
// truck held back by a full bay beyond it waits outside, not on the
// junction. False when the truck turned or waits instead.
bool LKW::waehle_kreuzungsausfahrt(FELD_SCHRITT& s) {
    if (!s.vorn_kreuzung || !s.frei_von_bauwerk) return true;
    const int32_t nx = s.vorn_x, ny = s.vorn_y;
    tempo_modell = modell;
    if (angekommen != 0) {
        // A truck counting its way into a bay does not ask its route here;
        // it leaves the junction by the first way on.
        for (int32_t q = 0; q < 4 && s.aus_port < 0; ++q)
            if ((s.neue_richtung & (1 << q)) != 0) s.aus_port = q;
        return true;
    }
    int32_t k = 0, q = 0;
    if (route.hole_vorne(k, q) != 1 || k != s.vorn_knoten) {
        route.fuege_vorne_ein(s.vorn_knoten, 0);
        knoten_x = nx;
        knoten_y = ny;
        berechne_route();
    }
    if (route.hole_vorne(k, q) != 1) {
        // Nowhere to go from here: turn and follow the road back.
        wende_vor(s);
        return false;
    }
    const NETZ_KNOTEN* knoten = wege_netz != nullptr ? wege_netz->hole_knoten(s.vorn_knoten) : nullptr;
    if (q < 0 || q > 3 || knoten == nullptr || knoten->nachbar[q] == 0) {
        knoten_x = nx;
        knoten_y = ny;
        route.loesche_alle();
        route.fuege_vorne_ein(k, -1);
        berechne_route();
        if (route.hole_vorne(k, q) != 1 || k != s.vorn_knoten || q < 0 || q > 3) {
            wende_vor(s);
            return false;
        }
    }
    const int32_t aus = 1 << q;
    const int32_t bx = nx + dx_von(aus), by = ny + dy_von(aus);
    if (terminalart(bx, by) == 1 && lies(bx, by, feld_bits::belegt) > 0) {
        warte(32, s.tunnel_vorher, s.bruecke_vorher);
        return false;
    }
    if (aus == s.zurueck) {
        wende_vor(s);
        return false;
    }
    route.entnehme_vorne(k, q);
    s.aus_port = q;
    return true;
}

// 7. The move: the cell left is given back, the new one taken.
void LKW::ziehe_vor(FELD_SCHRITT& s) {
    // A bay or any cell without a way on: the truck keeps its heading while
    // it rolls in, so it is drawn the way it came.
    if (s.neue_richtung == 0) s.neue_richtung = s.richtung;
    gib_feld_frei(x, y, s.tunnel_vorher, s.bruecke_vorher);
    vorher_x = x;
    vorher_y = y;
    x = static_cast<uint8_t>(s.vorn_x);
    y = static_cast<uint8_t>(s.vorn_y);
    FAHRZEUG_FELDER::melde_feld(*this);
    if (s.aus_port >= 0) {
        const int32_t aus = 1 << s.aus_port;
        fahrtrichtung_neu = static_cast<uint8_t>((aus << 4) | s.zurueck);
        spur = (aus == 1 || aus == 8) ? 2 : 1;
        const uint32_t zahl = s.vorn->lies(feld_bits::belegt);
        if (zahl < 3) s.vorn->setze(feld_bits::belegt, zahl + 1);
        belege_ports(s.vorn_knoten, s.aus_port);
        knotenport = s.aus_port;
        letzter_knoten = s.vorn_knoten;
        return;
    }
    fahrtrichtung_neu = static_cast<uint8_t>(((s.neue_richtung & 0xF) << 4) | s.zurueck);
    if (s.neue_spur == 0) s.neue_spur = fahrspur(s.vorn_x, s.vorn_y, s.neue_richtung);
    if (s.neue_spur >= 1 && s.neue_spur <= 2) spur = static_cast<uint8_t>(s.neue_spur);
    belege_feld(s.vorn_x, s.vorn_y);
}
