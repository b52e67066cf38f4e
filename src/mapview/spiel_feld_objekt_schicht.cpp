// The object layer of the map view: buildings, town houses, trees, tunnel
// arches and bridges of every visible cell, drawn into the two object
// buffers within the clip rectangle, then the labels and the animation
// frames.
#include "mapview/spiel_feld.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"

namespace {

// Each tree picture takes 44 x 72 pixels in its sheet: tree n starts at column 44 * (n - 1), and a
// month's row starts at 72 * month.
constexpr int32_t BAUM_BREITE = 44;
constexpr int32_t BAUM_HOEHE = 72;
constexpr int32_t BAUM_ZEILEN = 30;       // rows of the tree offsets: 2 x 15 slope shapes
constexpr int32_t HAUS_BILDER = 53;       // town-house pictures 1..53
constexpr int32_t HAUS_BILD_ERSTES = 33;  // picture index of house s is s + 33

// The part of a building picture a cell of its footprint draws, from the
// cell's place (i, j) in a footprint of w x d in the view rotation.
struct GEBAEUDE_AUSSCHNITT {
    int32_t spalte;   // c': the picture column, in half tiles
    // The picture row that falls on the tile top of a cell with tiefe 0; each step of tiefe moves
    // it by 16 rows, upward when tiefe is negative.
    int32_t versatz;  // T
    int32_t tiefe;    // m
    // Set for cells on the footprint's rear edges. They also draw everything that towers above
    // their tile; the others draw just their 32 rows.
    bool hinterkante;
};

// In each rotation the frontmost cell ends on the picture's last row. For a 2 x 2 footprint with H
// = 100 in rotation 0, versatz is 36: cell (0, 0) takes column 1 at row 36, cell (1, 1) column 1
// at row 68, which is H - 32. Expects i and j inside the footprint, or the column may turn
// negative.
GEBAEUDE_AUSSCHNITT allgemeiner_ausschnitt(int32_t rotation, int32_t i, int32_t j, int32_t w, int32_t d, int32_t H) {
    switch (rotation) {
        case 0: return {i - j + d - 1, H - 16 * (w + d), i + j, i == 0 || j == 0};
        case 1: return {(w - 1 - i) + (d - 1 - j), H - 16 * (w + 1), i - j, i == 0 || j == d - 1};
        case 2: return {w - 1 - i + j, H - 32, -(i + j), i == w - 1 || j == d - 1};
        default: return {i + j, H - 16 * (d + 1), j - i, i == w - 1 || j == 0};
    }
}

// Rail terminals: n counts the cells along the terminal's row of four.
GEBAEUDE_AUSSCHNITT terminal_ausschnitt(int32_t rotation, bool laengs_x, int32_t n, int32_t H) {
    // These are the values allgemeiner_ausschnitt gives for a footprint of 4 x 1 along x or 1 x 4
    // along y. In a row one cell deep every cell is a rear edge, so the flag is always set.
    if (laengs_x) {
        switch (rotation) {
            case 0: return {n, H - 80, n, true};
            case 1: return {3 - n, H - 80, n, true};
            case 2: return {3 - n, H - 32, -n, true};
            default: return {n, H - 32, -n, true};
        }
    }
    switch (rotation) {
        case 0: return {3 - n, H - 80, n, true};
        case 1: return {3 - n, H - 32, -n, true};
        case 2: return {n, H - 32, -n, true};
        default: return {n, H - 80, n, true};
    }
}

// The clip rectangle every picture of a cell is cut to: the whole buffer in
// the object pass, the strip in the strip redraw.
struct KLIPP {
    int32_t links, rechts, oben, unten;
};

void kopiere(PUFFER_BILD& ziel, const PIXEL_BLOCK& bild, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w,
             int32_t h, int32_t z, const KLIPP& k) {
    ziel.kopiere_aus_block_begrenzt(bild, dx, dy, sx, sy, w, h, 0, z, k.links, k.rechts, k.oben, k.unten);
}

void zeichne_ausschnitt(PUFFER_BILD& ziel, const PIXEL_BLOCK& bild, const GEBAEUDE_AUSSCHNITT& a, int32_t px,
                        int32_t py, int32_t z, const KLIPP& k) {
    if (a.spalte < 0) return;
    if (a.hinterkante) {
        // From the picture's top down to the lower end of this cell's tile. Raising the target by
        // versatz + 16 * tiefe puts that picture row back on py, so the rear strips join the
        // 32-row pieces of the cells in front. With versatz 36 and tiefe 1, 84 rows are copied and
        // row 52 lands on py.
        const int32_t h = a.versatz + 16 * a.tiefe + 32;
        if (h <= 0) return;
        kopiere(ziel, bild, px, py - durch_zoom(a.versatz, z) - durch_zoom(16 * a.tiefe, z), 32 * a.spalte, 0, 64, h, z,
                k);
    } else {
        kopiere(ziel, bild, px, py, 32 * a.spalte, a.versatz + 16 * a.tiefe, 64, 32, z, k);
    }
}

}  // namespace

