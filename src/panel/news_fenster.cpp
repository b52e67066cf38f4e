// The news pop-ups and the board.
#include "panel/news_fenster.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "gfx/sound_system.h"
#include "panel/haupt_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The music goes on unless a screen with its own tune is in front.
void musik_regel() {
    if (spiel_daten == nullptr || sound_system == nullptr) return;
    // Both conditions must hold to leave the music alone: a full screen is open and the current
    // title is 5 or higher. With title 4, or with no full screen, the music is set to go on.
    if (spiel_daten->vollbild_offen == 1 && sound_system->titel >= 5) return;
    sound_system->setze_musik_fort();
}

}  // namespace

bool NEWS_FENSTER::erzeuge(CWnd* eltern, int32_t nummer) {
    news_nummer = nummer;
    // The offset shifts only the numbered picture: product news 3 loads newp_4.rwm, vehicle news 3
    // loads newf_3.rwm. The second file's name carries no number, so all news of one kind share
    // it.
    const std::string n = std::to_string(nummer + bild_versatz_);
    if (!lade_bilder(std::string(art_) + "_" + n + ".rwm", std::string("scb_") + art_ + ".rwm")) return false;
    if (!erzeuge_rahmen(eltern, spiel_daten->vollbild_offen == 0, MAUS_ART::B)) return false;
    ok_knopf = knopf(POPUP_PROD_OK, 128, ok_y_, 108, 40, 0, 0, 0, 40);
    // At the start of a level the economy news leaves the music to its close.
    if (antwort_ != WM_WIRTSCHAFTSNEWS_ZU || spiel_daten->musik_neustart == 0) musik_regel();
    return true;
}

// One handler serves all four kinds of news; the message given to the constructor tells the panel
// which of them was closed.
BOOL NEWS_FENSTER::OnCommand(WPARAM w, LPARAM) {
    if ((w & 0xFFFF) != POPUP_PROD_OK) return FALSE;
    antworte(haupt_dialog, antwort_, 0, false);
    return TRUE;
}

PRODUKTNEWS_FENSTER::PRODUKTNEWS_FENSTER() : NEWS_FENSTER("newp", 1, 351, WM_PRODUKTNEWS_ZU) {}
FAHRZEUGNEWS_FENSTER::FAHRZEUGNEWS_FENSTER() : NEWS_FENSTER("newf", 0, 220, WM_FAHRZEUGNEWS_ZU) {}
GEBAEUDENEWS_FENSTER::GEBAEUDENEWS_FENSTER() : NEWS_FENSTER("newg", 0, 220, WM_GEBAEUDENEWS_ZU) {}
WIRTSCHAFTSNEWS_FENSTER::WIRTSCHAFTSNEWS_FENSTER() : NEWS_FENSTER("wisz", 0, 271, WM_WIRTSCHAFTSNEWS_ZU) {}

// Steps month by month through the event's remaining time, so the year turns with it: month 10 of
// 1960 with 3 left goes to 11, then 0 of 1961, and ends at month 1 of 1961. A number of 0 or less
// gives an empty line, which zeichne_zusaetze takes as nothing to draw.
std::string WIRTSCHAFTSNEWS_FENSTER::datumszeile(int32_t nummer) {
    if (spiel_daten == nullptr || haupt_dialog == nullptr || nummer <= 0) return {};
    const SPIEL_DATEN& d = *spiel_daten;
    // The clamp keeps the month a valid index into the twelve month names.
    int32_t m = std::clamp(d.monat, 0, 11), y = d.jahr;
    // Without a running event there are no months to count.
    if (d.ereignis >= 0 && d.ereignis < EREIGNIS_PLAETZE)
        for (int32_t i = 0; i < d.ereignisse[d.ereignis].restdauer; ++i) {
            m = (m + 1) % 12;
            if (m == 0) ++y;
        }
    char zeile[48];
    std::snprintf(zeile, sizeof zeile, "%s %d", haupt_dialog->monatsnamen[m], y);
    return zeile;
}

void WIRTSCHAFTSNEWS_FENSTER::zeichne_zusaetze(HDC dc) {
    const std::string zeile = datumszeile(news_nummer);
    if (zeile.empty() || stamm_daten == nullptr) return;
    hintergrund.zeichne_text(zeile.c_str(), stamm_daten->zeichenbreiten_1, 40, 225, spiel_daten->schrift_1, 16, 16, 10);
    // The text went into the background picture, so its strip, from x 40 to the right edge, must
    // be copied to the window to be seen in this paint.
    kopiere_rechteck(dc, 40, 225, bild_breite - 40, 16, hintergrund.dc, 40, 225);
}

// Board --------------------------------------------------------------------------

bool VORSTAND_FENSTER::erzeuge(CWnd* eltern, int32_t n) {
    nummer = n;
    if (!lade_bilder(24)) return false;
    // The chart is this work picture under another name; without it zeichne_diagramm returns at
    // once.
    mache_arbeitsbild(knopf_bild, bild_breite, bild_hoehe);
    if (!erzeuge_rahmen(eltern, true, MAUS_ART::A)) return false;
    ok_knopf = knopf(POPUP_PROD_OK, 128, 311, 108, 40, 0, 0, 0, 40);
    musik_regel();
    return true;
}

void VORSTAND_FENSTER::zeichne_diagramm(int32_t punkte) {
    if (!diagramm.geladen() || !hintergrund.geladen() || spiel_daten == nullptr || stamm_daten == nullptr) return;
    // A fresh copy each time: the bars of an earlier paint must not show through.
    for (int32_t y = 0; y < bild_hoehe; ++y)
        std::memcpy(diagramm.pixel + y * diagramm.breite, hintergrund.pixel + y * hintergrund.breite,
                    static_cast<size_t>(std::min(diagramm.breite, hintergrund.breite)));
    // Two pixels stand for one point, and both bars end at y 270. For v = 70 the left bar starts
    // at 210 and is 60 high, the right one starts at 130 and is 140 high. At 0 or 100 one bar has
    // no height.
    const int32_t v = std::clamp(punkte, 0, 100);
    diagramm.fuelle_rechteck(96, 70 + 2 * v, 80, (100 - v) * 2, 28);
    diagramm.fuelle_rechteck(192, (135 - v) * 2, 80, 2 * v, 195);
    char text[16];
    std::snprintf(text, sizeof text, "%d", 100 - v);
    diagramm.zeichne_text(text, stamm_daten->zeichenbreiten_1, 172, 277, spiel_daten->schrift_1, 16, 16, 10);
    std::snprintf(text, sizeof text, "%d", v);
    diagramm.zeichne_text(text, stamm_daten->zeichenbreiten_1, 264, 277, spiel_daten->schrift_1, 16, 16, 10);
}

// The chart is drawn before the base class paints, so each paint shows the current score. The
// music rule runs again because the full-screen state may have changed since the pop-up was made.
void VORSTAND_FENSTER::OnPaint() {
    zeichne_diagramm(spiel_daten != nullptr ? spiel_daten->punkte_prozent : 0);
    POPUP_RAHMEN::OnPaint();
    musik_regel();
}

BOOL VORSTAND_FENSTER::OnCommand(WPARAM w, LPARAM) {
    if ((w & 0xFFFF) != POPUP_PROD_OK) return FALSE;
    antworte(haupt_dialog, WM_VORSTAND_ZU, 0, false);
    return TRUE;
}
