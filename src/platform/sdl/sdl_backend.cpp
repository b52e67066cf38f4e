// The SDL2 backend: the window with its streaming texture, the mapping of
// the game picture into the window and of the mouse back, the key symbols,
// message boxes and cursors, and a hang-up taken as a terminate.
#include "platform/sdl/sdl_backend.h"

#include "platform/fenster.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <utility>

#include <signal.h>

// ---------------------------------------------------------------------------
// Pure helpers

namespace {

struct SPIELGROESSE {
    int breite;
    int hoehe;
};
// Largest first: the first that fits wins.
constexpr SPIELGROESSE spielgroessen[] = {
    {1024, 768},
    {800, 600},
    {640, 480},
};

}  // namespace

namespace {

bool passt(int breite, int hoehe, int desktop_breite, int desktop_hoehe, const FENSTERRAHMEN& r) {
    return breite + r.links + r.rechts <= desktop_breite && hoehe + r.oben + r.unten <= desktop_hoehe;
}

}  // namespace

void waehle_spielgroesse(int desktop_breite, int desktop_hoehe, const FENSTERRAHMEN& rahmen, int* breite, int* hoehe) {
    for (const SPIELGROESSE& g : spielgroessen) {
        if (passt(g.breite, g.hoehe, desktop_breite, desktop_hoehe, rahmen)) {
            *breite = g.breite;
            *hoehe = g.hoehe;
            return;
        }
    }
    *breite = 640;
    *hoehe = 480;
}

int startfaktor(int spiel_breite, int spiel_hoehe, int desktop_breite, int desktop_hoehe, const FENSTERRAHMEN& rahmen) {
    return passt(2 * spiel_breite, 2 * spiel_hoehe, desktop_breite, desktop_hoehe, rahmen) ? 2 : 1;
}

POINT fensterlage(const RECT& desktop, const FENSTERRAHMEN& rahmen, int breite, int hoehe) {
    const LONG aussen_b = breite + rahmen.links + rahmen.rechts;
    const LONG aussen_h = hoehe + rahmen.oben + rahmen.unten;
    POINT p;
    p.x = desktop.left + std::max<LONG>(0, (rect_breite(desktop) - aussen_b) / 2) + rahmen.links;
    p.y = desktop.top + std::max<LONG>(0, (rect_hoehe(desktop) - aussen_h) / 2) + rahmen.oben;
    return p;
}

RECT zielrechteck(int fenster_breite, int fenster_hoehe, int spiel_breite, int spiel_hoehe) {
    RECT r;
    if (fenster_breite <= 0 || fenster_hoehe <= 0 || spiel_breite <= 0 || spiel_hoehe <= 0)
        return r;
    int b = 0;
    int h = 0;
    const int faktor = std::min(fenster_breite / spiel_breite, fenster_hoehe / spiel_hoehe);
    if (faktor >= 1) {
        // Whole multiples keep every game pixel the same size on screen.
        b = spiel_breite * faktor;
        h = spiel_hoehe * faktor;
    } else if (static_cast<int64_t>(fenster_breite) * spiel_hoehe <=
               static_cast<int64_t>(fenster_hoehe) * spiel_breite) {
        b = fenster_breite;
        h = static_cast<int>(static_cast<int64_t>(fenster_breite) * spiel_hoehe / spiel_breite);
    } else {
        h = fenster_hoehe;
        b = static_cast<int>(static_cast<int64_t>(fenster_hoehe) * spiel_breite / spiel_hoehe);
    }
    b = std::max(b, 1);
    h = std::max(h, 1);
    r.left = (fenster_breite - b) / 2;
    r.top = (fenster_hoehe - h) / 2;
    r.right = r.left + b;
    r.bottom = r.top + h;
    return r;
}

