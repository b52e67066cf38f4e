// Town streets: the street plan drawn at founding, the search for the next
// street cell (roads of the player to take over, planned extensions, level
// crossings) and the laying of one street cell with its links to the
// network and to neighbouring towns.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/stadt.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"
#include "platform/zufall.h"
#include "tracks/wege_netz.h"

namespace {

FELD* karte() { return spiel_daten->karte; }

// The street rows of every plan.
constexpr int32_t STRASSENREIHEN[10] = {1, 4, 7, 10, 12, 14, 16, 19, 22, 25};

// Direction bits with their steps, in the order north, east, south, west.
struct SEITE {
    // gegen is the bit of the opposite side: a link leaving a cell by bit enters the neighbour by
    // gegen, as baue_strasse needs when it joins two towns.
    int32_t bit, dx, dy, gegen;
};
// The order matters: the candidate scans walk this table and let the first fitting town street
// decide, so north is preferred to east, south and west.
constexpr SEITE SEITEN[4] = {{1, 0, -1, 4}, {2, 1, 0, 8}, {4, 0, 1, 1}, {8, -1, 0, 2}};

// Whether the neighbour of the town square's cell (dx, dy) on side i lies
// beyond the square.
bool nachbar_ausserhalb(int32_t i, int32_t dx, int32_t dy) {
    // Works on offsets in the square, not on map coordinates: a street just past the square's edge
    // is therefore no starting point for a planned extension.
    const int32_t nx = dx + SEITEN[i].dx, ny = dy + SEITEN[i].dy;
    return nx < 0 || nx >= STADT_SEITE || ny < 0 || ny >= STADT_SEITE;
}

// Exit bits of a piece code 0..16. Any other code, including the -1 that teil gives for a cell
// without a way, has no exits, so it adds nothing when pieces are merged.
int32_t ausfahrten(int32_t teil) { return (teil >= 0 && teil <= 16) ? stamm_daten->wegteil_ausgaenge[teil] : 0; }
// The inverse lookup, from exit bits to piece code. The result is a piece code, so callers add 1
// before storing it as wegteil or in the plan.
int32_t teil_nach(int32_t maske) { return stamm_daten->strassenteil_nach_maske[maske & 15]; }

// The piece code of a cell (wegteil - 1; -1 without a way or off the map).
int32_t teil(int32_t x, int32_t y) {
    // Two numberings meet in this code: wegteil and the street plan count from 1 with 0 for
    // nothing, piece codes from 0. Plan value 1 is thus piece 0, the north-south straight, and
    // plan value 2 is piece 1, the east-west straight.
    const int32_t w = lies_feld(karte(), x, y, feld_bits::wegteil);
    return w < 1 ? -1 : w - 1;
}
int32_t wegtyp(int32_t x, int32_t y) { return lies_feld(karte(), x, y, feld_bits::wegtyp); }
bool belegt(int32_t x, int32_t y) { return lies_feld(karte(), x, y, feld_bits::belegt) > 0; }
bool hat_objekt(int32_t x, int32_t y) { return belegungsnummer(karte(), x, y) > 0; }
bool ist_stadtstrasse_von(int32_t x, int32_t y, int32_t nummer) {
    return wegtyp(x, y) == WEGTYP_STADTSTRASSE && lies_feld(karte(), x, y, feld_bits::stadtnum) == nummer;
}
int32_t verbunden(int32_t d, int32_t a, int32_t b) {
    // d is the side bit seen from the cell with piece a, towards the cell with piece b. Without a
    // network the answer is 0, and as the scans ask for 1, no candidate passes then.
    return wege_netz != nullptr ? wege_netz->pruefe_wegteile_verbunden(d, a, b) : 0;
}
bool auf_innenkarte(int32_t x, int32_t y) { return x >= 0 && x <= 254 && y >= 0 && y <= 254; }

void zeige_objekte(int32_t x, int32_t y) {
    if (spiel_daten->pruefe_sichtbar(x, y)) spiel_daten->objekte_geaendert = 1;
}
void zeige_gelaende(int32_t x, int32_t y) {
    if (spiel_daten->pruefe_sichtbar(x, y)) spiel_daten->gelaende_geaendert = 1;
}

// A junction or crossing gets its network node when it has none.
void knoten_fuer_kreuzung(int32_t x, int32_t y) {
    FELD* z = feld_bei(karte(), x, y);
    if (z == nullptr) return;
    const int32_t t = teil(x, y);
    // Pieces 2..5 and 10 are the junctions, plan values 3..6 and 11. Level crossings, pieces 15
    // and 16, get no node here. A cell that already has a node number is left alone, so repeated
    // calls do no harm to it.
    if (!((t >= 2 && t <= 5) || t == 10) || z->knotennummer() != 0) return;
    if (wege_netz != nullptr) wege_netz->erzeuge_knoten(x, y);
    // With every id taken it is a junction all the same, and a car standing
    // on it is counted as on any other.
    if (z->lies(feld_bits::knoten)) return;
    z->setze(feld_bits::knoten, 1);
    if (wege_netz != nullptr) wege_netz->zaehle_belegung_als_knoten(x, y);
}

// The drop test of a straight planned piece beside a parallel straight way.
bool parallel_daneben(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t gerade) {
    // Way types below 4 count, whoever owns the way; the cell off the map is ruled out first
    // because its negative marker would pass the comparison.
    const auto pruefe = [&](int32_t x, int32_t y) {
        const int32_t t = wegtyp(x, y);
        return t != KEIN_FELD && t < 4 && teil(x, y) == gerade;
    };
    return pruefe(x1, y1) || pruefe(x2, y2);
}

bool enthaelt(std::initializer_list<int32_t> werte, int32_t p) {
    for (int32_t w : werte)
        if (w == p) return true;
    return false;
}

}  // namespace

