// What the construction tools do with a click on the map: raise and lower
// the land, lay a dragged road or rail, build a bridge or tunnel, add a
// platform, place a building, found or remove a town, and demolish. The
// builders do the work and charge for it; the view picks, decides, plays
// the sound and redraws.
#include "mapview/spiel_feld.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "bau/bahnsteig_bau.h"
#include "bau/bauplatz.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_felder.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt_verwaltung.h"
#include "gfx/sound_system.h"
#include "gfx/welt_meldungen.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"
#include "landscape/markierung.h"
#include "mapview/gelaende_relief.h"
#include "tracks/wege_netz.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

constexpr int32_t EFFEKT_GEBAUT = 2;
constexpr int32_t EFFEKT_ENTFERNT = 3;

void spiele(int32_t effekt) {
    if (sound_system != nullptr) sound_system->spiele_effekt(effekt, 0, 0);
}

// The drawn cell of a height point in each rotation.
constexpr int32_t ECKE_G[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

bool im_editor_modus() { return spiel_daten->spielmodus == MODUS_EDITOR; }

// The heights of the corners a land edit at (x, y) can move, kept before it.
struct HOEHEN_VORHER {
    static constexpr int32_t SEITE = 2 * LANDSCHAFT::HEBE_FENSTER + 1;
    int32_t x0, y0;
    int8_t hoehe[SEITE][SEITE];  // KEIN_FELD off the map

    HOEHEN_VORHER(const FELD* karte, int32_t x, int32_t y)
        : x0(x - LANDSCHAFT::HEBE_FENSTER), y0(y - LANDSCHAFT::HEBE_FENSTER) {
        for (int32_t i = 0; i < SEITE; ++i)
            for (int32_t j = 0; j < SEITE; ++j)
                hoehe[i][j] = static_cast<int8_t>(lies_feld(karte, x0 + i, y0 + j, feld_bits::hoehe));
    }

    // The edit marks the four cells around each corner it moved, but the
    // relief tones a tile by the heights one point beyond its edges as well:
    // every cell whose tone reads a corner that moved is drawn again, or it
    // would keep its old light band until the spot is drawn whole.
    void markiere_getoente_felder(FELD* karte) const {
        for (int32_t i = 0; i < SEITE; ++i)
            for (int32_t j = 0; j < SEITE; ++j) {
                const int32_t cx = x0 + i, cy = y0 + j;
                if (lies_feld(karte, cx, cy, feld_bits::hoehe) == hoehe[i][j]) continue;
                for (int32_t p = 0; p < GELAENDE_RELIEF::GELESENE_PUNKTE; ++p) {
                    int32_t dx = 0, dy = 0;
                    GELAENDE_RELIEF::gelesener_punkt(p, dx, dy);
                    schreibe_feld(karte, cx - dx, cy - dy, feld_bits::feldchange, 1);
                }
            }
    }
};

}  // namespace

void SPIEL_FELD::hebe_senke(bool heben) {
    SPIEL_DATEN& sd = *spiel_daten;
    if (landschaft != nullptr) {
        const HOEHEN_VORHER vorher(sd.karte, feld_x, feld_y);
        if (heben) landschaft->hebe_land(feld_x, feld_y, 0);
        else landschaft->senke_land(feld_x, feld_y, 0);
        vorher.markiere_getoente_felder(sd.karte);
    }
    sd.gelaende_geaendert = 1;
    if (heben) ziehstart_x = ziehstart_y = -1;
    loesche_einblendungen();
    const int32_t r = sd.rotation & 3;
    schreibe_feld(sd.karte, feld_x - ECKE_G[r][0], feld_y - ECKE_G[r][1], feld_bits::cursor, 1);
    // The player sees what stopped the change until the next cell is picked.
    if (landschaft != nullptr && landschaft->blockiert == 1)
        schreibe_feld(sd.karte, landschaft->blockiert_x, landschaft->blockiert_y, feld_bits::cursor, 2);
    if (markierung != nullptr) markierung->markiert = 1;
    aktualisiere_ansicht();
    erzeuge_einblendungen();
    welt_meldungen().zeige(PANEL_ANZEIGE::GELAENDEKOSTEN);
}

void SPIEL_FELD::klick_weg(POINT p) {
    SPIEL_DATEN& sd = *spiel_daten;
    if (tunnelmodus == 0) {
        ziehstart_x = feld_x;
        ziehstart_y = feld_y;
        return;
    }
    ziehstart_x = ziehstart_y = -1;
    waehle_feld(0, p.x, p.y);
    if (wege_netz != nullptr) wege_netz->baue_tunnel(feld_x, feld_y);
    welt_meldungen().untermenuepunkt_aus(im_editor_modus() ? 2 : -2);
    sd.gelaende_geaendert = 1;
    sd.objekte_geaendert = 1;
    tunnelmodus = 0;
    aktualisiere_ansicht();
    if (lies_feld(sd.karte, feld_x, feld_y, feld_bits::tportal) == 1) spiele(EFFEKT_GEBAUT);
}

