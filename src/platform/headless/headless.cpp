// The headless backend: input from a queue, a virtual clock, scripted
// message-box answers; the output lines of the headless run and the screen
// shot as an 8-bit BMP.
#include "platform/headless/headless.h"

#include "platform/gdi.h"
#include "platform/intern.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

bool ausgabe_aktiv = true;

void schreibe16(std::vector<uint8_t>& p, uint32_t v) {
    p.push_back(static_cast<uint8_t>(v & 0xFF));
    p.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void schreibe32(std::vector<uint8_t>& p, uint32_t v) {
    schreibe16(p, v & 0xFFFF);
    schreibe16(p, v >> 16);
}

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
    std::fflush(stdout);
}

void setze_ausgabe_aktiv(bool aktiv) { ausgabe_aktiv = aktiv; }

HEADLESS_BACKEND::HEADLESS_BACKEND() = default;

bool HEADLESS_BACKEND::hole_eingabe(EINGABE& e) {
    if (eingaben_.empty())
        return false;
    e = eingaben_.front();
    eingaben_.pop_front();
    return true;
}

void HEADLESS_BACKEND::zeige(const BILDSCHIRM&) { ++angezeigt_; }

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
    const uint32_t zeile = (static_cast<uint32_t>(b.breite) + 3u) & ~3u;
    const uint32_t bilddaten = zeile * static_cast<uint32_t>(b.hoehe);
    const uint32_t versatz = 14 + 40 + 256 * 4;
    std::vector<uint8_t> p;
    p.reserve(versatz + bilddaten);
    p.push_back('B');
    p.push_back('M');
    schreibe32(p, versatz + bilddaten);
    schreibe16(p, 0);
    schreibe16(p, 0);
    schreibe32(p, versatz);
    schreibe32(p, 40);
    schreibe32(p, static_cast<uint32_t>(b.breite));
    schreibe32(p, static_cast<uint32_t>(b.hoehe));  // positive: rows bottom-up
    schreibe16(p, 1);
    schreibe16(p, 8);
    schreibe32(p, 0);  // BI_RGB
    schreibe32(p, bilddaten);
    schreibe32(p, 2835);  // 72 dpi
    schreibe32(p, 2835);
    schreibe32(p, 256);
    schreibe32(p, 0);
    for (const RGBQUAD& f : b.farben) {
        p.push_back(f.rgbBlue);
        p.push_back(f.rgbGreen);
        p.push_back(f.rgbRed);
        p.push_back(0);
    }
    for (int y = b.hoehe - 1; y >= 0; --y) {
        const uint8_t* q = b.pixel + static_cast<size_t>(y) * static_cast<size_t>(b.breite);
        p.insert(p.end(), q, q + b.breite);
        p.insert(p.end(), zeile - static_cast<uint32_t>(b.breite), 0);
    }
    // Written beside the target and renamed over it, so a failed write never
    // leaves half a picture under the name.
    const std::string vorlaeufig = pfad + ".tmp";
    {
        std::ofstream aus(vorlaeufig, std::ios::binary | std::ios::trunc);
        if (!aus)
            return false;
        aus.write(reinterpret_cast<const char*>(p.data()), static_cast<std::streamsize>(p.size()));
        aus.close();
        if (!aus) {
            std::error_code fehler;
            std::filesystem::remove(vorlaeufig, fehler);
            return false;
        }
    }
    std::error_code fehler;
    std::filesystem::rename(vorlaeufig, pfad, fehler);
    if (fehler) {
        std::filesystem::remove(vorlaeufig, fehler);
        return false;
    }
    return true;
}
