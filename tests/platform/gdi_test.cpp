// The drawing services: copies with clipping, DIB copies, palettes and the
// screen's colours, fills, lines and the lifetime of DCs and objects.
#include "platform/gdi.h"

#include "platform/backend.h"
#include "platform/fenster.h"
#include "platform/treiber.h"
#include "test_backend.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An 8-bit memory surface with its DC, as the picture holders make them.
struct FLAECHE_T {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ alt = nullptr;
    uint8_t* pixel = nullptr;
    int breite = 0, hoehe = 0, zeile = 0;

    FLAECHE_T(int b, int h, const RGBQUAD* farben = nullptr) : breite(b), hoehe(h), zeile((b + 3) & ~3) {
        BITMAPINFO info;
        info.bmiHeader.biWidth = b;
        info.bmiHeader.biHeight = -h;
        if (farben != nullptr)
            std::copy_n(farben, 256, info.bmiColors);
        dc = WinGCreateDC();
        void* p = nullptr;
        bitmap = WinGCreateBitmap(dc, &info, &p);
        pixel = static_cast<uint8_t*>(p);
        alt = SelectObject(dc, bitmap);
    }
    ~FLAECHE_T() {
        SelectObject(dc, alt);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    uint8_t& at(int x, int y) { return pixel[y * zeile + x]; }
    void muster(int start) {
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x)
                at(x, y) = static_cast<uint8_t>(start + y * breite + x);
    }
    void fuelle(uint8_t w) {
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x)
                at(x, y) = w;
    }
};

class GdiTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend_ = erzeuge_test_backend(640, 480);
        setze_backend(backend_.get(), 640, 480);
        bildschirm_nimm_aenderung();
    }
    void TearDown() override { plattform_zuruecksetzen(); }
    static uint8_t bildpunkt(int x, int y) { return hole_bildschirm().pixel[y * hole_bildschirm().breite + x]; }
    std::unique_ptr<BACKEND> backend_;
};

// A palette of 256 distinct colours: entry i = (i, 255 - i, i / 2).
HPALETTE test_palette(LOGPALETTE& lp) {
    lp.palNumEntries = 256;
    for (int i = 0; i < 256; ++i)
        lp.palPalEntry[i] = PALETTEENTRY{static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i / 2), 0};
    return CreatePalette(&lp);
}

}  // namespace

TEST_F(GdiTest, KopieWirdAnQuelleUndZielGeschnitten) {
    struct Fall {
        int x, y, w, h, qx, qy;
    };
    const Fall faelle[] = {
        {2, 1, 5, 4, 1, 2},    // wholly inside
        {-5, 0, 12, 3, 0, 0},  // left of the target: taken from qx + 5
        {0, -2, 4, 6, 3, 0},   // above the target
        {9, 5, 10, 10, 0, 0},  // beyond right and bottom of the target
        {0, 0, 20, 20, 4, 3},  // beyond the source
        {1, 1, 4, 4, -2, -1},  // left of and above the source
        {12, 0, 4, 4, 0, 0},   // wholly right of the target
        {0, 0, 4, 4, 7, 0},    // wholly right of the source
        {0, 0, 0, 5, 0, 0},    // no width
    };
    for (const Fall& f : faelle) {
        FLAECHE_T q(7, 5), z(12, 8);
        q.muster(1);
        z.fuelle(0);
        EXPECT_TRUE(BitBlt(z.dc, f.x, f.y, f.w, f.h, q.dc, f.qx, f.qy, SRCCOPY));
        // per pixel: copied exactly where target and source pixel both exist
        for (int y = 0; y < z.hoehe; ++y)
            for (int x = 0; x < z.breite; ++x) {
                int sx = x - f.x + f.qx, sy = y - f.y + f.qy;
                bool drin = x >= f.x && x < f.x + f.w && y >= f.y && y < f.y + f.h && sx >= 0 && sx < q.breite &&
                            sy >= 0 && sy < q.hoehe;
                ASSERT_EQ(z.at(x, y), drin ? q.at(sx, sy) : 0)
                    << "Fall " << f.x << "," << f.y << "," << f.w << "," << f.h << "," << f.qx << "," << f.qy << " bei "
                    << x << "," << y;
            }
    }
    FLAECHE_T q(7, 5), z(12, 8);
    EXPECT_TRUE(WinGBitBlt(z.dc, 0, 0, 7, 5, q.dc, 0, 0));
    EXPECT_FALSE(BitBlt(z.dc, 0, 0, 7, 5, q.dc, 0, 0, 0x00EE0086u));  // a raster operation we do not have
}

