// Reading and writing 8-bit bitmaps field by field.
#include "platform/format/bmp_datei.h"

#include "platform/format/datei_schreiber.h"

#include <algorithm>

namespace {

// Turns 8-bit bitmaps into top-down rows of colour indices and back. The header reader checks
// sizes, format and colour table in local variables and leaves the reader at the first pixel byte,
// where the picture reader goes on row by row. Refusals pass through one helper that stores the
// reason if the caller wants it and yields false. The caller's header or picture is assigned only
// after the last check, so a refused file leaves it as it was. The writer always produces the same
// layout with a full table of 256 colours.
bool nein(std::string* grund, const char* text) {
    if (grund != nullptr)
        *grund = text;
    return false;
}

uint16_t u16(const uint8_t* p) {
    return le_u16(p);
}
uint32_t u32(const uint8_t* p) {
    return le_u32(p);
}

constexpr uint32_t DATEIKOPF = 14;
constexpr uint32_t INFOKOPF = 40;

}  // namespace

bool lies_bmp_kopf(DATEI_LESER& l, BMP_KOPF& aus, int32_t groesste_seite, std::string* grund, bool mit_farben) {
    // The bitmap may begin anywhere in the reader's data, so the pixel offset of the file header
    // is later added to this place.
    const int64_t beginn = l.position();
    uint8_t dateikopf[DATEIKOPF];
    if (!l.lies(dateikopf, DATEIKOPF))
        return nein(grund, "Bilddatei zu kurz");
    uint32_t bits_versatz = 0;
    // Without "BM" the 14 bytes just read already belong to the info header, so the reader goes
    // back. The offset then stays 0, which means that the pixels follow the colour table directly.
    if (dateikopf[0] == 'B' && dateikopf[1] == 'M')
        bits_versatz = u32(dateikopf + 10);
    else if (!l.springe_zu(beginn))
        return nein(grund, "Bilddatei unlesbar");  // no file header: the info header starts the data
    const int64_t kopf_beginn = l.position();
    // The core header is 12 bytes; the others begin with the same 40.
    uint8_t k[INFOKOPF]{};
    if (!l.lies(k, 12))
        return nein(grund, "Bilddatei zu kurz");
    const uint32_t kopfgroesse = u32(k);
    BMP_KOPF kopf;
    // Held in 64 bits so that the height can be negated: -2147483648 becomes 2147483648, which the
    // size check then refuses.
    int64_t breite = 0, hoehe = 0;
    uint32_t bits = 0, kompression = 0, farbzahl = 0, eintragsgroesse = 4;
    // The core header has unsigned 16-bit sizes, three bytes a colour and no colour count, so
    // farbzahl stays 0 and becomes 256 below.
    if (kopfgroesse == 12) {
        breite = u16(k + 4);
        hoehe = u16(k + 6);
        bits = u16(k + 10);
        eintragsgroesse = 3;
    } else if (kopfgroesse == 40 || kopfgroesse == 108 || kopfgroesse == 124) {
        // Continues behind the 12 bytes already read, so that offsets into k equal offsets in the
        // header.
        if (!l.lies(k + 12, INFOKOPF - 12))
            return nein(grund, "Bilddatei zu kurz");
        breite = static_cast<int32_t>(u32(k + 4));
        hoehe = static_cast<int32_t>(u32(k + 8));
        bits = u16(k + 14);
        kompression = u32(k + 16);
        farbzahl = u32(k + 32);
    } else {
        return nein(grund, "unbekannter Bildkopf");
    }
    if (bits != 8 || kompression != 0)
        return nein(grund, "nicht 8 Bit unkomprimiert");
    kopf.von_oben = hoehe < 0;
    if (hoehe < 0)
        hoehe = -hoehe;
    if (breite < 1 || breite > groesste_seite || hoehe < 1 || hoehe > groesste_seite)
        return nein(grund, "Bildgroesse ungueltig");
    // Keeps the reads below within tabelle and farben, which hold 256 entries.
    if (farbzahl > 256)
        return nein(grund, "mehr als 256 Farben");
    kopf.breite = static_cast<int32_t>(breite);
    kopf.hoehe = static_cast<int32_t>(hoehe);
    kopf.farbzahl = farbzahl == 0 ? 256 : farbzahl;

    // Passes over what a 108- or 124-byte header holds beyond the first 40 bytes.
    if (!l.springe_zu(kopf_beginn + kopfgroesse))
        return nein(grund, "Bilddatei zu kurz");
    uint8_t tabelle[256 * 4];
    if (!mit_farben) {
        if (!l.ueberspringe(kopf.farbzahl * eintragsgroesse))
            return nein(grund, "Farbtabelle zu kurz");
    } else if (!l.lies(tabelle, kopf.farbzahl * eintragsgroesse)) {
        return nein(grund, "Farbtabelle zu kurz");
    } else {
        for (uint32_t i = 0; i < kopf.farbzahl; ++i) {
            const uint8_t* e = tabelle + i * eintragsgroesse;
            kopf.farben[i] = BMP_FARBE{e[0], e[1], e[2]};
        }
    }
    // A gap before the pixels is allowed, an overlap is not: with a 40-byte header and 256 colours
    // the table ends at 14 + 40 + 1024 = 1078, so offset 1078 passes and 1077 is refused.
    if (bits_versatz != 0) {
        const int64_t bits_beginn = beginn + bits_versatz;
        if (bits_beginn < l.position())
            return nein(grund, "Bildpunkte in den Koepfen");
        if (!l.springe_zu(bits_beginn))
            return nein(grund, "Bilddatei zu kurz");
    }
    aus = kopf;
    return true;
}

