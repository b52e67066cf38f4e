// The one little-endian writer of binary files, into an open file or a
// growing buffer in memory. It remembers whether any write failed, so a
// save can never report success after a lost write.
#pragma once
#include "platform/typen.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// A little-endian field written into a block in memory at a fixed place
// (a record put together before it is written whole).
inline void setze_le_u16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void setze_le_u32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}
inline void setze_le_i32(uint8_t* p, int32_t v) {
    setze_le_u32(p, static_cast<uint32_t>(v));
}
inline void setze_le_u64(uint8_t* p, uint64_t v) {
    setze_le_u32(p, static_cast<uint32_t>(v & 0xFFFFFFFFu));
    setze_le_u32(p + 4, static_cast<uint32_t>(v >> 32));
}

class DATEI_SCHREIBER {
public:
    explicit DATEI_SCHREIBER(HFILE f);
    // Appends to `puffer`, which must outlive the writer.
    explicit DATEI_SCHREIBER(std::vector<uint8_t>& puffer) : puffer_(&puffer) {}

    bool schreibe(const void* quelle, size_t anzahl);
    bool schreibe_u8(uint8_t v) { return schreibe(&v, 1); }
    bool schreibe_i8(int8_t v) { return schreibe_u8(static_cast<uint8_t>(v)); }
    bool schreibe_u16(uint16_t v);
    bool schreibe_i16(int16_t v) { return schreibe_u16(static_cast<uint16_t>(v)); }
    bool schreibe_u32(uint32_t v);
    bool schreibe_i32(int32_t v) { return schreibe_u32(static_cast<uint32_t>(v)); }
    bool schreibe_u64(uint64_t v);
    bool schreibe_i64(int64_t v) { return schreibe_u64(static_cast<uint64_t>(v)); }
    bool schreibe_f64(double v) { return schreibe_u64(std::bit_cast<uint64_t>(v)); }
    // `anzahl` little-endian values in one block (a plain array of a record).
    bool schreibe_i32_feld(const int32_t* quelle, size_t anzahl);
    // The four characters of a tag such as "RIFF", without its NUL.
    bool schreibe_kennung(const char (&kennung)[5]) { return schreibe(kennung, 4); }

    bool fehler() const { return fehler_; }
    // Result of the last single write (bytes written, -1 on error).
    long letztes_ergebnis() const { return letztes_; }

private:
    std::vector<uint8_t>* puffer_ = nullptr;
    HFILE datei_ = -1;
    long (*datei_schreiben_)(HFILE, const void*, long) = nullptr;
    bool fehler_ = false;
    long letztes_ = 0;
};