TEST_F(GdiTest, UeberlappendeKopieInDerselbenFlaeche) {
    struct Fall {
        int dx, dy;
    };
    const Fall faelle[] = {{3, 2}, {-3, -2}, {0, 4}, {0, -4}, {5, 0}, {-5, 0}, {2, -3}};
    for (const Fall& f : faelle) {
        FLAECHE_T s(16, 12);
        s.muster(0);
        std::vector<uint8_t> vorher(s.pixel, s.pixel + s.zeile * s.hoehe);
        BitBlt(s.dc, f.dx, f.dy, 16, 12, s.dc, 0, 0, SRCCOPY);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x) {
                int sx = x - f.dx, sy = y - f.dy;
                uint8_t soll = (sx >= 0 && sx < 16 && sy >= 0 && sy < 12) ? vorher[sy * 16 + sx] : vorher[y * 16 + x];
                ASSERT_EQ(s.at(x, y), soll) << f.dx << "," << f.dy << " bei " << x << "," << y;
            }
    }
}

TEST_F(GdiTest, SchwarzUndWeissFuellenOhneQuelle) {
    FLAECHE_T z(8, 4);
    z.fuelle(7);
    EXPECT_TRUE(BitBlt(z.dc, 6, 2, 10, 10, nullptr, 0, 0, BLACKNESS));
    EXPECT_TRUE(BitBlt(z.dc, -1, -1, 2, 2, nullptr, 0, 0, WHITENESS));
    EXPECT_EQ(z.at(0, 0), 255);
    EXPECT_EQ(z.at(1, 0), 7);
    EXPECT_EQ(z.at(5, 3), 7);
    EXPECT_EQ(z.at(6, 2), 0);
    EXPECT_EQ(z.at(7, 3), 0);
}