void SPIEL_FELD::loslassen_weg() {
    SPIEL_DATEN& sd = *spiel_daten;
    if (tunnelmodus == 0 && brueckenmodus == 0) {
        // A release without a drag of this tool (the panel sends one when it
        // opens a pop-up) lays nothing, whatever an older preview left.
        if (ziehstart_x != -1 && wege_netz != nullptr) {
            if (werkzeug == WERKZEUG_STRASSE) wege_netz->baue_strasse(ziehstart_x, ziehstart_y, feld_x, feld_y);
            else wege_netz->baue_schiene(ziehstart_x, ziehstart_y, feld_x, feld_y);
        }
        sd.gelaende_geaendert = 1;
        ziehstart_x = ziehstart_y = -1;
        if (markierung != nullptr) markierung->loesche_markierungen();
        loesche_einblendungen();
        schreibe_feld(sd.karte, feld_x, feld_y, feld_bits::cursor, 1);
        if (markierung != nullptr) markierung->markiert = 1;
        aktualisiere_ansicht();
        erzeuge_einblendungen();
    } else if (brueckenmodus == 1 && sd.kasse[0] > 0) {
        if (wege_netz != nullptr) wege_netz->baue_bruecke(ziehstart_x, ziehstart_y, feld_x, feld_y, 0);
        if (lies_feld(sd.karte, ziehstart_x, ziehstart_y, feld_bits::brueckenende) == 1) spiele(EFFEKT_GEBAUT);
        welt_meldungen().untermenuepunkt_aus((im_editor_modus() && werkzeug == WERKZEUG_STRASSE) ? 1 : -3);
        sd.gelaende_geaendert = 1;
        sd.objekte_geaendert = 1;
        ziehstart_x = ziehstart_y = -1;
        brueckenmodus = 0;
        aktualisiere_ansicht();
    }
}

void SPIEL_FELD::klick_bahnsteig() {
    SPIEL_DATEN& sd = *spiel_daten;
    if (lies_feld(sd.karte, feld_x, feld_y, feld_bits::spieler) == 0 && bau_regeln != nullptr) {
        baue_bahnsteig(feld_x, feld_y);
        sd.gelaende_geaendert = 1;
        sd.objekte_geaendert = 1;
        aktualisiere_ansicht();
    }
    ziehstart_x = ziehstart_y = -1;
}

void SPIEL_FELD::klick_gebaeude(POINT p) {
    SPIEL_DATEN& sd = *spiel_daten;
    ziehstart_x = ziehstart_y = -1;
    waehle_feld(0, p.x, p.y);
    const int32_t t = sd.gebaeude_auswahl + sd.ausrichtung;
    if (sd.gebaeude_auswahl < 0 || t < 0 || t >= ANZAHL_GEBAEUDE_TYPEN) return;
    const int32_t w = sd.gebaeude_typen[t].breite, d = sd.gebaeude_typen[t].tiefe;
    if (bau_regeln == nullptr || pruefe_bauplatz(feld_x, feld_y, w, d) != 1) return;
    const int32_t index = gebaeude_tabelle != nullptr ? gebaeude_tabelle->baue_gebaeude(feld_x, feld_y) : 0;
    if (index <= 0) return;
    spiele(EFFEKT_GEBAUT);
    if (landschaft != nullptr) setze_gebaeudefelder(feld_x, feld_y, index, w, d);
    sd.gelaende_geaendert = 1;
    sd.objekte_geaendert = 1;
    aktualisiere_ansicht();
}

void SPIEL_FELD::klick_stadt(POINT p) {
    SPIEL_DATEN& sd = *spiel_daten;
    waehle_feld(0, p.x, p.y);
    if (stadt_verwaltung != nullptr) stadt_verwaltung->gruende_stadt(feld_x, feld_y);
    sd.gelaende_geaendert = 1;
    sd.objekte_geaendert = 1;
    ziehstart_x = ziehstart_y = -1;
    aktualisiere_ansicht();
}

void SPIEL_FELD::rechtsklick_stadt() {
    SPIEL_DATEN& sd = *spiel_daten;
    if (lies_feld(sd.karte, feld_x, feld_y, feld_bits::baum) != 0) return;
    if (lies_feld(sd.karte, feld_x, feld_y, feld_bits::stadtnum) <= 0) return;
    if (stadt_verwaltung != nullptr) stadt_verwaltung->loesche_stadt(feld_x, feld_y);
    sd.gelaende_geaendert = 1;
    sd.objekte_geaendert = 1;
    aktualisiere_ansicht();
}

