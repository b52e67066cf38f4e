// What the pictures, lists and sounds ask of the game state above them: the
// options that switch the sounds, the folder of the effects and the game's
// small font. The game state registers its answers when the program starts
// (the game's and every test program's); until then the sounds stay off,
// the effects come from the data drive's default folder and a list draws
// no text.
#pragma once
#include "gfx/anmeldung.h"
#include "platform/nicht_kopierbar.h"

#include <cstdint>
#include <string>

class PUFFER_BILD;
class WING_BILD;

// The game's small font: its sheet, the advance of each code (`anzahl`
// entries; the last the advance of an icon, which every drawer of icons
// sets first) and the one-row buffer icons are composed in.
struct SPIELSCHRIFT {
    WING_BILD* bild = nullptr;
    uint8_t* breiten = nullptr;
    int32_t anzahl = 0;
    PUFFER_BILD* zeile = nullptr;
};

class SPIEL_VORGABEN : NICHT_KOPIERBAR {
public:
    // Answers that go while registered leave the defaults behind.
    virtual ~SPIEL_VORGABEN();

    // The options for the music, the ambient sounds and the vehicles' sounds.
    virtual bool audio_an() const { return vorgabe("audio_an", false); }
    virtual bool umgebung_an() const { return vorgabe("umgebung_an", false); }
    virtual bool fahrzeug_an() const { return vorgabe("fahrzeug_an", false); }
    // The folder of the sound effects; false without a game state.
    virtual bool effekt_ordner(std::string& ordner) const {
        (void)ordner;
        return vorgabe("effekt_ordner", false);
    }
    // The game's small font; false without a game state.
    virtual bool schrift(SPIELSCHRIFT& schrift) const {
        (void)schrift;
        return vorgabe("schrift", false);
    }

private:
    template <class A>
    A vorgabe(const char* frage, A antwort) const {
        return ANMELDUNG<SPIEL_VORGABEN>::antwort(this, frage, antwort);
    }
};

// The answers asked: never null, the defaults until the game state
// registers its own.
SPIEL_VORGABEN& spiel_vorgaben();
// Registers answers (nullptr: the defaults) and returns the ones before
// (nullptr for the defaults).
SPIEL_VORGABEN* setze_spiel_vorgaben(SPIEL_VORGABEN* vorgaben);
