// The one sound object: effects in six channels, music from the tracks.
#include "gfx/sound_system.h"

#include "platform/format/datei_leser.h"
#include "gfx/grafikdatei.h"
#include "gfx/programm_abbruch.h"
#include "gfx/spiel_vorgaben.h"
#include "gfx/welt_meldungen.h"
#include "platform/fenster.h"
#include "platform/system.h"
#include "platform/zufall.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

// Plays the game's effects from preloaded buffers and its music through the cd_ functions. The
// constructor loads the effects and then opens the CD device, and sound_ok stays 1 only if no load
// was cancelled. For effects, kanal holds the id last started on a channel, or -1, and a new
// request is dropped, redirected or started according to it. For music, cd_spielt is the play
// mode, kept even while the audio option silences the output, and titel and titel_pos say what
// plays next.
SOUND_SYSTEM* sound_system = nullptr;

namespace {

// Every entry is 5 or higher, which lets spiele_naechsten_titel tell playlist titles from the
// single titles 2 to 4.
constexpr uint8_t TITELLISTE[TITELLISTE_LAENGE] = {
    5, 6, 7,  8, 9,  10, 11, 12, 13, 14, 15, 16,  //
    7, 9, 5,  8, 6,  11, 13, 10, 16, 15, 14, 12,  //
    8, 5, 10, 9, 7,  13, 6,  15, 12, 16, 11, 14,  //
    6, 8, 15, 6, 12, 7,  13, 11, 14, 10, 16, 9,
};

bool audio_an() { return spiel_vorgaben().audio_an(); }
bool umgebung_an() { return spiel_vorgaben().umgebung_an(); }
bool fahrzeug_an() { return spiel_vorgaben().fahrzeug_an(); }

HWND fenster_handle(CWnd* w) { return w != nullptr ? w->GetSafeHwnd() : nullptr; }

}  // namespace

bool lies_effekt_datei(HFILE datei, std::vector<uint8_t>& samples) {
    samples.clear();
    // An effect is a few seconds of sound: a larger file is damaged, before
    // its data chunk can ask for a buffer the machine cannot give.
    constexpr long EFFEKT_DATEI_HOECHSTENS = 4l << 20;
    // Seeking to the end gives the size, and a negative result is a failed seek. The position must
    // then go back to 0 before the reader starts.
    const long laenge = _llseek(datei, 0, FILE_END);
    if (laenge < 0 || laenge > EFFEKT_DATEI_HOECHSTENS) return false;
    if (_llseek(datei, 0, FILE_BEGIN) != 0) return false;
    DATEI_LESER leser(datei);
    WAV_INHALT wav;
    // Played as 8-bit unsigned mono PCM: anything else would be noise.
    if (!lies_wav(leser, wav) || wav.kanaele != 1) return false;
    samples = std::move(wav.samples);
    return true;
}

SOUND_SYSTEM::SOUND_SYSTEM(CWnd* fenster, const RECT& r) {
    (void)r;
    meldefenster = fenster;
    // Set to 1 only further down, but before the loading loop: gib_effekte_frei releases buffers
    // only while it is 1, so a cancel halfway still frees those already loaded.
    sound_ok = 0;
    effekte_pausiert = 0;
    std::copy(std::begin(TITELLISTE), std::end(TITELLISTE), titelliste);
    for (int32_t& k : kanal) k = -1;
    titel_pos = spiel_rand() % TITELLISTE_LAENGE;

    // Our sound layer is always there; only a cancelled file load ends it.
    sound_ok = 1;
    std::string ordner;
    if (!spiel_vorgaben().effekt_ordner(ordner)) ordner = std::string(1, DATEN_LAUFWERK) + ":\\korvat\\fx";
    for (int id = 2; id <= 39; ++id) {
        const std::string pfad = ordner +
                                 (id == 30 ? std::string("\\fx_30.wav") : "\\fx_" + std::to_string(id) + "_1.wav");
        // Ids start at 2, so effect 2 lies in slot 0 and effect 39 in slot 37.
        if (!lade_wav(pfad.c_str(), &effektpuffer[id - 2])) {
            gib_effekte_frei();
            ClipCursor(nullptr);
            SendMessage(fenster_handle(meldefenster), WM_PROGRAMM_ABBRECHEN, 0, 0);
            return;
        }
    }
    oeffne_cd();
}

