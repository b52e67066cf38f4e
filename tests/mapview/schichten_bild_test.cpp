// Golden pictures of the fixture map through the terrain and object layers
// with labels, in the four rotations at zoom 1, 2 and 4. MONTANOR_GOLDEN_NEU=1
// writes them anew (look at them before keeping them).
#include "golden_bild.h"
#include "schichten_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

class SchichtenBild : public SchichtenFixture {};

TEST_F(SchichtenBild, FixtureJeDrehungUndZoomWieGolden) {
    const char* neu = std::getenv("MONTANOR_GOLDEN_NEU");
    const bool schreiben = neu != nullptr && std::string(neu) == "1";
    for (int32_t rotation = 0; rotation < 4; ++rotation) {
        d().rotation = rotation;
        // The building pictures are drawn per rotation.
        stamm_daten->lade_kartengrafik();
        baue_fixture();
        for (int32_t zoom : {1, 2, 4}) {
            zeichne(zoom);
            const AUSSCHNITT_BILD bild = schneide_fixture();
            ASSERT_GT(bild.breite, 0);
            const std::string name =
                GOLDEN_ORDNER + "/fixture_r" + std::to_string(rotation) + "_z" + std::to_string(zoom) + ".bmp";
            if (schreiben) {
                schreibe_bmp(name, bild, d().kacheln.farben);
                continue;
            }
            const AUSSCHNITT_BILD golden = lies_bmp(name);
            ASSERT_EQ(golden.breite, bild.breite) << name;
            ASSERT_EQ(golden.hoehe, bild.hoehe) << name;
            size_t abweichend = 0;
            for (size_t p = 0; p < bild.pixel.size(); ++p) abweichend += golden.pixel[p] != bild.pixel[p];
            EXPECT_EQ(abweichend, 0u) << name;
        }
        for (GEBAEUDE*& g : gebaeude_tabelle->eintraege) {
            delete g;
            g = nullptr;
        }
        stadt_verwaltung->loesche_alle();
    }
}

}  // namespace