TEST_F(GdiTest, FlaecheHatZeilenAufVierGerundetUndIhreFarbtabelle) {
    RGBQUAD farben[256];
    for (int i = 0; i < 256; ++i)
        farben[i] = RGBQUAD{static_cast<BYTE>(i), 0, static_cast<BYTE>(255 - i), 0};
    FLAECHE_T s(10, 3, farben);
    RECT r;
    EXPECT_NE(GetClipBox(s.dc, &r), 0);
    EXPECT_EQ(r.right, 10);
    EXPECT_EQ(r.bottom, 3);
    // row 1 starts 12 bytes in
    s.fuelle(0);
    s.pixel[12] = 9;
    FLAECHE_T z(10, 3);
    BitBlt(z.dc, 0, 0, 10, 3, s.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(z.at(0, 1), 9);
    EXPECT_EQ(z.at(10 % 10, 0), 0);

    RGBQUAD gelesen[256];
    EXPECT_EQ(WinGGetDIBColorTable(s.dc, 0, 256, gelesen), 256u);
    EXPECT_EQ(gelesen[3].rgbBlue, 3);
    EXPECT_EQ(gelesen[3].rgbRed, 252);
    RGBQUAD neu{1, 2, 3, 0};
    EXPECT_EQ(WinGSetDIBColorTable(s.dc, 255, 5, &neu), 1u);
    EXPECT_EQ(WinGGetDIBColorTable(s.dc, 250, 10, gelesen), 6u);
    EXPECT_EQ(gelesen[5].rgbRed, 3);
    // An RGB fill takes the nearest entry of the surface's own table.
    RECT alles{0, 0, 10, 3};
    EXPECT_TRUE(FillRect(s.dc, &alles, RGB(249, 1, 6)));
    EXPECT_EQ(s.at(4, 2), 6);
}

TEST_F(GdiTest, DibWirdAufrechtUndGedehntKopiert) {
    // 10 x 3 pixels, rows 12 bytes apart; value = 10 * (row from the top) + column
    const int b = 10, h = 3, zeile = 12;
    std::vector<uint8_t> von_unten(zeile * h, 0xEE), von_oben(zeile * h, 0xEE);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < b; ++x) {
            von_unten[(h - 1 - y) * zeile + x] = static_cast<uint8_t>(10 * y + x);
            von_oben[y * zeile + x] = static_cast<uint8_t>(10 * y + x);
        }
    BITMAPINFO info;
    info.bmiHeader.biWidth = b;
    for (int hoehe : {h, -h}) {
        info.bmiHeader.biHeight = hoehe;
        for (UINT art : {DIB_RGB_COLORS, DIB_PAL_COLORS}) {
            FLAECHE_T z(12, 4);
            z.fuelle(0xAA);
            EXPECT_EQ(StretchDIBits(z.dc, 0, 0, b, h, 0, 0, b, h, hoehe > 0 ? von_unten.data() : von_oben.data(), &info,
                                    art, SRCCOPY),
                      h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < b; ++x)
                    ASSERT_EQ(z.at(x, y), 10 * y + x) << hoehe << " " << x << "," << y;
            EXPECT_EQ(z.at(10, 0), 0xAA);  // the row padding is not picture
            EXPECT_EQ(z.at(0, 3), 0xAA);
        }
    }
    // twice the size, nearest pixel; cut at the target's edge
    info.bmiHeader.biHeight = h;
    FLAECHE_T z(16, 8);
    z.fuelle(0xAA);
    StretchDIBits(z.dc, 0, 0, 2 * b, 2 * h, 0, 0, b, h, von_unten.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(z.at(x, y), 10 * (y / 2) + x / 2) << x << "," << y;
    EXPECT_EQ(z.at(0, 6), 0xAA);
    // what we cannot draw is refused
    info.bmiHeader.biBitCount = 4;
    EXPECT_EQ(StretchDIBits(z.dc, 0, 0, b, h, 0, 0, b, h, von_unten.data(), &info, DIB_RGB_COLORS, SRCCOPY), 0);
}

TEST_F(GdiTest, GedehnteKopieZwischenFlaechen) {
    FLAECHE_T q(4, 4), z(8, 8);
    q.muster(0);
    z.fuelle(0xAA);
    EXPECT_TRUE(WinGStretchBlt(z.dc, 0, 0, 8, 8, q.dc, 0, 0, 4, 4));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(z.at(x, y), q.at(x / 2, y / 2));
    // half the size
    FLAECHE_T k(2, 2);
    WinGStretchBlt(k.dc, 0, 0, 2, 2, q.dc, 0, 0, 4, 4);
    EXPECT_EQ(k.at(1, 1), q.at(2, 2));
}

TEST_F(GdiTest, VordergrundPaletteSetztDieFarbenDesBildschirms) {
    LOGPALETTE lp;
    HPALETTE p = test_palette(lp);
    ASSERT_NE(p, nullptr);
    WORD anzahl = 0;
    EXPECT_EQ(GetObject(p, sizeof anzahl, &anzahl), 2);
    EXPECT_EQ(anzahl, 256);

    // a memory DC and a background realisation leave the screen alone
    FLAECHE_T s(4, 4);
    SelectPalette(s.dc, p, FALSE);
    RealizePalette(s.dc);
    HDC schirm = GetDC(nullptr);
    ASSERT_NE(schirm, nullptr);
    HPALETTE alt = SelectPalette(schirm, p, TRUE);
    EXPECT_EQ(alt, GetStockObject(DEFAULT_PALETTE));
    RealizePalette(schirm);
    EXPECT_EQ(hole_bildschirm().farben[100].rgbRed, 0);
    EXPECT_FALSE(bildschirm_nimm_aenderung());

    SelectPalette(schirm, p, FALSE);
    EXPECT_EQ(RealizePalette(schirm), 256u);
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD& f = hole_bildschirm().farben[i];
        ASSERT_EQ(f.rgbRed, i);
        ASSERT_EQ(f.rgbGreen, 255 - i);
        ASSERT_EQ(f.rgbBlue, i / 2);
    }
    EXPECT_TRUE(bildschirm_nimm_aenderung());
    EXPECT_FALSE(bildschirm_nimm_aenderung());
    PALETTEENTRY system[256];
    EXPECT_EQ(GetSystemPaletteEntries(schirm, 0, 256, system), 256u);
    EXPECT_EQ(system[200].peRed, 200);
    EXPECT_EQ(system[200].peGreen, 55);

    // the painter's last step: the stock palette as background changes nothing
    SelectPalette(schirm, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), TRUE);
    RealizePalette(schirm);
    EXPECT_EQ(hole_bildschirm().farben[200].rgbRed, 200);
    // a deleted palette no longer sits in any DC
    SelectPalette(schirm, p, FALSE);
    EXPECT_TRUE(DeleteObject(p));
    EXPECT_EQ(RealizePalette(schirm), 0u);
    EXPECT_EQ(ReleaseDC(nullptr, schirm), 1);
    EXPECT_EQ(ReleaseDC(nullptr, schirm), 0);

    EXPECT_EQ(GetSystemPaletteUse(nullptr), SYSPAL_NOSTATIC);
    EXPECT_EQ(GetDeviceCaps(nullptr, SIZEPALETTE), 256);
    EXPECT_EQ(GetDeviceCaps(nullptr, NUMRESERVED), 20);
    EXPECT_EQ(GetDeviceCaps(nullptr, HORZRES), 640);
    EXPECT_EQ(GetDeviceCaps(nullptr, VERTRES), 480);
    EXPECT_EQ(GetVersion() & 0xFF, 4u);
}

