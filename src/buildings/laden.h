// The six shops (types 21..26): each sells a fixed range of products to the
// inhabitants of its town. PLATZHALTER(LADEN): until their own classes are
// built they keep every figure of their record, mark their catchment on
// the town's grid and answer the interface's defaults otherwise.
#pragma once
#include "buildings/gebaeude.h"
#include "buildings/lagerplatz.h"

constexpr int32_t LADEN_PRODUKTE_HOECHSTENS = 9;
constexpr int32_t LADEN_MONATE = 12;

// A delivered amount, kept exactly.
struct LIEFER_BRUCH {
    int32_t zaehler = 0;
    int32_t nenner = 1;
};

class LADEN : public GEBAEUDE {
public:
    LADEN(int32_t x, int32_t y, int32_t typ, int32_t erstes_produkt, int32_t anzahl);

    // 1,646 bytes for nine products, 560 for three.
    static constexpr int32_t satz_groesse(int32_t n) { return 181 * n + 17; }
    bool lade(DATEI_LESER& datei) override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    static bool pruefe_laden_satz(DATEI_LESER& datei, int32_t erstes_produkt, int32_t anzahl);
    void beeinflusse_stadt(int32_t stadt, int32_t gewicht) override { wirke_nach_typ(stadt, gewicht, eigener_typ); }
    // Marks the catchment on the town's grid: +1 on each house of its own
    // town in the window x-3..x+4, y-3..y+4 inside the town's square.
    void berechne_einzugsbereich() override;

    int32_t eigener_typ;
    int32_t erstes_produkt;
    int32_t anzahl;
    LAGERPLATZ lager[LADEN_PRODUKTE_HOECHSTENS];
    LIEFER_BRUCH geliefert_vormonat[LADEN_PRODUKTE_HOECHSTENS];
    LIEFER_BRUCH geliefert_aktuell[LADEN_PRODUKTE_HOECHSTENS];
    int8_t preisstufe[LADEN_PRODUKTE_HOECHSTENS] = {};
    uint8_t werbung = 0;
    int32_t gewinn_gesamt = 0;
    int32_t gewinn_monat = 0;
    int32_t verkauft[LADEN_PRODUKTE_HOECHSTENS] = {};
    int32_t produktgewinn[LADEN_PRODUKTE_HOECHSTENS] = {};
    int32_t verlauf_geliefert[LADEN_MONATE][LADEN_PRODUKTE_HOECHSTENS] = {};
    int32_t verlauf_gewinn[LADEN_MONATE][LADEN_PRODUKTE_HOECHSTENS] = {};
    int32_t verlauf_bedarf[LADEN_MONATE][LADEN_PRODUKTE_HOECHSTENS] = {};
    int32_t kundenstock = 0;
    int32_t produkt;
};

// One shop kind: its type and its range of products.
template <int32_t TYP, int32_t ERSTES, int32_t N>
class LADEN_ART : public LADEN {
public:
    static constexpr int32_t SATZ_GROESSE = satz_groesse(N);
    LADEN_ART(int32_t x = 0, int32_t y = 0) : LADEN(x, y, TYP, ERSTES, N) {}
    static bool pruefe_satz(DATEI_LESER& datei) { return pruefe_laden_satz(datei, ERSTES, N); }
};

class SPIELWARENLADEN : public LADEN_ART<GEBAEUDETYP_SPIELWARENLADEN, 8, 9> {
    using LADEN_ART::LADEN_ART;
};
class SPORTGESCHAEFT : public LADEN_ART<GEBAEUDETYP_SPORTGESCHAEFT, 17, 9> {
    using LADEN_ART::LADEN_ART;
};
class MOEBELHAUS : public LADEN_ART<GEBAEUDETYP_MOEBELHAUS, 26, 3> {
    using LADEN_ART::LADEN_ART;
};
class JUWELIER : public LADEN_ART<GEBAEUDETYP_JUWELIER, 29, 3> {
    using LADEN_ART::LADEN_ART;
};
class ELEKTROHANDEL : public LADEN_ART<GEBAEUDETYP_ELEKTROHANDEL, 35, 9> {
    using LADEN_ART::LADEN_ART;
};
class AUTOHAUS : public LADEN_ART<GEBAEUDETYP_AUTOHAUS, 32, 3> {
    using LADEN_ART::LADEN_ART;
};
