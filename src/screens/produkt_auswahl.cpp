// The product picker: groups, product grid, the "none" field, the pick.
#include "screens/produkt_auswahl.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "gfx/bild_kopie.h"
#include "platform/gdi.h"

#include <cstdio>
#include <string>

// Runs a picker window on two copies of one background: sauberes_bild stays as loaded and wipes
// old drawing, while arbeitsbild takes the group rows and product pictures before zeige copies the
// changed part to the window. The owner calls erzeuge, fills the lists after leere, and shows the
// window with zeige_mittig. Clicks end in druecke, which switches the open group or stores the
// pick in gewaehlt and posts a message to the parent. The mouse may be confined to the window
// meanwhile, so a pick and a close without one both release it.
int32_t* PRODUKT_AUSWAHL::rechte_taste_ziel = nullptr;

namespace {
// Right and bottom edges are outside, so a field of zero height takes no click and divisions by
// row or cell size stay below the row and column counts.
bool innen(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }
constexpr int32_t TASTE_ESCAPE = 0x1B;
}  // namespace

PRODUKT_AUSWAHL::~PRODUKT_AUSWAHL() {
    arbeitsbild.gib_frei();
    sauberes_bild.gib_frei();
    produktbilder.gib_frei();
    if (m_hWnd != nullptr) DestroyWindow();
}

void PRODUKT_AUSWAHL::erzeuge(DWORD, POINT, CWnd* eltern, int32_t nummer, HPALETTE palette) {
    auswahl_palette = palette;
    bildnummer = nummer;
    const std::string daten = spiel_daten->pfad(PFAD_DATEN);
    const std::string bild = daten + "\\scp_" + std::to_string(nummer) + ".rwm";
    arbeitsbild.lade(bild, nullptr, 1);
    sauberes_bild.lade(bild, nullptr, 1);
    produktbilder.lade(daten + "\\ps.rwm", nullptr, 1);
    fenster_breite = arbeitsbild.breite;
    fenster_hoehe = arbeitsbild.hoehe();
    // The style lacks the visible bit, so the window stays hidden until zeige_mittig.
    CreateEx(0, nullptr, nullptr, 0xC0000000u, 0, 0, fenster_breite, fenster_hoehe,
             eltern != nullptr ? eltern->GetSafeHwnd() : nullptr);
}

void PRODUKT_AUSWAHL::leere() {
    for (int32_t& n : anzahl_in_gruppe) n = 0;
    anzahl_gruppen = 0;
    offene_gruppe = 0;
    // -2 means nothing picked yet, -1 the "none" field, and 0 or more a product.
    gewaehlt = -2;
    // Drawing and clicking both skip slots holding -1. keine_erlaubt is not reset here.
    for (auto& gruppe : produkte)
        for (int32_t& p : gruppe) p = -1;
    gruppen_feld.bottom = 133;
}

// Rows 0 to anzahl_gruppen - 1 are drawn, so callers must number groups from 0 without gaps or
// repeats. A longer name is cut to 49 characters.
void PRODUKT_AUSWAHL::fuege_gruppe_hinzu(int32_t gruppe, const char* name) {
    if (gruppe < 0 || gruppe >= AUSWAHL_GRUPPEN || anzahl_gruppen >= AUSWAHL_GRUPPEN) return;
    std::snprintf(gruppennamen[gruppe], sizeof gruppennamen[gruppe], "%s", name != nullptr ? name : "");
    anzahl_gruppen += 1;
    // The clickable field grows with the rows: three groups give 133 + 51 = 184.
    gruppen_feld.bottom = 133 + 17 * anzahl_gruppen;
}

void PRODUKT_AUSWAHL::fuege_produkt_hinzu(int32_t gruppe, int32_t produkt) {
    if (gruppe < 0 || gruppe >= AUSWAHL_GRUPPEN || anzahl_in_gruppe[gruppe] >= AUSWAHL_JE_GRUPPE) return;
    // Slots fill row by row: the fifth product gets index 4, the middle of the grid.
    produkte[gruppe][anzahl_in_gruppe[gruppe]] = produkt;
    anzahl_in_gruppe[gruppe] += 1;
}

