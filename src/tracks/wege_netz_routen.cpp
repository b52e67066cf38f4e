// Shortest routes over the node graph for trucks and trains: a search from
// one node to all others, optionally keeping one node out, with the waiting
// list's order deciding every tie.
#include "tracks/wege_netz.h"

#include <algorithm>
#include <bit>

// The waiting list. Entries leave in ascending key; among equal keys the
// one listed (or last moved) first leaves first. A heap ordered by (key,
// listing number) gives exactly that order, and its arrays are sized with
// the object, so a vehicle's search allocates nothing.

namespace {

uint64_t ordnung(int32_t schluessel, uint32_t folge) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(schluessel) ^ 0x80000000u) << 32) | folge;
}
int32_t schluessel_von(uint64_t ordnung) {
    return static_cast<int32_t>(static_cast<uint32_t>(ordnung >> 32) ^ 0x80000000u);
}

// A step from node u (k) through port p to n that a search keeping node
// `vermieden` out must not take: into that node, or out of it through a
// port a vehicle holds.
bool gesperrt(const NETZ_KNOTEN& k, int32_t u, int32_t p, int32_t n, int32_t vermieden) {
    return vermieden != 0 && (n == vermieden || (u == vermieden && k.anschluss_belegt[p] == 1));
}

// The neighbour of node u (k) through port p that such a search may step to;
// 0 for none.
int32_t offener_nachbar(const NETZ_KNOTEN& k, int32_t u, int32_t p, int32_t vermieden) {
    const int32_t n = k.nachbar[p];
    if (n < 1 || n > KNOTEN_MAX || gesperrt(k, u, p, n, vermieden)) return 0;
    return n;
}

}  // namespace

void WEGE_NETZ::warte_hoch(int32_t stelle) {
    const WARTE_EINTRAG e = warte[stelle];
    while (stelle > 0) {
        const int32_t oben = (stelle - 1) / 2;
        if (warte[oben].ordnung <= e.ordnung) break;
        warte[stelle] = warte[oben];
        warte_stelle[warte[stelle].knoten] = stelle + 1;
        stelle = oben;
    }
    warte[stelle] = e;
    warte_stelle[e.knoten] = stelle + 1;
}

void WEGE_NETZ::warte_runter(int32_t stelle) {
    const WARTE_EINTRAG e = warte[stelle];
    for (;;) {
        int32_t kind = 2 * stelle + 1;
        if (kind >= warte_anzahl) break;
        if (kind + 1 < warte_anzahl && warte[kind + 1].ordnung < warte[kind].ordnung) ++kind;
        if (e.ordnung <= warte[kind].ordnung) break;
        warte[stelle] = warte[kind];
        warte_stelle[warte[stelle].knoten] = stelle + 1;
        stelle = kind;
    }
    warte[stelle] = e;
    warte_stelle[e.knoten] = stelle + 1;
}

void WEGE_NETZ::fuege_sortiert_ein(int32_t id, int32_t schluessel) {
    if (id < 1 || id > KNOTEN_MAX || warte_stelle[id] != 0) return;
    warte[warte_anzahl] = {ordnung(schluessel, ++warte_zaehler), id};
    ++warte_anzahl;
    warte_hoch(warte_anzahl - 1);
}

int32_t WEGE_NETZ::entnimm_kleinsten() {
    if (warte_anzahl == 0) return 0;
    const int32_t id = warte[0].knoten;
    warte_stelle[id] = 0;
    --warte_anzahl;
    if (warte_anzahl > 0) {
        warte[0] = warte[warte_anzahl];
        warte_runter(0);
    } else {
        warte_zaehler = 0;
    }
    return id;
}

