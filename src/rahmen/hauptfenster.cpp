// The main window: creation with the screen geometry and the static tables,
// the hook before dispatch (mouse throttle and shortcuts), the logo and
// start-menu messages, the orderly shutdown and the options write-back.
#include "rahmen/hauptfenster.h"

#include "app/nachrichten.h"
#include "bau/welt.h"
#include "rahmen/tastenkuerzel.h"
#include "rahmen/spiel_app.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "gfx/sound_system.h"
#include "platform/zufall.h"
#include "landscape/landschaft.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "platform/gdi.h"
#include "platform/globaler_besitz.h"
#include "platform/system.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

// A screen is told to close itself by the command of its own cancel or OK
// button; one without a window is simply deleted.
template <typename F>
void schliesse_bildschirm(HAUPTFENSTER& h, F& fs, UINT befehl) {
    if (fs == nullptr) return;
    if (fs->GetSafeHwnd() != nullptr) fs->SendMessage(WM_COMMAND, befehl, 0);
    else h.loesche_bildschirm(fs);
}

// The application object that made the game state and the landscape engine;
// none when the main window runs under another.
SPIEL_APP* spiel_app() { return dynamic_cast<SPIEL_APP*>(AfxGetApp()); }

}  // namespace

HAUPTFENSTER::HAUPTFENSTER() {
    haupt_dialog = nullptr;
    gen_fortschritt = nullptr;
    fs_verkauf = nullptr;
    fs_fahrplan_neu = nullptr;
    ClipCursor(nullptr);

    SPIEL_DATEN& d = *spiel_daten;
    d.bildschirm_breite = GetSystemMetrics(SM_CXSCREEN);
    d.bildschirm_hoehe = GetSystemMetrics(SM_CYSCREEN);
    if (d.bildschirm_breite >= 1024 && d.bildschirm_hoehe >= 768) {
        d.bildschirm_breite = 1024;
        d.bildschirm_hoehe = 768;
    } else if (d.bildschirm_breite >= 800 && d.bildschirm_hoehe >= 600) {
        // A size between the supported ones uses the largest that fits.
        d.bildschirm_breite = 800;
        d.bildschirm_hoehe = 600;
    } else {
        d.bildschirm_breite = 640;
        d.bildschirm_hoehe = 480;
    }
    d.bildschirm_links = 0;
    d.bildschirm_oben = 0;

    CreateEx(WS_EX_TOPMOST, nullptr, "Der Montanor", WS_POPUP | WS_CHILD | WS_VISIBLE | WS_BORDER, d.bildschirm_links,
             d.bildschirm_oben, d.bildschirm_breite + d.bildschirm_links, d.bildschirm_hoehe + d.bildschirm_oben,
             nullptr);
}

int HAUPTFENSTER::OnCreate(CREATESTRUCT* cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    fenster_dc_ = GetDC(m_hWnd);
    besitze_global(eigene_stamm_daten_, stamm_daten, std::make_unique<STAMM_DATEN>());
    stamm_daten->fenster_dc = fenster_dc_;
    registriere_tastenkuerzel_tabelle();
    lade_tastenkuerzel();
    verstecke_taskleiste();
    return 0;
}

void HAUPTFENSTER::loesche_alle_bildschirme() {
    auto weg = [this](auto& fs) { loesche_bildschirm(fs); };
    weg(fs_produktion);
    weg(fs_bestenliste);
    weg(fs_select_gegner);
    weg(fs_verkauf_statistik);
    weg(fs_lagerhalle);
    weg(fs_fahrzeug_kauf);
    weg(fs_fahrzeug_kauf_lkw);
    weg(fs_neue_welt);
    weg(fs_start);
    weg(fs_produkt_hilfe);
    weg(fs_gebaude_kauf);
    weg(fs_editorstart);
    weg(fs_spielstart);
    weg(fs_statistik);
    weg(fs_karriere);
    weg(fs_spielende);
    weg(fs_logo);
    weg(fs_tutorial);
    weg(fs_verkauf);
    weg(fs_fahrplan_neu);
    weg(gen_fortschritt);
}

