// The control panel beside the map view: its pictures, the grid of game or
// editor buttons with their pressed images, the sub-menu strips, the date
// and cash lines and the construction read-outs of the info area; and the
// level file's writer and readers with the slot entry points, which belong
// to the panel because it shows their boxes and redraws its read-outs.
#pragma once
#include "gfx/puffer_bild.h"
#include "platform/fenster.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class ROHSTOFF_FENSTER;
class FAHRZEUG;
class GEBAEUDE;
struct INFO_SEITE;
class STADTWACHSTUM_FENSTER;
class STADTWACHSTUM_START_FENSTER;
class POPUP_RAHMEN;
class LADE_FENSTER;
class SPEICHER_FENSTER;
class BEENDEN_FENSTER;
class ZURUECKZIEHEN_FENSTER;
class NAECHSTER_LEVEL_FENSTER;
class OPTIONEN_FENSTER;
class SUCHEN_FENSTER;
class GEGNERINFO_FENSTER;
class BILANZ_FENSTER;
class PRODUKTNEWS_FENSTER;
class FAHRZEUGNEWS_FENSTER;
class GEBAEUDENEWS_FENSTER;
class WIRTSCHAFTSNEWS_FENSTER;
class GEGNERNEWS_FENSTER;
class VORSTAND_FENSTER;
class TERMINAL_NAME_FENSTER;
class SPIELER_FENSTER;
class STADT_NAME_FENSTER;
class MISSION_WAHL_FENSTER;
class SZENARIO_WAHL_FENSTER;
class SPIELZIEL_FENSTER;
class KARRIERE_TEXT_FENSTER;
class MISSION_GESCHEITERT_FENSTER;
class MISSION_ERFOLG_FENSTER;
class KARRIERE_LEVEL_FENSTER;
class KARRIERE_STAND_FENSTER;

// Messages the main loop and the screen manager send to the panel.
constexpr UINT WM_ROHSTOFF_AUF = WM_USER + 11;
constexpr UINT WM_ROHSTOFF_ZU = WM_USER + 12;
constexpr UINT WM_INFO_AKTUALISIEREN = WM_USER + 38;
constexpr UINT WM_PRODUKTNEWS_AUF = WM_USER + 39;
constexpr UINT WM_PRODUKTNEWS_ZU = WM_USER + 40;
constexpr UINT WM_WIRTSCHAFTSNEWS_AUF = WM_USER + 51;
constexpr UINT WM_WIRTSCHAFTSNEWS_ZU = WM_USER + 52;
constexpr UINT WM_BILANZ_AUF = WM_USER + 53;
constexpr UINT WM_BILANZ_ZU = WM_USER + 54;
constexpr UINT WM_LADEN_AUF = WM_USER + 58;
constexpr UINT WM_LADEN_ZU = WM_USER + 59;
constexpr UINT WM_MISSION_GESCHEITERT_AUF = WM_USER + 74;
constexpr UINT WM_MISSION_GESCHEITERT_ZU = WM_USER + 75;
constexpr UINT WM_MISSION_ERFOLG_AUF = WM_USER + 76;
constexpr UINT WM_MISSION_ERFOLG_ZU = WM_USER + 77;
constexpr UINT WM_KARRIERE_LEVEL_AUF = WM_USER + 78;
constexpr UINT WM_KARRIERE_LEVEL_ZU = WM_USER + 79;
constexpr UINT WM_KARRIERE_STAND_AUF = WM_USER + 80;
constexpr UINT WM_KARRIERE_STAND_ZU = WM_USER + 81;
constexpr UINT WM_SPIELER_AUF = WM_USER + 90;
constexpr UINT WM_SPIELER_ZU = WM_USER + 91;
constexpr UINT WM_FAHRZEUGNEWS_AUF = WM_USER + 96;
constexpr UINT WM_FAHRZEUGNEWS_ZU = WM_USER + 97;
constexpr UINT WM_GEBAEUDENEWS_AUF = WM_USER + 98;
constexpr UINT WM_GEBAEUDENEWS_ZU = WM_USER + 99;
constexpr UINT WM_STADTWACHSTUM_START_AUF = WM_USER + 124;
constexpr UINT WM_STADTWACHSTUM_START_ZU = WM_USER + 125;

