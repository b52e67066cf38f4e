// Scrolling: a step shifts the layers and redraws the exposed strip so that
// the picture equals a full redraw at the new origin; refusals at the map
// edge and the axis range; page steps clamp onto the edge; the overview
// moves between its fixed positions.
#include "schichten_fixture.h"

#include "buildings/lkw_terminal.h"
#include "gfx/text.h"

#include <cstring>
#include <vector>

namespace {

class Scrollen : public SchichtenFixture {
protected:
    std::vector<uint8_t> bild() const {
        const PUFFER_BILD& b = spiel_daten->bild_puffer;
        return std::vector<uint8_t>(b.pixel, b.pixel + static_cast<size_t>(b.breite) * b.hoehe());
    }
    // The picture the three layers make, as a vehicle's repair takes it.
    std::vector<uint8_t> aus_schichten() const {
        std::vector<uint8_t> p = bild();
        const SPIEL_DATEN& sd = *spiel_daten;
        const size_t n = p.size();
        for (size_t k = 0; k < n; ++k) {
            const uint8_t a = sd.objekt_puffer_a.pixel[k], b = sd.objekt_puffer_b.pixel[k];
            p[k] = b != 0 ? b : (a != 0 ? a : sd.gelaende_puffer.pixel[k]);
        }
        return p;
    }
    // The first pixel where a full redraw with a display switch on differs
    // from one with it off; the switch is left off.
    int32_t erster_unterschied_durch(int32_t& schalter) {
        schalter = 1;
        voll_neu();
        const std::vector<uint8_t> mit = bild();
        schalter = 0;
        voll_neu();
        return erster_unterschied(mit, bild(), 0, d().puffer_breite, 0, d().puffer_hoehe);
    }
    // The first pixel where two pictures differ, inside the rectangle.
    int32_t erster_unterschied(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int32_t l, int32_t r,
                               int32_t o, int32_t u) {
        const int32_t w = d().puffer_breite;
        for (int32_t y = o; y < u; ++y)
            for (int32_t x = l; x < r; ++x)
                if (a[static_cast<size_t>(y * w + x)] != b[static_cast<size_t>(y * w + x)]) return y * w + x;
        return -1;
    }
};

// At 640 x 480 the walk's last column lies inside the buffer's right edge
// by less than half a wide plate.
class Scrollen640 : public Scrollen {
protected:
    Scrollen640() {
        schirm_breite_ = 640;
        schirm_hoehe_ = 480;
    }
};

}  // namespace

TEST_F(Scrollen, StreifenGleichtVollemNeuzeichnen) {
    baue_fixture();
    struct Fall {
        int32_t rotation, zoom;
        bool waagrecht;
        UINT code, n;
    };
    const Fall faelle[] = {
        {0, 1, true, 1, 1}, {0, 1, false, 0, 2}, {1, 2, true, 0, 1}, {2, 1, false, 1, 1},
        {3, 4, true, 1, 2}, {0, 2, false, 3, 0}, {1, 1, true, 2, 0}, {2, 4, false, 1, 3},
    };
    for (const Fall& c : faelle) {
        d().rotation = c.rotation;
        feld().zoom = c.zoom;
        feld().setze_ursprung_auf(104, 104);
        feld().setze_scrollbereiche();
        voll_neu();
        if (c.waagrecht) feld().OnHScroll(c.code, c.n);
        else feld().OnVScroll(c.code, c.n);
        feld().aktualisiere_ansicht();
        ASSERT_EQ(feld().bild_bereit, 0);
        const std::vector<uint8_t> geschoben = bild();
        const int32_t l = feld().streifen_links, r = feld().streifen_rechts;
        const int32_t o = feld().streifen_oben, u = feld().streifen_unten;
        voll_neu();
        const std::vector<uint8_t> voll = bild();
        const int32_t w = d().puffer_breite;
        const int32_t i = erster_unterschied(geschoben, voll, l, r, o, u);
        EXPECT_EQ(i, -1) << "rotation " << c.rotation << " zoom " << c.zoom << " strip " << l << ".." << r << " x " << o
                         << ".." << u << " first at (" << (i % w) << ", " << (i / w) << ")";
        // Outside the strip the shifted picture is the full one as well.
        const int32_t j = erster_unterschied(geschoben, voll, 0, w, 0, d().puffer_hoehe);
        EXPECT_EQ(j, -1) << "rotation " << c.rotation << " zoom " << c.zoom << " whole picture, first at (" << (j % w)
                         << ", " << (j / w) << ")";
    }
}

