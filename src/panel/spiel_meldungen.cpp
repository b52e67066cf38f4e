// The screens' receiver of the world's reports.
#include "panel/spiel_meldungen.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/rohstoff_fenster.h"
#include "levels/fs_leere_bildschirme.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "platform/globaler_besitz.h"
#include "vehicles/fahrzeug.h"

namespace {
// The panel as a window that can take a message now.
HAUPTDIALOG* offenes_panel() {
    // The panel object can exist without a window, so both are checked before a message is sent to
    // it.
    return haupt_dialog != nullptr && haupt_dialog->GetSafeHwnd() != nullptr ? haupt_dialog : nullptr;
}
bool info_werkzeug_an() { return spiel_feld != nullptr && spiel_feld->werkzeug == WERKZEUG_INFO; }
}  // namespace

// Defined here rather than in the header, where HAUPTDIALOG is only declared: the unique_ptr needs
// the full type to be able to delete the panel.
SPIEL_MELDUNGEN::SPIEL_MELDUNGEN() = default;

// The map view that asked for the panel gives it back before it goes.
SPIEL_MELDUNGEN::~SPIEL_MELDUNGEN() { gib_global_frei(eigenes_panel_, haupt_dialog); }

void SPIEL_MELDUNGEN::objekt_weg(const void* objekt) {
    if (haupt_dialog != nullptr) haupt_dialog->vergiss_objekt(objekt);
}

void SPIEL_MELDUNGEN::gebaeude_geaendert(const GEBAEUDE& g, int32_t seite) {
    if (haupt_dialog == nullptr) return;
    ROHSTOFF_FENSTER* fenster = haupt_dialog->rohstoff_fenster.get();
    // This window is independent of the info page and is redrawn whichever tool is chosen.
    if (fenster != nullptr && fenster->zeigt(g)) fenster->zeichne_werte();
    // The info page refreshes only while it shows this very building on its page.
    const GEBAEUDE* gezeigt = haupt_dialog->info_gebaeude;
    // The building is recognised by its cell, x and y, not by its address. A change that concerns
    // another page than the one in info_anzeige sends nothing.
    if (info_werkzeug_an() && spiel_daten != nullptr && spiel_daten->info_anzeige == seite && gezeigt != nullptr &&
        gezeigt->x == g.x && gezeigt->y == g.y && offenes_panel() != nullptr)
        haupt_dialog->SendMessage(WM_INFO_AKTUALISIEREN, 0, 0);
}

void SPIEL_MELDUNGEN::info_geaendert() {
    // Unlike gebaeude_geaendert this asks for neither building nor page: any info page is
    // refreshed while the info tool is on.
    if (info_werkzeug_an() && offenes_panel() != nullptr) haupt_dialog->SendMessage(WM_INFO_AKTUALISIEREN, 0, 0);
}

void SPIEL_MELDUNGEN::ansicht_aktualisieren() {
    if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
}

void SPIEL_MELDUNGEN::neuaufbau_erledigt() {
    if (spiel_feld != nullptr) spiel_feld->neuaufbau = 0;
}

void SPIEL_MELDUNGEN::animation_an(int32_t x, int32_t y, int32_t art) {
    if (spiel_feld != nullptr) spiel_feld->erzeuge_animation(x, y, art);
}

void SPIEL_MELDUNGEN::animation_aus(int32_t x, int32_t y) {
    if (spiel_feld != nullptr) spiel_feld->loesche_animation(x, y);
}

void SPIEL_MELDUNGEN::einblendungen_loeschen() {
    if (spiel_feld != nullptr) spiel_feld->loesche_einblendungen();
}

// Only a flag is set, so the request is kept even when there is no map view.
void SPIEL_MELDUNGEN::maus_nachholen() { maus_wartet = 1; }

void SPIEL_MELDUNGEN::wartezeiger(bool an) {
    if (spiel_feld == nullptr) return;
    // The cursor is stored in the map view as well as set at once, because SetCursor alone lasts
    // only until the next mouse move sets the cursor anew. System cursors loaded this way are
    // shared and need no freeing.
    spiel_feld->mauszeiger = LoadCursor(nullptr, an ? IDC_WAIT : IDC_ARROW);
    SetCursor(spiel_feld->mauszeiger);
}

// Without a map view the answer is -1, while zoom() falls back to 1.
int32_t SPIEL_MELDUNGEN::werkzeug() const { return spiel_feld != nullptr ? spiel_feld->werkzeug : -1; }

int32_t SPIEL_MELDUNGEN::zoom() const { return spiel_feld != nullptr ? spiel_feld->zoom : 1; }

int32_t SPIEL_MELDUNGEN::balance(int32_t x, int32_t y) const {
    return spiel_feld != nullptr ? spiel_feld->berechne_balance(x, y) : 0;
}

int32_t SPIEL_MELDUNGEN::ist_sichtbar(int32_t x, int32_t y, int32_t rotation) const {
    return spiel_feld != nullptr ? spiel_feld->ist_sichtbar(x, y, rotation) : 0;
}

bool SPIEL_MELDUNGEN::feld_unter_maus(int32_t& x, int32_t& y) const {
    // On false, x and y keep what the caller had in them.
    if (spiel_feld == nullptr) return false;
    x = spiel_feld->feld_x;
    y = spiel_feld->feld_y;
    return true;
}

