// The node graph of the track network: the node table, creating, linking,
// unlinking and deleting nodes, a new junction's vehicle count, and port
// occupancy.
#include "app/spiel_daten.h"
#include "landscape/bau_regeln.h"
#include "tracks/wege_netz.h"

NETZ_KNOTEN* WEGE_NETZ::hole_knoten(int32_t id) const {
    if (id < 1 || id > KNOTEN_MAX) return nullptr;
    return knotentabelle[id].get();
}

int32_t WEGE_NETZ::knotenzahl() const {
    int32_t n = 0;
    for (int32_t id = 1; id <= KNOTEN_MAX; ++id)
        if (knotentabelle[id]) ++n;
    return n;
}

int32_t WEGE_NETZ::erzeuge_knoten(int32_t x, int32_t y) {
    if (!auf_karte(x, y)) return 0;
    for (int32_t id = 1; id <= KNOTEN_MAX; ++id) {
        if (knotentabelle[id]) continue;
        knotentabelle[id].lege_an();
        FELD& f = spiel_daten->karte[feld_index(x, y)];
        const bool war_knoten = f.lies(feld_bits::knoten) != 0;
        f.setze_knotennummer(static_cast<uint16_t>(id));
        f.setze(feld_bits::knoten, 1);
        if (!war_knoten) zaehle_belegung_als_knoten(x, y);
        return id;
    }
    // Every id is in use: the cell keeps no number, so nothing can name a
    // node that does not exist.
    return 0;
}

void WEGE_NETZ::zaehle_belegung_als_knoten(int32_t x, int32_t y) {
    FELD* f = feld_bei(spiel_daten->karte, x, y);
    if (f == nullptr || !ist_strassenart(static_cast<int32_t>(f->lies(feld_bits::wegtyp)))) return;
    // A level crossing's 3 is a train's, and a truck bay holds one truck's lane.
    if (ist_bahnuebergang(f->lies(feld_bits::wegteil))) return;
    const uint32_t spuren = f->lies(feld_bits::belegt);
    if (spuren == 0 ||
        (bau_regeln != nullptr && hole_terminalart(static_cast<uint8_t>(x), static_cast<uint8_t>(y)) != 0))
        return;
    f->setze(feld_bits::belegt, (spuren & 1u) + (spuren >> 1));
}

void WEGE_NETZ::verbinde_knoten(int32_t i, int32_t a, int32_t j, int32_t b, int32_t laenge, int32_t belegt) {
    NETZ_KNOTEN* ki = hole_knoten(i);
    NETZ_KNOTEN* kj = hole_knoten(j);
    if (ki == nullptr || kj == nullptr || a < 0 || a > 3 || b < 0 || b > 3) return;
    // A link already in place keeps its length and reservation, or a train
    // holding the edge would lose it whenever a builder re-traces nearby.
    if (ki->nachbar[a] == j && neu_verbinden != 1) return;
    ki->nachbar[a] = j;
    ki->kantenlaenge[a] = laenge;
    ki->anschluss_belegt[a] = static_cast<uint8_t>(belegt);
    ki->gegenanschluss[a] = static_cast<uint8_t>(b);
    kj->nachbar[b] = i;
    kj->kantenlaenge[b] = laenge;
    kj->anschluss_belegt[b] = static_cast<uint8_t>(belegt);
    kj->gegenanschluss[b] = static_cast<uint8_t>(a);
}

void WEGE_NETZ::loesche_knoten(int32_t id) {
    if (hole_knoten(id) == nullptr) return;
    // Every port naming the id is emptied, not only the far ends of its own
    // ports: one-sided links exist (a dead end, an unlinked port), and a
    // freed id must not stay in any port, or a later node would inherit it.
    for (int32_t n = 1; n <= KNOTEN_MAX; ++n) {
        NETZ_KNOTEN* k = knotentabelle[n].get();
        if (k == nullptr) continue;
        for (int32_t p = 0; p < 4; ++p)
            if (k->nachbar[p] == id) k->leere_anschluss(p);
    }
    knotentabelle[id].reset();
}

void WEGE_NETZ::loesche_alle_knoten() {
    for (auto& k : knotentabelle) k.reset();
}

void WEGE_NETZ::loese_anschluss(int32_t id, int32_t anschluss) {
    if (NETZ_KNOTEN* k = hole_knoten(id)) k->leere_anschluss(anschluss);
}

namespace {

void setze_belegung(WEGE_NETZ& netz, int32_t id, int32_t d, uint8_t wert) {
    NETZ_KNOTEN* k = netz.hole_knoten(id);
    const int32_t p = anschluss_von_richtung(d);
    if (k == nullptr || p < 0) return;
    k->anschluss_belegt[p] = wert;
    NETZ_KNOTEN* n = netz.hole_knoten(k->nachbar[p]);
    const int32_t g = k->gegenanschluss[p];
    if (n != nullptr && g >= 0 && g <= 3) n->anschluss_belegt[g] = wert;
}

}  // namespace

void WEGE_NETZ::belege_anschluss(int32_t id, int32_t d) { setze_belegung(*this, id, d, 1); }

void WEGE_NETZ::gib_frei_anschluss(int32_t id, int32_t d) { setze_belegung(*this, id, d, 0); }
