// The slot title files: any bytes give a title of at most 99 characters of
// the file's first line, without its line end.
#include "fuzz_hilfe.h"
#include "panel/haupt_dialog.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    std::string titel;
    FUZZ_PRUEFE(HAUPTDIALOG::lies_titel(als_datei(daten, laenge, "0.txt"), titel));
    FUZZ_PRUEFE(titel.size() <= 99);
    FUZZ_PRUEFE(titel.find('\n') == std::string::npos);
    const size_t zeile = static_cast<size_t>(std::find(daten, daten + laenge, uint8_t{'\n'}) - daten);
    FUZZ_PRUEFE(titel.size() <= zeile);
    FUZZ_PRUEFE(
        std::equal(titel.begin(), titel.end(), daten, [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }));
    return 0;
}