TEST_F(GdiTest, PaletteEintraegeUndNaechsterIndex) {
    LOGPALETTE lp;
    lp.palNumEntries = 4;
    lp.palPalEntry[0] = PALETTEENTRY{0, 0, 0, 0};
    lp.palPalEntry[1] = PALETTEENTRY{100, 0, 0, 0};
    lp.palPalEntry[2] = PALETTEENTRY{100, 0, 0, PC_NOCOLLAPSE};  // same colour: the lower index wins
    lp.palPalEntry[3] = PALETTEENTRY{0, 0, 200, 0};
    HPALETTE p = CreatePalette(&lp);
    EXPECT_EQ(GetNearestPaletteIndex(p, RGB(90, 10, 0)), 1u);
    EXPECT_EQ(GetNearestPaletteIndex(p, RGB(0, 0, 150)), 3u);
    EXPECT_EQ(GetNearestPaletteIndex(p, RGB(50, 0, 0)), 0u);  // tie between 0 and 1
    PALETTEENTRY e[8];
    EXPECT_EQ(GetPaletteEntries(p, 2, 8, e), 2u);
    EXPECT_EQ(e[0].peFlags, PC_NOCOLLAPSE);
    EXPECT_EQ(e[1].peBlue, 200);
    EXPECT_EQ(GetPaletteEntries(p, 0, 0, nullptr), 4u);
    EXPECT_TRUE(DeleteObject(p));
    EXPECT_FALSE(DeleteObject(p));
    lp.palNumEntries = 0;
    EXPECT_EQ(CreatePalette(&lp), nullptr);
    // stock objects survive every delete
    EXPECT_TRUE(DeleteObject(GetStockObject(DEFAULT_PALETTE)));
    EXPECT_EQ(GetPaletteEntries(static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), 0, 0, nullptr), 20u);
    HPALETTE halb = WinGCreateHalftonePalette();
    EXPECT_EQ(GetPaletteEntries(halb, 0, 0, nullptr), 256u);
    UINT i = GetNearestPaletteIndex(halb, RGB(51, 102, 153));  // a colour of its cube
    ASSERT_EQ(GetPaletteEntries(halb, i, 1, e), 1u);
    EXPECT_EQ(e[0].peRed, 51);
    EXPECT_EQ(e[0].peGreen, 102);
    EXPECT_EQ(e[0].peBlue, 153);
    DeleteObject(halb);
}

TEST_F(GdiTest, FuellenMitPaletteIndexUndGeschnitten) {
    FLAECHE_T z(8, 6);
    z.fuelle(1);
    RECT r{5, 4, 20, 20};
    EXPECT_TRUE(FillRect(z.dc, &r, PALETTEINDEX(7)));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(z.at(x, y), (x >= 5 && y >= 4) ? 7 : 1);
    RECT verkehrt{6, 5, 2, 1};
    EXPECT_TRUE(FillRect(z.dc, &verkehrt, PALETTEINDEX(9)));
    EXPECT_EQ(z.at(3, 2), 1);
    EXPECT_TRUE(SetPixel(z.dc, 0, 0, PALETTEINDEX(3)));
    EXPECT_FALSE(SetPixel(z.dc, 8, 0, PALETTEINDEX(3)));
    EXPECT_EQ(z.at(0, 0), 3);
}

