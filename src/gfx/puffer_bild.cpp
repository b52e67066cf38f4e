// Off-screen surfaces: made empty at a size or filled from a picture file,
// and the colour-keyed copies and the fill into them.
#include "gfx/puffer_bild.h"

#include "gfx/grafikdatei.h"
#include "gfx/pixel_block.h"
#include "gfx/schluessel_kopie.h"
#include "gfx/wing_bild.h"

#include <cstring>
#include <utility>

// Owns 8-bit WinG surfaces that serve as targets for the keyed copies and fills. A non-null
// `pixel` marks a holder as owning its device context and bitmap, and the creating, releasing and
// take-over code all keep to that mark. Loading builds a second surface first and hands its
// handles over only at the end. The copy methods differ in source type, clip rectangle and
// one-colour flag, and all pass through the same keyed copy routine, which does the cutting.
PUFFER_BILD::PUFFER_BILD() = default;
PUFFER_BILD::~PUFFER_BILD() { gib_frei(); }

// The old surface goes before the size is checked, so a rejected size or a failed creation leaves
// the holder empty. The width kept is the rounded one: 5 becomes (5 + 3) & ~3 = 8, and later
// copies and fills are cut at 8, not at 5.
void PUFFER_BILD::erzeuge(const WING_BILD& farbquelle, int32_t b, int32_t h) {
    gib_frei();
    if (b < 1 || h < 1 || b > GROESSTE_BILDSEITE || h > GROESSTE_BILDSEITE) return;
    // Rows must lie `breite` bytes apart, as the surface's rows are 4-byte aligned.
    const int32_t flaechen_breite = (b + 3) & ~3;
    BITMAPINFO info;
    info.bmiHeader.biSize = 40;
    info.bmiHeader.biWidth = flaechen_breite;
    // A negative height asks for a top-down bitmap, which puts row 0 at the start of the pixel
    // memory.
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 8;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biClrUsed = 0;
    std::memcpy(info.bmiColors, farbquelle.farben, sizeof info.bmiColors);
    dc = WinGCreateDC();
    void* bits = nullptr;
    bitmap = WinGCreateBitmap(dc, &info, &bits);
    if (bitmap == nullptr || bits == nullptr) {
        if (bitmap != nullptr) DeleteObject(bitmap);
        DeleteDC(dc);
        dc = nullptr;
        bitmap = nullptr;
        return;
    }
    // The bitmap that was in the device context is kept, because it must be selected back before
    // ours can be deleted.
    altes_bitmap = SelectObject(dc, bitmap);
    WinGSetDIBColorTable(dc, 0, 256, farbquelle.farben);
    pixel = static_cast<uint8_t*>(bits);
    breite = flaechen_breite;
    neg_hoehe = -h;
}

