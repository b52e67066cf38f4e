// Windows, messages and the application object: the window table with its
// z-order and paint model, the message queue, capture, focus, key state,
// timers, accelerator tables and cursors.
#include "platform/fenster.h"

#include "platform/backend.h"
#include "platform/intern.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct TASTEN_TABELLE {
    std::vector<ACCEL> eintraege;
};

struct CURSOR_KERN {
    int ressource = 0;
    int hot_x = 0;
    int hot_y = 0;
    std::vector<uint8_t> pixel;  // 32 x 32, empty for a standard cursor
};

namespace {

// One window. Child windows (WS_CHILD without WS_POPUP, with a parent) keep
// their rectangle in the parent's client coordinates and live in the
// parent's child list; every other window is top-level: screen
// coordinates, in the one top-level list, owned by its parent if it has one.
struct FENSTER {
    HWND h = nullptr;
    CWnd* objekt = nullptr;        // null once the object let go of it
    FENSTER* eltern = nullptr;     // parent of a child, owner of a top-level window
    bool kind = false;
    bool oben_fest = false;        // topmost (top-level windows only)
    std::vector<FENSTER*> kinder;  // child windows, bottom to top
    DWORD stil = 0;
    DWORD ex_stil = 0;
    RECT rect;
    UINT id = 0;
    std::string text;
    RECT ungueltig;                // bounding rectangle, client coordinates
    bool ist_ungueltig = false;
    uint32_t invalidierungen = 0;  // counts every invalidation
    uint32_t gemalt_durchgang = 0;
    bool wird_zerstoert = false;
};

struct EINTRAG {
    MSG m;
    bool eingabe = false;
    uint8_t zustand = 0;  // buttons and modifiers at the moment of the input
};

struct ZEITGEBER {
    HWND h = nullptr;
    uintptr_t id = 0;
    UINT ms = 0;
    DWORD faellig = 0;
    uint32_t durchgang = 0;
};

struct ZUSTAND {
    std::unordered_map<HWND, std::unique_ptr<FENSTER>> tabelle;
    std::vector<FENSTER*> oberste;  // top-level windows, bottom to top
    std::deque<EINTRAG> schlange;
    std::vector<ZEITGEBER> zeitgeber;
    uint32_t durchgang = 1;
    HWND capture = nullptr;
    HWND fokus = nullptr;
    uint8_t zustand = 0;
    uint8_t tasten[256] = {};
    POINT maus;
    bool quit = false;
    std::vector<std::unique_ptr<TASTEN_TABELLE>> tabellen;
    HCURSOR cursor = nullptr;
    bool cursor_geklemmt = false;
    RECT cursor_klemme;
    int cursor_zaehler = 0;
};

ZUSTAND& z() {
    static ZUSTAND zustand;
    return zustand;
}

// Handles are never reused, not even across a reset of the platform, so a
// stale handle never reaches a newer window.
uintptr_t naechster_handle = 0x10000;

// Resource tables registered by the program; they outlive a reset.
std::map<int, std::vector<ACCEL>>& registrierte_tabellen() {
    static std::map<int, std::vector<ACCEL>> t;
    return t;
}
std::map<int, std::unique_ptr<CURSOR_KERN>>& mauszeiger_tabelle() {
    static std::map<int, std::unique_ptr<CURSOR_KERN>> t;
    return t;
}

CWinApp* die_app = nullptr;

FENSTER* finde(HWND h) {
    if (h == nullptr)
        return nullptr;
    auto it = z().tabelle.find(h);
    return it == z().tabelle.end() ? nullptr : it->second.get();
}

DWORD jetzt() {
    BACKEND* b = hole_backend();
    return b != nullptr ? b->zeit() : 0;
}

bool leer(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT schnitt(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (leer(r))
        return RECT{};
    return r;
}

RECT verschiebe(const RECT& r, LONG dx, LONG dy) {
    return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

RECT bildschirm_rect() {
    int b = GetSystemMetrics(SM_CXSCREEN);
    int h = GetSystemMetrics(SM_CYSCREEN);
    if (b <= 0 || h <= 0)
        return RECT{INT_MIN / 4, INT_MIN / 4, INT_MAX / 4, INT_MAX / 4};
    return RECT{0, 0, b, h};
}

// Where the client area lies on the screen and the part of the screen the
// window covers; answers whether it and every parent are visible.
// A window with a border keeps a one-pixel frame around its client area.
int32_t rand_breite(const FENSTER* f) { return (f->stil & WS_BORDER) != 0 ? 1 : 0; }

bool lage(const FENSTER* f, POINT* ursprung, RECT* clip) {
    bool sichtbar = (f->stil & WS_VISIBLE) != 0;
    const int32_t b = rand_breite(f);
    const RECT innen{f->rect.left + b, f->rect.top + b, f->rect.right - b, f->rect.bottom - b};
    if (f->kind && f->eltern != nullptr) {
        POINT pu;
        RECT pc;
        bool es = lage(f->eltern, &pu, &pc);
        *ursprung = POINT{pu.x + innen.left, pu.y + innen.top};
        *clip = schnitt(verschiebe(innen, pu.x, pu.y), pc);
        return sichtbar && es;
    }
    *ursprung = POINT{innen.left, innen.top};
    *clip = schnitt(innen, bildschirm_rect());
    return sichtbar;
}

void vereinige(FENSTER* f, const RECT& r) {
    if (leer(r))
        return;
    ++f->invalidierungen;
    if (!f->ist_ungueltig) {
        f->ungueltig = r;
        f->ist_ungueltig = true;
        return;
    }
    RECT& u = f->ungueltig;
    u = RECT{std::min(u.left, r.left), std::min(u.top, r.top), std::max(u.right, r.right),
             std::max(u.bottom, r.bottom)};
}

// Paint order: top-level windows from the bottom up, each before its
// children, children from the bottom up. A window painted later lies above.
template <class F>
bool besuche(FENSTER* f, F& fn) {
    if (fn(f))
        return true;
    for (FENSTER* k : f->kinder)
        if (besuche(k, fn))
            return true;
    return false;
}
template <class F>
void in_malreihenfolge(F fn) {
    for (FENSTER* f : z().oberste)
        if (besuche(f, fn))
            return;
}

// Marks the part of a screen rectangle that a visible window covers.
void markiere_bereich(FENSTER* g, const RECT& s) {
    POINT u;
    RECT c;
    if (!lage(g, &u, &c))
        return;
    RECT t = schnitt(s, c);
    if (!leer(t))
        vereinige(g, verschiebe(t, -u.x, -u.y));
}

// Every window draws straight into the one screen buffer, so whatever lies
// above a repainted area must paint again after it.
void invalidiere_bildschirm(const RECT& s) {
    if (leer(s))
        return;
    in_malreihenfolge([&](FENSTER* g) {
        markiere_bereich(g, s);
        return false;
    });
}

void invalidiere_fenster(FENSTER* f, const RECT* r) {
    const int32_t b = rand_breite(f);
    RECT client{0, 0, std::max(0, rect_breite(f->rect) - 2 * b), std::max(0, rect_hoehe(f->rect) - 2 * b)};
    RECT t = r != nullptr ? schnitt(*r, client) : client;
    if (leer(t))
        return;
    vereinige(f, t);
    POINT u;
    RECT c;
    if (!lage(f, &u, &c))
        return;
    RECT s = schnitt(verschiebe(t, u.x, u.y), c);
    if (leer(s))
        return;
    bool darueber = false;
    in_malreihenfolge([&](FENSTER* g) {
        if (g == f)
            darueber = true;
        else if (darueber)
            markiere_bereich(g, s);
        return false;
    });
}

void validiere(FENSTER* f, const RECT* r) {
    if (!f->ist_ungueltig)
        return;
    if (r == nullptr) {
        f->ist_ungueltig = false;
        return;
    }
    RECT& u = f->ungueltig;
    // The region is one rectangle: it shrinks only by a band that spans it.
    if (r->left <= u.left && r->right >= u.right) {
        if (r->top <= u.top && r->bottom >= u.bottom) {
            f->ist_ungueltig = false;
            return;
        }
        if (r->top <= u.top && r->bottom > u.top)
            u.top = r->bottom;
        else if (r->bottom >= u.bottom && r->top < u.bottom)
            u.bottom = r->top;
    } else if (r->top <= u.top && r->bottom >= u.bottom) {
        if (r->left <= u.left && r->right > u.left)
            u.left = r->right;
        else if (r->right >= u.right && r->left < u.right)
            u.right = r->left;
    }
    if (leer(u))
        f->ist_ungueltig = false;
}

std::vector<FENSTER*>& geschwister(FENSTER* f) {
    return f->kind ? f->eltern->kinder : z().oberste;
}

void entferne_aus_liste(FENSTER* f) {
    auto& l = geschwister(f);
    l.erase(std::remove(l.begin(), l.end(), f), l.end());
}

// Places a top-level window at the top of its class (topmost windows above
// the others), or at the very bottom.
void ordne_oben_ein(FENSTER* f, bool ganz_unten) {
    auto& l = z().oberste;
    l.erase(std::remove(l.begin(), l.end(), f), l.end());
    if (ganz_unten) {
        l.insert(l.begin(), f);
        return;
    }
    if (f->oben_fest) {
        l.push_back(f);
        return;
    }
    auto erstes_festes = std::find_if(l.begin(), l.end(), [](FENSTER* g) { return g->oben_fest; });
    l.insert(erstes_festes, f);
}

void setze_oben_fest(FENSTER* f, bool fest) {
    f->oben_fest = fest;
    if (fest)
        f->ex_stil |= WS_EX_TOPMOST;
    else
        f->ex_stil &= ~WS_EX_TOPMOST;
}

void zerstoere(FENSTER* f) {
    if (f->wird_zerstoert)
        return;
    f->wird_zerstoert = true;
    HWND h = f->h;
    POINT u;
    RECT c;
    bool war_sichtbar = lage(f, &u, &c);

    // Children and owned windows go first; any handler may destroy others,
    // so each is looked up again by its handle.
    std::vector<HWND> abhaengige;
    for (FENSTER* k : f->kinder)
        abhaengige.push_back(k->h);
    for (FENSTER* o : z().oberste)
        if (o->eltern == f)
            abhaengige.push_back(o->h);
    for (HWND k : abhaengige)
        if (FENSTER* kf = finde(k))
            zerstoere(kf);

    if (z().capture == h)
        z().capture = nullptr;
    if (z().fokus == h)
        z().fokus = nullptr;
    auto& zg = z().zeitgeber;
    zg.erase(std::remove_if(zg.begin(), zg.end(), [h](const ZEITGEBER& t) { return t.h == h; }), zg.end());

    if (f->objekt != nullptr)
        f->objekt->WindowProc(WM_DESTROY, 0, 0);

    // The record is looked up again: nothing above may free it, but the
    // object may have let go of it in the meantime.
    f = finde(h);
    if (f == nullptr)
        return;
    entferne_aus_liste(f);
    for (FENSTER* o : z().oberste)
        if (o->eltern == f)
            o->eltern = nullptr;
    CWnd* objekt = f->objekt;
    if (objekt != nullptr) {
        objekt->m_hWnd = nullptr;
        // The loop ends once the main window is gone.
        if (die_app != nullptr && die_app->m_pMainWnd == objekt) {
            die_app->m_pMainWnd = nullptr;
            z().quit = true;
        }
    }
    z().tabelle.erase(h);
    if (war_sichtbar)
        invalidiere_bildschirm(c);
    if (objekt != nullptr)
        objekt->WindowProc(WM_NCDESTROY, 0, 0);
}

bool im_filter(UINT n, UINT von, UINT bis) {
    return (von == 0 && bis == 0) || (n >= von && n <= bis);
}

void uebernimm_zustand(const EINTRAG& e) {
    z().zustand = e.zustand;
    if (e.m.message == WM_KEYDOWN)
        z().tasten[e.m.wParam & 0xFF] = 1;
    else if (e.m.message == WM_KEYUP)
        z().tasten[e.m.wParam & 0xFF] = 0;
}

FENSTER* erstes_zu_malendes(HWND h, bool nur_neue) {
    FENSTER* gefunden = nullptr;
    in_malreihenfolge([&](FENSTER* g) {
        if (!g->ist_ungueltig || (h != nullptr && g->h != h))
            return false;
        if (nur_neue && g->gemalt_durchgang == z().durchgang)
            return false;
        POINT u;
        RECT c;
        if (!lage(g, &u, &c))
            return false;
        gefunden = g;
        return true;
    });
    return gefunden;
}

bool hole(MSG* msg, HWND h, UINT von, UINT bis, bool entfernen, bool fuer_schleife) {
    auto& s = z().schlange;
    for (auto it = s.begin(); it != s.end(); ++it) {
        if ((h != nullptr && it->m.hwnd != h) || !im_filter(it->m.message, von, bis))
            continue;
        *msg = it->m;
        if (entfernen) {
            if (it->eingabe)
                uebernimm_zustand(*it);
            s.erase(it);
        }
        return true;
    }
    DWORD t = jetzt();
    if (z().quit && h == nullptr && im_filter(WM_QUIT, von, bis)) {
        *msg = MSG{nullptr, WM_QUIT, 0, 0, t, z().maus};
        if (entfernen)
            z().quit = false;
        return true;
    }
    if (im_filter(WM_PAINT, von, bis)) {
        // The loop paints each window once per pass, so a handler that keeps
        // invalidating itself cannot hold the loop.
        if (FENSTER* f = erstes_zu_malendes(h, fuer_schleife)) {
            *msg = MSG{f->h, WM_PAINT, 0, 0, t, z().maus};
            if (entfernen && fuer_schleife)
                f->gemalt_durchgang = z().durchgang;
            return true;
        }
    }
    if (im_filter(WM_TIMER, von, bis)) {
        for (ZEITGEBER& zg : z().zeitgeber) {
            if ((h != nullptr && zg.h != h) || zg.durchgang == z().durchgang)
                continue;
            if (static_cast<DWORD>(t - zg.faellig) >= 0x80000000u)
                continue;  // not due yet
            *msg = MSG{zg.h, WM_TIMER, zg.id, 0, t, z().maus};
            if (entfernen) {
                zg.faellig = t + std::max<UINT>(zg.ms, 1);
                zg.durchgang = z().durchgang;
            }
            return true;
        }
    }
    return false;
}

constexpr WPARAM befehl_wparam(WORD cmd) { return static_cast<WPARAM>(cmd) | (WPARAM{1} << 16); }

CURSOR_KERN* standard_cursor(int id) {
    auto& t = mauszeiger_tabelle();
    auto it = t.find(id);
    if (it != t.end())
        return it->second.get();
    auto c = std::make_unique<CURSOR_KERN>();
    c->ressource = id;
    CURSOR_KERN* p = c.get();
    t[id] = std::move(c);
    return p;
}

}  // namespace

// ---------------------------------------------------------------- internal interface

bool fenster_zeichenbereich(HWND h, POINT* ursprung, RECT* clip) {
    FENSTER* f = finde(h);
    if (f == nullptr)
        return false;
    POINT u;
    RECT c;
    bool sichtbar = lage(f, &u, &c);
    if (ursprung != nullptr)
        *ursprung = u;
    if (clip != nullptr)
        *clip = sichtbar ? c : RECT{};
    return true;
}

int fenster_verdeckungen(HWND h, RECT* aus, int max) {
    FENSTER* f = finde(h);
    if (f == nullptr)
        return 0;
    while (f->kind && f->eltern != nullptr)
        f = f->eltern;
    const auto& l = z().oberste;
    auto it = std::find(l.begin(), l.end(), f);
    if (it == l.end())
        return 0;
    int n = 0;
    for (++it; it != l.end() && n < max; ++it) {
        POINT u;
        RECT c;
        if (lage(*it, &u, &c) && !leer(c))
            aus[n++] = c;
    }
    return n;
}

bool fenster_ungueltiger_bereich(HWND h, RECT* r) {
    FENSTER* f = finde(h);
    if (f == nullptr || !f->ist_ungueltig)
        return false;
    if (r != nullptr)
        *r = f->ungueltig;
    return true;
}

void male_fenster(HWND h) {
    FENSTER* f = finde(h);
    if (f == nullptr)
        return;
    uint32_t stand = f->invalidierungen;
    ::SendMessage(h, WM_PAINT, 0, 0);
    // A handler that painted without validating is taken as done; what it
    // invalidated while painting stays for the next pass.
    f = finde(h);
    if (f != nullptr && f->invalidierungen == stand)
        f->ist_ungueltig = false;
}

HWND fenster_an_punkt(int x, int y) {
    // The last window in paint order that covers the point lies on top.
    HWND treffer = nullptr;
    in_malreihenfolge([&](FENSTER* g) {
        POINT u;
        RECT c;
        if (lage(g, &u, &c) && rect_enthaelt(c, x, y))
            treffer = g->h;
        return false;
    });
    return treffer;
}

void reihe_eingabe_ein(HWND h, UINT nachricht, WPARAM w, LPARAM l, POINT bildschirm, uint8_t zustand) {
    auto& s = z().schlange;
    // Moves that pile up while the program is busy melt into the newest one.
    if (nachricht == WM_MOUSEMOVE && !s.empty()) {
        EINTRAG& letzter = s.back();
        if (letzter.eingabe && letzter.m.message == WM_MOUSEMOVE && letzter.m.hwnd == h &&
            letzter.m.wParam == w && letzter.zustand == zustand) {
            letzter.m.lParam = l;
            letzter.m.pt = bildschirm;
            letzter.m.time = jetzt();
            return;
        }
    }
    EINTRAG e;
    e.m = MSG{h, nachricht, w, l, jetzt(), bildschirm};
    e.eingabe = true;
    e.zustand = zustand;
    s.push_back(e);
}

void setze_mausposition(POINT p) { z().maus = p; }

bool nimm_nachricht(MSG* m) { return hole(m, nullptr, 0, 0, true, true); }

void beginne_durchgang() { ++z().durchgang; }

void fenster_zuruecksetzen() {
    ZUSTAND& s = z();
    for (auto& [h, f] : s.tabelle)
        if (f->objekt != nullptr)
            f->objekt->m_hWnd = nullptr;
    s.tabelle.clear();
    s.oberste.clear();
    s.schlange.clear();
    s.zeitgeber.clear();
    s.capture = nullptr;
    s.fokus = nullptr;
    s.zustand = 0;
    std::fill(std::begin(s.tasten), std::end(s.tasten), uint8_t{0});
    s.maus = POINT{};
    s.quit = false;
    s.tabellen.clear();
    s.cursor = nullptr;
    s.cursor_geklemmt = false;
    s.cursor_zaehler = 0;
}

bool hole_mauszeiger_bild(int ressource, int* hot_x, int* hot_y, const uint8_t** pixel32x32) {
    auto& t = mauszeiger_tabelle();
    auto it = t.find(ressource);
    if (it == t.end() || it->second->pixel.empty())
        return false;
    *hot_x = it->second->hot_x;
    *hot_y = it->second->hot_y;
    *pixel32x32 = it->second->pixel.data();
    return true;
}

bool hole_cursor_klemme(RECT* r) {
    if (z().cursor_geklemmt && r != nullptr)
        *r = z().cursor_klemme;
    return z().cursor_geklemmt;
}

// ---------------------------------------------------------------- CWnd

CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (die_app != nullptr && die_app->m_pMainWnd == this)
        die_app->m_pMainWnd = nullptr;
    FENSTER* f = finde(m_hWnd);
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

BOOL CWnd::CreateEx(DWORD ex_stil, const char* klasse, const char* name, DWORD stil, int x, int y,
                    int breite, int hoehe, HWND eltern, UINT id) {
    if (finde(m_hWnd) != nullptr)
        return FALSE;
    FENSTER* pf = nullptr;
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
    f->kind = pf != nullptr && (stil & WS_CHILD) != 0 && (stil & WS_POPUP) == 0;
    f->stil = stil & ~WS_VISIBLE;
    f->ex_stil = ex_stil;
    f->rect = RECT{x, y, x + std::max(breite, 0), y + std::max(hoehe, 0)};
    f->id = id;
    f->text = name != nullptr ? name : "";
    z().tabelle[h] = std::move(neu);
    if (f->kind) {
        pf->kinder.push_back(f);
    } else {
        // A window owned by a topmost window stays above it, so it is topmost too.
        FENSTER* wurzel = pf;
        while (wurzel != nullptr && wurzel->kind)
            wurzel = wurzel->eltern;
        setze_oben_fest(f, (ex_stil & WS_EX_TOPMOST) != 0 || (wurzel != nullptr && wurzel->oben_fest));
        ordne_oben_ein(f, false);
    }
    m_hWnd = h;

    CREATESTRUCT cs;
    cs.dwExStyle = ex_stil;
    cs.lpszClass = klasse;
    cs.lpszName = name;
    cs.style = stil;
    cs.x = x;
    cs.y = y;
    cs.cx = breite;
    cs.cy = hoehe;
    cs.hwndParent = eltern;
    // From here on only the handle is used: a handler may delete the object.
    LRESULT r = ::SendMessage(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs));
    if (r == -1) {
        if (FENSTER* g = finde(h))
            zerstoere(g);
        return FALSE;
    }
    FENSTER* g = finde(h);
    if (g == nullptr)
        return FALSE;
    if ((stil & WS_VISIBLE) != 0) {
        g->stil |= WS_VISIBLE;
        invalidiere_fenster(g, nullptr);
    }
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD ex_stil, const char* klasse, const char* name, DWORD stil, const RECT& r,
                    CWnd* eltern, UINT id) {
    return CreateEx(ex_stil, klasse, name, stil, r.left, r.top, rect_breite(r), rect_hoehe(r),
                    eltern != nullptr ? eltern->m_hWnd : nullptr, id);
}

BOOL CWnd::DestroyWindow() {
    FENSTER* f = finde(m_hWnd);
    if (f == nullptr || f->wird_zerstoert)
        return FALSE;
    zerstoere(f);  // may delete this object
    return TRUE;
}

CWnd* CWnd::FromHandle(HWND h) {
    FENSTER* f = finde(h);
    return f != nullptr ? f->objekt : nullptr;
}

CWnd* CWnd::GetParent() const {
    FENSTER* f = finde(m_hWnd);
    return f != nullptr && f->eltern != nullptr ? f->eltern->objekt : nullptr;
}

BOOL CWnd::ShowWindow(int befehl) {
    FENSTER* f = finde(m_hWnd);
    if (f == nullptr)
        return FALSE;
    bool war = (f->stil & WS_VISIBLE) != 0;
    if (befehl == SW_HIDE) {
        if (war) {
            POINT u;
            RECT c;
            bool sichtbar = lage(f, &u, &c);
            f->stil &= ~WS_VISIBLE;
            if (sichtbar)
                invalidiere_bildschirm(c);
        }
    } else if (!war) {
        f->stil |= WS_VISIBLE;
        invalidiere_fenster(f, nullptr);
    }
    return war ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const {
    FENSTER* f = finde(m_hWnd);
    POINT u;
    RECT c;
    return f != nullptr && lage(f, &u, &c) ? TRUE : FALSE;
}

void CWnd::UpdateWindow() {
    FENSTER* f = finde(m_hWnd);
    if (f == nullptr || !f->ist_ungueltig || !IsWindowVisible())
        return;
    male_fenster(m_hWnd);
}

void CWnd::Invalidate(BOOL hintergrund) { InvalidateRect(nullptr, hintergrund); }

void CWnd::InvalidateRect(const RECT* r, BOOL) {
    if (FENSTER* f = finde(m_hWnd))
        invalidiere_fenster(f, r);
}

void CWnd::ValidateRect(const RECT* r) {
    if (FENSTER* f = finde(m_hWnd))
        validiere(f, r);
}

void CWnd::GetClientRect(RECT* r) const {
    FENSTER* f = finde(m_hWnd);
    if (f == nullptr) {
        *r = RECT{};
        return;
    }
    const int32_t b = rand_breite(f);
    *r = RECT{0, 0, std::max(0, rect_breite(f->rect) - 2 * b), std::max(0, rect_hoehe(f->rect) - 2 * b)};
}

void CWnd::GetWindowRect(RECT* r) const {
    FENSTER* f = finde(m_hWnd);
    if (f == nullptr) {
        *r = RECT{};
        return;
    }
    POINT u;
    RECT c;
    lage(f, &u, &c);
    // The window's rectangle includes its frame; u is the client's corner.
    const int32_t b = rand_breite(f);
    *r = RECT{u.x - b, u.y - b, u.x - b + rect_breite(f->rect), u.y - b + rect_hoehe(f->rect)};
}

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

BOOL CWnd::MoveWindow(int x, int y, int breite, int hoehe, BOOL) {
    return SetWindowPos(nullptr, x, y, breite, hoehe, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::SetWindowPos(HWND danach, int x, int y, int breite, int hoehe, UINT flags) {
    FENSTER* f = finde(m_hWnd);
    if (f == nullptr)
        return FALSE;
    POINT u;
    RECT alt;
    bool war_sichtbar = lage(f, &u, &alt);
    RECT r = f->rect;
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
        auto pos = std::find(l.begin(), l.end(), f) - l.begin();
        if (f->kind) {
            l.erase(l.begin() + pos);
            if (danach == HWND_BOTTOM) {
                l.insert(l.begin(), f);
            } else {
                // A sibling handle places the window just beneath that sibling.
                FENSTER* d = finde(danach);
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
            setze_oben_fest(f, false);
            ordne_oben_ein(f, true);
        } else if (danach == HWND_TOP) {
            ordne_oben_ein(f, false);
        } else if (FENSTER* d = finde(danach); d != nullptr && !d->kind && d != f) {
            l.erase(l.begin() + pos);
            l.insert(std::find(l.begin(), l.end(), d), f);
        }
        geaendert = geaendert || (std::find(l.begin(), l.end(), f) - l.begin()) != pos;
    }
    if (geaendert) {
        if (war_sichtbar)
            invalidiere_bildschirm(alt);
        invalidiere_fenster(f, nullptr);
    }
    return TRUE;
}

void CWnd::SetWindowText(const char* text) {
    if (FENSTER* f = finde(m_hWnd))
        f->text = text != nullptr ? text : "";
}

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

LRESULT CWnd::SendMessage(UINT nachricht, WPARAM w, LPARAM l) {
    return ::SendMessage(m_hWnd, nachricht, w, l);
}

BOOL CWnd::PostMessage(UINT nachricht, WPARAM w, LPARAM l) {
    return ::PostMessage(m_hWnd, nachricht, w, l);
}

CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
uintptr_t CWnd::SetTimer(uintptr_t id, UINT ms) { return ::SetTimer(m_hWnd, id, ms, nullptr); }
BOOL CWnd::KillTimer(uintptr_t id) { return ::KillTimer(m_hWnd, id); }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::WindowProc(UINT nachricht, WPARAM w, LPARAM l) {
    POINT p{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
    UINT flags = static_cast<UINT>(w);
    switch (nachricht) {
    case WM_CREATE:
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
    case WM_MOUSEMOVE:
        OnMouseMove(flags, p);
        return 0;
    case WM_LBUTTONDOWN:
        OnLButtonDown(flags, p);
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp(flags, p);
        return 0;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(flags, p);
        return 0;
    case WM_RBUTTONDOWN:
        OnRButtonDown(flags, p);
        return 0;
    case WM_RBUTTONUP:
        OnRButtonUp(flags, p);
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(w), LOWORD(static_cast<uintptr_t>(l)), HIWORD(static_cast<uintptr_t>(l)));
        return 0;
    case WM_KEYUP:
        OnKeyUp(static_cast<UINT>(w), LOWORD(static_cast<uintptr_t>(l)), HIWORD(static_cast<uintptr_t>(l)));
        return 0;
    case WM_CHAR:
        OnChar(static_cast<UINT>(w), LOWORD(static_cast<uintptr_t>(l)), HIWORD(static_cast<uintptr_t>(l)));
        return 0;
    case WM_TIMER:
        OnTimer(w);
        return 0;
    case WM_SETFOCUS:
        OnSetFocus(FromHandle(reinterpret_cast<HWND>(w)));
        return 0;
    case WM_KILLFOCUS:
        OnKillFocus(FromHandle(reinterpret_cast<HWND>(w)));
        return 0;
    default:
        break;
    }
    if (nachricht >= WM_USER && nachricht < 0x8000)
        return OnUserMessage(nachricht - WM_USER, w, l);
    return DefWindowProc(nachricht, w, l);
}

LRESULT CWnd::DefWindowProc(UINT nachricht, WPARAM, LPARAM) {
    switch (nachricht) {
    case WM_CLOSE:
        DestroyWindow();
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

int CWnd::OnCreate(CREATESTRUCT*) { return 0; }
void CWnd::OnDestroy() {}
void CWnd::OnClose() { DestroyWindow(); }
void CWnd::OnPaint() { ValidateRect(nullptr); }
BOOL CWnd::OnEraseBkgnd(HDC) { return TRUE; }
BOOL CWnd::OnCommand(WPARAM, LPARAM) { return FALSE; }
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
LRESULT CWnd::OnUserMessage(UINT n, WPARAM w, LPARAM l) { return DefWindowProc(WM_USER + n, w, l); }
void CWnd::PostNcDestroy() {}

// ---------------------------------------------------------------- CWinApp

CWinApp::CWinApp() { die_app = this; }

CWinApp::~CWinApp() {
    if (die_app == this)
        die_app = nullptr;
}

BOOL CWinApp::OnIdle(LONG) { return FALSE; }

BOOL CWinApp::PreTranslateMessage(MSG* msg) {
    HWND haupt = m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr;
    bool haupt_gesehen = false;
    HWND h = msg->hwnd;
    while (h != nullptr) {
        FENSTER* f = finde(h);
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

CWinApp* AfxGetApp() { return die_app; }
CWnd* AfxGetMainWnd() { return die_app != nullptr ? die_app->m_pMainWnd : nullptr; }

// ---------------------------------------------------------------- messages

LRESULT SendMessage(HWND h, UINT nachricht, WPARAM w, LPARAM l) {
    FENSTER* f = finde(h);
    if (f == nullptr || f->objekt == nullptr)
        return 0;
    return f->objekt->WindowProc(nachricht, w, l);
}

BOOL PostMessage(HWND h, UINT nachricht, WPARAM w, LPARAM l) {
    if (finde(h) == nullptr)
        return FALSE;
    EINTRAG e;
    e.m = MSG{h, nachricht, w, l, jetzt(), z().maus};
    z().schlange.push_back(e);
    return TRUE;
}

BOOL PeekMessage(MSG* msg, HWND h, UINT filter_von, UINT filter_bis, UINT entfernen) {
    uebernimm_eingaben();
    return hole(msg, h, filter_von, filter_bis, (entfernen & PM_REMOVE) != 0, false) ? TRUE : FALSE;
}

BOOL IsWindow(HWND h) { return finde(h) != nullptr ? TRUE : FALSE; }

// ---------------------------------------------------------------- capture, focus, keys

HWND SetCapture(HWND h) {
    if (finde(h) == nullptr)
        return nullptr;
    HWND alt = z().capture;
    z().capture = h;
    if (alt != nullptr && alt != h)
        ::SendMessage(alt, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(h));
    return alt;
}

BOOL ReleaseCapture() {
    HWND alt = z().capture;
    z().capture = nullptr;
    if (alt != nullptr)
        ::SendMessage(alt, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() { return finde(z().capture) != nullptr ? z().capture : nullptr; }

HWND SetFocus(HWND h) {
    if (h != nullptr && finde(h) == nullptr)
        return nullptr;
    HWND alt = finde(z().fokus) != nullptr ? z().fokus : nullptr;
    if (alt == h)
        return alt;
    z().fokus = h;
    if (alt != nullptr)
        ::SendMessage(alt, WM_KILLFOCUS, reinterpret_cast<WPARAM>(h), 0);
    if (h != nullptr && z().fokus == h)
        ::SendMessage(h, WM_SETFOCUS, reinterpret_cast<WPARAM>(alt), 0);
    return alt;
}

HWND GetFocus() { return finde(z().fokus) != nullptr ? z().fokus : nullptr; }

int16_t GetKeyState(int taste) {
    bool unten = false;
    switch (taste) {
    case static_cast<int>(VK_LBUTTON):
        unten = (z().zustand & EINGABE_LINKS) != 0;
        break;
    case static_cast<int>(VK_RBUTTON):
        unten = (z().zustand & EINGABE_RECHTS) != 0;
        break;
    case static_cast<int>(VK_SHIFT):
        unten = (z().zustand & EINGABE_UMSCHALT) != 0;
        break;
    case static_cast<int>(VK_CONTROL):
        unten = (z().zustand & EINGABE_STRG) != 0;
        break;
    case static_cast<int>(VK_MENU):
        unten = (z().zustand & EINGABE_ALT) != 0;
        break;
    default:
        unten = taste >= 0 && taste < 256 && z().tasten[taste] != 0;
        break;
    }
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
    DWORD faellig = jetzt() + ms;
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
    if (it == zg.end())
        return FALSE;
    zg.erase(it);
    return TRUE;
}

// ---------------------------------------------------------------- accelerators

void registriere_tastenkuerzel(int ressource, const ACCEL* eintraege, int anzahl) {
    registrierte_tabellen()[ressource].assign(eintraege, eintraege + std::max(anzahl, 0));
}

HACCEL LoadAccelerators(HINSTANCE, int ressource) {
    auto& r = registrierte_tabellen();
    auto it = r.find(ressource);
    if (it == r.end())
        return nullptr;
    return CreateAcceleratorTable(it->second.data(), static_cast<int>(it->second.size()));
}

HACCEL CreateAcceleratorTable(const ACCEL* eintraege, int anzahl) {
    auto t = std::make_unique<TASTEN_TABELLE>();
    if (eintraege != nullptr && anzahl > 0)
        t->eintraege.assign(eintraege, eintraege + anzahl);
    HACCEL h = t.get();
    z().tabellen.push_back(std::move(t));
    return h;
}

BOOL DestroyAcceleratorTable(HACCEL t) {
    auto& l = z().tabellen;
    auto it = std::find_if(l.begin(), l.end(), [t](const auto& p) { return p.get() == t; });
    if (it == l.end())
        return FALSE;
    l.erase(it);
    return TRUE;
}

int TranslateAccelerator(HWND h, HACCEL t, MSG* msg) {
    auto& l = z().tabellen;
    if (t == nullptr || msg == nullptr || finde(h) == nullptr ||
        std::none_of(l.begin(), l.end(), [t](const auto& p) { return p.get() == t; }))
        return 0;
    BYTE mods = 0;
    if (GetKeyState(VK_SHIFT) < 0)
        mods |= FSHIFT;
    if (GetKeyState(VK_CONTROL) < 0)
        mods |= FCONTROL;
    if (GetKeyState(VK_MENU) < 0)
        mods |= FALT;
    for (const ACCEL& a : t->eintraege) {
        bool treffer = false;
        if ((a.fVirt & FVIRTKEY) != 0)
            treffer = msg->message == WM_KEYDOWN && a.key == msg->wParam &&
                      (a.fVirt & (FSHIFT | FCONTROL | FALT)) == mods;
        else
            treffer = msg->message == WM_CHAR && a.key == msg->wParam;
        if (treffer) {
            ::SendMessage(h, WM_COMMAND, befehl_wparam(a.cmd), 0);
            return 1;
        }
    }
    return 0;
}

HINSTANCE AfxGetResourceHandle() {
    static char modul;
    return &modul;
}

// ---------------------------------------------------------------- cursors

void registriere_mauszeiger(int ressource, int hot_x, int hot_y, const uint8_t* pixel32x32) {
    auto c = std::make_unique<CURSOR_KERN>();
    c->ressource = ressource;
    c->hot_x = hot_x;
    c->hot_y = hot_y;
    if (pixel32x32 != nullptr)
        c->pixel.assign(pixel32x32, pixel32x32 + 32 * 32);
    auto& t = mauszeiger_tabelle();
    auto it = t.find(ressource);
    if (it != t.end()) {
        // Handles already given out stay valid: the record is updated in place.
        *it->second = std::move(*c);
        return;
    }
    t[ressource] = std::move(c);
}

HCURSOR LoadCursor(HINSTANCE modul, int ressource) {
    auto& t = mauszeiger_tabelle();
    auto it = t.find(ressource);
    if (it != t.end() && (modul != nullptr || it->second->pixel.empty()))
        return it->second.get();
    if (ressource == IDC_ARROW || ressource == IDC_WAIT || ressource == IDC_CROSS)
        return standard_cursor(ressource);
    return nullptr;
}

HCURSOR SetCursor(HCURSOR c) {
    HCURSOR alt = z().cursor;
    if (c != alt) {
        z().cursor = c;
        if (BACKEND* b = hole_backend())
            b->setze_mauszeiger(c != nullptr ? c->ressource : 0);
    }
    return alt;
}

HCURSOR GetCursor() { return z().cursor; }

BOOL ClipCursor(const RECT* r) {
    z().cursor_geklemmt = r != nullptr;
    if (r != nullptr)
        z().cursor_klemme = *r;
    return TRUE;
}

int ShowCursor(BOOL zeigen) {
    z().cursor_zaehler += zeigen ? 1 : -1;
    return z().cursor_zaehler;
}

[[noreturn]] void ExitProcess(UINT code) { throw ProzessEnde(static_cast<int>(code)); }
