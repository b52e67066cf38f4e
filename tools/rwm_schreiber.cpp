// The 8-bit picture and the .rwm file, written and read field by field, little-endian.
#include "rwm_schreiber.h"

#include "palette.h"
#include "platform/format/bmp_datei.h"
#include "platform/format/sichere_datei.h"

#include <algorithm>
#include <cstdlib>
#include <array>
#include <stdexcept>
#include <string>

// Holds a picture as one block of palette indices, row after row without padding, and turns it
// into file bytes and back. All drawing ends in writes that are clipped to the picture, so callers
// may pass coordinates outside it. Writing pairs the indices with a colour table, and reading
// rebuilds a picture from a parsed file and can hand out that table. Failures are thrown as
// exceptions, never returned.
RWM_BILD::RWM_BILD(int breite, int hoehe, uint8_t farbe) : breite_(breite), hoehe_(hoehe) {
    // Checked before the multiplication: the largest picture, 32768 x 32768, is 2^30 pixels. The
    // reader passes the same limit on.
    if (breite <= 0 || hoehe <= 0 || breite > 32768 || hoehe > 32768)
        throw std::invalid_argument("Bildgroesse ungueltig: " + std::to_string(breite) + " x " + std::to_string(hoehe));
    pixel_.assign(static_cast<size_t>(breite) * static_cast<size_t>(hoehe), farbe);
}

uint8_t RWM_BILD::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) return 0;
    return pixel_[static_cast<size_t>(y) * breite_ + x];
}

void RWM_BILD::setze_pixel(int x, int y, uint8_t farbe) {
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) return;
    pixel_[static_cast<size_t>(y) * breite_ + x] = farbe;
}

void RWM_BILD::fuelle_rechteck(int x, int y, int b, int h, uint8_t farbe) {
    // Clipping the range first spares a test per pixel: x = -3 with b = 5 fills columns 0 and 1. A
    // width or height of zero or less fills nothing.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + b, breite_), y1 = std::min(y + h, hoehe_);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) pixel_[static_cast<size_t>(yy) * breite_ + xx] = farbe;
}

void RWM_BILD::linie(int x0, int y0, int x1, int y1, uint8_t farbe) {
    // Bresenham, both end points included.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // dy is negative, so the one error term serves every direction. From (0,0) to (3,1) it starts
    // at 2 and the line takes (0,0), (1,0), (2,1), (3,1).
    int fehler = dx + dy;
    for (;;) {
        setze_pixel(x0, y0, farbe);
        if (x0 == x1 && y0 == y1) break;
        // Taken once, so that both tests see the same error and a diagonal step can move x and y
        // together.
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
            if (f != 0) setze_pixel(x + qx, y + qy, f);
        }
}

namespace {

std::array<BMP_FARBE, 256> palette_als_bmp(const std::array<RGB_FARBE, 256>& palette) {
    std::array<BMP_FARBE, 256> farben;
    for (size_t i = 0; i < farben.size(); ++i) farben[i] = BMP_FARBE{palette[i].blau, palette[i].gruen, palette[i].rot};
    return farben;
}

}  // namespace

std::vector<uint8_t> rwm_bytes(const RWM_BILD& bild, const std::array<RGB_FARBE, 256>* farben) {
    // The stride equals the width because rows in memory carry no padding.
    return bmp_bytes(bild.breite(), bild.hoehe(), bild.pixeldaten().data(), static_cast<size_t>(bild.breite()),
                     palette_als_bmp(farben != nullptr ? *farben : spiel_palette()));
}

void schreibe_rwm(const RWM_BILD& bild, const std::filesystem::path& ziel, const std::array<RGB_FARBE, 256>* farben) {
    // The data set is made again by its build: no picture waits for the disk.
    std::string fehler;
    if (!schreibe_datei_sicher(ziel, rwm_bytes(bild, farben), &fehler, DAUER::WIEDER_MACHBAR))
        throw std::runtime_error(ziel.string() + ": " + fehler);
}

RWM_BILD lies_rwm_bytes(const std::vector<uint8_t>& daten, std::vector<uint8_t>* farben) {
    DATEI_LESER leser(daten.data(), daten.size());
    BMP_BILD bmp;
    std::string grund;
    if (!lies_bmp(leser, bmp, 32768, &grund)) throw std::runtime_error("Bilddatei abgewiesen: " + grund);
    // Reached only after the file has been accepted, so a rejected file leaves the caller's table
    // as it was.
    if (farben) {
        farben->clear();
        for (const BMP_FARBE& f : bmp.kopf.farben) {
            farben->push_back(f.rot);
            farben->push_back(f.gruen);
            farben->push_back(f.blau);
        }
    }
    RWM_BILD bild(bmp.kopf.breite, bmp.kopf.hoehe);
    for (int32_t y = 0; y < bmp.kopf.hoehe; ++y)
        for (int32_t x = 0; x < bmp.kopf.breite; ++x) bild.setze_pixel(x, y, bmp.bei(x, y));
    return bild;
}

RWM_BILD lies_rwm(const std::filesystem::path& quelle, std::vector<uint8_t>* farben) {
    std::vector<uint8_t> daten;
    std::string fehler;
    if (!lies_datei_ganz(quelle, daten, 64u << 20, &fehler)) throw std::runtime_error(fehler);
    return lies_rwm_bytes(daten, farben);
}
