// The overlays of the map view: outlines, orientation arrows and corner
// squares of the marked cells, drawn straight onto the window so that every
// copy of the picture wipes them and the next frame puts them back.
#include "mapview/spiel_feld.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "vehicles/fahrzeug_liste.h"

#include <algorithm>

namespace {

constexpr int32_t ART_UMRISS = 0;
constexpr int32_t ART_PFEIL = 1;
constexpr int32_t ART_ECKE = 2;
constexpr int32_t ART_DICK = 3;
constexpr int32_t FARBE_WEISS = 0;
constexpr int32_t FARBE_GELB = 1;
constexpr int32_t FARBE_ROT = 2;

// The seven corners of the orientation arrow, per direction, at zoom 1.
constexpr int8_t PFEILE[4][7][2] = {
    {{29, 9}, {42, 9}, {42, 16}, {37, 13}, {21, 21}, {19, 20}, {35, 12}},
    {{22, 9}, {37, 17}, {43, 14}, {43, 21}, {30, 21}, {36, 18}, {20, 10}},
    {{21, 15}, {26, 18}, {43, 10}, {44, 11}, {28, 19}, {34, 22}, {21, 22}},
    {{21, 9}, {34, 9}, {28, 12}, {44, 20}, {43, 21}, {27, 13}, {21, 16}},
};

COLORREF spielfarbe(int r, int g, int b) {
    const HPALETTE p = spiel_daten->kacheln.fenster_palette;
    if (p == nullptr) return RGB(r, g, b);
    return PALETTEINDEX(static_cast<int>(GetNearestPaletteIndex(p, RGB(r, g, b))));
}

COLORREF farbe_von(int32_t farbe) {
    switch (farbe) {
        case FARBE_GELB: return spielfarbe(255, 255, 8);
        case FARBE_ROT: return spielfarbe(255, 0, 0);
        default: return spielfarbe(255, 255, 255);
    }
}

// The closed outline of a tile at (x, y) with the corner heights of its shape.
void umriss(POINT* p, int32_t x, int32_t y, const int32_t* ecken, int32_t z) {
    p[0] = POINT{x + 32 / z, y + 1};
    p[1] = POINT{x + 62 / z, y + ecken[0] / z};
    p[2] = POINT{x + 32 / z, y + ecken[1] / z + 1};
    p[3] = POINT{x + 1, y + ecken[2] / z};
    p[4] = p[0];
}

// The platform's polygon draws only the edge; the arrow is filled here row
// by row between the edge crossings (even-odd), then edged.
void fuelle_vieleck(HDC dc, const POINT* p, int n, COLORREF farbe) {
    int32_t oben = p[0].y, unten = p[0].y;
    for (int i = 1; i < n; ++i) {
        oben = std::min<int32_t>(oben, p[i].y);
        unten = std::max<int32_t>(unten, p[i].y);
    }
    for (int32_t y = oben; y <= unten; ++y) {
        int32_t xs[8];
        int m = 0;
        for (int i = 0; i < n && m < 8; ++i) {
            const POINT& a = p[i];
            const POINT& b = p[(i + 1) % n];
            if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y)) xs[m++] = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        }
        // At most eight crossings: sorted in place by insertion (std::sort
        // here draws a false array-bounds warning from GCC 12).
        for (int i = 1; i < m; ++i)
            for (int j = i; j > 0 && xs[j - 1] > xs[j]; --j) std::swap(xs[j - 1], xs[j]);
        for (int i = 0; i + 1 < m; i += 2) {
            const RECT r{xs[i], y, xs[i + 1] + 1, y + 1};
            FillRect(dc, &r, farbe);
        }
    }
    Polygon(dc, p, n);
}

}  // namespace

void SPIEL_FELD::loesche_einblendungen() {
    einblendungen = nullptr;
    einblendungs_anzahl = 0;
}

void SPIEL_FELD::neue_einblendung(int32_t x, int32_t y, int32_t wert, int32_t form, int32_t art) {
    // The pool holds more nodes than the outline pools can draw; a mark
    // beyond it is left out rather than allocated in the middle of an update.
    if (einblendungs_anzahl >= EINBLENDUNGS_KNOTEN) return;
    EINBLENDUNG& e = einblendungs_vorrat[einblendungs_anzahl];
    e = EINBLENDUNG{x, y, wert, form, art, nullptr};
    if (einblendungs_anzahl > 0) einblendungs_vorrat[einblendungs_anzahl - 1].naechster = &e;
    else einblendungen = &e;
    ++einblendungs_anzahl;
}

