// The steps of the frame update that trucks and trains share: standing
// still, the stop cycle with its loading, and the start of each cell.
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "vehicles/fahrzeug.h"

void FAHRZEUG::aktualisiere_sichtbar() { sichtbar = spiel_daten != nullptr ? spiel_daten->pruefe_sichtbar(x, y) : 0; }

bool FAHRZEUG::steht_still() {
    if (aktiv == 1 && wartezeit <= 0) return false;
    if (aktiv == 1) wartezeit -= 1;
    aktualisiere_sichtbar();
    return true;
}

void FAHRZEUG::zaehle_abfahrsignal() {
    signalzaehler = static_cast<uint8_t>((signalzaehler + 1) % 3);
    if (signalzaehler == 2) abfahrsignal = 1;
}

bool FAHRZEUG::nimm_neues_ziel() {
    if (neues_ziel != 1) return true;
    if (anzahl_halte < 2) {
        wartezeit = 32;
        return false;
    }
    waehle_naechstes_ziel();
    am_halt = 1;
    neues_ziel = 0;
    return true;
}

void FAHRZEUG::starte_neu() {
    anfahrzaehler = 0;
    tempo_aktuell = 1;
    schritte = 1;
}

void FAHRZEUG::lade_am_halt(int32_t warten) {
    starte_neu();
    if (belade() == 0) {
        wartezeit = warten;
        return;
    }
    wartezeit = 32;
    am_halt = 0;
    // Its next stop names this terminal too: after the wait it arrives there
    // where it stands, and does not set off.
    if (pruefe_abfahrbereit() == 1) {
        schritt = 15;
        return;
    }
    abfahrt = 1;
    abfahrsignal = 0;
}

void FAHRZEUG::betritt_feld() {
    anzeige_x = x;
    anzeige_y = y;
    fahrtrichtung_alt = fahrtrichtung;
    fahrtrichtung = fahrtrichtung_neu;
    if (spiel_daten != nullptr && modell >= 0 && modell < FAHRZEUG_TYP_PLAETZE)
        addiere_gehalten(fahrtkosten, spiel_daten->fahrzeug_typen[modell].fahrtkosten);
}
