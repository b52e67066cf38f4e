// The mouse buttons on the map view: each tool code runs its own block.
// The pointer opens what was clicked, the info tool shows it in the panel,
// the zoom tool zooms in on the clicked cell; the construction tools hand
// their clicks and drags to the builders (spiel_feld_bau.cpp).
#include "mapview/spiel_feld.h"

#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "gfx/sound_system.h"
#include "gfx/welt_meldungen.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"
#include "landscape/markierung.h"
#include "tracks/wege_netz.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

// The frame that opens the screens: the main window, the map view's parent.
CWnd* rahmen(const CWnd& ansicht) {
    if (CWnd* p = ansicht.GetParent()) return p;
    return AfxGetMainWnd();
}

}  // namespace

// The blocks called from here take spiel_daten without testing it themselves, so the test in front
// of the switch must stay. The same holds for the right button below.
void SPIEL_FELD::OnLButtonDown(UINT tasten, POINT p) {
    if (spiel_daten == nullptr || !erzeugt_) return;
    switch (werkzeug) {
        case WERKZEUG_BAHNSTEIG: klick_bahnsteig(); break;
        case WERKZEUG_INFO: klick_info(p); break;
        case WERKZEUG_ZEIGER: klick_zeiger(tasten, p); break;
        case WERKZEUG_HEBEN_SENKEN: hebe_senke(true); break;
        case WERKZEUG_STRASSE:
        case WERKZEUG_SCHIENE: klick_weg(p); break;
        case WERKZEUG_GEBAEUDE: klick_gebaeude(p); break;
        case WERKZEUG_STADT: klick_stadt(p); break;
        case WERKZEUG_ABREISSEN: klick_abriss(p); break;
        case WERKZEUG_ZOOM: klick_zoom(p); break;
        default: break;
    }
}

void SPIEL_FELD::OnLButtonUp(UINT, POINT) {
    if (spiel_daten == nullptr || !erzeugt_) return;
    // The end of the drag is handed on first, while ziehstart_x and ziehstart_y still hold its
    // start; the reset to -1 below would wipe it.
    if (werkzeug == WERKZEUG_STRASSE || werkzeug == WERKZEUG_SCHIENE) loslassen_weg();
    // The common tail: the drag ends, and every tool but the info tool
    // takes its marks off the map.
    ziehstart_x = ziehstart_y = -1;
    if (werkzeug != WERKZEUG_INFO && markierung != nullptr) markierung->loesche_markierungen();
}

void SPIEL_FELD::OnRButtonDown(UINT, POINT p) {
    if (spiel_daten == nullptr || !erzeugt_) return;
    switch (werkzeug) {
        case WERKZEUG_ZEIGER: rechtsklick_zeiger(p); break;
        case WERKZEUG_HEBEN_SENKEN: hebe_senke(false); break;
        case WERKZEUG_STADT: rechtsklick_stadt(); break;
        default: break;
    }
}

void SPIEL_FELD::OnRButtonUp(UINT, POINT) {}