void STADT::lege_teil(int32_t x, int32_t y, int32_t wegteil) {
    FELD* z = feld_bei(karte(), x, y);
    // A cell with an object keeps its piece, and the caller is not told. The way type and the town
    // number are not set here either; baue_strasse does that separately.
    if (z == nullptr || hat_objekt(x, y)) return;
    z->setze(feld_bits::feldchange, 1);
    z->setze(feld_bits::wegteil, static_cast<uint32_t>(wegteil));
    // The tree's occupancy word is cleared together with its bit, so that no remainder of the tree
    // is read as something standing on the street.
    if (z->lies(feld_bits::baum)) {
        z->setze_belegung(0);
        z->setze(feld_bits::baum, 0);
        zeige_objekte(x, y);
    }
    zeige_gelaende(x, y);
}

// ---------------------------------------------------------------------------
// The plan

int32_t STADT::berechne_planteil(int32_t dx, int32_t dy) const {
    // Collects the sides on which the plan has a street, whatever its piece: a cell with streets
    // to the north and east gives 1 | 2 = 3. Cells beyond the square count as empty. dx and dy
    // themselves must lie in the square, as they are not checked.
    int32_t maske = 0;
    if (dy > 0 && strassenplan[dx][dy - 1] > 0) maske |= 1;
    if (dx < STADT_SEITE - 1 && strassenplan[dx + 1][dy] > 0) maske |= 2;
    if (dy < STADT_SEITE - 1 && strassenplan[dx][dy + 1] > 0) maske |= 4;
    if (dx > 0 && strassenplan[dx - 1][dy] > 0) maske |= 8;
    return teil_nach(maske);
}

void STADT::setze_planteil(int32_t dx, int32_t dy) {
    // Empty cells stay empty and occupied ones stay above 0. Since berechne_planteil asks only
    // whether a neighbour is above 0, a pass over the whole plan gives the same result in any
    // order.
    if (strassenplan[dx][dy] > 0) strassenplan[dx][dy] = berechne_planteil(dx, dy) + 1;
}

// Takes and returns piece codes, not plan values. The exits are united: a piece with exits 1 and 4
// merged with one with exits 2 and 8 looks up mask 15, open on all four sides.
int32_t STADT::vereinige_wegteile(int32_t a, int32_t b) { return teil_nach(ausfahrten(a) | ausfahrten(b)); }

