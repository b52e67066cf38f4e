// Little-endian writes into memory or an open file.
#include "platform/format/datei_schreiber.h"

#include <algorithm>
#include <bit>
#include <new>

// Grows the memory block and carries out the writes that do not fit the inline path. The block's
// bytes end at ende_ and its room at grenze_; growing moves the bytes to new memory, so pointers
// taken from daten() earlier no longer hold. If memory runs out, the old block stays as it was and
// the caller gets false. Each write goes to one target, block, buffer or file, and a failure is
// remembered across later writes.
bool SCHREIB_BLOCK::reserviere(size_t anzahl) {
    if (anzahl <= platz())
        return true;
    const size_t belegt = groesse();
    std::unique_ptr<uint8_t[]> neu(new (std::nothrow) uint8_t[anzahl]);
    if (neu == nullptr)
        return false;
    if (belegt > 0)
        std::memcpy(neu.get(), speicher_.get(), belegt);
    speicher_ = std::move(neu);
    ende_ = speicher_.get() + belegt;
    grenze_ = speicher_.get() + anzahl;
    return true;
}

bool SCHREIB_BLOCK::reserviere_beruehrt(size_t anzahl) {
    if (anzahl <= platz())
        return true;
    if (!reserviere(anzahl))
        return false;
    // Starts at ende_, so the bytes already written survive.
    std::memset(ende_, 0, static_cast<size_t>(grenze_ - ende_));
    return true;
}

bool SCHREIB_BLOCK::haenge_an(const void* quelle, size_t anzahl) {
    if (anzahl > static_cast<size_t>(grenze_ - ende_)) {
        // Doubling, as a vector grows, keeps the copies of a long file few.
        const size_t belegt = groesse();
        // Keeps the sum below from wrapping round.
        if (anzahl > SIZE_MAX / 2 - belegt)
            return false;
        // The first 10 bytes get room for 4096; a full block of 4096 grows to 8192 for 10 more,
        // but to 14096 for 10000 more.
        if (!reserviere(std::max({belegt + anzahl, 2 * platz(), size_t{4096}})))
            return false;
    }
    if (anzahl > 0)
        std::memcpy(ende_, quelle, anzahl);
    ende_ += anzahl;
    return true;
}

bool DATEI_SCHREIBER::schreibe_weiter(const void* quelle, size_t anzahl) {
    if (block_ != nullptr) {
        // A block that cannot grow: the write fails as a short write does.
        if (!block_->haenge_an(quelle, anzahl)) {
            letztes_ = -1;
            fehler_ = true;
            return false;
        }
        letztes_ = static_cast<long>(anzahl);
    } else if (puffer_ != nullptr) {
        const auto* b = static_cast<const uint8_t*>(quelle);
        if (anzahl > 0)
            puffer_->insert(puffer_->end(), b, b + anzahl);
        letztes_ = static_cast<long>(anzahl);
    } else if (datei_schreiben_ != nullptr) {
        letztes_ = datei_schreiben_(datei_, quelle, static_cast<long>(anzahl));
    } else {
        // A writer without a target fails on each write, even one of no bytes.
        letztes_ = -1;
    }
    if (letztes_ != static_cast<long>(anzahl))
        fehler_ = true;
    // Reports the remembered state, so a write that succeeds after a failed one still answers
    // false.
    return !fehler_;
}

bool DATEI_SCHREIBER::schreibe_i32_feld(const int32_t* quelle, size_t anzahl) {
    if constexpr (std::endian::native == std::endian::little) {
        // The array already has the file's byte order and goes out as one write, so
        // letztes_ergebnis() covers all of it; in the other branch it covers just the last value
        // tried.
        return schreibe(quelle, anzahl * 4);
    } else {
        bool ok = true;
        for (size_t i = 0; i < anzahl && ok; ++i)
            ok = schreibe_i32(quelle[i]);
        return ok;
    }
}
