// The common work of the vehicle purchase screens.
#include "screens/fahrzeug_kauf_bildschirm.h"

#include "app/fahrzeug_typ.h"
#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "gfx/listbox.h"
#include "app/feld.h"
#include "screens/fs_fahrplan_neu.h"
#include "vehicles/fahrzeug.h"
#include "mapview/spiel_feld.h"
#include "platform/gdi.h"
#include "screens/kauf_regeln.h"

#include <cstdio>
#include <string>

// Runs what the vehicle purchase screens have in common: it loads the pictures, holds the bay
// under the map cursor, lists the models on offer, books the price and closes the screen. The
// derived class supplies the offer, the chosen row and the picture's model; the lists are filled
// from those answers. Holding and freeing the bay both look the building up again from
// spiel_feld's cursor cell, so that cell must not change while the screen is open. With
// modellwechsel set no bay is touched, and the price is booked on the timetable's vehicle instead.
GEBAEUDE* FAHRZEUG_KAUF_BILDSCHIRM::gebaeude_am_cursor() {
    if (spiel_feld == nullptr || spiel_daten == nullptr || gebaeude_tabelle == nullptr) return nullptr;
    const FELD* z = feld_bei(spiel_daten->karte, spiel_feld->feld_x, spiel_feld->feld_y);
    if (z == nullptr || !z->lies(feld_bits::gebaeude)) return nullptr;
    return gebaeude_tabelle->hole(static_cast<int32_t>(z->geb_num()));
}

// All bookings go to player 0. Affordability is not tested here, so the caller has to settle that
// first.
void FAHRZEUG_KAUF_BILDSCHIRM::buche_kauf(int32_t preis) {
    buche_kosten(0, statistik_daten.fahrzeugkauf_kosten, preis);
    buche_firmenwert(0, preis);
    zaehle_fahrzeug(0);
}

FAHRZEUG* FAHRZEUG_KAUF_BILDSCHIRM::wechsle_modell_des_fahrplans(int32_t preis) const {
    FAHRZEUG* v = modellwechsel && fs_fahrplan_neu != nullptr ? fs_fahrplan_neu->fahrzeug : nullptr;
    if (v == nullptr) return nullptr;
    // A model number outside the type table is read as model 0, which keeps the price lookup below
    // within bounds.
    const int32_t alt = v->modell >= 0 && v->modell < FAHRZEUG_TYP_PLAETZE ? v->modell : 0;
    buche_kosten(0, statistik_daten.fahrzeugkauf_kosten, preis);
    // For a change from a model of 50000 to one of 80000, the costs rise by 80000 but the assets
    // only by 30000; a cheaper model lowers the assets. The vehicle's model itself is left for the
    // caller to set.
    buche_firmenwert(0, preis - spiel_daten->fahrzeug_typen[alt].preis);
    return v;
}

// Pictures and offset must be ready before the window, because OnCreate runs during its creation
// and places the buttons and lists with them. The bay is taken beforehand and given back if no
// window comes about.
void FAHRZEUG_KAUF_BILDSCHIRM::erzeuge_gemeinsam(CWnd* eltern) {
    lade_bilder(spiel_daten->pfad(PFAD_DATEN), art_.bild_name);
    zeige_bild();
    setze_versatz();
    reserviere_bucht();
    if (!erzeuge_fenster_mit_muster(eltern)) gib_bucht_frei();
}

void FAHRZEUG_KAUF_BILDSCHIRM::reserviere_bucht() {
    if (modellwechsel) return;
    if (GEBAEUDE* b = gebaeude_am_cursor())
        b->belege(static_cast<uint8_t>(spiel_feld->feld_x), static_cast<uint8_t>(spiel_feld->feld_y));
}

void FAHRZEUG_KAUF_BILDSCHIRM::gib_bucht_frei() {
    if (modellwechsel) return;
    if (GEBAEUDE* b = gebaeude_am_cursor())
        b->gib_frei(static_cast<uint8_t>(spiel_feld->feld_x), static_cast<uint8_t>(spiel_feld->feld_y));
}

int FAHRZEUG_KAUF_BILDSCHIRM::OnCreate(CREATESTRUCT* cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    ok_knopf = mache_knopf(ID_FAHRZEUG_OK, 148, 374, 108, 40, 0, 0, 0, 40, [this] { on_fahrzeug_ok(); });
    mache_knopf(ID_FAHRZEUG_ABBRUCH, 148, 424, 108, 40, 108, 0, 108, 40, [this] { on_fahrzeug_abbruch(); });
    // This list can be selected from and reports picks through its message; the information list
    // below has neither.
    modell_liste = mache_liste(400, 74, 204, art_.listen_hoehe, 1, art_.listen_meldung, [this] { on_modell_liste(); });
    info_liste = mache_liste(392, 288, 212, 170, 0, 0);
    // Both lists must exist by now: filling them is skipped without a word while their pointers
    // are null.
    fuelle_modellliste();
    zeige_info();
    return 0;
}