// The plan is first drawn with rough marks, 1 along the street rows and 2 along the cross streets,
// and the last pass turns each mark into the piece its neighbours call for. The first index is dx,
// so a street row runs north-south on the map and a cross street east-west.
void STADT::erzeuge_strassenplan() {
    for (auto& zeile : strassenplan)
        for (int32_t& p : zeile) p = 0;
    // Reads beyond the square give 0, which lets the tests below look one or two cells past the
    // edge.
    const auto P = [this](int32_t r, int32_t c) {
        return (r < 0 || r >= STADT_SEITE || c < 0 || c >= STADT_SEITE) ? 0 : strassenplan[r][c];
    };

    // Street rows: segments of 3 or 4 cells with gaps between.
    for (int32_t r : STRASSENREIHEN) {
        int32_t c = 0;
        bool luecke = false;
        while (c < STADT_SEITE) {
            int32_t g = spiel_rand() % 2;
            // Two gaps never follow each other: after a gap a segment is forced. The random number
            // is drawn all the same, so the sequence of draws does not depend on it.
            if (luecke) g = 0;
            if (g == 1) {
                // A step of 1 to 7 from the last street cell. After a segment ending at 2, a step
                // of 1 starts the next at 3 and leaves no hole, while a step of 4 leaves 3, 4 and
                // 5 empty.
                c += 1 + spiel_rand() % 7;
                luecke = true;
            } else {
                int32_t l = 2 + spiel_rand() % 2;
                // Keeps the segment within index 26. Once c is 26 the length becomes 0 and c
                // stands still, so the loop ends only when a gap is drawn and carries c past the
                // edge.
                if (c + l > 26) l = 26 - c;
                for (int32_t i = c; i <= c + l; ++i) strassenplan[r][i] = 1;
                // c rests on the segment's last cell, not behind it, so a segment that follows
                // without a gap overlaps it by one cell and the street runs on unbroken.
                c += l;
                luecke = false;
            }
        }
    }

    // Cross streets between the rows.
    for (int32_t r : STRASSENREIHEN) {
        int32_t c = 0;
        do {
            // Each pass moves on by 2 or 3 and a shift takes back at most 1, so the loop always
            // advances. It also holds c within 1..26.
            c += 2 + spiel_rand() % 2;
            int32_t von = 0, bis = -1, test_von = 0, k = 0;
            bool a_fall = false;
            // Three starting points are tried: a street on this row, one just above, one just
            // below. k counts the cells to bridge. With r = 1 and the next street at row 4, cells
            // 2 and 3 are empty, k is 2 and the cross street covers 1 to 4, touching both.
            if (P(r, c) >= 1 && P(r, c) <= 3) {
                a_fall = true;
                if (P(r + 1, c) == 0)
                    while (r + k + 2 < STADT_SEITE && P(r + 1 + k, c) == 0) ++k;
                von = r;
                bis = r + k + 1;
                test_von = r + 1;
            } else if (P(r - 1, c) >= 1 && P(r - 1, c) <= 3) {
                while (r + k + 2 < STADT_SEITE && (P(r + k, c) == 0 || P(r + k, c) > 3)) ++k;
                von = r - 1;
                bis = r + k;
                test_von = r;
            } else if (P(r + 1, c) >= 1 && P(r + 1, c) <= 3) {
                while (r + k + 3 < STADT_SEITE && (P(r + 2 + k, c) == 0 || P(r + 2 + k, c) > 3)) ++k;
                von = r + 1;
                bis = r + k + 2;
                test_von = r + 2;
            } else {
                // In a do-while loop this jumps to the test of c at the bottom, so the search goes
                // on at the next column.
                continue;
            }
            // Side tests: a cross street of the neighbouring column nearby
            // moves this one away from it, or drops it when it lies on both sides.
            bool links = false, rechts = false;
            for (int32_t j = 0; j <= k; ++j) {
                const int32_t zeile = test_von + j;
                // Value 2 is a cross street's straight piece. One at c - 1 pushes this street to c
                // + 1, which needs c + 1 and c + 2 empty; one at c + 1 pushes it to c - 1, and if
                // c - 2 is taken as well the street is dropped.
                if (P(zeile, c - 1) == 2 && P(zeile, c + 1) == 0 && P(zeile, c + 2) == 0) links = true;
                if (!rechts && P(zeile, c + 1) == 2 && P(zeile, c - 1) == 0) {
                    rechts = true;
                    if (P(zeile, c - 2) != 0) links = true;
                }
            }
            if ((links && rechts) || (a_fall && k == 0)) continue;
            if (links) c += 1;
            if (rechts) c -= 1;
            if (c < 0 || c >= STADT_SEITE) continue;
            // The whole length is marked before any piece is worked out, because each piece
            // depends on the cell after it as well as the one before.
            for (int32_t zeile = von; zeile <= bis; ++zeile)
                if (zeile >= 0 && zeile < STADT_SEITE) strassenplan[zeile][c] = 2;
            for (int32_t zeile = von; zeile <= bis; ++zeile)
                if (zeile >= 0 && zeile < STADT_SEITE) setze_planteil(zeile, c);
        } while (c < 23);
    }

    // Needed once more for the whole plan: cells beside a later cross street still hold the piece
    // or rough mark from before it was drawn.
    for (int32_t dx = 0; dx < STADT_SEITE; ++dx)
        for (int32_t dy = 0; dy < STADT_SEITE; ++dy) setze_planteil(dx, dy);
}

