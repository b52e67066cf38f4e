// Pictures: the one bitmap reader over memory, the game's picture file
// loader and its reader of the rows alone agree on what they take and on the
// pixels; a picture taken is written back by the one writer and read again
// to the same pixels and colours.
#include "fuzz_hilfe.h"
#include "gfx/grafikdatei.h"
#include "platform/format/bmp_datei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    DATEI_LESER leser(daten, laenge);
    BMP_BILD bild;
    const bool genommen = lies_bmp(leser, bild, GROESSTE_BILDSEITE);

    const std::string datei = als_datei(daten, laenge);
    const std::unique_ptr<DIB_BILD> dib = lade_dib(datei);
    FUZZ_PRUEFE(genommen == (dib != nullptr));
    BILD_ZEILEN zeilen;
    FUZZ_PRUEFE(genommen == lies_bildzeilen(datei, zeilen));
    if (!genommen) return 0;
    FUZZ_PRUEFE(zeilen.breite == bild.kopf.breite && zeilen.hoehe == bild.kopf.hoehe &&
                zeilen.von_oben == bild.kopf.von_oben);
    for (int32_t y = 0; y < bild.kopf.hoehe; ++y)
        for (int32_t x = 0; x < bild.kopf.breite; ++x)
            FUZZ_PRUEFE(zeilen.pixel[static_cast<size_t>(zeilen.von_oben ? y : bild.kopf.hoehe - 1 - y) *
                                         static_cast<size_t>(zeilen.breite) +
                                     static_cast<size_t>(x)] == bild.bei(x, y));
    FUZZ_PRUEFE(dib->breite() == bild.kopf.breite && dib->hoehe() == bild.kopf.hoehe);
    FUZZ_PRUEFE(dib->bits.size() == static_cast<size_t>(dib->zeilenlaenge()) * static_cast<size_t>(dib->hoehe()));
    for (int32_t y = 0; y < bild.kopf.hoehe; ++y)
        for (int32_t x = 0; x < bild.kopf.breite; ++x) FUZZ_PRUEFE(dib->zeile(y)[x] == bild.bei(x, y));

    const std::vector<uint8_t> neu = bmp_bytes(bild.kopf.breite, bild.kopf.hoehe, bild.pixel.data(),
                                               static_cast<size_t>(bild.kopf.breite), bild.kopf.farben);
    DATEI_LESER zurueck(neu.data(), neu.size());
    BMP_BILD wieder;
    FUZZ_PRUEFE(lies_bmp(zurueck, wieder));
    FUZZ_PRUEFE(wieder.pixel == bild.pixel);
    for (size_t i = 0; i < 256; ++i)
        FUZZ_PRUEFE(wieder.kopf.farben[i].rot == bild.kopf.farben[i].rot &&
                    wieder.kopf.farben[i].gruen == bild.kopf.farben[i].gruen &&
                    wieder.kopf.farben[i].blau == bild.kopf.farben[i].blau);
    return 0;
}
