// The screens' receiver of the world's reports: it hands each to the map
// view and the control panel of the running game, and answers the world's
// questions from them.
#pragma once
#include "gfx/welt_meldungen.h"

#include <memory>

class HAUPTDIALOG;

// Every report is dropped while no map view or no panel is there to take it.
class SPIEL_MELDUNGEN : public WELT_MELDUNGEN {
public:
    SPIEL_MELDUNGEN();
    ~SPIEL_MELDUNGEN() override;

    void objekt_weg(const void* objekt) override;
    void gebaeude_geaendert(const GEBAEUDE& g, int32_t seite) override;
    void info_geaendert() override;

    void ansicht_aktualisieren() override;
    void neuaufbau_erledigt() override;
    void animation_an(int32_t x, int32_t y, int32_t art) override;
    void animation_aus(int32_t x, int32_t y) override;
    void einblendungen_loeschen() override;
    void maus_nachholen() override;
    void wartezeiger(bool an) override;

    int32_t werkzeug() const override;
    int32_t zoom() const override;
    int32_t balance(int32_t x, int32_t y) const override;
    int32_t ist_sichtbar(int32_t x, int32_t y, int32_t rotation) const override;
    bool feld_unter_maus(int32_t& x, int32_t& y) const override;
    bool kartenrechteck(RECT& r) const override;

    CWnd* panel_erzeugen() override;
    void panel_loeschen(CWnd* panel) override;
    void baustatus(int32_t status, bool zeichnen) override;
    void zeige(PANEL_ANZEIGE was) override;
    void untermenuepunkt_aus(int32_t punkt) override;
    void info_fahrzeug(FAHRZEUG* f) override;
    void info_feld(int32_t x, int32_t y) override;
    void info_gebaeude(GEBAEUDE* g) override;
    void info_zeigen() override;
    void rohstoff_fenster_auf() override;
    void rohstoff_fenster_zu() override;
    const uint8_t* uebersicht_legende() const override;
    const PUFFER_BILD* produktsymbole() const override;

    bool generierung_laeuft() const override;

private:
    // The panel a map view asked for; the global `haupt_dialog` names it.
    std::unique_ptr<HAUPTDIALOG> eigenes_panel_;
};
