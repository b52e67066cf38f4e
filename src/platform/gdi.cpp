// The drawing services: the screen buffer, device contexts of windows and
// of 8-bit memory surfaces, palettes, rectangle copies, fills and lines.
#include "platform/gdi.h"

#include "platform/fenster.h"
#include "platform/intern.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_set>
#include <vector>

struct GDI_OBJEKT {
    enum Art { PALETTE, BITMAP, STIFT } art = PALETTE;
    bool vorrat = false;  // stock objects live for the whole run
    // palette
    std::vector<PALETTEENTRY> eintraege;
    // bitmap: rows lie `zeilenlaenge` bytes apart in `speicher`; a
    // bottom-up bitmap keeps its top row last
    int breite = 0;
    int hoehe = 0;
    int zeilenlaenge = 0;
    bool von_unten = false;
    std::vector<uint8_t> speicher;
    RGBQUAD farben[256];
    // pen
    int dicke = 1;
    COLORREF farbe = 0;
    bool unsichtbar = false;
};

struct DC_KERN {
    bool lebendig = false;
    bool fenster_dc = false;
    HWND fenster = nullptr;  // window DC: null is the whole screen
    HBITMAP bitmap = nullptr;
    HPALETTE palette = nullptr;
    bool palette_hintergrund = false;
    HPEN stift = nullptr;
    POINT stelle;
    int dehnmodus = 1;
};

namespace {

// The 20 colours every display keeps: ten at the start of the table, ten at its end.
constexpr BYTE feste_farben[20][3] = {
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

struct GDI_ZUSTAND {
    BILDSCHIRM bildschirm;
    std::vector<uint8_t> bildschirm_pixel;
    bool geaendert = false;
    std::unordered_set<GDI_OBJEKT*> objekte;
    // DCs are kept and reused, so that painting a window allocates nothing
    std::vector<std::unique_ptr<DC_KERN>> dcs;
    std::vector<DC_KERN*> freie_dcs;
    std::unordered_set<DC_KERN*> bekannte_dcs;
};

GDI_ZUSTAND& zustand() {
    static GDI_ZUSTAND z;
    return z;
}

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
        int ziel = i < 10 ? i : 236 + i;
        farben[ziel].rgbRed = feste_farben[i][0];
        farben[ziel].rgbGreen = feste_farben[i][1];
        farben[ziel].rgbBlue = feste_farben[i][2];
    }
}

bool ist_objekt(HGDIOBJ o) {
    if (o == nullptr)
        return false;
    if (o == vorrats_palette() || o == vorrats_stift(false) || o == vorrats_stift(true) || o == vorrats_bitmap())
        return true;
    return zustand().objekte.count(o) != 0;
}

bool ist_objekt(HGDIOBJ o, GDI_OBJEKT::Art art) { return ist_objekt(o) && o->art == art; }

bool ist_dc(HDC dc) {
    return dc != nullptr && zustand().bekannte_dcs.count(dc) != 0 && dc->lebendig;
}

