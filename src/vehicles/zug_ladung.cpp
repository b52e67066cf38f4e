// The train's unloading and loading at a platform: one wagon per cargo
// slot, created, given a new product or removed where the slot's plan
// changes, loaded there and unloaded at the next stop whose plan differs.
#include "app/spiel_daten.h"
#include "buildings/gebaeude.h"
#include "gfx/welt_meldungen.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/waggon.h"
#include "vehicles/zug.h"

#include <algorithm>

namespace {

// The product planned for slot j at stop k, -1 for none.
int32_t plan(const FAHRZEUG& f, int32_t k, int32_t j) {
    if (k < 0 || k >= FAHRPLAN_HALTE) return -1;
    // The cast to signed makes a stored byte of 255 read as -1, the value for no product.
    return static_cast<int8_t>(f.ladeplan[k][j][0]);
}

// The stop before k, wrapping round: with three stops, k = 0 gives (-1 % 3 + 3) % 3 = 2. Without
// stops n becomes 1, which avoids a division by zero.
int32_t vorher(const FAHRZEUG& f, int32_t k) {
    const int32_t n = f.anzahl_halte > 0 ? f.anzahl_halte : 1;
    return ((k - 1) % n + n) % n;
}

// Units of one product summed over the wagons removed; produkt -1 marks a free entry.
struct LIEFERUNG {
    int32_t produkt = -1, anzahl = 0;
};

// Entries fill from the front, so the search meets a product's own entry before any free one and
// two wagons with the same product share a total.
void zaehle(LIEFERUNG (&l)[LADEPLAN_PAARE], int32_t produkt, int32_t einheiten) {
    for (LIEFERUNG& e : l) {
        if (e.produkt == produkt || e.produkt == -1) {
            e.produkt = produkt;
            e.anzahl += einheiten;
            return;
        }
    }
}

void melde_info(const FAHRZEUG& f) {
    if (f.angezeigt == 1) welt_meldungen().info_geaendert();
}

}  // namespace

// Called just before a wagon is removed, so that the train's rectangle still covers the place
// where the wagon was drawn. Left and top use -1 for "not set", which a plain minimum would keep
// for good.
void ZUG::uebernimm_rechteck(const WAGGON& w) {
    if (spiel_daten == nullptr) return;
    const bool im_bild = w.bild_links < spiel_daten->puffer_breite && w.bild_rechts > 0 &&
                         w.bild_oben < spiel_daten->puffer_hoehe && w.bild_unten > 0;
    if (!im_bild) return;
    bild_links = bild_links == -1 ? w.bild_links : std::min(bild_links, w.bild_links);
    bild_oben = bild_oben == -1 ? w.bild_oben : std::min(bild_oben, w.bild_oben);
    bild_rechts = std::max(bild_rechts, w.bild_rechts);
    bild_unten = std::max(bild_unten, w.bild_unten);
}

void ZUG::entlade() {
    setze_blockiert(0);
    const int32_t h = halt;
    if (h < 0 || h >= FAHRPLAN_HALTE) return;
    GEBAEUDE* b = gebaeude_unter();
    // A terminal demolished under the train takes nothing: every wagon keeps its load.
    if (b != nullptr) {
        entladender_zug = firma > 0 ? this : nullptr;
        b->berechne_einzugsbereich();
        LIEFERUNG lieferungen[LADEPLAN_PAARE];
        const int32_t v = vorher(*this, h);
        for (int32_t j = 0; j < LADEPLAN_PAARE; ++j) {
            const int32_t p = plan(*this, h, j), q = plan(*this, v, j);
            // The previous stop's plan tells what the slot carries on arrival. Planned 5 there and
            // 7 here, the wagon with 5 is unloaded and removed; planned 5 at both, it stays on
            // with its load.
            if (p == q || q < 0) continue;
            const int32_t i = suche_waggon(q, j);
            if (i < 0) continue;
            zaehle(lieferungen, q, waggons[i]->beladen > 0 ? 1 : 0);
            uebernimm_rechteck(*waggons[i]);
            entferne_waggon(i);
        }
        // A wagon that no longer belongs to the plan goes too, with its unit.
        for (int32_t i = 0; i < anzahl_waggons;) {
            WAGGON& w = *waggons[i];
            if (w.produkt == plan(*this, v, w.platz)) {
                ++i;
                continue;
            }
            if (w.produkt >= 0) zaehle(lieferungen, w.produkt, w.beladen > 0 ? 1 : 0);
            uebernimm_rechteck(w);
            entferne_waggon(i);
            // A removal changes which wagon an index means, so the search starts again from the
            // first.
            i = 0;
        }
        for (const LIEFERUNG& l : lieferungen)
            if (l.produkt >= 0 && l.anzahl > 0) liefere_ware(l.produkt, l.anzahl);
    }
    if (halt_bleiben[h] == 1) angehalten = 1;
    if (b != nullptr) b->aktualisiere();
    // The shops read the mark only while the delivery runs.
    entladender_zug = nullptr;
}

