// Town growth: the update step with its countdown, houses above their zone
// taken back, the site scan, the choice of the next house by the class
// shares, the two-step building site, growth on request and the founding
// generation of a new town.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "gfx/welt_meldungen.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"
#include "platform/zufall.h"
#include "tracks/wege_netz.h"

#include <algorithm>

namespace {

FELD* karte() { return spiel_daten->karte; }

// Raises the change flag only when the cell is visible, so steps that alter many cells out of view
// leave objekte_geaendert as it was.
void zeige_objekte(int32_t x, int32_t y) {
    if (spiel_daten->pruefe_sichtbar(x, y)) spiel_daten->objekte_geaendert = 1;
}
void zeige_gelaende(int32_t x, int32_t y) {
    if (spiel_daten->pruefe_sichtbar(x, y)) spiel_daten->gelaende_geaendert = 1;
}

// Without a landscape the value stored in the cell has to do. With one it is computed afresh and
// cut to a byte, so a -1 would come back as 255 and fail the callers' test for 0 to 4.
int32_t teile_diff_berechnet(int32_t x, int32_t y) {
    if (landschaft == nullptr) return static_cast<int32_t>(lies_feld(karte(), x, y, feld_bits::teile_diff));
    return static_cast<uint8_t>(landschaft->berechne_teile_diff(x, y));
}

// Off the map feld_bei gives null and the answer is false, so callers may ask about neighbours
// beyond the edge.
bool ist_stadtstrasse_von(int32_t x, int32_t y, int32_t nummer) {
    const FELD* z = feld_bei(karte(), x, y);
    return z != nullptr && z->lies(feld_bits::wegtyp) == WEGTYP_STADTSTRASSE &&
           static_cast<int32_t>(z->lies(feld_bits::stadtnum)) == nummer;
}

// The exits of a way piece code (wegteil - 1); none for anything else.
int32_t ausfahrten(int32_t teil) { return (teil >= 0 && teil <= 16) ? stamm_daten->wegteil_ausgaenge[teil] : 0; }

// Whether the neighbour in direction bit `seite` leaves the cell's side
// open for a new house: a town street not pointing into it, a rail or no
// way. A road of the player, a street pointing in and the map edge close it.
bool seite_offen(int32_t nx, int32_t ny, int32_t gegen) {
    // `gegen` is the exit bit of the neighbour that faces the cell, not the direction in which the
    // neighbour lies. A town street with piece code 0 has no exits and leaves the side open.
    const FELD* n = feld_bei(karte(), nx, ny);
    if (n == nullptr) return false;
    const uint32_t typ = n->lies(feld_bits::wegtyp);
    if (typ == 0 || typ >= WEGTYP_SCHIENE) return true;
    if (typ != WEGTYP_STADTSTRASSE) return false;
    return (ausfahrten(static_cast<int32_t>(n->lies(feld_bits::wegteil)) - 1) & gegen) == 0;
}

// Looks at the cell itself and its eight neighbours.
bool bruecke_nahe(int32_t x, int32_t y) {
    for (int32_t i = -1; i <= 1; ++i)
        for (int32_t j = -1; j <= 1; ++j)
            if (lies_feld(karte(), x + i, y + j, feld_bits::bruecke) == 1) return true;
    return false;
}

// The class used where a scan needs one for every kind: 0 for kinds 42 and up.
int32_t klasse_oder_0(int32_t art) {
    const int32_t k = STADT::hausklasse(art);
    return k < 0 ? 0 : k;
}

// A loop that must end by the rules still gets a hard bound, so damaged
// map data can never hang the game.
constexpr int32_t ZIEHUNGEN_MAX = 100000;
// Bounds the loops that call aktualisiere until a population target is met. They normally end
// earlier, at the target or after 50 failed growth steps in a row.
constexpr int32_t SCHRITTE_MAX = 200000;

// The first kind of each class range and one behind its last.
constexpr int32_t KLASSEN_VON[6] = {1, 11, 21, 29, 35, 39};
// Both ends belong to the range, as seltenste_art expects: row 0 is kinds 1 to 10, row 1 kinds 11
// to 20, row 5 kinds 39 to 41.
constexpr int32_t KLASSEN_BIS[6] = {10, 20, 28, 34, 38, 41};

}  // namespace

