// The sales statistics screen: the product row with its picker, the view
// list, the two totals, the twelve-month chart with its scale and heading,
// the way back to the sales screen, OK and cancel.
#include "screens/fs_verkauf_statistik.h"

#include "app/nachrichten.h"
#include "app/produkt.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "gfx/listbox.h"
#include "gfx/sound_system.h"
#include "gfx/text.h"
#include "platform/gdi.h"
#include "screens/fs_gebaude_kauf.h"  // WM_LISTE_AUSWAHL, the list notification both screens use
#include "screens/firmenfarben.h"
#include "screens/fs_verkauf.h"
#include "screens/kauf_regeln.h"
#include "screens/produkt_auswahl.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Indexed from 0 for January; ueberschrift relies on this order when it steps to the following
// month.
constexpr const char* MONATSNAMEN[STATISTIK_MONATE] = {"Jan", "Feb", "Mar", "Apr", "Mai", "Jun",
                                                       "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
// Palette entries shared by the bars and the legend, so the two always match.
constexpr uint8_t FARBE_BEDARF = 195;
constexpr uint8_t FARBE_GELIEFERT = 28;

// Inside the chart: the baseline of the bars, the right edge of the scale's
// labels and the heading.
constexpr int32_t GRUNDLINIE = 212;
// The labels end here, 13 pixels left of the first bar at x 136.
constexpr int32_t SKALA_RECHTS = 123;
// Height of a bar that reaches the top of the scale: 212 - 200 puts its upper edge at y 12. The
// ten labels stand 20 pixels apart, a tenth of this height, so a change here needs one there.
constexpr int32_t BALKEN_SPITZE = 200;
// Month m's bars start at BALKEN_X + BALKEN_SCHRITT x m, 8 pixels wide in all.
constexpr int32_t BALKEN_X = 136, BALKEN_SCHRITT = 12;
// 136 + 12 x 11 + 8 = 276, which leaves room for the 2 pixel shadow within the chart's width of
// 280.
constexpr int32_t BALKEN_ENDE = BALKEN_X + BALKEN_SCHRITT * (STATISTIK_MONATE - 1) + 8;

// The product row: a click there opens the picker.
constexpr RECT PRODUKT_ZEILE{20, 335, 216, 352};

}  // namespace

// The point (-1, -1) marks a month without a bar, so balken is readable before the first drawing.
FS_VERKAUF_STATISTIK::FS_VERKAUF_STATISTIK() {
    for (int32_t m = 0; m < STATISTIK_MONATE; ++m) {
        std::snprintf(monatsnamen[m], sizeof monatsnamen[m], "%s", MONATSNAMEN[m]);
        balken[m] = POINT{-1, -1};
    }
}

FS_VERKAUF_STATISTIK::~FS_VERKAUF_STATISTIK() { grafik.gib_frei(); }

// The building comes first because its type selects the pictures and the fallback product. The
// chart surface and the product must be ready before the window is made.
void FS_VERKAUF_STATISTIK::erzeuge(DWORD, const RECT&, CWnd* eltern, int32_t index, int32_t p) {
    if (waehle_gebaeude(index, ist_laden, gebaeude_typ) == nullptr) return;
    setze_versatz();
    // Type 21 loads picture number 56.
    lade_bilder(spiel_daten->pfad(PFAD_DATEN), std::to_string(gebaeude_typ + 35));
    if (knopf_bild.geladen()) {
        grafik.erzeuge(knopf_bild, GRAFIK_BREITE, GRAFIK_HOEHE);
        bildschirm.erzeuge(knopf_bild, 640, 480);
        // Until a chart is drawn its place shows the empty chart, so that
        // figures too large to show never leave an undrawn surface there.
        if (hintergrund.geladen())
            BitBlt(grafik.dc, 0, 0, GRAFIK_BREITE, GRAFIK_HOEHE, hintergrund.dc, GRAFIK_X, GRAFIK_Y, SRCCOPY);
    }
    // A product outside the table shows the range's first product.
    produkt = p >= 0 && p < ANZAHL_PRODUKTE ? p : sortiment(gebaeude_typ).erstes;
    erzeuge_fenster(eltern);
}

