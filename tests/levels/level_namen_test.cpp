// The names of the prepared levels' files as the CD carries them: a letter
// for the kind, the set or career and the number within it, in decimal
// without padding, then the file's ending; each in the folder of its kind
// for the install mode. Every other test, and the data builder, takes the
// names from the same formers, so only this one holds their form.
#include "levels/level_namen.h"

#include "app/spiel_daten.h"

#include "gemeinsam/spiel_umgebung.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

TEST(LevelNamen, JeArtImOrdnerIhrerArt) {
    SPIEL_UMGEBUNG umgebung;
    SPIEL_DATEN& d = umgebung.oeffne_spielstand();
    // Each kind's folder of each install mode a name of its own; mode 1 is played.
    for (const auto& [art, ordner] : {std::pair{PFAD_MISSION, "mission"}, std::pair{PFAD_SZENARIO, "szenario"},
                                      std::pair{PFAD_KARRIERE, "karriere"}})
        for (int modus = 0; modus < 3; ++modus)
            d.pfade[3 * art + modus] = "E:\\" + std::string(ordner) + std::to_string(modus);
    d.Installation = 1;
    struct FALL {
        std::string name, pfad;
        const char* soll_name;
        const char* soll_pfad;
    };
    const FALL faelle[] = {
        {missions_datei(0, 0, ".lvl"), missions_pfad(0, 0, ".lvl"), "m0_0.lvl", "E:\\mission1\\m0_0.lvl"},
        {missions_datei(1, 2, ".dir"), missions_pfad(1, 2, ".dir"), "m1_2.dir", "E:\\mission1\\m1_2.dir"},
        {missions_datei(2, 10, ".txt"), missions_pfad(2, 10, ".txt"), "m2_10.txt", "E:\\mission1\\m2_10.txt"},
        {szenario_datei(2, 1, ".lvl"), szenario_pfad(2, 1, ".lvl"), "s2_1.lvl", "E:\\szenario1\\s2_1.lvl"},
        {szenario_datei(0, 10, ".dir"), szenario_pfad(0, 10, ".dir"), "s0_10.dir", "E:\\szenario1\\s0_10.dir"},
        {karriere_datei(2, 0, ".lvl"), karriere_pfad(2, 0, ".lvl"), "k2_0.lvl", "E:\\karriere1\\k2_0.lvl"},
        {karriere_datei(0, 9, ".txt"), karriere_pfad(0, 9, ".txt"), "k0_9.txt", "E:\\karriere1\\k0_9.txt"},
    };
    for (const FALL& f : faelle) {
        EXPECT_EQ(f.name, f.soll_name);
        EXPECT_EQ(f.pfad, f.soll_pfad);
    }
}
