// Each building as a handful of boxes, roofs, tanks and trees on its footprint.
// Sizes: a cell is 1.0 across, heights in pixels (a storey is about 8).
#include "gebaeude_modelle.h"

#include "palette.h"

#include <algorithm>
#include <cmath>

namespace {

// The materials most models share, registered once per scene.
struct FARBEN {
    // Each field holds the number s.material returned for one scene, so a FARBEN fits only the
    // scene it was built from. That is why every model creates its own, right after its scene and
    // before the first shape.
    uint8_t beton, beton_fenster, ziegel, ziegel_fenster, dach, dachziegel, glas, glasband, holz, bretter, rost, stahl,
        wellblech, asphalt, gras, erde, kies, sand, sand_fenster, fels, wasser, laub, rinde, gold, firma, markise,
        weiss, schwarz, rot, gelb, blau, gruen, putz_fenster, dunkel;
    // Registers all 34 materials whether or not the model uses them. Models with extra materials
    // add them afterwards through s.material and keep the numbers in locals. The numbers are
    // passed around as uint8_t, so a scene has room for at most 256 of them.
    explicit FARBEN(ISO_SZENE& s) {
        beton = s.material(FARBE_BETON, ANZAHL_BETON);
        beton_fenster = s.material(FARBE_BETON, ANZAHL_BETON, MUSTER::fenster, 8);
        ziegel = s.material(FARBE_ZIEGEL, ANZAHL_ZIEGEL, MUSTER::ziegel);
        ziegel_fenster = s.material(FARBE_ZIEGEL, ANZAHL_ZIEGEL, MUSTER::fenster, 8);
        dach = s.material(FARBE_DACH, ANZAHL_DACH);
        dachziegel = s.material(FARBE_DACH, ANZAHL_DACH, MUSTER::ziegel);
        glas = s.material(FARBE_GLAS, ANZAHL_GLAS);
        // Moving the start of a colour range up by two must shorten the count by two as well, or
        // the range would run past the last concrete colour into whatever follows it in the
        // palette. The same balance holds for wasser and putz_fenster.
        glasband = s.material(FARBE_BETON + 2, ANZAHL_BETON - 2, MUSTER::fensterband, 8);
        holz = s.material(FARBE_HOLZ, ANZAHL_HOLZ);
        bretter = s.material(FARBE_HOLZ, ANZAHL_HOLZ, MUSTER::bretter);
        rost = s.material(FARBE_ROST, ANZAHL_ROST);
        stahl = s.material(FARBE_STAHL, ANZAHL_STAHL);
        wellblech = s.material(FARBE_STAHL, ANZAHL_STAHL, MUSTER::wellblech);
        asphalt = s.material(FARBE_ASPHALT, ANZAHL_ASPHALT);
        // Trims two colours at each end: the start moves up by 2 and the count drops by 4, so the
        // darkest and lightest entries of the range stay unused if it runs from dark to light.
        gras = s.material(FARBE_GRAS_SOMMER + 2, ANZAHL_GRAS - 4);
        erde = s.material(FARBE_ERDE + 2, ANZAHL_ERDE - 4, MUSTER::punkte, 9, FARBE_FELS + 4);
        kies = s.material(FARBE_FELS + 3, ANZAHL_FELS - 5, MUSTER::punkte, 7, FARBE_FELS + 2);
        sand = s.material(FARBE_SAND, ANZAHL_SAND);
        sand_fenster = s.material(FARBE_SAND, ANZAHL_SAND, MUSTER::fenster, 9);
        fels = s.material(FARBE_FELS, ANZAHL_FELS);
        wasser = s.material(FARBE_WASSER + 3, ANZAHL_WASSER - 3);
        laub = s.material(FARBE_LAUB, ANZAHL_LAUB);
        rinde = s.material(FARBE_RINDE, ANZAHL_RINDE);
        gold = s.material(FARBE_GOLD, ANZAHL_GOLD);
        firma = s.material(FARBE_FIRMA_ROT, ANZAHL_FIRMA_STUFEN);
        markise = s.material(FARBE_FIRMA_ROT, ANZAHL_FIRMA_STUFEN, MUSTER::streifen, 3, FARBE_WEISS);
        // A count of 1 gives the material a single colour, with no further steps to choose from.
        // The other signal colours below do the same.
        weiss = s.material(FARBE_WEISS, 1);
        schwarz = s.material(FARBE_ASPHALT, 2);
        rot = s.material(FARBE_ROT, 1);
        gelb = s.material(FARBE_GELB, 1);
        blau = s.material(FARBE_BLAU, 1);
        gruen = s.material(FARBE_GRUEN, 1);
        putz_fenster = s.material(FARBE_SAND + 2, ANZAHL_SAND - 2, MUSTER::fenster, 8);
        dunkel = s.material(FARBE_ASPHALT, 4);
    }
};

// Covers the whole footprint from 0 up to hoehe. With the default of 1.0 the ground ends at z = 1,
// which is why most walls, tanks and trees in the models start at 1.
void platte(ISO_SZENE& s, uint8_t material, float hoehe = 1.0f) {
    s.quader(0, 0, 0, static_cast<float>(s.breite()), static_cast<float>(s.tiefe()), hoehe, material, material);
}

// A hall with a saw-tooth roof: the teeth rise towards +x, their glazed steep sides
// face the light of the north in the real world and the viewer here.
void shedhalle(ISO_SZENE& s, float x0, float y0, float x1, float y1, float hoehe, uint8_t wand, uint8_t dach,
               uint8_t glas, int zaehne) {
    // The box supplies the walls and a flat lid at hoehe; the teeth stand on that lid and rise 7
    // above it, so a hall of hoehe 20 reaches 27.
    s.quader(x0, y0, 1, x1, y1, hoehe, wand, dach);
    // zaehne has to be at least 1. Example: autoindustrie spans 0.3 to 3.3 with 6 teeth, so each
    // is 0.5 wide.
    const float schritt = (x1 - x0) / zaehne;
    // Both edges of a tooth are computed from x0 rather than added up step by step. The right edge
    // of one tooth is the same expression as the left edge of the next, so rounding can open no
    // gap between them.
    for (int i = 0; i < zaehne; ++i)
        s.shed(x0 + i * schritt, y0, x0 + (i + 1) * schritt, y1, hoehe, 7, true, dach, glas);
}

// hoehe is the full height including the head, which takes the top 3 pixels and is 15 percent
// wider than the shaft. It must exceed 4, or the shaft from 1 to hoehe - 3 has no height left.
// Example: 87 gives a shaft up to 84 and a head from 84 to 87.
void schornstein(ISO_SZENE& s, float x, float y, float r, float hoehe, uint8_t wand, uint8_t kopf) {
    s.zylinder(x, y, r, 1, hoehe - 3, wand, wand, 10);
    s.zylinder(x, y, r * 1.15f, hoehe - 3, hoehe, kopf, kopf, 10);
}

// hoehe is where the straight wall ends; the tapered cap comes on top and grows with the radius.
// Example: r = 0.38 and hoehe = 26 give a cap up to 29.8 that narrows to a radius of 0.133.
void tank(ISO_SZENE& s, float x, float y, float r, float hoehe, uint8_t wand, uint8_t band) {
    s.zylinder(x, y, r, 1, hoehe, wand, wand, 14);
    // The band is one percent wider than the wall, so its surface lies just outside instead of
    // coinciding with the wall. At hoehe 26 it runs from 14.3 to 16.12.
    s.zylinder(x, y, r * 1.01f, hoehe * 0.55f, hoehe * 0.62f, band, band, 14);
    s.zylinder(x, y, r, hoehe, hoehe + r * 10.0f, wand, wand, 14, r * 0.35f);
}

// The logs have a fixed thickness of 0.1 cells, so the width x1 - x0 decides how many lie side by
// side and lagen how many rows are stacked. Width beyond a whole number of logs stays empty at the
// x1 end.
void holzstapel(ISO_SZENE& s, float x0, float y0, float x1, float y1, int lagen, const FARBEN& f) {
    // Logs lying along y, fewer in each layer.
    const float r = 0.05f;
    for (int lage = 0; lage < lagen; ++lage) {
        // Example: from 0.2 to 1.0 there is room for 8 logs, so four layers hold 8, 7, 6 and 5.
        // Once a narrow pile runs out of logs, the count reaches zero or less and the layer is
        // skipped.
        const int anzahl = static_cast<int>((x1 - x0) / (2 * r)) - lage;
        for (int i = 0; i < anzahl; ++i) {
            // Each layer starts one radius further in, which puts its logs over the grooves of the
            // layer below. With one log fewer per layer the pile narrows evenly on both sides.
            const float x = x0 + r + lage * r + i * 2 * r;
            // A cell is 32 pixels, so r * 32 = 1.6 turns the radius into height and the bottom
            // logs, centred at 2.6, rest on the ground at 1. Layers are 1.7 radii apart, slightly
            // less than the 1.73 at which round logs just touch, so no gap shows between them.
            s.rolle(x - r, y0, x + r, y1, 1 + r * 32 + lage * r * 32 * 1.7f, r, false, f.rinde, f.holz, 6);
        }
    }
}

// --- Industry -----------------------------------------------------------------

ISO_SZENE goldmine() {
    ISO_SZENE s(2, 2);
    FARBEN f(s);
    platte(s, f.erde);
    // Winding house with a gable roof.
    s.quader(0.15f, 1.05f, 1, 0.95f, 1.85f, 14, f.ziegel_fenster, f.dach);
    s.satteldach(0.15f, 1.05f, 0.95f, 1.85f, 14, 7, true, f.dachziegel, f.ziegel);
    // Headframe: four legs, braces and the sheave on top.
    const float x0 = 1.15f, x1 = 1.45f, y0 = 0.35f, y1 = 0.65f;
    // The legs are centred on the four corner coordinates, and the braces below use the same
    // centre lines, so both meet when x0, x1, y0 or y1 change.
    for (float x : {x0, x1})
        for (float y : {y0, y1}) s.quader(x - 0.025f, y - 0.025f, 1, x + 0.025f, y + 0.025f, 38, f.rost, f.rost);
    // One square ring of braces per height, each 2 thick. The top ring ends at 38, exactly where
    // the legs end, so the leg height and the last value here belong together.
    for (float z : {12.0f, 24.0f, 36.0f}) {
        s.quader(x0, y0 - 0.02f, z, x1, y0 + 0.02f, z + 2, f.rost, f.rost);
        s.quader(x0, y1 - 0.02f, z, x1, y1 + 0.02f, z + 2, f.rost, f.rost);
        s.quader(x0 - 0.02f, y0, z, x0 + 0.02f, y1, z + 2, f.rost, f.rost);
        s.quader(x1 - 0.02f, y0, z, x1 + 0.02f, y1, z + 2, f.rost, f.rost);
    }
    // The radius of 0.14 cells is about 4.5 pixels, so a wheel centred at 42 reaches down to
    // roughly 37.5 and sits in the top ring of braces instead of floating above it.
    s.rolle(x0 + 0.1f, y0 + 0.02f, x1 - 0.1f, y1 - 0.02f, 42, 0.14f, true, f.stahl, f.gold, 12);
    // Cage house at the foot, spoil heap and a tub of ore.
    s.quader(1.1f, 0.3f, 1, 1.5f, 0.7f, 8, f.bretter, f.dach);
    // The last argument is the radius at the top: 0.38 at the ground shrinking to 0.06 makes a
    // heap. Left out, as for pipes and columns, the cylinder is not tapered.
    s.zylinder(1.55f, 1.45f, 0.38f, 1, 17, f.fels, f.fels, 10, 0.06f);
    s.quader(0.35f, 0.3f, 1, 0.6f, 0.45f, 5, f.rost, f.gold);
    s.baum(0.2f, 0.2f, 20, 0.13f, f.rinde, f.laub);
    return s;
}

// The hall and the saw shed follow the same stacking rule: walls or posts first, then a roof that
// starts at the height where they end. The log piles come from holzstapel.
ISO_SZENE saegewerk() {
    ISO_SZENE s(3, 3);
    FARBEN f(s);
    platte(s, f.erde);
    // The mill hall.
    s.quader(0.15f, 0.15f, 1, 1.7f, 1.0f, 17, f.bretter, f.holz);
    s.satteldach(0.1f, 0.1f, 1.75f, 1.05f, 17, 10, true, f.dachziegel, f.bretter);
    s.quader(1.2f, 0.3f, 27, 1.35f, 0.45f, 33, f.ziegel, f.ziegel);
    // Open saw shed on posts.
    for (float x : {1.95f, 2.75f})
        for (float y : {0.2f, 0.95f}) s.quader(x - 0.03f, y - 0.03f, 1, x + 0.03f, y + 0.03f, 14, f.holz, f.holz);
    // A thin slab closes the open shed: the posts end at 14, the slab fills 14 to 15 and the roof
    // starts at 15. Raising the shed means changing all three.
    s.quader(1.9f, 0.15f, 14, 2.8f, 1.0f, 15, f.holz, f.holz);
    s.satteldach(1.9f, 0.15f, 2.8f, 1.0f, 15, 5, false, f.wellblech, f.holz);
    // The log conveyor through the yard (animated) and the log piles.
    s.quader(1.25f, 1.2f, 0, 2.7f, 1.9f, 2, f.kies, f.kies, ZONE_BELEBT);
    // The belt starts at 0 like the gravel around it but ends one pixel higher, at 3 instead of 2,
    // and that is what makes it visible. Both carry ZONE_BELEBT, so the animated area is one
    // piece.
    s.quader(1.3f, 1.45f, 0, 2.6f, 1.65f, 3, f.schwarz, f.schwarz, ZONE_BELEBT);
    holzstapel(s, 0.2f, 1.3f, 1.0f, 2.1f, 4, f);
    holzstapel(s, 0.2f, 2.3f, 1.1f, 2.85f, 3, f);
    // Planks stacked to dry.
    for (int i = 0; i < 3; ++i)
        s.quader(1.5f + i * 0.45f, 2.2f, 1, 1.85f + i * 0.45f, 2.8f, 6.0f + i * 2, f.bretter, f.holz);
    s.baum(2.8f, 2.8f, 22, 0.14f, f.rinde, f.laub);
    return s;
}

// Besides the shared materials it needs two of its own, a pale one for the tanks and a green one
// for the basin. The three tanks differ only in place, radius and height and share tank().
ISO_SZENE chemiewerk() {
    ISO_SZENE s(4, 4);
    FARBEN f(s);
    const uint8_t weisser_tank = s.material(FARBE_BETON + 3, ANZAHL_BETON - 3);
    const uint8_t saeure = s.material(FARBE_GRAS_FRUEHLING + 4, ANZAHL_GRAS - 4);
    platte(s, f.beton);
    // Storage tanks with a coloured band.
    tank(s, 0.55f, 0.55f, 0.38f, 26, weisser_tank, f.gelb);
    tank(s, 1.45f, 0.5f, 0.33f, 24, weisser_tank, f.gelb);
    tank(s, 0.55f, 1.45f, 0.33f, 22, weisser_tank, f.gelb);
    // Columns and their scaffold.
    s.zylinder(2.25f, 0.5f, 0.12f, 1, 62, f.stahl, f.stahl, 10);
    s.zylinder(2.6f, 0.55f, 0.1f, 1, 50, f.stahl, f.stahl, 10);
    // A short ring, 0.02 wider than the column it encircles, so it stands out from the steel as a
    // platform.
    s.zylinder(2.25f, 0.5f, 0.14f, 40, 42, f.gelb, f.gelb, 10);
    // Pipe bridge.
    s.quader(0.9f, 0.45f, 14, 2.25f, 0.55f, 16, f.rost, f.rost);
    s.quader(0.5f, 0.85f, 12, 0.6f, 3.5f, 14, f.rost, f.rost);
    // Process hall and office.
    s.quader(2.4f, 1.1f, 1, 3.8f, 2.4f, 20, f.glasband, f.beton);
    s.quader(2.6f, 2.7f, 1, 3.8f, 3.8f, 14, f.beton_fenster, f.beton);
    // The settling basin (animated).
    s.quader(1.1f, 1.2f, 0, 2.45f, 2.6f, 3, f.beton, f.beton);
    // The liquid is inset by 0.1 on each side, which leaves the concrete as a rim, and ends at 3.4
    // against the rim's 3 so that its surface shows.
    s.quader(1.2f, 1.3f, 0, 2.35f, 2.5f, 3.4f, saeure, saeure, ZONE_BELEBT);
    s.zylinder(3.3f, 0.6f, 0.07f, 1, 38, f.rot, f.rot, 8);
    for (int i = 0; i < 3; ++i) s.baum(0.4f + i * 0.5f, 3.6f, 20, 0.15f, f.rinde, f.laub);
    return s;
}

// The furnace is three cylinders stacked end to end: a straight body to 44, a taper to 58 and a
// pipe to 70. Each starts where the one below ends, so a change of height has to be carried
// upwards.
ISO_SZENE stahlwerk() {
    ISO_SZENE s(4, 4);
    FARBEN f(s);
    const uint8_t schlacke = s.material(FARBE_FELS, 6);
    platte(s, f.erde);
    // Two chimneys at the back; the first one smokes (animation over everything).
    schornstein(s, 0.65f, 0.25f, 0.13f, 87, f.ziegel, f.dunkel);
    schornstein(s, 0.25f, 0.75f, 0.11f, 70, f.ziegel, f.dunkel);
    // Blast furnace with its hot-blast stoves.
    s.zylinder(1.65f, 1.45f, 0.42f, 1, 44, f.rost, f.rost, 14);
    s.zylinder(1.65f, 1.45f, 0.42f, 44, 58, f.rost, f.rost, 14, 0.22f);
    s.zylinder(1.65f, 1.45f, 0.1f, 58, 70, f.stahl, f.stahl, 8);
    // The stoves stand at x = 0.6, 0.95 and 1.3. With a diameter of 0.32 and a step of 0.35 they
    // stay 0.03 apart; a larger radius would merge them.
    for (int i = 0; i < 3; ++i) {
        const float x = 0.6f + i * 0.35f;
        s.zylinder(x, 2.25f, 0.16f, 1, 40, f.stahl, f.stahl, 10);
        s.zylinder(x, 2.25f, 0.16f, 40, 44, f.stahl, f.stahl, 10, 0.05f);
    }
    // The long rolling mill.
    s.quader(2.35f, 0.3f, 1, 3.75f, 3.7f, 24, f.wellblech, f.dunkel);
    s.satteldach(2.35f, 0.3f, 3.75f, 3.7f, 24, 9, false, f.dunkel, f.wellblech);
    // Slag heap and ore.
    s.zylinder(1.0f, 3.3f, 0.45f, 1, 14, schlacke, schlacke, 10, 0.08f);
    s.zylinder(1.9f, 3.35f, 0.35f, 1, 10, f.rost, f.rost, 10, 0.06f);
    return s;
}

// The factory hall and tower fill the back, and the car park takes the strip from y = 3.2 onwards.
// The cars are computed from row and column, not listed one by one.
ISO_SZENE autoindustrie() {
    ISO_SZENE s(5, 5);
    FARBEN f(s);
    const uint8_t dach = s.material(FARBE_STAHL + 1, ANZAHL_STAHL - 1);
    platte(s, f.beton);
    shedhalle(s, 0.3f, 0.3f, 3.3f, 2.9f, 20, f.glasband, dach, f.glas, 6);
    s.quader(3.6f, 0.3f, 1, 4.7f, 1.4f, 44, f.beton_fenster, f.beton);
    s.quader(3.9f, 0.6f, 44, 4.4f, 1.1f, 50, f.stahl, f.stahl);
    s.quader(3.6f, 1.7f, 1, 4.7f, 2.9f, 16, f.glasband, f.beton);
    // The car park with new cars in rows.
    s.quader(0.2f, 3.2f, 0, 4.8f, 4.8f, 1.5f, f.asphalt, f.asphalt);
    const uint8_t farben[] = {f.rot, f.blau, f.gelb, f.weiss, f.gruen, f.schwarz};
    for (int reihe = 0; reihe < 3; ++reihe)
        for (int i = 0; i < 9; ++i) {
            // The last car of a row starts at 0.35 + 8 * 0.48 = 4.19 and ends at 4.49, and the
            // last row ends at y = 4.47. All of them stay on the asphalt, which reaches 4.8 both
            // ways.
            const float x = 0.35f + i * 0.48f, y = 3.35f + reihe * 0.48f;
            // Each row starts two colours further on, so rows begin with red, yellow and green and
            // no column shows the same colour three times. The 6 must match the length of farben.
            const uint8_t m = farben[(i + reihe * 2) % 6];
            s.quader(x, y, 1.5f, x + 0.3f, y + 0.16f, 4, m, m);
            // The cabin has glass sides but takes the car's own colour on top, because the last
            // two materials of a box are its walls and its lid.
            s.quader(x + 0.07f, y + 0.02f, 4, x + 0.22f, y + 0.14f, 6, f.glas, m);
        }
    return s;
}

// Hall, boiler house and yard share the footprint without touching: the yard ends at y = 1.3 and
// the hall starts at 1.6. The log pile begins at x = 3.35, just past the yard's edge at 3.3, and
// stays out of the animated zone.
ISO_SZENE holzindustrie() {
    ISO_SZENE s(4, 4);
    FARBEN f(s);
    platte(s, f.erde);
    shedhalle(s, 0.3f, 1.6f, 3.7f, 3.7f, 18, f.bretter, f.dachziegel, f.glas, 5);
    s.quader(0.2f, 0.2f, 1, 1.1f, 1.3f, 22, f.ziegel_fenster, f.dach);
    s.satteldach(0.2f, 0.2f, 1.1f, 1.3f, 22, 8, false, f.dachziegel, f.ziegel);
    // Lumber yard (animated) with plank stacks.
    s.quader(1.35f, 0.25f, 0, 3.3f, 1.3f, 2, f.sand, f.sand, ZONE_BELEBT);
    for (int i = 0; i < 3; ++i)
        s.quader(1.5f + i * 0.6f, 0.35f, 2, 1.85f + i * 0.6f, 0.7f, 7, f.bretter, f.holz, ZONE_BELEBT);
    holzstapel(s, 3.35f, 0.25f, 3.85f, 1.4f, 3, f);
    return s;
}

ISO_SZENE elektronik() {
    ISO_SZENE s(4, 4);
    FARBEN f(s);
    // This local weiss is a pale wall with window bands, not the plain white of f.weiss; both are
    // used in this model.
    const uint8_t weiss = s.material(FARBE_BETON + 4, ANZAHL_BETON - 4, MUSTER::fensterband, 8);
    platte(s, f.gras);
    s.quader(0.2f, 1.5f, 1, 3.8f, 3.8f, 26, weiss, f.beton);
    s.quader(0.4f, 1.7f, 26, 2.2f, 3.4f, 34, f.glasband, f.beton);
    s.quader(2.6f, 2.0f, 26, 3.4f, 2.8f, 30, f.stahl, f.stahl);
    // The dish and the mast.
    s.zylinder(3.0f, 2.4f, 0.04f, 30, 40, f.stahl, f.stahl, 6);
    // Here the top radius is larger than the bottom one, 0.3 over 0.05, so the cylinder opens
    // upwards into a bowl. It sits on the post, which ends at 40.
    s.zylinder(3.0f, 2.4f, 0.05f, 40, 47, f.weiss, f.weiss, 12, 0.3f);
    s.zylinder(1.0f, 2.5f, 0.03f, 34, 66, f.stahl, f.stahl, 6);
    s.quader(0.2f, 0.2f, 1, 1.2f, 1.3f, 18, f.glasband, f.beton);
    // Delivery yard (animated).
    s.quader(1.3f, 0.4f, 0, 3.7f, 1.3f, 1.5f, f.asphalt, f.asphalt, ZONE_BELEBT);
    for (int i = 0; i < 4; ++i)
        s.quader(1.5f + i * 0.5f, 0.45f, 1.5f, 1.52f + i * 0.5f, 0.8f, 1.8f, f.weiss, f.weiss, ZONE_BELEBT);
    s.baum(3.75f, 0.3f, 22, 0.15f, f.rinde, f.laub);
    return s;
}

// The hall is built by shedhalle with five teeth of 0.52 each. The court lies in the gap between
// the trees and the office block and is the animated part.
ISO_SZENE sportindustrie() {
    ISO_SZENE s(4, 4);
    FARBEN f(s);
    const uint8_t tartan = s.material(FARBE_ROST + 1, ANZAHL_ROST - 1);
    platte(s, f.gras);
    shedhalle(s, 1.1f, 0.3f, 3.7f, 3.7f, 18, f.ziegel_fenster, f.dach, f.glas, 5);
    s.quader(0.2f, 2.5f, 1, 1.0f, 3.8f, 24, f.sand_fenster, f.sand);
    // The test court beside the hall (animated).
    s.quader(0.15f, 1.15f, 0, 0.95f, 2.3f, 1.5f, tartan, tartan, ZONE_BELEBT);
    s.quader(0.5f, 1.15f, 0, 0.55f, 2.3f, 1.8f, f.weiss, f.weiss, ZONE_BELEBT);
    s.baum(0.3f, 0.3f, 22, 0.16f, f.rinde, f.laub);
    s.baum(0.75f, 0.55f, 18, 0.13f, f.rinde, f.laub);
    return s;
}

// Wall and roof materials are registered here and handed to shedhalle, so the hall has the
// standard shape in its own colours. The extra building in front reuses the same wall.
ISO_SZENE spielwaren() {
    ISO_SZENE s(4, 4);
    FARBEN f(s);
    const uint8_t wand = s.material(FARBE_GOLD + 2, ANZAHL_GOLD - 2, MUSTER::fenster, 8);
    const uint8_t dach = s.material(FARBE_ZIEGEL + 1, ANZAHL_ZIEGEL - 1);
    const uint8_t karussell = s.material(FARBE_ROT, 1, MUSTER::streifen, 2, FARBE_GELB);
    platte(s, f.gras);
    shedhalle(s, 1.3f, 0.3f, 3.7f, 3.0f, 18, wand, dach, f.glas, 4);
    s.quader(1.3f, 3.2f, 1, 3.7f, 3.8f, 12, wand, f.blau);
    // Towers with pointed roofs in bright colours.
    s.zylinder(0.6f, 0.6f, 0.25f, 1, 28, wand, wand, 12);
    // A top radius of 0 closes the roof in a point. Its base is 0.28 over a tower of 0.25, which
    // gives a small overhang.
    s.zylinder(0.6f, 0.6f, 0.28f, 28, 44, f.blau, f.blau, 12, 0.0f);
    // The carousel in the garden (animated floor, fixed canopy).
    s.zylinder(0.8f, 2.5f, 0.36f, 0, 3, karussell, karussell, 16, -1.0f, ZONE_BELEBT);
    s.zylinder(0.8f, 2.5f, 0.04f, 3, 14, f.gold, f.gold, 6);
    s.zylinder(0.8f, 2.5f, 0.3f, 14, 19, f.rot, f.rot, 12, 0.0f);
    s.baum(0.3f, 1.4f, 20, 0.15f, f.rinde, f.laub);
    return s;
}

// The model is layered around one axis: house, hip roof, drum and dome share the centre at x =
// 1.3, and columns and fountain are lined up on it too. Moving the house means moving all of
// these.
ISO_SZENE schmuck() {
    ISO_SZENE s(3, 3);
    FARBEN f(s);
    platte(s, f.gras);
    s.quader(0.3f, 0.3f, 0, 2.7f, 2.7f, 1.5f, f.kies, f.kies);
    s.quader(0.4f, 0.4f, 1, 2.2f, 1.6f, 22, f.sand_fenster, f.sand);
    s.walmdach(0.35f, 0.35f, 2.25f, 1.65f, 22, 9, f.gold);
    // The hip roof peaks at 22 + 9 = 31 and the drum starts at 28, so its foot is hidden inside
    // the roof. Starting it at 31 would leave gaps where the roof slopes away.
    s.zylinder(1.3f, 1.0f, 0.22f, 28, 34, f.sand, f.sand, 12);
    s.zylinder(1.3f, 1.0f, 0.22f, 34, 40, f.gold, f.gold, 12, 0.04f);
    // Columns at the front door and a fountain.
    for (int i = 0; i < 4; ++i) s.zylinder(0.7f + i * 0.4f, 1.72f, 0.04f, 1, 18, f.weiss, f.weiss, 6);
    s.quader(0.6f, 1.62f, 18, 2.0f, 1.85f, 21, f.sand, f.sand);
    s.zylinder(1.3f, 2.3f, 0.28f, 1, 3, f.beton, f.beton, 12);
    s.zylinder(1.3f, 2.3f, 0.22f, 1, 3.5f, f.wasser, f.wasser, 12);
    s.zylinder(1.3f, 2.3f, 0.04f, 3, 9, f.beton, f.beton, 6);
    s.baum(2.55f, 0.5f, 22, 0.16f, f.rinde, f.laub);
    s.baum(2.55f, 1.5f, 20, 0.15f, f.rinde, f.laub);
    s.baum(0.5f, 2.6f, 18, 0.14f, f.rinde, f.laub);
    return s;
}

ISO_SZENE lagerhalle() {
    ISO_SZENE s(4, 4);
    FARBEN f(s);
    platte(s, f.asphalt);
    s.quader(0.3f, 0.3f, 1, 2.9f, 3.7f, 24, f.wellblech, f.stahl);
    s.satteldach(0.3f, 0.3f, 2.9f, 3.7f, 24, 10, false, f.dunkel, f.wellblech);
    // Loading docks along the front with their doors.
    s.quader(2.9f, 0.5f, 1, 3.15f, 3.5f, 5, f.beton, f.beton);
    // The doors are 0.04 thick and straddle the wall at x = 2.9, so 0.02 shows outside. They start
    // at 5, the height of the dock in front of them.
    for (int i = 0; i < 5; ++i) s.quader(2.88f, 0.7f + i * 0.6f, 5, 2.92f, 1.0f + i * 0.6f, 15, f.gelb, f.gelb);
    // Containers in the yard.
    const uint8_t farben[] = {f.rot, f.blau, f.gruen, f.rost};
    for (int i = 0; i < 4; ++i) {
        // Containers are 0.22 deep at a step of 0.3, which leaves gaps of 0.08.
        const float y = 0.4f + i * 0.3f;
        s.quader(3.35f, y, 1, 3.85f, y + 0.22f, 9, farben[i], farben[i]);
    }
    // This container stacks on the first one: it has the same footprint and starts at 9, where the
    // lower one ends.
    s.quader(3.35f, 0.4f, 9, 3.85f, 0.62f, 17, f.blau, f.blau);
    s.quader(3.35f, 2.6f, 1, 3.55f, 3.6f, 9, f.rot, f.rot);
    return s;
}

// --- Terminals ------------------------------------------------------------------

// The station building of a 4 x 1 row along x, its row starting at y0,
// roofed in `dach` (a company-coloured material).
void bahnhof_bau(ISO_SZENE& s, const FARBEN& f, bool turm_vorne, float y0, uint8_t dach) {
    // The length of 4 cells along x is fixed; only the row can be moved with y0. f must have been
    // built from the same scene, and dach must be a material of that scene.
    s.quader(0, y0, 0, 4, y0 + 1, 1.5f, f.beton, f.beton);
    s.quader(0.15f, y0 + 0.12f, 1, 3.85f, y0 + 0.88f, 20, f.ziegel_fenster, f.firma);
    s.satteldach(0.1f, y0 + 0.08f, 3.9f, y0 + 0.92f, 20, 9, true, dach, f.ziegel);
    // The entrance hall in the middle and the clock tower at one end.
    s.quader(1.5f, y0 + 0.05f, 1, 2.5f, y0 + 0.95f, 26, f.sand_fenster, f.sand);
    s.satteldach(1.45f, y0 + 0.02f, 2.55f, y0 + 0.98f, 26, 9, false, dach, f.sand);
    // The tower stands near the high end of x with turm_vorne, otherwise near the low end.
    // Everything on it is placed relative to tx, so it moves as one piece.
    const float tx = turm_vorne ? 3.3f : 0.4f;
    s.quader(tx, y0 + 0.3f, 1, tx + 0.35f, y0 + 0.7f, 40, f.ziegel, f.ziegel);
    // The clock faces are one white box, 0.01 larger than the tower on each side, from 33 to 38.
    // The brick still shows for 2 pixels above it before the roof begins at 40.
    s.quader(tx - 0.01f, y0 + 0.29f, 33, tx + 0.36f, y0 + 0.71f, 38, f.weiss, f.weiss);
    s.walmdach(tx - 0.03f, y0 + 0.27f, tx + 0.38f, y0 + 0.73f, 40, 10, dach);
}

ISO_SZENE bahnhof(int typ) {
    // Built along x for a 4 x 1 row; 7 and 9 take the mirrored model.
    const bool quer = typ == 7 || typ == 9;
    // Types 6 and 8 get a scene of 4 x 1, types 7 and 9 one of 1 x 4. The footprint has to agree
    // with the swap set in the next step, as bahnhof_bau always works with x from 0 to 4.
    ISO_SZENE s(quer ? 1 : 4, quer ? 4 : 1);
    s.setze_getauscht(quer);
    FARBEN f(s);
    // Types 8 and 9 have the tower at the high end of the row and 6 and 7 at the low end, so the
    // four types are two tower positions times two directions.
    bahnhof_bau(s, f, typ == 8 || typ == 9, 0, f.firma);
    // Switches the swap off again before the scene is handed out, so shapes added later use the
    // scene's own axes.
    s.setze_getauscht(false);
    return s;
}

}  // namespace

