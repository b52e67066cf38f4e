// The terrain and object layers cell by cell: which cells a pass draws, the
// order of the cells and of the things on one cell, and cell fields that
// name no picture drawing nothing.
#include "schichten_fixture.h"

#include "app/gebaeude_typ.h"
#include "buildings/fabrik.h"
#include "mapview/gelaende_relief.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t MX = 120, MY = 120;  // a cell in the middle of the view

class Schichten : public SchichtenFixture {
protected:
    void SetUp() override {
        SchichtenFixture::SetUp();
        landschaft->loesche_karte();
        for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 1);
        d().Stadtname = 0;
        feld().zoom = 1;
        feld().setze_ursprung_auf(MX, MY);
        feld().setze_scrollbereiche();
    }

    // Only the cell (x, y) is marked for the terrain pass; the buffer starts as `grund`.
    void zeichne_nur(int32_t x, int32_t y, uint8_t grund) {
        for (FELD& z : d().karte) z.setze(feld_bits::feldchange, 0);
        f(x, y).setze(feld_bits::feldchange, 1);
        d().gelaende_puffer.fuelle_rechteck(0, 0, d().puffer_breite, d().puffer_hoehe, grund);
        feld().zeichne_gelaende();
    }
    std::vector<uint8_t> gelaende() const {
        const PUFFER_BILD& b = spiel_daten->gelaende_puffer;
        return std::vector<uint8_t>(b.pixel, b.pixel + b.breite * b.hoehe());
    }
    static bool leer(const PUFFER_BILD& b) {
        for (int32_t i = 0; i < b.breite * b.hoehe(); ++i)
            if (b.pixel[i] != 0) return false;
        return true;
    }
    uint8_t pixel(const PUFFER_BILD& b, int32_t x, int32_t y) const { return b.pixel[y * b.breite + x]; }

    // A plain sheet of `spalten` frames of w x h, frame n in colour farben[n].
    void einfarbiges_blatt(PIXEL_BLOCK& blatt, std::vector<uint8_t>& speicher, int32_t w, int32_t h,
                           const std::vector<uint8_t>& farben) {
        blatt.gib_frei();
        const int32_t breite = w * static_cast<int32_t>(farben.size());
        speicher.assign(static_cast<size_t>(breite * h), 0);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < breite; ++x) speicher[static_cast<size_t>(y * breite + x)] = farben[x / w];
        blatt.breite = breite;
        blatt.neg_hoehe = -h;
        blatt.pixel = speicher.data();
    }
    void TearDown() override {
        // The hand-made sheets are this test's memory, not the holder's.
        for (PIXEL_BLOCK* b : {&d().baum_blatt, &d().hang_blatt})
            if (b->speicher == nullptr) b->setze_zurueck();
        SchichtenFixture::TearDown();
    }
};

// Around each marked cell the pass leaves the terrain layer as a redraw of
// every cell draws it, and as it was everywhere else: for a cell of level
// ground, a truck terminal, a row of ways, and more cells than a pass keeps
// track of, when it draws every cell.
TEST_F(Schichten, GelaendeUmMarkierteFelderWieGanzNeu) {
    baue_fixture();
    struct Fall {
        const char* name;
        int32_t x0, y0, x1, y1;  // the cells marked
    };
    const Fall faelle[] = {
        {"level ground", 107, 104, 107, 104},
        {"truck terminal", 104, 101, 104, 101},
        {"ways", 101, 100, 104, 100},
        {"a block of 17 x 17", 95, 95, 111, 111},
    };
    static_assert(17 * 17 > GEAENDERTE_FELDER);
    const PUFFER_BILD& b = d().gelaende_puffer;
    for (const int32_t zoom : {1, 2, 4}) {
        feld().zoom = zoom;
        feld().setze_ursprung_auf(103, 103);
        feld().setze_scrollbereiche();
        for (FELD& z : d().karte) z.setze(feld_bits::feldchange, 1);
        d().gelaende_puffer.fuelle_rechteck(0, 0, d().puffer_breite, d().puffer_hoehe, 7);
        feld().zeichne_gelaende();
        const std::vector<uint8_t> voll = gelaende();
        for (const Fall& fall : faelle) {
            for (FELD& z : d().karte) z.setze(feld_bits::feldchange, 0);
            std::vector<RECT> bereiche;
            for (int32_t x = fall.x0; x <= fall.x1; ++x)
                for (int32_t y = fall.y0; y <= fall.y1; ++y) {
                    f(x, y).setze(feld_bits::feldchange, 1);
                    // At 1:1 the block reaches beyond the view.
                    int32_t px = 0, py = 0;
                    if (feld().zelle_nach_bild(x, y, px, py) == 1) bereiche.push_back(feld().bodenbereich(px, py));
                }
            d().gelaende_puffer.fuelle_rechteck(0, 0, d().puffer_breite, d().puffer_hoehe, 7);
            feld().zeichne_gelaende();
            int32_t gezeichnet = 0;
            for (int32_t y = 0; y < b.hoehe(); ++y)
                for (int32_t x = 0; x < b.breite; ++x) {
                    const uint8_t soll = voll[static_cast<size_t>(y * b.breite + x)];
                    const bool drin = std::any_of(bereiche.begin(), bereiche.end(),
                                                  [&](const RECT& r) { return rect_enthaelt(r, x, y); });
                    if (pixel(b, x, y) != 7) ++gezeichnet;
                    if (drin || pixel(b, x, y) != 7) {
                        ASSERT_EQ(pixel(b, x, y), soll) << fall.name << ", zoom " << zoom << " at " << x << " " << y;
                    }
                }
            EXPECT_GE(gezeichnet, (64 / zoom) * (16 / zoom)) << fall.name << ", zoom " << zoom;
        }
    }

    // An unmarked cell is left alone, and so are the map's last rows.
    for (FELD& z : d().karte) z.setze(feld_bits::feldchange, 0);
    f(254, 10).setze(feld_bits::feldchange, 1);
    d().gelaende_puffer.fuelle_rechteck(0, 0, d().puffer_breite, d().puffer_hoehe, 7);
    feld().zeichne_gelaende();
    for (int32_t i = 0; i < b.breite * b.hoehe(); ++i) ASSERT_EQ(b.pixel[i], 7);
}

