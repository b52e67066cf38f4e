// The application loop: the backend of the run, the start of the
// application, input turned into window messages, and the passes of the
// loop with their idle calls, until the process ends.
#include "platform/backend.h"
#include "platform/fenster.h"
#include "platform/fenster_kern.h"
#include "platform/gdi_kern.h"
#include "platform/intern.h"
#include "platform/klang.h"
#include "platform/system.h"

#include <algorithm>
#include <cstdint>

namespace {

struct LAUF {
    BACKEND* backend = nullptr;
    int breite = 0;
    int hoehe = 0;
    uint8_t knoepfe = 0;  // buttons as the input saw them, for the MK_ flags
    LONG idle_zaehler = 0;
    bool idle_aktiv = true;
    bool gleich_wieder = false;  // the idle handler wants its next pass at once
    bool ruhe_genannt = false;   // the idle handler named its next due time (or none)
    bool ruhe_ohne_ende = true;  // ... and that was none: nothing falls due
    DWORD ruhe_bis = 0;          // ... else the time on timeGetTime's clock the rest ends
    bool beendet = false;
    int code = 0;
};

LAUF& lauf() {
    static LAUF l;
    return l;
}

HWND tastatur_ziel() {
    if (HWND f = GetFocus())
        return f;
    CWnd* haupt = AfxGetMainWnd();
    return haupt != nullptr ? haupt->m_hWnd : nullptr;
}

// The character a key types besides its key message, 0 for none.
UINT steuerzeichen(UINT taste) {
    switch (taste) {
    case VK_RETURN:
        return 13;
    case VK_ESCAPE:
        return 27;
    case VK_BACK:
        return 8;
    case VK_TAB:
        return 9;
    default:
        return 0;
    }
}

// The close box and Alt+F4 reach the main window as the system command
// SC_CLOSE, whose default handling closes it.
void schliessen_verlangt() {
    if (CWnd* haupt = AfxGetMainWnd())
        ::PostMessage(haupt->m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace

void verarbeite_eingabe(const EINGABE& e) {
    LAUF& l = lauf();
    uint8_t mods = static_cast<uint8_t>((e.umschalt ? EINGABE_UMSCHALT : 0) | (e.strg ? EINGABE_STRG : 0) |
                                        (e.alt ? EINGABE_ALT : 0));
    switch (e.art) {
    case EINGABE::MAUS_BEWEGT:
    case EINGABE::KNOPF_GEDRUECKT:
    case EINGABE::KNOPF_LOSGELASSEN: {
        // The pointer never stands outside the rectangle it is held in: a
        // move or click beyond it happens at its nearest point.
        const POINT p = im_mausrahmen(POINT{e.x, e.y});
        setze_mausposition(p);
        setze_maus_im_bild(e.im_bild);
        bool rechts = e.knopf == 1;
        uint8_t bit = rechts ? EINGABE_RECHTS : EINGABE_LINKS;
        UINT n = WM_MOUSEMOVE;
        if (e.art == EINGABE::KNOPF_GEDRUECKT) {
            l.knoepfe |= bit;
            n = rechts ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
        } else if (e.art == EINGABE::KNOPF_LOSGELASSEN) {
            l.knoepfe &= static_cast<uint8_t>(~bit);
            n = rechts ? WM_RBUTTONUP : WM_LBUTTONUP;
        }
        HWND ziel = GetCapture();
        if (ziel == nullptr)
            ziel = fenster_an_punkt(p.x, p.y);
        POINT u;
        RECT innen;
        if (ziel == nullptr || !fenster_zeichenbereich(ziel, &u, &innen))
            return;
        // A window's frame takes no client message: a press on a pop-up's
        // edge reaches neither the pop-up's contents nor what lies beneath.
        if (GetCapture() == nullptr && !rect_enthaelt(innen, p.x, p.y))
            return;
        WPARAM w = ((l.knoepfe & EINGABE_LINKS) ? MK_LBUTTON : 0) | ((l.knoepfe & EINGABE_RECHTS) ? MK_RBUTTON : 0) |
                   (e.umschalt ? MK_SHIFT : 0) | (e.strg ? MK_CONTROL : 0);
        reihe_eingabe_ein(ziel, n, w, MAKELPARAM(p.x - u.x, p.y - u.y), p, static_cast<uint8_t>(l.knoepfe | mods));
        return;
    }
    case EINGABE::TASTE_GEDRUECKT:
    case EINGABE::TASTE_LOSGELASSEN: {
        bool unten = e.art == EINGABE::TASTE_GEDRUECKT;
        // A modifier key changes its own state, whatever its flags say.
        uint8_t bit = e.taste == VK_SHIFT     ? EINGABE_UMSCHALT
                      : e.taste == VK_CONTROL ? EINGABE_STRG
                      : e.taste == VK_MENU    ? EINGABE_ALT
                                              : 0;
        mods = unten ? static_cast<uint8_t>(mods | bit) : static_cast<uint8_t>(mods & ~bit);
        // Alt+F4 is the system's, not the window's: it asks the main window
        // to close, as its close box does.
        if (e.taste == VK_F1 + 3 && (mods & EINGABE_ALT) != 0) {
            if (unten)
                schliessen_verlangt();
            return;
        }
        HWND ziel = tastatur_ziel();
        if (ziel == nullptr)
            return;
        POINT p;
        GetCursorPos(&p);
        LPARAM lp = unten ? 1 : static_cast<LPARAM>(0xC0000001u);
        reihe_eingabe_ein(ziel, unten ? WM_KEYDOWN : WM_KEYUP, e.taste, lp, p, static_cast<uint8_t>(l.knoepfe | mods));
        // Enter, Escape, Backspace and Tab also type their control character,
        // as the system's key translation does: text input never brings them,
        // and windows answer Enter as a character (a screen's OK).
        if (unten) {
            if (const UINT zeichen = steuerzeichen(e.taste); zeichen != 0)
                reihe_eingabe_ein(ziel, WM_CHAR, zeichen, 1, p, static_cast<uint8_t>(l.knoepfe | mods));
        }
        return;
    }
    case EINGABE::TEXT: {
        HWND ziel = tastatur_ziel();
        if (ziel == nullptr)
            return;
        POINT p;
        GetCursorPos(&p);
        for (char c : utf8_nach_cp1252(e.text))
            reihe_eingabe_ein(ziel, WM_CHAR, static_cast<unsigned char>(c), 1, p,
                              static_cast<uint8_t>(l.knoepfe | mods));
        return;
    }
    case EINGABE::MAUS_WEG:
        // The pointer is on the desktop (on the way to the close box, say):
        // no window hears of it, but whoever asks knows it is gone.
        setze_maus_im_bild(false);
        return;
    case EINGABE::SCHLIESSEN:
        schliessen_verlangt();
        return;
    case EINGABE::BEENDEN:
        if (CWnd* haupt = AfxGetMainWnd())
            ::PostMessage(haupt->m_hWnd, WM_CLOSE, 0, 0);
        return;
    case EINGABE::NICHTS:
        return;
    }
}

namespace {

void zeige_wenn_geaendert() {
    LAUF& l = lauf();
    if (bildschirm_nimm_aenderung() && l.backend != nullptr)
        l.backend->zeige(hole_bildschirm());
}

// One message: the hook first, then the window. False for WM_QUIT.
bool verarbeite(CWinApp& app, MSG& m) {
    if (m.message == WM_QUIT) {
        lauf().beendet = true;
        lauf().code = static_cast<int>(m.wParam);
        return false;
    }
    if (m.hwnd != nullptr && !IsWindow(m.hwnd))
        return true;
    if (app.PreTranslateMessage(&m))
        return true;
    if (m.hwnd == nullptr || !IsWindow(m.hwnd))
        return true;
    // A move over a window lets it choose the cursor first, as the window
    // system does; a captured mouse keeps the cursor it has.
    if (m.message == WM_MOUSEMOVE && GetCapture() == nullptr) {
        constexpr int HTCLIENT = 1;
        ::SendMessage(m.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(m.hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        if (!IsWindow(m.hwnd))
            return true;
    }
    if (m.message == WM_PAINT)
        male_fenster(m.hwnd);
    else
        ::SendMessage(m.hwnd, m.message, m.wParam, m.lParam);
    return true;
}

// Handles every queued message; false once the loop has ended.
bool alle_nachrichten(CWinApp& app) {
    LAUF& l = lauf();
    beginne_durchgang();
    uebernimm_eingaben();
    MSG m;
    while (nimm_nachricht(&m)) {
        if (m.message != WM_PAINT) {
            l.idle_zaehler = 0;
            l.idle_aktiv = true;
        }
        if (!verarbeite(app, m))
            return false;
    }
    return true;
}

bool ende(int code, int* aus) {
    LAUF& l = lauf();
    l.beendet = true;
    l.code = code;
    if (aus != nullptr)
        *aus = code;
    return false;
}

// One step of a run: none once the run has ended, and an end of the process
// thrown inside ends the run with its code. The step answers false when the
// run ends with the code it holds.
template <typename SCHRITT>
bool geschuetzter_schritt(int* code, SCHRITT schritt) {
    LAUF& l = lauf();
    if (l.beendet)
        return ende(l.code, code);
    try {
        if (!schritt())
            return ende(l.code, code);
    } catch (const ProzessEnde& e) {
        return ende(e.code, code);
    }
    return true;
}

}  // namespace

void setze_backend(BACKEND* b, int breite, int hoehe) {
    LAUF& l = lauf();
    l.backend = b;
    l.breite = breite;
    l.hoehe = hoehe;
    bildschirm_anlegen(breite, hoehe);
}

BACKEND* hole_backend() {
    return lauf().backend;
}

int GetSystemMetrics(int index) {
    if (index == SM_CXSCREEN)
        return lauf().breite;
    if (index == SM_CYSCREEN)
        return lauf().hoehe;
    return 0;
}

void uebernimm_eingaben() {
    BACKEND* b = lauf().backend;
    if (b == nullptr)
        return;
    EINGABE e;
    while (b->hole_eingabe(e))
        verarbeite_eingabe(e);
}

bool anwendung_beginnt(CWinApp& app, int* code) {
    LAUF& l = lauf();
    l.beendet = false;
    l.code = 0;
    l.idle_zaehler = 0;
    l.idle_aktiv = true;
    return geschuetzter_schritt(code, [&] {
        // An application that cannot start must not look like a clean end.
        if (!app.InitInstance()) {
            l.code = 1;
            return false;
        }
        zeige_wenn_geaendert();
        return true;
    });
}

bool anwendung_nachrichten(CWinApp& app, int* code) {
    return geschuetzter_schritt(code, [&] {
        bool weiter = alle_nachrichten(app);
        zeige_wenn_geaendert();
        return weiter;
    });
}

bool anwendung_schritt(CWinApp& app, int* code) {
    return geschuetzter_schritt(code, [&] {
        LAUF& l = lauf();
        if (!alle_nachrichten(app)) {
            zeige_wenn_geaendert();
            return false;
        }
        if (l.idle_aktiv && !app.OnIdle(l.idle_zaehler++))
            l.idle_aktiv = false;
        // The CD tells the end of its track by the pass it comes in, as a
        // device does, not when the game next looks: the game looks only
        // while no screen covers the map, and an end found at the next
        // command would be taken for the track that command starts.
        cd_pruefe();
        zeige_wenn_geaendert();
        return true;
    });
}

bool anwendung_aufruf(CWinApp& app, const std::function<void()>& was, int* code) {
    (void)app;
    return geschuetzter_schritt(code, [&] {
        was();
        zeige_wenn_geaendert();
        return true;
    });
}

void idle_gleich_wieder() {
    lauf().gleich_wieder = true;
}

namespace {

// Milliseconds from `jetzt` until `ende` on timeGetTime's clock; 0 once it
// has passed. Ends lie less than 2^31 ms ahead.
DWORD bis_zum_ende(DWORD ende, DWORD jetzt) {
    const DWORD bis = ende - jetzt;
    return bis >= 0x80000000u ? 0 : bis;
}

// What is left of the rest the idle handler named.
DWORD rest_der_ruhe(const LAUF& l) {
    return l.ruhe_ohne_ende ? INFINITE : bis_zum_ende(l.ruhe_bis, timeGetTime());
}

}  // namespace

void idle_ruhe_hoechstens(DWORD ms) {
    LAUF& l = lauf();
    const bool erste = !l.ruhe_genannt;
    l.ruhe_genannt = true;
    if (ms == INFINITE) {
        if (erste)
            l.ruhe_ohne_ende = true;
        return;
    }
    // The rest is kept as the time it ends, as the window timers keep
    // theirs: what the pass does after naming it (presenting its picture and
    // waiting for the display) comes out of the rest, not on top of it.
    const DWORD jetzt = timeGetTime();
    ms = std::min<DWORD>(ms, 0x7FFFFFFFu);
    if (erste || l.ruhe_ohne_ende || ms < bis_zum_ende(l.ruhe_bis, jetzt)) {
        l.ruhe_bis = jetzt + ms;
        l.ruhe_ohne_ende = false;
    }
}

int starte_anwendung(CWinApp& app) {
    // An idle handler that says nothing of its clocks has them checked every
    // few milliseconds; one that names its next due time is woken then, and
    // one that has nothing due, or wants no more passes, waits for input. A
    // window timer or a posted message wakes the loop in every case: the
    // rest never reaches past them.
    constexpr DWORD RUHE_IM_LEERLAUF_MS = 3;
    int code = 0;
    if (!anwendung_beginnt(app, &code))
        return code;
    LAUF& l = lauf();
    l.ruhe_genannt = false;
    while (anwendung_schritt(app, &code)) {
        const DWORD hoechstens = l.gleich_wieder  ? 0
                                 : !l.idle_aktiv  ? INFINITE
                                 : l.ruhe_genannt ? rest_der_ruhe(l)
                                                  : RUHE_IM_LEERLAUF_MS;
        l.gleich_wieder = false;
        l.ruhe_genannt = false;
        // The end of a track is a message the device posts on time.
        if (l.backend != nullptr)
            l.backend->ruhe(ruhezeit_bis_zur_naechsten_nachricht(std::min(hoechstens, cd_restzeit())));
    }
    return code;
}

void plattform_anlegen() {
    lauf();
    fenster_kern::z();
    fenster_kern::registrierte_tabellen();
    fenster_kern::mauszeiger_tabelle();
    gdi_kern::zustand();
    gdi_kern::vorrats_palette();
}

void plattform_zuruecksetzen() {
    fenster_zuruecksetzen();
    gdi_zuruecksetzen();
    klang_zuruecksetzen();
    LAUF& l = lauf();
    l.knoepfe = 0;
    l.idle_zaehler = 0;
    l.idle_aktiv = true;
    l.gleich_wieder = false;
    l.ruhe_genannt = false;
    l.beendet = false;
    l.code = 0;
}
