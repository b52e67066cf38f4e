// The control panel window: its pictures, the button grid and its hit test,
// the pressed images and the sub-menu strips with their labels.
#include "app/schrifttext.h"
#include "panel/haupt_dialog.h"

#include "panel/datei_fenster.h"
#include "panel/ergebnis_fenster.h"
#include "panel/bilanz_fenster.h"
#include "panel/frage_fenster.h"
#include "panel/news_fenster.h"
#include "panel/name_fenster.h"
#include "panel/spieler_fenster.h"
#include "panel/stadtwachstum_fenster.h"
#include "panel/optionen_fenster.h"
#include "panel/suchen_fenster.h"
#include "panel/text_fenster.h"
#include "panel/wahl_fenster.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/rohstoff_fenster.h"
#include "gfx/bild_kopie.h"
#include "landscape/markierung.h"
#include "mapview/spiel_feld.h"
#include "platform/gdi.h"

#include <cstdio>
#include <cstring>

// Runs the control panel: it draws buttons and sub-menu strips into an off-screen picture, copies
// parts of that to the window and turns clicks into commands. flaeche is the picture drawn on and
// vorlage a clean copy from which parts are restored, so a change shows in the window only after
// zeige. A click sets aktiver_knopf or flips a strip's mark, redraws, and sends the command
// through OnCommand to panel_befehl. The panel registers itself in the global pointer and owns the
// pop-ups, which the destructor takes down before the window.
HAUPTDIALOG* haupt_dialog = nullptr;

