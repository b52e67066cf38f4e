// The seed a load gives the game's generator: a function of the file's
// bytes up to the end of the town block, of each of them and of nothing after.
#include "levels/level_laden.h"

#include "buildings/stadt_verwaltung.h"
#include "levels/level_fixture.h"

#include "gemeinsam/je_vektor_weg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class LevelLaden : public LevelFixture {};

TEST_F(LevelLaden, DieSaatHaengtAnJedemByteBisZumEndeDerStaedte) {
    fuelle_spielstand();
    spiel_daten->stadtgroesse = 2;
    ASSERT_GE(stadt_verwaltung->gruende_stadt(150, 150), 0);
    const BYTES datei = spielstand();
    LEVEL_INHALT n;
    std::string grund;
    ASSERT_TRUE(pruefe_leveldatei(datei.data(), datei.size(), LEVEL_PRUEFUNG{}, n, grund)) << grund;
    const size_t ende = n.staedte.anfang + n.staedte.laenge;
    ASSERT_GT(n.staedte.laenge, 0u);
    ASSERT_LT(ende, datei.size()) << "the date and more follow the towns";
    const uint32_t saat = saat_der_datei(n, datei.data());
    // The load seeds from the sum the first pass takes as it reads the
    // bytes: the same, on every vector way.
    fuer_jeden_vektor_weg([&](VEKTOR_WEG) {
        LEVEL_INHALT geprueft;
        ASSERT_TRUE(pruefe_leveldatei(datei.data(), datei.size(), LEVEL_PRUEFUNG{}, geprueft, grund)) << grund;
        EXPECT_EQ(saat_aus_summe(geprueft.summe_bis_staedte), saat);
    });

    // The same bytes elsewhere in memory, off the alignment of the first.
    BYTES verschoben(datei.size() + 1);
    std::memcpy(verschoben.data() + 1, datei.data(), datei.size());
    EXPECT_EQ(saat_der_datei(n, verschoben.data() + 1), saat);

    struct Fall {
        const char* was;
        size_t stelle;
        bool zaehlt;
    };
    const Fall faelle[] = {
        {"the first byte of the file", 0, true},
        {"a byte of the map", n.karte.anfang + n.karte.laenge / 2, true},
        {"the byte in the middle of the range", ende / 2, true},
        {"the first byte of the towns", n.staedte.anfang, true},
        {"the last byte of the towns", ende - 1, true},
        {"the first byte after the towns", ende, false},
        {"the last byte of the file", datei.size() - 1, false},
    };
    for (const Fall& f : faelle) {
        BYTES anders = datei;
        anders[f.stelle] ^= 0x01;
        EXPECT_EQ(saat_der_datei(n, anders.data()) != saat, f.zaehlt) << f.was << " at " << f.stelle;
    }
}

}  // namespace
