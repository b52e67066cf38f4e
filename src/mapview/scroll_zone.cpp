// The edge zones of the map view: their windows, arrow cursors and the
// timed repeat that scrolls the view while the mouse rests in a zone.
#include "mapview/scroll_zone.h"

#include "app/spiel_daten.h"
#include "mapview/spiel_feld.h"
#include "platform/listbox.h"

namespace {
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
}  // namespace

void SCROLL_ZONE::erzeuge(DWORD stil, CWnd* eltern, int32_t x, int32_t y, int32_t breite, int32_t hoehe) {
    CreateEx(WS_EX_TOPMOST | WS_EX_TRANSPARENT | WS_EX_NOPARENTNOTIFY, nullptr, nullptr, stil, x, y, breite, hoehe,
             eltern != nullptr ? eltern->GetSafeHwnd() : nullptr);
    pfeil = LoadCursor(AfxGetResourceHandle(), ressource_);
    if (pfeil == nullptr) pfeil = LoadCursor(nullptr, IDC_ARROW);
}

void SCROLL_ZONE::schritt(bool seite) {
    if (spiel_feld == nullptr) return;
    const uint32_t n = spiel_daten != nullptr ? spiel_daten->Scrollspeed : 1;
    const WPARAM hoch = seite ? 0 : static_cast<WPARAM>(n) << 16;
    if (senkrecht_ >= 0)
        spiel_feld->SendMessage(WM_VSCROLL, hoch | static_cast<WPARAM>(senkrecht_ + (seite ? 2 : 0)), 0);
    if (waagrecht_ >= 0 && spiel_feld != nullptr)
        spiel_feld->SendMessage(WM_HSCROLL, hoch | static_cast<WPARAM>(waagrecht_ + (seite ? 2 : 0)), 0);
}

// A pointer on a bar beside the picture comes at the picture's edge, in
// the zone, and one that a pop-up holds cannot rest here: neither counts.
bool SCROLL_ZONE::zeiger_frei() { return maus_im_bild() && !maus_gehalten(); }

bool SCROLL_ZONE::zeiger_ruht_hier() {
    if (!zeiger_frei()) return false;
    POINT p{0, 0};
    GetCursorPos(&p);
    RECT r;
    GetWindowRect(&r);
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

void SCROLL_ZONE::halte_an() {
    KillTimer(TIMER_SCROLL_START);
    start_timer = 0;
    KillTimer(TIMER_SCROLL_TAKT);
    takt_timer = 0;
    if (GetCapture() == GetSafeHwnd()) ReleaseCapture();
}

void SCROLL_ZONE::OnMouseMove(UINT, POINT p) {
    RECT r;
    GetClientRect(&r);
    const bool drin = p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
    if (drin && zeiger_frei()) {
        if (start_timer == 0) {
            start_timer = SetTimer(TIMER_SCROLL_START, 100);
            SetCapture();
        }
        return;
    }
    // Outside: only while the zone holds the capture.
    halte_an();
}

void SCROLL_ZONE::OnTimer(uintptr_t id) {
    // A captured mouse once reported every move away from the zone; in a
    // window the pointer leaves for the desktop or the close box without
    // one, and a pop-up that takes the mouse pulls it away silently. The
    // view must not move behind either, so each step asks where it is.
    const bool eigener = (takt_timer != 0 && id == takt_timer) || (start_timer != 0 && id == start_timer);
    if (eigener && !zeiger_ruht_hier()) {
        halte_an();
        return;
    }
    if (takt_timer != 0 && id == takt_timer) {
        schritt(false);
        if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
    }
    if (start_timer != 0 && id == start_timer) {
        schritt(false);
        if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
        KillTimer(TIMER_SCROLL_START);
        start_timer = 0;
        takt_timer = SetTimer(TIMER_SCROLL_TAKT, 10);
        SetCapture();
    }
}

void SCROLL_ZONE::OnRButtonDown(UINT, POINT) {
    if (!zeiger_frei()) return;
    schritt(true);
    // In the overview the scroll handler has already drawn and shown the step.
    if (spiel_feld != nullptr && spiel_feld->zoom < 16) spiel_feld->aktualisiere_ansicht();
}

LRESULT SCROLL_ZONE::WindowProc(UINT nachricht, WPARAM w, LPARAM l) {
    if (nachricht == WM_SETCURSOR) {
        SetCursor(pfeil);
        return 0;
    }
    return CWnd::WindowProc(nachricht, w, l);
}
