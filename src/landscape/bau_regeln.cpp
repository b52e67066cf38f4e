// The construction rules' cell query: the building type standing on a
// cell, and the registered answer to where a building has its anchor.
#include "landscape/bau_regeln.h"

#include "app/spiel_daten.h"
#include "gfx/anmeldung.h"

BAU_REGELN* bau_regeln = nullptr;

namespace {
bool kein_anker(int32_t, int32_t&, int32_t&) { return false; }
GEBAEUDE_ANKER anker_quelle = kein_anker;
}  // namespace

void setze_gebaeude_anker(GEBAEUDE_ANKER anker) { anker_quelle = anker != nullptr ? anker : kein_anker; }

bool gebaeude_anker(int32_t index, int32_t& x, int32_t& y) {
    if (anker_quelle == kein_anker) frage_ohne_anmeldung("gebaeude_anker");
    return anker_quelle(index, x, y);
}

int32_t BAU_REGELN::hole_gebaeudetyp(int32_t x, int32_t y) const {
    if (spiel_daten == nullptr || !auf_karte(x, y)) return -2;
    const FELD& z = spiel_daten->karte[feld_index(x, y)];
    if (z.lies(feld_bits::baum) || z.lies(feld_bits::bruecke)) return -2;
    // With the building bit set the occupant number is the building index.
    if (!z.lies(feld_bits::gebaeude)) return -2;
    const uint32_t index = z.geb_num();
    if (index == 0) return -2;
    const int32_t t = static_cast<int32_t>(z.geb_typ());
    if (!ist_bahnterminal(t)) return t;
    // A terminal cell whose building is missing (a damaged level) has no
    // anchor to compare with: it reports what it stores.
    int32_t bx = 0, by = 0;
    if (!gebaeude_anker(static_cast<int32_t>(index), bx, by)) return t;
    if (t == 6 || t == 8) return y == by ? t : 5;
    return x == bx ? t : 4;
}
