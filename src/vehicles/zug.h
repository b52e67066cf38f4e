// The train: a locomotive on rail, monorail or superconductor track that
// pulls up to six wagons, stops along the platform rows of rail terminals,
// reserves the ports it leaves junctions by, turns about at the end of a
// platform or when it meets another train head-on, and loads wagon by wagon.
#pragma once
#include "app/feld.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/waggon.h"

#include <memory>

// The locomotive models of each rail kind 4, 5, 6: the first row of the
// model table and how many follow it.
constexpr int32_t LOK_ERSTES_MODELL[3] = {10, 15, 18};
constexpr int32_t LOK_MODELLE[3] = {5, 3, 1};
// 1 when model m is a locomotive of rail kind `wegart` (4..6).
constexpr bool ist_lok_modell(int32_t m, int32_t wegart) {
    return ist_schienenart(wegart) && m >= LOK_ERSTES_MODELL[wegart - 4] &&
           m < LOK_ERSTES_MODELL[wegart - 4] + LOK_MODELLE[wegart - 4];
}
// The vehicle type code of a train of rail kind `wegart`.
constexpr int32_t zugtyp_von(int32_t wegart) {
    return wegart == 5 ? FAHRZEUGTYP_MONORAIL : wegart == 6 ? FAHRZEUGTYP_SUPRALEITER : FAHRZEUGTYP_SCHIENE;
}

class ZUG final : public FAHRZEUG {
public:
    // A train of model `modell` on rail kind `wegart` bought at cell (x, y);
    // on a platform it starts at the row's far end with stop 0 on the
    // terminal's platforms and the platform's port reserved.
    ZUG(int32_t x, int32_t y, const char* name, int32_t modell, int32_t wegart, int32_t meist_abgeleitet);
    // A blank train for the level reader: it marks no cell and reserves no
    // port; the record it reads says where it stands and marks that.
    explicit ZUG(int32_t wegart);
    ~ZUG() override;

    int32_t aktualisiere() override;
    void wende() override;
    int32_t pruefe_blockade() override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    bool lade(DATEI_LESER& datei) override;
    void waehle_naechstes_ziel() override;
    void berechne_route_direkt() override;
    void berechne_route() override;
    void setze_auf_feld() override;
    void ordne_waggons() override;
    void fahre_feld() override;
    int32_t pruefe_abfahrbereit() override { return angekommen >= 4 ? 1 : 0; }
    void haenge_waggon_an(int32_t name, int32_t produkt, int32_t platz) override;
    void bewege_waggons() override;
    void entferne_waggon(int32_t i) override;
    void entlade() override;
    int32_t belade() override;
    void berechne_tempo() override;
    bool steht_am_halt(int32_t k) const override { return auf_bahnsteig_von(x, y, k); }

    // Reads and checks one train record (with its wagons and route) written
    // behind the type code `code` without building anything; a refusal
    // names its check in `befund`.
    static bool pruefe_satz(DATEI_LESER& datei, int32_t code, SATZ_BEFUND* befund = nullptr);

    // The flag `blockiert` lives in the base's lane byte.
    int32_t blockiert() const { return spur; }
    void setze_blockiert(int32_t b) { spur = static_cast<uint8_t>(b); }

    ZUG_LAGE verlauf[8];
    int32_t verlauf_tunnel[8] = {};
    int32_t verlauf_bruecke[8] = {};
    int32_t verlauf_verdeckt[8] = {};
    int32_t schritt_vorher = 0;

    // false until the train has taken its marks on the map (the reader's
    // blank train before its record); the destructor then gives back none.
    bool haelt_marken = false;
    // Whether the locomotive marked its cell and the cell it left last: a
    // cell it only spanned in a tunnel or on a bridge it never marked, and
    // one it marked it gives back, whatever the flags say by then.
    bool feld_markiert = false;
    bool vorher_markiert = false;
    // Whether the locomotive holds its own cell, and the cell it came from,
    // asked of its cells, heading and flags alone.
    bool haelt_eigenes_feld() const;
    bool haelt_vorher_feld() const;
    // Makes the marks the locomotive holds those its state asks for (giving
    // back a cell it holds no longer) and marks every wagon's cell: after a
    // move, a re-seat, a turn, a line-up and a load, so that a train holds
    // the same cells whether it ran or was read from a file.
    void nimm_gehaltene_felder();