TEST_F(Scrollen, SchritteAmRandUndImBereich) {
    feld().zoom = 1;
    d().rotation = 0;
    // At the top corner of the map the range cuts a step up to nothing:
    // the origin stays and the strip has no height.
    feld().setze_ursprung_auf(11, 11);
    feld().setze_scrollbereiche();
    const double u = feld().ursprung_u, v = feld().ursprung_v;
    feld().OnVScroll(0, 1);
    EXPECT_EQ(feld().ursprung_v, v);
    EXPECT_EQ(feld().streifen_unten - feld().streifen_oben, 0);
    // A step whose anchor would leave the map is refused outright.
    feld().bild_bereit = 0;
    feld().ursprung_u = -20.0;
    feld().ursprung_v = -3.0;
    feld().setze_position_waagrecht(-20.0);
    feld().setze_position_senkrecht(-3.0);
    feld().OnHScroll(0, 1);
    EXPECT_EQ(feld().ursprung_u, -20.0);
    EXPECT_EQ(feld().bild_bereit, 0);
    // A step down moves v by the step count times the zoom.
    feld().setze_ursprung_auf(11, 11);
    feld().setze_scrollbereiche();
    feld().OnVScroll(1, 2);
    EXPECT_EQ(feld().ursprung_v, v + 2.0);
    EXPECT_EQ(feld().ursprung_u, u);
    EXPECT_EQ(feld().streifen_oben, d().puffer_hoehe - 64);
    // Codes above 3 do nothing.
    feld().bild_bereit = 0;
    feld().OnHScroll(5, 1);
    EXPECT_EQ(feld().bild_bereit, 0);
    // A huge step count is held below the buffer's width.
    feld().setze_ursprung_auf(128, 128);
    feld().setze_scrollbereiche();
    const double u0 = feld().ursprung_u;
    feld().OnHScroll(1, 200);
    EXPECT_EQ(feld().ursprung_u, u0 + (d().puffer_breite - 1) / 64);
    EXPECT_LT(feld().streifen_rechts - feld().streifen_links, d().puffer_breite);
    // A page step near the edge stops with the anchor on the edge.
    feld().setze_ursprung_auf(5, 128);
    feld().setze_scrollbereiche();
    feld().OnHScroll(2, 0);
    int32_t x = 0, y = 0;
    feld().hole_anker(x, y);
    EXPECT_EQ(x, 0);
    const double u_rand = feld().ursprung_u;
    feld().OnHScroll(2, 0);
    EXPECT_EQ(feld().ursprung_u, u_rand);
}

TEST_F(Scrollen, UebersichtSpringtZwischenFestenStellen) {
    d().rotation = 0;
    feld().schalte_uebersicht_ein();
    const double v = feld().ursprung_v;
    // On the 1024 screen the vertical overview range has no width.
    feld().OnVScroll(1, 1);
    EXPECT_EQ(feld().ursprung_v, v);
    feld().OnHScroll(1, 1);
    EXPECT_EQ(feld().ursprung_u, 60.0);
    feld().OnHScroll(1, 1);
    EXPECT_EQ(feld().ursprung_u, 60.0);
    feld().OnHScroll(2, 1);
    EXPECT_EQ(feld().ursprung_u, 0.0);
}

// Steps there and back by single lines give back the picture the view had,
// wherever the fixture stands: also when a wide plate (the shop's
// "SPIELWARENLADEN") enters the view from beyond the walk's last column on
// the way back and reaches out of the strip that its cell is drawn in. The
// layers hold the picture shown, so a vehicle's repair takes no other. The
// fixture starts at the anchor or half a column beside it, and is carried
// towards the edge by whole lines, so that its plates pass every place a
// line step can put them.
TEST_F(Scrollen640, HinUndZurueckGibtDasBildWieder) {
    baue_fixture();
    struct Fall {
        int32_t rotation, zoom;
        UINT hin;  // the code of the steps there; the steps back use the other
    };
    const Fall faelle[] = {{0, 1, 0}, {0, 1, 1}, {1, 1, 0}, {2, 1, 1}, {3, 1, 0}, {0, 2, 0}};
    const auto schritt = [&](UINT code) {
        feld().OnHScroll(code, 1);
        feld().aktualisiere_ansicht();
    };
    const int32_t w = d().puffer_breite;
    for (const Fall& c : faelle)
        for (const int32_t anker_y : {103, 104})
            for (int32_t vorlauf = 0; vorlauf < 8; ++vorlauf) {
                d().rotation = c.rotation;
                feld().zoom = c.zoom;
                feld().setze_ursprung_auf(103, anker_y);
                feld().setze_scrollbereiche();
                for (int32_t i = 0; i < vorlauf; ++i) schritt(c.hin);
                voll_neu();
                const std::vector<uint8_t> vorher = bild();
                schritt(c.hin);
                schritt(c.hin);
                schritt(1 - c.hin);
                schritt(1 - c.hin);
                const int32_t j = erster_unterschied(aus_schichten(), bild(), 0, w, 0, d().puffer_hoehe);
                EXPECT_EQ(j, -1) << "rotation " << c.rotation << " zoom " << c.zoom << " code " << c.hin
                                 << " anchor (103, " << anker_y << ") after " << vorlauf << " lines, layers first at ("
                                 << (j % w) << ", " << (j / w) << ")";
                const int32_t i = erster_unterschied(vorher, bild(), 0, w, 0, d().puffer_hoehe);
                EXPECT_EQ(i, -1) << "rotation " << c.rotation << " zoom " << c.zoom << " code " << c.hin
                                 << " anchor (103, " << anker_y << ") after " << vorlauf << " lines, first at ("
                                 << (i % w) << ", " << (i / w) << ")";
            }
}

