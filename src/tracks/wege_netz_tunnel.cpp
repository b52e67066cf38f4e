// Straight tunnels: from a clicked slope uphill through the hill to the
// matching slope on the far side, with both portals linked and charged.
#include "tracks/wege_netz.h"

#include "app/spiel_daten.h"
#include "gfx/welt_meldungen.h"
#include "landscape/bau_regeln.h"
#include "landscape/markierung.h"
#include "landscape/werkzeug.h"
#include "tracks/wege_buchung.h"
#include "tracks/wege_preise.h"

namespace {

FELD* karte() { return spiel_daten->karte; }

// Per slope of the clicked cell (1..4): the walk, the far portal's slope
// and height against the start's, the shapes at the start's height that
// end the walk, and the exit bits along and against the walk.
struct TUNNEL_WEG {
    int32_t dx, dy;
    uint32_t ziel_form;
    int32_t ziel_hoehe;
    uint32_t stopp_a, stopp_b;
    int32_t hin, zurueck;
};
constexpr TUNNEL_WEG TUNNEL_WEGE[4] = {
    {0, -1, 3, -1, 10, 11, RICHTUNG_NORD, RICHTUNG_SUED},  // 1: north
    {1, 0, 4, 1, 9, 10, RICHTUNG_OST, RICHTUNG_WEST},      // 2: east
    {0, 1, 1, 1, 9, 12, RICHTUNG_SUED, RICHTUNG_NORD},     // 3: south
    {-1, 0, 2, -1, 9, 10, RICHTUNG_WEST, RICHTUNG_OST},    // 4: west
};

// A portal needs ground, no building or town house and no way. It may not
// lie inside another tunnel: that cell would be a portal of one tunnel and
// an inner cell of the other, and the edge walks take portals as ends.
bool portal_passt(int32_t x, int32_t y) {
    const FELD* f = feld_bei(karte(), x, y);
    return f != nullptr && f->lies(feld_bits::teile_art) != 0 && belegungsnummer(karte(), x, y) == 0 &&
           f->lies(feld_bits::wegtyp) == 0 && !f->lies(feld_bits::tunnel);
}

}  // namespace

int32_t WEGE_NETZ::pruefe_tunnel(int32_t x, int32_t y, int32_t* ende_x, int32_t* ende_y) const {
    if (spiel_daten == nullptr) return 0;
    const FELD* start = feld_bei(karte(), x, y);
    if (start == nullptr) return 0;
    const uint32_t s = start->lies(feld_bits::teile_diff);
    if (s < 1 || s > 4 || !portal_passt(x, y)) return 0;
    const TUNNEL_WEG& w = TUNNEL_WEGE[s - 1];
    const int32_t h = static_cast<int32_t>(start->lies(feld_bits::hoehe));

    // The walk: the map edge bounds it.
    int32_t k = 0;
    int32_t zx = x, zy = y;
    for (;;) {
        ++k;
        zx = x + k * w.dx;
        zy = y + k * w.dy;
        const FELD* f = feld_bei(karte(), zx, zy);
        if (f == nullptr) return 0;  // beyond the edge: lower ground
        const uint32_t form = f->lies(feld_bits::teile_diff);
        const int32_t hoehe = static_cast<int32_t>(f->lies(feld_bits::hoehe));
        if (form == w.ziel_form && hoehe == h + w.ziel_hoehe) break;
        if (hoehe < h) return 0;
        if (hoehe == h && (form == w.stopp_a || form == w.stopp_b)) return 0;
        if (f->lies(feld_bits::tunnel)) return 0;
        if ((w.dx != 0 && (zx == 0 || zx == 255)) || (w.dy != 0 && (zy == 0 || zy == 255))) return 0;
    }
    if (!portal_passt(zx, zy)) return 0;
    if (ende_x != nullptr) *ende_x = zx;
    if (ende_y != nullptr) *ende_y = zy;
    return k;
}

void WEGE_NETZ::baue_tunnel(int32_t x, int32_t y) {
    if (spiel_daten == nullptr) return;
    if (markierung != nullptr) markierung->loesche_markierungen();
    const int32_t art = gewaehlter_wegtyp;
    if (!ist_baubare_wegart(art)) return;
    int32_t zx = x, zy = y;
    const int32_t k = pruefe_tunnel(x, y, &zx, &zy);
    if (k < 1) return;
    const FELD& start = karte()[feld_index(x, y)];
    const TUNNEL_WEG& w = TUNNEL_WEGE[start.lies(feld_bits::teile_diff) - 1];
    const int32_t h = static_cast<int32_t>(start.lies(feld_bits::hoehe));

    // Writes.
    const int32_t werkzeug = welt_meldungen().werkzeug();
    const bool schiene = werkzeug >= 0 ? werkzeug == WERKZEUG_SCHIENE : art >= WEGTYP_SCHIENE;
    const FELD_BITS ausgang = schiene ? feld_bits::gleisr : feld_bits::richtung;
    const uint32_t teil = w.dy != 0 ? 1 : 2;
    const auto portal = [&](int32_t px, int32_t py, int32_t richtung) {
        entferne_baeume(px, py);
        FELD& f = karte()[feld_index(px, py)];
        f.setze(feld_bits::tportal, 1);
        f.setze(feld_bits::wegteil, teil);
        f.setze(feld_bits::feldchange, 1);
        f.setze(feld_bits::wegtyp, static_cast<uint32_t>(art));
        f.setze(ausgang, static_cast<uint32_t>(richtung));
    };
    portal(x, y, w.hin);
    portal(zx, zy, w.zurueck);
    for (int32_t i = 0; i <= k; ++i) {
        FELD& f = karte()[feld_index(x + i * w.dx, y + i * w.dy)];
        f.setze(feld_bits::tunnel, 1);
        f.setze(feld_bits::tunnel_hoehe, static_cast<uint32_t>(h));
    }

    // Links from both portals, away from the tunnel.
    aktualisiere_verbindungen(x - w.dx, y - w.dy);
    aktualisiere_verbindungen(x, y);
    aktualisiere_verbindungen(zx, zy);
    aktualisiere_verbindungen(zx + w.dx, zy + w.dy);
    aktualisiere_naechsten_knoten(x, y, w.zurueck);
    aktualisiere_naechsten_knoten(zx, zy, w.hin);

    const int64_t preis = tunnelpreis(art, k + 1, im_editor());
    buche_wegebau(0, static_cast<int32_t>(preis), k);
}
