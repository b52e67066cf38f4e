// Vehicles as small solid models, drawn from the eight screen headings into
// the frames of their sheets.
#include "fahrzeug_grafik.h"

#include "iso_szene.h"
#include "palette.h"

#include <algorithm>
#include <vector>

namespace {

// Screen heading of each view, as the eighths of a turn of zeichne_fahrzeug
// (0 down-right, counting clockwise): up, up-right, right, down-right, down,
// down-left, left, up-left.
constexpr int RICHTUNG[8] = {5, 6, 7, 0, 1, 2, 3, 4};

constexpr FAHRZEUG_ANSICHTEN LKW = {
    {{0, 12, 24}, {12, 24, 21}, {36, 28, 16}, {64, 24, 21}, {88, 12, 24}, {100, 24, 21}, {124, 28, 16}, {152, 24, 21}}};
constexpr FAHRZEUG_ANSICHTEN LOK = {{{0, 12, 26},
                                     {12, 38, 28},
                                     {50, 34, 13},
                                     {84, 38, 28},
                                     {122, 12, 26},
                                     {134, 38, 28},
                                     {172, 34, 13},
                                     {206, 38, 28}}};
constexpr FAHRZEUG_ANSICHTEN WAGGON = {
    {{0, 12, 20}, {12, 22, 20}, {34, 16, 13}, {50, 22, 20}, {72, 12, 20}, {84, 22, 20}, {106, 16, 13}, {122, 22, 20}}};

int blattbreite(const FAHRZEUG_ANSICHTEN& a) { return a[7].x + a[7].breite; }
int zeilenhoehe(const FAHRZEUG_ANSICHTEN& a) {
    int h = 0;
    for (const auto& v : a) h = std::max(h, v.hoehe);
    return h;
}

void zeichne_zeile(RWM_BILD& blatt, const FAHRZEUG_ANSICHTEN& a, int zeile, const ISO_SZENE& modell) {
    for (int i = 0; i < 8; ++i) {
        const FAHRZEUG_ANSICHT& v = a[i];
        zeichne_fahrzeug(modell, RICHTUNG[i], blatt, v.x, zeile * v.hoehe, v.breite, v.hoehe);
        zeichne_umriss(blatt, v.x, zeile * v.hoehe, v.breite, v.hoehe);
    }
}

// Materials of one vehicle.
struct LACK {
    uint8_t firma, firma_hell, glas, reifen, rahmen, weiss, silber, holz, rinde, blech, kisten, plane;
    LACK(ISO_SZENE& s, int farbe) {
        firma = s.material(farbe_firma(farbe, 0), ANZAHL_FIRMA_STUFEN);
        firma_hell = s.material(farbe_firma(farbe, 1), ANZAHL_FIRMA_STUFEN - 1);
        glas = s.material(FARBE_GLAS + 1, ANZAHL_GLAS - 2);
        reifen = s.material(FARBE_ASPHALT, 2);
        rahmen = s.material(FARBE_STAHL, 3);
        weiss = s.material(FARBE_BETON + 4, ANZAHL_BETON - 4);
        silber = s.material(FARBE_STAHL + 2, ANZAHL_STAHL - 2);
        holz = s.material(FARBE_HOLZ + 1, ANZAHL_HOLZ - 1);
        rinde = s.material(FARBE_RINDE, ANZAHL_RINDE);
        blech = s.material(FARBE_STAHL + 1, ANZAHL_STAHL - 1);
        kisten = s.material(FARBE_HOLZ + 2, ANZAHL_HOLZ - 2, MUSTER::bretter);
        plane = s.material(FARBE_SAND + 1, ANZAHL_SAND - 2);
    }
};

// The load on a bed from x0 to x1 at height z: 0 piece goods, 1 timber, 2 sheet metal.
void ladung(ISO_SZENE& s, const LACK& l, int gruppe, float x0, float x1, float b, float z, float hoehe) {
    switch (gruppe) {
        case 0: {
            const float mitte = (x0 + x1) * 0.5f;
            s.quader(x0 + 0.01f, -b, z, mitte - 0.01f, b, z + hoehe, l.kisten, l.kisten);
            s.quader(mitte + 0.01f, -b, z, x1 - 0.01f, b * 0.6f, z + hoehe * 0.7f, l.kisten, l.kisten);
            break;
        }
        case 1:
            for (int i = 0; i < 3; ++i) {
                const float y = -b + b * 0.33f + i * b * 0.67f;
                s.rolle(x0, y - b * 0.3f, x1, y + b * 0.3f, z + 1.5f, b * 0.3f, true, l.rinde, l.holz, 6);
            }
            s.rolle(x0, -b * 0.35f, x1, b * 0.35f, z + 3.5f, b * 0.3f, true, l.rinde, l.holz, 6);
            break;
        default: s.quader(x0 + 0.01f, -b * 0.9f, z, x1 - 0.01f, b * 0.9f, z + hoehe * 0.5f, l.blech, l.silber); break;
    }
}

// Trucks: length 0.5 cells, width 0.22, up to 9 pixels high. linie 0..3 is the
// model line (D200, D320, D360, H100); gruppe -1 is an empty truck.
ISO_SZENE lkw(int farbe, int linie, int gruppe) {
    ISO_SZENE s(1, 1);
    LACK l(s, farbe);
    const float b = 0.105f;
    const float hinten = -0.25f, vorne = 0.25f;
    const float kabine = linie == 1 ? 0.12f : 0.11f;
    s.quader(hinten + 0.02f, -b * 0.55f, 2.2f, vorne - 0.02f, b * 0.55f, 3, l.rahmen, l.rahmen);
    // Wheels: three axles on the big models, two on the others, dark below the body.
    const int achsen = (linie == 0 || linie == 2) ? 3 : 2;
    const float achse[3] = {vorne - 0.075f, hinten + 0.075f, hinten + 0.175f};
    for (int i = 0; i < achsen; ++i) {
        s.rolle(achse[i] - 0.055f, -b - 0.005f, achse[i] + 0.055f, b + 0.005f, 1.75f, 0.055f, false, l.reifen, l.reifen,
                8);
    }
    // The cab.
    if (linie == 3) {
        s.quader(vorne - kabine, -b, 3, vorne, b, 7, l.firma, l.firma);
        s.shed(vorne - kabine - 0.02f, -b, vorne - 0.04f, b, 7, 2, true, l.glas, l.firma);
    } else {
        s.quader(vorne - kabine, -b, 3, vorne, b, 8, l.firma, l.firma_hell);
        s.quader(vorne - 0.01f, -b * 0.85f, 5.5f, vorne + 0.003f, b * 0.85f, 7.5f, l.glas, l.glas);
        // Side windows of the cab.
        s.quader(vorne - kabine + 0.025f, -b - 0.003f, 5.5f, vorne - 0.02f, b + 0.003f, 7.5f, l.glas, l.firma_hell);
    }
    const float x0 = hinten, x1 = vorne - kabine - 0.015f;
    switch (linie) {
        case 1:  // box body
            s.quader(x0, -b, 3, x1, b, 9, l.plane, l.plane);
            if (gruppe >= 0) s.quader(x0, -b - 0.002f, 5, x1, b + 0.002f, 6, l.firma, l.firma);
            break;
        case 2:  // cooler: white box with the company stripe
            s.quader(x0, -b, 3, x1, b, 9, l.weiss, l.weiss);
            s.quader(x0 - 0.002f, -b - 0.002f, 6, x1 + 0.002f, b + 0.002f, 7, l.firma, l.firma);
            if (gruppe < 0) s.quader(x0, -b * 0.5f, 9, x0 + 0.08f, b * 0.5f, 10, l.silber, l.silber);
            break;
        case 3:  // streamlined body
            s.quader(x0, -b, 3, x1, b, 8, l.silber, l.weiss);
            s.quader(x0, -b - 0.002f, 4, x1, b + 0.002f, 5, l.firma, l.firma);
            if (gruppe >= 0) s.quader(x0 + 0.04f, -b * 0.5f, 8, x1 - 0.04f, b * 0.5f, 9, l.firma_hell, l.firma_hell);
            break;
        default:  // flatbed with its load
            s.quader(x0, -b, 3, x1, b, 4, l.holz, l.holz);
            if (gruppe >= 0) ladung(s, l, gruppe, x0 + 0.01f, x1 - 0.01f, b * 0.9f, 4, 4.5f);
            break;
    }
    return s;
}

// Locomotives: length 0.72 cells, width 0.17, up to 8 pixels high.
ISO_SZENE lok(int farbe, int modell) {
    ISO_SZENE s(1, 1);
    LACK l(s, farbe);
    const float b = 0.085f, laenge = 0.36f;
    if (modell <= 4) {
        s.quader(-laenge, -b * 0.7f, 0.5f, laenge, b * 0.7f, 2, l.reifen, l.reifen);
        for (float x : {-laenge + 0.1f, laenge - 0.1f}) {
            s.quader(x - 0.07f, -b * 0.75f, 1.5f, x + 0.07f, b * 0.75f, 2.5f, l.rahmen, l.rahmen);
            // Two wheels to a bogie, dark against the frame.
            for (float dx : {-0.04f, 0.04f})
                s.rolle(x + dx - 0.032f, -b * 0.9f, x + dx + 0.032f, b * 0.9f, 1.3f, 0.032f, false, l.reifen, l.reifen,
                        8);
        }
        switch (modell) {
            case 0:  // small shunter: long low hood, cab at the back
                s.quader(-laenge, -b, 2.5f, laenge, b, 3.5f, l.rahmen, l.rahmen);
                s.quader(-0.1f, -b * 0.7f, 3.5f, laenge - 0.02f, b * 0.7f, 6.5f, l.firma, l.firma_hell);
                s.quader(-laenge + 0.03f, -b, 3.5f, -0.1f, b, 8, l.firma, l.silber);
                s.quader(-0.1f, -b * 0.6f, 6, -0.099f, b * 0.6f, 7.3f, l.glas, l.glas);
                s.quader(-laenge + 0.06f, -b - 0.003f, 5.5f, -0.13f, b + 0.003f, 7.2f, l.glas, l.silber);
                break;
            case 1:  // centre cab, hoods both ways
                s.quader(-laenge, -b, 2.5f, laenge, b, 3.5f, l.rahmen, l.rahmen);
                s.quader(-laenge + 0.02f, -b * 0.7f, 3.5f, laenge - 0.02f, b * 0.7f, 6, l.firma, l.firma_hell);
                s.quader(-0.09f, -b, 3.5f, 0.09f, b, 8, l.firma, l.silber);
                s.quader(0.09f, -b * 0.6f, 6, 0.091f, b * 0.6f, 7.3f, l.glas, l.glas);
                s.quader(-0.06f, -b - 0.003f, 5.5f, 0.06f, b + 0.003f, 7.2f, l.glas, l.silber);
                break;
            case 4:  // electric with a pantograph
                s.quader(-laenge, -b, 2.5f, laenge, b, 7.5f, l.firma, l.silber);
                s.quader(-0.1f, -0.02f, 7.5f, 0.1f, 0.02f, 8.5f, l.rahmen, l.rahmen);
                s.quader(laenge - 0.005f, -b * 0.7f, 5, laenge + 0.002f, b * 0.7f, 6.8f, l.glas, l.glas);
                s.quader(-laenge, -b - 0.002f, 3.5f, laenge, b + 0.002f, 4.5f, l.weiss, l.weiss);
                for (float x : {-laenge + 0.03f, laenge - 0.11f})
                    s.quader(x, -b - 0.003f, 5.3f, x + 0.08f, b + 0.003f, 6.8f, l.glas, l.silber);
                break;
            default:  // box body with cabs at both ends, the newer ones sloped
                s.quader(-laenge, -b, 2.5f, laenge, b, 7.5f, l.firma, l.silber);
                s.quader(laenge - 0.005f, -b * 0.7f, 5, laenge + 0.002f, b * 0.7f, 6.8f, l.glas, l.glas);
                s.quader(-laenge - 0.002f, -b * 0.7f, 5, -laenge + 0.005f, b * 0.7f, 6.8f, l.glas, l.glas);
                if (modell == 3) s.quader(-laenge, -b - 0.002f, 3.5f, laenge, b + 0.002f, 4.2f, l.weiss, l.weiss);
                for (float x : {-laenge + 0.03f, laenge - 0.11f})
                    s.quader(x, -b - 0.003f, 5.3f, x + 0.08f, b + 0.003f, 6.8f, l.glas, l.silber);
                break;
        }
        return s;
    }
    // Monorail and superconductor trains: long rounded bodies with a pointed nose.
    const uint8_t rumpf = modell == 8 ? l.silber : l.weiss;
    s.quader(-laenge, -b * 0.4f, 0.5f, laenge - 0.08f, b * 0.4f, 2, l.rahmen, l.rahmen);
    s.quader(-laenge, -b, 2, laenge - 0.12f, b, 7.5f, rumpf, rumpf);
    s.shed(laenge - 0.12f, -b, laenge, b, 2, 5.5f, false, rumpf, rumpf);
    s.neuer_koerper();
    // The nose: a wedge falling towards the front.
    s.ebene(0, 0, -1, laenge - 0.12f, 0, 2, rumpf);
    s.ebene(0, -1, 0, 0, -b, 2, rumpf);
    s.ebene(0, 1, 0, 0, b, 2, rumpf);
    s.ebene(-1, 0, 0, laenge - 0.12f, 0, 2, rumpf);
    s.ebene(5.5f, 0, 0.12f * 32, laenge, 0, 2, l.glas);
    s.schliesse_koerper(laenge - 0.12f, -b, 2, laenge, b, 7.5f);
    s.quader(-laenge, -b - 0.002f, 4, laenge - 0.12f, b + 0.002f, 5, l.firma, l.firma);
    s.quader(-laenge + 0.05f, -b - 0.003f, 5.5f, laenge - 0.16f, b + 0.003f, 6.5f, l.glas, rumpf);
    return s;
}

// Wagons: length 0.33 cells. art 0 rail, 1 monorail or superconductor;
// gruppe 0..2 cargo class, beladen when carrying it.
ISO_SZENE waggon(int farbe, int art, int gruppe, bool beladen) {
    ISO_SZENE s(1, 1);
    LACK l(s, farbe);
    const float b = 0.085f, laenge = 0.16f;
    if (art == 0) {
        s.quader(-laenge + 0.02f, -b * 0.6f, 1.5f, laenge - 0.02f, b * 0.6f, 2.5f, l.rahmen, l.rahmen);
        for (float x : {-laenge + 0.05f, laenge - 0.05f})
            s.rolle(x - 0.032f, -b * 0.9f, x + 0.032f, b * 0.9f, 1.3f, 0.032f, false, l.reifen, l.reifen, 8);
        s.quader(-laenge, -b, 2.5f, laenge, b, 3.5f, l.firma, l.firma);
        switch (gruppe) {
            case 0:  // covered wagon for piece goods; loaded: doors shut and sealed
                s.quader(-laenge + 0.01f, -b, 3.5f, laenge - 0.01f, b, 8, beladen ? l.kisten : l.holz, l.plane);
                break;
            case 1:  // stake wagon for timber
                for (float x : {-laenge + 0.02f, laenge - 0.04f})
                    for (float y : {-b, b - 0.02f}) s.quader(x, y, 3.5f, x + 0.02f, y + 0.02f, 7, l.rahmen, l.rahmen);
                if (beladen) ladung(s, l, 1, -laenge + 0.01f, laenge - 0.01f, b * 0.9f, 3.5f, 3.5f);
                break;
            default:  // low-sided wagon for sheet metal
                s.quader(-laenge, -b, 3.5f, laenge, -b + 0.015f, 5, l.firma, l.firma);
                s.quader(-laenge, b - 0.015f, 3.5f, laenge, b, 5, l.firma, l.firma);
                if (beladen) ladung(s, l, 2, -laenge + 0.02f, laenge - 0.02f, b * 0.9f, 3.5f, 6);
                break;
        }
        return s;
    }
    // Closed freight cars of the fast lines, the load shown by a marker light.
    s.quader(-laenge, -b * 0.4f, 0.5f, laenge, b * 0.4f, 2, l.rahmen, l.rahmen);
    s.quader(-laenge, -b, 2, laenge, b, 7.5f, l.weiss, l.weiss);
    s.quader(-laenge, -b - 0.002f, 4, laenge, b + 0.002f, 5, l.firma, l.firma);
    const uint8_t marke = beladen ? (gruppe == 0 ? l.kisten : gruppe == 1 ? l.rinde : l.silber) : l.weiss;
    s.quader(-laenge + 0.04f, -b * 0.5f, 7.5f, laenge - 0.04f, b * 0.5f, 8, marke, marke);
    return s;
}

ISO_SZENE stadtauto(int modell) {
    ISO_SZENE s(1, 1);
    const uint8_t lacke[] = {FARBE_ROT, FARBE_BLAU, FARBE_GELB, FARBE_GRUEN, FARBE_WEISS};
    const uint8_t lack = s.material(lacke[modell % 5], 1);
    const uint8_t lack_dunkel = s.material(modell == 4 ? FARBE_MITTELGRAU_HELL : FARBE_DUNKELROT + modell % 4, 1);
    const uint8_t glas = s.material(FARBE_GLAS + 1, ANZAHL_GLAS - 2);
    const uint8_t reifen = s.material(FARBE_ASPHALT, 2);
    const float b = 0.09f, laenge = modell == 3 ? 0.22f : 0.17f;
    for (float x : {-laenge + 0.05f, laenge - 0.05f})
        s.rolle(x - 0.03f, -b, x + 0.03f, b, 1.8f, 0.03f, false, reifen, reifen, 6);
    s.quader(-laenge, -b, 1.5f, laenge, b, 4, lack, lack);
    if (modell == 3) {  // a van
        s.quader(-laenge, -b, 4, laenge - 0.06f, b, 8, lack, lack);
        s.quader(laenge - 0.065f, -b * 0.8f, 4.5f, laenge - 0.058f, b * 0.8f, 7, glas, glas);
    } else {
        s.quader(-laenge + 0.05f, -b * 0.85f, 4, laenge - 0.06f, b * 0.85f, 6.5f, glas, lack_dunkel);
    }
    return s;
}

// The truck of a row of the truck sheet. Loaded rows: model line by triple,
// cargo class by row; row 9 the hybrid. Empty rows 11..19: model = row - 11,
// the hybrid in row 19.
ISO_SZENE lkw_der_zeile(int farbe, int zeile) {
    if (zeile <= 10) return lkw(farbe, zeile == 9 ? 3 : std::min(zeile / 3, 2), zeile == 9 ? 0 : zeile % 3);
    return lkw(farbe, zeile == 19 ? 3 : std::min((zeile - 11) / 3, 2), -1);
}

}  // namespace

