// A rail terminal (types 6..9): a station building of four cells with one
// to four platform rows of four cells beside it. Trains load and unload at
// a platform; the goods pass through the terminal's catchment as at a truck
// terminal, over a window that grows with the platforms. A platform's
// occupancy lives in the ports of the track nodes at its ends.
#pragma once
#include "buildings/lkw_terminal.h"

constexpr int32_t BAHNSTEIGE_HOECHSTENS = 4;

class BAHN_TERMINAL : public TERMINAL {
public:
    // One platform.
    BAHN_TERMINAL(int32_t x = 0, int32_t y = 0, BENENNUNG benennung = BENENNUNG::NACH_STADT);

    static constexpr int32_t SATZ_GROESSE = 39;
    static constexpr int32_t RAND = 5;  // the catchment's margin around building and platforms
    bool lade(DATEI_LESER& datei) override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    static bool pruefe_satz(DATEI_LESER& datei);
    // The record of a terminal of type `typ` anchored at (x, y): besides the
    // record's own checks, every platform it counts must lie on the map.
    static bool pruefe_satz_an(DATEI_LESER& datei, int32_t typ, int32_t x, int32_t y);

    // The platform of the train at (x, y): occupied (non-zero) while a
    // train holds a port at either of its ends.
    int32_t hole_belegung(uint8_t x, uint8_t y) override;
    void belege(uint8_t x, uint8_t y) override;
    void gib_frei(uint8_t x, uint8_t y) override;
    void berechne_einzugsbereich() override;
    int32_t hole_spuranzahl() override { return spuren; }
    // One platform more, paid by the owner at half the price of a terminal
    // and booked as a building purchase and company value.
    void baue_bahnsteig() override;

    // The catchment window x0..x1, y0..y1 (inclusive) for orientation typ.
    static void einzugsfenster(int32_t typ, int32_t x, int32_t y, int32_t spuren, int32_t& x0, int32_t& y0, int32_t& x1,
                               int32_t& y1);

    int32_t spuren = 1;

private:
    // The node ids at the near and far end of the platform holding (cx, cy),
    // and whether its rows run along x.
    bool enden(uint8_t cx, uint8_t cy, int32_t& nah, int32_t& fern, bool& entlang_x) const;
    void setze_anschluesse(uint8_t cx, uint8_t cy, bool belegen);
};