TEST_F(Schichten, BrueckenrampeZeigtNurDenBodenUndTerminalsDavorWerdenNachgezeichnet) {
    zeichne_nur(MX, MY, 0);
    const std::vector<uint8_t> boden = gelaende();
    f(MX, MY).setze(feld_bits::wegtyp, 2);
    f(MX, MY).setze(feld_bits::wegteil, 2);
    zeichne_nur(MX, MY, 0);
    EXPECT_NE(gelaende(), boden) << "a way is drawn";
    f(MX, MY).setze(feld_bits::brueckenende, 1);
    zeichne_nur(MX, MY, 0);
    EXPECT_EQ(gelaende(), boden) << "the object layer draws the ramp";

    // A truck terminal in front of a redrawn cell is marked and drawn again.
    f(MX, MY).setze(feld_bits::brueckenende, 0);
    f(MX + 1, MY).setze(feld_bits::gebaeude, 1);
    f(MX + 1, MY).setze_belegung(static_cast<uint16_t>((0 << 10) | 1));
    gebaeude_tabelle->eintraege[1].reset(new GEBAEUDE());
    gebaeude_tabelle->eintraege[1]->x = MX + 1;
    gebaeude_tabelle->eintraege[1]->y = MY;
    zeichne_nur(MX, MY, 0);
    EXPECT_EQ(f(MX + 1, MY).lies(feld_bits::feldchange), 1u);
    EXPECT_EQ(f(MX, MY + 1).lies(feld_bits::feldchange), 0u) << "only terminals are marked";
}

