// The pop-ups' plates and sheets, in the stone and gold of the screens.
#include "popup_grafik.h"

#include "kauf_grafik.h"
#include "palette.h"
#include "schrift.h"

#include <string>
#include <vector>

namespace popup_kunst {

// Paints the stone plates of the pop-ups and the sheets that hold their button images, and queues
// both as files below korvat/. Plates start from platte() and get labels and sunken fields on top;
// sheets start from bogen() and take button pairs at fixed x offsets. fuege_popupgrafik_hinzu()
// draws nothing itself: it stores a path with a writer, and the picture is drawn when that writer
// is called. FRAGEN feeds both the drawing and the file list, so a new row there yields its plate
// and its sheet.
RWM_BILD platte(int w, int h, const std::string& titel) {
    RWM_BILD b(w, h, FARBE_PANEL + 9);
    kauf_kunst::platte(b, 0, 0, w, h);
    const int tx = (w - textbreite_schrift_1(titel)) / 2;
    // The light copy goes down first, one pixel right and below, and the dark heading over it,
    // which makes the letters look cut into the stone. In the other order the light copy would
    // cover parts of the letters.
    schreibe_schrift_1(b, titel, tx + 1, 15, FARBE_PANEL_KANTE_HELL);
    schreibe_schrift_1(b, titel, tx, 14, FARBE_TEXT);
    b.fuelle_rechteck(16, 36, w - 32, 1, FARBE_PANEL_AKZENT);
    return b;
}

void zeile_mittig(RWM_BILD& b, const std::string& text, int x0, int x1, int y) {
    // Between 12 and 288 a text 100 wide starts at 12 + (276 - 100) / 2 = 100. A text wider than
    // the span starts left of x0 and sticks out on both sides, as nothing is cut here.
    schreibe_schrift_1(b, text, x0 + (x1 - x0 - textbreite_schrift_1(text)) / 2, y, FARBE_TEXT);
}

RWM_BILD bogen(int w, int h) {
    RWM_BILD b(w, h, 0);
    // The band needs rows 80 to 96, so sheets 80 high go without it. For the 336 wide sheet it
    // becomes 328 wide, the width of the list field in zeichne_datei_fenster().
    if (h >= 97) {
        b.fuelle_rechteck(0, 80, w - 8, 17, FARBE_PANEL_AKZENT);
        kauf_kunst::rahmen(b, 0, 80, w - 8, 17, FARBE_GOLD + 5, FARBE_GOLD + 1);
    }
    return b;
}

}  // namespace popup_kunst

namespace {

struct FRAGE {
    // zeichne_frage() picks a row by this number, and the file names scr_ and scb_ carry it too.
    int nummer;
    const char* titel;
    const char* zeilen[3];
};

// Fixed texts in the font's code: \x1A..\x1F are Ä Ö Ü ä ö ü.
const FRAGE FRAGEN[] = {
    {18,
     "N\x1D"
     "chste Stufe",
     {"Weiter zur n\x1D"
      "chsten",
      "Stufe Ihrer Karriere?", ""}},
    {21,
     "Spielstand belegt",
     {"Dieser Platz ist schon", "belegt. Den alten Stand",
      "\x1F"
      "berschreiben?"}},
    {22,
     "Zur\x1F"
     "ckziehen",
     {"Wollen Sie sich aus",
      "dem Gesch\x1D"
      "ft zur\x1F"
      "ck-",
      "ziehen?"}},
    {32, "Spiel verlassen", {"Das laufende Spiel", "jetzt verlassen? Nicht", "Gespeichertes geht verloren."}},
    {48, "Editor verlassen", {"Den Editor jetzt", "verlassen? Nicht", "Gespeichertes geht verloren."}},
};

// A question mark on a round plate, left of the buttons.
void fragezeichen(RWM_BILD& b, int mx, int my) {
    for (int y = -34; y <= 34; ++y)
        for (int x = -34; x <= 34; ++x) {
            // Squared distances avoid a root: beyond 31 lies the gold rim, 3 pixels wide. The 68
            // keeps the dividend from going negative, so the stone falls evenly from step 11 at
            // the upper left to step 8 at the lower right.
            const int d = x * x + y * y;
            if (d > 34 * 34) continue;
            b.setze_pixel(mx + x, my + y,
                          d > 31 * 31 ? FARBE_GOLD + 2 : static_cast<uint8_t>(FARBE_PANEL + 12 - (x + y + 68) / 24));
        }
    // The font's question mark, three times its size.
    RWM_BILD zeichen(16, 16, 0);
    // The glyph is set on a scratch picture of index 0, so that its own pixels can be told from
    // the ground; each becomes a 3 x 3 block, the whole 48 high and centred on (mx, my).
    schreibe_schrift_1(zeichen, "?", 0, 0, FARBE_GOLD + 6);
    const int breite = textbreite_schrift_1("?");
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (zeichen.pixel(x, y) != 0)
                b.fuelle_rechteck(mx - breite * 3 / 2 + 3 * x, my - 24 + 3 * y, 3, 3, zeichen.pixel(x, y));
}

}  // namespace