// A table still loaded is destroyed first, so that no table is lost.
void HAUPTFENSTER::lade_tastenkuerzel() {
    if (tastenkuerzel != nullptr) DestroyAcceleratorTable(tastenkuerzel);
    tastenkuerzel = nullptr;
    tastenkuerzel = LoadAccelerators(AfxGetResourceHandle(), TASTENKUERZEL_RESSOURCE);
}

void HAUPTFENSTER::loesche_tastenkuerzel() {
    if (tastenkuerzel != nullptr) DestroyAcceleratorTable(tastenkuerzel);
    tastenkuerzel = nullptr;
}

BOOL HAUPTFENSTER::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_MOUSEMOVE && spiel_feld != nullptr) {
        if (msg->hwnd != spiel_feld->GetSafeHwnd()) {
            spiel_feld->verberge_markierung();
        } else {
            maus_wartet = 1;
            maus_jetzt = timeGetTime();
            maus_abstand = maus_jetzt - maus_zeit;
            if (maus_abstand < 250) {
                // The newest queued move replaces the one in hand.
                MSG neuere;
                while (PeekMessage(&neuere, spiel_feld->GetSafeHwnd(), WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE))
                    *msg = neuere;
            }
        }
    }
    CWnd* haupt = AfxGetMainWnd();
    if (haupt != nullptr) {
        HACCEL tabelle = static_cast<HAUPTFENSTER*>(haupt)->hole_tastenkuerzel();
        if (tabelle != nullptr && TranslateAccelerator(haupt->GetSafeHwnd(), tabelle, msg)) return TRUE;
    }
    return CWnd::PreTranslateMessage(msg);
}

LRESULT HAUPTFENSTER::OnUserMessage(UINT n, WPARAM w, LPARAM l) {
    switch (WM_USER + n) {
        case WM_ALLE_SCHLIESSEN: return on_alle_schliessen(w, l);
        case WM_TUTORIAL_AUF: return on_tutorial_auf(w, l);
        case WM_TUTORIAL_ZU: return on_tutorial_zu(w, l);
        case WM_LOGO_AUF: return on_logo_auf(w, l);
        case WM_LOGO_ZU: return on_logo_zu(w, l);
        case WM_KONTOSTAND_GEAENDERT: return on_kontostand_geaendert(w, l);
        case WM_SPIEL_BEENDEN: return on_spiel_beenden(w, l);
        case WM_PRODUKTION_AUF: return on_produktion_auf(w, l);
        case WM_GEN_FORTSCHRITT_AUF: return on_gen_fortschritt_auf(w, l);
        case WM_GEN_FORTSCHRITT_ZU: return on_gen_fortschritt_zu(w, l);
        case WM_PRODUKT_HILFE_AUF: return on_produkt_hilfe_auf(w, l);
        case WM_PRODUKT_HILFE_ZU: return on_produkt_hilfe_zu(w, l);
        case WM_PRODUKTION_ZU: return on_produktion_zu(w, l);
        case WM_VERKAUF_AUF: return on_verkauf_auf(w, l);
        case WM_VERKAUF_ZU: return on_verkauf_zu(w, l);
        case WM_VERKAUF_STATISTIK_AUF: return on_verkauf_statistik_auf(w, l);
        case WM_VERKAUF_STATISTIK_ZU: return on_verkauf_statistik_zu(w, l);
        case WM_GEBAUDE_KAUF_AUF: return on_gebaude_kauf_auf(w, l);
        case WM_GEBAUDE_KAUF_ZU: return on_gebaude_kauf_zu(w, l);
        case WM_LAGERHALLE_AUF: return on_lagerhalle_auf(w, l);
        case WM_LAGERHALLE_ZU: return on_lagerhalle_zu(w, l);
        case WM_FAHRPLAN_AUF: return on_fahrplan_auf(w, l);
        case WM_FAHRPLAN_ZU: return on_fahrplan_zu(w, l);
        case WM_FAHRZEUG_KAUF_AUF: return on_fahrzeug_kauf_auf(w, l);
        case WM_FAHRZEUG_KAUF_ZU: return on_fahrzeug_kauf_zu(w, l);
        case WM_FAHRZEUG_KAUF_LKW_AUF: return on_fahrzeug_kauf_lkw_auf(w, l);
        case WM_FAHRZEUG_KAUF_LKW_ZU: return on_fahrzeug_kauf_lkw_zu(w, l);
        case WM_NEUE_WELT_AUF: return on_neue_welt_auf(w, l);
        case WM_NEUE_WELT_ZU: return on_neue_welt_zu(w, l);
        case WM_START_AUF: return on_start_auf(w, l);
        case WM_START_ZU: return on_start_zu(w, l);
        case WM_EDITORSTART_AUF: return on_editorstart_auf(w, l);
        case WM_EDITORSTART_ZU: return on_editorstart_zu(w, l);
        case WM_SPIELSTART_AUF: return on_spielstart_auf(w, l);
        case WM_SPIELSTART_ZU: return on_spielstart_zu(w, l);
        case WM_STATISTIK_AUF: return on_statistik_auf(w, l);
        case WM_STATISTIK_ZU: return on_statistik_zu(w, l);
        case WM_KARRIERE_AUF: return on_karriere_auf(w, l);
        case WM_KARRIERE_ZU: return on_karriere_zu(w, l);
        case WM_TASTENKUERZEL_AN: return on_tastenkuerzel_an(w, l);
        case WM_TASTENKUERZEL_AUS: return on_tastenkuerzel_aus(w, l);
        case WM_SPIELENDE_AUF: return on_spielende_auf(w, l);
        case WM_SPIELENDE_ZU: return on_spielende_zu(w, l);
        case WM_BESTENLISTE_AUF: return on_bestenliste_auf(w, l);
        case WM_BESTENLISTE_ZU: return on_bestenliste_zu(w, l);
        case WM_SELECT_GEGNER_AUF: return on_select_gegner_auf(w, l);
        case WM_SELECT_GEGNER_ZU: return on_select_gegner_zu(w, l);
        case WM_PROGRAMM_ABBRECHEN: return on_programm_abbrechen(w, l);
        default: return 0;
    }
}

