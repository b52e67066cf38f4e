// After a click places a building, adds a platform or demolishes a building,
// the picture is the one a full redraw at the same place draws: for every
// kind a player or the editor can place (the truck and rail terminals in
// each orientation, the rail terminals with every platform they take), at
// zoom 1, 2 and 4, in each rotation, on level ground, on a raised plateau
// and on a site with slopes all round, with a road around the site that a
// truck terminal joins and a town around the town's buildings.
#include "schichten_fixture.h"

#include "app/gebaeude_typ.h"
#include "gemeinsam/karten_bau.h"
#include "landscape/werkzeug.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace {

// A kind as the panel selects it.
struct ART {
    int32_t auswahl, ausrichtung;
    const char* name;
};
constexpr ART ARTEN[] = {
    {GEBAEUDETYP_LKW_TERMINAL, 0, "truck terminal north"},
    {GEBAEUDETYP_LKW_TERMINAL, 1, "truck terminal east"},
    {GEBAEUDETYP_LKW_TERMINAL, 2, "truck terminal south"},
    {GEBAEUDETYP_LKW_TERMINAL, 3, "truck terminal west"},
    {GEBAEUDETYP_BAHNTERMINAL, 0, "rail terminal north"},
    {GEBAEUDETYP_BAHNTERMINAL, 1, "rail terminal east"},
    {GEBAEUDETYP_BAHNTERMINAL, 2, "rail terminal south"},
    {GEBAEUDETYP_BAHNTERMINAL, 3, "rail terminal west"},
    {GEBAEUDETYP_MINE, 0, "mine"},
    {GEBAEUDETYP_SAEGEWERK, 0, "saw mill"},
    {GEBAEUDETYP_CHEMIEWERK, 0, "chemical works"},
    {GEBAEUDETYP_STAHLWERK, 0, "steel works"},
    {GEBAEUDETYP_AUTOINDUSTRIE, 0, "car works"},
    {GEBAEUDETYP_HOLZINDUSTRIE, 0, "wood works"},
    {GEBAEUDETYP_ELEKTRONIKINDUSTRIE, 0, "electronics works"},
    {GEBAEUDETYP_SPORTINDUSTRIE, 0, "sports goods works"},
    {GEBAEUDETYP_SPIELWARENFABRIK, 0, "toy works"},
    {GEBAEUDETYP_SCHMUCKINDUSTRIE, 0, "jewellery works"},
    {GEBAEUDETYP_LAGERHALLE, 0, "warehouse"},
    {GEBAEUDETYP_SPIELWARENLADEN, 0, "toy shop"},
    {GEBAEUDETYP_SPORTGESCHAEFT, 0, "sports shop"},
    {GEBAEUDETYP_MOEBELHAUS, 0, "furniture store"},
    {GEBAEUDETYP_JUWELIER, 0, "jeweller"},
    {GEBAEUDETYP_ELEKTROHANDEL, 0, "electronics shop"},
    {GEBAEUDETYP_AUTOHAUS, 0, "car dealer"},
    {GEBAEUDETYP_KULTURHAUS, 0, "culture house"},
    {GEBAEUDETYP_TENNISPLATZ, 0, "tennis courts"},
    {GEBAEUDETYP_SCHWIMMBAD, 0, "swimming pool"},
    {GEBAEUDETYP_SPORTSTADION, 0, "stadium"},
    {GEBAEUDETYP_KART_ANLAGE, 0, "kart track"},
};

// The ground of the site: level at height 0; a plateau three steps high
// that holds the site and the ring around it, with slopes beyond; or the
// site alone raised, with the slopes starting right beside it.
enum class GRUND { EBEN, ERHOBEN, HANG };
constexpr GRUND GRUENDE[] = {GRUND::EBEN, GRUND::ERHOBEN, GRUND::HANG};
const char* name_von(GRUND g) { return g == GRUND::EBEN ? "level" : g == GRUND::ERHOBEN ? "plateau" : "slopes"; }

