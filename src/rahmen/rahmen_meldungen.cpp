// The frame's receiver of the world's reports.
#include "rahmen/rahmen_meldungen.h"

#include "rahmen/hauptfenster.h"
#include "rahmen/spiel_app.h"

// Each report looks up the application object anew; if the cast yields null, the report is dropped
// silently.
void RAHMEN_MELDUNGEN::ereignis_starten() {
    if (SPIEL_APP* app = dynamic_cast<SPIEL_APP*>(AfxGetApp())) app->starte_ereignis();
}

// The milliseconds pass through unchanged, so the loaded quarter month resumes partway.
void RAHMEN_MELDUNGEN::level_geladen(uint32_t viertelmonat_gelaufen) {
    if (SPIEL_APP* app = dynamic_cast<SPIEL_APP*>(AfxGetApp())) app->setze_schleife_zurueck(viertelmonat_gelaufen);
}

// A missing main window casts to null and answers false.
bool RAHMEN_MELDUNGEN::tastenkuerzel_an() const {
    const auto* haupt = dynamic_cast<const HAUPTFENSTER*>(AfxGetMainWnd());
    return haupt != nullptr && haupt->hole_tastenkuerzel() != nullptr;
}
