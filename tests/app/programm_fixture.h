// The whole program on the headless backend in a fresh game folder, for
// tests that drive the main window, its screens and the control panel.
#pragma once
#include "bau/bauplatz.h"
#include "buildings/gebaeude_felder.h"
#include "rahmen/hauptfenster.h"
#include "app/nachrichten.h"
#include "rahmen/spiel_app.h"
#include "app/spiel_daten.h"
#include "buildings/gebaeude_tabelle.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"
#include "levels/fs_start.h"
#include "mapview/spiel_feld.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/intern.h"
#include "platform/system.h"
#include "platform/treiber.h"
#include "platform/zufall.h"

#include "gemeinsam/spiel_umgebung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

class ProgrammTest : public ::testing::Test {
protected:
    // A game folder as a player's, with the data set's prepared level, and
    // the program started in it from the environment's platform. A start
    // that fails throws: a fixture's own SetUp goes on after this one
    // returns, and would work on a program that is not there; the exception
    // ends it too, fails the test and skips its body.
    void SetUp() override {
        namespace fs = std::filesystem;
        ordner_ = umgebung_.oeffne_ordner("programm");
        fs::create_directories(ordner_ / "bewerb");
        fs::copy(fs::path(MONTANOR_DATEN) / "bewerb", ordner_ / "bewerb", fs::copy_options::recursive);
        umgebung_.oeffne_plattform(breite_, hoehe_, plattform());
        setze_feste_saat(true, 1234);
        int code = -1;
        gestartet_ = anwendung_beginnt(app_, &code);
        if (!gestartet_)
            throw std::runtime_error("the program did not start: start-up ended with code " + std::to_string(code));
    }
    // The program closes as the player closes it; the environment takes down
    // what is left and the folder. A start that failed has ended the loop
    // but left its main window: that closes as the loop would close it.
    void TearDown() override {
        int code = -1;
        if (app_.m_pMainWnd != nullptr && gestartet_) {
            app_.m_pMainWnd->PostMessage(WM_CLOSE, 0, 0);
            anwendung_nachrichten(app_, &code);
        } else if (app_.m_pMainWnd != nullptr) {
            try {
                app_.m_pMainWnd->SendMessage(WM_CLOSE, 0, 0);
            } catch (const ProzessEnde&) {
            }
        }
        setze_feste_saat(false, 0);
        umgebung_.schliesse();
    }

    // The backend the program runs on: the headless one, unless a test
    // brings another.
    virtual BACKEND* plattform() { return &backend_; }

