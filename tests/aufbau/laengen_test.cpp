// The house's limits as a checked rule: no file of the source tree passes
// 1,000 lines and no function 150. A function is found by its body: an
// opening brace outside any function whose head (the text since the last
// statement, block or label of its scope) ends in a parameter list and its
// qualifiers, or in a constructor's member list; its lines run from the head's
// first to the closing brace. Comments, texts and preprocessor lines are
// blanked first, so that a brace in them counts for nothing.
#include "gemeinsam/quellbaum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr int DATEI_HOECHSTENS = 1000;
constexpr int FUNKTION_HOECHSTENS = 150;

// Whether the quote at `i` is a digit separator (1'000): it stands inside
// a token that begins with a digit.
bool trennt_ziffern(const std::string& t, size_t i) {
    size_t a = i;
    while (a > 0 && (std::isalnum(static_cast<unsigned char>(t[a - 1])) || t[a - 1] == '\'')) --a;
    return a < i && std::isdigit(static_cast<unsigned char>(t[a]));
}

// The text with comments, string and character literals and preprocessor
// lines turned into spaces, line breaks kept.
std::string nur_code(const std::string& t) {
    std::string c = t;
    const size_t n = t.size();
    const auto leere_bis = [&](size_t& i, size_t bis) {
        for (; i < bis && i < n; ++i)
            if (t[i] != '\n') c[i] = ' ';
    };
    bool zeilenanfang = true;
    for (size_t i = 0; i < n;) {
        const char z = t[i];
        if (z == '\n' || z == ' ' || z == '\t') {
            zeilenanfang = zeilenanfang || z == '\n';
            ++i;
            continue;
        }
        if (zeilenanfang && z == '#') {
            // A directive, with its continued lines.
            size_t ende = i;
            while (ende < n && !(t[ende] == '\n' && t[ende - 1] != '\\')) ++ende;
            leere_bis(i, ende);
            continue;
        }
        zeilenanfang = false;
        if (z == '/' && i + 1 < n && t[i + 1] == '/') {
            leere_bis(i, t.find('\n', i));
        } else if (z == '/' && i + 1 < n && t[i + 1] == '*') {
            const size_t ende = t.find("*/", i + 2);
            leere_bis(i, ende == std::string::npos ? n : ende + 2);
        } else if (z == 'R' && i + 1 < n && t[i + 1] == '"' &&
                   !(i > 0 && (std::isalnum(static_cast<unsigned char>(t[i - 1])) || t[i - 1] == '_'))) {
            const size_t klammer = t.find('(', i + 2);
            const std::string schluss = ")" + t.substr(i + 2, klammer - i - 2) + "\"";
            const size_t ende = t.find(schluss, klammer);
            leere_bis(i, ende == std::string::npos ? n : ende + schluss.size());
        } else if (z == '"' || (z == '\'' && !trennt_ziffern(t, i))) {
            size_t ende = i + 1;
            while (ende < n && t[ende] != z && t[ende] != '\n') ende += t[ende] == '\\' ? 2 : 1;
            leere_bis(i, ende + 1);
        } else {
            ++i;
        }
    }
    return c;
}

struct FUNKTION {
    int erste, letzte;  // lines, from 1
    std::string kopf;   // the head's first line, for the report
};

// The text without the white space at its ends.
std::string ohne_rand(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\n");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\n") - a + 1);
}

