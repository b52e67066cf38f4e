// The application object, sending and posting messages, capture, focus,
// key state, window timers and the end of the process.
#include "platform/fenster.h"

#include "platform/backend.h"
#include "platform/fenster_kern.h"
#include "platform/intern.h"

#include <algorithm>
#include <utility>

using namespace fenster_kern;

// ---------------------------------------------------------------- CWinApp

CWinApp::CWinApp() {
    // The object built last becomes the application.
    die_app = this;
}

CWinApp::~CWinApp() {
    // A newer application object may have taken the place and must keep it.
    if (die_app == this)
        die_app = nullptr;
}

BOOL CWinApp::OnIdle(LONG) {
    return FALSE;
}

// Offers the message to its window, then to each parent or owner in turn, until one returns TRUE.
// For a field in a dialog owned by the main window the order is field, dialog, main window, and
// the main window is not asked twice.
BOOL CWinApp::PreTranslateMessage(MSG* msg) {
    // Held as a handle, not an object pointer, because a hook may delete the main window on the
    // way.
    HWND haupt = m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr;
    bool haupt_gesehen = false;
    HWND h = msg->hwnd;
    while (h != nullptr) {
        FENSTER* f = finde(h);
        // Leaves only the loop: if a hook destroyed the next window, the main window is still
        // asked below.
        if (f == nullptr)
            break;
        // The parent is taken first: the hook may destroy the window.
        HWND weiter = f->eltern != nullptr ? f->eltern->h : nullptr;
        if (h == haupt)
            haupt_gesehen = true;
        if (f->objekt != nullptr && f->objekt->PreTranslateMessage(msg))
            return TRUE;
        if (haupt_gesehen)
            return FALSE;
        h = weiter;
    }
    // The main window sees every message, even one of a window it does not own.
    if (CWnd* w = CWnd::FromHandle(haupt))
        return w->PreTranslateMessage(msg);
    return FALSE;
}

CWinApp* AfxGetApp() {
    return die_app;
}
CWnd* AfxGetMainWnd() {
    return die_app != nullptr ? die_app->m_pMainWnd : nullptr;
}

// ---------------------------------------------------------------- messages

LRESULT SendMessage(HWND h, UINT nachricht, WPARAM w, LPARAM l) {
    // Calls the handler directly and returns its result. A missing window or one without an object
    // gives 0. The handler may destroy the window, so f must not be touched after the call.
    FENSTER* f = finde(h);
    if (f == nullptr || f->objekt == nullptr)
        return 0;
    return f->objekt->WindowProc(nachricht, w, l);
}

// Only queues the message, stamped with the current time and pointer position. A null or dead
// handle is refused.
BOOL PostMessage(HWND h, UINT nachricht, WPARAM w, LPARAM l) {
    if (finde(h) == nullptr)
        return FALSE;
    EINTRAG e;
    e.m = MSG{h, nachricht, w, l, jetzt(), z().maus};
    z().schlange.push_back(e);
    return TRUE;
}

BOOL PeekMessage(MSG* msg, HWND h, UINT filter_von, UINT filter_bis, UINT entfernen) {
    // Fetches waiting input first, so that this very call can already find it.
    uebernimm_eingaben();
    return hole(msg, h, filter_von, filter_bis, (entfernen & PM_REMOVE) != 0, false) ? TRUE : FALSE;
}

BOOL IsWindow(HWND h) {
    return finde(h) != nullptr ? TRUE : FALSE;
}

// ---------------------------------------------------------------- capture, focus, keys

HWND SetCapture(HWND h) {
    if (finde(h) == nullptr)
        return nullptr;
    HWND alt = z().capture;
    // Set before the old window is told, so GetCapture inside its handler gives the new one.
    z().capture = h;
    if (alt != nullptr && alt != h)
        ::SendMessage(alt, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(h));
    return alt;
}

BOOL ReleaseCapture() {
    HWND alt = z().capture;
    // Cleared before the message, so a handler that releases again finds no capture and sends
    // nothing more.
    z().capture = nullptr;
    if (alt != nullptr)
        ::SendMessage(alt, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() {
    // A destroyed window may still be noted here; it counts as no capture.
    return finde(z().capture) != nullptr ? z().capture : nullptr;
}

// A null handle takes the focus away from all windows; an unknown one changes nothing.
HWND SetFocus(HWND h) {
    if (h != nullptr && finde(h) == nullptr)
        return nullptr;
    HWND alt = finde(z().fokus) != nullptr ? z().fokus : nullptr;
    if (alt == h)
        return alt;
    z().fokus = h;
    if (alt != nullptr)
        ::SendMessage(alt, WM_KILLFOCUS, reinterpret_cast<WPARAM>(h), 0);
    // The handler of WM_KILLFOCUS may have moved the focus on. If A loses it to B but gives it to
    // C in its handler, B gets no WM_SETFOCUS.
    if (h != nullptr && z().fokus == h)
        ::SendMessage(h, WM_SETFOCUS, reinterpret_cast<WPARAM>(alt), 0);
    return alt;
}

HWND GetFocus() {
    return finde(z().fokus) != nullptr ? z().fokus : nullptr;
}

int16_t GetKeyState(int taste) {
    // The buttons and modifiers come from the state of the message taken
    // last, every other key from the key table.
    static constexpr std::pair<UINT, uint8_t> AUS_DEM_ZUSTAND[] = {
        {VK_LBUTTON, EINGABE_LINKS}, {VK_RBUTTON, EINGABE_RECHTS}, {VK_SHIFT, EINGABE_UMSCHALT},
        {VK_CONTROL, EINGABE_STRG},  {VK_MENU, EINGABE_ALT},
    };
    // The range check keeps the access inside the 256 entries.
    bool unten = taste >= 0 && taste < 256 && z().tasten[taste] != 0;
    for (const auto& [vk, bit] : AUS_DEM_ZUSTAND)
        if (taste == static_cast<int>(vk))
            unten = (z().zustand & bit) != 0;
    // -128 is 0xFF80 in 16 bits, so both a test for a negative value and one of the top bit see
    // the key as down. The low bit stays 0.
    return unten ? int16_t{-128} : int16_t{0};
}

BOOL GetCursorPos(POINT* p) {
    *p = z().maus;
    return TRUE;
}

// ---------------------------------------------------------------- timers

uintptr_t SetTimer(HWND h, uintptr_t id, UINT ms, void*) {
    if (finde(h) == nullptr)
        return 0;
    // Shorter periods, 0 included, are raised to the minimum.
    ms = std::max(ms, TIMER_KLEINSTE_PERIODE);
    DWORD faellig = jetzt() + ms;
    // Window and id together name a timer. Setting it again replaces the period and starts it
    // afresh, with no second entry.
    for (ZEITGEBER& t : z().zeitgeber) {
        if (t.h == h && t.id == id) {
            t.ms = ms;
            t.faellig = faellig;
            return id;
        }
    }
    z().zeitgeber.push_back(ZEITGEBER{h, id, ms, faellig, 0});
    return id;
}

BOOL KillTimer(HWND h, uintptr_t id) {
    auto& zg = z().zeitgeber;
    auto it = std::find_if(zg.begin(), zg.end(), [&](const ZEITGEBER& t) { return t.h == h && t.id == id; });
    // FALSE tells the caller that no such timer was running.
    if (it == zg.end())
        return FALSE;
    zg.erase(it);
    return TRUE;
}

[[noreturn]] void ExitProcess(UINT code) {
    // Ends by exception, so the stack unwinds and destructors run on the way to whoever catches
    // it. A call from a noexcept function would terminate the program instead.
    throw ProzessEnde(static_cast<int>(code));
}
