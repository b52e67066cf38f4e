// Copies of rectangles between device contexts: how every buffer reaches
// the screen, and the tiling of a window's background with a picture.
#pragma once
#include "platform/gdi.h"

// Copies w x h pixels from (sx, sy) of the source to (x, y) of the
// destination, cut to both surfaces; answers 1.
int kopiere_rechteck(HDC ziel, int x, int y, int w, int h, HDC quelle, int sx, int sy);

// Copies each rectangle (right and bottom exclusive) from the same place of
// the source to the destination, cut to both surfaces, as kopiere_rechteck
// does one by one. The rectangles are cut in place; answers 1.
int kopiere_rechtecke(HDC ziel, HDC quelle, RECT* rechtecke, int anzahl);

// The same with a raster operation, cut to the destination only (the
// platform's copy still keeps to the source); answers 1.
int kopiere_rechteck_gdi(HDC ziel, int x, int y, int w, int h, HDC quelle, int sx, int sy, DWORD rop);

// Covers (0, 0)-(w, h) of the destination with the source picture laid at
// every multiple of 100 pixels; the two words after the DC are not read.
// Answers 1.
int zeichne_kachelmuster(HDC ziel, int, int, int w, int h, HDC quelle);