void SPIEL_FELD::klick_abriss(POINT p) {
    SPIEL_DATEN& sd = *spiel_daten;
    ziehstart_x = ziehstart_y = -1;
    waehle_feld(0, p.x, p.y);
    const int32_t x = feld_x, y = feld_y;
    FELD& f = sd.karte[feld_index(x, y)];
    const bool editor = im_editor_modus();
    auto terminalart = [&]() {
        return wege_netz != nullptr ? wege_netz->hole_terminalart(static_cast<uint8_t>(x), static_cast<uint8_t>(y)) : 0;
    };

    // 1. Trees go free of charge; the later tests run on the cleared cell.
    if (f.lies(feld_bits::baum)) {
        f.setze_belegung(0);
        f.setze(feld_bits::baum, 0);
        if (sd.pruefe_sichtbar(x, y) == 1) sd.objekte_geaendert = 1;
        spiele(EFFEKT_ENTFERNT);
        aktualisiere_ansicht();
    }

    // 2. A town house: the whole town in the editor, the house at its price in a game.
    if (stadthaus_id(sd.karte, x, y) > 0) {
        const int32_t haus = static_cast<int32_t>(f.stadtb());
        if (editor) {
            if (stadt_verwaltung != nullptr) stadt_verwaltung->loesche_stadt(x, y);
            sd.gelaende_geaendert = 1;
            sd.objekte_geaendert = 1;
            spiele(EFFEKT_ENTFERNT);
            aktualisiere_ansicht();
        } else {
            const int32_t klasse = stamm_daten != nullptr ? stamm_daten->hole_klasse(haus) : 0;
            const int32_t stufe = klasse == 7 ? haus - 48 : klasse;
            if (stufe >= 0 && stufe <= 6) {
                const int32_t preis = sd.klassen_einw[stufe] * 1000;
                buche_kosten(0, statistik_daten.abriss_kosten, preis);
                f.setze_belegung(0);
                sd.objekte_geaendert = 1;
                spiele(EFFEKT_ENTFERNT);
                aktualisiere_ansicht();
            }
        }
    }

    // 3. A building.
    const int32_t typ = bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(x, y) : -2;
    if (typ != -2) {
        const int32_t art = terminalart();
        GEBAEUDE* g = gebaeude_tabelle != nullptr ? gebaeude_tabelle->hole(static_cast<int32_t>(f.geb_num())) : nullptr;
        if (art == 4) {
            if (f.lies(feld_bits::wegteil) != 0 && g != nullptr && g->hole_belegung(x, y) == 0 &&
                f.lies(feld_bits::spieler) == 0 && wege_netz != nullptr) {
                wege_netz->reisse_ab_bahnsteiggleis(x, y, 0);
                sd.gelaende_geaendert = 1;
                aktualisiere_ansicht();
                spiele(EFFEKT_ENTFERNT);
            }
        } else if (f.lies(feld_bits::spieler) == 0 && !(!editor && ist_rohstoffstelle(typ)) &&
                   typ < GEBAEUDETYP_KULTURHAUS) {
            bool blockiert = false;
            if (art == 5 && g != nullptr) {
                const int32_t bx = g->x, by = g->y;
                const int32_t spuren = g->hole_spuranzahl();
                for (int32_t i = 0; i < spuren && !blockiert; ++i) {
                    int32_t px = bx, py = by;
                    switch (typ) {
                        case 6: py = by - 1 - i; break;
                        case 7: px = bx + 1 + i; break;
                        case 8: py = by + 1 + i; break;
                        default: px = bx - 1 - i; break;
                    }
                    if (g->hole_belegung(px, py) == 1) blockiert = true;
                }
            } else if (art == 1 && f.lies(feld_bits::belegt) != 0) {
                blockiert = true;
            }
            if (!blockiert) {
                if (gebaeude_tabelle != nullptr) gebaeude_tabelle->reisse_ab_gebaeude(belegungsnummer(sd.karte, x, y));
                spiele(EFFEKT_ENTFERNT);
                sd.gelaende_geaendert = 1;
                sd.objekte_geaendert = 1;
                aktualisiere_ansicht();
            }
        }
    }

    // 4. and 5. The road pass, then the rail pass (a level crossing meets both).
    auto reisse_weg_ab = [&]() {
        if (wege_netz == nullptr) return;
        if (f.lies(feld_bits::tportal)) {
            wege_netz->reisse_ab_tunnel(x, y);
            sd.gelaende_geaendert = 1;
            sd.objekte_geaendert = 1;
        } else if (f.lies(feld_bits::brueckenende)) {
            wege_netz->reisse_ab_bruecke(x, y);
            sd.gelaende_geaendert = 1;
            sd.objekte_geaendert = 1;
        } else {
            wege_netz->reisse_ab_wegteil(x, y, 0);
            sd.gelaende_geaendert = 1;
        }
        spiele(EFFEKT_ENTFERNT);
        aktualisiere_ansicht();
    };
    auto eigen_und_frei = [&]() { return f.lies(feld_bits::spieler) == 0 && f.lies(feld_bits::belegt) == 0; };
    if (ist_strassenfeld(sd.karte, x, y) && eigen_und_frei()) reisse_weg_ab();
    const int32_t wegtyp = static_cast<int32_t>(f.lies(feld_bits::wegtyp));
    const bool schiene = ist_schienenart(wegtyp) ||
                         (ist_strassenart(wegtyp) && ist_bahnuebergang(f.lies(feld_bits::wegteil)));
    if (terminalart() == 0 && schiene && eigen_und_frei()) reisse_weg_ab();
}