int32_t WEGE_NETZ::verringere_schluessel(int32_t id, int32_t schluessel) {
    if (id < 1 || id > KNOTEN_MAX) return 0;
    const int32_t stelle = warte_stelle[id] - 1;
    if (stelle < 0) {
        fuege_sortiert_ein(id, schluessel);
        return 1;
    }
    const int32_t alt = schluessel_von(warte[stelle].ordnung);
    if (alt < schluessel) return 0;
    if (alt > schluessel) {
        // A smaller key moves the entry behind its new equals, as if listed now.
        warte[stelle].ordnung = ordnung(schluessel, ++warte_zaehler);
        warte_hoch(stelle);
    }
    return 1;
}

namespace {

void setze_routen_zurueck(ROUTEN_EINTRAG* tabelle) {
    for (int32_t id = 1; id <= KNOTEN_MAX; ++id) tabelle[id] = {ENTFERNUNG_UNERREICHT, 0, -1};
}

}  // namespace

void WEGE_NETZ::suche_kuerzeste_wege(int32_t start) { suche_kuerzeste_wege_ohne(start, 0); }

void WEGE_NETZ::suche_kuerzeste_wege_ohne(int32_t start, int32_t vermieden) {
    if (start < 1 || start > KNOTEN_MAX) {
        setze_routen_zurueck(routentabelle);
        routen_beruehrt_anzahl = 0;
        return;
    }
    // Trucks search many times a frame over networks far smaller than the
    // table: only the entries the last search wrote are set back. After a
    // search over much of the table, one pass over all of it is quicker.
    if (routen_beruehrt_anzahl < 0 || routen_beruehrt_anzahl > KNOTEN_MAX / 8) setze_routen_zurueck(routentabelle);
    else
        for (int32_t i = 0; i < routen_beruehrt_anzahl; ++i)
            routentabelle[routen_beruehrt[i]] = {ENTFERNUNG_UNERREICHT, 0, -1};
    routen_beruehrt_anzahl = 0;
    // A list left over from an interrupted use is dropped, as the heap search does.
    while (warte_anzahl > 0) entnimm_kleinsten();
    if (routen_ketten) {
        if (suche_mit_ketten(start, vermieden)) return;
        for (int32_t i = 0; i < routen_beruehrt_anzahl; ++i)
            routentabelle[routen_beruehrt[i]] = {ENTFERNUNG_UNERREICHT, 0, -1};
        routen_beruehrt_anzahl = 0;
    }
    if (suche_mit_eimern(start, vermieden)) return;
    // A key the buckets cannot hold: the heap search on a fresh table.
    setze_routen_zurueck(routentabelle);
    berechne_entfernungen_ohne(start, vermieden);
}

void WEGE_NETZ::berechne_entfernungen(int32_t start) { berechne_entfernungen_ohne(start, 0); }

namespace {

// The search's own waiting list: one bucket per key, each a first-in-first-
// out chain, so that among equal keys the node listed (or moved) first
// leaves first, exactly as in the heap. While the search runs, every listed
// key lies between the last key taken and that key plus the longest edge, so
// a ring of buckets covers them all. A key outside the ring (an edge longer
// than the ring, or of negative length) ends the bucket search, and the heap
// search runs instead on a fresh table. The list lives here, sized once,
// so a search allocates nothing.
class EIMER_LISTE {
public:
    static constexpr int32_t RING = 1 << 10;

    void leere() {
        while (anzahl > 0) entnimm();
        basis = 0;
    }
    bool im_ring(int32_t schluessel) const {
        return schluessel >= basis && static_cast<int64_t>(schluessel) - basis < RING;
    }
    // Lists `id` with `schluessel` (or moves it there) behind its equals.
    void haenge_an(int32_t id, int32_t schluessel) {
        const int32_t e = schluessel & (RING - 1);
        wert[id] = schluessel;
        nach[id] = 0;
        vor[id] = ende[e];
        if (ende[e] != 0) nach[ende[e]] = static_cast<int16_t>(id);
        else kopf[e] = static_cast<int16_t>(id);
        ende[e] = static_cast<int16_t>(id);
        drin[id] = 1;
        ++anzahl;
    }
    void nimm_heraus(int32_t id) {
        const int32_t e = wert[id] & (RING - 1);
        if (vor[id] != 0) nach[vor[id]] = nach[id];
        else kopf[e] = nach[id];
        if (nach[id] != 0) vor[nach[id]] = vor[id];
        else ende[e] = vor[id];
        drin[id] = 0;
        --anzahl;
    }
    // The first node of the smallest key; the ring's base moves up to it.
    int32_t entnimm() {
        while (kopf[basis & (RING - 1)] == 0) ++basis;
        const int32_t id = kopf[basis & (RING - 1)];
        nimm_heraus(id);
        return id;
    }

