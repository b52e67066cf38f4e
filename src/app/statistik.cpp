// The company statistics and the mission goals: bookings, the monthly and
// yearly rolls, the resets, the two blocks in the level file, and the
// result file at the end of a free game.
#include "app/statistik.h"

#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/spiel_daten.h"
#include "platform/format/sichere_datei.h"
#include "platform/system.h"
#include "platform/zufall.h"

#include <cstring>
#include <filesystem>
#include <string>

STATISTIK statistik_daten{};
SPIELZIEL spielziel_daten{};

namespace {

// Cash beyond any game amount is held at the limit, so that cash - loan +
// assets cannot leave the 64-bit range.
inline int64_t kasse_von(int32_t k) { return spiel_daten != nullptr ? halte_kasse(spiel_daten->kasse[k]) : 0; }
// A booking moves cash by a 32-bit amount and stops at the limit: with the
// cash held first, the sum cannot overflow, whatever the cash was.
inline void aendere_kasse(int32_t k, int64_t betrag) {
    if (spiel_daten != nullptr) spiel_daten->kasse[k] = halte_kasse(kasse_von(k) + betrag);
}
inline bool gueltige_firma(int32_t k) { return k >= 0 && k < FIRMEN; }

// Every field of the block in file order, as runs of 32-bit words.
template <class S, class F>
void fuer_alle_felder(S& s, F&& f) {
    auto feld = [&](auto& a) { f(&a[0][0], static_cast<int32_t>(sizeof a / sizeof(int32_t))); };
    feld(s.fahrzeugkauf_kosten);
    feld(s.gebaeudekauf_kosten);
    feld(s.wegebau_kosten);
    feld(s.fahrtkosten);
    feld(s.abriss_kosten);
    feld(s.sonstige_kosten);
    feld(s.rohstoff_kosten);
    feld(s.zins_kosten);
    feld(s.gesamtkosten_monate);
    feld(s.gesamtkosten_jahre);
    feld(s.einnahmen);
    feld(s.gesamteinnahmen_monate);
    feld(s.gesamteinnahmen_jahre);
    feld(s.einnahmen_auto_monate);
    feld(s.einnahmen_auto_jahre);
    feld(s.einnahmen_holz_monate);
    feld(s.einnahmen_holz_jahre);
    feld(s.einnahmen_sport_monate);
    feld(s.einnahmen_sport_jahre);
    feld(s.einnahmen_spiel_monate);
    feld(s.einnahmen_spiel_jahre);
    feld(s.einnahmen_schmuck_monate);
    feld(s.einnahmen_schmuck_jahre);
    feld(s.einnahmen_elektro_monate);
    feld(s.einnahmen_elektro_jahre);
    feld(s.jahresgewinn);
    feld(s.jahresgewinn_monate);
    feld(s.jahresgewinn_jahre);
    feld(s.gesamtgewinn);
    feld(s.gesamtgewinn_monate);
    feld(s.gesamtgewinn_jahre);
    feld(s.firmenwert_monate);
    feld(s.firmenwert_jahre);
    feld(s.anzahl_fahrzeuge_monate);
    feld(s.anzahl_fahrzeuge_jahre);
    feld(s.anzahl_gebaeude_monate);
    feld(s.anzahl_gebaeude_jahre);
    feld(s.laenge_streckennetz_monate);
    feld(s.laenge_streckennetz_jahre);
    feld(s.punkte_jahre);
    feld(s.punkte_monate);
    f(&s.kredit[0], FIRMEN);
}

// A history kept by month and by year, and how it begins a new period: at
// 0, carried on from the period just closed, or by a rule of its own (the
// company value and the points).
enum NEUBEGINN { AUF_NULL, FORTLAUFEND, EIGENE_REGEL };
struct SERIE {
    STATISTIK_HISTORIE STATISTIK::*monate;
    STATISTIK_HISTORIE STATISTIK::*jahre;
    NEUBEGINN neubeginn;
};

// The fifteen histories; 2..7 are the income of the goods kinds in the order of WARENART.
constexpr SERIE SERIEN[15] = {
    {&STATISTIK::gesamtkosten_monate, &STATISTIK::gesamtkosten_jahre, AUF_NULL},
    {&STATISTIK::gesamteinnahmen_monate, &STATISTIK::gesamteinnahmen_jahre, AUF_NULL},
    {&STATISTIK::einnahmen_auto_monate, &STATISTIK::einnahmen_auto_jahre, AUF_NULL},
    {&STATISTIK::einnahmen_holz_monate, &STATISTIK::einnahmen_holz_jahre, AUF_NULL},
    {&STATISTIK::einnahmen_sport_monate, &STATISTIK::einnahmen_sport_jahre, AUF_NULL},
    {&STATISTIK::einnahmen_spiel_monate, &STATISTIK::einnahmen_spiel_jahre, AUF_NULL},
    {&STATISTIK::einnahmen_schmuck_monate, &STATISTIK::einnahmen_schmuck_jahre, AUF_NULL},
    {&STATISTIK::einnahmen_elektro_monate, &STATISTIK::einnahmen_elektro_jahre, AUF_NULL},
    {&STATISTIK::jahresgewinn_monate, &STATISTIK::jahresgewinn_jahre, AUF_NULL},
    {&STATISTIK::gesamtgewinn_monate, &STATISTIK::gesamtgewinn_jahre, FORTLAUFEND},
    {&STATISTIK::firmenwert_monate, &STATISTIK::firmenwert_jahre, EIGENE_REGEL},
    {&STATISTIK::anzahl_fahrzeuge_monate, &STATISTIK::anzahl_fahrzeuge_jahre, FORTLAUFEND},
    {&STATISTIK::anzahl_gebaeude_monate, &STATISTIK::anzahl_gebaeude_jahre, FORTLAUFEND},
    {&STATISTIK::laenge_streckennetz_monate, &STATISTIK::laenge_streckennetz_jahre, FORTLAUFEND},
    {&STATISTIK::punkte_monate, &STATISTIK::punkte_jahre, EIGENE_REGEL},
};

// The income history of a goods kind; a kind out of range books as the last.
const SERIE& einnahmen_serie(WARENART art) {
    const int32_t i = art >= WAREN_AUTO && art <= WAREN_ELEKTRO ? art : WAREN_ELEKTRO;
    return SERIEN[2 + i];
}

// Every history of company k moves one period back, by month or by year.
void rolle(STATISTIK& s, bool jahre, int32_t k) {
    for (const SERIE& serie : SERIEN) {
        int32_t* h = (s.*(jahre ? serie.jahre : serie.monate))[k];
        std::memmove(&h[0], &h[1], 12 * sizeof(int32_t));
        if (serie.neubeginn == AUF_NULL) h[12] = 0;
        else if (serie.neubeginn == FORTLAUFEND) h[12] = h[11];
    }
}

// History points of a company value; the player gets 100 per rival word set.
int32_t punkte_aus(int32_t firmenwert, int32_t k) {
    int64_t p = firmenwert / 2000000;
    if (k == 0) {
        const int32_t* kr = statistik_daten.kredit;
        p += 100 * (static_cast<int64_t>(kr[1]) + kr[2] + kr[3]);
    }
    return halte_32(p);
}

// Where the ten digits of the company value lie in the result record, and
// the key each is mixed with; byte 0 is filler that keys the whole record.
constexpr int32_t ZIFFER_STELLEN[10] = {7, 83, 19, 61, 42, 95, 3, 28, 70, 54};
constexpr uint8_t ZIFFER_SCHLUESSEL[10] = {0x5A, 0xC3, 0x17, 0x8E, 0x21, 0xB4, 0x6F, 0x09, 0xE2, 0x3D};

}  // namespace