POINT fenster_zu_spiel(const RECT& ziel, int spiel_breite, int spiel_hoehe, int x, int y) {
    POINT p;
    const int b = rect_breite(ziel);
    const int h = rect_hoehe(ziel);
    if (b <= 0 || h <= 0 || spiel_breite <= 0 || spiel_hoehe <= 0)
        return p;
    // Clamp in window pixels first, so a point on a bar lands on the edge
    // pixel and never outside the picture.
    const int64_t rx = std::clamp<int64_t>(static_cast<int64_t>(x) - ziel.left, 0, b - 1);
    const int64_t ry = std::clamp<int64_t>(static_cast<int64_t>(y) - ziel.top, 0, h - 1);
    p.x = static_cast<LONG>(rx * spiel_breite / b);
    p.y = static_cast<LONG>(ry * spiel_hoehe / h);
    return p;
}

RECT spiel_zu_fenster(const RECT& ziel, int spiel_breite, int spiel_hoehe, const RECT& r) {
    const int64_t b = rect_breite(ziel);
    const int64_t h = rect_hoehe(ziel);
    if (b <= 0 || h <= 0 || spiel_breite <= 0 || spiel_hoehe <= 0)
        return RECT{};
    // The first window point that maps to game pixel g or beyond: the
    // smallest w with w * spiel / b >= g.
    const auto erster = [](int64_t g, int64_t fenster, int64_t spiel) {
        return static_cast<LONG>((g * fenster + spiel - 1) / spiel);
    };
    RECT w;
    w.left = ziel.left + erster(std::clamp<int64_t>(r.left, 0, spiel_breite - 1), b, spiel_breite);
    w.top = ziel.top + erster(std::clamp<int64_t>(r.top, 0, spiel_hoehe - 1), h, spiel_hoehe);
    w.right = ziel.left + erster(std::clamp<int64_t>(r.right, 1, spiel_breite), b, spiel_breite);
    w.bottom = ziel.top + erster(std::clamp<int64_t>(r.bottom, 1, spiel_hoehe), h, spiel_hoehe);
    w.right = std::max(w.right, w.left + 1);
    w.bottom = std::max(w.bottom, w.top + 1);
    return w;
}

POINT spiel_zu_fenster(const RECT& ziel, int spiel_breite, int spiel_hoehe, POINT p) {
    const int64_t b = rect_breite(ziel);
    const int64_t h = rect_hoehe(ziel);
    if (b <= 0 || h <= 0 || spiel_breite <= 0 || spiel_hoehe <= 0)
        return POINT{ziel.left, ziel.top};
    const int64_t x = std::clamp<int64_t>(p.x, 0, spiel_breite - 1);
    const int64_t y = std::clamp<int64_t>(p.y, 0, spiel_hoehe - 1);
    return POINT{static_cast<LONG>(ziel.left + (2 * x + 1) * b / (2 * spiel_breite)),
                 static_cast<LONG>(ziel.top + (2 * y + 1) * h / (2 * spiel_hoehe))};
}

void farbtabelle_argb(const RGBQUAD farben[256], uint32_t argb[256]) {
    for (int i = 0; i < 256; ++i) {
        argb[i] = 0xFF000000u | (static_cast<uint32_t>(farben[i].rgbRed) << 16) |
                  (static_cast<uint32_t>(farben[i].rgbGreen) << 8) | farben[i].rgbBlue;
    }
}

void wandle_zeilen(const uint8_t* pixel, int breite, int hoehe, const uint32_t argb[256], void* ziel,
                   int ziel_abstand) {
    auto* zeile = static_cast<uint8_t*>(ziel);
    for (int y = 0; y < hoehe; ++y) {
        const uint8_t* q = pixel + static_cast<size_t>(y) * static_cast<size_t>(breite);
        auto* z = reinterpret_cast<uint32_t*>(zeile);
        for (int x = 0; x < breite; ++x)
            z[x] = argb[q[x]];
        zeile += ziel_abstand;
    }
}

namespace {

struct TASTE {
    SDL_Keycode sdl;
    UINT vk;
};
// The keys the game's shortcuts and fields use, by symbol, so that they sit
// where the player's layout puts them. Letters and digits are handled apart.
constexpr TASTE tasten[] = {
    {SDLK_F1, VK_F1},
    {SDLK_F2, VK_F1 + 1},
    {SDLK_F3, VK_F1 + 2},
    {SDLK_F4, VK_F1 + 3},
    {SDLK_F5, VK_F1 + 4},
    {SDLK_F6, VK_F1 + 5},
    {SDLK_F7, VK_F1 + 6},
    {SDLK_F8, VK_F1 + 7},
    {SDLK_F9, VK_F1 + 8},
    {SDLK_F10, VK_F1 + 9},
    {SDLK_F11, VK_F1 + 10},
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
    {SDLK_INSERT, VK_INSERT},
    {SDLK_HOME, VK_HOME},
    {SDLK_END, VK_END},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
};

}  // namespace

