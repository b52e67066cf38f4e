// Builds the font sheets from the glyph art and draws the icons of font 1.
#include "schrift.h"

#include "palette.h"
#include "schrift_glyphen.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Reads the glyph art (format in schrift_glyphen.h) into the cells of one column.
void zeichne_glyphen(RWM_BILD& blatt, const char* kunst, int zelle, int erste_reihe, int letzter_code) {
    std::istringstream ein(kunst);
    std::string zeile;
    // -1 stands for no glyph chosen yet, so pixel rows ahead of the first '=' line are rejected
    // below.
    int code = -1, y = 0;
    while (std::getline(ein, zeile)) {
        // A blank line is a separator and does not move y on. An empty pixel row has to be written
        // with dots or jumped over with an '@' line.
        if (zeile.empty()) continue;
        if (zeile[0] == '=') {
            code = std::stoi(zeile.substr(1));
            if (code < SCHRIFT_ERSTES_ZEICHEN || code > letzter_code)
                throw std::logic_error("Glyphe ausserhalb der Schrift: " + zeile);
            // Each glyph starts again at the font's first row: with erste_reihe = 2 the first art
            // line after "=65" lands in row 2, and "@5" would send the next one to row 5.
            y = erste_reihe;
            continue;
        }
        if (zeile[0] == '@') {
            y = std::stoi(zeile.substr(1));
            continue;
        }
        // An oversized glyph has to stop the build, because the cells lie directly below each
        // other and extra rows would run into the next character.
        if (code < 0 || y >= zelle || static_cast<int>(zeile.size()) > zelle)
            throw std::logic_error("Glyphenkunst passt nicht in die Zelle bei Code " + std::to_string(code));
        const int oben = (code - SCHRIFT_ERSTES_ZEICHEN) * zelle;
        for (size_t x = 0; x < zeile.size(); ++x)
            if (zeile[x] == '#') blatt.setze_pixel(static_cast<int>(x), oben + y, SCHRIFT_TINTE);
            else if (zeile[x] != '.')
                throw std::logic_error("unbekanntes Zeichen in der Glyphenkunst bei Code " + std::to_string(code));
        ++y;
    }
}

int zellen_oben(int code, int zelle) { return (code - SCHRIFT_ERSTES_ZEICHEN) * zelle; }

// ä ö ü are a, o and u with two dots over the stems, clear of the x-height.
void setze_kleine_umlaute(RWM_BILD& blatt) {
    // The codes 29..31 lie below the printable ASCII range, so the umlauts take no place from an
    // ordinary character.
    const struct { int umlaut, grundzeichen; } paare[] = {{29, 'a'}, {30, 'o'}, {31, 'u'}};
    for (const auto& p : paare) {
        const int ziel = zellen_oben(p.umlaut, SCHRIFT_1_ZELLE);
        const int quelle = zellen_oben(p.grundzeichen, SCHRIFT_1_ZELLE);
        // Copies the full cell, empty pixels included, so whatever the target held is replaced.
        // The base letters must already be on the sheet.
        for (int y = 0; y < SCHRIFT_1_ZELLE; ++y)
            for (int x = 0; x < SCHRIFT_1_ZELLE; ++x) blatt.setze_pixel(x, ziel + y, blatt.pixel(x, quelle + y));
        for (int y = 2; y <= 3; ++y)
            for (int x : {0, 1, 5, 6}) blatt.setze_pixel(x, ziel + y, SCHRIFT_TINTE);
    }
}