// Button indices: the game's 15 buttons, then the editor's 9.
constexpr int32_t KNOPF_SPIEL = 0;
constexpr int32_t KNOPF_DATEI = 1;
constexpr int32_t KNOPF_OPTIONEN = 2;
constexpr int32_t KNOPF_ANZEIGE = 3;
constexpr int32_t KNOPF_PRODUKTHILFE = 4;
constexpr int32_t KNOPF_ROTATION = 5;
constexpr int32_t KNOPF_BERICHTE = 6;
constexpr int32_t KNOPF_BILANZ = 7;
constexpr int32_t KNOPF_NEWS = 8;
constexpr int32_t KNOPF_INFO = 9;
constexpr int32_t KNOPF_ZOOM = 10;
constexpr int32_t KNOPF_GEBAEUDE = 11;
constexpr int32_t KNOPF_WEGE = 12;
constexpr int32_t KNOPF_ABRISS = 13;
constexpr int32_t KNOPF_ZEIGER = 14;
constexpr int32_t KNOPF_E_BEENDEN = 15;
constexpr int32_t KNOPF_E_DATEI = 16;
constexpr int32_t KNOPF_E_ANZEIGE = 17;
constexpr int32_t KNOPF_E_INFO = 18;
constexpr int32_t KNOPF_E_ZOOM = 19;
constexpr int32_t KNOPF_E_WELT = 20;
constexpr int32_t KNOPF_E_STADT = 21;
constexpr int32_t KNOPF_E_ABRISS = 22;
constexpr int32_t KNOPF_E_WEGE = 23;
constexpr int32_t KNOPF_ANZAHL = 24;
constexpr int32_t UNTERMENUE_STREIFEN = 7;
// The line of a new building's name in the panel's read-out.
constexpr int32_t NEUBAU_NAME_Y = 164;
// A button sends the command 40214 + its index.
constexpr UINT KNOPF_BEFEHL_BASIS = 40214;

// Messages of the panel's pop-ups: each pair opens and closes one of them.
constexpr UINT WM_SUCHEN_AUF = WM_USER + 104;
constexpr UINT WM_SUCHEN_ZU = WM_USER + 105;
constexpr UINT WM_OPTIONEN_AUF = WM_USER + 126;
constexpr UINT WM_OPTIONEN_ZU = WM_USER + 127;
constexpr UINT WM_BEENDEN_AUF = WM_USER + 70;
constexpr UINT WM_BEENDEN_ZU = WM_USER + 71;
constexpr UINT WM_ZURUECKZIEHEN_AUF = WM_USER + 120;
constexpr UINT WM_ZURUECKZIEHEN_ZU = WM_USER + 121;
constexpr UINT WM_UEBERSCHREIBEN_AUF = WM_USER + 122;
constexpr UINT WM_UEBERSCHREIBEN_ZU = WM_USER + 123;
constexpr UINT WM_NAECHSTER_LEVEL_AUF = WM_USER + 129;
constexpr UINT WM_NAECHSTER_LEVEL_ZU = WM_USER + 130;
constexpr UINT WM_SPEICHERN_AUF = WM_USER + 60;
constexpr UINT WM_SPEICHERN_ZU = WM_USER + 61;
constexpr UINT WM_VORSTAND_AUF = WM_USER + 82;
constexpr UINT WM_VORSTAND_ZU = WM_USER + 83;
constexpr UINT WM_SPIELZIEL_AUF = WM_USER + 84;
constexpr UINT WM_SPIELZIEL_ZU = WM_USER + 85;
constexpr UINT WM_KARRIERE_TEXT_AUF = WM_USER + 86;
constexpr UINT WM_KARRIERE_TEXT_ZU = WM_USER + 87;
constexpr UINT WM_GEGNERNEWS_AUF = WM_USER + 109;
constexpr UINT WM_GEGNERNEWS_ZU = WM_USER + 110;
constexpr UINT WM_GEGNERINFO_AUF = WM_USER + 111;
constexpr UINT WM_GEGNERINFO_ZU = WM_USER + 112;
constexpr UINT WM_TERMINAL_NAME_AUF = WM_USER + 92;
constexpr UINT WM_TERMINAL_NAME_ZU = WM_USER + 93;
constexpr UINT WM_STADT_NAME_AUF = WM_USER + 94;
constexpr UINT WM_STADT_NAME_ZU = WM_USER + 95;
constexpr UINT WM_MISSION_WAHL_AUF = WM_USER + 66;
constexpr UINT WM_MISSION_WAHL_ZU = WM_USER + 67;
constexpr UINT WM_SZENARIO_WAHL_AUF = WM_USER + 68;
constexpr UINT WM_SZENARIO_WAHL_ZU = WM_USER + 69;

