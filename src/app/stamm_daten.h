// The static tables object: the fixed lookup tables of the map view, the
// fonts, the landscape and the shops, the filling of the building, vehicle,
// product and event tables of the game state, and the map graphics.
#pragma once
#include "gfx/blatt_ablage.h"
#include "platform/nicht_kopierbar.h"
#include "platform/typen.h"

#include <cstddef>
#include <cstdint>
#include <string>

// One sprite frame of the vehicle layer: column sx (and top row sy, always 0)
// in the sprite sheet, drawing offset (dx, dy) from the vehicle's path point,
// and size w x h.
struct BILDAUSSCHNITT {
    uint8_t sx;
    uint8_t sy;
    int8_t dx;
    int8_t dy;
    int8_t w;
    int8_t h;
};

constexpr int ANZAHL_SPUREN = 20;
constexpr int ANZAHL_SONDERSPUREN = 8;
constexpr int SPUR_SCHRITTE = 32;
constexpr int ANZAHL_BILDAUSSCHNITTE = 84;

// Holds the game's fixed tables; exactly one exists, reached through
// `stamm_daten`. It needs SPIEL_DATEN to exist when it is built.
class STAMM_DATEN : NICHT_KOPIERBAR {
public:
    STAMM_DATEN();
    ~STAMM_DATEN();

    // Category number of a building type; -1 for any type outside 0..26.
    int32_t hole_gebaeude_kategorie(int32_t typ) const;
    // Class 0..7 of town-house number n.
    static int32_t hole_klasse(int32_t n);

    // Refill the tables of SPIEL_DATEN to their start values.
    void fuelle_gebaeudetypen();
    void fuelle_produkte();
    void fuelle_ereignisse();
    // Tree offsets, forest densities, tree-kind weights and the lottery rows.
    void fuelle_baumtabellen();

    // Map graphics. A sheet that a change of season, view or colours puts
    // out of its holder is laid down until the game ends, and taken up
    // again when a later change asks for its file.
    void lade_kartengrafik();
    void gib_kartengrafik_frei();
    void lade_jahreszeit_grafik();
    // Each rival's company-coloured pictures in its colour; those of a rival
    // out of play are released.
    void lade_gegner_grafik();
    void lade_baeume();
    // The pixels of the tile sheet from the file (a season's sheet, with or
    // without its grid), keeping its colours; the old ones are laid down.
    void lade_kachelpixel(const std::string& pfad);
    // What the sheets laid down take, in bytes.
    size_t abgelegte_bytes() const;

    // Paths 0..7 cross the slope shapes 1..4 (two directions each); paths
    // 8..19 join the cell corners A (47, 8), B (47, 23), C (16, 23), D (16, 8)
    // in the order AB, AC, AD, BA, BC, BD, CA, CB, CD, DA, DB, DC. The vehicle
    // layer reads 8..19 as its straight rows (direction * 3 + variant).
    int8_t spuren[ANZAHL_SPUREN][SPUR_SCHRITTE][2];
    // Frame 12 * block + 3 * heading + form; blocks 0..4 are the sprite
    // groups (trucks and town cars, three train blocks, wagons), blocks 5 and
    // 6 the curve frames (3 * curve + phase). Sheet layout: see the .cpp.
    BILDAUSSCHNITT bildausschnitte[ANZAHL_BILDAUSSCHNITTE];
    // One curve per entry: the straight edge path with a bulge towards the
    // cell's middle (steps 0..7 in, 8..23 along, 24..31 out again).
    int8_t sonderspuren[ANZAHL_SONDERSPUREN][SPUR_SCHRITTE][2];
    uint8_t zeichenbreiten_1[98];  // codes 26..122, entry 97 the icon advance
    uint8_t zeichenbreiten_2[70];  // codes 26..95
    HDC fenster_dc;
    uint8_t strassenteil_nach_maske[16];
    uint8_t wegteil_drehung[4][17];
    uint8_t wegteil_ausgaenge[17];
    int8_t baumart_lose[15][100];  // row (season - 1) * 5 + ground class
    int8_t hangformen[27];         // index 9 dA + 3 dB + dC + 13
    uint8_t hangform_drehung[4][15];
    // Slope shape `form` as the view shows it at rotation 0..3; `sonst` for
    // a code beyond the table.
    int32_t gedrehte_hangform(int32_t rotation, int64_t form, int32_t sonst) const {
        return form >= 0 && form < 15 ? hangform_drehung[rotation][form] : sonst;
    }
    int32_t weltparameter[3][7][5][5];  // [season - 1][stamp group][welt_param 0][welt_param 1]
    int32_t baum_versatz[30][4];        // [2 * shape + variant] = x1, y1, x2, y2
    uint8_t walddichte_innen[3][4];
    uint8_t walddichte_aussen[3][4];
    uint8_t baumart_gewichte[15][11];
    int8_t preisstufe_prozent[11];  // price levels -5..+5
    int8_t werbestufe_prozent[4];

private:
    void fuelle_fahrzeugtypen();
    void fuelle_spuren();
    void fuelle_bildausschnitte();
    void fuelle_sonderspuren();
    // The rivals' sheets into the row of loads; those of a rival out of
    // play are laid down at once.
    void plane_gegner_grafik(BLATT_ABLAGE::REIHE& reihe);

    BLATT_ABLAGE ablage_;
};

extern STAMM_DATEN* stamm_daten;