// Rebuilds both object buffers from nothing. Needs spiel_daten and stamm_daten to be set, as the
// cells read both without a check.
void SPIEL_FELD::zeichne_objekte() {
    SPIEL_DATEN& sd = *spiel_daten;
    zeichen_puffer.leere();
    // zeichne_objektfeld takes its clip from the members, so bounds left by a strip redraw would
    // cut this full pass.
    klippe_auf_ganzes_bild();

    sd.objekt_puffer_b.fuelle_rechteck(0, 0, sd.puffer_breite, sd.puffer_hoehe, 0);
    sd.objekt_puffer_a.fuelle_rechteck(0, 0, sd.puffer_breite, sd.puffer_hoehe, 0);

    // The walk reaches a cell after those behind it, so nearer pictures cover farther ones.
    // Objects sit one pixel above the walk's tile position.
    laufe_sichtbare_felder([&](int32_t x, int32_t y, int32_t px, int32_t py) { zeichne_objektfeld(x, y, px, py - 1); });

    if (zoom != 16) {
        reihe_beschriftungen_ein();
        entscheide_beschriftungen();
        zeichne_beschriftungen();
    }
    zeichen_puffer.leere();
    if ((sd.rotation & 3) == 0) zeichne_animationen_ins_gelaende();

    // Clears the mark on the whole map, not just on the cells the walk visited.
    for (FELD& f : sd.karte) f.setze(feld_bits::heben_senken, 0);
}

