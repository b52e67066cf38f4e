// The town car: scenery that drives at random over the streets of its home
// town, keeps the lanes and junction marks the trucks keep, and is put down
// again on a free street where its road ends; and the removal and count of
// all town cars.
#pragma once
#include "vehicles/fahrzeug.h"

class STADT;

// The speed row of the model table whose road speeds a town car uses.
constexpr int32_t STADTAUTO_TEMPO_MODELL = 6;
// Town-street cells a car drives before it is put down elsewhere.
constexpr int32_t STADTAUTO_STRECKE = 20;
// The record after the type code, in bytes.
constexpr int32_t STADTAUTO_SATZ_GROESSE = 132;

class STADTAUTO : public FAHRZEUG {
public:
    // A car of town `heimatstadt` put down on the street cell (x, y). The
    // level reader passes home town -1: a blank car that marks no cell until
    // its record says where it stands. Name and model have no effect.
    STADTAUTO(int32_t x, int32_t y, const char* name, int32_t modell, int32_t heimatstadt, int32_t als_ganzes);
    ~STADTAUTO() override;

    int32_t aktualisiere() override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    bool lade(DATEI_LESER& datei) override;
    void waehle_naechstes_ziel() override;
    void fahre_feld() override;
    void berechne_tempo() override;

    // Reads and checks one record without building anything; `heimat` gets
    // the home town's number. With the level's map, also that the car
    // stands where its flags say. A refusal names its check in `befund`.
    static bool pruefe_satz(DATEI_LESER& datei, int32_t& heimat, const uint8_t* karte = nullptr,
                            SATZ_BEFUND* befund = nullptr);

    // Every town car leaves the list, each lowering its home town's count.
    static void entferne_alle();
    // The cars that found no street to be put down on leave the list; run
    // after the frame's vehicle pass, never from a car's own update.
    static void entferne_ausgesonderte();
    // Sets every town's count to the number of its cars in the list.
    static void zaehle_je_stadt();
    // The town of number n (1..63), or null.
    static STADT* stadt_von(int32_t nummer);

    // 1 when the car found no street to be put down on: it holds no mark
    // and waits for entferne_ausgesonderte.
    int32_t ausgesondert = 0;

private:
    // Puts the car down on (fx, fy) facing a random way along a straight
    // street; false when the cell's exits do not carry that way. Marks the
    // cell only when `markieren` is set.
    bool setze_ab(int32_t fx, int32_t fy, bool markieren);
    // Gives back the mark the car holds on its cell (lane, bridge lane,
    // tunnel lane, or the junction count with its ports); afterwards it holds none.
    void gib_feld_frei();
    // Gives back the mark on cell (cx, cy) that a car in tunnel state t and
    // bridge state b holds there in lane `spur`.
    void gib_frei(int32_t cx, int32_t cy, int32_t t, int32_t b);
    // Sets the car aside: it holds no mark and drives no more.
    void sondere_aus();
    // The move step's wait: schritt 15, w frames, speed from the start, the
    // speed model lowered to m; the flags go back to their values before the step.
    void warte(int32_t w, int32_t m, int32_t t0, int32_t b0, bool tunnel_zurueck = true);
    // Gives back its cell (held in states t0, b0) and is put down elsewhere.
    void verlasse_und_setze_neu(int32_t t0, int32_t b0);
    // Moves onto (nx, ny) and gives back the cell left (held in states t0, b0).
    void ziehe_nach(int32_t nx, int32_t ny, int32_t t0, int32_t b0);
    // Takes lane l (1 or 2) on the cell it moved onto; any other lane sets
    // the car aside, holding nothing (false).
    bool nimm_spur(int32_t l);
    // Marks cell (nx, ny) with lane l: a lane bit in `belegt`, on a tunnel
    // portal the tunnel lane, on a bridge end nothing.
    void markiere(int32_t nx, int32_t ny, int32_t l);
    // The junction ahead: a random way out other than back, the junction
    // counted and its ports held; re-placed where none is left.
    void fahre_in_kreuzung(int32_t nx, int32_t ny, int32_t e, int32_t t0, int32_t b0);
};