HDC neuer_dc() {
    GDI_ZUSTAND& z = zustand();
    DC_KERN* dc;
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

void gib_dc_frei(HDC dc) {
    dc->lebendig = false;
    zustand().freie_dcs.push_back(dc);
}

// Where a DC draws: logical (x, y) lies at physical (x + ox, y + oy) of
// the memory, and only points inside `clip` (logical) are touched.
struct FLAECHE {
    uint8_t* basis = nullptr;
    long zeilenlaenge = 0;
    int hoehe = 0;
    bool von_unten = false;
    int ox = 0;
    int oy = 0;
    RECT clip;
    RGBQUAD* farben = nullptr;
    bool bildschirm = false;

    uint8_t* adresse(int x, int y) const {
        long zeile = static_cast<long>(y) + oy;
        if (von_unten)
            zeile = hoehe - 1 - zeile;
        return basis + zeile * zeilenlaenge + (static_cast<long>(x) + ox);
    }
};

bool leer(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT schnitt(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (leer(r))
        r = RECT{};
    return r;
}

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
    f.clip = RECT{clip.left - ursprung.x, clip.top - ursprung.y, clip.right - ursprung.x,
                  clip.bottom - ursprung.y};
    return true;
}

// A window draws only where no other top-level window lies above it: its
// surface is cut into the pieces of its clip that stay uncovered. A memory
// surface is one piece. Answers -1 for a dead DC.
constexpr int MAX_TEILE = 32;
int ziel_teile(HDC dc, FLAECHE (&teile)[MAX_TEILE]) {
    FLAECHE f;
    if (!flaeche_von(dc, f))
        return -1;
    teile[0] = f;
    if (!f.bildschirm || dc->fenster == nullptr || f.basis == nullptr)
        return 1;
    RECT decken[16];
    const int nd = fenster_verdeckungen(dc->fenster, decken, 16);
    if (nd == 0)
        return 1;
    RECT stuecke[MAX_TEILE];
    int n = 1;
    stuecke[0] = f.clip;
    for (int d = 0; d < nd; ++d) {
        const RECT loch{decken[d].left - f.ox, decken[d].top - f.oy, decken[d].right - f.ox,
                        decken[d].bottom - f.oy};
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
            dazu(RECT{p.left, p.top, p.right, t.top});
            dazu(RECT{p.left, t.bottom, p.right, p.bottom});
            dazu(RECT{p.left, t.top, t.left, t.bottom});
            dazu(RECT{t.right, t.top, p.right, t.bottom});
        }
        for (int i = 0; i < m; ++i)
            stuecke[i] = neu[i];
        n = m;
    }
    for (int i = 0; i < n; ++i) {
        teile[i] = f;
        teile[i].clip = stuecke[i];
    }
    return n;
}

void gezeichnet(const FLAECHE& f) {
    if (f.bildschirm)
        zustand().geaendert = true;
}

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

uint8_t farbindex(const FLAECHE& f, COLORREF farbe) {
    if ((farbe >> 24) == 0x01) {
        unsigned i = farbe & 0xFFFF;
        return static_cast<uint8_t>(i < 256 ? i : 0);
    }
    if (f.farben == nullptr)
        return 0;
    return static_cast<uint8_t>(naechster_index(f.farben, 256, GetRValue(farbe), GetGValue(farbe), GetBValue(farbe)));
}

// Cuts a rectangle given as position and size (any int values) to a clip box.
RECT schneide(long long x, long long y, long long b, long long h, const RECT& clip) {
    RECT r;
    r.left = static_cast<LONG>(std::max<long long>(x, clip.left));
    r.top = static_cast<LONG>(std::max<long long>(y, clip.top));
    r.right = static_cast<LONG>(std::min<long long>(x + b, clip.right));
    r.bottom = static_cast<LONG>(std::min<long long>(y + h, clip.bottom));
    if (leer(r))
        r = RECT{};
    return r;
}

void fuelle(const FLAECHE& f, const RECT& r, uint8_t index) {
    if (leer(r) || f.basis == nullptr)
        return;
    for (LONG y = r.top; y < r.bottom; ++y)
        std::memset(f.adresse(r.left, y), index, static_cast<size_t>(r.right - r.left));
    gezeichnet(f);
}

// Copies w x h from (qx, qy) of q to (x, y) of z, cut against both clip
// boxes; rows go in the order that keeps an overlapping copy on one
// surface intact.
void kopiere(const FLAECHE& z, int x, int y, int w, int h, const FLAECHE& q, int qx, int qy) {
    if (z.basis == nullptr || q.basis == nullptr || w <= 0 || h <= 0)
        return;
    long long verschiebung_x = static_cast<long long>(x) - qx;
    long long verschiebung_y = static_cast<long long>(y) - qy;
    // the target rectangle, cut by the target's clip box and by the
    // source's clip box moved to target coordinates
    RECT r = schneide(x, y, w, h, z.clip);
    r = schneide(q.clip.left + verschiebung_x, q.clip.top + verschiebung_y, q.clip.right - q.clip.left,
                 q.clip.bottom - q.clip.top, r);
    if (leer(r))
        return;
    const int breite = r.right - r.left;
    const int hoehe = r.bottom - r.top;
    const int sx = static_cast<int>(r.left - verschiebung_x);
    const int sy = static_cast<int>(r.top - verschiebung_y);
    bool rueckwaerts = false;
    if (z.basis == q.basis && hoehe > 1) {
        // same memory: go from the far end when the target lies behind the source
        bool ziel_dahinter = z.adresse(r.left, r.top) > q.adresse(sx, sy);
        bool zeilen_steigen = z.adresse(r.left, r.top + 1) > z.adresse(r.left, r.top);
        rueckwaerts = ziel_dahinter == zeilen_steigen;
    }
    for (int i = 0; i < hoehe; ++i) {
        int zeile = rueckwaerts ? hoehe - 1 - i : i;
        std::memmove(z.adresse(r.left, r.top + zeile), q.adresse(sx, sy + zeile), static_cast<size_t>(breite));
    }
    gezeichnet(z);
}

