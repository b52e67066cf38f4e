// The main window: the program's only top-level window. It fixes the screen
// geometry, creates the static tables, owns the keyboard shortcuts, holds
// back mouse moves over the map view that come too fast, opens and closes
// the full-screen windows, and at the end frees the game state and writes
// the options back.
#pragma once
#include "levels/fs_leere_bildschirme.h"
#include "levels/fs_logo.h"
#include "levels/fs_spielstart.h"
#include "levels/fs_start.h"
#include "platform/fenster.h"
#include "platform/globaler_besitz.h"
#include "screens/bildschirme.h"
#include "screens/fs_fahrplan_neu.h"

#include <cstdint>
#include <memory>
#include <tuple>

class SPIEL_FELD;
class STAMM_DATEN;

class HAUPTFENSTER : public CWnd {
public:
    HAUPTFENSTER();
    ~HAUPTFENSTER() override;

    BOOL PreTranslateMessage(MSG* msg) override;

    void lade_tastenkuerzel();
    // Deletes every screen that is open.
    void loesche_alle_bildschirme();
    // Makes a new screen in its field, or deletes it and empties the field: a
    // field of the main window, or one of the three globals that other
    // windows read, whose screens the main window owns all the same.
    template <class T>
    void mache_bildschirm(std::unique_ptr<T>& fs) {
        fs = std::make_unique<T>();
    }
    template <class T>
    void mache_bildschirm(T*& fs) {
        besitze_global(eigener_bildschirm(fs), fs, std::make_unique<T>());
    }
    template <class T>
    void loesche_bildschirm(std::unique_ptr<T>& fs) {
        fs.reset();
    }
    template <class T>
    void loesche_bildschirm(T*& fs) {
        gib_global_frei(eigener_bildschirm(fs), fs);
    }
    // The map view of a game: the main window keeps it, the global
    // `spiel_feld` names it, until the game or the program ends.
    void setze_spiel_feld(std::unique_ptr<SPIEL_FELD> feld);
    void loesche_spiel_feld();
    void loesche_tastenkuerzel();
    HACCEL hole_tastenkuerzel() const { return tastenkuerzel; }
    // The task bar of the desktop shell; there is none to push aside here.
    void verstecke_taskleiste() {}
    void zeige_taskleiste() {}

    // Shows the first news or balance pop-up that waited hidden while a
    // screen covered the map.
    void zeige_wartendes_fenster();

    // Screen manager: one handler per message, each answering 0.
    virtual LRESULT on_alle_schliessen(WPARAM w, LPARAM l);
    virtual LRESULT on_tutorial_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_tutorial_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_logo_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_logo_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_musik_ende(WPARAM w, LPARAM l);
    virtual LRESULT on_kontostand_geaendert(WPARAM w, LPARAM l);
    virtual LRESULT on_spiel_beenden(WPARAM w, LPARAM l);
    virtual LRESULT on_produktion_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_gen_fortschritt_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_gen_fortschritt_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_produkt_hilfe_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_produkt_hilfe_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_produktion_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_verkauf_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_verkauf_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_verkauf_statistik_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_verkauf_statistik_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_gebaude_kauf_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_gebaude_kauf_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_lagerhalle_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_lagerhalle_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_fahrplan_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_fahrplan_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_fahrzeug_kauf_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_fahrzeug_kauf_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_fahrzeug_kauf_lkw_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_fahrzeug_kauf_lkw_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_neue_welt_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_neue_welt_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_start_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_start_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_editorstart_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_editorstart_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_spielstart_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_spielstart_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_statistik_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_statistik_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_karriere_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_karriere_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_tastenkuerzel_an(WPARAM w, LPARAM l);
    virtual LRESULT on_tastenkuerzel_aus(WPARAM w, LPARAM l);
    virtual LRESULT on_spielende_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_spielende_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_bestenliste_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_bestenliste_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_select_gegner_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_select_gegner_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_programm_abbrechen(WPARAM w, LPARAM l);
    // The window's close box or Alt+F4 (the system command SC_CLOSE): in a
    // game the panel's leave question first, elsewhere the end at once.
    LRESULT on_schliessen_verlangt();

    // The common steps of a screen over the map: keys off, sound paused,
    // the screen-open flags set; and back, with the music resumed at once
    // (kind 1) or after a random pause (kind 0).
    void oeffne_schritte();
    void schliesse_schritte(int art);
    void beende_fahrzeug_kauf(WPARAM w);

