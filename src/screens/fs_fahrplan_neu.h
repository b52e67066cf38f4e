// The timetable screen: one truck's or train's stops, picked as terminals
// on a minimap of the network the vehicle can reach, with the cargo of each
// stop and wagon and a full-load flag per stop. It edits a working copy;
// OK writes it back into the vehicle, Cancel leaves the vehicle as it was.
#pragma once
#include "gfx/puffer_bild.h"
#include "screens/fs_bildschirm.h"
#include "vehicles/fahrzeug.h"
#include "screens/produkt_auswahl.h"

#include <cstdint>
#include <memory>

class BUTTONS;

struct KARTEN_MARKER {
    int32_t links, oben, rechts, unten;  // minimap pixels
    int32_t gebaeude;                    // index in the building table
};

// Commands of the screen's buttons.
constexpr int32_t FAHRPLAN_OK = 40132;
constexpr int32_t FAHRPLAN_ABBRUCH = 40133;
constexpr int32_t FAHRPLAN_NEUES_FAHRZEUG = 40285;
constexpr int32_t FAHRPLAN_VERSCHROTTEN = 40286;
constexpr int32_t FAHRPLAN_HOCH = 40287;
constexpr int32_t FAHRPLAN_RUNTER = 40288;
constexpr int32_t FAHRPLAN_RECHTS = 40289;
constexpr int32_t FAHRPLAN_LINKS = 40290;
constexpr int32_t FAHRPLAN_LOESCHEN = 40291;

// Colours of the minimap that a click may hit.
constexpr uint8_t MINI_TERMINAL = 195, MINI_HALT = 28, MINI_NUMMER = 237;

class FS_FAHRPLAN_NEU : public FS_BILDSCHIRM {
public:
    FS_FAHRPLAN_NEU();
    ~FS_FAHRPLAN_NEU() override;

    // Builds the working copy for the vehicle and opens the window over the
    // whole screen. The vehicle stands still while the screen is open.
    void erzeuge(DWORD stil, const RECT& r, CWnd* eltern, FAHRZEUG* f);
    // The working copy alone, without window or pictures: steps of the
    // opening that touch the vehicle, the template and the view.
    void bereite_vor(FAHRZEUG* f);
    // The search and the full minimap, from where the vehicle stands.
    void suche_und_zeichne_karte();

    static void suche_erreichbares_netz(uint8_t x, uint8_t y, uint8_t wegtyp);
    static int32_t pruefe_terminal_erreichbar(int32_t index);

    // Drawing.
    void zeichne_haltepunkte();
    void zeichne_haltepunkte_zug();
    void zeichne_haltenamen();
    void zeige_kartenausschnitt();
    void zeichne_alles() override;
    void zeichne_minikarte();
    void aktualisiere_minikarte();
    void markiere_ladungsfeld();
    void fuelle_ladungsmenue();
    void zeichne_ladungsreihe();
    void zeichne_ladungsfeld();

    // Editing; (x, y) in the 640 x 480 layout unless told otherwise.
    void druecke(int32_t x, int32_t y);          // the left button's work
    void waehle_terminal(int32_t x, int32_t y);  // relative to the minimap view
    int32_t suche_marker(int32_t x, int32_t y);  // relative to the minimap view
    void zeige_marker_etikett(int32_t x, int32_t y);
    void zeichne_etikett(int32_t i);
    void schalte_voll_laden(int32_t reihe);
    void on_up();
    void on_down();
    void on_left();
    void on_right();
    void on_knoten_loeschen();
    void on_neues_fahrzeug();
    void on_verschrotten();
    void on_fahr_ok();
    void on_fahr_abbruch();
    LRESULT on_produkt_gewaehlt(WPARAM, LPARAM);
    // What OK writes into the vehicle (and, after a Shift-click, the
    // trucks of the same timetable), and the template it keeps.
    void uebernimm_arbeitskopie();

    FAHRPLAN_HALT& puffer_halt(int32_t i) { return reinterpret_cast<FAHRPLAN_HALT*>(spiel_daten_puffer())[i]; }

    int32_t reihe_auffuellen = 0;
    FAHRZEUG* fahrzeug = nullptr;
    std::unique_ptr<PRODUKT_AUSWAHL> produktauswahl;
    bool auswahl_sichtbar = false;  // the picker is shown (a cargo cell is being edited)
    void zeige_auswahl(bool zeigen);
    BUTTONS *knopf_hoch = nullptr, *knopf_runter = nullptr, *knopf_links = nullptr, *knopf_rechts = nullptr,
            *knopf_verschrotten = nullptr, *knopf_neues_fahrzeug = nullptr, *knopf_ok = nullptr,
            *knopf_abbruch = nullptr, *knopf_loeschen = nullptr;
    // The screen's picture pair: scr_19/scb_19 for a truck, 20 for a train.
    static constexpr int32_t BILD_LKW = 19;
    static constexpr int32_t BILD_ZUG = 20;
    int32_t bildnummer = BILD_LKW;
    bool fuer_lkw() const { return bildnummer == BILD_LKW; }
    int32_t letzte_spalte = 0;
    int32_t anzahl_halte = 0;
    int32_t letzter_marker = -1;
    int32_t gewaehlter_halt = 0;
    int32_t ladung_spalte = -1, ladung_reihe = -1;
    int32_t cursor_reihe = -1, cursor_spalte = -1;
    int32_t cursor_reihe_alt = -1, cursor_spalte_alt = -1;
    int8_t ansicht_y = 0, ansicht_x = 0;
    int32_t aktiv_alt = 0;
    RECT etikett{0, 0, 0, 0};
    RECT namen_felder[6]{}, ladung_felder[6]{}, voll_felder[6]{};
    int32_t voll_laden[FAHRPLAN_HALTE] = {};
    int32_t halt_bleiben[FAHRPLAN_HALTE] = {};
    uint8_t ladeplan[FAHRPLAN_HALTE][LADEPLAN_PAARE] = {};
    // The vehicle's row each row of the working copy held when the screen
    // opened, -1 for a row that "Halt löschen" emptied at the end: so OK
    // tells a deleted stop from another row naming the same terminal.
    int8_t herkunft[FAHRPLAN_HALTE] = {};
    PUFFER_BILD haltefeld, minikarte, etikett_bild;
    KARTEN_MARKER marker[1024];

protected:
    int OnCreate(CREATESTRUCT* cs) override;
    void OnLButtonDown(UINT flags, POINT p) override;
    void OnMouseMove(UINT flags, POINT p) override;
    LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM l) override;

private:
    static uint8_t* spiel_daten_puffer();
    void zeichne_haltefeld(bool zug);
    void zeichne_symbol(int32_t r, int32_t c);
    void kopiere_ins_fenster(int32_t x, int32_t y, int32_t w, int32_t h, const PUFFER_BILD& quelle, int32_t sx,
                             int32_t sy);
    void stop_marken(bool voll);
    void terminal_quadrat(int32_t index, int32_t typ, int32_t& qx, int32_t& qy) const;
    void verschiebe_ansicht(int8_t& achse, int32_t schritt);
};

// The open screen, reached through a global because other windows open it too.
inline FS_FAHRPLAN_NEU* fs_fahrplan_neu = nullptr;
