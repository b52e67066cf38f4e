// The synthesized effects and music tracks: valid RIFF WAVE files of the
// format the game reads, each non-silent and of a sensible length.
#include "gemeinsam/bytes_hilfe.h"
#include "klaenge.h"
#include "platform/format/wav_datei.h"
#include "gemeinsam/temp_ordner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string_view>

namespace {

uint32_t u32(const std::vector<uint8_t>& d, size_t o) { return u32_bei(d, o); }
uint16_t u16(const std::vector<uint8_t>& d, size_t o) { return u16_bei(d, o); }
std::string tag(const std::vector<uint8_t>& d, size_t o) { return std::string(d.begin() + o, d.begin() + o + 4); }

// Checks the 44-byte header and answers the number of samples.
uint32_t pruefe_kopf(const std::vector<uint8_t>& d, const std::string& name) {
    EXPECT_GE(d.size(), 44u) << name;
    if (d.size() < 44) return 0;
    EXPECT_EQ(tag(d, 0), "RIFF") << name;
    EXPECT_EQ(u32(d, 4), d.size() - 8) << name;
    EXPECT_EQ(tag(d, 8), "WAVE") << name;
    EXPECT_EQ(tag(d, 12), "fmt ") << name;
    EXPECT_EQ(u32(d, 16), 16u) << name;
    EXPECT_EQ(u16(d, 20), 1) << name;  // PCM
    EXPECT_EQ(u16(d, 22), 1) << name;  // mono
    EXPECT_EQ(u32(d, 24), 11025u) << name;
    EXPECT_EQ(u32(d, 28), 11025u) << name;
    EXPECT_EQ(u16(d, 32), 1) << name;
    EXPECT_EQ(u16(d, 34), 8) << name;
    EXPECT_EQ(tag(d, 36), "data") << name;
    const uint32_t n = u32(d, 40);
    EXPECT_EQ(d.size(), 44u + n + (n & 1)) << name;
    // and the game's one parser takes it, samples and all
    DATEI_LESER leser(d.data(), d.size());
    WAV_INHALT w;
    EXPECT_TRUE(lies_wav(leser, w)) << name;
    EXPECT_EQ(w.samples.size(), n) << name;
    return n;
}

// Not silence: the samples swing well away from the mid value 128.
bool hoerbar(const std::vector<uint8_t>& pcm) {
    int tiefst = 255, hoechst = 0;
    for (uint8_t s : pcm) {
        tiefst = std::min<int>(tiefst, s);
        hoechst = std::max<int>(hoechst, s);
    }
    return hoechst - tiefst > 40;
}

}  // namespace

TEST(Klaenge, EffekteUndTitelSindGueltigeWellenHoerbarUndKurz) {
    std::set<size_t> verschieden;  // (by hash: comparing vectors draws a false GCC 12 warning)
    for (int id = 2; id <= 39; ++id) {
        const auto pcm = synthetisiere_effekt(id);
        const uint32_t n = pruefe_kopf(wav_datei(pcm), "fx " + std::to_string(id));
        EXPECT_EQ(n, pcm.size());
        EXPECT_GE(n, 11025u / 10) << id;  // at least a tenth of a second
        EXPECT_LE(n, 11025u * 2) << id;   // effects are short
        EXPECT_TRUE(hoerbar(pcm)) << id;
        verschieden.insert(
            std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(pcm.data()), pcm.size())));
    }
    EXPECT_EQ(verschieden.size(), 38u);
    for (int t = 2; t <= 16; ++t) {
        const auto pcm = synthetisiere_titel(t);
        const uint32_t n = pruefe_kopf(wav_datei(pcm), "track " + std::to_string(t));
        EXPECT_GE(n, 11025u * 2) << t;
        EXPECT_LE(n, 11025u * 5) << t;  // keeps the data set small
        EXPECT_TRUE(hoerbar(pcm)) << t;
    }
    EXPECT_TRUE(synthetisiere_effekt(1).empty());
    EXPECT_TRUE(synthetisiere_effekt(40).empty());
    EXPECT_TRUE(synthetisiere_titel(1).empty());
    EXPECT_TRUE(synthetisiere_titel(17).empty());
    // An odd sample count is padded to an even chunk, the data size staying exact.
    const auto ungerade = wav_datei(std::vector<uint8_t>(3, 128));
    EXPECT_EQ(pruefe_kopf(ungerade, "ungerade"), 3u);
}

TEST(Klaenge, DateinamenDerEffekteUndTitel) {
    DATEI_LISTE dateien;
    fuege_klaenge_hinzu(dateien);
    ASSERT_EQ(dateien.size(), 38u + 15u);
    std::set<std::string> pfade;
    for (const auto& d : dateien) pfade.insert(d.pfad);
    for (const char* p : {"korvat/fx/fx_2_1.wav", "korvat/fx/fx_7_1.wav", "korvat/fx/fx_30.wav",
                          "korvat/fx/fx_39_1.wav", "audio/track02.wav", "audio/track16.wav"})
        EXPECT_TRUE(pfade.count(p)) << p;
    EXPECT_FALSE(pfade.count("korvat/fx/fx_30_1.wav"));

    TEMP_ORDNER ordner;
    for (const auto& d : dateien) d.schreibe(ordner.pfad() / d.pfad);
    std::ifstream ein(ordner.pfad() / "audio/track05.wav", std::ios::binary);
    const std::vector<uint8_t> inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    pruefe_kopf(inhalt, "track05.wav");
}
