// The drawing services: the screen buffer, GDI objects and device
// contexts of windows and of 8-bit memory surfaces, and the framework's DCs.
#include "platform/gdi.h"

#include "platform/fenster.h"
#include "platform/gdi_kern.h"
#include "platform/intern.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_set>
#include <vector>

using namespace gdi_kern;

namespace {

// The 20 colours every display keeps: ten at the start of the table, ten at its end.
constexpr BYTE feste_farben[20][3] = {
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},     {128, 0, 128},   {0, 128, 128},
    {192, 192, 192}, {192, 220, 192}, {166, 202, 240}, {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
    {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

// Compares squared RGB distances, with -1 standing for "nothing compared yet". Because only a
// smaller distance replaces the best, the lowest index wins among equal colours; an empty table
// answers 0.
int naechster_index(const RGBQUAD* farben, int anzahl, int r, int g, int b) {
    int bester = 0;
    long beste_distanz = -1;
    for (int i = 0; i < anzahl; ++i) {
        long dr = farben[i].rgbRed - r, dg = farben[i].rgbGreen - g, db = farben[i].rgbBlue - b;
        long d = dr * dr + dg * dg + db * db;
        if (beste_distanz < 0 || d < beste_distanz) {
            beste_distanz = d;
            bester = i;
        }
    }
    return bester;
}

}  // namespace

namespace gdi_kern {

GDI_ZUSTAND& zustand() {
    static GDI_ZUSTAND z;
    return z;
}

// Built on the first call and shared by all DCs from then on. It is not entered in `objekte`;
// `vorrat` is what keeps DeleteObject from freeing it.
GDI_OBJEKT* vorrats_palette() {
    static GDI_OBJEKT p = [] {
        GDI_OBJEKT o;
        o.art = GDI_OBJEKT::PALETTE;
        o.vorrat = true;
        for (const auto& f : feste_farben) {
            PALETTEENTRY e;
            e.peRed = f[0];
            e.peGreen = f[1];
            e.peBlue = f[2];
            o.eintraege.push_back(e);
        }
        return o;
    }();
    return &p;
}

// Both pens keep the default colour 0 and thickness 1 of GDI_OBJEKT; they differ only in
// `unsichtbar`.
GDI_OBJEKT* vorrats_stift(bool unsichtbar) {
    static GDI_OBJEKT schwarz = [] {
        GDI_OBJEKT o;
        o.art = GDI_OBJEKT::STIFT;
        o.vorrat = true;
        return o;
    }();
    static GDI_OBJEKT leer = [] {
        GDI_OBJEKT o;
        o.art = GDI_OBJEKT::STIFT;
        o.vorrat = true;
        o.unsichtbar = true;
        return o;
    }();
    return unsichtbar ? &leer : &schwarz;
}

// The empty bitmap a fresh memory DC holds, so that selecting the first
// real bitmap hands back something that can be selected again.
GDI_OBJEKT* vorrats_bitmap() {
    static GDI_OBJEKT b = [] {
        GDI_OBJEKT o;
        o.art = GDI_OBJEKT::BITMAP;
        o.vorrat = true;
        return o;
    }();
    return &b;
}

void setze_grundfarben(RGBQUAD* farben) {
    for (int i = 0; i < 256; ++i)
        farben[i] = RGBQUAD{};
    for (int i = 0; i < 20; ++i) {
        // The first ten colours go to 0..9, the last ten to 246..255 (i = 10 gives 246, i = 19
        // gives 255); the entries between stay black.
        int ziel = i < 10 ? i : 236 + i;
        farben[ziel].rgbRed = feste_farben[i][0];
        farben[ziel].rgbGreen = feste_farben[i][1];
        farben[ziel].rgbBlue = feste_farben[i][2];
    }
}

// Compares the pointer without following it, so a handle that was already deleted can be asked
// about. The stock objects are tested one by one because they are not in `objekte`.
bool ist_objekt(HGDIOBJ o) {
    if (o == nullptr)
        return false;
    if (o == vorrats_palette() || o == vorrats_stift(false) || o == vorrats_stift(true) || o == vorrats_bitmap())
        return true;
    return zustand().objekte.count(o) != 0;
}

bool ist_objekt(HGDIOBJ o, GDI_OBJEKT::Art art) {
    return ist_objekt(o) && o->art == art;
}

// The lookup has to come before `lebendig` is read, since an unknown pointer must not be followed.
// Released DCs stay in `bekannte_dcs`, and their memory is kept, so for them `lebendig` decides.
bool ist_dc(HDC dc) {
    return dc != nullptr && zustand().bekannte_dcs.count(dc) != 0 && dc->lebendig;
}

HDC neuer_dc() {
    GDI_ZUSTAND& z = zustand();
    DC_KERN* dc;
    // A released DC is used again before a new one is made, so a new handle may equal an old one.
    // The reset below clears what the last user left in it.
    if (!z.freie_dcs.empty()) {
        dc = z.freie_dcs.back();
        z.freie_dcs.pop_back();
    } else {
        z.dcs.push_back(std::make_unique<DC_KERN>());
        dc = z.dcs.back().get();
        z.bekannte_dcs.insert(dc);
    }
    *dc = DC_KERN{};
    dc->lebendig = true;
    dc->palette = vorrats_palette();
    dc->stift = vorrats_stift(false);
    return dc;
}

// The caller must have checked ist_dc first: a DC released twice would stand in `freie_dcs` twice
// and later be handed to two users at once.
void gib_dc_frei(HDC dc) {
    dc->lebendig = false;
    zustand().freie_dcs.push_back(dc);
}

bool leer(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

// Rectangles that do not meet give the zero rectangle instead of one with swapped edges.
RECT schnitt(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (leer(r))
        r = RECT{};
    return r;
}

// The colour table is set even when the bitmap has no memory, as with the stock bitmap. `basis`
// then stays null, which the copies and fills take as nothing to draw on.
void bitmap_flaeche(GDI_OBJEKT* bm, FLAECHE& f) {
    f.farben = bm->farben;
    if (bm->speicher.empty())
        return;
    f.basis = bm->speicher.data();
    f.zeilenlaenge = bm->zeilenlaenge;
    f.hoehe = bm->hoehe;
    f.von_unten = bm->von_unten;
    f.clip = RECT{0, 0, bm->breite, bm->hoehe};
}

// False for a dead DC; a DC that may draw nowhere answers an empty clip.
bool flaeche_von(HDC dc, FLAECHE& f) {
    f = FLAECHE{};
    if (!ist_dc(dc))
        return false;
    if (!dc->fenster_dc) {
        if (dc->bitmap != nullptr)
            bitmap_flaeche(dc->bitmap, f);
        return true;
    }
    // The colours are filled in before the early exits, so a colour can still be matched on a
    // surface that draws nowhere.
    BILDSCHIRM& b = zustand().bildschirm;
    f.farben = b.farben;
    f.bildschirm = true;
    if (b.pixel == nullptr)
        return true;
    POINT ursprung;
    RECT clip{0, 0, b.breite, b.hoehe};
    if (dc->fenster != nullptr) {
        RECT fclip;
        if (!fenster_zeichenbereich(dc->fenster, &ursprung, &fclip))
            return false;
        clip = schnitt(clip, fclip);
    }
    if (leer(clip))
        return true;
    f.basis = b.pixel;
    f.zeilenlaenge = b.breite;
    f.hoehe = b.hoehe;
    f.ox = ursprung.x;
    f.oy = ursprung.y;
    // The clip is turned from screen to window coordinates: with the origin at x = 100, a clip
    // from 100 to 300 becomes 0 to 200. `adresse` adds the origin back through ox and oy.
    f.clip = RECT{clip.left - ursprung.x, clip.top - ursprung.y, clip.right - ursprung.x, clip.bottom - ursprung.y};
    return true;
}

// A window draws only where no other top-level window lies above it: its
// surface is cut into the pieces of its clip that stay uncovered. A memory
// surface is one piece. Answers -1 for a dead DC.
int ziel_teile(HDC dc, FLAECHE (&teile)[MAX_TEILE]) {
    FLAECHE f;
    if (!flaeche_von(dc, f))
        return -1;
    teile[0] = f;
    // A DC of the whole screen belongs to no window, so nothing is cut out of it.
    if (!f.bildschirm || dc->fenster == nullptr || f.basis == nullptr)
        return 1;
    RECT decken[16];
    const int nd = fenster_verdeckungen(dc->fenster, decken, 16);
    if (nd == 0)
        return 1;
    // After each round `stuecke` holds disjoint pieces that lie inside the clip and outside the
    // covers handled so far.
    RECT stuecke[MAX_TEILE];
    int n = 1;
    stuecke[0] = f.clip;
    for (int d = 0; d < nd; ++d) {
        const RECT loch{decken[d].left - f.ox, decken[d].top - f.oy, decken[d].right - f.ox, decken[d].bottom - f.oy};
        RECT neu[MAX_TEILE];
        int m = 0;
        auto dazu = [&](const RECT& r) {
            // Past the limit a piece is left out: drawing less beats drawing over another window.
            if (!leer(r) && m < MAX_TEILE)
                neu[m++] = r;
        };
        for (int i = 0; i < n; ++i) {
            const RECT& p = stuecke[i];
            const RECT t = schnitt(p, loch);
            if (leer(t)) {
                dazu(p);
                continue;
            }
            // What is left around the hole: full-width strips above and below, then left and right
            // parts only as tall as the hole, so no pixel falls into two pieces. Piece
            // (0,0,100,100) with hole (20,30,50,60) gives (0,0,100,30), (0,60,100,100),
            // (0,30,20,60) and (50,30,100,60). Strips without area are dropped by `dazu`.
            dazu(RECT{p.left, p.top, p.right, t.top});
            dazu(RECT{p.left, t.bottom, p.right, p.bottom});
            dazu(RECT{p.left, t.top, t.left, t.bottom});
            dazu(RECT{t.right, t.top, p.right, t.bottom});
        }
        for (int i = 0; i < m; ++i)
            stuecke[i] = neu[i];
        n = m;
    }
    // The pieces share memory and origin and differ only in their clip. A fully covered window
    // gives 0 pieces: the caller draws nothing but still succeeds, unlike with -1.
    for (int i = 0; i < n; ++i) {
        teile[i] = f;
        teile[i].clip = stuecke[i];
    }
    return n;
}

// Only the screen buffer has to be shown again; drawing into a memory bitmap leaves the flag
// alone.
void gezeichnet(const FLAECHE& f) {
    if (f.bildschirm)
        zustand().geaendert = true;
}

uint8_t farbindex(const FLAECHE& f, COLORREF farbe) {
    // A top byte of 1 is the mark set by PALETTEINDEX: the low 16 bits are taken as the index, and
    // one above 255 becomes 0. Other colours are matched against the surface's own table.
    if ((farbe >> 24) == 0x01) {
        unsigned i = farbe & 0xFFFF;
        return static_cast<uint8_t>(i < 256 ? i : 0);
    }
    if (f.farben == nullptr)
        return 0;
    return static_cast<uint8_t>(naechster_index(f.farben, 256, GetRValue(farbe), GetGValue(farbe), GetBValue(farbe)));
}

// Has to run before the object is freed. Dead DCs can be skipped because neuer_dc resets them
// before they are used again.
void loese_von_dcs(GDI_OBJEKT* o) {
    for (auto& dc : zustand().dcs) {
        if (!dc->lebendig)
            continue;
        if (dc->bitmap == o)
            dc->bitmap = vorrats_bitmap();
        if (dc->palette == o)
            dc->palette = vorrats_palette();
        if (dc->stift == o)
            dc->stift = vorrats_stift(false);
    }
}

// The set `objekte` owns the new object: entering it makes ist_objekt accept the handle, and
// DeleteObject or gdi_zuruecksetzen frees it.
GDI_OBJEKT* neues_objekt(GDI_OBJEKT::Art art) {
    auto* o = new GDI_OBJEKT;
    o->art = art;
    zustand().objekte.insert(o);
    return o;
}

}  // namespace gdi_kern

// ---------------------------------------------------------------- screen

void bildschirm_anlegen(int breite, int hoehe) {
    GDI_ZUSTAND& z = zustand();
    // A negative side would turn into a huge number in the size_t product below, so it counts as
    // 0.
    breite = std::max(breite, 0);
    hoehe = std::max(hoehe, 0);
    z.bildschirm_pixel.assign(static_cast<size_t>(breite) * static_cast<size_t>(hoehe), 0);
    z.bildschirm.breite = breite;
    z.bildschirm.hoehe = hoehe;
    // Set only after `assign`, which may move the memory. An empty screen gets null, which
    // flaeche_von tests for.
    z.bildschirm.pixel = z.bildschirm_pixel.empty() ? nullptr : z.bildschirm_pixel.data();
    setze_grundfarben(z.bildschirm.farben);
    z.geaendert = true;
}

const BILDSCHIRM& hole_bildschirm() {
    return zustand().bildschirm;
}

// Reading clears the flag, so a change is reported once, however many drawing calls made it.
bool bildschirm_nimm_aenderung() {
    GDI_ZUSTAND& z = zustand();
    bool war = z.geaendert;
    z.geaendert = false;
    return war;
}

// Frees the objects made by neues_objekt and declares every DC dead; handles to either must not be
// used afterwards. The screen keeps its size and memory.
void gdi_zuruecksetzen() {
    GDI_ZUSTAND& z = zustand();
    for (GDI_OBJEKT* o : z.objekte)
        delete o;
    z.objekte.clear();
    // The list is emptied first and then filled with all DCs, so one that was already free does
    // not appear in it twice.
    z.freie_dcs.clear();
    for (auto& dc : z.dcs) {
        dc->lebendig = false;
        z.freie_dcs.push_back(dc.get());
    }
    std::fill(z.bildschirm_pixel.begin(), z.bildschirm_pixel.end(), 0);
    setze_grundfarben(z.bildschirm.farben);
    z.geaendert = false;
}

// ---------------------------------------------------------------- DCs

HDC GetDC(HWND h) {
    if (h != nullptr) {
        POINT p;
        RECT r;
        // Only the answer counts here; the area itself is asked for again at each drawing call, so
        // a DC follows a window that moves.
        if (!fenster_zeichenbereich(h, &p, &r))
            return nullptr;
    }
    HDC dc = neuer_dc();
    dc->fenster_dc = true;
    dc->fenster = h;
    return dc;
}

// The window is ignored, the DC alone decides. Memory DCs are refused with 0 and go through
// DeleteDC.
int ReleaseDC(HWND, HDC dc) {
    if (!ist_dc(dc) || !dc->fenster_dc)
        return 0;
    gib_dc_frei(dc);
    return 1;
}

// The DC passed in does not matter, since every surface has 8 bits per pixel.
HDC CreateCompatibleDC(HDC) {
    HDC dc = neuer_dc();
    dc->bitmap = vorrats_bitmap();
    return dc;
}

HDC WinGCreateDC() {
    return CreateCompatibleDC(nullptr);
}

// Ends the DC only; a bitmap or pen selected into it lives on and still needs its own
// DeleteObject.
BOOL DeleteDC(HDC dc) {
    if (!ist_dc(dc))
        return FALSE;
    gib_dc_frei(dc);
    return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ objekt) {
    if (!ist_dc(dc) || !ist_objekt(objekt))
        return nullptr;
    HGDIOBJ alt = nullptr;
    switch (objekt->art) {
    case GDI_OBJEKT::BITMAP:
        // A window DC draws into the screen buffer, so it has no bitmap to exchange.
        if (dc->fenster_dc)
            return nullptr;
        alt = dc->bitmap;
        dc->bitmap = objekt;
        break;
    case GDI_OBJEKT::STIFT:
        alt = dc->stift;
        dc->stift = objekt;
        break;
    case GDI_OBJEKT::PALETTE:
        return nullptr;  // palettes go through SelectPalette
    }
    return alt;
}

BOOL DeleteObject(HGDIOBJ objekt) {
    if (!ist_objekt(objekt))
        return FALSE;
    // Stock objects report success but stay, because other DCs may hold them.
    if (objekt->vorrat)
        return TRUE;
    // A DC that still holds the object falls back to its stock object
    // rather than keeping a dangling handle.
    loese_von_dcs(objekt);
    zustand().objekte.erase(objekt);
    delete objekt;
    return TRUE;
}

HGDIOBJ GetStockObject(int art) {
    switch (art) {
    case DEFAULT_PALETTE:
        return vorrats_palette();
    case BLACK_PEN:
        return vorrats_stift(false);
    case NULL_PEN:
        return vorrats_stift(true);
    default:
        return nullptr;
    }
}

// Answers for palettes only, and only with the number of entries, not the colours. A null target
// asks for the size needed; a buffer smaller than a WORD gets 0 and is not written to.
int GetObject(HGDIOBJ objekt, int groesse, void* ziel) {
    if (!ist_objekt(objekt, GDI_OBJEKT::PALETTE))
        return 0;
    if (ziel == nullptr)
        return static_cast<int>(sizeof(WORD));
    if (groesse < static_cast<int>(sizeof(WORD)))
        return 0;
    WORD anzahl = static_cast<WORD>(objekt->eintraege.size());
    std::memcpy(ziel, &anzahl, sizeof anzahl);
    return static_cast<int>(sizeof(WORD));
}

constexpr int KEINE_REGION = 1;
constexpr int EINFACHE_REGION = 2;

// The box starts at (0, 0) of the window, screen or bitmap and is not reduced by windows lying
// above; that cutting happens in ziel_teile. A fresh memory DC holds the empty stock bitmap and so
// answers KEINE_REGION.
int GetClipBox(HDC dc, RECT* r) {
    if (!ist_dc(dc) || r == nullptr)
        return 0;
    RECT box{};
    if (dc->fenster_dc) {
        if (dc->fenster == nullptr) {
            box = RECT{0, 0, zustand().bildschirm.breite, zustand().bildschirm.hoehe};
        } else {
            CWnd* w = CWnd::FromHandle(dc->fenster);
            if (w == nullptr)
                return 0;
            w->GetClientRect(&box);
        }
    } else if (dc->bitmap != nullptr) {
        box = RECT{0, 0, dc->bitmap->breite, dc->bitmap->hoehe};
    }
    *r = box;
    return leer(box) ? KEINE_REGION : EINFACHE_REGION;
}

// Drawing writes straight into memory, so there is nothing waiting to be flushed.
BOOL GdiFlush() {
    return TRUE;
}

// ---------------------------------------------------------------- framework DCs

CClientDC::CClientDC(CWnd* fenster) : m_hWnd(fenster ? fenster->GetSafeHwnd() : nullptr) {
    // A null window gives a DC of the whole screen. If GetDC refuses, m_hDC is null and ReleaseDC
    // in the destructor simply answers 0.
    m_hDC = GetDC(m_hWnd);
}

CClientDC::~CClientDC() {
    ReleaseDC(m_hWnd, m_hDC);
}

CPaintDC::CPaintDC(CWnd* fenster) : rcPaint(), m_hWnd(fenster ? fenster->GetSafeHwnd() : nullptr) {
    m_hDC = GetDC(m_hWnd);
    // The paint rectangle is the whole client area, not just the part that became invalid; without
    // a window it stays empty.
    if (fenster != nullptr)
        fenster->GetClientRect(&rcPaint);
}

CPaintDC::~CPaintDC() {
    ReleaseDC(m_hWnd, m_hDC);
    // The window may have gone while it painted; look it up again.
    if (CWnd* w = CWnd::FromHandle(m_hWnd))
        w->ValidateRect(nullptr);
}