// Draws only the ground of the terminal; lkw_terminal_bau draws the building for the same typ.
// Both read the direction from the two lowest bits, so the exits here and the depot positions
// there have to be changed together.
ISO_SZENE lkw_terminal_boden(int typ) {
    ISO_SZENE s(1, 1);
    FARBEN f(s);
    const uint8_t pflaster = s.material(FARBE_ASPHALT + 2, ANZAHL_ASPHALT - 2);
    s.quader(0, 0, 0, 1, 1, 1, f.beton, f.beton);
    s.quader(0.08f, 0.08f, 0, 0.92f, 0.92f, 1.4f, pflaster, pflaster);
    // The exit lane towards the road and the bay markings, in the company colour.
    switch (typ & 3) {
        // The lane runs from the middle to one edge: 0 leads to y = 0, 1 to x = 1, 2 to y = 1 and
        // 3 to x = 0.
        case 0: s.quader(0.3f, 0, 0, 0.7f, 0.5f, 1.5f, pflaster, pflaster); break;
        case 1: s.quader(0.5f, 0.3f, 0, 1, 0.7f, 1.5f, pflaster, pflaster); break;
        case 2: s.quader(0.3f, 0.5f, 0, 0.7f, 1, 1.5f, pflaster, pflaster); break;
        default: s.quader(0, 0.3f, 0, 0.5f, 0.7f, 1.5f, pflaster, pflaster); break;
    }
    s.quader(0.45f, 0.45f, 0, 0.55f, 0.55f, 1.6f, f.firma, f.firma);
    // Even directions leave along y and odd ones along x, and the bay lines run the same way as
    // the exit.
    const bool laengs_y = (typ & 1) == 0;
    for (int i = 0; i < 2; ++i) {
        const float a = 0.3f + i * 0.38f;
        if (laengs_y) s.quader(a, 0.2f, 0, a + 0.03f, 0.8f, 1.55f, f.weiss, f.weiss);
        else s.quader(0.2f, a, 0, 0.8f, a + 0.03f, 1.55f, f.weiss, f.weiss);
    }
    return s;
}

