// A rival company: construction from its profile, its turn, its planning
// lists and the record GEGNER_SATZ written and read field by field.
#include "app/gegner.h"

#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/spiel_daten.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace {

constexpr int32_t ANZAHL_PROFILE = 5;

// One field of a list node, written or read by the file it is given; an
// array field element by element.
void feld(DATEI_SCHREIBER& s, uint8_t v) { s.schreibe_u8(v); }
void feld(DATEI_LESER& l, uint8_t& v) { l.lies_u8(v); }
void feld(DATEI_SCHREIBER& s, int16_t v) { s.schreibe_i16(v); }
void feld(DATEI_LESER& l, int16_t& v) { l.lies_i16(v); }
void feld(DATEI_SCHREIBER& s, int32_t v) { s.schreibe_i32(v); }
void feld(DATEI_LESER& l, int32_t& v) { l.lies_i32(v); }
template <class DATEI, class PUNKT>
void feld_punkt(DATEI& d, PUNKT& p) {
    feld(d, p.x);
    feld(d, p.y);
}
void feld(DATEI_SCHREIBER& s, const GEGNER_PUNKT& p) { feld_punkt(s, p); }
void feld(DATEI_LESER& l, GEGNER_PUNKT& p) { feld_punkt(l, p); }
template <class DATEI, class T, size_t N>
void feld(DATEI& d, T (&reihe)[N]) {
    for (T& w : reihe) feld(d, w);
}

// A planning entry's fields in file order, for the writer and the reader
// alike; its vehicle goes by id, through `fahrzeug_feld()`.
template <class DATEI, class EINTRAG, class FAHRZEUG_FELD>
void eintrag_felder(DATEI& d, EINTRAG& e, FAHRZEUG_FELD fahrzeug_feld) {
    feld(d, e.eintrag_merker);
    feld(d, e.eintrag_punkt_c);
    feld(d, e.eintrag_byte_c);
    feld(d, e.eintrag_art);
    feld(d, e.eintrag_byte_b);
    feld(d, e.eintrag_byte_d);
    feld(d, e.eintrag_punkte_a);
    feld(d, e.eintrag_wert);
    feld(d, e.eintrag_punkte_b);
    feld(d, e.eintrag_bytes_a);
    feld(d, e.eintrag_werte);
    feld(d, e.eintrag_x);
    fahrzeug_feld();
    feld(d, e.eintrag_y);
    feld(d, e.eintrag_id);
}

// A value node's fields in file order: C, D, A, B.
template <class DATEI, class KNOTEN>
void werte_felder(DATEI& d, KNOTEN& k) {
    feld(d, k.c);
    feld(d, k.d);
    feld(d, k.a);
    feld(d, k.b);
}

