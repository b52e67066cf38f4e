// The .rwm writer's byte layout, the checked reader, and the picture's drawing helpers.
#include "palette.h"
#include "platform/format/datei_leser.h"
#include "platform/format/sichere_datei.h"
#include "rwm_schreiber.h"
#include "gemeinsam/temp_ordner.h"

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>

namespace {

// The little-endian field at byte p, read through the one checked reader.
uint32_t le32(const std::vector<uint8_t>& d, size_t p) {
    // The reader sees just the bytes from p to the end, so a field that the data cuts short fails
    // the read instead of running past it. p must not exceed d.size(), or the subtraction wraps
    // around.
    DATEI_LESER l(d.data() + p, d.size() - p);
    uint32_t v = 0;
    EXPECT_TRUE(l.lies_u32(v)) << p;
    return v;
}
// Returns 32 bits although the field has 16, so results compare with the same unsigned literals as
// those of le32.
uint32_t le16(const std::vector<uint8_t>& d, size_t p) {
    DATEI_LESER l(d.data() + p, d.size() - p);
    uint16_t v = 0;
    EXPECT_TRUE(l.lies_u16(v)) << p;
    return v;
}

// A failed read is only recorded here and the caller still gets d, so callers check its size with
// an ASSERT before they index into it.
std::vector<uint8_t> lies_datei(const std::filesystem::path& p) {
    std::vector<uint8_t> d;
    EXPECT_TRUE(lies_datei_ganz(p, d, 64u << 20)) << p;
    return d;
}

// 10 x 3 with a distinct value per pixel: y * 10 + x + 1.
RWM_BILD probebild() {
    // Ten is not a multiple of four, so each stored row needs two bytes of padding. The values run
    // from 1 to 30, so no pixel can be mistaken for a zero padding byte.
    RWM_BILD b(10, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 10; ++x) b.setze_pixel(x, y, static_cast<uint8_t>(y * 10 + x + 1));
    return b;
}

}  // namespace

TEST(RwmSchreiber, KopfFarbtabelleUndZeilenWieDasSpielSieLiest) {
    TEMP_ORDNER ordner;
    const auto ziel = ordner.pfad() / "probe.rwm";
    schreibe_rwm(probebild(), ziel);
    const std::vector<uint8_t> d = lies_datei(ziel);

    // File header, info header, 256 colours of four bytes and three rows of 12 bytes make 1114.
    // This has to be an ASSERT because the fixed offsets below index into d.
    ASSERT_EQ(d.size(), 14u + 40u + 1024u + 36u);
    EXPECT_EQ(d[0], 'B');
    EXPECT_EQ(d[1], 'M');
    EXPECT_EQ(le32(d, 2), d.size());  // bfSize
    EXPECT_EQ(le32(d, 6), 0u);        // reserved
    // The pixels follow both headers and the colour table: 14 + 40 + 1024 = 1078.
    EXPECT_EQ(le32(d, 10), 1078u);    // bfOffBits
    EXPECT_EQ(le32(d, 14), 40u);      // biSize
    EXPECT_EQ(le32(d, 18), 10u);      // biWidth
    EXPECT_EQ(le32(d, 22), 3u);       // biHeight, positive: bottom-up
    EXPECT_EQ(le16(d, 26), 1u);       // biPlanes
    EXPECT_EQ(le16(d, 28), 8u);       // biBitCount
    EXPECT_EQ(le32(d, 30), 0u);       // biCompression
    EXPECT_EQ(le32(d, 34), 36u);      // biSizeImage: stride 12 x 3 rows
    EXPECT_EQ(le32(d, 46), 256u);     // biClrUsed

    const auto& palette = spiel_palette();
    for (int i = 0; i < 256; ++i) {
        // The table starts behind the two headers at 54 and stores blue before green before red,
        // then a zero. Colour 255 lies at 54 + 1020 = 1074 and ends right where the pixels begin.
        const size_t p = 54 + 4 * i;
        EXPECT_EQ(d[p], palette[i].blau) << i;
        EXPECT_EQ(d[p + 1], palette[i].gruen) << i;
        EXPECT_EQ(d[p + 2], palette[i].rot) << i;
        EXPECT_EQ(d[p + 3], 0) << i;
    }

    // First stored row is the bottom one (y = 2), each padded with two zero bytes.
    for (int reihe = 0; reihe < 3; ++reihe) {
        // Stored row 0 is y = 2 with the values 21 to 30, stored row 2 is y = 0 with 1 to 10.
        const int y = 2 - reihe;
        const size_t p = 1078 + 12 * reihe;
        for (int x = 0; x < 10; ++x) EXPECT_EQ(d[p + x], y * 10 + x + 1) << "row " << reihe << " x " << x;
        EXPECT_EQ(d[p + 10], 0);
        EXPECT_EQ(d[p + 11], 0);
    }
    // Nothing but the picture is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.pfad()), std::filesystem::directory_iterator()),
              1);
}