ISO_SZENE lkw_terminal_bau(int typ) {
    ISO_SZENE s(1, 1);
    FARBEN f(s);
    // The depot stands on the side away from the exit, its doors facing the yard.
    float x0 = 0.1f, y0 = 0.1f, x1 = 0.9f, y1 = 0.9f;
    // Each case moves a single edge, which leaves a building 0.3 deep and 0.8 long against the
    // side opposite the exit. Example: typ 0 leaves at y = 0, so the depot fills y from 0.6 to
    // 0.9.
    switch (typ & 3) {
        case 0: y0 = 0.6f; break;
        case 1: x1 = 0.4f; break;
        case 2: y1 = 0.4f; break;
        default: x0 = 0.6f; break;
    }
    s.quader(x0, y0, 1, x1, y1, 13, f.wellblech, f.firma);
    s.satteldach(x0 - 0.02f, y0 - 0.02f, x1 + 0.02f, y1 + 0.02f, 13, 5, (typ & 1) != 0, f.firma, f.wellblech);
    // Roller doors on the yard side.
    for (int i = 0; i < 2; ++i) {
        // The doors run from 0.25 to 0.45 and from 0.57 to 0.77 along the wall, inside its range
        // of 0.1 to 0.9 for all four directions.
        const float a = 0.25f + i * 0.32f;
        switch (typ & 3) {
            // A door is a slab of 0.02 set against the outside of the wall facing the yard. Which
            // edge that is depends on the case, so these four lines mirror the switch above.
            case 0: s.quader(a, y0 - 0.02f, 1, a + 0.2f, y0, 10, f.gelb, f.gelb); break;
            case 1: s.quader(x1, a, 1, x1 + 0.02f, a + 0.2f, 10, f.gelb, f.gelb); break;
            case 2: s.quader(a, y1, 1, a + 0.2f, y1 + 0.02f, 10, f.gelb, f.gelb); break;
            default: s.quader(x0 - 0.02f, a, 1, x0, a + 0.2f, 10, f.gelb, f.gelb); break;
        }
    }
    return s;
}