void SPIEL_FELD::zeichne_objektfeld(int32_t x, int32_t y, int32_t px, int32_t py) {
    SPIEL_DATEN& sd = *spiel_daten;
    const STAMM_DATEN& st = *stamm_daten;
    const int32_t rotation = sd.rotation & 3;
    const int32_t z = zoom;
    PUFFER_BILD& ziel = sd.objekt_puffer_b;
    const FELD& f = sd.karte[feld_index(x, y)];
    const uint32_t form = f.lies(feld_bits::teile_diff);
    // The slope shape as seen in the current rotation. The range checks on k below keep a negative
    // shape from choosing a sheet column or an offset row.
    const int32_t k = st.gedrehte_hangform(rotation, form, -1);
    const bool baum = f.lies(feld_bits::baum) != 0;
    const bool bruecke = f.lies(feld_bits::bruecke) != 0;
    const KLIPP klipp{clip_links, clip_rechts, clip_oben, clip_unten};

    if (f.lies(feld_bits::gebaeude) && !baum && !bruecke && f.geb_num() > 0) zeichne_gebaeudefeld(x, y, px, py);

    const uint32_t s = f.stadtb();
    if (f.lies(feld_bits::stadtnum) > 0 && !f.lies(feld_bits::gebaeude) && !baum && !bruecke && s > 0 && k >= 0) {
        const int32_t hang = (k == 2 || k == 3) ? durch_zoom(8, z) : 0;
        // Slopes 1 to 4 get a base piece under the house, from sheet columns 0 to 3; on slopes 2
        // and 3 base and house both rise by 8 pixels, scaled to the zoom.
        if (k >= 1 && k <= 4) kopiere(ziel, sd.hang_blatt, px, py + 1 - hang, 64 * (k - 1), 0, 64, 40, z, klipp);
        if (sd.Stadtgebaeude == 1) {
            // A house id without a picture draws nothing, not a neighbour's sheet.
            if (s <= static_cast<uint32_t>(HAUS_BILDER)) {
                const PIXEL_BLOCK& haus = sd.gebaeude_blaetter[s + HAUS_BILD_ERSTES];
                const int32_t H = haus.hoehe();
                // Lines up the picture's bottom with the tile's, 32 rows below its top: a house 80
                // rows high starts 48 rows above the tile, before zoom.
                kopiere(ziel, haus, px, py + durch_zoom(32 - H, z) - hang, 0, 0, 64, H, z, klipp);
            }
        } else {
            // With town houses switched off, the fifth piece of the slope sheet takes the house's
            // place.
            kopiere(ziel, sd.hang_blatt, px, py + 1 - hang, 256, 0, 64, 40, z, klipp);
        }
    }

    if (baum) {
        baum_zeile = (sd.Baeume == 1 && sd.Jahreszeiten == 1) ? BAUM_HOEHE * sd.monat : 0;
        const int32_t zeile = 2 * k + static_cast<int32_t>(f.baum_lage());
        // Shape 14 with variants 2 and 3 would read past the offsets.
        if (k >= 0 && zeile < BAUM_ZEILEN) {
            const int32_t* v = st.baum_versatz[zeile];
            // The column count comes from the loaded sheet, so a tree number beyond it draws
            // nothing: a sheet 440 wide holds 10 trees, the last at column 396.
            const int32_t spalten = sd.baum_blatt.breite / BAUM_BREITE;
            const int32_t a = static_cast<int32_t>(f.baum_a());
            const int32_t b = static_cast<int32_t>(f.baum_b());
            // The offsets name the tree's foot, hence the full picture height taken off. Number 0
            // means no tree; the second tree is drawn later and covers the first where they
            // overlap.
            if (a > 0 && a <= spalten)
                kopiere(ziel, sd.baum_blatt, px + durch_zoom(v[0], z),
                        py + durch_zoom(v[1], z) - durch_zoom(BAUM_HOEHE, z), BAUM_BREITE * (a - 1), baum_zeile,
                        BAUM_BREITE, BAUM_HOEHE, z, klipp);
            if (b > 0 && b <= spalten)
                kopiere(ziel, sd.baum_blatt, px + durch_zoom(v[2], z),
                        py + durch_zoom(v[3], z) - durch_zoom(BAUM_HOEHE, z), BAUM_BREITE * (b - 1), baum_zeile,
                        BAUM_BREITE, BAUM_HOEHE, z, klipp);
        }
    }

    if (f.lies(feld_bits::tportal) && k >= 1 && k <= 4) {
        int32_t dx = 0, dy = 0;
        switch (k) {
            case 1: break;
            case 2:
                dx = durch_zoom(2, z);
                dy = durch_zoom(-4, z);
                break;
            case 3: dy = durch_zoom(2, z) - durch_zoom(8, z); break;
            default: dy = durch_zoom(-1, z); break;
        }
        // The portals follow the five house pieces in the same sheet: slopes 1 to 4 use columns 5
        // to 8.
        kopiere(ziel, sd.hang_blatt, px + dx, py + dy, 64 * (k + 4), 0, 64, 40, z, klipp);
    }

    if (bruecke) {
        // The low four bits hold the bridge part, the next four the way kind: 0x39 is part 9 of
        // kind 3, whose frames start at sheet row 64.
        const int32_t p = static_cast<int32_t>(f.belegung() & 0x0F);
        const int32_t wegtyp = static_cast<int32_t>((f.belegung() >> 4) & 0x0F);
        // Only parts 1..11 and way kinds 2..6 have frames; anything else
        // would name a column or row beyond the sheet.
        if (ist_baubare_wegart(wegtyp) && p >= 1 && p <= 11) {
            const int32_t zeile = 64 * (wegtyp - 2);
            // Parts 1 to 8 are one frame in buffer a. Parts 9 to 11 are two: aktualisiere_ansicht
            // lays buffer b over a, so entry p ends up beneath entry p - 1. Part 11 reads entry
            // 11, so each rotation's list needs twelve entries.
            if (p < 9) {
                kopiere(sd.objekt_puffer_a, sd.bruecken_blatt, px, py - durch_zoom(16, z),
                        64 * bruecken_spalten[rotation][p - 1], zeile, 64, 64, z, klipp);
            } else {
                kopiere(sd.objekt_puffer_a, sd.bruecken_blatt, px, py - durch_zoom(32, z),
                        64 * bruecken_spalten[rotation][p], zeile, 64, 64, z, klipp);
                kopiere(ziel, sd.bruecken_blatt, px, py - durch_zoom(32, z), 64 * bruecken_spalten[rotation][p - 1],
                        zeile, 64, 64, z, klipp);
            }
        }
    }
}

