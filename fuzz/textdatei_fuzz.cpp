// The goal and briefing texts: any bytes give at most 1,024 rows of at most
// 99 bytes of the file each, without line ends, the umlauts in the font's
// codes; only the sharp s widens, to two characters.
#include "fuzz_hilfe.h"
#include "levels/textdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    const std::vector<std::string> zeilen = zerlege_textdatei(daten, laenge);
    FUZZ_PRUEFE(zeilen.size() <= TEXT_ZEILEN_HOECHSTENS);
    size_t zeichen = 0;
    for (const std::string& z : zeilen) {
        FUZZ_PRUEFE(z.size() <= 2 * TEXT_ZEILE_HOECHSTENS);
        FUZZ_PRUEFE(z.find('\n') == std::string::npos);
        FUZZ_PRUEFE(z.find_first_of("\xC4\xD6\xDC\xE4\xF6\xFC") == std::string::npos);
        zeichen += z.size();
    }
    FUZZ_PRUEFE(zeichen <= 2 * laenge);
    std::vector<std::string> gelesen;
    if (lies_textdatei(als_datei(daten, laenge, "m0_0.txt"), gelesen)) FUZZ_PRUEFE(gelesen == zeilen);
    return 0;
}