ISO_SZENE bahnsteig_daecher(bool laengs_x) {
    ISO_SZENE s(laengs_x ? 4 : 1, laengs_x ? 1 : 4);
    // The canopies are always described along x with a length of 4; the swap turns the same
    // numbers into a row along y. It has to be set before the first shape and match the footprint
    // above.
    s.setze_getauscht(!laengs_x);
    FARBEN f(s);
    // Posts on the platform edges and a flat canopy over each platform.
    for (int i = 0; i < 4; ++i)
        for (float y : {0.12f, 0.88f}) {
            // One pair of posts in the middle of each cell, at 0.5, 1.5, 2.5 and 3.5.
            const float x = i + 0.5f;
            s.quader(x - 0.03f, y - 0.03f, 2, x + 0.03f, y + 0.03f, 9, f.stahl, f.stahl);
        }
    // The canopies cover y from 0.02 to 0.26 and from 0.74 to 0.98, which leaves the middle open
    // for the track. Their company colour is on the top face; the edges are steel.
    s.quader(0.04f, 0.02f, 9, 3.96f, 0.26f, 10.5f, f.stahl, f.firma);
    s.quader(0.04f, 0.74f, 9, 3.96f, 0.98f, 10.5f, f.stahl, f.firma);
    s.setze_getauscht(false);
    return s;
}

// Draws a single cell, so a longer platform is a row of these. Shapes run the full length from 0
// to 1, which lets neighbouring cells join without a seam.
ISO_SZENE bahnsteig_kanten(bool laengs_x) {
    ISO_SZENE s(1, 1);
    s.setze_getauscht(!laengs_x);
    FARBEN f(s);
    const uint8_t kante = s.material(FARBE_BETON + 2, ANZAHL_BETON - 2);
    s.quader(0, 0, 0, 1, 0.27f, 2.5f, kante, kante);
    s.quader(0, 0.73f, 0, 1, 1, 2.5f, kante, kante);
    // The white lines lie on the inner rims facing the track and end at 2.6, just above the
    // platform's 2.5, so they stay visible.
    s.quader(0, 0.24f, 0, 1, 0.27f, 2.6f, f.weiss, f.weiss);
    s.quader(0, 0.73f, 0, 1, 0.76f, 2.6f, f.weiss, f.weiss);
    s.setze_getauscht(false);
    return s;
}

