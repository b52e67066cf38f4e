// The sound effects and the music tracks.
#include "klaenge.h"

#include "platform/format/wav_datei.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Builds each effect and music track by adding tones and noise bursts into a fixed-length buffer
// of doubles, which is turned into 8-bit samples and wrapped as a WAV file. The synthesis
// functions pick the recipe by number and derive pitch, tempo and noise seeds from it, so a number
// gives the same samples on each run. The final function only lists target paths with writers; the
// synthesis runs when a writer is called.
constexpr double PI = 3.14159265358979323846;

// A float signal -1..1 built sample by sample, turned into 8-bit unsigned at the end.
class SIGNAL {
public:
    // The length is fixed here and cut to whole samples: 0.45 s gives 4961. Sounds running past
    // the end are cut off, not appended.
    explicit SIGNAL(double sekunden) : werte_(static_cast<size_t>(sekunden * KLANG_RATE), 0.0) {}
    size_t laenge() const { return werte_.size(); }
    double& operator[](size_t i) { return werte_[i]; }

    // A tone from `ab` for `dauer` seconds, frequency gliding from f0 to f1, with a
    // short attack and an exponential decay; `form` 0 sine, 1 square, 2 saw.
    void ton(double ab, double dauer, double f0, double f1, double lautheit, double abklingen, int form = 0) {
        // Both times must be zero or more, because they are converted to unsigned sample counts.
        const size_t start = static_cast<size_t>(ab * KLANG_RATE);
        const size_t n = static_cast<size_t>(dauer * KLANG_RATE);
        double phase = 0.0;
        for (size_t i = 0; i < n && start + i < werte_.size(); ++i) {
            const double t = static_cast<double>(i) / KLANG_RATE;
            const double f = f0 + (f1 - f0) * (static_cast<double>(i) / static_cast<double>(n));
            // Phase is summed in turns, sample by sample, and kept in 0..1, so a gliding frequency
            // causes no jumps in the wave.
            phase += f / KLANG_RATE;
            phase -= std::floor(phase);
            double w = 0.0;
            if (form == 0) w = std::sin(2.0 * PI * phase);
            else if (form == 1) w = phase < 0.5 ? 0.6 : -0.6;
            else w = 2.0 * phase - 1.0;
            // The 5 ms rise and the 10 ms fall at the end (about 55 and 110 samples) keep the tone
            // from starting or stopping with a click. n - i is at least 1 inside the loop, so the
            // unsigned subtraction cannot wrap.
            const double huelle = std::min(1.0, t / 0.005) * std::exp(-t * abklingen) *
                                  std::min(1.0, static_cast<double>(n - i) / (0.01 * KLANG_RATE));
            // Added, not assigned, so overlapping sounds mix; the sum may leave -1..1 until
            // als_pcm clamps it.
            werte_[start + i] += w * lautheit * huelle;
        }
    }
    // Noise from `ab` for `dauer` seconds; `glaette` 0..0.99 low-passes it.
    void rauschen(double ab, double dauer, double lautheit, double abklingen, double glaette, uint32_t saat) {
        const size_t start = static_cast<size_t>(ab * KLANG_RATE);
        const size_t n = static_cast<size_t>(dauer * KLANG_RATE);
        double y = 0.0;
        for (size_t i = 0; i < n && start + i < werte_.size(); ++i) {
            // A linear congruential generator that relies on 32-bit wraparound. The low 8 bits,
            // the least random ones, are dropped before scaling to -1..1.
            saat = saat * 1664525u + 1013904223u;
            const double x = static_cast<double>(saat >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
            // One-pole low-pass: the larger glaette, the more of the previous value stays and the
            // duller the noise; 0 passes x unchanged.
            y = glaette * y + (1.0 - glaette) * x;
            const double t = static_cast<double>(i) / KLANG_RATE;
            const double huelle = std::min(1.0, t / 0.005) * std::exp(-t * abklingen) *
                                  std::min(1.0, static_cast<double>(n - i) / (0.01 * KLANG_RATE));
            // Smoothing weakens the noise, so the division lifts it again: by 1 at glaette 0, by
            // about 6.9 at 0.95.
            werte_[start + i] += y * lautheit * huelle / (1.0 - glaette * 0.9);
        }
    }
    std::vector<uint8_t> als_pcm() const {
        std::vector<uint8_t> pcm(werte_.size());
        for (size_t i = 0; i < werte_.size(); ++i) {
            const double v = std::clamp(werte_[i], -1.0, 1.0);
            // Silence is 128, the midpoint of unsigned 8-bit PCM; full swing gives 8..248, so the
            // cast cannot overflow.
            pcm[i] = static_cast<uint8_t>(std::lround(128.0 + v * 120.0));
        }
        return pcm;
    }

private:
    std::vector<double> werte_;
};

// The note frequency of a semitone step from a′ (440 Hz).
double note(int halbton) { return 440.0 * std::pow(2.0, halbton / 12.0); }

}  // namespace

