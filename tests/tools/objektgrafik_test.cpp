// The building, vehicle and animation pictures: every file once, each of the size
// the map view expects, vehicle frames inside their sheets and filled, and the
// colour key around every building.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "fahrzeug_grafik.h"
#include "iso_szene.h"
#include "objektgrafik.h"
#include "palette.h"
#include "rwm_schreiber.h"
#include "gemeinsam/temp_ordner.h"

#include "gemeinsam/spiel_umgebung.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// Footprints of building types 6..31 as the object layer rotates them; rail terminals
// are drawn as their building row of four cells.
struct GRUNDRISS {
    int breite, tiefe;
};
GRUNDRISS grundriss(int typ) {
    static const GRUNDRISS tabelle[32] = {
        {1, 1}, {1, 1}, {1, 1}, {1, 1}, {4, 1}, {1, 4}, {4, 1}, {1, 4}, {4, 1}, {1, 4}, {2, 2},
        {3, 3}, {4, 4}, {4, 4}, {5, 5}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {3, 3}, {4, 4}, {2, 2},
        {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {1, 1}, {2, 2}, {2, 2}, {2, 3}, {3, 3},
    };
    return tabelle[typ];
}

// Each test writes only the files it reads: the list shares one drawing of each
// model, so a selection costs only the models it needs.
class Objektgrafik : public ::testing::Test {
protected:
    void SetUp() override { fuege_objektgrafik_hinzu(liste_); }
    RWM_BILD lies(const std::string& name) {
        const std::filesystem::path ziel = ordner_.pfad() / name;
        if (!std::filesystem::exists(ziel))
            for (const DATENSATZ_DATEI& d : liste_)
                if (d.pfad == name) {
                    std::filesystem::create_directories(ziel.parent_path());
                    d.schreibe(ziel);
                }
        return lies_rwm(ziel);
    }

    TEMP_ORDNER ordner_;
    DATEI_LISTE liste_;
};

TEST_F(Objektgrafik, JedeDateiGenauEinmal) {
    std::set<std::string> namen;
    for (const DATENSATZ_DATEI& d : liste_) EXPECT_TRUE(namen.insert(d.pfad).second) << "doppelt: " << d.pfad;
    // 127 pictures per rotation and season, ten animated ones per season, eleven
    // animation sheets, four colours of three vehicle kinds and the town cars.
    EXPECT_EQ(namen.size(), 3u * (4u * 127u + 10u) + 11u + 12u + 1u);
    for (const char* n :
         {"korvat/spring/g0_6a.rwm", "korvat/summer/v0_00.rwm", "korvat/summer/g0_180.rwm", "korvat/summer/g2_15.rwm",
          "korvat/summer/v2_01.rwm", "korvat/autumn/g3_233.rwm", "korvat/autumn/g1_86.rwm", "korvat/spring/g0_33a.rwm",
          "korvat/ani_12.rwm", "korvat/lk3.rwm", "korvat/wa0.rwm", "korvat/sf.rwm"})
        EXPECT_EQ(namen.count(n), 1u) << n;
    for (const char* n :
         {"korvat/ani_8.rwm", "korvat/summer/g0_8a.rwm", "korvat/summer/g1_6a.rwm", "korvat/summer/g0_15a.rwm"})
        EXPECT_EQ(namen.count(n), 0u) << n;
}

TEST_F(Objektgrafik, GebaeudebilderPassenZuGrundrissUndLassenDenRandFrei) {
    const char* jahreszeiten[] = {"spring", "summer", "autumn"};
    const char* suffix[32] = {"_230", "_240", "_250", "_260", "_27", "_28", "_180", "_190", "_200", "_210", "_5",
                              "_6",   "_7",   "_8",   "_9",   "_10", "_11", "_12",  "_13",  "_14",  "_15",  "v_0",
                              "v_1",  "v_2",  "v_3",  "v_4",  "v_5", "_29", "_30",  "_31",  "_32",  "_33"};
    for (const char* jz : jahreszeiten)
        for (int r = 0; r < 4; ++r)
            for (int typ = 6; typ < 32; ++typ) {
                // (appended piece by piece: GCC 12 warns falsely on "v" + temporary)
                std::string datei(1, typ >= 21 && typ <= 26 ? 'v' : 'g');
                datei += std::to_string(r);
                if (typ >= 21 && typ <= 26) (datei += '_') += std::to_string(typ - 21) += '0';
                else datei += suffix[typ];
                const RWM_BILD b = lies(std::string("korvat/") + jz + "/" + datei + ".rwm");
                const GRUNDRISS g = grundriss(typ);
                ASSERT_EQ(b.breite(), 32 * (g.breite + g.tiefe)) << datei;
                ASSERT_GE(b.hoehe(), 16 * (g.breite + g.tiefe)) << datei;
                // Nothing outside the footprint's two bottom edges: the corners left
                // and right of its bottom corner belong to the neighbouring cells.
                const int links = (r & 1) ? g.breite : g.tiefe, rechts = g.breite + g.tiefe - links;
                const int unten = b.hoehe(), spitze_x = 32 * rechts;
                bool leer = true;
                for (int y = unten - 16 * (g.breite + g.tiefe); y < unten; ++y)
                    for (int x = 0; x < b.breite(); ++x) {
                        // Below the left edge (from (0, y_l) down to the bottom corner) or the right edge.
                        const double y_kante = x <= spitze_x ? unten - (spitze_x - x) / 2.0
                                                             : unten - (x - spitze_x) / 2.0;
                        if (y > y_kante + 1 && b.pixel(x, y) != 0) leer = false;
                    }
                EXPECT_TRUE(leer) << jz << " " << datei;
                int gefuellt = 0;
                for (uint8_t p : b.pixeldaten()) gefuellt += p != 0;
                EXPECT_GT(gefuellt, b.breite() * b.hoehe() / 8) << datei;
            }
}

TEST_F(Objektgrafik, TerminalsUndBahnsteigeHabenIhreFesteGroesse) {
    struct Fall {
        const char* datei;
        int breite, hoehe;
    };
    const Fall faelle[] = {
        {"korvat/summer/g0_230.rwm", 64, 112},
        {"korvat/spring/g3_263.rwm", 64, 112},
        {"korvat/summer/g0_27.rwm", 160, 186},
        {"korvat/autumn/g1_28.rwm", 160, 186},
    };
    for (const Fall& f : faelle) {
        const RWM_BILD b = lies(f.datei);
        EXPECT_EQ(b.breite(), f.breite) << f.datei;
        EXPECT_EQ(b.hoehe(), f.hoehe) << f.datei;
    }
    // The ground piece and the depot both hold something; the platform pieces at
    // (0, 93) and (96, 93) are filled, the gap between them is not.
    const RWM_BILD lkw = lies("korvat/summer/g1_241.rwm");
    auto zaehle = [](const RWM_BILD& b, int x0, int y0, int w, int h) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) n += b.pixel(x, y) != 0;
        return n;
    };
    EXPECT_GT(zaehle(lkw, 0, 0, 64, 56), 500);
    EXPECT_GT(zaehle(lkw, 0, 56, 64, 56), 200);
    const RWM_BILD steig = lies("korvat/summer/g0_28.rwm");
    EXPECT_GT(zaehle(steig, 0, 93, 64, 32), 300);
    EXPECT_GT(zaehle(steig, 96, 93, 64, 32), 300);
    EXPECT_EQ(zaehle(steig, 64, 93, 32, 93), 0);
    EXPECT_GT(zaehle(steig, 0, 0, 160, 93), 200);
}