UINT sdl_taste_zu_vk(int32_t sdl_taste) {
    if (sdl_taste >= SDLK_a && sdl_taste <= SDLK_z)
        return static_cast<UINT>('A' + (sdl_taste - SDLK_a));
    if (sdl_taste >= SDLK_0 && sdl_taste <= SDLK_9)
        return static_cast<UINT>('0' + (sdl_taste - SDLK_0));
    for (const TASTE& t : tasten) {
        if (t.sdl == sdl_taste)
            return t.vk;
    }
    return 0;
}

bool treiber_zeigt_etwas(const char* treiber, const char* verlangt) {
    if (treiber == nullptr)
        return false;
    static const char* const unsichtbar[] = {"offscreen", "dummy", "evdev"};
    for (const char* u : unsichtbar) {
        if (SDL_strcasecmp(treiber, u) != 0)
            continue;
        return verlangt != nullptr && SDL_strcasestr(verlangt, u) != nullptr;
    }
    return true;
}

int nachrichtenbox_knoepfe(UINT stil, BOX_KNOPF knoepfe[3]) {
    switch (stil & 0x0F) {
    case MB_OKCANCEL:
        knoepfe[0] = {"OK", IDOK, true, false};
        knoepfe[1] = {"Abbrechen", IDCANCEL, false, true};
        return 2;
    case MB_RETRYCANCEL:
        knoepfe[0] = {"Wiederholen", IDRETRY, true, false};
        knoepfe[1] = {"Abbrechen", IDCANCEL, false, true};
        return 2;
    case MB_YESNO:
        knoepfe[0] = {"Ja", IDYES, true, false};
        knoepfe[1] = {"Nein", IDNO, false, true};
        return 2;
    default:
        knoepfe[0] = {"OK", IDOK, true, true};
        return 1;
    }
}

int nachrichtenbox_abbruch(UINT stil) {
    switch (stil & 0x0F) {
    case MB_OKCANCEL:
    case MB_RETRYCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}

// ---------------------------------------------------------------------------
// A hang-up

namespace {

// SDL turns an interrupt and a terminate into its quit event, which ends the
// game as its close does (the options written, an autosave on its way to
// disk finished); a hang-up, which a game started from a terminal gets when
// that terminal closes, would end the process on the spot instead. It is
// handed on as a terminate, on the thread that took it, so that a wait for
// input which it cut short looks for the quit at once.
void aufgelegt(int) {
    const int fehler = errno;
    std::raise(SIGTERM);
    errno = fehler;
}

bool eigener_handler(const struct sigaction& a) {
    return (a.sa_flags & SA_SIGINFO) != 0 || (a.sa_handler != SIG_DFL && a.sa_handler != SIG_IGN);
}

// While SDL hears a terminate, a hang-up is handed on to it.
void leite_auflegen_um() {
    struct sigaction beenden {};
    struct sigaction auflegen {};
    if (sigaction(SIGTERM, nullptr, &beenden) != 0 || sigaction(SIGHUP, nullptr, &auflegen) != 0)
        return;
    // Only while SDL hears a terminate; a hang-up that was ignored when the
    // game started (nohup) stays ignored, and one another handler takes
    // stays with it.
    if (!eigener_handler(beenden) || eigener_handler(auflegen) || auflegen.sa_handler == SIG_IGN)
        return;
    struct sigaction neu {};
    neu.sa_handler = aufgelegt;
    sigemptyset(&neu.sa_mask);
    neu.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &neu, nullptr);
}

// A hang-up that is still handed on goes back to the system.
void auflegen_wie_vorher() {
    struct sigaction jetzt {};
    if (sigaction(SIGHUP, nullptr, &jetzt) != 0 || (jetzt.sa_flags & SA_SIGINFO) != 0 || jetzt.sa_handler != aufgelegt)
        return;
    struct sigaction vorher {};
    vorher.sa_handler = SIG_DFL;
    sigemptyset(&vorher.sa_mask);
    sigaction(SIGHUP, &vorher, nullptr);
}

}  // namespace