// Without pixels there are no handles to release, so a second call only resets the fields.
int PUFFER_BILD::gib_frei() {
    if (pixel != nullptr) {
        SelectObject(dc, altes_bitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    dc = nullptr;
    breite = neg_hoehe = 0;
    bitmap = altes_bitmap = nullptr;
    pixel = nullptr;
    quelle.clear();
    return 0;
}

// No handle is created or released here; each holder later releases whatever it received.
void PUFFER_BILD::tausche(PUFFER_BILD& andere) noexcept {
    std::swap(dc, andere.dc);
    std::swap(breite, andere.breite);
    std::swap(neg_hoehe, andere.neg_hoehe);
    std::swap(bitmap, andere.bitmap);
    std::swap(altes_bitmap, andere.altes_bitmap);
    std::swap(pixel, andere.pixel);
    quelle.swap(andere.quelle);
}

void PUFFER_BILD::lade(const std::string& pfad) {
    // The picture goes through a loaded picture of its own, which runs the
    // whole loading frame.
    WING_BILD bild;
    bild.lade(pfad, nullptr, 1);
    // Returning here or after the failed creation below leaves the holder's earlier surface and
    // file name untouched.
    if (bild.dib == nullptr || !bild.geladen()) return;
    PUFFER_BILD neu;
    neu.erzeuge(bild, bild.breite, bild.hoehe());
    if (neu.geladen())
        std::memcpy(neu.pixel, bild.pixel, static_cast<size_t>(neu.breite) * static_cast<size_t>(neu.hoehe()));
    bild.gib_frei();
    if (!neu.geladen()) return;
    uebernimm(neu);
    // Set after the take-over, which copies the empty name of `neu` over this field.
    quelle = pfad;
}

// The assignment leaves two holders with the same handles for a moment. Clearing `neu.pixel` first
// makes the following release reset fields only; otherwise it would destroy the surface just taken
// over. `neu` must be another holder than this one.
void PUFFER_BILD::uebernimm(PUFFER_BILD& neu) {
    gib_frei();
    *this = neu;
    neu.pixel = nullptr;
    neu.gib_frei();
}

// Unlike `lade` alone, a failed load leaves the holder empty, since the old surface is already
// gone.
void PUFFER_BILD::lade_neu(const std::string& pfad) {
    gib_frei();
    lade(pfad);
}

// ---------------------------------------------------------------- copies and fill

void PUFFER_BILD::kopiere_aus_bild(const WING_BILD& q, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w,
                                   int32_t h, uint8_t schluessel, int32_t zoom) {
    kopiere_mit_schluessel(ziel_von(*this), quelle_von(q), dx, dy, sx, sy, w, h, schluessel, zoom, OHNE_KLIPPEN, false,
                           0);
}

void PUFFER_BILD::kopiere_aus_block(const PIXEL_BLOCK& q, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w,
                                    int32_t h, uint8_t schluessel, int32_t zoom) {
    kopiere_mit_schluessel(ziel_von(*this), quelle_von(q), dx, dy, sx, sy, w, h, schluessel, zoom, OHNE_KLIPPEN, false,
                           0);
}

void PUFFER_BILD::kopiere_aus_puffer(const PUFFER_BILD& q, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w,
                                     int32_t h, uint8_t schluessel, int32_t zoom) {
    kopiere_mit_schluessel(ziel_von(*this), quelle_von(q), dx, dy, sx, sy, w, h, schluessel, zoom, OHNE_KLIPPEN, false,
                           0);
}

void PUFFER_BILD::kopiere_aus_bild_begrenzt(const WING_BILD& q, int32_t dx, int32_t dy, int32_t sx, int32_t sy,
                                            int32_t w, int32_t h, uint8_t schluessel, int32_t zoom, int32_t links,
                                            int32_t rechts, int32_t oben, int32_t unten) {
    kopiere_mit_schluessel(ziel_von(*this), quelle_von(q), dx, dy, sx, sy, w, h, schluessel, zoom,
                           KLIPP_RECHTECK{links, rechts, oben, unten}, false, 0);
}

void PUFFER_BILD::kopiere_aus_block_begrenzt(const PIXEL_BLOCK& q, int32_t dx, int32_t dy, int32_t sx, int32_t sy,
                                             int32_t w, int32_t h, uint8_t schluessel, int32_t zoom, int32_t links,
                                             int32_t rechts, int32_t oben, int32_t unten) {
    kopiere_mit_schluessel(ziel_von(*this), quelle_von(q), dx, dy, sx, sy, w, h, schluessel, zoom,
                           KLIPP_RECHTECK{links, rechts, oben, unten}, false, 0);
}

void PUFFER_BILD::kopiere_einfarbig_aus_bild(const WING_BILD& q, int32_t dx, int32_t dy, int32_t sx, int32_t sy,
                                             int32_t w, int32_t h, uint8_t schluessel, int32_t zoom, uint8_t farbe) {
    kopiere_mit_schluessel(ziel_von(*this), quelle_von(q), dx, dy, sx, sy, w, h, schluessel, zoom, OHNE_KLIPPEN, true,
                           farbe);
}

void PUFFER_BILD::kopiere_einfarbig_aus_block(const PIXEL_BLOCK& q, int32_t dx, int32_t dy, int32_t sx, int32_t sy,
                                              int32_t w, int32_t h, uint8_t schluessel, int32_t zoom, uint8_t farbe) {
    kopiere_mit_schluessel(ziel_von(*this), quelle_von(q), dx, dy, sx, sy, w, h, schluessel, zoom, OHNE_KLIPPEN, true,
                           farbe);
}

void PUFFER_BILD::fuelle_rechteck(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t farbe) {
    fuelle_flaeche(ziel_von(*this), x, y, w, h, farbe);
}
