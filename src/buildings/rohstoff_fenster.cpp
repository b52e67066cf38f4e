// The raw-material site window: building, painting, the number boxes, OK
// and the Enter key.
#include "buildings/rohstoff_fenster.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "gfx/sound_system.h"
#include "gfx/welt_meldungen.h"
#include "landscape/bau_regeln.h"
#include "platform/gdi.h"
#include "platform/listbox.h"

#include <cstdio>
#include <string>

namespace {

// Shows a raw-material site's capacity and stock in a pop-up that holds the cursor. `erzeuge`
// keeps the table index and a picture number; later calls look the building up through that index
// again, so no pointer to it is stored. `OnPaint` lays down background and button, then
// `zeichne_werte` fills the number boxes, which it can also do alone when the figures change. The
// button and the Enter key both arrive in `on_prod_ok`, which frees the cursor and reports the
// closing through `welt_meldungen()`.
GEBAEUDE* gebaeude_bei(int32_t index) { return gebaeude_tabelle != nullptr ? gebaeude_tabelle->hole(index) : nullptr; }

HPALETTE standard_palette() { return reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)); }

// A number box: position and size in the window.
struct KASTEN {
    int32_t x, y, w, h;
};
// Each box has to fit the 64 x 16 scratch strip made in `erzeuge`, because `zeichne_zahl` fills no
// pixels beyond it; the widest here is 46 x 16.
constexpr KASTEN KAPAZITAET_KASTEN = {224, 97, 32, 16};
constexpr KASTEN BESTAND_KASTEN = {232, 114, 24, 16};
constexpr KASTEN WALD_KASTEN = {212, 131, 46, 16};
constexpr int32_t STAHL_ABSTAND = 104;  // the steel works' three products, one below the other

}  // namespace

ROHSTOFF_FENSTER::ROHSTOFF_FENSTER() = default;

ROHSTOFF_FENSTER::~ROHSTOFF_FENSTER() {
    hintergrund.gib_frei();
    knopfbild.gib_frei();
    zahl_puffer.gib_frei();
    knopf.reset();
    DestroyWindow();
}

// The type comes from the map cell at the building's anchor. A mine is told apart by its product,
// so 5..7 become pictures 1..3; the other sites follow by type, the saw mill's 11 giving 4. The
// result 0 also covers an empty table entry, and `erzeuge` relies on that to refuse.
int32_t ROHSTOFF_FENSTER::bild_nummer_fuer(int32_t index) {
    GEBAEUDE* g = gebaeude_bei(index);
    if (g == nullptr || bau_regeln == nullptr) return 0;
    const int32_t t = bau_regeln->hole_gebaeudetyp(g->x, g->y);
    if (t == GEBAEUDETYP_MINE) {
        const int32_t p = g->hole_produkt();
        return (p >= 5 && p <= 7) ? p - 4 : 0;
    }
    return (t >= GEBAEUDETYP_SAEGEWERK && t <= GEBAEUDETYP_STAHLWERK) ? t - 7 : 0;
}

bool ROHSTOFF_FENSTER::zeigt(const GEBAEUDE& g) const {
    const GEBAEUDE* eigenes = gebaeude_bei(gebaeude_index);
    return eigenes != nullptr && eigenes->x == g.x && eigenes->y == g.y;
}