// Scales the source rectangle (qx, qy, qb, qh) onto the target rectangle
// by the nearest pixel; target pixels whose source lies outside the
// source's clip box are left alone.
void dehne(const FLAECHE& z, int x, int y, int b, int h, const FLAECHE& q, int qx, int qy, int qb, int qh) {
    if (z.basis == nullptr || q.basis == nullptr || b <= 0 || h <= 0 || qb <= 0 || qh <= 0)
        return;
    if (b == qb && h == qh) {
        kopiere(z, x, y, b, h, q, qx, qy);
        return;
    }
    RECT r = schneide(x, y, b, h, z.clip);
    bool etwas = false;
    for (LONG zy = r.top; zy < r.bottom; ++zy) {
        long long sy = qy + (static_cast<long long>(zy - y) * qh) / h;
        if (sy < q.clip.top || sy >= q.clip.bottom)
            continue;
        uint8_t* ziel = z.adresse(r.left, zy);
        for (LONG zx = r.left; zx < r.right; ++zx) {
            long long sx = qx + (static_cast<long long>(zx - x) * qb) / b;
            if (sx < q.clip.left || sx >= q.clip.right)
                continue;
            ziel[zx - r.left] = *q.adresse(static_cast<int>(sx), static_cast<int>(sy));
            etwas = true;
        }
    }
    if (etwas)
        gezeichnet(z);
}

void stempel(const FLAECHE& f, long long x, long long y, int dicke, uint8_t index, bool& etwas) {
    long long von = -(dicke / 2);
    for (long long py = y + von; py < y + von + dicke; ++py) {
        if (py < f.clip.top || py >= f.clip.bottom)
            continue;
        for (long long px = x + von; px < x + von + dicke; ++px) {
            if (px < f.clip.left || px >= f.clip.right)
                continue;
            *f.adresse(static_cast<int>(px), static_cast<int>(py)) = index;
            etwas = true;
        }
    }
}

// A line from (x0, y0) towards (x1, y1) without its end point, as the
// pen draws it. Pixel i of the major axis sits at the rounded point of
// the exact line; only the steps near the clip box are visited.
void linie(const FLAECHE& f, int x0, int y0, int x1, int y1, int dicke, uint8_t index) {
    if (f.basis == nullptr || leer(f.clip))
        return;
    const long long dx = static_cast<long long>(x1) - x0, dy = static_cast<long long>(y1) - y0;
    const long long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const long long n = std::max(adx, ady);
    if (n == 0)
        return;
    const bool x_haupt = adx >= ady;
    const long long a0 = x_haupt ? x0 : y0;
    const long long schritt = (x_haupt ? dx : dy) < 0 ? -1 : 1;
    const long long rand = dicke;
    const long long lo = (x_haupt ? f.clip.left : f.clip.top) - rand;
    const long long hi = (x_haupt ? f.clip.right : f.clip.bottom) + rand;
    // steps i with lo <= a0 + schritt * i < hi
    long long von, bis;
    if (schritt > 0) {
        von = lo - a0;
        bis = hi - a0 - 1;
    } else {
        von = a0 - hi + 1;
        bis = a0 - lo;
    }
    von = std::max<long long>(von, 0);
    bis = std::min<long long>(bis, n - 1);
    const long long haupt = x_haupt ? adx : ady;
    const long long neben = x_haupt ? ady : adx;
    const long long neben_schritt = (x_haupt ? dy : dx) < 0 ? -1 : 1;
    const long long b0 = x_haupt ? y0 : x0;
    bool etwas = false;
    for (long long i = von; i <= bis; ++i) {
        long long a = a0 + schritt * i;
        long long b = b0 + neben_schritt * ((2 * i * neben + haupt) / (2 * haupt));
        if (x_haupt)
            stempel(f, a, b, dicke, index, etwas);
        else
            stempel(f, b, a, dicke, index, etwas);
    }
    if (etwas)
        gezeichnet(f);
}

