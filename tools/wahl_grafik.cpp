// The choice and text pop-ups on the stone plate of the other pop-ups.
#include "wahl_grafik.h"

#include "kauf_grafik.h"
#include "palette.h"
#include "popup_grafik.h"
#include "schrift.h"

#include <cmath>
#include <string>

namespace {

// The tabs start at x 20, 100, 180 and 260, and the fourth is used by the scenario window alone.
constexpr int TAB_Y = 263, TAB_X = 20, TAB_ABSTAND = 80;

// A round mark in a 16 x 16 box: gold when chosen, empty when not.
void tabmarke(RWM_BILD& b, int x0, bool gewaehlt) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool rand = x == 0 || y == 0 || x == 15 || y == 15;
            uint8_t f = rand ? static_cast<uint8_t>(FARBE_PANEL_KANTE_DUNKEL) : static_cast<uint8_t>(FARBE_PANEL + 14);
            // The rim keeps its dark tone in both states, so the two marks differ only inside it.
            if (gewaehlt && !rand) {
                const double dx = x - 7.5, dy = y - 7.5, r = std::sqrt(dx * dx + dy * dy);
                // With the centre at 7.5 the disc is symmetric in the 16 pixels. Its edge beyond
                // radius 4.4 takes the first gold tone. Inside, the sum dx + dy is a whole number
                // cut to steps of 4: -5 gives tone 5 at the upper left, 0 gives 4, and 5 gives 3
                // at the lower right.
                if (r <= 5.3) f = static_cast<uint8_t>(FARBE_GOLD + (r > 4.4 ? 0 : 4 - static_cast<int>(dx + dy) / 4));
            }
            b.setze_pixel(x0 + x, y, f);
        }
}

// A small book on the plate's top left: the texts are the level's papers.
void buch(RWM_BILD& b, int x0, int y0) {
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 24; ++x) {
            const bool mitte = x == 11 || x == 12;
            uint8_t f = mitte ? FARBE_PANEL_KANTE_DUNKEL : static_cast<uint8_t>(FARBE_SCHNEE + 6);
            // The gold cover is tested first, so it also closes the spine at top and bottom. The
            // lines of writing fall on rows 2, 6, 10 and 14, in columns 3 to 9 and 14 to 20, which
            // mirror each other about the spine.
            if (y == 0 || y == 17 || x == 0 || x == 23) f = FARBE_GOLD + 1;
            else if (!mitte && y % 4 == 2 && x > 2 && x < 21 && x != 10 && x != 13) f = FARBE_PANEL + 6;
            b.setze_pixel(x0 + x, y0 + y, f);
        }
}

}  // namespace

RWM_BILD zeichne_wahl_fenster(bool szenario) {
    RWM_BILD b = popup_kunst::platte(WAHLFENSTER_BREITE, WAHLFENSTER_HOEHE,
                                     szenario ? "Szenario w\x1D"
                                                "hlen"
                                              : "Mission w\x1D"
                                                "hlen");
    schreibe_schrift_1(b, szenario ? "Szenarien:" : "Missionen:", 22, 42, FARBE_TEXT_ZWEIT);
    kauf_kunst::mulde(b, 21, 63, 328, 187);
    // The set tabs: a mark box, then the set's name.
    const char* const SAETZE[4] = {"Satz 1", "Satz 2", "Satz 3", "Eigene"};
    const int tabs = szenario ? 4 : 3;
    for (int i = 0; i < tabs; ++i) {
        const int x = TAB_X + TAB_ABSTAND * i;
        // The slot leaves one pixel on every side of the 16 x 16 mark that belongs at (x, TAB_Y).
        kauf_kunst::mulde(b, x - 1, TAB_Y - 1, 18, 18);
        schreibe_schrift_1(b, SAETZE[i], x + 20, TAB_Y, FARBE_TEXT);
    }
    b.fuelle_rechteck(16, 292, WAHLFENSTER_BREITE - 32, 1, FARBE_PANEL_AKZENT);
    return b;
}

RWM_BILD zeichne_wahl_knoepfe() {
    // As wide as the list plus 8, so that the highlight band spans it.
    RWM_BILD b = popup_kunst::bogen(336, 97);
    tabmarke(b, 0, true);
    tabmarke(b, 16, false);
    // The two marks fill x 0 to 31, so the buttons follow at 32 and 32 + 108 = 140.
    kauf_kunst::knopfpaar(b, 32, 108, 40, "Starten");
    kauf_kunst::knopfpaar(b, 140, 108, 40, "Abbruch");
    return b;
}

RWM_BILD zeichne_text_fenster(bool karriere) {
    RWM_BILD b = popup_kunst::platte(TEXTFENSTER_BREITE, TEXTFENSTER_HOEHE, karriere ? "Ihr Auftrag" : "Spielziel");
    buch(b, 16, 8);
    // The book is 24 wide, so 40 leaves the same 16 pixel margin as on the left.
    buch(b, TEXTFENSTER_BREITE - 40, 8);
    // The text's field: 14 rows of 17 pixels from y 60.
    kauf_kunst::mulde(b, 4, 57, TEXTFENSTER_BREITE - 8, 244);
    return b;
}

RWM_BILD zeichne_text_knoepfe(bool karriere) {
    // One button of 108 or two side by side; the sheet has no list band and ends at y 80.
    RWM_BILD b = popup_kunst::bogen(karriere ? 216 : 108, 80);
    kauf_kunst::knopfpaar(b, 0, 108, 40, "OK");
    if (karriere) kauf_kunst::knopfpaar(b, 108, 108, 40, "Abbruch");
    return b;
}

void fuege_wahlgrafik_hinzu(DATEI_LISTE& dateien) {
    const auto bild = [&dateien](const std::string& name, auto zeichne) {
        // The stored function draws only when it is called, after this one may have returned, so
        // it holds its own copy of `zeichne` and no reference to a local.
        dateien.push_back(
            {"korvat/" + name, [zeichne](const std::filesystem::path& z) { schreibe_rwm(zeichne(), z); }});
    };
    bild("scr_29.rwm", [] { return zeichne_wahl_fenster(false); });
    bild("scr_30.rwm", [] { return zeichne_wahl_fenster(true); });
    bild("scb_29.rwm", &zeichne_wahl_knoepfe);
    bild("scb_30.rwm", &zeichne_wahl_knoepfe);
    bild("scr_31.rwm", [] { return zeichne_text_fenster(false); });
    bild("scr_26.rwm", [] { return zeichne_text_fenster(true); });
    // The flag must match the one given for the background of the same number, or the briefing
    // would lose its cancel button.
    bild("scb_31.rwm", [] { return zeichne_text_knoepfe(false); });
    bild("scb_26.rwm", [] { return zeichne_text_knoepfe(true); });
}
