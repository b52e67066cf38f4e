// The panel's side of loading and saving a level: it asks the levels folder
// to check, take over and write a file, shows the boxes when that fails,
// and brings the view and its own display up to date after a load.
#include "app/spiel_daten.h"
#include "gfx/grafikdatei.h"
#include "gfx/welt_meldungen.h"
#include "landscape/landschaft.h"
#include "levels/level_laden.h"
#include "levels/level_speichern.h"
#include "levels/leveldatei.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "platform/format/sichere_datei.h"
#include "platform/system.h"

namespace {

const char* const TITEL = "Der Montanor";

HWND besitzer() { return haupt_dialog != nullptr ? haupt_dialog->GetSafeHwnd() : nullptr; }

// The box of a level that was refused; standard error says why.
void melde_level_kaputt(const char* pfad, const std::string& grund) {
    melde_datendatei_fehler(pfad, grund);
    const std::string text = box_text_mit_pfad(
        "Die Leveldatei ist besch\xE4"
        "digt und wurde nicht geladen:",
        pfad);
    MessageBoxA(besitzer(), text.c_str(), TITEL, MB_OK | MB_ICONHAND);
}

// The box of a level whose name holds something other than a file (a
// folder, a pipe): it is there, so neither trying again nor a CD would help.
// Standard error says what the box says: not loaded, and why; the file is
// neither missing nor damaged.
void melde_level_keine_datei(const char* pfad, const std::string& grund) {
    melde_schreibfehler(besitzer(), TITEL, "Die Leveldatei wurde nicht geladen", "level file not loaded", pfad, grund);
}

// The box of a level stored in the editor's mode: the game has no editor to
// open it in, and as a game it would run as an editor session whose load
// pop-up lists the editor's slots instead of the player's.
void melde_editor_level(const char* pfad) {
    melde_datendatei_fehler(pfad, GRUND_EDITORLEVEL);
    const std::string text = box_text_mit_pfad(
        "Die Leveldatei wurde im Editor gespeichert und kann im Spiel nicht geladen werden:", pfad);
    MessageBoxA(besitzer(), text.c_str(), TITEL, MB_OK | MB_ICONHAND);
}

// Scroll ranges, the panel's cash and date, slopes, layers and the redraw.
void zeige_level_an(bool karriere) {
    SPIEL_DATEN& d = *spiel_daten;
    const bool ansicht = spiel_feld != nullptr && spiel_feld->ist_erzeugt();
    if (ansicht) spiel_feld->setze_scrollbereiche();
    if (haupt_dialog != nullptr) {
        haupt_dialog->zeichne_kontostand();
        haupt_dialog->zeichne_datum();
    }
    if (landschaft != nullptr) {
        landschaft->berechne_alle_teile_diff();
        landschaft->setze_alle_feldchange();
    }
    if (karriere && spiel_feld != nullptr) spiel_feld->neuaufbau = 0;
    d.objekt_puffer_b.fuelle_rechteck(0, 0, d.puffer_breite, d.puffer_hoehe, 0);
    d.gelaende_puffer.fuelle_rechteck(0, 0, d.puffer_breite, d.puffer_hoehe, 0);
    d.gelaende_geaendert = 1;
    d.objekte_geaendert = 1;
    if (ansicht && spiel_feld->zoom == 16) {
        if (haupt_dialog != nullptr)
            for (uint8_t& l : haupt_dialog->legende) l = 1;
        spiel_feld->schalte_uebersicht_ein();
    }
    if (ansicht) spiel_feld->aktualisiere_ansicht();
}

}  // namespace

void HAUPTDIALOG::melde_speicherfehler(const std::string& pfad, const std::string& grund) {
    // The box and standard error both name the file and say why (a full
    // disk, a folder made read-only, a size limit), so that the player can
    // mend it.
    melde_schreibfehler(besitzer(), TITEL, "Der Spielstand konnte nicht gespeichert werden", "save failed", pfad,
                        grund);
}

int32_t HAUPTDIALOG::speichere_level(const char* pfad) {
    if (spiel_daten == nullptr || pfad == nullptr) return 0;
    std::string grund;
    if (!schreibe_spielstand(pfad, &grund)) {
        melde_speicherfehler(pfad, grund);
        return 0;
    }
    return 1;
}

int32_t HAUPTDIALOG::lade_level(const char* pfad) { return lade_level_aus(pfad, false); }

int32_t HAUPTDIALOG::lade_karriere_level(const char* pfad) { return lade_level_aus(pfad, true); }

int32_t HAUPTDIALOG::lade_level_aus(const char* pfad, bool karriere) {
    if (spiel_daten == nullptr || pfad == nullptr) return 0;
    std::vector<uint8_t> daten;
    LEVEL_INHALT inhalt;
    std::string grund;
    while (!lies_ganze_datei(pfad, daten)) {
        if (level_datei_zu_gross(pfad)) {
            melde_level_kaputt(pfad, "Datei gr\xF6sser als " + std::to_string(LEVEL_DATEI_HOECHSTENS >> 20) + " MB");
            return 0;
        }
        const std::string keine_datei = grund_keine_datei(wandle_pfad(pfad));
        if (!keine_datei.empty()) {
            melde_level_keine_datei(pfad, keine_datei);
            return 0;
        }
        // Cancel goes back to where the player was: the running game, or the
        // start menu; it no longer ends the program.
        melde_datendatei_fehler(pfad);
        const int antwort = MessageBoxA(besitzer(), fehlende_datei_text("Leveldatei", pfad).c_str(), TITEL,
                                        MB_SYSTEMMODAL | MB_ICONHAND | MB_RETRYCANCEL);
        if (antwort != IDRETRY) return 0;
    }
    if (!pruefe_leveldatei(daten.data(), daten.size(), level_pruefung(karriere), inhalt, grund)) {
        melde_level_kaputt(pfad, grund);
        return 0;
    }
    if (!im_spielmodus_ladbar(inhalt.spielmodus)) {
        melde_editor_level(pfad);
        return 0;
    }
    setze_level_zustand_zurueck();
    uebernimm_level(inhalt, daten.data(), karriere);
    lade_bilder_nach_level();
    zeige_level_an(karriere);
    halte_spielstand_platz_bereit(daten.size());
    welt_meldungen().level_geladen(inhalt.viertelmonat_gelaufen);
    return 1;
}
