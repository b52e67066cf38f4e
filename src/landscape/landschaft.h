// The landscape engine: the one object that changes the terrain. It owns
// the marker, the track network and the construction rules, and offers the
// whole-map services on the cells: the wipe, the redraw marks, the slope
// shapes from the corner heights and the ground classes.
#pragma once
#include <cstdint>

class LANDSCHAFT {
public:
    // Creates the marker, the track network and the construction rules, in
    // that order, then wipes the map.
    LANDSCHAFT();
    // Deletes the three in the same order.
    ~LANDSCHAFT();
    LANDSCHAFT(const LANDSCHAFT&) = delete;
    LANDSCHAFT& operator=(const LANDSCHAFT&) = delete;

    // Every field of every cell 0, except the redraw mark, which is 1; both
    // dirty flags set.
    void loesche_karte();
    void setze_alle_feldchange();
    void loesche_alle_feldchange();

    // Slope shape 0..14 of the cell from its four corner heights.
    int8_t berechne_teile_diff(int32_t x, int32_t y) const;
    void berechne_alle_teile_diff();
    // Slopes of all cells, then the ground class of every cell.
    void klassifiziere_gelaende();
    // Slope and ground class of one cell; nothing outside the map.
    void klassifiziere_feld(int32_t x, int32_t y);
    // Hook of the map view's area tool; it does nothing.
    void bearbeite_bereich(int32_t x0, int32_t y0, int32_t x1, int32_t y1);

    int32_t schritte = 0;
    uint8_t* berge_daten = nullptr;
    void* berge_speicher = nullptr;
    int32_t blockiert = 0;
    int32_t blockiert_x = 0, blockiert_y = 0;
    int32_t senken = 0;
};

// The three slope groups: flat (0), rising (a corner above the north-west
// one, none below) and falling (every other shape).
constexpr bool ist_steigende_hangform(int32_t form) {
    return form == 2 || form == 3 || form == 5 || form == 6 || form == 7 || form == 10 || form == 14;
}
constexpr bool ist_fallende_hangform(int32_t form) { return form != 0 && !ist_steigende_hangform(form); }

extern LANDSCHAFT* landschaft;