    HAUPTFENSTER& haupt() { return *static_cast<HAUPTFENSTER*>(app_.m_pMainWnd); }
    SPIEL_DATEN& d() { return *spiel_daten; }
    // Handles what the handlers posted.
    void nachrichten() {
        int code = -1;
        anwendung_nachrichten(app_, &code);
    }
    // A key as the player presses and releases it, through the platform (the
    // window with the keyboard, the shortcut table, the typed character).
    void druecke_taste(UINT code, bool umschalt = false) {
        EINGABE e;
        e.art = EINGABE::TASTE_GEDRUECKT;
        e.taste = code;
        e.umschalt = umschalt;
        backend_.lege_eingabe_ab(e);
        e.art = EINGABE::TASTE_LOSGELASSEN;
        backend_.lege_eingabe_ab(e);
        int code_ende = -1;
        anwendung_schritt(app_, &code_ende);
    }
    // The pointer moved to screen point p as the player moves it: the move
    // passes the main window's filter to the window under the point.
    void bewege_maus(POINT p) {
        EINGABE e;
        e.art = EINGABE::MAUS_BEWEGT;
        e.x = p.x;
        e.y = p.y;
        backend_.lege_eingabe_ab(e);
        int code = -1;
        anwendung_schritt(app_, &code);
    }
    // The clock runs `ms` on with the main loop's passes between.
    void laufe(uint32_t ms) {
        int code = -1;
        for (uint32_t i = 0; i < ms; i += 10) {
            backend_.stelle_uhr_vor(10);
            anwendung_schritt(app_, &code);
        }
    }
    // The screen point at the middle of a cell where building type `typ`
    // fits in each of its orientations, each footprint well inside the map
    // view, so that its whole outline shows there in white, with the
    // terminals' entrance arrow.
    bool bauplatz_im_bild(int32_t typ, POINT& punkt) {
        SPIEL_DATEN& sd = d();
        const int32_t alte_auswahl = sd.gebaeude_auswahl, alte_ausrichtung = sd.ausrichtung;
        const int32_t richtungen = dreht_sich(typ) ? 4 : 1;
        bool gefunden = false;
        sd.gebaeude_auswahl = typ;
        // The middle of the cell in the picture, clear of the edge-scroll
        // zones that lie over the view's edges.
        const auto im_bild = [&](int32_t x, int32_t y, int32_t& px, int32_t& py) {
            return spiel_feld->feld_mitte(x, y, px, py) && px >= 40 && py >= 40 && px <= sd.puffer_breite - 40 &&
                   py <= sd.puffer_hoehe - 40;
        };
        spiel_feld->laufe_sichtbare_felder([&](int32_t x, int32_t y, int32_t, int32_t) {
            int32_t px = 0, py = 0;
            if (gefunden || !im_bild(x, y, px, py)) return;
            for (int32_t a = 0; a < richtungen; ++a) {
                sd.ausrichtung = a;
                const GEBAEUDE_TYP& t = sd.gebaeude_typen[typ + a];
                if (pruefe_bauplatz(x, y, t.breite, t.tiefe) != 1) return;
                for (int32_t i = 0; i < t.breite; ++i)
                    for (int32_t j = 0; j < t.tiefe; ++j) {
                        int32_t qx = 0, qy = 0;
                        if (!im_bild(x + i, y + j, qx, qy)) return;
                    }
            }
            punkt = POINT{px, py};
            spiel_feld->ClientToScreen(&punkt);
            gefunden = true;
        });
        sd.gebaeude_auswahl = alte_auswahl;
        sd.ausrichtung = alte_ausrichtung;
        return gefunden;
    }
    // New game from the start menu: the prepared level in a running game.
    void neues_spiel() { haupt().SendMessage(WM_START_ZU, 0, START_NEUES_SPIEL); }
    bool tasten_an() { return haupt().tastenkuerzel != nullptr; }
    // The classes of the open pop-ups and screens, bottom first, as the
    // driver's `fenster` lists them.
    static std::vector<std::string> offene_fenster() {
        std::vector<std::string> klassen;
        for (CWnd* w : offene_spielfenster()) klassen.push_back(w->klassen_name());
        return klassen;
    }
    // A building of type `typ` bought and placed as the place tool places
    // it, on the first site from (40, 40) on that takes it; its index (0:
    // no site), its anchor cell in (x, y).
    int32_t baue_irgendwo(int32_t typ, int32_t& x, int32_t& y) {
        SPIEL_DATEN& sd = d();
        const int32_t alte_auswahl = sd.gebaeude_auswahl, alte_ausrichtung = sd.ausrichtung;
        sd.gebaeude_auswahl = typ;
        sd.ausrichtung = 0;
        const GEBAEUDE_TYP& t = sd.gebaeude_typen[typ];
        int32_t index = 0;
        for (y = 40; y < 200 && index == 0; ++y)
            for (x = 40; x < 200 && index == 0; ++x)
                if (pruefe_bauplatz(x, y, t.breite, t.tiefe) == 1) {
                    index = gebaeude_tabelle->baue_gebaeude(x, y);
                    if (index > 0) setze_gebaeudefelder(x, y, index, t.breite, t.tiefe);
                }
        // The loops stepped once past the site.
        --x;
        --y;
        sd.gebaeude_auswahl = alte_auswahl;
        sd.ausrichtung = alte_ausrichtung;
        return index;
    }

    HEADLESS_BACKEND backend_;
    SPIEL_UMGEBUNG umgebung_;
    SPIEL_APP app_;
    std::filesystem::path ordner_;
    bool gestartet_ = false;
    int breite_ = 640, hoehe_ = 480;  // the game size; a test may set another in its constructor
};

// A program fixture in the largest game, 1024 x 768, whose view holds level
// sites for a factory and for every orientation of a terminal.
template <class BASIS>
class IM_GROSSEN_BILD : public BASIS {
protected:
    IM_GROSSEN_BILD() {
        this->breite_ = 1024;
        this->hoehe_ = 768;
    }
};