namespace {

// Top-left corners of the 24 buttons, 32 x 32 each.
constexpr int32_t KNOPF_ORTE[KNOPF_ANZAHL][2] = {
    {0, 39},     // KNOPF_SPIEL
    {32, 39},    // KNOPF_DATEI
    {64, 39},    // KNOPF_OPTIONEN
    {96, 39},    // KNOPF_ANZEIGE
    {128, 39},   // KNOPF_PRODUKTHILFE
    {0, 71},     // KNOPF_ROTATION
    {32, 71},    // KNOPF_BERICHTE
    {64, 71},    // KNOPF_BILANZ
    {96, 71},    // KNOPF_NEWS
    {128, 71},   // KNOPF_INFO
    {0, 103},    // KNOPF_ZOOM
    {32, 103},   // KNOPF_GEBAEUDE
    {64, 103},   // KNOPF_WEGE
    {96, 103},   // KNOPF_ABRISS
    {128, 103},  // KNOPF_ZEIGER
    {0, 39},     // KNOPF_E_BEENDEN
    {32, 39},    // KNOPF_E_DATEI
    {96, 39},    // KNOPF_E_ANZEIGE
    {128, 71},   // KNOPF_E_INFO
    {0, 103},    // KNOPF_E_ZOOM
    {128, 103},  // KNOPF_E_WELT
    {32, 103},   // KNOPF_E_STADT
    {96, 103},   // KNOPF_E_ABRISS
    {64, 103},   // KNOPF_E_WEGE
};

// gruppe is the button whose sub-menu carries the labels. Texts not given are null, and the
// constructor skips them.
struct BESCHRIFTUNG {
    int32_t gruppe;
    const char* texte[UNTERMENUE_STREIFEN];
};

// The labels of the sub-menu strips, by button.
const BESCHRIFTUNG BESCHRIFTUNGEN[] = {
    // The career and mission menus name their strips too (labels 3..5).
    {KNOPF_SPIEL, {"Beenden", "Neustart", "Pause", "Neue Mission", "Neues Szenario", "Nächster Level"}},
    {KNOPF_DATEI, {"Laden", "Speichern"}},
    {KNOPF_OPTIONEN, {"Musik", "Fahrzeug-FX", "Umgebungs-FX", "Stadtverkehr", "Autosave"}},
    {KNOPF_ANZEIGE, {"Gitternetz", "Bäume", "Stadtgebäude", "Stadtnamen", "Gebäudenamen", "Produktion"}},
    {KNOPF_ROTATION, {"Nordansicht", "Ostansicht", "Südansicht", "Westansicht"}},
    {KNOPF_BERICHTE, {"Statistik", "Vorstand", "Spielziel", "Gegnerinfo"}},
    {KNOPF_NEWS, {"Produktnews", "Fahrzeugnews", "Gebäudenews", "Wirtschaftnews", "Gegnernews"}},
    {KNOPF_INFO, {"Stadt umbenennen", "Terminal umbenennen"}},
    {KNOPF_ZOOM, {"1:1-Ansicht", "1:2-Ansicht", "1:4-Ansicht", "1:16-Übersicht", "Suchen"}},
    {KNOPF_GEBAEUDE, {"Neues Gebäude"}},
    {KNOPF_WEGE, {"Strasse", "Schienen", "Monorail", "Supraleiter", "Brücke", "Tunnel", "Neuer Bahnsteig"}},
    {KNOPF_ABRISS, {"Abreissen", "Heben / Senken"}},
    {KNOPF_E_DATEI, {"Laden", "Speichern"}},
    {KNOPF_E_ANZEIGE, {"Gitternetz", "Bäume", "Stadtgebäude", "Stadtnamen", "Gebäudenamen", "Produktion"}},
    {KNOPF_E_INFO, {"Stadt umbenennen", "Terminal umbenennen"}},
    {KNOPF_E_ZOOM, {"1:1-Ansicht", "1:2-Ansicht", "1:4-Ansicht", "1:16-Übersicht"}},
    {KNOPF_E_WELT, {"Einstellungen", "Neu generieren"}},
    {KNOPF_E_STADT, {"Dorf", "Markt", "Kleinstadt", "Mittelstadt", "Grossstadt"}},
    {KNOPF_E_ABRISS, {"Abreissen", "Heben / Senken"}},
    {KNOPF_E_WEGE, {"Bundestrasse", "Brücke", "Tunnel"}},
};

const char* const MONATSNAMEN[12] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                     "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

constexpr int32_t STREIFEN_OBEN = 142;
constexpr int32_t STREIFEN_HOEHE = 20;
// Rows in knopf_bild where the normal and the highlighted strips begin. They lie 140 apart, room
// for seven strips of 20.
constexpr int32_t STREIFEN_NORMAL_Y = 96;
constexpr int32_t STREIFEN_HELL_Y = 236;
constexpr int32_t ERSTER_KNOPF_Y = 39;
// The button rows end at 103 + 32 = 135, so restoring from 136 down clears the strips from 142 on
// and the gap above them without touching a button.
constexpr int32_t UNTERMENUE_BEREICH_Y = 136;
constexpr int32_t BREITE = 160;

// Right and bottom edges lie outside, so neighbours never both match: x = 64 belongs to the button
// starting at 64 and not to the one starting at 32.
bool drin(const RECT& r, int32_t x, int32_t y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

bool im_editor() { return spiel_daten != nullptr && spiel_daten->spielmodus == MODUS_EDITOR; }

}  // namespace

HAUPTDIALOG::HAUPTDIALOG() {
    // Set before the rest of the setup, so code that goes through the global pointer finds this
    // panel from here on.
    haupt_dialog = this;
    for (int32_t m = 0; m < 12; ++m) kopiere_schrifttext(monatsnamen[m], sizeof monatsnamen[m], MONATSNAMEN[m]);
    for (int32_t i = 0; i < KNOPF_ANZAHL; ++i) {
        const int32_t x = KNOPF_ORTE[i][0], y = KNOPF_ORTE[i][1];
        // Game and editor buttons share places, KNOPF_SPIEL and KNOPF_E_BEENDEN for example both
        // sit at (0, 39). A hit test must therefore look only at the buttons of the current mode.
        knopf_rechtecke[i] = RECT{x, y, x + 32, y + 32};
    }
    for (int32_t i = 0; i < UNTERMENUE_STREIFEN; ++i)
        untermenue_rechtecke[i] = RECT{0, STREIFEN_OBEN + STREIFEN_HOEHE * i, BREITE,
                                       STREIFEN_OBEN + STREIFEN_HOEHE * (i + 1)};
    for (const BESCHRIFTUNG& b : BESCHRIFTUNGEN)
        for (int32_t i = 0; i < UNTERMENUE_STREIFEN; ++i)
            if (b.texte[i] != nullptr)
                kopiere_schrifttext(beschriftungen[b.gruppe][i], sizeof beschriftungen[b.gruppe][i], b.texte[i]);
    // The rows of the overview legend all start switched on.
    for (uint8_t& l : legende) l = 1;
    kopiere_schrifttext(text_nicht_moeglich_, sizeof text_nicht_moeglich_, "Nicht möglich");
    lade_bilder();
}

HAUPTDIALOG::~HAUPTDIALOG() {
    // An autosave still on its way to disk is told while the panel can.
    melde_autosave(true);
    // Needs the pictures, which it restores from the template, so it comes before they are
    // released below.
    schliesse_untermenue();
    schliesse_alle_fenster();
    stadtwachstum_fenster.reset();
    stadtwachstum_start_fenster.reset();
    // The pop-ups the close-all leaves alone go with the panel as well, in
    // this order and before its window.
    lade_fenster.reset();
    speicher_fenster.reset();
    beenden_fenster.reset();
    zurueckziehen_fenster.reset();
    naechster_level_fenster.reset();
    optionen_fenster.reset();
    terminal_name_fenster.reset();
    stadt_name_fenster.reset();
    spieler_fenster.reset();
    mission_wahl_fenster.reset();
    szenario_wahl_fenster.reset();
    mission_gescheitert_fenster.reset();
    mission_erfolg_fenster.reset();
    karriere_level_fenster.reset();
    karriere_stand_fenster.reset();
    for (PUFFER_BILD* b : {&flaeche, &vorlage, &knopf_bild, &info_bild, &legenden_bild}) b->gib_frei();
    // Cleared only if it still points here, so a panel created in the meantime keeps its
    // registration.
    if (haupt_dialog == this) haupt_dialog = nullptr;
    DestroyWindow();
}

void HAUPTDIALOG::vergiss_objekt(const void* objekt) {
    // A null would match empty info pointers and could close a page for no reason.
    if (objekt == nullptr) return;
    // The page numbers the info click gives: 20 a vehicle, 21 a town house,
    // 22 and 23 a way; every other page shows the building.
    const int32_t seite = spiel_daten != nullptr ? spiel_daten->info_anzeige : 0;
    bool seite_weg = false;
    if (info_fahrzeug == objekt) {
        info_fahrzeug = nullptr;
        seite_weg = seite == 20;
    }
    if (info_gebaeude == objekt) {
        info_gebaeude = nullptr;
        // A building page such as 5 is closed along with its building; with page 21 open the
        // pointer is dropped but the page stays.
        seite_weg = seite_weg || (seite != 0 && (seite < 20 || seite > 23));
    }
    // seite_weg is set only for a page other than 0, which can only have come from spiel_daten, so
    // the pointer is not null here.
    if (seite_weg) spiel_daten->info_anzeige = 0;
}

void HAUPTDIALOG::lade_bilder() {
    if (spiel_daten == nullptr) return;
    const SPIEL_DATEN& d = *spiel_daten;
    const bool editor = im_editor();
    // The widest layout that fits is taken: width 1280 loads butt102, 800 loads butt800 and
    // smaller ones butt640. The editor's pictures carry an added "e", as in butt800e.rwm.
    const char* flaeche_name = d.bildschirm_breite >= 1024  ? "butt102"
                               : d.bildschirm_breite >= 800 ? "butt800"
                                                            : "butt640";
    const char* legende_name = d.bildschirm_breite >= 1024 ? "butt002" : "butt001";
    const std::string ordner = d.pfad(PFAD_DATEN) + "\\";
    const std::string e = editor ? "e" : "";
    flaeche.lade(ordner + flaeche_name + e + ".rwm");
    // The same file is loaded a second time on purpose: flaeche gets drawn over, while this copy
    // stays untouched as the source for stelle_her and zeichne_knopfauswahl.
    vorlage.lade(ordner + flaeche_name + e + ".rwm");
    // The fresh picture has no building name drawn on it, so the note of the one shown is reset,
    // as stelle_her does.
    neubau_gezeigt = -1;
    knopf_bild.lade(ordner + "butt000" + e + ".rwm");
    legenden_bild.lade(ordner + legende_name + e + ".rwm");
    info_bild.lade(ordner + "inf_ps.rwm");
}

void HAUPTDIALOG::erzeuge(DWORD stil, const RECT&, CWnd* eltern) {
    if (spiel_daten == nullptr) return;
    const SPIEL_DATEN& d = *spiel_daten;
    CreateEx(WS_EX_TOPMOST, nullptr, nullptr, stil, d.bildschirm_links, d.bildschirm_oben, BREITE + 2,
             d.bildschirm_hoehe, eltern != nullptr ? eltern->GetSafeHwnd() : nullptr);
}

int HAUPTDIALOG::OnCreate(CREATESTRUCT* cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    if (im_editor()) {
        aktiver_knopf = vorheriger_knopf = KNOPF_E_WELT;
        zeichne_knopfauswahl();
        zeichne_untermenue();
        // The starting tool is chosen without a click, so its command is sent by hand. In the game
        // the pointer button is just drawn as pressed.
        sende_befehl(KNOPF_BEFEHL_BASIS + KNOPF_E_WELT);
    } else {
        aktiver_knopf = vorheriger_knopf = KNOPF_ZEIGER;
        zeichne_knopfauswahl();
    }
    return 0;
}

int32_t HAUPTDIALOG::bildhoehe() const { return flaeche.hoehe(); }

// Copies a part of the off-screen picture to the same place in the window. Drawing code calls it
// after changing flaeche.
void HAUPTDIALOG::zeige(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (m_hWnd == nullptr || spiel_daten == nullptr || !flaeche.geladen()) return;
    CClientDC dc(this);
    const WING_BILD& k = spiel_daten->kacheln;
    if (k.fenster_palette != nullptr) {
        // The game's palette has to be selected and realized before the copy for the colours to
        // match on a palette display; the stock palette is put back afterwards.
        SelectPalette(dc, k.fenster_palette, FALSE);
        RealizePalette(dc);
    }
    kopiere_rechteck(dc, x, y, w, h, flaeche.dc, x, y);
    SelectPalette(dc, reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), TRUE);
}

