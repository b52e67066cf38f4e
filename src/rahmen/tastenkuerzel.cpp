// The keyboard shortcuts of a running game: the accelerator table, the keys
// that press the control panel's buttons and choose its strips, the display
// switches, the building orientation, the view bookmarks, the panel side
// and the building animations.
#include "rahmen/tastenkuerzel.h"

#include "rahmen/hauptfenster.h"
#include "app/gebaeude_typ.h"
#include "app/spiel_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "gfx/sound_system.h"
#include "landscape/landschaft.h"
#include "mapview/scroll_zone.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "panel/panel_befehle.h"
#include "platform/gdi.h"

#include <cmath>
#include <string>

namespace {

// Fills the accelerator table and carries out the commands its keys send. HAUPTFENSTER::OnCommand
// drops commands when no game runs, then hands bookmark ids to their handlers by range and the
// other keys by a switch. Most handlers imitate the mouse: druecke() presses a panel button, and
// waehle() then marks and runs a strip of the sub-menu that button opened. The rest act on the map
// view and the shared spiel_daten, whose flags for mode, zoom and pause decide which keys have an
// effect.
constexpr UINT V = FVIRTKEY;
constexpr UINT VS = FVIRTKEY | FSHIFT;

// The command is cut to 16 bits here and OnCommand reads it back with the mask 0xFFFF, so every
// TASTE_ id has to fit in a WORD.
ACCEL eintrag(UINT art, UINT taste, int32_t befehl) {
    ACCEL a;
    a.fVirt = static_cast<BYTE>(art);
    a.key = static_cast<WORD>(taste);
    a.cmd = static_cast<WORD>(befehl);
    return a;
}

// Only the keys that do something; the table's dead entries are left out.
std::vector<ACCEL> tabelle() {
    std::vector<ACCEL> t = {
        eintrag(V, '1', TASTE_ZOOM_1),         eintrag(V, '2', TASTE_ZOOM_2),
        eintrag(V, '3', TASTE_ZOOM_4),         eintrag(V, '4', TASTE_ZOOM_16),
        eintrag(V, '5', TASTE_GITTERNETZ),     eintrag(V, '6', TASTE_BAEUME),
        eintrag(V, '7', TASTE_STADTGEBAEUDE),  eintrag(V, '8', TASTE_STADTNAME),
        eintrag(V, '9', TASTE_GEBAEUDENAMEN),  eintrag(V, '0', TASTE_PRODUKTION),
        eintrag(V, 'A', TASTE_ZEIGER),         eintrag(V, 'B', TASTE_BILANZ),
        eintrag(V, 'F', TASTE_SUCHEN),         eintrag(V, 'G', TASTE_GEBAEUDE),
        eintrag(V, 'H', TASTE_HEBEN_SENKEN),   eintrag(V, 'I', TASTE_INFO),
        eintrag(V, 'L', TASTE_LADEN),          eintrag(V, 'M', TASTE_PANEL_SEITE),
        eintrag(V, 'N', TASTE_NEUES_GEBAEUDE), eintrag(V, 'O', TASTE_OPTIONEN),
        eintrag(V, 'P', TASTE_PAUSE),          eintrag(VS, 'P', TASTE_MISSION_GESCHEITERT),
        eintrag(V, 'Q', TASTE_BEENDEN),        eintrag(V, 'R', TASTE_ABREISSEN),
        eintrag(V, 'S', TASTE_SPEICHERN),      eintrag(V, 'W', TASTE_WEGE),
        eintrag(V, VK_SPACE, TASTE_DREHEN),    eintrag(V, VK_UP, TASTE_OBEN),
        eintrag(V, VK_RIGHT, TASTE_RECHTS),    eintrag(V, VK_DOWN, TASTE_UNTEN),
        eintrag(V, VK_LEFT, TASTE_LINKS),
    };
    // F1 to F10 load a bookmark and the same key with Shift stores it. For n = 2 this is F3 with
    // TASTE_LESEZEICHEN_1 + 2, so both id groups need ten consecutive numbers, which OnCommand
    // turns back into the index.
    for (int n = 0; n < 10; ++n) {
        t.push_back(eintrag(V, VK_F1 + n, TASTE_LESEZEICHEN_1 + n));
        t.push_back(eintrag(VS, VK_F1 + n, TASTE_LESEZEICHEN_SETZEN_1 + n));
    }
    return t;
}

bool im_editor() { return spiel_daten->spielmodus == MODUS_EDITOR; }
// Zoom is a divisor here: 16 is the far view in which building, terrain and path keys are refused.
bool uebersicht() { return spiel_feld != nullptr && spiel_feld->zoom >= 16; }
bool pausiert() { return spiel_daten->pausiert != 0; }
// The keys only exist while a game runs, but a key can still be in the
// queue when the game ends.
bool spiel_laeuft() { return spiel_feld != nullptr && haupt_dialog != nullptr; }

// A click on panel button k.
void druecke(int32_t knopf) {
    // The button number is set before drawing so that the highlight falls on the new button.
    // haupt_dialog is not tested here; OnCommand has already done so through spiel_laeuft().
    haupt_dialog->aktiver_knopf = knopf;
    haupt_dialog->zeichne_knopfauswahl();
    // SendMessage returns only after the panel has handled the command, so a waehle() that follows
    // works on the sub-menu already switched.
    haupt_dialog->SendMessage(WM_COMMAND, static_cast<WPARAM>(BEFEHL_KNOPF_BASIS + knopf), 0);
}

// A click on strip i of the panel's sub-menu.
void waehle(int32_t eintrag, int32_t befehl) {
    // Tested again although OnCommand did so, because the command sent by a preceding druecke()
    // has run other handlers in between.
    if (haupt_dialog == nullptr) return;
    haupt_dialog->eintrag_markiert[eintrag] = 1;
    haupt_dialog->zeichne_untermenue();
    haupt_dialog->SendMessage(WM_COMMAND, static_cast<WPARAM>(befehl), 0);
}

// Black layers and a full redraw of the view from its new origin.
void zeichne_ansicht_neu() {
    SPIEL_DATEN& d = *spiel_daten;
    // The scroll areas are set first, from the new origin, and every cell is marked as changed so
    // that the final update draws the whole view and not just differences.
    spiel_feld->setze_scrollbereiche();
    landschaft->setze_alle_feldchange();
    // Buffers that are not loaded are skipped. BLACKNESS needs no source, hence the null DC.
    for (PUFFER_BILD* p : {&d.objekt_puffer_b, &d.gelaende_puffer, &d.bild_puffer})
        if (p->geladen()) BitBlt(p->dc, 0, 0, d.puffer_breite, d.puffer_hoehe, nullptr, 0, 0, BLACKNESS);
    spiel_feld->neuaufbau = 0;
    d.gelaende_geaendert = 1;
    d.objekte_geaendert = 1;
    landschaft->setze_alle_feldchange();
    spiel_feld->aktualisiere_ansicht();
}

// The building types with an animation: their sheet and animation kind.
struct ANIMIERT {
    // typ is the building type, blatt the number in the sheet's file name, and art the index into
    // animationen_blatt and the kind given to erzeuge_animation. In each row art is blatt - 1:
    // type 11 uses file ani_3 and slot 2.
    int32_t typ;
    int32_t blatt;
    int32_t art;
};
constexpr ANIMIERT ANIMIERTE_TYPEN[] = {
    {11, 3, 2}, {12, 2, 1}, {13, 1, 0},  {15, 5, 4},   {16, 7, 6},   {17, 4, 3},
    {18, 6, 5}, {28, 9, 8}, {29, 10, 9}, {30, 11, 10}, {31, 12, 11},
};

// Returns null for a type without animation, which on_animationen uses to skip the building.
const ANIMIERT* animation_von(int32_t typ) {
    for (const ANIMIERT& a : ANIMIERTE_TYPEN)
        if (a.typ == typ) return &a;
    return nullptr;
}

std::string jahreszeit_ordner() {
    const SPIEL_DATEN& d = *spiel_daten;
    // Seasons count from 1 while the folder array counts from 0, so season 3 reads index 2. A
    // value outside 1 to 3 falls back to season 1, and a folder that is null gives an empty
    // string.
    const int j = (d.jahreszeit >= 1 && d.jahreszeit <= 3) ? d.jahreszeit : 1;
    return d.jahreszeit_ordner[j - 1] != nullptr ? d.jahreszeit_ordner[j - 1] : "";
}

// The sprite sheet of a type again, plain or in the variant drawn under
// its animation, while the view is not turned.
void lade_gebaeudebild(int32_t typ, bool animiert) {
    SPIEL_DATEN& d = *spiel_daten;
    PIXEL_BLOCK& blatt = d.gebaeude_blaetter[typ];
    // Type 13 keeps its one sheet in both states. A sheet that is not in memory is not loaded just
    // for the switch, and in a turned view the sheets stay as they are.
    if (typ == 13 || !blatt.geladen() || d.rotation != 0) return;
    blatt.gib_frei();
    // The two variants differ only by an "a" before the extension.
    blatt.lade(d.pfad(PFAD_OBJEKTE) + jahreszeit_ordner() + "\\g0" + d.gebaeude_typen[typ].bild_suffix +
               (animiert ? "a" : "") + ".rwm");
}

}  // namespace

