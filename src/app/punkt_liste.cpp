// The pair stack and its on-file form.
#include "app/punkt_liste.h"

#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"

namespace {

// Entries given back wait here for the next list that needs one: vehicles
// plan their routes every few frames, and a frame allocates nothing once
// the largest routes have been planned.
PUNKT_LISTE::KNOTEN* freie = nullptr;

PUNKT_LISTE::KNOTEN* neuer_knoten(int32_t wert_1, int32_t wert_2, PUNKT_LISTE::KNOTEN* naechster) {
    if (freie == nullptr) return new PUNKT_LISTE::KNOTEN{wert_1, wert_2, naechster};
    PUNKT_LISTE::KNOTEN* k = freie;
    freie = k->naechster;
    *k = {wert_1, wert_2, naechster};
    return k;
}

void gib_zurueck(PUNKT_LISTE::KNOTEN* k) {
    k->naechster = freie;
    freie = k;
}

// A whole chain from `erster` to `letzter`, in one step.
void gib_zurueck(PUNKT_LISTE::KNOTEN* erster, PUNKT_LISTE::KNOTEN* letzter) {
    letzter->naechster = freie;
    freie = erster;
}

}  // namespace

PUNKT_LISTE::~PUNKT_LISTE() { loesche_alle(); }

PUNKT_LISTE::KNOTEN* PUNKT_LISTE::fuege_vorne_ein(int32_t wert_1, int32_t wert_2) {
    vorne_ = neuer_knoten(wert_1, wert_2, vorne_);
    if (hinten_ == nullptr) hinten_ = vorne_;
    return vorne_;
}

int PUNKT_LISTE::loesche_alle() {
    if (vorne_ != nullptr) gib_zurueck(vorne_, hinten_);
    vorne_ = hinten_ = nullptr;
    return 0;
}

int PUNKT_LISTE::entnehme_vorne(int32_t& wert_1, int32_t& wert_2) {
    if (vorne_ == nullptr) return 0;
    KNOTEN* k = vorne_;
    wert_1 = k->wert_1;
    wert_2 = k->wert_2;
    vorne_ = k->naechster;
    if (vorne_ == nullptr) hinten_ = nullptr;
    gib_zurueck(k);
    return 1;
}

int PUNKT_LISTE::hole_vorne(int32_t& wert_1, int32_t& wert_2) const {
    if (vorne_ == nullptr) return 0;
    wert_1 = vorne_->wert_1;
    wert_2 = vorne_->wert_2;
    return 1;
}

int32_t PUNKT_LISTE::anzahl() const {
    int32_t n = 0;
    for (const KNOTEN* k = vorne_; k != nullptr; k = k->naechster) ++n;
    return n;
}

bool PUNKT_LISTE::speichere(DATEI_SCHREIBER& s) const {
    s.schreibe_i32(anzahl());
    for (const KNOTEN* k = vorne_; k != nullptr; k = k->naechster) {
        s.schreibe_i32(k->wert_1);
        s.schreibe_i32(k->wert_2);
    }
    return !s.fehler();
}

long PUNKT_LISTE::speichere(HFILE datei) {
    DATEI_SCHREIBER s(datei);
    const bool gut = speichere(s);
    return gut ? s.letztes_ergebnis() : -1;
}

int PUNKT_LISTE::lade(DATEI_LESER& l) {
    int32_t n = 0;
    if (!l.lies_i32(n)) return 0;
    if (n < 1) return 1;
    // A damaged count must not drive a huge allocation or a long loop.
    if (!l.passt(n, 8)) {
        l.setze_fehler();
        return 0;
    }
    KNOTEN** ende = hinten_ != nullptr ? &hinten_->naechster : &vorne_;
    for (int32_t i = 0; i < n; ++i) {
        int32_t a = 0, b = 0;
        if (!l.lies_i32(a) || !l.lies_i32(b)) return 0;
        *ende = hinten_ = neuer_knoten(a, b, nullptr);
        ende = &hinten_->naechster;
    }
    return 1;
}

int PUNKT_LISTE::lade(HFILE datei) {
    DATEI_LESER l(datei);
    return lade(l);
}
