// Sounds: the one WAV parser leaves what it was given as it was when it
// refuses a file; a file it takes is written back and read to the same
// format and samples; the effect reader over a file handle takes exactly
// the mono files of it.
#include "fuzz_hilfe.h"
#include "gfx/sound_system.h"
#include "platform/format/wav_datei.h"
#include "platform/system.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WAV_INHALT w;
    w.kanaele = 1;
    w.rate = 11025;
    w.samples = {128, 200, 56};
    schreibe_saat("mono.wav", wav_bytes(w));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    DATEI_LESER leser(daten, laenge);
    WAV_INHALT w;
    w.kanaele = 7;
    w.rate = 4711;
    w.samples = {1, 2, 3};
    const bool genommen = lies_wav(leser, w);
    if (!genommen) {
        FUZZ_PRUEFE(w.kanaele == 7 && w.rate == 4711 && w.samples == (std::vector<uint8_t>{1, 2, 3}));
    } else {
        FUZZ_PRUEFE(w.samples.size() <= laenge);
        const std::vector<uint8_t> neu = wav_bytes(w);
        DATEI_LESER zurueck(neu.data(), neu.size());
        WAV_INHALT wieder;
        FUZZ_PRUEFE(lies_wav(zurueck, wieder));
        FUZZ_PRUEFE(wieder.kanaele == w.kanaele && wieder.rate == w.rate && wieder.samples == w.samples);
    }

    OFSTRUCT of;
    const HFILE f = OpenFile(als_datei(daten, laenge).c_str(), &of, OF_READ);
    FUZZ_PRUEFE(f != HFILE_ERROR);
    std::vector<uint8_t> samples;
    const bool effekt = lies_effekt_datei(f, samples);
    _lclose(f);
    FUZZ_PRUEFE(effekt == (genommen && w.kanaele == 1));
    if (effekt) FUZZ_PRUEFE(samples == w.samples);
    return 0;
}