// At 1:4 a plate that the one above it covers is left out. Scrolled line by
// line until the upper plate leaves the view at the left edge and back
// until it enters again, the lower, wider one comes and goes: the picture
// shows it whole when it came and nothing of it when it went, as a full
// redraw does. Its text needs the picture beyond the plate itself: an
// umlaut whose dots stand above the plate, and a last glyph wider than its
// advance that reaches past the plate's right edge.
TEST_F(Scrollen640, PlatteDieKommtUndGehtMitAllenPunkten) {
    landschaft->loesche_karte();
    for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 1);
    uint8_t* breiten = stamm_daten->zeichenbreiten_1;
    const uint8_t w_breite = breiten['W' - ERSTES_ZEICHEN];
    breiten['W' - ERSTES_ZEICHEN] = 2;
    // What the two glyphs draw beyond their advance, as a plate writes them.
    PUFFER_BILD& b = d().objekt_puffer_b;
    const auto ausmass = [&](const char* text, int32_t& oben, int32_t& rechts) {
        b.fuelle_rechteck(0, 0, d().puffer_breite, d().puffer_hoehe, 0);
        b.zeichne_text(text, stamm_daten->zeichenbreiten_1, 100, 100, d().schrift_1, 16, 16, 10);
        oben = 1 << 30;
        rechts = -1;
        for (int32_t y = 90; y < 120; ++y)
            for (int32_t x = 90; x < 130; ++x)
                if (b.pixel[y * b.breite + x] != 0) {
                    oben = std::min(oben, y - 100);
                    rechts = std::max(rechts, x - 100);
                }
    };
    int32_t oben = 0, rechts = 0;
    ausmass("\x1A", oben, rechts);
    ASSERT_LT(oben, 2) << "the umlaut's dots stand above the plate";
    ausmass("W", oben, rechts);
    ASSERT_GT(rechts, 2 + 4) << "the last glyph reaches past the plate's right edge";

    const auto terminal = [&](int32_t x, int32_t y, const char* name) {
        auto* t = new LKW_TERMINAL(x, y, TERMINAL::BENENNUNG::AUS_DEM_SATZ);
        t->setze_name(name);
        int32_t index = 1;
        while (gebaeude_tabelle->eintraege[index] != nullptr) ++index;
        t->typ = GEBAEUDETYP_LKW_TERMINAL;
        gebaeude_tabelle->eintraege[index].reset(t);
        f(x, y).setze(feld_bits::gebaeude, 1);
        f(x, y).setze_belegung(static_cast<uint16_t>((GEBAEUDETYP_LKW_TERMINAL << 10) | index));
    };
    // The upper plate narrow, the lower one wide, both centred on one column.
    terminal(120, 120, "I");
    terminal(121, 121, "MMMMMMMMMMMMMMMM\x1AW");
    d().rotation = 0;
    feld().zoom = 4;
    const int32_t w = d().puffer_breite;
    const auto schritt = [&](UINT code) {
        feld().OnHScroll(code, 1);
        feld().aktualisiere_ansicht();
        const std::vector<uint8_t> geschoben = bild();
        voll_neu();
        return erster_unterschied(geschoben, bild(), 0, w, 0, d().puffer_hoehe);
    };
    // Each start half a column further on, so that the steps put the plates
    // at every place a line step can.
    for (int32_t versatz = 0; versatz < 8; ++versatz) {
        feld().setze_ursprung_auf(120 + versatz, 120);
        feld().setze_scrollbereiche();
        voll_neu();
        for (const UINT code : {1u, 1u, 1u, 1u, 1u, 1u, 1u, 0u, 0u, 0u, 0u, 0u, 0u, 0u}) {
            const int32_t i = schritt(code);
            EXPECT_EQ(i, -1) << "start " << versatz << " code " << code << ": first at (" << (i % w) << ", " << (i / w)
                             << ")";
        }
    }
    breiten['W' - ERSTES_ZEICHEN] = w_breite;
}

