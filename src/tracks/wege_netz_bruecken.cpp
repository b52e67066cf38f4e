// Straight bridges of 2..10 cells: the site checks, the bridge cells with
// their ramps, the links into the graph and the charge.
#include "tracks/wege_netz.h"

#include "app/spiel_daten.h"
#include "landscape/bau_regeln.h"
#include "tracks/wege_buchung.h"
#include "tracks/wege_preise.h"

#include <algorithm>
#include <cstdlib>

namespace {

FELD* karte() { return spiel_daten->karte; }

constexpr int32_t BRUECKE_MAX = 10;

// Around a bridge no building, town house or other bridge may stand;
// beyond the map edge nothing stands.
bool frei(int32_t x, int32_t y) {
    const FELD* f = feld_bei(karte(), x, y);
    if (f == nullptr) return true;
    return belegungsnummer(karte(), x, y) == 0 && !f->lies(feld_bits::bruecke);
}

// The codes of one end: the flat and the sloped ramp, the slope a sloped
// ramp needs, the piece it shows and its exit into the bridge.
struct RAMPE {
    int32_t code_flach, code_hang;
    uint32_t hang;
    int32_t teil_flach, teil_hang;  // stored `wegteil`
    int32_t ausgang;
};
constexpr RAMPE NORD_RAMPE{2, 4, 1, 15, 1, RICHTUNG_SUED};
constexpr RAMPE SUED_RAMPE{1, 3, 3, 12, 1, RICHTUNG_NORD};
constexpr RAMPE WEST_RAMPE{5, 7, 4, 14, 2, RICHTUNG_OST};
constexpr RAMPE OST_RAMPE{6, 8, 2, 13, 2, RICHTUNG_WEST};

bool rampe_passt(int32_t x, int32_t y, const RAMPE& r) {
    const FELD* f = feld_bei(karte(), x, y);
    if (f == nullptr || f->lies(feld_bits::wegtyp) != 0 || belegungsnummer(karte(), x, y) != 0) return false;
    // A bridge end on another bridge would merge the two.
    if (f->lies(feld_bits::bruecke)) return false;
    const uint32_t s = f->lies(feld_bits::teile_diff);
    return s == r.hang || (s == 0 && f->lies(feld_bits::teile_art) != 0);
}

}  // namespace

int32_t WEGE_NETZ::pruefe_bruecke(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    if (spiel_daten == nullptr || !auf_karte(x1, y1) || !auf_karte(x2, y2)) return 0;
    int32_t ax = x1, ay = y1, dx = 0, dy = 0, n = 0;
    if (x1 == x2 && y1 != y2) {
        ay = std::min(y1, y2);
        dy = 1;
        n = std::abs(y2 - y1) + 1;
    } else if (y1 == y2 && x1 != x2) {
        ax = std::min(x1, x2);
        dx = 1;
        n = std::abs(x2 - x1) + 1;
    } else {
        return 0;
    }
    if (n > BRUECKE_MAX) return 0;
    const int32_t bx = ax + (n - 1) * dx, by = ay + (n - 1) * dy;
    const RAMPE& ra = dy != 0 ? NORD_RAMPE : WEST_RAMPE;  // at (ax, ay)
    const RAMPE& rb = dy != 0 ? SUED_RAMPE : OST_RAMPE;   // at (bx, by)
    const int32_t qx = dy, qy = dx;                       // one step across

    // Checks: the ends, their five surrounding cells, the span cells and
    // the two cells beside each.
    bool ok = rampe_passt(ax, ay, ra) && rampe_passt(bx, by, rb);
    const auto umgebung = [&](int32_t ex, int32_t ey, int32_t ox, int32_t oy) {
        return frei(ex + ox, ey + oy) && frei(ex + ox + qx, ey + oy + qy) && frei(ex + ox - qx, ey + oy - qy) &&
               frei(ex + qx, ey + qy) && frei(ex - qx, ey - qy);
    };
    ok = ok && umgebung(ax, ay, -dx, -dy) && umgebung(bx, by, dx, dy);
    const int32_t quer_teil = dy != 0 ? 2 : 1;  // stored `wegteil` of the straight crossing under it
    for (int32_t i = 1; ok && i < n - 1; ++i) {
        const int32_t cx = ax + i * dx, cy = ay + i * dy;
        const FELD& f = karte()[feld_index(cx, cy)];
        const uint32_t teil = f.lies(feld_bits::wegteil);
        ok = f.lies(feld_bits::teile_diff) == 0 && (teil == 0 || teil == static_cast<uint32_t>(quer_teil)) &&
             frei(cx + qx, cy + qy) && frei(cx - qx, cy - qy);
        // The bridge word would overwrite a building's or town house's
        // reference under it; such a span is refused.
        ok = ok && frei(cx, cy);
    }
    return ok ? n : 0;
}

