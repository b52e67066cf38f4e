// The truck: a vehicle that runs its timetable over every kind of road,
// carries one unit of one product between truck terminals, keeps its lane,
// reserves the ports of the junctions it crosses, waits when blocked and
// turns where the road ends.
#pragma once
#include "vehicles/fahrzeug.h"

class LKW : public FAHRZEUG {
public:
    // A truck bought at the terminal cell (x, y), facing the terminal's way out.
    LKW(int32_t x, int32_t y, const char* name, int32_t modell, int32_t als_ganzes);
    // A blank truck for the level reader, which reads everything else; it
    // marks no cell until its record says where it stands.
    LKW();
    ~LKW() override;

    int32_t aktualisiere() override;
    bool lade(DATEI_LESER& datei) override;
    void waehle_naechstes_ziel() override;
    void berechne_route() override;
    void setze_auf_feld() override;
    void fahre_feld() override;
    int32_t pruefe_abfahrbereit() override { return angekommen >= 1 ? 1 : 0; }
    void entlade() override;
    int32_t belade() override;
    void berechne_tempo() override;
    bool steht_am_halt(int32_t k) const override;

    // Reads and checks one truck record without building anything; with
    // the level's map, also that it stands where its flags say. A refusal
    // names its check in `befund`.
    static bool pruefe_satz(DATEI_LESER& datei, const uint8_t* karte = nullptr, SATZ_BEFUND* befund = nullptr);

private:
    // Steps 3 and 5 to 7 of choosing a stop: the route from node `start`
    // to the nearest cell of stop `halt`.
    void plane_route(int32_t start);
    // The route from where the truck stands to stop `halt`, its first leg
    // taken; a truck in a bay is turned to the way out when the route
    // leaves against its heading.
    void fahre_zum_halt();
    // Whether cell (cx, cy) belongs to the terminal of stop `halt`.
    bool ist_haltterminal(int32_t cx, int32_t cy) const;
    // The running costs since the last stop, booked at arrival.
    void buche_fahrtkosten();
    // The drawing state after a step, by tunnel portals and bridge ramps.
    void aktualisiere_verdeckt();
    // The mark the truck holds on its cell (lane bit, bridge lane, tunnel
    // lane, or junction count with its port reservations) is given back.
    void gib_feld_frei(int32_t fx, int32_t fy, int32_t tunnel, int32_t bruecke);
    // Takes the mark on its new cell (junctions are counted when the way
    // out is chosen).
    void belege_feld(int32_t fx, int32_t fy);
    // Turns on its own cell (n the cell ahead); false when it had to wait.
    void wende_auf_feld(int32_t nx, int32_t ny, int32_t e, int32_t t0, int32_t b0);
    // Waits `frames` frames with schritt 15, accelerating again afterwards;
    // the tunnel and bridge flags go back to their values before the step.
    void warte(int32_t frames, int32_t t0, int32_t b0);

    // The steps of `fahre_feld`, in order; those answering bool answer false
    // when the truck waits or turns instead and the move ends there.
    struct FELD_SCHRITT;
    void setze_bauwerk_flags(FELD_SCHRITT& s);
    bool knoten_vorn_frei(FELD_SCHRITT& s);
    bool route_steht(const FELD_SCHRITT& s);
    void zaehle_ankunft(const FELD_SCHRITT& s);
    bool waehle_weg_vorn(FELD_SCHRITT& s);
    // At the closed end of a bay where it has not stopped.
    void verlasse_fremde_bucht(const FELD_SCHRITT& s);
    bool waehle_kreuzungsausfahrt(FELD_SCHRITT& s);
    void ziehe_vor(FELD_SCHRITT& s);
    // Turns on the cell ahead with the flags as they were before the move.
    void wende_vor(const FELD_SCHRITT& s);
};
