// The SDL2 backend: size choice, the picture's place in the window and the
// mouse mapped back, the colour conversion, key symbols, message-box buttons,
// and the backend itself running on SDL's dummy video driver.
#include "platform/sdl/sdl_backend.h"

#include "platform/fenster.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <signal.h>

TEST(SdlGroesse, GroessteSpielgroesseDieAufDenDesktopPasst) {
    struct Fall {
        int desktop_b, desktop_h;
        FENSTERRAHMEN rahmen;
        int breite, hoehe, faktor;
    };
    constexpr FENSTERRAHMEN ohne{};
    constexpr FENSTERRAHMEN titelleiste{20, 1, 5, 1};  // as a plain X11 window manager frames a window
    const Fall faelle[] = {
        // usable desktop, frame, chosen game size, start factor of the window
        {2560, 1600, ohne, 1024, 768, 2},
        {2560, 1440, ohne, 1024, 768, 1},  // twice as high does not fit
        {1920, 1040, ohne, 1024, 768, 1},
        {1280, 1024, ohne, 1024, 768, 1},
        {1024, 768, ohne, 1024, 768, 1},
        {1023, 768, ohne, 800, 600, 1},
        {1024, 767, ohne, 800, 600, 1},
        {1600, 1200, ohne, 1024, 768, 1},
        {800, 600, ohne, 800, 600, 1},
        {799, 600, ohne, 640, 480, 1},
        {600, 400, ohne, 640, 480, 1},  // nothing fits: the smallest
        {0, 0, ohne, 640, 480, 1},      // desktop unknown
        // The frame counts: a title bar on a desktop of the game's size
        // would push the picture's bottom rows off the screen.
        {1024, 768, titelleiste, 800, 600, 1},
        {1026, 793, titelleiste, 1024, 768, 1},  // the framed window just fits
        {1026, 792, titelleiste, 800, 600, 1},   // one row short
        {1025, 793, titelleiste, 800, 600, 1},   // one column short
        {800, 600, titelleiste, 640, 480, 1},
        {640, 480, titelleiste, 640, 480, 1},  // nothing fits: the smallest
        {2050, 1561, titelleiste, 1024, 768, 2},
        {2050, 1560, titelleiste, 1024, 768, 1},
        {1280, 1024, titelleiste, 1024, 768, 1},
        {1040, 800, titelleiste, 1024, 768, 1},
        // Before the window manager has named its frame, a common one is assumed.
        {1024, 768, vermuteter_rahmen, 800, 600, 1},
        {1280, 1024, vermuteter_rahmen, 1024, 768, 1},
        {1920, 1040, vermuteter_rahmen, 1024, 768, 1},
        {1040, 800, vermuteter_rahmen, 800, 600, 1},  // a smaller frame gives 1024 x 768 (above)
        {2560, 1600, vermuteter_rahmen, 1024, 768, 2},
        {0, 0, vermuteter_rahmen, 640, 480, 1},
    };
    for (const Fall& f : faelle) {
        const FENSTERRAHMEN& r = f.rahmen;
        const std::string fall = std::to_string(f.desktop_b) + "x" + std::to_string(f.desktop_h) + " frame " +
                                 std::to_string(r.oben) + "/" + std::to_string(r.links) + "/" +
                                 std::to_string(r.unten) + "/" + std::to_string(r.rechts);
        int b = -1;
        int h = -1;
        waehle_spielgroesse(f.desktop_b, f.desktop_h, r, &b, &h);
        EXPECT_EQ(b, f.breite) << fall;
        EXPECT_EQ(h, f.hoehe) << fall;
        EXPECT_EQ(startfaktor(b, h, f.desktop_b, f.desktop_h, r), f.faktor) << fall;
    }
    EXPECT_EQ(startfaktor(640, 480, 1280, 960, ohne), 2);
    EXPECT_EQ(startfaktor(640, 480, 1280, 959, ohne), 1);
}