TEST_F(GdiTest, LinienOhneEndpunktUndGeschnitten) {
    FLAECHE_T z(16, 12);
    auto gesetzt = [&](uint8_t w) {
        std::vector<std::pair<int, int>> p;
        for (int y = 0; y < z.hoehe; ++y)
            for (int x = 0; x < z.breite; ++x)
                if (z.at(x, y) == w)
                    p.emplace_back(x, y);
        return p;
    };
    HPEN stift = CreatePen(PS_SOLID, 1, PALETTEINDEX(5));
    HGDIOBJ alt = SelectObject(z.dc, stift);
    EXPECT_EQ(alt, GetStockObject(BLACK_PEN));

    z.fuelle(0);
    POINT vorher;
    MoveToEx(z.dc, 1, 1, nullptr);
    LineTo(z.dc, 5, 1);
    MoveToEx(z.dc, 2, 3, &vorher);
    EXPECT_EQ(vorher.x, 5);
    EXPECT_EQ(vorher.y, 1);
    LineTo(z.dc, 2, 6);
    EXPECT_EQ(gesetzt(5), (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {2, 3}, {2, 4}, {2, 5}}));

    // a diagonal, and a line reaching far outside: only its visible part
    z.fuelle(0);
    MoveToEx(z.dc, 0, 0, nullptr);
    LineTo(z.dc, 4, 4);
    MoveToEx(z.dc, -1000000, 10, nullptr);
    LineTo(z.dc, 1000000, 10);
    auto p = gesetzt(5);
    ASSERT_EQ(p.size(), 4u + 16u);
    EXPECT_EQ(p[3], (std::pair<int, int>{3, 3}));

    // a closed outline reaches every corner
    z.fuelle(0);
    POINT ecken[] = {{2, 2}, {8, 2}, {8, 6}, {2, 6}};
    EXPECT_TRUE(Polygon(z.dc, ecken, 4));
    EXPECT_EQ(gesetzt(5).size(), 20u);
    EXPECT_EQ(z.at(8, 6), 5);
    // an open one stops before its last point
    z.fuelle(0);
    EXPECT_TRUE(Polyline(z.dc, ecken, 3));
    EXPECT_EQ(z.at(8, 6), 0);
    EXPECT_EQ(z.at(8, 5), 5);

    // a pen three pixels wide
    z.fuelle(0);
    HPEN dick = CreatePen(PS_SOLID, 3, PALETTEINDEX(6));
    SelectObject(z.dc, dick);
    MoveToEx(z.dc, 4, 5, nullptr);
    LineTo(z.dc, 8, 5);
    EXPECT_EQ(gesetzt(6).size(), 3u * 6u);
    EXPECT_EQ(z.at(3, 4), 6);
    EXPECT_EQ(z.at(8, 6), 6);
    // the null pen draws nothing
    z.fuelle(0);
    SelectObject(z.dc, GetStockObject(NULL_PEN));
    LineTo(z.dc, 0, 0);
    EXPECT_TRUE(gesetzt(0).size() == 16u * 12u);
    // a pen deleted while selected leaves the DC drawing with the stock pen
    SelectObject(z.dc, dick);
    DeleteObject(dick);
    z.fuelle(9);
    MoveToEx(z.dc, 0, 0, nullptr);
    LineTo(z.dc, 2, 0);
    EXPECT_EQ(z.at(1, 0), 0);
    EXPECT_EQ(z.at(1, 1), 9);
    DeleteObject(stift);
}

TEST_F(GdiTest, KopieAufDenBildschirmUndZurueck) {
    FLAECHE_T q(20, 20);
    q.muster(0);
    HDC schirm = GetDC(nullptr);
    RECT r;
    EXPECT_NE(GetClipBox(schirm, &r), 0);
    EXPECT_EQ(r.right, 640);
    EXPECT_EQ(r.bottom, 480);
    EXPECT_FALSE(bildschirm_nimm_aenderung());
    EXPECT_TRUE(BitBlt(schirm, 630, 470, 20, 20, q.dc, 0, 0, SRCCOPY));
    EXPECT_TRUE(bildschirm_nimm_aenderung());
    EXPECT_EQ(bildpunkt(630, 470), q.at(0, 0));
    EXPECT_EQ(bildpunkt(639, 479), q.at(9, 9));
    EXPECT_EQ(bildpunkt(629, 470), 0);
    FLAECHE_T z(20, 20);
    z.fuelle(0xAA);
    EXPECT_TRUE(BitBlt(z.dc, 0, 0, 20, 20, schirm, 635, 475, SRCCOPY));
    EXPECT_EQ(z.at(0, 0), q.at(5, 5));
    EXPECT_EQ(z.at(5, 0), 0xAA);                // beyond the screen's edge
    EXPECT_FALSE(bildschirm_nimm_aenderung());  // reading changes nothing
    ReleaseDC(nullptr, schirm);
}

