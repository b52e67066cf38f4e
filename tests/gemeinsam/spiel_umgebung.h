// The one test environment for the game's global objects, for tests and
// benchmarks alike. Each layer is opened on demand and opens what it needs
// below it: the headless platform, a fresh current folder, the game state
// with its static tables, the landscape engine (with the construction rules,
// the marker and the track network), the building table and town manager,
// the map graphics, a main window, the map view and the control panel.
// `schliesse` (and the destructor) takes everything down again in the order
// the game does, resets the platform and the statistics, and returns to the
// old folder, so that each test starts from a clean state. An object a test
// made itself and hung into a global must be unhooked before the close.
#pragma once
#include "app/gegner.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "bau/welt.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt_verwaltung.h"
#include "landscape/landschaft.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "platform/backend.h"
#include "platform/fenster.h"
#include "platform/headless/headless.h"
#include "platform/system.h"
#include "platform/treiber.h"
#include "vehicles/fahrzeug_liste.h"

#include "gemeinsam/kartengrafik_vorbereitung.h"
#include "gemeinsam/temp_ordner.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

// The headless backend that keeps every message box shown, as one line
// "caption: text" with its line breaks as spaces: without a player to read
// it, a box is how the game tells a benchmark that something failed (a
// save, a data file).
class BOXEN_BACKEND : public HEADLESS_BACKEND {
public:
    int nachrichtenbox(const std::string& text_utf8, const std::string& titel_utf8, UINT stil) override {
        std::string zeile = titel_utf8 + ": ";
        for (char c : text_utf8)
            if (c != '\r') zeile += c == '\n' ? ' ' : c;
        boxen_.push_back(zeile);
        return HEADLESS_BACKEND::nachrichtenbox(text_utf8, titel_utf8, stil);
    }
    const std::vector<std::string>& boxen() const { return boxen_; }

private:
    std::vector<std::string> boxen_;
};

class SPIEL_UMGEBUNG {
public:
    // How the map view is opened: the object only (its constructor makes the
    // building table and the town manager when none exist), with its geometry
    // but no window, or with its window over the main window, as a game start
    // makes it.
    enum class ANSICHT { NUR_OBJEKT, OHNE_FENSTER, MIT_FENSTER };

    // The platform's tables are made first, so that an environment kept in
    // a static to the program's end is closed before they go.
    SPIEL_UMGEBUNG() { plattform_anlegen(); }
    ~SPIEL_UMGEBUNG() { schliesse(); }
    SPIEL_UMGEBUNG(const SPIEL_UMGEBUNG&) = delete;
    SPIEL_UMGEBUNG& operator=(const SPIEL_UMGEBUNG&) = delete;

    // The headless backend (or the caller's) at the game size, the output
    // lines (msgbox, sound, music) on standard output or not, the data folder
    // at the built data set where one is known. A second call changes nothing.
    BACKEND& oeffne_plattform(int32_t breite = 640, int32_t hoehe = 480, BACKEND* backend = nullptr,
                              bool ausgabe = false) {
        if (!plattform_) {
            backend_ = backend != nullptr ? backend : &eigenes_backend_;
            setze_ausgabe_aktiv(ausgabe);
            setze_backend(backend_, breite, hoehe);
#ifdef MONTANOR_DATEN
            setze_datenordner(MONTANOR_DATEN);
#endif
            plattform_ = true;
            breite_ = breite;
            hoehe_ = hoehe;
        }
        return *backend_;
    }
    HEADLESS_BACKEND& headless() { return eigenes_backend_; }
    // The message boxes shown on the environment's own backend.
    const std::vector<std::string>& boxen() const { return eigenes_backend_.boxen(); }

    // A fresh empty folder as the current folder; the close removes it and
    // returns to the folder before.
    const std::filesystem::path& oeffne_ordner(const std::string& name) {
        if (!ordner_) ordner_ = std::make_unique<TEMP_ORDNER>(name, true);
        return ordner_->pfad();
    }
    const std::filesystem::path& ordner() const { return ordner_ ? ordner_->pfad() : kein_ordner_; }

    // A fresh game state and static tables (no platform: open it first where
    // the test needs one).
    SPIEL_DATEN& oeffne_spielstand() {
        if (spiel_daten == nullptr) {
            spiel_daten = new SPIEL_DATEN();
            stamm_daten = new STAMM_DATEN();
        }
        return *spiel_daten;
    }
    // The same, prepared for the map graphics: the data folders of install
    // mode 0, spring, the company colours in order, three rivals in play and
    // the screen size in the game state.
    SPIEL_DATEN& oeffne_spielstand_fuer_karte(int32_t breite, int32_t hoehe) {
        oeffne_plattform(breite, hoehe);
        SPIEL_DATEN& d = oeffne_spielstand();
        bereite_kartengrafik_vor(d);
        d.bildschirm_breite = breite;
        d.bildschirm_hoehe = hoehe;
        return d;
    }

