// The terrain layer of the map view: ground tiles, ways, tunnel mouths,
// platform pieces and truck-terminal grounds of the cells marked for redraw
// and of the cells whose ground reaches theirs.
#include "mapview/spiel_feld.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "mapview/gelaende_relief.h"
#include "tracks/wege_netz.h"

#include <algorithm>

namespace {

// The cells drawn after (x, y) in the same pass that overlap it, per rotation.
constexpr int8_t VORDERE_NACHBARN[4][3][2] = {
    {{1, 0}, {1, 1}, {0, 1}},
    {{1, 0}, {1, -1}, {0, -1}},
    {{0, -1}, {-1, -1}, {-1, 0}},
    {{-1, 0}, {-1, 1}, {0, 1}},
};

// A platform or truck terminal in front of a redrawn cell would lose the
// part the new tile paints over, so it is drawn again later in this pass.
// Only a building cell can be one, and a cell already marked needs no
// asking (in a full redraw that is every cell).
void markiere_vordere_terminals(int32_t x, int32_t y, int32_t rotation) {
    if (wege_netz == nullptr) return;
    for (const auto& n : VORDERE_NACHBARN[rotation & 3]) {
        const int32_t nx = x + n[0];
        const int32_t ny = y + n[1];
        if (!auf_karte(nx, ny)) continue;
        FELD& nf = spiel_daten->karte[feld_index(nx, ny)];
        if (nf.lies(feld_bits::feldchange) != 0 || nf.lies(feld_bits::gebaeude) == 0) continue;
        if (wege_netz->hole_terminalart(static_cast<uint8_t>(nx), static_cast<uint8_t>(ny)) > 0)
            nf.setze(feld_bits::feldchange, 1);
    }
}

int64_t flaeche(const RECT& r) { return static_cast<int64_t>(r.right - r.left) * (r.bottom - r.top); }

// Takes the rectangle into the first n: into one it meets whose hull with
// it is no larger than the two together, so that the cells of both are
// drawn once; else as one more. Answers the new count.
int32_t nimm_auf(RECT* bereiche, int32_t n, const RECT& r) {
    for (int32_t i = 0; i < n; ++i) {
        RECT& b = bereiche[i];
        if (!rect_schneidet(b, r)) continue;
        const RECT huelle{std::min(b.left, r.left), std::min(b.top, r.top), std::max(b.right, r.right),
                          std::max(b.bottom, r.bottom)};
        if (flaeche(huelle) > flaeche(b) + flaeche(r)) continue;
        b = huelle;
        return n;
    }
    bereiche[n] = r;
    return n + 1;
}

}  // namespace

void SPIEL_FELD::zeichne_gelaende() {
    SPIEL_DATEN& sd = *spiel_daten;
    const int32_t rotation = sd.rotation & 3;
    klippe_auf_ganzes_bild();
    if (sd.kacheln.geladen()) gelaende_relief().stimme_auf(sd.kacheln);
    // The walk reaches below the view for the tall pictures of the object
    // layer; the ground of a cell there lies wholly below the picture.
    const int32_t s = zoom_schritt();
    const int32_t ueber = durch_zoom(BODEN_UEBER_KACHEL, zoom);
    const int32_t unten = clip_unten + ueber + kachel_hebung(HOECHSTE_KACHELHOEHE, s);
    int32_t gesehen = 0, markiert = 0, bereiche = 0;
    laufe_sichtbare_felder(
        [&](int32_t x, int32_t y, int32_t px, int32_t py) {
            if (py - ueber >= clip_unten) return;
            ++gesehen;
            if (sd.karte[feld_index(x, y)].lies(feld_bits::feldchange) == 0) return;
            markiere_vordere_terminals(x, y, rotation);
            if (markiert < GEAENDERTE_FELDER) bereiche = nimm_auf(neu_zu_zeichnen, bereiche, bodenbereich(px, py));
            ++markiert;
        },
        unten);
    // A marked cell drawn alone would keep, beyond its new picture, what its
    // old one showed, and would lie over the edges of the cells in front that
    // a redraw of every cell draws over it: at 1:2 and 1:4 a truck
    // terminal's ground reaches a pixel under the tiles in front. So around
    // each marked cell every cell whose ground reaches its ground is drawn
    // again, cut to it, back to front. With many cells marked, drawing every
    // cell in view once costs less and comes to the same.
    if (markiert > 0 && markiert <= GEAENDERTE_FELDER && markiert * 8 <= gesehen) {
        for (int32_t i = 0; i < bereiche; ++i) zeichne_boden_in(neu_zu_zeichnen[i]);
        klippe_auf_ganzes_bild();
    } else if (markiert > 0) {
        laufe_sichtbare_felder(
            [&](int32_t x, int32_t y, int32_t px, int32_t py) {
                if (py - ueber < clip_unten) zeichne_gelaendefeld(x, y, px, py);
            },
            unten);
    }
    if (rotation == 0) zeichne_animationen_ins_gelaende();
}

RECT SPIEL_FELD::bodenbereich(int32_t px, int32_t py) const {
    const int32_t s = zoom_schritt();
    return RECT{px, py - durch_zoom(BODEN_UEBER_KACHEL, zoom), px + (64 >> s), py + (BODEN_UNTER_KACHEL >> s) + 1};
}

void SPIEL_FELD::klippe_auf(const RECT& r) {
    const SPIEL_DATEN& sd = *spiel_daten;
    clip_links = std::max<int32_t>(r.left, 0);
    clip_oben = std::max<int32_t>(r.top, 0);
    clip_rechts = std::min<int32_t>(r.right, sd.puffer_breite);
    clip_unten = std::min<int32_t>(r.bottom, sd.puffer_hoehe);
}

