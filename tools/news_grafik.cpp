// News, board, balance and rival info pictures.
#include "news_grafik.h"

#include "kauf_grafik.h"
#include "app/ereignis_tabelle.h"
#include "app/fahrzeug_typ.h"
#include "app/produkt_tabelle.h"
#include "app/schrifttext.h"
#include "palette.h"
#include "popup_grafik.h"
#include "produkt_bilder.h"
#include "schrift.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Halves a picture: each 2 x 2 block becomes its first inked pixel.
RWM_BILD halbiere(const RWM_BILD& q) {
    // Odd widths and heights round down, so a last odd column or row is dropped. Colour 0 counts
    // as empty here.
    RWM_BILD z(q.breite() / 2, q.hoehe() / 2, 0);
    for (int y = 0; y < z.hoehe(); ++y)
        for (int x = 0; x < z.breite(); ++x) {
            uint8_t f = 0;
            // The four pixels are tried top left, top right, bottom left, bottom right, and the
            // search stops at the first that isn't 0. A thin line thus survives halving, and a
            // block stays empty when all four are 0.
            for (int i = 0; i < 4 && f == 0; ++i) f = q.pixel(2 * x + (i & 1), 2 * y + (i >> 1));
            z.setze_pixel(x, y, f);
        }
    return z;
}

// Lays q over ziel with its top left corner at (x0, y0). Pixels of colour 0 are skipped, so the
// plate shows through around the drawn object.
void setze(RWM_BILD& ziel, const RWM_BILD& q, int x0, int y0) {
    for (int y = 0; y < q.hoehe(); ++y)
        for (int x = 0; x < q.breite(); ++x)
            if (q.pixel(x, y) != 0) ziel.setze_pixel(x0 + x, y0 + y, q.pixel(x, y));
}

// A news plate with its heading.
RWM_BILD news_platte(int hoehe, const std::string& titel) {
    RWM_BILD b = popup_kunst::platte(NEWS_BREITE, hoehe, titel);
    return b;
}

}  // namespace

RWM_BILD zeichne_produktnews(int p) {
    RWM_BILD b = news_platte(NEWS_P_HOEHE, "Neues Produkt");
    // Painted from back to front: hollow, ground, product. The 160 wide square leaves 38 on both
    // sides of the 236 wide plate.
    kauf_kunst::mulde(b, 38, 50, 160, 160);
    zeichne_produkt_grund(b, 38, 50, 160);
    zeichne_produkt(b, p, 38, 50, 160);
    // The name's rows start at 226 and 244, clear of the fixed text at 276. A third row would
    // start at 262, just 14 above that text instead of the usual 18.
    int y = 226;
    for (const std::string& z : produkt_schild_zeilen(p, 1000)) {
        popup_kunst::zeile_mittig(b, z, 8, NEWS_BREITE - 8, y);
        y += 18;
    }
    popup_kunst::zeile_mittig(b, "ist ab sofort", 8, NEWS_BREITE - 8, 276);
    popup_kunst::zeile_mittig(b, "auf dem Markt.", 8, NEWS_BREITE - 8, 294);
    return b;
}

RWM_BILD zeichne_gebaeudenews(int nummer) {
    RWM_BILD b = news_platte(NEWS_G_HOEHE, "Neue Industrie");
    // Number 9 selects the car industry; every other number gets the electronics picture and text.
    const bool auto_ = nummer == 9;
    setze(b, halbiere(zeichne_gebaeude_bild(auto_ ? 14 : 16)), 38, 44);
    popup_kunst::zeile_mittig(b, auto_ ? "Autoindustrie" : "Elektronikindustrie", 8, NEWS_BREITE - 8, 170);
    popup_kunst::zeile_mittig(b, "kann gebaut werden.", 8, NEWS_BREITE - 8, 188);
    return b;
}