// Returns 1 when the train may leave and 0 when it has to stay. It can be called repeatedly: a
// wagon that already fits its slot is kept and only topped up. It reads letzter_halt where
// entlade() reads halt, so both treat the same stop only once letzter_halt has taken over that
// stop.
int32_t ZUG::belade() {
    setze_blockiert(0);
    const int32_t s = letzter_halt;
    if (s < 0 || s >= FAHRPLAN_HALTE) return 0;
    if (GEBAEUDE* b = gebaeude_unter()) {
        b->berechne_einzugsbereich();
        const int32_t v = vorher(*this, s);
        int32_t neu[LADEPLAN_PAARE];
        for (int32_t j = 0; j < LADEPLAN_PAARE; ++j) {
            const int32_t p = plan(*this, s, j), q = plan(*this, v, j);
            // Only a product that differs from the previous stop's plan is loaded here: 5 then 7
            // gives 7, while 5 then 5 or 5 then none gives -1.
            neu[j] = (p >= 0 && p != q) ? p : -1;
            if (neu[j] >= 0) {
                if (suche_waggon(neu[j], j) >= 0) continue;
                int32_t anderer = -1;
                for (int32_t i = 0; i < anzahl_waggons; ++i)
                    if (waggons[i]->platz == j && waggons[i]->produkt != neu[j]) anderer = i;
                if (anderer >= 0) {
                    waggons[anderer]->produkt = neu[j];
                    // The wagon is reused for the new product, so whatever it still carried is
                    // dropped.
                    waggons[anderer]->beladen = 0;
                } else {
                    haenge_waggon_an(0, neu[j], j);
                }
            } else {
                // Nothing new for this slot: a wagon carrying what the plan keeps stays, one with
                // another product goes.
                int32_t weg = -1;
                for (int32_t i = 0; i < anzahl_waggons; ++i)
                    if (waggons[i]->platz == j && waggons[i]->produkt != p) weg = i;
                if (weg >= 0) {
                    uebernimm_rechteck(*waggons[weg]);
                    entferne_waggon(weg);
                }
            }
        }
        for (int32_t j = 0; j < LADEPLAN_PAARE; ++j) {
            if (neu[j] < 0) continue;
            int32_t genommen = 0, leere = 0;
            for (int32_t i = 0; i < anzahl_waggons; ++i) {
                // Wagons are matched by product, not by slot, so one kept from an earlier stop is
                // filled too when another slot newly loads the same product.
                if (waggons[i]->produkt != neu[j]) continue;
                genommen += hole_ware(neu[j], waggons[i]->ist_leer());
                leere += waggons[i]->ist_leer();
            }
            // The units fetched are pooled and dealt out one per wagon and round. With two free
            // places and one unit fetched, the first wagon gets it and the loop ends with leere at
            // 1.
            while (genommen > 0 && leere > 0) {
                for (int32_t i = 0; i < anzahl_waggons && genommen > 0; ++i) {
                    WAGGON& w = *waggons[i];
                    if (w.produkt != neu[j] || w.ist_leer() == 0) continue;
                    w.beladen += 1;
                    genommen -= 1;
                    leere -= 1;
                }
            }
        }
    }
    melde_info(*this);
    // A halt set in entlade() outranks the loading state: even a full train stays.
    if (angehalten == 1) return 0;
    if (voll_laden[s] == 0 || anzahl_waggons == 0) return 1;
    // Every wagon counts here, including those whose slot loads nothing at this stop.
    for (int32_t i = 0; i < anzahl_waggons; ++i)
        if (waggons[i]->ist_leer() == 1) return 0;
    return 1;
}