// The panel's money and number read-outs: each writes its amount by the
// game's one rule (platform/format/geld_text.h) and names its ending.
enum class GELD_ART {
    KASSE,        // the cash, ",-"
    KOSTEN,       // construction costs and a building's price, ",-"
    LADENPREIS,   // a shop's price, ",-"
    ANZAHL,       // customers and demand, no ending
    BETRAG,       // the info pages' amounts, ",-"
    ZAHL,         // the info pages' counts, no ending
    FAHRTKOSTEN,  // a vehicle's running cost, ".-"
};
// Writes the amount into `ziel` (ended by 0, cut to `groesse`); answers `ziel`.
char* formatiere_geld(char* ziel, size_t groesse, int64_t betrag, GELD_ART art);

// What demolishing one cell of way kind 0..6 costs (0 for any other kind).
int32_t wegabriss_satz(uint32_t wegtyp);

// The save slots 0..9, and the number the load entry takes for the autosave.
constexpr int32_t SPIELSTAND_SLOTS = 10;
constexpr int32_t AUTOSAVE_SLOT = SPIELSTAND_SLOTS;

class HAUPTDIALOG : public CWnd {
public:
    // Fills the tables and loads the five pictures of the panel.
    HAUPTDIALOG();
    ~HAUPTDIALOG() override;

    // Creates the window at the screen's left edge, 162 wide and as high as
    // the screen, as a child of the map view.
    void erzeuge(DWORD stil, const RECT& ignoriert, CWnd* eltern);

    // Drawing of the buttons and the sub-menu -------------------------------
    void zeichne_knopfauswahl();
    void zeichne_untermenue();
    void schliesse_untermenue();
    void aktualisiere_anzeige();
    void schliesse_alle_fenster();
    // The hit test of a click at panel point (x, y): presses a button or a
    // strip and sends its command to the panel itself.
    void klick(int32_t x, int32_t y);
    // What a button or strip command does: the panel's commands live with
    // them in their own file; TRUE when the command was taken.
    BOOL panel_befehl(UINT befehl);
    // The commands by kind: a button (index), the editor's regeneration,
    // the rename strip of the info read-outs.
    void on_knopf(int32_t knopf);
    void on_regeneration();
    void on_rename();

    // Read-outs ------------------------------------------------------------
    virtual void zeichne_datum();
    virtual void zeichne_kontostand();
    void zeichne_info_neubau();
    void zeichne_info_neubau_laden();
    // The head of a new building's read-out: its kind's name and its price.
    void schreibe_name_und_preis(int32_t typ, GELD_ART art);
    // The building type whose name and price the panel shows; -1 while it
    // shows none (for the script driver).
    int32_t neubau_gezeigt = -1;
    void zeichne_wegbaukosten();
    void zeichne_abrisskosten();
    void zeichne_gelaendekosten();
    virtual void zeichne_baufehler();
    void zeichne_legende();
    // The cost of demolishing what stands on the cell; -1 when not allowed.
    int32_t berechne_abrisskosten(int32_t x, int32_t y) const;
    // The demolition cost of a town house on the cell (0 without one).
    int32_t stadthaus_abrisskosten(int32_t x, int32_t y) const;

    // Info pages (haupt_dialog_info.cpp) ------------------------------------
    // Draws the page of the info mode: a full draw when the mode changed,
    // else only its values.
    LRESULT on_info_aktualisieren(WPARAM w, LPARAM l);
    void zeichne_info_fahrzeug();
    void zeichne_info_laden();
    void zeichne_info_weg();
    void zeichne_info_stadt();
    void zeichne_info_fabrik();
    void zeichne_info_terminal();
    void zeichne_info_goldmine();
    void zeichne_info_silbermine();
    void zeichne_info_brilliantmine();
    void zeichne_info_chemiewerk();
    void zeichne_info_stahlwerk();
    void zeichne_info_saegewerk();
    // What the page of info mode `modus` shows of the shown object or cell,
    // without drawing it; the shop, terminal and town pages recount what
    // they show as they do when drawn.
    void baue_info_seite(int32_t modus, INFO_SEITE& seite);

