// The level files the panel reads and writes by slot: the save slots with
// their title files, the autosave, the prepared new-game level and the first
// stage of a career.
#include "app/spiel_daten.h"
#include "app/nachrichten.h"
#include "app/statistik.h"
#include "levels/level_namen.h"
#include "levels/level_speichern.h"
#include "levels/leveldatei.h"
#include "panel/haupt_dialog.h"

namespace {

std::string autosave_in(const std::string& ordner) { return ordner + "\\autosave.lvl"; }

// The folder of saves of the running game.
std::string speicher_ordner() { return spiel_daten != nullptr ? spiel_daten->pfad(PFAD_BEWERB) : std::string("."); }

}  // namespace

std::string HAUPTDIALOG::slot_pfad_in(const std::string& ordner, int32_t slot, const char* endung, bool editor) {
    return ordner + "\\" + (editor ? "s_" : "") + std::to_string(slot) + endung;
}

std::string HAUPTDIALOG::slot_pfad(int32_t slot, const char* endung) const {
    const bool editor = spiel_daten != nullptr && spiel_daten->spielmodus == MODUS_EDITOR;
    return slot_pfad_in(speicher_ordner(), slot, endung, editor);
}

std::string HAUPTDIALOG::autosave_pfad() const { return autosave_in(speicher_ordner()); }

std::vector<std::string> HAUPTDIALOG::spielstand_dateien(const std::string& ordner) {
    std::vector<std::string> namen;
    for (const bool editor : {false, true})
        for (int32_t slot = 0; slot < SPIELSTAND_SLOTS; ++slot)
            for (const char* endung : {".lvl", ".dir"}) namen.push_back(slot_pfad_in(ordner, slot, endung, editor));
    namen.push_back(autosave_in(ordner));
    return namen;
}

int32_t HAUPTDIALOG::speichere_spielstand(int32_t slot, const char* titel) {
    if (slot < 0 || slot >= SPIELSTAND_SLOTS || titel == nullptr) return 0;
    const std::string level_pfad = slot_pfad(slot, ".lvl");
    const std::string titel_pfad = slot_pfad(slot, ".dir");
    size_t fehlteil = 0;
    std::string grund;
    if (!schreibe_spielstand_mit_titel(level_pfad, titel_pfad, titel, fehlteil, &grund)) {
        melde_speicherfehler(fehlteil == 0 ? titel_pfad : level_pfad, grund);
        return 0;
    }
    return 1;
}

int32_t HAUPTDIALOG::lade_spielstand(int32_t slot) {
    if (slot < 0 || slot > AUTOSAVE_SLOT) return 0;
    return lade_level((slot == AUTOSAVE_SLOT ? autosave_pfad() : slot_pfad(slot, ".lvl")).c_str());
}

bool HAUPTDIALOG::lies_titel(const std::string& pfad, std::string& titel) { return lies_spielstand_titel(pfad, titel); }

void HAUPTDIALOG::speichere_autosave() {
    if (spiel_daten == nullptr) return;
    // Last year's autosave, should it have failed, is told before this one.
    melde_autosave(true);
    const std::string pfad = autosave_pfad();
    std::string grund;
    if (!schreibe_spielstand_im_hintergrund(pfad, &grund)) melde_speicherfehler(pfad, grund);
}

void HAUPTDIALOG::melde_autosave(bool warten) {
    std::string pfad, grund;
    if (hole_speicherfehler(warten, pfad, grund)) melde_speicherfehler(pfad, grund);
}

int32_t HAUPTDIALOG::lade_neues_spiel() {
    if (spiel_daten == nullptr) return 0;
    return lade_level((spiel_daten->pfad(PFAD_BEWERB) + "\\bewerb.lvl").c_str());
}

int32_t HAUPTDIALOG::starte_karriere(int32_t nummer) {
    if (spiel_daten == nullptr) return 0;
    SPIEL_DATEN& d = *spiel_daten;
    const int32_t punkte = d.punkte_prozent;
    d.punkte_prozent = 0;
    if (lade_karriere_level(karriere_pfad(nummer, 0, ".lvl").c_str()) == 0) {
        // A refused stage starts nothing: the score is the one it was.
        d.punkte_prozent = punkte;
        return 0;
    }
    spielziel_daten.karriere = static_cast<uint16_t>(nummer * 256);
    d.ziel_erreicht = 0;
    d.punkte_prozent = 0;
    d.startphase = d.musik_neustart = 1;
    // The briefing and the start event's news open hidden behind the player
    // pop-up, which comes first; they show when it closes.
    d.vollbild_offen = 1;
    SendMessage(WM_KARRIERE_TEXT_AUF, static_cast<WPARAM>(nummer), 0);
    starte_level_ereignis();
    d.vollbild_offen = 0;
    SendMessage(WM_SPIELER_AUF, 0, 0);
    d.ziel_erreicht = 0;
    return 1;
}
