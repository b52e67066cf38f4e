// The 8-bit picture and the .rwm file, written and read field by field, little-endian.
#include "rwm_schreiber.h"

#include "palette.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

RWM_BILD::RWM_BILD(int breite, int hoehe, uint8_t farbe) : breite_(breite), hoehe_(hoehe) {
    if (breite <= 0 || hoehe <= 0 || breite > 32768 || hoehe > 32768)
        throw std::invalid_argument("Bildgroesse ungueltig: " + std::to_string(breite) + " x " +
                                    std::to_string(hoehe));
    pixel_.assign(static_cast<size_t>(breite) * static_cast<size_t>(hoehe), farbe);
}

uint8_t RWM_BILD::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_)
        return 0;
    return pixel_[static_cast<size_t>(y) * breite_ + x];
}

void RWM_BILD::setze_pixel(int x, int y, uint8_t farbe) {
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_)
        return;
    pixel_[static_cast<size_t>(y) * breite_ + x] = farbe;
}

void RWM_BILD::fuelle_rechteck(int x, int y, int b, int h, uint8_t farbe) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + b, breite_), y1 = std::min(y + h, hoehe_);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx)
            pixel_[static_cast<size_t>(yy) * breite_ + xx] = farbe;
}

void RWM_BILD::linie(int x0, int y0, int x1, int y1, uint8_t farbe) {
    // Bresenham, both end points included.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int fehler = dx + dy;
    for (;;) {
        setze_pixel(x0, y0, farbe);
        if (x0 == x1 && y0 == y1)
            break;
        const int f2 = 2 * fehler;
        if (f2 >= dy) {
            fehler += dy;
            x0 += sx;
        }
        if (f2 <= dx) {
            fehler += dx;
            y0 += sy;
        }
    }
}

void RWM_BILD::kopiere_mit_schluessel(const RWM_BILD& quelle, int x, int y) {
    for (int qy = 0; qy < quelle.hoehe(); ++qy)
        for (int qx = 0; qx < quelle.breite(); ++qx) {
            const uint8_t f = quelle.pixel(qx, qy);
            if (f != 0)
                setze_pixel(x + qx, y + qy, f);
        }
}

namespace {

void u16(std::vector<uint8_t>& d, uint32_t wert) {
    d.push_back(static_cast<uint8_t>(wert & 0xFF));
    d.push_back(static_cast<uint8_t>((wert >> 8) & 0xFF));
}

void u32(std::vector<uint8_t>& d, uint32_t wert) {
    for (int i = 0; i < 4; ++i)
        d.push_back(static_cast<uint8_t>((wert >> (8 * i)) & 0xFF));
}

// Reads little-endian fields and refuses to run past the end of the data.
class LESER {
public:
    explicit LESER(const std::vector<uint8_t>& d) : daten_(d) {}
    uint32_t u16() {
        pruefe(2);
        const uint32_t w = daten_[pos_] | (uint32_t(daten_[pos_ + 1]) << 8);
        pos_ += 2;
        return w;
    }
    uint32_t u32() {
        pruefe(4);
        uint32_t w = 0;
        for (int i = 0; i < 4; ++i)
            w |= uint32_t(daten_[pos_ + i]) << (8 * i);
        pos_ += 4;
        return w;
    }
    int32_t i32() { return static_cast<int32_t>(u32()); }
    uint8_t u8() {
        pruefe(1);
        return daten_[pos_++];
    }

private:
    void pruefe(size_t n) const {
        if (daten_.size() - pos_ < n)
            throw std::runtime_error("Bilddatei zu kurz");
    }
    const std::vector<uint8_t>& daten_;
    size_t pos_ = 0;
};

}  // namespace

std::vector<uint8_t> rwm_bytes(const RWM_BILD& bild, const std::array<RGB_FARBE, 256>* farben) {
    const uint32_t zeile = rwm_zeilenlaenge(bild.breite());
    const uint32_t bildgroesse = zeile * static_cast<uint32_t>(bild.hoehe());
    std::vector<uint8_t> d;
    d.reserve(RWM_PIXEL_ANFANG + bildgroesse);

    // BITMAPFILEHEADER
    d.push_back('B');
    d.push_back('M');
    u32(d, RWM_PIXEL_ANFANG + bildgroesse);  // bfSize
    u16(d, 0);
    u16(d, 0);
    u32(d, RWM_PIXEL_ANFANG);                // bfOffBits

    // BITMAPINFOHEADER; a positive height means rows bottom-up
    u32(d, RWM_INFOKOPF);
    u32(d, static_cast<uint32_t>(bild.breite()));
    u32(d, static_cast<uint32_t>(bild.hoehe()));
    u16(d, 1);            // biPlanes
    u16(d, 8);            // biBitCount
    u32(d, 0);            // biCompression: none
    u32(d, bildgroesse);  // biSizeImage
    u32(d, 2835);         // 72 dpi, read by nobody
    u32(d, 2835);
    u32(d, 256);          // biClrUsed
    u32(d, 0);            // biClrImportant

    for (const RGB_FARBE& f : farben != nullptr ? *farben : spiel_palette()) {
        d.push_back(f.blau);
        d.push_back(f.gruen);
        d.push_back(f.rot);
        d.push_back(0);
    }

    for (int y = bild.hoehe() - 1; y >= 0; --y) {
        const uint8_t* reihe = bild.pixeldaten().data() + static_cast<size_t>(y) * bild.breite();
        d.insert(d.end(), reihe, reihe + bild.breite());
        for (uint32_t i = static_cast<uint32_t>(bild.breite()); i < zeile; ++i)
            d.push_back(0);
    }
    return d;
}

