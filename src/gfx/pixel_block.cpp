// Raw picture pixels in plain memory.
#include "gfx/pixel_block.h"

#include "gfx/grafikdatei.h"

#include <cstring>

PIXEL_BLOCK::PIXEL_BLOCK() = default;
PIXEL_BLOCK::~PIXEL_BLOCK() = default;

int PIXEL_BLOCK::setze_zurueck() {
    breite = neg_hoehe = 0;
    speicher = nullptr;
    pixel = nullptr;
    return 0;
}

void PIXEL_BLOCK::lade(const std::string& pfad) {
    std::unique_ptr<DIB_BILD> bild = lade_grafik_mit_rahmen(pfad);
    if (!bild) return;
    const int32_t zl = bild->zeilenlaenge();
    const size_t groesse = static_cast<size_t>(zl) * static_cast<size_t>(bild->hoehe());
    uint8_t* block = new uint8_t[groesse];
    for (int32_t y = 0; y < bild->hoehe(); ++y) std::memcpy(block + y * zl, bild->zeile(y), static_cast<size_t>(zl));
    speicher = block;
    pixel = block;
    breite = bild->breite();
    neg_hoehe = -bild->hoehe();
}

void PIXEL_BLOCK::gib_frei() {
    delete[] static_cast<uint8_t*>(speicher);
    setze_zurueck();
}
