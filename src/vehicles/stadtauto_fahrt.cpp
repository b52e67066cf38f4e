// The town car's move step in the middle of a cell: it waits for what
// stands ahead, follows the road, takes a random way out of a junction, and
// is put down elsewhere where the road gives no way on.
#include "platform/zufall.h"
#include "tracks/wege_netz.h"
#include "vehicles/fahrzeug_felder.h"
#include "vehicles/lkw_feld.h"
#include "vehicles/stadtauto.h"

#include <algorithm>

using namespace lkw_feld;

namespace {

int32_t port_von(int32_t bit) { return bit == 1 ? 0 : bit == 2 ? 1 : bit == 4 ? 2 : bit == 8 ? 3 : -1; }

}  // namespace

void STADTAUTO::warte(int32_t w, int32_t m, int32_t t0, int32_t b0, bool tunnel_zurueck) {
    tempo_modell = std::min(tempo_modell, m);
    schritt = 15;
    wartezeit = w;
    starte_neu();
    auf_bruecke = b0;
    if (tunnel_zurueck) im_tunnel = t0;
}

void STADTAUTO::verlasse_und_setze_neu(int32_t t0, int32_t b0) {
    gib_frei(x, y, t0, b0);
    spur = 0;
    waehle_naechstes_ziel();
}

void STADTAUTO::ziehe_nach(int32_t nx, int32_t ny, int32_t t0, int32_t b0) {
    const int32_t cx = x, cy = y;
    vorher_x = x;
    vorher_y = y;
    x = static_cast<uint8_t>(nx);
    y = static_cast<uint8_t>(ny);
    FAHRZEUG_FELDER::melde_feld(*this);
    if (cx != nx || cy != ny) gib_frei(cx, cy, t0, b0);
}

void STADTAUTO::markiere(int32_t nx, int32_t ny, int32_t l) {
    FELD* n = zelle(nx, ny);
    if (n == nullptr || l < 1 || l > 2) return;
    if (n->lies(feld_bits::tportal)) setze_tunnelspur(*n, l, true);
    else if (!n->lies(feld_bits::brueckenende))
        n->setze(feld_bits::belegt, n->lies(feld_bits::belegt) | static_cast<uint32_t>(l));
}

bool STADTAUTO::nimm_spur(int32_t l) {
    if (l == 1 || l == 2) {
        spur = static_cast<uint8_t>(l);
        return true;
    }
    // A cell whose piece and exits give no lane (only a damaged map holds
    // one) leaves the car nowhere to drive and nothing to mark; a car kept
    // with such a lane would go into every save as one no load takes.
    sondere_aus();
    return false;
}

void STADTAUTO::fahre_in_kreuzung(int32_t nx, int32_t ny, int32_t e, int32_t t0, int32_t b0) {
    tempo_modell = STADTAUTO_TEMPO_MODELL;
    FELD* n = zelle(nx, ny);
    const int32_t knoten = n->knotennummer();
    const NETZ_KNOTEN* k = wege_netz != nullptr ? wege_netz->hole_knoten(knoten) : nullptr;
    // Every way out but the one it came in by, in port order.
    int32_t wahl[4];
    int32_t anzahl = 0;
    for (int32_t p = 0; k != nullptr && p < 4; ++p)
        if (k->nachbar[p] > 0 && (1 << p) != e) wahl[anzahl++] = p;
    if (anzahl == 0) {
        verlasse_und_setze_neu(t0, b0);
        return;
    }
    const int32_t q = wahl[spiel_rand() % anzahl];
    ziehe_nach(nx, ny, t0, b0);
    const int32_t aus = 1 << q;
    fahrtrichtung_neu = static_cast<uint8_t>((aus << 4) | e);
    letzter_knoten = knoten;
    knotenport = q;
    spur = (aus == 1 || aus == 8) ? 2 : 1;
    const uint32_t zahl = n->lies(feld_bits::belegt);
    if (zahl < 3) n->setze(feld_bits::belegt, zahl + 1);
    belege_ports(knoten, q);
}