RWM_BILD zeichne_frage(int nummer) {
    // An unknown number leaves the pointer on the first row, so the caller gets that question and
    // f is never null.
    const FRAGE* f = &FRAGEN[0];
    for (const FRAGE& k : FRAGEN)
        if (k.nummer == nummer) f = &k;
    RWM_BILD b = popup_kunst::platte(FRAGE_BREITE, FRAGE_HOEHE, f->titel);
    for (int i = 0; i < 3; ++i) popup_kunst::zeile_mittig(b, f->zeilen[i], 12, FRAGE_BREITE - 12, 44 + 18 * i);
    fragezeichen(b, 76, 146);
    return b;
}

RWM_BILD zeichne_frage_knoepfe() {
    RWM_BILD b = popup_kunst::bogen(216, 80);
    kauf_kunst::knopfpaar(b, 0, 108, 40, "Nein");
    kauf_kunst::knopfpaar(b, 108, 108, 40, "Ja");
    return b;
}

RWM_BILD zeichne_datei_fenster(bool speichern) {
    RWM_BILD b = popup_kunst::platte(DATEI_BREITE, DATEI_HOEHE, speichern ? "Spiel speichern" : "Spiel laden");
    schreibe_schrift_1(b,
                       speichern ? "Platz w\x1D"
                                   "hlen:"
                                 : "Spielstand w\x1D"
                                   "hlen:",
                       22, 42, FARBE_TEXT_ZWEIT);
    // Both heights are multiples of the 17 pixel list band: 10 rows when saving, which leaves room
    // for the name field below, and 11 when loading.
    kauf_kunst::mulde(b, 21, 63, 328, speichern ? 170 : 187);
    if (speichern) {
        schreibe_schrift_1(b, "Name des Spielstands:", 22, 258, FARBE_TEXT_ZWEIT);
        kauf_kunst::mulde(b, 32, 281, 316, 17);
    }
    return b;
}

RWM_BILD zeichne_datei_knoepfe(bool speichern) {
    RWM_BILD b = popup_kunst::bogen(336, 97);
    kauf_kunst::knopfpaar(b, 0, 108, 40, speichern ? "Speichern" : "Laden");
    kauf_kunst::knopfpaar(b, 108, 108, 40, "Abbruch");
    return b;
}

namespace {

// A sunken 16 x 16 box in which the options pop-up sets its tick.
void haken_kasten(RWM_BILD& b, int x, int y) { kauf_kunst::mulde(b, x, y, 16, 16); }

// A tick, 16 x 16 at (x, y), with index 0 around it.
void haken(RWM_BILD& b, int x, int y) {
    for (int i = 0; i < 5; ++i) b.fuelle_rechteck(x + 2 + i, y + 7 + i, 3, 2, FARBE_GUT);
    for (int i = 0; i < 9; ++i) b.fuelle_rechteck(x + 6 + i, y + 11 - i, 2, 3, FARBE_GUT);
}

// A triangle pointing up or down, centred in w x h at (x, y).
void pfeil(RWM_BILD& b, int x, int y, int w, int h, bool hoch, uint8_t farbe) {
    // Row i is 2 * i + 2 wide, from 2 at the tip to 14 at the base; pointing down just reverses
    // the row order. In a 36 x 24 button the rows are 8 to 14.
    for (int i = 0; i < 7; ++i) {
        const int zeile = hoch ? i : 6 - i;
        b.fuelle_rechteck(x + w / 2 - i - 1, y + (h - 7) / 2 + zeile, 2 * i + 2, 1, farbe);
    }
}

struct OPTIONS_ZEILE {
    int haken_x;
    const char* text;
};
const OPTIONS_ZEILE OPTIONS_ZEILEN[10] = {
    {48, "Musik"},
    {48,
     "Fahrzeugger\x1D"
     "usche"},
    {48,
     "Umgebungsger\x1D"
     "usche"},
    {16, "Stadtverkehr"},
    {16, "Animationen"},
    {16, "Jahreszeiten"},
    {80, "Autosave"},
    {48, "Scrollen langsam"},
    {48, "Scrollen mittel"},
    {48, "Scrollen schnell"},
};

}  // namespace

RWM_BILD zeichne_optionen() {
    RWM_BILD b = popup_kunst::platte(OPTIONEN_BREITE, OPTIONEN_HOEHE, "Optionen");
    schreibe_schrift_1(b, "Klang und Bild:", 20, 50, FARBE_TEXT_ZWEIT);
    for (int i = 0; i < 10; ++i) {
        const OPTIONS_ZEILE& z = OPTIONS_ZEILEN[i];
        // The rows lie at y 75 to 291. The rule after row 6 falls at 219 + 21 = 240, just above
        // the scroll speeds at 243.
        const int y = 75 + 24 * i;
        haken_kasten(b, z.haken_x, y);
        schreibe_schrift_1(b, z.text, z.haken_x + 24, y, FARBE_TEXT);
        if (i == 6) b.fuelle_rechteck(16, y + 21, OPTIONEN_BREITE - 32, 1, FARBE_PANEL_AKZENT);
    }
    return b;
}