    int32_t anzahl = 0;
    int32_t basis = 0;
    int32_t wert[KNOTEN_TABELLE] = {};
    uint8_t drin[KNOTEN_TABELLE] = {};

private:
    int16_t kopf[RING] = {};
    int16_t ende[RING] = {};
    int16_t vor[KNOTEN_TABELLE] = {};
    int16_t nach[KNOTEN_TABELLE] = {};
};

EIMER_LISTE eimer;

}  // namespace

bool WEGE_NETZ::suche_mit_eimern(int32_t start, int32_t vermieden) {
    EIMER_LISTE& l = eimer;
    l.leere();
    bool passt = true;
    int32_t erreicht = 0, zwei_anschluesse = 0;
    l.haenge_an(start, 0);
    routen_beruehrt[routen_beruehrt_anzahl++] = static_cast<int16_t>(start);
    routentabelle[start].entfernung = 0;
    routentabelle[start].vorgaenger = 0;
    while (l.anzahl > 0 && passt) {
        const int32_t u = l.entnimm();
        ROUTEN_EINTRAG& ru = routentabelle[u];
        ru.entfernung = -ru.entfernung;
        // An id whose node is gone (a stale link) is settled and ends there.
        const NETZ_KNOTEN* k = knotentabelle[u].get();
        if (k == nullptr) continue;
        ++erreicht;
        int32_t anschluesse = 0;
        for (int32_t p = 0; p < 4; ++p) {
            const int32_t n = k->nachbar[p];
            if (n < 1 || n > KNOTEN_MAX) continue;
            ++anschluesse;
            if (gesperrt(*k, u, p, n, vermieden)) continue;
            const int32_t schluessel = k->kantenlaenge[p] + ru.entfernung;
            ROUTEN_EINTRAG& rn = routentabelle[n];
            if (rn.entfernung >= 0) continue;
            if (l.drin[n] != 0) {
                const int32_t alt = l.wert[n];
                if (alt < schluessel) continue;
                if (alt > schluessel) {
                    if (!l.im_ring(schluessel)) {
                        passt = false;
                        break;
                    }
                    l.nimm_heraus(n);
                    l.haenge_an(n, schluessel);
                }
            } else {
                if (!l.im_ring(schluessel)) {
                    passt = false;
                    break;
                }
                l.haenge_an(n, schluessel);
                routen_beruehrt[routen_beruehrt_anzahl++] = static_cast<int16_t>(n);
            }
            rn.entfernung = -schluessel;
            rn.vorgaenger = u;
            rn.vorgaenger_anschluss = p;
        }
        zwei_anschluesse += anschluesse == 2 ? 1 : 0;
    }
    l.leere();
    routen_ketten = 2 * zwei_anschluesse >= erreicht;
    return passt;
}

namespace {

// The chain search. Track networks are mostly long lines of nodes with two
// ports; a node reached along such a line is not listed at all, the walk
// goes on through it at once, and only junctions, dead ends and the nodes
// reached some other way wait in a heap ordered by key alone. That gives
// every distance. Which of two relaxations with the same key a node keeps
// as its predecessor depends on the waiting list's order, which is rebuilt
// afterwards for just those nodes:
//  - keys leave in ascending order; among equal keys a node leaves in the
//    order it was listed at that key, that is by its first relaxation with
//    its final key (an equal key neither lists nor moves it again);
//  - relaxations come in the order their nodes leave, and one node's in
//    the order of its ports;
//  - the predecessor is the last relaxation with the final key.
// With every edge at least one long, a relaxation's node has a smaller key
// than the node it reaches, so both orders follow the keys down the
// first relaxations (`erst`) until they part.
class KETTEN_LISTE {
public:
    // Longer edges (and those under one) are left to the other searches.
    static constexpr int32_t LAENGE_MAX = 1 << 16;
    static constexpr int32_t HAUFEN_MAX = 4 * KNOTEN_TABELLE;
    static constexpr int32_t GLEICHE_MAX = 4 * KNOTEN_TABELLE;
    // How far beyond the smallest waiting key a walk goes on.
    static constexpr int32_t VORLAUF = 128;