void HAUPTDIALOG::OnPaint() {
    // Created before the early return, because it marks the window as painted; without it Windows
    // would keep sending paint messages.
    CPaintDC dc(this);
    if (spiel_daten == nullptr || !flaeche.geladen()) return;
    const WING_BILD& k = spiel_daten->kacheln;
    if (k.fenster_palette != nullptr) {
        SelectPalette(dc, k.fenster_palette, FALSE);
        RealizePalette(dc);
    }
    kopiere_rechteck(dc, 0, 0, BREITE, bildhoehe(), flaeche.dc, 0, 0);
    SelectPalette(dc, reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), TRUE);
}

// Both rows are included: 136 to 479 restores 344 rows. The window is not updated here.
void HAUPTDIALOG::stelle_her(int32_t y0, int32_t y1) {
    if (y1 < y0) return;
    // The name of the new building is wiped with its row, so the note of what is shown there is
    // dropped and the name can be drawn again.
    if (y0 <= NEUBAU_NAME_Y && y1 >= NEUBAU_NAME_Y) neubau_gezeigt = -1;
    if (flaeche.dc != nullptr && vorlage.dc != nullptr)
        kopiere_rechteck(flaeche.dc, 0, y0, BREITE, y1 - y0 + 1, vorlage.dc, 0, y0);
}