RWM_BILD zeichne_optionen_knoepfe() {
    RWM_BILD b = popup_kunst::bogen(232, 80);
    // The tick fills x 0 to 15, hence the buttons start at 16.
    haken(b, 0, 0);
    kauf_kunst::knopfpaar(b, 16, 108, 40, "Abbruch");
    kauf_kunst::knopfpaar(b, 124, 108, 40, "OK");
    return b;
}

RWM_BILD zeichne_suchen() {
    RWM_BILD b = popup_kunst::platte(SUCHEN_BREITE, SUCHEN_HOEHE, "Terminal suchen");
    schreibe_schrift_1(b, "Ihre Terminals:", 22, 40, FARBE_TEXT_ZWEIT);
    kauf_kunst::mulde(b, 20, 59, 232, 170);
    return b;
}

RWM_BILD zeichne_suchen_knoepfe() {
    RWM_BILD b = popup_kunst::bogen(288, 97);
    kauf_kunst::knopfpaar(b, 0, 36, 24, "");
    kauf_kunst::knopfpaar(b, 36, 36, 24, "");
    // The arrows must follow the button faces, which would cover them. The second pass draws the
    // pressed image at y 40, its arrow moved one pixel right and down.
    for (int gedrueckt = 0; gedrueckt < 2; ++gedrueckt) {
        pfeil(b, gedrueckt, 40 * gedrueckt + gedrueckt, 36, 24, true, FARBE_TEXT);
        pfeil(b, 36 + gedrueckt, 40 * gedrueckt + gedrueckt, 36, 24, false, FARBE_TEXT);
    }
    kauf_kunst::knopfpaar(b, 72, 108, 40, "Zeigen");
    kauf_kunst::knopfpaar(b, 180, 108, 40, "Abbruch");
    return b;
}

RWM_BILD zeichne_umbenennen(bool stadt) {
    RWM_BILD b = popup_kunst::platte(NAME_BREITE, NAME_HOEHE, stadt ? "Stadt umbenennen" : "Terminal umbenennen");
    schreibe_schrift_1(b, "Neuer Name:", 32, 66, FARBE_TEXT_ZWEIT);
    kauf_kunst::mulde(b, 32, 90, 192, 17);
    return b;
}

RWM_BILD zeichne_umbenennen_knoepfe() {
    RWM_BILD b = popup_kunst::bogen(108, 80);
    kauf_kunst::knopfpaar(b, 0, 108, 40, "OK");
    return b;
}

void fuege_popupgrafik_hinzu(DATEI_LISTE& dateien) {
    // The parameter is a plain function pointer, so a lambda passed here may not capture anything.
    // The writer copies the pointer, because bild() has long returned when it runs.
    const auto bild = [&dateien](const std::string& name, RWM_BILD (*zeichne)()) {
        dateien.push_back(
            {"korvat/" + name, [zeichne](const std::filesystem::path& z) { schreibe_rwm(zeichne(), z); }});
    };
    bild("scr_64.rwm", &zeichne_optionen);
    bild("scb_64.rwm", &zeichne_optionen_knoepfe);
    bild("scr_44.rwm", &zeichne_suchen);
    bild("scb_44.rwm", &zeichne_suchen_knoepfe);
    bild("scr_40.rwm", [] { return zeichne_umbenennen(false); });
    bild("scr_41.rwm", [] { return zeichne_umbenennen(true); });
    bild("scb_40.rwm", &zeichne_umbenennen_knoepfe);
    bild("scb_41.rwm", &zeichne_umbenennen_knoepfe);
    for (const FRAGE& f : FRAGEN) {
        const int n = f.nummer;
        dateien.push_back({"korvat/scr_" + std::to_string(n) + ".rwm",
                           [n](const std::filesystem::path& z) { schreibe_rwm(zeichne_frage(n), z); }});
        dateien.push_back({"korvat/scb_" + std::to_string(n) + ".rwm",
                           [](const std::filesystem::path& z) { schreibe_rwm(zeichne_frage_knoepfe(), z); }});
    }
    for (int speichern = 0; speichern < 2; ++speichern) {
        const std::string n = speichern ? "27" : "28";
        // The loop value is captured by copy: the writers run after the loop, when the variable is
        // gone.
        dateien.push_back({"korvat/scr_" + n + ".rwm", [speichern](const std::filesystem::path& z) {
                               schreibe_rwm(zeichne_datei_fenster(speichern != 0), z);
                           }});
        dateien.push_back({"korvat/scb_" + n + ".rwm", [speichern](const std::filesystem::path& z) {
                               schreibe_rwm(zeichne_datei_knoepfe(speichern != 0), z);
                           }});
    }
}
