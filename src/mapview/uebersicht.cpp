// The 1:16 overview: the whole map in mini tiles of 4 x 3 pixels, plain
// terrain or a symbol for what stands on the cell in its owner's colour,
// each kind switched by the panel's legend; drawn straight into the picture.
#include "mapview/spiel_feld.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "gfx/welt_meldungen.h"
#include "landscape/bau_regeln.h"

namespace {

constexpr int32_t FEST_ZEILE = 160;  // the row of the fixed symbols in the symbol sheet

// The legend entry of a factory type 14..19, and of the other building kinds.
int32_t legende_von(int32_t t) {
    switch (t) {
        case 14: return 13;
        case 15: return 10;
        case 16: return 12;
        case 17: return 9;
        case 18: return 8;
        case 19: return 11;
        case 20: return 14;
        default: return ist_laden(t) ? 15 : -1;
    }
}

}  // namespace

void SPIEL_FELD::zeichne_uebersicht() {
    if (spiel_daten == nullptr || stamm_daten == nullptr) return;
    SPIEL_DATEN& sd = *spiel_daten;
    PUFFER_BILD& bild = sd.bild_puffer;
    bild.fuelle_rechteck(0, 0, sd.puffer_breite, sd.puffer_hoehe, 0);
    const int32_t rotation = sd.rotation & 3;
    static const uint8_t ALLE[20] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const uint8_t* gewaehlt = welt_meldungen().uebersicht_legende();
    const uint8_t* legende = gewaehlt != nullptr ? gewaehlt : ALLE;
    const PIXEL_BLOCK& ueber = sd.ueber_blatt;
    const int32_t z = 16;
    laufe_sichtbare_felder([&](int32_t x, int32_t y, int32_t px, int32_t py) {
        const FELD& f = sd.karte[feld_index(x, y)];
        const uint32_t form = f.lies(feld_bits::teile_diff);
        const int32_t c = stamm_daten->gedrehte_hangform(rotation, form, 0);
        const int32_t o = static_cast<int32_t>(f.lies(feld_bits::spieler));
        const int32_t zeile_o = 40 * sd.firmenfarbe[o];
        bool gezeichnet = false;
        auto symbol = [&](int32_t sx, int32_t sy) {
            bild.kopiere_aus_block(ueber, px, py, sx, sy, 64, 40, 0, z);
            gezeichnet = true;
        };
        if (stadthaus_id(sd.karte, x, y) > 0) symbol(0, FEST_ZEILE);
        const uint32_t wegtyp = f.lies(feld_bits::wegtyp);
        if (wegtyp == 1 || wegtyp == 2) symbol(0, FEST_ZEILE);
        if (wegtyp == 3 && legende[0] && legende[16]) symbol(64 * c, zeile_o);
        if (ist_schienenart(static_cast<int32_t>(wegtyp)) && legende[o] && legende[13 + wegtyp])
            symbol(64 * c, zeile_o);
        const int32_t t = bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(x, y) : -2;
        if (ist_terminal(t)) {
            if (legende[o]) symbol(0, zeile_o);
        } else if (ist_rohstoffstelle(t)) {
            if (legende[17 - t]) symbol(64 * (t - 9), FEST_ZEILE);
        } else if (ist_warenbau(t)) {
            if (legende[o] && legende[legende_von(t)]) symbol(0, zeile_o);
        } else if (ist_freizeitbau(t)) {
            symbol(0, FEST_ZEILE);
        }
        if (!gezeichnet)
            bild.kopiere_aus_bild(sd.kacheln, px, py, 64 * c, 40 * static_cast<int32_t>(f.lies(feld_bits::teile_art)),
                                  64, 40, 0, z);
    });
}