    // A relaxation that met a node's key with another node than the one
    // that gave the key.
    struct GLEICH {
        int32_t schluessel, knoten, von, anschluss;
    };

    bool lege(int32_t schluessel, int32_t id) {
        if (haufen_anzahl == HAUFEN_MAX) return false;
        const uint64_t e = (static_cast<uint64_t>(schluessel) << 32) | static_cast<uint32_t>(id);
        int32_t stelle = haufen_anzahl++;
        while (stelle > 0) {
            const int32_t oben = (stelle - 1) / 2;
            if (haufen[oben] <= e) break;
            haufen[stelle] = haufen[oben];
            stelle = oben;
        }
        haufen[stelle] = e;
        return true;
    }
    uint64_t nimm() {
        const uint64_t oben = haufen[0];
        const uint64_t e = haufen[--haufen_anzahl];
        int32_t stelle = 0;
        for (;;) {
            int32_t kind = 2 * stelle + 1;
            if (kind >= haufen_anzahl) break;
            if (kind + 1 < haufen_anzahl && haufen[kind + 1] < haufen[kind]) ++kind;
            if (e <= haufen[kind]) break;
            haufen[stelle] = haufen[kind];
            stelle = kind;
        }
        haufen[stelle] = e;
        return oben;
    }

    // The first relaxation with a node's key: that node's key in the high
    // half, node * 4 + port in the low.
    static uint64_t eintrag(int32_t schluessel, int32_t id, int32_t anschluss) {
        return (static_cast<uint64_t>(schluessel) << 32) | static_cast<uint32_t>(id * 4 + anschluss);
    }
    uint64_t erst[KNOTEN_TABELLE] = {};
    uint64_t haufen[HAUFEN_MAX] = {};
    int32_t haufen_anzahl = 0;
    GLEICH gleiche[GLEICHE_MAX] = {};
    int32_t gleiche_anzahl = 0;
};

KETTEN_LISTE ketten;

// Whether node a left the waiting list before node b, both with one key.
bool verlaesst_frueher(const uint64_t* erst, int32_t a, int32_t b) {
    uint64_t ea = erst[a], eb = erst[b];
    for (;;) {
        const auto va = static_cast<uint32_t>(ea), vb = static_cast<uint32_t>(eb);
        if (va >> 2 == vb >> 2) return (va & 3) < (vb & 3);
        if (ea >> 32 != eb >> 32) return ea >> 32 < eb >> 32;
        ea = erst[va >> 2];
        eb = erst[vb >> 2];
    }
}

// Whether the relaxation from node u through port p came before the one
// from node v through port q.
bool kam_frueher(const ROUTEN_EINTRAG* tabelle, const uint64_t* erst, int32_t u, int32_t p, int32_t v, int32_t q) {
    if (u == v) return p < q;
    if (tabelle[u].entfernung != tabelle[v].entfernung) return tabelle[u].entfernung < tabelle[v].entfernung;
    return verlaesst_frueher(erst, u, v);
}

}  // namespace

