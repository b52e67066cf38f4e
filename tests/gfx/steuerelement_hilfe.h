// Test helpers for the button and list tests: a headless screen, a parent
// window that logs the commands and messages it gets, and picture holders
// filled in code instead of loaded from files.
#pragma once
#include "gfx/puffer_bild.h"
#include "gfx/wing_bild.h"
#include "platform/backend.h"
#include "platform/fenster.h"
#include "platform/headless/headless.h"
#include "platform/treiber.h"

#include "gemeinsam/spiel_umgebung.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace steuerelement_test {

// A window that notes every WM_COMMAND and every WM_USER + n it receives,
// and can run a hook on the custom messages.
class ELTERN : public CWnd {
public:
    struct EINGANG {
        UINT nachricht;
        WPARAM w;
        LPARAM l;
    };
    std::vector<EINGANG> eingaenge;
    std::function<void(UINT)> bei_meldung;

    BOOL erzeuge() { return CreateEx(0, nullptr, "eltern", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr); }
    int befehle() const {
        int n = 0;
        for (const auto& e : eingaenge) n += e.nachricht == WM_COMMAND;
        return n;
    }

protected:
    BOOL OnCommand(WPARAM w, LPARAM l) override {
        eingaenge.push_back({WM_COMMAND, w, l});
        return TRUE;
    }
    LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM l) override {
        eingaenge.push_back({WM_USER + n, w, l});
        if (bei_meldung) bei_meldung(WM_USER + n);
        return 0;
    }
};

// A picture holder made in code: w x h pixels of colour 0 and a palette in
// which every entry differs from its neighbours.
inline void baue_bild(WING_BILD& b, int32_t w, int32_t h) {
    BITMAPINFO info;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    LOGPALETTE lp;
    lp.palNumEntries = 256;
    for (int i = 0; i < 256; ++i) {
        info.bmiColors[i] = RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 7), 0};
        lp.palPalEntry[i] = PALETTEENTRY{static_cast<BYTE>(i * 7), static_cast<BYTE>(255 - i), static_cast<BYTE>(i), 0};
    }
    b.kopf = info.bmiHeader;
    std::memcpy(b.farben, info.bmiColors, sizeof b.farben);
    b.dc = WinGCreateDC();
    void* bits = nullptr;
    b.bitmap = WinGCreateBitmap(b.dc, &info, &bits);
    b.altes_bitmap = SelectObject(b.dc, b.bitmap);
    b.pixel = static_cast<uint8_t*>(bits);
    b.breite = w;
    b.neg_hoehe = -h;
    b.fenster_palette = CreatePalette(&lp);
    b.dc_palette = CreatePalette(&lp);
    b.dib = &b;
}

inline void fuelle(uint8_t* pixel, int32_t breite, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t farbe) {
    for (int32_t j = y; j < y + h; ++j) std::memset(pixel + j * breite + x, farbe, static_cast<size_t>(w));
}

inline uint8_t bildschirm(int x, int y) {
    const BILDSCHIRM& b = hole_bildschirm();
    return b.pixel[y * b.breite + x];
}

// A headless screen of 640 x 480 with a full-screen parent window.
class STEUERELEMENT_TEST : public testing::Test {
protected:
    void SetUp() override {
        umgebung_.oeffne_plattform(640, 480, &backend_, true);
        ASSERT_TRUE(eltern_.erzeuge());
        nachrichten();
    }
    void TearDown() override {
        eltern_.DestroyWindow();
        umgebung_.schliesse();
    }
    void nachrichten() {
        int code = 0;
        anwendung_nachrichten(app_, &code);
    }
    // One input event, then every message it caused.
    void eingabe(EINGABE::Art art, int x, int y, bool umschalt = false) {
        EINGABE e;
        e.art = art;
        e.x = x;
        e.y = y;
        e.umschalt = umschalt;
        verarbeite_eingabe(e);
        nachrichten();
    }

    SPIEL_UMGEBUNG umgebung_;
    HEADLESS_BACKEND backend_;
    CWinApp app_;
    ELTERN eltern_;
};

}  // namespace steuerelement_test