// ---------------------------------------------------------------------------
// The backend

SDL_BACKEND::SDL_BACKEND(int breite, int hoehe, FENSTER_UMGEBUNG umgebung)
    : spiel_breite_(breite),
      spiel_hoehe_(hoehe),
      umgebung_(std::move(umgebung)),
      weckendes_(std::make_unique<SDL_Event>()) {}

SDL_BACKEND::~SDL_BACKEND() {
    // Before SDL lets go of the terminate it is handed on as.
    auflegen_wie_vorher();
    for (SDL_Cursor* z : zeiger_)
        if (z != nullptr)
            SDL_FreeCursor(z);
    if (textur_ != nullptr)
        SDL_DestroyTexture(textur_);
    if (renderer_ != nullptr)
        SDL_DestroyRenderer(renderer_);
    if (fenster_ != nullptr)
        SDL_DestroyWindow(fenster_);
    if (sdl_laeuft_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
}

std::unique_ptr<BACKEND> erzeuge_sdl_backend(int breite, int hoehe, int* gewaehlt_breite, int* gewaehlt_hoehe,
                                             std::string* fehler) {
    return erzeuge_sdl_backend(breite, hoehe, gewaehlt_breite, gewaehlt_hoehe, fehler, FENSTER_UMGEBUNG{});
}

std::unique_ptr<BACKEND> erzeuge_sdl_backend(int breite, int hoehe, int* gewaehlt_breite, int* gewaehlt_hoehe,
                                             std::string* fehler, FENSTER_UMGEBUNG umgebung) {
    std::unique_ptr<SDL_BACKEND> b(new SDL_BACKEND(breite, hoehe, std::move(umgebung)));
    std::string grund;
    if (!b->oeffne(&grund)) {
        if (fehler != nullptr)
            *fehler = grund;
        return nullptr;
    }
    if (gewaehlt_breite != nullptr)
        *gewaehlt_breite = b->spiel_breite_;
    if (gewaehlt_hoehe != nullptr)
        *gewaehlt_hoehe = b->spiel_hoehe_;
    return b;
}

bool SDL_BACKEND::oeffne(std::string* fehler) {
    // Without a Wayland display the Wayland library would only complain
    // on stderr before failing; the player should see one clear line.
    // The close box is the window's own event, which the game may answer
    // with a question; SDL_QUIT stays for a signal or the session's end.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (std::getenv("SDL_VIDEODRIVER") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    }
    // The game draws one 8-bit picture and only scales it: SDL's software
    // renderer does that at once, where bringing up a GPU renderer (on a
    // machine without one a whole software OpenGL) costs about a second
    // before the window shows. Its window surface stays a plain X image
    // for the same reason. Either can still be chosen by environment.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        *fehler = SDL_GetError();
        if (fehler->empty())
            *fehler = "SDL cannot start its video";
        return false;
    }
    sdl_laeuft_ = true;
    leite_auflegen_um();
    // Without any display SDL falls back on drivers that draw nowhere; the
    // player would see nothing, so they count only when asked for by name
    // (the tests ask for "dummy").
    const char* treiber = SDL_GetCurrentVideoDriver();
    if (!treiber_zeigt_etwas(treiber, std::getenv("SDL_VIDEODRIVER"))) {
        *fehler = std::string("SDL found only its \"") + treiber + "\" video driver";
        return false;
    }

    RECT frei;
    const bool desktop_bekannt = lies_desktop(&frei);
    if (!desktop_bekannt)
        frei = RECT{};
    // The window manager names its frame only once the window shows; the
    // first choice takes a common one, so that the window fits at once in
    // the usual case and is only corrected when the real frame differs.
    const bool groesse_frei = spiel_breite_ <= 0 || spiel_hoehe_ <= 0;
    if (groesse_frei)
        waehle_spielgroesse(rect_breite(frei), rect_hoehe(frei), vermuteter_rahmen, &spiel_breite_, &spiel_hoehe_);
    const int faktor = desktop_bekannt ? startfaktor(spiel_breite_, spiel_hoehe_, rect_breite(frei), rect_hoehe(frei),
                                                     vermuteter_rahmen)
                                       : 1;

    fenster_ = SDL_CreateWindow("Der Montanor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, spiel_breite_ * faktor,
                                spiel_hoehe_ * faktor, SDL_WINDOW_RESIZABLE);
    if (fenster_ == nullptr) {
        *fehler = std::string("SDL cannot open a window: ") + SDL_GetError();
        return false;
    }
    if (desktop_bekannt)
        passe_an_rahmen_an(frei, groesse_frei);
    // Below half the smallest game size nothing on screen could be read.
    SDL_SetWindowMinimumSize(fenster_, 320, 240);
    renderer_ = SDL_CreateRenderer(fenster_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr)
        renderer_ = SDL_CreateRenderer(fenster_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ == nullptr) {
        *fehler = std::string("SDL cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    if (!lege_textur_an(spiel_breite_, spiel_hoehe_)) {
        *fehler = std::string("SDL cannot make the screen texture: ") + SDL_GetError();
        return false;
    }
    berechne_abbildung();
    praesentiere();
    SDL_StartTextInput();
    setze_mauszeiger(IDC_ARROW);
    return true;
}

bool SDL_BACKEND::lies_desktop(RECT* frei) {
    if (umgebung_.nutzbarer_desktop)
        return umgebung_.nutzbarer_desktop(frei);
    SDL_Rect d{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &d) != 0)
        return false;
    frei->left = d.x;
    frei->top = d.y;
    frei->right = d.x + d.w;
    frei->bottom = d.y + d.h;
    return true;
}

