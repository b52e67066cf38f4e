// The start menu: its pictures from the game folder, its six buttons,
// its tune on every paint and the close message with the player's choice.
#include "levels/fs_start.h"

#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "gfx/buttons.h"
#include "gfx/sound_system.h"
#include "platform/gdi.h"

namespace {

struct START_KNOPF {
    int eintrag;
    UINT befehl;
    int32_t x, y;
    int32_t bild_x;
};
// Each 160 x 32, the pressed image 32 rows below the normal one; one
// column 45 pixels apart, inside the stone frame of the picture.
constexpr int32_t START_KNOPF_X = 472;
constexpr START_KNOPF START_KNOEPFE[] = {
    {7, ID_START_NEUE_MISSION, START_KNOPF_X, 203, 960},  {8, ID_START_NEUES_SCENARIO, START_KNOPF_X, 248, 1120},
    {2, ID_START_NEUE_KARRIERE, START_KNOPF_X, 293, 480}, {1, ID_START_NEUES_SPIEL, START_KNOPF_X, 338, 0},
    {3, ID_START_SPIEL_LADEN, START_KNOPF_X, 383, 160},   {6, ID_START_BEENDEN, START_KNOPF_X, 428, 1280},
};

// The choice each command closes the menu with.
struct START_WAHL {
    UINT befehl;
    LPARAM wahl;
};
constexpr START_WAHL START_WAHLEN[] = {
    {ID_START_NEUES_SPIEL, START_NEUES_SPIEL},
    {ID_START_SPIEL_LADEN, START_SPIEL_LADEN},
    {ID_LOAD_ABBRUCH, START_ABBRUCH},
    {ID_START_NEUE_MISSION, START_NEUE_MISSION},
    {ID_START_NEUES_SCENARIO, START_NEUES_SZENARIO},
    {ID_START_NEUE_KARRIERE, START_NEUE_KARRIERE},
};
// Offered by the menu's picture but not part of this game: they do nothing.
constexpr UINT START_OHNE_WIRKUNG[] = {ID_START_WEITERSPIELEN, ID_START_EDITOR, ID_START_BESTENLISTE,
                                       ID_START_TUTORIAL};

// Install mode 2: the current folder, whatever mode the game runs in.
constexpr int MODUS_AKTUELLER_ORDNER = 2;

}  // namespace

FS_START::~FS_START() {
    if (sound_system != nullptr) sound_system->stoppe_musik();
}

void FS_START::erzeuge(DWORD, const RECT&, CWnd* eltern) {
    const std::string ordner = pfad_im_modus(PFAD_DATEN, MODUS_AKTUELLER_ORDNER);
    lade_bilder(ordner + "\\bewerb", "0w");
    setze_versatz();
    erzeuge_fenster(eltern);
}

int FS_START::OnCreate(CREATESTRUCT* cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    // Without the sheet the buttons would have nothing to show.
    if (!knopf_bild.geladen()) return 0;
    for (const START_KNOPF& k : START_KNOEPFE)
        knoepfe[k.eintrag] = mache_knopf(k.befehl, k.x, k.y, 160, 32, k.bild_x, 0, k.bild_x, 32);
    return 0;
}

void FS_START::OnPaint() {
    CPaintDC dc(this);
    if (sound_system != nullptr) sound_system->spiele_titel_2();
    const SPIEL_DATEN& d = *spiel_daten;
    BitBlt(dc, 0, 0, d.bildschirm_breite, d.bildschirm_hoehe, nullptr, 0, 0, BLACKNESS);
    zeige_hintergrund(dc);
}

BOOL FS_START::OnCommand(WPARAM w, LPARAM) {
    const UINT befehl = static_cast<UINT>(w & 0xFFFF);
    // Posted, so the quit runs after the button has finished its click.
    if (befehl == ID_START_BEENDEN) {
        AfxGetMainWnd()->PostMessage(WM_START_ZU, 0, START_BEENDEN);
        return TRUE;
    }
    for (const START_WAHL& s : START_WAHLEN)
        if (s.befehl == befehl) {
            // The main window deletes the menu inside the send: nothing follows it.
            fuelle_schwarz();
            AfxGetMainWnd()->SendMessage(WM_START_ZU, 0, s.wahl);
            return TRUE;
        }
    for (UINT b : START_OHNE_WIRKUNG)
        if (b == befehl) return TRUE;
    return FALSE;
}
