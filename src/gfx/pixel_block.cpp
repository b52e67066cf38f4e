// Raw picture pixels in plain memory.
#include "gfx/pixel_block.h"

#include "gfx/grafikdatei.h"

#include <cstddef>

PIXEL_BLOCK::PIXEL_BLOCK() = default;
PIXEL_BLOCK::~PIXEL_BLOCK() = default;

int PIXEL_BLOCK::setze_zurueck() {
    breite = neg_hoehe = 0;
    speicher = nullptr;
    pixel = nullptr;
    verkleinert = VERKLEINERUNGEN{};
    quelle.clear();
    return 0;
}

void PIXEL_BLOCK::lade(const std::string& pfad) {
    LADE_RAHMEN rahmen(pfad);
    std::unique_ptr<DIB_BILD> bild = rahmen.lade(pfad);
    if (!bild) return;
    const int32_t b = bild->breite();
    const int32_t h = bild->hoehe();
    // The block keeps only the pixels: rows of exactly `breite` bytes,
    // taken from the file's rows without their padding; the shrunk copies
    // follow them, made from each row on its way in. (The file's bytes are
    // not kept in its place: they go back to the allocator at once, which
    // then hands the next file the same memory instead of new pages.)
    const size_t flaeche = static_cast<size_t>(b) * static_cast<size_t>(h);
    // Every byte is written below, the rows and both shrunk copies.
    auto* block = new uint8_t[flaeche + verkleinerungen_groesse(b, h)];
    const std::ptrdiff_t abstand = h > 1 ? bild->zeile(1) - bild->zeile(0) : 0;
    const VERKLEINERUNGEN v = kopiere_verkleinernd(bild->zeile(0), abstand, b, h, block, block + flaeche);
    // A block the holder had would be lost otherwise.
    gib_frei();
    speicher = block;
    pixel = block;
    verkleinert = v;
    breite = b;
    neg_hoehe = -h;
    quelle = pfad;
}

void PIXEL_BLOCK::gib_frei() {
    delete[] static_cast<uint8_t*>(speicher);
    setze_zurueck();
}