void zeichne_strecke(HDC dc, int x0, int y0, int x1, int y1) {
    FLAECHE teile[MAX_TEILE];
    const int n = ziel_teile(dc, teile);
    if (n < 0)
        return;
    GDI_OBJEKT* stift = dc->stift;
    if (stift == nullptr || stift->unsichtbar)
        return;
    for (int i = 0; i < n; ++i)
        linie(teile[i], x0, y0, x1, y1, stift->dicke, farbindex(teile[i], stift->farbe));
}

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

GDI_OBJEKT* neues_objekt(GDI_OBJEKT::Art art) {
    auto* o = new GDI_OBJEKT;
    o->art = art;
    zustand().objekte.insert(o);
    return o;
}

GDI_OBJEKT* bitmap_von(HDC dc) {
    if (!ist_dc(dc) || dc->fenster_dc || dc->bitmap == nullptr || dc->bitmap->vorrat)
        return nullptr;
    return dc->bitmap;
}

}  // namespace

// ---------------------------------------------------------------- screen

void bildschirm_anlegen(int breite, int hoehe) {
    GDI_ZUSTAND& z = zustand();
    breite = std::max(breite, 0);
    hoehe = std::max(hoehe, 0);
    z.bildschirm_pixel.assign(static_cast<size_t>(breite) * static_cast<size_t>(hoehe), 0);
    z.bildschirm.breite = breite;
    z.bildschirm.hoehe = hoehe;
    z.bildschirm.pixel = z.bildschirm_pixel.empty() ? nullptr : z.bildschirm_pixel.data();
    setze_grundfarben(z.bildschirm.farben);
    z.geaendert = true;
}

const BILDSCHIRM& hole_bildschirm() { return zustand().bildschirm; }

bool bildschirm_nimm_aenderung() {
    GDI_ZUSTAND& z = zustand();
    bool war = z.geaendert;
    z.geaendert = false;
    return war;
}

void gdi_zuruecksetzen() {
    GDI_ZUSTAND& z = zustand();
    for (GDI_OBJEKT* o : z.objekte)
        delete o;
    z.objekte.clear();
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
        if (!fenster_zeichenbereich(h, &p, &r))
            return nullptr;
    }
    HDC dc = neuer_dc();
    dc->fenster_dc = true;
    dc->fenster = h;
    return dc;
}

int ReleaseDC(HWND, HDC dc) {
    if (!ist_dc(dc) || !dc->fenster_dc)
        return 0;
    gib_dc_frei(dc);
    return 1;
}

HDC CreateCompatibleDC(HDC) {
    HDC dc = neuer_dc();
    dc->bitmap = vorrats_bitmap();
    return dc;
}

HDC WinGCreateDC() { return CreateCompatibleDC(nullptr); }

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

BOOL GdiFlush() { return TRUE; }

// ---------------------------------------------------------------- palettes

HPALETTE CreatePalette(const LOGPALETTE* lp) {
    if (lp == nullptr || lp->palNumEntries == 0 || lp->palNumEntries > 256)
        return nullptr;
    GDI_OBJEKT* p = neues_objekt(GDI_OBJEKT::PALETTE);
    p->eintraege.assign(lp->palPalEntry, lp->palPalEntry + lp->palNumEntries);
    return p;
}

HPALETTE SelectPalette(HDC dc, HPALETTE p, BOOL hintergrund) {
    if (!ist_dc(dc) || !ist_objekt(p, GDI_OBJEKT::PALETTE))
        return nullptr;
    HPALETTE alt = dc->palette;
    dc->palette = p;
    dc->palette_hintergrund = hintergrund != FALSE;
    return alt;
}

UINT RealizePalette(HDC dc) {
    if (!ist_dc(dc) || dc->palette == nullptr)
        return 0;
    // Only a window's foreground palette decides the screen's colours; the
    // stock palette holds the fixed colours the screen always shows.
    if (!dc->fenster_dc || dc->palette_hintergrund || dc->palette->vorrat)
        return 0;
    if (dc->fenster != nullptr && !fenster_zeichenbereich(dc->fenster, nullptr, nullptr))
        return 0;  // the window is gone
    BILDSCHIRM& b = zustand().bildschirm;
    const auto& e = dc->palette->eintraege;
    for (size_t i = 0; i < e.size() && i < 256; ++i) {
        b.farben[i].rgbRed = e[i].peRed;
        b.farben[i].rgbGreen = e[i].peGreen;
        b.farben[i].rgbBlue = e[i].peBlue;
        b.farben[i].rgbReserved = 0;
    }
    zustand().geaendert = true;
    return static_cast<UINT>(e.size());
}

