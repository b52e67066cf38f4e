// What the files of the drawing services (gdi*.cpp) share among
// themselves: the GDI objects, the DCs, the screen state and the drawing
// surface of a DC. Not for the rest of the platform, nor for the game.
#pragma once
#include "platform/gdi.h"
#include "platform/typen.h"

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

namespace gdi_kern {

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

// The largest side of a DIB the drawing services accept.
constexpr LONG DIB_GRENZE = 16384;
constexpr int MAX_TEILE = 32;

GDI_ZUSTAND& zustand();
GDI_OBJEKT* vorrats_palette();
GDI_OBJEKT* vorrats_stift(bool unsichtbar);
GDI_OBJEKT* vorrats_bitmap();
void setze_grundfarben(RGBQUAD* farben);
bool ist_objekt(HGDIOBJ o);
bool ist_objekt(HGDIOBJ o, GDI_OBJEKT::Art art);
bool ist_dc(HDC dc);
HDC neuer_dc();
void gib_dc_frei(HDC dc);
bool leer(const RECT& r);
RECT schnitt(const RECT& a, const RECT& b);
void bitmap_flaeche(GDI_OBJEKT* bm, FLAECHE& f);
bool flaeche_von(HDC dc, FLAECHE& f);
int ziel_teile(HDC dc, FLAECHE (&teile)[MAX_TEILE]);
void gezeichnet(const FLAECHE& f);
uint8_t farbindex(const FLAECHE& f, COLORREF farbe);
void loese_von_dcs(GDI_OBJEKT* o);
GDI_OBJEKT* neues_objekt(GDI_OBJEKT::Art art);

}  // namespace gdi_kern