// A row of 8 bytes already ends on a four-byte boundary, so two rows take 16 bytes and not 24.
TEST(RwmSchreiber, ZeilenOhneAuffuellungBeiBreiteVielfachesVonVier) {
    const std::vector<uint8_t> d = rwm_bytes(RWM_BILD(8, 2, 7));
    EXPECT_EQ(le32(d, 34), 16u);
    EXPECT_EQ(d.size(), 1078u + 16u);
}

TEST(RwmSchreiber, LeserGibtDasGeschriebeneBildZurueck) {
    const RWM_BILD b = probebild();
    std::vector<uint8_t> farben;
    const RWM_BILD zurueck = lies_rwm_bytes(rwm_bytes(b), &farben);
    EXPECT_EQ(zurueck.breite(), 10);
    EXPECT_EQ(zurueck.hoehe(), 3);
    EXPECT_EQ(zurueck.pixeldaten(), b.pixeldaten());
    // Three bytes per colour here, without the fourth byte of the file's table: 256 * 3 = 768. The
    // ASSERT guards the index 765 below.
    ASSERT_EQ(farben.size(), 768u);
    EXPECT_EQ(farben[3 * 255], 255);
}

TEST(RwmSchreiber, LeserWeistBeschaedigteDateienAb) {
    const std::vector<uint8_t> gut = rwm_bytes(probebild());
    struct Fall {
        const char* was;
        size_t stelle;  // byte to change, or the new length when kuerzen
        uint8_t wert;
        bool kuerzen;
    };
    // The offsets are those checked in the layout test. A height of 200 would need 200 * 12 = 2400
    // pixel bytes where 36 exist, and 0xFF in the top byte of the width gives 0xFF00000A, which is
    // negative as a signed number.
    const Fall faelle[] = {
        {"empty", 0, 0, true},
        {"cut inside the info header", 30, 0, true},
        {"cut inside the pixels", gut.size() - 1, 0, true},
        {"no BM", 0, 'X', false},
        {"24 bits", 28, 24, false},
        {"run-length coded", 30, 1, false},
        {"108-byte header", 14, 108, false},
        {"height beyond the data", 22, 200, false},
        {"negative width", 21, 0xFF, false},
    };
    for (const Fall& f : faelle) {
        // Every case starts from a fresh copy of the good file, so a throw can be put down to that
        // one defect.
        std::vector<uint8_t> d = gut;
        if (f.kuerzen) d.resize(f.stelle);
        else d[f.stelle] = f.wert;
        EXPECT_THROW(lies_rwm_bytes(d), std::runtime_error) << f.was;
    }
}

TEST(RwmSchreiber, SchreibfehlerWirdGemeldetUndHinterlaesstNichts) {
    TEMP_ORDNER ordner;
    // Nobody creates the folder "fehlt", so the write must fail. The empty parent afterwards shows
    // that neither the folder nor a half-written file was left.
    const auto ziel = ordner.pfad() / "fehlt" / "probe.rwm";
    EXPECT_THROW(schreibe_rwm(probebild(), ziel), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_empty(ordner.pfad()));
}

TEST(RwmBild, ZeichnenBleibtImBildUndLaesstSchluesselFrei) {
    RWM_BILD b(6, 4, 9);
    b.fuelle_rechteck(-2, -2, 4, 4, 3);  // only (0..1, 0..1) lies inside
    EXPECT_EQ(b.pixel(0, 0), 3);
    EXPECT_EQ(b.pixel(1, 1), 3);
    EXPECT_EQ(b.pixel(2, 0), 9);
    EXPECT_EQ(b.pixel(0, 2), 9);
    // Asks for x 4 to 13 and y 2 to 11, of which only (4..5, 2..3) lies inside. The pixel at x 3
    // checks that clipping did not shift the left edge.
    b.fuelle_rechteck(4, 2, 10, 10, 5);
    EXPECT_EQ(b.pixel(5, 3), 5);
    EXPECT_EQ(b.pixel(3, 3), 9);

    b.linie(0, 3, 3, 0, 7);  // a diagonal, both ends drawn
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(b.pixel(i, 3 - i), 7) << i;
    b.linie(5, 0, 20, 0, 8);  // runs off the edge
    EXPECT_EQ(b.pixel(5, 0), 8);

    RWM_BILD stempel(3, 1);
    stempel.setze_pixel(0, 0, 4);
    stempel.setze_pixel(2, 0, 6);  // the middle stays 0: transparent
    RWM_BILD ziel(4, 2, 1);
    // The stamp covers x 2 to 4 in a picture that ends at x 3, so its last pixel, the 6, has to be
    // dropped at the edge and must not wrap into another row.
    ziel.kopiere_mit_schluessel(stempel, 2, 1);
    EXPECT_EQ(ziel.pixel(2, 1), 4);
    EXPECT_EQ(ziel.pixel(3, 1), 1);  // key 0 left the background
    EXPECT_EQ(ziel.pixel(1, 1), 1);
}
