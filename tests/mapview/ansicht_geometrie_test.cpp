// The view geometry: anchor cell, tile positions per rotation and zoom,
// the walk over the visible cells against the closed form, the way back
// from a window point to its cell, and the clamping of the origin.
#include "kartenansicht_fixture.h"

#include <array>
#include <map>
#include <tuple>
#include <vector>

namespace {

// The geometry needs the game state only, not the pictures.
class Geometrie : public KartenansichtFixture {
protected:
    SPIEL_FELD& ansicht(int32_t breite, int32_t hoehe) {
        oeffne_spiel(breite, hoehe, false);
        oeffne_zaehlfeld(SPIEL_UMGEBUNG::ANSICHT::OHNE_FENSTER);
        flache_welt();
        return *feld_;
    }
};

constexpr int32_t SCHIRME[3][2] = {{640, 480}, {800, 600}, {1024, 768}};

}  // namespace

TEST_F(Geometrie, StartwerteJeBildschirm) {
    struct Fall {
        int32_t b, h, ax, ay, mitte;
        double bereich_v;
        int32_t anker;
    };
    const Fall faelle[] = {
        {640, 480, 14, 4, 18, 229.0, 6},
        {800, 600, 16, 4, 21, 224.0, 9},
        {1024, 768, 21, 5, 23, 220.0, 11},
    };
    for (const Fall& c : faelle) {
        SPIEL_FELD& v = ansicht(c.b, c.h);
        EXPECT_EQ(v.ausdehnung_x, c.ax);
        EXPECT_EQ(v.ausdehnung_y, c.ay);
        EXPECT_EQ(v.mitte_versatz, c.mitte);
        EXPECT_EQ(v.bereich_u, 123.0);
        EXPECT_EQ(v.bereich_v, c.bereich_v);
        EXPECT_EQ(v.zoom, 1);
        EXPECT_EQ(v.werkzeug, WERKZEUG_ZEIGER);
        EXPECT_EQ(v.ursprung_u, 0.0);
        EXPECT_EQ(v.ursprung_v, -12.0);
        EXPECT_EQ(v.achse_senkrecht.grenze_1, -12.0);
        EXPECT_EQ(v.achse_senkrecht.grenze_2, c.bereich_v);
        EXPECT_EQ(v.achse_waagrecht.grenze_1, -123.0);
        int32_t x = 0, y = 0;
        v.hole_anker(x, y);
        // the view starts at the top corner of the map: mitte_versatz - 12
        EXPECT_EQ(x, c.anker);
        EXPECT_EQ(y, c.anker);
    }
}

TEST_F(Geometrie, AnkerSchneidetZurNullHin) {
    SPIEL_FELD& v = ansicht(1024, 768);
    struct Fall {
        double u, v;
        int32_t x, y;
    };
    const Fall faelle[] = {
        {0.0, -12.0, 11, 11}, {-0.25, -0.25, 23, 23}, {0.25, -0.75, 23, 22}, {10.0, 20.0, 53, 33}, {-3.5, 3.0, 23, 29},
    };
    for (const Fall& c : faelle) {
        v.ursprung_u = c.u;
        v.ursprung_v = c.v;
        int32_t x = 0, y = 0;
        v.hole_anker(x, y);
        EXPECT_EQ(x, c.x) << c.u << " " << c.v;
        EXPECT_EQ(y, c.y) << c.u << " " << c.v;
    }
    // The origin that puts a cell at the anchor.
    v.setze_ursprung_auf(100, 60);
    int32_t x = 0, y = 0;
    v.hole_anker(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(100, 60));
}

