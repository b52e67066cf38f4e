// The landscape engine's life cycle and its map wipe.
#include "landscape/landschaft.h"

#include "app/spiel_daten.h"
#include "landscape/bau_regeln.h"
#include "landscape/markierung.h"
#include "tracks/wege_netz.h"

#include <cstring>

LANDSCHAFT* landschaft = nullptr;

LANDSCHAFT::LANDSCHAFT() {
    markierung = new MARKIERUNG();
    wege_netz = new WEGE_NETZ();
    bau_regeln = new BAU_REGELN();
    loesche_karte();
}

LANDSCHAFT::~LANDSCHAFT() {
    delete markierung;
    markierung = nullptr;
    delete wege_netz;
    wege_netz = nullptr;
    delete bau_regeln;
    bau_regeln = nullptr;
}

void LANDSCHAFT::loesche_karte() {
    if (spiel_daten == nullptr) return;
    FELD* karte = spiel_daten->karte;
    std::memset(karte, 0, sizeof(FELD) * KARTE_ZELLEN);
    for (int32_t i = 0; i < KARTE_ZELLEN; ++i) karte[i].setze(feld_bits::feldchange, 1);
}