LRESULT HAUPTFENSTER::WindowProc(UINT nachricht, WPARAM w, LPARAM l) {
    if (nachricht == MM_MCINOTIFY) return on_musik_ende(w, l);
    if (nachricht == WM_SYSCOMMAND && (w & 0xFFF0) == SC_CLOSE) return on_schliessen_verlangt();
    return CWnd::WindowProc(nachricht, w, l);
}

// A game that has not been saved is not lost to a slip of the mouse: while
// one runs, closing the window asks the same question as the panel's
// "Beenden". With no game (the start menu, the end screen) it ends at once.
LRESULT HAUPTFENSTER::on_schliessen_verlangt() {
    if (spiel_feld != nullptr && haupt_dialog != nullptr && fs_spielende == nullptr) {
        haupt_dialog->frage_vor_dem_schliessen();
        return 0;
    }
    SendMessage(WM_CLOSE, 0, 0);
    return 0;
}

// A playlist track that ran to its end is followed, after a pause of 15 to
// 30 seconds, by the next one; other notifications (a track cut short by a
// later command) change nothing.
LRESULT HAUPTFENSTER::on_musik_ende(WPARAM w, LPARAM) {
    constexpr WPARAM MCI_NOTIFY_SUCCESSFUL = 1;
    if (w != MCI_NOTIFY_SUCCESSFUL || sound_system == nullptr || sound_system->titel < 5) return 0;
    sound_system->titelpause = ((spiel_rand() & 15) * 5 + 75) * 200;
    musik_jetzt = musik_basis = timeGetTime();
    return 0;
}