RWM_BILD zeichne_fahrzeugnews(int modell) {
    // The heading depends on the model number alone: below 10 is a truck, from 10 on a locomotive.
    RWM_BILD b = news_platte(NEWS_G_HOEHE, modell < 10 ? "Neuer Lastwagen" : "Neue Lokomotive");
    setze(b, halbiere(zeichne_fahrzeug_bild(modell, 0)), 38, 44);
    // Name and kind as the game's vehicle table gives them.
    const bool bekannt = modell >= 0 && modell < ANZAHL_FAHRZEUG_TYPEN;
    // The range check keeps the table from being read outside its bounds; an unknown model gets
    // two blank lines.
    popup_kunst::zeile_mittig(b, bekannt ? FAHRZEUG_TYPEN[modell].name : "", 8, NEWS_BREITE - 8, 170);
    popup_kunst::zeile_mittig(b, bekannt ? FAHRZEUG_TYPEN[modell].art : "", 8, NEWS_BREITE - 8, 188);
    return b;
}

std::vector<std::string> wirtschaftsnews_namen(int nummer) {
    std::vector<std::string> namen;
    // Event numbers count from 1 while the table counts from 0. Number 0, or one past the table's
    // end, gives an empty list.
    if (nummer < 1 || nummer > ANZAHL_EREIGNISSE) return namen;
    for (const PREISAENDERUNG& a : EREIGNISSE[nummer - 1].aenderungen) {
        if (a.produkt < 0 || a.produkt >= ANZAHL_PRODUKTE) continue;
        char name[50];
        kopiere_schrifttext(name, sizeof name, PRODUKTE[a.produkt].name);
        // The string takes its own copy of the text, so the buffer can be reused for the next
        // product.
        namen.emplace_back(name);
    }
    return namen;
}

RWM_BILD zeichne_wirtschaftsnews(int nummer) {
    RWM_BILD b = news_platte(NEWS_W_HOEHE, "Wirtschaft");
    // Has to come before the table is read: number 0 has no event row and gets the calm-market
    // text instead.
    if (nummer < 1 || nummer > ANZAHL_EREIGNISSE) {
        popup_kunst::zeile_mittig(b, "Die Lage am Markt", 8, NEWS_BREITE - 8, 80);
        popup_kunst::zeile_mittig(b, "hat sich beruhigt.", 8, NEWS_BREITE - 8, 98);
        popup_kunst::zeile_mittig(b, "Die Preise sind", 8, NEWS_BREITE - 8, 134);
        popup_kunst::zeile_mittig(b, "wieder wie zuvor.", 8, NEWS_BREITE - 8, 152);
        return b;
    }
    const EREIGNIS_ZEILE& e = EREIGNISSE[nummer - 1];
    const std::vector<std::string> namen = wirtschaftsnews_namen(nummer);
    // Which way the prices go and by how much (percent, rounded).
    int steigen = 0, fallen = 0, kleinste = 1 << 30, groesste = 0;
    for (const PREISAENDERUNG& a : e.aenderungen) {
        // An old price of 0 or less is left out because the percentage below divides by it.
        if (a.produkt < 0 || a.wert_alt <= 0) continue;
        (a.wert_neu > a.wert_alt ? steigen : fallen) += 1;
        const int d = a.wert_neu - a.wert_alt;
        // Half the divisor is added before dividing to round to the nearest percent, which works
        // because the sign is removed first. From 80 to 90: (10 * 100 + 40) / 80 = 13, for 12.5
        // percent.
        const int prozent = ((d < 0 ? -d : d) * 100 + a.wert_alt / 2) / a.wert_alt;
        kleinste = std::min(kleinste, prozent);
        groesste = std::max(groesste, prozent);
    }

    // The first product's picture, and beside it the change.
    kauf_kunst::mulde(b, WISZ_BILD_X - 2, WISZ_BILD_Y - 2, WISZ_BILD_GROESSE + 4, WISZ_BILD_GROESSE + 4);
    zeichne_produkt_grund(b, WISZ_BILD_X, WISZ_BILD_Y, WISZ_BILD_GROESSE);
    zeichne_produkt(b, e.aenderungen[0].produkt, WISZ_BILD_X, WISZ_BILD_Y, WISZ_BILD_GROESSE);
    // Text beside the picture is centred between 14 + 64 + 4 = 82 and the right margin at 228.
    const int rechts = WISZ_BILD_X + WISZ_BILD_GROESSE + 4;
    popup_kunst::zeile_mittig(b, "Die Preise", rechts, NEWS_BREITE - 8, 48);
    popup_kunst::zeile_mittig(b,
                              fallen == 0    ? "steigen"
                              : steigen == 0 ? "fallen"
                                             : "schwanken",
                              rechts, NEWS_BREITE - 8, 66);
    // Changes of 10 and 25 percent read "um bis zu 25 %"; if all are 25, it reads "um 25 %".
    popup_kunst::zeile_mittig(b, (kleinste == groesste ? "um " : "um bis zu ") + std::to_string(groesste) + " %",
                              rechts, NEWS_BREITE - 8, 84);

    // The products, each behind an arrow for its way: one column for a few,
    // two of five rows for more.
    const auto pfeil = [&b](int x, int y, bool hoch) {
        for (int r = 0; r < 4; ++r) {
            const int zeile = hoch ? r : 3 - r;
            b.fuelle_rechteck(x + 3 - r, y + 6 + zeile, 2 * r + 1, 1, hoch ? FARBE_DUNKELGRUEN : FARBE_DUNKELROT);
        }
    };
    const int anzahl = static_cast<int>(namen.size());
    for (int i = 0; i < anzahl; ++i) {
        // Name i is paired with change i, so both lists must keep the same order and the same
        // entries.
        const bool hoch = e.aenderungen[i].wert_neu > e.aenderungen[i].wert_alt;
        int x, y;
        if (anzahl <= 4) {
            // The 9 pixels for the arrow count towards the width, so arrow and name are centred
            // together. A name 100 wide puts the arrow at 63 and the text at 72.
            x = (NEWS_BREITE - textbreite_schrift_1(namen[i]) - 9) / 2;
            y = WISZ_NAMEN_Y + 17 * i;
        } else {
            // Entry 7 lands in the second column, third row: x = 114, y = 148. The layout holds
            // ten names; a third column would start at 222, with 14 pixels left on the plate.
            x = 6 + (i / 5) * 108;
            y = WISZ_NAMEN_Y + 16 * (i % 5);
        }
        pfeil(x, y, hoch);
        schreibe_schrift_1(b, namen[i], x + 9, y, FARBE_TEXT);
    }
    // The pop-up writes the month the event ends in the hollow.
    popup_kunst::zeile_mittig(b,
                              "Die Lage h\x1D"
                              "lt an bis:",
                              8, NEWS_BREITE - 8, 200);
    kauf_kunst::mulde(b, 36, 223, 164, 20);
    return b;
}