std::vector<uint8_t> wav_datei(const std::vector<uint8_t>& samples) {
    WAV_INHALT w;
    w.kanaele = 1;
    w.rate = KLANG_RATE;
    w.samples = samples;
    return wav_bytes(w);
}

std::vector<uint8_t> synthetisiere_effekt(int id) {
    if (id < 2 || id > 39) return {};
    // Each id has its own noise; the small offsets added below keep bursts within one effect from
    // repeating.
    const uint32_t saat = static_cast<uint32_t>(id) * 7919u;
    if (id == 2) {  // building placed: two hammer knocks
        SIGNAL s(0.45);
        s.rauschen(0.0, 0.12, 0.7, 30, 0.6, saat);
        s.ton(0.0, 0.12, 180, 120, 0.5, 25);
        s.rauschen(0.22, 0.15, 0.7, 25, 0.6, saat + 1);
        s.ton(0.22, 0.15, 200, 130, 0.5, 20);
        return s.als_pcm();
    }
    if (id == 3) {  // demolition: a rumble of falling rubble
        SIGNAL s(0.9);
        s.rauschen(0.0, 0.9, 0.9, 4, 0.85, saat);
        s.ton(0.0, 0.6, 90, 40, 0.5, 5);
        return s.als_pcm();
    }
    if (id >= 4 && id <= 9) {  // vehicles: engines, a horn, a whistle, rolling wheels
        SIGNAL s(0.8);
        switch (id) {
            case 4:
                s.ton(0, 0.8, 70, 80, 0.5, 1, 2);
                s.rauschen(0, 0.8, 0.2, 1, 0.7, saat);
                break;  // lorry
            case 5:
                s.ton(0, 0.6, 392, 392, 0.4, 2, 1);
                s.ton(0, 0.6, 494, 494, 0.3, 2, 1);
                break;  // horn
            case 6:
                s.ton(0, 0.7, 1300, 1250, 0.5, 1.5);
                s.ton(0, 0.7, 1650, 1600, 0.3, 1.5);
                break;  // whistle
            case 7:     // rail clatter
                for (int k = 0; k < 4; ++k) s.rauschen(k * 0.2, 0.06, 0.8, 40, 0.5, saat + k);
                break;
            case 8:
                s.rauschen(0, 0.8, 0.6, 2, 0.92, saat);
                s.ton(0, 0.8, 55, 60, 0.4, 1, 2);
                break;  // steam
            // Only id 9 arrives here.
            default:
                s.ton(0, 0.8, 110, 160, 0.4, 1, 2);
                s.rauschen(0, 0.8, 0.2, 1, 0.6, saat);
                break;  // starting
        }
        return s.als_pcm();
    }
    if ((id >= 10 && id <= 16) || (id >= 22 && id <= 24)) {  // industry and works on the map
        SIGNAL s(1.0);
        // Ids with the same remainder share a basic sound of four strokes, a quarter second apart:
        // 14 and 24 both give 4. The layers for 22 and 24 are added on top.
        const int art = id % 5;
        for (int k = 0; k < 4; ++k) {
            if (art == 0) s.rauschen(k * 0.25, 0.1, 0.7, 20, 0.3, saat + k);             // saw
            if (art == 1) s.ton(k * 0.25, 0.15, 120 + 4 * id, 100, 0.6, 15, 1);          // stamp
            if (art == 2) s.rauschen(k * 0.25, 0.2, 0.5, 6, 0.9, saat + k);              // hiss
            if (art == 3) s.ton(k * 0.25, 0.2, 500 + 10 * id + 40 * k, 700, 0.3, 8, 2);  // whine
            if (art == 4) {
                s.ton(k * 0.25, 0.08, 900, 900, 0.4, 30);
                s.rauschen(k * 0.25, 0.08, 0.4, 30, 0.2, saat);
            }
        }
        if (id == 22) s.ton(0, 1.0, 300, 340, 0.3, 2, 2);          // saw mill's blade
        if (id == 24) s.rauschen(0, 1.0, 0.5, 1, 0.95, saat + 9);  // steel works' furnace
        return s.als_pcm();
    }
    if (id >= 17 && id <= 21) {  // towns, from a village to a city: voices, bells, traffic
        SIGNAL s(1.2);
        // 0 to 4: a larger value brings louder noise and one more bell, each three semitones
        // higher, and from id 19 on a horn.
        const int groesse = id - 17;
        s.rauschen(0, 1.2, 0.15 + 0.1 * groesse, 0.5, 0.8, saat);
        for (int k = 0; k <= groesse; ++k) s.ton(0.1 + k * 0.2, 0.6, note(-5 + 3 * k), note(-5 + 3 * k), 0.25, 4);
        if (groesse >= 2) s.ton(0.5, 0.4, 350, 350, 0.3, 3, 1);
        return s.als_pcm();
    }
    if (id >= 25 && id <= 29) {  // the control panel: clicks and chimes
        SIGNAL s(0.25);
        // Id 25 sounds at 880 Hz, and each further id is a semitone higher.
        s.ton(0, 0.2, note(id - 25) * 2, note(id - 25) * 2, 0.6, 18);
        s.rauschen(0, 0.01, 0.5, 200, 0.0, saat);
        return s.als_pcm();
    }
    if (id == 30) {  // the news jingle: a rising triad
        SIGNAL s(0.9);
        const int stufen[4] = {0, 4, 7, 12};
        // Notes start every 0.15 s but last 0.45 s, so they overlap; the last ends exactly with
        // the buffer.
        for (int k = 0; k < 4; ++k) s.ton(k * 0.15, 0.45, note(stufen[k]), note(stufen[k]), 0.35, 5);
        return s.als_pcm();
    }
    // 31..39: the seasons' ambience, three each for spring, summer and autumn.
    const int jahreszeit = (id - 31) / 3, variante = (id - 31) % 3;
    // For example, id 35 gives season 1, variant 1: summer, with crickets at 4200 Hz.
    SIGNAL s(1.5);
    if (jahreszeit == 0) {  // spring: birdsong
        s.rauschen(0, 1.5, 0.08, 0.2, 0.9, saat);
        for (int k = 0; k < 3 + variante; ++k)
            s.ton(0.1 + k * 0.3, 0.12, 2400 + 300 * k, 3000 + 200 * variante, 0.35, 10);
    } else if (jahreszeit == 1) {  // summer: crickets and a warm breeze
        s.rauschen(0, 1.5, 0.2, 0.3, 0.95, saat);
        // The highest pitch, 4400 Hz, stays below half the sample rate (5512.5 Hz); a tone above
        // that would fold down to a wrong pitch.
        for (int k = 0; k < 10; ++k) s.ton(k * 0.14, 0.06, 4000 + 200 * variante, 4000 + 200 * variante, 0.2, 20);
    } else {  // autumn: wind and rain
        s.rauschen(0, 1.5, 0.6, 0.4, 0.97 - 0.02 * variante, saat);
        s.rauschen(0, 1.5, 0.12, 0.2, 0.0, saat + 3);
    }
    return s.als_pcm();
}

