// The game state's options, effects folder and small font, as the pictures,
// lists and sounds below it ask for them.
#include "app/spielstand_vorgaben.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "gfx/spiel_vorgaben.h"

#include <iterator>

namespace {

class SPIELSTAND_VORGABEN final : public SPIEL_VORGABEN {
public:
    bool audio_an() const override { return spiel_daten != nullptr && spiel_daten->Audio == 1; }
    bool umgebung_an() const override { return spiel_daten != nullptr && spiel_daten->Umgebung == 1; }
    bool fahrzeug_an() const override { return spiel_daten != nullptr && spiel_daten->Fahrzeug == 1; }
    bool effekt_ordner(std::string& ordner) const override {
        if (spiel_daten == nullptr) return false;
        ordner = spiel_daten->pfade[3 * PFAD_FX + spiel_daten->Installation];
        return true;
    }
    bool schrift(SPIELSCHRIFT& s) const override {
        // The widths come with the static tables, the sheet with the game state.
        if (spiel_daten == nullptr || stamm_daten == nullptr) return false;
        s.bild = &spiel_daten->schrift_1;
        s.breiten = stamm_daten->zeichenbreiten_1;
        s.anzahl = static_cast<int32_t>(std::size(stamm_daten->zeichenbreiten_1));
        s.zeile = &spiel_daten->zeilen_puffer;
        return true;
    }
};

SPIELSTAND_VORGABEN vorgaben;

}  // namespace

void melde_spielstand_an() { setze_spiel_vorgaben(&vorgaben); }
