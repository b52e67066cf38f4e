// Checked little-endian reads from memory or an open file.
#include "platform/format/datei_leser.h"

#include <bit>
#include <cstring>

// Does the reads that the inline path in the header turns down, as well as the moves and the size
// checks. Reads and moves are measured against the remaining bytes first, and position_ advances
// only once they have succeeded. For a file, position_ runs alongside the file's own position, so
// both must move together. A failure sets fehler_ for good, while passt only answers and marks
// nothing. A null pointer with a length starts out failed and empty.
DATEI_LESER::DATEI_LESER(const uint8_t* daten, size_t laenge) : daten_(daten), ende_(static_cast<int64_t>(laenge)) {
    if (daten == nullptr && laenge > 0) {
        ende_ = 0;
        fehler_ = true;
    }
}

bool DATEI_LESER::passt(int64_t anzahl, int64_t groesse) const {
    if (fehler_ || anzahl < 0 || groesse < 0)
        return false;
    // Records of no size always fit; this also keeps the division below from dividing by zero.
    if (groesse == 0)
        return true;
    // Divides because a product could overflow: with 10 bytes left and records of 4, two fit and
    // three do not.
    return anzahl <= rest() / groesse;
}

bool DATEI_LESER::lies_sonst(void* ziel, size_t anzahl) {
    if (fehler_ || anzahl > static_cast<uint64_t>(rest()))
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
    return true;
}

bool DATEI_LESER::ueberspringe(uint64_t anzahl) {
    if (fehler_ || anzahl > static_cast<uint64_t>(rest()))
        return versage();
    return springe_zu(position_ + static_cast<int64_t>(anzahl));
}

bool DATEI_LESER::springe_zu(int64_t position) {
    if (fehler_ || position < 0 || position > ende_)
        return versage();
    if (datei_suchen_ != nullptr) {
        // Positions count from where the reader began, the file call from the file's start: with
        // anfang_ 100, position 20 is sought at 120.
        const long ziel = static_cast<long>(anfang_ + position);
        if (datei_suchen_(datei_, ziel, 0 /* from the file's start */) != ziel)
            return versage();
    }
    position_ = position;
    return true;
}

bool DATEI_LESER::lies_kennung(const char (&kennung)[5], bool& gleich) {
    char b[4];
    if (!lies(b, 4))
        return false;
    // The four bytes are used up even when they differ; a caller who wants them again must jump
    // back.
    gleich = std::memcmp(b, kennung, 4) == 0;
    return true;
}

bool DATEI_LESER::lies_i32_feld_sonst(int32_t* ziel, size_t anzahl) {
    // Dividing the rest keeps anzahl * 4 below from wrapping round.
    if (anzahl > static_cast<uint64_t>(rest()) / 4)
        return versage();
    if (!lies(ziel, anzahl * 4))
        return false;
    if constexpr (std::endian::native != std::endian::little) {
        auto* b = reinterpret_cast<uint8_t*>(ziel);
        for (size_t i = 0; i < anzahl; ++i) {
            // The value is copied out first because source and target are the same four bytes.
            uint8_t w[4];
            std::memcpy(w, b + 4 * i, 4);
            ziel[i] = le_i32(w);
        }
    }
    return true;
}
