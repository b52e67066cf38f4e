// Reading picture files (8-bit Windows DIBs with the extension .rwm) into a
// checked memory image, the palette helpers that let the 8-bit surfaces
// share the screen's palette, and the loading frame the picture holders
// share: wait cursor, music pause, and the missing-file box with Retry and
// Cancel.
#pragma once
#include "platform/format/sichere_datei.h"
#include "platform/nicht_kopierbar.h"
#include "platform/gdi.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The pixel bits of a picture, where they lie in the bytes of its file:
// the file is read whole and the bits stay in place.
class DIB_BITS {
public:
    DIB_BITS() = default;
    DIB_BITS(DATEI_INHALT datei, size_t anfang, size_t laenge)
        : datei_(std::move(datei)), anfang_(anfang), laenge_(laenge) {}
    uint8_t* data() { return datei_.daten.get() + anfang_; }
    const uint8_t* data() const { return datei_.daten.get() + anfang_; }
    size_t size() const { return laenge_; }
    uint8_t* begin() { return data(); }
    uint8_t* end() { return data() + laenge_; }
    const uint8_t* begin() const { return data(); }
    const uint8_t* end() const { return data() + laenge_; }
    uint8_t& operator[](size_t i) { return data()[i]; }
    const uint8_t& operator[](size_t i) const { return data()[i]; }
    bool operator==(const DIB_BITS& andere) const {
        return laenge_ == andere.laenge_ && std::equal(begin(), end(), andere.begin());
    }

private:
    DATEI_INHALT datei_;
    size_t anfang_ = 0, laenge_ = 0;
};

// The memory image of a picture file: its info header as a 40-byte header
// (a 12-byte core header widened), the colour table padded to 256 entries
// and the pixel rows as the file stores them (bottom-up for a positive
// height, top-down for a negative one), each row padded to 4 bytes.
struct DIB_BILD {
    BITMAPINFOHEADER kopf{};  // biClrUsed 256, biSizeImage = bits.size()
    RGBQUAD farben[256]{};
    DIB_BITS bits;

    int32_t breite() const { return kopf.biWidth; }
    int32_t hoehe() const { return kopf.biHeight < 0 ? -kopf.biHeight : kopf.biHeight; }
    int32_t zeilenlaenge() const { return (breite() + 3) & ~3; }
    // Row y counted from the top of the picture.
    const uint8_t* zeile(int32_t y) const;
    uint8_t* zeile(int32_t y);
};

// Letter of the first CD drive ('Z' when there is none): a load from it
// pauses the music.
inline char cd_laufwerk = 'Z';

// Widest and highest picture the game accepts; the largest sheet is far
// below this, so anything bigger is a damaged header.
constexpr int32_t GROESSTE_BILDSEITE = 8192;

// Reads file header, info header and colour table of an open file and
// leaves the file at the pixel bits. None when the headers are short or
// describe no picture the holders can take: 8 bits per pixel, uncompressed,
// width and height 1..8192 (either row order), at most 256 colours, and the
// pixel bits lying behind the colour table.
std::unique_ptr<DIB_BILD> lies_dib_kopf(HFILE datei);

// Reads the whole file; none when it cannot be opened or is no regular
// file, when it is larger than the largest picture with its headers, when
// its headers are refused (see lies_dib_kopf) or when it holds fewer pixel
// bytes than the picture needs. A bad file is thus reported like a missing one.
std::unique_ptr<DIB_BILD> lade_dib(const std::string& pfad);

// The pixel rows of a picture file in a block of their own: `breite`
// bytes a row without the file's padding, in the file's order (the top row
// first when `von_oben`, else the bottom row).
struct BILD_ZEILEN {
    std::unique_ptr<uint8_t[]> pixel;
    int32_t breite = 0, hoehe = 0;
    bool von_oben = false;
};
// Reads them for every file lade_dib takes; false for every file it
// refuses. The rows go from the file straight into their block, with no
// copy of the whole file in between: a load of a season's sheets reads a
// hundred files, and each copy of their bytes counts. A file with the usual
// headers (file header, 40-byte info header, 256 colours) comes in one call
// to the system, headers and rows.
bool lies_bildzeilen(const std::string& pfad, BILD_ZEILEN& aus);

// Palette helpers. Our screen takes a realised palette entry for entry, so
// the identity palette keeps every pixel value and the picture's colours.
void loesche_systempalette();
HPALETTE erzeuge_identitaetspalette(const RGBQUAD* farben, int anzahl);
// Moves every pixel to the palette entry nearest its colour and takes the
// palette's colours as the colour table.
void passe_dib_an_palette(DIB_BILD& bild, HPALETTE palette);
// Overwrites the colour table with the 16-bit indices 0, 1, ... (mode 1,
// the only one), for a copy with DIB_PAL_COLORS.
void setze_dib_palettenindizes(DIB_BILD& bild, HPALETTE palette, int modus);

// Prints the real path of a missing or damaged data file on standard
// error, once per box, as the box shows it (pfad_zum_zeigen).
void melde_datendatei_fehler(const std::string& spiel_pfad);
// The same, with the reason the file was refused behind the path (the
// game's Windows-1252 text, printed in UTF-8).
void melde_datendatei_fehler(const std::string& spiel_pfad, const std::string& grund);
// The text of the box that asks for a missing data file of the kind `art`
// ("Grafikdatei", "Soundatei", "Leveldatei", "Textdatei") at the game's
// path `spiel_pfad`: the path as the player reads it, and the lines broken
// to fit the smallest screen (box_text_mit_pfad), in the game's 8-bit code.
std::string fehlende_datei_text(const char* art, const std::string& spiel_pfad);

// The frame of every picture load. Made before the load: pauses the CD music
// when the path lies on the CD drive; its first read shows the wait cursor
// while a map view exists, and when the outermost frame ends, the map view
// shows the arrow again. Frames nest, so that a frame with an empty path
// (which loads nothing itself) made around a row of loads keeps the wait
// cursor up from the first read to the last, and shows none when every sheet
// of the row was at hand.
class LADE_RAHMEN : NICHT_KOPIERBAR {
public:
    explicit LADE_RAHMEN(const std::string& pfad);
    ~LADE_RAHMEN();

    // lade_dib, asking with the missing-file box while it fails: Retry
    // tries again, Cancel asks the main window to end the program. None
    // when the picture could not be had.
    std::unique_ptr<DIB_BILD> lade(const std::string& pfad);
    // The same for any read of the file at `pfad`: `lies` answers whether
    // it worked, and runs again on Retry. False when it never did.
    bool versuche(const std::string& pfad, const std::function<bool()>& lies);

private:
    static inline int tiefe_ = 0;
    static inline bool wartezeiger_ = false;
};
