// The map view window: construction, creation at each screen size, the
// objects it owns, painting, palettes and the cursor per tool.
#include "mapview/spiel_feld.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt_verwaltung.h"
#include "gfx/bild_kopie.h"
#include "gfx/welt_meldungen.h"
#include "mapview/debug_fenster.h"
#include "mapview/scroll_zone.h"
#include "platform/gdi.h"
#include "platform/globaler_besitz.h"
#include "platform/system.h"
#include "vehicles/fahrzeug_liste.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Builds the map view, sets its starting state, paints it and takes it apart again. Construction
// only fills tables and defaults and makes the town manager and building table where none exist;
// erzeuge then creates the window and ends in the start geometry, which erzeuge_ohne_fenster sets
// without a window. OnCreate adds the panel and the scroll zones. Painting copies the finished
// picture from the shared game data in spiel_daten, with its palette selected around the copy.
// Window messages reach the cursor, palette and scroll handlers through WindowProc.
SPIEL_FELD* spiel_feld = nullptr;

namespace {

// Kinds of animated cells: frame size, terrain flag, offset, ticks per frame
// and frame count. Kind 7 belongs to no building and stays empty.
constexpr ANIMATIONS_ART ANIMATIONS_ARTEN[12] = {
    {16, 40, 0, 37, -116, 2, 8}, {88, 76, 1, -18, 19, 2, 8},  {108, 44, 1, -1, 32, 1, 16}, {16, 32, 1, -12, 22, 2, 8},
    {112, 48, 1, 16, 22, 1, 16}, {36, 52, 1, -42, 27, 1, 16}, {88, 48, 1, 15, 26, 2, 8},   {0, 0, 0, 0, 0, 0, 0},
    {88, 44, 1, -10, 3, 1, 16},  {60, 40, 1, 8, 5, 1, 16},    {108, 48, 1, -34, 0, 1, 16}, {148, 92, 1, -48, 0, 1, 16},
};

// The bridge sheet's frame for each bridge part 1..12 per view rotation.
constexpr int16_t BRUECKEN_SPALTEN[4][12] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    {4, 5, 6, 7, 1, 0, 3, 2, 10, 11, 8, 9},
    {1, 0, 3, 2, 5, 4, 7, 6, 8, 9, 10, 11},
    {5, 4, 7, 6, 0, 1, 2, 3, 10, 11, 8, 9},
};

// Right, bottom and left corner of a tile below its top edge, by slope shape.
constexpr int32_t ECKHOEHEN[15][3] = {
    {16, 30, 16}, {16, 38, 24}, {8, 22, 16}, {16, 22, 8},  {24, 38, 16}, {8, 30, 16},  {16, 22, 16}, {16, 30, 8},
    {24, 38, 24}, {16, 30, 24}, {8, 22, 8},  {24, 30, 16}, {16, 38, 16}, {24, 30, 24}, {8, 30, 8},
};

// A cursor picture of 32 x 32 pixels: 0 transparent, 1 black, 2 white.
struct ZEIGER_BILD {
    // Row by row, pixel (x, y) at y * 32 + x; all start at 0, so what no line touches stays
    // transparent.
    uint8_t p[32 * 32] = {};
    // Points outside the picture are dropped, so the rim of a line near the border needs no check
    // of its own.
    void punkt(int x, int y, uint8_t f) {
        if (x >= 0 && x < 32 && y >= 0 && y < 32) p[y * 32 + x] = f;
    }
    // A white line with a black rim, so it shows on every ground.
    void linie(int x0, int y0, int x1, int y1) {
        // One step per pixel of the longer direction leaves no gaps: from (15, 2) to (9, 8) n is
        // 6, giving seven points that each move one left and one down. A single point gives n = 0,
        // which the divisions below must avoid.
        const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        // The rim pass runs first, so that the white pass can cover the black that the rim left
        // along the line's own middle.
        for (int rand = 1; rand >= 0; --rand)
            for (int i = 0; i <= n; ++i) {
                const int x = n == 0 ? x0 : x0 + (x1 - x0) * i / n;
                const int y = n == 0 ? y0 : y0 + (y1 - y0) * i / n;
                // White pixels of earlier lines are spared, or the rim of a crossing line would
                // cut them. The clamp only keeps this read inside the array; punkt still discards
                // the point itself when it lies outside.
                if (rand)
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (p[(std::clamp(y + dy, 0, 31)) * 32 + std::clamp(x + dx, 0, 31)] != 2)
                                punkt(x + dx, y + dy, 1);
                if (!rand) punkt(x, y, 2);
            }
    }
};

