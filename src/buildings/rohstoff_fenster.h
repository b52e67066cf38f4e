// The raw-material site window: a small pop-up with the monthly capacity and
// the stock of one mine, saw mill (with the timber of its forest), chemical
// works or steel works, drawn on a background that carries every label. It
// closes with its button or the Enter key; the control panel owns it.
#pragma once
#include "gfx/puffer_bild.h"
#include "platform/fenster.h"

#include <cstdint>
#include <memory>

class BUTTONS;
class GEBAEUDE;

constexpr UINT ROHSTOFF_OK = 40112;  // the OK button, "prod_ok"

class ROHSTOFF_FENSTER : public CWnd {
public:
    ROHSTOFF_FENSTER();
    ~ROHSTOFF_FENSTER() override;

    // Builds the window for the building at `index` of the building table
    // (style and rectangle are not read). FALSE, with no window made, when
    // the index names no raw-material site.
    BOOL erzeuge(DWORD stil, const RECT& r, CWnd* eltern, int32_t index);
    // Redraws the number boxes from the building's figures.
    void zeichne_werte();
    // Whether the window shows this building (the same anchor).
    bool zeigt(const GEBAEUDE& g) const;
    // Picture 1..6 for a building: gold, silver, diamond mine, saw mill,
    // chemical works, steel works; 0 for anything else.
    static int32_t bild_nummer_fuer(int32_t index);

    int32_t gebaeude_index = 0;
    int32_t fenster_y = 0, fenster_x = 0;
    int32_t bild_nummer = 0;
    int32_t bild_breite = 0, bild_hoehe = 0;
    std::unique_ptr<BUTTONS> knopf;
    PUFFER_BILD hintergrund;
    PUFFER_BILD knopfbild;

protected:
    void OnPaint() override;
    BOOL OnCommand(WPARAM w, LPARAM l) override;
    void OnChar(UINT zeichen, UINT wiederholung, UINT flags) override;

private:
    void on_prod_ok();
    // One box: the background under it, the value in the 16-pixel font.
    void zeichne_zahl(HDC dc, int32_t x, int32_t y, int32_t w, int32_t h, int32_t wert);
    PUFFER_BILD zahl_puffer;  // the scratch strip the boxes are drawn in
};
