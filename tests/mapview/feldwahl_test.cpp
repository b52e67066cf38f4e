// Picking: the middle of every drawn cell picks that cell, on flat ground
// and on hills, in every rotation, zoom and screen size; terrain tools get
// the height point; a new cell moves the cursor mark and the previews.
#include "kartenansicht_fixture.h"

#include "landscape/markierung.h"
#include "mapview/debug_fenster.h"
#include "panel/haupt_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Feldwahl : public KartenansichtFixture {};

struct FEHLGRIFF {
    int32_t x, y, gx, gy;
};

// Picks the middle of every cell the view draws and lists the misses.
std::vector<FEHLGRIFF> pruefe_alle(SPIEL_FELD& v, int32_t& geprueft) {
    std::vector<FEHLGRIFF> fehler;
    geprueft = 0;
    v.laufe_sichtbare_felder([&](int32_t x, int32_t y, int32_t, int32_t) {
        int32_t px = 0, py = 0;
        if (!v.feld_mitte(x, y, px, py)) return;
        int32_t gx = 0, gy = 0;
        v.suche_feld(px, py, gx, gy);
        // The picking holds its cell to 0..254, as a click does.
        gx = std::clamp(gx, 0, 254);
        gy = std::clamp(gy, 0, 254);
        ++geprueft;
        if (gx != x || gy != y) fehler.push_back({x, y, gx, gy});
    });
    return fehler;
}

}  // namespace

TEST_F(Feldwahl, MitteJedesFeldesWaehltDiesesFeld) {
    for (const auto& schirm : {std::pair{1024, 768}, std::pair{800, 600}, std::pair{640, 480}}) {
        SPIEL_FELD& v = oeffne_ansicht(schirm.first, schirm.second, false);
        // Flat ground at height 0 puts the tiles of the view's first rows
        // as low as they go, with their middles in its top rows.
        for (const int32_t welt : {0, 3, -1}) {
            const bool huegel = welt < 0;
            if (huegel) huegel_welt(7);
            else flache_welt(static_cast<uint32_t>(welt));
            for (int32_t rotation = 0; rotation < 4; ++rotation)
                for (int32_t zoom : {1, 2, 4, 16}) {
                    // In the overview a tile is 4 x 2 pixels and a height step half a
                    // pixel: on hills a higher tile in front covers the middle of the
                    // one behind, so there only flat ground has a middle to click.
                    if (huegel && zoom == 16) continue;
                    spiel_daten->rotation = rotation;
                    v.zoom = zoom;
                    v.setze_ursprung_auf(128, 128);
                    v.setze_scrollbereiche();
                    int32_t geprueft = 0;
                    const std::vector<FEHLGRIFF> fehler = pruefe_alle(v, geprueft);
                    EXPECT_GT(geprueft, 100);
                    EXPECT_TRUE(fehler.empty())
                        << schirm.first << " rotation " << rotation << " zoom " << zoom
                        << (huegel ? " hills" : " flat at " + std::to_string(welt)) << ": " << fehler.size() << " of "
                        << geprueft << ", first (" << fehler[0].x << ", " << fehler[0].y << ") picked (" << fehler[0].gx
                        << ", " << fehler[0].gy << ") shape "
                        << (fehler.empty() ? 0 : f(fehler[0].x, fehler[0].y).lies(feld_bits::teile_diff));
                }
        }
    }
}

TEST_F(Feldwahl, MausbewegungWaehltHoechstensAlle250ms) {
    ZAEHL_FELD& v = oeffne_ansicht(1024, 768);
    flache_welt(2);
    v.setze_ursprung_auf(128, 128);
    v.setze_scrollbereiche();
    v.werkzeug = WERKZEUG_STRASSE;
    auto bewege = [&](int32_t x, int32_t y) {
        int32_t px = 0, py = 0;
        ASSERT_TRUE(v.feld_mitte(x, y, px, py));
        POINT s{px, py};
        v.ClientToScreen(&s);
        setze_mausposition(s);
        v.OnMouseMove(0, POINT{px, py});
    };
    backend_.stelle_uhr_vor(1000);
    bewege(128, 128);
    EXPECT_EQ(std::make_pair(v.feld_x, v.feld_y), std::make_pair(128, 128));
    EXPECT_EQ(f(128, 128).lies(feld_bits::cursor), 1u);
    const int32_t aktualisiert = v.ansicht_aktualisierungen;
    // 100 ms later the move is held back.
    backend_.stelle_uhr_vor(100);
    bewege(130, 128);
    EXPECT_EQ(std::make_pair(v.feld_x, v.feld_y), std::make_pair(128, 128));
    // Past 250 ms it picks, moves the mark and shows it.
    backend_.stelle_uhr_vor(200);
    bewege(130, 128);
    EXPECT_EQ(std::make_pair(v.feld_x, v.feld_y), std::make_pair(130, 128));
    EXPECT_EQ(f(128, 128).lies(feld_bits::cursor), 0u);
    EXPECT_EQ(f(130, 128).lies(feld_bits::cursor), 1u);
    EXPECT_EQ(v.ansicht_aktualisierungen, aktualisiert + 1);
    // Within the same cell nothing is redrawn.
    backend_.stelle_uhr_vor(300);
    bewege(130, 128);
    EXPECT_EQ(v.ansicht_aktualisierungen, aktualisiert + 1);
    // The pointer tool picks nothing on a move and hides the marking.
    v.werkzeug = WERKZEUG_ZEIGER;
    backend_.stelle_uhr_vor(300);
    bewege(120, 120);
    EXPECT_EQ(std::make_pair(v.feld_x, v.feld_y), std::make_pair(130, 128));
    EXPECT_EQ(v.markierung_sichtbar, 0);
}

TEST_F(Feldwahl, ZeigerZurueckAufDemselbenFeldMarktEsWieder) {
    // The pointer leaves the view (over the panel, a screen, an edge zone),
    // which hides the marking, and comes back onto the cell it left: the
    // cell is marked again, as any new cell would be.
    ZAEHL_FELD& v = oeffne_ansicht(1024, 768);
    flache_welt(2);
    v.setze_ursprung_auf(128, 128);
    v.setze_scrollbereiche();
    int32_t px = 0, py = 0;
    ASSERT_TRUE(v.feld_mitte(128, 128, px, py));
    POINT s{px, py};
    v.ClientToScreen(&s);
    for (const int32_t werkzeug : {WERKZEUG_STRASSE, WERKZEUG_ABREISSEN, WERKZEUG_HEBEN_SENKEN}) {
        SCOPED_TRACE(werkzeug);
        // A new tool starts with a fresh pick, as the panel's buttons give it.
        v.werkzeug = werkzeug;
        v.altes_feld_x = v.altes_feld_y = -1;
        backend_.stelle_uhr_vor(1000);
        setze_mausposition(s);
        v.OnMouseMove(0, POINT{px, py});
        ASSERT_EQ(f(128, 128).lies(feld_bits::cursor), 1u);
        v.verberge_markierung();
        EXPECT_EQ(f(128, 128).lies(feld_bits::cursor), 0u);
        backend_.stelle_uhr_vor(1000);
        v.OnMouseMove(0, POINT{px, py});
        EXPECT_EQ(f(128, 128).lies(feld_bits::cursor), 1u);
    }
}