bool SDL_BACKEND::lies_rahmen(FENSTERRAHMEN* rahmen) {
    if (umgebung_.rahmen)
        return umgebung_.rahmen(fenster_, rahmen);
    // On X11 the window manager sets the frame as it takes the window on,
    // which SDL learns from the events of the first pump; a driver that
    // cannot tell, or a window left without a frame, leaves it unknown.
    constexpr Uint32 GEDULD_MS = 50;
    const Uint32 beginn = SDL_GetTicks();
    for (;;) {
        SDL_PumpEvents();
        FENSTERRAHMEN r;
        if (SDL_GetWindowBordersSize(fenster_, &r.oben, &r.links, &r.unten, &r.rechts) != 0)
            return false;
        if (r.oben > 0 || r.links > 0 || r.unten > 0 || r.rechts > 0) {
            *rahmen = r;
            return true;
        }
        if (SDL_GetTicks() - beginn >= GEDULD_MS)
            return false;
        SDL_Delay(2);
    }
}

void SDL_BACKEND::passe_an_rahmen_an(const RECT& frei, bool groesse_frei) {
    FENSTERRAHMEN rahmen;
    if (!lies_rahmen(&rahmen))
        return;
    const int frei_b = rect_breite(frei);
    const int frei_h = rect_hoehe(frei);
    if (groesse_frei)
        waehle_spielgroesse(frei_b, frei_h, rahmen, &spiel_breite_, &spiel_hoehe_);
    const int faktor = startfaktor(spiel_breite_, spiel_hoehe_, frei_b, frei_h, rahmen);
    const int b = spiel_breite_ * faktor;
    const int h = spiel_hoehe_ * faktor;
    SDL_SetWindowSize(fenster_, b, h);
    const POINT lage = fensterlage(frei, rahmen, b, h);
    SDL_SetWindowPosition(fenster_, lage.x, lage.y);
}

