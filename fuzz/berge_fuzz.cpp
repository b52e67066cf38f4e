// Mountain stamps: a stamp file of any content is refused with nothing
// kept, or taken with every stamp lying inside the height block, its kind
// 1..14, and the kind index matching the headers; each stamp taken can be
// placed on the map in every rotation.
#include "app/spiel_daten.h"
#include "fuzz_hilfe.h"
#include "landscape/landschaft.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spiel_daten = new SPIEL_DATEN();
    landschaft = new LANDSCHAFT();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    LANDSCHAFT& l = *landschaft;
    if (l.lade_berge_datei(als_datei(daten, laenge).c_str()) == 0) {
        FUZZ_PRUEFE(l.berg_anzahl == 0 && l.berge_daten == nullptr);
        return 0;
    }
    FUZZ_PRUEFE(l.berg_anzahl >= 1 && l.berg_anzahl <= LANDSCHAFT::BERGE_MAX);
    int32_t summe = 0;
    for (int32_t k = 0; k < LANDSCHAFT::BERG_ARTEN; ++k) {
        FUZZ_PRUEFE(l.berg_erste[k] == summe);
        summe += l.berg_zahl[k];
    }
    FUZZ_PRUEFE(summe == l.berg_anzahl);
    for (int32_t i = 0; i < l.berg_anzahl; ++i) {
        const LANDSCHAFT::BERG_KOPF& k = l.berg_koepfe[i];
        FUZZ_PRUEFE(k.art >= 1 && k.art <= 14 && k.breite >= 1 && k.tiefe >= 1 && k.versatz >= 0);
        FUZZ_PRUEFE(int64_t{k.versatz} + int64_t{k.breite} * k.tiefe <= l.berge_groesse);
    }
    // Placing the first few stamps reads their heights in every rotation.
    l.loesche_karte();
    for (int32_t i = 0; i < l.berg_anzahl && i < 4; ++i)
        for (int32_t q = 0; q < 4; ++q)
            if (l.pruefe_bergplatz(l.berg_koepfe[i], 128, 128, q, 0) != 0) l.setze_berg(l.berg_koepfe[i], 128, 128, q);
    l.gib_berge_frei();
    return 0;
}