int32_t ziel_index_der_kategorie(int32_t kategorie) {
    constexpr int32_t INDEX[6] = {5, 0, 4, 1, 2, 3};  // categories 9..14
    return (kategorie >= 9 && kategorie <= 14) ? INDEX[kategorie - 9] : -1;
}

void setze_statistik_zurueck() {
    fuer_alle_felder(statistik_daten, [](int32_t* w, int32_t n) {
        for (int32_t i = 0; i < n; ++i) w[i] = 0;
    });
}

void setze_ziele_zurueck() {
    SPIELZIEL& z = spielziel_daten;
    z.startkapital = 300000;
    for (int32_t& v : z.ziele) v = 0;
    for (int32_t& v : z.einfuehrung_fabriken) v = 0;
    z.reserviert_52 = 300000;
    z.reserviert_56 = 1960;
    z.ziel_jahr = 1960;
    z.level_ereignis = -1;
    z.karriere = 0;
    z.geldziel = 0;
}

namespace {
// A charge against cash and profits; the loan interest stays out of the
// total-cost series, so that they show only what the company spent.
void buche_aufwand(int32_t k, STATISTIK_PAAR& art, int32_t betrag, bool in_gesamtkosten) {
    if (!gueltige_firma(k)) return;
    STATISTIK& s = statistik_daten;
    aendere_kasse(k, -static_cast<int64_t>(betrag));
    addiere_gehalten(art[k][1], betrag);
    if (in_gesamtkosten) {
        addiere_gehalten(s.gesamtkosten_monate[k][12], betrag);
        addiere_gehalten(s.gesamtkosten_jahre[k][12], betrag);
    }
    addiere_gehalten(s.jahresgewinn[k][1], -int64_t{betrag});
    addiere_gehalten(s.gesamtgewinn[k][1], -int64_t{betrag});
    addiere_gehalten(s.jahresgewinn_monate[k][12], -int64_t{betrag});
    addiere_gehalten(s.jahresgewinn_jahre[k][12], -int64_t{betrag});
    addiere_gehalten(s.gesamtgewinn_monate[k][12], -int64_t{betrag});
    addiere_gehalten(s.gesamtgewinn_jahre[k][12], -int64_t{betrag});
}
}  // namespace

