// The moving layer: golden frames of a test truck crossing the fixture's
// bridge and driving into its tunnel, the repair of the old rectangle, the
// vehicle hidden in a tunnel, the sound request and the stereo balance.
#include "golden_bild.h"
#include "schichten_fixture.h"

#include "gfx/sound_system.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw.h"
#include "vehicles/waggon.h"
#include "vehicles/zug.h"
#include "tracks/wege_netz.h"

namespace {

// A real truck put where the test wants it (as the level reader puts one
// before its record is read), drawn from the truck sheet.
class TEST_FAHRZEUG : public LKW {
public:
    TEST_FAHRZEUG(int32_t x, int32_t y, uint8_t richtung, int32_t lage_, int32_t schritt_) {
        modell = 1;
        setze(x, y, richtung, lage_, schritt_);
        sichtbar = 1;
    }
    void setze(int32_t zx, int32_t zy, uint8_t richtung, int32_t lage_, int32_t schritt_) {
        x = static_cast<uint8_t>(zx);
        y = static_cast<uint8_t>(zy);
        anzeige_x = static_cast<uint8_t>(zx);
        anzeige_y = static_cast<uint8_t>(zy);
        fahrtrichtung = richtung;
        im_tunnel = lage_ == 1 ? 1 : 0;
        auf_bruecke = lage_ == 2 ? 1 : 0;
        verdeckt = lage_;
        schritt = schritt_;
    }
};

constexpr uint8_t OST_NACH_WEST = (8 << 4) | 2;

class BewegteSchicht : public SchichtenFixture {
protected:
    void TearDown() override {
        loesche_alle_fahrzeuge();
        SchichtenFixture::TearDown();
    }
    TEST_FAHRZEUG* neues_fahrzeug(int32_t x, int32_t y, uint8_t richtung, int32_t lage, int32_t schritt) {
        // The truck puts itself at the head of the vehicle list.
        return new TEST_FAHRZEUG(x, y, richtung, lage, schritt);
    }
    // The fixture drawn whole, then one pass of the moving layer into it.
    AUSSCHNITT_BILD frisch(int32_t zoom) {
        zeichne(zoom);
        feld().zeichne_bewegte_objekte(0);
        return schneide_fixture();
    }
};

}  // namespace

TEST_F(BewegteSchicht, UeberDieBrueckeUndInDenTunnelWieGolden) {
    struct Bild {
        const char* name;
        int32_t x, y, lage, schritt;
        int32_t ladung = -1;  // a product on board, -1 empty
        int32_t modell = 1;
    };
    // Across the road bridge (ramps 100 and 103), then into the mouth at
    // (101, 100), whose tunnel runs on under the hill.
    const Bild bilder[] = {
        {"bruecke_rampe", 103, 105, 2, 16},
        {"bruecke_mitte", 102, 105, 2, 8},
        {"bruecke_ende", 100, 105, 2, 24},
        {"tunnel_vor", 102, 100, 0, 16},
        {"tunnel_mund", 101, 100, 0, 20},
        // A truck as the purchase screen sells them (model row 1 of three),
        // loaded: it shows its cargo, gold as piece goods, timber as logs.
        {"bruecke_gold", 102, 105, 2, 8, 5, 3},
        {"strasse_holz", 102, 100, 0, 16, 0, 3},
    };
    // Without the name plates and signs, which lie over every vehicle.
    d().Gebaeudenamen = 0;
    d().Produktion = 0;
    for (int32_t rotation : {0, 2}) {
        d().rotation = rotation;
        stamm_daten->lade_kartengrafik();
        baue_fixture();
        for (const Bild& b : bilder) {
            loesche_alle_fahrzeuge();
            TEST_FAHRZEUG* f = neues_fahrzeug(b.x, b.y, OST_NACH_WEST, b.lage, b.schritt);
            f->modell = f->tempo_modell = b.modell;
            if (b.ladung >= 0) {
                f->ladung_produkt = b.ladung;
                f->ladung_menge = 1;
            }
            const AUSSCHNITT_BILD bild = frisch(1);
            const std::string name = GOLDEN_ORDNER + "/fahrzeug_" + b.name + "_r" + std::to_string(rotation) + ".bmp";
            EXPECT_EQ(pruefe_golden(name, bild, d().kacheln.farben), 0u)
                << name << " (actual and difference pictures in " << ABWEICHUNG_ORDNER.string() << ")";
        }
        raeume_fixture_ab();
    }
}