// Writes into the off-screen picture only; the caller has to show the area.
int32_t HAUPTDIALOG::schreibe(const char* text, int32_t x, int32_t y, uint8_t farbe) {
    if (spiel_daten == nullptr || stamm_daten == nullptr) return 0;
    return flaeche.zeichne_text(text, stamm_daten->zeichenbreiten_1, x, y, spiel_daten->schrift_1, 16, 16, farbe);
}

int32_t HAUPTDIALOG::schreibe_mittig(const char* text, int32_t y, uint8_t farbe) {
    if (stamm_daten == nullptr) return 0;
    // A text 60 wide starts at (160 - 60) / 2 = 50; one wider than the panel gets a negative
    // start.
    return schreibe(text, (BREITE - berechne_textbreite(text, stamm_daten->zeichenbreiten_1)) / 2, y, farbe);
}

void HAUPTDIALOG::zeichne_knopfauswahl() {
    const auto gueltig = [](int32_t i) { return i >= 0 && i < KNOPF_ANZAHL; };
    // The old button is restored before the new one is drawn pressed. When both are the same, as
    // at the start, the button therefore ends up pressed.
    if (gueltig(vorheriger_knopf)) {
        const RECT& r = knopf_rechtecke[vorheriger_knopf];
        if (flaeche.dc != nullptr && vorlage.dc != nullptr)
            kopiere_rechteck(flaeche.dc, r.left, r.top, 32, 32, vorlage.dc, r.left, r.top);
        zeige(r.left, r.top, 32, 32);
    }
    if (gueltig(aktiver_knopf)) {
        const RECT& r = knopf_rechtecke[aktiver_knopf];
        // The pressed images lie in knopf_bild in the same grid but without the 39 rows above the
        // buttons: a button at y 71 is taken from row 32.
        if (flaeche.dc != nullptr && knopf_bild.dc != nullptr)
            kopiere_rechteck(flaeche.dc, r.left, r.top, 32, 32, knopf_bild.dc, r.left, r.top - ERSTER_KNOPF_Y);
        zeige(r.left, r.top, 32, 32);
    }
    // Makes both equal again, so that a repeated call redraws the same button.
    vorheriger_knopf = aktiver_knopf;
}

