// The options pop-up: its copy of the options, the ticks, the clicks and OK.
#include "panel/optionen_fenster.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "panel/panel_befehle.h"
#include "platform/gdi.h"
#include "screens/fs_bildschirm.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t ZEILE_Y = 75, ZEILE_H = 24, ZEILEN = 10;
constexpr int32_t KLICK_X0 = 16, KLICK_X1 = 280;
constexpr UINT BEFEHL_ANIMATIONEN_HAUPTFENSTER = 40315;

// One row: the option it shows, where its tick lies, and when the tick is drawn.
struct ZEILE {
    int32_t option;
    int32_t haken_x;
    int32_t wert;  // the tick shows while the option has this value; 0: a switch (any value but 0)
};
constexpr ZEILE ZEILEN_TABELLE[ZEILEN] = {
    {OPTIONEN_FENSTER::AUDIO, 48, 0},       {OPTIONEN_FENSTER::FAHRZEUG, 48, 0},
    {OPTIONEN_FENSTER::UMGEBUNG, 48, 0},    {OPTIONEN_FENSTER::STADTVERKEHR, 16, 0},
    {OPTIONEN_FENSTER::ANIMATIONEN, 16, 0}, {OPTIONEN_FENSTER::JAHRESZEITEN, 16, 0},
    {OPTIONEN_FENSTER::AUTOSAVE, 80, 0},    {OPTIONEN_FENSTER::SCROLLSPEED, 48, 1},
    {OPTIONEN_FENSTER::SCROLLSPEED, 48, 2}, {OPTIONEN_FENSTER::SCROLLSPEED, 48, 4},
};

// The option words of the game state in the copy's order.
int32_t* optionswort(SPIEL_DATEN& d, int32_t i) {
    int32_t* const worte[OPTIONEN_FENSTER::SCROLLSPEED] = {
        &d.Stadtgebaeude, &d.Stadtname,    &d.Gebaeudenamen, &d.Produktion, &d.Baeume,
        &d.Gitternetz,    &d.Animationen,  &d.panel_links,   &d.Audio,      &d.Fahrzeug,
        &d.Umgebung,      &d.Jahreszeiten, &d.Stadtverkehr,  &d.Autosave,
    };
    return i >= 0 && i < OPTIONEN_FENSTER::SCROLLSPEED ? worte[i] : nullptr;
}

int32_t lies_option(SPIEL_DATEN& d, int32_t i) {
    if (i == OPTIONEN_FENSTER::SCROLLSPEED) return d.Scrollspeed;
    const int32_t* w = optionswort(d, i);
    return w != nullptr ? *w : 0;
}

}  // namespace

bool OPTIONEN_FENSTER::erzeuge(CWnd* eltern) {
    if (spiel_daten == nullptr) return false;
    for (int32_t i = 0; i < ANZAHL_OPTIONEN; ++i) optionen_kopie[i] = lies_option(*spiel_daten, i);
    if (!lade_bilder(64)) return false;
    mache_arbeitsbild(knopf_bild, 280, 400);
    if (!erzeuge_rahmen(eltern, true, MAUS_ART::B)) return false;
    abbruch_knopf = knopf(POPUP_ABBRUCH, 24, 342, 108, 40, 16, 0, 16, 40);
    ok_knopf = knopf(POPUP_OK, 152, 342, 108, 40, 124, 0, 124, 40);
    zeichne();
    return true;
}

int32_t OPTIONEN_FENSTER::zeile_bei(int32_t x, int32_t y) {
    if (x < KLICK_X0 || x > KLICK_X1 || y < ZEILE_Y || y >= ZEILE_Y + ZEILEN * ZEILE_H) return -1;
    return (y - ZEILE_Y) / ZEILE_H;
}

void OPTIONEN_FENSTER::waehle_zeile(int32_t zeile) {
    if (zeile < 0 || zeile >= ZEILEN) return;
    const ZEILE& z = ZEILEN_TABELLE[zeile];
    int32_t& wert = optionen_kopie[z.option];
    if (z.wert != 0) wert = z.wert;
    else wert = wert == 0 ? 1 : 0;
}