// Draws a small picture from art rows, one character per pixel, through a colour key.
struct FARBZUORDNUNG {
    char zeichen;
    uint8_t farbe;
};
void zeichne_kunst(RWM_BILD& blatt, int oben, const char* const (&reihen)[16],
                   std::initializer_list<FARBZUORDNUNG> farben) {
    // A dot leaves the sheet untouched, and columns past 16 are ignored. A character missing from
    // the key throws, so a typing error in the art cannot pass as a hole.
    for (int y = 0; y < 16; ++y) {
        const std::string reihe = reihen[y];
        for (int x = 0; x < static_cast<int>(reihe.size()) && x < 16; ++x) {
            if (reihe[x] == '.') continue;
            bool gefunden = false;
            for (const FARBZUORDNUNG& f : farben)
                if (f.zeichen == reihe[x]) {
                    blatt.setze_pixel(x, oben + y, f.farbe);
                    gefunden = true;
                }
            if (!gefunden) throw std::logic_error(std::string("Symbolkunst: unbekanntes Zeichen ") + reihe[x]);
        }
    }
}

// A timber crate seen from the front: light frame boards, planks with dark seams and
// a diagonal brace. Its dark outline keeps crates apart when a row overlaps them.
void zeichne_kiste(RWM_BILD& blatt, int oben) {
    // Every row is 16 characters long once the adjacent literals are joined; the splits fall
    // between frame and planks. Rows 0, 1 and 15 and the outer columns stay empty.
    const char* const kiste[16] = {
        "................",
        "................",
        ".OOOOOOOOOOOOOO.",
        ".OhhhhhhhhhhhhO.",
        ".Oh"
        "llllllllll"
        "sO.",
        ".Ohl"
        "mmmmmmll"
        "lsO.",
        ".Ohl"
        "mmmmmllm"
        "lsO.",
        ".Ohl"
        "ddddlldd"
        "lsO.",
        ".Ohl"
        "mmmllmmm"
        "lsO.",
        ".Ohl"
        "mmllmmmm"
        "lsO.",
        ".Ohl"
        "dllddddd"
        "lsO.",
        ".Ohl"
        "llmmmmmm"
        "lsO.",
        ".Oh"
        "llllllllll"
        "sO.",
        ".O"
        "ssssssssssss"
        "O.",
        ".OOOOOOOOOOOOOO.",
        "................",
    };
    zeichne_kunst(blatt, oben, kiste,
                  {{'O', FARBE_HOLZ + 0},
                   {'s', FARBE_HOLZ + 2},
                   {'d', FARBE_HOLZ + 3},
                   {'m', FARBE_HOLZ + 4},
                   {'l', FARBE_HOLZ + 6},
                   {'h', FARBE_HOLZ + 7}});
}

// Icon codes that nothing uses yet show a quiet grey token rather than nothing, so a
// stray byte in a text is noticed without shouting.
void zeichne_platzhalter(RWM_BILD& blatt, int oben) {
    const char* const marke[16] = {
        "................", "................", "................", "................",
        ".....dddddd.....", "....dllllllm....", "....dlmmmmlm....", "....dlmmmmlm....",
        "....dlmmmmlm....", "....dlmmmmlm....", "....dllllllm....", ".....mmmmmm.....",
        "................", "................", "................", "................",
    };
    zeichne_kunst(blatt, oben, marke, {{'d', FARBE_FELS + 3}, {'m', FARBE_FELS + 5}, {'l', FARBE_FELS + 8}});
}

}  // namespace

RWM_BILD zeichne_schrift_1() {
    // One column of cells, with + 1 because the first and last codes both have one. The sheet goes
    // past the letters to make room for the symbols.
    RWM_BILD blatt(SCHRIFT_1_ZELLE, (SCHRIFT_1_LETZTES_SYMBOL - SCHRIFT_ERSTES_ZEICHEN + 1) * SCHRIFT_1_ZELLE);
    zeichne_glyphen(blatt, GLYPHEN_SCHRIFT_1, SCHRIFT_1_ZELLE, 2, SCHRIFT_1_LETZTES_ZEICHEN);
    // Has to follow zeichne_glyphen(), which supplies the a, o and u that are copied here.
    setze_kleine_umlaute(blatt);
    for (int code = SCHRIFT_1_LETZTES_ZEICHEN + 1; code <= SCHRIFT_1_LETZTES_SYMBOL; ++code) {
        const int oben = zellen_oben(code, SCHRIFT_1_ZELLE);
        // Symbols are stored in their own colours, unlike the letters, which are all in
        // SCHRIFT_TINTE.
        if (code == SYMBOL_EINHEIT) zeichne_kiste(blatt, oben);
        else zeichne_platzhalter(blatt, oben);
    }
    return blatt;
}

