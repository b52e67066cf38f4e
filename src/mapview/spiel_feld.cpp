// The map view stand-in: display switches and the end of a redraw.
#include "mapview/spiel_feld.h"

#include "app/spiel_daten.h"

SPIEL_FELD* spiel_feld = nullptr;

void SPIEL_FELD::aktualisiere_ansicht() {
    ++ansicht_aktualisierungen;
    if (spiel_daten == nullptr) return;
    for (FELD& f : spiel_daten->karte) f.setze(feld_bits::feldchange, 0);
    spiel_daten->gelaende_geaendert = 0;
    spiel_daten->objekte_geaendert = 0;
}

namespace {
void schalte(int32_t& schalter, int32_t& dirty) {
    schalter = schalter ? 0 : 1;
    dirty = 1;
}
}  // namespace

void SPIEL_FELD::schalte_gitternetz() { schalte(spiel_daten->Gitternetz, spiel_daten->gelaende_geaendert); }
void SPIEL_FELD::schalte_baeume() { schalte(spiel_daten->Baeume, spiel_daten->objekte_geaendert); }
void SPIEL_FELD::schalte_stadtgebaeude() { schalte(spiel_daten->Stadtgebaeude, spiel_daten->objekte_geaendert); }
void SPIEL_FELD::schalte_stadtname() { schalte(spiel_daten->Stadtname, spiel_daten->objekte_geaendert); }
void SPIEL_FELD::schalte_gebaeudenamen() { schalte(spiel_daten->Gebaeudenamen, spiel_daten->objekte_geaendert); }
void SPIEL_FELD::schalte_produktion() { schalte(spiel_daten->Produktion, spiel_daten->objekte_geaendert); }
