// The window object: creation and destruction, showing, placing and
// z-order, invalidation, and the dispatch of messages to its members.
#include "platform/fenster.h"

#include "platform/backend.h"
#include "platform/fenster_kern.h"
#include "platform/intern.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

using namespace fenster_kern;

namespace {

// Handles are never reused, not even across a reset of the platform, so a
// stale handle never reaches a newer window.
uintptr_t naechster_handle = 0x10000;

}  // namespace

// ---------------------------------------------------------------- CWnd

CWnd::CWnd() = default;

// Demangles the runtime type name into a readable one and falls back to the raw name if demangling
// fails.
std::string CWnd::klassen_name() const {
    const char* roh = typeid(*this).name();
    int status = 0;
    char* lesbar = abi::__cxa_demangle(roh, nullptr, nullptr, &status);
    std::string name = status == 0 && lesbar != nullptr ? lesbar : roh;
    // __cxa_demangle returns malloc'ed memory, so it goes back through free once the text is
    // copied; free also accepts the null of a failed call.
    std::free(lesbar);
    return name;
}

// A window still alive goes down with its object. The derived parts are already gone at this
// point, so a message that reaches the object from here on finds only CWnd's own handlers, not
// overrides.
CWnd::~CWnd() {
    if (die_app != nullptr && die_app->m_pMainWnd == this)
        die_app->m_pMainWnd = nullptr;
    FENSTER* f = finde(m_hWnd);
    // The handle may be stale, or the record may belong to no object or another one; then the
    // window is none of this object's business and only the handle is dropped.
    if (f == nullptr || f->objekt != this) {
        m_hWnd = nullptr;
        return;
    }
    if (f->wird_zerstoert) {
        // Deleted while its window is being destroyed: the destruction goes
        // on without the object.
        f->objekt = nullptr;
        m_hWnd = nullptr;
        return;
    }
    zerstoere(f);
    m_hWnd = nullptr;
}

// Builds the record, enters it in the table and the z-order, and only then sends WM_CREATE, so the
// handler meets a complete window. Fails if this object already has a live window.
BOOL CWnd::CreateEx(DWORD ex_stil, const char* klasse, const char* name, DWORD stil, int x, int y, int breite,
                    int hoehe, HWND eltern, UINT id) {
    if (finde(m_hWnd) != nullptr)
        return FALSE;
    FENSTER* pf = nullptr;
    // A null parent is allowed and gives an unowned top-level window; a parent that is unknown or
    // being destroyed makes the call fail.
    if (eltern != nullptr) {
        pf = finde(eltern);
        if (pf == nullptr || pf->wird_zerstoert)
            return FALSE;
    }
    auto neu = std::make_unique<FENSTER>();
    FENSTER* f = neu.get();
    HWND h = reinterpret_cast<HWND>(naechster_handle++);
    f->h = h;
    f->objekt = this;
    f->eltern = pf;
    // With WS_POPUP, or without WS_CHILD, pf is kept as the owner only and the rectangle counts in
    // screen coordinates.
    f->kind = pf != nullptr && (stil & WS_CHILD) != 0 && (stil & WS_POPUP) == 0;
    // The window stays hidden while WM_CREATE runs; WS_VISIBLE is put back at the end if the
    // creation succeeded.
    f->stil = stil & ~WS_VISIBLE;
    f->ex_stil = ex_stil;
    // Negative sizes become zero: x = 10 with a width of -5 gives left and right both 10.
    f->rect = RECT{x, y, x + std::max(breite, 0), y + std::max(hoehe, 0)};
    f->id = id;
    f->text = name != nullptr ? name : "";
    // The table takes ownership. f stays valid, because moving the unique_ptr does not move the
    // record.
    z().tabelle[h] = std::move(neu);
    if (f->kind) {
        // The lists run from bottom to top, so a new child starts above its siblings.
        pf->kinder.push_back(f);
    } else {
        // A window owned by a topmost window stays above it, so it is topmost too.
        FENSTER* wurzel = pf;
        // The owner given may itself be a child, and only top-level windows carry oben_fest. For a
        // button inside a topmost dialog the walk climbs from the button to the dialog and finds
        // the flag there.
        while (wurzel != nullptr && wurzel->kind)
            wurzel = wurzel->eltern;
        setze_oben_fest(f, (ex_stil & WS_EX_TOPMOST) != 0 || (wurzel != nullptr && wurzel->oben_fest));
        ordne_oben_ein(f, false);
    }
    // Set before WM_CREATE, so that OnCreate can already make child windows or set timers through
    // this object.
    m_hWnd = h;

    // Lives on the stack: the pointer in WM_CREATE is good only during that call. Its style still
    // includes WS_VISIBLE, unlike the record's.
    CREATESTRUCT cs{ex_stil, klasse, name, stil, x, y, breite, hoehe, eltern};
    // From here on only the handle is used: a handler may delete the object.
    LRESULT r = ::SendMessage(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs));
    // A result of -1 from OnCreate rejects the window. The handler may have destroyed it already,
    // hence the lookup before zerstoere.
    if (r == -1) {
        if (FENSTER* g = finde(h))
            zerstoere(g);
        return FALSE;
    }
    // A handler can also destroy the window and still return 0, so the old f must not be used any
    // more.
    FENSTER* g = finde(h);
    if (g == nullptr)
        return FALSE;
    if ((stil & WS_VISIBLE) != 0) {
        g->stil |= WS_VISIBLE;
        invalidiere_fenster(g, nullptr);
    }
    return TRUE;
}