    // Level file ---------------------------------------------------------------
    // Writes the running game or editor level to `pfad`, beside the old file
    // first; 1 when written, 0 after the box that says it failed.
    int32_t speichere_level(const char* pfad);
    // The box that says a save into `pfad` failed, and its reason on
    // standard error.
    void melde_speicherfehler(const std::string& pfad, const std::string& grund);
    // Replaces the running game with the file's; 1 when loaded, 0 when the
    // file was missing (and the box cancelled) or damaged: then the running
    // game goes on unchanged.
    int32_t lade_level(const char* pfad);
    int32_t lade_karriere_level(const char* pfad);

    // Slots ------------------------------------------------------------------
    // The level file and title file of save slot 0..9 ("s_" in the editor).
    std::string slot_pfad(int32_t slot, const char* endung) const;
    // The same in the folder of saves `ordner` (the game's path), in play
    // or in the editor: the one place that names a slot's files, for the
    // save that writes them and for every list that reads them, the
    // scenario choice's set of editor levels among them.
    static std::string slot_pfad_in(const std::string& ordner, int32_t slot, const char* endung, bool editor);
    // The autosave's level file, which loads as slot 10; it has no title.
    std::string autosave_pfad() const;
    // Every file a save writes into the folder of saves: the level and
    // title of each slot, in play and in the editor, and the autosave.
    static std::vector<std::string> spielstand_dateien(const std::string& ordner);
    // Saves into slot 0..9 with its title; 1 when both files were written.
    int32_t speichere_spielstand(int32_t slot, const char* titel);
    // Loads slot 0..9, or 10 for the autosave; 1 when loaded.
    int32_t lade_spielstand(int32_t slot);
    // The title of a slot's title file (its first line, at most 99
    // characters); false when the file does not exist: the slot is empty.
    static bool lies_titel(const std::string& pfad, std::string& titel);
    // The autosave: put together in this tick, written to disk by a worker
    // while the game goes on.
    virtual void speichere_autosave();
    // The box of an autosave the worker could not write; when `warten`, it
    // waits for the worker, and otherwise only looks at a finished write.
    void melde_autosave(bool warten);
    int32_t lade_neues_spiel();
    // Starts stage 0 of career `nummer`; 1 when its level was read, 0 when
    // it was refused (nothing of the running game has changed then).
    int32_t starte_karriere(int32_t nummer);

    // Fields ---------------------------------------------------------------------
    int32_t bestaetigung_art = 0;
    int32_t baustatus = 0;
    char monatsnamen[12][20] = {};
    FAHRZEUG* info_fahrzeug = nullptr;
    GEBAEUDE* info_gebaeude = nullptr;
    // A vehicle or building that is deleted leaves the info page: the page
    // it showed closes, so that no click or monthly pass reaches it again.
    void vergiss_objekt(const void* objekt);
    int32_t info_notiz = 0;
    int32_t info_modus = 0;
    int32_t info_x = 0, info_y = 0;
    uint8_t legende[20] = {};

    // The raw-material site window's pair (haupt_dialog_rohstoff.cpp): open
    // it for the site under the map cursor, close it again.
    LRESULT on_rohstoff_auf(WPARAM w, LPARAM l);
    LRESULT on_rohstoff_zu(WPARAM w, LPARAM l);
    std::unique_ptr<ROHSTOFF_FENSTER> rohstoff_fenster;

    // The new free game's chain (haupt_dialog_spielbeginn.cpp): the player
    // pop-up, then the rival choice, then the start year and town growth.
    LRESULT on_spieler_auf(WPARAM w, LPARAM l);
    LRESULT on_spieler_zu(WPARAM w, LPARAM l);
    LRESULT on_stadtwachstum_start_auf(WPARAM w, LPARAM l);
    LRESULT on_stadtwachstum_start_zu(WPARAM w, LPARAM l);
    // What the player pop-up's answer does with colour variant `farbe` 0..3
    // and the typed name; in a free game it goes on to the rival choice.
    void beende_spielerwahl(int32_t farbe, const char* name);
    // What the start-year answer does with `jahrzehnte` decades of growth.
    void beende_startwahl(int32_t jahrzehnte);

