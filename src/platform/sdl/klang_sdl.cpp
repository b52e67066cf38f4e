// The SDL2 sound output.
#include "platform/sdl/klang_sdl.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

// Mixes the effect voices and one music track into 16-bit stereo and feeds the result to an SDL
// audio device. SDL calls rueckruf whenever it needs more sound; that clears the buffer and lets
// mische add every active voice and the track. starte_sdl_klang opens the device, registers the
// output with setze_klang_ausgabe and only then lets it run; the destructor goes back in the
// reverse order. Mixing happens on SDL's audio thread, so sperre exists to hold the callback off
// while another thread changes the mixer's state.
constexpr int AUSGABE_RATE = 11025;

float KLANG_MISCHPULT::verstaerkung(int32_t hundertstel_db) {
    const int32_t v = std::clamp<int32_t>(hundertstel_db, KLANG_LEISESTE, 0);
    if (v <= KLANG_LEISESTE)
        return 0.0f;
    // Hundredths of a decibel to an amplitude factor: -2000 is -20 dB and gives 0.1, 0 gives 1.
    // The lowest level is cut to exact silence above.
    return static_cast<float>(std::pow(10.0, v / 2000.0));
}

// Only the side away from the pan is lowered, by the pan read as hundredths of a decibel: balance
// 2000 gives left 0.1 and right 1.
void KLANG_MISCHPULT::seiten(int32_t balance, float* links, float* rechts) {
    const int32_t b = std::clamp<int32_t>(balance, -KLANG_BALANCE_MAX, KLANG_BALANCE_MAX);
    *links = b > 0 ? verstaerkung(-b) : 1.0f;
    *rechts = b < 0 ? verstaerkung(b) : 1.0f;
}

void KLANG_MISCHPULT::effekt_start(HKLANG k, const std::vector<uint8_t>& pcm, int32_t lautstaerke, int32_t balance,
                                   bool schleife) {
    if (k < 1 || k > static_cast<HKLANG>(stimmen_.size()) || pcm.empty())
        return;
    STIMME& s = stimmen_[static_cast<size_t>(k - 1)];
    float l = 0, r = 0;
    seiten(balance, &l, &r);
    const float v = verstaerkung(lautstaerke);
    // Keeps a pointer, not a copy, so the vector must neither change nor go away while the voice
    // is active.
    s.pcm = pcm.data();
    s.anzahl = pcm.size();
    s.pos = 0;
    s.links = v * l;
    s.rechts = v * r;
    s.schleife = schleife;
    s.aktiv = true;
}

void KLANG_MISCHPULT::effekt_stop(HKLANG k) {
    if (k < 1 || k > static_cast<HKLANG>(stimmen_.size()))
        return;
    stimmen_[static_cast<size_t>(k - 1)] = STIMME{};
}

void KLANG_MISCHPULT::titel_start(WAV_INHALT titel, DWORD ab_ms) {
    titel_ = std::move(titel);
    // An empty or unusable track replaces the old one as well, and leaves the music silent.
    titel_aktiv_ = titel_.kanaele > 0 && titel_.rate > 0 && !titel_.samples.empty();
    if (!titel_aktiv_)
        return;
    titel_schritt_ = static_cast<double>(titel_.rate) / AUSGABE_RATE;
    // The place is counted in frames of the track, not in bytes: 1500 ms at 22050 a second is
    // frame 33075.
    titel_pos_ = static_cast<size_t>(static_cast<uint64_t>(ab_ms) * static_cast<uint64_t>(titel_.rate) / 1000);
    titel_bruch_ = 0.0;
}

// Only the flag falls; the samples stay in memory until the next titel_start replaces them.
void KLANG_MISCHPULT::titel_stop() {
    titel_aktiv_ = false;
}

int KLANG_MISCHPULT::aktive_stimmen() const {
    int n = 0;
    for (const STIMME& s : stimmen_)
        n += s.aktiv ? 1 : 0;
    return n + (titel_aktiv_ ? 1 : 0);
}