TEST(SdlGroesse, FensterLiegtMitRahmenAufDemDesktop) {
    struct Fall {
        RECT desktop;
        FENSTERRAHMEN rahmen;
        int breite, hoehe;
        POINT lage;  // the inner area's top left
    };
    const Fall faelle[] = {
        // usable desktop, frame, inner size, where the inner area goes
        {{0, 0, 1024, 768}, {20, 1, 5, 1}, 800, 600, {112, 91}},         // framed window centred
        {{0, 0, 1024, 768}, {}, 1024, 768, {0, 0}},                      // exactly the desktop
        {{0, 30, 1024, 768}, {20, 1, 5, 1}, 800, 600, {112, 106}},       // a panel on top
        {{1920, 0, 3200, 1024}, {20, 1, 5, 1}, 1024, 768, {2048, 135}},  // a second screen to the right
        {{0, 0, 640, 480}, {20, 1, 5, 1}, 640, 480, {1, 20}},            // too large: the title bar stays on screen
    };
    for (const Fall& f : faelle) {
        const POINT p = fensterlage(f.desktop, f.rahmen, f.breite, f.hoehe);
        EXPECT_EQ(p.x, f.lage.x) << f.desktop.left << "," << f.desktop.top << " " << f.breite << "x" << f.hoehe;
        EXPECT_EQ(p.y, f.lage.y) << f.desktop.left << "," << f.desktop.top << " " << f.breite << "x" << f.hoehe;
        // The whole framed window lies on the desktop where it can.
        if (f.breite + f.rahmen.links + f.rahmen.rechts <= rect_breite(f.desktop)) {
            EXPECT_GE(p.x - f.rahmen.links, f.desktop.left);
            EXPECT_LE(p.x + f.breite + f.rahmen.rechts, f.desktop.right);
        }
        if (f.hoehe + f.rahmen.oben + f.rahmen.unten <= rect_hoehe(f.desktop)) {
            EXPECT_GE(p.y - f.rahmen.oben, f.desktop.top);
            EXPECT_LE(p.y + f.hoehe + f.rahmen.unten, f.desktop.bottom);
        }
    }
}

TEST(SdlAbbildung, ZielrechteckGanzzahligOderMitSeitenverhaeltnis) {
    struct Fall {
        int fb, fh, sb, sh;
        RECT r;
    };
    const Fall faelle[] = {
        // window, game, where the picture goes
        {640, 480, 640, 480, {0, 0, 640, 480}},
        {1280, 960, 640, 480, {0, 0, 1280, 960}},
        {1300, 1000, 640, 480, {10, 20, 1290, 980}},     // 2x with bars all round
        {1919, 959, 640, 480, {639, 239, 1279, 719}},    // the height allows only 1x
        {1920, 1080, 1024, 768, {448, 156, 1472, 924}},  // whole 1x, not stretched
        {2048, 1536, 1024, 768, {0, 0, 2048, 1536}},
        {3000, 1600, 800, 600, {700, 200, 2300, 1400}},  // height limits to 2x
        {320, 480, 640, 480, {0, 120, 320, 360}},        // smaller than the game: aspect kept
        {600, 200, 640, 480, {167, 0, 433, 200}},
        {800, 599, 800, 600, {1, 0, 799, 599}},
        {0, 0, 640, 480, {0, 0, 0, 0}},  // minimised
    };
    for (const Fall& f : faelle) {
        const RECT r = zielrechteck(f.fb, f.fh, f.sb, f.sh);
        EXPECT_EQ(r.left, f.r.left) << f.fb << "x" << f.fh;
        EXPECT_EQ(r.top, f.r.top) << f.fb << "x" << f.fh;
        EXPECT_EQ(r.right, f.r.right) << f.fb << "x" << f.fh;
        EXPECT_EQ(r.bottom, f.r.bottom) << f.fb << "x" << f.fh;
        if (f.fb > 0) {
            // The aspect stays within one pixel of the game's.
            EXPECT_NEAR(static_cast<double>(rect_breite(r)) * f.sh / f.sb, rect_hoehe(r), 1.0) << f.fb << "x" << f.fh;
        }
    }
}

TEST(SdlAbbildung, FensterpunktZuSpielpunktGeklemmt) {
    const RECT doppelt{10, 20, 1290, 980};  // 640 x 480 at 2x in 1300 x 1000
    const RECT halb{0, 120, 320, 360};      // 640 x 480 at 1/2 in 320 x 480
    const RECT leer{0, 0, 0, 0};
    struct Fall {
        const RECT* r;
        int x, y;
        LONG sx, sy;
    };
    const Fall faelle[] = {
        {&doppelt, 10, 20, 0, 0},        {&doppelt, 11, 21, 0, 0},
        {&doppelt, 12, 22, 1, 1},        {&doppelt, 650, 500, 320, 240},
        {&doppelt, 1289, 979, 639, 479}, {&doppelt, 0, 0, 0, 0},       // on the bar: the nearest edge
        {&doppelt, 1299, 999, 639, 479}, {&doppelt, -5, 500, 0, 240},  // outside the window while dragging
        {&doppelt, 5000, -7000, 639, 0}, {&halb, 1, 121, 2, 2},
        {&halb, 319, 359, 638, 478},     {&halb, 100, 0, 200, 0},
        {&leer, 50, 50, 0, 0},
    };
    for (const Fall& f : faelle) {
        const POINT p = fenster_zu_spiel(*f.r, 640, 480, f.x, f.y);
        EXPECT_EQ(p.x, f.sx) << f.x << "," << f.y;
        EXPECT_EQ(p.y, f.sy) << f.x << "," << f.y;
    }
}

