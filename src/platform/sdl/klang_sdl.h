// The SDL2 sound output: the playing effect buffers and the music track
// mixed into one stereo stream of 16-bit samples at 11,025 Hz.
#pragma once
#include "platform/nicht_kopierbar.h"
#include "platform/klang.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// The mixing itself, without a device: each voice is scaled by its volume
// (hundredths of a decibel) and split by its pan the way the game expects
// (a negative pan turns the right side down, a positive one the left).
class KLANG_MISCHPULT : public KLANG_AUSGABE {
public:
    void effekt_start(HKLANG k, const std::vector<uint8_t>& pcm, int32_t lautstaerke, int32_t balance,
                      bool schleife) override;
    void effekt_stop(HKLANG k) override;
    void titel_start(WAV_INHALT titel, DWORD ab_ms) override;
    void titel_stop() override;
    // Adds `frames` stereo frames to `aus` (interleaved left, right).
    void mische(int16_t* aus, int frames);
    int aktive_stimmen() const;

    // Gain of a volume, and the left and right gain of a pan.
    static float verstaerkung(int32_t hundertstel_db);
    static void seiten(int32_t balance, float* links, float* rechts);

private:
    struct STIMME {
        const uint8_t* pcm = nullptr;
        size_t anzahl = 0;
        size_t pos = 0;
        float links = 0, rechts = 0;
        bool schleife = false;
        bool aktiv = false;
    };
    std::array<STIMME, 64> stimmen_{};
    WAV_INHALT titel_;
    size_t titel_pos_ = 0;  // in frames of the track
    double titel_schritt_ = 1.0;
    double titel_bruch_ = 0.0;
    bool titel_aktiv_ = false;
};

// Opens the audio device (SDL audio, 11,025 Hz stereo) and registers the
// mixer with the platform; null (with the reason) when no device opens.
// The game then runs silent, as it would without a sound card.
class SDL_KLANG;
std::unique_ptr<SDL_KLANG> starte_sdl_klang(std::string* fehler);

class SDL_KLANG : NICHT_KOPIERBAR {
public:
    ~SDL_KLANG();
    // Runs `f` on the mixer with the device's callback held off.
    template <class F>
    void gesperrt(F f) {
        sperre(true);
        f(pult_);
        sperre(false);
    }

private:
    friend std::unique_ptr<SDL_KLANG> starte_sdl_klang(std::string*);
    SDL_KLANG() = default;
    void sperre(bool an);
    static void rueckruf(void* selbst, uint8_t* strom, int laenge);

    // Forwards the platform's calls to the mixer under the device lock.
    class WEITERLEITUNG : public KLANG_AUSGABE {
    public:
        explicit WEITERLEITUNG(SDL_KLANG& k) : k_(k) {}
        void effekt_start(HKLANG h, const std::vector<uint8_t>& pcm, int32_t v, int32_t b, bool s) override {
            k_.gesperrt([&](KLANG_MISCHPULT& p) { p.effekt_start(h, pcm, v, b, s); });
        }
        void effekt_stop(HKLANG h) override {
            k_.gesperrt([&](KLANG_MISCHPULT& p) { p.effekt_stop(h); });
        }
        void titel_start(WAV_INHALT t, DWORD ab) override {
            k_.gesperrt([&](KLANG_MISCHPULT& p) { p.titel_start(std::move(t), ab); });
        }
        void titel_stop() override {
            k_.gesperrt([&](KLANG_MISCHPULT& p) { p.titel_stop(); });
        }

    private:
        SDL_KLANG& k_;
    };

    KLANG_MISCHPULT pult_;
    WEITERLEITUNG weiter_{*this};
    uint32_t geraet_ = 0;
    bool sdl_laeuft_ = false;
};