bool WEGE_NETZ::suche_mit_ketten(int32_t start, int32_t vermieden) {
    using L = KETTEN_LISTE;
    L& l = ketten;
    ROUTEN_EINTRAG* const tabelle = routentabelle;
    l.haufen_anzahl = 0;
    l.gleiche_anzahl = 0;
    int32_t gewandert = 0;
    // Kept here rather than in the members, which every write to the table
    // might alias.
    int32_t erreicht = 0;
    int16_t* const beruehrt = routen_beruehrt;
    tabelle[start] = {0, 0, -1};
    l.erst[start] = 0;
    beruehrt[erreicht++] = static_cast<int16_t>(start);
    l.lege(0, start);
    // The smallest waiting key, kept up to date with the heap.
    int32_t vorne = 0;
    const auto lege = [&](int32_t schluessel, int32_t id) {
        const bool gut = l.lege(schluessel, id);
        vorne = static_cast<int32_t>(l.haufen[0] >> 32);
        return gut;
    };
    while (l.haufen_anzahl > 0) {
        const uint64_t e = l.nimm();
        if (l.haufen_anzahl > 0) vorne = static_cast<int32_t>(l.haufen[0] >> 32);
        const auto u = static_cast<int32_t>(e & 0xFFFFFFFFu);
        const auto ku = static_cast<int32_t>(e >> 32);
        // Listed again with a smaller key since, or walked through with one.
        if (tabelle[u].entfernung != ku) continue;
        const NETZ_KNOTEN* k = knotentabelle[u].get();
        if (k == nullptr) continue;
        for (int32_t p = 0; p < 4; ++p) {
            const int32_t n = offener_nachbar(*k, u, p, vermieden);
            if (n == 0) continue;
            const int32_t laenge = k->kantenlaenge[p];
            if (laenge < 1 || laenge > L::LAENGE_MAX) {
                routen_beruehrt_anzahl = erreicht;
                return false;
            }
            // Relax n, and while it is a node of two ports that takes the
            // key, walk on to its other neighbour.
            int32_t von = u, an = p, nach = n, von_schluessel = ku, schluessel = ku + laenge;
            for (;;) {
                ROUTEN_EINTRAG& rn = tabelle[nach];
                if (rn.entfernung >= 0) {
                    if (schluessel > rn.entfernung) break;
                    if (schluessel == rn.entfernung) {
                        if (von == rn.vorgaenger) {
                            rn.vorgaenger_anschluss = an;
                        } else {
                            if (l.gleiche_anzahl == L::GLEICHE_MAX) {
                                routen_beruehrt_anzahl = erreicht;
                                return false;
                            }
                            l.gleiche[l.gleiche_anzahl++] = {schluessel, nach, von, an};
                        }
                        break;
                    }
                } else {
                    beruehrt[erreicht++] = static_cast<int16_t>(nach);
                }
                rn = {schluessel, von, an};
                l.erst[nach] = L::eintrag(von_schluessel, von, an);
                const NETZ_KNOTEN* kn = knotentabelle[nach].get();
                if (kn == nullptr) break;
                int32_t zurueck = -1, weiter = -1, andere = 0;
                for (int32_t q = 0; q < 4; ++q) {
                    const int32_t v = kn->nachbar[q];
                    if (v < 1 || v > KNOTEN_MAX) continue;
                    if (v == von && zurueck < 0) {
                        zurueck = q;
                    } else {
                        weiter = q;
                        ++andere;
                    }
                }
                if (zurueck < 0 || andere != 1 || kn->nachbar[weiter] == von || kn->nachbar[weiter] == nach) {
                    if (!lege(schluessel, nach)) {
                        routen_beruehrt_anzahl = erreicht;
                        return false;
                    }
                    break;
                }
                const int32_t lz = kn->kantenlaenge[zurueck], lw = kn->kantenlaenge[weiter];
                if (lz < 1 || lz > L::LAENGE_MAX || lw < 1 || lw > L::LAENGE_MAX) {
                    routen_beruehrt_anzahl = erreicht;
                    return false;
                }
                ++gewandert;
                const int32_t w = kn->nachbar[weiter];
                if (w == vermieden) break;
                // A walk far ahead of the other waiting nodes pauses in the
                // heap: one of those may yet reach this chain more cheaply.
                if (schluessel + lw > std::max(vorne, ku) + L::VORLAUF) {
                    if (!lege(schluessel, nach)) {
                        routen_beruehrt_anzahl = erreicht;
                        return false;
                    }
                    break;
                }
                von = nach;
                an = weiter;
                nach = w;
                von_schluessel = schluessel;
                schluessel += lw;
            }
        }
    }
    // The ties that hold at the final keys, by ascending key: a node's
    // candidates have smaller keys, so their own first relaxations are
    // settled by then.
    int32_t m = 0;
    for (int32_t i = 0; i < l.gleiche_anzahl; ++i)
        if (l.gleiche[i].schluessel == tabelle[l.gleiche[i].knoten].entfernung) l.gleiche[m++] = l.gleiche[i];
    std::sort(l.gleiche, l.gleiche + m, [](const L::GLEICH& a, const L::GLEICH& b) {
        return a.schluessel != b.schluessel ? a.schluessel < b.schluessel : a.knoten < b.knoten;
    });
    for (int32_t i = 0; i < m;) {
        const int32_t n = l.gleiche[i].knoten;
        ROUTEN_EINTRAG& rn = tabelle[n];
        const auto e = static_cast<uint32_t>(l.erst[n]);
        int32_t erst_von = static_cast<int32_t>(e >> 2), erst_an = static_cast<int32_t>(e & 3);
        int32_t letzt_von = rn.vorgaenger, letzt_an = rn.vorgaenger_anschluss;
        for (; i < m && l.gleiche[i].knoten == n; ++i) {
            const L::GLEICH& g = l.gleiche[i];
            // One relaxation so far (the usual case): one comparison decides.
            const bool eine = letzt_von == erst_von && letzt_an == erst_an;
            const bool vor_erst = kam_frueher(tabelle, l.erst, g.von, g.anschluss, erst_von, erst_an);
            const bool nach_letzt = eine ? !vor_erst
                                         : kam_frueher(tabelle, l.erst, letzt_von, letzt_an, g.von, g.anschluss);
            if (vor_erst) {
                erst_von = g.von;
                erst_an = g.anschluss;
            }
            if (nach_letzt) {
                letzt_von = g.von;
                letzt_an = g.anschluss;
            }
        }
        l.erst[n] = L::eintrag(tabelle[erst_von].entfernung, erst_von, erst_an);
        rn.vorgaenger = letzt_von;
        rn.vorgaenger_anschluss = letzt_an;
    }
    routen_beruehrt_anzahl = erreicht;
    routen_ketten = 2 * gewandert >= erreicht;
    return true;
}

