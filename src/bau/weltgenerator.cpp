// The world generator: the landscape's mountains and forests, then the
// towns and the raw-material industries on them, with the progress shown
// after every step.
#include "bau/weltgenerator.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "bau/bauplatz.h"
#include "buildings/gebaeude_felder.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "gfx/welt_meldungen.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"
#include "platform/zufall.h"

#include <algorithm>
#include <cmath>

namespace {

// Towns per size class (class 0 the largest) by welt_param[3].
constexpr int32_t STADT_ANZAHL[5][4] = {
    {2, 6, 8, 8}, {2, 7, 9, 9}, {3, 8, 10, 10}, {4, 9, 11, 11}, {5, 10, 12, 12},
};
constexpr int32_t STADT_FEHLVERSUCHE = 100;
// A class-3 town must at least reach this many inhabitants to stay.
constexpr int32_t KLEINSTADT_EINW = 44;

// Industries: passes by welt_param[3]; inner and outer distance of the works
// around big towns by welt_param[4].
constexpr int32_t INDUSTRIE_M[5] = {8, 9, 11, 13, 15};
constexpr double INNEN_ABSTAND[5] = {18.0, 16.0, 14.0, 12.0, 10.0};
constexpr double AUSSEN_ABSTAND[5] = {45.0, 40.0, 30.0, 25.0, 20.0};
constexpr int32_t TYP_MINE = 10;
constexpr int32_t TYP_SAEGEWERK = 11;
constexpr int32_t TYP_CHEMIE = 12;
constexpr int32_t TYP_STAHL = 13;
constexpr int32_t INDUSTRIE_VERSUCHE = 500;
constexpr int32_t GROSSSTADT_EINW = 1500;
// Points drawn outside the ring cost no try; this bounds them all the same.
constexpr int32_t RING_ZIEHUNGEN = 500000;

// Places one industry of type typ with footprint w x w at (x, y) by every
// rule; true when it stands.
bool baue_industrie(int32_t x, int32_t y, int32_t typ, int32_t w) {
    SPIEL_DATEN& sd = *spiel_daten;
    sd.gebaeude_auswahl = typ;
    if (pruefe_industrieplatz(x, y, typ, w) != 1) return false;
    if (typ == TYP_MINE) sd.minen_art = spiel_rand() % 3;
    const int32_t index = gebaeude_tabelle != nullptr ? gebaeude_tabelle->baue_gebaeude(x, y) : 0;
    if (index <= 0) return false;
    setze_gebaeudefelder(x, y, index, w, w);
    return true;
}

// Up to 500 tries at random cells of the map.
bool baue_industrie_irgendwo(int32_t typ, int32_t w) {
    for (int32_t versuch = 0; versuch < INDUSTRIE_VERSUCHE; ++versuch) {
        const int32_t x = spiel_rand() % 255;
        const int32_t y = spiel_rand() % 255;
        if (baue_industrie(x, y, typ, w)) return true;
    }
    return false;
}

// Up to 500 tries in the ring between r1 and r2 around the town's centre.
bool baue_industrie_bei_stadt(const STADT& s, int32_t typ, double r1, double r2) {
    const int32_t d = static_cast<int32_t>(r2);
    const int32_t mx = s.ursprung_x + STADT_SEITE / 2;
    const int32_t my = s.ursprung_y + STADT_SEITE / 2;
    int32_t versuch = 0;
    for (int32_t ziehung = 0; ziehung < RING_ZIEHUNGEN && versuch < INDUSTRIE_VERSUCHE; ++ziehung) {
        const int32_t x = spiel_rand() % (2 * d) - d + mx;
        const int32_t y = spiel_rand() % (2 * d) - d + my;
        const double dx = x < 0 ? 500000.0 : static_cast<double>(mx - x);
        const double dy = y < 0 ? 500000.0 : static_cast<double>(my - y);
        const double abstand = std::sqrt(dx * dx + dy * dy);
        if (!(abstand > r1 && abstand < r2)) continue;
        ++versuch;
        if (baue_industrie(x, y, typ, 4)) return true;
    }
    return false;
}

}  // namespace

void erzeuge_welt() {
    if (landschaft == nullptr) return;
    // Without a sound stamp file no world is made: the map stays wiped.
    if (landschaft->erzeuge_berge() != 1) return;
    erzeuge_staedte();
    landschaft->pflanze_waelder();
    erzeuge_industrien();
    spiel_daten->gelaende_geaendert = 1;
    spiel_daten->objekte_geaendert = 1;
    welt_meldungen().ansicht_aktualisieren();
}

// ---------------------------------------------------------------------------
// Towns