// ---------------------------------------------------------------------------
// House cells

void STADT::markiere_hausfeld(int32_t x, int32_t y, int32_t art) {
    // Turns the cell into a house of kind `art` owned by this town, whatever occupied it before.
    // Callers report the house itself with zeige_objekte; here only a felled tree is reported.
    FELD* z = feld_bei(karte(), x, y);
    if (z == nullptr) return;
    z->setze_belegung(0);
    if (z->lies(feld_bits::baum)) {
        z->setze(feld_bits::baum, 0);
        zeige_objekte(x, y);
    }
    // The kind sits in the low six bits and the town number in the six bits from bit 9: kind 11 in
    // town 3 gives 11 + 3 * 512 = 1547. Both must stay below 64 or they are cut.
    z->setze_belegung(static_cast<uint16_t>((art & 0x3F) | ((nummer & 0x3F) << 9)));
    // The scan in sammle_zu_hohe_haeuser passes over cells with this flag, so a house that kept it
    // would be neither counted nor lowered.
    z->setze(feld_bits::gebaeude, 0);
    z->setze(feld_bits::stadtnum, static_cast<uint32_t>(nummer));
}

// The kind from `von` to `bis`, both included, with the fewest houses by the last count of
// sammle_zu_hohe_haeuser. Only a strictly smaller count replaces the choice, so a tie goes to the
// lowest kind: if 4 and 7 both stand once and the others twice, it is 4.
int32_t STADT::seltenste_art(int32_t von, int32_t bis) {
    int32_t beste = von;
    for (int32_t k = von + 1; k <= bis; ++k)
        if (hauszaehler[k - 1] < hauszaehler[beste - 1]) beste = k;
    return beste;
}

// listen_ende holds the index of the last entry, -1 for an empty list. A full list drops further
// cells silently, while the callers' cell counts still include them.
void STADT::haenge_an(int32_t z, int32_t dx, int32_t dy) {
    if (listen_ende[z] >= ZONENLISTE_PLAETZE - 1) return;
    zonenlisten[z][++listen_ende[z]] = {dx, dy};
}

// ---------------------------------------------------------------------------
// The update step

int32_t STADT::aktualisiere() {
    // A site begun in one step becomes a house at the start of the next, even if that step only
    // counts down. Finishing it first also frees the single site slot before baue_haus may fill it
    // again.
    vollende_baustelle();
    // The countdown falls before the test: a wait of 5 gives five calls that only recount, and the
    // sixth grows. A wait of 0 grows on the next call.
    wachstums_wartezeit -= 1;
    if (wachstums_wartezeit >= 0) {
        berechne_einwohner_und_wertung();
    } else {
        int32_t r = 0;
        sammle_zu_hohe_haeuser();
        // One growth step does one kind of work. While a house stands above its zone, one such
        // house is lowered and nothing is built; a street is tried only when no house could be
        // started.
        if (abstufen_ende >= 0) {
            stufe_haus_ab();
        } else {
            const int32_t n = sammle_bauplaetze();
            // The result is the sum of six end indices, each -1 when its list is empty, so -6
            // means no site at all. A single entry in one list already gives -5.
            if (n != -6) r = baue_haus();
            if (n == -6 || r != 1) {
                sammle_strassenplaetze();
                if (strassen_ende >= 0) baue_strasse();
            }
        }
        if (r == 1) gebaut = 1;
        // A step without a new house counts as failed when strassen_ende is -1; otherwise the row
        // of failures starts again. Countdown steps leave the counter alone, so the limit of 50 in
        // the growth loops refers to growth steps.
        if (r != 1 && strassen_ende == -1) fehlversuche += 1;
        else fehlversuche = 0;
        wertung = berechne_einwohner_und_wertung();
        // The better the rating, the shorter the wait: 500 gives 25 counting calls, 2,950 gives 0,
        // and anything above 3,000 is held at 0.
        const int32_t warte = (3000 - wertung) / 100;
        wachstums_wartezeit = warte < 0 ? 0 : warte;
    }
    ergaenze_stadtauto();
    return 1;
}

