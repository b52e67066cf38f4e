// The town names: word stems of landscape, trees, birds and water joined to
// the endings of German place names, an occasional "Ober", "Unter", "Neu" or
// "Alt" in front, shuffled by a fixed seed and dealt into five sets.
#include "stadtnamen.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace {

constexpr const char* STAEMME[] = {
    "Ahorn",  "Amsel",  "Birken", "Brach",  "Brenn",  "Buchen",  "Distel",   "Dohlen",  "Dorn",    "Eiben",
    "Eichen", "Erlen",  "Espen",  "Falken", "Farn",   "Fichten", "Finken",   "Fohlen",  "Ginster", "Grau",
    "Hasel",  "Heide",  "Hirsch", "Holder", "Hopfen", "Kalk",    "Kiefern",  "Klee",    "Kranich", "Lerchen",
    "Linden", "Lohr",   "Marder", "Meisen", "Mispel", "Mohn",    "Moor",     "Nessel",  "Otter",   "Quell",
    "Raben",  "Reiher", "Ried",   "Rohr",   "Rosen",  "Salz",    "Schlehen", "Schwan",  "Sommer",  "Tannen",
    "Tauben", "Ulmen",  "Wachol", "Weiden", "Wiesel", "Wolfs",   "Zeisig",   "Zwiesel",
};
constexpr const char* ENDUNGEN[] = {
    "au",    "bach",  "berg",   "born", "brunn", "burg",   "dorf",    "feld",   "furt",
    "grund", "hagen", "hausen", "heim", "hofen", "ingen",  "kirchen", "lingen", "rode",
    "stedt", "tal",   "weiler", "wald", "wies",  "winkel", "zell",
};
constexpr const char* VORSAETZE[] = {"Ober", "Unter", "Neu", "Alt"};
constexpr size_t NAME_MAX = 19;

// A small fixed generator, so the sets are the same on every build.
struct ZUFALL {
    uint32_t s = 0x5EED1234u;
    uint32_t naechste() {
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    }
};

const std::vector<std::string>& alle_namen() {
    static const std::vector<std::string> namen = [] {
        std::vector<std::string> kandidaten;
        for (const char* s : STAEMME) {
            for (const char* e : ENDUNGEN) {
                std::string n = std::string(s) + e;
                // A stem ending on the ending's first letters reads badly.
                const std::string stamm(s);
                if (stamm.back() == e[0]) continue;
                const std::string endung(e);
                if (stamm.size() > 2 && stamm.substr(stamm.size() - 2) == "en" &&
                    endung.find("ingen") != std::string::npos)
                    continue;
                if (n.size() <= NAME_MAX) kandidaten.push_back(n);
            }
        }
        ZUFALL z;
        for (size_t i = kandidaten.size(); i > 1; --i) std::swap(kandidaten[i - 1], kandidaten[z.naechste() % i]);
        std::vector<std::string> gewaehlt;
        std::set<std::string> gesehen;
        for (std::string n : kandidaten) {
            if (gewaehlt.size() == static_cast<size_t>(STADTNAMEN_SAETZE * STADTNAMEN_JE_SATZ)) break;
            // About one name in seven gets a word in front.
            if (z.naechste() % 7 == 0) {
                std::string v = VORSAETZE[z.naechste() % 4];
                n[0] = static_cast<char>(n[0] - 'A' + 'a');
                if (v.size() + n.size() <= NAME_MAX) n = v + n;
                else n[0] = static_cast<char>(n[0] - 'a' + 'A');
            }
            if (gesehen.insert(n).second) gewaehlt.push_back(n);
        }
        if (gewaehlt.size() != static_cast<size_t>(STADTNAMEN_SAETZE * STADTNAMEN_JE_SATZ))
            throw std::logic_error("zu wenige Stadtnamen");
        return gewaehlt;
    }();
    return namen;
}

// Through the data set's one writer: beside the target, then renamed over it.
void schreibe_namensdatei(const std::vector<uint8_t>& daten, const std::filesystem::path& ziel) {
    schreibe_bytes(daten, ziel);
}

}  // namespace

std::vector<std::string> stadtnamen(int satz) {
    if (satz < 1 || satz > STADTNAMEN_SAETZE) return {};
    const auto& alle = alle_namen();
    const auto anfang = alle.begin() + (satz - 1) * STADTNAMEN_JE_SATZ;
    std::vector<std::string> namen(anfang, anfang + STADTNAMEN_JE_SATZ);
    std::sort(namen.begin(), namen.end());
    return namen;
}

std::vector<uint8_t> stadtnamen_datei(int satz) {
    std::vector<uint8_t> bytes;
    for (const std::string& n : stadtnamen(satz)) {
        bytes.insert(bytes.end(), n.begin(), n.end());
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    return bytes;
}

void fuege_stadtnamen_hinzu(DATEI_LISTE& dateien) {
    for (int satz = 1; satz <= STADTNAMEN_SAETZE; ++satz) {
        dateien.push_back({"korvat/Names" + std::to_string(satz) + ".txt", [satz](const std::filesystem::path& z) {
                               schreibe_namensdatei(stadtnamen_datei(satz), z);
                           }});
    }
}
