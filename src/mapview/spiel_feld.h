// The map view window: the isometric picture of the landscape right of the
// control panel, its view geometry and scroll ranges, the redraw protocol
// that composes the layer buffers, and the objects it owns for a game.
#pragma once
#include "app/feld.h"
#include "landscape/werkzeug.h"
#include "mapview/zeichen_puffer.h"
#include "platform/fenster.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

// Window messages the map view answers beyond the platform's own handlers.
constexpr UINT WM_HSCROLL_KARTE = 0x0114;         // WM_HSCROLL
constexpr UINT WM_VSCROLL_KARTE = 0x0115;         // WM_VSCROLL
constexpr UINT WM_PALETTECHANGED_KARTE = 0x0311;  // WM_PALETTECHANGED

// Cursor resources of the tools.
constexpr int MAUSZEIGER_HEBEN_SENKEN = 198;
constexpr int MAUSZEIGER_ZOOM = 200;
constexpr int MAUSZEIGER_INFO = 201;
constexpr int MAUSZEIGER_ABREISSEN = 204;
constexpr int MAUSZEIGER_GEBAEUDE = 209;
constexpr int MAUSZEIGER_WEG = 210;
constexpr int MAUSZEIGER_ZEIGER = 211;

// One row of the screen-size table: where the view sits and how far it reaches.
struct BILDSCHIRM_MASSE {
    int32_t bildschirm_hoehe;
    int32_t fenster_x, fenster_y, fenster_breite, fenster_hoehe;
    int32_t puffer_breite, puffer_hoehe;
    int32_t ausdehnung_x, ausdehnung_y;
    int32_t mitte_versatz;
    double bereich_u, bereich_v;
};

constexpr BILDSCHIRM_MASSE BILDSCHIRM_TABELLE[3] = {
    // screen height, window (x, y, width, height), layer buffers, extents, anchor offset, ranges
    {768, 162, 0, 862, 768, 860, 766, 21, 5, 23, 123.0, 220.0},
    {600, 162, 0, 638, 600, 636, 598, 16, 4, 21, 123.0, 224.0},
    {480, 162, 0, 478, 480, 476, 478, 14, 4, 18, 123.0, 229.0},
};

// The row for a screen height; 768 for any height the table lacks.
const BILDSCHIRM_MASSE& bildschirm_masse(int32_t bildschirm_hoehe);

// One scroll axis: a position held between two bounds stored in either order.
struct SCROLL_ACHSE {
    double position;
    double grenze_1;
    double grenze_2;
};

// A mark drawn over the map: outline, orientation arrow, corner square or
// thick red outline, in walk order.
struct EINBLENDUNG {
    int32_t x, y;
    int32_t wert;
    int32_t form;
    int32_t art;
    EINBLENDUNG* naechster;
};

// What the overlays show: the map direction 0..3 (north, east, south, west)
// of the first entrance arrow, -1 for none, and the outlines by colour
// (white, yellow, red).
struct EINBLENDUNGS_SUMME {
    int32_t pfeil = -1;
    int32_t umrisse[3] = {};
};

// A kind of animated cell: frame size, where the frames go and how fast they run.
struct ANIMATIONS_ART {
    uint8_t bild_breite;
    uint8_t bild_hoehe;
    uint8_t im_gelaende;
    int8_t versatz_x;
    int8_t versatz_y;
    uint8_t takte;
    uint8_t bildzahl;
};

// One animated cell, a node of the list `animationen`, newest first.
struct ANIMATION {
    uint8_t x, y;
    uint8_t bild;
    uint8_t altes_bild;
    uint8_t zaehler;
    uint8_t art;
    std::unique_ptr<ANIMATION> naechster;
};

struct POINT_PAAR {
    int32_t x, y;
};

// Start of the walk over the visible cells: the cell before the first row,
// the row and cell steps, the row counts of the phases, the left edge of
// row 0 and the zoom's left shift.
// a / zoom rounded toward zero, as the division, but by a constant for each
// zoom the view has, so that the per-cell offsets need no division.
constexpr int32_t durch_zoom(int32_t a, int32_t zoom) {
    switch (zoom) {
        case 1: return a;
        case 2: return a / 2;
        case 4: return a / 4;
        case 16: return a / 16;
        default: return a / zoom;
    }
}