// Each cell draws only its own slice of the building's picture, found from its offset to the
// building's x and y. A cell whose type, building or owner cannot be resolved stays empty.
void SPIEL_FELD::zeichne_gebaeudefeld(int32_t x, int32_t y, int32_t px, int32_t py) {
    SPIEL_DATEN& sd = *spiel_daten;
    const int32_t rotation = sd.rotation & 3;
    const int32_t z = zoom;
    PUFFER_BILD& ziel = sd.objekt_puffer_b;
    const KLIPP klipp{clip_links, clip_rechts, clip_oben, clip_unten};
    const FELD& f = sd.karte[feld_index(x, y)];
    const int32_t t = static_cast<int32_t>(f.geb_typ());
    if (t >= ANZAHL_GEBAEUDE_TYPEN || gebaeude_tabelle == nullptr) return;
    const GEBAEUDE* g = gebaeude_tabelle->hole(static_cast<int32_t>(f.geb_num()));
    if (g == nullptr) return;
    const int32_t i = x - g->x;
    const int32_t j = y - g->y;
    // The owner is read from the building's own x and y, not from this cell, so all slices come
    // from the same player's sheet.
    const int32_t c = static_cast<int32_t>(lies_feld(sd.karte, g->x, g->y, feld_bits::spieler));
    if (c < 0) return;

    if (t <= 3) {
        // One-cell types take 56 rows from sheet row 56 on. The + 1 cancels the pixel
        // zeichne_objekte took off py.
        kopiere(ziel, sd.gebaeude_blaetter[t], px, py + durch_zoom(-14, z) + durch_zoom(-11, z) + 1, 0, 56, 64, 56, z,
                klipp);
        return;
    }
    if (ist_bahnsteig(t)) return;  // platform rows are ground pieces only
    if (ist_bahnterminal(t)) {
        const bool laengs_x = (t == 6 || t == 8);
        const int32_t n = laengs_x ? i : j;
        if (n < 0 || n > 3) return;
        // The row through the building's own cell has four sheets per player: player 1 with type 8
        // gives index 6. The other row uses a sheet shared by all players, of which only the upper
        // half is drawn.
        const bool gebaeudereihe = laengs_x ? (y == g->y) : (x == g->x);
        const PIXEL_BLOCK& bild = gebaeudereihe ? sd.bahnhof_blaetter[4 * c + t - 6]
                                                : sd.gebaeude_blaetter[laengs_x ? 5 : 4];
        const int32_t H = gebaeudereihe ? bild.hoehe() : bild.hoehe() / 2;
        zeichne_ausschnitt(ziel, bild, terminal_ausschnitt(rotation, laengs_x, n, H), px, py, z, klipp);
        return;
    }
    // Shops have six sheets per player counted from type 21, so player 2 with type 23 gives index
    // 14; other types share one sheet among all players.
    const PIXEL_BLOCK& bild = ist_laden(t) ? sd.laden_blaetter[6 * c + t - 21] : sd.gebaeude_blaetter[t];
    const int32_t w = sd.gebaeude_typen[t].breite;
    const int32_t d = sd.gebaeude_typen[t].tiefe;
    if (i < 0 || i >= w || j < 0 || j >= d) return;  // a cell the building's footprint does not hold
    zeichne_ausschnitt(ziel, bild, allgemeiner_ausschnitt(rotation, i, j, w, d, bild.hoehe()), px, py, z, klipp);
}