// If no group holds the product, the open group stays as it was; both areas are redrawn either
// way.
void PRODUKT_AUSWAHL::waehle_gruppe_zu_produkt(int32_t produkt) {
    for (int32_t g = 0; g < AUSWAHL_GRUPPEN; ++g)
        for (int32_t i = 0; i < anzahl_in_gruppe[g]; ++i)
            if (produkte[g][i] == produkt) offene_gruppe = g;
    zeichne_gruppen();
    zeichne_produkte();
}

bool PRODUKT_AUSWAHL::hat_auswahl() const {
    if (keine_erlaubt == 1) return true;
    // Only groups already counted by fuege_gruppe_hinzu are looked at, so products in an unnamed
    // group beyond them do not count.
    for (int32_t g = 0; g < anzahl_gruppen; ++g)
        if (anzahl_in_gruppe[g] > 0) return true;
    return false;
}

void PRODUKT_AUSWAHL::zeige(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (m_hWnd == nullptr || !arbeitsbild.geladen()) return;
    CClientDC dc(this);
    // The palette must be selected and realized before the copy for the picture's colours to map
    // correctly.
    if (auswahl_palette != nullptr) {
        SelectPalette(dc, auswahl_palette, FALSE);
        RealizePalette(dc);
    }
    kopiere_rechteck(dc, x, y, w, h, arbeitsbild.dc, x, y);
    // Takes auswahl_palette out of the device context before that is released.
    SelectPalette(dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), TRUE);
    RealizePalette(dc);
}

namespace {

// The open group's row in the light gold of the screens' list selection
// band, with black text as the lists write on it: the text colour as a
// fill under black letters was too dark to read.
constexpr uint8_t FARBE_OFFENE_GRUPPE = 27;

}  // namespace

void PRODUKT_AUSWAHL::zeichne_gruppen() {
    if (!arbeitsbild.geladen() || !sauberes_bild.geladen()) return;
    const int32_t h = 17 * anzahl_gruppen;
    // Wipes the earlier text and highlight, which would otherwise remain under the new rows.
    BitBlt(arbeitsbild.dc, 8, 133, 96, h, sauberes_bild.dc, 8, 133, SRCCOPY);
    for (int32_t g = 0; g < anzahl_gruppen; ++g) {
        const int32_t y = 133 + 17 * g;
        uint8_t farbe = 10;
        if (g == offene_gruppe) {
            arbeitsbild.fuelle_rechteck(8, y, 96, 17, FARBE_OFFENE_GRUPPE);
            farbe = 0;
        }
        if (stamm_daten != nullptr)
            arbeitsbild.zeichne_text(gruppennamen[g], stamm_daten->zeichenbreiten_1, 12, y, spiel_daten->schrift_1, 16,
                                     16, farbe);
    }
    zeige(8, 133, 96, h);
}

void PRODUKT_AUSWAHL::zeichne_produkte() {
    if (!arbeitsbild.geladen() || !sauberes_bild.geladen()) return;
    BitBlt(arbeitsbild.dc, 108, 42, 192, 270, sauberes_bild.dc, 108, 42, SRCCOPY);
    // An open group out of range falls back to group 0; druecke does the same, so the click
    // matches the picture shown.
    const int32_t g = offene_gruppe >= 0 && offene_gruppe < AUSWAHL_GRUPPEN ? offene_gruppe : 0;
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < 3; ++c) {
            const int32_t p = produkte[g][3 * r + c];
            // The strip holds one 64-pixel column per product number, so product 5 is copied from
            // x = 320.
            if (p >= 0 && produktbilder.geladen())
                BitBlt(arbeitsbild.dc, 108 + 64 * c, 42 + 90 * r, 64, 90, produktbilder.dc, 64 * p, 0, SRCCOPY);
        }
    zeige(108, 42, 192, 270);
}

void PRODUKT_AUSWAHL::OnPaint() {
    CPaintDC dc(this);
    // The sales and production pickers hold the mouse until a pick; one
    // with nothing to pick never does.
    if (bildnummer != 1 && hat_auswahl()) {
        // ClipCursor takes screen coordinates, as GetWindowRect gives them. The confinement lasts
        // until ClipCursor(nullptr), in druecke or schliesse_ohne_wahl.
        RECT r;
        GetWindowRect(&r);
        ClipCursor(&r);
    }
    if (!sauberes_bild.geladen()) return;
    if (auswahl_palette != nullptr) {
        SelectPalette(dc, auswahl_palette, FALSE);
        RealizePalette(dc);
    }
    kopiere_rechteck(dc, 0, 0, fenster_breite, fenster_hoehe, sauberes_bild.dc, 0, 0);
    SelectPalette(dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), TRUE);
    RealizePalette(dc);
    // Resets the working picture first, since the two calls below draw into it and copy their own
    // areas to the window over the background.
    BitBlt(arbeitsbild.dc, 0, 0, fenster_breite, fenster_hoehe, sauberes_bild.dc, 0, 0, SRCCOPY);
    zeichne_gruppen();
    zeichne_produkte();
}

