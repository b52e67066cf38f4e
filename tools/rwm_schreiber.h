// An 8-bit picture in palette indices with small drawing helpers, and the .rwm
// picture file the game reads: writer for the data set, checked reader for tests.
#pragma once

#include "palette.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

// A picture of palette indices, rows top-down. Drawing outside the picture is cut off.
class RWM_BILD {
public:
    RWM_BILD() = default;
    RWM_BILD(int breite, int hoehe, uint8_t farbe = 0);

    int breite() const { return breite_; }
    int hoehe() const { return hoehe_; }

    uint8_t pixel(int x, int y) const;  // 0 outside the picture
    void setze_pixel(int x, int y, uint8_t farbe);
    void fuelle_rechteck(int x, int y, int b, int h, uint8_t farbe);
    void linie(int x0, int y0, int x1, int y1, uint8_t farbe);
    // Copies quelle with its top-left corner at (x, y), leaving out pixels of index 0.
    void kopiere_mit_schluessel(const RWM_BILD& quelle, int x, int y);

    const std::vector<uint8_t>& pixeldaten() const { return pixel_; }

private:
    int breite_ = 0;
    int hoehe_ = 0;
    std::vector<uint8_t> pixel_;
};

// Bytes of one stored row: the width rounded up to a multiple of 4.
constexpr uint32_t rwm_zeilenlaenge(int breite) { return (static_cast<uint32_t>(breite) + 3u) / 4u * 4u; }

constexpr uint32_t RWM_DATEIKOPF = 14;
constexpr uint32_t RWM_INFOKOPF = 40;
constexpr uint32_t RWM_FARBTABELLE = 256 * 4;
constexpr uint32_t RWM_PIXEL_ANFANG = RWM_DATEIKOPF + RWM_INFOKOPF + RWM_FARBTABELLE;

// The file image: "BM" header, 40-byte info header, the game palette as 256 (B, G, R, 0)
// entries, rows bottom-up padded to 4 bytes.
// A picture with its own colours (a screen whose palette differs from the
// game's) passes them as `farben`; without, the game palette is written.
std::vector<uint8_t> rwm_bytes(const RWM_BILD& bild, const std::array<RGB_FARBE, 256>* farben = nullptr);

// Writes the picture beside the target first and renames it over the target only
// when every byte is on disk. Throws std::runtime_error naming the path on failure.
void schreibe_rwm(const RWM_BILD& bild, const std::filesystem::path& ziel,
                  const std::array<RGB_FARBE, 256>* farben = nullptr);

// Reads a picture of our own format (8 bits, uncompressed, 256 colours, bottom-up).
// Any other or damaged file throws std::runtime_error. Fills farben with the colour
// table (R, G, B per entry) when given.
RWM_BILD lies_rwm(const std::filesystem::path& quelle, std::vector<uint8_t>* farben = nullptr);
RWM_BILD lies_rwm_bytes(const std::vector<uint8_t>& daten, std::vector<uint8_t>* farben = nullptr);