// Puts the planned house on the pending site. The position is forgotten in either case, so a
// second call does nothing.
void STADT::vollende_baustelle() {
    if (baustelle_x != -1) {
        const int32_t k = hausart(baustelle_x, baustelle_y);
        // The cell may have been cleared or built over since the site was begun. Only a cell that
        // still carries a site kind is turned into the house.
        if (k >= HAUSART_BAUSTELLE && k <= HAUSARTEN) {
            markiere_hausfeld(baustelle_x, baustelle_y, geplantes_haus);
            zeige_objekte(baustelle_x, baustelle_y);
        }
    }
    baustelle_x = -1;
    baustelle_y = -1;
}

// ---------------------------------------------------------------------------
// Houses above their zone

void STADT::sammle_zu_hohe_haeuser() {
    // A list is read only up to its end index, so setting the ends back
    // empties the lists.
    for (int32_t& e : listen_ende) e = -1;
    // These counts are what seltenste_art compares, so they must be renewed before a house is
    // lowered or begun in the same step.
    for (int32_t& h : hauszaehler) h = 0;
    abstufen_ende = -1;
    // The part of the square on the map, column by column over the cells.
    const auto [dx0, dy0, dx1, dy1] = ausschnitt_auf_karte();
    for (int32_t dx = dx0; dx < dx1; ++dx) {
        // Cells of one map column lie next to each other in y, so one index per column is enough
        // and the inner loop merely moves along it.
        const FELD* spalte = &karte()[feld_index(ursprung_x + dx, ursprung_y + dy0)];
        for (int32_t dy = dy0; dy < dy1; ++dy) {
            const FELD& f = spalte[dy - dy0];
            if (static_cast<int32_t>(f.lies(feld_bits::stadtnum)) != nummer) continue;
            if (f.lies(feld_bits::baum) || f.lies(feld_bits::bruecke) || f.lies(feld_bits::gebaeude)) continue;
            const auto k = static_cast<int32_t>(f.belegung() & 0x3Fu);
            if (k < 1) continue;
            if (k <= HAUSARTEN) hauszaehler[k - 1] += 1;
            const int32_t c = klasse_oder_0(k);
            int32_t z = zonen[dx][dy];
            // Zones above 5 count as 5, the highest class. A class 3 house in zone 2 is therefore
            // too high, a class 5 house in zone 7 is not.
            if (z > 5) z = 5;
            // The first zone list is borrowed here, with abstufen_ende as its end instead of
            // listen_ende[0]. sammle_bauplaetze overwrites it, so stufe_haus_ab has to draw from
            // it before that scan runs.
            if (z < c && abstufen_ende < ZONENLISTE_PLAETZE - 2) zonenlisten[0][++abstufen_ende] = {dx, dy};
        }
    }
}

// Lowers one randomly drawn house by a single class; a house several classes too high needs as
// many growth steps.
void STADT::stufe_haus_ab() {
    if (abstufen_ende < 0) return;
    const STADT_PUNKT p = zonenlisten[0][spiel_rand() % (abstufen_ende + 1)];
    const int32_t x = ursprung_x + p.dx, y = ursprung_y + p.dy;
    const int32_t k = hausart(x, y);
    if (k < 1) return;
    const int32_t c = klasse_oder_0(k);
    if (c == 0) {
        // The house is gone; the cell stays the town's.
        if (FELD* z = feld_bei(karte(), x, y)) z->setze_belegung(0);
    } else {
        // The row c - 1 is one class down: a house of class 3 is replaced by the rarest of kinds
        // 21 to 28, without a building site in between.
        markiere_hausfeld(x, y, seltenste_art(KLASSEN_VON[c - 1], KLASSEN_BIS[c - 1]));
    }
    zeige_objekte(x, y);
}