int32_t WEGE_NETZ::baue_bruecke(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t besitzer) {
    if (besitzer < 0 || besitzer > 3) return 0;
    const int32_t art = gewaehlter_wegtyp;
    if (!ist_baubare_wegart(art)) return 0;
    const int32_t n = pruefe_bruecke(x1, y1, x2, y2);
    if (n == 0) return 0;
    // Work from the lower end: the bridge is the same whichever end the
    // drag started at.
    const int32_t dx = y1 == y2 ? 1 : 0, dy = x1 == x2 ? 1 : 0;
    const int32_t ax = std::min(x1, x2), ay = std::min(y1, y2);
    const int32_t bx = ax + (n - 1) * dx, by = ay + (n - 1) * dy;
    const RAMPE& ra = dy != 0 ? NORD_RAMPE : WEST_RAMPE;  // at (ax, ay)
    const RAMPE& rb = dy != 0 ? SUED_RAMPE : OST_RAMPE;   // at (bx, by)
    const int32_t qx = dy, qy = dx;                       // one step across

    // Writes.
    const FELD_BITS ausgang = art >= WEGTYP_SCHIENE ? feld_bits::gleisr : feld_bits::richtung;
    const auto rampe = [&](int32_t ex, int32_t ey, const RAMPE& r, int32_t ox, int32_t oy) {
        entferne_baeume(ex, ey);
        FELD& f = karte()[feld_index(ex, ey)];
        const bool hang = f.lies(feld_bits::teile_diff) != 0;
        f.setze_belegung(static_cast<uint16_t>((hang ? r.code_hang : r.code_flach) | (art << 4)));
        f.setze(feld_bits::gebaeude, 0);
        f.setze(feld_bits::bruecke, 1);
        f.setze(feld_bits::wegteil, static_cast<uint32_t>(hang ? r.teil_hang : r.teil_flach));
        f.setze(feld_bits::spieler, static_cast<uint32_t>(besitzer));
        f.setze(feld_bits::wegtyp, static_cast<uint32_t>(art));
        f.setze(feld_bits::brueckenende, 1);
        f.setze(ausgang, static_cast<uint32_t>(r.ausgang));
        f.setze(feld_bits::feldchange, 1);
        entferne_baeume(ex + ox, ey + oy);
        entferne_baeume(ex + ox + qx, ey + oy + qy);
        entferne_baeume(ex + ox - qx, ey + oy - qy);
        entferne_baeume(ex + qx, ey + qy);
        entferne_baeume(ex - qx, ey - qy);
    };
    rampe(ax, ay, ra, -dx, -dy);
    rampe(bx, by, rb, dx, dy);
    const int32_t spann_code = dy != 0 ? BRUECKE_SPANNE_NORD_SUED : BRUECKE_SPANNE_OST_WEST;
    for (int32_t i = 1; i < n - 1; ++i) {
        const int32_t cx = ax + i * dx, cy = ay + i * dy;
        entferne_baeume(cx, cy);
        FELD& f = karte()[feld_index(cx, cy)];
        f.setze_belegung(static_cast<uint16_t>(spann_code | (art << 4)));
        f.setze(feld_bits::gebaeude, 0);
        f.setze(feld_bits::bruecke, 1);
        f.setze(feld_bits::feldchange, 1);
        entferne_baeume(cx + qx, cy + qy);
        entferne_baeume(cx - qx, cy - qy);
    }

    // Links, after every cell is written.
    aktualisiere_verbindungen(ax - dx, ay - dy);
    aktualisiere_verbindungen(ax, ay);
    aktualisiere_verbindungen(bx + dx, by + dy);
    aktualisiere_verbindungen(bx, by);
    aktualisiere_naechsten_knoten(ax, ay, dy != 0 ? RICHTUNG_NORD : RICHTUNG_WEST);
    aktualisiere_naechsten_knoten(bx, by, dy != 0 ? RICHTUNG_SUED : RICHTUNG_OST);

    const int64_t preis = brueckenpreis(art, n, im_editor());
    buche_wegebau(0, static_cast<int32_t>(preis), n);
    return 1;
}