BOOL ROHSTOFF_FENSTER::erzeuge(DWORD, const RECT&, CWnd* eltern, int32_t index) {
    // Only a raw-material site has figures to show; anything else, the
    // table's empty entry included, opens nothing.
    const int32_t nummer = bild_nummer_fuer(index);
    if (nummer == 0 || spiel_daten == nullptr) return FALSE;
    SPIEL_DATEN& sd = *spiel_daten;
    // Both are set before the window exists, since painting needs them to find the building and
    // choose the layout of the boxes.
    gebaeude_index = index;
    bild_nummer = nummer;
    const std::string ordner = sd.pfad(PFAD_DATEN);
    hintergrund.lade(ordner + "\\scr_" + std::to_string(nummer) + ".rwm");
    knopfbild.lade(ordner + "\\scb_" + std::to_string(nummer) + ".rwm");
    if (!hintergrund.geladen() || !knopfbild.geladen()) return FALSE;
    bild_breite = hintergrund.breite;
    bild_hoehe = hintergrund.hoehe();
    zahl_puffer.erzeuge(sd.kacheln, 64, 16);

    // The whole screen is the starting value, handed on to be narrowed to the map's rectangle.
    // With a map from 200 to 1000 and a picture 440 wide, the window starts at 200 + (800 - 440) /
    // 2 = 380.
    RECT karte{0, 0, sd.bildschirm_breite, sd.bildschirm_hoehe};
    welt_meldungen().kartenrechteck(karte);
    fenster_x = karte.left + (karte.right - karte.left - bild_breite) / 2;
    fenster_y = (karte.bottom - karte.top - bild_hoehe) / 2;
    // The border takes one pixel on each side, so two are added to width and height to leave a
    // client area of exactly the picture's size.
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_NOPARENTNOTIFY, nullptr, "", WS_POPUP | WS_CHILD | WS_VISIBLE | WS_BORDER,
                  fenster_x, fenster_y, bild_breite + 2, bild_hoehe + 2,
                  eltern != nullptr ? eltern->GetSafeHwnd() : nullptr))
        return FALSE;

    knopf = std::make_unique<BUTTONS>();
    // The steel works' picture carries three products, the last capacity box starting at 97 + 2 *
    // 104 = 305, so its button sits lower than on the other pictures.
    const int32_t knopf_y = bild_nummer == 6 ? 316 : 111;
    knopf->erzeuge_mit_dc(0x5000000B, RECT{312, knopf_y, 312 + 108, knopf_y + 40}, this, ROHSTOFF_OK, 108, 40, 0, 0, 0,
                          40, &knopfbild.dc, sd.kacheln.fenster_palette);
    if (sound_system != nullptr) sound_system->setze_musik_fort();
    // A new pop-up is the active window and takes the keys, so that Enter
    // reaches it.
    SetFocus();
    return TRUE;
}

void ROHSTOFF_FENSTER::OnPaint() {
    CPaintDC paint(this);
    // Modal by the cursor: it cannot leave the window while it is open.
    RECT r;
    GetWindowRect(&r);
    ClipCursor(&r);
    HPALETTE palette = spiel_daten != nullptr ? spiel_daten->kacheln.fenster_palette : nullptr;
    SelectPalette(paint, palette, FALSE);
    RealizePalette(paint);
    kopiere_rechteck(paint, 0, 0, bild_breite, bild_hoehe, hintergrund.dc, 0, 0);
    SelectPalette(paint, standard_palette(), TRUE);
    zeichne_knoepfe_wieder(*this, RECT{0, 0, bild_breite, bild_hoehe});
    // This comes last because the background copy has just covered the boxes. It opens its own
    // client DC and therefore selects the palette again.
    zeichne_werte();
}

// The number is put together in the scratch strip and reaches the screen in one copy, so the box
// is never seen without its value.
void ROHSTOFF_FENSTER::zeichne_zahl(HDC dc, int32_t x, int32_t y, int32_t w, int32_t h, int32_t wert) {
    if (spiel_daten == nullptr || stamm_daten == nullptr || !zahl_puffer.geladen()) return;
    // The background under the box, copied plainly: a keyed copy would drop
    // the background's own black.
    for (int32_t j = 0; j < h && j < zahl_puffer.hoehe(); ++j)
        for (int32_t i = 0; i < w && i < zahl_puffer.breite; ++i)
            zahl_puffer.pixel[j * zahl_puffer.breite + i] =
                (x + i < hintergrund.breite && y + j < hintergrund.hoehe())
                    ? hintergrund.pixel[(y + j) * hintergrund.breite + x + i]
                    : 0;
    // Large enough for any 32-bit value: -2147483648 needs 11 characters and the terminating zero.
    char text[16];
    std::snprintf(text, sizeof text, "%d", wert);
    zahl_puffer.zeichne_text(text, stamm_daten->zeichenbreiten_1, 0, 0, spiel_daten->schrift_1, 16, 16, 10);
    kopiere_rechteck(dc, x, y, w, h, zahl_puffer.dc, 0, 0);
}