// ---------------------------------------------------------------------------
// Sites

int32_t STADT::sammle_bauplaetze() {
    // Fills what baue_haus works from: the zone lists, the counts per zone and class, and the
    // raster. The raster lies in spiel_daten and is shared by all towns, so baue_haus must follow
    // before another town scans.
    stadt_einw = 0;
    gezaehlte_felder = 0;
    for (int32_t z = 0; z < 6; ++z) {
        listen_ende[z] = -1;
        felder_je_zone[z] = 0;
        for (int32_t k = 0; k < 6; ++k) haeuser_je_zone[z][k] = 0;
    }
    int32_t* raster = spiel_daten->stadt_raster;
    const int32_t* einw = spiel_daten->klassen_einw;
    for (int32_t dx = 0; dx < STADT_SEITE; ++dx) {
        for (int32_t dy = 0; dy < STADT_SEITE; ++dy) {
            const int32_t x = ursprung_x + dx, y = ursprung_y + dy;
            // Set before any of the tests below can skip the cell, so no class from an earlier
            // scan survives. -1 stands for a cell without a house; only cells that also enter a
            // list are free sites.
            raster[dx * STADT_SEITE + dy] = -1;
            if (x < 0 || x > 254 || y < 0 || y > 254) continue;
            const FELD& f = karte()[feld_index(x, y)];
            if (f.lies(feld_bits::wegtyp) != 0) continue;
            const int32_t n = static_cast<int32_t>(f.lies(feld_bits::stadtnum));
            if (n != 0 && n != nummer) continue;
            if (zonen[dx][dy] < 1) continue;
            // Only streets inside the town's square count: the limits of 1 and 25 keep the
            // neighbour within 0 to 26. A house that has lost its last adjoining street drops out
            // of the counts too.
            const bool strasse = (dy >= 1 && ist_stadtstrasse_von(x, y - 1, nummer)) ||
                                 (dx <= 25 && ist_stadtstrasse_von(x + 1, y, nummer)) ||
                                 (dy <= 25 && ist_stadtstrasse_von(x, y + 1, nummer)) ||
                                 (dx >= 1 && ist_stadtstrasse_von(x - 1, y, nummer));
            if (!strasse) continue;
            if (bau_regeln != nullptr && bau_regeln->hole_gebaeudetyp(x, y) != KEIN_FELD) continue;
            const int32_t form = teile_diff_berechnet(x, y);
            if (form > 4) continue;
            // Form 0, the only value this still turns away after the test above, needs a teile_art
            // other than 0.
            if (f.lies(feld_bits::teile_art) == 0 && (form < 1 || form > 4)) continue;
            const int32_t z = zonen[dx][dy] > 5 ? 5 : zonen[dx][dy];
            const int32_t k = hausart(x, y);
            if (k == 0) {
                if (bruecke_nahe(x, y)) continue;
                // Each bit is the neighbour's side towards this cell: 8 faces x - 1, 1 faces y -
                // 1, 4 faces y + 1 and 2 faces x + 1. These tests apply to empty cells only; a
                // standing house stays counted whatever its neighbours do.
                if (!seite_offen(x + 1, y, 8) || !seite_offen(x, y + 1, 1) || !seite_offen(x, y - 1, 4) ||
                    !seite_offen(x - 1, y, 2))
                    continue;
                haenge_an(z, dx, dy);
                felder_je_zone[z] += 1;
                gezaehlte_felder += 1;
            } else if (k >= 1) {
                felder_je_zone[z] += 1;
                gezaehlte_felder += 1;
                const int32_t c = hausklasse(k);
                // Houses with a class are listed as well, since baue_haus may replace them by the
                // next class. Kinds without one count as class 0 in the shares but add no
                // inhabitants and are not listed, so they are not chosen for rebuilding.
                if (c >= 0) {
                    stadt_einw += einw[c];
                    haeuser_je_zone[z][c] += 1;
                    raster[dx * STADT_SEITE + dy] = c;
                    haenge_an(z, dx, dy);
                } else {
                    haeuser_je_zone[z][0] += 1;
                    raster[dx * STADT_SEITE + dy] = 0;
                }
            }
        }
    }
    int32_t summe = 0;
    for (int32_t e : listen_ende) summe += e;
    return summe;
}