RWM_BILD zeichne_vorstand() {
    RWM_BILD b = popup_kunst::platte(VORSTAND_BREITE, VORSTAND_HOEHE, "Der Vorstand");
    kauf_kunst::mulde(b, 84, 62, 200, 212);
    // The scale: a line every 20 votes.
    for (int v = 0; v <= 100; v += 20) {
        // Two pixels per vote, counted upwards: 0 votes lie at y = 270, 100 votes at y = 70.
        // Anything drawn into this hollow to match the scale must use the same formula.
        const int y = 270 - 2 * v;
        b.fuelle_rechteck(84, y, 200, 1, FARBE_PANEL + 9);
        const std::string t = std::to_string(v);
        // Subtracting the text's width aligns the numbers on the right, ending 8 pixels before the
        // hollow.
        schreibe_schrift_1(b, t, 76 - textbreite_schrift_1(t), y - 8, FARBE_TEXT_ZWEIT);
    }
    schreibe_schrift_1(b, "Stimmen", 14, 42, FARBE_TEXT_ZWEIT);
    popup_kunst::zeile_mittig(b, "dagegen", 96, 176, 42);
    popup_kunst::zeile_mittig(b, "f\x1Fr Sie", 192, 272, 42);
    return b;
}

RWM_BILD zeichne_bilanz() {
    RWM_BILD b = popup_kunst::platte(BILANZ_BREITE, BILANZ_HOEHE, "Jahresbilanz");
    const char* const zeilen[10] = {"Fahrzeuge",
                                    ("Geb\x1D"
                                     "ude"),
                                    "Wegebau",
                                    "Fahrtkosten",
                                    "Abriss, Sonst.",
                                    "Produktion",
                                    "Zinsen",
                                    "Einnahmen",
                                    "Jahresgewinn",
                                    "Gesamtgewinn"};
    kauf_kunst::mulde(b, 152, 41, 192, 186);
    for (int r = 0; r < 10; ++r) {
        const int y = 58 + 17 * r;
        schreibe_schrift_1(b, zeilen[r], 16, y, r >= 8 ? FARBE_TEXT : FARBE_TEXT_ZWEIT);
        // Lines follow the income and annual profit rows, at y = 193 and 210, one pixel above the
        // next row's start. Reordering the labels means changing these row numbers and the colour
        // test above.
        if (r == 7 || r == 8) b.fuelle_rechteck(16, y + 16, 328, 1, FARBE_PANEL_AKZENT);
    }
    // Splits the hollow into two columns for figures, which aren't drawn here.
    b.fuelle_rechteck(251, 41, 1, 186, FARBE_PANEL + 9);
    schreibe_schrift_1(b, "Kredit:", 16, 228, FARBE_TEXT);
    kauf_kunst::mulde(b, 124, 228, 196, 16);
    return b;
}