namespace {

// --- Shops ------------------------------------------------------------------------

ISO_SZENE laden(int art) {
    // art runs from 0 to 5, and the default branches below stand for 5. Wall, roof and height are
    // chosen first, then one box is built from them and the extras are added by art.
    ISO_SZENE s(2, 2);
    FARBEN f(s);
    platte(s, f.kies);
    s.quader(0.05f, 1.55f, 0, 1.95f, 1.95f, 1.8f, f.beton, f.beton);  // pavement
    uint8_t wand = f.putz_fenster, dach = f.dachziegel;
    float hoehe = 18;
    switch (art) {
        case 0: wand = s.material(FARBE_GOLD + 2, ANZAHL_GOLD - 2, MUSTER::fenster, 8); break;
        case 1:
            wand = f.beton_fenster;
            dach = f.beton;
            break;
        case 2:
            wand = f.bretter;
            dach = f.dachziegel;
            hoehe = 20;
            break;
        case 3:
            wand = f.sand_fenster;
            dach = f.gold;
            break;
        case 4:
            wand = f.glasband;
            dach = f.beton;
            break;
        default:
            wand = f.glasband;
            dach = f.stahl;
            hoehe = 16;
            break;
    }
    // The car dealer gets a narrower building, up to 1.2 instead of 1.8, which frees the strip for
    // the cars placed at x = 1.4 to 1.8 further down.
    const float x0 = 0.2f, y0 = 0.2f, x1 = art == 5 ? 1.2f : 1.8f, y1 = 1.4f;
    s.quader(x0, y0, 1, x1, y1, hoehe, wand, dach);
    // Only some shops get a roof shape or equipment on top. Shops 1 and 5 keep the flat lid of the
    // box, which is why dach is set for them above.
    switch (art) {
        case 0: s.satteldach(x0, y0, x1, y1, hoehe, 9, true, f.dachziegel, wand); break;
        case 2: s.satteldach(x0, y0, x1, y1, hoehe, 10, false, f.dachziegel, f.holz); break;
        case 3: s.walmdach(x0, y0, x1, y1, hoehe, 8, f.gold); break;
        case 4:
            s.zylinder(1.4f, 0.6f, 0.03f, hoehe, hoehe + 16, f.stahl, f.stahl, 6);
            s.zylinder(0.7f, 0.7f, 0.2f, hoehe, hoehe + 4, f.weiss, f.weiss, 12, 0.05f);
            break;
        default: break;
    }
    // The shop front: an awning and a sign in the company colour, on both street sides.
    s.neuer_koerper();
    // The awning is a wedge cut out by planes, each given by an outward normal and a point on it:
    // underside, both ends, the wall side and the slope. No front plane is needed because the
    // slope meets the underside at the front edge.
    s.ebene(0, 0, -1, x0, y1, 9, f.markise);
    s.ebene(-1, 0, 0, x0, y1, 9, f.markise);
    s.ebene(1, 0, 0, x1, y1, 9, f.markise);
    s.ebene(0, -1, 0, x0, y1, 9, f.markise);
    // The normal follows from the fall: 4 pixels down over 0.15 * 32 = 4.8 pixels out. Going back
    // 4.8 to the wall therefore raises the plane by 4, from 9 to 13. Changing the depth or the
    // drop means changing this normal and the box in schliesse_koerper.
    s.ebene(0, 4, 0.15f * 32, x0, y1 + 0.15f, 9, f.markise);  // falls from 13 at the wall
    s.schliesse_koerper(x0, y1, 9, x1, y1 + 0.15f, 13);
    s.neuer_koerper();
    s.ebene(0, 0, -1, x1, y0, 9, f.markise);
    s.ebene(0, -1, 0, x1, y0, 9, f.markise);
    s.ebene(0, 1, 0, x1, y1, 9, f.markise);
    s.ebene(-1, 0, 0, x1, y0, 9, f.markise);
    // The same slope turned towards +x, with the 4 now in the x part of the normal. It follows x1,
    // so the awning of the narrower car dealer moves in with its wall.
    s.ebene(4, 0, 0.15f * 32, x1 + 0.15f, y0, 9, f.markise);
    s.schliesse_koerper(x1, y0, 9, x1 + 0.15f, y1, 13);
    // The sign hangs from the top of the wall, so it moves with hoehe: 12 to 17 on a shop of 18,
    // 10 to 15 on one of 16.
    s.quader(x0 + 0.2f, y1, hoehe - 6, x1 - 0.2f, y1 + 0.03f, hoehe - 1, f.firma, f.firma);
    // What each shop shows outside.
    switch (art) {
        case 0:  // toys: balloons
            s.zylinder(1.75f, 1.75f, 0.01f, 2, 16, f.weiss, f.weiss, 4);
            s.busch(1.72f, 1.72f, 0.06f, 14, 6, f.rot);
            s.busch(1.8f, 1.78f, 0.06f, 15, 6, f.blau);
            break;
        case 1:  // sports: a row of bicycles
            for (int i = 0; i < 3; ++i)
                s.rolle(0.4f + i * 0.25f, 1.62f, 0.55f + i * 0.25f, 1.66f, 4, 0.05f, true, f.schwarz, f.blau, 8);
            break;
        case 2:  // furniture: garden sheds for sale
            s.quader(1.5f, 1.55f, 1.8f, 1.85f, 1.9f, 8, f.bretter, f.holz);
            s.satteldach(1.48f, 1.53f, 1.87f, 1.92f, 8, 5, true, f.dachziegel, f.holz);
            break;
        case 3:  // jeweller: a golden clock on a post
            s.zylinder(1.8f, 1.7f, 0.03f, 2, 16, f.dunkel, f.dunkel, 6);
            s.zylinder(1.8f, 1.7f, 0.08f, 16, 20, f.gold, f.gold, 10);
            break;
        case 4:  // electrical store: an advertising column
            s.zylinder(1.75f, 1.75f, 0.1f, 2, 18, f.firma, f.weiss, 10);
            break;
        default:  // car dealer: cars on the forecourt
            for (int i = 0; i < 3; ++i) {
                const uint8_t m = i == 0 ? f.rot : i == 1 ? f.blau : f.weiss;
                // The cars stand at y = 0.35, 0.75 and 1.15, each 0.2 deep, beyond the side awning
                // that ends at x = 1.35.
                const float y = 0.35f + i * 0.4f;
                s.quader(1.4f, y, 1, 1.8f, y + 0.2f, 5, m, m);
                s.quader(1.5f, y + 0.03f, 5, 1.7f, y + 0.17f, 8, f.glas, m);
            }
            break;
    }
    return s;
}

// --- Leisure -----------------------------------------------------------------------

ISO_SZENE kulturhaus() {
    // The heights build on each other: the drum and dome stand on the flat roof at 20, while the
    // portico rises from a step at 2.5 through columns and beam to its own roof at 18.
    ISO_SZENE s(1, 1);
    FARBEN f(s);
    platte(s, f.kies);
    s.quader(0.15f, 0.1f, 1, 0.85f, 0.7f, 20, f.sand_fenster, f.sand);
    s.zylinder(0.5f, 0.4f, 0.22f, 20, 26, f.sand, f.sand, 12);
    s.zylinder(0.5f, 0.4f, 0.22f, 26, 34, f.blau, f.blau, 12, 0.03f);
    // Portico: columns and a pediment towards the square.
    s.quader(0.12f, 0.7f, 1, 0.88f, 0.9f, 2.5f, f.beton, f.beton);
    // The columns stand at x = 0.22, 0.41, 0.6 and 0.79, evenly about the middle at about 0.5.
    // They end at 16, where the beam starts.
    for (int i = 0; i < 4; ++i) s.zylinder(0.22f + i * 0.19f, 0.84f, 0.035f, 2.5f, 16, f.weiss, f.weiss, 6);
    s.quader(0.15f, 0.7f, 16, 0.85f, 0.92f, 18, f.weiss, f.weiss);
    s.satteldach(0.15f, 0.7f, 0.85f, 0.92f, 18, 5, false, f.dach, f.weiss);
    return s;
}

ISO_SZENE tennisplatz() {
    ISO_SZENE s(2, 2);
    FARBEN f(s);
    const uint8_t sandplatz = s.material(FARBE_ROST + 2, ANZAHL_ROST - 2);
    platte(s, f.gras);
    s.quader(0.25f, 0.25f, 0, 1.55f, 1.55f, 1.5f, sandplatz, sandplatz, ZONE_BELEBT);
    // Lines: the outer box, the service lines and the centre line.
    const float a = 0.35f, b = 1.45f, l = 0.025f;
    for (float x : {a, b}) s.quader(x - l, a, 0, x + l, b, 1.7f, f.weiss, f.weiss, ZONE_BELEBT);
    // The two inner values are the service lines. The centre line below runs only between them, at
    // x = 0.9, halfway between a and b.
    for (float y : {a, b, 0.6f, 1.2f}) s.quader(a, y - l, 0, b, y + l, 1.7f, f.weiss, f.weiss, ZONE_BELEBT);
    s.quader(0.9f - l, 0.6f, 0, 0.9f + l, 1.2f, 1.7f, f.weiss, f.weiss, ZONE_BELEBT);
    // The net across the middle.
    s.quader(0.28f, 0.88f, 1.5f, 1.52f, 0.92f, 5, f.weiss, f.weiss, ZONE_BELEBT);
    // Fence at the back, a hut and benches at the front.
    const uint8_t zaun = s.material(FARBE_DUNKELGRUEN, 1);
    // The fences stand on the sides towards x = 0 and y = 0, behind the court, so they do not
    // cover it.
    s.quader(0.2f, 0.18f, 1, 1.6f, 0.2f, 10, zaun, zaun);
    s.quader(0.18f, 0.2f, 1, 0.2f, 1.6f, 10, zaun, zaun);
    s.quader(1.65f, 1.5f, 1, 1.95f, 1.95f, 11, f.bretter, f.dach);
    s.satteldach(1.63f, 1.48f, 1.97f, 1.97f, 11, 5, false, f.dachziegel, f.holz);
    s.quader(0.4f, 1.7f, 1, 1.0f, 1.8f, 3, f.holz, f.holz);
    s.baum(1.85f, 0.2f, 22, 0.15f, f.rinde, f.laub);
    s.baum(0.2f, 1.85f, 20, 0.14f, f.rinde, f.laub);
    return s;
}

// Layers as on the other flat sites: tiles to 2 and water to 2.3, inset by 0.12 so a tiled edge
// remains. The two changing blocks take the sides away from the pool's back corner.
ISO_SZENE schwimmbad() {
    ISO_SZENE s(2, 2);
    FARBEN f(s);
    const uint8_t fliesen = s.material(FARBE_BETON + 3, ANZAHL_BETON - 3);
    const uint8_t schirm = s.material(FARBE_ROT, 1, MUSTER::streifen, 2, FARBE_WEISS);
    platte(s, f.gras);
    s.quader(0.3f, 0.2f, 0, 1.5f, 1.2f, 2, fliesen, fliesen);
    s.quader(0.42f, 0.32f, 0, 1.38f, 1.08f, 2.3f, f.wasser, f.wasser, ZONE_BELEBT);
    // Diving board, umbrellas, the changing house at the front.
    s.quader(1.3f, 0.6f, 2, 1.55f, 0.7f, 6, f.weiss, f.weiss);
    for (int i = 0; i < 3; ++i) {
        const float x = 0.35f + i * 0.4f;
        s.zylinder(x, 1.45f, 0.015f, 1, 9, f.weiss, f.weiss, 4);
        // The canopies start where the poles end and close to a point. With a radius of 0.16 and a
        // step of 0.4 they stay 0.08 apart.
        s.zylinder(x, 1.45f, 0.16f, 9, 13, schirm, schirm, 10, 0.0f);
    }
    s.quader(0.2f, 1.65f, 1, 1.6f, 1.95f, 10, f.beton_fenster, f.blau);
    s.quader(1.65f, 0.2f, 1, 1.95f, 1.6f, 10, f.beton_fenster, f.blau);
    s.baum(1.8f, 1.8f, 20, 0.15f, f.rinde, f.laub);
    return s;
}

// A stand: seats on a slope rising from z_unten at the pitch side to z_oben at
// the back, along x (entlang_x) or y, on a wall of `wand` all round.
void tribuene(ISO_SZENE& s, float x0, float y0, float x1, float y1, bool entlang_x, float z_unten, float z_oben,
              uint8_t sitze, uint8_t wand) {
    // Builds one body from six planes: floor, four upright walls and the sloping seats. The slope
    // always climbs from the x0 or y0 side, so the pitch has to lie on that side. entlang_x names
    // the axis along which the slope climbs.
    s.neuer_koerper();
    s.ebene(0, 0, -1, x0, y0, 1, wand);
    s.ebene(-1, 0, 0, x0, y0, 1, wand);
    s.ebene(1, 0, 0, x1, y0, 1, wand);
    s.ebene(0, -1, 0, x0, y0, 1, wand);
    s.ebene(0, 1, 0, x0, y1, 1, wand);
    // The run is converted to pixels because the heights are in pixels; without the 32 the slope
    // would be far too steep. It must not be zero, as k divides by it.
    const float lang = ((entlang_x ? x1 - x0 : y1 - y0)) * 32.0f;
    const float k = (z_oben - z_unten) / lang;
    // The normal (-k, 0, 1) through the lower edge gives a height of z_unten + k * distance, which
    // is z_oben at x1. Example: the side stand climbs 13 over 0.6 * 32 = 19.2 pixels, so k is
    // about 0.68.
    if (entlang_x) s.ebene(-k, 0, 1, x0, y0, z_unten, sitze);
    else s.ebene(0, -k, 1, x0, y0, z_unten, sitze);
    s.schliesse_koerper(x0, y0, 1, x1, y1, z_oben);
}

ISO_SZENE stadion() {
    ISO_SZENE s(2, 3);
    FARBEN f(s);
    // The pitch stays green in every season, as its animation frames are drawn once.
    const uint8_t rasen = s.material(FARBE_GRAS_FRUEHLING + 3, ANZAHL_GRAS - 5);
    // The brick pattern on a light brick range serves as the seats, since tribuene gives the slope
    // just one material.
    const uint8_t sitze = s.material(FARBE_ZIEGEL + 2, ANZAHL_ZIEGEL - 2, MUSTER::ziegel);
    platte(s, f.beton);
    s.quader(0.15f, 0.15f, 0, 1.25f, 1.9f, 1.5f, rasen, rasen, ZONE_BELEBT);
    const float l = 0.02f;
    for (float x : {0.25f, 1.15f}) s.quader(x - l, 0.25f, 0, x + l, 1.8f, 1.7f, f.weiss, f.weiss, ZONE_BELEBT);
    for (float y : {0.25f, 1.025f, 1.8f}) s.quader(0.25f, y - l, 0, 1.15f, y + l, 1.7f, f.weiss, f.weiss, ZONE_BELEBT);
    // The centre circle is a white disc with a smaller grass disc on top, which leaves a ring 0.02
    // wide. Tops rise from pitch 1.5 to 1.6 and 1.65, with the lines at 1.7 above both. The -1
    // only fills the top radius so that the zone can follow; tapered cylinders pass 0 or more
    // there.
    s.zylinder(0.7f, 1.025f, 0.15f, 0, 1.6f, f.weiss, f.weiss, 12, -1.0f, ZONE_BELEBT);
    s.zylinder(0.7f, 1.025f, 0.13f, 0, 1.65f, rasen, rasen, 12, -1.0f, ZONE_BELEBT);
    // Stands at the side and at the end: seats on one even slope each (steps would
    // break into a saw-tooth where the faces meet), brick walls behind, and a
    // stair tower in the corner where the two meet.
    tribuene(s, 1.35f, 0.15f, 1.95f, 1.95f, true, 4.0f, 17.0f, sitze, f.ziegel_fenster);
    tribuene(s, 0.15f, 2.05f, 1.35f, 2.95f, false, 4.0f, 17.0f, sitze, f.ziegel_fenster);
    // The corner block fills the gap between the two stands and ends at 18, one pixel above their
    // upper edge at 17.
    s.quader(1.35f, 1.95f, 1, 1.95f, 2.95f, 18.0f, f.ziegel_fenster, f.beton);
    s.quader(1.75f, 0.15f, 22, 1.98f, 1.95f, 24, f.stahl, f.stahl);
    // Floodlight masts.
    for (float x : {0.1f, 1.9f})
        for (float y : {0.1f}) {
            s.zylinder(x, y, 0.03f, 1, 44, f.stahl, f.stahl, 6);
            s.quader(x - 0.08f, y - 0.03f, 44, x + 0.08f, y + 0.03f, 50, f.weiss, f.weiss);
        }
    return s;
}

ISO_SZENE kartanlage() {
    ISO_SZENE s(3, 3);
    FARBEN f(s);
    const uint8_t piste = s.material(FARBE_ASPHALT + 1, ANZAHL_ASPHALT - 2);
    const uint8_t reifen = s.material(FARBE_ROT, 1, MUSTER::streifen, 2, FARBE_WEISS);
    platte(s, f.gras);
    // The track: a loop of four straights.
    const float a = 0.2f, b = 2.3f, c = 2.6f, w = 0.32f;
    // The four straights overlap at the corners. They share one material and one height, so the
    // overlaps merge into a closed loop without separate corner pieces.
    s.quader(a, a, 0, b, a + w, 1.5f, piste, piste, ZONE_BELEBT);
    s.quader(a, c - w, 0, b, c, 1.5f, piste, piste, ZONE_BELEBT);
    s.quader(a, a, 0, a + w, c, 1.5f, piste, piste, ZONE_BELEBT);
    s.quader(b - w, a, 0, b, c, 1.5f, piste, piste, ZONE_BELEBT);
    // A narrow branch inside the loop. It starts at the inner edge of the first straight and stops
    // 0.3 short of the opposite one.
    s.quader(a + w + 0.4f, a + w, 0, a + w + 0.45f, c - w - 0.3f, 1.5f, piste, piste, ZONE_BELEBT);
    // Tyre walls inside the curves, the start line, the pit house.
    s.quader(a + w, a + w, 1, a + w + 0.06f, a + w + 0.4f, 3, reifen, reifen);
    s.quader(b - w - 0.06f, c - w - 0.4f, 1, b - w, c - w, 3, reifen, reifen);
    s.quader(1.2f, c - w, 0, 1.25f, c, 1.7f, f.weiss, f.weiss, ZONE_BELEBT);
    s.quader(2.45f, 0.4f, 1, 2.9f, 1.6f, 12, f.beton_fenster, f.rot);
    s.quader(2.45f, 1.7f, 1, 2.9f, 2.9f, 6, f.stahl, f.stahl);
    s.baum(1.3f, 1.3f, 24, 0.18f, f.rinde, f.laub);
    s.baum(2.8f, 2.8f, 20, 0.14f, f.rinde, f.laub);
    return s;
}

// --- Town houses ---------------------------------------------------------------------

uint32_t wuerfel(int art, int n) {
    // Turns a house number and a stream number n into a fixed, scattered value, so a given art
    // always looks the same. Unsigned arithmetic wraps by definition. Different n keep the choices
    // apart: 1 for small houses, 2 for terraces, 3 for blocks and 7 for gardens.
    uint32_t h = static_cast<uint32_t>(art) * 2654435761u + static_cast<uint32_t>(n) * 40503u;
    // The shifts fold high bits down into the low ones. Callers take small remainders such as % 2
    // and % 4, which look at the lowest bits alone.
    h ^= h >> 15;
    h *= 2246822519u;
    return h ^ (h >> 13);
}

// Lays the lawn and picks a tree or a bush for the corner nearest x = 1, y = 1, which the small
// houses leave free. It must run before the house, which adds no ground of its own.
void garten(ISO_SZENE& s, const FARBEN& f, int art) {
    platte(s, f.gras);
    if (wuerfel(art, 7) % 2) s.baum(0.82f, 0.82f, 18, 0.12f, f.rinde, f.laub);
    else s.busch(0.85f, 0.8f, 0.1f, 1, 8, f.laub);
}

ISO_SZENE kleines_haus(int art) {
    ISO_SZENE s(1, 1);
    FARBEN f(s);
    garten(s, f, art);
    // One value drives every choice below through different remainders. Example: z = 47 gives
    // boards (47 % 5 = 2), the dark roof (9 % 4 = 1), a width of 0.61, a depth of 0.4, a height of
    // 12 and a gable roof.
    const uint32_t z = wuerfel(art, 1);
    const uint8_t waende[] = {f.putz_fenster, f.ziegel_fenster, f.bretter, f.sand_fenster,
                              s.material(FARBE_BETON + 3, ANZAHL_BETON - 3, MUSTER::fenster, 8)};
    // Tiles are listed twice, so they come up for two of the four remainders. The lengths of both
    // arrays must match the 5 and the 4 used in the selection.
    const uint8_t daecher[] = {f.dachziegel, f.dunkel, f.dachziegel, f.wellblech};
    const uint8_t wand = waende[z % 5], dach = daecher[(z / 5) % 4];
    // Width is 0.45, 0.53 or 0.61 and depth 0.4, 0.48 or 0.56. With the start at 0.12 and the
    // eaves of 0.03, the largest house ends at 0.76 by 0.71.
    const float b = 0.45f + (z % 3) * 0.08f, t = 0.4f + ((z / 3) % 3) * 0.08f;
    const float x0 = 0.12f, y0 = 0.12f;
    const float h = 9.0f + (z % 2) * 3;
    s.quader(x0, y0, 1, x0 + b, y0 + t, h, wand, wand);
    if ((z / 16) % 3 == 0) s.walmdach(x0 - 0.03f, y0 - 0.03f, x0 + b + 0.03f, y0 + t + 0.03f, h, 7, dach);
    else s.satteldach(x0 - 0.03f, y0 - 0.03f, x0 + b + 0.03f, y0 + t + 0.03f, h, 7, (z / 16) % 2 == 0, dach, wand);
    // The chimney starts at the wall top, inside the roof, so no gap shows wherever the slope is.
    // At h + 8 it ends one pixel above the 7-pixel roof.
    s.quader(x0 + b * 0.6f, y0 + t * 0.3f, h, x0 + b * 0.6f + 0.06f, y0 + t * 0.3f + 0.06f, h + 8, f.ziegel, f.dunkel);
    return s;
}

ISO_SZENE reihenhaus(int art) {
    ISO_SZENE s(1, 1);
    FARBEN f(s);
    platte(s, f.gras);
    s.quader(0.05f, 0.05f, 0, 0.95f, 0.95f, 1.3f, f.beton, f.beton);
    const uint32_t z = wuerfel(art, 2);
    const uint8_t waende[] = {f.ziegel_fenster, f.putz_fenster, f.sand_fenster,
                              s.material(FARBE_BETON + 2, ANZAHL_BETON - 2, MUSTER::fenster, 8)};
    const uint8_t wand = waende[z % 4];
    // Heights are 16, 19 or 22. Example: z = 9 gives plaster walls, a height of 16 and, as 9 / 4 =
    // 2 is even, a house along x.
    const float h = 16.0f + (z % 3) * 3;
    const bool laengs_x = (z / 4) % 2 == 0;
    if (laengs_x) {
        s.quader(0.1f, 0.15f, 1, 0.9f, 0.7f, h, wand, wand);
        s.satteldach(0.07f, 0.12f, 0.93f, 0.73f, h, 8, true, f.dachziegel, wand);
    } else {
        s.quader(0.15f, 0.1f, 1, 0.7f, 0.9f, h, wand, wand);
        s.satteldach(0.12f, 0.07f, 0.73f, 0.93f, h, 8, false, f.dachziegel, wand);
    }
    s.busch(0.85f, 0.85f, 0.08f, 1, 7, f.laub);
    return s;
}

// Serves both older blocks and glass towers: the caller sets the height and glas, while art varies
// wall, margin and roof through wuerfel.
ISO_SZENE block(int art, float hoehe, bool glas) {
    ISO_SZENE s(1, 1);
    FARBEN f(s);
    s.quader(0, 0, 0, 1, 1, 1.3f, f.beton, f.beton);
    const uint32_t z = wuerfel(art, 3);
    const uint8_t waende[] = {f.beton_fenster, f.ziegel_fenster, f.putz_fenster, f.sand_fenster};
    // A glass tower alternates between two facades by the lowest bit. The second material is
    // registered only when it is chosen.
    const uint8_t wand = glas ? (z % 2 ? f.glasband
                                       : s.material(FARBE_GLAS, ANZAHL_GLAS, MUSTER::fensterband, 6, FARBE_BETON + 2))
                              : waende[z % 4];
    // Margins of 0.1, 0.13 or 0.16 give bodies 0.8, 0.74 or 0.68 wide.
    const float rand = 0.1f + (z % 3) * 0.03f;
    s.quader(rand, rand, 1, 1 - rand, 1 - rand, hoehe, wand, f.beton);
    // Only blocks without glass can get a hip roof, and only for odd z / 3. All others get a small
    // steel box on the flat lid.
    if (!glas && (z / 3) % 2)
        s.walmdach(rand - 0.02f, rand - 0.02f, 1.02f - rand, 1.02f - rand, hoehe, 8, f.dachziegel);
    else s.quader(0.3f, 0.3f, hoehe, 0.55f, 0.55f, hoehe + 5, f.stahl, f.stahl);
    // With the heights from stadthaus_modell this applies to art 39 to 41. The crown covers the
    // steel box completely, as it is wider and 10 high against 5. A tower of 106 ends at 116, its
    // mast at 130.
    if (glas && hoehe > 80) {
        // A stepped crown and a mast on the tallest towers.
        s.quader(0.25f, 0.25f, hoehe, 0.75f, 0.75f, hoehe + 10, wand, f.beton);
        s.zylinder(0.5f, 0.5f, 0.02f, hoehe + 10, hoehe + 24, f.stahl, f.stahl, 4);
    }
    return s;
}

// Each case lays its own ground, as these buildings do not share a plot. stadthaus_modell sends 42
// to 47 here, so the default is 47.
ISO_SZENE sonderbau(int art) {
    ISO_SZENE s(1, 1);
    FARBEN f(s);
    switch (art) {
        case 42: {  // church
            platte(s, f.gras);
            s.quader(0.15f, 0.3f, 1, 0.85f, 0.75f, 14, f.sand_fenster, f.sand);
            s.satteldach(0.12f, 0.27f, 0.88f, 0.78f, 14, 10, true, f.dunkel, f.sand);
            // The tower overlaps the nave by 0.03 in y, so the two join without a gap. Its spire
            // adds 22, which brings the church to 52.
            s.quader(0.15f, 0.1f, 1, 0.38f, 0.33f, 30, f.sand, f.sand);
            s.walmdach(0.14f, 0.09f, 0.39f, 0.34f, 30, 22, f.dunkel);
            break;
        }
        case 43: {  // town hall
            s.quader(0, 0, 0, 1, 1, 1.3f, f.kies, f.kies);
            s.quader(0.1f, 0.15f, 1, 0.9f, 0.75f, 20, f.sand_fenster, f.sand);
            s.walmdach(0.08f, 0.13f, 0.92f, 0.77f, 20, 8, f.dachziegel);
            // The tower starts at the wall top of 20 and passes through the hip roof, which peaks
            // at 28, so its foot is hidden.
            s.quader(0.4f, 0.3f, 20, 0.6f, 0.5f, 34, f.sand, f.sand);
            s.walmdach(0.39f, 0.29f, 0.61f, 0.51f, 34, 8, f.dunkel);
            break;
        }
        case 44: {  // school
            platte(s, f.kies);
            s.quader(0.1f, 0.1f, 1, 0.9f, 0.45f, 18, f.ziegel_fenster, f.ziegel);
            s.satteldach(0.08f, 0.08f, 0.92f, 0.47f, 18, 6, true, f.dachziegel, f.ziegel);
            s.quader(0.1f, 0.45f, 1, 0.4f, 0.9f, 12, f.ziegel_fenster, f.beton);
            s.baum(0.75f, 0.75f, 18, 0.12f, f.rinde, f.laub);
            break;
        }
        case 45: {  // fire station
            s.quader(0, 0, 0, 1, 1, 1.3f, f.asphalt, f.asphalt);
            s.quader(0.1f, 0.1f, 1, 0.75f, 0.8f, 14, f.ziegel, f.beton);
            for (int i = 0; i < 3; ++i)
                s.quader(0.75f, 0.17f + i * 0.21f, 1, 0.77f, 0.33f + i * 0.21f, 10, f.rot, f.rot);
            s.quader(0.1f, 0.1f, 14, 0.3f, 0.3f, 30, f.ziegel, f.ziegel);
            s.walmdach(0.09f, 0.09f, 0.31f, 0.31f, 30, 6, f.dunkel);
            break;
        }
        case 46: {  // park with a fountain
            platte(s, f.gras);
            // The two paths cross in the middle at the same height and in the same gravel, and the
            // fountain stands on the crossing.
            s.quader(0.42f, 0, 0, 0.58f, 1, 1.4f, f.kies, f.kies);
            s.quader(0, 0.42f, 0, 1, 0.58f, 1.4f, f.kies, f.kies);
            s.zylinder(0.5f, 0.5f, 0.16f, 1, 3, f.beton, f.beton, 12);
            s.zylinder(0.5f, 0.5f, 0.12f, 1, 3.3f, f.wasser, f.wasser, 12);
            s.zylinder(0.5f, 0.5f, 0.02f, 3, 8, f.wasser, f.wasser, 6);
            s.baum(0.2f, 0.2f, 22, 0.14f, f.rinde, f.laub);
            s.baum(0.8f, 0.2f, 18, 0.12f, f.rinde, f.laub);
            s.baum(0.2f, 0.8f, 20, 0.13f, f.rinde, f.laub);
            s.busch(0.8f, 0.8f, 0.1f, 1, 7, f.laub);
            break;
        }
        default: {  // hospital
            s.quader(0, 0, 0, 1, 1, 1.3f, f.beton, f.beton);
            const uint8_t weiss = s.material(FARBE_BETON + 4, ANZAHL_BETON - 4, MUSTER::fenster, 8);
            s.quader(0.1f, 0.1f, 1, 0.9f, 0.9f, 30, weiss, f.beton);
            // Two flat bars, 0.2 by 0.6 and 0.6 by 0.2, cross on the roof to form the red cross.
            // They share one height and colour, so the overlap does not show.
            s.quader(0.4f, 0.2f, 30, 0.6f, 0.8f, 31, f.rot, f.rot);
            s.quader(0.2f, 0.4f, 30, 0.8f, 0.6f, 31, f.rot, f.rot);
            break;
        }
    }
    return s;
}

ISO_SZENE baustelle(int klasse) {
    ISO_SZENE s(1, 1);
    FARBEN f(s);
    platte(s, f.erde);
    // Gives 6, 16, 26 and so on up to 56 for klasse 5. The scaffold reaches this height and the
    // shell 60 percent of it, for example 33.6 of 56.
    const float hoehe = 6.0f + klasse * 10.0f;
    // The shell so far, scaffold poles around it, a crane for the larger houses.
    s.quader(0.2f, 0.2f, 1, 0.8f, 0.8f, std::max(3.0f, hoehe * 0.6f), f.beton, f.beton);
    for (float x : {0.15f, 0.85f})
        for (float y : {0.15f, 0.85f})
            s.quader(x - 0.015f, y - 0.015f, 1, x + 0.015f, y + 0.015f, hoehe, f.gelb, f.gelb);
    // Boards every 8 pixels, on the two sides facing the viewer. Starting at 6 guarantees one row
    // even for klasse 0; klasse 1 with 16 gets rows at 6 and 14. All values are whole numbers, so
    // the float loop ends exactly.
    for (float z = 6; z <= hoehe; z += 8) {
        s.quader(0.15f, 0.84f, z, 0.85f, 0.86f, z + 1, f.holz, f.holz);
        s.quader(0.84f, 0.15f, z, 0.86f, 0.85f, z + 1, f.holz, f.holz);
    }
    // The crane stands 20 above the scaffold. For klasse 2 that is 46, with the arm on top from 46
    // to 48 and the counterweight hanging just below it at the mast.
    if (klasse >= 2) {
        const float top = hoehe + 20;
        s.quader(0.08f, 0.08f, 1, 0.14f, 0.14f, top, f.gelb, f.gelb);
        s.quader(0.08f, 0.08f, top, 0.95f, 0.14f, top + 2, f.gelb, f.gelb);
        s.quader(0.08f, 0.08f, top - 2, 0.3f, 0.14f, top, f.beton, f.beton);
    }
    s.quader(0.55f, 0.05f, 1, 0.8f, 0.15f, 5, f.rot, f.rot);
    return s;
}

}  // namespace

