// The train's move step in the middle of a cell: tunnel and bridge flags,
// a blocked cell ahead, the route through junctions with the port it
// leaves by reserved, the run along the target platform row, re-planning
// when the route is lost, and the move onto the cell ahead.
#include "app/spiel_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "landscape/bau_regeln.h"
#include "tracks/wege_netz.h"
#include "vehicles/lkw_feld.h"
#include "vehicles/waggon.h"
#include "vehicles/zug.h"

using namespace lkw_feld;

namespace {

int32_t gleisr(int32_t x, int32_t y) {
    const int32_t g = lies(x, y, feld_bits::gleisr);
    return g < 0 ? 0 : g;
}
bool hat(int32_t x, int32_t y, FELD_BITS b) { return lies(x, y, b) == 1; }

NETZ_KNOTEN* knoten(int32_t id) { return wege_netz != nullptr ? wege_netz->hole_knoten(id) : nullptr; }

// 1 when port p of node id is held by a train.
bool reserviert(int32_t id, int32_t p) {
    const NETZ_KNOTEN* k = knoten(id);
    return k != nullptr && p >= 0 && p <= 3 && k->anschluss_belegt[p] != 0;
}
bool ohne_nachbar(int32_t id, int32_t p) {
    const NETZ_KNOTEN* k = knoten(id);
    return k == nullptr || p < 0 || p > 3 || k->nachbar[p] == 0;
}

// Whether a platform cell lies in a row along y (else along x).
bool reihe_entlang_y(int32_t x, int32_t y) { return bau_regeln != nullptr && bau_regeln->hole_gebaeudetyp(x, y) == 4; }

}  // namespace

void ZUG::halte_an() {
    wartezeit = 32;
    schritt = 15;
    schritte = 1;
    tempo_aktuell = 1;
    anfahrzaehler = 0;
}

void ZUG::ziehe_auf(int32_t cx, int32_t cy, int32_t aus, int32_t zurueck) {
    // The cell left last is given back when the locomotive marked it. Asked
    // by the flags of this step, a train entering a tunnel or a bridge would
    // keep the two plain cells behind it marked for good. A wagon still on
    // it keeps it marked until the last wagon leaves it, another train on
    // it until that train leaves.
    if (vorher_markiert && !(vorher_x == cx && vorher_y == cy) && !waggon_haelt(vorher_x, vorher_y, nullptr))
        gib_feld_zurueck(vorher_x, vorher_y);
    vorher_x = x;
    vorher_y = y;
    x = static_cast<uint8_t>(cx);
    y = static_cast<uint8_t>(cy);
    abfahrt = 0;
    vorher_markiert = feld_markiert;
    feld_markiert = im_tunnel == 0 && auf_bruecke == 0 && !hat(cx, cy, feld_bits::tportal) &&
                    !hat(cx, cy, feld_bits::brueckenende);
    if (feld_markiert)
        if (FELD* f = zelle(cx, cy)) f->setze(feld_bits::belegt, 3);
    fahrtrichtung_neu = static_cast<uint8_t>(((aus & 0xF) << 4) | (zurueck & 0xF));
}

