// The one game palette: 256 colours that every picture of the data set carries.
// Art code names its colours through the constants below, never by raw numbers.
#pragma once

#include "screens/firmenfarben.h"

#include <array>
#include <cstdint>

struct RGB_FARBE {
    uint8_t rot;
    uint8_t gruen;
    uint8_t blau;
};

// Layout. Every ramp runs from dark (+0) to light (+n-1), so "FARBE_GRAS_SOMMER + 3"
// is a fairly dark summer grass and the last entry of a ramp is its highlight.
// The game draws a company by palette index in four places it cannot choose
// (entries 28, 195, 234 and 141 for colour numbers 0..3, FIRMEN_PALETTENFARBE):
// 234 and 141 are shade +2 of the blue and yellow company ramps, 28 is the
// company red itself, 195 a darker green that stays readable as text.
//
//   0          black; the transparent key of every keyed copy
//   1..9       static display colours: dark red, dark green, dark yellow, dark blue,
//              dark magenta, dark cyan, light grey, money green, sky blue
//   10         default text: a near-black umber, calm and readable on the light panels
//   11..26     panel stone, 16 warm greys (bevel dark, face, bevel light below)
//   27         panel accent (gold frames, headings)
//   28         the company red; warning: unaffordable rows, deliveries above demand,
//              votes lost; also the stop squares of the timetable minimap
//   29..40     grass, spring (fresh yellow-green)            12
//   41..52     grass, summer (deep green)                    12
//   53..64     grass, autumn (yellow-brown)                  12
//   65..76     earth and soil                                12
//   77..84     sand                                           8
//   85..96     rock                                          12
//   97..108    water                                         12
//   109..116   snow                                           8
//   117..128   foliage, green                                12
//   129..134   bark                                           6
//   135..146   company colours red, yellow, green, 4 shades each; shade +2 is the
//              company's own colour (yellow's is 141)
//   147..154   road asphalt                                   8
//   155..160   rail steel                                     6
//   161..168   brick                                          8
//   169..176   roof tiles                                     8
//   177..184   concrete                                       8
//   185..190   rust                                           6
//   191..194   warm lights (windows at night, lamps)          4
//   195        good: demand, progress bars, votes won; also the reachable terminals
//              of the timetable minimap, so no art uses it
//   196..203   glass                                          8
//   204        list selection band, light
//   205..211   gold and brass                                 7
//   212..219   timber and planks                              8
//   220..231   foliage, autumn (deep red over orange to yellow) 12
//   232..235   company colour blue, 4 shades; shade +2 (234) its own colour
//   236        list selection band, dark
//   237        minimap labels: a light yellow that reads on the dark minimap;
//              also the stop numbers there, so no art uses it
//   238..242   house plaster: cream, ochre, rose, pale blue, mint
//   243        secondary text (slate blue)
//   244        shadow, 245 smoke
//   246..254   static display colours: cream, light grey, medium grey, red, green,
//              yellow, blue, magenta, cyan
//   255        white

constexpr uint8_t FARBE_SCHWARZ = 0;
constexpr uint8_t FARBE_TRANSPARENT = 0;
constexpr uint8_t FARBE_DUNKELROT = 1;
constexpr uint8_t FARBE_DUNKELGRUEN = 2;
constexpr uint8_t FARBE_DUNKELGELB = 3;
constexpr uint8_t FARBE_DUNKELBLAU = 4;
constexpr uint8_t FARBE_DUNKELMAGENTA = 5;
constexpr uint8_t FARBE_DUNKELCYAN = 6;
constexpr uint8_t FARBE_HELLGRAU = 7;
constexpr uint8_t FARBE_GELDGRUEN = 8;
constexpr uint8_t FARBE_HIMMELBLAU = 9;

