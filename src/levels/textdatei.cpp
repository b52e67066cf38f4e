// The goal and briefing text files.
#include "levels/textdatei.h"

#include "app/schrifttext.h"
#include "gfx/listbox.h"
#include "platform/format/sichere_datei.h"
#include "platform/system.h"

// A row becomes one list entry whole, even when every byte of it is a sharp
// s that the font writes as two letters.
static_assert(2 * TEXT_ZEILE_HOECHSTENS + 1 <= static_cast<size_t>(LISTE_TEXTBLOCK));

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
        zeile.push_back(static_cast<char>(b));
        if (zeile.size() == TEXT_ZEILE_HOECHSTENS) {
            // A full row ends here; the line goes on in the next one, and a
            // line end that follows at once gives that next row empty.
            zeilen.push_back(zeile);
            zeile.clear();
        }
    }
    if (!zeile.empty() && zeilen.size() < TEXT_ZEILEN_HOECHSTENS) zeilen.push_back(zeile);
    // The rows are cut by the file's bytes, as the reader's buffer holds them;
    // only then does each become the font's code.
    for (std::string& z : zeilen) z = cp1252_nach_schriftcode(z);
    return zeilen;
}

bool lies_textdatei(const std::string& pfad, std::vector<std::string>& zeilen) {
    std::vector<uint8_t> bytes;
    if (!lies_datei_ganz(wandle_pfad(pfad), bytes, TEXT_DATEI_HOECHSTENS)) return false;
    zeilen = zerlege_textdatei(bytes.data(), bytes.size());
    return true;
}