TEST_F(Objektgrafik, AnimierteFassungUndAnimationsblaetter) {
    // The animated variant has the plain picture's size with a hole where the
    // frames go; each sheet holds its frames side by side.
    for (int art = 0; art < 12; ++art) {
        if (art == 7) continue;
        const ANIMATIONS_RAHMEN& r = animations_rahmen(art);
        const RWM_BILD blatt = lies("korvat/ani_" + std::to_string(art + 1) + ".rwm");
        EXPECT_EQ(blatt.breite(), r.breite * r.bilder) << art;
        EXPECT_EQ(blatt.hoehe(), r.hoehe) << art;
        EXPECT_EQ(blatt.breite() % 4, 0) << art;
        for (int bild = 0; bild < r.bilder; ++bild) {
            int n = 0;
            for (int y = 0; y < r.hoehe; ++y)
                for (int x = 0; x < r.breite; ++x) n += blatt.pixel(bild * r.breite + x, y) != 0;
            EXPECT_GT(n, 10) << "Art " << art << " Bild " << bild;
        }
    }
    for (const char* typ : {"_6", "_7", "_10", "_11", "_12", "_13", "_30", "_31", "_32", "_33"}) {
        const RWM_BILD voll = lies(std::string("korvat/summer/g0") + typ + ".rwm");
        const RWM_BILD fassung = lies(std::string("korvat/summer/g0") + typ + "a.rwm");
        ASSERT_EQ(voll.breite(), fassung.breite()) << typ;
        ASSERT_EQ(voll.hoehe(), fassung.hoehe()) << typ;
        int loecher = 0, anders = 0;
        for (int y = 0; y < voll.hoehe(); ++y)
            for (int x = 0; x < voll.breite(); ++x) {
                if (voll.pixel(x, y) != fassung.pixel(x, y)) {
                    ++anders;
                    loecher += fassung.pixel(x, y) == 0;
                }
            }
        EXPECT_GT(loecher, 20) << typ;
        EXPECT_EQ(loecher, anders) << typ;
    }
}

