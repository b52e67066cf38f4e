// Checked little-endian reads from an open file.
#include "app/datei_leser.h"

#include "platform/system.h"

#include <cstring>

// Reads little-endian integers from an open file or a block of memory, with rest_ counting down
// the bytes still to come. The typed readers all end in lies, which delivers the full count or
// sets fehler_. Nothing here clears that flag, so after one failure each later read fails too, and
// a typed reader leaves its target unchanged.
DATEI_LESER::DATEI_LESER(HFILE f) : datei_(f) {
    const long jetzt = _llseek(f, 0, FILE_CURRENT);
    const long ende = _llseek(f, 0, FILE_END);
    // Measuring the length moved the file position, so it must go back to where the caller had it.
    // Only what follows counts: position 100 in a 250-byte file leaves 150.
    if (jetzt < 0 || ende < jetzt || _llseek(f, jetzt, FILE_BEGIN) != jetzt) {
        fehler_ = true;
        return;
    }
    rest_ = ende - jetzt;
}

DATEI_LESER::DATEI_LESER(const uint8_t* daten, size_t laenge)
    : speicher_(daten), rest_(daten != nullptr ? static_cast<int64_t>(laenge) : 0) {}

bool DATEI_LESER::passt(int64_t anzahl, int64_t groesse) const {
    if (fehler_ || anzahl < 0 || groesse < 0) return false;
    if (groesse == 0) return true;
    // Dividing avoids the overflow that anzahl * groesse could cause. With 200 bytes left and
    // records of 92, 200 / 92 is 2, so two records fit and three do not.
    return anzahl <= rest_ / groesse;
}

bool DATEI_LESER::lies(void* ziel, size_t anzahl) {
    if (fehler_ || static_cast<int64_t>(anzahl) > rest_) {
        fehler_ = true;
        return false;
    }
    if (anzahl == 0) return true;
    if (speicher_ != nullptr) {
        std::memcpy(ziel, speicher_, anzahl);
        speicher_ += anzahl;
        rest_ -= static_cast<int64_t>(anzahl);
        return true;
    }
    const long gelesen = _hread(datei_, ziel, static_cast<long>(anzahl));
    if (gelesen != static_cast<long>(anzahl)) {
        fehler_ = true;
        return false;
    }
    rest_ -= static_cast<int64_t>(anzahl);
    return true;
}

bool DATEI_LESER::lies_u8(uint8_t& v) { return lies(&v, 1); }

bool DATEI_LESER::lies_i8(int8_t& v) {
    uint8_t b = 0;
    if (!lies_u8(b)) return false;
    v = static_cast<int8_t>(b);
    return true;
}

bool DATEI_LESER::lies_u16(uint16_t& v) {
    uint8_t b[2];
    if (!lies(b, 2)) return false;
    v = static_cast<uint16_t>(b[0] | (b[1] << 8));
    return true;
}

bool DATEI_LESER::lies_i16(int16_t& v) {
    uint16_t u = 0;
    if (!lies_u16(u)) return false;
    v = static_cast<int16_t>(u);
    return true;
}

bool DATEI_LESER::lies_u32(uint32_t& v) {
    uint8_t b[4];
    if (!lies(b, 4)) return false;
    // Each byte is widened before its shift, since a byte of 128 or more shifted by 24 as int
    // would reach the sign bit.
    v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
        (static_cast<uint32_t>(b[3]) << 24);
    return true;
}

bool DATEI_LESER::lies_i32(int32_t& v) {
    uint32_t u = 0;
    if (!lies_u32(u)) return false;
    v = static_cast<int32_t>(u);
    return true;
}

bool DATEI_LESER::lies_i64(int64_t& v) {
    uint32_t lo = 0, hi = 0;
    // The low half comes first. If the high half fails, four bytes are already consumed.
    if (!lies_u32(lo) || !lies_u32(hi)) return false;
    v = static_cast<int64_t>((static_cast<uint64_t>(hi) << 32) | lo);
    return true;
}
