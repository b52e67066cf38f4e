// Scrolling: the edge zones' WM_HSCROLL and WM_VSCROLL move the view origin
// by line or page steps. A step shifts the four layer buffers by its pixel
// distance and has only the exposed strip drawn anew; in the overview a
// step moves between the few fixed overview positions.
#include "mapview/spiel_feld.h"

#include "app/spiel_daten.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// The direction a code 0 or 2 (left, up) moves the coordinate an axis
// holds, per rotation; codes 1 and 3 move it the other way.
constexpr int32_t RICHTUNG_WAAGRECHT[4] = {-1, 1, 1, -1};
constexpr int32_t RICHTUNG_SENKRECHT[4] = {-1, -1, 1, 1};

int32_t klemme(int32_t w, int32_t a, int32_t b) { return w < a ? a : (w > b ? b : w); }

}  // namespace

void SPIEL_FELD::OnHScroll(UINT code, UINT schritte) { scrolle(true, code, schritte); }

void SPIEL_FELD::OnVScroll(UINT code, UINT schritte) { scrolle(false, code, schritte); }

double SPIEL_FELD::hole_koordinate(bool waagrecht) const {
    const bool quer = (spiel_daten->rotation & 1) != 0;
    return (waagrecht != quer) ? ursprung_u : ursprung_v;
}

void SPIEL_FELD::setze_koordinate(bool waagrecht, double wert) {
    const bool quer = (spiel_daten->rotation & 1) != 0;
    if (waagrecht != quer) ursprung_u = wert;
    else ursprung_v = wert;
}

void SPIEL_FELD::verschiebe_puffer(bool waagrecht, bool vorwaerts, int32_t s) {
    SPIEL_DATEN& sd = *spiel_daten;
    const int32_t w = sd.puffer_breite, h = sd.puffer_hoehe;
    // "vorwaerts" is a step right or down: the picture moves left or up.
    for (PUFFER_BILD* b : {&sd.gelaende_puffer, &sd.objekt_puffer_a, &sd.objekt_puffer_b, &sd.bild_puffer}) {
        if (b->pixel == nullptr || s <= 0) continue;
        uint8_t* p = b->pixel;
        const int32_t zeile = b->breite;
        if (waagrecht) {
            for (int32_t y = 0; y < h; ++y) {
                uint8_t* r = p + static_cast<size_t>(y) * static_cast<size_t>(zeile);
                if (vorwaerts) std::memmove(r, r + s, static_cast<size_t>(w - s));
                else std::memmove(r + s, r, static_cast<size_t>(w - s));
            }
            b->fuelle_rechteck(vorwaerts ? w - s : 0, 0, s, h, 0);
        } else {
            const size_t n = static_cast<size_t>(h - s) * static_cast<size_t>(zeile);
            const size_t versatz = static_cast<size_t>(s) * static_cast<size_t>(zeile);
            if (vorwaerts) std::memmove(p, p + versatz, n);
            else std::memmove(p + versatz, p, n);
            b->fuelle_rechteck(0, vorwaerts ? h - s : 0, w, s, 0);
        }
    }
    if (waagrecht) {
        streifen_links = vorwaerts ? w - s : 0;
        streifen_rechts = vorwaerts ? w : s;
        streifen_oben = 0;
        streifen_unten = h;
    } else {
        streifen_links = 0;
        streifen_rechts = w;
        streifen_oben = vorwaerts ? h - s : 0;
        streifen_unten = vorwaerts ? h : s;
    }
}