// A frame that equals the next one shows no motion: every running frame of a
// sheet differs from the following one in a visible number of pixels (the
// resting column of the sports facilities is left out).
TEST_F(Objektgrafik, AnimationenBewegenSichVonBildZuBild) {
    for (int art = 0; art < 12; ++art) {
        if (art == 7) continue;
        const ANIMATIONS_RAHMEN& r = animations_rahmen(art);
        const RWM_BILD blatt = lies("korvat/ani_" + std::to_string(art + 1) + ".rwm");
        const int laufend = art >= 8 ? r.bilder - 1 : r.bilder;
        for (int bild = 0; bild < laufend; ++bild) {
            const int naechstes = (bild + 1) % laufend;
            int verschieden = 0;
            for (int y = 0; y < r.hoehe; ++y)
                for (int x = 0; x < r.breite; ++x)
                    verschieden += blatt.pixel(bild * r.breite + x, y) != blatt.pixel(naechstes * r.breite + x, y);
            EXPECT_GE(verschieden, 8) << "Art " << art << " Bild " << bild;
        }
    }
}

// A vehicle must stand out against grass and road: wherever its picture meets
// the see-through key inside a view, the pixel is the dark outline.
TEST_F(Objektgrafik, FahrzeugeHabenEinenDunklenUmriss) {
    struct Fall {
        const char* datei;
        const FAHRZEUG_ANSICHTEN& ansichten;
        int zeilen;
    };
    const Fall faelle[] = {{"korvat/lk1.rwm", lkw_ansichten(), LKW_ZEILEN},
                           {"korvat/sf.rwm", lkw_ansichten(), STADTAUTO_ZEILEN},
                           {"korvat/lo2.rwm", lok_ansichten(), LOK_ZEILEN},
                           {"korvat/wa0.rwm", waggon_ansichten(), WAGGON_ZEILEN}};
    for (const Fall& f : faelle) {
        const RWM_BILD blatt = lies(f.datei);
        for (int zeile = 0; zeile < f.zeilen; ++zeile)
            for (const FAHRZEUG_ANSICHT& v : f.ansichten) {
                const int y0 = zeile * v.hoehe;
                for (int y = 0; y < v.hoehe; ++y)
                    for (int x = 0; x < v.breite; ++x) {
                        const uint8_t p = blatt.pixel(v.x + x, y0 + y);
                        if (p == 0) continue;
                        auto leer = [&](int dx, int dy) {
                            const int nx = x + dx, ny = y + dy;
                            return nx >= 0 && ny >= 0 && nx < v.breite && ny < v.hoehe &&
                                   blatt.pixel(v.x + nx, y0 + ny) == 0;
                        };
                        if (leer(1, 0) || leer(-1, 0) || leer(0, 1) || leer(0, -1)) {
                            ASSERT_EQ(p, FARBE_ASPHALT) << f.datei << " row " << zeile << " view at " << v.x;
                        }
                    }
            }
    }
}