// Entry point that maps a building number to its model and returns a finished scene by value.
// Stations pass typ on unchanged because bahnhof reads direction and tower position from it.
ISO_SZENE gebaeude_modell(int typ) {
    switch (typ) {
        case 6:
        case 7:
        case 8:
        case 9: return bahnhof(typ);
        case 10: return goldmine();
        case 11: return saegewerk();
        case 12: return chemiewerk();
        case 13: return stahlwerk();
        case 14: return autoindustrie();
        case 15: return holzindustrie();
        case 16: return elektronik();
        case 17: return sportindustrie();
        case 18: return spielwaren();
        case 19: return schmuck();
        case 20: return lagerhalle();
        case 21:
        case 22:
        case 23:
        case 24:
        case 25:
        // Shifts 21 to 26 down to the 0 to 5 that laden expects.
        case 26: return laden(typ - 21);
        case 27: return kulturhaus();
        case 28: return tennisplatz();
        case 29: return schwimmbad();
        case 30: return stadion();
        case 31: return kartanlage();
        // Any other number yields a scene of one cell without shapes, so callers get a scene in
        // every case.
        default: return ISO_SZENE(1, 1);
    }
}

// The tests run in ascending order and each relies on the ones before it, so a new range has to go
// in at its place. Everything up to 10, negative numbers included, is a small house.
ISO_SZENE stadthaus_modell(int art) {
    if (art <= 10) return kleines_haus(art);
    if (art <= 20) return reihenhaus(art);
    // The remainders spread the heights within a group: 26 to 34 here, then 40 to 50, 58 to 73 and
    // 86 to 106 in the groups below. Only the last group passes the limit of 80 for a crown in
    // block.
    if (art <= 28) return block(art, 26.0f + (art % 3) * 4, false);
    if (art <= 34) return block(art, 40.0f + (art % 3) * 5, false);
    if (art <= 38) return block(art, 58.0f + (art % 4) * 5, true);
    if (art <= 41) return block(art, 86.0f + (art % 3) * 10, true);
    if (art <= 47) return sonderbau(art);
    // From 48 on the number means a building site of klasse 0 to 5. The clamp keeps anything above
    // 53 at klasse 5, so the scaffold height stays bounded.
    return baustelle(std::clamp(art - 48, 0, 5));
}

