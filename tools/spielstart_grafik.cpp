// The new-game settings wear the stone and gold of the economy screens. Two
// raised plates hold the ten columns of options, each under an engraved
// heading; every option has an empty sunken box where the game sets its gold
// mark, and the level columns join their boxes with a groove, so that the
// marks read as a gauge that fills from the bottom.
#include "spielstart_grafik.h"

#include "kauf_grafik.h"
#include "palette.h"
#include "schrift.h"
#include "stadtnamen.h"

#include <cmath>
#include <string>

namespace {

using namespace kauf_kunst;

// The columns as the screen lays them out: first option's field, rows 24
// pixels apart, the gauge columns marked.
struct SPALTE {
    int links, oben;
    bool stufen;
    const char* kopf;
    std::vector<std::string> optionen;
};

constexpr int ZEILE = 24;

std::vector<std::string> stadtnamen_beispiele() {
    // Each set shows one of its names that fits the field, taken from a
    // different place in each set, so that the examples do not all begin alike.
    std::vector<std::string> aus;
    for (int satz = 1; satz <= STADTNAMEN_SAETZE; ++satz) {
        const std::vector<std::string> namen = stadtnamen(satz);
        std::string wahl = "Satz " + std::to_string(satz);
        for (size_t i = 0; i < namen.size(); ++i) {
            const std::string& n = namen[(i + 29 * static_cast<size_t>(satz)) % namen.size()];
            if (textbreite_schrift_1(n) <= 88) {
                wahl = n;
                break;
            }
        }
        aus.push_back(wahl);
    }
    return aus;
}

std::vector<SPALTE> spalten() {
    const std::vector<std::string> viele = {"sehr wenige", "wenige", "einige", "viele", "sehr viele"};
    return {
        {16, 84, false, "Jahreszeit", {"Herbst", "Sommer", "Fr\x1fhling"}},
        {144, 84, true, "Gebirge", {"sehr hoch", "hoch", "mittel", "niedrig", "sehr niedrig"}},
        {272, 84, true, "Berge", viele},
        {400,
         84,
         true,
         "W\x1d"
         "lder",
         {"keine", "wenige", "einige", "viele", "sehr viele"}},
        {528, 84, true, "Rohstoffe", {"sehr fern", "fern", "mittel", "nah", "sehr nah"}},
        {16, 264, true,
         "St\x1d"
         "dte",
         viele},
        {144, 264, false, "Startkapital", {"100.000,-", "200.000,-", "300.000,-", "400.000,-", "500.000,-"}},
        {272, 264, false, "Ereignisse", {"ja", "nein"}},
        {400, 264, false, "Stadtnamen", stadtnamen_beispiele()},
        {528, 264, false, "Vorgabe", {"leicht", "normal", "schwer", "eigene"}},
    };
}

// The empty box of an option: sunken, filling the mark's 16 x 16 exactly.
void kaestchen(RWM_BILD& b, int x, int y) {
    mulde(b, x + 2, y + 2, 12, 12);
    b.fuelle_rechteck(x + 3, y + 3, 10, 10, FARBE_PANEL + 8);
}

void spalte(RWM_BILD& b, const RWM_BILD& schrift, const SPALTE& s) {
    const int kopf_y = s.oben - 28;
    ueberschrift(b, schrift, s.kopf, s.links, kopf_y);
    b.fuelle_rechteck(s.links, kopf_y + 18, 96, 1, FARBE_PANEL_AKZENT);
    b.fuelle_rechteck(s.links, kopf_y + 19, 96, 1, FARBE_PANEL_KANTE_HELL);
    const int n = static_cast<int>(s.optionen.size());
    if (s.stufen) {
        // The groove between the boxes of a gauge.
        for (int i = 0; i + 1 < n; ++i) {
            const int y = s.oben + i * ZEILE + 16;
            b.fuelle_rechteck(s.links + 6, y, 4, ZEILE - 16, FARBE_PANEL + 5);
            b.fuelle_rechteck(s.links + 6, y, 1, ZEILE - 16, FARBE_PANEL_KANTE_DUNKEL);
            b.fuelle_rechteck(s.links + 9, y, 1, ZEILE - 16, FARBE_PANEL_KANTE_HELL);
        }
    }
    for (int i = 0; i < n; ++i) {
        const int y = s.oben + i * ZEILE;
        kaestchen(b, s.links, y);
        schreibe_schrift_1(b, s.optionen[static_cast<size_t>(i)], s.links + 22, y, FARBE_TEXT);
    }
}

// The title, twice the font's size, engraved.
void titel(RWM_BILD& b, const std::string& text, int mitte_x, int y) {
    const int w = textbreite_schrift_1(text);
    for (int lage = 0; lage < 2; ++lage) {
        RWM_BILD t(w + 2, 16, 0);
        schreibe_schrift_1(t, text, 0, 0, lage == 0 ? FARBE_PANEL_KANTE_HELL : FARBE_TEXT);
        setze_vergroessert(b, t, mitte_x - w - 2 + (lage == 0 ? 2 : 0), y + (lage == 0 ? 2 : 0), 2 * w + 4, 32);
    }
}

}  // namespace

RWM_BILD zeichne_spielstart_hintergrund() {
    RWM_BILD b = flaeche();
    titel(b, "Neues Spiel", 320, 14);
    platte(b, 8, 48, 624, 160);
    platte(b, 8, 228, 624, 164);
    const RWM_BILD schrift = zeichne_schrift_1();
    for (const SPALTE& s : spalten()) spalte(b, schrift, s);
    // OK and cancel sit in sunken slots.
    mulde(b, 204, 422, 108, 40);
    mulde(b, 332, 422, 108, 40);
    return b;
}

RWM_BILD zeichne_spielstart_knoepfe() {
    RWM_BILD b(312, 80, FARBE_SCHWARZ);
    // The mark: a gold stud with a dark rim and a bright glint, inside the box.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const double dx = x - 7.5, dy = y - 7.5, r = std::sqrt(dx * dx + dy * dy);
            if (r > 5.3) continue;
            const double licht = 0.55 - (dx + dy) * 0.07 - r * 0.04;
            int stufe = static_cast<int>(licht * ANZAHL_GOLD);
            stufe = stufe < 0 ? 0 : (stufe >= ANZAHL_GOLD ? ANZAHL_GOLD - 1 : stufe);
            b.setze_pixel(32 + x, y,
                          r > 4.4 ? static_cast<uint8_t>(FARBE_GOLD) : static_cast<uint8_t>(FARBE_GOLD + stufe));
        }
    b.setze_pixel(32 + 5, 5, FARBE_WEISS);
    b.setze_pixel(32 + 6, 5, FARBE_GOLD + ANZAHL_GOLD - 1);
    b.setze_pixel(32 + 5, 6, FARBE_GOLD + ANZAHL_GOLD - 1);

    knopfpaar(b, 96, 108, 40, "OK");
    knopfpaar(b, 204, 108, 40, "Abbruch");
    return b;
}

void fuege_spielstart_grafik_hinzu(DATEI_LISTE& dateien) {
    dateien.push_back({"korvat/scr_0a.rwm",
                       [](const std::filesystem::path& z) { schreibe_rwm(zeichne_spielstart_hintergrund(), z); }});
    dateien.push_back(
        {"korvat/scb_0a.rwm", [](const std::filesystem::path& z) { schreibe_rwm(zeichne_spielstart_knoepfe(), z); }});
}
