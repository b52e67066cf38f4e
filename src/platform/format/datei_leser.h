// The one checked reader of binary files: little-endian values from an open
// file or from bytes in memory, knowing how many bytes remain, so that a
// count can be checked before anything is allocated. A short read marks the
// reader as failed, and every later read fails too.
#pragma once
#include "platform/typen.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// A little-endian field inside a block already in memory (a record read
// whole, then picked apart); the caller has checked that the bytes are there.
// Loaded whole and turned only on a big-endian machine, so that a loop of
// them becomes a loop of plain loads the compiler can run on whole vectors.
inline uint16_t le_u16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big)
        v = __builtin_bswap16(v);
    return v;
}
inline uint32_t le_u32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big)
        v = __builtin_bswap32(v);
    return v;
}
inline int32_t le_i32(const uint8_t* p) {
    return static_cast<int32_t>(le_u32(p));
}

class DATEI_LESER {
public:
    // Reads from the current position of f to the end of the file.
    explicit DATEI_LESER(HFILE f);
    // Reads the `laenge` bytes at `daten`; they must outlive the reader.
    DATEI_LESER(const uint8_t* daten, size_t laenge);

    // The reads are inline for bytes in memory: a load reads a whole level
    // value by value, and a call per value cost more than the value.
    [[gnu::always_inline]] bool lies(void* ziel, size_t anzahl) {
        // A read of nothing (an empty row, whose buffer may be no pointer
        // at all) takes the careful way, which copies nothing.
        if (daten_ != nullptr && !fehler_ && anzahl != 0 && anzahl <= static_cast<uint64_t>(ende_ - position_)) {
            std::memcpy(ziel, daten_ + position_, anzahl);
            position_ += static_cast<int64_t>(anzahl);
            return true;
        }
        return lies_sonst(ziel, anzahl);
    }
    [[gnu::always_inline]] bool lies_u8(uint8_t& v) { return lies(&v, 1); }
    [[gnu::always_inline]] bool lies_i8(int8_t& v) { return lies_bits(&DATEI_LESER::lies_u8, v); }
    [[gnu::always_inline]] bool lies_u16(uint16_t& v) { return lies_le(v, le_u16); }
    [[gnu::always_inline]] bool lies_i16(int16_t& v) { return lies_bits(&DATEI_LESER::lies_u16, v); }
    [[gnu::always_inline]] bool lies_u32(uint32_t& v) { return lies_le(v, le_u32); }
    [[gnu::always_inline]] bool lies_i32(int32_t& v) { return lies_bits(&DATEI_LESER::lies_u32, v); }
    [[gnu::always_inline]] bool lies_u64(uint64_t& v) {
        uint32_t lo = 0, hi = 0;
        if (!lies_u32(lo) || !lies_u32(hi))
            return false;
        v = (static_cast<uint64_t>(hi) << 32) | lo;
        return true;
    }
    [[gnu::always_inline]] bool lies_i64(int64_t& v) { return lies_bits(&DATEI_LESER::lies_u64, v); }
    // An IEEE double, stored as its 64 bits in little-endian order.
    [[gnu::always_inline]] bool lies_f64(double& v) { return lies_bits(&DATEI_LESER::lies_u64, v); }
    // `anzahl` little-endian values in one block (a plain array of a record).
    [[gnu::always_inline]] bool lies_i32_feld(int32_t* ziel, size_t anzahl) {
        // Records hold many short rows (a value per product): inline too.
        if (daten_ != nullptr && !fehler_ && anzahl <= static_cast<uint64_t>(ende_ - position_) / 4) {
            const uint8_t* quelle = daten_ + position_;
            for (size_t i = 0; i < anzahl; ++i)
                ziel[i] = le_i32(quelle + 4 * i);
            position_ += static_cast<int64_t>(4 * anzahl);
            return true;
        }
        return lies_i32_feld_sonst(ziel, anzahl);
    }
    // The next `anzahl` bytes where they lie, passed over, so that a block
    // can be checked without a copy. A reader of a file has them nowhere and
    // gives none, unfailed, so the caller reads them instead; too few bytes
    // fail like a short read.
    [[gnu::always_inline]] const uint8_t* an_ort(size_t anzahl) {
        if (daten_ == nullptr || fehler_)
            return nullptr;
        if (anzahl > static_cast<uint64_t>(ende_ - position_)) {
            versage();
            return nullptr;
        }
        const uint8_t* p = daten_ + position_;
        position_ += static_cast<int64_t>(anzahl);
        return p;
    }
    // Four bytes compared with a tag such as "RIFF"; false (not failed) when
    // they differ.
    bool lies_kennung(const char (&kennung)[5], bool& gleich);

    // Passes over `anzahl` bytes; fails like a short read when fewer remain.
    bool ueberspringe(uint64_t anzahl);
    // Moves to a place counted from where the reader began (back or forth);
    // fails for a place outside the bytes.
    bool springe_zu(int64_t position);

    // Bytes between the position and the end.
    int64_t rest() const { return ende_ - position_; }
    // Bytes read or passed over since the reader began.
    int64_t position() const { return position_; }
    // True when `anzahl` records of `groesse` bytes can still be read.
    bool passt(int64_t anzahl, int64_t groesse) const;
    bool fehler() const { return fehler_; }
    void setze_fehler() { fehler_ = true; }

private:
    // Every read the inline path does not take: from a file, past the end,
    // after a failure.
    bool lies_sonst(void* ziel, size_t anzahl);
    bool lies_i32_feld_sonst(int32_t* ziel, size_t anzahl);

    // A value of fixed width: its bytes read whole, then put together.
    template <typename T>
    [[gnu::always_inline]] bool lies_le(T& v, T (*zusammensetzen)(const uint8_t*)) {
        uint8_t b[sizeof(T)];
        if (!lies(b, sizeof b))
            return false;
        v = zusammensetzen(b);
        return true;
    }

    // A value stored as the bits of the unsigned value of its width (signed
    // values, doubles): read with `lies_u` and handed on as its own type.
    template <typename T, typename U>
    [[gnu::always_inline]] bool lies_bits(bool (DATEI_LESER::*lies_u)(U&), T& v) {
        static_assert(sizeof(T) == sizeof(U));
        U u = 0;
        if (!(this->*lies_u)(u))
            return false;
        v = std::bit_cast<T>(u);
        return true;
    }

    bool versage() {
        fehler_ = true;
        return false;
    }

    // Exactly one source: bytes in memory, or an open file read through the
    // platform's file calls (kept as pointers so that the data builder can
    // use the reader without the platform).
    const uint8_t* daten_ = nullptr;
    HFILE datei_ = -1;
    long (*datei_lesen_)(HFILE, void*, long) = nullptr;
    long (*datei_suchen_)(HFILE, long, int) = nullptr;
    int64_t anfang_ = 0;  // the file position where the reader began
    // A read moves only the position; the end stays where it is, so that the
    // next read's check loads a value no read has just stored.
    int64_t position_ = 0;
    int64_t ende_ = 0;
    bool fehler_ = false;
};