int32_t ZUG::kreuzung(int32_t cx, int32_t cy, int32_t n, int32_t pb, int32_t b, bool neu_geplant) {
    const int32_t c_typ = bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(cx, cy) : KEIN_FELD;
    if (fahrplan_geaendert == 1 && c_typ == KEIN_FELD) {
        // The timetable was edited on the way: plan anew from this junction
        // once; when the new plan finds nothing or leads back, the old
        // route is taken up again.
        PUNKT_LISTE alte_route;
        alte_route.tausche(route);
        route.fuege_vorne_ein(n, 0);
        berechne_route_direkt();
        int32_t m = 0, p = 0;
        if (route.hole_vorne(m, p) == 1 && p != pb) fahrplan_geaendert = 0;
        else route.tausche(alte_route);
    } else if (fahrplan_geaendert == 1 && ist_bahnsteig(c_typ)) {
        // Edited while heading for this platform: the train runs straight
        // on along the row. Entering the row at its end, its destination
        // becomes the row's far end, and it leaves this cell through the
        // port straight on, taken by the normal pass below.
        int32_t m = 0, p = 0;
        const GEBAEUDE* g = gebaeude_tabelle != nullptr
                                ? gebaeude_tabelle->hole(belegungsnummer(spiel_daten->karte, cx, cy))
                                : nullptr;
        if (g != nullptr && route.hole_vorne(m, p) == 1 && m == n && p == -1) {
            const int32_t d = gegenteil(b);
            // The row runs four cells on from the building's corner; the
            // end a train meets first depends on its heading.
            const bool entlang_y = c_typ == 4;
            const int32_t ecke = entlang_y ? g->y : g->x;
            const int32_t anfang = (d == RICHTUNG_SUED || d == RICHTUNG_OST) ? ecke : ecke + 3;
            if ((entlang_y ? cy : cx) != anfang) {
                // The row's far end, where its route ends. At the end of a
                // line it would stand here for good, and past it it would
                // go wherever that route's end left it: it comes to this
                // cell from rest, as to the end of a line, and gives up its
                // route, so that at its next step it takes up its timetable
                // as it stands, as a train on a platform does after an
                // edit, turned to the other end when its way leads back.
                ziehe_auf(cx, cy, d, b);
                route.loesche_alle();
                schritte = 1;
                tempo_aktuell = 1;
                anfahrzaehler = 0;
                return 1;
            }
            const int32_t fern = knotennummer(cx + 3 * dx_von(d), cy + 3 * dy_von(d));
            route.loesche_alle();
            route.fuege_vorne_ein(fern, -1);
            route.fuege_vorne_ein(n, anschluss_von_richtung(d));
        }
    }
    for (int32_t runde = 0; runde < 8; ++runde) {
        int32_t m = 0, p = 0;
        route.hole_vorne(m, p);
        if (m != n) {
            // The train has left its route: plan again from this junction.
            route.fuege_vorne_ein(n, 0);
            knoten_x = cx;
            knoten_y = cy;
            berechne_route_direkt();
            if (route.anzahl() == 0) {
                halte_an();
                return 1;
            }
            continue;
        }
        if (reserviert(m, p) || ohne_nachbar(m, p) || p == pb) {
            knoten_x = cx;
            knoten_y = cy;
            route.fuege_vorne_ein(n, -1);
            berechne_route();
            if (route.anzahl() == 0) {
                if (reserviert(m, p)) {
                    route.fuege_vorne_ein(m, p);
                    setze_blockiert(1);
                    if (pruefe_blockade() == 1) {
                        schritt = 15;
                        wende();
                        return 1;
                    }
                    route.loesche_alle();
                }
                if (p == pb) {
                    schritt = 15;
                    wende();
                } else {
                    halte_an();
                }
                return 1;
            }
            int32_t m2 = 0, p2 = 0;
            route.hole_vorne(m2, p2);
            if (p2 == pb) {
                schritt = 15;
                wende();
                return 1;
            }
        }
        route.entnehme_vorne(m, p);
        if (p < 0 || p > 3) {
            halte_an();
            return 1;
        }
        ziehe_auf(cx, cy, 1 << p, b);
        if (wege_netz != nullptr) wege_netz->belege_anschluss(m, 1 << p);
        letzter_knoten = m;
        knotenport = b;
        if (neu_geplant) im_tunnel = auf_bruecke = 0;
        return 0;
    }
    halte_an();
    return 1;
}

// What the move step knows of the cell it leaves and the cell ahead.
struct ZUG::FELD_SCHRITT {
    int32_t richtung = 0;       // the heading, an exit bit
    int32_t zurueck = 0;        // the way back from the cell ahead into this one
    int32_t port_zurueck = -1;  // that way as a port of the cell ahead
    int32_t vorn_x = 0, vorn_y = 0;
    int32_t vorn_knoten = 0;                        // the node ahead, 0 none
    int32_t tunnel_vorher = 0, bruecke_vorher = 0;  // the flags before the move
    int32_t start_x = 0, start_y = 0;
    bool start_knoten = false;  // the cell left holds a node
    bool neu_geplant = false;   // the route was planned in this step
    // The cell ahead, read once the flags are settled.
    int32_t gleise = 0;  // its rails
    bool vorn_tunnel = false, vorn_bruecke = false;
    bool gezogen = false;  // the locomotive has moved onto it
};