// All lines go into one picture in list order, and hx and hy are handed on unchanged. For the
// magnifier they are (10, 10), the middle of its square from 4 to 16.
void registriere(int ressource, int hx, int hy, std::initializer_list<std::array<int, 4>> linien) {
    ZEIGER_BILD b;
    for (const auto& l : linien) b.linie(l[0], l[1], l[2], l[3]);
    registriere_mauszeiger(ressource, hx, hy, b.p);
}

}  // namespace

const BILDSCHIRM_MASSE& bildschirm_masse(int32_t bildschirm_hoehe) {
    for (const BILDSCHIRM_MASSE& m : BILDSCHIRM_TABELLE)
        if (m.bildschirm_hoehe == bildschirm_hoehe) return m;
    // The first row has to stay the one for 768. A height of 1024, for example, gets its left edge
    // 162 and its ranges 123 and 220, while erzeuge still makes the window 1024 high.
    return BILDSCHIRM_TABELLE[0];
}

void SPIEL_FELD::registriere_mauszeiger_bilder() {
    // Shared by all views, so a second view constructed later registers nothing again.
    static bool registriert = false;
    if (registriert) return;
    registriert = true;
    // Raise and lower: a double arrow up and down.
    registriere(MAUSZEIGER_HEBEN_SENKEN, 15, 15,
                {{15, 2, 15, 29}, {15, 2, 9, 8}, {15, 2, 21, 8}, {15, 29, 9, 23}, {15, 29, 21, 23}});
    // Zoom: a magnifier.
    registriere(MAUSZEIGER_ZOOM, 10, 10,
                {{4, 4, 16, 4}, {16, 4, 16, 16}, {16, 16, 4, 16}, {4, 16, 4, 4}, {16, 16, 28, 28}});
    // Info: an i.
    registriere(MAUSZEIGER_INFO, 15, 4, {{15, 4, 15, 6}, {15, 11, 15, 27}, {11, 27, 19, 27}, {12, 11, 15, 11}});
    // Demolish: a cross.
    registriere(MAUSZEIGER_ABREISSEN, 15, 15, {{4, 4, 26, 26}, {26, 4, 4, 26}});
    // Place a building: a house.
    registriere(MAUSZEIGER_GEBAEUDE, 15, 28,
                {{4, 14, 15, 3}, {15, 3, 26, 14}, {6, 14, 6, 28}, {24, 14, 24, 28}, {6, 28, 24, 28}});
    // Ways: a cross-hair with a track.
    registriere(MAUSZEIGER_WEG, 15, 15, {{15, 2, 15, 28}, {2, 15, 28, 15}, {8, 8, 22, 22}});
    // Pointer: an arrow.
    registriere(MAUSZEIGER_ZEIGER, 2, 2,
                {{2, 2, 2, 22}, {2, 2, 16, 16}, {2, 22, 8, 16}, {8, 16, 16, 16}, {6, 17, 12, 28}});
}