void FAHRZEUG_KAUF_BILDSCHIRM::fuelle_modellliste() {
    if (modell_liste == nullptr) return;
    const SPIEL_DATEN& d = *spiel_daten;
    LISTBOX& l = *modell_liste;
    l.loesche_alle();
    // angebot() gets no size, so an implementation may write at most eight models.
    int32_t modelle[8];
    const int32_t n = angebot(modelle);
    for (int32_t i = 0; i < n; ++i) {
        const FAHRZEUG_TYP& t = d.fahrzeug_typen[modelle[i]];
        l.fuege_eintrag_hinzu(t.name);
        // pruefe_kaufbarkeit() compares the rows with the same two colours, 10 for affordable and
        // 28 for too dear; changing them here alone would refill the list on every check.
        l.setze_farbe(i, spieler_kann_zahlen(t.preis) ? 10 : 28);
    }
    // The old row's flag is cleared before the new one is set, otherwise two rows could show as
    // chosen. A chosen row outside the offer leaves the list without a selection.
    if (l.auswahl >= 0 && l.auswahl < LISTE_MAX_EINTRAEGE) l.gewaehlt[l.auswahl] = 0;
    const int32_t z = gewaehlte_zeile();
    if (z >= 0 && z < n) {
        l.gewaehlt[z] = 1;
        l.auswahl = z;
    } else {
        l.auswahl = -1;
    }
}

void FAHRZEUG_KAUF_BILDSCHIRM::zeige_bild() {
    const SPIEL_DATEN& d = *spiel_daten;
    // The name joins the model and the colour: model 7 with colour 2 gives fks_72.rwm. The mask
    // keeps the colour within 0 to 3.
    zeige_bild_aus(d.pfad(PFAD_BILDER) + "\\fks_" + std::to_string(bild_modell()) +
                   std::to_string(d.firmenfarbe[0] & 3) + ".rwm");
}

void FAHRZEUG_KAUF_BILDSCHIRM::on_modell_liste() {
    const int32_t a = modell_liste->hole_auswahl();
    // A negative value means no row, and waehle_zeile() may turn the pick down; picture and lines
    // then stay as they were.
    if (a < 0 || !waehle_zeile(a)) return;
    zeige_wahl();
}

void FAHRZEUG_KAUF_BILDSCHIRM::zeige_info_zeilen(const FAHRZEUG_TYP& t, const char* name, const char* tempo) {
    if (info_liste == nullptr) return;
    LISTBOX& l = *info_liste;
    l.loesche_alle();
    char text[100];
    // Without a name the list simply starts with the kind, one row shorter.
    if (name != nullptr) l.fuege_eintrag_hinzu(name);
    l.fuege_eintrag_hinzu(t.art);
    l.fuege_eintrag_hinzu(tempo);
    char kosten[GELD_TEXT_PLATZ];
    std::snprintf(text, sizeof text, "Fahrtkosten/Feld: %s",
                  geld_text(kosten, sizeof kosten, t.fahrtkosten, GELD_ENDE::PUNKT_STRICH));
    l.fuege_eintrag_hinzu(text);
    l.fuege_eintrag_hinzu(fahrzeugpreis_text(text, sizeof text, t.preis));
    l.setze_erste_zeile(0);
}

void FAHRZEUG_KAUF_BILDSCHIRM::pruefe_kaufbarkeit() {
    if (modell_liste == nullptr) return;
    int32_t modelle[8];
    const int32_t n = angebot(modelle);
    for (int32_t i = 0; i < n && i < modell_liste->hole_anzahl(); ++i) {
        const uint8_t soll = spieler_kann_zahlen(spiel_daten->fahrzeug_typen[modelle[i]].preis) ? 10 : 28;
        // The list is refilled and redrawn only when a row's colour no longer fits the player's
        // money, and one difference is enough since the refill covers all rows.
        if (modell_liste->farbe[i] != soll) {
            fuelle_modellliste();
            modell_liste->zeichne_eintraege(1);
            return;
        }
    }
}

void FAHRZEUG_KAUF_BILDSCHIRM::schliesse_kauf(WPARAM w) { schliesse(art_.zu_meldung, w, 0); }

void FAHRZEUG_KAUF_BILDSCHIRM::on_fahrzeug_abbruch() {
    fuelle_schwarz();
    // The bay is freed before the close message, because that message takes the screen down and
    // nothing of it may be used afterwards.
    gib_bucht_frei();
    schliesse_kauf(1);
}
