// A wagon of a train: half a cell long, one unit of one product, with its
// own position block that follows the vehicle ahead cell by cell, its
// drawing state and its save record.
#pragma once
#include "platform/nicht_kopierbar.h"
#include "platform/vorrat.h"
#include "vehicles/zellen_lage.h"

#include <cstdint>

class DATEI_LESER;
class DATEI_SCHREIBER;

// The wagon is its cell position, which the train copies whole when it
// turns about. A wagon that goes leaves its memory to the next.
class WAGGON : NICHT_KOPIERBAR, public ZUG_LAGE, public AUS_DEM_VORRAT {
public:
    // A wagon on cell (x, y) for cargo slot `platz`; it marks no cell (the
    // train lines it up and marks where it stands). The name is not kept.
    WAGGON(int32_t x, int32_t y, const char* name, int32_t produkt, int32_t platz);
    // Gives back its cell unless it only spans it (inside a tunnel away from
    // a portal, on a bridge away from its ends).
    ~WAGGON();

    int32_t ist_leer() const { return 1 - beladen; }

    static constexpr int32_t SATZ_GROESSE = 109;
    static constexpr int32_t BILD_VERSATZ = 5;  // the screen rectangle in the record
    bool speichere(DATEI_SCHREIBER& datei) const;
    // Reads the record over this wagon and marks its cell when it stands on
    // plain track; false when a read failed or the record is damaged.
    bool lade(DATEI_LESER& datei);
    // Reads and checks one record without building anything; the slot it
    // serves in `platz`, the reason of a refusal in `grund`.
    static bool pruefe_satz(DATEI_LESER& datei, int32_t& platz, const char** grund = nullptr);

    // The wagon's own cell mark (belegt 3) on plain track, and its release.
    // It marks its cell unless it only spans it or stands on a portal or a
    // bridge end (`markiert_feld`).
    bool markiert_feld() const;
    void markiere_feld() const;
    void gib_feld_frei(int32_t fx, int32_t fy) const;
    // Whether the wagon holds a mark on (fx, fy): not while it only spans it.
    bool haelt_feld(int32_t fx, int32_t fy) const;

    // The rest of the position block, laid out as the vehicle's behind the
    // cell position.
    int32_t platz = 0;
    uint8_t block[64] = {};  // the block's bytes nobody reads, carried through the record

    int32_t produkt = -1;
    int32_t beladen = 0;
    uint8_t fuenf_bytes[5] = {};
    int32_t bild_links = -1, bild_rechts = -1, bild_oben = -1, bild_unten = -1;
    int32_t bild_wort = 0;
    int32_t im_tunnel = 0;
    int32_t auf_bruecke = 0;
    int32_t verdeckt = 0;

    // false for a wagon that never took a mark (a record probe): its
    // destructor then gives back nothing.
    bool haelt_marken = true;
};
