// The game palette: fixed system entries, the special text colours and the art ramps.
#include "palette.h"

namespace {

using Palette = std::array<RGB_FARBE, 256>;

void setze(Palette& p, int index, int r, int g, int b) {
    p[index] = RGB_FARBE{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

// A ramp through three anchors (dark, middle, light): the first half blends dark to
// middle, the second middle to light, so the middle tone sits where art wants it.
void rampe(Palette& p, int start, int anzahl, RGB_FARBE dunkel, RGB_FARBE mitte, RGB_FARBE hell) {
    for (int i = 0; i < anzahl; ++i) {
        const double t = anzahl > 1 ? double(i) / (anzahl - 1) : 0.0;
        RGB_FARBE a = dunkel, b = mitte;
        double u = t * 2.0;
        if (t > 0.5) {
            a = mitte;
            b = hell;
            u = (t - 0.5) * 2.0;
        }
        auto mische = [u](uint8_t x, uint8_t y) { return int(x + (y - x) * u + 0.5); };
        setze(p, start + i, mische(a.rot, b.rot), mische(a.gruen, b.gruen), mische(a.blau, b.blau));
    }
}

Palette baue_palette() {
    Palette p{};

    // The twenty static colours of a 256-colour display keep their usual values, so
    // that a picture shown through the system palette looks the same as ours.
    setze(p, 0, 0, 0, 0);
    setze(p, 1, 128, 0, 0);
    setze(p, 2, 0, 128, 0);
    setze(p, 3, 128, 128, 0);
    setze(p, 4, 0, 0, 128);
    setze(p, 5, 128, 0, 128);
    setze(p, 6, 0, 128, 128);
    setze(p, 7, 192, 192, 192);
    setze(p, 8, 192, 220, 192);
    setze(p, 9, 166, 202, 240);
    setze(p, 246, 255, 251, 240);
    setze(p, 247, 160, 160, 164);
    setze(p, 248, 128, 128, 128);
    setze(p, 249, 255, 0, 0);
    setze(p, 250, 0, 255, 0);
    setze(p, 251, 255, 255, 0);
    setze(p, 252, 0, 0, 255);
    setze(p, 253, 255, 0, 255);
    setze(p, 254, 0, 255, 255);
    setze(p, 255, 255, 255, 255);

    setze(p, FARBE_TEXT, 38, 28, 20);
    rampe(p, FARBE_PANEL, ANZAHL_PANEL, {46, 41, 36}, {138, 126, 108}, {236, 228, 208});
    setze(p, FARBE_PANEL_AKZENT, 196, 156, 58);
    // The company red is the warning colour as well: both are read on the panel.
    const auto setze_farbe = [&p](int index, COLORREF c) { setze(p, index, GetRValue(c), GetGValue(c), GetBValue(c)); };
    setze_farbe(FARBE_WARNUNG, FIRMENFARBEN[0]);

    rampe(p, FARBE_GRAS_FRUEHLING, ANZAHL_GRAS, {30, 66, 18}, {98, 160, 46}, {184, 224, 112});
    rampe(p, FARBE_GRAS_SOMMER, ANZAHL_GRAS, {18, 48, 16}, {58, 114, 38}, {132, 176, 78});
    rampe(p, FARBE_GRAS_HERBST, ANZAHL_GRAS, {56, 46, 16}, {142, 118, 48}, {214, 190, 112});
    rampe(p, FARBE_ERDE, ANZAHL_ERDE, {38, 25, 14}, {112, 78, 46}, {188, 152, 106});
    rampe(p, FARBE_SAND, ANZAHL_SAND, {136, 114, 68}, {200, 178, 120}, {246, 232, 184});
    rampe(p, FARBE_FELS, ANZAHL_FELS, {40, 37, 34}, {118, 110, 98}, {210, 204, 190});
    rampe(p, FARBE_WASSER, ANZAHL_WASSER, {8, 22, 58}, {30, 82, 152}, {124, 184, 232});
    rampe(p, FARBE_SCHNEE, ANZAHL_SCHNEE, {148, 158, 180}, {206, 213, 228}, {250, 252, 254});
    rampe(p, FARBE_LAUB, ANZAHL_LAUB, {10, 34, 14}, {40, 100, 36}, {124, 182, 70});
    rampe(p, FARBE_LAUB_HERBST, ANZAHL_LAUB_HERBST, {92, 22, 10}, {204, 92, 20}, {250, 212, 72});
    rampe(p, FARBE_RINDE, ANZAHL_RINDE, {32, 21, 13}, {80, 56, 36}, {134, 104, 74});
    rampe(p, FARBE_ASPHALT, ANZAHL_ASPHALT, {28, 28, 32}, {70, 70, 76}, {134, 134, 140});
    rampe(p, FARBE_STAHL, ANZAHL_STAHL, {48, 54, 62}, {120, 128, 140}, {204, 210, 218});
    rampe(p, FARBE_ZIEGEL, ANZAHL_ZIEGEL, {72, 18, 16}, {156, 50, 38}, {216, 122, 98});
    rampe(p, FARBE_DACH, ANZAHL_DACH, {88, 36, 20}, {180, 88, 48}, {238, 162, 112});
    rampe(p, FARBE_BETON, ANZAHL_BETON, {78, 78, 74}, {150, 148, 140}, {222, 220, 210});
    rampe(p, FARBE_GLAS, ANZAHL_GLAS, {16, 36, 60}, {70, 120, 170}, {192, 222, 246});
    setze(p, FARBE_AUSWAHL_HELL, 84, 124, 196);
    setze(p, FARBE_AUSWAHL_DUNKEL, 40, 68, 136);
    setze(p, FARBE_GUT, 30, 140, 44);

    // Shade +2 of each company is exactly the colour the charts and frames ask for by
    // RGB, so the nearest-colour lookup lands on the company's own ramp or its twin.
    const RGB_FARBE firmen[4][4] = {
        {{120, 0, 0}, {190, 12, 10}, {}, {255, 116, 104}},
        {{30, 92, 32}, {60, 150, 60}, {}, {164, 232, 152}},
        {{0, 30, 110}, {0, 60, 172}, {}, {104, 162, 255}},
        {{140, 120, 0}, {212, 192, 0}, {}, {255, 255, 156}},
    };
    for (int c = 0; c < 4; ++c)
        for (int s = 0; s < ANZAHL_FIRMA_STUFEN; ++s) {
            if (s == 2) setze_farbe(farbe_firma(c, s), FIRMENFARBEN[c]);
            else p[farbe_firma(c, s)] = firmen[c][s];
        }

    rampe(p, FARBE_HOLZ, ANZAHL_HOLZ, {62, 37, 18}, {142, 98, 54}, {224, 186, 130});
    rampe(p, FARBE_ROST, ANZAHL_ROST, {70, 30, 14}, {150, 70, 30}, {212, 132, 72});
    rampe(p, FARBE_LICHT, ANZAHL_LICHT, {255, 196, 76}, {255, 224, 120}, {255, 250, 222});
    rampe(p, FARBE_GOLD, ANZAHL_GOLD, {92, 64, 10}, {192, 152, 40}, {255, 238, 152});
    setze(p, FARBE_MINIKARTE_SCHRIFT, 255, 232, 112);
    setze(p, FARBE_PUTZ + 0, 236, 224, 190);
    setze(p, FARBE_PUTZ + 1, 214, 176, 100);
    setze(p, FARBE_PUTZ + 2, 214, 152, 140);
    setze(p, FARBE_PUTZ + 3, 170, 190, 212);
    setze(p, FARBE_PUTZ + 4, 176, 206, 168);
    setze(p, FARBE_TEXT_ZWEIT, 58, 70, 102);
    setze(p, FARBE_SCHATTEN, 24, 26, 34);
    setze(p, FARBE_RAUCH, 198, 198, 196);
    return p;
}

}  // namespace

const std::array<RGB_FARBE, 256>& spiel_palette() {
    static const Palette palette = baue_palette();
    return palette;
}