// Reads a list count; a count below 1 is an empty list. A count that the
// rest of the file cannot hold marks the reader failed, so a damaged record
// can never drive a huge allocation or a long loop.
bool lies_anzahl(DATEI_LESER& l, int32_t& n, int64_t groesse) {
    if (!l.lies_i32(n)) return false;
    if (n < 1) {
        n = 0;
        return true;
    }
    if (!l.passt(n, groesse)) {
        l.setze_fehler();
        return false;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Entry list

void EINTRAG_LISTE::leere() {
    KETTE::leere();
    eintrag_zaehler = 0;
}

void GEGNER::vergiss_fahrzeug(const FAHRZEUG* fahrzeug) {
    for (EINTRAG_LISTE* liste : {&eintraege_1, &eintraege_2})
        for (GEGNER_EINTRAG* e = liste->vorne; e != nullptr; e = e->naechster)
            if (e->eintrag_fahrzeug == fahrzeug) e->eintrag_fahrzeug = nullptr;
}

void EINTRAG_LISTE::tausche(EINTRAG_LISTE& andere) {
    KETTE::tausche(andere);
    std::swap(eintrag_zaehler, andere.eintrag_zaehler);
}

bool EINTRAG_LISTE::speichere(DATEI_SCHREIBER& s) const {
    s.schreibe_i32(anzahl());
    s.schreibe_i32(eintrag_zaehler);
    for (const GEGNER_EINTRAG* e = vorne; e != nullptr; e = e->naechster)
        eintrag_felder(s, *e,
                       [&s, e] { s.schreibe_i32(e->eintrag_fahrzeug != nullptr ? e->eintrag_fahrzeug->id : -1); });
    return !s.fehler();
}

bool EINTRAG_LISTE::lade(DATEI_LESER& l) {
    int32_t n = 0;
    if (!l.lies_i32(n) || !l.lies_i32(eintrag_zaehler)) return false;
    if (n < 1) return true;
    if (!l.passt(n, GEGNER_EINTRAG_GROESSE)) {
        l.setze_fehler();
        return false;
    }
    return haenge_an(n, [&l](GEGNER_EINTRAG& e) {
        eintrag_felder(l, e, [&l, &e] {
            int32_t fahrzeug_id = -1;
            l.lies_i32(fahrzeug_id);
            // The vehicles are read before the rivals; an id that names no
            // listed vehicle, or a town car, leaves the entry without one.
            e.eintrag_fahrzeug = (fahrzeug_liste != nullptr && fahrzeug_id >= 0) ? FAHRZEUG::suche_nach_id(fahrzeug_id)
                                                                                 : nullptr;
        });
        return !l.fehler();
    });
}

// ---------------------------------------------------------------------------
// Value list

bool WERTE_LISTE::speichere(DATEI_SCHREIBER& s) const {
    s.schreibe_i32(anzahl());
    for (const WERTE_KNOTEN* k = vorne; k != nullptr; k = k->naechster) werte_felder(s, *k);
    return !s.fehler();
}

bool WERTE_LISTE::lade(DATEI_LESER& l) {
    int32_t n = 0;
    if (!lies_anzahl(l, n, WERTE_KNOTEN_GROESSE)) return false;
    return haenge_an(n, [&l](WERTE_KNOTEN& k) {
        werte_felder(l, k);
        return !l.fehler();
    });
}

// ---------------------------------------------------------------------------
// The rival

GEGNER_ARBEITSDATEN::GEGNER_ARBEITSDATEN() { std::memset(byte_merker, 255, sizeof byte_merker); }

GEGNER::GEGNER(int32_t slot, int32_t profil) {
    const int32_t p = (profil >= 0 && profil < ANZAHL_PROFILE) ? profil : 0;
    firmennummer = slot + 1;
    profilnummer = p;
    if (spiel_daten == nullptr || firmennummer < 1 || firmennummer > 3) return;
    const GEGNER_PROFIL& pr = spiel_daten->gegner_profile[p];
    wartezeit = pr.wartezeit;
    spiel_daten->kasse[firmennummer] = static_cast<int64_t>(pr.startkapital);
    std::memcpy(spiel_daten->firmenname[firmennummer], pr.name, sizeof spiel_daten->firmenname[0] - 1);
    spiel_daten->firmenname[firmennummer][sizeof spiel_daten->firmenname[0] - 1] = '\0';
}

void GEGNER::fuehre_zug_aus() {
    zustand = 0;
    eintrag_1 = nullptr;
    arbeitsdaten.eintrag_2 = nullptr;
    arbeitsdaten.eintrag_3 = nullptr;
    arbeitsdaten.eintrag_4 = nullptr;
    if (spiel_daten == nullptr) return;
    // A profile number from a damaged file must not index past the profiles.
    if (profilnummer >= 0 && profilnummer < ANZAHL_PROFILE)
        wartezeit = spiel_daten->gegner_profile[profilnummer].wartezeit;
    spiel_daten->gegner_am_zug = -1;
}

bool GEGNER::speichere(DATEI_SCHREIBER& s) const {
    const GEGNER_ARBEITSDATEN& a = arbeitsdaten;
    s.schreibe_i32(zustand);
    s.schreibe_i32(merker_2);
    s.schreibe_i32(merker_3);
    s.schreibe_i32(merker_4);
    s.schreibe_i32(merker_1);
    s.schreibe_i32(firmennummer);
    s.schreibe_i32(profilnummer);
    s.schreibe_i32(wartezeit);
    eintraege_1.speichere(s);
    werte_1.speichere(s);
    werte_2.speichere(s);
    eintraege_2.speichere(s);
    s.schreibe_i32(a.arbeitswert_3);
    s.schreibe_i32(a.arbeitswert_5);
    s.schreibe_i32(a.arbeitswert_4);
    a.werte_3.speichere(s);
    s.schreibe_i32(a.arbeitswert_6);
    s.schreibe_u8(a.arbeitswert_17);
    s.schreibe_i32(a.arbeitswert_7);
    s.schreibe_i32(a.arbeitswert_1);
    s.schreibe(a.byte_merker, sizeof a.byte_merker);
    s.schreibe_i32(a.arbeitswert_2);
    for (int32_t w : merker_5) s.schreibe_i32(w);
    a.paarliste.speichere(s);
    s.schreibe_i32(a.arbeitswert_15);
    s.schreibe_i32(a.arbeitswert_8);
    s.schreibe_i32(a.arbeitswert_9);
    s.schreibe_i32(a.arbeitswert_16);
    s.schreibe_i32(a.arbeitswert_12);
    s.schreibe_i32(a.arbeitswert_13);
    s.schreibe_i32(a.arbeitswert_14);
    s.schreibe_i32(a.arbeitswert_10);
    s.schreibe_i32(a.arbeitswert_11);
    s.schreibe_i32(merker_6);
    for (const GEGNER_EINTRAG* e : {eintrag_1, a.eintrag_2, a.eintrag_3, a.eintrag_4})
        s.schreibe_i32(e != nullptr ? e->eintrag_id : -1);
    return !s.fehler();
}

int GEGNER::speichere(HFILE datei) const {
    DATEI_SCHREIBER s(datei);
    return speichere(s) ? 1 : 0;
}

namespace {

// The record as read, held aside until every field has been read.
struct GEGNER_SATZ {
    int32_t zustand = 0, merker_2 = 0, merker_3 = 0, merker_4 = 0, merker_1 = 0;
    int32_t firmennummer = 0, profilnummer = 0, wartezeit = 0;
    EINTRAG_LISTE eintraege_1, eintraege_2;
    WERTE_LISTE werte_1, werte_2;
    int32_t merker_5[3] = {0, 0, 0};
    int32_t merker_6 = 0;
    int32_t eintrag_ids[4] = {-1, -1, -1, -1};
    GEGNER_ARBEITSDATEN a;
};

// Moves the pairs of `von` into the empty list `nach`, keeping their order.
void uebertrage_paare(PUNKT_LISTE& von, PUNKT_LISTE& nach) {
    PUNKT_LISTE umgekehrt;
    int32_t x = 0, y = 0;
    while (von.entnehme_vorne(x, y) != 0) umgekehrt.fuege_vorne_ein(x, y);
    while (umgekehrt.entnehme_vorne(x, y) != 0) nach.fuege_vorne_ein(x, y);
}

bool lies_satz(DATEI_LESER& l, GEGNER_SATZ& r) {
    GEGNER_ARBEITSDATEN& a = r.a;
    if (!l.passt(1, GEGNER_SATZ_MINDESTGROESSE)) {
        l.setze_fehler();
        return false;
    }
    l.lies_i32(r.zustand);
    l.lies_i32(r.merker_2);
    l.lies_i32(r.merker_3);
    l.lies_i32(r.merker_4);
    l.lies_i32(r.merker_1);
    l.lies_i32(r.firmennummer);
    l.lies_i32(r.profilnummer);
    l.lies_i32(r.wartezeit);
    if (!r.eintraege_1.lade(l) || !r.werte_1.lade(l) || !r.werte_2.lade(l) || !r.eintraege_2.lade(l)) return false;
    l.lies_i32(a.arbeitswert_3);
    l.lies_i32(a.arbeitswert_5);
    l.lies_i32(a.arbeitswert_4);
    if (!a.werte_3.lade(l)) return false;
    l.lies_i32(a.arbeitswert_6);
    l.lies_u8(a.arbeitswert_17);
    l.lies_i32(a.arbeitswert_7);
    l.lies_i32(a.arbeitswert_1);
    l.lies(a.byte_merker, sizeof a.byte_merker);
    l.lies_i32(a.arbeitswert_2);
    for (int32_t& w : r.merker_5) l.lies_i32(w);
    if (l.fehler() || a.paarliste.lade(l) == 0) return false;
    l.lies_i32(a.arbeitswert_15);
    l.lies_i32(a.arbeitswert_8);
    l.lies_i32(a.arbeitswert_9);
    l.lies_i32(a.arbeitswert_16);
    l.lies_i32(a.arbeitswert_12);
    l.lies_i32(a.arbeitswert_13);
    l.lies_i32(a.arbeitswert_14);
    l.lies_i32(a.arbeitswert_10);
    l.lies_i32(a.arbeitswert_11);
    l.lies_i32(r.merker_6);
    for (int32_t& id : r.eintrag_ids) l.lies_i32(id);
    return !l.fehler();
}

}  // namespace

bool GEGNER::lade(DATEI_LESER& l) {
    GEGNER_SATZ r;
    // The company and profile numbers index the cash, name and profile
    // tables: a record with others is as unusable as a short one.
    if (!lies_satz(l, r) || r.firmennummer < 1 || r.firmennummer > 3 || r.profilnummer < 0 ||
        r.profilnummer >= ANZAHL_PROFILE) {
        zustand = -1;
        return false;
    }

    zustand = r.zustand;
    merker_2 = r.merker_2;
    merker_3 = r.merker_3;
    merker_4 = r.merker_4;
    merker_1 = r.merker_1;
    firmennummer = r.firmennummer;
    profilnummer = r.profilnummer;
    wartezeit = r.wartezeit;
    eintraege_1.leere();
    eintraege_1.tausche(r.eintraege_1);
    eintraege_2.leere();
    eintraege_2.tausche(r.eintraege_2);
    werte_1.leere();
    werte_1.tausche(r.werte_1);
    werte_2.leere();
    werte_2.tausche(r.werte_2);
    for (int i = 0; i < 3; ++i) merker_5[i] = r.merker_5[i];
    merker_6 = r.merker_6;

    GEGNER_ARBEITSDATEN& a = arbeitsdaten;
    std::memcpy(a.byte_merker, r.a.byte_merker, sizeof a.byte_merker);
    a.arbeitswert_1 = r.a.arbeitswert_1;
    a.arbeitswert_2 = r.a.arbeitswert_2;
    a.arbeitswert_3 = r.a.arbeitswert_3;
    a.arbeitswert_4 = r.a.arbeitswert_4;
    a.arbeitswert_5 = r.a.arbeitswert_5;
    a.arbeitswert_6 = r.a.arbeitswert_6;
    a.arbeitswert_7 = r.a.arbeitswert_7;
    a.arbeitswert_8 = r.a.arbeitswert_8;
    a.arbeitswert_9 = r.a.arbeitswert_9;
    a.arbeitswert_10 = r.a.arbeitswert_10;
    a.arbeitswert_11 = r.a.arbeitswert_11;
    a.arbeitswert_12 = r.a.arbeitswert_12;
    a.arbeitswert_13 = r.a.arbeitswert_13;
    a.arbeitswert_14 = r.a.arbeitswert_14;
    a.arbeitswert_15 = r.a.arbeitswert_15;
    a.arbeitswert_16 = r.a.arbeitswert_16;
    a.arbeitswert_17 = r.a.arbeitswert_17;
    a.werte_3.leere();
    a.werte_3.tausche(r.a.werte_3);
    a.paarliste.loesche_alle();
    uebertrage_paare(r.a.paarliste, a.paarliste);

    // The stored entry ids are not looked up again: the references start
    // as none, as after a turn.
    eintrag_1 = nullptr;
    a.eintrag_2 = nullptr;
    a.eintrag_3 = nullptr;
    a.eintrag_4 = nullptr;
    return true;
}

int GEGNER::lade(HFILE datei) {
    DATEI_LESER l(datei);
    return lade(l) ? 1 : 0;
}
