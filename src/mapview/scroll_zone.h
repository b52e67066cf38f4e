// An edge zone of the map view: a small window lining its border that
// will scroll the view while the mouse rests in it.
#pragma once
#include "platform/fenster.h"

#include <cstdint>

// One of the eight zones; it shows its arrow cursor and draws nothing.
class SCROLL_ZONE : public CWnd {
public:
    explicit SCROLL_ZONE(int ressource) : ressource_(ressource) {}
    ~SCROLL_ZONE() override { DestroyWindow(); }
    const char* klassen_name() const override { return "SCROLL_ZONE"; }

    // Creates the zone at its place on the screen, owned by the map view.
    void erzeuge(DWORD stil, CWnd* eltern, int32_t x, int32_t y, int32_t breite, int32_t hoehe);
    int ressource() const { return ressource_; }

    HCURSOR pfeil = nullptr;
    uint32_t takt_timer = 0;
    uint32_t start_timer = 0;

protected:
    LRESULT WindowProc(UINT nachricht, WPARAM w, LPARAM l) override;

private:
    int ressource_;
};
