// Reading .rwm picture files and the loading frame of the picture holders.
#include "gfx/grafikdatei.h"

#include "app/nachrichten.h"
#include "app/spiel_app.h"
#include "gfx/sound_system.h"
#include "mapview/spiel_feld.h"
#include "platform/fenster.h"
#include "platform/system.h"

#include <cstring>

namespace {

// Widest and highest picture the game accepts; the largest sheet is far
// below this, so anything bigger is a damaged header.
constexpr int32_t GROESSTE_SEITE = 8192;

uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct DATEI {
    HFILE h = HFILE_ERROR;
    ~DATEI() {
        if (h != HFILE_ERROR) _lclose(h);
    }
    bool lies(void* ziel, long n) { return _hread(h, ziel, n) == n; }
};

}  // namespace

const uint8_t* DIB_BILD::zeile(int32_t y) const {
    const int32_t zeile_im_speicher = kopf.biHeight < 0 ? y : hoehe() - 1 - y;
    return bits.data() + static_cast<size_t>(zeile_im_speicher) * static_cast<size_t>(zeilenlaenge());
}

std::unique_ptr<DIB_BILD> lade_dib(const std::string& pfad) {
    OFSTRUCT of;
    DATEI d;
    d.h = OpenFile(pfad.c_str(), &of, OF_READ);
    if (d.h == HFILE_ERROR) return nullptr;
    const long dateilaenge = _llseek(d.h, 0, FILE_END);
    if (dateilaenge < 0 || _llseek(d.h, 0, FILE_BEGIN) != 0) return nullptr;

    uint8_t dateikopf[14];
    if (!d.lies(dateikopf, 14)) return nullptr;
    uint32_t bits_versatz = 0;
    if (dateikopf[0] == 'B' && dateikopf[1] == 'M') {
        bits_versatz = u32(dateikopf + 10);
    } else if (_llseek(d.h, 0, FILE_BEGIN) != 0) {
        return nullptr;
    }
    const long kopf_beginn = _llseek(d.h, 0, FILE_CURRENT);

    uint8_t k[40];
    if (!d.lies(k, 40)) return nullptr;
    auto bild = std::make_unique<DIB_BILD>();
    BITMAPINFOHEADER& kopf = bild->kopf;
    const uint32_t kopfgroesse = u32(k);
    int eintragsgroesse = 4;
    if (kopfgroesse == 12) {
        kopf.biWidth = u16(k + 4);
        kopf.biHeight = u16(k + 6);
        kopf.biPlanes = u16(k + 8);
        kopf.biBitCount = u16(k + 10);
        eintragsgroesse = 3;
    } else if (kopfgroesse == 40) {
        kopf.biWidth = static_cast<LONG>(u32(k + 4));
        kopf.biHeight = static_cast<LONG>(u32(k + 8));
        kopf.biPlanes = u16(k + 12);
        kopf.biBitCount = u16(k + 14);
        kopf.biCompression = u32(k + 16);
        kopf.biSizeImage = u32(k + 20);
        kopf.biXPelsPerMeter = static_cast<LONG>(u32(k + 24));
        kopf.biYPelsPerMeter = static_cast<LONG>(u32(k + 28));
        kopf.biClrUsed = u32(k + 32);
        kopf.biClrImportant = u32(k + 36);
    } else {
        return nullptr;  // other header sizes are no picture of ours
    }
    kopf.biSize = 40;
    // Only 8-bit, uncompressed pictures of a sane size can be held.
    if (kopf.biBitCount != 8 || kopf.biCompression != BI_RGB) return nullptr;
    if (kopf.biWidth < 1 || kopf.biWidth > GROESSTE_SEITE) return nullptr;
    if (kopf.biHeight == 0 || kopf.biHeight > GROESSTE_SEITE || kopf.biHeight < -GROESSTE_SEITE) return nullptr;
    if (kopf.biClrUsed > 256) return nullptr;
    if (kopf.biClrUsed == 0) kopf.biClrUsed = 256;
    const uint32_t zeilenlaenge = static_cast<uint32_t>(bild->zeilenlaenge());
    const uint32_t bitsgroesse = zeilenlaenge * static_cast<uint32_t>(bild->hoehe());
    kopf.biSizeImage = bitsgroesse;

    const long tabelle_beginn = kopf_beginn + static_cast<long>(kopfgroesse);
    if (_llseek(d.h, tabelle_beginn, FILE_BEGIN) != tabelle_beginn) return nullptr;
    const uint32_t n = kopf.biClrUsed;
    uint8_t tabelle[256 * 4];
    if (!d.lies(tabelle, static_cast<long>(n * eintragsgroesse))) return nullptr;
    for (uint32_t i = 0; i < n; ++i) {
        bild->farben[i].rgbBlue = tabelle[i * eintragsgroesse];
        bild->farben[i].rgbGreen = tabelle[i * eintragsgroesse + 1];
        bild->farben[i].rgbRed = tabelle[i * eintragsgroesse + 2];
        bild->farben[i].rgbReserved = 0;
    }
    // The table is always 256 entries in memory; missing ones stay black.
    kopf.biClrUsed = 256;

    long bits_beginn = tabelle_beginn + static_cast<long>(n * eintragsgroesse);
    if (bits_versatz != 0) bits_beginn = static_cast<long>(bits_versatz);
    if (bits_beginn < 0 || bits_beginn > dateilaenge ||
        static_cast<uint64_t>(dateilaenge - bits_beginn) < bitsgroesse)
        return nullptr;
    if (_llseek(d.h, bits_beginn, FILE_BEGIN) != bits_beginn) return nullptr;
    bild->bits.resize(bitsgroesse);
    if (!d.lies(bild->bits.data(), static_cast<long>(bitsgroesse))) return nullptr;
    return bild;
}

std::unique_ptr<DIB_BILD> lade_grafik_mit_rahmen(const std::string& pfad) {
    if (spiel_feld != nullptr) {
        spiel_feld->mauszeiger = LoadCursor(nullptr, IDC_WAIT);
        SetCursor(spiel_feld->mauszeiger);
    }
    if (!pfad.empty() && pfad[0] == cd_laufwerk && sound_system != nullptr) sound_system->pausiere_musik();

    std::unique_ptr<DIB_BILD> bild = lade_dib(pfad);
    while (!bild) {
        const std::string text = "Folgende Grafikdatei konnte nicht gefunden werden:\n " + pfad +
                                 " \n Pr\xFC" "fen Sie ob die Datei vorhanden ist bzw. ob die CD eingelegt ist";
        const int antwort = MessageBoxA(nullptr, text.c_str(), "Der Montanor",
                                        MB_SYSTEMMODAL | MB_ICONHAND | MB_RETRYCANCEL);
        if (antwort == IDRETRY) {
            bild = lade_dib(pfad);
            continue;
        }
        if (antwort == IDCANCEL) {
            ClipCursor(nullptr);
            if (CWnd* haupt = AfxGetMainWnd()) haupt->SendMessage(WM_PROGRAMM_ABBRECHEN, 0, 0);
        }
        break;
    }

    if (spiel_feld != nullptr) {
        spiel_feld->mauszeiger = LoadCursor(nullptr, IDC_ARROW);
        SetCursor(spiel_feld->mauszeiger);
    }
    return bild;
}