int32_t pruefe_stadtplatz(int32_t x, int32_t y, int32_t klasse) {
    if (spiel_daten == nullptr || landschaft == nullptr) return 0;
    const FELD* karte = spiel_daten->karte;
    // Another town's centre within reach would make the areas overlap.
    if (stadt_verwaltung != nullptr) {
        for (const std::unique_ptr<STADT>& s : stadt_verwaltung->staedte) {
            if (s == nullptr) continue;
            const int32_t cx = s->ursprung_x + STADT_SEITE / 2;
            const int32_t cy = s->ursprung_y + STADT_SEITE / 2;
            if (x - 13 <= cx && cx < x + 13 && y - 13 <= cy && cy < y + 13) return 0;
        }
    }
    // The larger towns need buildable ground around their centre.
    if (klasse <= 2) {
        const int32_t r = klasse == 2 ? 4 : 5;
        int32_t bebaubar = 0;
        for (int32_t cx = x - r; cx <= x + r; ++cx) {
            for (int32_t cy = y - r; cy <= y + r; ++cy) {
                const FELD* z = feld_bei(karte, cx, cy);
                if (z == nullptr) continue;
                const int32_t form = landschaft->berechne_teile_diff(cx, cy);
                const uint32_t art = z->lies(feld_bits::teile_art);
                if ((art >= 1 && form >= 0 && form <= 4) || (art == 0 && form >= 1 && form <= 4)) ++bebaubar;
            }
        }
        if (bebaubar < (klasse == 0 ? 80 : 60)) return 0;
    }
    // At most half the town's area under water.
    int32_t wasser = 0;
    for (int32_t cx = x - 13; cx <= x + 13; ++cx) {
        for (int32_t cy = y - 13; cy <= y + 13; ++cy) {
            const FELD* z = feld_bei(karte, cx, cy);
            if (z != nullptr && z->lies(feld_bits::teile_art) == 0) ++wasser;
        }
    }
    if (wasser * 100 / (STADT_SEITE * STADT_SEITE) > 50) return 0;
    return 1;
}

void erzeuge_staedte() {
    if (spiel_daten == nullptr || landschaft == nullptr) return;
    LANDSCHAFT& l = *landschaft;
    SPIEL_DATEN& sd = *spiel_daten;
    const int32_t alte_groesse = sd.stadtgroesse;
    const int32_t zeile = LANDSCHAFT::welt_einstellung(3);
    int32_t n[4];
    for (int32_t c = 0; c < 4; ++c) n[c] = (sd.spielmodus == MODUS_EDITOR && zeile == 0) ? 0 : STADT_ANZAHL[zeile][c];
    l.gen_stand.phase = 1;
    l.gen_stand.erreicht = 0;
    l.gen_stand.gesamt = std::max(1, n[0] + n[1] + n[2] + n[3]);
    l.zeige_fortschritt();

    int32_t c = 0;
    while (c < 4 && n[c] <= 0) ++c;
    int32_t fehler = 0;
    while (fehler < STADT_FEHLVERSUCHE && c < 4 && n[c] >= 1) {
        const int32_t x = spiel_rand() % 255;
        const int32_t y = spiel_rand() % 255;
        if (pruefe_stadtplatz(x, y, c) != 1) {
            ++fehler;
        } else {
            sd.stadtgroesse = 3 - c;
            // On a cell of an existing town the manager would let that town
            // grow and answer its number, which is no slot: such a cell is
            // no place for a new town.
            const bool frei = lies_feld(sd.karte, x, y, feld_bits::stadtnum) == 0;
            const int32_t s = (frei && stadt_verwaltung != nullptr) ? stadt_verwaltung->gruende_stadt(x, y) : -1;
            STADT* stadt = (s >= 0 && s < STADT_PLAETZE) ? stadt_verwaltung->staedte[s].get() : nullptr;
            if (stadt == nullptr) {
                // No town could be founded (a full town table among other
                // causes): counted as a failure, or the search would never end.
                ++fehler;
            } else {
                const int32_t schwelle = c <= 2 ? sd.stadt_schwellen[sd.stadtgroesse - 1] : KLEINSTADT_EINW;
                if (stadt->stadt_einw >= schwelle) {
                    --n[c];
                    ++l.gen_stand.erreicht;
                    l.zeige_fortschritt();
                    fehler = 0;
                } else {
                    // Too small for its class: taken away again.
                    const std::unique_ptr<STADT> weg = std::move(stadt_verwaltung->staedte[s]);
                    weg->raeume_stadtgebiet();
                    ++fehler;
                }
            }
        }
        // The towns a class could not found move to the next smaller class.
        if (n[c] == 0) {
            ++c;
        } else if (c < 3 && fehler >= STADT_FEHLVERSUCHE) {
            n[c + 1] += n[c];
            n[c] = 0;
            ++c;
            fehler = 0;
        }
    }
    l.gen_stand.staedte_fertig = 1;
    l.zeige_fortschritt();
    sd.stadtgroesse = alte_groesse;
}