// Background and ticks into the work picture: drawn once per change, and
// the window is painted from it.
void OPTIONEN_FENSTER::zeichne() {
    if (!arbeitsbild.geladen() || !hintergrund.geladen()) return;
    // A plain copy: a keyed one would keep the ticks of an earlier drawing.
    const int32_t w = std::min({280, arbeitsbild.breite, hintergrund.breite});
    for (int32_t y = 0; y < 400 && y < arbeitsbild.hoehe() && y < hintergrund.hoehe(); ++y)
        std::memcpy(arbeitsbild.pixel + y * arbeitsbild.breite, hintergrund.pixel + y * hintergrund.breite,
                    static_cast<size_t>(w));
    for (int32_t i = 0; i < ZEILEN; ++i) {
        const ZEILE& z = ZEILEN_TABELLE[i];
        const int32_t wert = optionen_kopie[z.option];
        const bool haken = z.wert != 0 ? (wert & 0xFF) == z.wert : wert != 0;
        if (haken) arbeitsbild.kopiere_aus_bild(knopf_bild, z.haken_x, ZEILE_Y + i * ZEILE_H, 0, 0, 16, 16, 0, 1);
    }
}

void OPTIONEN_FENSTER::OnLButtonDown(UINT flags, POINT p) {
    const int32_t zeile = zeile_bei(p.x, p.y);
    if (zeile >= 0) {
        waehle_zeile(zeile);
        zeichne();
        Invalidate(FALSE);
    }
    POPUP_RAHMEN::OnLButtonDown(flags, p);
}

// What changed is switched the way the game switches it elsewhere, so that
// all that follows from a switch happens; then the copy is the options.
void OPTIONEN_FENSTER::uebernimm() {
    SPIEL_DATEN& d = *spiel_daten;
    struct SCHALTER {
        int32_t option;
        UINT befehl;
        bool an_hauptfenster;
    };
    const SCHALTER schalter[] = {
        {AUDIO, BEFEHL_MUSIK, false},           {FAHRZEUG, BEFEHL_FAHRZEUG_FX, false},
        {UMGEBUNG, BEFEHL_UMGEBUNGS_FX, false}, {STADTVERKEHR, BEFEHL_STADTVERKEHR, false},
        {AUTOSAVE, BEFEHL_AUTOSAVE, false},     {ANIMATIONEN, BEFEHL_ANIMATIONEN_HAUPTFENSTER, true},
    };
    for (const SCHALTER& s : schalter) {
        if (optionen_kopie[s.option] == lies_option(d, s.option)) continue;
        CWnd* ziel = s.an_hauptfenster ? AfxGetMainWnd() : static_cast<CWnd*>(haupt_dialog);
        if (ziel != nullptr) ziel->SendMessage(WM_COMMAND, s.befehl, 0);
    }
    if (optionen_kopie[JAHRESZEITEN] != d.Jahreszeiten) {
        d.Jahreszeiten = optionen_kopie[JAHRESZEITEN];
        if (stamm_daten != nullptr) stamm_daten->lade_baeume();
        d.objekte_geaendert = 1;
        if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
    }
    for (int32_t i = 0; i < SCROLLSPEED; ++i)
        if (int32_t* w = optionswort(d, i)) *w = optionen_kopie[i];
    d.Scrollspeed = static_cast<uint8_t>(optionen_kopie[SCROLLSPEED] & 0xFF);
}

BOOL OPTIONEN_FENSTER::OnCommand(WPARAM w, LPARAM) {
    const UINT befehl = static_cast<UINT>(w & 0xFFFF);
    if (befehl != POPUP_OK && befehl != POPUP_ABBRUCH) return FALSE;
    ClipCursor(nullptr);
    if (befehl == POPUP_OK) uebernimm();
    // OK and cancel answer alike: the panel only closes the pop-up.
    antworte(haupt_dialog, WM_OPTIONEN_ZU, 0, true);
    return TRUE;
}