TEST_F(BewegteSchicht, AlteStelleWirdRepariertUndTunnelVerbirgt) {
    baue_fixture();
    TEST_FAHRZEUG* f = neues_fahrzeug(103, 105, OST_NACH_WEST, 2, 0);
    zeichne(1);
    const AUSSCHNITT_BILD leer = schneide_fixture();
    feld().zeichne_bewegte_objekte(0);
    const AUSSCHNITT_BILD mit = schneide_fixture();
    EXPECT_NE(leer.pixel, mit.pixel);
    // Moved on: the pass repairs where it stood, so the picture is the one
    // a fresh pass over a fresh picture gives.
    const int32_t vorher = f->bild_links;
    f->setze(102, 105, OST_NACH_WEST, 2, 16);
    feld().zeichne_bewegte_objekte(0);
    const AUSSCHNITT_BILD weiter = schneide_fixture();
    EXPECT_NE(f->bild_links, vorher);
    f->bild_links = f->bild_rechts = f->bild_oben = f->bild_unten = -1;
    EXPECT_EQ(weiter.pixel, frisch(1).pixel);
    // In the tunnel it is not drawn, but its last place is repaired.
    f->setze(101, 100, OST_NACH_WEST, 1, 16);
    feld().zeichne_bewegte_objekte(0);
    EXPECT_EQ(schneide_fixture().pixel, leer.pixel);
    // Out of view it is erased once and then left alone.
    f->setze(10, 10, OST_NACH_WEST, 0, 16);
    ASSERT_EQ(d().pruefe_sichtbar(10, 10), 0);
    f->sichtbar = 0;
    feld().zeichne_bewegte_objekte(0);
    EXPECT_EQ(f->bild_links, -1);
    EXPECT_EQ(schneide_fixture().pixel, leer.pixel);
}

TEST_F(BewegteSchicht, GeraeuschUndBalance) {
    feld().setze_ursprung_auf(128, 128);
    // The anchor's column is the middle; x - y decides, never the rotation.
    struct Fall {
        int32_t x, y, balance;
    };
    const Fall faelle[] = {
        {128, 128, 0}, {130, 130, 0}, {136, 128, 1000}, {120, 128, -1000}, {200, 100, 2000}, {10, 250, -2000},
    };
    for (int32_t rotation = 0; rotation < 4; ++rotation) {
        d().rotation = rotation;
        for (const Fall& c : faelle) EXPECT_EQ(feld().berechne_balance(c.x, c.y), c.balance) << c.x << " " << c.y;
    }
    d().rotation = 0;
    // Of two vehicles asking for their sound, the newer one is heard first.
    baue_fixture();
    zeichne(1);
    TEST_FAHRZEUG* alt = neues_fahrzeug(102, 100, OST_NACH_WEST, 0, 0);
    TEST_FAHRZEUG* neu = neues_fahrzeug(103, 105, OST_NACH_WEST, 2, 0);
    alt->abfahrsignal = 1;
    neu->abfahrsignal = 1;
    feld().zeichne_bewegte_objekte(0);
    EXPECT_EQ(neu->abfahrsignal, 0);
    EXPECT_EQ(alt->abfahrsignal, 1);
    feld().zeichne_bewegte_objekte(0);
    EXPECT_EQ(alt->abfahrsignal, 0);
}