// The view list is created before it is filled, and its first row matches the initial value of
// ansicht.
int FS_VERKAUF_STATISTIK::OnCreate(CREATESTRUCT* cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    mache_produkt_auswahl(3);
    mache_knopf(ID_STATISTIK, 516, 424, 108, 40, 216, 0, 216, 40, [this] { on_statistik(); });
    ok_knopf = mache_knopf(ID_PROD_OK, 516, 324, 108, 40, 0, 0, 0, 40, [this] { on_prod_ok(); });
    mache_knopf(ID_PROD1_ABBRUCH, 516, 374, 108, 40, 108, 0, 108, 40, [this] { on_prod1_abbruch(); });
    ansicht_liste = mache_liste(20, 389, 196, 34, 1, WM_LISTE_AUSWAHL, [this] { on_liste_auswahl(); });
    fuelle_ansicht_liste();
    if (spiel_daten->Installation == 0 && sound_system != nullptr) sound_system->setze_titel_4_fort();
    return 0;
}

// Filled again before every show: a product introduced meanwhile appears.
void FS_VERKAUF_STATISTIK::fuelle_produkt_auswahl() {
    const SPIEL_DATEN& d = *spiel_daten;
    PRODUKT_AUSWAHL& a = *produkt_auswahl;
    a.leere();
    const PRODUKT_GRUPPE& s = sortiment(gebaeude_typ);
    // The whole group stays out until the factory type that makes these goods has been introduced;
    // the picker is then empty.
    if (ist_angeboten(d.gebaeude_typen[s.fabrik_typ].einfuehrung, d.jahr, d.monat)) {
        a.fuege_gruppe_hinzu(0, s.name);
        for (int32_t p = s.erstes; p < s.erstes + s.anzahl; ++p)
            if (d.produkte[p].verfuegbar == 1 && p != ELEKTRONIKTEILE) a.fuege_produkt_hinzu(0, p);
    }
    a.keine_erlaubt = 0;
}

// The order of the two rows is the code of ansicht: 0 profit, 1 demand and deliveries.
void FS_VERKAUF_STATISTIK::fuelle_ansicht_liste() {
    LISTBOX& l = *ansicht_liste;
    l.loesche_alle();
    l.fuege_eintrag_hinzu("Gewinn");
    l.fuege_eintrag_hinzu("Bedarf/Gelieferte Einh.");
    l.gewaehlt[0] = 1;
    l.auswahl = 0;
}

