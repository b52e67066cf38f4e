// A picture loaded from a file into an 8-bit surface, with its colour table
// and the two palettes that painters select (font sheet, tile sheet, button
// sheets). The owner releases it with gib_frei.
#pragma once
#include "gfx/schluessel_kopie.h"
#include "gfx/text.h"
#include "platform/gdi.h"

#include <cstdint>
#include <memory>
#include <string>

struct BILD_ZEILEN;

// Pixel (x, y) is pixel[y * breite + x], row 0 the top row.
class WING_BILD {
public:
    WING_BILD();
    // Releases the surface it holds.
    ~WING_BILD();
    WING_BILD(const WING_BILD&) = delete;

    // Loads the picture into a new surface inside the loading frame (wait
    // cursor, music pause, missing-file box). With a colour source, its
    // colours replace the file's. The picture replaces the holder's old one
    // only once it has loaded; `dib` is zero when it did not.
    void lade(const std::string& pfad, const WING_BILD* farbquelle = nullptr, int freigeben = 1);
    // Releases palettes, surface and DC; harmless on an empty holder.
    void gib_frei();
    // Replaces the pixels by those of the file, keeping colour table and
    // palettes; a file of another size replaces the whole picture. The
    // shrunk copies are made for the new pixels when the picture had them,
    // or when `verkleinern` asks for them. With `alte`, the picture's old
    // pixels come back in a block of their own, top row first (none when
    // the picture held none).
    void lade_pixel(const std::string& pfad, bool verkleinern = false, std::unique_ptr<uint8_t[]>* alte = nullptr);
    bool geladen() const { return pixel != nullptr; }
    int32_t hoehe() const { return -neg_hoehe; }
    // Makes the copies shrunk for zoom 2 and 4 of a picture drawn zoomed
    // (the map tiles). lade_pixel makes them again for the new pixels; the
    // fill and the copies into the picture drop them; gib_frei releases them.
    void verkleinere();
    // A sheet drawn zoomed may come with a copy drawn for zoom 4 beside it
    // ("tilesg.rwm" with "tilesg4.rwm"): its cells shrunk by a filter that
    // keeps the ground's edges, where picking every fourth pixel leaves a
    // noisy mud. verkleinere takes it in place of the picked copy when it
    // fits: a quarter of the size, transparent exactly where the picked copy
    // is. A missing or unfitting file leaves the picked copy.
    static std::string viertel_pfad(const std::string& pfad);
    bool lade_viertel(const std::string& pfad);

    // See PUFFER_BILD for the copies and text drawers.
    void fuelle_rechteck(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t farbe);
    void kopiere_einfarbig(const WING_BILD& quelle, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w,
                           int32_t h, uint8_t schluessel, int32_t zoom, uint8_t farbe);
    int32_t zeichne_text(const char* text, ZEICHENBREITEN tabelle, int32_t x, int32_t y, const WING_BILD& schrift,
                         int32_t glyph_hoehe, int32_t glyph_breite, uint8_t farbe);

    BITMAPINFOHEADER kopf{};
    RGBQUAD farben[256]{};
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HBITMAP altes_bitmap = nullptr;
    const void* dib = nullptr;  // non-zero once a load succeeded
    HPALETTE fenster_palette = nullptr;
    HPALETTE dc_palette = nullptr;
    uint8_t* pixel = nullptr;
    int32_t breite = 0;
    int32_t neg_hoehe = 0;
    VERKLEINERUNGEN verkleinert;
    uint8_t* verkleinert_speicher = nullptr;
    // The file the pixels came from; empty while it holds none or once
    // something has drawn into it.
    std::string pixel_quelle;

private:
    // Only the take-over below copies the handles.
    WING_BILD& operator=(const WING_BILD&) = default;
    // Releases its own surface and takes over that of `neu`, which is left empty.
    void uebernimm(WING_BILD& neu);
    // Puts the rows of a file of the picture's size into the surface; with
    // `alte` the old ones go into the rows' block and come back there.
    void setze_zeilen(BILD_ZEILEN& zeilen, std::unique_ptr<uint8_t[]>* alte);
};