LRESULT HAUPTFENSTER::on_programm_abbrechen(WPARAM, LPARAM) {
    abgebrochen_ = true;
    loesche_bildschirm(gen_fortschritt);
    fs_tutorial.reset();
    fs_logo.reset();

    schliesse_bildschirm(*this, fs_start, ID_LOAD_ABBRUCH);
    schliesse_bildschirm(*this, fs_spielstart, ID_PROD_ABBRUCH);
    schliesse_bildschirm(*this, fs_spielende, ID_LAGER_OK);
    schliesse_bildschirm(*this, fs_select_gegner, ID_PROD1_OK);
    schliesse_bildschirm(*this, fs_neue_welt, ID_PROD_ABBRUCH);
    schliesse_bildschirm(*this, fs_karriere, ID_LOAD_ABBRUCH);
    schliesse_bildschirm(*this, fs_editorstart, ID_PROD_ABBRUCH);
    schliesse_bildschirm(*this, fs_bestenliste, ID_LAGER_OK);
    schliesse_bildschirm(*this, fs_fahrplan_neu, ID_FAHR_ABBRUCH);
    schliesse_bildschirm(*this, fs_produkt_hilfe, ID_LAGER_OK);
    schliesse_bildschirm(*this, fs_fahrzeug_kauf, ID_FAHRZEUG_ABBRUCH);
    schliesse_bildschirm(*this, fs_fahrzeug_kauf_lkw, ID_FAHRZEUG_ABBRUCH);
    schliesse_bildschirm(*this, fs_gebaude_kauf, ID_GEBAUDE_ABBRIUCH);
    schliesse_bildschirm(*this, fs_lagerhalle, ID_LAGER_OK);
    schliesse_bildschirm(*this, fs_produktion, ID_PROD_ABBRUCH);
    schliesse_bildschirm(*this, fs_statistik, ID_PROD_OK);
    // The sales statistics close the sales screen with them.
    if (fs_verkauf_statistik != nullptr) schliesse_bildschirm(*this, fs_verkauf_statistik, ID_PROD1_ABBRUCH);
    else schliesse_bildschirm(*this, fs_verkauf, ID_PROD_ABBRUCH);

    SendMessage(WM_CLOSE, 0, 0);
    return 0;
}

// Whatever no screen and no map view covers stays black.
void HAUPTFENSTER::OnPaint() {
    CPaintDC dc(this);
    RECT r;
    GetClientRect(&r);
    BitBlt(dc, 0, 0, r.right, r.bottom, nullptr, 0, 0, BLACKNESS);
}

void HAUPTFENSTER::OnClose() {
    ClipCursor(nullptr);
    // Screens still open when the window closes (the start menu, a screen
    // over the map) go with it.
    loesche_alle_bildschirme();
    loesche_spiel_feld();
    loesche_landschaft();
    loesche_tastenkuerzel();
    const UINT code = abgebrochen_ ? 1 : 0;
    DestroyWindow();
    AfxGetApp()->m_pMainWnd = nullptr;
    delete this;
    ExitProcess(code);
}

void HAUPTFENSTER::setze_spiel_feld(std::unique_ptr<SPIEL_FELD> feld) {
    besitze_global(eigenes_spiel_feld_, spiel_feld, std::move(feld));
}

void HAUPTFENSTER::loesche_spiel_feld() { gib_global_frei(eigenes_spiel_feld_, spiel_feld); }

HAUPTFENSTER::~HAUPTFENSTER() {
    // The close took the map view already; one left would outlive the game
    // state it reads.
    loesche_spiel_feld();
    SPIEL_DATEN* d = spiel_daten;
    if (d != nullptr) {
        if (d->tile.geladen()) d->tile.gib_frei();
        if (d->schrift_1.geladen()) d->schrift_1.gib_frei();
        if (d->schrift_2.geladen()) d->schrift_2.gib_frei();
    }
    gib_global_frei(eigene_stamm_daten_, stamm_daten);
    loesche_alle_fahrzeuge();
    zeige_taskleiste();
    if (d != nullptr) {
        schreibe_optionen_zurueck(*d);
        if (SPIEL_APP* app = spiel_app()) app->gib_spiel_daten_frei();
    }
    if (fenster_dc_ != nullptr) {
        ReleaseDC(m_hWnd, fenster_dc_);
        fenster_dc_ = nullptr;
    }
    if (m_hWnd != nullptr) DestroyWindow();
    if (AfxGetApp() != nullptr && AfxGetApp()->m_pMainWnd == this) AfxGetApp()->m_pMainWnd = nullptr;
}