void HAUPTDIALOG::zeichne_untermenue() {
    if (eintrag_anzahl <= 0) return;
    // Held to the number of strips, since the count indexes the arrays below.
    const int32_t anzahl = eintrag_anzahl > UNTERMENUE_STREIFEN ? UNTERMENUE_STREIFEN : eintrag_anzahl;
    const int32_t gruppe = aktiver_knopf >= 0 && aktiver_knopf < KNOPF_ANZAHL ? aktiver_knopf : 0;
    for (int32_t i = 0; i < anzahl; ++i) {
        const bool hell = eintrag_markiert[i] == 1;
        const RECT& r = untermenue_rechtecke[i];
        // Each strip has its own background in both looks: the highlighted third strip (i = 2)
        // comes from row 236 + 40 = 276, the normal one from 96 + 40 = 136.
        if (flaeche.dc != nullptr && knopf_bild.dc != nullptr)
            kopiere_rechteck(flaeche.dc, 0, r.top, BREITE, STREIFEN_HOEHE, knopf_bild.dc, 0,
                             (hell ? STREIFEN_HELL_Y : STREIFEN_NORMAL_Y) + 20 * i);
        // The label is looked up separately from the strip's position, so a menu can leave out or
        // reorder entries. An index out of range falls back to label 0.
        const int32_t t = eintrag_text[i] >= 0 && eintrag_text[i] < UNTERMENUE_STREIFEN ? eintrag_text[i] : 0;
        schreibe_mittig(beschriftungen[gruppe][t], r.top + 2, hell ? 0 : 10);
    }
    // The strips are shown in one copy once they are all drawn; three of them take 60 rows from
    // 142 on.
    zeige(0, STREIFEN_OBEN, BREITE, anzahl * STREIFEN_HOEHE);
}

// Ends the sub-menu: restores its area, removes marks and overlays from the map and empties the
// entries. The panel's window keeps its old content until the next zeige or aktualisiere_anzeige.
void HAUPTDIALOG::schliesse_untermenue() {
    const int32_t h = bildhoehe();
    if (h > UNTERMENUE_BEREICH_Y) stelle_her(UNTERMENUE_BEREICH_Y, h - 1);
    if (markierung != nullptr) markierung->loesche_markierungen();
    if (spiel_feld != nullptr) spiel_feld->loesche_einblendungen();
    if (spiel_daten != nullptr) {
        spiel_daten->gelaende_geaendert = 0;
        spiel_daten->objekte_geaendert = 0;
    }
    // Comes after the marks and overlays are removed, so that the redrawn map no longer shows
    // them.
    if (spiel_feld != nullptr && spiel_feld->ist_erzeugt()) spiel_feld->aktualisiere_ansicht();
    // With a count of 0 neither zeichne_untermenue nor klick reacts to a strip.
    eintrag_anzahl = 0;
    for (int32_t i = 0; i < UNTERMENUE_STREIFEN; ++i) eintrag_markiert[i] = eintrag_text[i] = eintrag_befehl[i] = 0;
}

void HAUPTDIALOG::aktualisiere_anzeige() {
    // The legend is drawn into the off-screen picture first, so the copy that follows includes it.
    if (spiel_feld != nullptr && spiel_feld->werkzeug == WERKZEUG_ZOOM) zeichne_legende();
    zeige(0, 0, BREITE, bildhoehe());
}

// Closes the reports, the balance and the news. Other pop-ups stay open, which is why the
// destructor resets them one by one.
void HAUPTDIALOG::schliesse_alle_fenster() {
    const auto loesche = [](auto& fenster) { fenster.reset(); };
    fuer_berichte(loesche);
    loesche(bilanz_fenster);
    fuer_nachrichten(loesche);
}

void HAUPTDIALOG::OnLButtonDown(UINT flags, POINT p) {
    klick(p.x, p.y);
    CWnd::OnLButtonDown(flags, p);
}

