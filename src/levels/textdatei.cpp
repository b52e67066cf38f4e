// The goal and briefing text files.
#include "levels/textdatei.h"

#include "platform/format/sichere_datei.h"
#include "platform/system.h"

namespace {

// Ä Ö Ü ä ö ü in Windows-1252, in the order of the font's codes 26..31.
constexpr uint8_t UMLAUTE[6] = {0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC};

char schriftzeichen(uint8_t b) {
    for (int i = 0; i < 6; ++i)
        if (b == UMLAUTE[i]) return static_cast<char>(26 + i);
    return static_cast<char>(b);
}

}  // namespace

std::vector<std::string> zerlege_textdatei(const uint8_t* daten, size_t laenge) {
    std::vector<std::string> zeilen;
    std::string zeile;
    size_t i = 0;
    while (i < laenge && zeilen.size() < TEXT_ZEILEN_HOECHSTENS) {
        const uint8_t b = daten[i];
        // Text mode: "\r\n" reads as one line end.
        if (b == '\r' && i + 1 < laenge && daten[i + 1] == '\n') {
            ++i;
            continue;
        }
        ++i;
        if (b == '\n') {
            zeilen.push_back(zeile);
            zeile.clear();
            continue;
        }
        zeile.push_back(schriftzeichen(b));
        if (zeile.size() == TEXT_ZEILE_HOECHSTENS) {
            // A full row ends here; the line goes on in the next one, and a
            // line end that follows at once gives that next row empty.
            zeilen.push_back(zeile);
            zeile.clear();
        }
    }
    if (!zeile.empty() && zeilen.size() < TEXT_ZEILEN_HOECHSTENS) zeilen.push_back(zeile);
    return zeilen;
}

bool lies_textdatei(const std::string& pfad, std::vector<std::string>& zeilen) {
    std::vector<uint8_t> bytes;
    if (!lies_datei_ganz(wandle_pfad(pfad), bytes, TEXT_DATEI_HOECHSTENS)) return false;
    zeilen = zerlege_textdatei(bytes.data(), bytes.size());
    return true;
}
