// The headless backend: input from a queue, a virtual clock, scripted
// message-box answers; the output lines of the headless run and the screen
// shot as an 8-bit BMP.
#include "platform/headless/headless.h"

#include "platform/format/bmp_datei.h"
#include "platform/format/sichere_datei.h"
#include "platform/gdi.h"
#include "platform/intern.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

bool ausgabe_aktiv = true;

// The answer a box gives when nobody chose: the way out that the box offers.
int vorgabe_antwort(UINT stil) {
    switch (stil & 0x0F) {
    case MB_OK:
        return IDOK;
    case MB_YESNO:
        return IDNO;
    default:
        return IDCANCEL;
    }
}

}  // namespace

void schreibe_ausgabezeile(const std::string& zeile_utf8) {
    if (!ausgabe_aktiv)
        return;
    std::fwrite(zeile_utf8.data(), 1, zeile_utf8.size(), stdout);
    std::fputc('\n', stdout);
    // Output that cannot be written any more (a pipe whose reader has gone)
    // ends the run as a lost display ends the game: the script's later
    // steps would act unseen, and an autosave on its way to disk is
    // finished on the way out.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int nummer = errno;
        std::cerr << "montanor: the output cannot be written (" << std::strerror(nummer) << ")\n";
        std::exit(1);
    }
}

void setze_ausgabe_aktiv(bool aktiv) {
    ausgabe_aktiv = aktiv;
}

HEADLESS_BACKEND::HEADLESS_BACKEND() = default;

bool HEADLESS_BACKEND::hole_eingabe(EINGABE& e) {
    if (anzeige_weg_) {
        std::cerr << "montanor: the display went away\n";
        std::exit(1);
    }
    if (eingaben_.empty())
        return false;
    e = eingaben_.front();
    eingaben_.pop_front();
    return true;
}

void HEADLESS_BACKEND::zeige(const BILDSCHIRM&) {
    ++angezeigt_;
}

int HEADLESS_BACKEND::nachrichtenbox(const std::string& text_utf8, const std::string& titel_utf8, UINT stil) {
    // One line per box: a line break in the text is written as "\n".
    std::string zeile = "msgbox " + titel_utf8 + ": ";
    for (size_t i = 0; i < text_utf8.size(); ++i) {
        char c = text_utf8[i];
        if (c == '\r') {
            if (i + 1 < text_utf8.size() && text_utf8[i + 1] == '\n')
                continue;
            zeile += "\\n";
        } else if (c == '\n') {
            zeile += "\\n";
        } else {
            zeile += c;
        }
    }
    schreibe_ausgabezeile(zeile);
    if (antworten_.empty())
        return vorgabe_antwort(stil);
    int antwort = antworten_.front();
    antworten_.pop_front();
    return antwort;
}

bool schreibe_bildschirmfoto(const std::string& pfad) {
    const BILDSCHIRM& b = hole_bildschirm();
    if (b.pixel == nullptr || b.breite <= 0 || b.hoehe <= 0)
        return false;
    std::array<BMP_FARBE, 256> farben;
    for (size_t i = 0; i < farben.size(); ++i)
        farben[i] = BMP_FARBE{b.farben[i].rgbBlue, b.farben[i].rgbGreen, b.farben[i].rgbRed};
    // Written beside the target and renamed over it, so a failed write never
    // leaves half a picture under the name.
    return schreibe_datei_sicher(pfad, bmp_bytes(b.breite, b.hoehe, b.pixel, static_cast<size_t>(b.breite), farben));
}