// The way back, for holding and placing the real pointer: a game rectangle
// becomes the window points that all map into it (and no more of them), a
// game pixel the window point in its middle.
TEST(SdlAbbildung, SpielrechteckUndSpielpunktImFenster) {
    struct Fall {
        RECT ziel;
        RECT spiel;
        RECT fenster;
    };
    const Fall faelle[] = {
        {{10, 20, 1290, 980}, {100, 50, 200, 150}, {210, 120, 410, 320}},     // 2x with bars
        {{0, 0, 640, 480}, {283, 44, 523, 439}, {283, 44, 523, 439}},         // 1x
        {{0, 120, 320, 360}, {100, 50, 201, 151}, {50, 145, 101, 196}},       // 1/2: odd edges round inwards
        {{10, 20, 1290, 980}, {-50, 400, 9000, 9000}, {10, 820, 1290, 980}},  // cut to the picture
    };
    for (const Fall& f : faelle) {
        const RECT w = spiel_zu_fenster(f.ziel, 640, 480, f.spiel);
        EXPECT_EQ(w.left, f.fenster.left) << f.spiel.left;
        EXPECT_EQ(w.top, f.fenster.top) << f.spiel.left;
        EXPECT_EQ(w.right, f.fenster.right) << f.spiel.left;
        EXPECT_EQ(w.bottom, f.fenster.bottom) << f.spiel.left;
        // Every point inside maps into the game rectangle, the next one out of it.
        for (LONG x : {w.left, w.right - 1}) {
            const POINT p = fenster_zu_spiel(f.ziel, 640, 480, x, w.top);
            EXPECT_GE(p.x, std::max<LONG>(f.spiel.left, 0));
            EXPECT_LT(p.x, f.spiel.right);
        }
        if (w.right < f.ziel.right) {
            EXPECT_GE(fenster_zu_spiel(f.ziel, 640, 480, w.right, w.top).x, f.spiel.right);
        }
    }
    for (const RECT& ziel : {RECT{10, 20, 1290, 980}, RECT{0, 0, 640, 480}, RECT{448, 156, 1472, 924}}) {
        for (const POINT p : {POINT{0, 0}, POINT{320, 240}, POINT{639, 479}}) {
            const POINT w = spiel_zu_fenster(ziel, 640, 480, p);
            const POINT zurueck = fenster_zu_spiel(ziel, 640, 480, w.x, w.y);
            EXPECT_EQ(zurueck.x, p.x) << ziel.left;
            EXPECT_EQ(zurueck.y, p.y) << ziel.left;
        }
    }
    const POINT mitte = spiel_zu_fenster(RECT{10, 20, 1290, 980}, 640, 480, POINT{320, 240});
    EXPECT_EQ(mitte.x, 651);
    EXPECT_EQ(mitte.y, 501);
}

TEST(SdlFarben, IndexUeberFarbtabelleZuArgb) {
    RGBQUAD farben[256];
    for (int i = 0; i < 256; ++i) {
        farben[i].rgbRed = static_cast<BYTE>(i);
        farben[i].rgbGreen = static_cast<BYTE>(255 - i);
        farben[i].rgbBlue = static_cast<BYTE>(i / 2);
        farben[i].rgbReserved = 0x55;  // never reaches the alpha
    }
    farben[1] = {0x30, 0x20, 0x10, 0};  // blue, green, red
    uint32_t argb[256];
    farbtabelle_argb(farben, argb);
    EXPECT_EQ(argb[1], 0xFF102030u);
    EXPECT_EQ(argb[0], 0xFF00FF00u);
    EXPECT_EQ(argb[255], 0xFFFF007Fu);

    // Two rows of three pixels into rows of 16 bytes: the padding of each
    // target row must stay untouched.
    const uint8_t pixel[] = {0, 1, 255, 7, 1, 0};
    std::vector<uint32_t> ziel(8, 0xDEADBEEFu);
    wandle_zeilen(pixel, 3, 2, argb, ziel.data(), 16);
    const uint32_t erwartet[] = {argb[0], argb[1], argb[255], 0xDEADBEEFu, argb[7], argb[1], argb[0], 0xDEADBEEFu};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ziel[i], erwartet[i]) << i;
}