void ZUG::fahre_feld() {
    fahre_feld_regeln();
    nimm_gehaltene_felder();
}

void ZUG::fahre_feld_regeln() {
    FELD_SCHRITT s;
    s.richtung = fahrtrichtung >> 4;
    s.zurueck = gegenteil(s.richtung);
    s.port_zurueck = anschluss_von_richtung(s.zurueck);
    s.vorn_x = x + dx_von(s.richtung);
    s.vorn_y = y + dy_von(s.richtung);
    s.tunnel_vorher = im_tunnel;
    s.bruecke_vorher = auf_bruecke;
    s.start_x = x;
    s.start_y = y;
    s.start_knoten = hat(x, y, feld_bits::knoten);
    if (!auf_karte(s.vorn_x, s.vorn_y)) {
        halte_an();
        return;
    }
    s.vorn_knoten = knotennummer(s.vorn_x, s.vorn_y);

    setze_bauwerk_flags(s);
    if (!vorn_frei(s)) return;
    finde_route_nach_wende(s);
    if (!plane_ohne_route(s)) return;
    if (!nimm_geaenderten_fahrplan()) return;
    zaehle_ankunft(s);
    s.gleise = gleisr(s.vorn_x, s.vorn_y);
    s.vorn_tunnel = hat(s.vorn_x, s.vorn_y, feld_bits::tunnel);
    s.vorn_bruecke = hat(s.vorn_x, s.vorn_y, feld_bits::bruecke);
    if (!fahre_bis_bauwerk(s)) return;
    if (!ziehe_weiter(s)) return;
    verlasse_knotenfeld(s);
}

// 1. The tunnel and bridge flags for the cell ahead.
void ZUG::setze_bauwerk_flags(const FELD_SCHRITT& s) {
    const int32_t cx = s.vorn_x, cy = s.vorn_y;
    if (hat(cx, cy, feld_bits::tportal)) im_tunnel ^= 1;
    if (hat(cx, cy, feld_bits::brueckenende) && !hat(x, y, feld_bits::bruecke) && im_tunnel == 0) auf_bruecke = 1;
    if (hat(x, y, feld_bits::brueckenende) && !hat(cx, cy, feld_bits::bruecke) &&
        (im_tunnel == 0 || s.tunnel_vorher == 0))
        auf_bruecke = 0;
}

// 2. A vehicle on the cell ahead: the train turns if it is blocked for good,
// or waits.
bool ZUG::vorn_frei(const FELD_SCHRITT& s) {
    if (lies(s.vorn_x, s.vorn_y, feld_bits::belegt) == 0 || im_tunnel != 0 || auf_bruecke != 0) return true;
    setze_blockiert(1);
    if (pruefe_blockade() == 1) {
        schritt = 15;
        wende();
        return false;
    }
    halte_an();
    return false;
}

// 3. The route lost in a reversal is planned again from the node ahead:
// straight on first, then any way but back; without one the train heads
// for the stop it came from.
void ZUG::finde_route_nach_wende(const FELD_SCHRITT& s) {
    const int32_t n = s.vorn_knoten;
    if (wendezaehler != 3 || route.anzahl() != 0 || n <= 0) return;
    route.fuege_vorne_ein(n, 0);
    berechne_route_direkt();
    int32_t m = 0, p = 0;
    if (route.anzahl() == 0 || (route.hole_vorne(m, p) == 1 && p == s.port_zurueck)) {
        route.loesche_alle();
        route.fuege_vorne_ein(n, -1);
        berechne_route();
    }
    if (route.anzahl() == 0) {
        if (!auf_bahnsteig_von(x, y, letzter_halt)) halt = letzter_halt;
        route.fuege_vorne_ein(n, 0);
        wendezaehler = 2;
        berechne_route_direkt();
    } else {
        wendezaehler = 0;
    }
}