// ---------------------------------------------------------------------------
// Starting a house

int32_t STADT::baue_haus() {
    // Starts one house and returns 1; 0 or -2 means nothing was begun. It relies on the lists,
    // counts and raster of a sammle_bauplaetze run just before.
    const int32_t* S = spiel_daten->stadt_schwellen;
    const int32_t* raster = spiel_daten->stadt_raster;
    groessenstufe = 0;
    for (int32_t i = 0; i < 4; ++i)
        if (stadt_einw > S[i]) ++groessenstufe;
    // Also protects the division by gezaehlte_felder below.
    if (gezaehlte_felder < 1) return 0;
    int32_t anteil[6];
    int32_t alle = 0;
    for (int32_t c = 0; c < 6; ++c) {
        int32_t summe = 0;
        for (int32_t z = 0; z < 6; ++z) summe += haeuser_je_zone[z][c];
        alle += summe;
        // The share is a percentage of all counted cells, free sites included: 12 houses on 80
        // cells give 15.
        anteil[c] = summe * 100 / gezaehlte_felder;
    }
    const uint8_t* T = spiel_daten->haus_quoten[groessenstufe];

    // Whether list z holds a cell of raster value v.
    const auto haelt = [&](int32_t z, int32_t v) {
        for (int32_t i = 0; i <= listen_ende[z]; ++i) {
            const STADT_PUNKT& p = zonenlisten[z][i];
            if (raster[p.dx * STADT_SEITE + p.dy] == v) return true;
        }
        return false;
    };

    // `ziel` is the raster value of the cell to be used, one below the class to be built: -1 takes
    // a free cell for class 0, and 2 takes a class 2 house for class 3. Up to size 3 the lowest
    // class at or under its quota decides, and 4 remains if none is.
    int32_t ziel = 4;
    if (groessenstufe <= 3) {
        for (int32_t k = 0; k <= 4; ++k) {
            if (T[k] >= anteil[k]) {
                ziel = k - 1;
                break;
            }
        }
    } else {
        ziel = -2;
        // The inner break leaves only the zone loop, so the search goes on downwards and the
        // lowest class that is short and has a house to rebuild wins. A house of class k needs
        // zone k or higher, hence the start at z = k.
        for (int32_t k = 5; k >= 1; --k) {
            if (T[k] <= anteil[k]) continue;
            for (int32_t z = k; z < 6; ++z) {
                if (haelt(z, k - 1)) {
                    ziel = k - 1;
                    break;
                }
            }
        }
        // The counted cells less the houses are the free sites, so the second test holds from two
        // free sites on. A free site found here overrides any rebuilding chosen above.
        if (T[0] > anteil[0] || alle + 1 < gezaehlte_felder) {
            for (int32_t z = 0; z < 6; ++z) {
                if (haelt(z, -1)) {
                    ziel = -1;
                    break;
                }
            }
        }
    }
    // With fewer than 11 houses the town only fills free cells, whatever the quotas say.
    if (alle < 11) ziel = -1;
    if (ziel == -2) return -2;

    // The zone: each stage flags the zones whose list holds what it needs
    // and draws among them; a stage without a flag hands on to the next.
    bool markiert[6] = {};
    int32_t z = 0;
    bool gefunden = false;
    // Draws zones from basis to basis + spanne - 1 until a flagged one comes up. At least one flag
    // must be set in that range, since the fallback search has no end of its own.
    const auto ziehe = [&](int32_t basis, int32_t spanne) {
        for (int32_t n = 0; n < ZIEHUNGEN_MAX; ++n) {
            z = basis + spiel_rand() % spanne;
            if (markiert[z]) return;
        }
        for (z = basis; !markiert[z]; ++z) {
        }
    };
    if (ziel == -1) {
        // haelt stands on the left of the `||` so that it runs for every zone; the other way
        // round, the zones after the first hit would stay unflagged.
        for (int32_t i = 0; i < 6; ++i) gefunden = (markiert[i] = haelt(i, -1)) || gefunden;
        if (gefunden) ziehe(0, 6);
        else if (alle > 10) ziel = 0;
    }
    // Because k rises with `ziel`, one pass can move through several classes: if no class 1 house
    // can be rebuilt, `ziel` becomes 2 and the next round tries that. A quota of 0 bars a class
    // even when its share is 0 too.
    for (int32_t k = 0; k <= 4 && !gefunden; ++k) {
        if (ziel != k) continue;
        if (T[k + 1] >= anteil[k + 1] && T[k + 1] != 0)
            for (int32_t i = k + 1; i < 6; ++i) gefunden = (markiert[i] = haelt(i, k)) || gefunden;
        // Class 4 houses can only be rebuilt in zone 5, so no draw is made. For k = 2 the draw
        // covers zones 3 to 5.
        if (gefunden && k == 4) z = 5;
        else if (gefunden) ziehe(k + 1, 5 - k);
        else ziel = k + 1;
    }
    if (!gefunden) return 0;

    // The cell: random draws among the list, then the first that fits.
    const int32_t n = listen_ende[z] + 1;
    const auto wert = [&](int32_t i) {
        const STADT_PUNKT& p = zonenlisten[z][i];
        return raster[p.dx * STADT_SEITE + p.dy];
    };
    // A zone list mixes free cells and houses of several classes, so a draw can hit a cell of the
    // wrong value. After the first draw come at most n more, then the search in order; haelt has
    // shown that a match exists.
    int32_t i = spiel_rand() % n;
    for (int32_t weitere = 0; wert(i) != ziel && weitere < n; ++weitere) i = spiel_rand() % n;
    if (wert(i) != ziel)
        for (i = 0; i < n && wert(i) != ziel; ++i) {
        }
    if (i >= n) return 0;
    const int32_t x = ursprung_x + zonenlisten[z][i].dx, y = ursprung_y + zonenlisten[z][i].dy;

    if (ziel == -1) {
        // In 11 of 100 cases (0 to 10) a free cell gets a building from the special range,
        // provided none of its eight neighbours is of kind 25 or higher. It stands finished at
        // once and leaves no pending site.
        const int32_t r = spiel_rand() % 100;
        bool hoch = false;
        for (int32_t a = -1; a <= 1; ++a)
            for (int32_t b = -1; b <= 1; ++b)
                if ((a != 0 || b != 0) && hausart(x + a, y + b) >= 25) hoch = true;
        if (r < 11 && !hoch) {
            markiere_hausfeld(x, y, seltenste_art(HAUSART_SONDERBAU, HAUSART_BAUSTELLE - 1));
        } else {
            geplantes_haus = seltenste_art(1, 10);
            markiere_hausfeld(x, y, HAUSART_BAUSTELLE);
            baustelle_x = x;
            baustelle_y = y;
        }
    } else {
        // For `ziel` 2 this picks from row 3, kinds 29 to 34. The site kind also depends on the
        // class being replaced, and must not pass HAUSARTEN or vollende_baustelle would not finish
        // it.
        geplantes_haus = seltenste_art(KLASSEN_VON[ziel + 1], KLASSEN_BIS[ziel + 1]);
        markiere_hausfeld(x, y, HAUSART_BAUSTELLE + 1 + ziel);
        baustelle_x = x;
        baustelle_y = y;
    }
    zeige_objekte(x, y);
    return 1;
}

