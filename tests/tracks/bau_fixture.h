// A small world for the way builders and demolition: flat solid ground, a
// map view for the previews, cash and fresh statistics, and helpers that
// shape cells and read back what a build charged.
#pragma once
#include "bau/vorschau.h"
#include "landscape/landschaft_fixture.h"
#include "app/statistik.h"
#include "gfx/sound_system.h"
#include "landscape/markierung.h"
#include "mapview/spiel_feld.h"
#include "tracks/netz_knoten.h"
#include "tracks/wege_netz.h"
#include "tracks/wege_preise.h"

class BauFixture : public LandschaftFixture {
protected:
    static constexpr int64_t START_KASSE = 1000000;

    void SetUp() override {
        LandschaftFixture::SetUp();
        leere_welt();
        setze_statistik_zurueck();
        umgebung_.oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::NUR_OBJEKT).werkzeug = WERKZEUG_STRASSE;
        d().kasse[0] = START_KASSE;
        d().spielmodus = MODUS_FREIES_SPIEL;
        netz().loesche_alle_knoten();
    }

public:
    WEGE_NETZ& netz() { return *wege_netz; }
    MARKIERUNG& m() { return *markierung; }

    // What the player has paid since the start of the test.
    int64_t bezahlt() const { return START_KASSE - spiel_daten->kasse[0]; }
    int32_t strecke() const { return statistik_daten.laenge_streckennetz_monate[0][12]; }
    int32_t firmenwert() const { return statistik_daten.firmenwert_monate[0][12]; }
    int32_t teil(int32_t x, int32_t y) { return static_cast<int32_t>(f(x, y).lies(feld_bits::wegteil)) - 1; }
    int32_t typ(int32_t x, int32_t y) { return static_cast<int32_t>(f(x, y).lies(feld_bits::wegtyp)); }

    void form(int32_t x, int32_t y, int32_t teile_diff, int32_t hoehe) {
        f(x, y).setze(feld_bits::teile_diff, static_cast<uint32_t>(teile_diff));
        f(x, y).setze(feld_bits::hoehe, static_cast<uint32_t>(hoehe));
    }

    // The player's drag as the map view runs it: the preview finds and
    // prices the route, the release lays it. Returns the preview's price.
    int32_t ziehe(int32_t werkzeug, int32_t art, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        spiel_feld->werkzeug = werkzeug;
        netz().gewaehlter_wegtyp = static_cast<uint8_t>(art);
        zeige_wegvorschau(x1, y1, x2, y2);
        const int32_t preis = m().kosten;
        if (werkzeug == WERKZEUG_SCHIENE) netz().baue_schiene(x1, y1, x2, y2);
        else netz().baue_strasse(x1, y1, x2, y2);
        return preis;
    }
    int32_t strasse(int32_t art, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        return ziehe(WERKZEUG_STRASSE, art, x1, y1, x2, y2);
    }
    int32_t schiene(int32_t art, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        return ziehe(WERKZEUG_SCHIENE, art, x1, y1, x2, y2);
    }
};