// Cell fields that name no table row or sheet frame draw nothing.
TEST_F(Schichten, UngueltigeFeldwerteZeichnenNichts) {
    struct Fall {
        const char* name;
        void (*setze)(FELD&);
    };
    const Fall objekte[] = {
        {"town house id beyond the pictures",
         [](FELD& z) {
             z.setze(feld_bits::stadtnum, 1);
             z.setze_belegung(60);
         }},
        {"trees on shape 14, variant 3",
         [](FELD& z) {
             z.setze(feld_bits::teile_diff, 14);
             z.setze(feld_bits::baum, 1);
             z.setze_belegung(static_cast<uint16_t>((3u << 14) | (1u << 7) | 1u));
         }},
        {"tree id beyond the sheet",
         [](FELD& z) {
             z.setze(feld_bits::baum, 1);
             z.setze_belegung(static_cast<uint16_t>((127u << 7) | 127u));
         }},
        {"bridge part 12",
         [](FELD& z) {
             z.setze(feld_bits::bruecke, 1);
             z.setze_belegung(12 | (2 << 4));
         }},
        {"bridge part 0",
         [](FELD& z) {
             z.setze(feld_bits::bruecke, 1);
             z.setze_belegung(0 | (2 << 4));
         }},
        {"bridge way kind 7",
         [](FELD& z) {
             z.setze(feld_bits::bruecke, 1);
             z.setze_belegung(1 | (7 << 4));
         }},
        {"bridge way kind 1",
         [](FELD& z) {
             z.setze(feld_bits::bruecke, 1);
             z.setze_belegung(9 | (1 << 4));
         }},
        {"building type 40",
         [](FELD& z) {
             z.setze(feld_bits::gebaeude, 1);
             z.setze_belegung((40 << 10) | 1);
         }},
        {"building index without building",
         [](FELD& z) {
             z.setze(feld_bits::gebaeude, 1);
             z.setze_belegung((27 << 10) | 900);
         }},
        {"tunnel mouth on slope code 15",
         [](FELD& z) {
             z.setze(feld_bits::tportal, 1);
             z.setze(feld_bits::teile_diff, 15);
         }},
    };
    gebaeude_tabelle->eintraege[1].reset(new GEBAEUDE());
    gebaeude_tabelle->eintraege[1]->x = MX;
    gebaeude_tabelle->eintraege[1]->y = MY;
    for (const Fall& fall : objekte) {
        landschaft->loesche_karte();
        fall.setze(f(MX, MY));
        feld().zeichne_objekte();
        EXPECT_TRUE(leer(d().objekt_puffer_a)) << fall.name;
        EXPECT_TRUE(leer(d().objekt_puffer_b)) << fall.name;
    }

    // The terrain: no tile for slope code 15, no way for pieces or kinds
    // beyond the sheet. The cells around, which the pass draws where they
    // reach the marked cell's ground, have no tile either.
    landschaft->loesche_karte();
    for (FELD& z : d().karte) z.setze(feld_bits::teile_diff, 15);
    zeichne_nur(MX, MY, 0);
    EXPECT_TRUE(leer(d().gelaende_puffer));
    f(MX, MY).setze(feld_bits::teile_diff, 0);
    zeichne_nur(MX, MY, 0);
    const std::vector<uint8_t> boden = gelaende();
    for (const auto& [wegtyp, teil] : {std::pair{7u, 1u}, std::pair{1u, 18u}, std::pair{4u, 31u}}) {
        f(MX, MY).setze(feld_bits::wegtyp, wegtyp);
        f(MX, MY).setze(feld_bits::wegteil, teil);
        zeichne_nur(MX, MY, 0);
        EXPECT_EQ(gelaende(), boden) << wegtyp << " " << teil;
    }
}

// Cells further back are drawn first, so the nearer tree covers the one
// behind; on one cell the tunnel arch comes after the trees.
TEST_F(Schichten, HintereFelderZuerstUndBogenUeberBaeumen) {
    std::vector<uint8_t> baeume, boegen;
    einfarbiges_blatt(d().baum_blatt, baeume, 44, 72, {50, 60});
    einfarbiges_blatt(d().hang_blatt, boegen, 64, 40, {70, 70, 70, 70, 70, 70, 70, 70, 70});
    const auto baum = [&](int32_t x, int32_t y, uint32_t id) {
        f(x, y).setze(feld_bits::baum, 1);
        f(x, y).setze_belegung(static_cast<uint16_t>(id << 7));
    };
    baum(MX, MY, 1);
    baum(MX + 1, MY + 1, 2);
    struct Fall {
        int32_t rotation;
        uint8_t vorne;
    };
    for (const Fall fall : {Fall{0, 60}, Fall{2, 50}}) {
        d().rotation = fall.rotation;
        feld().setze_scrollbereiche();
        feld().setze_ursprung_auf(MX, MY);
        feld().zeichne_objekte();
        // Both trees cover the pixel 30 rows above the top of the hinder tile's diamond.
        int32_t ax = 0, ay = 0, bx = 0, by = 0;
        feld().zelle_nach_bild(MX, MY, ax, ay);
        feld().zelle_nach_bild(MX + 1, MY + 1, bx, by);
        ASSERT_EQ(ax, bx);
        const int32_t y = std::max(ay, by) - 30;
        EXPECT_EQ(pixel(d().objekt_puffer_b, ax + 10, y), fall.vorne) << fall.rotation;
    }

    d().rotation = 0;
    feld().setze_ursprung_auf(MX, MY);
    feld().setze_scrollbereiche();
    landschaft->loesche_karte();
    baum(MX, MY, 1);
    f(MX, MY).setze(feld_bits::teile_diff, 1);
    f(MX, MY).setze(feld_bits::tportal, 1);
    feld().zeichne_objekte();
    int32_t px = 0, py = 0;
    feld().zelle_nach_bild(MX, MY, px, py);
    EXPECT_EQ(pixel(d().objekt_puffer_b, px + 10, py - 1 + 3), 70) << "the arch over the tree";
    EXPECT_EQ(pixel(d().objekt_puffer_b, px + 10, py - 1 - 20), 50) << "the tree above the arch";
    EXPECT_TRUE(leer(d().objekt_puffer_a));
}

}  // namespace