// 4. No route: planned at the junction it was heading for; on a platform of
// its stop the train takes the next stop and waits.
bool ZUG::plane_ohne_route(FELD_SCHRITT& s) {
    if (route.anzahl() != 0 || fahrplan_geaendert != 0 || wendezaehler != 0) return true;
    const int32_t n = s.vorn_knoten;
    const bool am_knotenpunkt = s.vorn_x == knoten_x && s.vorn_y == knoten_y;
    if (terminalart(x, y) != 4) {
        if (am_knotenpunkt) {
            if (n == 0 && (gleisr(s.vorn_x, s.vorn_y) & s.zurueck) != 0) {
                route.fuege_vorne_ein(0, -1);
            } else if (n > 0) {
                route.fuege_vorne_ein(n, -1);
                berechne_route();
                if (route.anzahl() == 0) {
                    route.fuege_vorne_ein(knotennummer(knoten_x, knoten_y), -1);
                    berechne_route_direkt();
                }
            }
            s.neu_geplant = true;
        }
    } else if (auf_bahnsteig_von(x, y, letzter_halt) || auf_bahnsteig_von(x, y, halt)) {
        if (auf_bahnsteig_von(x, y, letzter_halt)) halt = letzter_halt;
        schritt = 15;
        waehle_naechstes_ziel();
        halte_an();
        im_tunnel = auf_bruecke = 0;
        return false;
    } else if (am_knotenpunkt && n > 0) {
        route.fuege_vorne_ein(n, -1);
        berechne_route();
        if (route.anzahl() == 0) {
            halte_an();
            return false;
        }
        s.neu_geplant = true;
    }
    return true;
}

// 5. The timetable changed while the train stood on a platform. One that
// has stood there since it served the stop sets off with the route to its
// old next stop, which would take it past the new one or onto a platform
// where it does not stop: it chooses again as it sets off.
bool ZUG::nimm_geaenderten_fahrplan() {
    if (fahrplan_geaendert != 1 || terminalart(x, y) != 4) return true;
    if (route.anzahl() == 0) {
        halt = letzter_halt;
        schritt = 15;
        waehle_naechstes_ziel();
        return false;
    }
    if (abfahrt != 2) return true;
    schritt = 15;
    waehle_am_halt_neu();
    return false;
}

// 6. Arrival count along the target platform row.
void ZUG::zaehle_ankunft(const FELD_SCHRITT& s) {
    schritt = 16;
    if (terminalart(s.vorn_x, s.vorn_y) == 4) {
        if (belegungsnummer(spiel_daten->karte, s.vorn_x, s.vorn_y) == halt_objekt(halt)) angekommen += 1;
        else if (fahrplan_geaendert == 1 && angekommen > 0) angekommen += 1;
        else angekommen = 0;
    } else {
        angekommen = 0;
    }
}

void ZUG::ziehe_und_starte(const FELD_SCHRITT& s) {
    const int32_t weiter = wege_netz != nullptr ? wege_netz->hole_ausfahrten(s.vorn_x, s.vorn_y, wegart) & ~s.zurueck
                                                : 0;
    ziehe_auf(s.vorn_x, s.vorn_y, weiter, s.zurueck);
    schritte = 1;
    tempo_aktuell = 1;
    anfahrzaehler = 0;
}

// 7 to 10. Dead ends, tunnels, bridges and the end of a line, where the
// train stops or moves on from rest.
bool ZUG::fahre_bis_bauwerk(const FELD_SCHRITT& s) {
    const int32_t g = s.gleise, b = s.zurueck, cx = s.vorn_x, cy = s.vorn_y;
    const bool gleis_zurueck = g != 0 && (g & b) != 0;
    // 7. Dead end.
    if (!s.vorn_tunnel && !s.vorn_bruecke && !gleis_zurueck) {
        halte_an();
        return false;
    }
    // 8. Into a tunnel or under a bridge span.
    if ((s.vorn_tunnel || s.vorn_bruecke) && im_tunnel == 0 && auf_bruecke == 0) {
        if (!gleis_zurueck) {
            halte_an();
            return false;
        }
        if (g == b) {
            ziehe_und_starte(s);
            return false;
        }
    }
    // 9. A portal or a bridge end ahead.
    if (hat(cx, cy, feld_bits::tportal) || (hat(cx, cy, feld_bits::brueckenende) && im_tunnel == 0)) {
        if (!gleis_zurueck) {
            halte_an();
            im_tunnel = s.tunnel_vorher;
            auf_bruecke = s.bruecke_vorher;
            return false;
        }
        if (hat(cx, cy, feld_bits::tportal) && s.tunnel_vorher == 0 && gleisr(x, y) == b) {
            halte_an();
            im_tunnel = 0;
            return false;
        }
        if (g == b) {
            ziehe_und_starte(s);
            return false;
        }
    }
    // 10. The end of a line.
    if (g == b && !s.vorn_tunnel && (!s.vorn_bruecke || (auf_bruecke == 1 && hat(cx, cy, feld_bits::brueckenende))) &&
        terminalart(cx, cy) == 0) {
        ziehe_und_starte(s);
        return false;
    }
    return true;
}