// A model of its own rather than a combination of lkw_terminal_boden and lkw_terminal_bau, so
// changes to those two do not show up here.
ISO_SZENE lkw_terminal_kaufbild() {
    // Three cells along x, two deep: the depot at the back, the yard with its
    // bays in front, as a buyer would see the whole site.
    ISO_SZENE s(3, 2);
    FARBEN f(s);
    const uint8_t pflaster = s.material(FARBE_ASPHALT + 2, ANZAHL_ASPHALT - 2);
    const uint8_t dach = s.material(FARBE_FIRMA_ROT, ANZAHL_FIRMA_STUFEN, MUSTER::wellblech, 6);
    s.quader(0, 0, 0, 3, 2, 1, f.beton, f.beton);
    s.quader(0.06f, 0.06f, 0, 2.94f, 1.94f, 1.4f, pflaster, pflaster);
    // The hall: ribbed walls, a ribbed roof in the company colour.
    s.quader(0.15f, 0.12f, 1, 2.0f, 0.95f, 22, f.wellblech, dach);
    s.satteldach(0.12f, 0.09f, 2.03f, 0.98f, 22, 8, true, dach, f.wellblech);
    // Three roller doors facing the yard, with a concrete ramp in front.
    s.quader(0.2f, 0.95f, 1, 1.95f, 1.1f, 3.5f, f.beton, f.beton);
    for (int i = 0; i < 3; ++i) {
        const float a = 0.3f + i * 0.58f;
        // Doors start at 3.5, the top of the ramp, and straddle the wall at y = 0.95 so that 0.02
        // stands out. The third one ends at 1.88, inside the hall's end at 2.0.
        s.quader(a, 0.94f, 3.5f, a + 0.42f, 0.97f, 16, f.gelb, f.gelb);
        s.quader(a - 0.02f, 0.94f, 16, a + 0.44f, 0.98f, 17.5f, f.dunkel, f.dunkel);
    }
    // The office with its windows and a flat roof.
    s.quader(2.1f, 0.15f, 1, 2.85f, 0.9f, 17, f.putz_fenster, f.beton);
    // The slab projects 0.04 beyond the office walls on each side. Its edge is concrete and its
    // top has the roof colour.
    s.quader(2.06f, 0.11f, 17, 2.89f, 0.94f, 19, f.beton, f.dach);
    s.quader(2.35f, 0.9f, 1, 2.6f, 0.93f, 9, f.holz, f.holz);
    // Bay markings and a stack of pallets and crates at the side.
    for (int i = 0; i < 4; ++i) {
        // The bay lines use the same step of 0.58 as the doors and start 0.05 earlier, so each
        // door lies between two lines.
        const float a = 0.25f + i * 0.58f;
        s.quader(a, 1.25f, 1.4f, a + 0.04f, 1.85f, 1.5f, f.weiss, f.weiss);
    }
    for (int i = 0; i < 3; ++i) s.quader(2.3f, 1.3f + i * 0.18f, 1.4f, 2.55f, 1.44f + i * 0.18f, 3, f.holz, f.bretter);
    s.quader(2.62f, 1.3f, 1.4f, 2.85f, 1.55f, 8, f.bretter, f.holz);
    s.quader(2.64f, 1.6f, 1.4f, 2.84f, 1.8f, 6, f.bretter, f.holz);
    // Lamp posts at the yard's corners.
    for (float x : {0.12f, 2.88f}) {
        s.zylinder(x, 1.88f, 0.025f, 1.4f, 30, f.stahl, f.stahl, 6);
        s.quader(x - 0.06f, 1.84f, 30, x + 0.06f, 1.92f, 32, f.stahl, f.weiss);
    }
    return s;
}

