// Drawing services of the platform layer: device contexts of windows and of
// 8-bit memory surfaces, palettes, rectangle copies and fills, DIB copies,
// pens and polylines. Every surface is 8 bits per pixel; a window draws into
// the one screen buffer through the palette realised last.
#pragma once
#include "platform/typen.h"

class CWnd;

#pragma pack(push, 1)
struct RGBQUAD {
    BYTE rgbBlue = 0;
    BYTE rgbGreen = 0;
    BYTE rgbRed = 0;
    BYTE rgbReserved = 0;
};
struct RGBTRIPLE {
    BYTE rgbtBlue = 0;
    BYTE rgbtGreen = 0;
    BYTE rgbtRed = 0;
};
struct BITMAPFILEHEADER {
    WORD bfType = 0;
    DWORD bfSize = 0;
    WORD bfReserved1 = 0;
    WORD bfReserved2 = 0;
    DWORD bfOffBits = 0;
};
#pragma pack(pop)

// In-memory form of the info header (not a file layout: files are read and
// written field by field).
struct BITMAPINFOHEADER {
    DWORD biSize = 40;
    LONG biWidth = 0;
    LONG biHeight = 0;  // positive: bottom-up rows, negative: top-down
    WORD biPlanes = 1;
    WORD biBitCount = 8;
    DWORD biCompression = 0;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[256];
};
constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_BITFIELDS = 3;

struct PALETTEENTRY {
    BYTE peRed = 0;
    BYTE peGreen = 0;
    BYTE peBlue = 0;
    BYTE peFlags = 0;
};
struct LOGPALETTE {
    WORD palVersion = 0x300;
    WORD palNumEntries = 0;
    PALETTEENTRY palPalEntry[256];
};
constexpr BYTE PC_RESERVED = 0x01;
constexpr BYTE PC_EXPLICIT = 0x02;
constexpr BYTE PC_NOCOLLAPSE = 0x04;

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// A colour given as an index of the palette selected into the DC.
constexpr COLORREF PALETTEINDEX(int i) {
    return 0x01000000u | static_cast<COLORREF>(i & 0xFFFF);
}
constexpr BYTE GetRValue(COLORREF c) {
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
    return static_cast<BYTE>((c >> 16) & 0xFF);
}

// Device contexts. A window DC draws into the screen buffer inside the
// window's rectangle; a memory DC draws into the bitmap selected into it.
HDC GetDC(HWND h);  // h null: the whole screen
int ReleaseDC(HWND h, HDC dc);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ objekt);  // bitmap or pen; the previous one
BOOL DeleteObject(HGDIOBJ objekt);
constexpr int DEFAULT_PALETTE = 15;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
HGDIOBJ GetStockObject(int art);
int GetObject(HGDIOBJ objekt, int groesse, void* ziel);  // palette: WORD entry count
int GetClipBox(HDC dc, RECT* r);
BOOL GdiFlush();

// Palettes. Realising a palette in a window DC makes it the colour table
// through which the screen buffer is shown (as background: no change).
HPALETTE CreatePalette(const LOGPALETTE* lp);
HPALETTE SelectPalette(HDC dc, HPALETTE p, BOOL hintergrund);
UINT RealizePalette(HDC dc);
UINT GetPaletteEntries(HPALETTE p, UINT start, UINT anzahl, PALETTEENTRY* ziel);
UINT GetNearestPaletteIndex(HPALETTE p, COLORREF farbe);
constexpr UINT SYSPAL_STATIC = 1;
constexpr UINT SYSPAL_NOSTATIC = 2;
UINT GetSystemPaletteUse(HDC dc);
UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT anzahl, PALETTEENTRY* ziel);
constexpr int SIZEPALETTE = 104;
constexpr int NUMRESERVED = 106;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
int GetDeviceCaps(HDC dc, int index);
DWORD GetVersion();  // 4 in the low byte

// Rectangle copies and fills
constexpr DWORD SRCCOPY = 0x00CC0020u;
constexpr DWORD BLACKNESS = 0x00000042u;
constexpr DWORD WHITENESS = 0x00FF0062u;
BOOL BitBlt(HDC ziel, int x, int y, int breite, int hoehe, HDC quelle, int qx, int qy, DWORD rop);
// Many SRCCOPY BitBlts from one DC to another, each rectangle (right and
// bottom exclusive) to the same place it comes from: what one BitBlt per
// rectangle does, with the windows above the destination looked up once.
BOOL BitBltRechtecke(HDC ziel, HDC quelle, const RECT* rechtecke, int anzahl);
// Copies a DIB (bottom-up for a positive height) into the DC, 1:1 or
// scaled; with DIB_PAL_COLORS the colour table holds WORD palette indices.
constexpr UINT DIB_RGB_COLORS = 0;
constexpr UINT DIB_PAL_COLORS = 1;
int StretchDIBits(HDC dc, int zx, int zy, int zb, int zh, int qx, int qy, int qb, int qh, const void* bits,
                  const BITMAPINFO* info, UINT verwendung, DWORD rop);
int SetStretchBltMode(HDC dc, int modus);
constexpr int COLORONCOLOR = 3;
BOOL FillRect(HDC dc, const RECT* r, COLORREF farbe);

// Pens and lines
constexpr int PS_SOLID = 0;
HPEN CreatePen(int stil, int breite, COLORREF farbe);
BOOL MoveToEx(HDC dc, int x, int y, POINT* alt);
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* punkte, int anzahl);
BOOL Polygon(HDC dc, const POINT* punkte, int anzahl);  // outline only
BOOL SetPixel(HDC dc, int x, int y, COLORREF farbe);

// WinG-style 8-bit surfaces: a bitmap of top-down rows (stride = width
// rounded up to 4) whose pixel memory the caller may write directly.
HDC WinGCreateDC();
HBITMAP WinGCreateBitmap(HDC dc, const BITMAPINFO* info, void** pixel);
UINT WinGSetDIBColorTable(HDC dc, UINT start, UINT anzahl, const RGBQUAD* farben);
UINT WinGGetDIBColorTable(HDC dc, UINT start, UINT anzahl, RGBQUAD* farben);
HPALETTE WinGCreateHalftonePalette();
BOOL WinGBitBlt(HDC ziel, int x, int y, int breite, int hoehe, HDC quelle, int qx, int qy);
BOOL WinGStretchBlt(HDC ziel, int x, int y, int breite, int hoehe, HDC quelle, int qx, int qy, int qb, int qh);

// Device-context wrappers of the framework.
class CDC {
public:
    HDC m_hDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
};
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* fenster);
    ~CClientDC();

private:
    HWND m_hWnd;
};
// Only inside WM_PAINT: validates the window when it ends.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* fenster);
    ~CPaintDC();
    RECT rcPaint;

private:
    HWND m_hWnd;
};

// The screen buffer: the game-size 8-bit picture that the backends show,
// with the colour table it is shown through.
struct BILDSCHIRM {
    int breite = 0;
    int hoehe = 0;
    uint8_t* pixel = nullptr;  // breite * hoehe, top-down
    RGBQUAD farben[256];
};
const BILDSCHIRM& hole_bildschirm();