void buche_kosten(int32_t k, STATISTIK_PAAR& art, int32_t betrag) { buche_aufwand(k, art, betrag, true); }

void buche_zinsen(int32_t k, int32_t betrag) { buche_aufwand(k, statistik_daten.zins_kosten, betrag, false); }

void buche_verkauf(int32_t k, WARENART art, int32_t betrag) {
    if (!gueltige_firma(k)) return;
    STATISTIK& s = statistik_daten;
    aendere_kasse(k, betrag);
    addiere_gehalten(s.einnahmen[k][1], betrag);
    addiere_gehalten(s.jahresgewinn[k][1], betrag);
    addiere_gehalten(s.gesamtgewinn[k][1], betrag);
    addiere_gehalten(s.gesamteinnahmen_monate[k][12], betrag);
    addiere_gehalten(s.gesamteinnahmen_jahre[k][12], betrag);
    addiere_gehalten((s.*einnahmen_serie(art).monate)[k][12], betrag);
    addiere_gehalten((s.*einnahmen_serie(art).jahre)[k][12], betrag);
    addiere_gehalten(s.jahresgewinn_monate[k][12], betrag);
    addiere_gehalten(s.jahresgewinn_jahre[k][12], betrag);
    addiere_gehalten(s.gesamtgewinn_monate[k][12], betrag);
    addiere_gehalten(s.gesamtgewinn_jahre[k][12], betrag);
}

void buche_firmenwert(int32_t k, int64_t betrag) {
    if (!gueltige_firma(k)) return;
    addiere_gehalten(statistik_daten.firmenwert_monate[k][12], betrag);
    addiere_gehalten(statistik_daten.firmenwert_jahre[k][12], betrag);
}