namespace {

// A train put on the fixture's rail curve as the level reader puts one:
// the locomotive on (103, 103) heading north, two wagons behind it on the
// curve cell (103, 104), the first loaded with gold.
struct TEST_ZUG {
    ZUG* zug;
    TEST_ZUG() : zug(new ZUG(WEGTYP_SCHIENE)) {
        ZUG& z = *zug;
        z.modell = 10;
        z.x = z.anzeige_x = 103;
        z.y = z.anzeige_y = 103;
        z.fahrtrichtung = (1 << 4) | 4;
        z.schritt = 16;
        z.sichtbar = 1;
        for (int32_t i = 0; i < 2; ++i) {
            z.waggons[i] = std::make_unique<WAGGON>(103, 104, nullptr, 5, i);
            WAGGON* w = z.waggons[i].get();
            w->haelt_marken = false;
            w->fahrtrichtung = (1 << 4) | 2;
            w->schritt = i == 0 ? 16 : 0;
            w->beladen = i == 0 ? 1 : 0;
        }
        z.anzahl_waggons = 2;
    }
};

}  // namespace

TEST_F(BewegteSchicht, ZugMitWaggonsInJederDrehungUndVergroesserung) {
    d().Gebaeudenamen = 0;
    d().Produktion = 0;
    for (int32_t rotation = 0; rotation < 4; ++rotation) {
        d().rotation = rotation;
        stamm_daten->lade_kartengrafik();
        baue_fixture();
        for (int32_t zoom : {1, 2, 4}) {
            SCOPED_TRACE("rotation " + std::to_string(rotation) + " zoom " + std::to_string(zoom));
            loesche_alle_fahrzeuge();
            const AUSSCHNITT_BILD leer = frisch(zoom);
            TEST_ZUG t;
            const AUSSCHNITT_BILD mit = frisch(zoom);
            EXPECT_NE(mit.pixel, leer.pixel);
            ZUG& z = *t.zug;
            EXPECT_LT(z.bild_links, z.bild_rechts);
            for (int32_t i = 0; i < 2; ++i) {
                EXPECT_LT(z.waggons[i]->bild_links, z.waggons[i]->bild_rechts) << i;
                // A click on a wagon picks its train.
                const int32_t mx = (z.waggons[i]->bild_links + z.waggons[i]->bild_rechts) / 2;
                const int32_t my = (z.waggons[i]->bild_oben + z.waggons[i]->bild_unten) / 2;
                const FAHRZEUG* getroffen = FAHRZEUG::suche_an_bildpunkt(mx, my);
                EXPECT_EQ(getroffen, &z) << i;
            }
            if (zoom == 1 && rotation < 2) {
                const std::string name = GOLDEN_ORDNER + "/zug_r" + std::to_string(rotation) + ".bmp";
                EXPECT_EQ(pruefe_golden(name, mit, d().kacheln.farben), 0u)
                    << name << " (actual and difference pictures in " << ABWEICHUNG_ORDNER.string() << ")";
            }
            // A wagon hidden in a tunnel is not drawn: as if it were not there.
            z.waggons[1]->verdeckt = 1;
            const AUSSCHNITT_BILD verdeckt = frisch(zoom);
            z.waggons[1].reset();
            z.anzahl_waggons = 1;
            EXPECT_EQ(verdeckt.pixel, frisch(zoom).pixel);
        }
        raeume_fixture_ab();
    }
}

// A train whose locomotive has not yet learnt that it is seen (a train just
// read from a file, or one the view has just been moved onto: it learns it
// only as it enters its next cell) is drawn whole, its locomotive with its
// wagons, as the same train that knew it.
TEST_F(BewegteSchicht, ZugDerSeineSichtbarkeitNochNichtKenntZeigtSeineLok) {
    d().Gebaeudenamen = 0;
    d().Produktion = 0;
    baue_fixture();
    TEST_ZUG t;
    ZUG& z = *t.zug;
    const AUSSCHNITT_BILD gewusst = frisch(1);
    ASSERT_LT(z.bild_links, z.bild_rechts);
    z.bild_links = z.bild_rechts = z.bild_oben = z.bild_unten = -1;
    for (std::unique_ptr<WAGGON>& w : z.waggons)
        if (w != nullptr) w->bild_links = w->bild_rechts = w->bild_oben = w->bild_unten = -1;
    z.sichtbar = 0;
    const AUSSCHNITT_BILD frisch_geladen = frisch(1);
    EXPECT_LT(z.bild_links, z.bild_rechts);
    EXPECT_EQ(frisch_geladen.pixel, gewusst.pixel);
    raeume_fixture_ab();
}