TEST_F(Geometrie, KachelpositionenJeDrehungUndZoom) {
    // On the 1024 screen with the anchor at (100, 100): the anchor tile has
    // its left edge at 398 / 414 / 422 (middle column 430) and its top at
    // 399; x + 1 and y + 1 step half a tile sideways and a quarter up or down.
    struct Fall {
        int32_t rotation, zoom, x, y, hoehe, px, py;
    };
    const Fall faelle[] = {
        {0, 1, 100, 100, 0, 398, 399}, {0, 2, 100, 100, 0, 414, 399}, {0, 4, 100, 100, 0, 422, 399},
        {0, 1, 101, 100, 0, 430, 415},  // right and down
        {0, 1, 100, 101, 0, 366, 415},  // left and down
        {0, 1, 99, 99, 0, 398, 367},   {0, 2, 101, 100, 0, 430, 407}, {0, 4, 100, 101, 0, 414, 403},
        {0, 1, 100, 100, 3, 398, 375},  // three steps lift the tile 24 pixels
        {0, 2, 100, 100, 3, 414, 387}, {0, 4, 100, 100, 3, 422, 393}, {1, 1, 101, 100, 0, 366, 415},  // left and down
        {1, 1, 100, 101, 0, 366, 383},                                                                // left and up
        {1, 2, 101, 100, 0, 398, 407}, {2, 1, 101, 100, 0, 366, 383},                                 // left and up
        {2, 1, 100, 101, 0, 430, 383},                                                                // right and up
        {2, 4, 101, 101, 0, 422, 391}, {3, 1, 101, 100, 0, 430, 383},                                 // right and up
        {3, 1, 100, 101, 0, 430, 415},                                                                // right and down
        {3, 2, 100, 101, 0, 430, 407},
    };
    SPIEL_FELD& v = ansicht(1024, 768);
    for (const Fall& c : faelle) {
        flache_welt();
        spiel_daten->rotation = c.rotation;
        v.zoom = c.zoom;
        v.setze_ursprung_auf(100, 100);
        // The height that lifts a tile is that of the cell holding its top corner.
        static constexpr int32_t ECKE[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        f(c.x + ECKE[c.rotation][0], c.y + ECKE[c.rotation][1]).setze(feld_bits::hoehe, static_cast<uint32_t>(c.hoehe));
        int32_t px = 0, py = 0;
        EXPECT_EQ(v.zelle_nach_bild(c.x, c.y, px, py), 1);
        EXPECT_EQ(px, c.px) << "rotation " << c.rotation << " zoom " << c.zoom << " cell " << c.x << "," << c.y;
        EXPECT_EQ(py, c.py) << "rotation " << c.rotation << " zoom " << c.zoom << " cell " << c.x << "," << c.y;
    }
}

TEST_F(Geometrie, LaufUndGeschlosseneFormStimmenUeberein) {
    // Every cell the walk visits sits where the closed form puts it, each
    // cell once, the anchor among them; back rows before front rows.
    for (const auto& schirm : SCHIRME) {
        SPIEL_FELD& v = ansicht(schirm[0], schirm[1]);
        huegel_welt(7);
        for (int32_t rotation = 0; rotation < 4; ++rotation)
            for (int32_t zoom : {1, 2, 4}) {
                spiel_daten->rotation = rotation;
                v.zoom = zoom;
                v.setze_ursprung_auf(128, 128);
                std::map<std::pair<int32_t, int32_t>, int32_t> besucht;
                int32_t fehler = 0, doppelt = 0, rueckwaerts = 0;
                int32_t ax = 0, ay = 0;
                v.hole_anker(ax, ay);
                const int32_t s = v.zoom_schritt();
                auto flache_zeile = [&](int32_t x, int32_t y) {
                    int32_t px = 0, py = 0;
                    v.zelle_nach_bild(x, y, px, py);
                    return py + ((8 * v.kachel_hoehe(x, y)) >> s);
                };
                v.laufe_sichtbare_felder([&](int32_t x, int32_t y, int32_t px, int32_t py) {
                    int32_t gx = 0, gy = 0;
                    v.zelle_nach_bild(x, y, gx, gy);
                    if (gx != px || gy != py) ++fehler;
                    const int32_t nummer = static_cast<int32_t>(besucht.size());
                    if (!besucht.insert({{x, y}, nummer}).second) ++doppelt;
                });
                // Back to front: a neighbour whose tile lies a row higher came first.
                for (const auto& [zelle, nummer] : besucht) {
                    static constexpr int32_t N[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                    for (const auto& n : N) {
                        const auto it = besucht.find({zelle.first + n[0], zelle.second + n[1]});
                        if (it == besucht.end()) continue;
                        if (flache_zeile(it->first.first, it->first.second) < flache_zeile(zelle.first, zelle.second) &&
                            it->second > nummer)
                            ++rueckwaerts;
                    }
                }
                const std::string was = std::to_string(schirm[0]) + " rotation " + std::to_string(rotation) + " zoom " +
                                        std::to_string(zoom);
                EXPECT_EQ(fehler, 0) << was;
                EXPECT_EQ(doppelt, 0) << was;
                EXPECT_EQ(rueckwaerts, 0) << was;
                EXPECT_TRUE(besucht.count({ax, ay})) << was;
                EXPECT_GT(besucht.size(), 100u) << was;
            }
    }
}

TEST_F(Geometrie, LaufZeichnetNieZeilen254Und255) {
    SPIEL_FELD& v = ansicht(1024, 768);
    for (int32_t rotation = 0; rotation < 4; ++rotation) {
        spiel_daten->rotation = rotation;
        v.setze_ursprung_auf(250, 250);
        int32_t rand = 0, anzahl = 0;
        v.laufe_sichtbare_felder([&](int32_t x, int32_t y, int32_t, int32_t) {
            ++anzahl;
            if (x > 253 || y > 253 || x < 0 || y < 0) ++rand;
        });
        EXPECT_EQ(rand, 0) << rotation;
        EXPECT_GT(anzahl, 0) << rotation;
        int32_t px = 0, py = 0;
        EXPECT_EQ(v.zelle_nach_bild(254, 250, px, py), 0);
    }
}

TEST_F(Geometrie, VonZelleZumBildUndZurueck) {
    for (const auto& schirm : SCHIRME) {
        SPIEL_FELD& v = ansicht(schirm[0], schirm[1]);
        huegel_welt(11);
        for (int32_t rotation = 0; rotation < 4; ++rotation)
            for (int32_t zoom : {1, 2, 4}) {
                spiel_daten->rotation = rotation;
                v.zoom = zoom;
                v.setze_ursprung_auf(90, 140);
                const int32_t s = v.zoom_schritt();
                int32_t falsch = 0, geprueft = 0;
                v.laufe_sichtbare_felder([&](int32_t x, int32_t y, int32_t px, int32_t py) {
                    // The middle of a flat tile's diamond; sloped tiles bend it.
                    if (spiel_daten->karte[feld_index(x, y)].lies(feld_bits::teile_diff) != 0) return;
                    int32_t zx = -1, zy = -1;
                    v.bild_nach_zelle(px + (32 >> s), py + (16 >> s), zx, zy);
                    ++geprueft;
                    if (zx != x || zy != y) {
                        ++falsch;
                        if (falsch < 3)
                            ADD_FAILURE() << x << "," << y << " h" << v.kachel_hoehe(x, y) << " -> " << zx << "," << zy
                                          << " h" << v.kachel_hoehe(zx, zy) << " d"
                                          << spiel_daten->karte[feld_index(zx, zy)].lies(feld_bits::teile_diff);
                    }
                });
                EXPECT_GT(geprueft, 0);
                EXPECT_EQ(falsch, 0) << schirm[0] << " rotation " << rotation << " zoom " << zoom;
            }
    }
}

TEST_F(Geometrie, PositionWirdAufDieGrenzenGeklemmt) {
    SPIEL_FELD& v = ansicht(1024, 768);
    struct Fall {
        double g1, g2, p, erwartet;
    };
    const Fall faelle[] = {
        {-10, 10, 12, 10},   {-10, 10, -11, -10}, {10, -10, 12, 10}, {10, -10, -11, -10},
        {-10, 10, 3.5, 3.5}, {5, 5, 9, 5},        {5, 5, -9, 5},
    };
    for (const Fall& c : faelle) {
        v.setze_bereich_waagrecht(c.g1, c.g2);
        v.setze_position_waagrecht(c.p);
        EXPECT_EQ(v.hole_position_waagrecht(), c.erwartet);
        v.setze_bereich_senkrecht(c.g1, c.g2);
        v.setze_position_senkrecht(c.p);
        EXPECT_EQ(v.hole_position_senkrecht(), c.erwartet);
    }
}

TEST_F(Geometrie, ScrollbereicheJeDrehungBildschirmUndZoom) {
    // C = 123, R = the screen's range; the origin (1000, -1000) ends on the bounds.
    struct Fall {
        int32_t b, h, rotation, zoom;
        double h1, h2, v1, v2;
        double u, v;
    };
    const Fall faelle[] = {
        {1024, 768, 0, 1, -123, 123, -12, 220, 123, -12}, {640, 480, 0, 2, -123, 126, -12, 229, 126, -12},
        {1024, 768, 1, 1, 224, -17, -118, 119, 119, -17}, {640, 480, 1, 4, 230, -18, -123, 123, 123, -18},
        {800, 600, 2, 1, 123, -123, 223, -13, 123, -13},  {640, 480, 2, 1, 122, -123, 229, -13, 122, -13},
        {800, 600, 3, 2, -17, 228, 118, -119, 118, -17},  {640, 480, 3, 1, -15, 234, 121, -121, 121, -15},
        {1024, 768, 0, 16, -60, 60, 112, 112, 60, 112},   {800, 600, 1, 16, 46, 166, 2, 2, 2, 46},
        {640, 480, 3, 16, 55, 195, 25, -25, 25, 55},
    };
    for (const Fall& c : faelle) {
        SPIEL_FELD& v = ansicht(c.b, c.h);
        spiel_daten->rotation = c.rotation;
        v.zoom = c.zoom;
        v.ursprung_u = 1000.0;
        v.ursprung_v = -1000.0;
        v.setze_scrollbereiche();
        const std::string was = std::to_string(c.b) + " rotation " + std::to_string(c.rotation) + " zoom " +
                                std::to_string(c.zoom);
        EXPECT_EQ(v.achse_waagrecht.grenze_1, c.h1) << was;
        EXPECT_EQ(v.achse_waagrecht.grenze_2, c.h2) << was;
        EXPECT_EQ(v.achse_senkrecht.grenze_1, c.v1) << was;
        EXPECT_EQ(v.achse_senkrecht.grenze_2, c.v2) << was;
        EXPECT_EQ(v.ursprung_u, c.u) << was;
        EXPECT_EQ(v.ursprung_v, c.v) << was;
    }
}

TEST_F(Geometrie, UebersichtInDrehungEinsAuf800) {
    SPIEL_FELD& v = ansicht(800, 600);
    spiel_daten->rotation = 1;
    v.schalte_uebersicht_ein();
    EXPECT_EQ(v.zoom, 16);
    EXPECT_EQ(v.ursprung_u, 2.0);
    EXPECT_EQ(v.ursprung_v, 106.0);
    EXPECT_EQ(v.achse_senkrecht.grenze_1, 2.0);
    EXPECT_EQ(v.achse_senkrecht.grenze_2, 2.0);
    EXPECT_EQ(v.achse_waagrecht.grenze_1, 46.0);
    EXPECT_EQ(v.achse_waagrecht.grenze_2, 166.0);
    // The pinned component cannot move.
    v.setze_position_senkrecht(50.0);
    EXPECT_EQ(v.hole_position_senkrecht(), 2.0);
}

TEST_F(Geometrie, LaufPlatzKenntJedeZelleDesLaufs) {
    // Every cell sits where the walk puts it, and the walk visits exactly
    // the cells it names; a cell below the walk cannot reach into the view
    // with the tallest picture, however high its tile is lifted; a walk over
    // a part of the view visits the walk's cells there in the walk's order.
    for (const auto& schirm : SCHIRME) {
        SPIEL_FELD& v = ansicht(schirm[0], schirm[1]);
        huegel_welt(7);
        const BILDSCHIRM_MASSE& bm = bildschirm_masse(schirm[1]);
        for (int32_t rotation = 0; rotation < 4; ++rotation)
            for (int32_t zoom : {1, 2, 4, 16}) {
                spiel_daten->rotation = rotation;
                v.zoom = zoom;
                v.setze_ursprung_auf(128, 128);
                const int32_t s = v.zoom_schritt();
                // Per cell: its place in the walk (from 1), and where it is drawn.
                std::vector<std::array<int32_t, 3>> besucht(256 * 256, {0, 0, 0});
                int32_t nummer = 0;
                v.laufe_sichtbare_felder([&](int32_t x, int32_t y, int32_t px, int32_t py) {
                    besucht[static_cast<size_t>(feld_index(x, y))] = {++nummer, px, py};
                });
                const LAUF_START l = v.lauf_start();
                int32_t falsch = 0, zu_tief = 0;
                for (int32_t x = 0; x < 256; ++x)
                    for (int32_t y = 0; y < 256; ++y) {
                        int32_t px = 0, py = 0;
                        const int32_t drin = v.lauf_platz(l, x, y, px, py);
                        const std::array<int32_t, 3>& b = besucht[static_cast<size_t>(feld_index(x, y))];
                        if (drin != (b[0] > 0 ? 1 : 0) || (drin && (b[1] != px || b[2] != py))) ++falsch;
                        const int32_t flach = py + ((8 * v.kachel_hoehe(x, y)) >> s);
                        // The overview draws no pictures above the ground.
                        if (zoom == 16 || drin || px + (64 >> s) <= 0 || px >= bm.puffer_breite ||
                            flach < bm.puffer_hoehe / 2)
                            continue;
                        const int32_t oben = flach - ((8 * HOECHSTE_KACHELHOEHE) >> s) +
                                             ((32 - HOECHSTES_ZELLBILD) >> s);
                        if (oben < bm.puffer_hoehe) ++zu_tief;
                    }
                const std::string was = std::to_string(schirm[0]) + " rotation " + std::to_string(rotation) + " zoom " +
                                        std::to_string(zoom);
                EXPECT_EQ(falsch, 0) << was;
                EXPECT_EQ(zu_tief, 0) << was;
                // A part of the walk: the cells whose flat tile corner lies
                // within the bounds, in the walk's order.
                for (const auto& [l, o, r, u] :
                     {std::array<int32_t, 4>{-1000, -1000, 5000, 5000}, std::array<int32_t, 4>{100, 37, 260, 300},
                      std::array<int32_t, 4>{-70, 500, 5, 2000}}) {
                    int32_t erwartet = 0, gesehen = 0, zuletzt = 0, abweichend = 0;
                    for (int32_t x = 0; x < 256; ++x)
                        for (int32_t y = 0; y < 256; ++y) {
                            const std::array<int32_t, 3>& b = besucht[static_cast<size_t>(feld_index(x, y))];
                            const int32_t flach = b[2] + ((8 * v.kachel_hoehe(x, y)) >> s);
                            if (b[0] > 0 && b[1] >= l && b[1] <= r && flach >= o && flach <= u) ++erwartet;
                        }
                    v.laufe_felder_im_bereich(l, o, r, u, [&](int32_t x, int32_t y, int32_t px, int32_t py) {
                        const std::array<int32_t, 3>& b = besucht[static_cast<size_t>(feld_index(x, y))];
                        ++gesehen;
                        if (b[0] <= zuletzt || b[1] != px || b[2] != py) ++abweichend;
                        zuletzt = b[0];
                    });
                    EXPECT_EQ(gesehen, erwartet) << was << " bounds " << l << " " << o << " " << r << " " << u;
                    EXPECT_EQ(abweichend, 0) << was << " bounds " << l << " " << o << " " << r << " " << u;
                }
            }
    }
}