// Turns the corners into position and size: {10, 20, 110, 70} becomes x 10, y 20, width 100,
// height 50. A parent object without a window passes a null handle and so counts as no parent.
BOOL CWnd::CreateEx(DWORD ex_stil, const char* klasse, const char* name, DWORD stil, const RECT& r, CWnd* eltern,
                    UINT id) {
    return CreateEx(ex_stil, klasse, name, stil, r.left, r.top, rect_breite(r), rect_hoehe(r),
                    eltern != nullptr ? eltern->m_hWnd : nullptr, id);
}

// Returns FALSE for a window already being destroyed, so a call from within its own destruction
// does not start a second one.
BOOL CWnd::DestroyWindow() {
    FENSTER* f = finde(m_hWnd);
    if (f == nullptr || f->wird_zerstoert)
        return FALSE;
    zerstoere(f);  // may delete this object
    return TRUE;
}

// Null also for a window that still exists but whose object has let go of it.
CWnd* CWnd::FromHandle(HWND h) {
    FENSTER* f = finde(h);
    return f != nullptr ? f->objekt : nullptr;
}

// For a top-level window this is the owner, since eltern serves both purposes.
CWnd* CWnd::GetParent() const {
    FENSTER* f = finde(m_hWnd);
    return f != nullptr && f->eltern != nullptr ? f->eltern->objekt : nullptr;
}

// Walks children from top to bottom, against the order of the list. With children {A, B, C},
// GW_CHILD gives C, GW_HWNDNEXT then gives B, then A, then null. Top-level windows have no next
// one here.
HWND GetWindow(HWND h, UINT befehl) {
    FENSTER* f = finde(h);
    if (f == nullptr)
        return nullptr;
    if (befehl == GW_CHILD)
        return f->kinder.empty() ? nullptr : f->kinder.back()->h;
    if (befehl != GW_HWNDNEXT || !f->kind || f->eltern == nullptr)
        return nullptr;
    const std::vector<FENSTER*>& geschwister = f->eltern->kinder;
    const auto it = std::find(geschwister.begin(), geschwister.end(), f);
    return it == geschwister.begin() || it == geschwister.end() ? nullptr : (*(it - 1))->h;
}

// Any command but SW_HIDE shows the window. The result is the window's own former WS_VISIBLE bit,
// whatever its parents' state.
BOOL CWnd::ShowWindow(int befehl) {
    FENSTER* f = finde(m_hWnd);
    if (f == nullptr)
        return FALSE;
    bool war = (f->stil & WS_VISIBLE) != 0;
    if (befehl == SW_HIDE) {
        if (war) {
            // Taken before the bit is cleared, because afterwards the window would no longer count
            // as visible and the area it uncovers would not be repainted.
            const LAGE l = lage(f);
            f->stil &= ~WS_VISIBLE;
            if (l.sichtbar)
                invalidiere_bildschirm(l.clip);
        }
    } else if (!war) {
        f->stil |= WS_VISIBLE;
        invalidiere_fenster(f, nullptr);
    }
    return war ? TRUE : FALSE;
}

