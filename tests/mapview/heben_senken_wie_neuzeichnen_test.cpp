// After the land tool raises or lowers a corner, the picture is the one a
// full redraw at the same place draws: a corner up and down on level
// ground, on a slope and on a crest, the four corners of a tile in turn,
// one corner again and again and back, and a press dragged on over the
// land, at zoom 1, 2 and 4 in each rotation. A tile's relief reads the
// heights one point beyond its edges, so a move changes the tone of cells
// beyond the four that share the corner.
#include "schichten_fixture.h"

#include "landscape/werkzeug.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A hill in the view's middle: its top, the corners (120..121, 120..121),
// two steps high, falling a step a corner to level land a step above the
// water.
constexpr int32_t MITTE = 121;
constexpr int32_t HOCH = 2;
constexpr int32_t GRUND = 1;

struct ECKE {
    int32_t x, y;
};

// One press of the tool on a corner: raise (left button) or lower.
struct SCHRITT {
    ECKE ecke;
    bool heben;
};

class HebenSenkenWieNeuzeichnen : public SchichtenFixture, public ::testing::WithParamInterface<int32_t> {
protected:
    // The game's smallest screen; each full redraw the checks make
    // costs a third of one at 1024 x 768.
    HebenSenkenWieNeuzeichnen() {
        schirm_breite_ = 640;
        schirm_hoehe_ = 480;
    }

    void baue_huegel() {
        raeume_fixture_ab();
        landschaft->loesche_karte();
        for (int32_t x = 0; x < KARTE_GROESSE; ++x)
            for (int32_t y = 0; y < KARTE_GROESSE; ++y) {
                const int32_t weit = std::max({120 - x, x - 121, 120 - y, y - 121, 0});
                f(x, y).setze(feld_bits::hoehe, static_cast<uint32_t>(GRUND + std::max(HOCH - weit, 0)));
            }
        landschaft->klassifiziere_gelaende();
        d().kasse[0] = 1'000'000'000;
        d().spielmodus = MODUS_FREIES_SPIEL;
    }

    int32_t hoehe(ECKE e) { return static_cast<int32_t>(f(e.x, e.y).lies(feld_bits::hoehe)); }

    // A press of the tool with the pointer on the corner, as the click after
    // a mouse move picked it.
    void druecke(const SCHRITT& s) {
        feld().werkzeug = WERKZEUG_HEBEN_SENKEN;
        feld().feld_x = s.ecke.x;
        feld().feld_y = s.ecke.y;
        const int32_t vorher = hoehe(s.ecke);
        if (s.heben) {
            feld().OnLButtonDown(MK_LBUTTON, POINT{0, 0});
            feld().OnLButtonUp(0, POINT{0, 0});
        } else {
            feld().OnRButtonDown(0, POINT{0, 0});
            feld().OnRButtonUp(0, POINT{0, 0});
        }
        // Every press here moves its corner: the land around is bare.
        EXPECT_EQ(hoehe(s.ecke), vorher + (s.heben ? 1 : -1)) << s.ecke.x << " " << s.ecke.y;
    }
};

}  // namespace

TEST_P(HebenSenkenWieNeuzeichnen, BildNachJedemDruckWieNeuGezeichnet) {
    const int32_t rotation = GetParam();
    constexpr ECKE EBEN{124, 124}, HANG{122, 120}, KUPPE{121, 121};
    // The four corners of the tile (118, 122) at the hill's foot.
    constexpr ECKE KACHEL[4] = {{118, 122}, {119, 122}, {119, 123}, {118, 123}};
    struct FALL {
        const char* name;
        std::vector<SCHRITT> schritte;
    };
    std::vector<FALL> faelle = {
        {"a corner on level ground up and down", {{EBEN, true}, {EBEN, false}}},
        {"a corner on a slope up and down", {{HANG, true}, {HANG, false}, {HANG, false}}},
        {"the crest down and up", {{KUPPE, false}, {KUPPE, true}}},
        {"a whole tile", {}},
        {"the crest again and again", {}},
    };
    for (const bool heben : {true, false})
        for (const ECKE& e : KACHEL) faelle[3].schritte.push_back({e, heben});
    for (const bool heben : {true, false})
        for (int32_t i = 0; i < 5; ++i) faelle[4].schritte.push_back({KUPPE, heben});

    for (const int32_t zoom : {1, 2, 4}) {
        const std::string wo = "rotation " + std::to_string(rotation) + ", zoom " + std::to_string(zoom) + ", ";
        const auto stelle_ansicht = [&] {
            baue_huegel();
            d().rotation = rotation;
            feld().zoom = zoom;
            feld().setze_ursprung_auf(MITTE, MITTE);
            feld().setze_scrollbereiche();
            voll_neu();
        };
        for (const FALL& fall : faelle) {
            stelle_ansicht();
            for (size_t i = 0; i < fall.schritte.size(); ++i) {
                druecke(fall.schritte[i]);
                pruefe_wie_neuzeichnen(wo + fall.name + ", press " + std::to_string(i + 1));
            }
        }

        // A press dragged on over the hill: the press raises the corner
        // under the pointer, the moves with the button held only move the
        // mark, and the picture stays the full redraw's all along.
        stelle_ansicht();
        feld().werkzeug = WERKZEUG_HEBEN_SENKEN;
        std::vector<POINT> weg;
        for (int32_t x = HANG.x; x <= HANG.x + 4; ++x) {
            POINT p{};
            if (feld().feld_mitte(x, x - HANG.x + HANG.y, p.x, p.y)) weg.push_back(p);
        }
        ASSERT_GE(weg.size(), 3u) << wo;
        feld().waehle_feld(0, weg[0].x, weg[0].y);
        const ECKE gedrueckt{feld().feld_x, feld().feld_y};
        const int32_t vorher = hoehe(gedrueckt);
        feld().OnLButtonDown(MK_LBUTTON, weg[0]);
        EXPECT_EQ(hoehe(gedrueckt), vorher + 1) << wo << "the drag's press";
        pruefe_wie_neuzeichnen(wo + "the drag's press");
        for (size_t i = 1; i < weg.size(); ++i) {
            feld().waehle_feld(MK_LBUTTON, weg[i].x, weg[i].y);
            pruefe_wie_neuzeichnen(wo + "the drag, move " + std::to_string(i));
        }
        feld().OnLButtonUp(0, weg.back());
        pruefe_wie_neuzeichnen(wo + "the drag's release");
        if (::testing::Test::HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Drehungen, HebenSenkenWieNeuzeichnen, ::testing::Values(0, 1, 2, 3),
                         [](const ::testing::TestParamInfo<int32_t>& i) {
                             return "rotation" + std::to_string(i.param);
                         });