void registriere_tastenkuerzel_tabelle() {
    // The flag lives as long as the program, so a second call returns before the table is built
    // again.
    static bool registriert = false;
    if (registriert) return;
    registriert = true;
    const std::vector<ACCEL> t = tabelle();
    registriere_tastenkuerzel(TASTENKUERZEL_RESSOURCE, t.data(), static_cast<int>(t.size()));
}

BOOL HAUPTFENSTER::OnCommand(WPARAM w, LPARAM) {
    // Windows puts 1 in the high word for a command that comes from an accelerator, so only the
    // low word may be compared with the ids.
    const int32_t befehl = static_cast<int32_t>(w & 0xFFFF);
    // No key in tabelle() sends this id; it reaches the main window from elsewhere and needs the
    // same check for a running game.
    if (befehl == BEFEHL_ANIMATIONEN) {
        if (spiel_laeuft()) on_animationen();
        return TRUE;
    }
    if (!spiel_laeuft()) return TRUE;
    // The distance from the first id is the bookmark index: TASTE_LESEZEICHEN_1 + 3, sent by F4,
    // becomes 3. The upper bound keeps the index within the ten slots the keys use.
    if (befehl >= TASTE_LESEZEICHEN_1 && befehl < TASTE_LESEZEICHEN_1 + 10) {
        on_lesezeichen(befehl - TASTE_LESEZEICHEN_1);
        return TRUE;
    }
    if (befehl >= TASTE_LESEZEICHEN_SETZEN_1 && befehl < TASTE_LESEZEICHEN_SETZEN_1 + 10) {
        on_lesezeichen_setzen(befehl - TASTE_LESEZEICHEN_SETZEN_1);
        return TRUE;
    }
    // The numbers passed on are strip rows for the zoom and display keys and orientations for the
    // arrow keys; the handlers use them as array indexes or store them directly.
    switch (befehl) {
        case TASTE_ZOOM_1: on_taste_zoom(0, BEFEHL_ZOOM_1); break;
        case TASTE_ZOOM_2: on_taste_zoom(1, BEFEHL_ZOOM_2); break;
        case TASTE_ZOOM_4: on_taste_zoom(2, BEFEHL_ZOOM_4); break;
        case TASTE_ZOOM_16: on_taste_zoom(3, BEFEHL_ZOOM_16); break;
        case TASTE_GITTERNETZ: on_taste_anzeige(0); break;
        case TASTE_BAEUME: on_taste_anzeige(1); break;
        case TASTE_STADTGEBAEUDE: on_taste_anzeige(2); break;
        case TASTE_STADTNAME: on_taste_anzeige(3); break;
        case TASTE_GEBAEUDENAMEN: on_taste_anzeige(4); break;
        case TASTE_PRODUKTION: on_taste_anzeige(5); break;
        case TASTE_ZEIGER: on_taste_zeiger(); break;
        case TASTE_BILANZ: on_taste_bilanz(); break;
        case TASTE_SUCHEN: on_taste_suchen(); break;
        case TASTE_GEBAEUDE: on_taste_gebaeude(); break;
        case TASTE_HEBEN_SENKEN: on_taste_heben_senken(); break;
        case TASTE_INFO: on_taste_info(); break;
        case TASTE_LADEN: on_taste_laden(); break;
        case TASTE_PANEL_SEITE: on_taste_panel_seite(); break;
        case TASTE_NEUES_GEBAEUDE: on_taste_neues_gebaeude(); break;
        case TASTE_OPTIONEN: on_taste_optionen(); break;
        case TASTE_PAUSE: on_taste_pause(); break;
        case TASTE_MISSION_GESCHEITERT: on_taste_mission_gescheitert(); break;
        case TASTE_BEENDEN: on_taste_beenden(); break;
        case TASTE_ABREISSEN: on_taste_abreissen(); break;
        case TASTE_SPEICHERN: on_taste_speichern(); break;
        case TASTE_WEGE: on_taste_wege(); break;
        case TASTE_DREHEN: on_taste_drehen(); break;
        case TASTE_OBEN: on_taste_richtung(0); break;
        case TASTE_RECHTS: on_taste_richtung(1); break;
        case TASTE_UNTEN: on_taste_richtung(2); break;
        case TASTE_LINKS: on_taste_richtung(3); break;
        default: break;
    }
    return TRUE;
}