// ---------------------------------------------------------------------------
// Candidates

void STADT::sammle_strassenplaetze() {
    // Candidates go into zone list 0, with strassen_ende as the last used index and -1 for none.
    // baue_strasse draws from the same list, so no other scan may fill it in between.
    strassen_ende = -1;
    const auto haenge_an = [this](int32_t x, int32_t y, int32_t dx, int32_t dy) {
        if (lies_feld(karte(), x, y, feld_bits::brueckenende) == 1 || lies_feld(karte(), x, y, feld_bits::tportal) == 1)
            return;
        if (strassen_ende < ZONENLISTE_PLAETZE - 1) zonenlisten[0][++strassen_ende] = {dx, dy};
    };

    // Roads of the player that already join the town's streets.
    for (int32_t dx = 0; dx < STADT_SEITE; ++dx) {
        for (int32_t dy = 0; dy < STADT_SEITE; ++dy) {
            const int32_t x = ursprung_x + dx, y = ursprung_y + dy;
            if (!auf_innenkarte(x, y)) continue;
            const int32_t typ = wegtyp(x, y);
            if ((typ != 2 && typ != 3) || hat_objekt(x, y)) continue;
            bool passt = false;
            bool entschieden = false;
            for (int32_t i = 0; i < 4 && !entschieden; ++i) {
                const SEITE& s = SEITEN[i];
                const int32_t nx = x + s.dx, ny = y + s.dy;
                if (!ist_stadtstrasse_von(nx, ny, nummer)) continue;
                if (i < 3 && belegt(x, y)) continue;
                // The first town street found decides for the cell; if its piece does not connect,
                // the remaining sides are not tried.
                entschieden = true;
                passt = !belegt(nx, ny) && verbunden(s.bit, teil(x, y), teil(nx, ny)) == 1;
            }
            if (passt) haenge_an(x, y, dx, dy);
        }
    }
    // Taking over existing roads goes first: new street cells are considered only when no such
    // road was found.
    if (strassen_ende >= 0) return;

    // Planned extensions and level crossings.
    for (int32_t dx = 0; dx < STADT_SEITE; ++dx) {
        for (int32_t dy = 0; dy < STADT_SEITE; ++dy) {
            const int32_t x = ursprung_x + dx, y = ursprung_y + dy;
            const int32_t p = strassenplan[dx][dy];
            if (p < 1 || !auf_innenkarte(x, y)) continue;
            const FELD& f = karte()[feld_index(x, y)];
            const int32_t typ = static_cast<int32_t>(f.lies(feld_bits::wegtyp));
            if (typ == WEGTYP_STADTSTRASSE || typ > WEGTYP_SCHIENE) continue;
            if (f.lies(feld_bits::teile_art) < 1 || hat_objekt(x, y) || teil(x, y) >= 15) continue;
            const int32_t n = static_cast<int32_t>(f.lies(feld_bits::stadtnum));
            if (n != 0 && n != nummer) continue;
            // The cast to an unsigned byte turns a negative slope result into a large number, -1
            // into 255, so the test for more than 4 rejects it along with the forms that carry no
            // street.
            const int32_t s = landschaft != nullptr ? static_cast<uint8_t>(landschaft->berechne_teile_diff(x, y))
                                                    : static_cast<int32_t>(f.lies(feld_bits::teile_diff));
            if (s > 4) continue;
            bool passt = false;

            if (typ == WEGTYP_SCHIENE) {
                // A straight rail across the planned street becomes a level crossing.
                for (int32_t i = 0; i < 4; ++i) {
                    const SEITE& sd = SEITEN[i];
                    if (nachbar_ausserhalb(i, dx, dy)) continue;
                    const int32_t nx = x + sd.dx, ny = y + sd.dy;
                    if (!ist_stadtstrasse_von(nx, ny, nummer)) continue;
                    // The rail must lie across the street: east-west rail, piece 1, for a street
                    // from north or south, and the plan must be one of the listed values that run
                    // through in that direction. The link is tested with the crossing piece that
                    // baue_strasse would lay, 15 here and 16 for the other direction.
                    if (i == 0 || i == 2)
                        passt = teil(x, y) == 1 && enthaelt({1, 4, 5, 11}, p) && !belegt(x, y) &&
                                verbunden(sd.bit, 15, teil(nx, ny)) == 1;
                    else
                        passt = teil(x, y) == 0 && enthaelt({2, 3, 6, 11}, p) && !belegt(x, y) &&
                                verbunden(sd.bit, 16, teil(nx, ny)) == 1;
                    break;
                }
            } else if (s == 0) {
                for (int32_t i = 0; i < 4; ++i) {
                    const SEITE& sd = SEITEN[i];
                    if (nachbar_ausserhalb(i, dx, dy)) continue;
                    const int32_t nx = x + sd.dx, ny = y + sd.dy;
                    if (!ist_stadtstrasse_von(nx, ny, nummer)) continue;
                    if (i == 2 && belegt(x, y)) continue;
                    passt = !belegt(nx, ny) && verbunden(sd.bit, p - 1, teil(nx, ny)) == 1;
                    // No street is started right beside a parallel straight road.
                    if (passt && (i == 0 || i == 2) && p == 1 && parallel_daneben(x + 1, y, x - 1, y, 0)) passt = false;
                    if (passt && (i == 1 || i == 3) && p == 2 && parallel_daneben(x, y + 1, x, y - 1, 1)) passt = false;
                    break;
                }
            } else if (s == 1 || s == 3) {
                // On slopes 1 and 3 a street can only run north-south, so the link is tested as
                // straight piece 0 whatever the plan says. The north neighbour is preferred; the
                // listed plan values are those accepted towards that side.
                const bool nord = ist_stadtstrasse_von(x, y - 1, nummer) && !belegt(x, y - 1);
                const bool sued = !nord && ist_stadtstrasse_von(x, y + 1, nummer) && !belegt(x, y + 1);
                if (nord) passt = enthaelt({1, 4, 5, 6, 11}, p) && verbunden(1, 0, teil(x, y - 1)) == 1;
                else if (sued) passt = enthaelt({1, 3, 4, 5, 11}, p) && verbunden(4, 0, teil(x, y + 1)) == 1;
                // A neighbour to the side with the same slope piece already climbs here in
                // parallel, so no second ramp is laid next to it.
                const int32_t gleich = HANGTEIL[s];
                if (lies_feld(karte(), x + 1, y, feld_bits::wegteil) == gleich ||
                    lies_feld(karte(), x - 1, y, feld_bits::wegteil) == gleich)
                    passt = false;
            } else {
                const bool west = ist_stadtstrasse_von(x - 1, y, nummer) && !belegt(x - 1, y);
                const bool ost = !west && ist_stadtstrasse_von(x + 1, y, nummer) && !belegt(x + 1, y);
                if (west) passt = enthaelt({2, 3, 5, 6, 11}, p) && verbunden(8, 1, teil(x - 1, y)) == 1;
                else if (ost) passt = enthaelt({2, 3, 4, 6, 11}, p) && verbunden(2, 1, teil(x + 1, y)) == 1;
                const int32_t gleich = HANGTEIL[s];
                if (lies_feld(karte(), x, y - 1, feld_bits::wegteil) == gleich ||
                    lies_feld(karte(), x, y + 1, feld_bits::wegteil) == gleich)
                    passt = false;
            }
            if (passt) haenge_an(x, y, dx, dy);
        }
    }
}

