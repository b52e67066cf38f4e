// Reading .rwm picture files, the palette helpers and the loading frame of
// the picture holders.
#include "gfx/grafikdatei.h"

#include "gfx/programm_abbruch.h"
#include "platform/format/datei_leser.h"
#include "gfx/sound_system.h"
#include "gfx/welt_meldungen.h"
#include "platform/fenster.h"
#include "platform/format/bmp_datei.h"
#include "platform/format/sichere_datei.h"
#include "platform/system.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

const uint8_t* DIB_BILD::zeile(int32_t y) const {
    const int32_t im_speicher = kopf.biHeight < 0 ? y : hoehe() - 1 - y;
    return bits.data() + static_cast<size_t>(im_speicher) * static_cast<size_t>(zeilenlaenge());
}

uint8_t* DIB_BILD::zeile(int32_t y) { return const_cast<uint8_t*>(static_cast<const DIB_BILD*>(this)->zeile(y)); }

namespace {

// A picture file holds at most the largest picture with its headers: the
// file header, the largest info header and a whole colour table, well
// within the spare megabyte.
constexpr uint64_t BILDDATEI_HOECHSTENS = static_cast<uint64_t>(GROESSTE_BILDSEITE) *
                                              static_cast<uint64_t>(GROESSTE_BILDSEITE) +
                                          (uint64_t{1} << 20);

std::unique_ptr<DIB_BILD> lies_dib_kopf(DATEI_LESER& leser) {
    // The holders take only 8-bit, uncompressed pixels of a sane size; a
    // header that promises anything else would drive the copies off their
    // memory. The one bitmap reader checks all of it and leaves the reader
    // at the pixel bits.
    BMP_KOPF k;
    if (!lies_bmp_kopf(leser, k, GROESSTE_BILDSEITE)) return nullptr;
    auto bild = std::make_unique<DIB_BILD>();
    BITMAPINFOHEADER& kopf = bild->kopf;
    kopf.biSize = 40;
    kopf.biWidth = k.breite;
    kopf.biHeight = k.von_oben ? -k.hoehe : k.hoehe;
    kopf.biPlanes = 1;
    kopf.biBitCount = 8;
    kopf.biCompression = BI_RGB;
    for (uint32_t i = 0; i < 256; ++i)
        bild->farben[i] = RGBQUAD{k.farben[i].blau, k.farben[i].gruen, k.farben[i].rot, 0};
    // The surfaces take 256 colours; entries a short table lacks stay black.
    kopf.biClrUsed = 256;
    kopf.biSizeImage = static_cast<DWORD>(bild->zeilenlaenge()) * static_cast<DWORD>(bild->hoehe());
    return bild;
}

}  // namespace

std::unique_ptr<DIB_BILD> lies_dib_kopf(HFILE h) {
    DATEI_LESER leser(h);
    return lies_dib_kopf(leser);
}

std::unique_ptr<DIB_BILD> lade_dib(const std::string& pfad) {
    // The file comes in whole, in one read, and its headers are taken from
    // memory: a load of a season's sheets reads a hundred files, and each
    // call to the system counts. (Pictures are never taken from the
    // program's resources: it carries none.)
    // The data set names its files as the game writes them, so the path as
    // written is tried first; the look-up without regard to case only when
    // that is not there.
    DATEI_INHALT datei;
    if (!lies_datei_ganz(pfad_wie_geschrieben(pfad).c_str(), datei, BILDDATEI_HOECHSTENS) &&
        !lies_datei_ganz(wandle_pfad(pfad).c_str(), datei, BILDDATEI_HOECHSTENS))
        return nullptr;
    DATEI_LESER leser(datei.daten.get(), datei.laenge);
    std::unique_ptr<DIB_BILD> bild = lies_dib_kopf(leser);
    if (!bild) return nullptr;
    const int64_t bits_beginn = leser.position();
    const size_t groesse = bild->kopf.biSizeImage;
    if (bits_beginn < 0 || static_cast<uint64_t>(bits_beginn) > datei.laenge ||
        datei.laenge - static_cast<size_t>(bits_beginn) < groesse)
        return nullptr;
    bild->bits = DIB_BITS(std::move(datei), static_cast<size_t>(bits_beginn), groesse);
    return bild;
}