void zaehle_fahrzeug(int32_t k) {
    if (!gueltige_firma(k)) return;
    addiere_gehalten(statistik_daten.anzahl_fahrzeuge_monate[k][12], 1);
    addiere_gehalten(statistik_daten.anzahl_fahrzeuge_jahre[k][12], 1);
}

void zaehle_gebaeude(int32_t k, int32_t anzahl) {
    if (!gueltige_firma(k)) return;
    addiere_gehalten(statistik_daten.anzahl_gebaeude_monate[k][12], anzahl);
    addiere_gehalten(statistik_daten.anzahl_gebaeude_jahre[k][12], anzahl);
}

void zaehle_strecke(int32_t k, int32_t zellen) {
    if (!gueltige_firma(k)) return;
    addiere_gehalten(statistik_daten.laenge_streckennetz_monate[k][12], zellen);
    addiere_gehalten(statistik_daten.laenge_streckennetz_jahre[k][12], zellen);
}

void rolle_statistik_monat() {
    STATISTIK& s = statistik_daten;
    for (int32_t k = 0; k < FIRMEN; ++k) {
        rolle(s, false, k);
        int32_t* fw = s.firmenwert_monate[k];
        fw[12] = fw[11];
        // The closed month's company value, booked like every other word, so
        // that a large cash amount cannot turn it negative.
        addiere_gehalten(fw[11], kasse_von(k) - s.kredit[k]);
        s.punkte_monate[k][11] = punkte_aus(fw[11], k);
        s.punkte_monate[k][12] = punkte_aus(fw[12], k);
    }
}

void rolle_statistik_jahr() {
    STATISTIK& s = statistik_daten;
    STATISTIK_PAAR* paare[] = {&s.fahrzeugkauf_kosten, &s.gebaeudekauf_kosten, &s.wegebau_kosten,  &s.fahrtkosten,
                               &s.abriss_kosten,       &s.sonstige_kosten,     &s.rohstoff_kosten, &s.zins_kosten,
                               &s.einnahmen,           &s.jahresgewinn};
    for (int32_t k = 0; k < FIRMEN; ++k) {
        for (STATISTIK_PAAR* p : paare) {
            (*p)[k][0] = (*p)[k][1];
            (*p)[k][1] = 0;
        }
        s.gesamtgewinn[k][0] = s.gesamtgewinn[k][1];
        rolle(s, true, k);
        s.firmenwert_jahre[k][11] = s.firmenwert_monate[k][11];
        s.firmenwert_jahre[k][12] = s.firmenwert_monate[k][12];
        s.punkte_jahre[k][11] = punkte_aus(s.firmenwert_monate[k][11], k);
        s.punkte_jahre[k][12] = punkte_aus(s.firmenwert_monate[k][12], k);
    }
}

int64_t firmenwert_spieler_64() {
    return kasse_von(0) - statistik_daten.kredit[0] + statistik_daten.firmenwert_monate[0][12];
}

int32_t firmenwert_spieler() { return halte_32(firmenwert_spieler_64()); }

bool STATISTIK::speichere(DATEI_SCHREIBER& s) const {
    bool gut = true;
    fuer_alle_felder(*this, [&](const int32_t* w, int32_t n) {
        for (int32_t i = 0; i < n; ++i) gut = s.schreibe_i32(w[i]) && gut;
    });
    return gut && !s.fehler();
}