UINT GetPaletteEntries(HPALETTE p, UINT start, UINT anzahl, PALETTEENTRY* ziel) {
    if (!ist_objekt(p, GDI_OBJEKT::PALETTE))
        return 0;
    const UINT n = static_cast<UINT>(p->eintraege.size());
    if (ziel == nullptr)
        return n;
    if (start >= n)
        return 0;
    UINT k = std::min(anzahl, n - start);
    std::copy_n(p->eintraege.begin() + start, k, ziel);
    return k;
}

constexpr UINT UNGUELTIGE_FARBE = 0xFFFFFFFFu;

UINT GetNearestPaletteIndex(HPALETTE p, COLORREF farbe) {
    if (!ist_objekt(p, GDI_OBJEKT::PALETTE) || p->eintraege.empty())
        return UNGUELTIGE_FARBE;
    UINT bester = 0;
    long beste_distanz = -1;
    for (size_t i = 0; i < p->eintraege.size(); ++i) {
        const PALETTEENTRY& e = p->eintraege[i];
        long dr = e.peRed - GetRValue(farbe), dg = e.peGreen - GetGValue(farbe), db = e.peBlue - GetBValue(farbe);
        long d = dr * dr + dg * dg + db * db;
        if (beste_distanz < 0 || d < beste_distanz) {
            beste_distanz = d;
            bester = static_cast<UINT>(i);
        }
    }
    return bester;
}

UINT GetSystemPaletteUse(HDC) { return SYSPAL_NOSTATIC; }

UINT GetSystemPaletteEntries(HDC, UINT start, UINT anzahl, PALETTEENTRY* ziel) {
    if (ziel == nullptr)
        return 256;
    if (start >= 256)
        return 0;
    const BILDSCHIRM& b = zustand().bildschirm;
    UINT k = std::min<UINT>(anzahl, 256 - start);
    for (UINT i = 0; i < k; ++i) {
        const RGBQUAD& q = b.farben[start + i];
        ziel[i] = PALETTEENTRY{q.rgbRed, q.rgbGreen, q.rgbBlue, 0};
    }
    return k;
}

int GetDeviceCaps(HDC, int index) {
    switch (index) {
    case SIZEPALETTE:
        return 256;
    case NUMRESERVED:
        return 20;
    case HORZRES:
        return zustand().bildschirm.breite;
    case VERTRES:
        return zustand().bildschirm.hoehe;
    default:
        return 0;
    }
}

DWORD GetVersion() { return 4; }

// ---------------------------------------------------------------- copies and fills

BOOL BitBlt(HDC ziel, int x, int y, int breite, int hoehe, HDC quelle, int qx, int qy, DWORD rop) {
    FLAECHE teile[MAX_TEILE];
    const int n = ziel_teile(ziel, teile);
    if (n < 0)
        return FALSE;
    if (rop == BLACKNESS || rop == WHITENESS) {
        if (breite > 0 && hoehe > 0)
            for (int i = 0; i < n; ++i)
                fuelle(teile[i], schneide(x, y, breite, hoehe, teile[i].clip), rop == BLACKNESS ? 0 : 255);
        return TRUE;
    }
    if (rop != SRCCOPY)
        return FALSE;
    FLAECHE q;
    if (!flaeche_von(quelle, q))
        return FALSE;
    for (int i = 0; i < n; ++i)
        kopiere(teile[i], x, y, breite, hoehe, q, qx, qy);
    return TRUE;
}

BOOL WinGBitBlt(HDC ziel, int x, int y, int breite, int hoehe, HDC quelle, int qx, int qy) {
    return BitBlt(ziel, x, y, breite, hoehe, quelle, qx, qy, SRCCOPY);
}

BOOL WinGStretchBlt(HDC ziel, int x, int y, int breite, int hoehe, HDC quelle, int qx, int qy, int qb, int qh) {
    FLAECHE teile[MAX_TEILE], q;
    const int n = ziel_teile(ziel, teile);
    if (n < 0 || !flaeche_von(quelle, q))
        return FALSE;
    for (int i = 0; i < n; ++i)
        dehne(teile[i], x, y, breite, hoehe, q, qx, qy, qb, qh);
    return TRUE;
}

