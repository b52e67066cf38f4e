// Windows and their messages: the window table with its z-order and paint
// model, and the message queue as the loop takes from it.
#include "platform/fenster.h"

#include "platform/backend.h"
#include "platform/fenster_kern.h"
#include "platform/intern.h"

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace fenster_kern;

namespace fenster_kern {

ZUSTAND& z() {
    static ZUSTAND zustand;
    return zustand;
}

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

bool leer(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

}  // namespace fenster_kern

namespace {

RECT schnitt(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (leer(r))
        return RECT{};
    return r;
}

}  // namespace

namespace fenster_kern {

RECT verschiebe(const RECT& r, LONG dx, LONG dy) {
    return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

}  // namespace fenster_kern

namespace {

RECT bildschirm_rect() {
    int b = GetSystemMetrics(SM_CXSCREEN);
    int h = GetSystemMetrics(SM_CYSCREEN);
    if (b <= 0 || h <= 0)
        return RECT{INT_MIN / 4, INT_MIN / 4, INT_MAX / 4, INT_MAX / 4};
    return RECT{0, 0, b, h};
}

}  // namespace

namespace fenster_kern {

// Where the client area lies on the screen and the part of the screen the
// window covers; answers whether it and every parent are visible.
// A window with a border keeps a one-pixel frame around its client area.
int32_t rand_breite(const FENSTER* f) {
    return (f->stil & WS_BORDER) != 0 ? 1 : 0;
}

LAGE lage(const FENSTER* f) {
    const bool sichtbar = (f->stil & WS_VISIBLE) != 0;
    const int32_t b = rand_breite(f);
    const RECT innen{f->rect.left + b, f->rect.top + b, f->rect.right - b, f->rect.bottom - b};
    if (f->kind && f->eltern != nullptr) {
        const LAGE e = lage(f->eltern);
        return LAGE{POINT{e.ursprung.x + innen.left, e.ursprung.y + innen.top},
                    schnitt(verschiebe(innen, e.ursprung.x, e.ursprung.y), e.clip), sichtbar && e.sichtbar};
    }
    return LAGE{POINT{innen.left, innen.top}, schnitt(innen, bildschirm_rect()), sichtbar};
}

}  // namespace fenster_kern

namespace {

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
    const LAGE l = lage(g);
    if (!l.sichtbar)
        return;
    RECT t = schnitt(s, l.clip);
    if (!leer(t))
        vereinige(g, verschiebe(t, -l.ursprung.x, -l.ursprung.y));
}

}  // namespace

namespace fenster_kern {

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
    const LAGE l = lage(f);
    if (!l.sichtbar)
        return;
    RECT s = schnitt(verschiebe(t, l.ursprung.x, l.ursprung.y), l.clip);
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

}  // namespace fenster_kern

namespace {

void entferne_aus_liste(FENSTER* f) {
    auto& l = geschwister(f);
    l.erase(std::remove(l.begin(), l.end(), f), l.end());
}

}  // namespace

namespace fenster_kern {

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
    const LAGE war = lage(f);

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
    if (war.sichtbar)
        invalidiere_bildschirm(war.clip);
    if (objekt != nullptr)
        objekt->WindowProc(WM_NCDESTROY, 0, 0);
}

}  // namespace fenster_kern

namespace {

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
        if (!lage(g).sichtbar)
            return false;
        gefunden = g;
        return true;
    });
    return gefunden;
}

}  // namespace

namespace fenster_kern {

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

}  // namespace fenster_kern

// ---------------------------------------------------------------- internal interface

bool fenster_zeichenbereich(HWND h, POINT* ursprung, RECT* clip) {
    FENSTER* f = finde(h);
    if (f == nullptr)
        return false;
    const LAGE l = lage(f);
    if (ursprung != nullptr)
        *ursprung = l.ursprung;
    if (clip != nullptr)
        *clip = l.sichtbar ? l.clip : RECT{};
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
        if (((*it)->ex_stil & WS_EX_TRANSPARENT) != 0)
            continue;
        if (const LAGE l = lage(*it); l.sichtbar && !leer(l.clip))
            aus[n++] = l.clip;
    }
    return n;
}

bool fenster_im_vordergrund(HWND h) {
    FENSTER* f = finde(h);
    if (f == nullptr)
        return false;
    while (f->kind && f->eltern != nullptr)
        f = f->eltern;
    const auto& l = z().oberste;
    for (auto it = l.rbegin(); it != l.rend(); ++it) {
        if (((*it)->ex_stil & WS_EX_TRANSPARENT) != 0)
            continue;
        if (const LAGE l = lage(*it); !l.sichtbar || leer(l.clip))
            continue;
        // The top window, or one that owns it: a window stays in front
        // while its own pop-ups lie over it.
        for (FENSTER* g = *it; g != nullptr; g = g->eltern)
            if (g == f)
                return true;
        return false;
    }
    return false;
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

std::vector<HWND> fenster_in_malreihenfolge() {
    std::vector<HWND> liste;
    in_malreihenfolge([&](FENSTER* g) {
        liste.push_back(g->h);
        return false;
    });
    return liste;
}

std::vector<CWnd*> offene_spielfenster() {
    std::vector<CWnd*> liste;
    in_malreihenfolge([&](FENSTER* g) {
        if (g->objekt == nullptr)
            return false;
        const std::string klasse = g->objekt->klassen_name();
        const bool popup = klasse.size() > 8 && klasse.compare(klasse.size() - 8, 8, "_FENSTER") == 0;
        if (popup || klasse.rfind("FS_", 0) == 0)
            liste.push_back(g->objekt);
        return false;
    });
    return liste;
}

HWND fenster_an_punkt(int x, int y) {
    // The last window in paint order that covers the point lies on top. Its
    // frame is its own: a point on it reaches no window beneath.
    HWND treffer = nullptr;
    in_malreihenfolge([&](FENSTER* g) {
        const LAGE l = lage(g);
        if (!l.sichtbar)
            return false;
        const int32_t b = rand_breite(g);
        const RECT ganz{l.ursprung.x - b, l.ursprung.y - b, l.ursprung.x - b + rect_breite(g->rect),
                        l.ursprung.y - b + rect_hoehe(g->rect)};
        const RECT grenze = g->kind && g->eltern != nullptr ? lage(g->eltern).clip : bildschirm_rect();
        if (rect_enthaelt(schnitt(ganz, grenze), x, y))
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
        if (letzter.eingabe && letzter.m.message == WM_MOUSEMOVE && letzter.m.hwnd == h && letzter.m.wParam == w &&
            letzter.zustand == zustand) {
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

void setze_mausposition(POINT p) {
    z().maus = p;
}

void setze_maus_im_bild(bool im_bild) {
    z().maus_im_bild = im_bild;
}

bool maus_im_bild() {
    return z().maus_im_bild;
}

bool nimm_nachricht(MSG* m) {
    return hole(m, nullptr, 0, 0, true, true);
}

void beginne_durchgang() {
    ++z().durchgang;
}

DWORD ruhezeit_bis_zur_naechsten_nachricht(DWORD hoechstens) {
    MSG m;
    if (hole(&m, nullptr, 0, 0, false, false))
        return 0;
    const DWORD t = jetzt();
    DWORD ruhe = hoechstens;
    for (const ZEITGEBER& zg : z().zeitgeber) {
        const DWORD bis = zg.faellig - t;
        if (bis >= 0x80000000u)
            return 0;  // overdue
        ruhe = std::min(ruhe, bis);
    }
    return ruhe;
}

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
    s.maus_im_bild = true;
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
