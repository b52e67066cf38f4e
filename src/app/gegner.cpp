// Construction of a rival from its profile.
#include "app/gegner.h"

#include "app/spiel_daten.h"

#include <cstring>

GEGNER::GEGNER(int32_t slot, int32_t profil) {
    const int32_t p = (profil >= 0 && profil < 5) ? profil : 0;
    firmennummer = slot + 1;
    profilnummer = p;
    if (spiel_daten == nullptr || firmennummer < 1 || firmennummer > 3) return;
    const GEGNER_PROFIL& pr = spiel_daten->gegner_profile[p];
    wartezeit = pr.wartezeit;
    spiel_daten->kasse[firmennummer] = static_cast<int64_t>(pr.startkapital);
    std::memcpy(spiel_daten->firmenname[firmennummer], pr.name, sizeof spiel_daten->firmenname[0] - 1);
    spiel_daten->firmenname[firmennummer][sizeof spiel_daten->firmenname[0] - 1] = '\0';
}