// ---------------------------------------------------------------------------
// Laying one street cell

void STADT::baue_strasse() {
    if (strassen_ende < 0) return;
    // strassen_ende is an index, so the list holds one more entry than its value, and each is
    // equally eligible for the draw.
    const STADT_PUNKT wahl = zonenlisten[0][spiel_rand() % (strassen_ende + 1)];
    const int32_t x = ursprung_x + wahl.dx, y = ursprung_y + wahl.dy;
    FELD* z = feld_bei(karte(), x, y);
    if (z == nullptr) return;
    const int32_t p = strassenplan[wahl.dx][wahl.dy];
    zeige_gelaende(x, y);

    const auto zur_stadtstrasse = [&]() {
        z->setze(feld_bits::wegtyp, WEGTYP_STADTSTRASSE);
        z->setze(feld_bits::stadtnum, static_cast<uint32_t>(nummer));
        z->setze(feld_bits::feldchange, 1);
    };
    const int32_t typ = static_cast<int32_t>(z->lies(feld_bits::wegtyp));
    const int32_t s = static_cast<int32_t>(z->lies(feld_bits::teile_diff));
    if (ist_strassenart(typ)) {
        // A road taken over may lie where the plan is empty; it then keeps its piece and only
        // changes owner. Otherwise plan and road are merged, so no existing exit is lost. On
        // slopes the piece follows from the slope alone, and s < 5 keeps the index inside
        // HANGTEIL.
        if (p >= 1 && teil(x, y) < 15 && s < 5)
            lege_teil(x, y, s == 0 ? vereinige_wegteile(p - 1, teil(x, y)) + 1 : HANGTEIL[s]);
        zur_stadtstrasse();
        knoten_fuer_kreuzung(x, y);
    } else if (typ == 0) {
        // p is already a wegteil value and is stored without adding 1. The piece must be laid
        // before knoten_fuer_kreuzung, which reads it back from the map.
        if (s < 5) lege_teil(x, y, s == 0 ? p : HANGTEIL[s]);
        zur_stadtstrasse();
        knoten_fuer_kreuzung(x, y);
    } else if (typ == WEGTYP_SCHIENE) {
        const int32_t t = teil(x, y);
        if (p >= 1 && (t == 0 || t == 1)) {
            // North-south rail, piece 0, becomes wegteil 17 and east-west rail becomes 16, the
            // pieces 16 and 15 the scan tested.
            lege_teil(x, y, t == 0 ? 17 : 16);
            zur_stadtstrasse();
        }
    }

    // A street touching a street of another town joins it.
    for (const SEITE& seite : SEITEN) {
        const int32_t nx = x + seite.dx, ny = y + seite.dy;
        if (teil(x, y) >= 15 || wegtyp(nx, ny) != WEGTYP_STADTSTRASSE || teil(nx, ny) >= 15) continue;
        const int32_t andere = lies_feld(karte(), nx, ny, feld_bits::stadtnum);
        if (andere < 1 || andere == nummer) continue;
        // Both cells gain the exit towards each other: for an eastern neighbour bit 2 here and bit
        // 8 there. The piece is read again for each side, so links to several neighbours add up.
        lege_teil(x, y, teil_nach(ausfahrten(teil(x, y)) | seite.bit) + 1);
        lege_teil(nx, ny, teil_nach(ausfahrten(teil(nx, ny)) | seite.gegen) + 1);
        knoten_fuer_kreuzung(x, y);
        knoten_fuer_kreuzung(nx, ny);
    }

    if (wege_netz != nullptr) {
        // The links of all five cells are refreshed before the loop below reads direction bits and
        // looks for the next nodes, so that search runs on the new street layout.
        for (const SEITE& seite : SEITEN) wege_netz->aktualisiere_verbindungen(x + seite.dx, y + seite.dy);
        wege_netz->aktualisiere_verbindungen(x, y);
    }
    if (wege_netz != nullptr) {
        const int32_t folge_x[5] = {x, x + 1, x - 1, x, x};
        const int32_t folge_y[5] = {y, y, y, y + 1, y - 1};
        for (int32_t i = 0; i < 5; ++i) {
            const FELD* k = feld_bei(karte(), folge_x[i], folge_y[i]);
            if (k == nullptr || !k->lies(feld_bits::knoten)) continue;
            const uint32_t richtung = k->lies(feld_bits::richtung);
            for (int32_t d : {1, 4, 2, 8})
                if (richtung & static_cast<uint32_t>(d))
                    wege_netz->aktualisiere_naechsten_knoten(folge_x[i], folge_y[i], d);
        }
    }
}
