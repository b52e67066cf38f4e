// Sound buffers and the CD-audio stand-in: the bookkeeping shared by both
// backends, timed by timeGetTime.
#include "platform/klang.h"

#include "platform/fenster.h"
#include "platform/format/sichere_datei.h"
#include "platform/intern.h"
#include "platform/ohne_abbau.h"
#include "platform/system.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>

namespace {

// Keeps a fixed table of sound buffers and the state of one CD device, and works out from
// timeGetTime whether they still play. An optional output is told what to start and stop but is
// never asked how far it has got, so the bookkeeping is the same with or without one. Nothing here
// runs by itself: the end of a buffer is noticed when klang_spielt asks, the end of a track when
// cd_pruefe is called. The play, resume, pause and stop commands therefore call cd_pruefe first,
// then settle a notification still owed, and only then change the state.
struct PUFFER {
    bool belegt = false;
    int32_t kennung = 0;
    std::vector<uint8_t> samples;
    int32_t lautstaerke = 0;
    int32_t balance = 0;
    bool laeuft = false;
    bool schleife = false;
    DWORD start = 0;
    DWORD dauer = 0;  // milliseconds
};
constexpr int MAX_PUFFER = 64;
// The sound thread mixes straight from these samples for as long as the
// process runs: an end by exit(), which leaves the output playing, must not
// free them under it.
OHNE_ABBAU<std::array<PUFFER, MAX_PUFFER>> bleibende_puffer;
// The table is defined just above in this file, so it is already constructed when this reference
// binds to it.
std::array<PUFFER, MAX_PUFFER>& puffer = *bleibende_puffer;

// A handle is the slot index plus one, which leaves 0 free to mean none: handle 64 is slot 63. A
// freed slot gives null until it is taken again; then the same handle names the new buffer.
PUFFER* finde(HKLANG k) {
    if (k < 1 || k > MAX_PUFFER || !puffer[k - 1].belegt)
        return nullptr;
    return &puffer[k - 1];
}

DWORD dauer_ms(size_t bytes, int bytes_je_sekunde) {
    if (bytes_je_sekunde <= 0)
        return 0;
    // Rounds up, so a buffer with samples never lasts 0 ms: 1 byte at 11025 a second gives (1000 +
    // 11024) / 11025 = 1. The product is 64 bits wide to keep large sizes from overflowing.
    return static_cast<DWORD>((static_cast<uint64_t>(bytes) * 1000 + bytes_je_sekunde - 1) / bytes_je_sekunde);
}

// The CD device.
struct CD {
    bool offen = false;
    HWND melde = nullptr;
    int titel = 0;  // track playing or paused, 0 none
    bool spielt = false;
    bool melden = false;  // a notification is owed for the running command
    DWORD start = 0;      // clock at which the track would have begun
    DWORD position = 0;   // milliseconds into the track while paused
    DWORD laenge = 0;
} cd;
constexpr UINT CD_GERAET = 1;

KLANG_AUSGABE* ausgabe = nullptr;

// Reads track t; its length in milliseconds (0 when missing or unreadable).
DWORD lade_titel(int titel, WAV_INHALT& w) {
    w = WAV_INHALT{};
    if (titel < 1 || titel > 99)
        return 0;
    char name[32];
    std::snprintf(name, sizeof name, "%c:\\audio\\track%02d.wav", DATEN_LAUFWERK, titel);
    if (!lies_wav_datei(wandle_pfad(name), w))
        return 0;
    // One byte per sample, so rate times channels is the byte rate.
    return dauer_ms(w.samples.size(), w.rate * w.kanaele);
}

// Starts the track in the mixer from the given place.
void titel_hoerbar(int titel, DWORD ab_ms) {
    if (ausgabe == nullptr)
        return;
    WAV_INHALT w;
    // A missing track has length 0, which is above no starting place, so it takes the stop branch
    // and silences whatever track was heard before.
    if (lade_titel(titel, w) > ab_ms)
        ausgabe->titel_start(std::move(w), ab_ms);
    else
        ausgabe->titel_stop();
}
void titel_still() {
    if (ausgabe != nullptr)
        ausgabe->titel_stop();
}

// One output line; the string keeps its room, so playing an effect
// allocates nothing after the first time.
void gib_aus(const char* text) {
    static std::string zeile;
    zeile.assign(text);
    schreibe_ausgabezeile(zeile);
}

void musik_zeile(const char* befehl, int titel) {
    char zeile[48];
    std::snprintf(zeile, sizeof zeile, "music %s %d", befehl, titel);
    gib_aus(zeile);
}

void melde(WPARAM art) {
    if (cd.melde != nullptr)
        PostMessage(cd.melde, MM_MCINOTIFY, art, static_cast<LPARAM>(CD_GERAET));
}

// A running command with notification that a new one cuts short.
void breche_ab() {
    if (cd.melden)
        melde(MCI_NOTIFY_ABORTED);
    cd.melden = false;
}

}  // namespace