bool SPIEL_MELDUNGEN::kartenrechteck(RECT& r) const {
    if (spiel_feld == nullptr || spiel_feld->GetSafeHwnd() == nullptr) return false;
    // The rectangle is in screen coordinates; without a window `r` stays untouched.
    spiel_feld->GetWindowRect(&r);
    return true;
}

CWnd* SPIEL_MELDUNGEN::panel_erzeugen() {
    // A panel that is there already (a test's own) stays the panel.
    if (haupt_dialog != nullptr) return nullptr;
    // The object is owned by eigenes_panel_ and reached through haupt_dialog. When a panel existed
    // before, the caller got null above, and panel_loeschen with that null does nothing.
    besitze_global(eigenes_panel_, haupt_dialog, std::make_unique<HAUPTDIALOG>());
    return haupt_dialog;
}

void SPIEL_MELDUNGEN::panel_loeschen(CWnd* panel) {
    // Only the panel that was made here; one a test put in its place stays.
    if (panel == nullptr || panel != eigenes_panel_.get()) return;
    gib_global_frei(eigenes_panel_, haupt_dialog);
}

void SPIEL_MELDUNGEN::baustatus(int32_t status, bool zeichnen) {
    if (haupt_dialog == nullptr) return;
    // The status is stored in either case; `zeichnen` decides only about drawing it now.
    haupt_dialog->baustatus = status;
    if (zeichnen) haupt_dialog->zeichne_baufehler();
}

void SPIEL_MELDUNGEN::zeige(PANEL_ANZEIGE was) {
    if (haupt_dialog == nullptr) return;
    HAUPTDIALOG& h = *haupt_dialog;
    // There is no default, so a value not listed here draws nothing.
    switch (was) {
        case PANEL_ANZEIGE::ALLE: h.aktualisiere_anzeige(); break;
        case PANEL_ANZEIGE::GELAENDEKOSTEN: h.zeichne_gelaendekosten(); break;
        case PANEL_ANZEIGE::ABRISSKOSTEN: h.zeichne_abrisskosten(); break;
        case PANEL_ANZEIGE::WEGBAUKOSTEN: h.zeichne_wegbaukosten(); break;
        case PANEL_ANZEIGE::NEUBAU: h.zeichne_info_neubau(); break;
        case PANEL_ANZEIGE::NEUBAU_LADEN: h.zeichne_info_neubau_laden(); break;
    }
}

void SPIEL_MELDUNGEN::untermenuepunkt_aus(int32_t punkt) {
    if (haupt_dialog == nullptr) return;
    HAUPTDIALOG& h = *haupt_dialog;
    // A negative number counts from the end: with 5 items, -1 means item 4. -6 gives -1, which the
    // range check below leaves out, though the submenu is still drawn.
    const int32_t p = punkt >= 0 ? punkt : h.punkt_anzahl + punkt;
    if (p >= 0 && p < UNTERMENUE_STREIFEN) h.punkt_an[p] = 0;
    h.zeichne_untermenue();
}

void SPIEL_MELDUNGEN::info_fahrzeug(FAHRZEUG* f) {
    if (haupt_dialog == nullptr) return;
    // The vehicle shown before is shown no more.
    if (haupt_dialog->info_fahrzeug != nullptr) haupt_dialog->info_fahrzeug->angezeigt = 0;
    // `f` may be null, which leaves no vehicle shown. The new vehicle's own `angezeigt` is not set
    // here. The old pointer was written through above, so it must still name a living vehicle when
    // this is called.
    haupt_dialog->info_fahrzeug = f;
}

// info_feld, info_gebaeude and info_fahrzeug only store what is to be shown; info_zeigen sends the
// message that updates the page, so it comes after them.
void SPIEL_MELDUNGEN::info_feld(int32_t x, int32_t y) {
    if (haupt_dialog == nullptr) return;
    haupt_dialog->info_x = x;
    haupt_dialog->info_y = y;
}

void SPIEL_MELDUNGEN::info_gebaeude(GEBAEUDE* g) {
    if (haupt_dialog != nullptr) haupt_dialog->info_gebaeude = g;
}

void SPIEL_MELDUNGEN::info_zeigen() {
    // Sent whichever tool is chosen, unlike info_geaendert.
    if (haupt_dialog != nullptr) haupt_dialog->SendMessage(WM_INFO_AKTUALISIEREN, 0, 0);
}

void SPIEL_MELDUNGEN::rohstoff_fenster_auf() {
    // Sent, not posted: the panel has handled the message by the time this returns. The same holds
    // for closing.
    if (haupt_dialog != nullptr) haupt_dialog->SendMessage(WM_ROHSTOFF_AUF, 0, 0);
}

void SPIEL_MELDUNGEN::rohstoff_fenster_zu() {
    if (haupt_dialog != nullptr) haupt_dialog->SendMessage(WM_ROHSTOFF_ZU, 0, 0);
}

const uint8_t* SPIEL_MELDUNGEN::uebersicht_legende() const {
    // This points into the panel, as the answer of produktsymbole does, so neither may be kept
    // beyond the panel's life.
    return haupt_dialog != nullptr ? haupt_dialog->uebersicht_legende : nullptr;
}

const PUFFER_BILD* SPIEL_MELDUNGEN::produktsymbole() const {
    return haupt_dialog != nullptr ? &haupt_dialog->info_bild : nullptr;
}

// Neither map view nor panel is asked: generation counts as running exactly while gen_fortschritt
// is set.
bool SPIEL_MELDUNGEN::generierung_laeuft() const { return gen_fortschritt != nullptr; }