// How many rows higher than the grid puts it a tile of that height is drawn,
// at the zoom shift s: 8 rows a height step at 1:1.
constexpr int32_t kachel_hebung(int32_t hoehe, int32_t s) { return (8 * hoehe) >> s; }

struct LAUF_START {
    int32_t x0, y0;
    int32_t ax, ay, bx, by, cx, cy;
    int32_t reihen, p1, p2;  // already multiplied by the zoom
    int32_t b0;
    int32_t a;
    int32_t s;
    // The map and where each cell's tile height is read: the cell moved by
    // (hx, hy) in the view rotation (see kachel_hoehe); no map, height 0.
    const FELD* karte;
    int32_t hx, hy;

    // How many rows higher than the grid puts it the walk draws cell (x, y):
    // its tile's height, at the walk's zoom.
    int32_t hebung(int32_t x, int32_t y) const {
        const int32_t kx = x + hx, ky = y + hy;
        const int32_t hoehe = karte != nullptr && auf_karte(kx, ky)
                                  ? static_cast<int32_t>(karte[feld_index(kx, ky)].lies(feld_bits::hoehe))
                                  : 0;
        return kachel_hebung(hoehe, s);
    }
};

// The tallest picture a cell draws, at 1:1, from the bottom of its tile up:
// the highest building sheet (a factory with its chimney) is 208 rows high,
// and a tree stands at most 100 rows above its tile's bottom. The walk
// reaches this far below the view, and a strip redraw visits the cells this
// far below the strip, so that a picture entering from below is drawn whole.
constexpr int32_t HOECHSTES_ZELLBILD = 208;
// The highest a cell's tile is lifted, in height steps of 8 rows at 1:1.
constexpr int32_t HOECHSTE_KACHELHOEHE = (1 << feld_bits::hoehe.breite) - 1;
// A truck terminal's ground stands this many rows above its tile's top, at
// 1:1 (its picture is taller than a tile, for the yard's rear edge).
constexpr int32_t TERMINALBODEN_UEBER_KACHEL = 25;
// The ground of a cell (its tile, ways, platform pieces and a truck
// terminal) lies within its column, from this many rows above the tile's top
// (the terminal's ground reaches highest) to this many below, at 1:1.
constexpr int32_t BODEN_UEBER_KACHEL = TERMINALBODEN_UEBER_KACHEL;
constexpr int32_t BODEN_UNTER_KACHEL = 40;
// How many marked cells a terrain pass redraws together with what reaches
// into their ground; with more, or more than an eighth of the cells in view,
// it draws every cell in view, which then costs less.
constexpr int32_t GEAENDERTE_FELDER = 256;

// Rows per zoom step, end of phase 1, start of phase 3 and the left edge of
// row 0 for a screen width and zoom.
struct LAUF_MASSE {
    int32_t reihen, p1, p2, b0;
};
LAUF_MASSE lauf_masse(int32_t bildschirm_breite, int32_t zoom);

class DEBUG_FENSTER;
class GEBAEUDE_TABELLE;
class HAUPTDIALOG;
class STADT_VERWALTUNG;
class FAHRZEUG;
class SCROLL_ZONE;

// Outline pools: three colours of 5,000 points, five points an outline.
constexpr int32_t EINBLENDUNGS_PUNKTE = 5000;
constexpr int32_t EINBLENDUNGS_UMRISSE = 1000;

class SPIEL_FELD : public CWnd {
public:
    // Makes the town manager and the building table of a game (each only when
    // none exists yet); no window and no layer work until `erzeuge`.
    SPIEL_FELD();
    ~SPIEL_FELD() override;

    // Creates the window beside the panel for the screen size, with the panel
    // and the edge zones, and sets the start geometry. Only the parent counts.
    void erzeuge(DWORD stil, const RECT& r, CWnd* eltern);
    // The same without a window: geometry and cleared layers for a view that
    // draws into the buffers only (tests and headless checks).
    void erzeuge_ohne_fenster();
    // 1 once `erzeuge` or `erzeuge_ohne_fenster` has set the geometry.
    int32_t ist_erzeugt() const { return erzeugt_; }

    // The custom-message slot of this program's windows; nothing is routed here.
    virtual LRESULT on_nachricht(WPARAM w, LPARAM l);
    void melde_fenster_auf() {}
    void melde_fenster_zu() {}

