// The locomotive purchase screen.
#include "screens/fs_fahrzeug_kauf.h"

#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "buildings/gebaeude.h"
#include "gfx/listbox.h"
#include "landscape/bau_regeln.h"
#include "mapview/spiel_feld.h"
#include "screens/fs_fahrplan_neu.h"
#include "screens/kauf_regeln.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/zug.h"

#include <cstdio>

// Sells locomotives of one rail kind, either as a new train on the clicked platform or as a new
// engine for the timetable's train. erzeuge sets the rail kind and the starting row before the
// shared base builds the window; the list, the information lines and the purchase then all work
// from `position`. That value is both the list row and the offset from the kind's first model, so
// the two agree only while the offered models stand without a gap at the start of the range.
FS_FAHRZEUG_KAUF::FS_FAHRZEUG_KAUF()
    : FAHRZEUG_KAUF_BILDSCHIRM({WM_FAHRZEUG_KAUF_LISTE, 153, "lokk", WM_FAHRZEUG_KAUF_ZU}) {}

FAHRZEUG* erzeuge_zug(int32_t x, int32_t y, int32_t modell, int32_t schienenart) {
    // on_fahrzeug_ok relies on this null to undo its release of the platform cell.
    if (!auf_karte(x, y) || !ist_schienenart(schienenart)) return nullptr;
    return new ZUG(x, y, "Zug", modell, schienenart, 1);
}

void FS_FAHRZEUG_KAUF::erzeuge(DWORD, const RECT&, CWnd* eltern, int32_t schienenart) {
    if (!ist_schienenart(schienenart)) schienenart = WEGTYP_SCHIENE;
    schienen_index = schienenart - 2;
    const SPIEL_DATEN& d = *spiel_daten;
    // Kinds 4 and 5 have their own memory slot; kind 6 has none and starts at row 0. Slot 0
    // belongs to the truck screen.
    position = schienenart == 4 ? d.kauf_auswahl[1] : schienenart == 5 ? d.kauf_auswahl[2] : 0;
    // A remembered position outside the kind's range starts at its first model.
    if (position < 0 || position >= modelle_der_art()) position = 0;
    erzeuge_gemeinsam(eltern);
}

// The tables start at rail kind 4: kind 4 has schienen_index 2 and reads entry 0, kind 6 reads
// entry 2.
int32_t FS_FAHRZEUG_KAUF::erstes_modell() const { return LOK_ERSTES_MODELL[schienen_index - 2]; }
int32_t FS_FAHRZEUG_KAUF::modelle_der_art() const { return LOK_MODELLE[schienen_index - 2]; }

int32_t FS_FAHRZEUG_KAUF::angebot(int32_t* modelle) const {
    const SPIEL_DATEN& d = *spiel_daten;
    int32_t n = 0;
    // kann_kaufen passes room for 8 models, so no rail kind may have more than that.
    for (int32_t m = erstes_modell(); m < erstes_modell() + modelle_der_art(); ++m)
        if (ist_angeboten(d.fahrzeug_typen[m].einfuehrung, d.jahr, d.monat)) modelle[n++] = m;
    return n;
}

bool FS_FAHRZEUG_KAUF::kann_kaufen() const {
    int32_t modelle[8];
    // With no model on offer the list is empty and there is nothing to buy.
    if (position >= angebot(modelle)) return false;
    return spieler_kann_zahlen(spiel_daten->fahrzeug_typen[gewaehltes_modell()].preis);
}

void FS_FAHRZEUG_KAUF::zeige_info() {
    const FAHRZEUG_TYP& t = spiel_daten->fahrzeug_typen[gewaehltes_modell()];
    char tempo[100];
    std::snprintf(tempo, sizeof tempo, "Geschwindigkeit:%d/%d km/h", t.tempo[0] * 40, km_h(t.tempo[1]));
    zeige_info_zeilen(t, t.name, tempo);
}

bool FS_FAHRZEUG_KAUF::waehle_zeile(int32_t zeile) {
    position = zeile;
    return true;
}

void FS_FAHRZEUG_KAUF::merke_position() {
    SPIEL_DATEN& d = *spiel_daten;
    if (schienen_index == 2) d.kauf_auswahl[1] = position;
    if (schienen_index == 3) d.kauf_auswahl[2] = position;
}

void FS_FAHRZEUG_KAUF::on_fahrzeug_ok() {
    // Remembered even when nothing is bought.
    merke_position();
    if (!kann_kaufen()) return;
    SPIEL_DATEN& d = *spiel_daten;
    const int32_t m = gewaehltes_modell();
    const int32_t preis = d.fahrzeug_typen[m].preis;
    if (!modellwechsel) {
        GEBAEUDE* b = gebaeude_am_cursor();
        if (b == nullptr) return;
        const int32_t cx = spiel_feld->feld_x, cy = spiel_feld->feld_y;
        // The cell is released before the train is placed on it. If no train comes about, belege
        // takes it again and the screen stays open with nothing booked.
        b->gib_frei(static_cast<uint8_t>(cx), static_cast<uint8_t>(cy));
        const int32_t art = bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(b->x, b->y) : 6;
        // One coordinate comes from the clicked cell, the other from the building. With the
        // building at (10, 20) and a click on (12, 21), types 7 and 9 start the train at (12, 20),
        // the others at (10, 21).
        const int32_t sx = art == 7 || art == 9 ? cx : b->x;
        const int32_t sy = art == 7 || art == 9 ? b->y : cy;
        if (erzeuge_zug(sx, sy, m, schienen_index + 2) == nullptr) {
            b->belege(static_cast<uint8_t>(cx), static_cast<uint8_t>(cy));
            return;
        }
        buche_kauf(preis);
    } else {
        // The price is handed over here, and a null result leaves model and window unchanged.
        FAHRZEUG* v = wechsle_modell_des_fahrplans(preis);
        if (v == nullptr) return;
        v->modell = m;
        v->tempo_modell = d.fahrzeug_typen[m].tempo[0];
    }
    schliesse_kauf(0);
}

void FS_FAHRZEUG_KAUF::OnChar(UINT zeichen, UINT wiederholung, UINT flags) {
    if (zeichen != 13) return;
    // As with OK, the row is remembered even if the purchase is then refused.
    merke_position();
    if (!kann_kaufen()) return;
    FS_BILDSCHIRM::OnChar(zeichen, wiederholung, flags);
}