SPIEL_FELD::SPIEL_FELD() {
    // A game's towns and buildings live as long as its map view. A test that
    // set up its own before constructing a view keeps them, and they stay its own.
    if (stadt_verwaltung == nullptr)
        besitze_global(eigene_stadt_verwaltung_, stadt_verwaltung, std::make_unique<STADT_VERWALTUNG>());
    // Tested apart from the town manager: a view may own one of the two and have found the other.
    if (gebaeude_tabelle == nullptr)
        besitze_global(eigene_gebaeude_tabelle_, gebaeude_tabelle, std::make_unique<GEBAEUDE_TABELLE>());
    animations_takt = tunnelmodus = bild_bereit = brueckenmodus = bahnsteigmodus = 0;
    einblendungen = nullptr;
    animationen = nullptr;
    markierung_sichtbar = 1;
    maus_zeit = timeGetTime();
    maus_wartet = 0;
    ziehstart_x = ziehstart_y = -1;
    // Five points an outline: the 1,000 counts together cover the 5,000 points of one colour.
    for (int32_t& n : punkt_zahlen) n = 5;
    std::memset(einblendungs_punkte, 0, sizeof einblendungs_punkte);
    // The sizes come from the members, so each table above must keep the shape of the member it
    // fills.
    std::memcpy(eckhoehen, ECKHOEHEN, sizeof eckhoehen);
    std::memcpy(bruecken_spalten, BRUECKEN_SPALTEN, sizeof bruecken_spalten);
    std::memcpy(animations_arten, ANIMATIONS_ARTEN, sizeof animations_arten);
    registriere_mauszeiger_bilder();
}

SPIEL_FELD::~SPIEL_FELD() {
    // The order matters from here on: overlays, animated cells and vehicles go while the town
    // manager and the building table still exist.
    loesche_einblendungen();
    loesche_animationen();
    // Every vehicle of the game goes with its map.
    loesche_alle_fahrzeuge();
    // Each zone destroys its window in its destructor, so the zones go before the map window that
    // was given to them as parent.
    for (std::unique_ptr<SCROLL_ZONE>* z : {&rand_oben, &rand_unten, &rand_links, &rand_rechts, &ecke_oben_links,
                                            &ecke_oben_rechts, &ecke_unten_links, &ecke_unten_rechts})
        z->reset();
    gib_global_frei(eigene_stadt_verwaltung_, stadt_verwaltung);
    // The panel came from welt_meldungen and goes back there instead of being deleted here. The
    // pointer stays null when this view made none.
    if (eigenes_panel_ != nullptr) {
        welt_meldungen().panel_loeschen(eigenes_panel_);
        eigenes_panel_ = nullptr;
    }
    gib_global_frei(eigene_gebaeude_tabelle_, gebaeude_tabelle);
    debug_fenster.reset();
    DestroyWindow();
}

LRESULT SPIEL_FELD::on_nachricht(WPARAM, LPARAM) { return 0; }

// Needs spiel_daten; both callers return early without it.
void SPIEL_FELD::setze_startgeometrie() {
    SPIEL_DATEN& sd = *spiel_daten;
    const BILDSCHIRM_MASSE& m = bildschirm_masse(sd.bildschirm_hoehe);
    mauszeiger = LoadCursor(nullptr, IDC_ARROW);
    bereich_v = m.bereich_v;
    bereich_u = m.bereich_u;
    ausdehnung_x = m.ausdehnung_x;
    ausdehnung_y = m.ausdehnung_y;
    mitte_versatz = m.mitte_versatz;
    // The horizontal range is symmetric, so position 0 is its middle: -123 to 123 for every row of
    // the table.
    setze_bereich_waagrecht(-bereich_u, bereich_u);
    setze_position_waagrecht(0.0);
    // The vertical axis starts at its bound of -12, for instance in the range -12 to 220 at height
    // 768. The origin set below repeats both positions, and the two must agree.
    setze_bereich_senkrecht(-12.0, bereich_v);
    setze_position_senkrecht(-12.0);
    debug_fenster.reset();
    ziehstart_x = ziehstart_y = -1;
    sd.rotation = 0;
    ursprung_u = 0.0;
    ursprung_v = -12.0;
    // Cells count from 0, so -1 stands for no cell picked yet.
    feld_x = feld_y = altes_feld_x = altes_feld_y = -1;
    zoom = 1;
    werkzeug = WERKZEUG_ZEIGER;
    sd.gelaende_geaendert = 1;
    sd.objekte_geaendert = 1;
    melde_neuaufbau();
    erzeugt_ = 1;
    // A layer buffer that was never made (no map graphics) stays empty.
    const int32_t w = sd.puffer_breite, h = sd.puffer_hoehe;
    sd.gelaende_puffer.fuelle_rechteck(0, 0, w, h, 0);
    sd.objekt_puffer_b.fuelle_rechteck(0, 0, w, h, 0);
}

