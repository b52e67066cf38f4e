// What the world tells the screens above it, and the little it asks of
// them. The game's objects, and the map view for what it tells its panel
// and the frame, know only this interface; the frame registers the screens'
// receiver when the program starts, and until then (in the data builder, in
// a test without screens) every report goes nowhere.
#pragma once
#include "gfx/anmeldung.h"
#include "platform/typen.h"

#include <cstdint>

class CWnd;
class FAHRZEUG;
class GEBAEUDE;
class PUFFER_BILD;

// The read-outs of the panel the map view asks to be drawn.
enum class PANEL_ANZEIGE {
    ALLE,            // every read-out after a change of the view
    GELAENDEKOSTEN,  // the price of the planned land change
    ABRISSKOSTEN,    // the price of the planned demolition
    WEGBAUKOSTEN,    // the price of the planned route
    NEUBAU,          // the building about to be placed
    NEUBAU_LADEN,    // the shop about to be placed
};

// The receiver of the world's reports. Every member has a harmless default:
// nothing happens, and the answers are those of a game without map view,
// panel or frame (a test program that asks before its receiver is
// registered ends instead, gfx/anmeldung.h).
class WELT_MELDUNGEN {
public:
    WELT_MELDUNGEN() = default;
    WELT_MELDUNGEN(const WELT_MELDUNGEN&) = delete;
    WELT_MELDUNGEN& operator=(const WELT_MELDUNGEN&) = delete;
    // A receiver that goes while registered leaves the do-nothing one behind.
    virtual ~WELT_MELDUNGEN();

    // Objects ---------------------------------------------------------------
    // An object is gone: no window may keep pointing at it.
    virtual void objekt_weg(const void* objekt) { (void)objekt; }
    // A building's figures changed; `seite` is the info page that shows them.
    virtual void gebaeude_geaendert(const GEBAEUDE& g, int32_t seite) {
        (void)g;
        (void)seite;
    }
    // The vehicle the info page shows changed.
    virtual void info_geaendert() {}

    // The map view ----------------------------------------------------------
    // The map changed: the view redraws its dirty layers.
    virtual void ansicht_aktualisieren() {}
    // A town finished a building while it grew: the view's pending rebuild is done.
    virtual void neuaufbau_erledigt() {}
    // The view's animation of the cell starts or stops.
    virtual void animation_an(int32_t x, int32_t y, int32_t art) {
        (void)x;
        (void)y;
        (void)art;
    }
    virtual void animation_aus(int32_t x, int32_t y) {
        (void)x;
        (void)y;
    }
    // The view drops the pictures it laid over the map (previews, cursor cells).
    virtual void einblendungen_loeschen() {}
    // The last mouse move reaches the view again once the mouse rests, so
    // that what blocked a change shows where the mouse stands.
    virtual void maus_nachholen() {}
    // A long load runs: the wait cursor, or the arrow again.
    virtual void wartezeiger(bool an) { (void)an; }

    // What the world asks of the map view.
    virtual int32_t werkzeug() const { return vorgabe("werkzeug", -1); }  // the tool on, -1 without a view
    virtual int32_t zoom() const { return vorgabe("zoom", 1); }
    // The stereo position of a sound at the cell.
    virtual int32_t balance(int32_t x, int32_t y) const {
        (void)x;
        (void)y;
        return vorgabe("balance", 0);
    }
    // 1 when the cell lies in the picture at the rotation, else 0.
    virtual int32_t ist_sichtbar(int32_t x, int32_t y, int32_t rotation) const {
        (void)x;
        (void)y;
        (void)rotation;
        return vorgabe("ist_sichtbar", 0);
    }
    // The cell under the mouse; false without a view.
    virtual bool feld_unter_maus(int32_t& x, int32_t& y) const {
        (void)x;
        (void)y;
        return vorgabe("feld_unter_maus", false);
    }
    // The view's window on screen; false when it has none.
    virtual bool kartenrechteck(RECT& r) const {
        (void)r;
        return vorgabe("kartenrechteck", false);
    }

    // The panel -------------------------------------------------------------
    // The map view makes the panel of a game (nullptr: there is one already,
    // or no screens) and deletes the one it made.
    virtual CWnd* panel_erzeugen() { return vorgabe<CWnd*>("panel_erzeugen", nullptr); }
    virtual void panel_loeschen(CWnd* /*panel*/) {}
    // The construction read-out shows `status`; `zeichnen` draws its error text.
    virtual void baustatus(int32_t status, bool zeichnen) {
        (void)status;
        (void)zeichnen;
    }
    virtual void zeige(PANEL_ANZEIGE was) { (void)was; }
    // A bridge or tunnel was built: its sub-menu item goes out. `punkt`
    // counts from the top, or from the end when negative.
    virtual void untermenuepunkt_aus(int32_t punkt) { (void)punkt; }
    // What the info tool picked: a vehicle (or none), the cell, a building.
    virtual void info_fahrzeug(FAHRZEUG* f) { (void)f; }
    virtual void info_feld(int32_t x, int32_t y) {
        (void)x;
        (void)y;
    }
    virtual void info_gebaeude(GEBAEUDE* g) { (void)g; }
    // The info page shows the pick.
    virtual void info_zeigen() {}
    // The site window opens, or asks to be closed.
    virtual void rohstoff_fenster_auf() {}
    virtual void rohstoff_fenster_zu() {}
    // Which kinds the overview map shows (one flag per legend entry); none without a panel.
    virtual const uint8_t* uebersicht_legende() const { return vorgabe<const uint8_t*>("uebersicht_legende", nullptr); }
    // The product symbols the panel holds, which the screens draw too.
    virtual const PUFFER_BILD* produktsymbole() const { return vorgabe<const PUFFER_BILD*>("produktsymbole", nullptr); }

    // The frame -------------------------------------------------------------
    // A news event of the level starts.
    virtual void ereignis_starten() {}
    // A level has been read: the main loop goes on with it from now, in a
    // quarter month that has run `viertelmonat_gelaufen` milliseconds.
    virtual void level_geladen(uint32_t /*viertelmonat_gelaufen*/) {}
    // Whether the main window's keyboard shortcuts are on.
    virtual bool tastenkuerzel_an() const { return vorgabe("tastenkuerzel_an", false); }
    // Whether a new world is being generated (towns run no traffic then).
    virtual bool generierung_laeuft() const { return vorgabe("generierung_laeuft", false); }

private:
    // The answer of a game without map view, panel or frame.
    template <class A>
    A vorgabe(const char* frage, A antwort) const {
        return ANMELDUNG<WELT_MELDUNGEN>::antwort(this, frage, antwort);
    }
};

// The receiver the world reports to: never null, the do-nothing one until
// the screens register theirs.
WELT_MELDUNGEN& welt_meldungen();
// Registers a receiver (nullptr: the do-nothing one) and returns the one
// before (nullptr for the do-nothing one).
WELT_MELDUNGEN* setze_welt_meldungen(WELT_MELDUNGEN* empfaenger);
