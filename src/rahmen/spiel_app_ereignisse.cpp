// The random events at work: starting and ending the running event with its
// price changes, and the event records in the level file.
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/ereignis.h"
#include "rahmen/spiel_app.h"
#include "app/spiel_daten.h"

#include <cstring>
#include <iterator>

namespace {

// The running event, or none when `ereignis` names no slot of the table: a
// level file can hold any byte there (-2 switches events off for a game).
EREIGNIS* laufendes_ereignis() {
    if (spiel_daten == nullptr) return nullptr;
    const int e = spiel_daten->ereignis;
    if (e < 0 || e >= EREIGNIS_PLAETZE) return nullptr;
    return &spiel_daten->ereignisse[e];
}

// Sets the price of every product the event changes; product numbers that
// name no product are passed over rather than written beyond the table.
void setze_preise(const EREIGNIS& e, const int32_t (&werte)[9]) {
    for (int i = 0; i < 9; ++i) {
        const int p = e.produkt[i];
        if (p < 0 || p >= ANZAHL_PRODUKTE) continue;
        spiel_daten->produkte[p].ereignis_wert = werte[i];
    }
}

}  // namespace

void SPIEL_APP::starte_ereignis() {
    EREIGNIS* e = laufendes_ereignis();
    if (e == nullptr) return;
    setze_preise(*e, e->wert_neu);

    // The month counter is checked once a month; an event that would end in
    // March or July runs one month longer, so its end news never falls on
    // the months of the product and vehicle news.
    const int32_t start = ((spiel_daten->monat % 12) + 12) % 12;
    const int32_t ende = (start + e->dauer) % 12;
    int32_t rest = e->dauer;
    if (ende == 3 || ende == 6) rest += 1;
    e->restdauer = static_cast<uint8_t>(rest > 255 ? 255 : rest);

    // Events 25 and 26 are only ever started by levels and are not counted.
    if (spiel_daten->ereignis < ANZAHL_ZUFALLS_EREIGNISSE && e->starts < 255) e->starts += 1;
}

void SPIEL_APP::beende_ereignis() {
    EREIGNIS* e = laufendes_ereignis();
    if (e == nullptr) return;
    setze_preise(*e, e->wert_alt);
    spiel_daten->ereignis = -1;
    spiel_daten->ereignis_pause = 11;
}

bool speichere_ereignis(DATEI_SCHREIBER& s, const EREIGNIS& e) {
    const uint8_t null[3] = {0, 0, 0};
    s.schreibe_i32(e.erstes_jahr);
    for (int8_t p : e.produkt) s.schreibe_i8(p);
    s.schreibe(null, 3);
    for (int32_t w : e.wert_neu) s.schreibe_i32(w);
    for (int32_t w : e.wert_alt) s.schreibe_i32(w);
    s.schreibe_u8(e.dauer);
    s.schreibe_u8(e.restdauer);
    s.schreibe_u8(e.starts);
    s.schreibe(null, 1);
    return !s.fehler();
}

bool lade_ereignis(DATEI_LESER& l, EREIGNIS& e) {
    if (!l.passt(1, EREIGNIS_GROESSE)) {
        l.setze_fehler();
        return false;
    }
    EREIGNIS neu{};
    uint8_t reserviert[3];
    l.lies_i32(neu.erstes_jahr);
    for (int8_t& p : neu.produkt) l.lies_i8(p);
    l.lies(reserviert, 3);
    l.lies_i32_feld(neu.wert_neu, std::size(neu.wert_neu));
    l.lies_i32_feld(neu.wert_alt, std::size(neu.wert_alt));
    l.lies_u8(neu.dauer);
    l.lies_u8(neu.restdauer);
    l.lies_u8(neu.starts);
    l.lies(reserviert, 1);
    if (l.fehler()) return false;
    e = neu;
    return true;
}

bool speichere_ereignis_tabelle(DATEI_SCHREIBER& s, const EREIGNIS (&tabelle)[EREIGNIS_PLAETZE]) {
    if (!s.schreibe_u32(EREIGNIS_PLAETZE)) return false;
    for (const EREIGNIS& e : tabelle)
        if (!speichere_ereignis(s, e)) return false;
    return true;
}

namespace {

// Reads n records aside and takes them over only when all of them read.
bool lade_ereignisse(DATEI_LESER& l, EREIGNIS (&tabelle)[EREIGNIS_PLAETZE], int64_t n) {
    if (n < 0 || n > EREIGNIS_PLAETZE || !l.passt(n, EREIGNIS_GROESSE)) {
        l.setze_fehler();
        return false;
    }
    EREIGNIS neu[EREIGNIS_PLAETZE];
    std::memcpy(neu, tabelle, sizeof neu);
    for (int64_t i = 0; i < n; ++i)
        if (!lade_ereignis(l, neu[i])) return false;

    // Tables saved before event 26 was mended put "Rodeln" back to 11250 at
    // its end; take the product's real price instead, as the game does now.
    constexpr int RODEL_EREIGNIS = 26;
    constexpr int8_t RODELN = 25;
    if (n > RODEL_EREIGNIS) {
        EREIGNIS& r = neu[RODEL_EREIGNIS];
        for (int i = 0; i < 9; ++i)
            if (r.produkt[i] == RODELN && r.wert_alt[i] == 11250) r.wert_alt[i] = 12093;
    }

    std::memcpy(tabelle, neu, sizeof neu);
    return true;
}

}  // namespace

bool lade_ereignis_tabelle(DATEI_LESER& l, EREIGNIS (&tabelle)[EREIGNIS_PLAETZE]) {
    uint32_t n = 0;
    if (!l.lies_u32(n)) return false;
    return lade_ereignisse(l, tabelle, n);
}

bool lade_alte_ereignis_tabelle(DATEI_LESER& l, EREIGNIS (&tabelle)[EREIGNIS_PLAETZE]) {
    return lade_ereignisse(l, tabelle, ANZAHL_EREIGNISSE);
}

void setze_laufende_ereignispreise() {
    const EREIGNIS* e = laufendes_ereignis();
    if (e != nullptr) setze_preise(*e, e->wert_neu);
}
