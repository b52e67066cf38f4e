// What the four raw-material sites share: the capacity of the year, the
// sale of portions with its charge to the buying company, and the refresh
// of the displays that show a site.
#pragma once
#include "buildings/lagerplatz.h"

#include <cstdint>

class GEBAEUDE;

// The decade factor D = (jahr - 1960) / 10 of the capacities.
int32_t rohstoff_jahrzehnt();
// Takes a / d units from the slot for company `firma` and charges it
// preis * a / d as raw materials; the slot is reduced. False, with nothing
// taken or charged, for a request the slot does not hold.
bool verkaufe_rohstoff(LAGERPLATZ& lager, int32_t a, int32_t d, int32_t preis, int32_t firma);
// Sets a slot's whole units down to the capacity when it holds more.
void begrenze_auf_kapazitaet(LAGERPLATZ& lager, int32_t kapazitaet);
// Redraws the open site window when it shows building g, and asks the panel
// to refresh its info page `seite` while the info tool is active.
void aktualisiere_rohstoffanzeigen(const GEBAEUDE& g, int32_t seite);