constexpr uint8_t FARBE_TEXT = 10;
constexpr uint8_t FARBE_PANEL = 11;
constexpr int ANZAHL_PANEL = 16;
constexpr uint8_t FARBE_PANEL_KANTE_DUNKEL = FARBE_PANEL + 3;
constexpr uint8_t FARBE_PANEL_FLAECHE = FARBE_PANEL + 11;
constexpr uint8_t FARBE_PANEL_KANTE_HELL = FARBE_PANEL + 15;
constexpr uint8_t FARBE_PANEL_AKZENT = 27;
constexpr uint8_t FARBE_WARNUNG = 28;

constexpr uint8_t FARBE_GRAS_FRUEHLING = 29;
constexpr uint8_t FARBE_GRAS_SOMMER = 41;
constexpr uint8_t FARBE_GRAS_HERBST = 53;
constexpr int ANZAHL_GRAS = 12;
constexpr uint8_t FARBE_ERDE = 65;
constexpr int ANZAHL_ERDE = 12;
constexpr uint8_t FARBE_SAND = 77;
constexpr int ANZAHL_SAND = 8;
constexpr uint8_t FARBE_FELS = 85;
constexpr int ANZAHL_FELS = 12;
constexpr uint8_t FARBE_WASSER = 97;
constexpr int ANZAHL_WASSER = 12;
constexpr uint8_t FARBE_SCHNEE = 109;
constexpr int ANZAHL_SCHNEE = 8;
constexpr uint8_t FARBE_LAUB = 117;
constexpr int ANZAHL_LAUB = 12;
constexpr uint8_t FARBE_LAUB_HERBST = 220;
constexpr int ANZAHL_LAUB_HERBST = 12;
constexpr uint8_t FARBE_RINDE = 129;
constexpr int ANZAHL_RINDE = 6;
constexpr uint8_t FARBE_ASPHALT = 147;
constexpr int ANZAHL_ASPHALT = 8;
constexpr uint8_t FARBE_STAHL = 155;
constexpr int ANZAHL_STAHL = 6;
constexpr uint8_t FARBE_ZIEGEL = 161;
constexpr int ANZAHL_ZIEGEL = 8;
constexpr uint8_t FARBE_DACH = 169;
constexpr int ANZAHL_DACH = 8;
constexpr uint8_t FARBE_BETON = 177;
constexpr int ANZAHL_BETON = 8;
constexpr uint8_t FARBE_GLAS = 196;
constexpr int ANZAHL_GLAS = 8;
constexpr uint8_t FARBE_AUSWAHL_HELL = 204;
constexpr uint8_t FARBE_AUSWAHL_DUNKEL = 236;
constexpr uint8_t FARBE_GUT = 195;

// Company colour number c (0 red, 1 green, 2 blue, 3 yellow): a ramp of four
// shades each, shade +2 the company's own colour.
constexpr int ANZAHL_FIRMA_STUFEN = 4;
constexpr uint8_t FARBE_FIRMA_ROT = 135;
constexpr uint8_t FARBE_FIRMA_GELB = 139;
constexpr uint8_t FARBE_FIRMA_GRUEN = 143;
constexpr uint8_t FARBE_FIRMA_BLAU = 232;
constexpr uint8_t FARBE_FIRMA[4] = {FARBE_FIRMA_ROT, FARBE_FIRMA_GRUEN, FARBE_FIRMA_BLAU, FARBE_FIRMA_GELB};
constexpr uint8_t farbe_firma(int farbnummer, int stufe) {
    return static_cast<uint8_t>(FARBE_FIRMA[farbnummer & 3] + stufe);
}
// The entries the game draws a company with by number hold its colour.
static_assert(farbe_firma(2, 2) == FIRMEN_PALETTENFARBE[2] && farbe_firma(3, 2) == FIRMEN_PALETTENFARBE[3]);
static_assert(FARBE_WARNUNG == FIRMEN_PALETTENFARBE[0] && FARBE_GUT == FIRMEN_PALETTENFARBE[1]);