    // View geometry ----------------------------------------------------------
    // Zoom shift: 0, 1, 2, 4 for zoom 1, 2, 4, 16.
    int32_t zoom_schritt() const;
    // How far left of the row's edge the walk puts the first column at the zoom.
    int32_t links_versatz() const;
    // The cell drawn near the middle of the window.
    void hole_anker(int32_t& x, int32_t& y) const;
    // The origin that puts cell (x, y) at the anchor.
    void setze_ursprung_auf(int32_t x, int32_t y);
    // Top-left corner of the cell's tile in the window; 1 when the cell is one
    // the walk visits (inside 0..253 and in the rows of the view).
    int32_t zelle_nach_bild(int32_t x, int32_t y, int32_t& px, int32_t& py) const;
    // The cell whose ground diamond holds the window point, taking each cell's
    // height into account; 1 when it is a map cell the view can show.
    int32_t bild_nach_zelle(int32_t bx, int32_t by, int32_t& x, int32_t& y) const;
    // The height that lifts the tile of (x, y) in the current rotation.
    int32_t kachel_hoehe(int32_t x, int32_t y) const;
    // How far the picture moves, in pixels, when the anchor moves from cell
    // (x0, y0) to cell (x1, y1) in the current rotation and zoom.
    void bild_versatz(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t& dx, int32_t& dy) const;

    // Visits the view's cells back to front, as every layer draws them:
    // besuche(x, y, px, py) with the tile's top-left corner, heights included.
    // With `unten`, only the cells whose tile, not lifted, has its top edge
    // at most that row: the rows below the view hold tall pictures that reach
    // up into it, and a pass that draws only what lies near a tile stops
    // above them.
    template <typename F>
    void laufe_sichtbare_felder(F&& besuche, int32_t unten = INT32_MAX) const;
    // The same for the cells whose tile, not lifted, has its top-left corner
    // within the bounds (inclusive), in the walk's order.
    template <typename F>
    void laufe_felder_im_bereich(int32_t links, int32_t oben, int32_t rechts, int32_t unten, F&& besuche) const;
    // Where the walk starts, for the current rotation, screen and zoom.
    LAUF_START lauf_start() const;
    // Where the walk of `l` puts cell (x, y), heights included, whether it
    // visits the cell or not; 1 when it visits it.
    int32_t lauf_platz(const LAUF_START& l, int32_t x, int32_t y, int32_t& px, int32_t& py) const;
    // The same on flat ground: the cell's height not read, its tile not lifted.
    int32_t lauf_gitter(const LAUF_START& l, int32_t x, int32_t y, int32_t& px, int32_t& py) const;

    void setze_bereich_waagrecht(double a, double b);
    void setze_bereich_senkrecht(double a, double b);
    void setze_position_waagrecht(double p);
    void setze_position_senkrecht(double p);
    double hole_position_waagrecht() const { return achse_waagrecht.position; }
    double hole_position_senkrecht() const { return achse_senkrecht.position; }
    // Bounds for rotation, screen and zoom; clamps the origin into them.
    void setze_scrollbereiche();
    // The bounds (either order) of both axes for a rotation and zoom at a
    // screen width, without changing the view; false for a bad rotation.
    static bool hole_scrollbereich(int32_t rotation, int32_t zoom_wert, int32_t breite, double& h1, double& h2,
                                   double& v1, double& v2);
    void schalte_uebersicht_ein();

    // Redraw protocol --------------------------------------------------------
    // The one redraw entry point: redraws what is marked, composes the
    // layers and copies the picture to the window. Virtual, as are the moving
    // layer and the animation step, so that tests can watch the frame's calls.
    virtual void aktualisiere_ansicht();
    // Copies the rectangle (grown by a pixel) of the composite to the window.
    void erneuere_rechteck(RECT& r);
    // Before a level is read: an empty map, black layers, and the animation
    // steps counted from 0.
    void setze_karte_zurueck();
    void verberge_markierung();
    void melde_neuaufbau() {}
    void schalte_gitternetz();
    void schalte_baeume();
    void schalte_stadtgebaeude();
    void schalte_stadtname();
    void schalte_gebaeudenamen();
    void schalte_produktion();
    // Turns the view to rotation 0..3: the season's sheets in the new
    // direction, the scroll ranges, black layers and a full redraw.
    void drehe_ansicht(int32_t rotation);
    // The palette ritual around drawing into the window's DC, and its end.
    void waehle_palette(HDC fenster_dc);
    void stelle_palette_zurueck(HDC fenster_dc);