// Asks for a vehicle first, then for a platform or truck bay, then for the building's category;
// the first that applies ends the click. The cell is read from feld_x and feld_y, so waehle_feld
// has to run before them.
void SPIEL_FELD::klick_zeiger(UINT tasten, POINT p) {
    SPIEL_DATEN& sd = *spiel_daten;
    ziehstart_x = ziehstart_y = -1;
    waehle_feld(tasten, p.x, p.y);
    // Cleared on every pointer click, so it is 1 only after a shift click that hit a vehicle.
    sd.umschalt_klick = 0;
    const FELD* karte = sd.karte;
    const int32_t x = feld_x, y = feld_y;

    // Vehicles are looked for only on cells with player number 0. On a cell with another number
    // the click goes straight on to what stands there.
    if (lies_feld(karte, x, y, feld_bits::spieler) == 0 && fahrzeug_liste != nullptr) {
        const POINT m = lies_mauspunkt();
        klick_x = m.x;
        klick_y = m.y;
        if (FAHRZEUG* f = FAHRZEUG::suche_an_bildpunkt(klick_x, klick_y)) {
            if (tasten & MK_SHIFT) sd.umschalt_klick = 1;
            // The request names the vehicle, so the timetable opens for the
            // one that was clicked, not for whatever the list holds first.
            if (CWnd* r = rahmen(*this)) r->PostMessage(WM_FAHRPLAN_AUF, static_cast<WPARAM>(f->id), 0);
            // PostMessage only queues the request, so a value set after it is still in place when
            // the frame gets to the message.
            sd.halt_gewaehlt = 0;
            // One click opens one screen: the vehicle's picture lies over the
            // cell, so the building under it is not asked too. A bay the truck
            // has just left would otherwise open a purchase over the timetable.
            return;
        }
    }

    const int32_t objekt = belegungsnummer(karte, x, y);
    if (objekt <= 0) return;
    // Without a road network the kind is 0, which is neither platform nor bay, and the click goes
    // on to the building's category.
    const int32_t terminal = wege_netz != nullptr
                                 ? wege_netz->hole_terminalart(static_cast<uint8_t>(x), static_cast<uint8_t>(y))
                                 : 0;
    const bool frei = lies_feld(karte, x, y, feld_bits::belegt) == 0;
    // A platform also needs a track on its cell, while a truck bay only has to be unoccupied.
    const bool bahnsteig = terminal == 4 && frei && lies_feld(karte, x, y, feld_bits::wegtyp) != 0;
    const bool lkw_halt = terminal == 1 && frei;
    if (bahnsteig || lkw_halt) {
        GEBAEUDE* g = gebaeude_tabelle != nullptr ? gebaeude_tabelle->hole(objekt) : nullptr;
        // The purchase opens only if the building reports no occupancy for this cell and the cell
        // has player number 0.
        if (g != nullptr && g->hole_belegung(x, y) == 0 && lies_feld(karte, x, y, feld_bits::spieler) == 0) {
            CWnd* r = rahmen(*this);
            if (bahnsteig) {
                if (r != nullptr) r->PostMessage(WM_FAHRZEUG_KAUF_AUF, KAUF_AUF_DER_KARTE, 0);
            } else {
                sd.halt_gewaehlt = 1;
                if (r != nullptr) r->PostMessage(WM_FAHRZEUG_KAUF_LKW_AUF, KAUF_AUF_DER_KARTE, 0);
            }
        }
        // Also reached when no purchase was opened: a platform or bay that fails the test above
        // swallows the click and never leads to a building screen.
        return;
    }
    if (!lies_feld(karte, x, y, feld_bits::gebaeude) || stamm_daten == nullptr) return;
    // The category comes from the building type stored in the cell: 5 to 8 open the raw material
    // window, 9 to 14 production, 15 the warehouse and 16 the sales screen. Category 12, for
    // example, sends WM_PRODUKTION_AUF; any other number opens nothing.
    const int32_t kategorie = stamm_daten->hole_gebaeude_kategorie(
        static_cast<int32_t>(karte[feld_index(x, y)].geb_typ()));
    if (kategorie >= 5 && kategorie <= 8) {
        welt_meldungen().rohstoff_fenster_auf();
    } else if (CWnd* r = rahmen(*this)) {
        // Sent, not posted as above: the call comes back only after the frame has handled the
        // message.
        if (kategorie >= 9 && kategorie <= 14) r->SendMessage(WM_PRODUKTION_AUF, 0, 0);
        else if (kategorie == 15) r->SendMessage(WM_LAGERHALLE_AUF, 0, 0);
        else if (kategorie == 16) r->SendMessage(WM_VERKAUF_AUF, 0, 0);
    }
}

void SPIEL_FELD::rechtsklick_zeiger(POINT p) {
    waehle_feld(0, p.x, p.y);
    const POINT m = lies_mauspunkt();
    klick_x = m.x;
    klick_y = m.y;
    if (fahrzeug_liste == nullptr) return;
    FAHRZEUG* f = FAHRZEUG::suche_an_bildpunkt(klick_x, klick_y);
    // Switches a vehicle of company 0 on or off; any value other than 0 turns to 0. Vehicles of
    // other companies stay as they are.
    if (f != nullptr && f->firma == 0) f->aktiv = f->aktiv == 0 ? 1 : 0;
}