    // The landscape engine, which makes the construction rules, the marker
    // and the track network.
    LANDSCHAFT& oeffne_landschaft() {
        oeffne_spielstand();
        erzeuge_landschaft();
        return *landschaft;
    }
    // An empty building table and town manager.
    void oeffne_gebaeude_und_staedte() {
        oeffne_spielstand();
        if (gebaeude_tabelle == nullptr) gebaeude_tabelle = new GEBAEUDE_TABELLE();
        if (stadt_verwaltung == nullptr) stadt_verwaltung = new STADT_VERWALTUNG();
    }

    // The map graphics of the built data set for the game state's season,
    // rotation and screen size.
    void lade_kartengrafik() {
        oeffne_spielstand();
        stamm_daten->lade_kartengrafik();
    }

    // A plain main window at the game size (the parent of the map view and
    // the panel).
    CWnd& oeffne_hauptfenster() {
        oeffne_plattform();
        if (haupt_.GetSafeHwnd() == nullptr)
            haupt_.CreateEx(0, nullptr, "haupt", WS_POPUP | WS_VISIBLE, 0, 0, breite_, hoehe_, nullptr);
        return haupt_;
    }

    // The map view as `art` says; `feld` is the object to use (a recording
    // subclass), a plain SPIEL_FELD when none is given. The environment owns it.
    SPIEL_FELD& oeffne_ansicht(ANSICHT art = ANSICHT::OHNE_FENSTER, std::unique_ptr<SPIEL_FELD> feld = nullptr) {
        oeffne_landschaft();
        schliesse_ansicht();
        feld_ = feld != nullptr ? std::move(feld) : std::make_unique<SPIEL_FELD>();
        spiel_feld = feld_.get();
        if (art == ANSICHT::MIT_FENSTER) feld_->erzeuge(0, RECT{0, 0, 0, 0}, &oeffne_hauptfenster());
        else if (art == ANSICHT::OHNE_FENSTER) feld_->erzeuge_ohne_fenster();
        return *feld_;
    }
    // Deletes the map view only, as the main window does at the end of a game.
    void schliesse_ansicht() {
        if (feld_ != nullptr && spiel_feld == feld_.get()) spiel_feld = nullptr;
        feld_.reset();
    }

    // The control panel (`panel`, or a plain HAUPTDIALOG) as a child of the
    // main window at the left edge, where a game start puts it.
    HAUPTDIALOG& oeffne_panel(std::unique_ptr<HAUPTDIALOG> panel = nullptr) {
        oeffne_spielstand();
        panel_ = panel != nullptr ? std::move(panel) : std::make_unique<HAUPTDIALOG>();
        panel_->CreateEx(0, nullptr, "panel", WS_CHILD, 0, 0, 162, hoehe_, oeffne_hauptfenster().GetSafeHwnd());
        haupt_dialog = panel_.get();
        return *panel_;
    }

    // Takes everything down, the newest first, as the main window does.
    void schliesse() {
        loesche_alle_fahrzeuge();
        schliesse_ansicht();
        // A map view the test made itself deletes what it made with it.
        delete spiel_feld;
        spiel_feld = nullptr;
        if (panel_ != nullptr && haupt_dialog == panel_.get()) haupt_dialog = nullptr;
        panel_.reset();
        delete haupt_dialog;
        haupt_dialog = nullptr;
        if (haupt_.GetSafeHwnd() != nullptr) haupt_.DestroyWindow();
        delete stadt_verwaltung;
        stadt_verwaltung = nullptr;
        delete gebaeude_tabelle;
        gebaeude_tabelle = nullptr;
        loesche_landschaft();
        delete stamm_daten;
        stamm_daten = nullptr;
        delete spiel_daten;
        spiel_daten = nullptr;
        setze_statistik_zurueck();
        setze_ziele_zurueck();
        if (plattform_) {
            plattform_zuruecksetzen();
            setze_backend(nullptr, 640, 480);
            setze_ausgabe_aktiv(true);  // as a program starts
            plattform_ = false;
        }
        ordner_.reset();
    }

private:
    BOXEN_BACKEND eigenes_backend_;
    BACKEND* backend_ = nullptr;
    bool plattform_ = false;
    int32_t breite_ = 640, hoehe_ = 480;
    std::unique_ptr<TEMP_ORDNER> ordner_;
    std::filesystem::path kein_ordner_;
    CWnd haupt_;
    std::unique_ptr<SPIEL_FELD> feld_;
    std::unique_ptr<HAUPTDIALOG> panel_;
};
