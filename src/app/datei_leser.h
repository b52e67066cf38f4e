// The one checked reader of the game's binary files: little-endian values
// from an open file, knowing how many bytes remain, so that a count can be
// checked before anything is allocated. A short read marks the reader as
// failed, and every later read fails too.
#pragma once
#include "platform/typen.h"

#include <cstddef>
#include <cstdint>

class DATEI_LESER {
public:
    // Reads from the current position of f to the end of the file.
    explicit DATEI_LESER(HFILE f);
    // Reads from a block of bytes already in memory (a whole file read once,
    // then looked at more than once).
    DATEI_LESER(const uint8_t* daten, size_t laenge);

    bool lies(void* ziel, size_t anzahl);
    bool lies_u8(uint8_t& v);
    bool lies_i8(int8_t& v);
    bool lies_u16(uint16_t& v);
    bool lies_i16(int16_t& v);
    bool lies_u32(uint32_t& v);
    bool lies_i32(int32_t& v);
    bool lies_i64(int64_t& v);

    // Bytes between the position and the end of the file.
    int64_t rest() const { return rest_; }
    // True when `anzahl` records of `groesse` bytes can still be read.
    bool passt(int64_t anzahl, int64_t groesse) const;
    bool fehler() const { return fehler_; }
    void setze_fehler() { fehler_ = true; }

private:
    HFILE datei_ = -1;
    const uint8_t* speicher_ = nullptr;
    int64_t rest_ = 0;
    bool fehler_ = false;
};