// ---------------------------------------------------------------------------
// Industries

int32_t pruefe_industrieplatz(int32_t x, int32_t y, int32_t typ, int32_t w) {
    if (spiel_daten == nullptr || bau_regeln == nullptr) return 0;
    const FELD* karte = spiel_daten->karte;
    // The cheap rules first; every rule only reads, so the order changes
    // nothing but the time.
    if (typ == TYP_MINE && lies_feld(karte, x, y, feld_bits::hoehe) < 5) return 0;
    if (pruefe_bauplatz(x, y, w, w, 1) != 1) return 0;
    // Nothing may stand right beside the footprint.
    for (int32_t cx = x - 1; cx <= x + w; ++cx)
        if (ist_blockiert(karte, cx, y - 1) || ist_blockiert(karte, cx, y + w)) return 0;
    for (int32_t cy = y; cy < y + w; ++cy)
        if (ist_blockiert(karte, x - 1, cy) || ist_blockiert(karte, x + w, cy)) return 0;
    // A saw mill needs a forest to cut.
    if (typ == TYP_SAEGEWERK) {
        int32_t baeume = 0;
        for (int32_t cx = x - 4; cx <= x + 6; ++cx) {
            for (int32_t cy = y - 4; cy <= y + 6; ++cy) {
                const FELD* z = feld_bei(karte, cx, cy);
                if (z == nullptr || z->lies(feld_bits::baum) == 0) continue;
                baeume += (z->baum_a() != 0 ? 1 : 0) + (z->baum_b() != 0 ? 1 : 0);
            }
        }
        if (baeume < 50) return 0;
    }
    // Works of one kind keep their distance from each other.
    const int32_t weit = typ == TYP_MINE ? 11 : 13;
    for (int32_t cx = x - 10; cx <= x + weit; ++cx)
        for (int32_t cy = y - 10; cy <= y + weit; ++cy)
            if (bau_regeln->hole_gebaeudetyp(cx, cy) == typ) return 0;
    return 1;
}

void erzeuge_industrien() {
    if (spiel_daten == nullptr || landschaft == nullptr) return;
    SPIEL_DATEN& sd = *spiel_daten;
    const int32_t alte_auswahl = sd.gebaeude_auswahl;
    // The site rule reads the type as orientation + selection; whatever the
    // player last turned must not turn a mine into another building.
    const int32_t alte_ausrichtung = sd.ausrichtung;
    sd.ausrichtung = 0;
    const int32_t m = INDUSTRIE_M[LANDSCHAFT::welt_einstellung(3)];
    const double r1 = INNEN_ABSTAND[LANDSCHAFT::welt_einstellung(4)];
    const double r2 = AUSSEN_ABSTAND[LANDSCHAFT::welt_einstellung(4)];
    LANDSCHAFT& l = *landschaft;
    l.gen_stand.erreicht = 0;
    l.gen_stand.phase = 3;
    l.gen_stand.gesamt = 3 * m + 17;
    l.zeige_fortschritt();
    int32_t chemie = 0, stahl = 0;

    // Big towns get their chemical and steel works close by.
    if (stadt_verwaltung != nullptr) {
        for (const std::unique_ptr<STADT>& s : stadt_verwaltung->staedte) {
            if (s == nullptr || s->stadt_einw <= GROSSSTADT_EINW) continue;
            if (baue_industrie_bei_stadt(*s, TYP_CHEMIE, r1, r2)) {
                ++chemie;
                ++l.gen_stand.erreicht;
                l.zeige_fortschritt();
            }
            if (baue_industrie_bei_stadt(*s, TYP_STAHL, r1, r2)) {
                ++stahl;
                ++l.gen_stand.erreicht;
                l.zeige_fortschritt();
            }
        }
    }

    for (int32_t durchgang = 0; durchgang < m + 5; ++durchgang) {
        if (chemie < m + 5 && baue_industrie_irgendwo(TYP_CHEMIE, 4)) ++chemie;
        ++l.gen_stand.erreicht;
        l.zeige_fortschritt();
        if (stahl < m + 5 && baue_industrie_irgendwo(TYP_STAHL, 4)) ++stahl;
        ++l.gen_stand.erreicht;
        l.zeige_fortschritt();
        baue_industrie_irgendwo(TYP_SAEGEWERK, 3);
        ++l.gen_stand.erreicht;
        l.zeige_fortschritt();
    }
    for (int32_t mine = 0; mine < 2; ++mine) {
        baue_industrie_irgendwo(TYP_MINE, 2);
        ++l.gen_stand.erreicht;
        l.zeige_fortschritt();
    }

    l.gen_stand.industrie_fertig = 1;
    l.zeige_fortschritt();
    sd.gebaeude_auswahl = alte_auswahl;
    sd.ausrichtung = alte_ausrichtung;
}
