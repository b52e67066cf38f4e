// The truck's move step in the middle of a cell: tunnel and bridge flags,
// junction ports, arrival count, dead ends, lanes, the move itself and the
// way out of a junction by the route, and turning on the spot.
#include "app/spiel_daten.h"
#include "tracks/wege_netz.h"
#include "vehicles/lkw.h"
#include "vehicles/lkw_feld.h"

#include <algorithm>

using namespace lkw_feld;

void LKW::starte_neu() {
    anfahrzaehler = 0;
    tempo_aktuell = 1;
    schritte = 1;
}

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
    const int32_t andere = 3 - spur;
    const bool portal = c->lies(feld_bits::tportal) != 0;
    const uint8_t neu = static_cast<uint8_t>(((fahrtrichtung_neu & 0xF) << 4) | (fahrtrichtung_neu >> 4));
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

void LKW::fahre_feld() {
    const int32_t d = fahrtrichtung_neu >> 4;
    const int32_t e = gegenteil(d);
    const int32_t p = e == 1 ? 0 : e == 2 ? 1 : e == 4 ? 2 : e == 8 ? 3 : -1;
    const int32_t nx = x + dx_von(d), ny = y + dy_von(d);
    FELD* c = zelle(x, y);
    FELD* n = zelle(nx, ny);
    const int32_t t0 = im_tunnel, b0 = auf_bruecke;
    if (c == nullptr || p < 0) {
        warte(32, t0, b0);
        return;
    }
    if (n == nullptr) {
        // The map's edge is a dead end like any other.
        schritt = 16;
        wende_auf_feld(x, y, e, t0, b0);
        return;
    }
    const bool c_spann = ist_spannfeld(*c), n_spann = ist_spannfeld(*n);
    const bool n_portal = n->lies(feld_bits::tportal) != 0;
    const int32_t c_aus = static_cast<int32_t>(c->lies(feld_bits::richtung));
    const int32_t n_aus = static_cast<int32_t>(n->lies(feld_bits::richtung));

    // 1. Tunnel and bridge flags for the cell ahead.
    if (n_portal) {
        im_tunnel ^= 1;
        if (im_tunnel == 1 && c_aus == e) im_tunnel = 0;
    }
    if (n->lies(feld_bits::brueckenende) && !c_spann && im_tunnel == 0) auf_bruecke = 1;
    if (c->lies(feld_bits::brueckenende) && !n_spann && (im_tunnel == 0 || t0 == 0)) auf_bruecke = 0;
    const bool frei_von_bauwerk = im_tunnel == 0 && auf_bruecke == 0;

    // 2. A junction ahead whose entry port is held by a vehicle inside it.
    const int32_t n_knoten = n->lies(feld_bits::knoten) ? static_cast<int32_t>(n->knotennummer()) : 0;
    const bool n_kreuzung = n_knoten != 0 && terminalart(nx, ny) == 0;
    if (frei_von_bauwerk && n_knoten != 0 && wege_netz != nullptr) {
        const NETZ_KNOTEN* k = wege_netz->hole_knoten(n_knoten);
        if (k != nullptr && k->anschluss_belegt[p] > 0) {
            warte(32, t0, b0);
            return;
        }
    }

    // 3. No route at the stop served last, or a changed timetable: choose again.
    if (route.vorne() == nullptr) {
        const bool am_letzten_halt = terminalart(x, y) == 1 && letzter_halt >= 0 && letzter_halt < FAHRPLAN_HALTE &&
                                     halte[letzter_halt].beginnt_bei(x, y);
        if ((fahrplan_geaendert == 0 && am_letzten_halt) || fahrplan_geaendert == 1) {
            halt = letzter_halt;
            schritt = 15;
            waehle_naechstes_ziel();
            im_tunnel = t0;
            auf_bruecke = b0;
            return;
        }
    }

    // 4. The arrival count follows the terminal cells ahead.
    schritt = 16;
    if (terminalart(nx, ny) == 1) {
        const FAHRPLAN_HALT& h = halte[halt >= 0 && halt < FAHRPLAN_HALTE ? halt : 0];
        const int32_t ziel = (spiel_daten != nullptr && h.x[0] != KEINE_ZELLE)
                                 ? belegungsnummer(spiel_daten->karte, h.x[0], h.y[0])
                                 : KEIN_FELD;
        if (ziel != KEIN_FELD && belegungsnummer(spiel_daten->karte, nx, ny) == ziel) angekommen += 1;
        else angekommen = 0;
    }

    // 5a. Where the road does not lead on, the truck turns.
    const bool von_aussen = !(n->lies(feld_bits::tunnel) && im_tunnel == 1) && !(n_spann && auf_bruecke == 1);
    if (von_aussen && (n_aus == 0 || (n_aus & e) == 0 || c_aus == e)) {
        im_tunnel = t0;
        auf_bruecke = b0;
        wende_auf_feld(nx, ny, e, t0, b0);
        return;
    }

    int32_t neue_richtung = n_aus & ~e;
    int32_t neue_spur = 0;
    bool spann_auf_bruecke = false;
    bool im_tunnel_weiter = false;
    if (von_aussen && n_aus == e && terminalart(nx, ny) == 0 && n_knoten == 0) {
        // 5b. Into a dead end: straight on, by the piece's own exits.
        neue_spur = fahrspur(nx, ny, d);
        if (neue_spur > 0 && (static_cast<int32_t>(n->lies(feld_bits::belegt)) & neue_spur) != 0 && frei_von_bauwerk) {
            tempo_modell = std::min(tempo_modell, FAHRZEUG::hole_tempo_modell_auf_spur(nx, ny, neue_spur));
            warte(32, t0, b0);
            return;
        }
        const int32_t stueck = wege_netz != nullptr ? wege_netz->hole_ausfahrten(nx, ny, 1) : 0;
        neue_richtung = stueck & ~e;
        if (neue_richtung == 0) neue_richtung = d;
    } else {
        // 5c. The lane the truck will take in the cell ahead, and whether it is free.
        int32_t spur_n = 0;
        bool belegt = false;
        if (n_spann && auf_bruecke == 1) {
            const int32_t r = spannrichtung(*n);
            spur_n = ((e == 2 && r == 11) || (e == 4 && r != 11)) ? 2 : 1;
            belegt = (brueckenspuren(*n) & spur_n) != 0;
            spann_auf_bruecke = true;
        } else if (im_tunnel == 1 || (t0 == 1 && n_portal)) {
            spur_n = (n_portal && (t0 == 0 || c->lies(feld_bits::tportal))) ? fahrspur(nx, ny, n_aus & ~e) : spur;
            belegt = spur_n > 0 && tunnelspur_belegt(nx, ny, spur_n) > 0;
            im_tunnel_weiter = !n_portal;
        } else if (terminalart(nx, ny) == 1) {
            // A bay holds one truck whatever its lane.
            spur_n = fahrspur(nx, ny, n_aus & ~e);
            belegt = n->lies(feld_bits::belegt) != 0;
        } else {
            spur_n = fahrspur(nx, ny, n_aus & ~e);
            belegt = spur_n > 0 && (static_cast<int32_t>(n->lies(feld_bits::belegt)) & spur_n) != 0 && im_tunnel == 0 &&
                     (auf_bruecke == 0 || n->lies(feld_bits::brueckenende)) && n_knoten == 0;
        }
        // 6. Blocked: the truck takes over the speed of the one in front.
        if (belegt) {
            tempo_modell = std::min(tempo_modell, FAHRZEUG::hole_tempo_modell_auf_spur(nx, ny, spur_n));
            warte(8, t0, b0);
            return;
        }
        if (spann_auf_bruecke || im_tunnel_weiter) {
            neue_richtung = d;
            neue_spur = spann_auf_bruecke ? spur_n : spur;
        }
    }

    // The way out of a junction is chosen before the truck enters it, so a
    // truck held back by a full bay beyond it waits outside, not on the junction.
    int32_t aus_port = -1;
    if (n_kreuzung && frei_von_bauwerk) {
        tempo_modell = modell;
        if (angekommen == 0) {
            int32_t k = 0, q = 0;
            if (route.hole_vorne(k, q) != 1 || k != n_knoten) {
                route.fuege_vorne_ein(n_knoten, 0);
                knoten_x = nx;
                knoten_y = ny;
                berechne_route();
            }
            if (route.hole_vorne(k, q) != 1) {
                // Nowhere to go from here: turn and follow the road back.
                im_tunnel = t0;
                auf_bruecke = b0;
                wende_auf_feld(nx, ny, e, t0, b0);
                return;
            }
            const NETZ_KNOTEN* knoten = wege_netz != nullptr ? wege_netz->hole_knoten(n_knoten) : nullptr;
            if (q < 0 || q > 3 || knoten == nullptr || knoten->nachbar[q] == 0) {
                knoten_x = nx;
                knoten_y = ny;
                route.loesche_alle();
                route.fuege_vorne_ein(k, -1);
                berechne_route();
                if (route.hole_vorne(k, q) != 1 || k != n_knoten || q < 0 || q > 3) {
                    im_tunnel = t0;
                    auf_bruecke = b0;
                    wende_auf_feld(nx, ny, e, t0, b0);
                    return;
                }
            }
            const int32_t aus = 1 << q;
            const int32_t bx = nx + dx_von(aus), by = ny + dy_von(aus);
            if (terminalart(bx, by) == 1 && lies(bx, by, feld_bits::belegt) > 0) {
                warte(32, t0, b0);
                return;
            }
            if (aus == e) {
                im_tunnel = t0;
                auf_bruecke = b0;
                wende_auf_feld(nx, ny, e, t0, b0);
                return;
            }
            route.entnehme_vorne(k, q);
            aus_port = q;
        } else {
            // A truck counting its way into a bay does not ask its route here;
            // it leaves the junction by the first way on.
            for (int32_t q = 0; q < 4 && aus_port < 0; ++q)
                if ((neue_richtung & (1 << q)) != 0) aus_port = q;
        }
    }

    // A bay or any cell without a way on: the truck keeps its heading while
    // it rolls in, so it is drawn the way it came.
    if (neue_richtung == 0) neue_richtung = d;

    // 7. The move: the cell left is given back, the new one taken.
    gib_feld_frei(x, y, t0, b0);
    vorher_x = x;
    vorher_y = y;
    x = static_cast<uint8_t>(nx);
    y = static_cast<uint8_t>(ny);
    if (aus_port >= 0) {
        const int32_t aus = 1 << aus_port;
        fahrtrichtung_neu = static_cast<uint8_t>((aus << 4) | e);
        spur = (aus == 1 || aus == 8) ? 2 : 1;
        const uint32_t zahl = n->lies(feld_bits::belegt);
        if (zahl < 3) n->setze(feld_bits::belegt, zahl + 1);
        belege_ports(n_knoten, aus_port);
        knotenport = aus_port;
        letzter_knoten = n_knoten;
        return;
    }
    fahrtrichtung_neu = static_cast<uint8_t>(((neue_richtung & 0xF) << 4) | e);
    if (neue_spur == 0) neue_spur = fahrspur(nx, ny, neue_richtung);
    if (neue_spur >= 1 && neue_spur <= 2) spur = static_cast<uint8_t>(neue_spur);
    belege_feld(nx, ny);
}
