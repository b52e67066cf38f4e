// The one rule of the game's money and number texts.
#include "platform/format/geld_text.h"

#include <algorithm>
#include <cstring>

char* geld_text(char* ziel, size_t groesse, int64_t betrag, GELD_ENDE ende) {
    if (groesse == 0) {
        return ziel;
    }
    // Written from the end backwards: the groups fall out of the division
    // by ten, a dot after every third digit.
    char text[GELD_TEXT_PLATZ];
    char* p = text + sizeof text;
    *--p = '\0';
    const char* endung = ende == GELD_ENDE::KOMMA_STRICH ? ",-" : ende == GELD_ENDE::PUNKT_STRICH ? ".-" : "";
    for (size_t i = std::strlen(endung); i > 0; --i) {
        *--p = endung[i - 1];
    }
    // The size as unsigned, so that the most negative amount has one too.
    uint64_t rest = betrag < 0 ? 0 - static_cast<uint64_t>(betrag) : static_cast<uint64_t>(betrag);
    int stelle = 0;
    do {
        if (stelle > 0 && stelle % 3 == 0) {
            *--p = '.';
        }
        *--p = static_cast<char>('0' + rest % 10);
        rest /= 10;
        ++stelle;
    } while (rest > 0);
    if (betrag < 0) {
        *--p = '-';
    }
    const size_t laenge = std::min(static_cast<size_t>(text + sizeof text - 1 - p), groesse - 1);
    std::memcpy(ziel, p, laenge);
    ziel[laenge] = '\0';
    return ziel;
}
