// Little-endian writes to an open file.
#include "app/datei_schreiber.h"

#include "platform/system.h"

// Appends bytes to a memory buffer if one is set, otherwise writes them to the file handle, and
// the typed writers split their value low byte first before calling it. A short file write sets
// fehler_, which makes later calls return false even though they still write.
bool DATEI_SCHREIBER::schreibe(const void* quelle, size_t anzahl) {
    if (puffer_ != nullptr) {
        const uint8_t* q = static_cast<const uint8_t*>(quelle);
        if (anzahl > 0) puffer_->insert(puffer_->end(), q, q + anzahl);
        letztes_ = static_cast<long>(anzahl);
        return !fehler_;
    }
    letztes_ = _hwrite(datei_, quelle, static_cast<long>(anzahl));
    if (letztes_ != static_cast<long>(anzahl)) fehler_ = true;
    return !fehler_;
}

bool DATEI_SCHREIBER::schreibe_u16(uint16_t v) {
    const uint8_t b[2] = {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8)};
    return schreibe(b, 2);
}

bool DATEI_SCHREIBER::schreibe_u32(uint32_t v) {
    const uint8_t b[4] = {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>((v >> 8) & 0xFF),
                          static_cast<uint8_t>((v >> 16) & 0xFF), static_cast<uint8_t>(v >> 24)};
    return schreibe(b, 4);
}

bool DATEI_SCHREIBER::schreibe_i64(int64_t v) {
    const uint64_t u = static_cast<uint64_t>(v);
    // The low half goes first, as lies_i64 expects, and the high half is skipped if the low one
    // fails. After success letztes_ is 4, not 8.
    return schreibe_u32(static_cast<uint32_t>(u & 0xFFFFFFFFu)) && schreibe_u32(static_cast<uint32_t>(u >> 32));
}
