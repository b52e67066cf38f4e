// The timetable minimap's colours: land light, slopes a darker tone of land,
// the sea blue, the ways dark, and the clickable marks apart from all of them.
#include "fahrplan_grafik.h"
#include "palette.h"

#include <gtest/gtest.h>

namespace {

double hell(const RGB_FARBE& f) { return 0.299 * f.rot + 0.587 * f.gruen + 0.114 * f.blau; }

TEST(FahrplanPalette, MinikarteAufEinenBlickLesbar) {
    const auto& p = fahrplan_palette();
    const RGB_FARBE meer = p[235], land = p[96], hang_a = p[101], hang_b = p[93];
    EXPECT_GT(meer.blau, meer.rot + 60);
    EXPECT_GT(meer.blau, meer.gruen + 30);
    for (const RGB_FARBE& f : {land, hang_a, hang_b}) EXPECT_GT(f.gruen, f.blau) << "land is not water";
    EXPECT_GT(hell(land), 170.0);
    // Slopes: darker tones of the land, apart from it and from each other.
    EXPECT_LT(hell(hang_a), hell(land) - 15);
    EXPECT_LT(hell(hang_b), hell(hang_a) - 10);
    EXPECT_GT(hell(hang_b), 110.0);
    // The ways, reached (the text colour) and out of reach, dark on any ground.
    for (int weg : {10, 11}) EXPECT_LT(hell(p[weg]), hell(hang_b) - 40) << weg;
    // The clickable marks stand out from ground and ways alike.
    for (int marke : {195, 28}) {
        for (int grund : {235, 96, 101, 93, 10, 11, 139}) {
            const RGB_FARBE a = p[marke], b = p[grund];
            const int abstand = std::abs(a.rot - b.rot) + std::abs(a.gruen - b.gruen) + std::abs(a.blau - b.blau);
            EXPECT_GT(abstand, 120) << marke << " against " << grund;
        }
    }
    // Everything else keeps the game's colours.
    const auto& spiel = spiel_palette();
    for (int i = 0; i < 256; ++i) {
        if (i == 235 || i == 96 || i == 101 || i == 93 || i == 11 || i == 139 || i == 195 || i == 28 || i == 237)
            continue;
        EXPECT_EQ(p[i].rot, spiel[i].rot) << i;
        EXPECT_EQ(p[i].gruen, spiel[i].gruen) << i;
        EXPECT_EQ(p[i].blau, spiel[i].blau) << i;
    }
}

}  // namespace
