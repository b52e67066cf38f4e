// The map sheets a game has read and that no holder holds at the moment, one
// per file: a load that goes back to a season, a view or a company colour the
// game showed before takes its sheets from here instead of reading the files
// again. The files do not change while the program runs, so a sheet kept is
// the sheet a read would give.
#pragma once
#include "gfx/pixel_block.h"
#include "gfx/puffer_bild.h"
#include "gfx/schluessel_kopie.h"
#include "gfx/wing_bild.h"
#include "platform/nicht_kopierbar.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class BLATT_ABLAGE : NICHT_KOPIERBAR {
public:
    BLATT_ABLAGE() = default;
    // Frees every sheet it keeps.
    ~BLATT_ABLAGE();

    // Fills the holder with the file's sheet. One that holds it already
    // keeps it; otherwise the holder's sheet is laid down here and the
    // file's sheet taken from here, or read when none lies here. A read
    // that fails leaves the holder empty, as a plain load does.
    void lade(PIXEL_BLOCK& halter, const std::string& pfad);
    void lade(PUFFER_BILD& halter, const std::string& pfad);
    // Replaces the pixels of a loaded picture (the tile sheet) by the
    // file's, keeping its colours, palettes and surface, and its shrunk
    // copies with them. A read that fails leaves the picture as it was.
    void lade_pixel(WING_BILD& bild, const std::string& pfad);

    // Lays the holder's sheet down here and leaves the holder empty; a
    // sheet that names no file, or whose file lies here already, is freed.
    void lege_ab(PIXEL_BLOCK& halter);
    void lege_ab(PUFFER_BILD& halter);

    // A row of loads, in order: holders and the files they are to hold.
    // When it runs, every holder of the row that is to hold another file
    // lays its sheet down first, so that a sheet one holder gives up reaches
    // any other holder of the row that asks for it without a read (as the
    // company colours change places among the companies). A step `falls_leer`
    // reads its file into the holder straight, only when the holder is empty.
    class REIHE {
    public:
        void nimm(PIXEL_BLOCK& halter, std::string pfad) { schritte_.push_back({&halter, nullptr, std::move(pfad)}); }
        void nimm(PUFFER_BILD& halter, std::string pfad) { schritte_.push_back({nullptr, &halter, std::move(pfad)}); }
        void falls_leer(PUFFER_BILD& halter, std::string pfad) {
            schritte_.push_back({nullptr, &halter, std::move(pfad), true});
        }
        void fuehre_aus(BLATT_ABLAGE& ablage);

    private:
        struct SCHRITT {
            PIXEL_BLOCK* block;
            PUFFER_BILD* puffer;
            std::string pfad;
            bool falls_leer = false;
        };
        std::vector<SCHRITT> schritte_;
    };

    // Frees every sheet kept.
    void leere();
    // What the kept sheets take, in bytes of pixels.
    size_t bytes() const;
    // Whether the file's sheet lies here.
    bool haelt(const std::string& pfad) const;

private:
    // The pixels of a picture's sheet with its shrunk copies, which point
    // into `verkleinert_speicher`. It owns both buffers alone: a picture
    // that takes one takes it out of here.
    struct PIXEL_SATZ {
        std::unique_ptr<uint8_t[]> pixel;
        size_t groesse = 0;
        std::unique_ptr<uint8_t[]> verkleinert_speicher;
        VERKLEINERUNGEN verkleinert;
        size_t verkleinert_groesse = 0;
    };

    std::unordered_map<std::string, PIXEL_BLOCK> bloecke_;
    std::unordered_map<std::string, std::unique_ptr<PUFFER_BILD>> puffer_;
    std::unordered_map<std::string, std::unique_ptr<PIXEL_SATZ>> pixel_;
};