void STADTAUTO::fahre_feld() {
    fahrplan_geaendert = 0;
    const int32_t d = fahrtrichtung >> 4;
    const int32_t t0 = im_tunnel, b0 = auf_bruecke;
    const int32_t e = gegenteil(d);
    const int32_t p = port_von(e);
    const int32_t nx = x + dx_von(d), ny = y + dy_von(d);
    FELD* c = zelle(x, y);
    FELD* n = zelle(nx, ny);
    // No way of travel (a road end met in a tunnel or on a bridge) or no
    // cell ahead (the map's edge): the road gives no way on.
    if (p < 0 || c == nullptr || n == nullptr) {
        verlasse_und_setze_neu(t0, b0);
        return;
    }
    const bool n_portal = n->lies(feld_bits::tportal) != 0;
    const bool n_ende = n->lies(feld_bits::brueckenende) != 0;
    const bool n_bruecke = n->lies(feld_bits::bruecke) != 0;
    const bool n_tunnel = n->lies(feld_bits::tunnel) != 0;
    const bool n_knoten = n->lies(feld_bits::knoten) != 0;
    const bool n_spann = n_bruecke && !n_ende;
    const int32_t n_aus = static_cast<int32_t>(n->lies(feld_bits::richtung));
    const int32_t weiter = n_aus & ~e;

    // 2. Into or out of a tunnel, onto or off a bridge.
    if (n_portal) im_tunnel = im_tunnel == 0 ? 1 : 0;
    if (n_ende && !c->lies(feld_bits::bruecke) && im_tunnel == 0) auf_bruecke = 1;
    if (c->lies(feld_bits::brueckenende) && !n_bruecke && (im_tunnel == 0 || t0 == 0)) auf_bruecke = 0;

    // 3. A junction ahead whose entry is held by a vehicle inside it.
    if (im_tunnel == 0 && auf_bruecke == 0 && n_knoten && wege_netz != nullptr) {
        const NETZ_KNOTEN* k = wege_netz->hole_knoten(n->knotennummer());
        if (k != nullptr && k->anschluss_belegt[p] > 0) {
            warte(32, tempo_modell, t0, b0);
            return;
        }
    }
    schritt = 16;

    // 5. A truck terminal is no place for a town car.
    if (terminalart(nx, ny) == 1) {
        verlasse_und_setze_neu(t0, b0);
        return;
    }

    // 6. A dead end facing the car: it drives in while its lane is free.
    if (n_aus == e && (!n_bruecke || auf_bruecke == 0) && (!n_tunnel || im_tunnel == 0) && !n_knoten) {
        const int32_t l = fahrspur(nx, ny, d);
        const bool besetzt = l > 0 && (static_cast<int32_t>(n->lies(feld_bits::belegt)) & l) != 0;
        // In a tunnel or on a bridge the road end would leave the car
        // without a way or a mark; it goes as at every other road end.
        if ((besetzt && im_tunnel == 0 && auf_bruecke == 0) || im_tunnel != 0 || auf_bruecke != 0) {
            verlasse_und_setze_neu(t0, b0);
            return;
        }
        ziehe_nach(nx, ny, t0, b0);
        const int32_t rest = (wege_netz != nullptr ? wege_netz->hole_ausfahrten(nx, ny, 1) : 0) & ~e;
        fahrtrichtung_neu = static_cast<uint8_t>((rest << 4) | e);
        if (nimm_spur(fahrspur(nx, ny, rest))) markiere(nx, ny, spur);
        return;
    }

    // 7. A road that does not lead onto the car's side, or no road.
    const bool im_bauwerk = (n_tunnel && im_tunnel != 0) || (n_bruecke && auf_bruecke != 0);
    if (!im_bauwerk && (n_aus == 0 || (n_aus & e) == 0)) {
        verlasse_und_setze_neu(t0, b0);
        return;
    }

    // 8. Passing through a road, bridge or tunnel cell.
    const bool ueber_spann = n_spann && auf_bruecke == 1;
    if ((!n_knoten && weiter > 0) || (n_tunnel && !n_portal && im_tunnel == 1) || ueber_spann) {
        int32_t spann_spur = 0;
        if (ueber_spann) {
            // On a span the lane follows the span's direction (11: along x).
            const int32_t r = spannrichtung(*n);
            spann_spur = ((r == 11 && e == 2) || (r != 11 && e == 4)) ? 2 : 1;
            if ((brueckenspuren(*n) & spann_spur) != 0) {
                warte(32, FAHRZEUG::hole_tempo_modell_auf_spur(nx, ny, spann_spur), t0, b0);
                return;
            }
        } else {
            int32_t l = spur;
            if (n_portal && (t0 == 0 || c->lies(feld_bits::tportal))) l = fahrspur(nx, ny, weiter);
            if ((im_tunnel == 1 || (t0 == 1 && n_portal)) && tunnelspur_belegt(nx, ny, l) > 0) {
                warte(8, FAHRZEUG::hole_tempo_modell_auf_spur(nx, ny, spur), t0, b0);
                return;
            }
            const int32_t l2 = fahrspur(nx, ny, weiter);
            if (l2 > 0 && (static_cast<int32_t>(n->lies(feld_bits::belegt)) & l2) != 0 && im_tunnel == 0 &&
                (auf_bruecke == 0 || n_ende) && !n_knoten) {
                warte(8, FAHRZEUG::hole_tempo_modell_auf_spur(nx, ny, l2), t0, b0, false);
                return;
            }
        }
        ziehe_nach(nx, ny, t0, b0);
        if (im_tunnel == 0 && auf_bruecke == 0) {
            fahrtrichtung_neu = static_cast<uint8_t>((weiter << 4) | e);
            if (nimm_spur(fahrspur(nx, ny, weiter))) markiere(nx, ny, spur);
        } else if (im_tunnel == 0 && n_ende) {
            fahrtrichtung_neu = static_cast<uint8_t>((weiter << 4) | e);
            if (nimm_spur(fahrspur(nx, ny, weiter)) && !n_portal)
                n->setze(feld_bits::belegt, n->lies(feld_bits::belegt) | spur);
        } else if (im_tunnel == 0 && n_spann) {
            spur = static_cast<uint8_t>(spann_spur);
            fahrtrichtung_neu = static_cast<uint8_t>((fahrtrichtung_neu & 0xF0) | e);
            setze_brueckenspur(*n, spur, true);
        } else if (im_tunnel == 1) {
            if (n_portal) {
                fahrtrichtung_neu = static_cast<uint8_t>((weiter << 4) | e);
                if (!nimm_spur(fahrspur(nx, ny, weiter))) return;
            }
            setze_tunnelspur(*n, spur, true);
        }
        return;
    }

    // 9. Into a junction.
    if (n_knoten && im_tunnel == 0 && auf_bruecke == 0) {
        fahre_in_kreuzung(nx, ny, e, t0, b0);
        return;
    }

    // 10. A junction met in a tunnel or on a bridge, or a bridge end with no
    // road beyond: the car would stand here for good.
    verlasse_und_setze_neu(t0, b0);
}