void SPIEL_FELD::erzeuge(DWORD, const RECT&, CWnd* eltern) {
    if (spiel_daten == nullptr) return;
    const SPIEL_DATEN& sd = *spiel_daten;
    // Only the window's corner is read from the row here. The width is what the panel leaves: 1024
    // - 162 = 862 on a screen 1024 wide, the same as the table's figure for height 768.
    const BILDSCHIRM_MASSE& m = bildschirm_masse(sd.bildschirm_hoehe);
    // The window sits right of the panel and is as high as the screen.
    CreateEx(WS_EX_TOPMOST, nullptr, nullptr, WS_POPUP | WS_CHILD | WS_VISIBLE | WS_BORDER, m.fenster_x, m.fenster_y,
             sd.bildschirm_breite - m.fenster_x, sd.bildschirm_hoehe,
             eltern != nullptr ? eltern->GetSafeHwnd() : nullptr);
    // Comes after the window call, so during a first creation ist_erzeugt still answers 0.
    setze_startgeometrie();
}

void SPIEL_FELD::erzeuge_ohne_fenster() {
    if (spiel_daten == nullptr) return;
    setze_startgeometrie();
}

int SPIEL_FELD::OnCreate(CREATESTRUCT* cs) {
    // Returning -1 makes Windows give up the creation, and nothing has been made yet at this
    // point.
    if (CWnd::OnCreate(cs) == -1) return -1;
    const SPIEL_DATEN& sd = *spiel_daten;
    eigenes_panel_ = welt_meldungen().panel_erzeugen();
    const int32_t L = sd.bildschirm_links, T = sd.bildschirm_oben;
    const int32_t W = sd.bildschirm_breite, H = sd.bildschirm_hoehe;
    // Each zone: its arrow, then its vertical and horizontal line codes.
    rand_oben = std::make_unique<SCROLL_ZONE>(153, 0, -1);
    // Code 0 is a line up or left and 1 a line down or right, as in SB_LINEUP and SB_LINEDOWN. The
    // bottom edge thus gets 1 and, having no horizontal movement, -1.
    rand_unten = std::make_unique<SCROLL_ZONE>(152, 1, -1);
    rand_rechts = std::make_unique<SCROLL_ZONE>(154, -1, 1);
    rand_links = std::make_unique<SCROLL_ZONE>(151, -1, 0);
    ecke_oben_links = std::make_unique<SCROLL_ZONE>(155, 0, 0);
    ecke_oben_rechts = std::make_unique<SCROLL_ZONE>(156, 0, 1);
    ecke_unten_rechts = std::make_unique<SCROLL_ZONE>(158, 1, 1);
    ecke_unten_links = std::make_unique<SCROLL_ZONE>(157, 1, 0);
    const DWORD stil = WS_POPUP | WS_CHILD | WS_VISIBLE;
    // The view begins 162 pixels from the left, right of the panel, and the corners take 20 x 20
    // pixels each, so that edges and corners meet without overlapping. With W = 1024 this edge
    // starts at 182 and is 822 wide, ending where the right corner begins, at 1004. The side edges
    // lose 20 rows at each end in the same way.
    rand_oben->erzeuge(stil, this, L + 182, T, W - 202, 20);
    rand_unten->erzeuge(stil, this, L + 182, T + H - 20, W - 202, 20);
    rand_links->erzeuge(stil, this, L + 162, T + 20, 20, H - 40);
    rand_rechts->erzeuge(stil, this, L + W - 20, T + 20, 20, H - 40);
    ecke_oben_rechts->erzeuge(stil, this, L + W - 20, T, 20, 20);
    ecke_oben_links->erzeuge(stil, this, L + 162, T, 20, 20);
    ecke_unten_rechts->erzeuge(stil, this, L + W - 20, T + H - 20, 20, 20);
    ecke_unten_links->erzeuge(stil, this, L + 162, T + H - 20, 20, 20);
    // The panel places itself at the screen's left edge.
    if (eigenes_panel_ != nullptr) {
        // The width of 162 must match fenster_x in the screen table and the left offset of the
        // zones above.
        eigenes_panel_->CreateEx(0, nullptr, nullptr, WS_POPUP | WS_CHILD | WS_VISIBLE | WS_BORDER, L, T, 162, H,
                                 m_hWnd);
        // Paints the panel at once instead of waiting for its paint message to come up in the
        // queue.
        eigenes_panel_->UpdateWindow();
    }
    return 0;
}