// Boils the clicked cell down to one number in info_anzeige, which stays 0 if nothing fits. The
// tests run from the weakest to the strongest and later ones overwrite earlier ones: a cell with
// way type 1 first gets 22, and a building of type 2 on it makes that 16.
void SPIEL_FELD::klick_info(POINT p) {
    SPIEL_DATEN& sd = *spiel_daten;
    sd.info_anzeige = 0;
    ziehstart_x = ziehstart_y = -1;
    waehle_feld(0, p.x, p.y);
    WELT_MELDUNGEN& panel = welt_meldungen();
    FAHRZEUG* gezeigt = nullptr;
    if (fahrzeug_liste != nullptr) {
        const POINT m = lies_mauspunkt();
        klick_x = m.x;
        klick_y = m.y;
        gezeigt = FAHRZEUG::suche_an_bildpunkt(klick_x, klick_y);
    }
    // Passed on at each click, even as null, and whatever company the vehicle belongs to.
    panel.info_fahrzeug(gezeigt);
    const FELD* karte = sd.karte;
    const int32_t x = feld_x, y = feld_y;
    auto merke_feld = [&]() { panel.info_feld(x, y); };
    // A hit on the vehicle's picture is not enough, the selected cell must be occupied too.
    // Otherwise the cell itself is described.
    if (lies_feld(karte, x, y, feld_bits::belegt) != 0 && gezeigt != nullptr) {
        merke_feld();
        sd.info_anzeige = 20;
        gezeigt->angezeigt = 1;
    } else {
        const int32_t wegtyp = lies_feld(karte, x, y, feld_bits::wegtyp);
        if (wegtyp == 1) {
            sd.info_anzeige = 22;
            merke_feld();
        } else if (ist_baubare_wegart(wegtyp)) {
            sd.info_anzeige = 23;
            merke_feld();
        }
        const int32_t objekt = belegungsnummer(karte, x, y);
        if (objekt > 0) {
            merke_feld();
            // Without building rules the type is -2, which fails all the number tests below.
            const int32_t t = bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(x, y) : -2;
            GEBAEUDE* g = gebaeude_tabelle != nullptr ? gebaeude_tabelle->hole(objekt) : nullptr;
            if (t >= 0 && t != 20) panel.info_gebaeude(g);
            if (t >= 0 && t <= 3) {
                sd.info_anzeige = 16;
            } else if (ist_bahnsteig(t) || ist_bahnterminal(t)) {
                sd.info_anzeige = 17;
            } else if (t == 10) {
                const int32_t produkt = g != nullptr ? g->hole_produkt() : -1;
                // Products 5, 6 and 7 give 1, 2 and 3. With another product, or no building, the
                // number set so far remains.
                if (produkt >= 5 && produkt <= 7) sd.info_anzeige = produkt - 4;
            } else if (t == 11) {
                sd.info_anzeige = 6;
            } else if (t == 12) {
                sd.info_anzeige = 4;
            } else if (t == 13) {
                sd.info_anzeige = 5;
            } else if (ist_fabrik(t)) {
                // A factory of type 14 gives 7, one of type 19 gives 12.
                sd.info_anzeige = t - 7;
            } else if (t >= 21 && t <= 24) {
                sd.info_anzeige = t + 3;
            } else if (t == 25) {
                // Types 21 to 24 become 24 to 27, but the next two are crossed: 25 gives 29 and 26
                // gives 28.
                sd.info_anzeige = 29;
            } else if (t == 26) {
                sd.info_anzeige = 28;
            } else if (t >= 27) {
                sd.info_anzeige = 15;
            }
        }
        // Comes last, so a town house wins over way and building.
        if (stadthaus_id(karte, x, y) > 0) sd.info_anzeige = 21;
    }
    panel.info_zeigen();
}

void SPIEL_FELD::klick_zoom(POINT p) {
    SPIEL_DATEN& sd = *spiel_daten;
    ziehstart_x = ziehstart_y = -1;
    // Leaves before waehle_feld, so the selected cell is not touched either.
    if (sd.zoom_ziel >= 16) return;
    waehle_feld(0, p.x, p.y);
    // Only the zooms the view can draw; anything else stays as it was.
    if (sd.zoom_ziel != 1 && sd.zoom_ziel != 2 && sd.zoom_ziel != 4) return;
    zoom = sd.zoom_ziel;
    welt_meldungen().zeige(PANEL_ANZEIGE::ALLE);
    if (sound_system != nullptr) sound_system->setze_effekte_fort();
    const int32_t x = feld_x, y = feld_y;
    // Turns the cell into view coordinates: x = 10, y = 4 gives u = 3 and v = 7, from which
    // mitte_versatz is then taken to move the cell away from the edge. Screens up to 640 wide add
    // the zoom to v as well. The factor 0.5 keeps half steps when x - y is odd.
    ursprung_u = (x - y) * 0.5;
    if (sd.bildschirm_breite > 640) ursprung_v = (x + y) * 0.5 - mitte_versatz;
    else ursprung_v = (x + y) * 0.5 + (zoom - mitte_versatz);
    setze_scrollbereiche();
    // Pictures drawn at the old zoom are useless now, so every cell is marked as changed and the
    // three layers are emptied before the view is refreshed at the end.
    for (FELD& f : sd.karte) f.setze(feld_bits::feldchange, 1);
    const int32_t w = sd.puffer_breite, h = sd.puffer_hoehe;
    for (PUFFER_BILD* b : {&sd.gelaende_puffer, &sd.objekt_puffer_a, &sd.objekt_puffer_b})
        b->fuelle_rechteck(0, 0, w, h, 0);
    sd.gelaende_geaendert = 1;
    sd.objekte_geaendert = 1;
    loesche_einblendungen();
    if (markierung != nullptr) markierung->loesche_markierungen();
    aktualisiere_ansicht();
}
