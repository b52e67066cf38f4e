// The result pop-ups' plates and sheets, in the stone and gold of the other
// pop-ups.
#include "ergebnis_grafik.h"

#include "kauf_grafik.h"
#include "palette.h"
#include "popup_grafik.h"
#include "schrift.h"

#include <cstdlib>
#include <string>

namespace {

struct ERGEBNIS {
    int nummer;
    const char* titel;  // in the font's code: \x1D is ä, \x1E ö, \x1F ü
    bool gut;
};

const ERGEBNIS ERGEBNISSE[] = {
    {33,
     "Mission erf\x1F"
     "llt",
     true},
    {34, "Mission gescheitert", false},
    {35,
     "Aufgabe gel\x1E"
     "st",
     true},
    {36,
     "Aufgabe nicht gel\x1E"
     "st",
     false},
};

const ERGEBNIS& ergebnis(int nummer) {
    for (const ERGEBNIS& e : ERGEBNISSE)
        if (e.nummer == nummer) return e;
    return ERGEBNISSE[0];
}

// A round medal of radius r at (mx, my): gold rim, a panel face lit from
// the top left.
void medaille(RWM_BILD& b, int mx, int my, int r) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            const int d = x * x + y * y;
            if (d > r * r) continue;
            const uint8_t farbe = d > (r - 2) * (r - 2)
                                      ? static_cast<uint8_t>(FARBE_GOLD + 2)
                                      : static_cast<uint8_t>(FARBE_PANEL + 12 - (x + y + 2 * r) * 4 / r);
            b.setze_pixel(mx + x, my + y, farbe);
        }
}

// A tick in the good colour, or a cross in the warning colour, on the medal.
void zeichen(RWM_BILD& b, int mx, int my, bool gut) {
    if (gut) {
        for (int i = 0; i < 5; ++i) b.fuelle_rechteck(mx - 6 + i, my + i - 1, 3, 3, FARBE_GUT);
        for (int i = 0; i < 9; ++i) b.fuelle_rechteck(mx - 2 + i, my + 3 - i, 3, 3, FARBE_GUT);
        return;
    }
    for (int i = -5; i <= 5; ++i) {
        b.fuelle_rechteck(mx + i - 1, my + i - 1, 3, 3, FARBE_WARNUNG);
        b.fuelle_rechteck(mx + i - 1, my - i - 1, 3, 3, FARBE_WARNUNG);
    }
}

}  // namespace

RWM_BILD zeichne_ergebnis(int nummer) {
    const ERGEBNIS& e = ergebnis(nummer);
    RWM_BILD b = popup_kunst::platte(ERGEBNIS_BREITE, ERGEBNIS_HOEHE, e.titel);
    // A medal at each end of the heading.
    for (int mx : {30, ERGEBNIS_BREITE - 31}) {
        medaille(b, mx, 22, 12);
        zeichen(b, mx, 22, e.gut);
    }
    // The field of the game's lines: 14 rows of 17 pixels from (4, 60).
    kauf_kunst::mulde(b, 6, 60, ERGEBNIS_BREITE - 12, 238);
    // A thin gold line above the buttons.
    b.fuelle_rechteck(16, 305, ERGEBNIS_BREITE - 32, 1, FARBE_PANEL_AKZENT);
    return b;
}

RWM_BILD zeichne_ergebnis_knoepfe(int nummer) {
    switch (nummer) {
        case 35: {
            RWM_BILD b = popup_kunst::bogen(108, 80);
            kauf_kunst::knopfpaar(b, 0, 108, 40, "Weiter");
            return b;
        }
        case 36: {
            RWM_BILD b = popup_kunst::bogen(216, 80);
            kauf_kunst::knopfpaar(b, 0, 108, 40, "Weiter");
            kauf_kunst::knopfpaar(b, 108, 108, 40, "Nochmal");
            return b;
        }
        default: {
            RWM_BILD b = popup_kunst::bogen(108, 80);
            kauf_kunst::knopfpaar(b, 0, 108, 40, "OK");
            return b;
        }
    }
}

void fuege_ergebnisgrafik_hinzu(DATEI_LISTE& dateien) {
    for (const ERGEBNIS& e : ERGEBNISSE) {
        const int n = e.nummer;
        dateien.push_back({"korvat/scr_" + std::to_string(n) + ".rwm",
                           [n](const std::filesystem::path& z) { schreibe_rwm(zeichne_ergebnis(n), z); }});
        dateien.push_back({"korvat/scb_" + std::to_string(n) + ".rwm",
                           [n](const std::filesystem::path& z) { schreibe_rwm(zeichne_ergebnis_knoepfe(n), z); }});
    }
}