void ROHSTOFF_FENSTER::zeichne_werte() {
    GEBAEUDE* g = gebaeude_bei(gebaeude_index);
    if (g == nullptr || GetSafeHwnd() == nullptr) return;
    CClientDC dc(this);
    if (dc.m_hDC == nullptr) return;
    HPALETTE palette = spiel_daten != nullptr ? spiel_daten->kacheln.fenster_palette : nullptr;
    SelectPalette(dc, palette, FALSE);
    RealizePalette(dc);
    // Only the returned figure is drawn; the fraction delivered in z and n is dropped.
    const auto bestand = [g](int32_t p) {
        int32_t z = 0, n = 1;
        return g->hole_bestand(p, z, n);
    };
    // The steel works are asked for capacity by position 0..2 but for stock by product number
    // 2..4, so the two calls take different arguments for the same row.
    if (bild_nummer == 6) {
        for (int32_t i = 0; i < 3; ++i) {
            const int32_t versatz = i * STAHL_ABSTAND;
            zeichne_zahl(dc, KAPAZITAET_KASTEN.x, KAPAZITAET_KASTEN.y + versatz, KAPAZITAET_KASTEN.w,
                         KAPAZITAET_KASTEN.h, g->hole_kapazitaet(i));
            zeichne_zahl(dc, BESTAND_KASTEN.x, BESTAND_KASTEN.y + versatz, BESTAND_KASTEN.w, BESTAND_KASTEN.h,
                         bestand(2 + i));
        }
    } else {
        zeichne_zahl(dc, KAPAZITAET_KASTEN.x, KAPAZITAET_KASTEN.y, KAPAZITAET_KASTEN.w, KAPAZITAET_KASTEN.h,
                     g->hole_kapazitaet(0));
        zeichne_zahl(dc, BESTAND_KASTEN.x, BESTAND_KASTEN.y, BESTAND_KASTEN.w, BESTAND_KASTEN.h,
                     bestand(g->hole_produkt()));
        // Only the saw mill has a third box. Its figure is counted anew from the map on each draw,
        // so it follows the felling.
        if (bild_nummer == 4)
            zeichne_zahl(dc, WALD_KASTEN.x, WALD_KASTEN.y, WALD_KASTEN.w, WALD_KASTEN.h, g->hole_gesamt());
    }
    // The window's palette is taken out of the DC again before the DC is released at the end of
    // the function.
    SelectPalette(dc, standard_palette(), TRUE);
}

BOOL ROHSTOFF_FENSTER::OnCommand(WPARAM w, LPARAM) {
    // The low word holds the control's number and the high word a notification code, so the mask
    // lets a click and the message from `OnChar` pass alike.
    if ((w & 0xFFFF) != ROHSTOFF_OK) return FALSE;
    on_prod_ok();
    return TRUE;
}

void ROHSTOFF_FENSTER::on_prod_ok() {
    // The clipping set in `OnPaint` applies to the whole desktop, not to this window, so it has to
    // be lifted before the window goes; otherwise the mouse would stay caught in its old
    // rectangle.
    ClipCursor(nullptr);
    welt_meldungen().rohstoff_fenster_zu();
}

void ROHSTOFF_FENSTER::OnChar(UINT zeichen, UINT, UINT) {
    if (zeichen != 13) return;
    // The button is drawn pressed first, as if clicked; the message then takes the same way as a
    // real click.
    if (knopf != nullptr) {
        knopf->gedrueckt = 1;
        knopf->zeichne();
    }
    SendMessage(WM_COMMAND, ROHSTOFF_OK, 0);
}