// There is no test for the far view or for pause, so these keys also lead back out of zoom 16 and
// work while the game stands still.
void HAUPTFENSTER::on_taste_zoom(int32_t eintrag_nr, int32_t befehl) {
    // The game's zoom commands serve the editor's strips as well.
    druecke(im_editor() ? KNOPF_E_ZOOM : KNOPF_ZOOM);
    waehle(eintrag_nr, befehl);
}

void HAUPTFENSTER::on_taste_anzeige(int32_t eintrag_nr) {
    SPIEL_DATEN& d = *spiel_daten;
    // The order must match the cases below and the rows of the display sub-menu, since eintrag_nr
    // indexes all three. Pointers are kept so that the mark is read after the toggle and shows the
    // new value.
    int32_t* schalter[6] = {&d.Gitternetz, &d.Baeume, &d.Stadtgebaeude, &d.Stadtname, &d.Gebaeudenamen, &d.Produktion};
    switch (eintrag_nr) {
        case 0: spiel_feld->schalte_gitternetz(); break;
        case 1: spiel_feld->schalte_baeume(); break;
        case 2: spiel_feld->schalte_stadtgebaeude(); break;
        case 3: spiel_feld->schalte_stadtname(); break;
        case 4: spiel_feld->schalte_gebaeudenamen(); break;
        default: spiel_feld->schalte_produktion(); break;
    }
    // eintrag_markiert belongs to whichever sub-menu is open, so the marks are written only while
    // the display menu is the current tool. Otherwise the switch changes without touching the
    // panel.
    if (spiel_feld->werkzeug == WERKZEUG_MENUE_ANZEIGE) {
        haupt_dialog->eintrag_markiert[eintrag_nr] = *schalter[eintrag_nr];
        haupt_dialog->zeichne_untermenue();
    }
}

