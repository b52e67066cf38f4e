// Loading a picture into an 8-bit surface with its palettes, replacing its
// pixels, releasing it, and the fill and one-colour copy on it.
#include "gfx/wing_bild.h"

#include "gfx/grafikdatei.h"
#include "gfx/schluessel_kopie.h"

#include <algorithm>
#include <cstring>

namespace {

// What `dib` holds once the memory image is gone: it only marks the
// picture as loaded and is never read through.
const char geladen_marke = 0;

void nimm_farben(RGBQUAD* ziel, const WING_BILD& quelle) {
    for (int i = 0; i < 256; ++i) {
        ziel[i].rgbBlue = quelle.farben[i].rgbBlue;
        ziel[i].rgbGreen = quelle.farben[i].rgbGreen;
        ziel[i].rgbRed = quelle.farben[i].rgbRed;
    }
}

void gib_palette_frei(HPALETTE& p) {
    if (p != nullptr) DeleteObject(p);
    p = nullptr;
}

bool ist_palettengeraet() {
    HDC schirm = GetDC(nullptr);
    const bool palettengeraet = GetDeviceCaps(schirm, SIZEPALETTE) == 256;
    ReleaseDC(nullptr, schirm);
    return palettengeraet;
}

// Whether a surface's pixels are the file's: not where the palette manager
// would move entries and the pixels follow the palette.
bool pixel_wie_in_der_datei() { return !ist_palettengeraet() || (GetVersion() & 0xFF) == 4; }

// Builds the surface of `neu` (all fields zero) from the memory image.
bool baue_flaeche(WING_BILD& neu, DIB_BILD& m, const WING_BILD* farbquelle) {
    neu.dc = WinGCreateDC();
    neu.kopf = m.kopf;
    std::memcpy(neu.farben, m.farben, sizeof neu.farben);

    const bool palettengeraet = ist_palettengeraet();
    UINT verwendung = DIB_RGB_COLORS;
    if (palettengeraet) {
        const RGBQUAD* palettenfarben = neu.farben;
        RGBQUAD gemischt[256];
        if (farbquelle != nullptr) {
            std::memcpy(gemischt, neu.farben, sizeof gemischt);
            nimm_farben(gemischt, *farbquelle);
            palettenfarben = gemischt;
        }
        neu.fenster_palette = erzeuge_identitaetspalette(palettenfarben, 256);
        neu.dc_palette = erzeuge_identitaetspalette(palettenfarben, 256);
        // Where the palette manager would move entries, the pixels follow
        // the palette; on ours the identity palette keeps every value.
        if ((GetVersion() & 0xFF) != 4) passe_dib_an_palette(m, neu.fenster_palette);
        neu.kopf = m.kopf;
        std::memcpy(neu.farben, m.farben, sizeof neu.farben);
        setze_dib_palettenindizes(m, neu.fenster_palette, 1);
        verwendung = DIB_PAL_COLORS;
    } else {
        neu.fenster_palette = WinGCreateHalftonePalette();
        neu.dc_palette = WinGCreateHalftonePalette();
    }
    if (farbquelle != nullptr) nimm_farben(neu.farben, *farbquelle);

    // The surface is top-down; its rows must lie `breite` bytes apart, so a
    // width that is no multiple of 4 gets transparent columns on the right.
    const int32_t b = m.breite();
    const int32_t h = m.hoehe();
    neu.breite = (b + 3) & ~3;
    neu.neg_hoehe = -h;
    neu.kopf.biSize = 40;
    neu.kopf.biWidth = neu.breite;
    neu.kopf.biHeight = -h;
    neu.kopf.biSizeImage = static_cast<DWORD>(neu.breite) * static_cast<DWORD>(h);

    BITMAPINFO info;
    info.bmiHeader = neu.kopf;
    std::memcpy(info.bmiColors, neu.farben, sizeof info.bmiColors);
    void* bits = nullptr;
    neu.bitmap = WinGCreateBitmap(neu.dc, &info, &bits);
    if (neu.bitmap == nullptr || bits == nullptr) {
        if (neu.bitmap != nullptr) DeleteObject(neu.bitmap);
        gib_palette_frei(neu.fenster_palette);
        gib_palette_frei(neu.dc_palette);
        DeleteDC(neu.dc);
        // Released above; with no pixels set this only clears the handles.
        neu.gib_frei();
        return false;
    }
    neu.pixel = static_cast<uint8_t*>(bits);
    neu.altes_bitmap = SelectObject(neu.dc, neu.bitmap);
    WinGSetDIBColorTable(neu.dc, 0, 256, neu.farben);
    SelectPalette(neu.dc, neu.dc_palette, FALSE);
    RealizePalette(neu.dc);
    SetStretchBltMode(neu.dc, COLORONCOLOR);

    // The file's rows land upright in the top-down surface, whichever
    // order the file keeps them in.
    BITMAPINFO datei_info;
    datei_info.bmiHeader = m.kopf;
    std::memcpy(datei_info.bmiColors, m.farben, sizeof datei_info.bmiColors);
    StretchDIBits(neu.dc, 0, 0, b, h, 0, 0, b, h, m.bits.data(), &datei_info, verwendung, SRCCOPY);
    return true;
}

}  // namespace

