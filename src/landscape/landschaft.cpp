// The landscape engine's life cycle, the map wipe, the redraw marks, the
// slope shapes and the ground classification.
#include "landscape/landschaft.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "landscape/bau_regeln.h"
#include "landscape/markierung.h"
#include "platform/globaler_besitz.h"
#include "platform/zufall.h"

#include <cstring>
#include <new>

LANDSCHAFT* landschaft = nullptr;

LANDSCHAFT::LANDSCHAFT() {
    // Each pointer is set before the wipe, so the wipe runs with both in
    // place; a failed allocation leaves its pointer null and we carry on.
    besitze_global(eigene_markierung_, markierung, std::unique_ptr<MARKIERUNG>(new (std::nothrow) MARKIERUNG()));
    besitze_global(eigene_bau_regeln_, bau_regeln, std::unique_ptr<BAU_REGELN>(new (std::nothrow) BAU_REGELN()));
    loesche_karte();
}

LANDSCHAFT::~LANDSCHAFT() {
    gib_global_frei(eigene_markierung_, markierung);
    gib_global_frei(eigene_bau_regeln_, bau_regeln);
    gib_berge_frei();
}

void LANDSCHAFT::loesche_karte() {
    if (spiel_daten == nullptr) return;
    FELD* karte = spiel_daten->karte;
    std::memset(karte, 0, sizeof(FELD) * KARTE_ZELLEN);
    for (int32_t i = 0; i < KARTE_ZELLEN; ++i) karte[i].setze(feld_bits::feldchange, 1);
    spiel_daten->gelaende_geaendert = 1;
    spiel_daten->objekte_geaendert = 1;
}

void LANDSCHAFT::setze_alle_feldchange() {
    if (spiel_daten == nullptr) return;
    FELD* karte = spiel_daten->karte;
    for (int32_t i = 0; i < KARTE_ZELLEN; ++i) karte[i].setze(feld_bits::feldchange, 1);
}

void LANDSCHAFT::loesche_alle_feldchange() {
    if (spiel_daten == nullptr) return;
    FELD* karte = spiel_daten->karte;
    for (int32_t i = 0; i < KARTE_ZELLEN; ++i) karte[i].setze(feld_bits::feldchange, 0);
}

namespace {

// A level file or a rough mountain stamp can leave corners two or more steps
// apart; clamping keeps the lookup inside the 27-entry table.
constexpr int32_t begrenze_stufe(int32_t d) { return d < -1 ? -1 : (d > 1 ? 1 : d); }

int32_t hoehe_bei(const FELD* karte, int32_t x, int32_t y) {
    return static_cast<int32_t>(karte[feld_index(x, y)].lies(feld_bits::hoehe));
}

// The ground class of one cell of height h and slope shape s; h = 15 keeps
// what the cell has.
void setze_bodenklasse(FELD& z, int32_t form) {
    const int32_t h = static_cast<int32_t>(z.lies(feld_bits::hoehe));
    int32_t art;
    const bool steigend = ist_steigende_hangform(form);
    const bool fallend = ist_fallende_hangform(form);
    switch (h) {
        case 0: art = 0; break;
        case 1: art = fallend ? 0 : 1 + spiel_rand() % 3; break;
        case 2:
        case 3: art = 1 + spiel_rand() % 3; break;
        case 4: art = steigend ? 4 : 1 + spiel_rand() % 3; break;
        case 5: art = fallend ? 4 : 5 + spiel_rand() % 3; break;
        case 6:
        case 7: art = 5 + spiel_rand() % 3; break;
        case 8: art = steigend ? 8 : 5 + spiel_rand() % 3; break;
        case 9: art = fallend ? 8 : 9 + spiel_rand() % 3; break;
        case 15: return;
        default: art = 9 + spiel_rand() % 3; break;  // 10..14
    }
    z.setze(feld_bits::teile_art, static_cast<uint32_t>(art));
}

}  // namespace

int8_t LANDSCHAFT::berechne_teile_diff(int32_t x, int32_t y) const {
    if (spiel_daten == nullptr || stamm_daten == nullptr) return 0;
    // A difference counts only when both corners lie in 0..254, so the rim
    // row and column 255 stay flat; negative coordinates give 0 as well.
    int32_t da = 0, db = 0, dc = 0;
    if (x >= 0 && y >= 0 && x <= 254 && y <= 254) {
        const FELD* karte = spiel_daten->karte;
        const int32_t h = hoehe_bei(karte, x, y);
        if (x <= 253 && y <= 253) da = begrenze_stufe(hoehe_bei(karte, x + 1, y + 1) - h);
        if (y <= 253) db = begrenze_stufe(hoehe_bei(karte, x, y + 1) - h);
        if (x <= 253) dc = begrenze_stufe(hoehe_bei(karte, x + 1, y) - h);
    }
    return stamm_daten->hangformen[13 + 9 * da + 3 * db + dc];
}

void LANDSCHAFT::berechne_alle_teile_diff() {
    if (spiel_daten == nullptr) return;
    FELD* karte = spiel_daten->karte;
    for (int32_t x = 0; x < KARTE_GROESSE; ++x)
        for (int32_t y = 0; y < KARTE_GROESSE; ++y)
            karte[feld_index(x, y)].setze(feld_bits::teile_diff,
                                          static_cast<uint32_t>(berechne_teile_diff(x, y)) & 0x0Fu);
}

void LANDSCHAFT::klassifiziere_gelaende() {
    if (spiel_daten == nullptr) return;
    berechne_alle_teile_diff();
    FELD* karte = spiel_daten->karte;
    for (int32_t i = 0; i < KARTE_ZELLEN; ++i)
        setze_bodenklasse(karte[i], static_cast<int32_t>(karte[i].lies(feld_bits::teile_diff)));
}

void LANDSCHAFT::klassifiziere_feld(int32_t x, int32_t y) {
    if (spiel_daten == nullptr) return;
    FELD* z = feld_bei(spiel_daten->karte, x, y);
    if (z == nullptr) return;
    z->setze(feld_bits::teile_diff, static_cast<uint32_t>(berechne_teile_diff(x, y)) & 0x0Fu);
    setze_bodenklasse(*z, static_cast<int32_t>(z->lies(feld_bits::teile_diff)));
}

void LANDSCHAFT::bearbeite_bereich(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    (void)x0;
    (void)y0;
    (void)x1;
    (void)y1;
}