bool lies_bmp(DATEI_LESER& l, BMP_BILD& bild, int32_t groesste_seite, std::string* grund) {
    BMP_KOPF kopf;
    if (!lies_bmp_kopf(l, kopf, groesste_seite, grund))
        return false;
    // Checked before the vectors are allocated, so a header that claims a huge picture costs no
    // memory. Padding counts, in the last row too: 5 by 3 pixels need 8 * 3 = 24 bytes.
    if (!l.passt(1, static_cast<int64_t>(kopf.bildgroesse())))
        return nein(grund, "Bilddatei zu kurz");
    std::vector<uint8_t> reihe(kopf.zeilenlaenge());
    std::vector<uint8_t> pixel(static_cast<size_t>(kopf.breite) * static_cast<size_t>(kopf.hoehe));
    for (int32_t i = 0; i < kopf.hoehe; ++i) {
        if (!l.lies(reihe.data(), reihe.size()))
            return nein(grund, "Bilddatei zu kurz");
        // In a bottom-up file of 3 rows, the first stored row goes to y = 2 and the last to y = 0.
        const int32_t y = kopf.von_oben ? i : kopf.hoehe - 1 - i;
        // Copies only the pixels; the padding at the end of reihe is dropped.
        std::copy(reihe.begin(), reihe.begin() + kopf.breite, pixel.begin() + static_cast<ptrdiff_t>(y) * kopf.breite);
    }
    bild.kopf = kopf;
    bild.pixel = std::move(pixel);
    return true;
}

// Nothing is checked here: the caller passes sizes that are not negative and whose file size fits
// 32 bits, and `pixel` must hold `breite` readable bytes in each row.
std::vector<uint8_t> bmp_bytes(int32_t breite, int32_t hoehe, const uint8_t* pixel, size_t schritt,
                               const std::array<BMP_FARBE, 256>& farben) {
    // Rounds up to a multiple of 4: 5 becomes 8, 8 stays 8.
    const uint32_t zeile = (static_cast<uint32_t>(breite) + 3u) & ~3u;
    const uint32_t bildgroesse = zeile * static_cast<uint32_t>(hoehe);
    const uint32_t anfang = DATEIKOPF + INFOKOPF + 256 * 4;
    std::vector<uint8_t> d;
    d.reserve(anfang + bildgroesse);
    DATEI_SCHREIBER s(d);
    s.schreibe("BM", 2);
    s.schreibe_u32(anfang + bildgroesse);  // bfSize
    s.schreibe_u16(0);
    s.schreibe_u16(0);
    s.schreibe_u32(anfang);  // bfOffBits
    s.schreibe_u32(INFOKOPF);
    s.schreibe_i32(breite);
    s.schreibe_i32(hoehe);  // positive: rows bottom-up
    s.schreibe_u16(1);      // planes
    s.schreibe_u16(8);      // bits a pixel
    s.schreibe_u32(0);      // uncompressed
    s.schreibe_u32(bildgroesse);
    s.schreibe_u32(2835);  // 72 dpi, read by nobody
    s.schreibe_u32(2835);
    s.schreibe_u32(256);  // colours used
    s.schreibe_u32(0);
    for (const BMP_FARBE& f : farben) {
        const uint8_t e[4] = {f.blau, f.gruen, f.rot, 0};
        s.schreibe(e, 4);
    }
    // Three bytes are enough, as rounding to 4 never adds more.
    const uint8_t fuell[3] = {0, 0, 0};
    for (int32_t y = hoehe - 1; y >= 0; --y) {
        s.schreibe(pixel + static_cast<size_t>(y) * schritt, static_cast<size_t>(breite));
        s.schreibe(fuell, zeile - static_cast<uint32_t>(breite));
    }
    return d;
}
