// The map view window headless at each screen size over a small map built
// here: its window, panel and edge zones, the redraw protocol with its
// dirty flags, the copy to the window, the cursor per tool, and the
// objects it takes with it when it goes.
#include "kartenansicht_fixture.h"

#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt_verwaltung.h"
#include "landscape/markierung.h"
#include "mapview/scroll_zone.h"
#include "panel/haupt_dialog.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"

#include <cstring>

namespace {

class SpielFeld : public KartenansichtFixture {};

// The rectangle is in screen coordinates with right and bottom exclusive, so a window reaching the
// screen's edge ends at the screen's width and height. The window must exist: w is dereferenced at
// once.
RECT fenster_rechteck(const CWnd* w) {
    RECT r{};
    w->GetWindowRect(&r);
    return r;
}

bool gleich(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Pixel of the screen inside the map view's client area.
// A pixel of the view's client area on the screen: the window stands at
// (162, 0) and its one-pixel frame moves the client area by one.
uint8_t schirm(int32_t x, int32_t y) {
    // On a screen 640 wide, the view's pixel (238, 239) lies in row 240 at column 401, index 240 *
    // 640 + 401 = 154001.
    const BILDSCHIRM& b = hole_bildschirm();
    return b.pixel[((y + 1) * b.breite) + 163 + x];
}

// Counts over the whole buffer, taking palette index 0 as black; each comparison adds 0 or 1.
int32_t nicht_schwarz(const PUFFER_BILD& p) {
    int32_t n = 0;
    for (int32_t i = 0; i < p.breite * p.hoehe(); ++i) n += p.pixel[i] != 0;
    return n;
}

}  // namespace

TEST_F(SpielFeld, JeBildschirmgroesseMitPanelUndRandzonen) {
    struct Fall {
        int32_t b, h, pb, ph;
    };
    // The buffer is the view without its frame: 640 - 162 - 2 = 476 wide and 480 - 2 = 478 high,
    // and likewise for the larger screens.
    const Fall faelle[] = {{640, 480, 476, 478}, {800, 600, 636, 598}, {1024, 768, 860, 766}};
    for (const Fall& c : faelle) {
        SPIEL_FELD& v = oeffne_ansicht(c.b, c.h);
        ASSERT_NE(v.GetSafeHwnd(), nullptr) << c.b;
        EXPECT_TRUE(gleich(fenster_rechteck(&v), RECT{162, 0, c.b, c.h})) << c.b;
        EXPECT_EQ(spiel_daten->puffer_breite, c.pb);
        EXPECT_EQ(spiel_daten->puffer_hoehe, c.ph);
        EXPECT_TRUE(v.IsWindowVisible());
        // A fatal check, because the next line dereferences the panel.
        ASSERT_NE(haupt_dialog, nullptr);
        EXPECT_TRUE(gleich(fenster_rechteck(haupt_dialog), RECT{0, 0, 162, c.h})) << c.b;
        ASSERT_NE(stadt_verwaltung, nullptr);
        ASSERT_NE(gebaeude_tabelle, nullptr);
        // The zones line the inside of the view's border, 20 pixels deep.
        struct Zone {
            // Borrowed from the view's owning pointers, so it may be used only until the view is
            // closed at the end of the round.
            SCROLL_ZONE* z;
            RECT r;
            int ressource;
        };
        // The edge strips stop 20 pixels short of the corners so that no pixel belongs to two
        // zones. At 640 by 480 the top strip runs from x = 182 to 620, between the corner squares
        // 162 to 182 and 620 to 640.
        const Zone zonen[] = {
            {v.rand_oben.get(), {182, 0, c.b - 20, 20}, 153},
            {v.rand_unten.get(), {182, c.h - 20, c.b - 20, c.h}, 152},
            {v.rand_links.get(), {162, 20, 182, c.h - 20}, 151},
            {v.rand_rechts.get(), {c.b - 20, 20, c.b, c.h - 20}, 154},
            {v.ecke_oben_links.get(), {162, 0, 182, 20}, 155},
            {v.ecke_oben_rechts.get(), {c.b - 20, 0, c.b, 20}, 156},
            {v.ecke_unten_links.get(), {162, c.h - 20, 182, c.h}, 157},
            {v.ecke_unten_rechts.get(), {c.b - 20, c.h - 20, c.b, c.h}, 158},
        };
        for (const Zone& z : zonen) {
            ASSERT_NE(z.z, nullptr);
            EXPECT_TRUE(gleich(fenster_rechteck(z.z), z.r)) << c.b << " zone " << z.ressource;
            EXPECT_EQ(z.z->ressource(), z.ressource);
        }
        // A map view goes with its panel, towns, buildings and vehicles.
        fahrzeug_liste = new FAHRZEUG_LISTE{new FAHRZEUG(), new FAHRZEUG_LISTE{new FAHRZEUG(), nullptr}};
        // Comes after the last use of v and of the zone pointers; from here on only globals are
        // read. Panel, towns and building table must be null again, or the next round's checks
        // could pass on leftovers of this one.
        schliesse_nur_ansicht();
        EXPECT_EQ(haupt_dialog, nullptr);
        EXPECT_EQ(stadt_verwaltung, nullptr);
        EXPECT_EQ(gebaeude_tabelle, nullptr);
        EXPECT_EQ(fahrzeug_liste, nullptr);
    }
}

TEST_F(SpielFeld, OhneFensterBleibtDieKonstruktionHarmlos) {
    oeffne_spiel(640, 480, false);
    // Objects set up before the view stay those of their owner.
    GEBAEUDE_TABELLE* eigene = new GEBAEUDE_TABELLE();
    // Set before the view is constructed: the constructor has to keep a table it finds, and the
    // destructor has to leave it alone.
    gebaeude_tabelle = eigene;
    {
        // The inner block ends the view's life before the ownership checks that follow it.
        ZAEHL_FELD v;
        EXPECT_EQ(gebaeude_tabelle, eigene);
        // Not set by this test, unlike the table: it must be there while the view lives and be
        // gone after it.
        EXPECT_NE(stadt_verwaltung, nullptr);
        EXPECT_EQ(v.ist_erzeugt(), 0);
        // Samples from the tables that construction alone has to fill, with no window created.
        EXPECT_EQ(v.punkt_zahlen[999], 5);
        EXPECT_EQ(v.eckhoehen[8][1], 38);
        EXPECT_EQ(v.bruecken_spalten[3][11], 9);
        EXPECT_EQ(v.animations_arten[11].bild_breite, 148);
        EXPECT_EQ(v.animations_arten[0].versatz_y, -116);
        // The update only keeps the marks in order.
        alles_neu();
        v.aktualisiere_ansicht();
        EXPECT_EQ(f(3, 3).lies(feld_bits::feldchange), 0u);
        EXPECT_EQ(spiel_daten->gelaende_geaendert, 0);
        EXPECT_EQ(v.ansicht_aktualisierungen, 1);
    }
    EXPECT_EQ(gebaeude_tabelle, eigene);
    EXPECT_EQ(stadt_verwaltung, nullptr);
    // The view left the table alive, so the test frees it, then clears the global so that no
    // dangling pointer stays behind.
    delete eigene;
    gebaeude_tabelle = nullptr;
}

TEST_F(SpielFeld, AktualisierungZeichnetKomponiertUndKopiert) {
    for (const auto& [b, h] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}}) {
        SPIEL_FELD& v = oeffne_ansicht(b, h);
        SPIEL_DATEN& d = *spiel_daten;
        flache_welt(2);
        v.setze_ursprung_auf(128, 128);
        v.setze_scrollbereiche();
        alles_neu();
        v.aktualisiere_ansicht();
        EXPECT_EQ(d.gelaende_geaendert, 0);
        EXPECT_EQ(d.objekte_geaendert, 0);
        EXPECT_EQ(f(128, 128).lies(feld_bits::feldchange), 0u);
        // The ground fills the middle of the view, and the window shows the composite.
        const int32_t mx = d.puffer_breite / 2, my = d.puffer_hoehe / 2;
        // More than half of the buffer must be drawn; at 640 by 480 that is over 476 * 478 / 2 =
        // 113764 pixels.
        EXPECT_GT(nicht_schwarz(d.gelaende_puffer), d.puffer_breite * d.puffer_hoehe / 2) << b;
        EXPECT_EQ(std::memcmp(d.bild_puffer.pixel, d.gelaende_puffer.pixel,
                              static_cast<size_t>(d.puffer_breite * d.puffer_hoehe)),
                  0)
            << b;
        EXPECT_EQ(schirm(mx, my), d.bild_puffer.pixel[my * d.bild_puffer.breite + mx]) << b;
        // Without this check the comparison above would also pass with both pixels black.
        EXPECT_NE(schirm(mx, my), 0) << b;
    }
}

