// Parsing and writing RIFF WAVE files field by field.
#include "platform/format/wav_datei.h"

#include "platform/format/datei_schreiber.h"

#include <algorithm>

namespace {

// Always answers false, so a refusal and its reason fit in one return; `grund` may be null.
bool nein(std::string* grund, const char* text) {
    if (grund != nullptr)
        *grund = text;
    return false;
}

}  // namespace

// Walks the chunks in file order and stops at the first data chunk that follows a fmt chunk. The
// result is gathered in `neu` and moved to `aus` only at the end, so a refused file leaves `aus`
// as it was.
bool lies_wav(DATEI_LESER& l, WAV_INHALT& aus, std::string* grund) {
    bool riff = false, wave = false;
    uint32_t riff_groesse = 0;
    if (!l.lies_kennung("RIFF", riff) || !l.lies_u32(riff_groesse) || !l.lies_kennung("WAVE", wave) || !riff || !wave)
        return nein(grund, "keine RIFF-WAVE-Datei");
    WAV_INHALT neu;
    bool format_gelesen = false;
    for (;;) {
        char name[4];
        uint32_t groesse = 0;
        if (!l.lies(name, 4) || !l.lies_u32(groesse))
            return nein(grund, "kein data-Abschnitt");
        const std::string kennung(name, 4);
        if (kennung == "fmt ") {
            if (groesse < 16 || groesse > l.rest())
                return nein(grund, "fmt-Abschnitt zu kurz");
            uint16_t art = 0, kanaele = 0, block = 0, bits = 0;
            uint32_t rate = 0, bytes_je_sekunde = 0;
            if (!l.lies_u16(art) || !l.lies_u16(kanaele) || !l.lies_u32(rate) || !l.lies_u32(bytes_je_sekunde) ||
                !l.lies_u16(block) || !l.lies_u16(bits))
                return nein(grund, "fmt-Abschnitt zu kurz");
            if (art != 1)
                return nein(grund, "kein PCM");
            if (kanaele < 1 || kanaele > 2 || rate < 1000 || rate > 96000 || bits != 8)
                return nein(grund, "nicht 8 Bit mit ein oder zwei Kanaelen");
            neu.kanaele = kanaele;
            neu.rate = static_cast<int>(rate);
            format_gelesen = true;
            // A fmt chunk of 18 bytes leaves 2 to skip. Taking off an even 16 keeps the size odd
            // or even as it was, so the pad byte is still reckoned rightly.
            groesse -= 16;  // the rest of the chunk is passed over below
        } else if (kennung == "data") {
            if (!format_gelesen)
                return nein(grund, "data vor fmt");
            // A data size beyond the end of the file is cut to the bytes that are there, so the
            // header alone cannot make the buffer larger than the file.
            const uint64_t n = std::min<uint64_t>(groesse, static_cast<uint64_t>(l.rest()));
            neu.samples.resize(static_cast<size_t>(n));
            if (!l.lies(neu.samples.data(), neu.samples.size()))
                return nein(grund, "data-Abschnitt unlesbar");
            aus = std::move(neu);
            return true;
        }
        // Past the body and its pad byte, in 64 bits: a size near 2^32 must
        // not wrap around to a skip of nothing.
        const uint64_t weiter = static_cast<uint64_t>(groesse) + (groesse & 1u);
        // Equality is refused too: a chunk that ends exactly with the file leaves no room for a
        // data chunk.
        if (weiter >= static_cast<uint64_t>(l.rest()))
            return nein(grund, "kein data-Abschnitt");
        if (!l.ueberspringe(weiter))
            return nein(grund, "Abschnitt laenger als die Datei");
    }
}

std::vector<uint8_t> wav_bytes(const WAV_INHALT& w) {
    std::vector<uint8_t> d;
    // 12 bytes of RIFF header, 24 of fmt chunk and 8 of data header make 44; the one more is for
    // the pad byte.
    d.reserve(44 + w.samples.size() + 1);
    DATEI_SCHREIBER s(d);
    const uint32_t n = static_cast<uint32_t>(w.samples.size());
    const uint16_t kanaele = static_cast<uint16_t>(w.kanaele);
    s.schreibe_kennung("RIFF");
    // Counts what follows this field: 5 samples give 36 + 5 + 1 = 42, in a file of 50 bytes.
    s.schreibe_u32(36 + n + (n & 1));
    s.schreibe_kennung("WAVE");
    s.schreibe_kennung("fmt ");
    s.schreibe_u32(16);
    s.schreibe_u16(1);  // PCM
    s.schreibe_u16(kanaele);
    s.schreibe_u32(static_cast<uint32_t>(w.rate));
    s.schreibe_u32(static_cast<uint32_t>(w.rate) * kanaele);  // bytes a second
    s.schreibe_u16(kanaele);                                  // block alignment
    s.schreibe_u16(8);                                        // bits a sample
    s.schreibe_kennung("data");
    // The pad byte is left out here, though the RIFF size includes it.
    s.schreibe_u32(n);
    s.schreibe(w.samples.data(), w.samples.size());
    // 0x80 is the midpoint of unsigned 8-bit samples, hence silence.
    if (n & 1)
        s.schreibe_u8(0x80);  // chunks are padded to even length
    return d;
}
