// Raw picture pixels in plain memory.
#include "gfx/pixel_block.h"

#include "gfx/grafikdatei.h"

#include <cstddef>
#include <memory>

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
    // The block keeps only the pixels, rows of exactly `breite` bytes read
    // from the file straight into it, and the shrunk copies, made while the
    // rows are put upright. No other copy of the file's bytes is made.
    BILD_ZEILEN zeilen;
    std::unique_ptr<uint8_t[]> kopien;
    VERKLEINERUNGEN v;
    const bool gelesen = rahmen.versuche(pfad, [&] {
        if (!lies_bildzeilen(pfad, zeilen)) return false;
        // Every byte of the copies is written below.
        kopien.reset(new uint8_t[verkleinerungen_groesse(zeilen.breite, zeilen.hoehe)]);
        uint8_t* p = zeilen.pixel.get();
        v = zeilen.von_oben ? verkleinere(p, zeilen.breite, zeilen.hoehe, kopien.get())
                            : richte_auf_verkleinernd(p, zeilen.breite, zeilen.hoehe, kopien.get());
        return true;
    });
    if (!gelesen) return;
    // A block the holder had would be lost otherwise.
    gib_frei();
    speicher = zeilen.pixel.release();
    pixel = static_cast<uint8_t*>(speicher);
    verkleinert_speicher = kopien.release();
    verkleinert = v;
    breite = zeilen.breite;
    neg_hoehe = -zeilen.hoehe;
    quelle = pfad;
}

void PIXEL_BLOCK::gib_frei() {
    delete[] static_cast<uint8_t*>(speicher);
    delete[] verkleinert_speicher;
    setze_zurueck();
}