    // Game starts: the prepared new game, a saved game, a free game on a
    // generated world (with the new-game screen's choices).
    void starte_neues_spiel();
    // Over a fresh game view, the panel's pop-up `wahl`: the load pop-up,
    // or the mission or scenario choice.
    void starte_gespeichertes_spiel(UINT wahl);
    void starte_karriere_vom_start();
    void starte_freies_spiel();
    // The full screens closed, the game mode set, the map pictures loaded
    // and the game view made: what every start from the menu begins with.
    void beginne_spielansicht(int32_t modus);
    // A start that found no game to play: the game ends and the menu opens.
    void zurueck_zum_menue();

    // Keyboard shortcuts: one handler per command of the accelerator table.
    void on_taste_zoom(int32_t eintrag, int32_t befehl);
    void on_taste_anzeige(int32_t eintrag);
    void on_taste_zeiger();
    void on_taste_bilanz();
    void on_taste_suchen();
    void on_taste_gebaeude();
    void on_taste_heben_senken();
    void on_taste_info();
    void on_taste_laden();
    void on_taste_panel_seite();
    void on_taste_neues_gebaeude();
    void on_taste_optionen();
    void on_taste_pause();
    void on_taste_mission_gescheitert();
    void on_taste_beenden();
    void on_taste_abreissen();
    void on_taste_speichern();
    void on_taste_wege();
    void on_taste_drehen();
    void on_taste_richtung(int32_t richtung);
    void on_lesezeichen(int32_t nummer);
    void on_lesezeichen_setzen(int32_t nummer);
    void on_animationen();

    // The screens; null while closed.
    std::unique_ptr<FS_PRODUKTION> fs_produktion;
    std::unique_ptr<FS_BESTENLISTE> fs_bestenliste;
    std::unique_ptr<FS_SELECT_GEGNER> fs_select_gegner;
    std::unique_ptr<FS_VERKAUF_STATISTIK> fs_verkauf_statistik;
    std::unique_ptr<FS_LAGERHALLE> fs_lagerhalle;
    std::unique_ptr<FS_FAHRZEUG_KAUF> fs_fahrzeug_kauf;
    std::unique_ptr<FS_FAHRZEUG_KAUF_LKW> fs_fahrzeug_kauf_lkw;
    std::unique_ptr<FS_NEUE_WELT> fs_neue_welt;
    std::unique_ptr<FS_START> fs_start;
    std::unique_ptr<FS_PRODUKT_HILFE> fs_produkt_hilfe;
    std::unique_ptr<FS_GEBAUDE_KAUF> fs_gebaude_kauf;
    std::unique_ptr<FS_EDITORSTART> fs_editorstart;
    std::unique_ptr<FS_SPIELSTART> fs_spielstart;
    std::unique_ptr<FS_STATISTIK> fs_statistik;
    std::unique_ptr<FS_KARRIERE> fs_karriere;
    std::unique_ptr<FS_SPIELENDE> fs_spielende;
    std::unique_ptr<FS_LOGO> fs_logo;
    std::unique_ptr<FS_TUTORIAL> fs_tutorial;
    HACCEL tastenkuerzel = nullptr;

protected:
    int OnCreate(CREATESTRUCT* cs) override;
    void OnClose() override;
    void OnPaint() override;
    LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM l) override;
    LRESULT WindowProc(UINT nachricht, WPARAM w, LPARAM l) override;
    BOOL OnCommand(WPARAM w, LPARAM l) override;

private:
    template <class T>
    std::unique_ptr<T>& eigener_bildschirm(T*) {
        return std::get<std::unique_ptr<T>>(globale_bildschirme_);
    }

    HDC fenster_dc_ = nullptr;
    // The static tables, made with the window; the global names them.
    std::unique_ptr<STAMM_DATEN> eigene_stamm_daten_;
    // The screens behind the globals `fs_verkauf`, `fs_fahrplan_neu` and
    // `gen_fortschritt`, and the map view behind `spiel_feld`.
    std::tuple<std::unique_ptr<FS_VERKAUF>, std::unique_ptr<FS_FAHRPLAN_NEU>, std::unique_ptr<FS_GEN_FORTSCHRITT>>
        globale_bildschirme_;
    std::unique_ptr<SPIEL_FELD> eigenes_spiel_feld_;
    // Set when a missing data file ended the program: it then ends with a
    // non-zero exit code, as a failed start must not look like a clean end.
    bool abgebrochen_ = false;
};

// The accelerator resource of the keyboard shortcuts.
constexpr int TASTENKUERZEL_RESSOURCE = 108;