    // The pop-ups the main loop looks at; null while closed, owned here.
    std::unique_ptr<STADTWACHSTUM_FENSTER> stadtwachstum_fenster;
    std::unique_ptr<STADTWACHSTUM_START_FENSTER> stadtwachstum_start_fenster;
    std::unique_ptr<SPIELER_FENSTER> spieler_fenster;
    std::unique_ptr<GEGNERINFO_FENSTER> gegnerinfo_fenster;
    std::unique_ptr<BILANZ_FENSTER> bilanz_fenster;
    std::unique_ptr<FAHRZEUGNEWS_FENSTER> fahrzeugnews_fenster;
    std::unique_ptr<PRODUKTNEWS_FENSTER> produktnews_fenster;
    std::unique_ptr<WIRTSCHAFTSNEWS_FENSTER> wirtschaftsnews_fenster;
    std::unique_ptr<GEBAEUDENEWS_FENSTER> gebaeudenews_fenster;
    std::unique_ptr<GEGNERNEWS_FENSTER> gegnernews_fenster;
    std::unique_ptr<VORSTAND_FENSTER> vorstand_fenster;
    std::unique_ptr<LADE_FENSTER> lade_fenster;
    std::unique_ptr<SPEICHER_FENSTER> speicher_fenster;
    std::unique_ptr<BEENDEN_FENSTER> beenden_fenster;
    std::unique_ptr<ZURUECKZIEHEN_FENSTER> zurueckziehen_fenster;
    std::unique_ptr<NAECHSTER_LEVEL_FENSTER> naechster_level_fenster;
    std::unique_ptr<OPTIONEN_FENSTER> optionen_fenster;
    std::unique_ptr<SUCHEN_FENSTER> suchen_fenster;
    std::unique_ptr<TERMINAL_NAME_FENSTER> terminal_name_fenster;
    std::unique_ptr<STADT_NAME_FENSTER> stadt_name_fenster;

    // Missions, scenarios, goals and briefings (haupt_dialog_mission.cpp).
    LRESULT on_mission_wahl_auf(WPARAM w, LPARAM l);
    LRESULT on_mission_wahl_zu(WPARAM w, LPARAM l);
    LRESULT on_szenario_wahl_auf(WPARAM w, LPARAM l);
    LRESULT on_szenario_wahl_zu(WPARAM w, LPARAM l);
    LRESULT on_spielziel_auf(WPARAM w, LPARAM l);
    LRESULT on_spielziel_zu(WPARAM w, LPARAM l);
    LRESULT on_karriere_text_auf(WPARAM w, LPARAM l);
    LRESULT on_karriere_text_zu(WPARAM w, LPARAM l);
    // A level's start event: the random event it begins with, and its news.
    void starte_level_ereignis();
    std::unique_ptr<MISSION_WAHL_FENSTER> mission_wahl_fenster;
    std::unique_ptr<SZENARIO_WAHL_FENSTER> szenario_wahl_fenster;
    std::unique_ptr<SPIELZIEL_FENSTER> spielziel_fenster;
    std::unique_ptr<KARRIERE_TEXT_FENSTER> karriere_text_fenster;