HKLANG klang_anlegen(const uint8_t* pcm, size_t anzahl, int32_t kennung) {
    if (pcm == nullptr || anzahl == 0)
        return 0;
    for (int i = 0; i < MAX_PUFFER; ++i) {
        if (puffer[i].belegt)
            continue;
        PUFFER& p = puffer[i];
        p = PUFFER{};
        p.belegt = true;
        p.kennung = kennung;
        p.samples.assign(pcm, pcm + anzahl);
        p.dauer = dauer_ms(anzahl, KLANG_RATE_HZ);
        return i + 1;
    }
    return 0;
}

void klang_freigeben(HKLANG k) {
    PUFFER* p = finde(k);
    if (p == nullptr)
        return;
    // The output reads the samples in place, so it has to let go of them before the slot is
    // emptied.
    if (ausgabe != nullptr)
        ausgabe->effekt_stop(k);
    *p = PUFFER{};
}

// Changes the stored value only. The output is given volume and balance in klang_spiele, so a new
// value is heard from the next start.
void klang_setze_lautstaerke(HKLANG k, int32_t hundertstel_db) {
    if (PUFFER* p = finde(k))
        p->lautstaerke = std::clamp<int32_t>(hundertstel_db, KLANG_LEISESTE, 0);
}

void klang_setze_balance(HKLANG k, int32_t balance) {
    if (PUFFER* p = finde(k))
        p->balance = std::clamp<int32_t>(balance, -KLANG_BALANCE_MAX, KLANG_BALANCE_MAX);
}

void klang_spiele(HKLANG k, int32_t kanal, bool schleife) {
    PUFFER* p = finde(k);
    if (p == nullptr)
        return;
    p->laeuft = true;
    p->schleife = schleife;
    p->start = timeGetTime();
    if (ausgabe != nullptr)
        ausgabe->effekt_start(k, p->samples, p->lautstaerke, p->balance, schleife);
    char zeile[64];
    std::snprintf(zeile, sizeof zeile, "sound %d %d %d %d", p->kennung, kanal, p->lautstaerke, p->balance);
    gib_aus(zeile);
}

void klang_stoppe(HKLANG k) {
    PUFFER* p = finde(k);
    if (p == nullptr)
        return;
    p->laeuft = false;
    if (ausgabe != nullptr)
        ausgabe->effekt_stop(k);
}

bool klang_spielt(HKLANG k) {
    PUFFER* p = finde(k);
    if (p == nullptr || !p->laeuft)
        return false;
    // The unsigned difference stays right when the clock wraps past zero. A looping buffer skips
    // this test and counts as playing until it is stopped or freed.
    if (!p->schleife && timeGetTime() - p->start >= p->dauer)
        p->laeuft = false;
    return p->laeuft;
}

const std::vector<uint8_t>* klang_daten(HKLANG k) {
    PUFFER* p = finde(k);
    return p ? &p->samples : nullptr;
}
int32_t klang_lautstaerke(HKLANG k) {
    PUFFER* p = finde(k);
    return p ? p->lautstaerke : 0;
}
int32_t klang_balance(HKLANG k) {
    PUFFER* p = finde(k);
    return p ? p->balance : 0;
}

bool lies_wav_datei(const std::filesystem::path& pfad, WAV_INHALT& aus) {
    aus = WAV_INHALT{};
    std::vector<uint8_t> bytes;
    if (!lies_datei_ganz(pfad, bytes, WAV_DATEI_HOECHSTENS))
        return false;
    DATEI_LESER leser(bytes.data(), bytes.size());
    return lies_wav(leser, aus);
}

DWORD cd_titel_laenge(int titel) {
    WAV_INHALT w;
    return lade_titel(titel, w);
}