void SPIEL_FELD::erzeuge_einblendungen() {
    loesche_einblendungen();
    const SPIEL_DATEN& sd = *spiel_daten;
    const int32_t rotation = sd.rotation & 3;
    const int32_t s = zoom_schritt();
    laufe_sichtbare_felder(
        [&](int32_t x, int32_t y, int32_t px, int32_t py) {
            const FELD& f = sd.karte[feld_index(x, y)];
            const int32_t marke = static_cast<int32_t>(f.lies(feld_bits::cursor));
            if (marke == 0) return;
            const uint32_t hang = f.lies(feld_bits::teile_diff);
            const int32_t form = stamm_daten->gedrehte_hangform(rotation, hang, 0);
            const int32_t ex = px;
            const int32_t ey = py - 1;
            if (werkzeug == WERKZEUG_HEBEN_SENKEN) {
                if (marke == 1) neue_einblendung(ex + (28 >> s), ey, 0, 0, ART_ECKE);
                else neue_einblendung(ex, ey, FARBE_ROT, form, ART_DICK);
                return;
            }
            if (werkzeug == WERKZEUG_GEBAEUDE && marke == 1 && f.lies(feld_bits::cursorricht)) {
                neue_einblendung(ex, ey, (sd.ausrichtung + rotation) & 3, 0, ART_PFEIL);
                neue_einblendung(ex, ey, FARBE_WEISS, form, ART_UMRISS);
                return;
            }
            neue_einblendung(ex, ey, marke - 1, form, ART_UMRISS);
        },
        // An outline lies on its tile: the rows below the view show none.
        sd.puffer_hoehe + kachel_hebung(HOECHSTE_KACHELHOEHE, s) + 4);
    if (fahrzeug_liste == nullptr) zeichne_einblendungen();
}

EINBLENDUNGS_SUMME SPIEL_FELD::einblendungs_summe() const {
    EINBLENDUNGS_SUMME summe;
    const int32_t rotation = spiel_daten != nullptr ? spiel_daten->rotation & 3 : 0;
    for (const EINBLENDUNG* e = einblendungen; e != nullptr; e = e->naechster) {
        if (e->art == ART_PFEIL && summe.pfeil == -1) summe.pfeil = (e->wert - rotation) & 3;
        // As they are drawn: a colour out of range draws white.
        if (e->art == ART_UMRISS) ++summe.umrisse[(e->wert >= 0 && e->wert < 3) ? e->wert : FARBE_WEISS];
    }
    return summe;
}

void SPIEL_FELD::zeichne_einblendungen() {
    if (einblendungen == nullptr) return;
    CClientDC dc(this);
    if (dc.m_hDC == nullptr) return;
    waehle_palette(dc);
    const int32_t z = zoom;
    int32_t umrisse[3] = {0, 0, 0};

    const COLORREF weiss = farbe_von(FARBE_WEISS);
    HPEN stift_weiss = CreatePen(PS_SOLID, 1, weiss);
    HPEN stift_rot_dick = CreatePen(PS_SOLID, 3, farbe_von(FARBE_ROT));
    const HGDIOBJ alter_stift = SelectObject(dc, stift_weiss);

    for (const EINBLENDUNG* e = einblendungen; e != nullptr; e = e->naechster) {
        // A shape the corner table does not hold draws as flat ground.
        const int32_t* ecken = eckhoehen[(e->form >= 0 && e->form < 15) ? e->form : 0];
        switch (e->art) {
            case ART_UMRISS: {
                const int32_t farbe = (e->wert >= 0 && e->wert < 3) ? e->wert : FARBE_WEISS;
                // Each pool holds a fixed number of outlines; the rest are skipped.
                if (umrisse[farbe] >= EINBLENDUNGS_UMRISSE) break;
                POINT p[5];
                umriss(p, e->x, e->y, ecken, z);
                POINT_PAAR* ziel = &einblendungs_punkte[farbe][5 * umrisse[farbe]];
                for (int i = 0; i < 5; ++i)
                    ziel[i] = POINT_PAAR{static_cast<int32_t>(p[i].x), static_cast<int32_t>(p[i].y)};
                ++umrisse[farbe];
                break;
            }
            case ART_PFEIL: {
                POINT p[7];
                const auto& pfeil = PFEILE[e->wert & 3];
                for (int i = 0; i < 7; ++i) p[i] = POINT{e->x + pfeil[i][0] / z, e->y + pfeil[i][1] / z};
                SelectObject(dc, stift_weiss);
                fuelle_vieleck(dc, p, 7, weiss);
                break;
            }
            case ART_ECKE: {
                const RECT r{e->x, e->y, e->x + 8 / z, e->y + 8 / z};
                FillRect(dc, &r, weiss);
                break;
            }
            case ART_DICK: {
                POINT p[5];
                umriss(p, e->x, e->y, ecken, z);
                SelectObject(dc, stift_rot_dick);
                Polyline(dc, p, 5);
                break;
            }
            default: break;
        }
    }

    // Yellow first, then white, then red, so that red lies on top where
    // outlines share an edge.
    for (const int32_t farbe : {FARBE_GELB, FARBE_WEISS, FARBE_ROT}) {
        if (umrisse[farbe] == 0) continue;
        HPEN stift = CreatePen(PS_SOLID, 1, farbe_von(farbe));
        SelectObject(dc, stift);
        for (int32_t u = 0; u < umrisse[farbe]; ++u) {
            POINT p[5];
            const POINT_PAAR* q = &einblendungs_punkte[farbe][5 * u];
            for (int i = 0; i < punkt_zahlen[u] && i < 5; ++i) p[i] = POINT{q[i].x, q[i].y};
            Polyline(dc, p, std::min<int32_t>(punkt_zahlen[u], 5));
        }
        SelectObject(dc, alter_stift);
        DeleteObject(stift);
    }
    SelectObject(dc, alter_stift);
    DeleteObject(stift_weiss);
    DeleteObject(stift_rot_dick);
    stelle_palette_zurueck(dc);
}
