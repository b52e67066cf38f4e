// The train: construction on a platform, its teardown, its speed, the
// choice of and route to the next stop, the re-seating at the far end of a
// platform and the reading of its record.
#include "vehicles/zug.h"

#include "platform/format/datei_leser.h"
#include "app/fahrzeug_typ.h"
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "landscape/bau_regeln.h"
#include "tracks/wege_netz.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw_feld.h"
#include "vehicles/waggon.h"

using namespace lkw_feld;

namespace {

int32_t gebaeudetyp(int32_t x, int32_t y) {
    return bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(x, y) : KEIN_FELD;
}

// The building on a cell, or null.
GEBAEUDE* gebaeude_auf(int32_t x, int32_t y) {
    const FELD* z = zelle(x, y);
    if (z == nullptr || gebaeude_tabelle == nullptr || !z->lies(feld_bits::gebaeude)) return nullptr;
    return gebaeude_tabelle->hole(belegungsnummer(spiel_daten->karte, x, y));
}

void belege(int32_t knoten, int32_t d) {
    if (wege_netz != nullptr && knoten > 0) wege_netz->belege_anschluss(knoten, d);
}
void gib_frei(int32_t knoten, int32_t d) {
    if (wege_netz != nullptr && knoten > 0) wege_netz->gib_frei_anschluss(knoten, d);
}

// Re-traces the edges beside a cell in the order north, south, west, east.
void verfolge_neu(int32_t x, int32_t y) {
    if (wege_netz == nullptr || !auf_karte(x, y)) return;
    for (int32_t d : {RICHTUNG_NORD, RICHTUNG_SUED, RICHTUNG_WEST, RICHTUNG_OST})
        wege_netz->aktualisiere_naechsten_knoten(x, y, d);
}

}  // namespace