TEST(SdlTasten, SymboleZuVirtuellenTasten) {
    struct Fall {
        SDL_Keycode sdl;
        UINT vk;
    };
    const Fall faelle[] = {
        {SDLK_F1, VK_F1},
        {SDLK_F3, VK_F1 + 2},
        {SDLK_F10, VK_F1 + 9},
        {SDLK_F12, VK_F12},
        {SDLK_RETURN, VK_RETURN},
        {SDLK_KP_ENTER, VK_RETURN},
        {SDLK_ESCAPE, VK_ESCAPE},
        {SDLK_SPACE, VK_SPACE},
        {SDLK_LEFT, VK_LEFT},
        {SDLK_RIGHT, VK_RIGHT},
        {SDLK_UP, VK_UP},
        {SDLK_DOWN, VK_DOWN},
        {SDLK_TAB, VK_TAB},
        {SDLK_BACKSPACE, VK_BACK},
        {SDLK_DELETE, VK_DELETE},
        {SDLK_HOME, VK_HOME},
        {SDLK_END, VK_END},
        {SDLK_PAGEUP, VK_PRIOR},
        {SDLK_PAGEDOWN, VK_NEXT},
        {SDLK_PAUSE, VK_PAUSE},
        {SDLK_KP_PLUS, VK_ADD},
        {SDLK_KP_MINUS, VK_SUBTRACT},
        {SDLK_a, 'A'},
        {SDLK_q, 'Q'},
        {SDLK_z, 'Z'},
        {SDLK_0, '0'},
        {SDLK_5, '5'},
        {SDLK_9, '9'},
        {SDLK_LSHIFT, VK_SHIFT},
        {SDLK_RCTRL, VK_CONTROL},
        // keys the game has no use for
        {SDLK_UNKNOWN, 0},
        {SDLK_F13, 0},
        {SDLK_CAPSLOCK, 0},
        {SDLK_KP_5, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(sdl_taste_zu_vk(f.sdl), f.vk) << SDL_GetKeyName(f.sdl);
}

TEST(SdlTreiber, NurSichtbareOderAusdruecklichVerlangte) {
    struct Fall {
        const char* treiber;
        const char* verlangt;
        bool zeigt;
    };
    const Fall faelle[] = {
        {"x11", nullptr, true},
        {"wayland", nullptr, true},
        {"KMSDRM", nullptr, true},
        {"offscreen", nullptr, false},  // what SDL falls back on without a display
        {"dummy", nullptr, false},
        {"evdev", nullptr, false},
        {"dummy", "dummy", true},  // the tests
        {"offscreen", "x11,offscreen", true},
        {"offscreen", "x11", false},
        {nullptr, nullptr, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(treiber_zeigt_etwas(f.treiber, f.verlangt), f.zeigt)
            << (f.treiber ? f.treiber : "-") << " " << (f.verlangt ? f.verlangt : "-");
    }
}

TEST(SdlNachrichtenbox, KnoepfeJeStil) {
    struct Fall {
        UINT stil;
        int anzahl;
        const char* text[2];
        int antwort[2];
        int eingabe;  // button Return picks
        int abbruch;  // button Escape picks
        int ohne_knopf;
    };
    const Fall faelle[] = {
        {MB_SYSTEMMODAL | MB_ICONHAND | MB_RETRYCANCEL,
         2,
         {"Wiederholen", "Abbrechen"},
         {IDRETRY, IDCANCEL},
         0,
         1,
         IDCANCEL},
        {MB_OKCANCEL, 2, {"OK", "Abbrechen"}, {IDOK, IDCANCEL}, 0, 1, IDCANCEL},
        {MB_YESNO, 2, {"Ja", "Nein"}, {IDYES, IDNO}, 0, 1, IDNO},
        {MB_OK | MB_ICONHAND, 1, {"OK", nullptr}, {IDOK, 0}, 0, 0, IDOK},
    };
    for (const Fall& f : faelle) {
        BOX_KNOPF k[3];
        ASSERT_EQ(nachrichtenbox_knoepfe(f.stil, k), f.anzahl) << f.stil;
        for (int i = 0; i < f.anzahl; ++i) {
            EXPECT_STREQ(k[i].text, f.text[i]) << f.stil;
            EXPECT_EQ(k[i].antwort, f.antwort[i]) << f.stil;
            EXPECT_EQ(k[i].eingabe, i == f.eingabe) << f.stil << " " << i;
            EXPECT_EQ(k[i].abbruch, i == f.abbruch) << f.stil << " " << i;
        }
        EXPECT_EQ(nachrichtenbox_abbruch(f.stil), f.ohne_knopf) << f.stil;
    }
}

// The backend on SDL's dummy video driver: a desktop of 1024 x 768, no real
// window anywhere.
class SdlBackend : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    SDL_BACKEND* starte(int breite, int hoehe, FENSTER_UMGEBUNG umgebung = {}) {
        std::string fehler;
        backend_ = erzeuge_sdl_backend(breite, hoehe, &gewaehlt_b_, &gewaehlt_h_, &fehler, std::move(umgebung));
        EXPECT_NE(backend_, nullptr) << fehler;
        auto* b = dynamic_cast<SDL_BACKEND*>(backend_.get());
        if (b != nullptr) {
            EINGABE e;
            while (b->hole_eingabe(e)) {
            }  // whatever the driver queued at start
        }
        return b;
    }

    // Resizes the window as the player would and lets the backend see it.
    void groesse(SDL_BACKEND* b, int breite, int hoehe) {
        SDL_SetWindowSize(b->fenster(), breite, hoehe);
        EINGABE e;
        while (b->hole_eingabe(e)) {
        }
        int fb = 0;
        int fh = 0;
        SDL_GetWindowSize(b->fenster(), &fb, &fh);
        ASSERT_EQ(fb, breite);
        ASSERT_EQ(fh, hoehe);
    }

    static EINGABE naechste(SDL_BACKEND* b, const SDL_Event& ereignis) {
        SDL_Event kopie = ereignis;
        EXPECT_EQ(SDL_PushEvent(&kopie), 1) << SDL_GetError();
        // SDL may end a round of polling at its own marker before a pushed
        // event, so one empty answer does not yet mean the event is lost.
        EINGABE e;
        for (int versuch = 0; versuch < 3; ++versuch) {
            if (b->hole_eingabe(e))
                return e;
        }
        e.art = EINGABE::NICHTS;
        return e;
    }

    std::unique_ptr<BACKEND> backend_;
    int gewaehlt_b_ = 0;
    int gewaehlt_h_ = 0;
};

TEST_F(SdlBackend, StartetMitFensterInSpielgroesse) {
    SDL_BACKEND* b = starte(800, 600);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(gewaehlt_b_, 800);
    EXPECT_EQ(gewaehlt_h_, 600);
    EXPECT_STREQ(SDL_GetWindowTitle(b->fenster()), "Der Montanor");
    EXPECT_NE(SDL_GetWindowFlags(b->fenster()) & SDL_WINDOW_RESIZABLE, 0u);
    int fb = 0;
    int fh = 0;
    SDL_GetWindowSize(b->fenster(), &fb, &fh);
    EXPECT_EQ(fb, 800);  // twice the size does not fit 1024 x 768
    EXPECT_EQ(fh, 600);
    // Audio is left to the sound system.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    const DWORD vorher = b->zeit();
    SDL_Delay(5);
    EXPECT_GE(static_cast<DWORD>(b->zeit() - vorher), 5u);

    // Every cursor can be set, an unknown id gives the arrow.
    for (int id : {IDC_WAIT, IDC_CROSS, IDC_ARROW, 12345})
        b->setze_mauszeiger(id);
    b->ruhe(0);
    b->ruhe(2);
}

TEST_F(SdlBackend, OhneGroesseDieGroessteDieDenDesktopFuellt) {
    SDL_Rect desktop{};
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &desktop), 0) << SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    int b_erwartet = 0;
    int h_erwartet = 0;
    // The dummy driver names no frame: the common one assumed before a
    // window manager names its own stays.
    waehle_spielgroesse(desktop.w, desktop.h, vermuteter_rahmen, &b_erwartet, &h_erwartet);

    SDL_BACKEND* b = starte(0, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(gewaehlt_b_, b_erwartet);
    EXPECT_EQ(gewaehlt_h_, h_erwartet);
    EXPECT_EQ(b->spiel_breite(), b_erwartet);
}

// Once the window manager names its frame, the backend chooses again with
// it: the game size (unless one was asked for), the window's factor and its
// place, so that the framed window fits the usable desktop where the frame
// assumed before did not, or did where the real one does not.
TEST_F(SdlBackend, WaehltMitDemRahmenDesFenstermanagersNeu) {
    static constexpr FENSTERRAHMEN titelleiste{20, 1, 5, 1};
    static constexpr FENSTERRAHMEN breiter{30, 10, 10, 10};
    struct Fall {
        RECT desktop;                 // empty: unknown
        const FENSTERRAHMEN* rahmen;  // null: the window manager names none
        SIZE verlangt, spiel, fenster;
        POINT lage;  // the inner area's top left, where the frame is named
    };
    const Fall faelle[] = {
        // usable desktop, frame, game size asked for, chosen, window size, its place
        // A smaller frame than assumed makes room for the larger size.
        {{0, 0, 1040, 800}, &titelleiste, {0, 0}, {1024, 768}, {1024, 768}, {8, 23}},
        // No frame named: the assumed one stays.
        {{0, 0, 1040, 800}, nullptr, {0, 0}, {800, 600}, {800, 600}, {}},
        // A wider frame than assumed takes the smaller size.
        {{0, 0, 1040, 820}, &breiter, {0, 0}, {800, 600}, {800, 600}, {120, 120}},
        // Twice the size fits with the smaller frame, below a panel.
        {{0, 30, 2060, 1600}, &titelleiste, {0, 0}, {1024, 768}, {2048, 1536}, {6, 54}},
        // A size asked for stays.
        {{0, 0, 1040, 800}, &titelleiste, {800, 600}, {800, 600}, {800, 600}, {120, 107}},
        // Desktop unknown: the smallest size, and no frame asked for.
        {{}, &titelleiste, {0, 0}, {640, 480}, {640, 480}, {}},
    };
    for (const Fall& f : faelle) {
        const bool desktop_bekannt = rect_breite(f.desktop) > 0;
        SCOPED_TRACE("desktop " + std::to_string(rect_breite(f.desktop)) + "x" + std::to_string(rect_hoehe(f.desktop)) +
                     (f.rahmen != nullptr ? " frame " + std::to_string(f.rahmen->oben) : " no frame") + " asked " +
                     std::to_string(f.verlangt.cx));
        int gefragt = 0;
        FENSTER_UMGEBUNG umgebung;
        umgebung.nutzbarer_desktop = [&](RECT* frei) {
            *frei = f.desktop;
            return desktop_bekannt;
        };
        umgebung.rahmen = [&](SDL_Window* fenster, FENSTERRAHMEN* rahmen) {
            EXPECT_NE(fenster, nullptr);
            ++gefragt;
            if (f.rahmen != nullptr)
                *rahmen = *f.rahmen;
            return f.rahmen != nullptr;
        };
        SDL_BACKEND* b = starte(f.verlangt.cx, f.verlangt.cy, umgebung);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(gefragt, desktop_bekannt ? 1 : 0);
        EXPECT_EQ(gewaehlt_b_, f.spiel.cx);
        EXPECT_EQ(gewaehlt_h_, f.spiel.cy);
        EXPECT_EQ(b->spiel_breite(), f.spiel.cx);
        EXPECT_EQ(b->spiel_hoehe(), f.spiel.cy);
        int fb = 0;
        int fh = 0;
        SDL_GetWindowSize(b->fenster(), &fb, &fh);
        EXPECT_EQ(fb, f.fenster.cx);
        EXPECT_EQ(fh, f.fenster.cy);
        if (desktop_bekannt && f.rahmen != nullptr) {
            int x = 0;
            int y = 0;
            SDL_GetWindowPosition(b->fenster(), &x, &y);
            EXPECT_EQ(x, f.lage.x);
            EXPECT_EQ(y, f.lage.y);
        }
        backend_.reset();
    }
}

TEST_F(SdlBackend, ZeigtPaletteSkaliertMitSchwarzenBalken) {
    SDL_BACKEND* b = starte(640, 480);
    ASSERT_NE(b, nullptr);
    groesse(b, 1300, 1000);

    std::vector<uint8_t> pixel(640 * 480, 3);
    pixel[0] = 1;              // top left
    pixel[640 * 480 - 1] = 2;  // bottom right
    BILDSCHIRM bild;
    bild.breite = 640;
    bild.hoehe = 480;
    bild.pixel = pixel.data();
    bild.farben[1] = {0x10, 0x20, 0x30, 0};
    bild.farben[2] = {0xFF, 0x00, 0x80, 0};
    bild.farben[3] = {0x01, 0x02, 0x03, 0};
    b->zeige(bild);

    SDL_Renderer* r = SDL_GetRenderer(b->fenster());
    ASSERT_NE(r, nullptr);
    auto lies = [r](int x, int y) {
        SDL_Rect stelle{x, y, 1, 1};
        uint32_t wert = 0;
        EXPECT_EQ(SDL_RenderReadPixels(r, &stelle, SDL_PIXELFORMAT_ARGB8888, &wert, 4), 0) << SDL_GetError();
        return wert | 0xFF000000u;
    };
    struct Fall {
        int x, y;
        uint32_t argb;
    };
    const Fall faelle[] = {
        {5, 5, 0xFF000000u},                              // bar
        {9, 500, 0xFF000000u},    {10, 20, 0xFF302010u},  // game pixel (0, 0), doubled
        {11, 21, 0xFF302010u},    {12, 22, 0xFF030201u},
        {650, 500, 0xFF030201u},  {1289, 979, 0xFF8000FFu},  // game pixel (639, 479)
        {1290, 979, 0xFF000000u}, {700, 980, 0xFF000000u},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(lies(f.x, f.y), f.argb) << f.x << "," << f.y;
}

TEST_F(SdlBackend, MausInSpielpixelnUeberSkalierung) {
    SDL_BACKEND* b = starte(640, 480);
    ASSERT_NE(b, nullptr);
    groesse(b, 1300, 1000);

    SDL_Event bewegung{};
    bewegung.type = SDL_MOUSEMOTION;
    bewegung.motion.x = 650;
    bewegung.motion.y = 500;
    EINGABE e = naechste(b, bewegung);
    EXPECT_EQ(e.art, EINGABE::MAUS_BEWEGT);
    EXPECT_EQ(e.x, 320);
    EXPECT_EQ(e.y, 240);

    SDL_Event knopf{};
    knopf.type = SDL_MOUSEBUTTONDOWN;
    knopf.button.button = SDL_BUTTON_RIGHT;
    knopf.button.x = 3;  // on the bar
    knopf.button.y = 999;
    e = naechste(b, knopf);
    EXPECT_EQ(e.art, EINGABE::KNOPF_GEDRUECKT);
    EXPECT_EQ(e.knopf, 1);
    EXPECT_EQ(e.x, 0);
    EXPECT_EQ(e.y, 479);

    knopf.type = SDL_MOUSEBUTTONUP;
    knopf.button.button = SDL_BUTTON_LEFT;
    knopf.button.x = 1289;
    knopf.button.y = 20;
    e = naechste(b, knopf);
    EXPECT_EQ(e.art, EINGABE::KNOPF_LOSGELASSEN);
    EXPECT_EQ(e.knopf, 0);
    EXPECT_EQ(e.x, 639);
    EXPECT_EQ(e.y, 0);

    // The middle button means nothing to the game.
    knopf.type = SDL_MOUSEBUTTONDOWN;
    knopf.button.button = SDL_BUTTON_MIDDLE;
    EXPECT_EQ(naechste(b, knopf).art, EINGABE::NICHTS);

    // Shrunk below the game size the picture keeps its aspect.
    groesse(b, 320, 480);
    bewegung.motion.x = 319;
    bewegung.motion.y = 359;
    e = naechste(b, bewegung);
    EXPECT_EQ(e.x, 638);
    EXPECT_EQ(e.y, 478);
}

// The real pointer is held in the window points of the game rectangle,
// through the window's scaling and again after a resize, and put in the
// middle of a game pixel, where the game sees it again.
TEST_F(SdlBackend, HaeltUndSetztDenZeigerUeberSkalierung) {
    SDL_BACKEND* b = starte(640, 480);
    ASSERT_NE(b, nullptr);
    groesse(b, 1300, 1000);
    RECT w;
    EXPECT_FALSE(b->mausrahmen_im_fenster(&w));
    const RECT r{100, 50, 200, 150};
    b->halte_maus(&r);
    ASSERT_TRUE(b->mausrahmen_im_fenster(&w));
    EXPECT_EQ(w.left, 210);
    EXPECT_EQ(w.top, 120);
    EXPECT_EQ(w.right, 410);
    EXPECT_EQ(w.bottom, 320);
    groesse(b, 640, 480);
    ASSERT_TRUE(b->mausrahmen_im_fenster(&w));
    EXPECT_EQ(w.left, 100);
    EXPECT_EQ(w.bottom, 150);
    b->halte_maus(nullptr);
    EXPECT_FALSE(b->mausrahmen_im_fenster(&w));

    groesse(b, 1300, 1000);
    b->setze_maus(POINT{320, 240});
    EINGABE e;
    bool gesehen = false;
    for (int versuch = 0; versuch < 3 && !gesehen; ++versuch)
        gesehen = b->hole_eingabe(e) && e.art == EINGABE::MAUS_BEWEGT;
    ASSERT_TRUE(gesehen) << "the dummy driver reports a warp as a move";
    EXPECT_EQ(e.x, 320);
    EXPECT_EQ(e.y, 240);
}

TEST_F(SdlBackend, TastenTextUndSchliessen) {
    SDL_BACKEND* b = starte(640, 480);
    ASSERT_NE(b, nullptr);

    SDL_Event taste{};
    taste.type = SDL_KEYDOWN;
    taste.key.keysym.sym = SDLK_F3;
    taste.key.keysym.mod = KMOD_LSHIFT;
    EINGABE e = naechste(b, taste);
    EXPECT_EQ(e.art, EINGABE::TASTE_GEDRUECKT);
    EXPECT_EQ(e.taste, VK_F1 + 2);
    EXPECT_TRUE(e.umschalt);
    EXPECT_FALSE(e.strg);

    taste.type = SDL_KEYUP;
    taste.key.keysym.sym = SDLK_q;
    taste.key.keysym.mod = KMOD_RCTRL;
    e = naechste(b, taste);
    EXPECT_EQ(e.art, EINGABE::TASTE_LOSGELASSEN);
    EXPECT_EQ(e.taste, static_cast<UINT>('Q'));
    EXPECT_FALSE(e.umschalt);
    EXPECT_TRUE(e.strg);

    // A key the game does not know is passed over.
    taste.type = SDL_KEYDOWN;
    taste.key.keysym.sym = SDLK_CAPSLOCK;
    EXPECT_EQ(naechste(b, taste).art, EINGABE::NICHTS);

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text,
                "\xC3\xA4"
                "b");  // "äb"
    e = naechste(b, text);
    EXPECT_EQ(e.art, EINGABE::TEXT);
    EXPECT_EQ(e.text,
              "\xC3\xA4"
              "b");

    // The close box may be answered with a question; a signal ends the program.
    SDL_Event schliessen{};
    schliessen.type = SDL_WINDOWEVENT;
    schliessen.window.event = SDL_WINDOWEVENT_CLOSE;
    schliessen.window.windowID = SDL_GetWindowID(b->fenster());
    EXPECT_EQ(naechste(b, schliessen).art, EINGABE::SCHLIESSEN);
    SDL_Event ende{};
    ende.type = SDL_QUIT;
    EXPECT_EQ(naechste(b, ende).art, EINGABE::BEENDEN);
}

// A signal that ends programs ends the game as its quit does, never the
// process on the spot: SDL turns an interrupt and a terminate into its quit
// event, and a hang-up (the terminal the game was started from has closed)
// comes the same way. A hang-up ignored when the game started (nohup) stays
// ignored, and once the backend has gone a hang-up is the system's again.
TEST_F(SdlBackend, SignaleBeendenAlsQuitOhneNohupZuUebergehen) {
    const auto beenden_kommt = [](SDL_BACKEND* b) {
        EINGABE e;
        // SDL may end a round of polling at its own marker first.
        for (int runde = 0; runde < 3; ++runde)
            while (b->hole_eingabe(e))
                if (e.art == EINGABE::BEENDEN)
                    return true;
        return false;
    };
    const auto handler = [](int signal) {
        struct sigaction a {};
        sigaction(signal, nullptr, &a);
        return a.sa_handler;
    };
    const int signale[] = {SIGHUP, SIGTERM, SIGINT};
    // A shell that starts the tests in the background ignores interrupts for
    // them; SDL would leave an ignored one alone, as the game should.
    struct sigaction geerbt[std::size(signale)];
    for (size_t i = 0; i < std::size(signale); ++i) {
        sigaction(signale[i], nullptr, &geerbt[i]);
        if (geerbt[i].sa_handler == SIG_IGN)
            std::signal(signale[i], SIG_DFL);
    }
    for (const int s : signale) {
        SDL_BACKEND* b = starte(640, 480);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(std::raise(s), 0);
        EXPECT_TRUE(beenden_kommt(b)) << strsignal(s);
        backend_.reset();
    }
    EXPECT_EQ(handler(SIGHUP), SIG_DFL);

    std::signal(SIGHUP, SIG_IGN);
    SDL_BACKEND* b = starte(640, 480);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(handler(SIGHUP), SIG_IGN);
    ASSERT_EQ(std::raise(SIGHUP), 0);
    EXPECT_FALSE(beenden_kommt(b));
    backend_.reset();
    EXPECT_EQ(handler(SIGHUP), SIG_IGN);

    for (size_t i = 0; i < std::size(signale); ++i)
        sigaction(signale[i], &geerbt[i], nullptr);
}

// A hang-up is handed on as a terminate only while SDL hears one. Where it
// does not (it was told to leave signals alone, or a terminate was ignored
// when the game started), the terminate would end the process on the spot
// in place of the hang-up, or not at all: the hang-up stays the system's and
// ends the process as a hang-up. Each case runs in a child process.
TEST_F(SdlBackend, AuflegenOhneSdlsBeendenBleibtDemSystem) {
    struct Fall {
        const char* was;
        bool sdl_ohne_signale;
        void (*beenden)(int);
    };
    const Fall faelle[] = {
        {"SDL told to leave signals alone", true, SIG_DFL},
        {"a terminate ignored at the start", false, SIG_IGN},
    };
    for (const Fall& f : faelle) {
        EXPECT_EXIT(
            {
                std::signal(SIGHUP, SIG_DFL);
                std::signal(SIGTERM, f.beenden);
                if (f.sdl_ohne_signale)
                    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
                if (SDL_BACKEND* b = starte(640, 480)) {
                    std::raise(SIGHUP);
                    EINGABE e;
                    while (b->hole_eingabe(e)) {
                    }
                }
            },
            testing::KilledBySignal(SIGHUP), "")
            << f.was;
    }
}

TEST_F(SdlBackend, NachrichtenboxOhneAnzeigeIstAbbruch) {
    SDL_BACKEND* b = starte(640, 480);
    ASSERT_NE(b, nullptr);
    // Take away every display a box could use, so that none shows up.
    std::string display = std::getenv("DISPLAY") != nullptr ? std::getenv("DISPLAY") : "";
    std::string wayland = std::getenv("WAYLAND_DISPLAY") != nullptr ? std::getenv("WAYLAND_DISPLAY") : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(
        b->nachrichtenbox("Bitte die CD einlegen.", "Der Montanor", MB_SYSTEMMODAL | MB_ICONHAND | MB_RETRYCANCEL),
        IDCANCEL);
    if (!display.empty())
        setenv("DISPLAY", display.c_str(), 1);
    if (!wayland.empty())
        setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
}

TEST(SdlBackendStart, OhneBildschirmFehlerStattAbsturz) {
    // A video driver that does not exist stands for a machine without a
    // display: no backend, a reason, no crash.
    setenv("SDL_VIDEODRIVER", "kein_solcher_treiber", 1);
    std::string fehler;
    int b = 0;
    int h = 0;
    std::unique_ptr<BACKEND> backend = erzeuge_sdl_backend(0, 0, &b, &h, &fehler);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_EQ(backend, nullptr);
    EXPECT_FALSE(fehler.empty());
}