// ---------------------------------------------------------------------------
// Growth on request

void STADT::wachse_bis_ziel() {
    // Brings stadt_einw up to date, as the band and the target below are derived from it.
    sammle_bauplaetze();
    const int32_t* S = spiel_daten->stadt_schwellen;
    const int32_t e = stadt_einw;
    // The number of size marks the population has passed, 0 to 4.
    const int32_t band = (S[0] < e ? 1 : 0) + (e > S[1] ? 1 : 0) + (S[2] < e ? 1 : 0) + (e > S[3] ? 1 : 0);
    int32_t& ziel = spiel_daten->wachstum_ziel;
    switch (band) {
        // Aims just below a later size mark: with S[1] at 2,000 the draw takes off 0 to 199,
        // giving 1,801 to 2,000. The marks used here must be at least 10, or the modulus would be
        // 0.
        case 0: ziel = S[1] - spiel_rand() % (S[1] / 10); break;
        case 1: ziel = S[2] - spiel_rand() % (S[2] / 10); break;
        case 2: ziel = S[3] - spiel_rand() % (S[3] / 10); break;
        case 3: ziel = S[3] + spiel_rand() % S[3]; break;
        default: ziel = 150000; break;
    }
    fehlversuche = 0;
    gebaut = 0;
    // The waiting time is left to run here, so many of these steps only count down; SCHRITTE_MAX
    // limits them together with the growth steps.
    for (int32_t schritt = 0; ziel > stadt_einw && fehlversuche < 50 && schritt < SCHRITTE_MAX; ++schritt) {
        aktualisiere();
        if (gebaut == 1) {
            welt_meldungen().neuaufbau_erledigt();
            spiel_daten->objekte_geaendert = 1;
            welt_meldungen().ansicht_aktualisieren();
            // aktualisiere only ever sets this flag, so it is cleared here to report each new
            // house once.
            gebaut = 0;
        }
    }
    // The loop can end right after a site was begun; without this call the site would stand until
    // the next update.
    vollende_baustelle();
    spiel_daten->objekte_geaendert = 1;
    welt_meldungen().ansicht_aktualisieren();
}