void schreibe_rwm(const RWM_BILD& bild, const std::filesystem::path& ziel, const std::array<RGB_FARBE, 256>* farben) {
    const std::vector<uint8_t> daten = rwm_bytes(bild, farben);
    std::filesystem::path vorlaeufig = ziel;
    vorlaeufig += ".tmp";
    {
        std::ofstream aus(vorlaeufig, std::ios::binary | std::ios::trunc);
        if (aus)
            aus.write(reinterpret_cast<const char*>(daten.data()), static_cast<std::streamsize>(daten.size()));
        if (aus)
            aus.close();
        if (!aus) {
            std::error_code ignoriert;
            std::filesystem::remove(vorlaeufig, ignoriert);
            throw std::runtime_error("kann nicht schreiben: " + ziel.string());
        }
    }
    std::error_code fehler;
    std::filesystem::rename(vorlaeufig, ziel, fehler);
    if (fehler) {
        std::error_code ignoriert;
        std::filesystem::remove(vorlaeufig, ignoriert);
        throw std::runtime_error("kann nicht umbenennen nach " + ziel.string() + ": " + fehler.message());
    }
}

RWM_BILD lies_rwm_bytes(const std::vector<uint8_t>& daten, std::vector<uint8_t>* farben) {
    LESER l(daten);
    if (l.u8() != 'B' || l.u8() != 'M')
        throw std::runtime_error("keine Bilddatei (BM fehlt)");
    l.u32();  // bfSize
    l.u16();
    l.u16();
    const uint32_t anfang = l.u32();
    const uint32_t kopf = l.u32();
    const int32_t breite = l.i32();
    const int32_t hoehe = l.i32();
    l.u16();  // planes
    const uint32_t bits = l.u16();
    const uint32_t kompression = l.u32();
    const uint32_t groesse = l.u32();
    l.u32();
    l.u32();
    const uint32_t farbzahl = l.u32();
    l.u32();
    if (kopf != RWM_INFOKOPF || bits != 8 || kompression != 0 || (farbzahl != 256 && farbzahl != 0))
        throw std::runtime_error("Bildformat nicht 8 Bit unkomprimiert mit 256 Farben");
    if (breite <= 0 || hoehe <= 0 || breite > 32768 || hoehe > 32768)
        throw std::runtime_error("Bildgroesse ungueltig");
    const uint32_t zeile = rwm_zeilenlaenge(breite);
    const uint64_t noetig = uint64_t(zeile) * uint64_t(hoehe);
    if (groesse != 0 && groesse != noetig)
        throw std::runtime_error("biSizeImage passt nicht zur Bildgroesse");
    if (anfang < RWM_PIXEL_ANFANG || anfang > daten.size() || daten.size() - anfang < noetig)
        throw std::runtime_error("Bilddatei zu kurz");

    if (farben) {
        farben->clear();
        for (uint32_t i = 0; i < 256; ++i) {
            const size_t p = RWM_DATEIKOPF + RWM_INFOKOPF + 4 * i;
            farben->push_back(daten[p + 2]);
            farben->push_back(daten[p + 1]);
            farben->push_back(daten[p]);
        }
    }
    RWM_BILD bild(breite, hoehe);
    for (int32_t y = 0; y < hoehe; ++y) {
        const size_t reihe = anfang + size_t(hoehe - 1 - y) * zeile;
        for (int32_t x = 0; x < breite; ++x)
            bild.setze_pixel(x, y, daten[reihe + x]);
    }
    return bild;
}

RWM_BILD lies_rwm(const std::filesystem::path& quelle, std::vector<uint8_t>* farben) {
    std::ifstream ein(quelle, std::ios::binary);
    if (!ein)
        throw std::runtime_error("kann nicht lesen: " + quelle.string());
    std::vector<uint8_t> daten((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    return lies_rwm_bytes(daten, farben);
}
