// The shortest-route search as a plain sorted linked list with one entry
// allocated per listing: the yardstick for the game's search, which must
// give the same predecessors on every graph. Used by the route tests and
// the route benchmark.
#pragma once
#include "tracks/wege_netz.h"

#include <vector>

// Distances are negative while a node is open and turn positive when it is taken from the list:
// with 12 to node 7 and 3 more to node 4095, they stand at -12 and -15 until each is taken. The
// network is held by reference and must outlive the object.
class REFERENZ_ROUTEN {
public:
    explicit REFERENZ_ROUTEN(const WEGE_NETZ& netz) : tabelle(KNOTEN_TABELLE), netz_(netz) {}
    ~REFERENZ_ROUTEN() {
        while (liste_ != nullptr) entnimm_kleinsten();
    }
    REFERENZ_ROUTEN(const REFERENZ_ROUTEN&) = delete;
    REFERENZ_ROUTEN& operator=(const REFERENZ_ROUTEN&) = delete;

    void suche(int32_t start, int32_t vermieden) {
        for (int32_t id = 1; id <= KNOTEN_MAX; ++id) tabelle[id] = {-3946, 0, -1};
        if (start <= 0) return;
        verringere_schluessel(start, 0);
        // Zero is not negative, so no edge back to the start can list it again.
        tabelle[start].entfernung = 0;
        tabelle[start].vorgaenger = 0;
        while (liste_ != nullptr) {
            const int32_t u = entnimm_kleinsten();
            tabelle[u].entfernung = -tabelle[u].entfernung;
            const NETZ_KNOTEN* k = netz_.knotentabelle[u].get();
            if (k == nullptr) continue;
            for (int32_t p = 0; p < 4; ++p) {
                const int32_t n = k->nachbar[p];
                if (n == 0) continue;
                if (vermieden != 0 && n == vermieden) continue;
                // The avoided node is never entered, so this matters only when the search starts
                // there: it may not leave by an occupied port.
                if (vermieden != 0 && u == vermieden && k->anschluss_belegt[p] == 1) continue;
                const int32_t schluessel = k->kantenlaenge[p] + tabelle[u].entfernung;
                // A tie also returns 1, so the later of two equally long routes sets the
                // predecessor.
                if (tabelle[n].entfernung < 0 && verringere_schluessel(n, schluessel) == 1) {
                    tabelle[n].entfernung = -schluessel;
                    tabelle[n].vorgaenger = u;
                    tabelle[n].vorgaenger_anschluss = p;
                }
            }
        }
    }

    std::vector<ROUTEN_EINTRAG> tabelle;

private:
    void fuege_sortiert_ein(int32_t id, int32_t schluessel) {
        PRIO_EINTRAG* neu = new PRIO_EINTRAG{schluessel, id, nullptr};
        // `<=` steps past equal keys, so they leave in the order they were listed, which can
        // decide the predecessors on a tie.
        PRIO_EINTRAG** stelle = &liste_;
        while (*stelle != nullptr && (*stelle)->schluessel <= schluessel) stelle = &(*stelle)->naechster;
        neu->naechster = *stelle;
        *stelle = neu;
    }
    // The list must not be empty; both callers check first.
    int32_t entnimm_kleinsten() {
        PRIO_EINTRAG* e = liste_;
        liste_ = e->naechster;
        const int32_t id = e->knoten_id;
        delete e;
        return id;
    }
    int32_t verringere_schluessel(int32_t id, int32_t schluessel) {
        PRIO_EINTRAG** stelle = &liste_;
        while (*stelle != nullptr && (*stelle)->knoten_id != id) stelle = &(*stelle)->naechster;
        if (*stelle == nullptr) {
            fuege_sortiert_ein(id, schluessel);
            return 1;
        }
        PRIO_EINTRAG* e = *stelle;
        if (e->schluessel < schluessel) return 0;
        // An equal key keeps its place; listing it anew would move it behind its equals.
        if (e->schluessel == schluessel) return 1;
        *stelle = e->naechster;
        delete e;
        fuege_sortiert_ein(id, schluessel);
        return 1;
    }

    const WEGE_NETZ& netz_;
    PRIO_EINTRAG* liste_ = nullptr;
};