void SPIEL_FELD::klippe_auf_ganzes_bild() {
    klippe_auf(RECT{0, 0, spiel_daten->puffer_breite, spiel_daten->puffer_hoehe});
}

void SPIEL_FELD::zeichne_boden_in(const RECT& r) {
    klippe_auf(r);
    if (clip_links >= clip_rechts || clip_oben >= clip_unten) return;
    const RECT klipp{clip_links, clip_oben, clip_rechts, clip_unten};
    // The walk names each cell by its tile's corner on level ground; lifted
    // by its height, the tile lies higher.
    const RECT b = bodenbereich(0, 0);
    const int32_t gehoben = kachel_hebung(HOECHSTE_KACHELHOEHE, zoom_schritt());
    laufe_felder_im_bereich(klipp.left - b.right, klipp.top - b.bottom, klipp.right - b.left,
                            klipp.bottom - b.top + gehoben, [&](int32_t x, int32_t y, int32_t px, int32_t py) {
                                if (rect_schneidet(bodenbereich(px, py), klipp)) zeichne_gelaendefeld(x, y, px, py);
                            });
}

void SPIEL_FELD::zeichne_gelaendefeld(int32_t x, int32_t y, int32_t px, int32_t py) {
    SPIEL_DATEN& sd = *spiel_daten;
    const STAMM_DATEN& st = *stamm_daten;
    const int32_t rotation = sd.rotation & 3;
    const int32_t z = zoom;
    PUFFER_BILD& ziel = sd.gelaende_puffer;
    const FELD& f = sd.karte[feld_index(x, y)];

    // A slope code beyond the table (15) has no tile and no way column.
    const uint32_t form = f.lies(feld_bits::teile_diff);
    const int32_t spalte = st.gedrehte_hangform(rotation, form, -1);
    if (spalte >= 0 && sd.kacheln.geladen()) {
        // The ground in the light of its slope and height, with soft bands
        // where the land bends, so that a player sees where it lies level.
        const int32_t zeile = static_cast<int32_t>(f.lies(feld_bits::teile_art));
        const GELAENDE_RELIEF& relief = gelaende_relief();
        ZELL_TON ton;
        if (relief.zell_ton(x, y, spalte, zeile, rotation, z, ton))
            relief.kopiere(ziel_von(ziel), quelle_von(sd.kacheln), px, py, 64 * spalte, 40 * zeile, z,
                           KLIPP_RECHTECK{clip_links, clip_rechts, clip_oben, clip_unten}, spalte, ton);
        else
            ziel.kopiere_aus_bild_begrenzt(sd.kacheln, px, py, 64 * spalte, 40 * zeile, 64, 40, 0, z, clip_links,
                                           clip_rechts, clip_oben, clip_unten);
    }

    const uint32_t wegtyp = f.lies(feld_bits::wegtyp);
    if (ist_wegart(static_cast<int32_t>(wegtyp))) {
        int32_t weg_spalte = -1;
        if (f.lies(feld_bits::tportal)) {
            if (spalte >= 1 && spalte <= 4) weg_spalte = spalte + 16;
        } else if (!f.lies(feld_bits::brueckenende)) {
            const uint32_t teil = f.lies(feld_bits::wegteil);
            if (teil >= 1 && teil <= 17) weg_spalte = st.wegteil_drehung[rotation][teil - 1];
        }
        if (weg_spalte >= 0)
            ziel.kopiere_aus_block_begrenzt(sd.strassen_blatt, px, py, 64 * weg_spalte,
                                            40 * static_cast<int32_t>(wegtyp - 1), 64, 40, 0, z, clip_links,
                                            clip_rechts, clip_oben, clip_unten);
    }

    // Platform rows of a rail terminal: the cells outside its building row.
    if (f.lies(feld_bits::gebaeude) && !f.lies(feld_bits::baum) && !f.lies(feld_bits::bruecke) && f.geb_num() != 0 &&
        gebaeude_tabelle != nullptr) {
        const uint32_t t = f.geb_typ();
        const GEBAEUDE* g = gebaeude_tabelle->hole(static_cast<int32_t>(f.geb_num()));
        if (g != nullptr) {
            if ((t == 6 || t == 8) && y != g->y)
                ziel.kopiere_aus_block_begrenzt(sd.gebaeude_blaetter[5], px, py - 2, 96 * (rotation % 2), 93, 64, 32, 0,
                                                z, clip_links, clip_rechts, clip_oben, clip_unten);
            else if ((t == 7 || t == 9) && x != g->x)
                ziel.kopiere_aus_block_begrenzt(sd.gebaeude_blaetter[4], px, py - 2, 96 * ((rotation + 1) % 2), 93, 64,
                                                32, 0, z, clip_links, clip_rechts, clip_oben, clip_unten);
        }
    }

    // A truck terminal (a building cell only) is drawn into the ground layer.
    if (wege_netz != nullptr && f.lies(feld_bits::gebaeude) != 0 &&
        wege_netz->hole_terminalart(static_cast<uint8_t>(x), static_cast<uint8_t>(y)) == 1) {
        const uint32_t t = f.geb_typ();
        if (t <= 3)
            ziel.kopiere_aus_block_begrenzt(sd.gebaeude_blaetter[t], px,
                                            py + durch_zoom(-TERMINALBODEN_UEBER_KACHEL, z), 0, 0, 64, 56, 0, z,
                                            clip_links, clip_rechts, clip_oben, clip_unten);
    }
}