void HAUPTDIALOG::klick(int32_t x, int32_t y) {
    if (spiel_daten == nullptr) return;
    const SPIEL_DATEN& d = *spiel_daten;
    // Remembered so that a change of button can be told apart from a click elsewhere, which leaves
    // both equal.
    vorheriger_knopf = aktiver_knopf;
    // An open full screen blocks buttons and strips, but the legend further down is still handled.
    const bool gesperrt = d.vollbild_offen != 0;
    const int32_t zoom = spiel_feld != nullptr ? spiel_feld->zoom : 1;
    const bool editor = d.spielmodus == MODUS_EDITOR;

    if (!gesperrt) {
        if (editor) {
            for (int32_t i = KNOPF_E_BEENDEN; i <= KNOPF_E_WEGE; ++i) {
                const bool nur_nah = i == KNOPF_E_INFO || i == KNOPF_E_STADT || i == KNOPF_E_ABRISS ||
                                     i == KNOPF_E_WEGE;
                // In the overview (zoom 16) these editor tools cannot be chosen; the click leaves
                // the active button as it is.
                if (nur_nah && zoom >= 16) continue;
                if (drin(knopf_rechtecke[i], x, y)) aktiver_knopf = i;
            }
        } else {
            for (int32_t i = KNOPF_SPIEL; i <= KNOPF_ZEIGER; ++i) {
                if (i == KNOPF_INFO && zoom >= 16) continue;
                // From the building button to the pointer, the buttons are closed to clicks both
                // in the overview and while the game is paused.
                if (i >= KNOPF_GEBAEUDE && (zoom >= 16 || d.pausiert != 0)) continue;
                if (!drin(knopf_rechtecke[i], x, y)) continue;
                aktiver_knopf = i;
                // A second click on the building button while no type is
                // chosen opens the purchase again.
                if (i == KNOPF_GEBAEUDE && d.gebaeude_auswahl < 0 && vorheriger_knopf == KNOPF_GEBAEUDE)
                    vorheriger_knopf = KNOPF_ZEIGER;
            }
        }
    }
    int32_t streifen = -1;
    for (int32_t i = 0; i < UNTERMENUE_STREIFEN; ++i)
        if (drin(untermenue_rechtecke[i], x, y)) streifen = i;

    // The overview legend switches its rows on and off.
    if (spiel_feld != nullptr && spiel_feld->werkzeug == WERKZEUG_ZOOM && zoom == 16) {
        int32_t eintrag = -1;
        // Legend rows are 10 high: y 305 gives row 3 of the game's twenty. The editor shows four
        // rows that stand for entries 4 to 7, so there y 285 gives 5.
        if (!editor && y >= 270 && y < 470) eintrag = (y - 270) / 10;
        if (editor && y >= 270 && y < 310) eintrag = 4 + (y - 270) / 10;
        if (eintrag >= 0) {
            legende[eintrag] = legende[eintrag] ? 0 : 1;
            // The panel is refreshed first; the overview is then redrawn with the new switches
            // before the map view shows it.
            aktualisiere_anzeige();
            spiel_feld->zeichne_uebersicht();
            if (spiel_feld->ist_erzeugt()) spiel_feld->aktualisiere_ansicht();
        }
    }
    if (gesperrt) return;
    // A command goes out only when the button changed. Setting vorheriger_knopf to KNOPF_ZEIGER
    // above makes a second click on the building button count as such a change.
    if (aktiver_knopf != vorheriger_knopf) {
        zeichne_knopfauswahl();
        sende_befehl(KNOPF_BEFEHL_BASIS + static_cast<UINT>(aktiver_knopf));
        return;
    }
    // Strips beyond the current entries are ignored, as their commands are 0.
    if (streifen >= 0 && streifen < eintrag_anzahl) {
        // The mark is flipped and drawn before the command is sent, so its handler finds the new
        // state in eintrag_markiert.
        eintrag_markiert[streifen] = eintrag_markiert[streifen] ? 0 : 1;
        zeichne_untermenue();
        sende_befehl(static_cast<UINT>(eintrag_befehl[streifen]));
    }
}

void HAUPTDIALOG::sende_befehl(UINT befehl) {
    // Without a window (tests) the command goes straight to its handler.
    if (m_hWnd != nullptr) {
        // SendMessage returns only after the command was handled, so both ways behave alike for
        // the caller.
        SendMessage(WM_COMMAND, befehl, 0);
    } else {
        OnCommand(befehl, 0);
    }
}

BOOL HAUPTDIALOG::OnCommand(WPARAM w, LPARAM) {
    // The low 16 bits hold the command number; the upper part of w is notification data and is cut
    // off.
    letzter_befehl = static_cast<UINT>(w & 0xFFFF);
    return panel_befehl(letzter_befehl);
}