constexpr LONG DIB_GRENZE = 16384;

int StretchDIBits(HDC dc, int zx, int zy, int zb, int zh, int qx, int qy, int qb, int qh,
                  const void* bits, const BITMAPINFO* info, UINT verwendung, DWORD rop) {
    (void)verwendung;  // both kinds of colour table hand on the indices unchanged
    if (bits == nullptr || info == nullptr || rop != SRCCOPY)
        return 0;
    const BITMAPINFOHEADER& k = info->bmiHeader;
    if (k.biBitCount != 8 || k.biCompression != BI_RGB || k.biWidth <= 0 || k.biWidth > DIB_GRENZE ||
        k.biHeight == 0 || k.biHeight > DIB_GRENZE || k.biHeight < -DIB_GRENZE)
        return 0;
    FLAECHE teile[MAX_TEILE];
    const int n = ziel_teile(dc, teile);
    if (n < 0)
        return 0;
    // The source rectangle counts from the top row of the picture as shown.
    FLAECHE q;
    q.basis = const_cast<uint8_t*>(static_cast<const uint8_t*>(bits));
    q.zeilenlaenge = (k.biWidth + 3) & ~3;
    q.hoehe = k.biHeight > 0 ? k.biHeight : -k.biHeight;
    q.von_unten = k.biHeight > 0;
    q.clip = RECT{0, 0, k.biWidth, q.hoehe};
    if (zb <= 0 || zh <= 0 || qb <= 0 || qh <= 0)
        return 0;
    for (int i = 0; i < n; ++i)
        dehne(teile[i], zx, zy, zb, zh, q, qx, qy, qb, qh);
    return zh;
}

int SetStretchBltMode(HDC dc, int modus) {
    if (!ist_dc(dc))
        return 0;
    int alt = dc->dehnmodus;
    dc->dehnmodus = modus;
    return alt;
}

BOOL FillRect(HDC dc, const RECT* r, COLORREF farbe) {
    FLAECHE teile[MAX_TEILE];
    const int n = r == nullptr ? -1 : ziel_teile(dc, teile);
    if (n < 0)
        return FALSE;
    for (int i = 0; i < n; ++i)
        fuelle(teile[i], schneide(r->left, r->top, static_cast<long long>(r->right) - r->left,
                                  static_cast<long long>(r->bottom) - r->top, teile[i].clip),
               farbindex(teile[i], farbe));
    return TRUE;
}

// ---------------------------------------------------------------- pens and lines

HPEN CreatePen(int stil, int breite, COLORREF farbe) {
    constexpr int STIL_LEER = 5;  // the null pen style
    GDI_OBJEKT* p = neues_objekt(GDI_OBJEKT::STIFT);
    p->dicke = std::clamp(breite, 1, 64);
    p->farbe = farbe;
    p->unsichtbar = stil == STIL_LEER;
    return p;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* alt) {
    if (!ist_dc(dc))
        return FALSE;
    if (alt != nullptr)
        *alt = dc->stelle;
    dc->stelle = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    if (!ist_dc(dc))
        return FALSE;
    zeichne_strecke(dc, dc->stelle.x, dc->stelle.y, x, y);
    dc->stelle = POINT{x, y};
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT* punkte, int anzahl) {
    if (!ist_dc(dc) || punkte == nullptr || anzahl < 2)
        return FALSE;
    for (int i = 1; i < anzahl; ++i)
        zeichne_strecke(dc, punkte[i - 1].x, punkte[i - 1].y, punkte[i].x, punkte[i].y);
    return TRUE;
}

BOOL Polygon(HDC dc, const POINT* punkte, int anzahl) {
    if (!ist_dc(dc) || punkte == nullptr || anzahl < 2)
        return FALSE;
    for (int i = 0; i < anzahl; ++i) {
        const POINT& a = punkte[i];
        const POINT& b = punkte[(i + 1) % anzahl];
        zeichne_strecke(dc, a.x, a.y, b.x, b.y);
    }
    return TRUE;
}