TEST_F(SpielFeld, SchmutzmarkenUndBildBereit) {
    SPIEL_FELD& v = oeffne_ansicht(640, 480);
    SPIEL_DATEN& d = *spiel_daten;
    flache_welt();
    v.setze_ursprung_auf(100, 100);
    v.setze_scrollbereiche();
    alles_neu();
    v.aktualisiere_ansicht();
    const int32_t mitte = 240 * d.bild_puffer.breite + 238;
    // Read after the first update, as the reference. The value planted below is one higher and
    // wraps from 255 to 0, so it differs from this one in every case.
    const uint8_t vorher = d.bild_puffer.pixel[mitte];

    // No flag: the composite is copied as it is, even over a changed layer.
    d.gelaende_puffer.pixel[mitte] = static_cast<uint8_t>(vorher + 1);
    // A cell's mark alone starts no redraw: the update clears it, yet the picture keeps its old
    // pixel.
    f(100, 100).setze(feld_bits::feldchange, 1);
    v.aktualisiere_ansicht();
    EXPECT_EQ(d.bild_puffer.pixel[mitte], vorher);
    EXPECT_EQ(f(100, 100).lies(feld_bits::feldchange), 0u);

    // After a scroll step the flags survive, and the next update recomposes.
    d.objekte_geaendert = 1;
    // With this set, the next update shows the picture as it stands, resets this field and leaves
    // objekte_geaendert for the update after it.
    v.bild_bereit = 1;
    v.aktualisiere_ansicht();
    EXPECT_EQ(v.bild_bereit, 0);
    EXPECT_EQ(d.objekte_geaendert, 1);
    EXPECT_EQ(d.bild_puffer.pixel[mitte], vorher);
    // Only the object flag is set, so the ground layer is not drawn again and the planted pixel
    // survives to reach the composite.
    v.aktualisiere_ansicht();
    EXPECT_EQ(d.objekte_geaendert, 0);
    EXPECT_EQ(d.bild_puffer.pixel[mitte], static_cast<uint8_t>(vorher + 1));

    // In the overview nothing is redrawn into the layers, and the overview
    // picture in the composite stays as it was drawn.
    v.schalte_uebersicht_ein();
    d.gelaende_puffer.pixel[mitte] = 77;
    // Taken after switching, since the overview has replaced the map picture by then.
    const uint8_t uebersicht = d.bild_puffer.pixel[mitte];
    alles_neu();
    v.aktualisiere_ansicht();
    EXPECT_EQ(d.gelaende_puffer.pixel[mitte], 77);
    EXPECT_EQ(d.bild_puffer.pixel[mitte], uebersicht);
    EXPECT_EQ(d.gelaende_geaendert, 0);
}