void HAUPTFENSTER::on_taste_zeiger() {
    if (!im_editor() && !uebersicht() && !pausiert()) druecke(KNOPF_ZEIGER);
}

void HAUPTFENSTER::on_taste_bilanz() {
    // Unlike the pointer, building and path keys, this one also works in the far view and during a
    // pause.
    if (!im_editor()) druecke(KNOPF_BILANZ);
}

void HAUPTFENSTER::on_taste_suchen() {
    if (im_editor()) return;
    druecke(KNOPF_ZOOM);
    // Row 4 follows the four zoom rows 0 to 3 of the same sub-menu.
    waehle(4, BEFEHL_SUCHEN);
}

void HAUPTFENSTER::on_taste_gebaeude() {
    if (!im_editor() && !uebersicht() && !pausiert()) druecke(KNOPF_GEBAEUDE);
}

void HAUPTFENSTER::on_taste_heben_senken() {
    if (uebersicht() || pausiert()) return;
    // Raising/lowering and demolishing share one button, and letztes_werkzeug tells them apart: 0
    // here, 1 in on_taste_abreissen(). It must be set before druecke(), whose command is handled
    // before the call returns.
    spiel_daten->letztes_werkzeug = 0;
    druecke(im_editor() ? KNOPF_E_ABRISS : KNOPF_ABRISS);
}

