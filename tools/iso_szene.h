// A small scene of convex solids for the isometric map art, drawn by casting one
// ray per pixel: buildings are modelled once on their footprint and drawn for each
// view rotation, vehicles are modelled once and drawn for each heading.
#pragma once

#include "rwm_schreiber.h"

#include <array>
#include <cstdint>
#include <vector>

// How a surface is coloured: a ramp of the palette (dark to light) shaded by the
// light falling on the face, and a surface pattern drawn into it.
enum class MUSTER : uint8_t {
    glatt,
    fenster,      // a grid of windows on the walls, `mass` pixels per storey
    fensterband,  // one glass band per storey
    wellblech,    // vertical ribs
    streifen,     // awning stripes: the ramp and `zweit` by turns
    ziegel,       // courses of bricks or roof tiles
    bretter,      // boards: vertical seams
    punkte,       // a scatter of `zweit` over the ramp (flowers, gravel)
};

struct MATERIAL {
    uint8_t start = 0;
    uint8_t anzahl = 1;
    MUSTER muster = MUSTER::glatt;
    uint8_t mass = 8;   // pattern size in pixels
    uint8_t zweit = 0;  // second colour of a pattern
};

// Inside the half space when n . p <= c; p in pixels (a cell is 32 wide).
struct EBENE {
    float n[3];
    float c;
    uint8_t material;
};

// One convex solid: the intersection of its half spaces, with a bounding box
// in the same units for the screen area it can cover.
struct KOERPER {
    std::array<EBENE, 26> ebenen{};
    int anzahl = 0;
    float min[3] = {0, 0, 0};
    float max[3] = {0, 0, 0};
    uint8_t zone = 0;  // 1: a surface that animation frames replace
};

// A scene on a footprint of `breite` x `tiefe` cells. Coordinates x and y are in
// cells from the footprint's corner at the smallest x and y, z in pixels above
// the ground. Materials are numbered in the order they are added.
class ISO_SZENE {
public:
    ISO_SZENE(int breite, int tiefe) : breite_(breite), tiefe_(tiefe) {}

    int breite() const { return breite_; }
    int tiefe() const { return tiefe_; }

    uint8_t material(const MATERIAL& m);
    uint8_t material(uint8_t start, uint8_t anzahl, MUSTER muster = MUSTER::glatt, uint8_t mass = 8,
                     uint8_t zweit = 0) {
        return material(MATERIAL{start, anzahl, muster, mass, zweit});
    }

    // Solids; `zone` marks the surfaces of animated yards, pools and tracks.
    void quader(float x0, float y0, float z0, float x1, float y1, float z1, uint8_t wand, uint8_t dach,
                uint8_t zone = 0);
    // A gable roof over the rectangle, its ridge `hoehe` above z0, running along x
    // when `laengs_x`, else along y. `giebel` colours the two end walls.
    void satteldach(float x0, float y0, float x1, float y1, float z0, float hoehe, bool laengs_x, uint8_t dach,
                    uint8_t giebel);
    // A hipped roof: four slopes of one pitch, meeting at a point over a square and
    // in a ridge over a longer rectangle.
    void walmdach(float x0, float y0, float x1, float y1, float z0, float hoehe, uint8_t dach);
    // One tooth of a saw-tooth roof: the long slope rises towards +x (or +y) and the
    // steep side, facing the rise, is glazed with `glas`.
    void shed(float x0, float y0, float x1, float y1, float z0, float hoehe, bool steigt_in_x, uint8_t dach,
              uint8_t glas);
    // An upright prism of `seiten` sides around (cx, cy), radius r at the bottom and
    // r_oben at the top (a cone when r_oben is 0).
    void zylinder(float cx, float cy, float r, float z0, float z1, uint8_t wand, uint8_t dach, int seiten = 12,
                  float r_oben = -1.0f, uint8_t zone = 0);
    // A lying cylinder along x (laengs_x) or y, resting with its axis at height zm.
    void rolle(float x0, float y0, float x1, float y1, float zm, float r, bool laengs_x, uint8_t wand, uint8_t stirn,
               int seiten = 8);
    // A rough ball of foliage: an octagonal bipyramid with flattened tips.
    void busch(float cx, float cy, float r, float z0, float hoehe, uint8_t laub);
    // A tree: trunk and crown.
    void baum(float cx, float cy, float hoehe, float r, uint8_t stamm, uint8_t laub);

    const std::vector<KOERPER>& koerper() const { return koerper_; }
    const std::vector<MATERIAL>& materialien() const { return materialien_; }

    // A free solid: its planes given in cells (x, y) and pixels (z) for normal and
    // a point on the plane.
    void neuer_koerper(uint8_t zone = 0);
    void ebene(float nx, float ny, float nz, float px, float py, float pz, uint8_t material);
    void schliesse_koerper(float x0, float y0, float z0, float x1, float y1, float z1);

    // While set, every solid added is mirrored across the diagonal x = y, so a model
    // written for a footprint of a x b serves the footprint b x a.
    void setze_getauscht(bool getauscht) { getauscht_ = getauscht; }

private:
    bool getauscht_ = false;
    int breite_;
    int tiefe_;
    std::vector<KOERPER> koerper_;
    std::vector<MATERIAL> materialien_;
};

// A building picture for one view rotation: the footprint's bottom corner on the
// bottom row, its width 32 * (breite + tiefe), tall enough for the highest point.
// `zone` holds 1 where a zone surface is visible.
struct ISO_BILD {
    RWM_BILD bild;
    std::vector<uint8_t> zone;
    int oben = 0;  // row of the footprint's top corner
};
// With `feste_hoehe` above 0 the picture has exactly that height and whatever
// rises higher is cut off. `massstab` draws the scene that many times larger
// or smaller, cast anew at that size (the purchase screens' pictures), not
// enlarged or shrunk from the map's picture.
ISO_BILD zeichne_szene(const ISO_SZENE& szene, int rotation, int feste_hoehe = 0, float massstab = 1.0f);

// A vehicle picture: the scene's solids turned by `richtung` eighths of a turn
// (0 = front towards +x on screen down-right, counting clockwise on screen),
// centred in a w x h frame drawn into `ziel` at (x, y), `massstab` times the
// size of the map's pictures.
void zeichne_fahrzeug(const ISO_SZENE& szene, int richtung, RWM_BILD& ziel, int x, int y, int w, int h,
                      float massstab = 1.0f);

// A dark line round what is drawn in the frame (x0, y0, w, h), on the key
// colour beside it, so that it stands out against grass and road alike.
void zeichne_umriss(RWM_BILD& blatt, int x0, int y0, int w, int h);
