// A small world for the layer tests: the map graphics of the built data
// set, a map view without window over a fixture map built by hand (slopes,
// a road crossing, a rail curve, a tunnel mouth, a bridge, buildings of each
// size, a town, trees), the composing and cropping of the picture, and
// where it differs from a full redraw.
#pragma once
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "landscape/bau_regeln.h"
#include "tracks/wege_netz.h"
#include "landscape/landschaft.h"
#include "mapview/spiel_feld.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/treiber.h"
#include "platform/system.h"

#include "gemeinsam/spiel_umgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// A cropped 8-bit picture.
struct AUSSCHNITT_BILD {
    int32_t breite = 0;
    int32_t hoehe = 0;
    std::vector<uint8_t> pixel;
};

class SchichtenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        umgebung_.oeffne_ordner("schichten");
        SPIEL_DATEN& d = umgebung_.oeffne_spielstand_fuer_karte(schirm_breite_, schirm_hoehe_);
        d.Animationen = 0;
        d.Baeume = 1;
        d.Jahreszeiten = 0;
        d.Stadtgebaeude = 1;
        d.Stadtname = 1;
        d.Gebaeudenamen = 1;
        d.Produktion = 1;
        d.musik_neustart = 1;
        umgebung_.oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::OHNE_FENSTER);
        umgebung_.lade_kartengrafik();
        d.schrift_1.lade(d.pfad(PFAD_DATEN) + "\\font_1.rwm", nullptr, 1);
    }
    void TearDown() override { umgebung_.schliesse(); }

    SPIEL_DATEN& d() { return *spiel_daten; }
    SPIEL_FELD& feld() { return *spiel_feld; }
    FELD& f(int32_t x, int32_t y) { return d().karte[feld_index(x, y)]; }

    // A building of the type with its footprint corner (its anchor) at (x, y).
    int32_t baue(int32_t typ, int32_t x, int32_t y, int32_t spieler = 0) {
        return stelle_hin(new GEBAEUDE(), typ, x, y, spieler);
    }
    // The building object (a terminal, a factory ...) set up as one of the
    // type at (x, y), its footprint written into the map; the table owns it.
    int32_t stelle_hin(GEBAEUDE* g, int32_t typ, int32_t x, int32_t y, int32_t spieler) {
        int32_t index = 1;
        while (gebaeude_tabelle->eintraege[index] != nullptr) ++index;
        g->typ = typ;
        g->x = x;
        g->y = y;
        gebaeude_tabelle->eintraege[index].reset(g);
        const GEBAEUDE_TYP& t = d().gebaeude_typen[typ];
        for (int32_t cx = x; cx < x + t.breite; ++cx)
            for (int32_t cy = y; cy < y + t.tiefe; ++cy) {
                f(cx, cy).setze(feld_bits::gebaeude, 1);
                f(cx, cy).setze(feld_bits::spieler, static_cast<uint32_t>(spieler));
                f(cx, cy).setze_belegung(static_cast<uint16_t>((typ << 10) | index));
            }
        return index;
    }
    // Both layers redrawn whole and composed, as an update with both flags does.
    void voll_neu() {
        landschaft->setze_alle_feldchange();
        d().gelaende_geaendert = 1;
        d().objekte_geaendert = 1;
        d().gelaende_puffer.fuelle_rechteck(0, 0, d().puffer_breite, d().puffer_hoehe, 0);
        feld().aktualisiere_ansicht();
    }
    // The pixels where the picture differs from a full redraw at the same
    // place, and the first of them (an index into the picture); the layers
    // are put back afterwards, so that the steps go on from what they drew
    // themselves.
    int32_t unterschiede_zum_neuzeichnen(int32_t& erster) {
        PUFFER_BILD* schichten[] = {&d().gelaende_puffer, &d().objekt_puffer_a, &d().objekt_puffer_b, &d().bild_puffer};
        for (int32_t i = 0; i < 4; ++i) kopiere(*schichten[i], vorher_[i]);
        voll_neu();
        kopiere(d().bild_puffer, voll_);
        for (int32_t i = 0; i < 4; ++i) zurueck(*schichten[i], vorher_[i]);
        const std::vector<uint8_t>& bild = vorher_[3];
        const std::vector<uint8_t>& voll = voll_;
        const int32_t w = d().puffer_breite, h = d().puffer_hoehe, zeile = d().bild_puffer.breite;
        int32_t anzahl = 0;
        erster = -1;
        for (int32_t y = 0; y < h; ++y) {
            const size_t r = static_cast<size_t>(y * zeile);
            if (std::memcmp(bild.data() + r, voll.data() + r, static_cast<size_t>(w)) == 0) continue;
            for (int32_t x = 0; x < w; ++x)
                if (bild[static_cast<size_t>(y * zeile + x)] != voll[static_cast<size_t>(y * zeile + x)]) {
                    if (anzahl++ == 0) erster = y * zeile + x;
                }
        }
        return anzahl;
    }
    // The picture against a full redraw at the same place; the next step
    // starts from the full redraw, so that each step answers for itself.
    void pruefe_wie_neuzeichnen(const std::string& wo) {
        int32_t erster = -1;
        const int32_t n = unterschiede_zum_neuzeichnen(erster);
        const int32_t zeile = d().bild_puffer.breite;
        EXPECT_EQ(n, 0) << wo << ": first at (" << erster % zeile << ", " << erster / zeile << ")";
        if (n != 0) voll_neu();
    }
    void weg(int32_t x, int32_t y, int32_t wegtyp, int32_t teil) {
        f(x, y).setze(feld_bits::wegtyp, static_cast<uint32_t>(wegtyp));
        f(x, y).setze(feld_bits::wegteil, static_cast<uint32_t>(teil + 1));
    }

    // The fixture map, cells 100..105 in both directions (x across, y down):
    //   y\x 100   101   102   103   104   105
    //   100 tree  mouth road  cross road  .
    //   101 tree  tree  .     road  truck .
    //   102 fact  fact  fact  road  shop  shop
    //   103 fact  fact  fact  rail  shop  shop
    //   104 fact  fact  fact  rail  rail  house
    //   105 ramp  span  span  ramp  house house
    // with a hill whose top corners (100..101, 100..101) stand one step high.
    void baue_fixture() {
        landschaft->loesche_karte();
        for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 1);
        for (int32_t x = 100; x <= 101; ++x)
            for (int32_t y = 100; y <= 101; ++y) f(x, y).setze(feld_bits::hoehe, 1);
        for (int32_t x = 98; x <= 107; ++x)
            for (int32_t y = 98; y <= 107; ++y)
                f(x, y).setze(feld_bits::teile_diff, static_cast<uint32_t>(landschaft->berechne_teile_diff(x, y)));
        // A tunnel mouth in the hill's east slope, its road leading to a crossing.
        f(101, 100).setze(feld_bits::tportal, 1);
        f(101, 100).setze(feld_bits::tunnel, 1);
        weg(101, 100, 1, 1);
        for (const auto& p : {std::pair{102, 100}, std::pair{103, 99}, std::pair{103, 100}, std::pair{104, 100},
                              std::pair{103, 101}, std::pair{103, 102}})
            weg(p.first, p.second, 1, 0);
        // A rail curve.
        for (const auto& p : {std::pair{103, 103}, std::pair{103, 104}, std::pair{104, 104}})
            weg(p.first, p.second, 4, 0);
        // The pieces as the track rules choose them from the neighbours.
        for (const auto& p : {std::pair{102, 100}, std::pair{103, 99}, std::pair{103, 100}, std::pair{104, 100},
                              std::pair{103, 101}, std::pair{103, 102}})
            wege_netz->setze_wegteil_strasse(p.first, p.second);
        for (const auto& p : {std::pair{103, 103}, std::pair{103, 104}, std::pair{104, 104}})
            wege_netz->setze_wegteil_schiene(p.first, p.second);
        // A road bridge running east-west: ramps 5 and 6, spans 11 between.
        const auto bruecke = [&](int32_t x, int32_t teil) {
            f(x, 105).setze(feld_bits::bruecke, 1);
            f(x, 105).setze_belegung(static_cast<uint16_t>(teil | (2 << 4)));
            if (teil < 9) {
                f(x, 105).setze(feld_bits::brueckenende, 1);
                weg(x, 105, 2, 1);
            }
        };
        bruecke(100, 5);
        bruecke(101, 11);
        bruecke(102, 11);
        bruecke(103, 6);
        // Buildings of each size: a truck terminal of company 1 (1 x 1) by
        // the road, a shop (2 x 2), a jewellery factory (3 x 3).
        baue(0, 104, 101, 1);
        baue(21, 104, 102);
        baue(19, 100, 102);
        // A town of three houses around its centre (105, 105).
        stadt_verwaltung->staedte[0].reset(new STADT());
        stadt_verwaltung->staedte[0]->nummer = 1;
        stadt_verwaltung->staedte[0]->ursprung_x = 105 - 13;
        stadt_verwaltung->staedte[0]->ursprung_y = 105 - 13;
        // The golden pictures show the town's plate blank.
        stadt_verwaltung->staedte[0]->name[0] = '\0';
        int32_t haus = 3;
        for (const auto& p : {std::pair{105, 104}, std::pair{104, 105}, std::pair{105, 105}}) {
            f(p.first, p.second).setze(feld_bits::stadtnum, 1);
            f(p.first, p.second).setze_belegung(static_cast<uint16_t>(haus));
            haus += 12;
        }
        // Trees on the hill, in each placement variant.
        for (const auto& p : {std::pair{100, 100}, std::pair{100, 101}, std::pair{101, 101}}) {
            f(p.first, p.second).setze(feld_bits::baum, 1);
            f(p.first, p.second).setze_belegung(static_cast<uint16_t>((3 << 7) | 9 | ((p.second & 3) << 14)));
        }
    }

    // The fixture's buildings and towns gone again, before the next rotation
    // builds them anew.
    void raeume_fixture_ab() {
        for (std::unique_ptr<GEBAEUDE>& g : gebaeude_tabelle->eintraege) g.reset();
        stadt_verwaltung->loesche_alle();
    }

    // Draws both layers whole at the zoom with the fixture's middle at the anchor.
    void zeichne(int32_t zoom) {
        feld().zoom = zoom;
        feld().setze_ursprung_auf(103, 103);
        feld().setze_scrollbereiche();
        landschaft->setze_alle_feldchange();
        d().gelaende_puffer.fuelle_rechteck(0, 0, d().puffer_breite, d().puffer_hoehe, 0);
        feld().zeichne_gelaende();
        feld().zeichne_objekte();
        PUFFER_BILD& bild = d().bild_puffer;
        bild.fuelle_rechteck(0, 0, d().puffer_breite, d().puffer_hoehe, 0);
        for (const PUFFER_BILD* b : {&d().gelaende_puffer, &d().objekt_puffer_a, &d().objekt_puffer_b})
            bild.kopiere_aus_puffer(*b, 0, 0, 0, 0, d().puffer_breite, d().puffer_hoehe, 0, 1);
    }

    // The rectangle of the composite that covers the fixture cells 100..105,
    // with room above for the tall pictures.
    AUSSCHNITT_BILD schneide_fixture() const {
        int32_t links = 1 << 30, rechts = -(1 << 30), oben = 1 << 30, unten = -(1 << 30);
        const int32_t z = spiel_feld->zoom;
        for (int32_t x : {100, 105})
            for (int32_t y : {100, 105}) {
                int32_t px = 0, py = 0;
                spiel_feld->zelle_nach_bild(x, y, px, py);
                links = std::min(links, px);
                rechts = std::max(rechts, px + 64 / z);
                oben = std::min(oben, py - 64 / z);
                unten = std::max(unten, py + 40 / z);
            }
        const PUFFER_BILD& b = spiel_daten->bild_puffer;
        links = std::max(links, 0);
        oben = std::max(oben, 0);
        rechts = std::min(rechts, b.breite);
        unten = std::min(unten, b.hoehe());
        AUSSCHNITT_BILD a;
        a.breite = std::max(rechts - links, 0);
        a.hoehe = std::max(unten - oben, 0);
        a.pixel.resize(static_cast<size_t>(a.breite) * static_cast<size_t>(a.hoehe));
        for (int32_t y = 0; y < a.hoehe; ++y)
            for (int32_t x = 0; x < a.breite; ++x)
                a.pixel[static_cast<size_t>(y * a.breite + x)] = b.pixel[(oben + y) * b.breite + links + x];
        return a;
    }

    // Into copies kept from step to step: new ones each time would cost the
    // tests more than the drawing they check.
    static void kopiere(const PUFFER_BILD& b, std::vector<uint8_t>& p) {
        p.assign(b.pixel, b.pixel + static_cast<size_t>(b.breite) * b.hoehe());
    }
    static void zurueck(PUFFER_BILD& b, const std::vector<uint8_t>& p) { std::memcpy(b.pixel, p.data(), p.size()); }
    std::vector<uint8_t> vorher_[4], voll_;

    SPIEL_UMGEBUNG umgebung_;
    // The screen size; a fixture for another size sets it in its constructor.
    int32_t schirm_breite_ = 1024;
    int32_t schirm_hoehe_ = 768;
};