void HAUPTFENSTER::on_taste_abreissen() {
    if (uebersicht() || pausiert()) return;
    spiel_daten->letztes_werkzeug = 1;
    druecke(im_editor() ? KNOPF_E_ABRISS : KNOPF_ABRISS);
}

void HAUPTFENSTER::on_taste_info() {
    if (!uebersicht()) druecke(im_editor() ? KNOPF_E_INFO : KNOPF_INFO);
}

void HAUPTFENSTER::on_taste_laden() {
    druecke(KNOPF_DATEI);
    waehle(0, BEFEHL_LADEN);
}

void HAUPTFENSTER::on_taste_speichern() {
    druecke(KNOPF_DATEI);
    // waehle() sets marks but clears none, so the load strip is unmarked first and only the save
    // strip stays lit.
    haupt_dialog->eintrag_markiert[0] = 0;
    waehle(1, BEFEHL_SPEICHERN);
}

void HAUPTFENSTER::on_taste_neues_gebaeude() {
    if (im_editor() || uebersicht() || pausiert()) return;
    druecke(KNOPF_GEBAEUDE);
    // A negative selection means that no building type is chosen; the key then just opens the
    // building menu.
    if (spiel_daten->gebaeude_auswahl >= 0) waehle(0, BEFEHL_NEUES_GEBAEUDE);
}

void HAUPTFENSTER::on_taste_optionen() { druecke(KNOPF_OPTIONEN); }

void HAUPTFENSTER::on_taste_pause() {
    if (im_editor()) return;
    druecke(KNOPF_SPIEL);
    // The strip shows the state the command is about to give.
    const int32_t eintrag_nr = spiel_daten->spielmodus == MODUS_MISSION ? 4 : 2;
    // The mark is worked out before the command is sent, because the command changes pausiert:
    // from 0 the strip becomes 1. waehle() would not do, as it can only set the mark and never
    // clear it.
    haupt_dialog->eintrag_markiert[eintrag_nr] = spiel_daten->pausiert == 0 ? 1 : 0;
    haupt_dialog->zeichne_untermenue();
    haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_PAUSE, 0);
}

// Goes straight to the panel without pressing a button, and is not limited by mode, zoom or pause.
void HAUPTFENSTER::on_taste_mission_gescheitert() { haupt_dialog->SendMessage(WM_MISSION_GESCHEITERT_AUF, 0, 0); }