void SPIEL_FELD::scrolle(bool waagrecht, UINT code, UINT schritte) {
    if (spiel_daten == nullptr || !erzeugt_ || code > 3) return;
    SPIEL_DATEN& sd = *spiel_daten;
    const int32_t rotation = sd.rotation & 3;
    const int32_t w = sd.puffer_breite, h = sd.puffer_hoehe;
    const bool vorwaerts = (code == 1 || code == 3);
    const int32_t vorzeichen = (waagrecht ? RICHTUNG_WAAGRECHT[rotation] : RICHTUNG_SENKRECHT[rotation]) *
                               (vorwaerts ? -1 : 1);
    // Which of u and v changes, and the anchor bounds it moves towards.
    const bool aendert_u = waagrecht != ((rotation & 1) != 0);
    const double alt = hole_koordinate(waagrecht);
    auto achse_setzen = [&](double p) {
        if (waagrecht) setze_position_waagrecht(p);
        else setze_position_senkrecht(p);
    };
    auto achse_lesen = [&]() { return waagrecht ? hole_position_waagrecht() : hole_position_senkrecht(); };
    int32_t anker_x = 0, anker_y = 0;
    hole_anker(anker_x, anker_y);
    auto anker_verletzt = [&]() {
        int32_t x = 0, y = 0;
        hole_anker(x, y);
        if (aendert_u) return vorzeichen > 0 ? (x > 255 || y < 0) : (x < 0 || y > 255);
        return vorzeichen > 0 ? (x > 255 || y > 255) : (x < 0 || y < 0);
    };

    if (zoom == 16) {
        const double schritt = waagrecht ? (sd.bildschirm_breite <= 640 ? 70.0 : 60.0) : 25.0;
        const double ziel = achse_lesen() + vorzeichen * schritt;
        achse_setzen(ziel);
        setze_koordinate(waagrecht, achse_lesen());
        if (hole_koordinate(waagrecht) != ziel || anker_verletzt()) {
            setze_koordinate(waagrecht, alt);
            achse_setzen(alt);
            return;
        }
        zeichne_uebersicht();
        aktualisiere_ansicht();
        return;
    }

    if (code <= 1) {
        // A shift as wide as the buffer would leave nothing to shift: the
        // step count (Scrollspeed) is held below the buffer's size.
        const int32_t grenze = waagrecht ? (w - 1) / 64 : (h - 1) / 32;
        const int32_t n = klemme(static_cast<int32_t>(schritte), 0, grenze);
        const double ziel = achse_lesen() + vorzeichen * static_cast<double>(n * zoom);
        achse_setzen(ziel);
        setze_koordinate(waagrecht, achse_lesen());
        int32_t k = n;
        double endziel = ziel;
        if (hole_koordinate(waagrecht) != ziel) {
            const double d = std::fabs(alt - hole_koordinate(waagrecht));
            k = static_cast<int32_t>(std::floor(d / zoom));
            endziel = alt + vorzeichen * static_cast<double>(k * zoom);
            achse_setzen(endziel);
            setze_koordinate(waagrecht, achse_lesen());
        }
        bool abgelehnt = hole_koordinate(waagrecht) != endziel;
        if (abgelehnt) setze_koordinate(waagrecht, alt);
        if (!abgelehnt && anker_verletzt()) {
            abgelehnt = true;
            setze_koordinate(waagrecht, alt);
        }
        achse_setzen(hole_koordinate(waagrecht));
        if (abgelehnt) return;
    } else {
        setze_koordinate(waagrecht, alt + vorzeichen * 10.0 * zoom);
        // A page step is not refused at the map edge: it stops with the
        // anchor on the edge it would cross.
        const double m = mitte_versatz;
        int32_t x = 0, y = 0;
        hole_anker(x, y);
        if (aendert_u) {
            if (vorzeichen < 0) {
                if (x < 0) ursprung_u = -m - ursprung_v;
                hole_anker(x, y);
                if (y > 255) ursprung_u = ursprung_v + m - 255;
            } else {
                if (x > 255) ursprung_u = 255 - m - ursprung_v;
                hole_anker(x, y);
                if (y < 0) ursprung_u = ursprung_v + m;
            }
        } else {
            if (vorzeichen > 0) {
                if (x > 255) ursprung_v = 255 - m - ursprung_u;
                hole_anker(x, y);
                if (y > 255) ursprung_v = 255 - m + ursprung_u;
            } else {
                if (x < 0) ursprung_v = -m - ursprung_u;
                hole_anker(x, y);
                if (y < 0) ursprung_v = ursprung_u - m;
            }
        }
        if (hole_koordinate(waagrecht) == alt) return;
        achse_setzen(hole_koordinate(waagrecht));
        setze_koordinate(waagrecht, achse_lesen());
    }

    // The picture moves as far as the anchor cell moved: by the step's
    // distance along its axis, except where the origin's sums, cut toward
    // zero, cross zero with a half left over (a view centred on a cell whose
    // x - y is odd, then stopped by the map's edge on a whole number). There
    // the anchor moves one cell less along one map axis, and the picture
    // moves sideways as well as along the step. A shift along the step alone
    // would leave the picture beside the view, and a click half a column off
    // the cell drawn under it: such a step, as a horizontal page step always
    // (ten line units are wider than any buffer), draws the whole view anew.
    int32_t neu_x = 0, neu_y = 0;
    hole_anker(neu_x, neu_y);
    int32_t dx = 0, dy = 0;
    bild_versatz(anker_x, anker_y, neu_x, neu_y, dx, dy);
    const int32_t laengs = waagrecht ? dx : dy, quer = waagrecht ? dy : dx;
    // A step right or down moves the picture left or up.
    const bool mit_dem_schritt = quer == 0 && (vorwaerts ? laengs <= 0 : laengs >= 0);
    int32_t s = -1;  // the pixel distance of the shift; -1 for a whole new picture
    if (!(code >= 2 && waagrecht) && mit_dem_schritt && std::abs(laengs) < (waagrecht ? w : h)) s = std::abs(laengs);

    if (s >= 0) {
        verschiebe_puffer(waagrecht, vorwaerts, s);
    } else {
        for (PUFFER_BILD* b : {&sd.gelaende_puffer, &sd.objekt_puffer_a, &sd.objekt_puffer_b, &sd.bild_puffer})
            b->fuelle_rechteck(0, 0, w, h, 0);
        streifen_links = 0;
        streifen_rechts = w;
        streifen_oben = 0;
        streifen_unten = h;
    }
    sd.gelaende_geaendert = 1;
    sd.objekte_geaendert = 1;
    bild_bereit = 1;
    merke_schilder();
    zeichne_streifen();
    bringe_schilder_ins_bild(s >= 0, dx, dy);
    setze_zusammen(streifen_links, streifen_oben, streifen_rechts, streifen_unten);
}

void SPIEL_FELD::setze_zusammen(int32_t links, int32_t oben, int32_t rechts, int32_t unten) {
    SPIEL_DATEN& sd = *spiel_daten;
    if (sd.bild_puffer.pixel == nullptr || sd.gelaende_puffer.pixel == nullptr) return;
    if (links < 0) links = 0;
    if (oben < 0) oben = 0;
    if (rechts > sd.puffer_breite) rechts = sd.puffer_breite;
    if (unten > sd.puffer_hoehe) unten = sd.puffer_hoehe;
    const int32_t w = rechts - links, h = unten - oben;
    if (w <= 0 || h <= 0) return;
    for (int32_t y = oben; y < unten; ++y)
        std::memcpy(sd.bild_puffer.pixel + static_cast<size_t>(y) * sd.bild_puffer.breite + links,
                    sd.gelaende_puffer.pixel + static_cast<size_t>(y) * sd.gelaende_puffer.breite + links,
                    static_cast<size_t>(w));
    sd.bild_puffer.kopiere_aus_puffer(sd.objekt_puffer_a, links, oben, links, oben, w, h, 0, 1);
    sd.bild_puffer.kopiere_aus_puffer(sd.objekt_puffer_b, links, oben, links, oben, w, h, 0, 1);
}
