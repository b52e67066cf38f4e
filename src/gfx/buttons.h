// The push button: a small child window that shows the normal or the pressed
// image of a sprite sheet and posts its command to the parent when a press
// is released over it.
#pragma once
#include "platform/fenster.h"
#include "platform/gdi.h"

#include <cstdint>

class WING_BILD;

// The game's push button. It draws nothing of its own: both images come
// from the sheet its owner loaded, and the sheet, its device context and the
// palette must outlive the button.
class BUTTONS : public CWnd {
public:
    BUTTONS();
    ~BUTTONS() override;

    // The style is not read (callers pass 0x5000000B); of the rectangle only
    // left and top count. Non-zero when the window was made.
    BOOL erzeuge(DWORD stil, const RECT& r, CWnd* eltern, int32_t befehl, int32_t breite, int32_t hoehe,
                 int32_t normal_x, int32_t normal_y, int32_t gedrueckt_x, int32_t gedrueckt_y, const WING_BILD& bogen);
    // The same, with the sheet given as a device context read through the
    // pointer (a PUFFER_BILD's `dc`) and the palette to draw with.
    BOOL erzeuge_mit_dc(DWORD stil, const RECT& r, CWnd* eltern, int32_t befehl, int32_t breite, int32_t hoehe,
                        int32_t normal_x, int32_t normal_y, int32_t gedrueckt_x, int32_t gedrueckt_y,
                        const HDC* bogen_dc_zeiger, HPALETTE palette);

    void zeichne();  // the pressed image while `gedrueckt` is set, else the normal one
    virtual void zeichne_neu(int32_t nicht_gelesen);

    int32_t gedrueckt = 0;  // set by owners that let a key stand for the button
    int32_t befehl = 0;
    HDC bogen_dc = nullptr;
    HPALETTE bogen_palette = nullptr;
    int32_t normal_x = 0, normal_y = 0;
    int32_t breite = 0, hoehe = 0;
    int32_t gedrueckt_x = 0, gedrueckt_y = 0;

protected:
    void OnLButtonDown(UINT flags, POINT p) override;
    void OnMouseMove(UINT flags, POINT p) override;
    void OnLButtonUp(UINT flags, POINT p) override;
    void OnLButtonDblClk(UINT flags, POINT p) override;
    void OnPaint() override;

private:
    BOOL mache_fenster(const RECT& r, CWnd* eltern);
    void zeichne_bild(int32_t x, int32_t y);
    bool innen(POINT p) const;
};

// The one rule for every window with buttons. A button does not clip its
// parent: a picture the parent copies over its own area covers the buttons
// there, and the platform paints again only the buttons in the part it had
// found invalid, never those that a paint of the whole window went over. So
// a window that copies a picture over its area calls this right after: every
// shown button of the window that lies in `bereich` (the window's client
// coordinates) draws itself again.
void zeichne_knoepfe_wieder(CWnd& fenster, const RECT& bereich);
