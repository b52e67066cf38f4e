// The text and icon drawers of the picture holders, and the measuring of a
// text. A glyph is a one-colour copy of its cell in the font sheet; ink to
// the right of a character's advance lies under the next character.
#include "gfx/text.h"

#include "gfx/pixel_block.h"
#include "gfx/puffer_bild.h"
#include "gfx/schluessel_kopie.h"
#include "gfx/wing_bild.h"

namespace {

constexpr int32_t SYMBOL_GROESSE = 16;

int32_t schreibe(ZIEL_FLAECHE ziel, const char* text, const ZEICHENBREITEN& tabelle, int32_t x, int32_t y,
                 QUELL_FLAECHE schrift, int32_t gh, int32_t gb, uint8_t farbe) {
    if (text == nullptr) return 0;
    int64_t a = 0;
    for (const char* p = text; *p != 0; ++p) {
        const uint8_t c = static_cast<uint8_t>(*p);
        const int32_t vorschub = tabelle.vorschub(c);
        if (vorschub < 0) continue;  // no character, or none the table knows
        const int64_t zeile = static_cast<int64_t>(c - ERSTES_ZEICHEN) * gh;
        if (gh > 0 && zeile < schrift.hoehe)
            kopiere_mit_schluessel(ziel, schrift, static_cast<int32_t>(x + a), y, 0, static_cast<int32_t>(zeile), gb,
                                   gh, 0, 1, OHNE_KLIPPEN, true, farbe);
        a += vorschub;
    }
    return static_cast<int32_t>(a);
}

}  // namespace

int32_t berechne_textbreite(const char* text, ZEICHENBREITEN tabelle) {
    if (text == nullptr) return 0;
    int32_t a = 0;
    for (const char* p = text; *p != 0; ++p) {
        const int32_t vorschub = tabelle.vorschub(static_cast<uint8_t>(*p));
        if (vorschub > 0) a += vorschub;
    }
    return a;
}

int32_t PUFFER_BILD::zeichne_text(const char* text, ZEICHENBREITEN tabelle, int32_t x, int32_t y,
                                  const WING_BILD& schrift, int32_t glyph_hoehe, int32_t glyph_breite, uint8_t farbe) {
    return schreibe(ziel_von(*this), text, tabelle, x, y, quelle_von(schrift), glyph_hoehe, glyph_breite, farbe);
}

int32_t PUFFER_BILD::zeichne_text_aus_block(const char* text, ZEICHENBREITEN tabelle, int32_t x, int32_t y,
                                            const PIXEL_BLOCK& schrift, int32_t glyph_hoehe, int32_t glyph_breite,
                                            uint8_t farbe) {
    return schreibe(ziel_von(*this), text, tabelle, x, y, quelle_von(schrift), glyph_hoehe, glyph_breite, farbe);
}

int32_t WING_BILD::zeichne_text(const char* text, ZEICHENBREITEN tabelle, int32_t x, int32_t y,
                                const WING_BILD& schrift, int32_t glyph_hoehe, int32_t glyph_breite, uint8_t farbe) {
    verkleinert.von = nullptr;
    pixel_quelle.clear();
    return schreibe(ziel_von(*this), text, tabelle, x, y, quelle_von(schrift), glyph_hoehe, glyph_breite, farbe);
}

int32_t PUFFER_BILD::zeichne_symbole(const char* text, ZEICHENBREITEN tabelle, int32_t x, int32_t y,
                                     const WING_BILD& symbole, int32_t, int32_t, int32_t) {
    const int32_t abstand = tabelle.symbol_abstand();
    int64_t a = 0;
    if (text != nullptr) {
        const QUELL_FLAECHE blatt = quelle_von(symbole);
        for (const char* p = text; *p != 0; ++p) {
            const uint8_t c = static_cast<uint8_t>(*p);
            if (c < ERSTES_SYMBOL) continue;
            // An icon code the sheet does not reach (a stray byte from a
            // text file) is passed over like any byte without a glyph.
            const int64_t zeile = static_cast<int64_t>(c - ERSTES_ZEICHEN) * SYMBOL_GROESSE;
            if (zeile + SYMBOL_GROESSE > blatt.hoehe) continue;
            kopiere_mit_schluessel(ziel_von(*this), blatt, static_cast<int32_t>(x + a), y, 0,
                                   static_cast<int32_t>(zeile), SYMBOL_GROESSE, SYMBOL_GROESSE, 0, 1, OHNE_KLIPPEN,
                                   false, 0);
            a += abstand;
        }
    }
    return static_cast<int32_t>(a - abstand + SYMBOL_GROESSE);
}