    // The message pairs (haupt_dialog_paare.cpp).
    LRESULT on_laden_auf(WPARAM w, LPARAM l);
    LRESULT on_laden_zu(WPARAM w, LPARAM l);
    LRESULT on_speichern_auf(WPARAM w, LPARAM l);
    LRESULT on_speichern_zu(WPARAM w, LPARAM l);
    LRESULT on_beenden_auf(WPARAM w, LPARAM l);
    LRESULT on_beenden_zu(WPARAM w, LPARAM l);
    // The window is to close during a game: the leave question over whatever
    // is open, whose yes ends the program and whose no leaves everything as
    // it was (a question already open stays the only one).
    void frage_vor_dem_schliessen();
    LRESULT on_zurueckziehen_auf(WPARAM w, LPARAM l);
    LRESULT on_zurueckziehen_zu(WPARAM w, LPARAM l);
    LRESULT on_naechster_level_auf(WPARAM w, LPARAM l);
    LRESULT on_naechster_level_zu(WPARAM w, LPARAM l);
    LRESULT on_optionen_auf(WPARAM w, LPARAM l);
    LRESULT on_optionen_zu(WPARAM w, LPARAM l);
    LRESULT on_suchen_auf(WPARAM w, LPARAM l);
    LRESULT on_suchen_zu(WPARAM w, LPARAM l);
    LRESULT on_terminal_name_auf(WPARAM w, LPARAM l);
    LRESULT on_terminal_name_zu(WPARAM w, LPARAM l);
    LRESULT on_stadt_name_auf(WPARAM w, LPARAM l);
    LRESULT on_stadt_name_zu(WPARAM w, LPARAM l);
    LRESULT on_news_auf(UINT nachricht, WPARAM w, LPARAM l);
    LRESULT on_news_zu(UINT nachricht, WPARAM w, LPARAM l);
    LRESULT on_vorstand_auf(WPARAM w, LPARAM l);
    LRESULT on_vorstand_zu(WPARAM w, LPARAM l);
    LRESULT on_bilanz_auf(WPARAM w, LPARAM l);
    LRESULT on_bilanz_zu(WPARAM w, LPARAM l);
    LRESULT on_gegnerinfo_auf(WPARAM w, LPARAM l);
    LRESULT on_gegnerinfo_zu(WPARAM w, LPARAM l);
    // The result pop-ups of a mission and of a career task
    // (haupt_dialog_ergebnis.cpp).
    LRESULT on_ergebnis_auf(UINT nachricht, WPARAM w, LPARAM l);
    LRESULT on_mission_ergebnis_zu(UINT nachricht, WPARAM w, LPARAM l);
    LRESULT on_karriere_level_zu(WPARAM w, LPARAM l);
    LRESULT on_karriere_stand_zu(WPARAM w, LPARAM l);
    std::unique_ptr<MISSION_GESCHEITERT_FENSTER> mission_gescheitert_fenster;
    std::unique_ptr<MISSION_ERFOLG_FENSTER> mission_erfolg_fenster;
    std::unique_ptr<KARRIERE_LEVEL_FENSTER> karriere_level_fenster;
    std::unique_ptr<KARRIERE_STAND_FENSTER> karriere_stand_fenster;
    // True while the result of a mission or a career task holds the game:
    // a save made then, or a load, would have that result judged again.
    bool ergebnis_haelt_spiel() const;
    // Common steps of the pairs: the open's keys off, mark off, drag dropped
    // and (`dialog`) the clock stopped, answering the hold it found (for the
    // new pop-up's `halt_davor`); the first waiting pop-up of a list shown;
    // the keys on when nothing blocks any more.
    int32_t oeffne_schritte(bool zug_abbrechen, bool dialog);
    void zeige_naechstes(std::initializer_list<CWnd*> reihe);
    void tasten_an_wenn_frei();
    void zurueck_zum_zeiger();
    // The pointer button pressed and the pointer tool chosen.
    void zeiger_knopf();
    void stelle_panel_nach_laden();
    void frage_verneint(bool musik);
    // After the quit or retire question: "no" takes the player back (false);
    // "yes" closes the sub-menu and, outside the editor, goes to the pointer.
    bool frage_bejaht(LPARAM antwort, bool musik);
    // The next task of the career (haupt_dialog_ergebnis.cpp): its level,
    // its briefing and its start event; false when its level would not load,
    // and then the running task goes on as it was.
    bool starte_naechste_stufe();
    template <class T>
    LRESULT oeffne_datei(std::unique_ptr<T>& fenster, LRESULT (HAUPTDIALOG::*schliesse)(WPARAM, LPARAM));
    template <class T>
    LRESULT oeffne_frage(std::unique_ptr<T>& fenster);
    template <class T>
    void schliesse_frage(std::unique_ptr<T>& fenster);
    // Makes pop-up T in `fenster` with the arguments after the panel.
    template <class T, class... A>
    void mache_popup(std::unique_ptr<T>& fenster, A... argumente);
    // The close of a pop-up: the mark back, the pop-up gone, and the first
    // of `reihe` that waits hidden shown in its place.
    template <class T>
    void schliesse_popup(std::unique_ptr<T>& fenster, std::initializer_list<CWnd*> reihe);
    template <class T>
    LRESULT oeffne_namensfenster(std::unique_ptr<T>& fenster, LPARAM index);
    template <class T>
    LRESULT nach_umbenennen(std::unique_ptr<T>& fenster, std::initializer_list<CWnd*> reihe, bool namen_gezeigt);
    // True when the news menu's highlight went with its news.
    bool panel_nach_news();
    // What the close question's no puts back.
    struct VOR_DEM_SCHLIESSEN {
        int32_t dialog_offen = 0;
        int32_t vollbild_offen = 0;
        int32_t bestaetigung_art = 0;
        bool tasten = false;
        bool maus_gehalten = false;
        RECT maus_rahmen;
        HWND fokus = nullptr;
    } vor_dem_schliessen;
    void beantworte_schliessfrage(LPARAM antwort);

