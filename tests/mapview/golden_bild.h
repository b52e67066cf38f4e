// Golden pictures of the map view tests: 8-bit BMPs with the game's colours
// in tests/mapview/golden, written anew with MONTANOR_GOLDEN_NEU=1 (look at
// them before keeping them), through the one bitmap reader and writer; a
// mismatch leaves the actual and a difference picture beside the build.
#pragma once
#include "schichten_fixture.h"

#include "platform/format/bmp_datei.h"
#include "platform/gdi.h"
#include "platform/format/sichere_datei.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

inline const std::string GOLDEN_ORDNER = (std::filesystem::path(MONTANOR_TESTDATEN).parent_path() / "golden").string();

// Beside the build, where a failed comparison leaves its pictures.
inline const std::filesystem::path ABWEICHUNG_ORDNER = std::filesystem::path(MONTANOR_DATEN).parent_path() /
                                                       "golden_abweichung";

// An 8-bit BMP with the game's colours, through the one bitmap writer.
inline bool schreibe_bmp(const std::filesystem::path& pfad, const AUSSCHNITT_BILD& a, const RGBQUAD* farben) {
    std::array<BMP_FARBE, 256> f;
    for (size_t i = 0; i < f.size(); ++i) f[i] = BMP_FARBE{farben[i].rgbBlue, farben[i].rgbGreen, farben[i].rgbRed};
    return schreibe_datei_sicher(pfad, bmp_bytes(a.breite, a.hoehe, a.pixel.data(), static_cast<size_t>(a.breite), f));
}

// The pixel indices of a BMP; an empty picture when there is none.
inline AUSSCHNITT_BILD lies_bmp_datei(const std::filesystem::path& pfad) {
    AUSSCHNITT_BILD a;
    std::vector<uint8_t> bytes;
    if (!lies_datei_ganz(pfad, bytes, 64u << 20)) return a;
    DATEI_LESER leser(bytes.data(), bytes.size());
    BMP_BILD bmp;
    if (!lies_bmp(leser, bmp)) return a;
    a.breite = bmp.kopf.breite;
    a.hoehe = bmp.kopf.hoehe;
    a.pixel = std::move(bmp.pixel);
    return a;
}

// Compares a picture with its golden one and answers the count of pixels
// that differ. On any difference the actual picture and a difference
// picture (white where they differ, black elsewhere) are written to
// `ablage` as NAME_ist.bmp and NAME_differenz.bmp, to be looked at.
inline size_t vergleiche_mit_golden(const std::filesystem::path& golden_pfad, const AUSSCHNITT_BILD& bild,
                                    const RGBQUAD* farben, const std::filesystem::path& ablage) {
    const AUSSCHNITT_BILD golden = lies_bmp_datei(golden_pfad);
    size_t abweichend = 0;
    AUSSCHNITT_BILD differenz = bild;
    const bool gleich_gross = golden.breite == bild.breite && golden.hoehe == bild.hoehe;
    for (size_t p = 0; p < bild.pixel.size(); ++p) {
        const bool anders = !gleich_gross || golden.pixel[p] != bild.pixel[p];
        abweichend += anders;
        differenz.pixel[p] = anders ? 255 : 0;
    }
    if (abweichend > 0) {
        std::error_code ignoriert;
        std::filesystem::create_directories(ablage, ignoriert);
        const std::string stamm = golden_pfad.stem().string();
        schreibe_bmp(ablage / (stamm + "_ist.bmp"), bild, farben);
        schreibe_bmp(ablage / (stamm + "_differenz.bmp"), differenz, farben);
    }
    return abweichend;
}

// Whether this run writes the goldens anew instead of checking them.
inline bool goldene_neu_schreiben() {
    const char* neu = std::getenv("MONTANOR_GOLDEN_NEU");
    return neu != nullptr && std::string(neu) == "1";
}

// A picture compared with its golden one, written first as the new golden
// when this run writes them anew; the count of pixels that differ.
inline size_t pruefe_golden(const std::filesystem::path& golden, const AUSSCHNITT_BILD& bild, const RGBQUAD* farben) {
    if (goldene_neu_schreiben()) {
        std::filesystem::create_directories(golden.parent_path());
        if (!schreibe_bmp(golden, bild, farben)) return bild.pixel.size();
    }
    return vergleiche_mit_golden(golden, bild, farben, ABWEICHUNG_ORDNER);
}

// The cut `ausschnitt` of the platform screen (screen pixels, right and
// bottom edge outside) compared with the golden picture NAME.bmp of the
// test's folder (MONTANOR_GOLDEN_NEU=1 writes it anew); the count of pixels
// that differ. A golden holds only the part its test is about, so that it
// stays small and a change elsewhere on the screen leaves it alone. A cut
// that leaves the screen differs in every pixel.
inline size_t vergleiche_bildschirm_mit_golden(const std::string& name, const RECT& ausschnitt) {
    const BILDSCHIRM& b = hole_bildschirm();
    AUSSCHNITT_BILD bild;
    bild.breite = ausschnitt.right - ausschnitt.left;
    bild.hoehe = ausschnitt.bottom - ausschnitt.top;
    if (ausschnitt.left < 0 || ausschnitt.top < 0 || bild.breite <= 0 || bild.hoehe <= 0 ||
        ausschnitt.right > b.breite || ausschnitt.bottom > b.hoehe)
        return static_cast<size_t>(std::max(bild.breite, 1)) * static_cast<size_t>(std::max(bild.hoehe, 1));
    for (int32_t y = ausschnitt.top; y < ausschnitt.bottom; ++y) {
        const uint8_t* zeile = b.pixel + static_cast<size_t>(y) * static_cast<size_t>(b.breite);
        bild.pixel.insert(bild.pixel.end(), zeile + ausschnitt.left, zeile + ausschnitt.right);
    }
    return pruefe_golden(std::filesystem::path(GOLDEN_ORDNER) / (name + ".bmp"), bild, b.farben);
}