// Stricter than the WS_VISIBLE bit in GetStyle: a shown child of a hidden parent is not visible.
BOOL CWnd::IsWindowVisible() const {
    FENSTER* f = finde(m_hWnd);
    return f != nullptr && lage(f).sichtbar ? TRUE : FALSE;
}

// Paints at once instead of waiting for the message loop, but only if something is invalid. A
// hidden window keeps its invalid state for later.
void CWnd::UpdateWindow() {
    FENSTER* f = finde(m_hWnd);
    if (f == nullptr || !f->ist_ungueltig || !IsWindowVisible())
        return;
    male_fenster(m_hWnd);
}

void CWnd::Invalidate(BOOL hintergrund) {
    InvalidateRect(nullptr, hintergrund);
}

// A null rectangle stands for the whole window. The background flag has no effect.
void CWnd::InvalidateRect(const RECT* r, BOOL) {
    if (FENSTER* f = finde(m_hWnd))
        invalidiere_fenster(f, r);
}

void CWnd::ValidateRect(const RECT* r) {
    if (FENSTER* f = finde(m_hWnd))
        validiere(f, r);
}

// The frame is taken off on both sides: a width of 100 with a frame of 3 leaves 94. A window
// narrower than its frame gives 0, not a negative size.
void CWnd::GetClientRect(RECT* r) const {
    FENSTER* f = finde(m_hWnd);
    if (f == nullptr) {
        *r = RECT{};
        return;
    }
    const int32_t b = rand_breite(f);
    *r = RECT{0, 0, std::max(0, rect_breite(f->rect) - 2 * b), std::max(0, rect_hoehe(f->rect) - 2 * b)};
}

// A child's stored rectangle is relative to its parent, so the position comes from lage instead.
// With the client corner at (103, 53) and a frame of 3, the window starts at (100, 50).
void CWnd::GetWindowRect(RECT* r) const {
    FENSTER* f = finde(m_hWnd);
    if (f == nullptr) {
        *r = RECT{};
        return;
    }
    // The window's rectangle includes its frame; u is the client's corner.
    const POINT u = lage(f).ursprung;
    const int32_t b = rand_breite(f);
    *r = RECT{u.x - b, u.y - b, u.x - b + rect_breite(f->rect), u.y - b + rect_hoehe(f->rect)};
}

// The point stays unchanged if the window has no drawing area to ask for.
void CWnd::ClientToScreen(POINT* p) const {
    POINT u;
    if (fenster_zeichenbereich(m_hWnd, &u, nullptr)) {
        p->x += u.x;
        p->y += u.y;
    }
}

void CWnd::ScreenToClient(POINT* p) const {
    POINT u;
    if (fenster_zeichenbereich(m_hWnd, &u, nullptr)) {
        p->x -= u.x;
        p->y -= u.y;
    }
}

