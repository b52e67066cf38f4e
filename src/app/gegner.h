// One rival company, made from a rival profile: its company number, turn
// countdown and state, the planning data it carries along, and its record
// GEGNER_SATZ in level files and saved games.
#pragma once
#include "platform/nicht_kopierbar.h"
#include "app/kette.h"
#include "app/punkt_liste.h"
#include "platform/typen.h"

#include <cstdint>

class DATEI_LESER;
class DATEI_SCHREIBER;
class FAHRZEUG;

// A point of the planning data.
struct GEGNER_PUNKT {
    int32_t x = 0;
    int32_t y = 0;
};

// One planning entry of a rival (99 bytes on file).
struct GEGNER_EINTRAG {
    int16_t eintrag_x = 0;
    int16_t eintrag_y = 0;
    int16_t eintrag_art = 0;
    uint8_t eintrag_merker = 0;
    int16_t eintrag_wert = 0;
    GEGNER_PUNKT eintrag_punkte_a[4] = {};
    GEGNER_PUNKT eintrag_punkte_b[3] = {};
    uint8_t eintrag_bytes_a[3] = {};
    uint8_t eintrag_byte_b = 0;
    uint8_t eintrag_byte_c = 0;
    uint8_t eintrag_byte_d = 0;
    GEGNER_PUNKT eintrag_punkt_c = {};
    int32_t eintrag_werte[3] = {};
    FAHRZEUG* eintrag_fahrzeug = nullptr;  // not owned
    int32_t eintrag_id = 0;
    GEGNER_EINTRAG* naechster = nullptr;
};

constexpr int32_t GEGNER_EINTRAG_GROESSE = 99;

// A chain of planning entries, which it owns, with its entry counter.
class EINTRAG_LISTE : public KETTE<GEGNER_EINTRAG> {
public:
    // Frees every entry; the counter goes back to 0.
    void leere();
    void tausche(EINTRAG_LISTE& andere);

    // The count, the counter, then the entries from the front.
    bool speichere(DATEI_SCHREIBER& s) const;
    // Reads the on-file form into this (empty) list. A count below 1 is an
    // empty list; a count the rest of the file cannot hold is refused.
    bool lade(DATEI_LESER& l);

    int32_t eintrag_zaehler = 0;
};

// One node of a value list: three values and a block of four.
struct WERTE_KNOTEN {
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    int32_t d[4] = {};
    WERTE_KNOTEN* naechster = nullptr;
};

constexpr int32_t WERTE_KNOTEN_GROESSE = 28;

// A chain of value nodes, which it owns.
class WERTE_LISTE : public KETTE<WERTE_KNOTEN> {
public:
    // The count, then per node C, D, A, B.
    bool speichere(DATEI_SCHREIBER& s) const;
    bool lade(DATEI_LESER& l);
};

// The working part of a rival's planning data.
struct GEGNER_ARBEITSDATEN {
    GEGNER_ARBEITSDATEN();
    // The members go in reverse order: the pair list first, then werte_3.
    ~GEGNER_ARBEITSDATEN() = default;

    uint8_t byte_merker[63];
    int32_t arbeitswert_1 = 0;
    int32_t arbeitswert_2 = 0;
    GEGNER_EINTRAG* eintrag_2 = nullptr;
    GEGNER_EINTRAG* eintrag_3 = nullptr;
    GEGNER_EINTRAG* eintrag_4 = nullptr;
    int32_t arbeitswert_3 = 0;
    int32_t arbeitswert_4 = 0;
    int32_t arbeitswert_5 = 0;
    int32_t arbeitswert_6 = 0;
    int32_t arbeitswert_7 = 0;
    int32_t arbeitswert_8 = 0;
    int32_t arbeitswert_9 = 0;
    int32_t arbeitswert_10 = 0;
    int32_t arbeitswert_11 = 0;
    int32_t arbeitswert_12 = 0;
    int32_t arbeitswert_13 = 0;
    int32_t arbeitswert_14 = 0;
    int32_t arbeitswert_15 = 0;
    int32_t arbeitswert_16 = 0;
    uint8_t arbeitswert_17 = 0;
    WERTE_LISTE werte_3;
    PUNKT_LISTE paarliste;
};

// Bytes of a GEGNER_SATZ whose lists are all empty.
constexpr int32_t GEGNER_SATZ_MINDESTGROESSE = 224;

class GEGNER : NICHT_KOPIERBAR {
public:
    // A rival for company slot + 1 made from profile `profil`: takes the
    // profile's turn pause, start capital and name.
    GEGNER(int32_t slot, int32_t profil);
    // A rival of no company, with the start values of its fields: a record
    // is read into one aside, which touches no company's cash or name.
    GEGNER() = default;
    ~GEGNER() = default;

    // The turn: takes the rival out of play and hands the turn slot back.
    void fuehre_zug_aus();
    // Closing the rival-info pop-up with a choice; nothing to do.
    void bestaetige_auswahl() {}

    // Writes GEGNER_SATZ at the position of the file: 1 when every byte was
    // written, 0 when a write failed.
    int speichere(HFILE datei) const;
    bool speichere(DATEI_SCHREIBER& s) const;
    // Reads GEGNER_SATZ from the position of the file. Only a record that
    // reads whole is taken over; otherwise the rival keeps everything but
    // `zustand`, which becomes -1, and the answer is 0 (1 when read).
    int lade(HFILE datei);
    bool lade(DATEI_LESER& l);
    // A vehicle that is deleted leaves the planning entries that name it.
    void vergiss_fahrzeug(const FAHRZEUG* fahrzeug);

    int32_t merker_1 = 1;
    int32_t wartezeit = 0;
    int32_t profilnummer = 0;
    int32_t stichjahr = 2060;
    int32_t restwert = 100;
    int32_t merker_2 = 0;
    int32_t merker_3 = 0;
    int32_t zustand = 1000;
    int32_t firmennummer = 0;
    int32_t merker_4 = 0;
    GEGNER_EINTRAG* eintrag_1 = nullptr;
    EINTRAG_LISTE eintraege_1;
    EINTRAG_LISTE eintraege_2;
    WERTE_LISTE werte_1;
    WERTE_LISTE werte_2;
    GEGNER_ARBEITSDATEN arbeitsdaten;
    int32_t merker_5[3] = {0, 0, 0};
    int32_t merker_6 = 0;
};