TEST_F(GdiTest, GeloeschteHandlesWerdenAbgewiesen) {
    HDC dc = WinGCreateDC();
    FLAECHE_T q(4, 4);
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_FALSE(BitBlt(dc, 0, 0, 4, 4, q.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(SelectObject(dc, q.bitmap), nullptr);
    // a bitmap deleted while selected: the DC draws nowhere instead of into freed memory
    HDC zweiter = WinGCreateDC();
    BITMAPINFO info;
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biHeight = -4;
    void* pixel = nullptr;
    HBITMAP b = WinGCreateBitmap(zweiter, &info, &pixel);
    ASSERT_NE(pixel, nullptr);
    SelectObject(zweiter, b);
    EXPECT_TRUE(DeleteObject(b));
    EXPECT_TRUE(BitBlt(zweiter, 0, 0, 4, 4, q.dc, 0, 0, SRCCOPY));
    RECT r;
    EXPECT_EQ(GetClipBox(zweiter, &r), 1);
    EXPECT_EQ(r.right, 0);
    DeleteDC(zweiter);
    // sizes we cannot make
    info.bmiHeader.biWidth = 0;
    EXPECT_EQ(WinGCreateBitmap(nullptr, &info, &pixel), nullptr);
    EXPECT_EQ(pixel, nullptr);
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biBitCount = 24;
    EXPECT_EQ(WinGCreateBitmap(nullptr, &info, &pixel), nullptr);
}

namespace {
// A window that paints itself with one palette index through CPaintDC.
class MALFENSTER : public CWnd {
public:
    int gemalt = 0;
    RECT bereich{};
    BYTE farbe = 0;

protected:
    void OnPaint() override {
        CPaintDC dc(this);
        ++gemalt;
        bereich = dc.rcPaint;
        RECT alles{-100, -100, 1000, 1000};
        FillRect(dc, &alles, PALETTEINDEX(farbe));
    }
};
}  // namespace

TEST_F(GdiTest, FensterZeichnetNurInSeinRechteck) {
    MALFENSTER haupt;
    ASSERT_TRUE(haupt.CreateEx(0, nullptr, "haupt", WS_POPUP | WS_VISIBLE, 100, 50, 40, 30, nullptr));
    CWnd kind;
    ASSERT_TRUE(kind.CreateEx(0, nullptr, "kind", WS_CHILD | WS_VISIBLE, 30, 20, 20, 20, haupt.GetSafeHwnd()));
    HDC fdc = GetDC(haupt.GetSafeHwnd());
    ASSERT_NE(fdc, nullptr);
    RECT r;
    EXPECT_EQ(GetClipBox(fdc, &r), 2);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 40);
    EXPECT_EQ(r.bottom, 30);
    RECT alles{-10, -10, 1000, 1000};
    bildschirm_nimm_aenderung();
    EXPECT_TRUE(FillRect(fdc, &alles, PALETTEINDEX(8)));
    EXPECT_TRUE(bildschirm_nimm_aenderung());
    EXPECT_EQ(bildpunkt(100, 50), 8);
    EXPECT_EQ(bildpunkt(139, 79), 8);
    EXPECT_EQ(bildpunkt(99, 50), 0);
    EXPECT_EQ(bildpunkt(140, 50), 0);
    EXPECT_EQ(bildpunkt(100, 80), 0);

    // a child is cut by its parent: only 10 x 10 of it lie on the screen
    HDC kdc = GetDC(kind.GetSafeHwnd());
    EXPECT_TRUE(FillRect(kdc, &alles, PALETTEINDEX(9)));
    int neun = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            neun += bildpunkt(x, y) == 9;
    EXPECT_EQ(neun, 100);
    EXPECT_EQ(bildpunkt(130, 70), 9);
    FLAECHE_T q(4, 4);
    q.muster(20);
    EXPECT_TRUE(BitBlt(kdc, 8, 8, 4, 4, q.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(bildpunkt(138, 78), q.at(0, 0));
    EXPECT_EQ(bildpunkt(139, 79), q.at(1, 1));

    // a palette realised in a window's DC colours the screen
    LOGPALETTE lp;
    HPALETTE p = test_palette(lp);
    SelectPalette(kdc, p, FALSE);
    RealizePalette(kdc);
    EXPECT_EQ(hole_bildschirm().farben[10].rgbGreen, 245);

    // hidden or destroyed: the DC draws nothing
    haupt.ShowWindow(SW_HIDE);
    bildschirm_nimm_aenderung();
    EXPECT_TRUE(FillRect(fdc, &alles, PALETTEINDEX(11)));
    EXPECT_EQ(bildpunkt(100, 50), 8);
    EXPECT_FALSE(bildschirm_nimm_aenderung());
    HWND weg = kind.GetSafeHwnd();
    kind.DestroyWindow();
    EXPECT_FALSE(FillRect(kdc, &alles, PALETTEINDEX(11)));
    EXPECT_EQ(GetDC(weg), nullptr);
    ReleaseDC(weg, kdc);
    ReleaseDC(haupt.GetSafeHwnd(), fdc);
    DeleteObject(p);
}

TEST_F(GdiTest, FensterZeichnetNichtUeberFensterDarueber) {
    // The map view draws outside its paint handler every frame; a pop-up
    // lying above it must keep its pixels.
    MALFENSTER unten;
    ASSERT_TRUE(unten.CreateEx(0, nullptr, "unten", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr));
    MALFENSTER oben;
    ASSERT_TRUE(oben.CreateEx(0, nullptr, "oben", WS_POPUP | WS_VISIBLE, 40, 30, 20, 20, nullptr));
    CWnd kind;  // a child of the lower window is not covered by it
    ASSERT_TRUE(kind.CreateEx(0, nullptr, "kind", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, unten.GetSafeHwnd()));
    HDC dc = GetDC(unten.GetSafeHwnd());
    RECT alles{0, 0, 100, 100};
    EXPECT_TRUE(FillRect(dc, &alles, PALETTEINDEX(7)));
    int sieben = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            sieben += bildpunkt(x, y) == 7;
    EXPECT_EQ(sieben, 100 * 100 - 20 * 20);
    EXPECT_EQ(bildpunkt(5, 5), 7) << "the window still draws over its own children";
    EXPECT_NE(bildpunkt(40, 30), 7);
    EXPECT_NE(bildpunkt(59, 49), 7);
    EXPECT_EQ(bildpunkt(60, 49), 7);
    EXPECT_EQ(bildpunkt(39, 30), 7);

    // copies and lines keep off the upper window too
    const uint8_t verdeckt = bildpunkt(45, 35);
    FLAECHE_T q(100, 100);
    q.muster(20);
    EXPECT_TRUE(BitBlt(dc, 0, 0, 100, 100, q.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(bildpunkt(39, 35), q.at(39, 35));
    EXPECT_EQ(bildpunkt(45, 35), verdeckt);
    HPEN stift = CreatePen(PS_SOLID, 1, PALETTEINDEX(9));
    SelectObject(dc, stift);
    MoveToEx(dc, 0, 40, nullptr);
    LineTo(dc, 100, 40);
    EXPECT_EQ(bildpunkt(39, 40), 9);
    EXPECT_EQ(bildpunkt(45, 40), verdeckt);
    EXPECT_EQ(bildpunkt(60, 40), 9);
    EXPECT_FALSE(SetPixel(dc, 45, 40, PALETTEINDEX(9)));
    EXPECT_TRUE(SetPixel(dc, 61, 41, PALETTEINDEX(9)));

    // once the upper window is hidden the whole area is the lower one's again
    oben.ShowWindow(SW_HIDE);
    EXPECT_TRUE(FillRect(dc, &alles, PALETTEINDEX(8)));
    EXPECT_EQ(bildpunkt(45, 40), 8);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(stift);
    ReleaseDC(unten.GetSafeHwnd(), dc);
}

TEST_F(GdiTest, PaintDcDecktDenClientBereichUndGibtFrei) {
    MALFENSTER f;
    f.farbe = 12;
    ASSERT_TRUE(f.CreateEx(0, nullptr, "f", WS_POPUP | WS_VISIBLE, 10, 10, 30, 20, nullptr));
    f.Invalidate();
    f.UpdateWindow();
    int nach_erstem = f.gemalt;
    EXPECT_GE(nach_erstem, 1);
    EXPECT_EQ(f.bereich.right, 30);
    EXPECT_EQ(f.bereich.bottom, 20);
    EXPECT_EQ(bildpunkt(10, 10), 12);
    EXPECT_EQ(bildpunkt(40, 30), 0);
    f.UpdateWindow();  // validated: nothing left to paint
    EXPECT_EQ(f.gemalt, nach_erstem);
}

// Only the foreground window decides the screen's colours: the top visible
// window that is not transparent, its child windows, and a window that owns
// it (the map under its own panel); a window under another one changes
// nothing until the one above is hidden.
TEST_F(GdiTest, NurDasVorderfensterSetztDieFarbenDesBildschirms) {
    const auto palette = [](BYTE wert) {
        LOGPALETTE lp;
        lp.palNumEntries = 256;
        for (PALETTEENTRY& e : lp.palPalEntry)
            e = PALETTEENTRY{wert, wert, wert, 0};
        return CreatePalette(&lp);
    };
    const auto realisiere = [](CWnd& f, HPALETTE p) {
        HDC dc = GetDC(f.GetSafeHwnd());
        SelectPalette(dc, p, FALSE);
        const UINT n = RealizePalette(dc);
        ReleaseDC(f.GetSafeHwnd(), dc);
        return n;
    };
    const auto farbe = [] { return hole_bildschirm().farben[0].rgbRed; };
    HPALETTE p1 = palette(1), p2 = palette(2), p3 = palette(3), p4 = palette(4), p5 = palette(5);

    CWnd karte, tafel, schirm, kind, rand;
    ASSERT_TRUE(karte.CreateEx(0, nullptr, "karte", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr));
    ASSERT_TRUE(tafel.CreateEx(0, nullptr, "tafel", WS_POPUP | WS_VISIBLE, 0, 0, 160, 480, karte.GetSafeHwnd()));
    EXPECT_EQ(realisiere(karte, p1), 256u);  // its own panel lies over it
    EXPECT_EQ(farbe(), 1);
    EXPECT_EQ(realisiere(tafel, p2), 256u);
    EXPECT_EQ(farbe(), 2);

    ASSERT_TRUE(schirm.CreateEx(0, nullptr, "schirm", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr));
    ASSERT_TRUE(kind.CreateEx(0, nullptr, "kind", WS_CHILD | WS_VISIBLE, 20, 20, 256, 256, schirm.GetSafeHwnd()));
    ASSERT_TRUE(rand.CreateEx(WS_EX_TOPMOST | WS_EX_TRANSPARENT, nullptr, "rand", WS_POPUP | WS_VISIBLE, 0, 0, 640, 20,
                              karte.GetSafeHwnd()));
    EXPECT_EQ(realisiere(schirm, p3), 256u);
    EXPECT_EQ(farbe(), 3);
    // The map and its panel under the screen: their palettes change nothing.
    EXPECT_EQ(realisiere(karte, p1), 0u);
    EXPECT_EQ(realisiere(tafel, p2), 0u);
    EXPECT_EQ(farbe(), 3);
    EXPECT_EQ(realisiere(kind, p4), 256u);
    EXPECT_EQ(farbe(), 4);

    // The screen hidden, the map is in front again.
    schirm.ShowWindow(SW_HIDE);
    EXPECT_EQ(realisiere(karte, p5), 256u);
    EXPECT_EQ(farbe(), 5);
    for (HPALETTE p : {p1, p2, p3, p4, p5})
        DeleteObject(p);
}

TEST_F(GdiTest, VieleRechteckeInEinemAufrufWieEinBitBltJeRechteck) {
    // The map view copies thousands of rectangles a frame in one call; each
    // must land as its own BitBlt would, off the window that lies above,
    // cut to the window and to the source.
    MALFENSTER unten;
    ASSERT_TRUE(unten.CreateEx(0, nullptr, "unten", WS_POPUP | WS_VISIBLE, 10, 5, 100, 80, nullptr));
    MALFENSTER oben;
    ASSERT_TRUE(oben.CreateEx(0, nullptr, "oben", WS_POPUP | WS_VISIBLE, 50, 30, 20, 20, nullptr));
    FLAECHE_T q(90, 70);
    q.muster(3);
    const RECT rechtecke[] = {
        {0, 0, 10, 10},   {30, 20, 55, 40}, {38, 23, 62, 47}, {85, 60, 120, 90}, {-5, -5, 4, 4},
        {20, 20, 20, 30}, {60, 50, 50, 60}, {42, 28, 44, 30}, {0, 65, 100, 80},  {89, 0, 95, 69},
    };
    HDC dc = GetDC(unten.GetSafeHwnd());
    RECT alles{0, 0, 100, 80};
    const auto bildschirm = [] {
        std::vector<uint8_t> b;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 130; ++x)
                b.push_back(bildpunkt(x, y));
        return b;
    };
    ASSERT_TRUE(FillRect(dc, &alles, PALETTEINDEX(1)));
    for (const RECT& r : rechtecke)
        BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, q.dc, r.left, r.top, SRCCOPY);
    const std::vector<uint8_t> einzeln = bildschirm();
    ASSERT_TRUE(FillRect(dc, &alles, PALETTEINDEX(1)));
    EXPECT_TRUE(BitBltRechtecke(dc, q.dc, rechtecke, static_cast<int>(std::size(rechtecke))));
    EXPECT_EQ(bildschirm(), einzeln);
    EXPECT_EQ(bildpunkt(10, 5), q.at(0, 0)) << "nothing was copied";
    EXPECT_FALSE(BitBltRechtecke(dc, nullptr, rechtecke, 1));
    ReleaseDC(unten.GetSafeHwnd(), dc);
}
