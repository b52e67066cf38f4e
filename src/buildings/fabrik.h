// The six factories (types 14..19): a small store of stock slots and the
// current product, made by that product's recipe whenever a terminal that
// lists the factory has just unloaded. The kinds differ only in the number
// of slots.
#pragma once
#include "buildings/warenlager.h"

// The most batches one production run makes.
constexpr int32_t FABRIK_CHARGEN_HOECHSTENS = 5000;

class FABRIK : public WARENLAGER {
public:
    FABRIK(int32_t x, int32_t y, int32_t typ, int32_t lager_anzahl);

    // 12 bytes per slot and the current product.
    static constexpr int32_t satz_groesse(int32_t lager_anzahl) { return 12 * lager_anzahl + 4; }
    bool lade(DATEI_LESER& datei) override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    static bool pruefe_fabrik_satz(DATEI_LESER& datei, int32_t lager_anzahl);

    // One production run: as many batches as the scarcest input allows.
    void aktualisiere() override;
    int32_t entnimm_ware(int32_t produkt, int32_t menge, int32_t teiler, int32_t firma) override;
    // Units of the product one batch of the current recipe consumes; 0 when
    // it is no input, or when the factory has no slot left to keep it in.
    int32_t pruefe_annahme(int32_t produkt) override;
    void setze_produkt(int32_t p) override { produkt = p; }
    int32_t hole_produkt() const override { return produkt; }

    // Units of p a batch of the current recipe consumes, slots aside.
    int32_t rezeptmenge(int32_t p) const;

    int32_t produkt = -1;
};

// One factory kind: its type and its number of stock slots.
template <int32_t TYP, int32_t N>
class FABRIK_ART : public FABRIK {
public:
    static constexpr int32_t LAGER = N;
    static constexpr int32_t SATZ_GROESSE = satz_groesse(N);
    FABRIK_ART(int32_t x = 0, int32_t y = 0) : FABRIK(x, y, TYP, N) {}
    static bool pruefe_satz(DATEI_LESER& datei) { return pruefe_fabrik_satz(datei, N); }
};

class AUTOINDUSTRIE : public FABRIK_ART<GEBAEUDETYP_AUTOINDUSTRIE, 8> {
    using FABRIK_ART::FABRIK_ART;
};
class HOLZINDUSTRIE : public FABRIK_ART<GEBAEUDETYP_HOLZINDUSTRIE, 4> {
    using FABRIK_ART::FABRIK_ART;
};
class ELEKTRONIKINDUSTRIE : public FABRIK_ART<GEBAEUDETYP_ELEKTRONIKINDUSTRIE, 13> {
    using FABRIK_ART::FABRIK_ART;
};
class SPORTINDUSTRIE : public FABRIK_ART<GEBAEUDETYP_SPORTINDUSTRIE, 13> {
    using FABRIK_ART::FABRIK_ART;
};
class SPIELWARENFABRIK : public FABRIK_ART<GEBAEUDETYP_SPIELWARENFABRIK, 15> {
    using FABRIK_ART::FABRIK_ART;
};
class SCHMUCKINDUSTRIE : public FABRIK_ART<GEBAEUDETYP_SCHMUCKINDUSTRIE, 6> {
    using FABRIK_ART::FABRIK_ART;
};