bool STATISTIK::lade(DATEI_LESER& l) {
    if (!l.passt(1, GROESSE)) {
        l.setze_fehler();
        return false;
    }
    // Built aside and taken over whole, so a failed read leaves the old block.
    STATISTIK neu{};
    bool gut = true;
    // Each table in one read: the block is some 1,600 values.
    fuer_alle_felder(neu, [&](int32_t* w, int32_t n) { gut = gut && l.lies_i32_feld(w, static_cast<size_t>(n)); });
    if (!gut) return false;
    // The rivals' words are flags worth 10 points each; anything else in a
    // file would count as points that were never earned.
    for (int32_t k = 1; k < FIRMEN; ++k)
        if (neu.kredit[k] < 0 || neu.kredit[k] > 1) neu.kredit[k] = 0;
    *this = neu;
    return true;
}

bool SPIELZIEL::speichere(DATEI_SCHREIBER& s) const {
    bool gut = s.schreibe_i32(startkapital);
    for (int32_t v : ziele) gut = s.schreibe_i32(v) && gut;
    for (int32_t v : einfuehrung_fabriken) gut = s.schreibe_i32(v) && gut;
    gut = s.schreibe_i32(reserviert_52) && gut;
    gut = s.schreibe_i32(reserviert_56) && gut;
    gut = s.schreibe_i32(ziel_jahr) && gut;
    gut = s.schreibe_i32(level_ereignis) && gut;
    gut = s.schreibe_u16(karriere) && gut;
    gut = s.schreibe_u16(reserviert_70) && gut;
    gut = s.schreibe_i32(karriere_punkte) && gut;
    gut = s.schreibe_i32(geldziel) && gut;
    return gut && !s.fehler();
}

bool SPIELZIEL::lade(DATEI_LESER& l) {
    if (!l.passt(1, GROESSE)) {
        l.setze_fehler();
        return false;
    }
    SPIELZIEL neu{};
    bool gut = l.lies_i32(neu.startkapital);
    for (int32_t& v : neu.ziele) gut = gut && l.lies_i32(v);
    for (int32_t& v : neu.einfuehrung_fabriken) gut = gut && l.lies_i32(v);
    gut = gut && l.lies_i32(neu.reserviert_52) && l.lies_i32(neu.reserviert_56) && l.lies_i32(neu.ziel_jahr) &&
          l.lies_i32(neu.level_ereignis) && l.lies_u16(neu.karriere) && l.lies_u16(neu.reserviert_70) &&
          l.lies_i32(neu.karriere_punkte) && l.lies_i32(neu.geldziel);
    if (!gut) return false;
    *this = neu;
    return true;
}

void verschluessele_punkte(int32_t wert, const uint8_t fuell[100], uint8_t satz[100]) {
    std::memcpy(satz, fuell, PUNKTE_DATEI_GROESSE);
    uint32_t v = wert < 0 ? 0u : static_cast<uint32_t>(wert);
    // The digits from the last to the first, each mixed with its own key and
    // with the record's first byte, so none can be read off the file.
    for (int32_t i = 9; i >= 0; --i) {
        const uint8_t ziffer = static_cast<uint8_t>('0' + v % 10);
        v /= 10;
        satz[ZIFFER_STELLEN[i]] = static_cast<uint8_t>(ziffer ^ ZIFFER_SCHLUESSEL[i] ^ satz[0]);
    }
}

std::string punkte_datei_pfad() {
    return spiel_daten != nullptr ? spiel_daten->pfad(PFAD_BEWERB) + "\\punkte.dat" : std::string("punkte.dat");
}

int32_t schreibe_punkte_datei(std::string* grund) {
    if (spiel_daten == nullptr) return 0;
    uint8_t fuell[PUNKTE_DATEI_GROESSE];
    for (uint8_t& b : fuell) b = static_cast<uint8_t>(spiel_rand() & 0xFF);
    uint8_t satz[PUNKTE_DATEI_GROESSE];
    verschluessele_punkte(firmenwert_spieler(), fuell, satz);

    const std::string ziel = punkte_datei_pfad();
    // The old file is replaced only by a complete new one.
    return schreibe_datei_sicher(wandle_pfad(ziel), satz, PUNKTE_DATEI_GROESSE, grund) ? 1 : 0;
}
