// Trains meeting head-on: whether the train and the vehicle in its way
// block each other, and the reversal that turns a train into its own
// mirror image so it can drive back the way it came.
#include "app/spiel_daten.h"
#include "landscape/bau_regeln.h"
#include "tracks/wege_netz.h"
#include "vehicles/lkw_feld.h"
#include "vehicles/waggon.h"
#include "vehicles/zug.h"

using namespace lkw_feld;

namespace {

uint8_t tausche(uint8_t r) { return static_cast<uint8_t>(((r & 0xF) << 4) | (r >> 4)); }

bool ist_zug(const FAHRZEUG* f) { return f != nullptr && ist_zugtyp(f->typ); }

// The cell ahead of a vehicle, in its direction of travel.
void vor(const FAHRZEUG& f, int32_t& vx, int32_t& vy) {
    const int32_t d = f.fahrtrichtung >> 4;
    vx = f.x + dx_von(d);
    vy = f.y + dy_von(d);
}

// One place of the train while it is mirrored: a position with its flags.
struct PLATZ {
    ZUG_LAGE lage;
    int32_t tunnel, bruecke, verdeckt;
};

}  // namespace

int32_t ZUG::pruefe_blockade() {
    const int32_t d = fahrtrichtung >> 4;
    const int32_t b = gegenteil(d);
    const int32_t pb = anschluss_von_richtung(b);
    const int32_t cx = x + dx_von(d), cy = y + dy_von(d);
    int32_t m = 0, p = -1;
    route.hole_vorne(m, p);
    if (angekommen == 1 && p == -1) {
        if (bau_regeln != nullptr && bau_regeln->hole_gebaeudetyp(cx, cy) == 4) p = d == RICHTUNG_SUED ? 2 : 0;
        else p = d == RICHTUNG_OST ? 1 : 3;
    }
    const bool auf_knoten = lies(x, y, feld_bits::knoten) == 1;
    int32_t xx = cx, xy = cy;
    if (!(auf_knoten && lies(cx, cy, feld_bits::belegt) > 0) && p >= 0 && p <= 3 && p != pb) {
        xx = cx + dx_von(1 << p);
        xy = cy + dy_von(1 << p);
    }
    bool blockiert_sich = false;
    FAHRZEUG* v = FAHRZEUG::suche_auf_feld(xx, xy);
    // Only a train turns about: a truck or town car in the way is waited for.
    if (v != nullptr) {
        if (v == this || !ist_zug(v) || blockiert() != 1 || v->spur != 1 || v->schritt != 15) return 0;
        int32_t vx = 0, vy = 0;
        vor(*v, vx, vy);
        const bool vor_mir = vx == x && vy == y;
        if (v->x == xx && v->y == xy) {
            int32_t vm = 0, vp = 0;
            const bool hat_route = v->route.hole_vorne(vm, vp) == 1;
            const int32_t mein_knoten = auf_knoten ? knotennummer(x, y) : m;
            blockiert_sich = !hat_route || (vm == mein_knoten && vp == pb) || vor_mir;
        } else {
            blockiert_sich = vor_mir;
        }
    } else {
        v = FAHRZEUG::suche_auf_feld(cx, cy);
        if (v != nullptr && v != this && ist_zug(v) && blockiert() == 1 && v->spur == 1 && v->schritt == 15) {
            int32_t vx = 0, vy = 0;
            vor(*v, vx, vy);
            blockiert_sich = vx == x && vy == y;
        }
    }
    if (!blockiert_sich) return 0;
    v->wende();
    return 1;
}

