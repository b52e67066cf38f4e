// Checked little-endian reads from memory or an open file.
#include "platform/format/datei_leser.h"

#include <bit>
#include <cstring>

namespace {

// A value of fixed width: its bytes read whole, then put together.
template <typename T>
bool lies_le(DATEI_LESER& leser, T& v, T (*zusammensetzen)(const uint8_t*)) {
    uint8_t b[sizeof(T)];
    if (!leser.lies(b, sizeof b))
        return false;
    v = zusammensetzen(b);
    return true;
}

}  // namespace

DATEI_LESER::DATEI_LESER(const uint8_t* daten, size_t laenge) : daten_(daten), rest_(static_cast<int64_t>(laenge)) {
    if (daten == nullptr && laenge > 0) {
        rest_ = 0;
        fehler_ = true;
    }
}

bool DATEI_LESER::passt(int64_t anzahl, int64_t groesse) const {
    if (fehler_ || anzahl < 0 || groesse < 0)
        return false;
    if (groesse == 0)
        return true;
    return anzahl <= rest_ / groesse;
}

bool DATEI_LESER::lies(void* ziel, size_t anzahl) {
    if (fehler_ || anzahl > static_cast<uint64_t>(rest_))
        return versage();
    if (anzahl == 0)
        return true;
    if (datei_lesen_ != nullptr) {
        if (datei_lesen_(datei_, ziel, static_cast<long>(anzahl)) != static_cast<long>(anzahl))
            return versage();
    } else {
        std::memcpy(ziel, daten_ + position_, anzahl);
    }
    position_ += static_cast<int64_t>(anzahl);
    rest_ -= static_cast<int64_t>(anzahl);
    return true;
}

bool DATEI_LESER::ueberspringe(uint64_t anzahl) {
    if (fehler_ || anzahl > static_cast<uint64_t>(rest_))
        return versage();
    return springe_zu(position_ + static_cast<int64_t>(anzahl));
}

bool DATEI_LESER::springe_zu(int64_t position) {
    const int64_t ende = position_ + rest_;
    if (fehler_ || position < 0 || position > ende)
        return versage();
    if (datei_suchen_ != nullptr) {
        const long ziel = static_cast<long>(anfang_ + position);
        if (datei_suchen_(datei_, ziel, 0 /* from the file's start */) != ziel)
            return versage();
    }
    position_ = position;
    rest_ = ende - position;
    return true;
}

bool DATEI_LESER::lies_kennung(const char (&kennung)[5], bool& gleich) {
    char b[4];
    if (!lies(b, 4))
        return false;
    gleich = std::memcmp(b, kennung, 4) == 0;
    return true;
}

bool DATEI_LESER::lies_u8(uint8_t& v) {
    return lies(&v, 1);
}

bool DATEI_LESER::lies_i8(int8_t& v) {
    return lies_bits(&DATEI_LESER::lies_u8, v);
}

bool DATEI_LESER::lies_u16(uint16_t& v) {
    return lies_le(*this, v, le_u16);
}

bool DATEI_LESER::lies_i16(int16_t& v) {
    return lies_bits(&DATEI_LESER::lies_u16, v);
}

bool DATEI_LESER::lies_u32(uint32_t& v) {
    return lies_le(*this, v, le_u32);
}

bool DATEI_LESER::lies_i32(int32_t& v) {
    return lies_bits(&DATEI_LESER::lies_u32, v);
}

bool DATEI_LESER::lies_i32_feld(int32_t* ziel, size_t anzahl) {
    if (anzahl > static_cast<uint64_t>(rest_) / 4)
        return versage();
    if (!lies(ziel, anzahl * 4))
        return false;
    if constexpr (std::endian::native != std::endian::little) {
        auto* b = reinterpret_cast<uint8_t*>(ziel);
        for (size_t i = 0; i < anzahl; ++i) {
            uint8_t w[4];
            std::memcpy(w, b + 4 * i, 4);
            ziel[i] = le_i32(w);
        }
    }
    return true;
}

bool DATEI_LESER::lies_u64(uint64_t& v) {
    uint32_t lo = 0, hi = 0;
    if (!lies_u32(lo) || !lies_u32(hi))
        return false;
    v = (static_cast<uint64_t>(hi) << 32) | lo;
    return true;
}

bool DATEI_LESER::lies_i64(int64_t& v) {
    return lies_bits(&DATEI_LESER::lies_u64, v);
}
