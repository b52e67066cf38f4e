// A rival company: construction from its profile, its turn, its planning
// lists and the record GEGNER_SATZ, whose field list is written once.
#include "app/gegner.h"

#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/fahrzeug_zugriff.h"
#include "app/spiel_daten.h"

#include <algorithm>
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
        eintrag_felder(s, *e, [&s, e] { s.schreibe_i32(fahrzeug_zugriff().id_von(e->eintrag_fahrzeug)); });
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
            e.eintrag_fahrzeug = fahrzeug_id >= 0 ? fahrzeug_zugriff().nach_id(fahrzeug_id) : nullptr;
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

namespace {

// Every field of the record in file order, handed to `v` for one rival when
// it is written or read, or for two at once when a record read aside is
// taken over; `stichjahr` and `restwert` are kept elsewhere in the file.
template <class V, class... G>
void satz_felder(V& v, G&... g) {
    v.wert(g.zustand...);
    v.wert(g.merker_2...);
    v.wert(g.merker_3...);
    v.wert(g.merker_4...);
    v.wert(g.merker_1...);
    v.wert(g.firmennummer...);
    v.wert(g.profilnummer...);
    v.wert(g.wartezeit...);
    v.liste(g.eintraege_1...);
    v.liste(g.werte_1...);
    v.liste(g.werte_2...);
    v.liste(g.eintraege_2...);
    v.wert(g.arbeitsdaten.arbeitswert_3...);
    v.wert(g.arbeitsdaten.arbeitswert_5...);
    v.wert(g.arbeitsdaten.arbeitswert_4...);
    v.liste(g.arbeitsdaten.werte_3...);
    v.wert(g.arbeitsdaten.arbeitswert_6...);
    v.wert(g.arbeitsdaten.arbeitswert_17...);
    v.wert(g.arbeitsdaten.arbeitswert_7...);
    v.wert(g.arbeitsdaten.arbeitswert_1...);
    v.wert(g.arbeitsdaten.byte_merker...);
    v.wert(g.arbeitsdaten.arbeitswert_2...);
    v.wert(g.merker_5...);
    v.liste(g.arbeitsdaten.paarliste...);
    v.wert(g.arbeitsdaten.arbeitswert_15...);
    v.wert(g.arbeitsdaten.arbeitswert_8...);
    v.wert(g.arbeitsdaten.arbeitswert_9...);
    v.wert(g.arbeitsdaten.arbeitswert_16...);
    v.wert(g.arbeitsdaten.arbeitswert_12...);
    v.wert(g.arbeitsdaten.arbeitswert_13...);
    v.wert(g.arbeitsdaten.arbeitswert_14...);
    v.wert(g.arbeitsdaten.arbeitswert_10...);
    v.wert(g.arbeitsdaten.arbeitswert_11...);
    v.wert(g.merker_6...);
    v.verweis(g.eintrag_1...);
    v.verweis(g.arbeitsdaten.eintrag_2...);
    v.verweis(g.arbeitsdaten.eintrag_3...);
    v.verweis(g.arbeitsdaten.eintrag_4...);
}

// Writes the record; an entry reference goes as the entry's id.
struct SCHREIBEN {
    DATEI_SCHREIBER& s;
    template <class T>
    void wert(const T& w) {
        feld(s, w);
    }
    template <class LISTE>
    void liste(const LISTE& l) {
        l.speichere(s);
    }
    void verweis(const GEGNER_EINTRAG* e) { s.schreibe_i32(e != nullptr ? e->eintrag_id : -1); }
};

// Reads the record; after a list that failed it reads nothing more.
struct LESEN {
    DATEI_LESER& l;
    bool gut = true;
    template <class T>
    void wert(T& w) {
        if (gut) feld(l, w);
    }
    template <class LISTE>
    void liste(LISTE& liste) {
        gut = gut && !l.fehler() && liste.lade(l);
    }
    // The stored entry ids are not looked up again: the references start
    // as none, as after a turn.
    void verweis(GEGNER_EINTRAG*& e) {
        int32_t id = -1;
        if (gut) l.lies_i32(id);
        e = nullptr;
    }
};

// Takes over a record read aside: its lists move over whole.
struct UEBERNEHMEN {
    template <class T>
    void wert(T& ziel, const T& quelle) {
        ziel = quelle;
    }
    template <class T, size_t N>
    void wert(T (&ziel)[N], const T (&quelle)[N]) {
        std::copy(quelle, quelle + N, ziel);
    }
    template <class LISTE>
    void liste(LISTE& ziel, LISTE& quelle) {
        leere(ziel);
        ziel.tausche(quelle);
    }
    void verweis(GEGNER_EINTRAG*& ziel, GEGNER_EINTRAG* quelle) { ziel = quelle; }

    static void leere(PUNKT_LISTE& l) { l.loesche_alle(); }
    template <class LISTE>
    static void leere(LISTE& l) {
        l.leere();
    }
};

}  // namespace

bool GEGNER::speichere(DATEI_SCHREIBER& s) const {
    SCHREIBEN v{s};
    satz_felder(v, *this);
    return !s.fehler();
}

int GEGNER::speichere(HFILE datei) const {
    DATEI_SCHREIBER s(datei);
    return speichere(s) ? 1 : 0;
}

bool GEGNER::lade(DATEI_LESER& l) {
    // The record is read aside, into a rival of no company, and taken over
    // only when it read whole.
    GEGNER r;
    LESEN v{l};
    if (l.passt(1, GEGNER_SATZ_MINDESTGROESSE)) satz_felder(v, r);
    else l.setze_fehler();
    // The company and profile numbers index the cash, name and profile
    // tables: a record with others is as unusable as a short one.
    if (!v.gut || l.fehler() || r.firmennummer < 1 || r.firmennummer > 3 || r.profilnummer < 0 ||
        r.profilnummer >= ANZAHL_PROFILE) {
        zustand = -1;
        return false;
    }
    UEBERNEHMEN u;
    satz_felder(u, *this, r);
    return true;
}

int GEGNER::lade(HFILE datei) {
    DATEI_LESER l(datei);
    return lade(l) ? 1 : 0;
}
