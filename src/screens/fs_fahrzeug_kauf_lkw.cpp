// The truck purchase screen.
#include "screens/fs_fahrzeug_kauf_lkw.h"

#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "buildings/gebaeude.h"
#include "gfx/listbox.h"
#include "platform/zufall.h"
#include "screens/fs_fahrplan_neu.h"
#include "screens/kauf_regeln.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw.h"

#include <cstdio>

// Sells trucks, either as a new vehicle at the clicked terminal or as a new model for the
// timetable's truck. The rows 0 to 3 stand for the models 0, 3, 6 and 9, so price, information and
// purchase all use 3 * zeile. bild_variante changes only the picture, never what is bought.
// erzeuge restores the row and draws a variant before the shared base builds the window.
FS_FAHRZEUG_KAUF_LKW::FS_FAHRZEUG_KAUF_LKW()
    : FAHRZEUG_KAUF_BILDSCHIRM({WM_FAHRZEUG_KAUF_LKW_LISTE, 142, "lkwk", WM_FAHRZEUG_KAUF_LKW_ZU}) {}

FAHRZEUG* erzeuge_lkw(int32_t x, int32_t y, int32_t modell) { return new LKW(x, y, "", modell, 1); }

void FS_FAHRZEUG_KAUF_LKW::erzeuge(DWORD, const RECT&, CWnd* eltern, int32_t) {
    const int32_t gemerkt = spiel_daten->kauf_auswahl[0];
    // The slot holds a model number, not a row: a remembered 6 gives row 2.
    zeile = gemerkt >= 0 && gemerkt <= 9 ? gemerkt / 3 : 0;
    // A remembered model that is not offered (a game of another time) falls back to the first row.
    int32_t modelle[8];
    if (zeile >= angebot(modelle)) zeile = 0;
    bild_variante = static_cast<int32_t>(anzeige_rand() % 3);
    erzeuge_gemeinsam(eltern);
}

int32_t FS_FAHRZEUG_KAUF_LKW::angebot(int32_t* modelle) const {
    const SPIEL_DATEN& d = *spiel_daten;
    int32_t n = 0;
    // Model 0 is offered without a look at its date, so the list is never empty and row 0 is
    // always valid.
    modelle[n++] = 0;
    for (int32_t m : {3, 6, 9})
        if (ist_angeboten(d.fahrzeug_typen[m].einfuehrung, d.jahr, d.monat)) modelle[n++] = m;
    return n;
}

// Row 1 with variant 2 shows model 5; row 3 has the single picture 9.
int32_t FS_FAHRZEUG_KAUF_LKW::bild_modell() const { return zeile >= 3 ? 9 : 3 * zeile + bild_variante; }

void FS_FAHRZEUG_KAUF_LKW::zeige_info() {
    const FAHRZEUG_TYP& t = spiel_daten->fahrzeug_typen[3 * zeile];
    char tempo[100];
    std::snprintf(tempo, sizeof tempo, "Geschwindigkeit: %d/%d km/h", km_h(t.tempo[1]), km_h(t.tempo[3]));
    zeige_info_zeilen(t, nullptr, tempo);
}

bool FS_FAHRZEUG_KAUF_LKW::waehle_zeile(int32_t neue_zeile) {
    // Returning false for the same row keeps the present body variant from being drawn anew.
    if (neue_zeile == zeile) return false;
    zeile = neue_zeile;
    // Each new choice of a row may show another body of the model.
    bild_variante = static_cast<int32_t>(anzeige_rand() % 3);
    return true;
}

void FS_FAHRZEUG_KAUF_LKW::on_fahrzeug_ok() {
    SPIEL_DATEN& d = *spiel_daten;
    const int32_t m = 3 * zeile;
    const int32_t preis = d.fahrzeug_typen[m].preis;
    if (!spieler_kann_zahlen(preis)) return;
    if (!modellwechsel) {
        GEBAEUDE* b = gebaeude_am_cursor();
        // Without the terminal there is no bay to put the truck on.
        if (b == nullptr) return;
        // Remembered only when a new truck is bought, not on a change of model.
        d.kauf_auswahl[0] = m;
        erzeuge_lkw(b->x, b->y, m);
        buche_kauf(preis);
    } else {
        FAHRZEUG* v = wechsle_modell_des_fahrplans(preis);
        if (v == nullptr) return;
        v->tempo_modell = m;
        // This must look at the old model, before it is overwritten below, since m is always a
        // multiple of 3. An old model 5 leaves remainder 2 and loses its cargo, an old model 3
        // keeps it.
        if (v->modell % 3 != 0) {
            // Another body carries other goods: the cargo of the stops goes.
            for (auto& zeile_plan : fs_fahrplan_neu->ladeplan) zeile_plan[0] = 255;
            fs_fahrplan_neu->zeichne_haltepunkte();
            fs_fahrplan_neu->markiere_ladungsfeld();
        }
        v->modell = m;
        // Called after the model is set, so that a menu based on the vehicle finds the new one.
        fs_fahrplan_neu->fuelle_ladungsmenue();
    }
    schliesse_kauf(0);
}

void FS_FAHRZEUG_KAUF_LKW::OnChar(UINT zeichen, UINT wiederholung, UINT flags) {
    // Enter is passed on only under the same price condition that OK applies.
    if (zeichen != 13 || !spieler_kann_zahlen(spiel_daten->fahrzeug_typen[3 * zeile].preis)) return;
    FS_BILDSCHIRM::OnChar(zeichen, wiederholung, flags);
}
