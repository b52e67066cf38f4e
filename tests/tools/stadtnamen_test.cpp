// The town-name files of the data set: five sets of 128 names, every name
// different, fit for the game's 19 characters and its font, one name per
// line with CR LF.
#include "stadtnamen.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(Stadtnamen, FuenfSaetzeVerschiedenerNamen) {
    std::set<std::string> alle;
    for (int satz = 1; satz <= STADTNAMEN_SAETZE; ++satz) {
        const std::vector<std::string> namen = stadtnamen(satz);
        ASSERT_EQ(namen.size(), 128u) << satz;
        for (const std::string& n : namen) {
            EXPECT_GE(n.size(), 3u) << n;
            EXPECT_LE(n.size(), 19u) << n;
            EXPECT_TRUE(n[0] >= 'A' && n[0] <= 'Z') << n;
            // Letters only (the font's codes 26..122), no backquote that
            // would end the name early.
            for (unsigned char c : n) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << n;
            EXPECT_TRUE(alle.insert(n).second) << "twice: " << n;
        }
    }
    EXPECT_TRUE(stadtnamen(0).empty());
    EXPECT_TRUE(stadtnamen(6).empty());
}

TEST(Stadtnamen, DateiMitCrLf) {
    const std::vector<uint8_t> datei = stadtnamen_datei(2);
    const std::vector<std::string> namen = stadtnamen(2);
    std::string erwartet;
    for (const std::string& n : namen) erwartet += n + "\r\n";
    EXPECT_EQ(std::string(datei.begin(), datei.end()), erwartet);
}