SOUND_SYSTEM::~SOUND_SYSTEM() {
    gib_effekte_frei();
    cd_schliesse();
}

void SOUND_SYSTEM::gib_effekte_frei() {
    if (sound_ok == 1) {
        for (HKLANG& p : effektpuffer) {
            klang_stoppe(p);
            klang_freigeben(p);
            p = 0;
        }
    }
    // With the flag at 0 a second call, as from the destructor after a cancelled load, does
    // nothing.
    sound_ok = 0;
}

bool SOUND_SYSTEM::lade_wav(const char* pfad, HKLANG* puffer) {
    *puffer = 0;
    for (;;) {
        OFSTRUCT info;
        const HFILE datei = OpenFile(pfad, &info, OF_READ);
        if (datei != HFILE_ERROR) {
            std::vector<uint8_t> samples;
            const bool gut = lies_effekt_datei(datei, samples);
            // Closed before the message box opens, so the file is not held while the player
            // decides; Retry opens it afresh.
            _lclose(datei);
            if (gut) {
                // A data size of 0 leaves the effect unloaded: it never plays. The
                // output lines name the effect by the number in its file name.
                const char* name = std::strrchr(pfad, '\\');
                int id = 0;
                // The number ends at the first non-digit: "\fx_12_1.wav" gives 12. A name of
                // another form gives 0.
                if (name == nullptr || std::sscanf(name, "\\fx_%d", &id) != 1) id = 0;
                if (!samples.empty()) *puffer = klang_anlegen(samples.data(), samples.size(), id);
                return true;
            }
        }
        // A damaged file is as good as a missing one.
        melde_datendatei_fehler(pfad);
        const std::string text = fehlende_datei_text("Soundatei", pfad);
        if (MessageBoxA(fenster_handle(meldefenster), text.c_str(), "Der Montanor",
                        MB_RETRYCANCEL | MB_ICONHAND | MB_SYSTEMMODAL) != IDRETRY)
            return false;
    }
}

// Checks nothing itself: effekt must be 2 to 39 and k a valid channel index, which spiele_effekt
// ensures.
void SOUND_SYSTEM::spiele_einmal(int32_t effekt, int32_t k, int32_t lautstaerke, int32_t balance) {
    const HKLANG p = effektpuffer[effekt - 2];
    kanal[k] = effekt;
    klang_setze_lautstaerke(p, lautstaerke);
    klang_setze_balance(p, balance);
    klang_spiele(p, k, false);
}

void SOUND_SYSTEM::spiele_effekt(int32_t effekt, int32_t k, int32_t balance) {
    // The request is recorded before any check and with its balance unclamped, so dropped requests
    // count too.
    letzter_effekt = effekt;
    letzter_kanal = k;
    letzte_balance = balance;
    ++effekte_gespielt;
    if (sound_ok != 1) return;
    // Channels are not freed when a sound ends, only here at the next request, so this must run
    // before the tests for -1 below.
    for (int32_t& belegt : kanal)
        if (belegt >= 2 && !klang_spielt(effektpuffer[belegt - 2])) belegt = -1;
    if (effekt < 2 || effekt > 39) return;
    balance = std::clamp(balance, -EFFEKT_BALANCE_MAX, EFFEKT_BALANCE_MAX);
    const bool geladen = effektpuffer[effekt - 2] != 0;

    // Channel 5 ignores the zoom: it plays at volume 0 even at zoom 16, where the other channels
    // are silent.
    if (k == 5) {
        if (umgebung_an() && effekte_pausiert == 0 && geladen) spiele_einmal(effekt, 5, 0, balance);
        return;
    }
    // Without a map view the effects play as at the closest zoom.
    const int32_t zoom = welt_meldungen().zoom();
    if (zoom == 16 || effekte_pausiert != 0) return;
    // Integer division: zoom 1 gives 0, zoom 2 gives -800 and zoom 4 gives -1600.
    const int32_t lautstaerke = -(zoom / 2) * 800;

    switch (k) {
        case 0:
            if (umgebung_an() && geladen) spiele_einmal(effekt, 0, lautstaerke, balance);
            break;
        case 1:
            // Channel 2 is the overflow of channel 1 and cannot be requested directly. While
            // effect 10 plays on 1, another 10 is dropped, a 12 goes to channel 2, and a 14 is
            // dropped until one of them ends.
            if (!fahrzeug_an() || !geladen) break;
            if (kanal[1] == -1) spiele_einmal(effekt, 1, lautstaerke, balance);
            else if (kanal[2] == -1 && kanal[1] != effekt) spiele_einmal(effekt, 2, lautstaerke, balance);
            break;
        case 3:
        case 4:
            // Unlike channel 0, a busy channel here keeps its sound and the new request is lost.
            if (umgebung_an() && kanal[k] == -1 && geladen) spiele_einmal(effekt, k, lautstaerke, balance);
            break;
        default: break;
    }
}

