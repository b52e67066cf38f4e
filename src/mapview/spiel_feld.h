// The map view window. Until the map view is built this is a stand-in: it
// holds the fields the rest of the game reads and writes, and its
// operations do the least that keeps their callers' state consistent.
#pragma once
#include "platform/fenster.h"

#include <cstdint>

// Tool codes of the map view: what a click on the map does.
constexpr int32_t WERKZEUG_HEBEN_SENKEN = 0;
constexpr int32_t WERKZEUG_ABREISSEN = 1;
constexpr int32_t WERKZEUG_SCHIENE = 3;
constexpr int32_t WERKZEUG_GEBAEUDE = 11;
constexpr int32_t WERKZEUG_STRASSE = 12;
constexpr int32_t WERKZEUG_STADT = 18;
constexpr int32_t WERKZEUG_INFO = 20;
constexpr int32_t WERKZEUG_BAHNSTEIG = 28;
constexpr int32_t WERKZEUG_ZOOM = 85;
constexpr int32_t WERKZEUG_ZEIGER = 99;

class SPIEL_FELD : public CWnd {
public:
    SPIEL_FELD() = default;
    const char* klassen_name() const override { return "SPIEL_FELD"; }

    // Redraws the dirty layers; here it only clears the redraw marks and
    // both dirty flags, as the real update does when it is done.
    void aktualisiere_ansicht();
    void setze_scrollbereiche() {}
    void schalte_gitternetz();
    void schalte_baeume();
    void schalte_stadtgebaeude();
    void schalte_stadtname();
    void schalte_gebaeudenamen();
    void schalte_produktion();
    void zeichne_bewegte_objekte(int32_t modus) {
        (void)modus;
        ++bewegte_zeichnungen;
    }
    void aktualisiere_animationen() { ++animationsschritte; }
    void erzeuge_animation(int32_t x, int32_t y, int32_t art) {
        (void)x;
        (void)y;
        (void)art;
        ++animationen_anzahl;
    }
    void loesche_animationen() { animationen_anzahl = 0; }
    // 1 while the view holds animated cells.
    int32_t hat_animationen() const { return animationen_anzahl > 0 ? 1 : 0; }
    // Stereo balance of a sound at the cell: the centre until the view exists.
    int32_t berechne_balance(int32_t x, int32_t y) const {
        (void)x;
        (void)y;
        return 0;
    }
    void verberge_markierung() { markierung_sichtbar = 0; }
    void loesche_einblendungen() {}
    void melde_fenster_auf() {}
    void melde_fenster_zu() {}

    int32_t markierung_sichtbar = 1;
    int32_t brueckenmodus = 0;
    int32_t bahnsteigmodus = 0;
    int32_t tunnelmodus = 0;
    int32_t bild_bereit = 0;
    int32_t neuaufbau = 0;  // rebuild flag: cleared after blacking out the layers
    int32_t ausdehnung_x = 0, ausdehnung_y = 0;
    int32_t ziehstart_x = -1, ziehstart_y = -1;
    int32_t feld_x = -1, feld_y = -1;
    int32_t altes_feld_x = -1, altes_feld_y = -1;
    int32_t klick_x = 0, klick_y = 0;
    int32_t zoom = 1;
    int32_t werkzeug = WERKZEUG_ZEIGER;
    int32_t mitte_versatz = 0;
    double ursprung_u = 0.0;
    double ursprung_v = -12.0;
    HCURSOR mauszeiger = nullptr;

    // What the stand-in was asked to do, so the frame's calls can be seen.
    int32_t animationen_anzahl = 0;
    int32_t ansicht_aktualisierungen = 0;
    int32_t bewegte_zeichnungen = 0;
    int32_t animationsschritte = 0;
};

extern SPIEL_FELD* spiel_feld;