// What the brace after `kopf` (trimmed) opens outside a function.
enum class OEFFNET { ANDERES, FUNKTION, MEMBER_IN_DER_LISTE };
OEFFNET was_oeffnet(const std::string& kopf) {
    static const std::regex STEUERWORT(R"(^(if|for|while|switch|catch|do|else)\b)");
    static const std::regex PARAMETERLISTE(
        R"(\)\s*((const|volatile|noexcept(\s*\([^()]*\))?|override|final|mutable|&|&&)\s*)*(->\s*[\w:<>,\s*&\[\]]+)?$)");
    static const std::regex MEMBERLISTE(R"(\)\s*:[^:])");
    if (kopf.empty() || std::regex_search(kopf, STEUERWORT)) return OEFFNET::ANDERES;
    const bool liste = std::regex_search(kopf, MEMBERLISTE);
    const char letztes = kopf.back();
    if (liste && (std::isalnum(static_cast<unsigned char>(letztes)) || letztes == '_' || letztes == '>'))
        return OEFFNET::MEMBER_IN_DER_LISTE;
    if (kopf.find('=') != std::string::npos) return OEFFNET::ANDERES;
    // Only the head's end decides; a long head is cut for the search.
    const std::string ende = kopf.size() > 300 ? kopf.substr(kopf.size() - 300) : kopf;
    if ((liste && (letztes == ')' || letztes == '}')) || std::regex_search(ende, PARAMETERLISTE))
        return OEFFNET::FUNKTION;
    return OEFFNET::ANDERES;
}

// The function bodies of a text, outermost only: a lambda or block inside a
// function belongs to it.
std::vector<FUNKTION> funktionen(const std::string& text) {
    static const std::regex MARKE(R"(^\s*(public|private|protected)\s*$)");
    const std::string c = nur_code(text);
    std::vector<int> zeile_an(c.size() + 1, 1);
    for (size_t i = 0, zeile = 1; i < c.size(); ++i) {
        zeile_an[i] = static_cast<int>(zeile);
        if (c[i] == '\n') ++zeile;
    }
    struct EBENE {
        OEFFNET art;
        bool in_funktion;    // this brace or one outside it opens a function
        size_t kopf_anfang;  // where the head of the brace begins
    };
    std::vector<EBENE> stapel;
    std::vector<FUNKTION> aus;
    size_t kopf_anfang = 0;  // where the head of the next brace at this level begins
    const auto in_funktion = [&] { return !stapel.empty() && stapel.back().in_funktion; };
    const auto im_kopf = [&] { return !stapel.empty() && stapel.back().art == OEFFNET::MEMBER_IN_DER_LISTE; };
    for (size_t i = 0; i < c.size(); ++i) {
        const char z = c[i];
        if (in_funktion() && z != '{' && z != '}') continue;
        if (z == ';' && !im_kopf()) {
            kopf_anfang = i + 1;
        } else if (z == ':' && !im_kopf() && std::regex_search(c.substr(kopf_anfang, i - kopf_anfang), MARKE)) {
            kopf_anfang = i + 1;  // an access label ends a head as a statement does
        } else if (z == '{') {
            if (in_funktion() || im_kopf()) {
                stapel.push_back({stapel.back().art, stapel.back().in_funktion, kopf_anfang});
                continue;
            }
            const OEFFNET art = was_oeffnet(ohne_rand(c.substr(kopf_anfang, i - kopf_anfang)));
            stapel.push_back({art, art == OEFFNET::FUNKTION, kopf_anfang});
            if (art != OEFFNET::MEMBER_IN_DER_LISTE) kopf_anfang = i + 1;
        } else if (z == '}' && !stapel.empty()) {
            const EBENE e = stapel.back();
            stapel.pop_back();
            if (in_funktion() || im_kopf()) continue;
            if (e.art == OEFFNET::FUNKTION) {
                const size_t von = c.find_first_not_of(" \t\n", e.kopf_anfang);
                aus.push_back({zeile_an[von], zeile_an[i], text.substr(von, text.find('\n', von) - von)});
            }
            if (e.art != OEFFNET::MEMBER_IN_DER_LISTE) kopf_anfang = i + 1;
        }
    }
    return aus;
}