ZUG::ZUG(int32_t sx, int32_t sy, const char* name, int32_t m, int32_t art, int32_t meist_abgeleitet)
    : FAHRZEUG(sx, sy, name, m, FAHRZEUGTYP_SCHIENE) {
    (void)meist_abgeleitet;
    FAHRZEUG_LISTE::fuege_ein(this);
    haelt_marken = true;
    anzahl_waggons = 0;
    wegart = art;
    typ = FAHRZEUGTYP_SCHIENE;
    tempo_modell = (spiel_daten != nullptr && m >= 0 && m < FAHRZEUG_TYP_PLAETZE)
                       ? spiel_daten->fahrzeug_typen[m].tempo[0]
                       : 1;
    starte_neu();
    schritt = 15;
    umwege = 0;
    wendezaehler = 0;
    setze_blockiert(0);
    abfahrt = 0;
    fahrtrichtung_neu = fahrtrichtung;
    verdeckt = 0;

    // Bought at a rail terminal: stop 0 names the first cell of each platform.
    GEBAEUDE* b = gebaeude_auf(x, y);
    const int32_t t = b != nullptr ? gebaeudetyp(b->x, b->y) : KEIN_FELD;
    if (ist_bahnterminal(t)) {
        constexpr int32_t SCHRITT[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        const int32_t n = b->hole_spuranzahl();
        FAHRPLAN_HALT& h = halte[0];
        h.leere();
        for (int32_t i = 0; i < n && i < 4; ++i) {
            h.x[i] = static_cast<uint8_t>(b->x + (i + 1) * SCHRITT[t - 6][0]);
            h.y[i] = static_cast<uint8_t>(b->y + (i + 1) * SCHRITT[t - 6][1]);
        }
    }
    typ = zugtyp_von(wegart);
    if (t == 6 || t == 8) belege(knotennummer(b->x, y), RICHTUNG_OST);
    if (t == 7 || t == 9) belege(knotennummer(x, b->y), RICHTUNG_SUED);
    belege(knotennummer(x, y), fahrtrichtung >> 4);
    anzeige_x = x;
    anzeige_y = y;
    // The base part marked the start cell as any vehicle's; a train's mark
    // is 3 wherever it stands, as a train read from a file marks it.
    feld_markiert = true;
    nimm_gehaltene_felder();
}

ZUG::ZUG(int32_t art) {
    wegart = art;
    typ = zugtyp_von(art);
    FAHRZEUG_LISTE::fuege_ein(this);
}

ZUG::~ZUG() {
    route.loesche_alle();
    // A train being unloaded must not be named to the shops once it is gone.
    if (entladender_zug == this) entladender_zug = nullptr;
    if (haelt_marken) {
        if (auf_bruecke == 1) {
            // The bridge's far end is where the edge under the train is traced anew.
            const int32_t d = fahrtrichtung >> 4;
            int32_t cx = x, cy = y;
            for (int32_t i = 0; i < 256 && lies(cx, cy, feld_bits::brueckenende) != 1; ++i) {
                cx += dx_von(d);
                cy += dy_von(d);
                if (!auf_karte(cx, cy)) break;
            }
            if (wege_netz != nullptr && auf_karte(cx, cy)) {
                wege_netz->neu_verbinden = 1;
                verfolge_neu(cx, cy);
            }
        }
        if (feld_markiert) gib_feld_zurueck(x, y);
        if (vorher_markiert) gib_feld_zurueck(vorher_x, vorher_y);
        for (int32_t i = 0; i < anzahl_waggons && i < WAGGONS_HOECHSTENS; ++i) {
            WAGGON* w = waggons[i].get();
            if (w == nullptr) continue;
            if (w->haelt_feld(w->x, w->y)) gib_feld_zurueck(w->x, w->y);
            if (w->haelt_feld(w->vorher_x, w->vorher_y)) gib_feld_zurueck(w->vorher_x, w->vorher_y);
            // Given back here, with the other trains asked: the wagon's own
            // destructor would clear the cell whoever stands on it.
            w->haelt_marken = false;
        }
        if (wege_netz != nullptr) {
            wege_netz->neu_verbinden = 1;
            verfolge_neu(x, y);
            for (int32_t i = 0; i < anzahl_waggons && i < WAGGONS_HOECHSTENS; ++i)
                if (waggons[i] != nullptr) verfolge_neu(waggons[i]->x, waggons[i]->y);
        }
    }
    for (std::unique_ptr<WAGGON>& w : waggons) {
        if (w != nullptr) w->haelt_marken = false;
        w.reset();
    }
    anzahl_waggons = 0;
    if (wege_netz != nullptr) wege_netz->neu_verbinden = 0;
}

ZUG_LAGE ZUG::lage() const {
    ZUG_LAGE l;
    l.x = x;
    l.y = y;
    l.schritt = schritt;
    l.anzeige_x = anzeige_x;
    l.anzeige_y = anzeige_y;
    l.fahrtrichtung_neu = fahrtrichtung_neu;
    l.fahrtrichtung = fahrtrichtung;
    l.fahrtrichtung_alt = fahrtrichtung_alt;
    l.vorher_x = vorher_x;
    l.vorher_y = vorher_y;
    return l;
}

void ZUG::berechne_tempo() {
    if (tempo_aktuell < tempo_modell) {
        // The count comes from the record as it was saved, any number in a damaged one.
        addiere_gehalten(anfahrzaehler, 1);
        if (anfahrzaehler == 8 || anfahrzaehler == 24 || anfahrzaehler == 48 || anfahrzaehler == 80) {
            tempo_aktuell = tempo_aktuell * 2 < tempo_modell ? tempo_aktuell * 2 : tempo_modell;
            schritte = tempo_aktuell;
        }
    }
    schritte = tempo_aktuell;
    if (schritte > tempo_modell) {
        tempo_aktuell = tempo_modell;
        schritte = tempo_aktuell;
    }
    // Uphill on a ramp piece the locomotive pulls at its second speed.
    const int32_t teil = lies(x, y, feld_bits::wegteil);
    const int32_t d = fahrtrichtung >> 4;
    const bool bergauf = (teil == 12 && d == RICHTUNG_NORD) || (teil == 13 && d == RICHTUNG_WEST) ||
                         (teil == 14 && d == RICHTUNG_OST) || (teil == 15 && d == RICHTUNG_SUED);
    if (bergauf && lies(x, y, feld_bits::tportal) == 0 && spiel_daten != nullptr && modell >= 0 &&
        modell < FAHRZEUG_TYP_PLAETZE)
        schritte = spiel_daten->fahrzeug_typen[modell].tempo[1];
}

void ZUG::plane_route(int32_t start, bool ohne) { plane_route_zum_halt(start, halt, ohne); }

void ZUG::berechne_route() {
    int32_t k = 0, q = 0;
    if (route.hole_vorne(k, q) != 1) return;
    plane_route(k, true);
}

void ZUG::berechne_route_direkt() {
    int32_t k = 0, q = 0;
    if (route.hole_vorne(k, q) != 1) return;
    plane_route(k, false);
}

void ZUG::waehle_naechstes_ziel() {
    gehe_zum_naechsten_halt();
    if (!bedient_halt_hier()) fahre_los(true);
}

void ZUG::fahre_los(bool einfahrt_freigeben) {
    const int32_t start = knotennummer(x, y);
    route.loesche_alle();
    if (umwege > 4) {
        route.fuege_vorne_ein(start, -1);
        berechne_route();
    }
    if (route.anzahl() == 0) plane_route(start, false);
    int32_t k = 0, p = 0;
    if (route.entnehme_vorne(k, p) != 1 || p < 0 || p > 3) return;
    const int32_t d = 1 << p;
    if (d != (fahrtrichtung >> 4)) {
        int32_t ziel = 0, q = 0;
        if (route.anzahl() == 1 && route.hole_vorne(ziel, q) == 1 && q == -1) {
            // Back along the platform to its other end and no further: the
            // stop chosen is the one it stands at. Turned to that end, it
            // would take the way out there and keep it when it chose again
            // and turned back; it stays as it is and chooses on from here.
            route.loesche_alle();
            return;
        }
        // A train that has passed no node since it was bought still holds
        // the way out its purchase took on this side; it leaves by the
        // other end.
        if (letzter_knoten == 0) gib_frei(start, fahrtrichtung >> 4);
        setze_auf_feld();
        umgesetzt = 1;
        route.entnehme_vorne(k, p);
    } else if (letzter_knoten != 0) {
        umgesetzt = 0;
        if (einfahrt_freigeben) gib_frei(letzter_knoten, knotenport);
        belege(knotennummer(x, y), d);
    }
}

void ZUG::waehle_am_halt_neu() {
    // The way out it took when it chose at its arrival goes back first, or a
    // train turned about twice would hold the ways out at both ends of its
    // platform; the way in went back when it chose then.
    gib_frei(knotennummer(x, y), fahrtrichtung >> 4);
    halt = letzter_halt;
    gehe_zum_naechsten_halt();
    if (!bedient_halt_hier()) fahre_los(false);
}

void ZUG::setze_auf_feld() {
    GEBAEUDE* b = gebaeude_auf(x, y);
    const int32_t t = gebaeudetyp(x, y);
    // Only a train on a platform row has a far end to jump to.
    if (b == nullptr || !ist_bahnsteig(t)) return;
    gib_feld_zurueck(vorher_x, vorher_y);
    gib_feld_zurueck(x, y);
    int32_t d = 0;
    if (t == 4) {
        if (b->y == y) {
            y = static_cast<uint8_t>(y + 3);
            vorher_x = x;
            vorher_y = static_cast<uint8_t>(y - 1);
            d = RICHTUNG_SUED;
        } else {
            y = static_cast<uint8_t>(y - 3);
            vorher_x = x;
            vorher_y = static_cast<uint8_t>(y + 1);
            d = RICHTUNG_NORD;
        }
    } else {
        if (b->x == x) {
            x = static_cast<uint8_t>(x + 3);
            vorher_x = static_cast<uint8_t>(x - 1);
            vorher_y = y;
            d = RICHTUNG_OST;
        } else {
            x = static_cast<uint8_t>(x - 3);
            vorher_x = static_cast<uint8_t>(x + 1);
            vorher_y = y;
            d = RICHTUNG_WEST;
        }
    }
    fahrtrichtung = static_cast<uint8_t>((d << 4) | gegenteil(d));
    if (FELD* f = zelle(x, y)) f->setze(feld_bits::belegt, 3);
    feld_markiert = true;
    vorher_markiert = false;
    fahrtrichtung_neu = fahrtrichtung_alt = fahrtrichtung;
    anzeige_x = x;
    anzeige_y = y;
    belege(knotennummer(x, y), d);
    ordne_waggons();
    nimm_gehaltene_felder();
}

void ZUG::buche_fahrtkosten() {
    const int32_t c = fahrtkosten;
    buche_kosten(firma, statistik_daten.fahrtkosten, c);
    addiere_gehalten(kosten_runde, c);
    fahrtkosten = 0;
}

bool ZUG::auf_bahnsteig_von(int32_t cx, int32_t cy, int32_t k) const {
    if (terminalart(cx, cy) != 4) return false;
    const int32_t o = halt_objekt(k);
    return o > 0 && o == belegungsnummer(spiel_daten->karte, cx, cy);
}

bool ZUG::speichere(DATEI_SCHREIBER& datei) { return FAHRZEUG::speichere(datei); }

bool ZUG::lade(DATEI_LESER& l) {
    const int32_t code = typ;
    const bool gut = FAHRZEUG::lade(l);
    // From here on the train holds what the running train held: its cell,
    // the cell it came from and its wagons' cells, as its state says.
    haelt_marken = true;
    feld_markiert = vorher_markiert = false;
    if (gut) nimm_gehaltene_felder();
    return gut && typ == code;
}

bool ZUG::pruefe_satz(DATEI_LESER& l, int32_t code, SATZ_BEFUND* befund) {
    if (!ist_zugtyp(code)) {
        if (befund != nullptr) befund->grund = "Typcode keines Zuges";
        return false;
    }
    return FAHRZEUG::pruefe_satz(l, nullptr, code, nullptr, befund);
}