TEST_F(SpielFeld, RechteckWirdAnDenPufferGeklemmt) {
    SPIEL_FELD& v = oeffne_ansicht(800, 600);
    struct Fall {
        RECT ein, aus;
    };
    // For the 636 by 598 buffer the limits are 1 to 634 and 1 to 596, so even the full buffer
    // rectangle shrinks; one that lies inside comes back unchanged.
    const Fall faelle[] = {
        {{0, 0, 636, 598}, {1, 1, 634, 596}},
        {{-5, -9, 2000, 2000}, {1, 1, 634, 596}},
        {{10, 20, 30, 40}, {10, 20, 30, 40}},
    };
    for (const Fall& c : faelle) {
        // A copy, because the call writes the clamped rectangle back into its argument.
        RECT r = c.ein;
        v.erneuere_rechteck(r);
        EXPECT_TRUE(gleich(r, c.aus)) << r.left << " " << r.top << " " << r.right << " " << r.bottom;
    }
}

TEST_F(SpielFeld, MauszeigerJeWerkzeug) {
    SPIEL_FELD& v = oeffne_ansicht(640, 480);
    struct Fall {
        int32_t werkzeug, modus, ressource;
    };
    // The pointer tool depends on the mode as well, and a number that is no tool, such as -3, gets
    // the arrow.
    const Fall faelle[] = {
        {WERKZEUG_HEBEN_SENKEN, MODUS_FREIES_SPIEL, 198}, {WERKZEUG_ABREISSEN, MODUS_FREIES_SPIEL, 204},
        {WERKZEUG_SCHIENE, MODUS_FREIES_SPIEL, 210},      {WERKZEUG_STRASSE, MODUS_FREIES_SPIEL, 210},
        {WERKZEUG_BAHNSTEIG, MODUS_FREIES_SPIEL, 210},    {WERKZEUG_GEBAEUDE, MODUS_FREIES_SPIEL, 209},
        {WERKZEUG_INFO, MODUS_FREIES_SPIEL, 201},         {WERKZEUG_ZOOM, MODUS_FREIES_SPIEL, 200},
        {WERKZEUG_ZEIGER, MODUS_FREIES_SPIEL, 211},       {WERKZEUG_ZEIGER, MODUS_EDITOR, IDC_ARROW},
        {WERKZEUG_STADT, MODUS_FREIES_SPIEL, IDC_ARROW},  {-3, MODUS_FREIES_SPIEL, IDC_ARROW},
    };
    for (const Fall& c : faelle) {
        v.werkzeug = c.werkzeug;
        spiel_daten->spielmodus = c.modus;
        v.SendMessage(WM_SETCURSOR, 0, 0);
        // The arrow is a system cursor and is loaded without a module; the others come from the
        // program's resources.
        const HCURSOR erwartet = c.ressource == IDC_ARROW ? LoadCursor(nullptr, IDC_ARROW)
                                                          : LoadCursor(AfxGetResourceHandle(), c.ressource);
        // Two failed loads would otherwise compare equal as null.
        ASSERT_NE(erwartet, nullptr) << c.werkzeug;
        EXPECT_EQ(v.mauszeiger, erwartet) << c.werkzeug;
        EXPECT_EQ(GetCursor(), erwartet) << c.werkzeug;
    }
}