WING_BILD::WING_BILD() = default;
WING_BILD::~WING_BILD() { gib_frei(); }

void WING_BILD::lade(const std::string& pfad, const WING_BILD* farbquelle, int freigeben) {
    // The memory image is always released once the surface holds it; the
    // flag is kept for the callers, which all pass 1.
    (void)freigeben;
    LADE_RAHMEN rahmen(pfad);
    loesche_systempalette();
    std::unique_ptr<DIB_BILD> m = rahmen.lade(pfad);
    if (!m) {
        dib = nullptr;
        return;
    }
    WING_BILD neu;
    if (!baue_flaeche(neu, *m, farbquelle)) {
        dib = nullptr;
        return;
    }
    // The old picture goes only now, so that a failed load leaves it in place.
    uebernimm(neu);
    dib = &geladen_marke;
    pixel_quelle = pfad;
}

void WING_BILD::gib_frei() {
    if (pixel != nullptr) {
        SelectPalette(dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), TRUE);
        RealizePalette(dc);
        gib_palette_frei(fenster_palette);
        gib_palette_frei(dc_palette);
        SelectObject(dc, altes_bitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    delete[] verkleinert_speicher;
    verkleinert_speicher = nullptr;
    verkleinert = VERKLEINERUNGEN{};
    // The palettes are zeroed as well, so that no painter selects a deleted one.
    fenster_palette = dc_palette = nullptr;
    pixel = nullptr;
    breite = neg_hoehe = 0;
    dc = nullptr;
    altes_bitmap = bitmap = nullptr;
    pixel_quelle.clear();
}

void WING_BILD::uebernimm(WING_BILD& neu) {
    gib_frei();
    *this = neu;
    neu.pixel = nullptr;
    neu.verkleinert_speicher = nullptr;
    neu.gib_frei();
}

void WING_BILD::lade_pixel(const std::string& pfad, bool verkleinern, std::unique_ptr<uint8_t[]>* alte) {
    LADE_RAHMEN rahmen(pfad);
    loesche_systempalette();
    // A file of the picture's size goes into the surface straight from the
    // block its rows were read into, as a surface made from the file would
    // hold them.
    const bool direkt = geladen() && pixel_wie_in_der_datei();
    BILD_ZEILEN zeilen;
    std::unique_ptr<DIB_BILD> m;
    const bool gelesen = rahmen.versuche(pfad, [&] {
        if (direkt) {
            if (!lies_bildzeilen(pfad, zeilen)) return false;
            if (zeilen.breite == breite && zeilen.hoehe == hoehe()) return true;
            zeilen = BILD_ZEILEN{};
        }
        m = lade_dib(pfad);
        return m != nullptr;
    });
    if (!gelesen) return;
    const bool verkleinert_vorher = verkleinern || verkleinert_speicher != nullptr;
    const size_t groesse = geladen() ? static_cast<size_t>(breite) * static_cast<size_t>(hoehe()) : 0;
    if (zeilen.pixel != nullptr) {
        setze_zeilen(zeilen, alte);
        pixel_quelle = pfad;
        if (verkleinert_vorher) {
            // Made anew from the surface's rows, which the pass above has
            // just put there.
            if (verkleinert_speicher == nullptr)
                verkleinert_speicher = new uint8_t[verkleinerungen_groesse(breite, hoehe())];
            verkleinert = ::verkleinere(pixel, breite, hoehe(), verkleinert_speicher);
            lade_viertel(viertel_pfad(pfad));
        }
        return;
    }
    if (alte != nullptr && groesse > 0) {
        alte->reset(new uint8_t[groesse]);
        std::memcpy(alte->get(), pixel, groesse);
    }
    WING_BILD neu;
    if (!baue_flaeche(neu, *m, nullptr)) return;
    neu.dib = &geladen_marke;
    if (geladen() && neu.breite == breite && neu.neg_hoehe == neg_hoehe) {
        std::memcpy(pixel, neu.pixel, static_cast<size_t>(breite) * static_cast<size_t>(hoehe()));
        neu.gib_frei();
    } else {
        // A picture of another size cannot be copied over this one: it
        // takes the place of the old picture whole, with its own colours.
        uebernimm(neu);
    }
    pixel_quelle = pfad;
    if (verkleinert_vorher) verkleinere();
}

void WING_BILD::setze_zeilen(BILD_ZEILEN& zeilen, std::unique_ptr<uint8_t[]>* alte) {
    const size_t b = static_cast<size_t>(breite), h = static_cast<size_t>(hoehe());
    const auto flaeche = [&](size_t y) { return pixel + y * b; };
    const auto block = [&](size_t y) { return zeilen.pixel.get() + y * b; };
    if (alte == nullptr) {
        for (size_t y = 0; y < h; ++y) std::memcpy(flaeche(y), block(zeilen.von_oben ? y : h - 1 - y), b);
        return;
    }
    // The old rows take the places of the new ones in the file's block, top
    // row first, so that the block holds the old picture afterwards: one
    // pass over both.
    if (zeilen.von_oben) {
        std::swap_ranges(pixel, pixel + b * h, zeilen.pixel.get());
    } else {
        // Rows y and u = h - 1 - y change places in the block: the new row y
        // lies at u and the new row u at y.
        const std::unique_ptr<uint8_t[]> beiseite(new uint8_t[b]);
        for (size_t y = 0; y < h / 2; ++y) {
            const size_t u = h - 1 - y;
            std::memcpy(beiseite.get(), flaeche(y), b);
            std::memcpy(flaeche(y), block(u), b);
            std::memcpy(block(u), flaeche(u), b);
            std::memcpy(flaeche(u), block(y), b);
            std::memcpy(block(y), beiseite.get(), b);
        }
        if (h % 2 == 1) std::swap_ranges(flaeche(h / 2), flaeche(h / 2) + b, block(h / 2));
    }
    *alte = std::move(zeilen.pixel);
}

void WING_BILD::verkleinere() {
    delete[] verkleinert_speicher;
    verkleinert_speicher = nullptr;
    verkleinert = VERKLEINERUNGEN{};
    if (!geladen()) return;
    const size_t groesse = verkleinerungen_groesse(breite, hoehe());
    if (groesse == 0) return;
    verkleinert_speicher = new uint8_t[groesse];
    verkleinert = ::verkleinere(pixel, breite, hoehe(), verkleinert_speicher);
    if (!pixel_quelle.empty()) lade_viertel(viertel_pfad(pixel_quelle));
}

std::string WING_BILD::viertel_pfad(const std::string& pfad) {
    const size_t punkt = pfad.rfind('.');
    const size_t trenner = pfad.find_last_of("\\/");
    if (punkt == std::string::npos || (trenner != std::string::npos && punkt < trenner)) return pfad + "4";
    return pfad.substr(0, punkt) + "4" + pfad.substr(punkt);
}

bool WING_BILD::lade_viertel(const std::string& pfad) {
    if (verkleinert.viertel == nullptr || verkleinert_speicher == nullptr) return false;
    BILD_ZEILEN m;
    const int32_t vb = (breite + 3) / 4, vh = (hoehe() + 3) / 4;
    if (!lies_bildzeilen(pfad, m) || m.breite != vb || m.hoehe != vh) return false;
    const auto zeile = [&](int32_t y) {
        return m.pixel.get() + static_cast<size_t>(m.von_oben ? y : vh - 1 - y) * static_cast<size_t>(vb);
    };
    uint8_t* viertel = verkleinert_speicher + (verkleinert.viertel - verkleinert_speicher);
    // Transparent where the picked copy is, or the cells would no longer
    // meet without gap or overlap. Each row is checked whole, without a
    // branch per pixel, so that the compiler takes many pixels at a time.
    for (int32_t y = 0; y < vh; ++y) {
        const uint8_t* q = zeile(y);
        const uint8_t* z = viertel + static_cast<size_t>(y) * static_cast<size_t>(vb);
        uint8_t abweichend = 0;
        for (int32_t x = 0; x < vb; ++x) abweichend |= static_cast<uint8_t>((q[x] == 0) != (z[x] == 0));
        if (abweichend != 0) return false;
    }
    for (int32_t y = 0; y < vh; ++y)
        std::memcpy(viertel + static_cast<size_t>(y) * static_cast<size_t>(vb), zeile(y), static_cast<size_t>(vb));
    return true;
}

void WING_BILD::fuelle_rechteck(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t farbe) {
    verkleinert.von = nullptr;
    pixel_quelle.clear();
    fuelle_flaeche(ziel_von(*this), x, y, w, h, farbe);
}

void WING_BILD::kopiere_einfarbig(const WING_BILD& q, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w,
                                  int32_t h, uint8_t schluessel, int32_t zoom, uint8_t farbe) {
    verkleinert.von = nullptr;
    pixel_quelle.clear();
    kopiere_mit_schluessel(ziel_von(*this), quelle_von(q), dx, dy, sx, sy, w, h, schluessel, zoom, OHNE_KLIPPEN, true,
                           farbe);
}