namespace {

// A plate is the sheet's body W + 7 wide and its right edge column, centred
// on the label cell's column; a factory's sign lies over it.
TEST_F(Schichten, SchildUndProduktionsschildAmBeschriftungsfeld) {
    gebaeude_tabelle->eintraege[1].reset(new GEBAEUDE());
    gebaeude_tabelle->eintraege[1]->typ = 19;
    gebaeude_tabelle->eintraege[1]->x = MX;
    gebaeude_tabelle->eintraege[1]->y = MY;
    for (int32_t x = MX; x < MX + 3; ++x)
        for (int32_t y = MY; y < MY + 3; ++y) {
            f(x, y).setze(feld_bits::gebaeude, 1);
            f(x, y).setze_belegung(static_cast<uint16_t>((19 << 10) | 1));
        }
    d().firmenfarbe[0] = 3;
    feld().zeichne_objekte();
    int32_t px = 0, py = 0;
    feld().zelle_nach_bild(MX, MY, px, py);
    py -= 1;
    const PUFFER_BILD& b = d().objekt_puffer_b;
    const PUFFER_BILD& s = d().schilder;
    const int32_t w = berechne_textbreite("SCHMUCK", stamm_daten->zeichenbreiten_1);
    const int32_t links = (-8 - w) / 2 + 32 + px;
    const int32_t oben = py - 19;
    // The plate's bottom row and its columns left of the text come from
    // row 3 of the sheet (the company's colour), the right edge from column 191.
    for (int32_t r = 0; r < 15; ++r) {
        for (int32_t c = 0; c < w + 7; ++c) {
            if (r != 14 && c >= 4) continue;  // the glyphs lie there
            ASSERT_EQ(pixel(b, links + c, oben + r), s.pixel[(45 + r) * s.breite + c]) << r << " " << c;
        }
        ASSERT_EQ(pixel(b, links + w + 7, oben + r), s.pixel[(45 + r) * s.breite + 191]) << r;
    }
    // The sign of no product: frame 0, 32 x 32, opaque.
    const int32_t sx = px + 32 - 16, sy = py - 4;
    const PUFFER_BILD& zeichen = d().firmenschilder[0];
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 32; ++x)
            ASSERT_EQ(pixel(b, sx + x, sy + y), zeichen.pixel[y * zeichen.breite + x]) << x << " " << y;
}

}  // namespace

namespace {

// A factory's sign shows the product it makes now: frame 0 without one,
// frame p - 7 for product p, in the sheet of the owner's colour.
TEST_F(Schichten, ProduktionsschildZeigtDasProduktDerFabrik) {
    auto* fabrik = new SCHMUCKINDUSTRIE(MX, MY);
    gebaeude_tabelle->eintraege[1].reset(fabrik);
    for (int32_t x = MX; x < MX + 3; ++x)
        for (int32_t y = MY; y < MY + 3; ++y) {
            f(x, y).setze(feld_bits::gebaeude, 1);
            f(x, y).setze_belegung(static_cast<uint16_t>((GEBAEUDETYP_SCHMUCKINDUSTRIE << 10) | 1));
        }
    int32_t px = 0, py = 0;
    feld().zelle_nach_bild(MX, MY, px, py);
    const int32_t sx = px + 32 - 16, sy = py - 1 - 4;
    const PUFFER_BILD& zeichen = d().firmenschilder[0];
    struct Fall {
        int32_t produkt;
        int32_t bild;
    };
    const Fall faelle[] = {{-1, 0}, {8, 1}, {29, 22}};
    for (const Fall& fall : faelle) {
        fabrik->setze_produkt(fall.produkt);
        ASSERT_LE(32 * (fall.bild + 1), zeichen.breite) << fall.produkt;
        d().objekte_geaendert = 1;
        feld().zeichne_objekte();
        for (int32_t y = 0; y < 32; ++y)
            for (int32_t x = 0; x < 32; ++x)
                ASSERT_EQ(pixel(d().objekt_puffer_b, sx + x, sy + y),
                          zeichen.pixel[y * zeichen.breite + 32 * fall.bild + x])
                    << "product " << fall.produkt << " at " << x << " " << y;
    }
}

}  // namespace