TEST_F(SpielFeld, SchalterUndVerborgeneMarkierung) {
    ZAEHL_FELD& v = oeffne_ansicht(640, 480);
    SPIEL_DATEN& d = *spiel_daten;
    flache_welt();
    struct Fall {
        // Pointers to members pair each switching method with the field it flips, so one loop
        // tests them all.
        void (SPIEL_FELD::*schalte)();
        int32_t SPIEL_DATEN::*schalter;
    };
    const Fall faelle[] = {
        {&SPIEL_FELD::schalte_gitternetz, &SPIEL_DATEN::Gitternetz},
        {&SPIEL_FELD::schalte_baeume, &SPIEL_DATEN::Baeume},
        {&SPIEL_FELD::schalte_stadtgebaeude, &SPIEL_DATEN::Stadtgebaeude},
        {&SPIEL_FELD::schalte_stadtname, &SPIEL_DATEN::Stadtname},
        {&SPIEL_FELD::schalte_gebaeudenamen, &SPIEL_DATEN::Gebaeudenamen},
        {&SPIEL_FELD::schalte_produktion, &SPIEL_DATEN::Produktion},
    };
    alles_neu();
    v.aktualisiere_ansicht();
    // A copy, since the toggles below draw into the same buffer.
    std::vector<uint8_t> bild(d.bild_puffer.pixel, d.bild_puffer.pixel + d.puffer_breite * d.puffer_hoehe);
    for (const Fall& c : faelle) {
        const int32_t vorher = d.*c.schalter;
        (v.*c.schalte)();
        EXPECT_EQ(d.*c.schalter, vorher ? 0 : 1);
        EXPECT_EQ(d.gelaende_geaendert, 0);
        EXPECT_EQ(d.objekte_geaendert, 0);
        (v.*c.schalte)();
        // Holds only if the switch started as 0 or 1, because switching on stores 1.
        EXPECT_EQ(d.*c.schalter, vorher);
    }
    alles_neu();
    v.aktualisiere_ansicht();
    EXPECT_TRUE(std::equal(bild.begin(), bild.end(), d.bild_puffer.pixel)) << "twice toggled, the same picture";

    // Hiding the marks clears them and the flags; a second time does nothing.
    markierung->markiere_rechteck(10, 10, 12, 12, 1);
    // Set by hand so that the zero expected below shows that hiding itself ran an update.
    d.gelaende_geaendert = 1;
    // The counter tells the two calls apart: the first adds exactly one update, the second none,
    // as the marks are already hidden.
    const int32_t n = v.ansicht_aktualisierungen;
    v.verberge_markierung();
    EXPECT_EQ(v.markierung_sichtbar, 0);
    EXPECT_EQ(f(11, 11).lies(feld_bits::cursor), 0u);
    EXPECT_EQ(d.gelaende_geaendert, 0);
    EXPECT_EQ(v.ansicht_aktualisierungen, n + 1);
    v.verberge_markierung();
    EXPECT_EQ(v.ansicht_aktualisierungen, n + 1);
}

TEST_F(SpielFeld, KarteZuruecksetzen) {
    SPIEL_FELD& v = oeffne_ansicht(640, 480);
    SPIEL_DATEN& d = *spiel_daten;
    flache_welt(3);
    v.setze_ursprung_auf(60, 60);
    alles_neu();
    v.aktualisiere_ansicht();
    // No update is called after this, so the reset itself has to clear the cell marks and both
    // flags.
    v.setze_karte_zurueck();
    EXPECT_EQ(f(60, 60).lies(feld_bits::hoehe), 0u);
    EXPECT_EQ(f(60, 60).lies(feld_bits::feldchange), 0u);
    EXPECT_EQ(d.gelaende_geaendert, 0);
    EXPECT_EQ(d.objekte_geaendert, 0);
}
