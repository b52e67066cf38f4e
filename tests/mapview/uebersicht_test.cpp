// The 1:16 overview: every cell a mini tile, symbols by owner and kind,
// each kind switched by the panel's legend; and the debug text window's
// cell inspector.
#include "schichten_fixture.h"

#include "mapview/debug_fenster.h"
#include "panel/haupt_dialog.h"

#include <vector>

namespace {

class Uebersicht : public SchichtenFixture {
protected:
    void SetUp() override {
        SchichtenFixture::SetUp();
        haupt_dialog = &panel_;
    }
    void TearDown() override {
        haupt_dialog = nullptr;
        SchichtenFixture::TearDown();
    }
    std::vector<uint8_t> bild() {
        const PUFFER_BILD& b = d().bild_puffer;
        return std::vector<uint8_t>(b.pixel, b.pixel + static_cast<size_t>(b.breite) * b.hoehe());
    }
    HAUPTDIALOG panel_;
};

}  // namespace

TEST_F(Uebersicht, LegendeSchaltetNurIhreArt) {
    baue_fixture();
    // A rail of company 1 and a steel works of company 2 out on open land.
    weg(120, 120, 4, 1);
    f(120, 120).setze(feld_bits::spieler, 1);
    const int32_t werk = baue(13, 130, 130, 2);
    d().rotation = 0;
    feld().schalte_uebersicht_ein();
    const std::vector<uint8_t> alles = bild();
    // Company 2 off: the steel works ignores the companies.
    panel_.uebersicht_legende[2] = 0;
    feld().zeichne_uebersicht();
    EXPECT_EQ(bild(), alles);
    // Company 1 off: its rail shows as plain land, as if it were not there.
    panel_.uebersicht_legende[1] = 0;
    feld().zeichne_uebersicht();
    const std::vector<uint8_t> ohne_firma = bild();
    EXPECT_NE(ohne_firma, alles);
    weg(120, 120, 0, -1);
    feld().zeichne_uebersicht();
    EXPECT_EQ(bild(), ohne_firma);
    panel_.uebersicht_legende[1] = 1;
    // Steel works off: the same as a map without it.
    panel_.uebersicht_legende[4] = 0;
    feld().zeichne_uebersicht();
    const std::vector<uint8_t> ohne_werk = bild();
    panel_.uebersicht_legende[4] = 1;
    const GEBAEUDE_TYP& t = d().gebaeude_typen[13];
    for (int32_t x = 130; x < 130 + t.breite; ++x)
        for (int32_t y = 130; y < 130 + t.tiefe; ++y) {
            f(x, y).setze(feld_bits::gebaeude, 0);
            f(x, y).setze_belegung(0);
        }
    gebaeude_tabelle->eintraege[werk].reset();
    feld().zeichne_uebersicht();
    EXPECT_EQ(bild(), ohne_werk);
    // The map's last rows are never drawn.
    int32_t px = 0, py = 0;
    feld().zelle_nach_bild(254, 128, px, py);
    if (px >= 0 && py >= 0 && px + 4 < d().puffer_breite && py + 3 < d().puffer_hoehe) {
        EXPECT_EQ(d().bild_puffer.pixel[(py + 1) * d().bild_puffer.breite + px + 1], 0);
    }
}

TEST_F(Uebersicht, FeldinspektorSchreibtNurMitFenster) {
    baue_fixture();
    feld().werkzeug = WERKZEUG_STRASSE;
    feld().feld_x = 103;
    feld().feld_y = 100;
    // Without a debug window the mouse move writes nothing and makes none.
    feld().OnMouseMove(0, POINT{0, 0});
    EXPECT_EQ(feld().debug_fenster, nullptr);
    // With one, the cell's fields stand at their rows.
    feld().debug_fenster = std::make_unique<DEBUG_FENSTER>();
    DEBUG_FENSTER* fenster = feld().debug_fenster.get();
    feld().OnMouseMove(0, POINT{0, 0});
    const std::string kopf = "x: " + std::to_string(feld().feld_x) + " y: " + std::to_string(feld().feld_y);
    EXPECT_EQ(fenster->text_bei(5, 20).substr(0, kopf.size()), kopf);
    const std::string weg = fenster->text_bei(5, 280);
    EXPECT_EQ(weg.substr(0, 10), "tportal: 0");
    // A short text leaves the X of the row behind it.
    fenster->schreibe_text(5, 600, "ab");
    EXPECT_EQ(fenster->text_bei(5, 600), "abXXXXXXXXXXXXXXXXXXXXXXX");
}
