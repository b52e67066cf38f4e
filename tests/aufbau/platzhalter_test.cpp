// The stand-ins are one search away: every PLATZHALTER(...) tag in the code
// names what replaces it, and the README's list of what is not there yet
// names exactly the tags that are still in the code, no more and no fewer.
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

// The names the README's section lists: the `quoted` names of each bullet
// before the bullet's first ": ".
std::set<std::string> readme_namen(const std::string& readme) {
    std::set<std::string> namen;
    const size_t a = readme.find("## What is not there yet");
    if (a == std::string::npos) return namen;
    const size_t e = readme.find("\n## ", a + 1);
    std::istringstream ein(readme.substr(a, e == std::string::npos ? std::string::npos : e - a));
    std::string punkt;
    auto nimm = [&] {
        const std::string kopf = punkt.substr(0, punkt.find(": "));
        for (size_t p = kopf.find('`'); p != std::string::npos; p = kopf.find('`', p + 1)) {
            const size_t q = kopf.find('`', p + 1);
            if (q == std::string::npos) break;
            namen.insert(kopf.substr(p + 1, q - p - 1));
            p = q;
        }
        punkt.clear();
    };
    for (std::string z; std::getline(ein, z);) {
        if (z.rfind("- ", 0) == 0) {
            nimm();
            punkt.append(z, 2);
        } else if (!punkt.empty() && z.rfind("  ", 0) == 0) {
            punkt += ' ';
            punkt.append(z, 2);
        } else if (!punkt.empty()) {
            nimm();
        }
    }
    nimm();
    return namen;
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
    const std::string readme =
        "## What is not there yet\n\nText with `grep -rn PLATZHALTER src`.\n\n"
        "- `A`, `B C`: what they are, with `welt SEED`\n  and more `D: x`.\n- `E`: one\n\n## Next\n- `F`: no\n";
    EXPECT_EQ(readme_namen(readme), (std::set<std::string>{"A", "B C", "E"}));
}

TEST(Platzhalter, ReadmeFolgtDenTags) {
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
    const std::set<std::string> gelistet = readme_namen(lies(quellen.parent_path() / "README.md"));
    for (const std::string& t : tags)
        EXPECT_TRUE(gelistet.count(t)) << "PLATZHALTER(" << t
                                       << ") is not listed in the README's \"What is not there yet\"";
    for (const std::string& g : gelistet)
        EXPECT_TRUE(tags.count(g)) << "the README lists `" << g << "`, but no stand-in carries its tag any more";
}

}  // namespace
