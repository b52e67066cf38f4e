// The saw mill: its record, felling, capacity, monthly work and sales.
#include "buildings/saegewerk.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude_satz.h"
#include "buildings/rohstoff.h"
#include "gfx/welt_meldungen.h"

namespace {
// Runs a saw mill on a reserve of felled timber. Each month `aktualisiere` fills the slot to the
// year's capacity from the reserve, and `faelle_baum` cuts a tree from the map when the reserve
// falls short. A capacity of 0 marks a mill without timber, and `berechne_kapazitaet` leaves it at
// 0. The capacity grows by 5 per decade: 24 in the 1960s, 39 in the 1990s.
int32_t kapazitaet_im_jahr() { return 5 * rohstoff_jahrzehnt() + 24; }
}  // namespace

SAEGEWERK::SAEGEWERK(int32_t x, int32_t y, int32_t faellen) : ROHSTOFFSTELLE(x, y, GEBAEUDETYP_SAEGEWERK, 0) {
    if (spiel_daten != nullptr) preis = spiel_daten->produkte[0].rohstoff_preis;
    if (faellen == 0) return;
    kapazitaet = kapazitaet_im_jahr();
    faelle_baum(false);
    if (baum_x != -1) {
        lager = {0, kapazitaet, 1};
        // One tree covers the first filling and the rest waits in the reserve: in the 1960s, 24 in
        // the slot and 72 behind it.
        reserve = HOLZ_JE_BAUM - kapazitaet;
    } else {
        kapazitaet = 0;
    }
}

// The window runs from x - 4 to x + 6, and likewise in y. Without `spiel_daten` each cell becomes
// 0, which is why `hole_gesamt` can use the map behind its `wald` test without a check of its own.
void SAEGEWERK::lies_wald() {
    for (int32_t i = 0; i < SAEGEWERK_FENSTER; ++i)
        for (int32_t j = 0; j < SAEGEWERK_FENSTER; ++j)
            wald[i][j] = spiel_daten != nullptr &&
                         lies_feld(spiel_daten->karte, x - 4 + i, y - 4 + j, feld_bits::baum) == 1;
}

void SAEGEWERK::faelle_baum(bool neu_zeichnen) {
    if (spiel_daten == nullptr) return;
    lies_wald();
    baum_x = baum_y = -1;
    for (int32_t i = 0; i < SAEGEWERK_FENSTER && baum_x < 0; ++i) {
        for (int32_t j = 0; j < SAEGEWERK_FENSTER; ++j) {
            if (!wald[i][j]) continue;
            baum_x = x - 4 + i;
            baum_y = y - 4 + j;
            break;
        }
    }
    if (baum_x < 0) return;
    FELD& f = spiel_daten->karte[feld_index(baum_x, baum_y)];
    // Both trees are read before the cell is changed, since they decide what remains and are noted
    // in `arbeit` afterwards.
    const uint32_t erster = f.baum_a(), zweiter = f.baum_b();
    if (erster == 0 && zweiter == 0) return;
    reserve += HOLZ_JE_BAUM;
    if (erster == 0 || zweiter == 0) {
        // The cell's last tree goes: the cell is clear.
        f.setze_belegung(0);
        // The tree bit has to go with the last tree, or `lies_wald` would offer the bare cell
        // again.
        f.setze(feld_bits::baum, 0);
    } else {
        f.setze_belegung(static_cast<uint16_t>(zweiter));
    }
    arbeit[0] = static_cast<uint8_t>(erster);
    arbeit[1] = static_cast<uint8_t>(zweiter);
    arbeit[2] = 1;
    spiel_daten->objekte_geaendert = 1;
    if (neu_zeichnen) welt_meldungen().ansicht_aktualisieren();
}

void SAEGEWERK::berechne_kapazitaet() {
    if (kapazitaet == 0) return;
    kapazitaet = kapazitaet_im_jahr();
    begrenze_auf_kapazitaet(lager, kapazitaet);
}

void SAEGEWERK::aktualisiere() {
    berechne_kapazitaet();
    const int32_t w = lager.ganze();
    if (w >= kapazitaet) return;
    const int32_t bedarf = kapazitaet - w;
    // With 10 in stock, a capacity of 24 and a reserve of 5, the need is 14: felling lifts the
    // reserve to 101, the slot goes to 24 and 87 remain.
    if (bedarf > reserve) faelle_baum(true);
    if (bedarf <= reserve) {
        lager = {0, kapazitaet, 1};
        reserve -= bedarf;
    } else {
        // The forest is used up: what is left goes into stock, and from now
        // on the mill only sells what it holds.
        lager = {0, w + reserve, 1};
        reserve = 0;
        kapazitaet = 0;
    }
    aktualisiere_rohstoffanzeigen(*this, INFOSEITE);
}

int32_t SAEGEWERK::hole_gesamt() {
    lies_wald();
    int32_t summe = reserve;
    for (int32_t i = 0; i < SAEGEWERK_FENSTER; ++i) {
        for (int32_t j = 0; j < SAEGEWERK_FENSTER; ++j) {
            if (!wald[i][j]) continue;
            const FELD& f = spiel_daten->karte[feld_index(x - 4 + i, y - 4 + j)];
            summe += (f.baum_a() != 0 ? HOLZ_JE_BAUM : 0) + (f.baum_b() != 0 ? HOLZ_JE_BAUM : 0);
        }
    }
    return summe;
}

bool SAEGEWERK::speichere(DATEI_SCHREIBER& datei) {
    // Each write stands before `&& gut`, so an earlier failure does not skip it and the fields
    // keep their order.
    bool gut = datei.schreibe_i32(baum_x);
    gut = datei.schreibe_i32(baum_y) && gut;
    gut = datei.schreibe(arbeit, 3) && gut;
    gut = datei.schreibe_i32(reserve) && gut;
    gut = schreibe_i32_reihe(datei, &wald[0][0], SAEGEWERK_FENSTER * SAEGEWERK_FENSTER) && gut;
    gut = lager.speichere(datei) && gut;
    return speichere_werte(datei) && gut;
}

bool SAEGEWERK::lade(DATEI_LESER& datei) {
    if (!(datei.lies_i32(baum_x) && datei.lies_i32(baum_y) && datei.lies(arbeit, 3) && datei.lies_i32(reserve) &&
          lies_i32_reihe(datei, &wald[0][0], SAEGEWERK_FENSTER * SAEGEWERK_FENSTER) && lager.lade(datei) &&
          lies_werte(datei)))
        return false;
    // The cell cut last is a map cell or none; anything else is damage.
    const auto zelle = [](int32_t v) { return v >= -1 && v <= 255; };
    if (!zelle(baum_x) || !zelle(baum_y) || reserve < 0) return false;
    if (lager.produkt != 0) return false;
    // The capacity read is replaced by a value above 0, so that the next `aktualisiere` works out
    // the year's figure; a 0 would be kept.
    kapazitaet = LADE_KAPAZITAET;
    return true;
}

bool SAEGEWERK::pruefe_satz(DATEI_LESER& datei) {
    // The 0 matters: the default argument would fell a tree on the current map just to check a
    // record.
    SAEGEWERK probe(0, 0, 0);
    return probe.lade(datei);
}
