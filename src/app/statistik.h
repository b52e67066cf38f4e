// The company statistics of the four companies (every money flow and count,
// per month and per year, and the loans), the mission goals, and the result
// file written when a free game reaches its last year. The level file keeps
// both blocks whole, in the byte layouts fixed here.
#pragma once
#include <cstdint>
#include <string>

class DATEI_LESER;
class DATEI_SCHREIBER;

constexpr int32_t FIRMEN = 4;
constexpr int32_t HISTORIE_EINTRAEGE = 13;

// Per company: [k][0] last year's total, [k][1] the current year's running total.
using STATISTIK_PAAR = int32_t[FIRMEN][2];
// Per company thirteen entries: [k][0] the oldest, [k][11] the last closed
// period, [k][12] the current one.
using STATISTIK_HISTORIE = int32_t[FIRMEN][HISTORIE_EINTRAEGE];

// The goods kinds of the shops, in the order of their income series.
enum WARENART : int32_t {
    WAREN_AUTO = 0,
    WAREN_HOLZ = 1,
    WAREN_SPORT = 2,
    WAREN_SPIEL = 3,
    WAREN_SCHMUCK = 4,
    WAREN_ELEKTRO = 5,
};

// The company statistics: 6,608 bytes in a level file, fields in file order.
struct STATISTIK {
    STATISTIK_PAAR fahrzeugkauf_kosten;
    STATISTIK_PAAR gebaeudekauf_kosten;
    STATISTIK_PAAR wegebau_kosten;
    STATISTIK_PAAR fahrtkosten;
    STATISTIK_PAAR abriss_kosten;
    STATISTIK_PAAR sonstige_kosten;
    STATISTIK_PAAR rohstoff_kosten;
    STATISTIK_PAAR zins_kosten;
    STATISTIK_HISTORIE gesamtkosten_monate;
    STATISTIK_HISTORIE gesamtkosten_jahre;
    STATISTIK_PAAR einnahmen;
    STATISTIK_HISTORIE gesamteinnahmen_monate;
    STATISTIK_HISTORIE gesamteinnahmen_jahre;
    STATISTIK_HISTORIE einnahmen_auto_monate;
    STATISTIK_HISTORIE einnahmen_auto_jahre;
    STATISTIK_HISTORIE einnahmen_holz_monate;
    STATISTIK_HISTORIE einnahmen_holz_jahre;
    STATISTIK_HISTORIE einnahmen_sport_monate;
    STATISTIK_HISTORIE einnahmen_sport_jahre;
    STATISTIK_HISTORIE einnahmen_spiel_monate;
    STATISTIK_HISTORIE einnahmen_spiel_jahre;
    STATISTIK_HISTORIE einnahmen_schmuck_monate;
    STATISTIK_HISTORIE einnahmen_schmuck_jahre;
    STATISTIK_HISTORIE einnahmen_elektro_monate;
    STATISTIK_HISTORIE einnahmen_elektro_jahre;
    STATISTIK_PAAR jahresgewinn;
    STATISTIK_HISTORIE jahresgewinn_monate;
    STATISTIK_HISTORIE jahresgewinn_jahre;
    STATISTIK_PAAR gesamtgewinn;  // its current-year word is never reset
    STATISTIK_HISTORIE gesamtgewinn_monate;
    STATISTIK_HISTORIE gesamtgewinn_jahre;
    STATISTIK_HISTORIE firmenwert_monate;  // entry 12: the running assets
    STATISTIK_HISTORIE firmenwert_jahre;
    STATISTIK_HISTORIE anzahl_fahrzeuge_monate;
    STATISTIK_HISTORIE anzahl_fahrzeuge_jahre;
    STATISTIK_HISTORIE anzahl_gebaeude_monate;
    STATISTIK_HISTORIE anzahl_gebaeude_jahre;
    STATISTIK_HISTORIE laenge_streckennetz_monate;
    STATISTIK_HISTORIE laenge_streckennetz_jahre;
    STATISTIK_HISTORIE punkte_jahre;  // the yearly series comes first here
    STATISTIK_HISTORIE punkte_monate;
    int32_t kredit[FIRMEN];  // [0] the player's loan; [1..3] 0 or 1 per rival

    static constexpr int32_t GROESSE = 6608;

    // Writes the block field by field; false when any write failed.
    bool speichere(DATEI_SCHREIBER& s) const;
    // Reads a whole block; on a short read it changes nothing and answers false.
    bool lade(DATEI_LESER& l);
};