namespace {

// A building is labelled at one cell of its footprint, by rotation; the
// rail terminals' platform rows shift that cell.
TEST_F(Schichten, BeschriftungsfeldJeDrehungUndTyp) {
    struct Fall {
        int32_t typ;
        int32_t rotation;
        int32_t dx, dy;  // the label cell from the anchor
    };
    const Fall faelle[] = {
        {6, 0, 0, 0}, {6, 1, 0, 0}, {6, 2, 3, 0},  {6, 3, 3, 0},  {7, 0, 0, 0},  {7, 1, 0, 3},
        {7, 2, 0, 3}, {7, 3, 0, 0}, {21, 0, 0, 0}, {21, 1, 0, 1}, {21, 2, 1, 1}, {21, 3, 1, 0},
    };
    for (const Fall& fall : faelle) {
        landschaft->loesche_karte();
        gebaeude_tabelle->eintraege[1].reset();
        baue(fall.typ, MX, MY);
        d().rotation = fall.rotation;
        const GEBAEUDE_TYP& t = d().gebaeude_typen[fall.typ];
        int32_t gefunden = 0;
        for (int32_t x = MX; x < MX + t.breite; ++x)
            for (int32_t y = MY; y < MY + t.tiefe; ++y) {
                feld().zeichen_puffer.leere();
                feld().reihe_beschriftung_ein(x, y, 0, 0);
                if (feld().zeichen_puffer.anzahl() == 0) continue;
                ++gefunden;
                EXPECT_EQ(x - MX, fall.dx) << fall.typ << " " << fall.rotation;
                EXPECT_EQ(y - MY, fall.dy) << fall.typ << " " << fall.rotation;
            }
        EXPECT_EQ(gefunden, 1) << fall.typ << " " << fall.rotation;
    }
    feld().zeichen_puffer.leere();
}

// The cells of a rail terminal outside its building row carry the platform
// piece in the terrain; the building row does not.
TEST_F(Schichten, BahnsteigstueckeAusserhalbDerGebaeudereihe) {
    // The middle of the cell's diamond: the terminal cells in front, which
    // the pass draws again, do not reach it.
    int32_t px = 0, py = 0;
    feld().zelle_nach_bild(MX, MY + 1, px, py);
    const auto mitte = [&] {
        std::vector<uint8_t> v;
        for (int32_t y = py + 10; y < py + 22; ++y)
            for (int32_t x = px + 24; x < px + 40; ++x) v.push_back(pixel(d().gelaende_puffer, x, y));
        return v;
    };
    zeichne_nur(MX, MY + 1, 0);
    const std::vector<uint8_t> boden = mitte();
    baue(6, MX, MY);
    zeichne_nur(MX, MY + 1, 0);
    EXPECT_NE(mitte(), boden) << "a platform cell";
    landschaft->loesche_karte();
    for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 1);
    baue(6, MX, MY + 1);  // now the same cell lies in the building row
    zeichne_nur(MX, MY + 1, 0);
    EXPECT_EQ(mitte(), boden) << "the building row draws no platform piece";
}

}  // namespace

namespace {

// At 1:4 the plates keep their size while the land shrinks: of two shops
// side by side, whose plates would cover each other there, the one queued
// later (lower on the screen) is left out, and the first stays whole. At
// 1:1 and 1:2 they lie apart and both are drawn.
TEST_F(Schichten, BeiEinsZuVierUeberdecktKeinSchildEinAnderes) {
    baue(21, MX, MY);
    baue(21, MX + 2, MY);
    d().firmenfarbe[0] = 3;
    const PUFFER_BILD& b = d().objekt_puffer_b;
    const PUFFER_BILD& s = d().schilder;
    const int32_t w = berechne_textbreite("SPIELWARENLADEN", stamm_daten->zeichenbreiten_1);
    // Whether the plate over the label cell (x, y) shows its whole bottom row.
    auto schild_da = [&](int32_t x, int32_t y) {
        int32_t px = 0, py = 0;
        feld().zelle_nach_bild(x, y, px, py);
        const int32_t links = (-8 - w) / 2 + 32 / feld().zoom + px, unten = py - 1 - 19 + 14;
        for (int32_t c = 0; c < w + 7; ++c)
            if (pixel(b, links + c, unten) != s.pixel[(45 + 14) * s.breite + c]) return false;
        return true;
    };
    struct Fall {
        int32_t zoom;
        bool zweites;
    };
    for (const Fall& fall : {Fall{1, true}, Fall{2, true}, Fall{4, false}}) {
        feld().zoom = fall.zoom;
        feld().setze_ursprung_auf(MX, MY);
        feld().setze_scrollbereiche();
        d().objekt_puffer_b.fuelle_rechteck(0, 0, d().puffer_breite, d().puffer_hoehe, 0);
        feld().zeichne_objekte();
        EXPECT_TRUE(schild_da(MX, MY)) << "zoom " << fall.zoom;
        EXPECT_EQ(schild_da(MX + 2, MY), fall.zweites) << "zoom " << fall.zoom;
    }
}

}  // namespace

TEST_F(Schichten, HoechstesZellbildFasstJedesBild) {
    // The walk's reach below the view and a strip's margin below it hold
    // the tallest picture of a cell: no sheet of the data set is taller.
    int32_t hoechstes = 0;
    for (const PIXEL_BLOCK& b : d().gebaeude_blaetter) hoechstes = std::max(hoechstes, b.hoehe());
    for (const PIXEL_BLOCK& b : d().laden_blaetter) hoechstes = std::max(hoechstes, b.hoehe());
    for (const PIXEL_BLOCK& b : d().bahnhof_blaetter) hoechstes = std::max(hoechstes, b.hoehe());
    EXPECT_GT(hoechstes, 0);
    EXPECT_LE(hoechstes, HOECHSTES_ZELLBILD);
}

