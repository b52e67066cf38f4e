// The game palette: the fixed entries other code relies on, and the order of the ramps.
#include "palette.h"

#include <gtest/gtest.h>

namespace {
bool gleich(const RGB_FARBE& f, int r, int g, int b) { return f.rot == r && f.gruen == g && f.blau == b; }
int helligkeit(const RGB_FARBE& f) { return 299 * f.rot + 587 * f.gruen + 114 * f.blau; }
}  // namespace

TEST(Palette, FesteEintraege) {
    const auto& p = spiel_palette();
    struct Fall {
        int index, r, g, b;
    };
    const Fall faelle[] = {
        {0, 0, 0, 0},         {1, 128, 0, 0},       {2, 0, 128, 0},       {3, 128, 128, 0},   {4, 0, 0, 128},
        {5, 128, 0, 128},     {6, 0, 128, 128},     {7, 192, 192, 192},   {8, 192, 220, 192}, {9, 166, 202, 240},
        {246, 255, 251, 240}, {247, 160, 160, 164}, {248, 128, 128, 128}, {249, 255, 0, 0},   {250, 0, 255, 0},
        {251, 255, 255, 0},   {252, 0, 0, 255},     {253, 255, 0, 255},   {254, 0, 255, 255}, {255, 255, 255, 255},
    };
    for (const Fall& f : faelle) EXPECT_TRUE(gleich(p[f.index], f.r, f.g, f.b)) << f.index;
}

TEST(Palette, TextfarbeLesbarAufDemPanelUndMinikartenschriftAufDunklem) {
    const auto& p = spiel_palette();
    EXPECT_GT(helligkeit(p[FARBE_PANEL_FLAECHE]) - helligkeit(p[FARBE_TEXT]), 100000);
    EXPECT_GT(helligkeit(p[FARBE_PANEL_FLAECHE]) - helligkeit(p[FARBE_WARNUNG]), 50000);
    EXPECT_GT(helligkeit(p[FARBE_MINIKARTE_SCHRIFT]) - helligkeit(p[FARBE_GRAS_SOMMER + 2]), 120000);
}

TEST(Palette, FirmenfarbenTreffenIhreRampe) {
    // The charts ask for these by RGB; an exact entry makes the nearest lookup certain.
    const auto& p = spiel_palette();
    EXPECT_TRUE(gleich(p[farbe_firma(0, 2)], 255, 0, 0));
    EXPECT_TRUE(gleich(p[farbe_firma(1, 2)], 90, 198, 90));
    EXPECT_TRUE(gleich(p[farbe_firma(2, 2)], 0, 90, 231));
    EXPECT_TRUE(gleich(p[farbe_firma(3, 2)], 255, 255, 8));
}

TEST(Palette, FirmenEintraegeDesSpielsTragenDieFirmenfarben) {
    // The game draws the companies in the panel's legend and the sales
    // statistics by these four entries; red, blue and yellow are the company
    // colours themselves, green the darker green of text on the panel.
    const auto& p = spiel_palette();
    const auto ist = [&p](int index, COLORREF c) { return gleich(p[index], GetRValue(c), GetGValue(c), GetBValue(c)); };
    for (int v : {0, 2, 3}) EXPECT_TRUE(ist(FIRMEN_PALETTENFARBE[v], FIRMENFARBEN[v])) << v;
    const RGB_FARBE& gruen = p[FIRMEN_PALETTENFARBE[1]];
    EXPECT_GT(gruen.gruen, 2 * gruen.rot);
    EXPECT_GT(gruen.gruen, 2 * gruen.blau);
    EXPECT_GT(helligkeit(p[FARBE_PANEL_FLAECHE]) - helligkeit(gruen), 50000);
}

TEST(Palette, RampenLaufenVonDunkelNachHellUndMeidenDieFestenEintraege) {
    const auto& p = spiel_palette();
    std::array<int, 256> belegt{};
    for (const FARB_RAMPE& r : FARB_RAMPEN) {
        for (int i = 0; i < r.anzahl; ++i) {
            const int index = r.start + i;
            ASSERT_GE(index, 10) << r.name;
            ASSERT_LE(index, 245) << r.name;
            EXPECT_NE(index, FARBE_TEXT) << r.name;
            EXPECT_NE(index, FARBE_WARNUNG) << r.name;
            EXPECT_NE(index, FARBE_GUT) << r.name;
            EXPECT_NE(index, FARBE_MINIKARTE_SCHRIFT) << r.name;
            EXPECT_NE(index, FARBE_TEXT_ZWEIT) << r.name;
            EXPECT_EQ(belegt[index]++, 0) << r.name << " overlaps at " << index;
            if (i > 0) {
                EXPECT_GT(helligkeit(p[index]), helligkeit(p[index - 1])) << r.name << " +" << i;
            }
        }
    }
}