LRESULT SPIEL_FELD::WindowProc(UINT nachricht, WPARAM w, LPARAM l) {
    switch (nachricht) {
        case WM_SETCURSOR: return OnSetCursor();
        // For this message w carries the window that changed the palette, which the handler
        // compares with itself.
        case WM_PALETTECHANGED_KARTE: OnPaletteChanged(CWnd::FromHandle(reinterpret_cast<HWND>(w))); return 0;
        case WM_HSCROLL_KARTE:
            // The low word is the scroll code and the high word a step count, not a thumb
            // position: 0x00030001 means code 1 with 3 steps.
            OnHScroll(static_cast<UINT>(w & 0xFFFF), static_cast<UINT>((w >> 16) & 0xFFFF));
            return 0;
        case WM_VSCROLL_KARTE:
            OnVScroll(static_cast<UINT>(w & 0xFFFF), static_cast<UINT>((w >> 16) & 0xFFFF));
            return 0;
        default: return CWnd::WindowProc(nachricht, w, l);
    }
}

void SPIEL_FELD::waehle_palette(HDC fenster_dc) {
    SPIEL_DATEN& sd = *spiel_daten;
    // Selecting alone does not map the colours; RealizePalette must follow on the same DC.
    if (sd.kacheln.fenster_palette != nullptr && fenster_dc != nullptr) {
        sd.alte_palette = static_cast<uint32_t>(
            reinterpret_cast<uintptr_t>(SelectPalette(fenster_dc, sd.kacheln.fenster_palette, FALSE)));
        sd.palette_realisiert = RealizePalette(fenster_dc);
    }
    // Independent of the window's DC, so the picture buffer gets its palette even when fenster_dc
    // is null.
    if (sd.kacheln.dc_palette != nullptr && sd.bild_puffer.dc != nullptr) {
        sd.alte_palette = static_cast<uint32_t>(
            reinterpret_cast<uintptr_t>(SelectPalette(sd.bild_puffer.dc, sd.kacheln.dc_palette, FALSE)));
        sd.palette_realisiert = RealizePalette(sd.bild_puffer.dc);
    }
}

void SPIEL_FELD::stelle_palette_zurueck(HDC fenster_dc) {
    if (fenster_dc == nullptr) return;
    // Selects the stock palette, not the handle kept in alte_palette, so that the game's palette
    // is no longer held by this DC. The picture buffer's DC keeps its own.
    SelectPalette(fenster_dc, reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), TRUE);
    RealizePalette(fenster_dc);
}