// What a file breaks of the limits, one line each.
std::vector<std::string> ueber_den_grenzen(const std::string& datei, const std::string& text) {
    std::vector<std::string> aus;
    const long zeilen = static_cast<long>(std::count(text.begin(), text.end(), '\n'));
    if (zeilen > DATEI_HOECHSTENS) aus.push_back(datei + ": " + std::to_string(zeilen) + " lines");
    for (const FUNKTION& f : funktionen(text)) {
        const int laenge = f.letzte - f.erste + 1;
        if (laenge > FUNKTION_HOECHSTENS)
            aus.push_back(datei + ":" + std::to_string(f.erste) + ": a function of " + std::to_string(laenge) +
                          " lines: " + f.kopf);
    }
    return aus;
}

// n lines of statements.
std::string anweisungen(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "    x += " + std::to_string(i) + ";\n";
    return s;
}

TEST(Laengen, FunktionenWerdenGefundenUndGezaehlt) {
    struct Fall {
        const char* was;
        std::string text;
        std::vector<int> laengen;  // of the functions found, in order
    };
    const Fall faelle[] = {
        {"a free function, its head to its brace", "int f(int x) {\n" + anweisungen(3) + "    return x;\n}\n", {6}},
        {"a head over two lines, template and qualifiers",
         "template <class T>\nauto S<T>::g(int a,\n          int b) const noexcept -> int {\n" + anweisungen(2) + "}\n",
         {6}},
        {"blocks, lambdas and braces in texts belong to the function",
         "void f() {\n    if (a) {\n        b();\n    }\n    auto l = [&](int) { return '}'; };\n"
         "    const char* t = \"{{{\"; // }\n    /* { */\n}\n",
         {8}},
        {"members of a class, a struct and a namespace are not one function",
         "namespace n {\nstruct A : B {\n    int a = 1;\n    A() : a(2) {}\npublic:\n    void f() {\n"
         "        x();\n    }\n};\nenum class E : int { X, Y };\nconstexpr int T[] = {1, 2};\n}  // namespace n\n",
         {1, 3}},
        {"a constructor's member list with braces",
         "X::X(int a)\n    : a_{a}, b_(a), c_{{1, 2}} {\n" + anweisungen(4) + "}\n",
         {7}},
        {"a directive's braces count for nothing", "#define F(x) { x }\nvoid f() {\n#if 1\n    a();\n#endif\n}\n", {5}},
        {"a member function defined in its class, another only declared",
         "struct S {\n    int f() const { return 1; }\n    void g() &&;\n};\n",
         {1}},
    };
    for (const Fall& f : faelle) {
        std::vector<int> laengen;
        for (const FUNKTION& fn : funktionen(f.text)) laengen.push_back(fn.letzte - fn.erste + 1);
        EXPECT_EQ(laengen, f.laengen) << f.was;
    }
}

TEST(Laengen, GrenzenGenau) {
    const auto funktion = [](int zeilen) { return "void f() {\n" + anweisungen(zeilen - 2) + "}\n"; };
    EXPECT_TRUE(ueber_den_grenzen("a.cpp", funktion(FUNKTION_HOECHSTENS)).empty());
    EXPECT_EQ(ueber_den_grenzen("a.cpp", funktion(FUNKTION_HOECHSTENS + 1)).size(), 1u);
    const std::string datei(DATEI_HOECHSTENS, '\n');
    EXPECT_TRUE(ueber_den_grenzen("a.cpp", datei).empty());
    EXPECT_EQ(ueber_den_grenzen("a.cpp", datei + "\n").size(), 1u);
}

TEST(Laengen, DerQuellbaumHaeltSie) {
    const auto dateien = quellbaum();
    ASSERT_GT(dateien.size(), 100u) << "the source tree was not found at " << MONTANOR_QUELLEN;
    size_t gefunden = 0;
    for (const auto& [relativ, inhalt] : dateien) {
        gefunden += funktionen(inhalt).size();
        for (const std::string& v : ueber_den_grenzen(relativ, inhalt)) ADD_FAILURE() << v;
    }
    // The tree has thousands of functions: a count far below says the search lost its way.
    EXPECT_GT(gefunden, 3000u);
}

}  // namespace