// Where a rail terminal's further platforms go, per orientation.
constexpr int32_t BAHNSTEIG_RICHTUNG[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
constexpr int32_t PLATZ_X = 120, PLATZ_Y = 120;  // the footprint's corner
constexpr int32_t HOCH = 3;

class BauenWieNeuzeichnen : public SchichtenFixture, public ::testing::WithParamInterface<int32_t> {
protected:
    // The cells the kind takes, its platforms included.
    struct FLAECHE {
        int32_t x0, y0, x1, y1;
    };
    FLAECHE platz(const ART& a) {
        const int32_t t = a.auswahl + a.ausrichtung;
        const GEBAEUDE_TYP& typ = d().gebaeude_typen[t];
        FLAECHE p{PLATZ_X, PLATZ_Y, PLATZ_X + typ.breite - 1, PLATZ_Y + typ.tiefe - 1};
        if (ist_bahnterminal(t)) {
            const int32_t dx = BAHNSTEIG_RICHTUNG[a.ausrichtung][0] * 3, dy = BAHNSTEIG_RICHTUNG[a.ausrichtung][1] * 3;
            p.x0 = std::min(p.x0, p.x0 + dx);
            p.x1 = std::max(p.x1, p.x1 + dx);
            p.y0 = std::min(p.y0, p.y0 + dy);
            p.y1 = std::max(p.y1, p.y1 + dy);
        }
        return p;
    }

    // A fresh map with the site on its ground and the ring of cells around
    // it: a road, or for the town's buildings the houses of a town.
    void baue_platz(const ART& a, GRUND grund) {
        raeume_fixture_ab();
        feld().loesche_animationen();
        wege_netz->loesche_alle_knoten();
        KARTEN_BAU bau(umgebung_);
        const FLAECHE p = platz(a);
        if (grund != GRUND::EBEN) {
            // Height points of the raised cells, then falling a step a cell.
            const int32_t rand = grund == GRUND::ERHOBEN ? 1 : 0;
            const int32_t x0 = p.x0 - rand, y0 = p.y0 - rand, x1 = p.x1 + 1 + rand, y1 = p.y1 + 1 + rand;
            for (int32_t x = x0 - HOCH; x <= x1 + HOCH; ++x)
                for (int32_t y = y0 - HOCH; y <= y1 + HOCH; ++y) {
                    const int32_t weit = std::max({x0 - x, x - x1, y0 - y, y - y1, 0});
                    f(x, y).setze(feld_bits::hoehe, static_cast<uint32_t>(std::max(HOCH - weit, 0)));
                }
            landschaft->berechne_alle_teile_diff();
        }
        const int32_t t = a.auswahl + a.ausrichtung;
        if (ist_stadtbau(t)) {
            stadt_verwaltung->staedte[0].reset(new STADT());
            STADT& s = *stadt_verwaltung->staedte[0];
            s.nummer = 1;
            s.ursprung_x = PLATZ_X - STADT_SEITE / 2;
            s.ursprung_y = PLATZ_Y - STADT_SEITE / 2;
            std::strcpy(s.name, "RINGDORF");
            int32_t haus = 3;
            for (int32_t x = p.x0 - 1; x <= p.x1 + 1; ++x)
                for (int32_t y = p.y0 - 1; y <= p.y1 + 1; ++y) {
                    if (x >= p.x0 && x <= p.x1 && y >= p.y0 && y <= p.y1) continue;
                    f(x, y).setze(feld_bits::stadtnum, 1);
                    f(x, y).setze_belegung(static_cast<uint16_t>(haus));
                    haus = haus % 40 + 4;
                }
        } else if (grund != GRUND::HANG) {
            bau.weg(WEGTYP_ASPHALTSTRASSE, p.x0 - 1, p.y0 - 1, p.x1 + 1, p.y0 - 1);
            bau.weg(WEGTYP_ASPHALTSTRASSE, p.x0 - 1, p.y1 + 1, p.x1 + 1, p.y1 + 1);
            bau.weg(WEGTYP_ASPHALTSTRASSE, p.x0 - 1, p.y0 - 1, p.x0 - 1, p.y1 + 1);
            bau.weg(WEGTYP_ASPHALTSTRASSE, p.x1 + 1, p.y0 - 1, p.x1 + 1, p.y1 + 1);
        }
        d().kasse[0] = 1'000'000'000;
        // Raw-material sites are the editor's to place and to remove.
        d().spielmodus = ist_rohstoffstelle(t) ? MODUS_EDITOR : MODUS_FREIES_SPIEL;
    }

    // A click of the tool on the cell, where it shows.
    void klick(int32_t werkzeug, int32_t x, int32_t y) {
        int32_t px = 0, py = 0;
        ASSERT_TRUE(feld().feld_mitte(x, y, px, py)) << x << " " << y;
        feld().werkzeug = werkzeug;
        // The platform tool works on the cell the last mouse move picked.
        feld().waehle_feld(0, px, py);
        feld().OnLButtonDown(MK_LBUTTON, POINT{px, py});
        feld().OnLButtonUp(0, POINT{px, py});
    }
};

}  // namespace