bool SDL_BACKEND::lege_textur_an(int breite, int hoehe) {
    if (textur_ != nullptr)
        SDL_DestroyTexture(textur_);
    // The colours are written as ARGB with an opaque top byte; taken as the
    // window's own XRGB the picture is copied and stretched without blending
    // or a format conversion in every frame.
    textur_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, breite, hoehe);
    textur_breite_ = textur_ != nullptr ? breite : 0;
    textur_hoehe_ = textur_ != nullptr ? hoehe : 0;
    textur_gefuellt_ = false;
    gezeigt_.assign(static_cast<size_t>(textur_breite_) * static_cast<size_t>(textur_hoehe_), 0);
    return textur_ != nullptr;
}

void SDL_BACKEND::berechne_abbildung() {
    int b = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &b, &h) != 0)
        SDL_GetWindowSize(fenster_, &b, &h);
    ziel_ausgabe_ = zielrechteck(b, h, spiel_breite_, spiel_hoehe_);
    // Whole multiples stay sharp; a picture squeezed below the game size
    // reads better smoothed than with rows dropped.
    const bool ganzzahlig = rect_breite(ziel_ausgabe_) % spiel_breite_ == 0;
    if (textur_ != nullptr && ganzzahlig != ganzzahlig_) {
        SDL_SetTextureScaleMode(textur_, ganzzahlig ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    ganzzahlig_ = ganzzahlig;
    // A held pointer stays held in the same part of the picture.
    if (maus_gehalten_)
        wende_mausrahmen_an();
}

// Where the game picture lies in window points, which mouse positions use
// (they may differ from renderer pixels on a high-density screen).
RECT SDL_BACKEND::fenster_abbildung() {
    int fb = 0;
    int fh = 0;
    SDL_GetWindowSize(fenster_, &fb, &fh);
    ziel_fenster_ = zielrechteck(fb, fh, spiel_breite_, spiel_hoehe_);
    return ziel_fenster_;
}

void SDL_BACKEND::wende_mausrahmen_an() {
    mausrahmen_fenster_ = spiel_zu_fenster(fenster_abbildung(), spiel_breite_, spiel_hoehe_, mausrahmen_);
    const SDL_Rect r{mausrahmen_fenster_.left, mausrahmen_fenster_.top, rect_breite(mausrahmen_fenster_),
                     rect_hoehe(mausrahmen_fenster_)};
    // A driver that cannot hold the pointer leaves it free; the game still
    // sees every position inside the rectangle.
    SDL_SetWindowMouseRect(fenster_, &r);
}

void SDL_BACKEND::halte_maus(const RECT* r) {
    maus_gehalten_ = r != nullptr;
    if (r == nullptr) {
        SDL_SetWindowMouseRect(fenster_, nullptr);
        return;
    }
    mausrahmen_ = *r;
    wende_mausrahmen_an();
}

void SDL_BACKEND::setze_maus(POINT p) {
    const POINT w = spiel_zu_fenster(fenster_abbildung(), spiel_breite_, spiel_hoehe_, p);
    // X11 does not move a pointer that a rectangle holds: the hold is lifted
    // for the move and laid again.
    if (maus_gehalten_)
        SDL_SetWindowMouseRect(fenster_, nullptr);
    SDL_WarpMouseInWindow(fenster_, w.x, w.y);
    if (maus_gehalten_)
        wende_mausrahmen_an();
}

bool SDL_BACKEND::mausrahmen_im_fenster(RECT* r) const {
    if (maus_gehalten_ && r != nullptr)
        *r = mausrahmen_fenster_;
    return maus_gehalten_;
}

void SDL_BACKEND::praesentiere() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (textur_gefuellt_) {
        const SDL_Rect ziel{ziel_ausgabe_.left, ziel_ausgabe_.top, rect_breite(ziel_ausgabe_),
                            rect_hoehe(ziel_ausgabe_)};
        SDL_RenderCopy(renderer_, textur_, nullptr, &ziel);
    }
    SDL_RenderPresent(renderer_);
}

DWORD SDL_BACKEND::zeit() {
    return SDL_GetTicks();
}