void setze_klang_ausgabe(KLANG_AUSGABE* a) {
    // The old output is silenced before it is let go, slot i under its handle i + 1. Running
    // sounds are not started again on the new output; they go on by the clock alone.
    if (ausgabe != nullptr) {
        for (int i = 0; i < MAX_PUFFER; ++i)
            if (puffer[i].belegt)
                ausgabe->effekt_stop(i + 1);
        ausgabe->titel_stop();
    }
    ausgabe = a;
}

KLANG_AUSGABE* hole_klang_ausgabe() {
    return ausgabe;
}

UINT cd_oeffne(HWND meldefenster) {
    cd = CD{};
    cd.offen = true;
    cd.melde = meldefenster;
    return CD_GERAET;
}

void cd_schliesse() {
    if (cd.offen && cd.spielt) {
        titel_still();
        musik_zeile("stop", cd.titel);
    }
    cd = CD{};
}

void cd_pruefe() {
    if (!cd.offen || !cd.spielt)
        return;
    // A track of length 0 is over at the first check, so playing a missing one still reports its
    // end.
    if (timeGetTime() - cd.start < cd.laenge)
        return;
    cd.spielt = false;
    cd.position = 0;
    titel_still();
    musik_zeile("end", cd.titel);
    const bool war_gemeldet = cd.melden;
    cd.melden = false;
    if (war_gemeldet)
        melde(MCI_NOTIFY_SUCCESSFUL);
}

void cd_spiele(int von, int bis, bool melden) {
    if (!cd.offen)
        return;
    // The order matters: a track that has already run out is reported as successful here, and
    // breche_ab then finds nothing owed. The other way round it would be reported as aborted.
    cd_pruefe();
    breche_ab();
    (void)bis;  // every play covers one whole track
    cd.titel = von;
    cd.laenge = cd_titel_laenge(von);
    cd.position = 0;
    cd.start = timeGetTime();
    cd.spielt = true;
    cd.melden = melden;
    titel_hoerbar(von, 0);
    musik_zeile("play", von);
}

void cd_spiele_weiter(int bis, bool melden) {
    if (!cd.offen)
        return;
    cd_pruefe();
    breche_ab();
    // `bis` is the track at whose start playing would end, so bis = 5 resumes track 4.
    const int titel = bis - 1;
    if (cd.titel != titel) {
        // Nothing of that track is paused: it plays from its start.
        cd.titel = titel;
        cd.laenge = cd_titel_laenge(titel);
        cd.position = 0;
    }
    if (!cd.spielt) {
        // Moves the start back by the time already heard: paused at 3000 ms and resumed at clock
        // 10000, the start becomes 7000 and the elapsed time goes on from 3000.
        cd.start = timeGetTime() - cd.position;
        titel_hoerbar(titel, cd.position);
    }
    cd.spielt = true;
    cd.melden = melden;
    musik_zeile("resume", titel);
}

void cd_pause() {
    if (!cd.offen)
        return;
    cd_pruefe();
    if (!cd.spielt)
        return;
    breche_ab();
    // Measured after cd_pruefe has ruled out a finished track, so the place lies inside the track
    // when it is stored.
    cd.position = timeGetTime() - cd.start;
    cd.spielt = false;
    titel_still();
    musik_zeile("pause", cd.titel);
}

void cd_stoppe(bool melden) {
    if (!cd.offen)
        return;
    cd_pruefe();
    breche_ab();
    musik_zeile("stop", cd.titel);
    titel_still();
    cd.spielt = false;
    // cd.titel is kept, so a later cd_spiele_weiter for the same track begins at 0.
    cd.position = 0;
    // The stop is complete at once, so its own notification goes out here, after the aborted one
    // of the command it cut short.
    if (melden)
        melde(MCI_NOTIFY_SUCCESSFUL);
}

int cd_aktueller_titel() {
    return cd.spielt ? cd.titel : 0;
}

DWORD cd_restzeit() {
    if (!cd.offen || !cd.spielt)
        return INFINITE;
    const DWORD gespielt = timeGetTime() - cd.start;
    return gespielt < cd.laenge ? cd.laenge - gespielt : 0;
}

void klang_zuruecksetzen() {
    // Has to come before the slots are emptied, because setze_klang_ausgabe stops only those still
    // marked as taken.
    setze_klang_ausgabe(nullptr);
    for (PUFFER& p : puffer)
        p = PUFFER{};
    cd = CD{};
}
