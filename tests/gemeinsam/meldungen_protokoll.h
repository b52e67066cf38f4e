// A receiver of the world's reports that writes down what arrives, in
// place of the screens' one while it lives: tests see what the world tells
// the screens without a map view or a panel, and set what it answers.
#pragma once
#include "gfx/welt_meldungen.h"

#include <cstdint>
#include <string>
#include <vector>

class MELDUNGEN_PROTOKOLL : public WELT_MELDUNGEN {
public:
    MELDUNGEN_PROTOKOLL() : vorher_(setze_welt_meldungen(this)) {}
    ~MELDUNGEN_PROTOKOLL() override { setze_welt_meldungen(vorher_); }

    // What arrived, one line per report, in order.
    std::vector<std::string> zeilen;
    std::vector<const void*> weg;  // the objects reported gone
    // The answers.
    int32_t antwort_werkzeug = -1;
    int32_t antwort_zoom = 1;
    int32_t antwort_sichtbar = 0;

    void objekt_weg(const void* objekt) override {
        weg.push_back(objekt);
        zeilen.push_back("objekt_weg");
    }
    void gebaeude_geaendert(const GEBAEUDE&, int32_t seite) override {
        zeilen.push_back("gebaeude_geaendert " + std::to_string(seite));
    }
    void info_geaendert() override { zeilen.push_back("info_geaendert"); }
    void ansicht_aktualisieren() override { zeilen.push_back("ansicht_aktualisieren"); }
    void animation_an(int32_t x, int32_t y, int32_t art) override {
        zeilen.push_back("animation_an " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(art));
    }
    void animation_aus(int32_t x, int32_t y) override {
        zeilen.push_back("animation_aus " + std::to_string(x) + " " + std::to_string(y));
    }
    void baustatus(int32_t status, bool zeichnen) override {
        zeilen.push_back("baustatus " + std::to_string(status) + (zeichnen ? " zeichnen" : ""));
    }
    void wartezeiger(bool an) override { zeilen.push_back(an ? "wartezeiger an" : "wartezeiger aus"); }

    int32_t werkzeug() const override { return antwort_werkzeug; }
    int32_t zoom() const override { return antwort_zoom; }
    int32_t ist_sichtbar(int32_t, int32_t, int32_t) const override { return antwort_sichtbar; }

private:
    WELT_MELDUNGEN* vorher_;
};