std::vector<uint8_t> synthetisiere_titel(int titel) {
    if (titel < 2 || titel > 16) return {};
    // A short tune: a bass, a chord and a melody walking a scale chosen by the track.
    const double takt = 0.25 + 0.01 * (titel % 4);
    // The root lies between -21 and -10 semitones from a′; track 2 gives -21 + 10 = -11.
    const int grundton = -21 + (titel * 5) % 12;
    static const int DUR[7] = {0, 2, 4, 5, 7, 9, 11};
    static const int MOLL[7] = {0, 2, 3, 5, 7, 8, 10};
    const int* leiter = (titel % 3 == 0) ? MOLL : DUR;
    const int schritte = 12;
    // The extra 0.3 s leaves room for the last melody note, which lasts 1.1 steps.
    SIGNAL s(takt * schritte + 0.3);
    uint32_t z = static_cast<uint32_t>(titel) * 2654435761u;
    int stufe = 0;
    for (int k = 0; k < schritte; ++k) {
        z = z * 1103515245u + 12345u;
        // A random walk of -2 to +2 scale steps. The lower bound of 0 also keeps the scale index
        // below valid.
        stufe = std::clamp(stufe + static_cast<int>((z >> 16) % 5) - 2, 0, 9);
        // Steps from 7 up continue in the next octave: step 8 in major is 2 + 12 = 14 semitones
        // above the melody's base.
        const int halbton = grundton + 12 + leiter[stufe % 7] + 12 * (stufe / 7);
        s.ton(k * takt, takt * 1.1, note(halbton), note(halbton), 0.3, 3, titel % 2);
        if (k % 4 == 0) {
            // At k = 0, 4 and 8 this yields root, fourth, root, each held for four steps.
            const int akkord = grundton + leiter[(k / 4) % 7 == 1 ? 3 : ((k / 4) % 2 ? 4 : 0)];
            s.ton(k * takt, takt * 4, note(akkord - 12), note(akkord - 12), 0.35, 1);
            s.ton(k * takt, takt * 4, note(akkord + 4), note(akkord + 4), 0.12, 1);
        }
    }
    return s.als_pcm();
}

void fuege_klaenge_hinzu(DATEI_LISTE& dateien) {
    for (int id = 2; id <= 39; ++id) {
        const std::string name = id == 30 ? "fx_30.wav" : "fx_" + std::to_string(id) + "_1.wav";
        // The number is captured by value, since the writer may run after the loop variable is
        // gone.
        dateien.push_back({"korvat/fx/" + name, [id](const std::filesystem::path& z) {
                               schreibe_bytes(wav_datei(synthetisiere_effekt(id)), z);
                           }});
    }
    for (int titel = 2; titel <= 16; ++titel) {
        std::string pfad = "audio/track";
        // Track numbers take two digits: track02.wav to track16.wav.
        if (titel < 10) pfad += '0';
        pfad += std::to_string(titel);
        pfad += ".wav";
        dateien.push_back({pfad, [titel](const std::filesystem::path& z) {
                               schreibe_bytes(wav_datei(synthetisiere_titel(titel)), z);
                           }});
    }
}