namespace {

// A sheet's pixels, while the object lives, all drawn, with no key colour:
// the most any sheet of its size can draw. The shrunk copies belong to the
// sheet's own pixels, so the copies take every zoom-th of these meanwhile.
class VOLLES_BLATT {
public:
    explicit VOLLES_BLATT(PIXEL_BLOCK& blatt)
        : blatt_(blatt), eigene_(blatt.pixel), voll_(static_cast<size_t>(blatt.breite) * blatt.hoehe(), 1) {
        blatt.pixel = voll_.data();
    }
    ~VOLLES_BLATT() { blatt_.pixel = eigene_; }
    VOLLES_BLATT(const VOLLES_BLATT&) = delete;
    VOLLES_BLATT& operator=(const VOLLES_BLATT&) = delete;

private:
    PIXEL_BLOCK& blatt_;
    uint8_t* eigene_;
    std::vector<uint8_t> voll_;
};

}  // namespace

// The ground of a cell lies within the rectangle bodenbereich gives around
// its tile, as the terrain pass around marked cells and the walk's reach
// below the view count on. On a tile lifted as high as tiles go, at every
// zoom and rotation, each ground piece a cell can show is drawn alone: every
// tile of the sheet, every way piece and tunnel mouth of every kind, each
// cell of a rail terminal (with its platform pieces) and each truck
// terminal's ground; once from the data set's sheets, and once with every
// block sheet drawn whole, as any sheet of the format may be, so that a
// terminal's ground reaches as high above its tile as its place allows.
TEST_F(Schichten, BodenbereichFasstJedenBodenDerBlaetter) {
    gelaende_relief().stimme_auf(d().kacheln);
    PUFFER_BILD& b = d().gelaende_puffer;
    const auto leere_umgebung = [&] {
        raeume_fixture_ab();
        for (int32_t x = MX - 2; x <= MX + 6; ++x)
            for (int32_t y = MY - 2; y <= MY + 6; ++y) {
                f(x, y) = FELD{};
                f(x, y).setze(feld_bits::hoehe, HOECHSTE_KACHELHOEHE);
            }
    };
    // How far above the tile's top the ground reached, per zoom shift, with
    // the data set's sheets and with whole ones.
    int32_t hoechster[2][3] = {};
    // How far above the tile's top the rectangle reaches, per zoom shift.
    int32_t reichweite[3] = {};
    bool voll = false;
    std::vector<uint8_t> grundzeile;
    const auto miss = [&](const std::string& was, int32_t x, int32_t y) {
        int32_t px = 0, py = 0;
        ASSERT_EQ(feld().zelle_nach_bild(x, y, px, py), 1) << was;
        const RECT soll = feld().bodenbereich(px, py);
        const RECT fenster{std::max(soll.left - 64, 0), std::max<int32_t>(soll.top - 64, 0),
                           std::min(soll.right + 64, d().puffer_breite),
                           std::min<int32_t>(soll.bottom + 64, d().puffer_hoehe)};
        const int32_t breite = fenster.right - fenster.left;
        RECT ist{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        // What the cell writes over either of two grounds is what it draws.
        for (const uint8_t grund : {uint8_t{0}, uint8_t{255}}) {
            b.fuelle_rechteck(fenster.left, fenster.top, breite, fenster.bottom - fenster.top, grund);
            feld().zeichne_gelaendefeld(x, y, px, py);
            grundzeile.assign(static_cast<size_t>(breite), grund);
            for (int32_t zy = fenster.top; zy < fenster.bottom; ++zy) {
                const uint8_t* zeile = b.pixel + zy * b.breite + fenster.left;
                if (std::memcmp(zeile, grundzeile.data(), grundzeile.size()) == 0) continue;
                for (int32_t i = 0; i < breite; ++i) {
                    if (zeile[i] == grund) continue;
                    ist = RECT{std::min<int32_t>(ist.left, fenster.left + i), std::min<int32_t>(ist.top, zy),
                               std::max<int32_t>(ist.right, fenster.left + i + 1),
                               std::max<int32_t>(ist.bottom, zy + 1)};
                }
            }
        }
        reichweite[feld().zoom_schritt()] = py - soll.top;
        if (ist.left > ist.right) return;
        int32_t& h = hoechster[voll][feld().zoom_schritt()];
        h = std::max<int32_t>(h, py - ist.top);
        EXPECT_TRUE(ist.left >= soll.left && ist.top >= soll.top && ist.right <= soll.right &&
                    ist.bottom <= soll.bottom)
            << was << (voll ? " from whole sheets" : "") << ": drawn from " << ist.left - px << ", " << ist.top - py
            << " to " << ist.right - px << ", " << ist.bottom - py << " of its tile, held from " << soll.left - px
            << ", " << soll.top - py << " to " << soll.right - px << ", " << soll.bottom - py;
    };

    for (const bool ganz : {false, true}) {
        voll = ganz;
        std::vector<std::unique_ptr<VOLLES_BLATT>> ganze;
        if (ganz) {
            ganze.push_back(std::make_unique<VOLLES_BLATT>(d().strassen_blatt));
            for (PIXEL_BLOCK& blatt : d().gebaeude_blaetter)
                if (blatt.geladen()) ganze.push_back(std::make_unique<VOLLES_BLATT>(blatt));
        }
        for (int32_t rotation = 0; rotation < 4; ++rotation)
            for (const int32_t zoom : {1, 2, 4}) {
                d().rotation = rotation;
                feld().zoom = zoom;
                feld().setze_ursprung_auf(MX, MY);
                feld().setze_scrollbereiche();
                feld().klippe_auf_ganzes_bild();
                const std::string wo = "rotation " + std::to_string(rotation) + ", zoom " + std::to_string(zoom) + ", ";
                leere_umgebung();
                FELD& z = f(MX, MY);
                // The tile sheet is the same either way.
                for (uint32_t form = 0; !ganz && form <= TEILE_DIFF_HOECHSTENS; ++form)
                    for (uint32_t art = 0; art < (1u << feld_bits::teile_art.breite); ++art) {
                        z.setze(feld_bits::teile_diff, form);
                        z.setze(feld_bits::teile_art, art);
                        miss(wo + "tile " + std::to_string(form) + " " + std::to_string(art), MX, MY);
                    }
                z.setze(feld_bits::teile_art, 1);
                for (int32_t wegtyp = WEGTYP_STADTSTRASSE; wegtyp <= WEGTYP_SUPRALEITER; ++wegtyp) {
                    z.setze(feld_bits::wegtyp, static_cast<uint32_t>(wegtyp));
                    z.setze(feld_bits::teile_diff, 0);
                    for (uint32_t teil = 1; teil <= WEGTEIL_HOECHSTENS; ++teil) {
                        z.setze(feld_bits::wegteil, teil);
                        miss(wo + "way " + std::to_string(wegtyp) + " piece " + std::to_string(teil), MX, MY);
                    }
                    z.setze(feld_bits::tportal, 1);
                    for (uint32_t form = 1; form <= 4; ++form) {
                        z.setze(feld_bits::teile_diff, form);
                        miss(wo + "tunnel mouth " + std::to_string(wegtyp) + " on " + std::to_string(form), MX, MY);
                    }
                    z.setze(feld_bits::tportal, 0);
                }
                for (int32_t a = 0; a < 4; ++a)
                    for (const int32_t typ : {GEBAEUDETYP_LKW_TERMINAL + a, GEBAEUDETYP_BAHNTERMINAL + a}) {
                        leere_umgebung();
                        baue(typ, MX, MY);
                        const GEBAEUDE_TYP& t = d().gebaeude_typen[typ];
                        for (int32_t x = MX; x < MX + t.breite; ++x)
                            for (int32_t y = MY; y < MY + t.tiefe; ++y)
                                miss(wo + "building type " + std::to_string(typ) + " at " + std::to_string(x - MX) +
                                         " " + std::to_string(y - MY),
                                     x, y);
                    }
                if (::testing::Test::HasFailure()) return;
            }
    }
    // Whole sheets reach above the tiles at every zoom (a terminal's ground
    // is placed above its tile), at least as high as the data set's, and up
    // to the rectangle's top row: a row more would be drawn again around
    // every marked cell for nothing.
    for (int32_t s = 0; s < 3; ++s) {
        EXPECT_GT(hoechster[1][s], 0) << "zoom shift " << s;
        EXPECT_GE(hoechster[1][s], hoechster[0][s]) << "zoom shift " << s;
        EXPECT_EQ(hoechster[1][s], reichweite[s]) << "zoom shift " << s;
    }
}

// The ground and the overlays stop their walk above the rows below the view,
// which hold only what stands up into it. On ground lifted as high as a tile
// goes, the cells whose grid places them below the view show at its bottom:
// the ground there is drawn to the last row, and those cells are outlined
// when marked.
TEST_F(Schichten, GehobenerBodenReichtBisInDieLetzteZeile) {
    landschaft->loesche_karte();
    for (FELD& z : d().karte) {
        z.setze(feld_bits::teile_art, 1);
        z.setze(feld_bits::hoehe, HOECHSTE_KACHELHOEHE);
    }
    const int32_t w = d().puffer_breite, h = d().puffer_hoehe;
    for (int32_t rotation = 0; rotation < 4; ++rotation)
        for (const int32_t zoom : {1, 2, 4}) {
            d().rotation = rotation;
            feld().zoom = zoom;
            feld().setze_ursprung_auf(128, 128);
            feld().setze_scrollbereiche();
            // Marked: the cells whose tiles, not lifted, lie below the view.
            const LAUF_START l = feld().lauf_start();
            for (int32_t x = 0; x < 256; ++x)
                for (int32_t y = 0; y < 256; ++y) {
                    int32_t px = 0, py = 0;
                    feld().lauf_gitter(l, x, y, px, py);
                    f(x, y).setze(feld_bits::cursor, py > h + 8 ? 1 : 0);
                }
            voll_neu();
            int32_t leer = 0;
            for (int32_t x = 0; x < w; ++x)
                leer += d().gelaende_puffer.pixel[(h - 1) * d().gelaende_puffer.breite + x] == 0;
            EXPECT_EQ(leer, 0) << "rotation " << rotation << " zoom " << zoom;
            feld().erzeuge_einblendungen();
            int32_t im_bild = 0;
            for (const EINBLENDUNG* e = feld().einblendungen; e != nullptr; e = e->naechster) im_bild += e->y < h;
            EXPECT_GT(im_bild, 0) << "rotation " << rotation << " zoom " << zoom;
        }
}

// A plate rises with its tile. On ground lifted as high as a tile goes, a
// factory whose plate, not lifted, would lie wholly below the view shows it
// in the view's bottom rows, at every zoom and in every rotation.
TEST_F(Schichten, SchildAufGehobenemBodenVonUnterhalbDerAnsicht) {
    d().Gebaeudenamen = 1;
    d().Produktion = 0;
    constexpr int32_t TYP = 19;
    const GEBAEUDE_TYP& typ = d().gebaeude_typen[TYP];
    const int32_t w = d().puffer_breite, h = d().puffer_hoehe;
    const PUFFER_BILD& b = d().objekt_puffer_b;
    for (int32_t rotation = 0; rotation < 4; ++rotation)
        for (const int32_t zoom : {1, 2, 4}) {
            SCOPED_TRACE(testing::Message() << "rotation " << rotation << " zoom " << zoom);
            d().rotation = rotation;
            feld().zoom = zoom;
            feld().setze_ursprung_auf(128, 128);
            feld().setze_scrollbereiche();
            // Where the factory's plate cell lies from its anchor in this rotation.
            landschaft->loesche_karte();
            gebaeude_tabelle->eintraege[1].reset();
            baue(TYP, MX, MY);
            int32_t dx = -1, dy = -1;
            for (int32_t x = MX; x < MX + typ.breite; ++x)
                for (int32_t y = MY; y < MY + typ.tiefe; ++y) {
                    feld().zeichen_puffer.leere();
                    feld().reihe_beschriftung_ein(x, y, 0, 0);
                    if (feld().zeichen_puffer.anzahl() == 0) continue;
                    dx = x - MX;
                    dy = y - MY;
                }
            feld().zeichen_puffer.leere();
            ASSERT_GE(dx, 0);
            // A plate cell in the middle column whose plate, 19 rows above
            // the cell and its text 2 above that, lies below the view on
            // flat ground, and shows at least 4 of its rows when lifted.
            landschaft->loesche_karte();
            gebaeude_tabelle->eintraege[1].reset();
            for (FELD& z : d().karte) {
                z.setze(feld_bits::teile_art, 1);
                z.setze(feld_bits::hoehe, HOECHSTE_KACHELHOEHE);
            }
            const int32_t gehoben = kachel_hebung(HOECHSTE_KACHELHOEHE, feld().zoom_schritt());
            const LAUF_START l = feld().lauf_start();
            int32_t lx = -1, ly = -1, lpx = 0, lpy = 0, abstand = 1 << 30;
            for (int32_t x = 0; x < 254; ++x)
                for (int32_t y = 0; y < 254; ++y) {
                    int32_t px = 0, py = 0;
                    feld().lauf_gitter(l, x, y, px, py);
                    const int32_t oben = py - 1 - 19;
                    if (oben - 2 < h || oben - gehoben > h - 4) continue;
                    const int32_t mitte = std::abs(px + 32 / zoom - w / 2);
                    if (mitte < abstand) {
                        abstand = mitte;
                        lx = x;
                        ly = y;
                        lpx = px;
                        lpy = py - gehoben;
                    }
                }
            ASSERT_GE(lx, 0);
            baue(TYP, lx - dx, ly - dy);
            // The plate is what the names switch adds around its place.
            d().Gebaeudenamen = 0;
            voll_neu();
            const std::vector<uint8_t> ohne(b.pixel, b.pixel + b.breite * b.hoehe());
            d().Gebaeudenamen = 1;
            voll_neu();
            int32_t platte = 0;
            for (int32_t y = std::max(0, lpy - 1 - 19); y < h; ++y)
                for (int32_t x = std::max(0, lpx - 64); x < std::min(w, lpx + 128); ++x)
                    platte += b.pixel[y * b.breite + x] != ohne[static_cast<size_t>(y * b.breite + x)];
            EXPECT_GT(platte, 0);
        }
}