// ---------------------------------------------------------------------------
// Founding

namespace {

// Tells whether a slope cell may take the first street, from its form `s` and the planned piece
// `p`. Pieces 5, 6 and 11 suit all four slopes. The piece actually laid on a slope comes from
// HANGTEIL, not from the plan.
bool hang_passt(int32_t s, int32_t p) {
    if (s == 1 || s == 3) return p == 1 || p == 4 || p == 5 || p == 6 || p == 11;
    if (s == 2 || s == 4) return p == 2 || p == 3 || p == 5 || p == 6 || p == 11;
    return false;
}

}  // namespace

// Lays the first street, names the town and grows it to its starting size. Returns 0 if no cell
// near the centre will do.
int32_t STADT::erzeuge_ortskern() {
    stadt_einw = 0;
    // Until here the origin holds the founding cell itself. The shift puts that cell at (13, 13)
    // of the square, so it must happen exactly once and before the square is used.
    ursprung_x -= 13;
    ursprung_y -= 13;
    erzeuge_strassenplan();

    // Room for every cell of the 5 by 5 block around the centre that is searched below.
    STADT_PUNKT kandidaten[25];
    int32_t anzahl = 0;
    for (int32_t dx = 11; dx <= 15; ++dx) {
        for (int32_t dy = 11; dy <= 15; ++dy) {
            const int32_t x = ursprung_x + dx, y = ursprung_y + dy;
            if (x < 0 || x > 254 || y < 0 || y > 254) continue;
            FELD& f = karte()[feld_index(x, y)];
            const int32_t p = strassenplan[dx][dy];
            const int32_t s = static_cast<int32_t>(f.lies(feld_bits::teile_diff));
            if (p == 0 || f.lies(feld_bits::wegtyp) != 0 || f.lies(feld_bits::teile_art) < 1 ||
                f.lies(feld_bits::stadtnum) != 0 || s >= 5)
                continue;
            if (s != 0 && !hang_passt(s, p)) continue;
            lege_teil(x, y, s == 0 ? p : HANGTEIL[s]);
            f.setze(feld_bits::wegtyp, WEGTYP_STADTSTRASSE);
            f.setze(feld_bits::stadtnum, static_cast<uint32_t>(nummer));
            // Sites need a street of this town beside them, so the street is laid on trial and the
            // scan repeated for each candidate. It is removed again afterwards, or its sites would
            // be credited to the next candidate.
            if (sammle_bauplaetze() != -6) kandidaten[anzahl++] = {dx, dy};
            // The trial is taken back; the trees it cleared stay cleared.
            f.setze(feld_bits::feldchange, 1);
            f.setze(feld_bits::wegteil, 0);
            if (f.lies(feld_bits::baum)) {
                f.setze_belegung(0);
                f.setze(feld_bits::baum, 0);
                zeige_objekte(x, y);
            }
            zeige_gelaende(x, y);
            f.setze(feld_bits::wegtyp, 0);
            f.setze(feld_bits::stadtnum, 0);
        }
    }
    if (anzahl == 0) return 0;

    const STADT_PUNKT wahl = kandidaten[spiel_rand() % anzahl];
    const int32_t x = ursprung_x + wahl.dx, y = ursprung_y + wahl.dy;
    const int32_t s = teile_diff_berechnet(x, y);
    if (s >= 0 && s <= 4) {
        lege_teil(x, y, s == 0 ? strassenplan[wahl.dx][wahl.dy] : HANGTEIL[s]);
        FELD& f = karte()[feld_index(x, y)];
        f.setze(feld_bits::wegtyp, WEGTYP_STADTSTRASSE);
        f.setze(feld_bits::stadtnum, static_cast<uint32_t>(nummer));
    }

    const int32_t* S = spiel_daten->stadt_schwellen;
    const int32_t g = spiel_daten->stadtgroesse;
    // Size 0 stays at or a little below the first mark. Sizes 1 to 4 start from their mark and add
    // less than two fifths: a mark of 1,000 gives 1,000 to 1,399. Any other size keeps the target
    // already set.
    if (g == 0) spiel_daten->wachstum_ziel = S[0] - spiel_rand() % (S[0] / 10);
    else if (g >= 1 && g <= 4) spiel_daten->wachstum_ziel = S[g - 1] + spiel_rand() % (S[g - 1] * 2 / 5);
    fehlversuche = 0;

    // The name: random draws among the free ones, bounded, then the first
    // free one in order; a table with no free name leaves the default.
    if (stadt_verwaltung != nullptr) {
        STADT_VERWALTUNG& v = *stadt_verwaltung;
        int32_t wahl_name = -1;
        for (int32_t n = 0; n < ZIEHUNGEN_MAX && wahl_name < 0; ++n) {
            const int32_t i = spiel_rand() % STADTNAMEN;
            if (v.name_belegt[i] == 0) wahl_name = i;
        }
        for (int32_t i = 0; i < STADTNAMEN && wahl_name < 0; ++i)
            if (v.name_belegt[i] == 0) wahl_name = i;
        if (wahl_name >= 0) {
            v.kopiere_name(wahl_name, name);
            // Marks the name as taken so that the next town founded draws a different one.
            v.name_belegt[wahl_name] = 1;
            namen_index = wahl_name;
        }
    }

    // The last scan belonged to a trial street that is gone; this one counts population and sites
    // around the street really laid.
    sammle_bauplaetze();
    gebaut = 0;
    for (int32_t schritt = 0; spiel_daten->wachstum_ziel > stadt_einw && fehlversuche < 50 && schritt < SCHRITTE_MAX;
         ++schritt) {
        // Clearing the wait makes every pass a growth step, so founding does not spend steps on
        // the countdown as wachse_bis_ziel does.
        wachstums_wartezeit = 0;
        aktualisiere();
    }
    vollende_baustelle();
    // Counted again because finishing the last site has just changed a house; the wait for normal
    // play then follows from this rating.
    wertung = berechne_einwohner_und_wertung();
    const int32_t warte = (3000 - wertung) / 100;
    wachstums_wartezeit = warte < 0 ? 0 : warte;
    return 1;
}
