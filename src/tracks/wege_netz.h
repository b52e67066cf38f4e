// The track network: roads and rails as a graph of junction nodes. This
// holds the drag-route search with its path list, the piece rules of way
// cells, the terminal query and the way kind chosen for building.
#pragma once
#include "landscape/feld.h"

#include <cstdint>
#include <vector>

// Way kinds, as stored in a cell's `wegtyp`.
constexpr int32_t WEGTYP_STADTSTRASSE = 1;
constexpr int32_t WEGTYP_BUNDESSTRASSE = 2;
constexpr int32_t WEGTYP_ASPHALTSTRASSE = 3;
constexpr int32_t WEGTYP_SCHIENE = 4;
constexpr int32_t WEGTYP_MONORAIL = 5;
constexpr int32_t WEGTYP_SUPRALEITER = 6;

// Directions as exit bits.
constexpr int32_t RICHTUNG_NORD = 1;
constexpr int32_t RICHTUNG_OST = 2;
constexpr int32_t RICHTUNG_SUED = 4;
constexpr int32_t RICHTUNG_WEST = 8;

// The bridge word of a cell with `bruecke` (bytes 8-9): the bridge piece in
// bits 0-3, the bridge's way kind above it. Both read 0 without a bridge.
constexpr int32_t brueckenteil(const FELD& f) {
    return f.lies(feld_bits::bruecke) ? static_cast<int32_t>(f.belegung() & 0xFu) : 0;
}
constexpr int32_t bruecken_wegtyp(const FELD& f) {
    return f.lies(feld_bits::bruecke) ? static_cast<int32_t>((f.belegung() >> 4) & 0x7u) : 0;
}

// One cell of a route in the path list.
struct WEGPUNKT {
    uint8_t x;
    uint8_t y;
    WEGPUNKT* naechster;
};

class WEGE_NETZ {
public:
    // Sizes the path-list pool and the search queue once, so a search
    // per mouse move allocates nothing.
    WEGE_NETZ();
    ~WEGE_NETZ();
    WEGE_NETZ(const WEGE_NETZ&) = delete;
    WEGE_NETZ& operator=(const WEGE_NETZ&) = delete;

    // Drag-route search: 1 and the route in `wegliste` (from the start's
    // neighbour to the target), or 0 and an empty list.
    int32_t suche_strassenweg(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    int32_t suche_schienenweg(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Passability mask of one cell into `wegsuche_feld`.
    void pruefe_strassenfeld(int32_t x, int32_t y);
    void pruefe_schienenfeld(int32_t x, int32_t y);
    // Builds `wegliste` from the target down the wave numbers; 1 when it
    // reached the start.
    int32_t verfolge_wellen_zurueck(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t welle);
    void fuege_wegpunkt_hinzu(int32_t x, int32_t y);
    void loesche_weg();
    // Number of cells in `wegliste`.
    int32_t weglaenge() const;

    // The piece a road or rail on the cell should show, 0..16.
    int32_t berechne_strassenteil(int32_t x, int32_t y) const;
    int32_t berechne_schienenteil(int32_t x, int32_t y) const;
    // 1 when piece a has an exit towards d and piece b the opposite one.
    int32_t pruefe_wegteile_verbunden(int32_t d, int32_t a, int32_t b) const;
    // 0 none, 1 truck terminal, 4 platform line, 5 rail-terminal head line.
    int32_t hole_terminalart(uint8_t x, uint8_t y) const;

    // The panel's way choice n (1..5) selects way kind n + 1.
    void setze_wegtyp(int32_t n);
    void setze_schienentyp(int32_t n);

    // Removes the way on a cell: clears its way fields and marks it for
    // redrawing. The graph comes with the network's own work.
    void reisse_ab_wegteil(int32_t x, int32_t y, int32_t firma);
    // Lays the four track cells of a rail terminal's platform line that
    // holds the cell (x, y), charging company `firma` for new cells.
    void baue_bahnsteiggleis(int32_t x, int32_t y, int32_t firma);
    // Brings the graph up to date from a way cell; nothing until the
    // graph exists.
    void verfolge_kante(int32_t x, int32_t y, int32_t richtung);

    WEGPUNKT* wegliste = nullptr;
    int32_t neu_verbinden = 0;
    uint8_t gewaehlter_wegtyp = WEGTYP_BUNDESSTRASSE;

private:
    int32_t suche_weg(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool schiene);

    // The path list's cells come from this pool; emptying the list hands
    // them all back at once.
    std::vector<WEGPUNKT> wegpunkte;
    int32_t wegpunkte_belegt = 0;
    // The wave queue: each cell of the box enters it at most once.
    std::vector<uint16_t> schlange;
    // The box of the search under way: cells xlo <= x < xhi, ylo <= y < yhi.
    int32_t box_xlo = 0, box_xhi = 0, box_ylo = 0, box_yhi = 0;
};

extern WEGE_NETZ* wege_netz;