void KLANG_MISCHPULT::mische(int16_t* aus, int frames) {
    for (int f = 0; f < frames; ++f) {
        // Adds to what the buffer already holds, so the caller has to clear it first.
        float l = aus[2 * f], r = aus[2 * f + 1];
        for (STIMME& s : stimmen_) {
            if (!s.aktiv)
                continue;
            // Unsigned 8-bit samples rest at 128: 128 becomes 0, 0 becomes -32768 and 255 becomes
            // 32512.
            const float x = (static_cast<float>(s.pcm[s.pos]) - 128.0f) * 256.0f;
            l += x * s.links;
            r += x * s.rechts;
            if (++s.pos >= s.anzahl) {
                if (s.schleife)
                    s.pos = 0;
                else
                    s.aktiv = false;
            }
        }
        if (titel_aktiv_) {
            const size_t k = static_cast<size_t>(titel_.kanaele);
            const size_t frames_titel = titel_.samples.size() / k;
            if (titel_pos_ >= frames_titel) {
                titel_aktiv_ = false;
            } else {
                const uint8_t* p = &titel_.samples[titel_pos_ * k];
                const float tl = (static_cast<float>(p[0]) - 128.0f) * 256.0f;
                // The last channel of the frame serves the right side, so a mono track, where k -
                // 1 is 0, is heard on both sides.
                const float tr = (static_cast<float>(p[k - 1]) - 128.0f) * 256.0f;
                l += tl;
                r += tr;
                // Carries the fraction from frame to frame so the speed stays exact. At 8000 a
                // second the step is about 0.726: the first frame is used twice, then 1.451 moves
                // on by one and leaves 0.451.
                titel_bruch_ += titel_schritt_;
                const double ganz = std::floor(titel_bruch_);
                titel_pos_ += static_cast<size_t>(ganz);
                titel_bruch_ -= ganz;
            }
        }
        // Limited after everything is summed: two voices at 32512 make 65024 and come out as 32767
        // instead of wrapping round to a negative value.
        aus[2 * f] = static_cast<int16_t>(std::clamp(l, -32768.0f, 32767.0f));
        aus[2 * f + 1] = static_cast<int16_t>(std::clamp(r, -32768.0f, 32767.0f));
    }
}

void SDL_KLANG::rueckruf(void* selbst, uint8_t* strom, int laenge) {
    // SDL does not promise a cleared buffer, and zero is silence for signed samples.
    std::fill(strom, strom + laenge, uint8_t{0});
    static_cast<SDL_KLANG*>(selbst)->pult_.mische(reinterpret_cast<int16_t*>(strom),
                                                  laenge / static_cast<int>(2 * sizeof(int16_t)));
}

void SDL_KLANG::sperre(bool an) {
    if (geraet_ == 0)
        return;
    if (an)
        SDL_LockAudioDevice(geraet_);
    else
        SDL_UnlockAudioDevice(geraet_);
}

std::unique_ptr<SDL_KLANG> starte_sdl_klang(std::string* fehler) {
    std::unique_ptr<SDL_KLANG> k(new SDL_KLANG());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (fehler)
            *fehler = SDL_GetError();
        return nullptr;
    }
    // Set at once, so that a failure to open the device still gives the subsystem back through the
    // destructor of k.
    k->sdl_laeuft_ = true;
    SDL_AudioSpec wunsch{};
    wunsch.freq = AUSGABE_RATE;
    wunsch.format = AUDIO_S16SYS;
    wunsch.channels = 2;
    wunsch.samples = 512;
    wunsch.callback = &SDL_KLANG::rueckruf;
    wunsch.userdata = k.get();
    SDL_AudioSpec erhalten{};
    // The 0 at the end allows no changes: SDL converts for the hardware, and the callback can rely
    // on the requested format.
    k->geraet_ = SDL_OpenAudioDevice(nullptr, 0, &wunsch, &erhalten, 0);
    if (k->geraet_ == 0) {
        if (fehler)
            *fehler = SDL_GetError();
        return nullptr;
    }
    setze_klang_ausgabe(&k->weiter_);
    // SDL opens a device paused; this starts the callbacks.
    SDL_PauseAudioDevice(k->geraet_, 0);
    return k;
}

SDL_KLANG::~SDL_KLANG() {
    if (geraet_ != 0) {
        // Unregisters only itself, not an output set since. This comes before closing because
        // setze_klang_ausgabe still calls the old output to stop its sounds.
        if (hole_klang_ausgabe() == &weiter_)
            setze_klang_ausgabe(nullptr);
        SDL_CloseAudioDevice(geraet_);
    }
    if (sdl_laeuft_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