// Reuses bahnhof_bau for the first row and adds platform and track in the second, from y = 1 on.
// The roof material is registered separately because bahnhof passes the plain company colour.
ISO_SZENE bahnhof_kaufbild() {
    // The station building with one platform and its canopy in front.
    ISO_SZENE s(4, 2);
    FARBEN f(s);
    // At this size a plain roof would read as a flat plate: tiles.
    bahnhof_bau(s, f, false, 0, s.material(FARBE_FIRMA_ROT, ANZAHL_FIRMA_STUFEN, MUSTER::ziegel));
    const uint8_t kante = s.material(FARBE_BETON + 2, ANZAHL_BETON - 2);
    s.quader(0, 1, 0, 4, 1.3f, 2.5f, kante, kante);
    s.quader(0, 1.27f, 0, 4, 1.3f, 2.6f, f.weiss, f.weiss);
    for (int i = 0; i < 4; ++i) {
        // Posts stand in the middle of each cell, on the platform at 2.5, and end at 12 where the
        // canopy starts.
        const float x = i + 0.5f;
        s.quader(x - 0.03f, 1.12f, 2.5f, x + 0.03f, 1.18f, 12, f.stahl, f.stahl);
    }
    const uint8_t dach = s.material(FARBE_FIRMA_ROT, ANZAHL_FIRMA_STUFEN, MUSTER::wellblech, 6);
    s.quader(0.04f, 1.02f, 12, 3.96f, 1.32f, 13.5f, f.stahl, dach);
    // The track along the platform: ballast, sleepers and two rails.
    s.quader(0, 1.35f, 0, 4, 1.95f, 1.5f, f.kies, f.kies);
    // Twenty sleepers at a step of 0.2 fill the four cells; the last ends at 3.94. Heights stack
    // without gaps: ballast to 1.5, sleepers to 2.5, rails to 4.
    for (int i = 0; i < 20; ++i) {
        const float x = 0.05f + i * 0.2f;
        s.quader(x, 1.42f, 1.5f, x + 0.09f, 1.88f, 2.5f, f.holz, f.holz);
    }
    for (float y : {1.52f, 1.76f}) s.quader(0, y, 2.5f, 4, y + 0.03f, 4, f.stahl, f.stahl);
    return s;
}