void WEGE_NETZ::berechne_entfernungen_ohne(int32_t start, int32_t vermieden) {
    if (start < 1 || start > KNOTEN_MAX) return;
    // Which entries this search writes is not kept.
    routen_beruehrt_anzahl = -1;
    // A list left over from an interrupted use must not leak into this search.
    while (warte_anzahl > 0) entnimm_kleinsten();
    verringere_schluessel(start, 0);
    routentabelle[start].entfernung = 0;
    routentabelle[start].vorgaenger = 0;
    while (warte_anzahl > 0) {
        const int32_t u = entnimm_kleinsten();
        ROUTEN_EINTRAG& ru = routentabelle[u];
        ru.entfernung = -ru.entfernung;
        // An id whose node is gone (a stale link) is settled and ends there.
        const NETZ_KNOTEN* k = knotentabelle[u].get();
        if (k == nullptr) continue;
        for (int32_t p = 0; p < 4; ++p) {
            const int32_t n = offener_nachbar(*k, u, p, vermieden);
            if (n == 0) continue;
            const int32_t schluessel = k->kantenlaenge[p] + ru.entfernung;
            ROUTEN_EINTRAG& rn = routentabelle[n];
            if (rn.entfernung < 0 && verringere_schluessel(n, schluessel) == 1) {
                rn.entfernung = -schluessel;
                rn.vorgaenger = u;
                rn.vorgaenger_anschluss = p;
            }
        }
    }
}
