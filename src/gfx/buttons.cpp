// The push button: its creation, its two images and the mouse handling that
// turns a press and a release inside into one posted command.
#include "gfx/buttons.h"

#include "gfx/bild_kopie.h"
#include "gfx/wing_bild.h"

BUTTONS::BUTTONS() = default;

BUTTONS::~BUTTONS() {
    // A button deleted while pressed must not leave the mouse with a dead window.
    ReleaseCapture();
    DestroyWindow();
}

BOOL BUTTONS::erzeuge(DWORD, const RECT& r, CWnd* eltern, int32_t befehl_, int32_t breite_, int32_t hoehe_,
                      int32_t normal_x_, int32_t normal_y_, int32_t gedrueckt_x_, int32_t gedrueckt_y_,
                      const WING_BILD& bogen) {
    return erzeuge_mit_dc(0, r, eltern, befehl_, breite_, hoehe_, normal_x_, normal_y_, gedrueckt_x_, gedrueckt_y_,
                          &bogen.dc, bogen.fenster_palette);
}

BOOL BUTTONS::erzeuge_mit_dc(DWORD, const RECT& r, CWnd* eltern, int32_t befehl_, int32_t breite_, int32_t hoehe_,
                             int32_t normal_x_, int32_t normal_y_, int32_t gedrueckt_x_, int32_t gedrueckt_y_,
                             const HDC* bogen_dc_zeiger, HPALETTE palette) {
    befehl = befehl_;
    breite = breite_;
    hoehe = hoehe_;
    normal_x = normal_x_;
    normal_y = normal_y_;
    gedrueckt_x = gedrueckt_x_;
    gedrueckt_y = gedrueckt_y_;
    bogen_dc = bogen_dc_zeiger != nullptr ? *bogen_dc_zeiger : nullptr;
    bogen_palette = palette;
    return mache_fenster(r, eltern);
}

BOOL BUTTONS::mache_fenster(const RECT& r, CWnd* eltern) {
    return CreateEx(WS_EX_TOPMOST, nullptr, "BUTTON", WS_CHILD | WS_VISIBLE,
                    RECT{r.left, r.top, r.left + breite, r.top + hoehe}, eltern);
}

void BUTTONS::zeichne_bild(int32_t x, int32_t y) {
    if (m_hWnd == nullptr) return;
    CClientDC dc(this);
    if (dc.m_hDC == nullptr) return;
    SelectPalette(dc, bogen_palette, FALSE);
    RealizePalette(dc);
    SelectPalette(bogen_dc, bogen_palette, FALSE);
    RealizePalette(bogen_dc);
    if (bogen_dc != nullptr) kopiere_rechteck(dc, 0, 0, breite, hoehe, bogen_dc, x, y);
    SelectPalette(dc, reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), TRUE);
    RealizePalette(dc);
}

void BUTTONS::zeichne() {
    if (gedrueckt != 0) zeichne_bild(gedrueckt_x, gedrueckt_y);
    else zeichne_bild(normal_x, normal_y);
}

void BUTTONS::zeichne_neu(int32_t) { zeichne(); }

// The far edge counts as inside: a release one pixel past the last column
// or row still gives the command.
bool BUTTONS::innen(POINT p) const { return p.x >= 0 && p.x <= breite && p.y >= 0 && p.y <= hoehe; }

void BUTTONS::OnLButtonDown(UINT, POINT) {
    SetCapture();
    zeichne_bild(gedrueckt_x, gedrueckt_y);
}

void BUTTONS::OnMouseMove(UINT flags, POINT p) {
    if (flags != MK_LBUTTON) return;
    if (innen(p)) {
        zeichne_bild(gedrueckt_x, gedrueckt_y);
    } else {
        gedrueckt = 0;
        zeichne_bild(normal_x, normal_y);
    }
}

void BUTTONS::OnLButtonUp(UINT, POINT p) {
    if (GetCapture() != m_hWnd || m_hWnd == nullptr) return;
    zeichne_bild(normal_x, normal_y);
    ReleaseCapture();
    // Posted, not sent: the parent may delete this button in its handler,
    // and it runs only after this handler has returned.
    if (innen(p))
        if (CWnd* eltern = GetParent())
            eltern->PostMessage(WM_COMMAND, static_cast<WPARAM>(static_cast<uint32_t>(befehl)), 0);
    gedrueckt = 0;
}

// The second press of a double click neither presses nor captures, so a
// double click gives one command.
void BUTTONS::OnLButtonDblClk(UINT, POINT) {}

void BUTTONS::OnPaint() {
    { CPaintDC dc(this); }
    zeichne();
}

void zeichne_knoepfe_wieder(CWnd& fenster, const RECT& bereich) {
    for (HWND h = GetWindow(fenster.GetSafeHwnd(), GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
        auto* knopf = dynamic_cast<BUTTONS*>(CWnd::FromHandle(h));
        if (knopf == nullptr || !knopf->IsWindowVisible()) continue;
        RECT r;
        knopf->GetWindowRect(&r);
        POINT oben_links{r.left, r.top};
        fenster.ScreenToClient(&oben_links);
        const bool darunter = oben_links.x < bereich.right && oben_links.x + knopf->breite > bereich.left &&
                              oben_links.y < bereich.bottom && oben_links.y + knopf->hoehe > bereich.top;
        if (darunter) knopf->zeichne();
    }
}