// A plate is wider than a column of cells, and at 1:4 it keeps its size: the
// plate of a building beyond the first or last column of cells the view
// draws may reach into the view. Its part in the view shows after a full
// redraw, as after the scroll steps that bring it there.
TEST_F(Scrollen640, PlatteVonJenseitsDerSpaltenZeigtSich) {
    landschaft->loesche_karte();
    for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 1);
    d().Stadtname = 0;
    d().rotation = 0;
    const int32_t w = d().puffer_breite;
    for (const int32_t zoom : {1, 4})
        for (const bool rechts : {false, true}) {
            feld().zoom = zoom;
            feld().setze_ursprung_auf(120, 120);
            feld().setze_scrollbereiche();
            // A cell beyond the walk's column at that edge, halfway down the view.
            const LAUF_START l = feld().lauf_start();
            int32_t zx = -1, zy = -1, naechste = 1 << 30;
            for (int32_t x = 60; x < 200; ++x)
                for (int32_t y = 60; y < 200; ++y) {
                    int32_t px = 0, py = 0;
                    if (feld().lauf_platz(l, x, y, px, py) || py < 100 || py > 300) continue;
                    const int32_t abstand = rechts ? px - w : -px;
                    if (abstand > 0 && abstand < naechste) {
                        naechste = abstand;
                        zx = x;
                        zy = y;
                    }
                }
            ASSERT_GE(zx, 0);
            auto* t = new LKW_TERMINAL(zx, zy, TERMINAL::BENENNUNG::AUS_DEM_SATZ);
            t->setze_name("MMMMMMMMMMMMMMMMMMMMMMMMM");
            t->typ = GEBAEUDETYP_LKW_TERMINAL;
            gebaeude_tabelle->eintraege[1].reset(t);
            f(zx, zy).setze(feld_bits::gebaeude, 1);
            f(zx, zy).setze_belegung(static_cast<uint16_t>((GEBAEUDETYP_LKW_TERMINAL << 10) | 1));
            const int32_t i = erster_unterschied_durch(d().Gebaeudenamen);
            EXPECT_NE(i, -1) << "zoom " << zoom << (rechts ? " right" : " left") << " cell " << zx << "," << zy;
            gebaeude_tabelle->eintraege[1].reset();
            f(zx, zy) = FELD{};
            f(zx, zy).setze(feld_bits::teile_art, 1);
        }
}

// A production sign keeps its 32 x 32 frame at every zoom, while at 1:2 and
// 1:4 the rows of cells shrink: the sign of a factory whose sign cell lies
// in the half row just above the first the view draws reaches into the
// view's top rows. Its part there shows after a full redraw.
TEST_F(Scrollen, SchildVonUeberDerErstenReiheZeigtSich) {
    landschaft->loesche_karte();
    for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 1);
    d().Stadtname = 0;
    d().Gebaeudenamen = 0;
    d().rotation = 0;
    const int32_t w = d().puffer_breite;
    for (const int32_t zoom : {2, 4}) {
        feld().zoom = zoom;
        feld().setze_ursprung_auf(120, 120);
        feld().setze_scrollbereiche();
        // A cell one half row above the walk's first, in the middle of the view.
        const LAUF_START l = feld().lauf_start();
        const int32_t s = feld().zoom_schritt();
        int32_t zx = -1, zy = -1;
        for (int32_t x = 60; x < 200 && zx < 0; ++x)
            for (int32_t y = 60; y < 200; ++y) {
                int32_t px = 0, py = 0;
                if (feld().lauf_platz(l, x, y, px, py) || py != -17 - (16 >> s) || px < w / 3 || px > 2 * w / 3)
                    continue;
                zx = x;
                zy = y;
                break;
            }
        ASSERT_GE(zx, 0) << "zoom " << zoom;
        const int32_t index = baue(GEBAEUDETYP_HOLZINDUSTRIE, zx, zy);
        const int32_t i = erster_unterschied_durch(d().Produktion);
        EXPECT_NE(i, -1) << "zoom " << zoom << " cell " << zx << "," << zy;
        EXPECT_LT(i / w, 8) << "zoom " << zoom << ": the sign shows in the top rows only";
        gebaeude_tabelle->eintraege[index].reset();
        landschaft->loesche_karte();
        for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 1);
    }
}