BOOL SetPixel(HDC dc, int x, int y, COLORREF farbe) {
    FLAECHE teile[MAX_TEILE];
    const int n = ziel_teile(dc, teile);
    for (int i = 0; i < n; ++i) {
        const FLAECHE& f = teile[i];
        if (f.basis == nullptr || !rect_enthaelt(f.clip, x, y))
            continue;
        *f.adresse(x, y) = farbindex(f, farbe);
        gezeichnet(f);
        return TRUE;
    }
    return FALSE;
}

// ---------------------------------------------------------------- WinG surfaces

HBITMAP WinGCreateBitmap(HDC, const BITMAPINFO* info, void** pixel) {
    if (pixel != nullptr)
        *pixel = nullptr;
    if (info == nullptr)
        return nullptr;
    const BITMAPINFOHEADER& k = info->bmiHeader;
    if (k.biBitCount != 8 || k.biCompression != BI_RGB || k.biWidth <= 0 || k.biWidth > DIB_GRENZE ||
        k.biHeight == 0 || k.biHeight > DIB_GRENZE || k.biHeight < -DIB_GRENZE)
        return nullptr;
    GDI_OBJEKT* b = neues_objekt(GDI_OBJEKT::BITMAP);
    b->breite = k.biWidth;
    b->hoehe = k.biHeight > 0 ? k.biHeight : -k.biHeight;
    b->von_unten = k.biHeight > 0;
    b->zeilenlaenge = (k.biWidth + 3) & ~3;
    b->speicher.assign(static_cast<size_t>(b->zeilenlaenge) * static_cast<size_t>(b->hoehe), 0);
    UINT farben = k.biClrUsed == 0 ? 256 : std::min<UINT>(k.biClrUsed, 256);
    std::copy_n(info->bmiColors, farben, b->farben);
    if (pixel != nullptr)
        *pixel = b->speicher.data();
    return b;
}

UINT WinGSetDIBColorTable(HDC dc, UINT start, UINT anzahl, const RGBQUAD* farben) {
    GDI_OBJEKT* b = bitmap_von(dc);
    if (b == nullptr || farben == nullptr || start >= 256)
        return 0;
    UINT k = std::min<UINT>(anzahl, 256 - start);
    std::copy_n(farben, k, b->farben + start);
    return k;
}

UINT WinGGetDIBColorTable(HDC dc, UINT start, UINT anzahl, RGBQUAD* farben) {
    GDI_OBJEKT* b = bitmap_von(dc);
    if (b == nullptr || farben == nullptr || start >= 256)
        return 0;
    UINT k = std::min<UINT>(anzahl, 256 - start);
    std::copy_n(b->farben + start, k, farben);
    return k;
}

// The fixed colours at both ends, a 6 x 6 x 6 colour cube and a grey ramp.
HPALETTE WinGCreateHalftonePalette() {
    LOGPALETTE lp;
    lp.palNumEntries = 256;
    RGBQUAD grund[256];
    setze_grundfarben(grund);
    for (int i = 0; i < 256; ++i)
        lp.palPalEntry[i] = PALETTEENTRY{grund[i].rgbRed, grund[i].rgbGreen, grund[i].rgbBlue, 0};
    int i = 10;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                lp.palPalEntry[i++] = PALETTEENTRY{static_cast<BYTE>(r * 51), static_cast<BYTE>(g * 51),
                                                   static_cast<BYTE>(b * 51), 0};
    for (int g = 0; i < 246; ++i, ++g) {
        BYTE w = static_cast<BYTE>(12 + g * 12);
        lp.palPalEntry[i] = PALETTEENTRY{w, w, w, 0};
    }
    return CreatePalette(&lp);
}

// ---------------------------------------------------------------- framework DCs

CClientDC::CClientDC(CWnd* fenster) : m_hWnd(fenster ? fenster->GetSafeHwnd() : nullptr) {
    m_hDC = GetDC(m_hWnd);
}

CClientDC::~CClientDC() { ReleaseDC(m_hWnd, m_hDC); }

CPaintDC::CPaintDC(CWnd* fenster) : rcPaint(), m_hWnd(fenster ? fenster->GetSafeHwnd() : nullptr) {
    m_hDC = GetDC(m_hWnd);
    if (fenster != nullptr)
        fenster->GetClientRect(&rcPaint);
}

CPaintDC::~CPaintDC() {
    ReleaseDC(m_hWnd, m_hDC);
    // The window may have gone while it painted; look it up again.
    if (CWnd* w = CWnd::FromHandle(m_hWnd))
        w->ValidateRect(nullptr);
}
