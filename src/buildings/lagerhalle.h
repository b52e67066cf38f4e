// The warehouse (type 20): a company's buffer store of up to fifteen
// products, which takes what nobody else around a terminal takes and gives
// it back last.
#pragma once
#include "buildings/warenlager.h"

class LAGERHALLE : public WARENLAGER {
public:
    // Every slot starts as one never used: {-1, 0, 0}.
    LAGERHALLE(int32_t x = 0, int32_t y = 0);

    static constexpr int32_t LAGER = PLAETZE_HOECHSTENS;
    static constexpr int32_t SATZ_GROESSE = 12 * LAGER;
    bool lade(DATEI_LESER& datei) override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    static bool pruefe_satz(DATEI_LESER& datei);

    int32_t entnimm_ware(int32_t produkt, int32_t menge, int32_t teiler, int32_t firma) override;
    // 1 when the product has a slot or a free one is left. Asking claims
    // nothing: a slot is claimed only when goods are stored, so questions
    // about goods that then went elsewhere cannot fill the warehouse.
    int32_t pruefe_annahme(int32_t produkt) override;
};
