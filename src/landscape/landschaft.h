// The landscape engine: the one object that changes the terrain. It owns
// the marker and the construction rules' cell query, and offers the
// whole-map services on the cells: the wipe, the redraw marks, the slope
// shapes from the corner heights and the ground classes. The track network
// on it is made and deleted with it (bau/welt.h).
#pragma once
#include "platform/nicht_kopierbar.h"
#include <cstdint>
#include <memory>

class BAU_REGELN;
class MARKIERUNG;

class LANDSCHAFT : NICHT_KOPIERBAR {
public:
    // Creates the marker and the construction rules, in that order, then
    // wipes the map.
    LANDSCHAFT();
    // Deletes the two in the same order.
    ~LANDSCHAFT();

    // Every field of every cell 0, except the redraw mark, which is 1; both
    // dirty flags set.
    void loesche_karte();
    void setze_alle_feldchange();
    void loesche_alle_feldchange();

    // Slope shape 0..14 of the cell from its four corner heights.
    int8_t berechne_teile_diff(int32_t x, int32_t y) const;
    void berechne_alle_teile_diff();
    // Slopes of all cells, then the ground class of every cell.
    void klassifiziere_gelaende();
    // Slope and ground class of one cell; nothing outside the map.
    void klassifiziere_feld(int32_t x, int32_t y);
    // Hook of the map view's area tool; it does nothing.
    void bearbeite_bereich(int32_t x0, int32_t y0, int32_t x1, int32_t y1);

    int32_t schritte = 0;
    uint8_t* berge_daten = nullptr;
    void* berge_speicher = nullptr;
    int32_t blockiert = 0;
    int32_t blockiert_x = 0, blockiert_y = 0;
    int32_t senken = 0;

    // Terrain edits
    // An edit looks no further than this from the edited corner along
    // either axis: no walk can move a corner more than 15 steps away, since
    // heights span 0..15.
    static constexpr int32_t HEBE_FENSTER = 20;
    // Raise / lower the corner (x, y) by one step for company firma, moving
    // the neighbours along so no two neighbouring corners differ by more
    // than one; refused as a whole when a way or building is in reach.
    void hebe_land(int32_t x, int32_t y, int32_t firma);
    void senke_land(int32_t x, int32_t y, int32_t firma);
    // The panel's dry runs: the price of the edit in units of 1000, -1 when
    // it would be refused, 0 outside the map (or lowering at height 0).
    int32_t zaehle_hebeschritte(int32_t x, int32_t y);
    int32_t zaehle_senkschritte(int32_t x, int32_t y);
    // The walks marking what would move; the dry-run walks also count.
    void markiere_hebung(int32_t x, int32_t y);
    void markiere_senkung(int32_t x, int32_t y);
    void zaehle_hebung(int32_t x, int32_t y);
    void zaehle_senkung(int32_t x, int32_t y);
    // The block check of an edit (marking the blocking cell for the player)
    // and of a dry run (marking nothing).
    void pruefe_hebebereich(int32_t x, int32_t y, int32_t firma);
    void pruefe_zaehlbereich(int32_t x, int32_t y);
    void loesche_hebemarken(int32_t x, int32_t y);
    // The walks moving the neighbours once the check passed.
    void hebe_nachbarn(int32_t x, int32_t y, int32_t firma);
    void senke_nachbarn(int32_t x, int32_t y, int32_t firma);
    // The dry runs mark the cells they would change here, not in the redraw
    // marks, so the panel's read-out never eats a redraw another writer asked
    // for. Only the 41 x 41 window of a dry run is ever set, and it is left clear.
    uint8_t zaehlmarken[256 * 256] = {};
    // End of terrain edits

    // Trees
    // One forest around (x0, y0) whose radius is the distance to (x1, y1).
    void pflanze_wald(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    void loesche_baeume();
    // End of trees

    // World generator
    // One stamp of the mountain file: its kind 1..14, its extent along x and
    // y, and where its heights start in the height block.
    struct BERG_KOPF {
        int32_t art;
        int32_t breite;
        int32_t tiefe;
        int32_t versatz;
    };
    // What the progress window shows while a world is generated.
    struct GEN_FORTSCHRITT_STAND {
        int32_t gesamt = 1;
        int32_t erreicht = 0;
        int32_t phase = 0;  // 0 mountains, 1 towns, 2 forests, 3 industries
        int32_t berge_fertig = 0, staedte_fertig = 0, waelder_fertig = 0, industrie_fertig = 0;
    };
    static constexpr int32_t BERGE_MAX = 1000;
    // Stamp kinds run 1..14; index 0 stays unused.
    static constexpr int32_t BERG_ARTEN = 15;

    // The landscape's part of a new world: the mountains raised and the
    // ground classified (1), or nothing when the stamp file is missing or
    // damaged (0); and the forests. The towns and industries come from the
    // world generator above.
    int32_t erzeuge_berge();
    void pflanze_waelder();
    // The progress window shows the state; a world setting 0..4.
    void zeige_fortschritt() const;
    static int32_t welt_einstellung(int32_t i);

    // Reads and checks the stamp file of the season into berge_daten and the
    // stamp headers; 1 when it was sound, 0 (and nothing kept) otherwise.
    int32_t lade_berge();
    // The same check on a file given by name.
    int32_t lade_berge_datei(const char* pfad);
    void gib_berge_frei();
    // Whether the stamp fits at (x, y) in rotation q for step k (share rules
    // from step 1 on), and writing it there (raising only).
    int32_t pruefe_bergplatz(const BERG_KOPF& kopf, int32_t x, int32_t y, int32_t q, int32_t schritt) const;
    void setze_berg(const BERG_KOPF& kopf, int32_t x, int32_t y, int32_t q);
    // A cell at height 0, or at height 1 falling as the current view shows it.
    bool ist_tiefes_feld(int32_t x, int32_t y) const;

    GEN_FORTSCHRITT_STAND gen_stand;
    // The progress window's display; null when none is open.
    void (*gen_anzeige)(const GEN_FORTSCHRITT_STAND& stand) = nullptr;
    // The stamp headers of the loaded file, sorted by kind, and per kind the
    // first header and the count.
    BERG_KOPF berg_koepfe[BERGE_MAX] = {};
    int32_t berg_anzahl = 0;
    int32_t berg_erste[BERG_ARTEN] = {};
    int32_t berg_zahl[BERG_ARTEN] = {};
    int64_t berge_groesse = 0;
    // Step 0 has no share rule, but a stamp that fits nowhere must not stop
    // the generator: it is given up after this many draws.
    static constexpr int32_t BERG_VERSUCHE_SCHRITT_0 = 10000;

private:
    // The two this engine made; the globals of the same names point at
    // them while they live.
    std::unique_ptr<MARKIERUNG> eigene_markierung_;
    std::unique_ptr<BAU_REGELN> eigene_bau_regeln_;
};

// The three slope groups: flat (0), rising (a corner above the north-west
// one, none below) and falling (every other shape).
constexpr bool ist_steigende_hangform(int32_t form) {
    return form == 2 || form == 3 || form == 5 || form == 6 || form == 7 || form == 10 || form == 14;
}
constexpr bool ist_fallende_hangform(int32_t form) { return form != 0 && !ist_steigende_hangform(form); }

extern LANDSCHAFT* landschaft;
