// The one little-endian writer of binary files, into an open file, a
// growing buffer in memory, or a block in memory put together before it is
// written in one piece. It remembers whether any write failed, so a save
// can never report success after a lost write.
#pragma once
#include "platform/nicht_kopierbar.h"
#include "platform/typen.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

// A little-endian field written into a block in memory at a fixed place
// (a record put together before it is written whole).
// On a little-endian host each is one plain store.
inline void setze_le_u16(uint8_t* p, uint16_t v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, 2);
    } else {
        p[0] = static_cast<uint8_t>(v & 0xFF);
        p[1] = static_cast<uint8_t>(v >> 8);
    }
}
inline void setze_le_u32(uint8_t* p, uint32_t v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, 4);
    } else {
        for (int i = 0; i < 4; ++i)
            p[i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
    }
}
inline void setze_le_i32(uint8_t* p, int32_t v) {
    setze_le_u32(p, static_cast<uint32_t>(v));
}
inline void setze_le_u64(uint8_t* p, uint64_t v) {
    setze_le_u32(p, static_cast<uint32_t>(v & 0xFFFFFFFFu));
    setze_le_u32(p + 4, static_cast<uint32_t>(v >> 32));
}

// The bytes of a whole file put together in memory before they are written
// in one piece. It grows as a vector does, but leaves the room it grows into
// uncleared, so that a writer appends a field with one store.
class SCHREIB_BLOCK : NICHT_KOPIERBAR {
public:
    const uint8_t* daten() const { return speicher_.get(); }
    size_t groesse() const { return static_cast<size_t>(ende_ - speicher_.get()); }
    size_t platz() const { return static_cast<size_t>(grenze_ - speicher_.get()); }
    // Room for `anzahl` bytes in all, so that writing up to them allocates
    // nothing more; false when the machine cannot give it.
    bool reserviere(size_t anzahl);
    // As reserviere, and new room is written once at once: a block that must
    // be filled quickly later then finds its memory in place instead of
    // having it faulted in page by page while it is filled.
    bool reserviere_beruehrt(size_t anzahl);
    // Empty again, keeping the room.
    void leere() { ende_ = speicher_.get(); }

private:
    friend class DATEI_SCHREIBER;
    // Appends `anzahl` bytes, growing the room; false when it cannot grow.
    bool haenge_an(const void* quelle, size_t anzahl);

    std::unique_ptr<uint8_t[]> speicher_;
    uint8_t* ende_ = nullptr;
    uint8_t* grenze_ = nullptr;
};

class DATEI_SCHREIBER {
public:
    explicit DATEI_SCHREIBER(HFILE f);
    // Appends to `puffer`, which must outlive the writer.
    explicit DATEI_SCHREIBER(std::vector<uint8_t>& puffer) : puffer_(&puffer) {}
    // Appends to `block`, which must outlive the writer.
    explicit DATEI_SCHREIBER(SCHREIB_BLOCK& block) : block_(&block) {}

    bool schreibe(const void* quelle, size_t anzahl) {
        if (uint8_t* p = im_block(anzahl)) {
            if (anzahl > 0)
                std::memcpy(p, quelle, anzahl);
            return !fehler_;
        }
        return schreibe_weiter(quelle, anzahl);
    }
    bool schreibe_u8(uint8_t v) {
        if (uint8_t* p = im_block(1)) {
            *p = v;
            return !fehler_;
        }
        return schreibe_weiter(&v, 1);
    }
    bool schreibe_i8(int8_t v) { return schreibe_u8(static_cast<uint8_t>(v)); }
    bool schreibe_u16(uint16_t v) {
        uint8_t b[2];
        setze_le_u16(b, v);
        return schreibe(b, 2);
    }
    bool schreibe_i16(int16_t v) { return schreibe_u16(static_cast<uint16_t>(v)); }
    bool schreibe_u32(uint32_t v) {
        if (uint8_t* p = im_block(4)) {
            setze_le_u32(p, v);
            return !fehler_;
        }
        uint8_t b[4];
        setze_le_u32(b, v);
        return schreibe_weiter(b, 4);
    }
    bool schreibe_i32(int32_t v) { return schreibe_u32(static_cast<uint32_t>(v)); }
    bool schreibe_u64(uint64_t v) {
        uint8_t b[8];
        setze_le_u64(b, v);
        return schreibe(b, 8);
    }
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
    // The place of the next `anzahl` bytes when they fit into the block's
    // room as it is; null otherwise (another target, or the block must grow).
    uint8_t* im_block(size_t anzahl) {
        if (block_ == nullptr || static_cast<size_t>(block_->grenze_ - block_->ende_) < anzahl)
            return nullptr;
        uint8_t* p = block_->ende_;
        block_->ende_ += anzahl;
        letztes_ = static_cast<long>(anzahl);
        return p;
    }
    // Every write that is not a plain store into the block's room.
    bool schreibe_weiter(const void* quelle, size_t anzahl);

    std::vector<uint8_t>* puffer_ = nullptr;
    SCHREIB_BLOCK* block_ = nullptr;
    HFILE datei_ = -1;
    long (*datei_schreiben_)(HFILE, const void*, long) = nullptr;
    bool fehler_ = false;
    long letztes_ = 0;
};