RWM_BILD zeichne_schrift_2() {
    RWM_BILD blatt(SCHRIFT_2_ZELLE, (SCHRIFT_2_LETZTES_ZEICHEN - SCHRIFT_ERSTES_ZEICHEN + 1) * SCHRIFT_2_ZELLE);
    // This font starts its glyphs on row 1 instead of 2 and gets neither copied umlauts nor
    // symbols.
    zeichne_glyphen(blatt, GLYPHEN_SCHRIFT_2, SCHRIFT_2_ZELLE, 1, SCHRIFT_2_LETZTES_ZEICHEN);
    return blatt;
}

namespace {

int textbreite(const std::string& text, const uint8_t* breiten, int letztes) {
    int w = 0;
    // unsigned char matters: with a signed char, codes from 128 up would turn negative. Codes
    // outside the font add nothing, just as schreibe() skips them, so measured and drawn widths
    // agree.
    for (unsigned char c : text)
        if (c >= SCHRIFT_ERSTES_ZEICHEN && c <= letztes) w += breiten[c - SCHRIFT_ERSTES_ZEICHEN];
    return w;
}

void schreibe(RWM_BILD& b, const RWM_BILD& schrift, int zelle, const uint8_t* breiten, int letztes,
              const std::string& text, int x, int y, uint8_t farbe) {
    int lauf = x;
    for (unsigned char c : text) {
        if (c < SCHRIFT_ERSTES_ZEICHEN || c > letztes) continue;
        const int g = c - SCHRIFT_ERSTES_ZEICHEN;
        // The sheet serves only as a stencil: any index other than 0 is painted in farbe, and the
        // rest keeps the background.
        for (int yy = 0; yy < zelle; ++yy)
            for (int xx = 0; xx < zelle; ++xx)
                if (schrift.pixel(xx, g * zelle + yy) != 0) b.setze_pixel(lauf + xx, y + yy, farbe);
        // Advances by the glyph's own width, not by the cell. Neighbouring cells may overlap,
        // which does no harm because empty pixels are not written.
        lauf += breiten[g];
    }
}

}  // namespace

int textbreite_schrift_1(const std::string& text) {
    return textbreite(text, BREITEN_SCHRIFT_1, SCHRIFT_1_LETZTES_ZEICHEN);
}

void schreibe_schrift_1(RWM_BILD& b, const std::string& text, int x, int y, uint8_t farbe) {
    // The sheet is built on the first call and kept for all later ones, as parsing the art for
    // each text would be wasteful. Faulty art therefore throws here, at the first text drawn.
    static const RWM_BILD schrift = zeichne_schrift_1();
    // The limit is the last letter, not the last symbol, so symbol codes in a text are left out
    // here and take up no width.
    schreibe(b, schrift, SCHRIFT_1_ZELLE, BREITEN_SCHRIFT_1, SCHRIFT_1_LETZTES_ZEICHEN, text, x, y, farbe);
}

int textbreite_schrift_2(const std::string& text) {
    return textbreite(text, BREITEN_SCHRIFT_2, SCHRIFT_2_LETZTES_ZEICHEN);
}

void schreibe_schrift_2(RWM_BILD& b, const std::string& text, int x, int y, uint8_t farbe) {
    static const RWM_BILD schrift = zeichne_schrift_2();
    schreibe(b, schrift, SCHRIFT_2_ZELLE, BREITEN_SCHRIFT_2, SCHRIFT_2_LETZTES_ZEICHEN, text, x, y, farbe);
}
