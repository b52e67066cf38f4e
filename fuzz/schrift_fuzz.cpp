// Fonts: a font sheet of any shape loads or is refused, and every code,
// icon and glyph size draws within the picture it is drawn into. A sheet
// that is refused leaves the font loaded before it in place.
#include "fuzz_hilfe.h"
#include "gfx/puffer_bild.h"
#include "gfx/wing_bild.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/intern.h"

#include <algorithm>
#include <cstring>

namespace {

HEADLESS_BACKEND backend;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setze_backend(&backend, 640, 480);
    setze_ausgabe_aktiv(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    // The first byte picks the glyph size, the rest is the sheet.
    if (laenge < 1) return 0;
    const int32_t groessen[4][2] = {{16, 16}, {8, 8}, {1, 64}, {64, 3}};
    const int32_t gh = groessen[daten[0] & 3][0], gb = groessen[daten[0] & 3][1];

    WING_BILD schrift;
    schrift.lade(als_datei(daten + 1, laenge - 1));
    if (schrift.geladen()) {
        PUFFER_BILD ziel;
        ziel.erzeuge(schrift, 40, 20);
        uint8_t breiten[98];
        std::memset(breiten, 9, sizeof breiten);
        char text[257];
        for (int i = 0; i < 256; ++i) text[i] = static_cast<char>(i == 0 ? 1 : i);
        text[256] = 0;
        for (const int32_t x : {-30, 0, 33})
            for (const int32_t y : {-17, 0, 15}) {
                ziel.zeichne_text(text, breiten, x, y, schrift, gh, gb, 7);
                ziel.zeichne_symbole(text, breiten, x, y, schrift, 0, 0, 0);
            }
        ziel.gib_frei();

        // A sheet that does not load (cut to ten bytes) leaves this one as it was.
        const int32_t b = schrift.breite, h = schrift.hoehe();
        const uint8_t erstes = schrift.pixel[0];
        schrift.lade(als_datei(daten + 1, std::min<size_t>(laenge - 1, 10), "kurz"));
        FUZZ_PRUEFE(schrift.geladen() && schrift.breite == b && schrift.hoehe() == h && schrift.pixel[0] == erstes);
    }
    schrift.gib_frei();
    return 0;
}