// Keeps the place in the z-order. The repaint flag is ignored; SetWindowPos repaints whenever
// something changed.
BOOL CWnd::MoveWindow(int x, int y, int breite, int hoehe, BOOL) {
    return SetWindowPos(nullptr, x, y, breite, hoehe, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::SetWindowPos(HWND danach, int x, int y, int breite, int hoehe, UINT flags) {
    FENSTER* f = finde(m_hWnd);
    if (f == nullptr)
        return FALSE;
    // The old place is needed at the end, to repaint what the window uncovers.
    const LAGE alt = lage(f);
    RECT r = f->rect;
    // Moves the rectangle without changing its size: {10, 10, 60, 40} moved to (30, 10) becomes
    // {30, 10, 80, 40}. The new size must come after this, as it is measured from the new left and
    // top.
    if ((flags & SWP_NOMOVE) == 0)
        r = verschiebe(r, x - r.left, y - r.top);
    if ((flags & SWP_NOSIZE) == 0) {
        r.right = r.left + std::max(breite, 0);
        r.bottom = r.top + std::max(hoehe, 0);
    }
    bool geaendert = std::memcmp(&r, &f->rect, sizeof r) != 0;
    f->rect = r;
    if ((flags & SWP_NOZORDER) == 0) {
        auto& l = geschwister(f);
        // Kept as an index, since erasing and inserting invalidate iterators; it is compared with
        // the new index below.
        auto pos = std::find(l.begin(), l.end(), f) - l.begin();
        if (f->kind) {
            l.erase(l.begin() + pos);
            if (danach == HWND_BOTTOM) {
                l.insert(l.begin(), f);
            } else {
                // A sibling handle places the window just beneath that sibling.
                FENSTER* d = finde(danach);
                // Inserting before the sibling puts the window beneath it: C placed after B in {A,
                // B, C} gives {A, C, B}. HWND_TOP and handles that are no sibling lead to the end,
                // which is the top.
                auto it = d != nullptr ? std::find(l.begin(), l.end(), d) : l.end();
                l.insert(it, f);
            }
        } else if (danach == HWND_TOPMOST) {
            setze_oben_fest(f, true);
            ordne_oben_ein(f, false);
        } else if (danach == HWND_NOTOPMOST) {
            setze_oben_fest(f, false);
            ordne_oben_ein(f, false);
        } else if (danach == HWND_BOTTOM) {
            // Going to the bottom also takes away the topmost state.
            setze_oben_fest(f, false);
            ordne_oben_ein(f, true);
        } else if (danach == HWND_TOP) {
            ordne_oben_ein(f, false);
        } else if (FENSTER* d = finde(danach); d != nullptr && !d->kind && d != f) {
            // The window is taken out before d is sought, so the two must differ, as the condition
            // ensures.
            l.erase(l.begin() + pos);
            l.insert(std::find(l.begin(), l.end(), d), f);
        }
        geaendert = geaendert || (std::find(l.begin(), l.end(), f) - l.begin()) != pos;
    }
    // A call that changes neither rectangle nor order repaints nothing.
    if (geaendert) {
        if (alt.sichtbar)
            invalidiere_bildschirm(alt.clip);
        invalidiere_fenster(f, nullptr);
    }
    return TRUE;
}

// Only stores the text; a window that draws it must be invalidated by the caller.
void CWnd::SetWindowText(const char* text) {
    if (FENSTER* f = finde(m_hWnd))
        f->text = text != nullptr ? text : "";
}

// The pointer leads into the window's record: it is good only until the text is set again or the
// window is destroyed.
const char* CWnd::GetWindowText() const {
    FENSTER* f = finde(m_hWnd);
    return f != nullptr ? f->text.c_str() : "";
}

UINT CWnd::GetDlgCtrlID() const {
    FENSTER* f = finde(m_hWnd);
    return f != nullptr ? f->id : 0;
}

DWORD CWnd::GetStyle() const {
    FENSTER* f = finde(m_hWnd);
    return f != nullptr ? f->stil : 0;
}

// Goes through the handle, so an object without a window gets 0 and its WindowProc is not called.
LRESULT CWnd::SendMessage(UINT nachricht, WPARAM w, LPARAM l) {
    return ::SendMessage(m_hWnd, nachricht, w, l);
}

BOOL CWnd::PostMessage(UINT nachricht, WPARAM w, LPARAM l) {
    return ::PostMessage(m_hWnd, nachricht, w, l);
}

CWnd* CWnd::SetCapture() {
    return FromHandle(::SetCapture(m_hWnd));
}
CWnd* CWnd::SetFocus() {
    return FromHandle(::SetFocus(m_hWnd));
}
uintptr_t CWnd::SetTimer(uintptr_t id, UINT ms) {
    return ::SetTimer(m_hWnd, id, ms, nullptr);
}
BOOL CWnd::KillTimer(uintptr_t id) {
    return ::KillTimer(m_hWnd, id);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

// Tries the mouse and key tables first, then the single messages, then the user range. What is
// left over goes to DefWindowProc.
LRESULT CWnd::WindowProc(UINT nachricht, WPARAM w, LPARAM l) {
    // Mouse messages carry the buttons and the point; key messages the key,
    // the repeat count and the flags.
    static constexpr std::pair<UINT, void (CWnd::*)(UINT, POINT)> MAUS[] = {
        {WM_MOUSEMOVE, &CWnd::OnMouseMove},     {WM_LBUTTONDOWN, &CWnd::OnLButtonDown},
        {WM_LBUTTONUP, &CWnd::OnLButtonUp},     {WM_LBUTTONDBLCLK, &CWnd::OnLButtonDblClk},
        {WM_RBUTTONDOWN, &CWnd::OnRButtonDown}, {WM_RBUTTONUP, &CWnd::OnRButtonUp},
    };
    static constexpr std::pair<UINT, void (CWnd::*)(UINT, UINT, UINT)> TASTEN[] = {
        {WM_KEYDOWN, &CWnd::OnKeyDown},
        {WM_KEYUP, &CWnd::OnKeyUp},
        {WM_CHAR, &CWnd::OnChar},
    };
    for (const auto& [n, behandle] : MAUS)
        if (n == nachricht) {
            (this->*behandle)(static_cast<UINT>(w), POINT{GET_X_LPARAM(l), GET_Y_LPARAM(l)});
            return 0;
        }
    // The repeat count is the low word and the flags are the high word: l = 0x00010003 means count
    // 3 and flags 1.
    for (const auto& [n, behandle] : TASTEN)
        if (n == nachricht) {
            (this->*behandle)(static_cast<UINT>(w), LOWORD(static_cast<uintptr_t>(l)),
                              HIWORD(static_cast<uintptr_t>(l)));
            return 0;
        }
    switch (nachricht) {
    case WM_CREATE:
        // The result travels back through SendMessage to CreateEx, which takes -1 as a refusal.
        return OnCreate(reinterpret_cast<CREATESTRUCT*>(l));
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_NCDESTROY:
        PostNcDestroy();  // the last call: the object may delete itself here
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return OnEraseBkgnd(reinterpret_cast<HDC>(w));
    case WM_COMMAND:
        if (OnCommand(w, l))
            return 0;
        return DefWindowProc(nachricht, w, l);
    case WM_TIMER:
        OnTimer(w);
        return 0;
    case WM_SETFOCUS:
        // The handle in w is the window losing the focus, and may be null; the handler then gets a
        // null pointer.
        OnSetFocus(FromHandle(reinterpret_cast<HWND>(w)));
        return 0;
    case WM_KILLFOCUS:
        OnKillFocus(FromHandle(reinterpret_cast<HWND>(w)));
        return 0;
    default:
        break;
    }
    // Handlers see the offset from WM_USER: WM_USER + 5 arrives as 5.
    if (nachricht >= WM_USER && nachricht < 0x8000)
        return OnUserMessage(nachricht - WM_USER, w, l);
    return DefWindowProc(nachricht, w, l);
}

LRESULT CWnd::DefWindowProc(UINT nachricht, WPARAM w, LPARAM) {
    switch (nachricht) {
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits are masked off before the comparison, so SC_CLOSE + 2 still closes.
        // WM_CLOSE is sent rather than the window destroyed, so that OnClose can decide.
        if ((w & 0xFFF0) == SC_CLOSE)
            SendMessage(WM_CLOSE, 0, 0);
        return 0;
    case WM_PAINT:
        ValidateRect(nullptr);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SETCURSOR:
        // A window that does not choose its cursor shows the arrow.
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        return 0;
    default:
        return 0;
    }
}

int CWnd::OnCreate(CREATESTRUCT*) {
    return 0;
}
void CWnd::OnDestroy() {}
// An override keeps the window open by not calling DestroyWindow.
void CWnd::OnClose() {
    DestroyWindow();
}
void CWnd::OnPaint() {
    ValidateRect(nullptr);
}
BOOL CWnd::OnEraseBkgnd(HDC) {
    return TRUE;
}
// FALSE means not handled and lets WindowProc pass the command on to DefWindowProc.
BOOL CWnd::OnCommand(WPARAM, LPARAM) {
    return FALSE;
}
void CWnd::OnMouseMove(UINT, POINT) {}
void CWnd::OnLButtonDown(UINT, POINT) {}
void CWnd::OnLButtonUp(UINT, POINT) {}
void CWnd::OnLButtonDblClk(UINT, POINT) {}
void CWnd::OnRButtonDown(UINT, POINT) {}
void CWnd::OnRButtonUp(UINT, POINT) {}
void CWnd::OnKeyDown(UINT, UINT, UINT) {}
void CWnd::OnKeyUp(UINT, UINT, UINT) {}
void CWnd::OnChar(UINT, UINT, UINT) {}
void CWnd::OnTimer(uintptr_t) {}
void CWnd::OnSetFocus(CWnd*) {}
void CWnd::OnKillFocus(CWnd*) {}
// Adds WM_USER back, so DefWindowProc sees the original message number.
LRESULT CWnd::OnUserMessage(UINT n, WPARAM w, LPARAM l) {
    return DefWindowProc(WM_USER + n, w, l);
}
// Empty, so an object with an owner outlives its window; a class that manages its own lifetime can
// delete itself in an override.
void CWnd::PostNcDestroy() {}
