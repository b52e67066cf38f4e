// Fields of a file image at a fixed place, for tests that check a layout
// byte by byte or damage one field: read and written through the one
// checked reader and writer.
#pragma once
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

inline uint32_t u32_bei(const std::vector<uint8_t>& b, size_t o) {
    uint32_t v = 0;
    DATEI_LESER l(b.data() + std::min(o, b.size()), b.size() - std::min(o, b.size()));
    EXPECT_TRUE(l.lies_u32(v)) << "no four bytes at " << o;
    return v;
}
inline uint16_t u16_bei(const std::vector<uint8_t>& b, size_t o) {
    uint16_t v = 0;
    DATEI_LESER l(b.data() + std::min(o, b.size()), b.size() - std::min(o, b.size()));
    EXPECT_TRUE(l.lies_u16(v)) << "no two bytes at " << o;
    return v;
}
inline int32_t i32_bei(const std::vector<uint8_t>& b, size_t o) { return static_cast<int32_t>(u32_bei(b, o)); }
inline int16_t i16_bei(const std::vector<uint8_t>& b, size_t o) { return static_cast<int16_t>(u16_bei(b, o)); }

// Overwrites the four bytes at o.
inline void setze_i32_bei(std::vector<uint8_t>& b, size_t o, int32_t v) {
    std::vector<uint8_t> feld;
    DATEI_SCHREIBER s(feld);
    s.schreibe_i32(v);
    ASSERT_LE(o + feld.size(), b.size());
    std::memcpy(b.data() + o, feld.data(), feld.size());
}