const FAHRZEUG_ANSICHTEN& lkw_ansichten() { return LKW; }
const FAHRZEUG_ANSICHTEN& lok_ansichten() { return LOK; }
const FAHRZEUG_ANSICHTEN& waggon_ansichten() { return WAGGON; }

RWM_BILD zeichne_lkw_blatt(int farbe) {
    RWM_BILD blatt(blattbreite(LKW), LKW_ZEILEN * zeilenhoehe(LKW));
    for (int zeile = 0; zeile < LKW_ZEILEN; ++zeile) zeichne_zeile(blatt, LKW, zeile, lkw_der_zeile(farbe, zeile));
    return blatt;
}

RWM_BILD zeichne_lok_blatt(int farbe) {
    RWM_BILD blatt(blattbreite(LOK), LOK_ZEILEN * zeilenhoehe(LOK));
    for (int zeile = 0; zeile < LOK_ZEILEN; ++zeile) zeichne_zeile(blatt, LOK, zeile, lok(farbe, zeile));
    return blatt;
}

RWM_BILD zeichne_waggon_blatt(int farbe) {
    RWM_BILD blatt(blattbreite(WAGGON), WAGGON_ZEILEN * zeilenhoehe(WAGGON));
    for (int zeile = 0; zeile < WAGGON_ZEILEN; ++zeile)
        zeichne_zeile(blatt, WAGGON, zeile, waggon(farbe, zeile / 6, zeile % 3, (zeile % 6) < 3));
    return blatt;
}