void ZUG::wende() {
    if (anzahl_waggons == 0) {
        angekommen = 0;
        schritt = 15;
        wendezaehler = static_cast<uint8_t>(wendezaehler + 1);
        setze_blockiert(0);
        route.loesche_alle();
        fahrtrichtung = tausche(fahrtrichtung);
        fahrtrichtung_neu = tausche(fahrtrichtung_neu);
        if (vorher_markiert && !(vorher_x == x && vorher_y == y)) gib_feld_zurueck(vorher_x, vorher_y);
        vorher_markiert = false;
        wartezeit = 0;
        if (lies(x, y, feld_bits::tportal) == 1) im_tunnel = 1;
        if (lies(x, y, feld_bits::brueckenende) == 1) auf_bruecke = 1;
        nimm_gehaltene_felder();
        return;
    }

    // The turned train takes new places; what it held goes back first and
    // what it holds then is marked at the end.
    gib_alle_felder_frei();
    const int32_t n = anzahl_waggons;
    wendezaehler = static_cast<uint8_t>(wendezaehler + 1);
    setze_blockiert(0);
    PLATZ plaetze[WAGGONS_HOECHSTENS + 2];
    plaetze[0] = {lage(), im_tunnel, auf_bruecke, verdeckt};
    // The half cell just behind the locomotive.
    PLATZ& hinten = plaetze[1];
    hinten.lage = lage();
    if (schritt == 15 || schritt == 16) {
        hinten.lage.anzeige_x = vorher_x;
        hinten.lage.anzeige_y = vorher_y;
        hinten.lage.fahrtrichtung = fahrtrichtung_alt;
    } else {
        hinten.lage.x = hinten.lage.anzeige_x = vorher_x;
        hinten.lage.y = hinten.lage.anzeige_y = vorher_y;
        hinten.lage.fahrtrichtung = fahrtrichtung_alt;
        hinten.lage.fahrtrichtung_neu = fahrtrichtung;
        const int32_t her = fahrtrichtung_alt & 0xF;
        hinten.lage.vorher_x = static_cast<uint8_t>(vorher_x + dx_von(her));
        hinten.lage.vorher_y = static_cast<uint8_t>(vorher_y + dy_von(her));
    }
    hinten.tunnel = verlauf_tunnel[1];
    hinten.bruecke = verlauf_bruecke[1];
    hinten.verdeckt = verlauf_verdeckt[1];
    for (int32_t i = 0; i < n; ++i) {
        const WAGGON& w = *waggons[i];
        PLATZ& pl = plaetze[i + 2];
        pl.lage = static_cast<const ZUG_LAGE&>(w);
        pl.tunnel = w.im_tunnel;
        pl.bruecke = w.auf_bruecke;
        pl.verdeckt = w.verdeckt;
    }

    // The steps alternate along the train so that two wagons of a cell stay half a cell apart.
    const int32_t lok_schritt = n % 2 == 1 ? 31 : 15;
    const auto nachbar_voraus = [](const ZUG_LAGE& l, int32_t& nx, int32_t& ny) {
        const int32_t alt = l.fahrtrichtung >> 4;
        nx = l.x + dx_von(alt);
        ny = l.y + dy_von(alt);
    };
    const auto flags_vom_feld = [](int32_t fx, int32_t fy, int32_t& tunnel, int32_t& bruecke, int32_t& v) {
        if (lies(fx, fy, feld_bits::tportal) == 1) tunnel = 1, v = 1;
        if (lies(fx, fy, feld_bits::brueckenende) == 1) bruecke = 1, v = 2;
    };
    for (int32_t j = 0; j < n; ++j) {
        WAGGON& w = *waggons[j];
        const PLATZ& e = plaetze[n - 1 - j];
        w.x = e.lage.x;
        w.y = e.lage.y;
        w.fahrtrichtung_neu = tausche(e.lage.fahrtrichtung_neu);
        w.fahrtrichtung_alt = tausche(e.lage.fahrtrichtung_alt);
        int32_t nx = 0, ny = 0;
        nachbar_voraus(e.lage, nx, ny);
        w.vorher_x = static_cast<uint8_t>(nx);
        w.vorher_y = static_cast<uint8_t>(ny);
        w.schritt = j % 2 == 0 ? (lok_schritt == 31 ? 15 : 31) : lok_schritt;
        if (w.schritt == 15) {
            w.anzeige_x = w.x;
            w.anzeige_y = w.y;
            w.fahrtrichtung = w.fahrtrichtung_neu;
        } else {
            // Drawn on the cell it came from, pointing towards its own cell.
            w.anzeige_x = w.vorher_x;
            w.anzeige_y = w.vorher_y;
            const int32_t hin = gegenteil(e.lage.fahrtrichtung >> 4);
            w.fahrtrichtung = static_cast<uint8_t>((hin << 4) | gegenteil(hin));
        }
        w.im_tunnel = e.tunnel;
        w.auf_bruecke = e.bruecke;
        w.verdeckt = e.verdeckt;
        flags_vom_feld(w.x, w.y, w.im_tunnel, w.auf_bruecke, w.verdeckt);
        w.markiere_feld();
    }
    const PLATZ& e = plaetze[n + 1];
    int32_t nx = 0, ny = 0;
    nachbar_voraus(e.lage, nx, ny);
    x = e.lage.x;
    y = e.lage.y;
    fahrtrichtung = tausche(e.lage.fahrtrichtung);
    fahrtrichtung_neu = tausche(e.lage.fahrtrichtung_neu);
    fahrtrichtung_alt = tausche(e.lage.fahrtrichtung_alt);
    vorher_x = static_cast<uint8_t>(nx);
    vorher_y = static_cast<uint8_t>(ny);
    schritt = lok_schritt;
    if (lok_schritt == 31) {
        anzeige_x = vorher_x;
        anzeige_y = vorher_y;
    } else {
        anzeige_x = x;
        anzeige_y = y;
    }
    im_tunnel = e.tunnel;
    auf_bruecke = e.bruecke;
    verdeckt = e.verdeckt;
    flags_vom_feld(x, y, im_tunnel, auf_bruecke, verdeckt);
    schritt_vorher = schritt;
    {
        // Wagon 0 faces the locomotive on the side it is drawn as coming
        // from: the neighbouring cell's side, or on a shared cell the
        // locomotive's way ahead.
        WAGGON& w = *waggons[0];
        int32_t zur_lok = fahrtrichtung >> 4;
        for (const int32_t r : {RICHTUNG_NORD, RICHTUNG_OST, RICHTUNG_SUED, RICHTUNG_WEST})
            if (w.x + dx_von(r) == x && w.y + dy_von(r) == y) zur_lok = r;
        w.fahrtrichtung = static_cast<uint8_t>((w.fahrtrichtung & 0xF0) | zur_lok);
    }
    nimm_gehaltene_felder();

    route.loesche_alle();
    wartezeit = 0;
    angekommen = 0;
    if (umgesetzt == 0) {
        // Back on the platform it has just served: the train counts as arriving there again.
        if (auf_bahnsteig_von(x, y, letzter_halt)) angekommen = 1;
        for (int32_t j = 0; j < n; j += 2)
            if (auf_bahnsteig_von(waggons[j]->x, waggons[j]->y, letzter_halt)) angekommen += 1;
        if (angekommen > 0) halt = letzter_halt;
    }
}