namespace {

// Where the rows begin in a file with the usual headers.
constexpr size_t UEBLICHE_KOPFLAENGE = 14 + 40 + 256 * 4;

bool oeffne_bilddatei(LESE_DATEI& datei, const std::string& pfad) {
    return datei.oeffne(pfad_wie_geschrieben(pfad).c_str(), BILDDATEI_HOECHSTENS) ||
           datei.oeffne(wandle_pfad(pfad).c_str(), BILDDATEI_HOECHSTENS);
}

// The headers of any file the reader takes: they end, with a whole colour
// table, within the first bytes; the bits may begin further on, and the
// reader checks the bytes up to them.
bool lies_koepfe(LESE_DATEI& datei, BMP_KOPF& k, uint64_t& bits_beginn) {
    constexpr size_t KOPF_HOECHSTENS = 14 + 124 + 256 * 4;
    uint8_t kopf[KOPF_HOECHSTENS];
    size_t laenge = static_cast<size_t>(std::min<uint64_t>(datei.groesse(), KOPF_HOECHSTENS));
    if (datei.lies(0, kopf, laenge) != laenge) return false;
    std::vector<uint8_t> lang;
    const uint8_t* bytes = kopf;
    const size_t bis = laenge >= 14 && kopf[0] == 'B' && kopf[1] == 'M'
                           ? static_cast<size_t>(std::min<uint64_t>(datei.groesse(), le_u32(kopf + 10)))
                           : 0;
    if (bis > laenge) {
        lang.resize(bis);
        if (datei.lies(0, lang.data(), bis) != bis) return false;
        bytes = lang.data();
        laenge = bis;
    }
    DATEI_LESER leser(bytes, laenge);
    if (!lies_bmp_kopf(leser, k, GROESSTE_BILDSEITE, nullptr, false)) return false;
    bits_beginn = static_cast<uint64_t>(leser.position());
    return bits_beginn <= datei.groesse() && datei.groesse() - bits_beginn >= k.bildgroesse();
}

}  // namespace

bool lies_bildzeilen(const std::string& pfad, BILD_ZEILEN& aus) {
    LESE_DATEI datei;
    if (!oeffne_bilddatei(datei, pfad)) return false;
    const uint64_t groesse = datei.groesse();
    if (groesse > UEBLICHE_KOPFLAENGE) {
        // Taken as a file with the usual headers: the rows are all the rest.
        uint8_t kopf[UEBLICHE_KOPFLAENGE];
        const size_t rest = static_cast<size_t>(groesse - UEBLICHE_KOPFLAENGE);
        std::unique_ptr<uint8_t[]> zeilen(new uint8_t[rest]);
        if (datei.lies(0, kopf, UEBLICHE_KOPFLAENGE, zeilen.get(), rest) != groesse) return false;
        DATEI_LESER leser(kopf, UEBLICHE_KOPFLAENGE);
        BMP_KOPF k;
        if (lies_bmp_kopf(leser, k, GROESSTE_BILDSEITE, nullptr, false) &&
            leser.position() == static_cast<int64_t>(UEBLICHE_KOPFLAENGE) &&
            k.zeilenlaenge() == static_cast<uint32_t>(k.breite) && k.bildgroesse() == rest) {
            aus = BILD_ZEILEN{std::move(zeilen), k.breite, k.hoehe, k.von_oben};
            return true;
        }
    }
    // Any other file: its headers first, then its rows.
    BMP_KOPF k;
    uint64_t beginn = 0;
    if (!lies_koepfe(datei, k, beginn)) return false;
    const size_t b = static_cast<size_t>(k.breite), h = static_cast<size_t>(k.hoehe);
    const size_t zeile = k.zeilenlaenge();
    std::unique_ptr<uint8_t[]> zeilen(new uint8_t[b * h]);
    if (zeile == b) {
        if (datei.lies(beginn, zeilen.get(), b * h) != b * h) return false;
    } else {
        // Rows padded to four bytes come whole and lose their padding here.
        const std::unique_ptr<uint8_t[]> roh(new uint8_t[zeile * h]);
        if (datei.lies(beginn, roh.get(), zeile * h) != zeile * h) return false;
        for (size_t y = 0; y < h; ++y) std::memcpy(zeilen.get() + y * b, roh.get() + y * zeile, b);
    }
    aus = BILD_ZEILEN{std::move(zeilen), k.breite, k.hoehe, k.von_oben};
    return true;
}

// ---------------------------------------------------------------- palettes

void loesche_systempalette() {
    // Clearing the system palette keeps stale colours from collapsing the
    // entries of the next identity palette. Our screen takes a realised
    // palette entry for entry, so there is nothing to clear, and blanking it
    // would only show black until the next paint.
}

HPALETTE erzeuge_identitaetspalette(const RGBQUAD* farben, int anzahl) {
    const int k = std::clamp(anzahl, 0, 256);
    LOGPALETTE lp;
    lp.palVersion = 0x300;
    lp.palNumEntries = 256;
    for (PALETTEENTRY& e : lp.palPalEntry) e = PALETTEENTRY{};
    HDC schirm = GetDC(nullptr);
    if (GetSystemPaletteUse(schirm) == SYSPAL_NOSTATIC) {
        for (int i = 0; i < 256; ++i) {
            lp.palPalEntry[i].peFlags = PC_NOCOLLAPSE;
            if (i < k && farben != nullptr) {
                lp.palPalEntry[i].peRed = farben[i].rgbRed;
                lp.palPalEntry[i].peGreen = farben[i].rgbGreen;
                lp.palPalEntry[i].peBlue = farben[i].rgbBlue;
            }
        }
        lp.palPalEntry[255] = PALETTEENTRY{255, 255, 255, 0};
        lp.palPalEntry[0] = PALETTEENTRY{0, 0, 0, 0};
    } else {
        // The static colours at both ends stay the system's; the picture
        // fills the entries between them.
        const int h = std::clamp(GetDeviceCaps(schirm, NUMRESERVED) / 2, 0, 128);
        GetSystemPaletteEntries(schirm, 0, 256, lp.palPalEntry);
        for (int i = 0; i < 256; ++i) {
            PALETTEENTRY& e = lp.palPalEntry[i];
            if (i < h || i >= 256 - h) {
                e.peFlags = 0;
            } else if (i < k - h && farben != nullptr) {
                e = PALETTEENTRY{farben[i].rgbRed, farben[i].rgbGreen, farben[i].rgbBlue, PC_RESERVED};
            } else {
                e.peFlags = PC_NOCOLLAPSE;
            }
        }
    }
    ReleaseDC(nullptr, schirm);
    return CreatePalette(&lp);
}