RWM_BILD zeichne_bilanz_knoepfe() {
    // The width of 300 is the OK button's 108 plus 192 for the credit buttons to its right.
    RWM_BILD b = popup_kunst::bogen(300, 80);
    kauf_kunst::knopfpaar(b, 0, 108, 40, "OK");
    // The credit buttons: 192 x 20 each, normal and pressed one below the other.
    RWM_BILD aufnehmen(192, 40, 0), tilgen(192, 40, 0);
    kauf_kunst::knopfpaar(aufnehmen, 0, 192, 20, "Kredit aufnehmen");
    kauf_kunst::knopfpaar(tilgen, 0, 192, 20, "Kredit tilgen");
    for (int g = 0; g < 2; ++g)
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 192; ++x) {
                b.setze_pixel(108 + x, 20 * g + y, aufnehmen.pixel(x, 40 * g + y));
                b.setze_pixel(108 + x, 40 + 20 * g + y, tilgen.pixel(x, 40 * g + y));
            }
    return b;
}

RWM_BILD zeichne_gegnerinfo() {
    RWM_BILD b = popup_kunst::platte(GEGNER_BREITE, GEGNER_HOEHE, "Die Konkurrenz");
    // The hollow keeps a margin of 16 on both sides and is left empty.
    kauf_kunst::mulde(b, 16, 58, GEGNER_BREITE - 32, 132);
    return b;
}

void fuege_newsgrafik_hinzu(DATEI_LISTE& dateien) {
    // Queues a picture without drawing it: the drawing runs when the list entry's function is
    // called with a target path. The drawing function is captured by value because the parameter
    // is gone by then.
    const auto datei = [&dateien](const std::string& name, std::function<RWM_BILD()> zeichne) {
        dateien.push_back(
            {"korvat/" + name, [zeichne](const std::filesystem::path& z) { schreibe_rwm(zeichne(), z); }});
    };
    // File numbers count from 1, products from 0: newp_1 shows product 0 and newp_44 product 43.
    for (int p = 0; p < 44; ++p)
        datei("newp_" + std::to_string(p + 1) + ".rwm", [p] { return zeichne_produktnews(p); });
    for (int n : {9, 11}) datei("newg_" + std::to_string(n) + ".rwm", [n] { return zeichne_gebaeudenews(n); });
    for (int m : {3, 6, 9, 11, 12, 13, 14, 15, 16, 17, 18})
        datei("newf_" + std::to_string(m) + ".rwm", [m] { return zeichne_fahrzeugnews(m); });
    // Number 0 yields the calm-market picture, and 1 to 27 stand for table rows 0 to 26. A longer
    // event table needs a higher limit here.
    for (int n = 0; n <= 27; ++n)
        datei("wisz_" + std::to_string(n) + ".rwm", [n] { return zeichne_wirtschaftsnews(n); });
    for (const char* bogen :
         {"scb_newp.rwm", "scb_newg.rwm", "scb_newf.rwm", "scb_wisz.rwm", "scb_24.rwm", "scb_gegner.rwm"})
        datei(bogen, [] {
            // The six sheets have the same content, but each is drawn afresh for its own file.
            RWM_BILD b = popup_kunst::bogen(108, 80);
            kauf_kunst::knopfpaar(b, 0, 108, 40, "OK");
            return b;
        });
    datei("scr_24.rwm", &zeichne_vorstand);
    datei("jahr.rwm", &zeichne_bilanz);
    datei("scb_jahr.rwm", &zeichne_bilanz_knoepfe);
    datei("gegnerinfo.rwm", &zeichne_gegnerinfo);
}
