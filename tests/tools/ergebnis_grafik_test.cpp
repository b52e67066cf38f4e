// The result pop-ups' pictures: big enough for the list and the buttons the
// pop-ups lay on them, a plain field where the list shows its lines, every
// line of every pop-up within the list's width, and the buttons in the sheet.
#include "ergebnis_grafik.h"

#include "bild_zaehlen.h"
#include "palette.h"
#include "app/schrifttext.h"
#include "panel/ergebnis_fenster.h"
#include "panel/haupt_dialog.h"
#include "schrift.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int LISTE_X = 4, LISTE_Y = 60, LISTE_W = 356, LISTE_H = 238, EINZUG = 12;

}  // namespace

TEST(ErgebnisGrafik, BilderTragenListeUndKnoepfe) {
    for (int n : {33, 34, 35, 36}) {
        SCOPED_TRACE(n);
        const RWM_BILD b = zeichne_ergebnis(n);
        // The list from (4, 60) and the buttons' row at y 311, 40 high.
        EXPECT_GE(b.breite(), LISTE_X + LISTE_W + 4);
        EXPECT_GE(b.hoehe(), 311 + 40 + 4);
        // No ink of the picture's own where the list writes.
        EXPECT_EQ(zaehle(b, LISTE_X + EINZUG, LISTE_Y, LISTE_W - EINZUG - 2, LISTE_H, FARBE_TEXT), 0);
        // Its heading does stand above it.
        EXPECT_GT(zaehle(b, 0, 0, b.breite(), LISTE_Y - 4, FARBE_TEXT), 100);
        // The sheet: each button's normal and pressed image, 108 x 40.
        const RWM_BILD k = zeichne_ergebnis_knoepfe(n);
        const int knoepfe = n == 36 ? 2 : 1;
        ASSERT_GE(k.breite(), 108 * knoepfe);
        ASSERT_GE(k.hoehe(), 80);
        for (int i = 0; i < knoepfe; ++i)
            for (int y : {0, 40}) EXPECT_EQ(zaehle(k, 108 * i, y, 108, 40, 0), 0) << i << " " << y;
    }
}

TEST(ErgebnisGrafik, JedeZeilePasstInDieListe) {
    for (ERGEBNIS_ART art : {ERGEBNIS_ART::MISSION_GESCHEITERT, ERGEBNIS_ART::MISSION_ERFOLG,
                             ERGEBNIS_ART::KARRIERE_LEVEL, ERGEBNIS_ART::KARRIERE_STAND})
        for (int aufgabe : {0, 8, 9})
            for (const std::string& z : ergebnis_zeilen(art, aufgabe, 100, 100)) {
                char code[128];
                EXPECT_LE(EINZUG + textbreite_schrift_1(kopiere_schrifttext(code, sizeof code, z.c_str())), LISTE_W)
                    << z;
            }
}