void HAUPTFENSTER::on_taste_beenden() {
    // In the editor the button alone is enough; in a game it only opens the sub-menu whose row 0
    // ends the game.
    if (im_editor()) {
        druecke(KNOPF_E_BEENDEN);
        return;
    }
    druecke(KNOPF_SPIEL);
    waehle(0, BEFEHL_BEENDEN);
}

void HAUPTFENSTER::on_taste_wege() {
    if (!im_editor() && !uebersicht() && !pausiert()) druecke(KNOPF_WEGE);
}

// Only the truck terminal and the rail terminal turn.
// The outline at the pointer turns with the key, as the building will
// stand, however shortly before the pointer moved.
void HAUPTFENSTER::on_taste_drehen() {
    SPIEL_DATEN& d = *spiel_daten;
    const bool dreht = dreht_sich(d.gebaeude_auswahl);
    // The orientation runs 0, 1, 2, 3 and back to 0, as (3 + 1) % 4 is 0. A type that does not
    // turn is put back to 0, so a value left from another type cannot stay.
    d.ausrichtung = dreht ? (d.ausrichtung + 1) % 4 : 0;
    spiel_feld->waehle_neu();
}

void HAUPTFENSTER::on_taste_richtung(int32_t richtung) {
    SPIEL_DATEN& d = *spiel_daten;
    const bool dreht = dreht_sich(d.gebaeude_auswahl);
    // The arrow keys set the orientation directly: up 0, right 1, down 2, left 3, the same numbers
    // on_taste_drehen() steps through.
    d.ausrichtung = dreht ? richtung : 0;
    spiel_feld->waehle_neu();
}

// The map cell at the middle of the view.
void HAUPTFENSTER::on_lesezeichen_setzen(int32_t nummer) {
    if (uebersicht() || im_editor()) return;
    const int32_t mitte = spiel_feld->mitte_versatz;
    LESEZEICHEN& l = spiel_daten->lesezeichen[nummer];
    // The turned view origin is converted to map axes and moved to the middle. With mitte 10, u
    // 5.6 and v 3.2, x is 10 + trunc(8.8) = 18 and y is 10 + trunc(-2.4) = 8; rounding down
    // instead would give 7 for y.
    l.x = mitte + static_cast<int32_t>(std::trunc(spiel_feld->ursprung_u + spiel_feld->ursprung_v));
    l.y = mitte + static_cast<int32_t>(std::trunc(spiel_feld->ursprung_v - spiel_feld->ursprung_u));
}

void HAUPTFENSTER::on_lesezeichen(int32_t nummer) {
    const LESEZEICHEN l = spiel_daten->lesezeichen[nummer];
    // A coordinate of -1 marks a slot that was never set, so its key does nothing.
    if (l.x == -1 || l.y == -1 || im_editor()) return;
    // A jump out of the far view goes to zoom 1. The panel gets the matching command only while
    // the zoom tool is open, since only then does it show the zoom strips.
    if (spiel_feld->zoom == 16) {
        spiel_feld->zoom = 1;
        if (spiel_feld->werkzeug == WERKZEUG_ZOOM) {
            haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_ZOOM_1, 0);
            haupt_dialog->aktualisiere_anzeige();
        }
    }
    // Back to the origin whose middle cell the store took, by the same middle
    // offset: a fixed one put the view two or three cells off on every screen.
    spiel_feld->setze_ursprung_auf(l.x, l.y);
    zeichne_ansicht_neu();
}