    // Files a job into the draw queue (top before right).
    int32_t reihe_ein(int32_t links, int32_t oben, int32_t rechts, int32_t unten, int32_t wert_1, int32_t wert_2,
                      int32_t wert_3, int32_t wert_4, int32_t wert_5, int32_t wert_6, int32_t bild_nr, int32_t klasse,
                      uint8_t kennung, int32_t ebene);

    // The cursor for the tool in use, stored in `mauszeiger` and set.
    HCURSOR waehle_mauszeiger();
    // Registers the program's map cursors once (the tools' pictures).
    static void registriere_mauszeiger_bilder();

    // Moving layer: vehicles and animated cells over the composite.
    virtual void zeichne_bewegte_objekte(int32_t modus);
    void reihe_waggons_ein(FAHRZEUG* fahrzeug);
    // Stereo balance of a sound at the cell, -2000 (left) .. 2000 (right).
    int32_t berechne_balance(int32_t x, int32_t y) const;
    // 1 when the cell lies in the part of the map the view shows at the rotation.
    int32_t ist_sichtbar(int32_t x, int32_t y, int32_t rotation) const;

    // Picking and tools -------------------------------------------------------
    // Picks the cell under the client point for the current rotation and,
    // when it changed, moves the cursor mark and the tool's preview.
    void waehle_feld(UINT tasten, int32_t x, int32_t y);
    // Picks the cell under the pointer at once and shows the tool's
    // preview there afresh, as for a new cell: for what changes the preview
    // without a mouse move (a turn key, a new building chosen).
    void waehle_neu();
    // While a way is dragged: when a vehicle drove onto the route the
    // preview shows, or off the route it refused, the route is marked and
    // priced anew, so that it shows a price exactly while the release would
    // lay it. The frame calls it after the vehicles moved.
    void pruefe_wegvorschau();
    // The cell the walk and the mask find under a client point: the height
    // point (terrain tools) or the drawn cell, not yet clamped.
    void suche_feld(int32_t x, int32_t y, int32_t& fx, int32_t& fy) const;
    // The client pixel at the middle of the drawn ground of cell (x, y);
    // 1 when it lies in the picture.
    int32_t feld_mitte(int32_t x, int32_t y, int32_t& px, int32_t& py) const;
    // The mouse handlers; public so that the frame and the tests can drive them.
    void OnMouseMove(UINT tasten, POINT p) override;
    void OnLButtonDown(UINT tasten, POINT p) override;
    void OnLButtonUp(UINT tasten, POINT p) override;
    void OnRButtonDown(UINT tasten, POINT p) override;
    void OnRButtonUp(UINT tasten, POINT p) override;

    // Scrolling ---------------------------------------------------------------
    void OnHScroll(UINT code, UINT schritte);
    void OnVScroll(UINT code, UINT schritte);
    // Draws the strip `streifen` after a scroll step into the three layers
    // and decides the plates of the view; bringe_schilder_ins_bild draws them.
    void zeichne_streifen();
    // Draws the cells of the view into the three layers, each picture cut to
    // each of the rectangles it reaches; without `mit_boden` only into the
    // two object layers.
    void zeichne_felder_in(const RECT* rechtecke, int32_t anzahl, bool mit_boden);
    // The 1:16 overview straight into the composite.
    void zeichne_uebersicht();