// 11 to 13. On along plain track, a tunnel or a bridge, through a junction,
// or along the platform row of the stop.
bool ZUG::ziehe_weiter(FELD_SCHRITT& s) {
    const int32_t g = s.gleise, b = s.zurueck, d = s.richtung, n = s.vorn_knoten, cx = s.vorn_x, cy = s.vorn_y;
    // 11. Plain track, or on through a tunnel or along a bridge.
    if ((n == 0 && g != b && angekommen == 0) ||
        (s.vorn_tunnel && !hat(cx, cy, feld_bits::tportal) && im_tunnel == 1) ||
        (s.vorn_bruecke && !hat(cx, cy, feld_bits::brueckenende) && auf_bruecke == 1)) {
        const int32_t aus = (im_tunnel == 0 && auf_bruecke == 0) ? (g & ~b) : d;
        ziehe_auf(cx, cy, aus, b);
        s.gezogen = true;
    } else if (n > 0 && im_tunnel == 0 && auf_bruecke == 0) {
        // 12. A junction.
        if (angekommen == 0) {
            if (kreuzung(cx, cy, n, s.port_zurueck, b, s.neu_geplant) == 1) return false;
            s.gezogen = true;
        } else if (angekommen == 1) {
            const bool entlang_y = reihe_entlang_y(cx, cy);
            const int32_t q = entlang_y ? (b == RICHTUNG_NORD ? 2 : 0) : (b == RICHTUNG_WEST ? 1 : 3);
            int32_t m = 0, p = 0;
            const bool oben = route.hole_vorne(m, p) == 1;
            if (oben && m == n && reserviert(n, q)) {
                setze_blockiert(1);
                if (pruefe_blockade() == 1) {
                    schritt = 15;
                    wende();
                    return false;
                }
                angekommen = 0;
                halte_an();
                return false;
            }
            if (oben && p != -1) route.entnehme_vorne(m, p);
        }
    }
    // 13. The run along the platform row.
    if (!s.gezogen && angekommen > 0 && angekommen < 5) {
        ziehe_auf(cx, cy, d, b);
        if (FELD* f = zelle(cx, cy)) f->setze(feld_bits::belegt, 3);
        feld_markiert = true;
        if (angekommen == 1) {
            const int32_t k = knotennummer(cx, cy);
            if (wege_netz != nullptr && k > 0) wege_netz->belege_anschluss(k, d);
            letzter_knoten = k;
            knotenport = b;
        }
        s.gezogen = true;
    }
    return true;
}

// 14. Leaving a node cell: its port goes back unless wagons still hold it,
// and a platform's node keeps the way the train left by.
void ZUG::verlasse_knotenfeld(const FELD_SCHRITT& s) {
    if (!s.gezogen || !s.start_knoten) return;
    if (!((im_tunnel == 0 && auf_bruecke == 0) || (im_tunnel == 1 && s.tunnel_vorher == 0) ||
          (auf_bruecke == 1 && s.bruecke_vorher == 0)))
        return;
    const int32_t k = knotennummer(s.start_x, s.start_y);
    if (angekommen < 2 && anzahl_waggons == 0 && wege_netz != nullptr)
        wege_netz->gib_frei_anschluss(k, fahrtrichtung & 0xF);
    if (auf_bahnsteig_von(s.start_x, s.start_y, letzter_halt) && wege_netz != nullptr)
        wege_netz->belege_anschluss(k, s.richtung);
}