RWM_BILD zeichne_stadtauto_blatt() {
    RWM_BILD blatt(blattbreite(LKW), STADTAUTO_ZEILEN * zeilenhoehe(LKW));
    for (int zeile = 0; zeile < STADTAUTO_ZEILEN; ++zeile) zeichne_zeile(blatt, LKW, zeile, stadtauto(zeile));
    return blatt;
}

FAHRZEUG_RAHMEN fahrzeug_rahmen(int modell) {
    // The truck sheet's loaded rows 0..9 are the truck models themselves; the
    // locomotive rows follow the models from 10 on. The view is the one down-right.
    const bool lkw = modell < 10;
    return {lkw, lkw ? modell : modell - 10, (lkw ? LKW : LOK)[3]};
}

RWM_BILD zeichne_fahrzeug_gross(int modell, int farbe, int w, int h) {
    const FAHRZEUG_RAHMEN r = fahrzeug_rahmen(modell);
    const ISO_SZENE szene = r.lkw ? lkw_der_zeile(farbe, r.zeile) : lok(farbe, r.zeile);
    // As large as fits, the map frame's border included, cast anew at that size.
    const float massstab = std::min(static_cast<float>(w) / r.ansicht.breite, static_cast<float>(h) / r.ansicht.hoehe);
    RWM_BILD bild(w, h, 0);
    zeichne_fahrzeug(szene, RICHTUNG[3], bild, 0, 0, w, h, massstab);
    zeichne_umriss(bild, 0, 0, w, h);
    return bild;
}