void passe_dib_an_palette(DIB_BILD& bild, HPALETTE palette) {
    WORD m = 0;
    if (GetObject(palette, sizeof m, &m) == 0 || m == 0 || m > 256) return;
    PALETTEENTRY eintraege[256];
    if (GetPaletteEntries(palette, 0, m, eintraege) != m) return;
    uint8_t abbildung[256];
    const uint32_t n = std::min<uint32_t>(bild.kopf.biClrUsed, 256);
    for (uint32_t i = 0; i < 256; ++i) {
        const RGBQUAD& f = bild.farben[i < n ? i : 0];
        const UINT j = GetNearestPaletteIndex(palette, RGB(f.rgbRed, f.rgbGreen, f.rgbBlue));
        abbildung[i] = static_cast<uint8_t>(j < m ? j : 0);
    }
    for (uint8_t& b : bild.bits) b = abbildung[b];
    for (int i = 0; i < 256; ++i)
        bild.farben[i] = i < m ? RGBQUAD{eintraege[i].peBlue, eintraege[i].peGreen, eintraege[i].peRed, 0} : RGBQUAD{};
    bild.kopf.biClrUsed = m;
}

void setze_dib_palettenindizes(DIB_BILD& bild, HPALETTE palette, int modus) {
    (void)palette;  // mode 1 numbers the entries; it needs no palette
    if (modus != 1) return;
    const uint32_t n = std::min<uint32_t>(bild.kopf.biClrUsed, 256);
    auto* tabelle = reinterpret_cast<uint8_t*>(bild.farben);
    for (uint32_t i = 0; i < n; ++i) {
        tabelle[2 * i] = static_cast<uint8_t>(i & 0xFF);
        tabelle[2 * i + 1] = static_cast<uint8_t>(i >> 8);
    }
}

// ---------------------------------------------------------------- the loading frame

std::string fehlende_datei_text(const char* art, const std::string& spiel_pfad) {
    return box_text_mit_pfad(std::string("Folgende ") + art + " konnte nicht gefunden werden:", spiel_pfad,
                             " \n Pr\xFC"
                             "fen Sie ob die Datei vorhanden ist bzw. ob die CD eingelegt ist");
}

void melde_datendatei_fehler(const std::string& spiel_pfad) {
    std::fprintf(stderr, "montanor: data file missing or damaged: %s\n", pfad_zum_zeigen(spiel_pfad).c_str());
}

void melde_datendatei_fehler(const std::string& spiel_pfad, const std::string& grund) {
    std::fprintf(stderr, "montanor: data file missing or damaged: %s: %s\n", pfad_zum_zeigen(spiel_pfad).c_str(),
                 cp1252_nach_utf8(grund).c_str());
}

LADE_RAHMEN::LADE_RAHMEN(const std::string& pfad) {
    ++tiefe_;
    // Reading from the CD while it plays music would make both stutter;
    // the music stays paused until its owner resumes it.
    if (!pfad.empty() && pfad[0] == cd_laufwerk && sound_system != nullptr) sound_system->pausiere_musik();
}

LADE_RAHMEN::~LADE_RAHMEN() {
    if (--tiefe_ == 0 && wartezeiger_) {
        wartezeiger_ = false;
        welt_meldungen().wartezeiger(false);
    }
}

bool LADE_RAHMEN::versuche(const std::string& pfad, const std::function<bool()>& lies) {
    if (!wartezeiger_) {
        wartezeiger_ = true;
        welt_meldungen().wartezeiger(true);
    }
    bool gelesen = lies();
    while (!gelesen) {
        melde_datendatei_fehler(pfad);
        const std::string text = fehlende_datei_text("Grafikdatei", pfad);
        const int antwort = MessageBoxA(nullptr, text.c_str(), "Der Montanor",
                                        MB_SYSTEMMODAL | MB_ICONHAND | MB_RETRYCANCEL);
        if (antwort == IDRETRY) {
            gelesen = lies();
            continue;
        }
        if (antwort == IDCANCEL) {
            ClipCursor(nullptr);
            if (CWnd* haupt = AfxGetMainWnd()) haupt->SendMessage(WM_PROGRAMM_ABBRECHEN, 0, 0);
        }
        break;
    }
    return gelesen;
}

std::unique_ptr<DIB_BILD> LADE_RAHMEN::lade(const std::string& pfad) {
    std::unique_ptr<DIB_BILD> bild;
    versuche(pfad, [&] {
        bild = lade_dib(pfad);
        return bild != nullptr;
    });
    return bild;
}