constexpr uint8_t FARBE_HOLZ = 212;
constexpr int ANZAHL_HOLZ = 8;
constexpr uint8_t FARBE_ROST = 185;
constexpr int ANZAHL_ROST = 6;
constexpr uint8_t FARBE_LICHT = 191;
constexpr int ANZAHL_LICHT = 4;
constexpr uint8_t FARBE_GOLD = 205;
constexpr int ANZAHL_GOLD = 7;
constexpr uint8_t FARBE_MINIKARTE_SCHRIFT = 237;
constexpr uint8_t FARBE_PUTZ = 238;
constexpr int ANZAHL_PUTZ = 5;
constexpr uint8_t FARBE_TEXT_ZWEIT = 243;
constexpr uint8_t FARBE_SCHATTEN = 244;
constexpr uint8_t FARBE_RAUCH = 245;

constexpr uint8_t FARBE_CREME = 246;
constexpr uint8_t FARBE_MITTELGRAU_HELL = 247;
constexpr uint8_t FARBE_MITTELGRAU = 248;
constexpr uint8_t FARBE_ROT = 249;
constexpr uint8_t FARBE_GRUEN = 250;
constexpr uint8_t FARBE_GELB = 251;
constexpr uint8_t FARBE_BLAU = 252;
constexpr uint8_t FARBE_MAGENTA = 253;
constexpr uint8_t FARBE_CYAN = 254;
constexpr uint8_t FARBE_WEISS = 255;

// One ramp of the layout above, for code that walks them all (tests, previews).
struct FARB_RAMPE {
    const char* name;
    uint8_t start;
    int anzahl;
};
constexpr FARB_RAMPE FARB_RAMPEN[] = {
    {"panel", FARBE_PANEL, ANZAHL_PANEL},
    {"gras_fruehling", FARBE_GRAS_FRUEHLING, ANZAHL_GRAS},
    {"gras_sommer", FARBE_GRAS_SOMMER, ANZAHL_GRAS},
    {"gras_herbst", FARBE_GRAS_HERBST, ANZAHL_GRAS},
    {"erde", FARBE_ERDE, ANZAHL_ERDE},
    {"sand", FARBE_SAND, ANZAHL_SAND},
    {"fels", FARBE_FELS, ANZAHL_FELS},
    {"wasser", FARBE_WASSER, ANZAHL_WASSER},
    {"schnee", FARBE_SCHNEE, ANZAHL_SCHNEE},
    {"laub", FARBE_LAUB, ANZAHL_LAUB},
    {"laub_herbst", FARBE_LAUB_HERBST, ANZAHL_LAUB_HERBST},
    {"rinde", FARBE_RINDE, ANZAHL_RINDE},
    {"asphalt", FARBE_ASPHALT, ANZAHL_ASPHALT},
    {"stahl", FARBE_STAHL, ANZAHL_STAHL},
    {"ziegel", FARBE_ZIEGEL, ANZAHL_ZIEGEL},
    {"dach", FARBE_DACH, ANZAHL_DACH},
    {"beton", FARBE_BETON, ANZAHL_BETON},
    {"glas", FARBE_GLAS, ANZAHL_GLAS},
    {"firma_rot", FARBE_FIRMA_ROT, ANZAHL_FIRMA_STUFEN},
    {"firma_gruen", FARBE_FIRMA_GRUEN, ANZAHL_FIRMA_STUFEN},
    {"firma_blau", FARBE_FIRMA_BLAU, ANZAHL_FIRMA_STUFEN},
    {"firma_gelb", FARBE_FIRMA_GELB, ANZAHL_FIRMA_STUFEN},
    {"holz", FARBE_HOLZ, ANZAHL_HOLZ},
    {"rost", FARBE_ROST, ANZAHL_ROST},
    {"licht", FARBE_LICHT, ANZAHL_LICHT},
    {"gold", FARBE_GOLD, ANZAHL_GOLD},
};

// The 256 colours, built once.
const std::array<RGB_FARBE, 256>& spiel_palette();