void SDL_BACKEND::zeige(const BILDSCHIRM& b) {
    if (b.pixel == nullptr || b.breite <= 0 || b.hoehe <= 0) {
        textur_gefuellt_ = false;
        praesentiere();
        return;
    }
    if (b.breite != textur_breite_ || b.hoehe != textur_hoehe_) {
        // Only when the screen buffer changed its size, never per frame.
        if (!lege_textur_an(b.breite, b.hoehe))
            return;
        spiel_breite_ = b.breite;
        spiel_hoehe_ = b.hoehe;
        ganzzahlig_ = true;
        berechne_abbildung();
    }
    // The map draws its moving layer every frame, also when nothing moved;
    // the picture the window shows already is neither converted nor presented
    // again, which is most of what an idle game would cost.
    const size_t groesse = static_cast<size_t>(b.breite) * static_cast<size_t>(b.hoehe);
    const bool gleich = textur_gefuellt_ && gezeigt_.size() == groesse &&
                        std::memcmp(gezeigt_.data(), b.pixel, groesse) == 0 &&
                        std::memcmp(gezeigte_farben_, b.farben, sizeof gezeigte_farben_) == 0;
    if (gleich)
        return;
    void* ziel = nullptr;
    int abstand = 0;
    if (SDL_LockTexture(textur_, nullptr, &ziel, &abstand) != 0)
        return;
    farbtabelle_argb(b.farben, argb_);
    wandle_zeilen(b.pixel, b.breite, b.hoehe, argb_, ziel, abstand);
    SDL_UnlockTexture(textur_);
    std::copy(b.pixel, b.pixel + groesse, gezeigt_.begin());
    std::memcpy(gezeigte_farben_, b.farben, sizeof gezeigte_farben_);
    textur_gefuellt_ = true;
    praesentiere();
}

bool SDL_BACKEND::naechstes_ereignis(SDL_Event& ereignis) {
    if (geweckt_) {
        ereignis = *weckendes_;
        geweckt_ = false;
        return true;
    }
    return SDL_PollEvent(&ereignis) != 0;
}

bool SDL_BACKEND::hole_eingabe(EINGABE& e) {
    SDL_Event ereignis;
    while (naechstes_ereignis(ereignis)) {
        e = EINGABE();
        const SDL_Keymod mod = SDL_GetModState();
        e.umschalt = (mod & KMOD_SHIFT) != 0;
        e.strg = (mod & KMOD_CTRL) != 0;
        e.alt = (mod & KMOD_ALT) != 0;
        switch (ereignis.type) {
        case SDL_QUIT:
            e.art = EINGABE::BEENDEN;
            return true;
        case SDL_WINDOWEVENT:
            if (ereignis.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                berechne_abbildung();
                praesentiere();
            } else if (ereignis.window.event == SDL_WINDOWEVENT_EXPOSED) {
                praesentiere();
            } else if (ereignis.window.event == SDL_WINDOWEVENT_CLOSE) {
                e.art = EINGABE::SCHLIESSEN;
                return true;
            } else if (ereignis.window.event == SDL_WINDOWEVENT_LEAVE) {
                // No motion follows the pointer onto the desktop unless a
                // button is held: the game must hear that it is gone.
                e.art = EINGABE::MAUS_WEG;
                return true;
            }
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int x = 0;
            int y = 0;
            if (ereignis.type == SDL_MOUSEMOTION) {
                x = ereignis.motion.x;
                y = ereignis.motion.y;
                e.art = EINGABE::MAUS_BEWEGT;
            } else {
                if (ereignis.button.button == SDL_BUTTON_LEFT) {
                    e.knopf = 0;
                } else if (ereignis.button.button == SDL_BUTTON_RIGHT) {
                    e.knopf = 1;
                } else {
                    break;
                }
                x = ereignis.button.x;
                y = ereignis.button.y;
                e.art = ereignis.type == SDL_MOUSEBUTTONDOWN ? EINGABE::KNOPF_GEDRUECKT : EINGABE::KNOPF_LOSGELASSEN;
            }
            const RECT bild = fenster_abbildung();
            const POINT p = fenster_zu_spiel(bild, spiel_breite_, spiel_hoehe_, x, y);
            e.x = p.x;
            e.y = p.y;
            e.im_bild = x >= bild.left && x < bild.right && y >= bild.top && y < bild.bottom;
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const UINT vk = sdl_taste_zu_vk(ereignis.key.keysym.sym);
            if (vk == 0)
                break;
            e.art = ereignis.type == SDL_KEYDOWN ? EINGABE::TASTE_GEDRUECKT : EINGABE::TASTE_LOSGELASSEN;
            e.taste = vk;
            e.umschalt = (ereignis.key.keysym.mod & KMOD_SHIFT) != 0;
            e.strg = (ereignis.key.keysym.mod & KMOD_CTRL) != 0;
            e.alt = (ereignis.key.keysym.mod & KMOD_ALT) != 0;
            return true;
        }
        case SDL_TEXTINPUT:
            e.art = EINGABE::TEXT;
            e.text = ereignis.text.text;
            return true;
        default:
            break;
        }
    }
    return false;
}

