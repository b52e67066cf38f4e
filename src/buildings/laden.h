// The six shops (types 21..26): each sells a fixed range of products to the
// inhabitants of its town, at once on delivery up to the month's demand and
// again from stock when the month turns, with a price level per product and
// one advertising level.
#pragma once
#include "buildings/gebaeude.h"
#include "buildings/lagerplatz.h"
#include "app/produkt.h"

constexpr int32_t LADEN_PRODUKTE_HOECHSTENS = 9;
constexpr int32_t LADEN_MONATE = 12;

// A delivered amount, kept exactly.
struct LIEFER_BRUCH {
    int32_t zaehler = 0;
    int32_t nenner = 1;
};

// How a shop comes into being: placed by the player it counts the customers
// of the town whose site check admitted it; one that a file's record fills
// takes them from the record and asks no town.
enum class LADEN_START { GEBAUT, AUS_DEM_SATZ };

class LADEN : public GEBAEUDE {
public:
    LADEN(int32_t x, int32_t y, int32_t typ, int32_t erstes_produkt, int32_t anzahl,
          LADEN_START start = LADEN_START::GEBAUT);

    // 1,646 bytes for nine products, 560 for three.
    static constexpr int32_t satz_groesse(int32_t n) { return 181 * n + 17; }
    bool lade(DATEI_LESER& datei) override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    static bool pruefe_laden_satz(DATEI_LESER& datei, int32_t erstes_produkt, int32_t anzahl);
    // Marks the catchment on the town's grid: +1 on each house of its own
    // town in the window x-3..x+4, y-3..y+4 inside the town's square.
    void berechne_einzugsbereich() override;

    int32_t suche_lagerplatz(int32_t produkt) override;
    // The monthly step: histories rolled, advertising paid, customers
    // recounted, the new month's first sales from stock.
    void aktualisiere() override;
    // Recounts the customers (the town's grid must be fresh) and the demand.
    int32_t berechne_nachfrage() override;
    int32_t entnimm_ware(int32_t produkt, int32_t menge, int32_t teiler, int32_t firma) override;
    // A delivery: stored, and sold at once up to what is left of the demand.
    int32_t lagere_ware_ein(int32_t produkt, int32_t menge, int32_t teiler) override;
    int32_t pruefe_annahme(int32_t produkt) override;
    void setze_produkt(int32_t p) override { produkt = p; }
    int32_t hole_produkt() const override { return produkt; }
    int32_t hole_bestand(int32_t produkt, int32_t& zaehler, int32_t& nenner) override;
    int32_t hole_verkauft(int32_t p) override;
    int32_t hole_produktgewinn(int32_t p) override;
    int32_t hole_gesamt() override { return gewinn_gesamt; }
    int32_t hole_monatsgewinn() override { return gewinn_monat; }
    int32_t hole_geliefert_monat(int32_t monat, int32_t p) override;
    int32_t hole_gewinn_monat(int32_t monat, int32_t p) override;
    int32_t hole_preis(int32_t p) override;
    void setze_preis(int32_t p, int32_t stufe) override;
    int32_t hole_werbung() override { return werbung; }
    void setze_werbung(int32_t stufe) override { werbung = static_cast<uint8_t>(stufe); }
    int32_t hole_bedarf_monat(int32_t monat, int32_t p) override;
    int32_t hole_geliefert(int32_t welche, int32_t p) override;

    // The demand of slot i for the stored customers, by price level and advertising.
    int32_t nachfrage(int32_t i) const;
    // Sells u units of slot i and books them.
    void verkaufe(int32_t i, int32_t u);
    // The town number of the shop's own cell, 0 none.
    int32_t stadtnummer() const;
    // The customers in the catchment by the town's fresh grid: each house
    // shared equally among the shops of this kind that cover it.
    int32_t zaehle_kunden() const;

private:
    // The shop's town and its catchment window cut to the town's square and
    // the map; null when the shop stands on no town's ground.
    const class STADT* fenster(int32_t& x0, int32_t& x1, int32_t& y0, int32_t& y1) const;

public:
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

// One shop kind: its type, and the range of products the group table gives it.
template <int32_t TYP>
class LADEN_ART : public LADEN {
    static constexpr int32_t ERSTES = sortiment(TYP).erstes;
    static constexpr int32_t N = sortiment(TYP).anzahl;

public:
    static constexpr int32_t SATZ_GROESSE = satz_groesse(N);
    LADEN_ART(int32_t x = 0, int32_t y = 0, LADEN_START start = LADEN_START::GEBAUT)
        : LADEN(x, y, TYP, ERSTES, N, start) {}
    static bool pruefe_satz(DATEI_LESER& datei) { return pruefe_laden_satz(datei, ERSTES, N); }
};

class SPIELWARENLADEN : public LADEN_ART<GEBAEUDETYP_SPIELWARENLADEN> {
    using LADEN_ART::LADEN_ART;
};
class SPORTGESCHAEFT : public LADEN_ART<GEBAEUDETYP_SPORTGESCHAEFT> {
    using LADEN_ART::LADEN_ART;
};
class MOEBELHAUS : public LADEN_ART<GEBAEUDETYP_MOEBELHAUS> {
    using LADEN_ART::LADEN_ART;
};
class JUWELIER : public LADEN_ART<GEBAEUDETYP_JUWELIER> {
    using LADEN_ART::LADEN_ART;
};
class ELEKTROHANDEL : public LADEN_ART<GEBAEUDETYP_ELEKTROHANDEL> {
    using LADEN_ART::LADEN_ART;
};
class AUTOHAUS : public LADEN_ART<GEBAEUDETYP_AUTOHAUS> {
    using LADEN_ART::LADEN_ART;
};
