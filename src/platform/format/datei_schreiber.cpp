// Little-endian writes into memory or an open file.
#include "platform/format/datei_schreiber.h"

#include <bit>

bool DATEI_SCHREIBER::schreibe(const void* quelle, size_t anzahl) {
    if (puffer_ != nullptr) {
        const auto* b = static_cast<const uint8_t*>(quelle);
        if (anzahl > 0)
            puffer_->insert(puffer_->end(), b, b + anzahl);
        letztes_ = static_cast<long>(anzahl);
    } else if (datei_schreiben_ != nullptr) {
        letztes_ = datei_schreiben_(datei_, quelle, static_cast<long>(anzahl));
    } else {
        letztes_ = -1;
    }
    if (letztes_ != static_cast<long>(anzahl))
        fehler_ = true;
    return !fehler_;
}

bool DATEI_SCHREIBER::schreibe_u16(uint16_t v) {
    uint8_t b[2];
    setze_le_u16(b, v);
    return schreibe(b, 2);
}

bool DATEI_SCHREIBER::schreibe_u32(uint32_t v) {
    uint8_t b[4];
    setze_le_u32(b, v);
    return schreibe(b, 4);
}

bool DATEI_SCHREIBER::schreibe_i32_feld(const int32_t* quelle, size_t anzahl) {
    if constexpr (std::endian::native == std::endian::little) {
        return schreibe(quelle, anzahl * 4);
    } else {
        bool ok = true;
        for (size_t i = 0; i < anzahl && ok; ++i)
            ok = schreibe_i32(quelle[i]);
        return ok;
    }
}

bool DATEI_SCHREIBER::schreibe_u64(uint64_t v) {
    return schreibe_u32(static_cast<uint32_t>(v & 0xFFFFFFFFu)) && schreibe_u32(static_cast<uint32_t>(v >> 32));
}