    // Layers ------------------------------------------------------------------
    // Terrain, object, label, overlay and animation layers (their own files).
    void zeichne_gelaende();
    void zeichne_gelaendefeld(int32_t x, int32_t y, int32_t px, int32_t py);
    // The rectangle (right and bottom exclusive) that the ground of a cell
    // drawn at (px, py) may cover at the zoom: its tile, ways, platform
    // pieces and a truck terminal's ground.
    RECT bodenbereich(int32_t px, int32_t py) const;
    // Draws the ground of every cell whose ground reaches the rectangle,
    // back to front, each cut to it: inside it the terrain layer then holds
    // what a redraw of every cell draws.
    void zeichne_boden_in(const RECT& r);
    void zeichne_objekte();
    void zeichne_objektfeld(int32_t x, int32_t y, int32_t px, int32_t py);
    void zeichne_gebaeudefeld(int32_t x, int32_t y, int32_t px, int32_t py);
    // Files the plate and the sign a building's cell carries, drawn at
    // (px, py); with `nur_im_bild` only when they reach into the picture.
    void reihe_beschriftung_ein(int32_t x, int32_t y, int32_t px, int32_t py, bool nur_im_bild = false);
    // Files the plates and signs of a pass: those of the cells the walk
    // visits, and those of the cells beyond it that reach into the picture.
    void reihe_beschriftungen_ein();
    // Decides the plates and signs of a pass from the towns and the queue
    // (at 1:4 one that would cover another is left out) and empties the
    // queue; zeichne_beschriftungen draws what was decided.
    void entscheide_beschriftungen();
    void entscheide_stadtnamen();
    void entscheide_gebaeudeschilder();
    void zeichne_beschriftungen();
    void erzeuge_einblendungen();
    void neue_einblendung(int32_t x, int32_t y, int32_t wert, int32_t form, int32_t art);
    void zeichne_einblendungen();
    void loesche_einblendungen();
    // What the overlays the frames draw show now.
    EINBLENDUNGS_SUMME einblendungs_summe() const;
    virtual void aktualisiere_animationen();
    int32_t erzeuge_animation(int32_t x, int32_t y, int32_t art);
    void loesche_animation(int32_t x, int32_t y);
    void loesche_animationen();
    int32_t hat_animationen() const;
    void starte_zufallsanimationen();
    void zeichne_animationen_ins_gelaende();
    // Cuts what the layers draw to the rectangle (right and bottom
    // exclusive) within the picture; without one, to the whole picture.
    void klippe_auf(const RECT& r);
    void klippe_auf_ganzes_bild();
    // Fields of the layers (kept here by the layer files).
    int32_t baum_zeile = 0;  // source row of the tree sheet in the last object pass
    // What the terrain pass draws anew around the marked cells it found.
    RECT neu_zu_zeichnen[GEAENDERTE_FELDER];
    // Overlay nodes come from this pool, sized once; marks beyond it are left out.
    static constexpr int32_t EINBLENDUNGS_KNOTEN = 4096;
    EINBLENDUNG einblendungs_vorrat[EINBLENDUNGS_KNOTEN];
    int32_t einblendungs_anzahl = 0;
    // End of layers -------------------------------------------------------------

    // Fields, in the order of the game's record -------------------------------
    EINBLENDUNG* einblendungen = nullptr;
    HCURSOR mauszeiger = nullptr;
    int32_t animations_takt = 0;
    int32_t klick_y = 0, klick_x = 0;
    std::unique_ptr<ANIMATION> animationen;
    ANIMATIONS_ART animations_arten[12];
    int16_t bruecken_spalten[4][12];
    SCROLL_ACHSE achse_waagrecht{0.0, 0.0, 0.0};
    SCROLL_ACHSE achse_senkrecht{-12.0, -12.0, 0.0};
    int32_t markierung_sichtbar = 1;
    POINT_PAAR einblendungs_punkte[3][EINBLENDUNGS_PUNKTE];
    int32_t punkt_zahlen[EINBLENDUNGS_UMRISSE];
    int32_t eckhoehen[15][3];
    int32_t brueckenmodus = 0;
    int32_t bahnsteigmodus = 0;
    int32_t bild_bereit = 0;
    ZEICHEN_PUFFER zeichen_puffer;
    // What a moving-layer pass copies to the window: one rectangle per job.
    std::vector<RECT> fenster_rechtecke = std::vector<RECT>(ZEICHEN_PUFFER::PLAETZE);
    int32_t tunnelmodus = 0;
    double bereich_v = 0.0, bereich_u = 0.0;
    int32_t ausdehnung_x = 0, ausdehnung_y = 0;
    std::unique_ptr<DEBUG_FENSTER> debug_fenster;
    int32_t ziehstart_x = -1, ziehstart_y = -1;
    // Whether the standing way preview showed its route (1) or refused it
    // for a vehicle on it (0); the frame's check compares.
    int32_t wegvorschau_frei = 1;
    int32_t feld_x = -1, feld_y = -1;
    int32_t altes_feld_x = -1, altes_feld_y = -1;
    int32_t zoom = 1;
    int32_t werkzeug = WERKZEUG_ZEIGER;
    int32_t mitte_versatz = 0;
    double ursprung_u = 0.0;
    double ursprung_v = -12.0;
    std::unique_ptr<SCROLL_ZONE> rand_oben;
    std::unique_ptr<SCROLL_ZONE> rand_unten;
    std::unique_ptr<SCROLL_ZONE> rand_links;
    std::unique_ptr<SCROLL_ZONE> rand_rechts;
    std::unique_ptr<SCROLL_ZONE> ecke_oben_rechts;
    std::unique_ptr<SCROLL_ZONE> ecke_unten_rechts;
    std::unique_ptr<SCROLL_ZONE> ecke_oben_links;
    std::unique_ptr<SCROLL_ZONE> ecke_unten_links;
    int32_t streifen_links = 0, streifen_rechts = 0, streifen_oben = 0, streifen_unten = 0;
    int32_t clip_links = 0, clip_rechts = 0, clip_oben = 0, clip_unten = 0;