    RECT knopf_rechtecke[KNOPF_ANZAHL] = {};
    RECT untermenue_rechtecke[UNTERMENUE_STREIFEN] = {};
    int32_t aktiver_knopf = 0;
    int32_t vorheriger_knopf = 0;
    int32_t eintrag_markiert[UNTERMENUE_STREIFEN] = {};
    char beschriftungen[KNOPF_ANZAHL][UNTERMENUE_STREIFEN][50] = {};
    int32_t eintrag_text[UNTERMENUE_STREIFEN] = {};
    int32_t eintrag_befehl[UNTERMENUE_STREIFEN] = {};
    int32_t eintrag_anzahl = 0;
    PUFFER_BILD flaeche;
    PUFFER_BILD vorlage;
    PUFFER_BILD knopf_bild;
    PUFFER_BILD info_bild;
    PUFFER_BILD legenden_bild;
    int32_t vollbild_auf = 0;
    // The names the map view knows these by.
    uint8_t (&uebersicht_legende)[20] = legende;
    int32_t (&punkt_an)[UNTERMENUE_STREIFEN] = eintrag_markiert;
    int32_t& punkt_anzahl = eintrag_anzahl;
    // Kept for the frame, which reads it while a full-screen screen is open.
    int32_t vollbild_aktiv = 0;
    // Commands the panel sent itself, the last one first (for tests and the
    // headless driver; nothing else reads it).
    UINT letzter_befehl = 0;

protected:
    // The panel's own messages WM_USER + n, each pair to its handlers.
    LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM l) override;
    int OnCreate(CREATESTRUCT* cs) override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, POINT p) override;
    BOOL OnCommand(WPARAM w, LPARAM l) override;

private:
    // Restores rows y0..y1 (inclusive) of the picture from its clean copy.
    void stelle_her(int32_t y0, int32_t y1);
    // Writes a text in the 16-pixel font in colour 10 (or `farbe`).
    int32_t schreibe(const char* text, int32_t x, int32_t y, uint8_t farbe = 10);
    int32_t schreibe_mittig(const char* text, int32_t y, uint8_t farbe = 10);
    // Copies a rectangle of the picture to the window.
    void zeige(int32_t x, int32_t y, int32_t w, int32_t h);
    int32_t bildhoehe() const;
    void lade_bilder();
    int32_t lade_level_aus(const char* pfad, bool karriere);
    void sende_befehl(UINT befehl);
    void zeichne_info_seite();
    // Hands each of the rivals' report pop-ups, then each of the news and
    // text pop-ups, to `schliesse` (the balance is neither).
    template <class F>
    void fuer_berichte(F schliesse) {
        schliesse(gegnerinfo_fenster);
        schliesse(gegnernews_fenster);
        schliesse(rohstoff_fenster);
    }
    template <class F>
    void fuer_nachrichten(F schliesse) {
        schliesse(karriere_text_fenster);
        schliesse(spielziel_fenster);
        schliesse(produktnews_fenster);
        schliesse(fahrzeugnews_fenster);
        schliesse(gebaeudenews_fenster);
        schliesse(wirtschaftsnews_fenster);
        schliesse(vorstand_fenster);
        schliesse(suchen_fenster);
    }

    // Fixed texts in the font's code, made once.
    char text_nicht_moeglich_[24] = {};
};

extern HAUPTDIALOG* haupt_dialog;