// A surface of one bright colour has no ramp to shade in; it still shows a lit
// and a shaded tone, or a white box reads as a flat cut-out.
TEST(Modellfarben, EinfarbigeHelleFlaechenHabenLichtUndSchatten) {
    for (uint8_t farbe : {FARBE_WEISS, FARBE_ROT, FARBE_GELB, FARBE_BLAU, FARBE_GRUEN}) {
        ISO_SZENE szene(1, 1);
        const uint8_t m = szene.material(farbe, 1);
        szene.quader(0.2f, 0.2f, 0, 0.8f, 0.8f, 20, m, m);
        const ISO_BILD bild = zeichne_szene(szene, 0);
        std::set<uint8_t> toene;
        for (uint8_t p : bild.bild.pixeldaten())
            if (p != 0) toene.insert(p);
        EXPECT_GE(toene.size(), 3u) << "colour " << int(farbe);
        for (uint8_t p : toene)
            for (uint8_t rampe : FARBE_FIRMA)
                EXPECT_FALSE(p >= rampe && p < rampe + ANZAHL_FIRMA_STUFEN)
                    << "a company colour in colour " << int(farbe);
    }
}

TEST_F(Objektgrafik, FahrzeugrahmenLiegenImBlattUndSindGefuellt) {
    SPIEL_UMGEBUNG umgebung;
    umgebung.oeffne_spielstand();
    struct Fall {
        const char* datei;
        int block;
        int zeilen;
    };
    // Trucks and town cars use block 0, locomotives block 1, wagons block 4; the
    // curve frames of blocks 5 and 6 lie on the truck sheet.
    const Fall faelle[] = {
        {"korvat/lk0.rwm", 0, LKW_ZEILEN},      {"korvat/lk2.rwm", 5, LKW_ZEILEN}, {"korvat/lk3.rwm", 6, LKW_ZEILEN},
        {"korvat/sf.rwm", 0, STADTAUTO_ZEILEN}, {"korvat/lo1.rwm", 1, LOK_ZEILEN}, {"korvat/lo2.rwm", 3, LOK_ZEILEN},
        {"korvat/wa3.rwm", 4, WAGGON_ZEILEN},
    };
    for (const Fall& f : faelle) {
        const RWM_BILD blatt = lies(f.datei);
        for (int i = 0; i < 12; ++i) {
            const BILDAUSSCHNITT& a = stamm_daten->bildausschnitte[12 * f.block + i];
            ASSERT_LE(a.sx + a.w, blatt.breite()) << f.datei << " " << i;
            ASSERT_LE(a.sy + f.zeilen * a.h, blatt.hoehe()) << f.datei << " " << i;
            for (int zeile = 0; zeile < f.zeilen; ++zeile) {
                int n = 0;
                for (int y = 0; y < a.h; ++y)
                    for (int x = 0; x < a.w; ++x) n += blatt.pixel(a.sx + x, a.sy + zeile * a.h + y) != 0;
                EXPECT_GT(n, a.w * a.h / 6) << f.datei << " Rahmen " << i << " Zeile " << zeile;
            }
        }
    }
}

TEST_F(Objektgrafik, FirmenfarbeUndJahreszeitFaerbenUm) {
    // Colour c uses only its own company ramp; the seasons differ in their greens.
    for (int c = 0; c < 4; ++c) {
        const RWM_BILD b = lies("korvat/summer/v0_0" + std::to_string(c) + ".rwm");
        std::map<int, int> rampen;
        for (uint8_t p : b.pixeldaten())
            for (int r = 0; r < 4; ++r)
                if (p >= FARBE_FIRMA[r] && p < FARBE_FIRMA[r] + ANZAHL_FIRMA_STUFEN) ++rampen[r];
        ASSERT_EQ(rampen.size(), 1u) << c;
        EXPECT_EQ(rampen.begin()->first, c);
    }
    const RWM_BILD fruehling = lies("korvat/spring/g0_31.rwm");
    const RWM_BILD herbst = lies("korvat/autumn/g0_31.rwm");
    EXPECT_NE(fruehling.pixeldaten(), herbst.pixeldaten());
    for (uint8_t p : herbst.pixeldaten())
        EXPECT_FALSE(p >= FARBE_GRAS_SOMMER && p < FARBE_GRAS_SOMMER + ANZAHL_GRAS) << "Sommergras im Herbst";
    EXPECT_FALSE(objektgrafik_beispiele().empty());
}

}  // namespace