void HAUPTFENSTER::on_taste_panel_seite() {
    SPIEL_DATEN& d = *spiel_daten;
    d.panel_links = d.panel_links ? 0 : 1;
    const int32_t w = d.bildschirm_breite, h = d.bildschirm_hoehe, l = d.bildschirm_links, o = d.bildschirm_oben;
    const bool links = d.panel_links != 0;
    constexpr UINT FEST = SWP_NOSIZE | SWP_NOZORDER;
    // Moves a window without resizing or restacking it, which is why the zero size is harmless.
    // Windows that do not exist are passed over.
    auto setze = [](CWnd* f, int32_t x, int32_t y) {
        if (f != nullptr && f->GetSafeHwnd() != nullptr) f->SetWindowPos(nullptr, x, y, 0, 0, FEST);
    };
    // With a screen 1024 wide and a buffer of 860, the view starts at 1024 - 860 - 2 = 162 when
    // the panel is left, and the panel starts at 862 when it is right.
    setze(spiel_feld, links ? w - d.puffer_breite - 2 : 0, 0);
    setze(haupt_dialog, links ? 0 : d.puffer_breite + 2, 0);
    // The frame pieces are 20 thick and lie over the view's edge, so 182 is the panel's 162 plus
    // one corner. They add the screen origin l and o, which the view and the panel do not.
    setze(spiel_feld->rand_oben.get(), l + (links ? 182 : 20), o);
    setze(spiel_feld->rand_unten.get(), l + (links ? 182 : 20), h + o - 20);
    setze(spiel_feld->rand_links.get(), l + (links ? 162 : 0), o + 20);
    setze(spiel_feld->rand_rechts.get(), l + w - (links ? 20 : 182), o + 20);
    setze(spiel_feld->ecke_oben_links.get(), l + (links ? 162 : 0), o);
    setze(spiel_feld->ecke_oben_rechts.get(), l + w - (links ? 20 : 182), o);
    setze(spiel_feld->ecke_unten_links.get(), l + (links ? 162 : 0), h + o - 20);
    setze(spiel_feld->ecke_unten_rechts.get(), l + w - (links ? 20 : 182), h + o - 20);
}

void HAUPTFENSTER::on_animationen() {
    SPIEL_DATEN& d = *spiel_daten;
    d.Animationen = d.Animationen ? 0 : 1;
    if (d.Animationen) {
        bool neu_geladen[GEBAEUDE_TYP_PLAETZE] = {};
        // Walks the buildings that stand on the map, so only sheets of types in use are loaded. A
        // missing table ends the loop at once, and empty slots are skipped.
        for (int32_t i = 0; gebaeude_tabelle != nullptr && i < GEBAEUDE_EINTRAEGE; ++i) {
            const GEBAEUDE* g = gebaeude_tabelle->eintraege[i].get();
            const ANIMIERT* a = g != nullptr ? animation_von(g->typ) : nullptr;
            if (a == nullptr) continue;
            PUFFER_BILD& blatt = d.animationen_blatt[a->art];
            // Loaded by the first building of its kind and kept for the next ones; type 11 reads
            // ani_3.rwm into slot 2.
            if (!blatt.geladen()) blatt.lade(d.pfad(PFAD_BILDER) + "\\ani_" + std::to_string(a->blatt) + ".rwm");
            spiel_feld->erzeuge_animation(g->x, g->y, a->art);
            // One reload per type, however many buildings share it.
            if (!neu_geladen[g->typ]) lade_gebaeudebild(g->typ, true);
            neu_geladen[g->typ] = true;
        }
    } else {
        for (PUFFER_BILD& blatt : d.animationen_blatt)
            if (blatt.geladen()) blatt.gib_frei();
        spiel_feld->loesche_animationen();
        // Goes through all animated types instead of the buildings, because a sheet may still be
        // the animated variant after its last building is gone. Types whose sheet is not loaded
        // are skipped inside.
        for (const ANIMIERT& a : ANIMIERTE_TYPEN) lade_gebaeudebild(a.typ, false);
    }
    // The building sheets have changed under cells already drawn, so the whole map is marked
    // before the view is updated.
    landschaft->setze_alle_feldchange();
    d.gelaende_geaendert = 1;
    d.objekte_geaendert = 1;
    spiel_feld->aktualisiere_ansicht();
    if (sound_system != nullptr) sound_system->setze_musik_fort();
}