// Goes from the largest step down and rounds up at the first one reached: 23,456 reaches 10,000
// and becomes 30,000, while 20,000 stays as it is. Below 1,000 nothing is rounded, so 730 stays
// 730.
int64_t FS_VERKAUF_STATISTIK::berechne_obergrenze(int64_t hoechster) {
    int64_t oben = hoechster;
    for (int64_t schritt : {100'000'000LL, 10'000'000LL, 1'000'000LL, 100'000LL, 10'000LL, 1'000LL})
        if (hoechster >= schritt) {
            oben = (hoechster + schritt - 1) / schritt * schritt;
            break;
        }
    // The floor of 100 also covers a year without any profit or sales, where balkenhoehe would
    // otherwise divide by zero.
    return std::max<int64_t>(oben, 100);
}

// Multiplies before dividing to keep the precision, in 64 bits because 999,999,999 x 200 does not
// fit in 32. On a scale to 20,000 a value of 15,000 is 150 pixels high; a loss gives a negative
// height.
int32_t FS_VERKAUF_STATISTIK::balkenhoehe(int64_t wert, int64_t obergrenze) {
    return static_cast<int32_t>(wert * BALKEN_SPITZE / obergrenze);
}

// The month counts from 0. The span starts in the month after it, one year earlier, except for
// December: month 11 of 1965 gives "Jan 1965 - Dez 1965", all in the same year.
char* FS_VERKAUF_STATISTIK::ueberschrift(char* ziel, size_t groesse, int32_t monat, int32_t jahr) {
    const int32_t m = std::clamp(monat, 0, STATISTIK_MONATE - 1);
    std::snprintf(ziel, groesse, "%s %d - %s %d", MONATSNAMEN[(m + 1) % STATISTIK_MONATE],
                  m == STATISTIK_MONATE - 1 ? jahr : jahr - 1, MONATSNAMEN[m], jahr);
    return ziel;
}

// Works in two passes: the first collects the figures and finds the largest, the second draws,
// since no bar can be scaled before the top is known.
int32_t FS_VERKAUF_STATISTIK::zeichne_grafik() {
    // Cleared ahead of every early return, so balken holds only points drawn by this call.
    for (POINT& b : balken) b = POINT{-1, -1};
    GEBAEUDE* g = gebaeude();
    if (g == nullptr || !grafik.geladen() || !hintergrund.geladen()) return 0;
    const SPIEL_DATEN& d = *spiel_daten;
    int32_t werte[STATISTIK_MONATE], bedarf[STATISTIK_MONATE] = {};
    // Starting from 0 keeps the scale from going negative when every month made a loss.
    int64_t hoechster = 0;
    for (int32_t m = 0; m < STATISTIK_MONATE; ++m) {
        werte[m] = ansicht == 0 ? g->hole_gewinn_monat(m, produkt) : g->hole_geliefert_monat(m, produkt);
        hoechster = std::max<int64_t>(hoechster, werte[m]);
        if (ansicht == 0) continue;
        bedarf[m] = g->hole_bedarf_monat(m, produkt);
        hoechster = std::max<int64_t>(hoechster, bedarf[m]);
    }
    // This has to come before the background is copied in, as the chart drawn earlier would
    // otherwise be wiped.
    if (hoechster > GRAFIK_HOECHSTWERT) return 0;
    const int64_t oben = berechne_obergrenze(hoechster);
    BitBlt(grafik.dc, 0, 0, GRAFIK_BREITE, GRAFIK_HOEHE, hintergrund.dc, GRAFIK_X, GRAFIK_Y, SRCCOPY);

    const ZEICHENBREITEN b = stamm_daten->zeichenbreiten_1;
    char text[40];
    for (int32_t j = 0; j < 10; ++j) {
        // The top down to one tenth of it: 30,000, 27,000 and so on to 3,000; the baseline has no
        // label. Multiplying before dividing keeps the labels close for a top such as 730.
        geld_text(text, sizeof text, oben - j * oben / 10, GELD_ENDE::KEINE);
        grafik.zeichne_text(text, b, SKALA_RECHTS - berechne_textbreite(text, b), 5 + 20 * j, d.schrift_1, 16, 16, 10);
    }
    // The heading ends under the last bar: from x 140 on, its usual width
    // would run past the chart's right edge and lose its last digit.
    ueberschrift(text, sizeof text, d.monat, d.jahr);
    // Starts at x 140 unless the text is too wide: one of 150 pixels starts at 276 - 150 = 126.
    grafik.zeichne_text(text, b, std::min(140, BALKEN_ENDE - berechne_textbreite(text, b)), 223, d.schrift_1, 16, 16,
                        10);

    // The shadow is drawn first so the bar covers most of it; it lies 2 pixels to the right and
    // starts 2 lower, but ends at the same baseline. A height of 0 or less draws nothing and
    // returns false, so the month keeps its (-1, -1).
    const auto balken_zeichnen = [&](int32_t x, int32_t breite, int32_t h, uint8_t farbe) {
        if (h <= 0) return false;
        grafik.fuelle_rechteck(x + 2, GRUNDLINIE + 2 - h, breite, h - 2, 0);
        grafik.fuelle_rechteck(x, GRUNDLINIE - h, breite, h, farbe);
        return true;
    };
    if (ansicht == 0) {
        // The clamp and the mask keep both table indices within 0 to 3, whatever company number or
        // colour is stored.
        const uint8_t farbe = FIRMEN_PALETTENFARBE[d.firmenfarbe[std::clamp<int32_t>(g->firma, 0, 3)] & 3];
        for (int32_t m = 0; m < STATISTIK_MONATE; ++m) {
            const int32_t x = BALKEN_X + BALKEN_SCHRITT * m, h = balkenhoehe(werte[m], oben);
            if (balken_zeichnen(x, 8, h, farbe)) balken[m] = POINT{x, GRUNDLINIE - h};
        }
    } else {
        for (int32_t m = 0; m < STATISTIK_MONATE; ++m) {
            // The demand bar takes the left 4 pixels of the month and the delivery bar the right
            // 4, for the first month x 136 and 140. Only the delivery bar is recorded in balken.
            balken_zeichnen(BALKEN_X + BALKEN_SCHRITT * m, 4, balkenhoehe(bedarf[m], oben), FARBE_BEDARF);
            const int32_t x = BALKEN_X + 4 + BALKEN_SCHRITT * m, h = balkenhoehe(werte[m], oben);
            if (balken_zeichnen(x, 4, h, FARBE_GELIEFERT)) balken[m] = POINT{x, GRUNDLINIE - h};
        }
    }
    return 1;
}

// Lies below the chart, which ends at y 284, and goes directly into the screen picture. When the
// view changes, the background copy in zeichne_alles removes it.
void FS_VERKAUF_STATISTIK::zeichne_legende() {
    const SPIEL_DATEN& d = *spiel_daten;
    const ZEICHENBREITEN b = stamm_daten->zeichenbreiten_1;
    bildschirm.fuelle_rechteck(176, 294, 8, 8, FARBE_BEDARF);
    bildschirm.zeichne_text("Bedarf", b, 190, 289, d.schrift_1, 16, 16, 10);
    bildschirm.fuelle_rechteck(176, 311, 8, 8, FARBE_GELIEFERT);
    bildschirm.zeichne_text("Gelieferte Einheiten", b, 190, 306, d.schrift_1, 16, 16, 10);
}

// Puts the entire screen together off screen, the list and chart included, and shows it in a
// single step at the end.
void FS_VERKAUF_STATISTIK::zeichne_alles() {
    if (!bildschirm.geladen() || !hintergrund.geladen()) return;
    const SPIEL_DATEN& d = *spiel_daten;
    const ZEICHENBREITEN b = stamm_daten->zeichenbreiten_1;
    GEBAEUDE* g = gebaeude();
    BitBlt(bildschirm.dc, 0, 0, 640, 480, hintergrund.dc, 0, 0, SRCCOPY);
    if (produkt_auswahl != nullptr && produkt_auswahl->produktbilder.geladen())
        bildschirm.kopiere_aus_bild(produkt_auswahl->produktbilder, 24, 57, produkt * 64, 0, 64, 64, 0, 1);
    bildschirm.zeichne_text(d.produkte[produkt].name, b, 32, 335, d.schrift_1, 16, 16, 0);
    bildschirm.zeichne_text(d.produkte[produkt].name, b, 24, 126, d.schrift_1, 16, 16, 10);
    // A shop that lost money shows its loss with a minus ahead, as every
    // money text of the game does.
    char text[40];
    bildschirm.zeichne_text(geld_text(text, sizeof text, g != nullptr ? g->hole_gesamt() : 0), b, 24, 230, d.schrift_1,
                            16, 16, 10);
    bildschirm.zeichne_text(geld_text(text, sizeof text, g != nullptr ? g->hole_produktgewinn(produkt) : 0), b, 24, 263,
                            d.schrift_1, 16, 16, 10);
    if (ansicht_liste != nullptr && ansicht_liste->puffer.geladen()) {
        // The list first draws into its own buffer, which is then copied into the screen picture
        // at the list's place.
        ansicht_liste->zeichne_eintraege(0);
        BitBlt(bildschirm.dc, 20, 389, rect_breite(ansicht_liste->rechteck), rect_hoehe(ansicht_liste->rechteck),
               ansicht_liste->puffer.dc, 0, 0, SRCCOPY);
    }
    // The result can be ignored: grafik holds either the new chart or the previous one, and is
    // copied in both cases.
    zeichne_grafik();
    BitBlt(bildschirm.dc, GRAFIK_X, GRAFIK_Y, GRAFIK_BREITE, GRAFIK_HOEHE, grafik.dc, 0, 0, SRCCOPY);
    if (ansicht == 1) zeichne_legende();
    zeige_bildschirm();
}

RECT FS_VERKAUF_STATISTIK::produkt_zeile() const { return PRODUKT_ZEILE; }

// The picker is filled again before every show.
bool FS_VERKAUF_STATISTIK::bereite_auswahl_vor() {
    fuelle_produkt_auswahl();
    return true;
}

void FS_VERKAUF_STATISTIK::on_liste_auswahl() {
    const int32_t a = ansicht_liste->hole_auswahl();
    // Anything but the second row, including no selection, means the profit view.
    ansicht = a == 1 ? 1 : 0;
    zeichne_alles();
}

LRESULT FS_VERKAUF_STATISTIK::on_produkt_gewaehlt(WPARAM, LPARAM) {
    const int32_t p = produkt_auswahl->gewaehlt;
    // Checked against the whole product table, not the shop's range, because erzeuge accepts the
    // same values.
    if (p >= 0 && p < ANZAHL_PRODUKTE) produkt = p;
    produkt_auswahl->ShowWindow(SW_HIDE);
    Invalidate();
    return 0;
}

// Hands the display back to the sales screen through the main window; this screen does not close
// itself here.
void FS_VERKAUF_STATISTIK::on_statistik() {
    fuelle_schwarz();
    if (CWnd* haupt = AfxGetMainWnd()) haupt->SendMessage(WM_VERKAUF_AUF, 0, 0);
}

// OK and cancel send the same message and differ only in the last argument, 0 here and 1 for
// cancel. The statistics themselves have nothing to store.
void FS_VERKAUF_STATISTIK::on_prod_ok() { schliesse(WM_VERKAUF_STATISTIK_ZU, 0, 0); }

void FS_VERKAUF_STATISTIK::on_prod1_abbruch() { schliesse(WM_VERKAUF_STATISTIK_ZU, 0, 1); }