// The three fields do not overlap, so one click acts on at most one of them. The window is not
// hidden here; the parent learns of a pick through the posted message.
void PRODUKT_AUSWAHL::druecke(POINT p, int32_t rechts) {
    if (innen(gruppen_feld, p)) {
        // y = 170 gives 37 / 17 = 2, the third row.
        offene_gruppe = (p.y - 133) / 17;
        zeichne_gruppen();
        zeichne_produkte();
    }
    if (innen(produkt_feld, p)) {
        // Point (200, 150) gives column 92 / 64 = 1 and row 108 / 90 = 1, so slot 4.
        const int32_t c = (p.x - 108) / 64, r = (p.y - 42) / 90;
        const int32_t g = offene_gruppe >= 0 && offene_gruppe < AUSWAHL_GRUPPEN ? offene_gruppe : 0;
        const int32_t produkt = produkte[g][3 * r + c];
        if (produkt >= 0) {
            ClipCursor(nullptr);
            if (rechte_taste_ziel != nullptr) *rechte_taste_ziel = rechts;
            // Posting only queues the message, so gewaehlt is set below before the parent's
            // handler runs on this thread. A direct send would let it read the old value.
            if (CWnd* eltern = GetParent()) eltern->PostMessage(WM_PRODUKT_GEWAEHLT, 0, 0);
            gewaehlt = produkt;
        }
    }
    if (innen(keine_feld, p) && keine_erlaubt == 1) {
        ClipCursor(nullptr);
        if (rechte_taste_ziel != nullptr) *rechte_taste_ziel = rechts;
        if (CWnd* eltern = GetParent()) eltern->PostMessage(WM_PRODUKT_GEWAEHLT, 0, 0);
        // -1 tells the parent that "none" was chosen, unlike the -2 left by leere.
        gewaehlt = -1;
    }
}

void PRODUKT_AUSWAHL::OnLButtonDown(UINT, POINT p) { druecke(p, 0); }

void PRODUKT_AUSWAHL::OnRButtonDown(UINT, POINT p) {
    // Without a hook to record the button, a right click does nothing.
    if (rechte_taste_ziel != nullptr) druecke(p, 1);
}

// Leaves gewaehlt untouched and posts nothing, so the parent gets no message about the close.
void PRODUKT_AUSWAHL::schliesse_ohne_wahl() {
    ClipCursor(nullptr);
    ShowWindow(SW_HIDE);
}

// Escape leaves the picker without a pick and frees the mouse.
void PRODUKT_AUSWAHL::OnKeyDown(UINT taste, UINT, UINT) {
    if (taste == TASTE_ESCAPE) schliesse_ohne_wahl();
}

bool PRODUKT_AUSWAHL::schliesse_bei_escape(UINT taste) {
    // The handle is tested before IsWindowVisible, which needs a window. False leaves the key to
    // the calling screen.
    if (taste != TASTE_ESCAPE || m_hWnd == nullptr || !IsWindowVisible()) return false;
    schliesse_ohne_wahl();
    return true;
}

void PRODUKT_AUSWAHL::zeige_mittig() {
    // Uses the same test as OnPaint, so a picker without choices neither appears nor confines the
    // mouse.
    if (m_hWnd == nullptr || !hat_auswahl()) return;
    CWnd* eltern = GetParent();
    // The screen size stands in when there is no parent window.
    RECT r{0, 0, spiel_daten->bildschirm_breite, spiel_daten->bildschirm_hoehe};
    if (eltern != nullptr) eltern->GetWindowRect(&r);
    const int32_t x = (r.right - fenster_breite) / 2, y = (r.bottom - fenster_hoehe) / 2;
    // SWP_NOSIZE makes the two zero sizes ignored, so the window keeps the picture's size.
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(SW_SHOW);
}
