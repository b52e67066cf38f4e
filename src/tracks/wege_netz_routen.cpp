// Shortest routes over the node graph for trucks and trains: a search from
// one node to all others, optionally keeping one node out, with the waiting
// list's order deciding every tie.
#include "tracks/wege_netz.h"

#include <algorithm>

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

void WEGE_NETZ::suche_kuerzeste_wege_ohne(int32_t start, int32_t vermieden) { suche(start, vermieden, nullptr); }

void WEGE_NETZ::suche_wege_zu(int32_t start, int32_t vermieden, const int32_t (&ziele)[4]) {
    suche(start, vermieden, ziele);
}

void WEGE_NETZ::suche(int32_t start, int32_t vermieden, const int32_t* ziele) {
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
    if (suche_mit_eimern(start, vermieden, ziele)) return;
    // A key the buckets cannot hold: the heap search on a fresh table.
    setze_routen_zurueck(routentabelle);
    berechne_entfernungen_ohne(start, vermieden);
}

void WEGE_NETZ::berechne_entfernungen(int32_t start) { berechne_entfernungen_ohne(start, 0); }

bool WEGE_NETZ::suche_mit_eimern(int32_t start, int32_t vermieden, const int32_t* ziele) {
    EIMER_LISTE& l = eimer;
    l.leere();
    bool passt = true;
    // The goals not yet settled; a truck's stop is mostly a few nodes away
    // in a network of thousands, and the rest of the search would be waste.
    int32_t offen[4] = {};
    int32_t offene = 0;
    for (int32_t k = 0; ziele != nullptr && k < 4; ++k)
        if (ziele[k] >= 1 && ziele[k] <= KNOTEN_MAX && std::find(offen, offen + offene, ziele[k]) == offen + offene)
            offen[offene++] = ziele[k];
    l.haenge_an(start, 0);
    routen_beruehrt[routen_beruehrt_anzahl++] = static_cast<int16_t>(start);
    routentabelle[start].entfernung = 0;
    routentabelle[start].vorgaenger = 0;
    while (l.anzahl > 0 && passt) {
        const int32_t u = l.entnimm();
        ROUTEN_EINTRAG& ru = routentabelle[u];
        ru.entfernung = -ru.entfernung;
        if (offene > 0) {
            int32_t* gefunden = std::find(offen, offen + offene, u);
            if (gefunden != offen + offene) {
                *gefunden = offen[--offene];
                if (offene == 0) break;
            }
        }
        // An id whose node is gone (a stale link) is settled and ends there.
        const NETZ_KNOTEN* k = knotentabelle[u].get();
        if (k == nullptr) continue;
        for (int32_t p = 0; p < 4; ++p) {
            const int32_t n = k->nachbar[p];
            if (n < 1 || n > KNOTEN_MAX || gesperrt(*k, u, p, n, vermieden)) continue;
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
    }
    l.leere();
    return passt;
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