void SPIEL_FELD::kopiere_ins_fenster(HDC dc, int32_t x, int32_t y, int32_t w, int32_t h) {
    const SPIEL_DATEN& sd = *spiel_daten;
    if (dc == nullptr || sd.bild_puffer.dc == nullptr) return;
    // Source and target use the same coordinates: a pixel of the picture lies at the same client
    // point of the window.
    kopiere_rechteck(dc, x, y, w, h, sd.bild_puffer.dc, x, y);
}

void SPIEL_FELD::OnPaint() {
    // Constructed before the check below, because it validates the window's paint region;
    // otherwise Windows would keep sending paint messages.
    CPaintDC dc(this);
    if (spiel_daten == nullptr) return;
    waehle_palette(dc);
    // Covers the whole buffer, whatever part was invalid. It is a local variable because
    // erneuere_rechteck takes the rectangle by reference.
    RECT r{0, 0, spiel_daten->puffer_breite, spiel_daten->puffer_hoehe};
    erneuere_rechteck(r);
    stelle_palette_zurueck(dc);
}

void SPIEL_FELD::OnPaletteChanged(CWnd* ausloeser) {
    // Realizing a palette can itself send this message, so the view must not answer its own
    // change. A view without a window has no DC to work on.
    if (ausloeser == this || spiel_daten == nullptr || m_hWnd == nullptr) return;
    CClientDC dc(this);
    waehle_palette(dc);
    stelle_palette_zurueck(dc);
}

HCURSOR SPIEL_FELD::waehle_mauszeiger() {
    // 0 stands for the system arrow, which tools without a case below also get.
    int ressource = 0;
    switch (werkzeug) {
        case WERKZEUG_HEBEN_SENKEN: ressource = MAUSZEIGER_HEBEN_SENKEN; break;
        case WERKZEUG_ABREISSEN: ressource = MAUSZEIGER_ABREISSEN; break;
        case WERKZEUG_SCHIENE:
        case WERKZEUG_STRASSE:
        case WERKZEUG_BAHNSTEIG: ressource = MAUSZEIGER_WEG; break;
        case WERKZEUG_GEBAEUDE: ressource = MAUSZEIGER_GEBAEUDE; break;
        case WERKZEUG_INFO: ressource = MAUSZEIGER_INFO; break;
        case WERKZEUG_ZOOM: ressource = MAUSZEIGER_ZOOM; break;
        case WERKZEUG_ZEIGER:
            // In the editor the pointer tool keeps the system arrow; without game data it gets the
            // program's own.
            if (spiel_daten == nullptr || spiel_daten->spielmodus != MODUS_EDITOR) ressource = MAUSZEIGER_ZEIGER;
            break;
        default: break;
    }
    mauszeiger = ressource != 0 ? LoadCursor(AfxGetResourceHandle(), ressource) : LoadCursor(nullptr, IDC_ARROW);
    return mauszeiger;
}

BOOL SPIEL_FELD::OnSetCursor() {
    // waehle_mauszeiger only stores and returns the handle; the visible pointer changes here.
    SetCursor(waehle_mauszeiger());
    return 0;
}

int32_t SPIEL_FELD::reihe_ein(int32_t links, int32_t oben, int32_t rechts, int32_t unten, int32_t wert_1,
                              int32_t wert_2, int32_t wert_3, int32_t wert_4, int32_t wert_5, int32_t wert_6,
                              int32_t bild_nr, int32_t klasse, uint8_t kennung, int32_t ebene) {
    // The buffer size is read afresh for each job and passed along with it, as 0 by 0 when there
    // is no game data.
    const int32_t breite = spiel_daten != nullptr ? spiel_daten->puffer_breite : 0;
    const int32_t hoehe = spiel_daten != nullptr ? spiel_daten->puffer_hoehe : 0;
    return zeichen_puffer.reihe_ein(links, oben, rechts, unten, wert_1, wert_2, wert_3, wert_4, wert_5, wert_6, bild_nr,
                                    klasse, kennung, ebene, breite, hoehe);
}