    // The locomotive's cell position.
    ZUG_LAGE lage() const;

private:
    // Wagons given back at unloading, kept for the next ones a loading stop
    // appends, so that a running train allocates nothing.
    std::unique_ptr<WAGGON> ersatz_waggons[WAGGONS_HOECHSTENS];
    int32_t ersatz_anzahl = 0;
    // A wagon for slot `platz` on cell (x, y), from the spares when there is one.
    std::unique_ptr<WAGGON> neuer_waggon(int32_t x, int32_t y, int32_t produkt, int32_t platz);

    // The route search from node `start` to the nearest platform of stop
    // `halt` (the second search keeps off occupied ports at the start).
    void plane_route(int32_t start, bool ohne);
    // The route from where the train stands to stop `halt`, its first leg
    // taken: a train on a platform leaving against its heading is moved to
    // the row's far end, unless that end is where its route ends (it stands
    // at its stop and stays). The way out is held, and the way in that the
    // last platform took is given back when `einfahrt_freigeben`.
    void fahre_los(bool einfahrt_freigeben);
    // The choice of its next stop made anew, by a train that has not left
    // the stop it served since it chose.
    void waehle_am_halt_neu();
    void buche_fahrtkosten();
    // Arrival after the fourth platform cell of the target row.
    void ankunft();
    int32_t angekommen_am_halt() const override { return 4; }
    void aktualisiere_verdeckt();
    // Stop and wait: 32 frames at step 15, accelerating from rest afterwards.
    void halte_an();
    // Moves the locomotive onto C with the heading `aus` (the direction to
    // leave C by); the cell left is given back unless the train only spans it.
    void ziehe_auf(int32_t cx, int32_t cy, int32_t aus, int32_t zurueck);
    // The junction rule of the move step; 1 when the step ended.
    int32_t kreuzung(int32_t cx, int32_t cy, int32_t n, int32_t pb, int32_t b, bool neu_geplant);
    // 1 when (cx, cy) is a platform row of the terminal of stop k.
    bool auf_bahnsteig_von(int32_t cx, int32_t cy, int32_t k) const;
    // Grows the train's screen rectangle over a wagon about to go.
    void uebernimm_rechteck(const class WAGGON& w);
    // Lines wagon i up behind the locomotive (cell i / 2 + 1); it neither
    // gives back nor marks a cell (the line-up does, for all wagons at once).
    void stelle_waggon_auf(int32_t i, bool anhaengen);
    // Lines every wagon up: the cells they leave go back, then the new ones are marked.
    void stelle_waggons_auf(bool anhaengen);
    // Whether a wagon other than `ausser` marks cell (fx, fy), or the locomotive does.
    bool waggon_haelt(int32_t fx, int32_t fy, const WAGGON* ausser) const;
    bool lok_haelt(int32_t fx, int32_t fy) const;
    // The train's place in the vehicle list's chain of trains, which the
    // list keeps (FAHRZEUG_LISTE::erster_zug).
    friend struct FAHRZEUG_LISTE;
    ZUG* voriger_zug = nullptr;
    ZUG* naechster_zug = nullptr;
    // Whether a train other than this one holds a mark on cell (fx, fy).
    bool anderer_zug_haelt(int32_t fx, int32_t fy) const;
    // Gives this train's mark on cell (fx, fy) back, unless another train
    // still stands on the cell and needs it.
    void gib_feld_zurueck(int32_t fx, int32_t fy) const;
    // Gives cell (fx, fy) back unless another part of this train, or another
    // train, still stands on it.
    void gib_frei_wenn_ungehalten(int32_t fx, int32_t fy, const WAGGON* ausser) const;
    // Gives back every cell the train holds (before it is turned about).
    void gib_alle_felder_frei();
    // The move step's rules; `fahre_feld` runs them and then sets the marks.
    void fahre_feld_regeln();

    // The steps of `fahre_feld`, in order; those answering bool answer false
    // when the train stops, waits or turns instead and the move ends there.
    struct FELD_SCHRITT;
    void setze_bauwerk_flags(const FELD_SCHRITT& s);
    bool vorn_frei(const FELD_SCHRITT& s);
    void finde_route_nach_wende(const FELD_SCHRITT& s);
    bool plane_ohne_route(FELD_SCHRITT& s);
    bool nimm_geaenderten_fahrplan();
    void zaehle_ankunft(const FELD_SCHRITT& s);
    bool fahre_bis_bauwerk(const FELD_SCHRITT& s);
    bool ziehe_weiter(FELD_SCHRITT& s);
    void verlasse_knotenfeld(const FELD_SCHRITT& s);
    // Onto the cell ahead and off again from rest.
    void ziehe_und_starte(const FELD_SCHRITT& s);
};