    int32_t neuaufbau = 0;  // rebuild flag of the rotation commands

protected:
    int OnCreate(CREATESTRUCT* cs) override;
    void OnPaint() override;
    LRESULT WindowProc(UINT nachricht, WPARAM w, LPARAM l) override;
    virtual void OnPaletteChanged(CWnd* ausloeser);
    virtual BOOL OnSetCursor();

private:
    void setze_startgeometrie();
    // The cursor point in client coordinates.
    POINT lies_mauspunkt() const;
    void bei_neuem_feld(UINT tasten);
    // Whether a mouse move at the client point p picks for the tool in use;
    // a tool that picks nothing on moves hides the marking.
    bool folgt_zeiger(POINT p);
    // Picks at p (inside the picture) and shows the marking.
    void waehle_am_zeiger(UINT tasten, POINT p);
    void schreibe_feldinspektor();
    // Tool blocks of the mouse handlers.
    void klick_zeiger(UINT tasten, POINT p);
    void rechtsklick_zeiger(POINT p);
    void klick_info(POINT p);
    void klick_zoom(POINT p);
    void hebe_senke(bool heben);
    void klick_weg(POINT p);
    void loslassen_weg();
    void klick_bahnsteig();
    void klick_gebaeude(POINT p);
    void klick_stadt(POINT p);
    void rechtsklick_stadt();
    void klick_abriss(POINT p);
    // A line or page step along one axis; waagrecht picks the axis.
    void scrolle(bool waagrecht, UINT code, UINT schritte);
    void verschiebe_puffer(bool waagrecht, bool vorwaerts, int32_t s);
    // Composes the three layers into the picture inside the rectangle (right
    // and bottom exclusive, cut to the buffers).
    void setze_zusammen(int32_t links, int32_t oben, int32_t rechts, int32_t unten);
    // Before a scroll step: keeps the places of the plates and signs drawn
    // last. After its strip redraw: draws the plates and signs it decided,
    // and where they differ from those kept, moved by (dx, dy) with the
    // shifted picture, draws the picture anew and composes it.
    void merke_schilder();
    void bringe_schilder_ins_bild(bool verschoben, int32_t dx, int32_t dy);
    void setze_koordinate(bool waagrecht, double wert);
    double hole_koordinate(bool waagrecht) const;
    void kopiere_ins_fenster(HDC dc, int32_t x, int32_t y, int32_t w, int32_t h);
    int32_t erzeugt_ = 0;
    // What the view made itself, so that only that is deleted again.
    std::unique_ptr<STADT_VERWALTUNG> eigene_stadt_verwaltung_;
    std::unique_ptr<GEBAEUDE_TABELLE> eigene_gebaeude_tabelle_;
    CWnd* eigenes_panel_ = nullptr;  // the panel this view made, none when it found one
};

extern SPIEL_FELD* spiel_feld;

// The mouse throttle of the main window: a move over the map view that
// comes within 250 ms of the last handled one is replaced by the newest
// queued move, and the idle loop delivers the last one later.
inline int32_t maus_wartet = 0;
inline uint32_t maus_jetzt = 0;
inline uint32_t maus_zeit = 0;
inline uint32_t maus_abstand = 0;

#include "mapview/spiel_feld_lauf.h"
