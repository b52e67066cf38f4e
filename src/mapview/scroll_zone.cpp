// The edge zones of the map view: their windows and arrow cursors.
#include "mapview/scroll_zone.h"

void SCROLL_ZONE::erzeuge(DWORD stil, CWnd* eltern, int32_t x, int32_t y, int32_t breite, int32_t hoehe) {
    CreateEx(WS_EX_TOPMOST, nullptr, nullptr, stil, x, y, breite, hoehe,
             eltern != nullptr ? eltern->GetSafeHwnd() : nullptr);
    pfeil = LoadCursor(AfxGetResourceHandle(), ressource_);
    if (pfeil == nullptr) pfeil = LoadCursor(nullptr, IDC_ARROW);
}

LRESULT SCROLL_ZONE::WindowProc(UINT nachricht, WPARAM w, LPARAM l) {
    if (nachricht == WM_SETCURSOR) {
        SetCursor(pfeil);
        return 0;
    }
    return CWnd::WindowProc(nachricht, w, l);
}