TEST_P(BauenWieNeuzeichnen, BauenUndAbreissen) {
    const int32_t rotation = GetParam();
    d().Animationen = 1;
    int32_t faelle = 0;
    for (const ART& a : ARTEN)
        for (const GRUND grund : GRUENDE)
            for (const int32_t zoom : {1, 2, 4}) {
                const std::string wo = std::string(a.name) + " on " + name_von(grund) + ", rotation " +
                                       std::to_string(rotation) + ", zoom " + std::to_string(zoom);
                baue_platz(a, grund);
                d().rotation = rotation;
                feld().zoom = zoom;
                const FLAECHE p = platz(a);
                feld().setze_ursprung_auf((p.x0 + p.x1) / 2, (p.y0 + p.y1) / 2);
                feld().setze_scrollbereiche();
                voll_neu();

                const int32_t t = a.auswahl + a.ausrichtung;
                d().gebaeude_auswahl = a.auswahl;
                d().ausrichtung = a.ausrichtung;
                klick(WERKZEUG_GEBAEUDE, PLATZ_X, PLATZ_Y);
                ASSERT_EQ(f(PLATZ_X, PLATZ_Y).lies(feld_bits::gebaeude), 1u) << wo << ": not built";
                ASSERT_EQ(f(PLATZ_X, PLATZ_Y).geb_typ(), static_cast<uint32_t>(t)) << wo;
                const int32_t index = static_cast<int32_t>(f(PLATZ_X, PLATZ_Y).geb_num());
                pruefe_wie_neuzeichnen(wo + ", built");

                // The head line of a rail terminal, which the hammer takes
                // whole; any other building on its corner.
                int32_t kopf_x = PLATZ_X, kopf_y = PLATZ_Y;
                if (ist_bahnterminal(t)) {
                    GEBAEUDE* g = gebaeude_tabelle->hole(index);
                    ASSERT_NE(g, nullptr) << wo;
                    kopf_x = g->x;
                    kopf_y = g->y;
                    for (int32_t n = 2; n <= 4; ++n) {
                        klick(WERKZEUG_BAHNSTEIG, PLATZ_X, PLATZ_Y);
                        ASSERT_EQ(g->hole_spuranzahl(), n) << wo;
                        pruefe_wie_neuzeichnen(wo + ", platform " + std::to_string(n));
                    }
                }

                // The culture house and the sports facilities stay.
                if (!ist_freizeitbau(t)) {
                    klick(WERKZEUG_ABREISSEN, kopf_x, kopf_y);
                    ASSERT_EQ(gebaeude_tabelle->hole(index), nullptr) << wo << ": not demolished";
                    pruefe_wie_neuzeichnen(wo + ", demolished");
                }
                ++faelle;
                if (::testing::Test::HasFailure()) return;
            }
    EXPECT_EQ(faelle, static_cast<int32_t>(std::size(ARTEN) * std::size(GRUENDE) * 3));
}

INSTANTIATE_TEST_SUITE_P(Drehungen, BauenWieNeuzeichnen, ::testing::Values(0, 1, 2, 3),
                         [](const ::testing::TestParamInfo<int32_t>& i) {
                             return "rotation" + std::to_string(i.param);
                         });