void SOUND_SYSTEM::pausiere_effekte() {
    if (sound_ok != 1) return;
    for (int32_t& belegt : kanal) {
        if (belegt >= 2) klang_stoppe(effektpuffer[belegt - 2]);
        // The ids are forgotten, so setze_effekte_fort only admits new requests and does not
        // resume the stopped sounds.
        belegt = -1;
    }
    effekte_pausiert = 1;
}

void SOUND_SYSTEM::setze_effekte_fort() { effekte_pausiert = 0; }

void SOUND_SYSTEM::oeffne_cd() {
    cd_geraet = cd_oeffne(fenster_handle(meldefenster));
    cd_spielt = 0;
}

void SOUND_SYSTEM::spiele_aktuellen_titel() { cd_spiele(titel, titel + 1, true); }

void SOUND_SYSTEM::spiele_naechsten_titel() {
    if (!musik_im_spiel()) return;
    // A title below 5 is played again without moving the playlist. From position 47 the list wraps
    // to 0.
    if (titel >= 5) {
        titel_pos = (titel_pos + 1) % TITELLISTE_LAENGE;
        titel = titelliste[titel_pos];
    }
    titelpause = -1;
    if (audio_an()) spiele_aktuellen_titel();
    cd_spielt = 1;
}

void SOUND_SYSTEM::spiele_weiter() {
    setze_effekte_fort();
    // Must come before the call, which returns at once unless the play mode is on.
    cd_spielt = 1;
    spiele_naechsten_titel();
}

void SOUND_SYSTEM::spiele_titel(int32_t nummer) {
    titel = nummer;
    titelpause = -1;
    cd_spielt = 1;
    if (audio_an()) spiele_aktuellen_titel();
}

void SOUND_SYSTEM::spiele_titel_2() { spiele_titel(2); }

void SOUND_SYSTEM::spiele_titel_3() { spiele_titel(3); }

void SOUND_SYSTEM::spiele_titel_4() { spiele_titel(4); }

void SOUND_SYSTEM::beende_titel_3() {
    titel_pos = (titel_pos + 1) % TITELLISTE_LAENGE;
    // Leaves cd_spielt alone, so the play mode survives. As titel is now 5 or higher, a later
    // spiele_naechsten_titel moves one entry further.
    titel = titelliste[titel_pos];
    cd_stoppe(true);
}

void SOUND_SYSTEM::beende_titel_4() { beende_titel_3(); }

void SOUND_SYSTEM::stoppe_musik() {
    titel = 6;
    // With -2 here setze_musik_fort turns the play mode back on but starts nothing, as it resumes
    // only at -1.
    titelpause = -2;
    cd_stoppe(false);
    cd_spielt = 0;
}

void SOUND_SYSTEM::pausiere_musik() {
    // titel and titelpause stay untouched, so setze_musik_fort can pick the same title up again.
    if (cd_spielt != 1) return;
    cd_pause();
    cd_spielt = 0;
}

void SOUND_SYSTEM::pausiere_titel_4() { pausiere_musik(); }

void SOUND_SYSTEM::setze_musik_fort() {
    if (cd_spielt != 0) return;
    cd_spielt = 1;
    if (audio_an() && titelpause == -1) cd_spiele_weiter(titel + 1, true);
}

void SOUND_SYSTEM::setze_titel_4_fort() {
    if (cd_spielt != 0) return;
    cd_spielt = 1;
    // The end is fixed at 5, the title after 4, whatever titel holds, and titelpause is not
    // consulted.
    if (audio_an()) cd_spiele_weiter(5, true);
}

void SOUND_SYSTEM::aktualisiere() { cd_pruefe(); }

uint32_t SOUND_SYSTEM::bis_zum_titelende() const { return cd_restzeit(); }
