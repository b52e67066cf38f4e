// The whole data set written into a fresh folder, and a failing write reported.
#include "datensatz.h"
#include "rwm_schreiber.h"
#include "gemeinsam/temp_ordner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

TEST(Datensatz, OrdnerbaumUndBilderFuerInstallationNull) {
    TEMP_ORDNER ordner;
    baue_datensatz(ordner.pfad());
    for (const char* o : {"korvat", "korvat/fx", "korvat/mission", "korvat/scenario", "korvat/karriere",
                          "korvat/spring", "korvat/summer", "korvat/autumn", "bewerb"})
        EXPECT_TRUE(std::filesystem::is_directory(ordner.pfad() / o)) << o;

    struct Fall {
        const char* datei;
        int breite, hoehe;
    };
    const Fall faelle[] = {
        {"korvat/font_1.rwm", 16, 3680},
        {"korvat/font_2.rwm", 8, 560},
        {"korvat/tile.rwm", 100, 100},
    };
    for (const Fall& f : faelle) {
        const RWM_BILD b = lies_rwm(ordner.pfad() / f.datei);
        EXPECT_EQ(b.breite(), f.breite) << f.datei;
        EXPECT_EQ(b.hoehe(), f.hoehe) << f.datei;
    }
    // The backgrounds and button sheets of the screens and pop-ups become
    // surfaces, whose rows the game lays out in whole words: each width is a
    // multiple of 4, or a centred pop-up sits a pixel off its place.
    int32_t bilder = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ordner.pfad())) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() != ".rwm" || (name.rfind("scr_", 0) != 0 && name.rfind("scb_", 0) != 0)) continue;
        ++bilder;
        EXPECT_EQ(lies_rwm(e.path()).breite() % 4, 0) << e.path();
    }
    EXPECT_GT(bilder, 60);
    // Every file of the table is written, and nothing beside it.
    for (const DATENSATZ_DATEI& d : datensatz_dateien())
        EXPECT_TRUE(std::filesystem::is_regular_file(ordner.pfad() / d.pfad)) << d.pfad;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ordner.pfad()))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();

    // A second run over an existing set replaces it.
    EXPECT_NO_THROW(baue_datensatz(ordner.pfad()));
}

TEST(Datensatz, UnbeschreibbarerZielordnerIstEinFehler) {
    TEMP_ORDNER ordner;
    const auto datei = ordner.pfad() / "belegt";
    std::ofstream(datei) << "kein Ordner";
    EXPECT_THROW(baue_datensatz(datei), std::runtime_error);
    // A file where a subfolder must go.
    std::filesystem::create_directories(ordner.pfad() / "ziel");
    std::ofstream(ordner.pfad() / "ziel" / "korvat") << "kein Ordner";
    EXPECT_THROW(baue_datensatz(ordner.pfad() / "ziel"), std::runtime_error);
}
