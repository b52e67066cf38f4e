// An edge zone of the map view: a small window lining its border that
// scrolls the view while the mouse rests in it.
#pragma once
#include "platform/fenster.h"

#include <cstdint>

constexpr uintptr_t TIMER_SCROLL_START = 1105;  // 100 ms before the first step
constexpr uintptr_t TIMER_SCROLL_TAKT = 1106;   // then a step every 10 ms

// One of the eight zones; it shows its arrow cursor and draws nothing. A
// corner makes its vertical step first, then its horizontal one.
class SCROLL_ZONE : public CWnd {
public:
    // The codes of a hover step (line up or down, left or right); -1 where
    // the zone does not move along that axis.
    SCROLL_ZONE(int ressource, int32_t senkrecht, int32_t waagrecht)
        : ressource_(ressource), senkrecht_(senkrecht), waagrecht_(waagrecht) {}
    ~SCROLL_ZONE() override { DestroyWindow(); }

    // Creates the zone at its place on the screen, owned by the map view; it
    // takes the mouse and lets the map show through.
    void erzeuge(DWORD stil, CWnd* eltern, int32_t x, int32_t y, int32_t breite, int32_t hoehe);
    int ressource() const { return ressource_; }

    // The handlers; public so that the tests drive them directly.
    void OnMouseMove(UINT flags, POINT p) override;
    void OnTimer(uintptr_t id) override;
    void OnRButtonDown(UINT flags, POINT p) override;

    HCURSOR pfeil = nullptr;
    uintptr_t takt_timer = 0;
    uintptr_t start_timer = 0;

protected:
    LRESULT WindowProc(UINT nachricht, WPARAM w, LPARAM l) override;

private:
    // One hover step (line codes with the step count) or page step.
    void schritt(bool seite);
    // The pointer over the game picture and free of a pop-up's hold; and,
    // besides, resting on this zone.
    static bool zeiger_frei();
    bool zeiger_ruht_hier();
    // Both timers stopped, the mouse let go.
    void halte_an();
    int ressource_;
    int32_t senkrecht_, waagrecht_;
};
