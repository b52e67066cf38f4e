// The world generator: the season's mountain stamps raised onto the wiped
// map, the ground classified, then towns, forests and the raw-material
// industries, with the progress shown after every step.
#include "landscape/landschaft.h"

#include "platform/format/datei_leser.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "gfx/welt_meldungen.h"
#include "landscape/bau_regeln.h"
#include "platform/system.h"
#include "platform/zufall.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

namespace {

// The file kinds of the seven stamp groups, and the order in which each
// season works through the groups.
constexpr int32_t GRUPPEN_ART[7] = {1, 2, 3, 5, 8, 11, 14};
constexpr int32_t SCHRITT_GRUPPE[3][7] = {
    {0, 1, 2, 3, 4, 5, 6},  // spring
    {0, 1, 2, 3, 4, 5, 6},  // summer
    {0, 1, 2, 6, 3, 4, 5},  // autumn
};
// Steps 1..6 give a stamp this many draws before it is left out.
constexpr int32_t BERG_VERSUCHE = 50;
// The edge margin: a cell this close to an edge may not stand higher than
// its distance to that edge, so the land always runs down to the rim.
constexpr int32_t RAND_ABSTAND = 14;
// Stamps are placed inside cells 0..254; row and column 255 are the rim.
constexpr int32_t LETZTES_FELD = 254;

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

int32_t einstellung(int32_t i) {
    const int32_t w = spiel_daten->welt_param[i];
    return w < 0 ? 0 : (w > 4 ? 4 : w);
}

void zeige(const LANDSCHAFT& l) {
    if (l.gen_anzeige != nullptr) l.gen_anzeige(l.gen_stand);
}

int32_t hoehe_bei(const FELD* karte, int32_t x, int32_t y) {
    return static_cast<int32_t>(karte[feld_index(x, y)].lies(feld_bits::hoehe));
}

// The target cell of stamp byte (a, b) at (x, y) in rotation q.
inline void zielfeld(const LANDSCHAFT::BERG_KOPF& k, int32_t x, int32_t y, int32_t q, int32_t a, int32_t b, int32_t& tx,
                     int32_t& ty) {
    switch (q) {
        case 0:
            tx = x + a;
            ty = y + b;
            break;
        case 1:
            tx = x + b;
            ty = y + k.tiefe - a;
            break;
        case 2:
            tx = x + k.breite - a;
            ty = y + k.tiefe - b;
            break;
        default:
            tx = x + k.breite - b;
            ty = y + a;
            break;
    }
}

// Places one industry of type typ with footprint w x w at (x, y) by every
// rule; true when it stands.
bool baue_industrie(LANDSCHAFT& l, int32_t x, int32_t y, int32_t typ, int32_t w) {
    SPIEL_DATEN& sd = *spiel_daten;
    sd.gebaeude_auswahl = typ;
    if (l.pruefe_industrieplatz(x, y, typ, w) != 1) return false;
    if (typ == TYP_MINE) sd.minen_art = spiel_rand() % 3;
    const int32_t index = gebaeude_tabelle != nullptr ? gebaeude_tabelle->baue_gebaeude(x, y) : 0;
    if (index <= 0) return false;
    l.setze_gebaeudefelder(x, y, index, w, w);
    return true;
}

// Up to 500 tries at random cells of the map.
bool baue_industrie_irgendwo(LANDSCHAFT& l, int32_t typ, int32_t w) {
    for (int32_t versuch = 0; versuch < INDUSTRIE_VERSUCHE; ++versuch) {
        const int32_t x = spiel_rand() % 255;
        const int32_t y = spiel_rand() % 255;
        if (baue_industrie(l, x, y, typ, w)) return true;
    }
    return false;
}

// Up to 500 tries in the ring between r1 and r2 around the town's centre.
bool baue_industrie_bei_stadt(LANDSCHAFT& l, const STADT& s, int32_t typ, double r1, double r2) {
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
        if (baue_industrie(l, x, y, typ, 4)) return true;
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// The stamp file

void LANDSCHAFT::gib_berge_frei() {
    delete[] static_cast<uint8_t*>(berge_speicher);
    berge_speicher = nullptr;
    berge_daten = nullptr;
    berg_anzahl = 0;
    berge_groesse = 0;
    for (int32_t k = 0; k < BERG_ARTEN; ++k) berg_erste[k] = berg_zahl[k] = 0;
}

int32_t LANDSCHAFT::lade_berge() {
    gib_berge_frei();
    if (spiel_daten == nullptr) return 0;
    const SPIEL_DATEN& sd = *spiel_daten;
    const int32_t j = sd.jahreszeit;
    if (j < 1 || j > 3 || sd.jahreszeit_ordner[j - 1] == nullptr) return 0;
    const std::string name = sd.pfad(PFAD_DATEN) + sd.jahreszeit_ordner[j - 1] + "\\" + std::to_string(j) + "berge";
    return lade_berge_datei(name.c_str());
}

int32_t LANDSCHAFT::lade_berge_datei(const char* pfad) {
    gib_berge_frei();
    OFSTRUCT info;
    const HFILE f = OpenFile(pfad, &info, OF_READ);
    if (f == HFILE_ERROR) return 0;
    DATEI_LESER leser(f);

    // A damaged file is treated like a missing one: every count, kind, size
    // and offset is checked before a byte of the height block is touched.
    bool gut = true;
    uint32_t n = 0;
    gut = leser.lies_u32(n) && n >= 1 && n <= static_cast<uint32_t>(BERGE_MAX) && leser.passt(n, 16);
    int32_t anzahl = gut ? static_cast<int32_t>(n) : 0;
    for (int32_t i = 0; gut && i < anzahl; ++i) {
        uint32_t art = 0;
        BERG_KOPF& k = berg_koepfe[i];
        gut = leser.lies_u32(art) && leser.lies_i32(k.breite) && leser.lies_i32(k.tiefe) && leser.lies_i32(k.versatz);
        k.art = static_cast<int32_t>(art & 0xFFu);  // bytes 1..3 carry nothing
        // No stamp wider than the map can ever be placed.
        gut = gut && k.art >= 1 && k.art <= 14 && k.breite >= 1 && k.breite <= 255 && k.tiefe >= 1 && k.tiefe <= 255 &&
              k.versatz >= 0;
    }
    int64_t groesse = 0;
    if (gut) {
        const BERG_KOPF& letzter = berg_koepfe[anzahl - 1];
        groesse = static_cast<int64_t>(letzter.breite) * letzter.tiefe + letzter.versatz;
        gut = groesse <= leser.rest();
        for (int32_t i = 0; gut && i < anzahl; ++i) {
            const BERG_KOPF& k = berg_koepfe[i];
            gut = static_cast<int64_t>(k.versatz) + static_cast<int64_t>(k.breite) * k.tiefe <= groesse;
        }
    }
    uint8_t* block = nullptr;
    if (gut) {
        block = new (std::nothrow) uint8_t[static_cast<size_t>(groesse)]();
        gut = block != nullptr && leser.lies(block, static_cast<size_t>(groesse));
    }
    _lclose(f);
    // A corner height is four bits wide; anything above would spill into the
    // neighbouring field of the cell.
    for (int64_t i = 0; gut && i < groesse; ++i) gut = block[i] <= 15;
    if (!gut) {
        delete[] block;
        for (int32_t i = 0; i < anzahl; ++i) berg_koepfe[i] = BERG_KOPF{};
        return 0;
    }

    // The generator finds the stamps of a kind as one run of headers; a
    // stable sort keeps the file order inside each kind.
    std::stable_sort(berg_koepfe, berg_koepfe + anzahl,
                     [](const BERG_KOPF& a, const BERG_KOPF& b) { return a.art < b.art; });
    for (int32_t i = 0; i < anzahl; ++i) ++berg_zahl[berg_koepfe[i].art];
    int32_t erste = 0;
    for (int32_t k = 0; k < BERG_ARTEN; ++k) {
        berg_erste[k] = erste;
        erste += berg_zahl[k];
    }
    berg_anzahl = anzahl;
    berge_groesse = groesse;
    berge_speicher = block;
    berge_daten = block;
    return 1;
}

// ---------------------------------------------------------------------------
// Mountains

bool LANDSCHAFT::ist_tiefes_feld(int32_t x, int32_t y) const {
    if (spiel_daten == nullptr || stamm_daten == nullptr || !auf_karte(x, y)) return false;
    const FELD& z = spiel_daten->karte[feld_index(x, y)];
    const uint32_t h = z.lies(feld_bits::hoehe);
    if (h == 0) return true;
    if (h != 1) return false;
    const uint32_t form = z.lies(feld_bits::teile_diff);
    if (form > 14) return false;
    const int32_t drehung = spiel_daten->rotation & 3;
    return ist_fallende_hangform(stamm_daten->hangform_drehung[drehung][form]);
}

int32_t LANDSCHAFT::pruefe_bergplatz(const BERG_KOPF& kopf, int32_t x, int32_t y, int32_t q, int32_t schritt) const {
    if (berge_daten == nullptr || spiel_daten == nullptr) return 0;
    const FELD* karte = spiel_daten->karte;
    const int32_t j = spiel_daten->jahreszeit;
    // Which cells count against the share, and the share allowed.
    enum { TIEF, HOCH, NIEDRIG } zaehlart = TIEF;
    int32_t grenze = 100;
    if (schritt >= 1) {
        if (j == 2) {
            grenze = 30;
        } else if (schritt <= 3) {
            grenze = 10;
        } else if (j == 1) {
            zaehlart = HOCH;
            grenze = 70;
        } else {
            zaehlart = NIEDRIG;
            grenze = 80;
        }
    }
    const uint8_t* hoehen = berge_daten + kopf.versatz;
    int32_t gezaehlt = 0;
    for (int32_t a = 0; a < kopf.breite; ++a) {
        for (int32_t b = 0; b < kopf.tiefe; ++b) {
            int32_t tx, ty;
            zielfeld(kopf, x, y, q, a, b, tx, ty);
            if (tx < 0 || ty < 0 || tx > LETZTES_FELD || ty > LETZTES_FELD) return 0;
            const int32_t v = hoehen[a * kopf.tiefe + b];
            if ((tx < RAND_ABSTAND && v > tx) || (ty < RAND_ABSTAND && v > ty) ||
                (LETZTES_FELD - tx < RAND_ABSTAND && v > LETZTES_FELD - tx) ||
                (LETZTES_FELD - ty < RAND_ABSTAND && v > LETZTES_FELD - ty))
                return 0;
            if (schritt >= 1) {
                if (zaehlart == TIEF) gezaehlt += ist_tiefes_feld(tx, ty) ? 1 : 0;
                else if (zaehlart == HOCH) gezaehlt += hoehe_bei(karte, tx, ty) > 3 ? 1 : 0;
                else gezaehlt += hoehe_bei(karte, tx, ty) < 4 ? 1 : 0;
            }
        }
    }
    if (schritt >= 1 && gezaehlt * 100 / (kopf.breite * kopf.tiefe) > grenze) return 0;
    return 1;
}

void LANDSCHAFT::setze_berg(const BERG_KOPF& kopf, int32_t x, int32_t y, int32_t q) {
    if (berge_daten == nullptr || spiel_daten == nullptr) return;
    const uint8_t* hoehen = berge_daten + kopf.versatz;
    for (int32_t a = 0; a < kopf.breite; ++a) {
        for (int32_t b = 0; b < kopf.tiefe; ++b) {
            int32_t tx, ty;
            zielfeld(kopf, x, y, q, a, b, tx, ty);
            FELD* z = feld_bei(spiel_daten->karte, tx, ty);
            if (z == nullptr) continue;
            // Mountains only ever raise the land: overlapping stamps keep the
            // higher of the two.
            const uint32_t v = hoehen[a * kopf.tiefe + b];
            if (v > z->lies(feld_bits::hoehe)) z->setze(feld_bits::hoehe, v);
        }
    }
}

void LANDSCHAFT::erzeuge_welt() {
    berge_daten = nullptr;
    if (spiel_daten == nullptr || stamm_daten == nullptr) return;
    // Without a sound stamp file no world is made: the map stays wiped.
    if (lade_berge() != 1) return;
    SPIEL_DATEN& sd = *spiel_daten;
    const int32_t s = sd.jahreszeit - 1;
    const int32_t p0 = einstellung(0), p1 = einstellung(1);

    int32_t gesamt = 0;
    for (int32_t g = 0; g < 7; ++g) gesamt += std::max(0, stamm_daten->weltparameter[s][g][p0][p1]);
    gen_stand.gesamt = gesamt;
    gen_stand.erreicht = 0;
    zeige(*this);

    for (int32_t schritt = 0; schritt < 7; ++schritt) {
        const int32_t gruppe = SCHRITT_GRUPPE[s][schritt];
        const int32_t art = GRUPPEN_ART[gruppe];
        const int32_t n = stamm_daten->weltparameter[s][gruppe][p0][p1];
        if (berg_zahl[art] == 0 || n <= 0) continue;
        const int32_t versuche = schritt == 0 ? BERG_VERSUCHE_SCHRITT_0 : BERG_VERSUCHE;
        for (int32_t i = 0; i < n; ++i) {
            const BERG_KOPF& kopf = berg_koepfe[berg_erste[art] + i % berg_zahl[art]];
            for (int32_t versuch = 0; versuch < versuche; ++versuch) {
                const int32_t x = spiel_rand() % 255;
                const int32_t y = spiel_rand() % 255;
                const int32_t q = spiel_rand() % 4;
                if (pruefe_bergplatz(kopf, x, y, q, schritt) == 1) {
                    setze_berg(kopf, x, y, q);
                    break;
                }
            }
            // A stamp given up still counts as one of the n.
            ++gen_stand.erreicht;
            zeige(*this);
        }
    }

    setze_alle_feldchange();
    gen_stand.berge_fertig = 1;
    zeige(*this);
    klassifiziere_gelaende();

    erzeuge_staedte();
    pflanze_waelder();
    erzeuge_industrien();

    sd.gelaende_geaendert = 1;
    sd.objekte_geaendert = 1;
    welt_meldungen().ansicht_aktualisieren();
    gib_berge_frei();
}

// ---------------------------------------------------------------------------
// Towns

int32_t LANDSCHAFT::pruefe_stadtplatz(int32_t x, int32_t y, int32_t klasse) const {
    if (spiel_daten == nullptr) return 0;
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
                const int32_t form = berechne_teile_diff(cx, cy);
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

void LANDSCHAFT::erzeuge_staedte() {
    if (spiel_daten == nullptr) return;
    SPIEL_DATEN& sd = *spiel_daten;
    const int32_t alte_groesse = sd.stadtgroesse;
    const int32_t zeile = einstellung(3);
    int32_t n[4];
    for (int32_t c = 0; c < 4; ++c) n[c] = (sd.spielmodus == MODUS_EDITOR && zeile == 0) ? 0 : STADT_ANZAHL[zeile][c];
    gen_stand.phase = 1;
    gen_stand.erreicht = 0;
    gen_stand.gesamt = std::max(1, n[0] + n[1] + n[2] + n[3]);
    zeige(*this);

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
                    ++gen_stand.erreicht;
                    zeige(*this);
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
    gen_stand.staedte_fertig = 1;
    zeige(*this);
    sd.stadtgroesse = alte_groesse;
}

// ---------------------------------------------------------------------------
// Forests

void LANDSCHAFT::pflanze_waelder() {
    if (spiel_daten == nullptr) return;
    SPIEL_DATEN& sd = *spiel_daten;
    const int32_t alte_waldart = sd.waldart;
    const int32_t anzahl = 100 * einstellung(2);
    gen_stand.erreicht = 0;
    gen_stand.phase = 2;
    gen_stand.gesamt = std::max(1, anzahl);
    zeige(*this);

    for (int32_t w = 0; w < anzahl; ++w) {
        int32_t x = 0, y = 0, r = 0;
        for (int32_t versuch = 0; versuch < 50; ++versuch) {
            x = spiel_rand() % 255;
            y = spiel_rand() % 255;
            r = spiel_rand() % 10 + 5;
            if (x - r < 0) r = x;
            if (y - r < 0) r = y;
            if (x + r > 255) r = 255 - x;
            if (y + r > 255) r = 255 - y;
            if (r <= 5) continue;
            int32_t tief = 0;
            for (int32_t cx = x - r; cx <= x + r; ++cx)
                for (int32_t cy = y - r; cy <= y + r; ++cy) tief += ist_tiefes_feld(cx, cy) ? 1 : 0;
            if (tief * 100 / (4 * r * r) <= 70) break;
        }
        sd.waldart = spiel_rand() % 4;
        pflanze_wald(x, y, x + r, y + r);
        ++gen_stand.erreicht;
        zeige(*this);
    }
    sd.waldart = alte_waldart;
    gen_stand.waelder_fertig = 1;
    zeige(*this);
}

// ---------------------------------------------------------------------------
// Industries

int32_t LANDSCHAFT::pruefe_industrieplatz(int32_t x, int32_t y, int32_t typ, int32_t w) const {
    if (spiel_daten == nullptr || bau_regeln == nullptr) return 0;
    const FELD* karte = spiel_daten->karte;
    // The cheap rules first; every rule only reads, so the order changes
    // nothing but the time.
    if (typ == TYP_MINE && lies_feld(karte, x, y, feld_bits::hoehe) < 5) return 0;
    if (bau_regeln->pruefe_bauplatz(x, y, w, w, 1) != 1) return 0;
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

void LANDSCHAFT::erzeuge_industrien() {
    if (spiel_daten == nullptr) return;
    SPIEL_DATEN& sd = *spiel_daten;
    const int32_t alte_auswahl = sd.gebaeude_auswahl;
    // The site rule reads the type as orientation + selection; whatever the
    // player last turned must not turn a mine into another building.
    const int32_t alte_ausrichtung = sd.ausrichtung;
    sd.ausrichtung = 0;
    const int32_t m = INDUSTRIE_M[einstellung(3)];
    const double r1 = INNEN_ABSTAND[einstellung(4)];
    const double r2 = AUSSEN_ABSTAND[einstellung(4)];
    gen_stand.erreicht = 0;
    gen_stand.phase = 3;
    gen_stand.gesamt = 3 * m + 17;
    zeige(*this);
    int32_t chemie = 0, stahl = 0;

    // Big towns get their chemical and steel works close by.
    if (stadt_verwaltung != nullptr) {
        for (const std::unique_ptr<STADT>& s : stadt_verwaltung->staedte) {
            if (s == nullptr || s->stadt_einw <= GROSSSTADT_EINW) continue;
            if (baue_industrie_bei_stadt(*this, *s, TYP_CHEMIE, r1, r2)) {
                ++chemie;
                ++gen_stand.erreicht;
                zeige(*this);
            }
            if (baue_industrie_bei_stadt(*this, *s, TYP_STAHL, r1, r2)) {
                ++stahl;
                ++gen_stand.erreicht;
                zeige(*this);
            }
        }
    }

    for (int32_t durchgang = 0; durchgang < m + 5; ++durchgang) {
        if (chemie < m + 5 && baue_industrie_irgendwo(*this, TYP_CHEMIE, 4)) ++chemie;
        ++gen_stand.erreicht;
        zeige(*this);
        if (stahl < m + 5 && baue_industrie_irgendwo(*this, TYP_STAHL, 4)) ++stahl;
        ++gen_stand.erreicht;
        zeige(*this);
        baue_industrie_irgendwo(*this, TYP_SAEGEWERK, 3);
        ++gen_stand.erreicht;
        zeige(*this);
    }
    for (int32_t mine = 0; mine < 2; ++mine) {
        baue_industrie_irgendwo(*this, TYP_MINE, 2);
        ++gen_stand.erreicht;
        zeige(*this);
    }

    gen_stand.industrie_fertig = 1;
    zeige(*this);
    sd.gebaeude_auswahl = alte_auswahl;
    sd.ausrichtung = alte_ausrichtung;
}