// The mission goals: 80 bytes in a level file, fields in file order.
struct SPIELZIEL {
    int32_t startkapital;
    // Goals per factory kind: Holz, Sport, Spielwaren, Schmuck, Elektronik,
    // Auto; a negative goal takes that kind out of the level.
    int32_t ziele[6];
    int32_t einfuehrung_fabriken[6];  // same order
    int32_t reserviert_52;
    int32_t reserviert_56;
    int32_t ziel_jahr;       // last year in which the goals can be met
    int32_t level_ereignis;  // -1 none
    uint16_t karriere;       // high byte the career, low byte the stage 0..9
    uint16_t reserviert_70;
    int32_t karriere_punkte;
    int32_t geldziel;  // the player's profit of the current year must reach it

    static constexpr int32_t GROESSE = 80;

    bool speichere(DATEI_SCHREIBER& s) const;
    bool lade(DATEI_LESER& l);
};

extern STATISTIK statistik_daten;
extern SPIELZIEL spielziel_daten;

// Goal index (order of `ziele`) of the factory kind of a product's maker
// category 9..14; -1 for any other category.
int32_t ziel_index_der_kategorie(int32_t kategorie);

// Everything of the statistics of the four companies becomes 0.
void setze_statistik_zurueck();
// The goal block's reset values; the words at offsets 70 and 72 stay.
void setze_ziele_zurueck();

// A charge of `betrag` (positive) for company k in the cost category `art`:
// from the cash, into the category, the total costs and against the profits.
void buche_kosten(int32_t k, STATISTIK_PAAR& art, int32_t betrag);
// The monthly loan interest: booked as a charge, but outside the total-cost series.
void buche_zinsen(int32_t k, int32_t betrag);
// A sale of goods worth `betrag` for company k in a shop of the goods kind `art`.
void buche_verkauf(int32_t k, WARENART art, int32_t betrag);
// Assets, vehicles, buildings and track of company k; a negative value takes away.
void buche_firmenwert(int32_t k, int64_t betrag);
void zaehle_fahrzeug(int32_t k);
void zaehle_gebaeude(int32_t k, int32_t anzahl);
void zaehle_strecke(int32_t k, int32_t zellen);

// The rolls of the histories at a month change and, after it, at a year change.
void rolle_statistik_monat();
void rolle_statistik_jahr();

// The player's company value: cash - loan + the running assets, in full
// and held to the 32-bit range.
int64_t firmenwert_spieler_64();
int32_t firmenwert_spieler();

// The result file "punkte.dat" in the folder of the prepared levels: 100
// bytes of filler with the ten digits of the company value worked in.
// Written beside the target and renamed over it; 1 when written, 0 when not,
// with the reason in `grund` (when given).
int32_t schreibe_punkte_datei(std::string* grund = nullptr);
// Where the result file goes, as the game names it (bewerb folder).
std::string punkte_datei_pfad();
// The 100-byte record of company value `wert` over the given filler.
void verschluessele_punkte(int32_t wert, const uint8_t fuell[100], uint8_t satz[100]);
constexpr int32_t PUNKTE_DATEI_GROESSE = 100;

// The player's loan is taken and repaid in steps, never above its limit.
constexpr int32_t KREDIT_SCHRITT = 50000;
constexpr int32_t KREDIT_GRENZE = 1000000;
constexpr bool kredit_erreichbar(int32_t kredit) { return kredit >= 0 && kredit <= KREDIT_GRENZE; }

// The most cash a company can hold or owe. No game comes near it: a
// company's value is counted in 32 bits (about 2 * 10^9), and one that
// booked the largest 32-bit amount every week from 1900 to 2200 would hold
// about 3 * 10^13. A file with more is damaged, and a booking stops here,
// so that cash never leaves the range a file may hold.
constexpr int64_t KASSE_HOECHSTENS = 1'000'000'000'000'000;
constexpr bool kasse_erreichbar(int64_t kasse) { return kasse >= -KASSE_HOECHSTENS && kasse <= KASSE_HOECHSTENS; }
constexpr int64_t halte_kasse(int64_t kasse) {
    return kasse > KASSE_HOECHSTENS ? KASSE_HOECHSTENS : (kasse < -KASSE_HOECHSTENS ? -KASSE_HOECHSTENS : kasse);
}

// Holds a 64-bit amount to the 32-bit range.
constexpr int32_t halte_32(int64_t v) {
    return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v));
}

// Every booking into a 32-bit word of the statistics (income, profit, costs,
// counts, the running assets, a shop's gains, a vehicle's costs): the word
// stops at the ends of its range, as the company value does, where running
// over would turn a fortune into a debt. The words keep their width on file.
// The counters a saved game may hold at any value (a rival's countdown, a
// vehicle's start count or detours) step through it too.
constexpr void addiere_gehalten(int32_t& wort, int64_t betrag) { wort = halte_32(int64_t{wort} + betrag); }
