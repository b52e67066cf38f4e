// Raw picture pixels in plain memory.
#include "gfx/pixel_block.h"

#include "gfx/grafikdatei.h"

#include <cstring>

namespace {

// Turns a file's rows, `zeilenlaenge` bytes apart from `p` on and bottom-up
// when `von_unten`, into upright rows exactly `breite` bytes apart from `p`
// on, in place.
void richte_zeilen_auf(uint8_t* p, int32_t breite, int32_t hoehe, int32_t zeilenlaenge, bool von_unten) {
    const size_t b = static_cast<size_t>(breite), zl = static_cast<size_t>(zeilenlaenge);
    if (von_unten) {
        uint8_t zwischen[GROESSTE_BILDSEITE];
        for (int32_t y = 0; y < hoehe / 2; ++y) {
            uint8_t* oben = p + static_cast<size_t>(y) * zl;
            uint8_t* unten = p + static_cast<size_t>(hoehe - 1 - y) * zl;
            std::memcpy(zwischen, oben, b);
            std::memcpy(oben, unten, b);
            std::memcpy(unten, zwischen, b);
        }
    }
    if (zl != b)
        for (int32_t y = 1; y < hoehe; ++y)
            std::memmove(p + static_cast<size_t>(y) * b, p + static_cast<size_t>(y) * zl, b);
}

}  // namespace

PIXEL_BLOCK::PIXEL_BLOCK() = default;
PIXEL_BLOCK::~PIXEL_BLOCK() = default;

int PIXEL_BLOCK::setze_zurueck() {
    breite = neg_hoehe = 0;
    speicher = nullptr;
    verkleinert_speicher = nullptr;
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
    // The block keeps the file's bytes, which the read has just brought
    // into the cache: its rows are put upright and close together where
    // they lie, `breite` bytes apart and without their padding, rather than
    // copied to memory of their own. The shrunk copies are made from them.
    auto* kopien = new uint8_t[verkleinerungen_groesse(b, h)];
    const size_t anfang = bild->bits.anfang();
    std::unique_ptr<uint8_t[]> datei = bild->bits.nimm_block();
    uint8_t* zeilen = datei.get() + anfang;
    richte_zeilen_auf(zeilen, b, h, bild->zeilenlaenge(), bild->kopf.biHeight > 0);
    const VERKLEINERUNGEN v = verkleinere(zeilen, b, h, kopien);
    // A block the holder had would be lost otherwise.
    gib_frei();
    speicher = datei.release();
    verkleinert_speicher = kopien;
    pixel = zeilen;
    verkleinert = v;
    breite = b;
    neg_hoehe = -h;
    quelle = pfad;
}

void PIXEL_BLOCK::gib_frei() {
    delete[] static_cast<uint8_t*>(speicher);
    delete[] verkleinert_speicher;
    setze_zurueck();
}