namespace {

bool anzeige_vorhanden() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

int SDL_BACKEND::nachrichtenbox(const std::string& text_utf8, const std::string& titel_utf8, UINT stil) {
    BOX_KNOPF knoepfe[3];
    const int anzahl = nachrichtenbox_knoepfe(stil, knoepfe);
    SDL_MessageBoxButtonData daten[3];
    for (int i = 0; i < anzahl; ++i) {
        Uint32 flags = 0;
        if (knoepfe[i].eingabe)
            flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (knoepfe[i].abbruch)
            flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        daten[i] = {flags, knoepfe[i].antwort, knoepfe[i].text};
    }
    SDL_MessageBoxData box{};
    box.flags = ((stil & MB_ICONHAND) != 0 ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION) |
                SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.window = fenster_;
    box.title = titel_utf8.c_str();
    box.message = text_utf8.c_str();
    box.numbuttons = anzahl;
    box.buttons = daten;
    box.colorScheme = nullptr;
    int gewaehlt = -1;
    // A box that cannot be shown must not let the game go on as if the
    // player had agreed: it answers cancel. Without any display the box is
    // not even tried: the library would start a helper program for it from
    // this process, which can hang in the child.
    if (!anzeige_vorhanden() || SDL_ShowMessageBox(&box, &gewaehlt) != 0)
        return IDCANCEL;
    if (gewaehlt < 0)
        return nachrichtenbox_abbruch(stil);
    return gewaehlt;
}

void SDL_BACKEND::setze_mauszeiger(int ressource) {
    // The arrow (the first) stands for every cursor without a kind of its own.
    static constexpr std::pair<int, SDL_SystemCursor> ARTEN[] = {{IDC_ARROW, SDL_SYSTEM_CURSOR_ARROW},
                                                                 {IDC_WAIT, SDL_SYSTEM_CURSOR_WAIT},
                                                                 {IDC_CROSS, SDL_SYSTEM_CURSOR_CROSSHAIR}};
    static_assert(std::size(ARTEN) == std::extent_v<decltype(zeiger_)>);
    size_t i = 0;
    for (size_t j = 1; j < std::size(ARTEN); ++j)
        if (ressource == ARTEN[j].first)
            i = j;
    // Made once each and kept: the game sets the cursor on every move.
    SDL_Cursor*& zeiger = zeiger_[i];
    if (zeiger == nullptr)
        zeiger = SDL_CreateSystemCursor(ARTEN[i].second);
    if (zeiger != nullptr)
        SDL_SetCursor(zeiger);
}

void SDL_BACKEND::ruhe(DWORD hoechstens_ms) {
    // Input wakes the wait at once; the event that woke it is kept for
    // hole_eingabe, first of all. A still screen names no time at all and
    // costs nothing until then. The wait takes the event rather than leaving
    // it queued: on a driver that SDL polls (the dummy one) a wait without a
    // place for the event leaves SDL's marker of each poll in the queue, so
    // that a long rest fills it within minutes, every poll grows dearer, and
    // the quit a terminate or an interrupt sends finds no room and is lost.
    if (geweckt_ || hoechstens_ms == 0)
        return;
    const int zeit = hoechstens_ms == INFINITE ? -1 : static_cast<int>(std::min<DWORD>(hoechstens_ms, INT32_MAX));
    geweckt_ = SDL_WaitEventTimeout(weckendes_.get(), zeit) == 1;
}
