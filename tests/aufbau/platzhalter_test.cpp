// A part of the program built hollow at first carried a comment tag
// PLATZHALTER(<what replaces it>) until it was built. Every part is built
// now: no tag may come back into the code, and none may be left malformed.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string lies(const fs::path& p) {
    std::ifstream ein(p);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

// The names in the tags of one text; a tag naming several ("A, B") gives each.
void sammle_tags(const std::string& text, std::set<std::string>& namen, std::string* fehler) {
    static const std::string marke = "PLATZHALTER(";
    for (size_t p = text.find(marke); p != std::string::npos; p = text.find(marke, p + 1)) {
        // A name that only ends in the word (FS_PLATZHALTER(...)) is no tag.
        if (p > 0 && (std::isalnum(static_cast<unsigned char>(text[p - 1])) || text[p - 1] == '_')) continue;
        const size_t a = p + marke.size();
        const size_t e = text.find(')', a);
        const size_t zeilenende = text.find('\n', a);
        if (e == std::string::npos || (zeilenende != std::string::npos && zeilenende < e) || e == a) {
            if (fehler != nullptr) *fehler += "a tag without its name on the same line; ";
            continue;
        }
        const std::string inhalt = text.substr(a, e - a);
        size_t von = 0;
        while (von <= inhalt.size()) {
            size_t bis = inhalt.find(", ", von);
            if (bis == std::string::npos) bis = inhalt.size();
            namen.insert(inhalt.substr(von, bis - von));
            von = bis + 2;
        }
    }
}

TEST(Platzhalter, TagsLesen) {
    struct Fall {
        const char* text;
        std::set<std::string> namen;
        bool fehler;
    };
    const Fall faelle[] = {
        {"// PLATZHALTER(STADT): the town\nint x; // PLATZHALTER(STADT)", {"STADT"}, false},
        {"// PLATZHALTER(KARRIERE_TEXT_FENSTER, SPIELER_FENSTER): pop-ups",
         {"KARRIERE_TEXT_FENSTER", "SPIELER_FENSTER"},
         false},
        {"// PLATZHALTER(SPIEL_FELD moving\n// layer)", {}, true},
        {"// no tag here", {}, false},
        {"FS_X() : FS_PLATZHALTER(\"WM_X_AUF\", WM_X_ZU, 0, 0) {}", {}, false},
    };
    for (const Fall& f : faelle) {
        std::set<std::string> namen;
        std::string fehler;
        sammle_tags(f.text, namen, &fehler);
        EXPECT_EQ(namen, f.namen) << f.text;
        EXPECT_EQ(!fehler.empty(), f.fehler) << f.text;
    }
}

TEST(Platzhalter, KeinerMehrImCode) {
    const fs::path quellen = MONTANOR_QUELLEN;
    std::set<std::string> tags;
    std::string fehler;
    for (const auto& e : fs::recursive_directory_iterator(quellen)) {
        const std::string endung = e.path().extension().string();
        if (!e.is_regular_file() || (endung != ".h" && endung != ".cpp")) continue;
        std::string f;
        sammle_tags(lies(e.path()), tags, &f);
        if (!f.empty()) fehler += e.path().string() + ": " + f;
    }
    EXPECT_TRUE(fehler.empty()) << fehler;
    for (const std::string& t : tags) ADD_FAILURE() << "PLATZHALTER(" << t << ") is back in the code";
}

}  // namespace
