// One record of the random-event table (92 bytes in a level file): the
// products whose price an event changes, the prices, and its duration;
// and the reading and writing of one record and of the whole table.
#pragma once
#include <cstdint>

class DATEI_LESER;
class DATEI_SCHREIBER;

struct EREIGNIS {
    int32_t erstes_jahr;  // 0 marks an empty slot
    int8_t produkt[9];    // -1 empty
    int32_t wert_neu[9];
    int32_t wert_alt[9];
    uint8_t dauer;
    uint8_t restdauer;
    uint8_t starts;
};

constexpr int EREIGNIS_PLAETZE = 40;
constexpr int ANZAHL_EREIGNISSE = 27;
// Bytes of one record in a level file.
constexpr int EREIGNIS_GROESSE = 92;
// Events the random trigger may draw; the last two only come from levels.
constexpr int ANZAHL_ZUFALLS_EREIGNISSE = 25;

// One record, field by field; the reserved bytes are written as 0.
bool speichere_ereignis(DATEI_SCHREIBER& s, const EREIGNIS& e);
// One record into e. On a short read e keeps its values and the reader is
// marked failed.
bool lade_ereignis(DATEI_LESER& l, EREIGNIS& e);

// The table as the level file keeps it: the u32 count 40, then the records.
bool speichere_ereignis_tabelle(DATEI_SCHREIBER& s, const EREIGNIS (&tabelle)[EREIGNIS_PLAETZE]);
// Reads a table written by speichere_ereignis_tabelle. A count above 40 or
// more records than the file still holds refuse the table. Only a table that
// read whole is taken over; records behind the stored count keep what they
// held (the readers fill the table from the static data first).
bool lade_ereignis_tabelle(DATEI_LESER& l, EREIGNIS (&tabelle)[EREIGNIS_PLAETZE]);
// The older form: no count, records 0..26 directly.
bool lade_alte_ereignis_tabelle(DATEI_LESER& l, EREIGNIS (&tabelle)[EREIGNIS_PLAETZE]);

// After a level has been read: puts the prices of the running event into
// the products again, leaving its counter and start count alone. Does
// nothing when `ereignis` names no slot of the table.
void setze_laufende_ereignispreise();
