// The new-game settings screen opened from the start menu through the main
// window: every group's clicks and marks, the presets, what OK leaves in the
// game state and the start capital it gives, cancel back to the menu, and
// its picture.
#include "levels/fs_spielstart.h"

#include "app/programm_fixture.h"
#include "mapview/golden_bild.h"
#include "mapview/spiel_feld.h"

#include <string>

namespace {

// The groups as the player meets them: place of the first option, number
// of options, gauge or single mark, and whether a click makes the preset
// "own settings".
struct GRUPPE {
    const char* name;
    int32_t links, oben, optionen;
    bool stufen, eigene;
};
constexpr GRUPPE GRUPPEN[] = {
    {"jahreszeit", 16, 84, 3, false, false},    {"welt_1", 144, 84, 5, true, true},
    {"welt_0", 272, 84, 5, true, true},         {"welt_2", 400, 84, 5, true, true},
    {"welt_4", 528, 84, 5, true, true},         {"welt_3", 16, 264, 5, true, true},
    {"startkapital", 144, 264, 5, false, true}, {"ohne_ereignisse", 272, 264, 2, false, true},
    {"stadtnamen", 400, 264, 5, false, false},  {"vorgabe", 528, 264, 4, false, false},
};

class SpielstartBildschirm : public ProgrammTest {
protected:
    FS_SPIELSTART* oeffne() {
        if (haupt().fs_start != nullptr) haupt().SendMessage(WM_START_ZU, 0, START_ABBRUCH);
        haupt().SendMessage(WM_SPIELSTART_AUF, 0, 0);
        nachrichten();
        return haupt().fs_spielstart.get();
    }
    static int32_t& wert(FS_SPIELSTART& s, int g) {
        int32_t* felder[] = {&s.wahl_jahreszeit, &s.wahl_welt_1, &s.wahl_welt_0,       &s.wahl_welt_2,
                             &s.wahl_welt_4,     &s.wahl_welt_3, &s.wahl_startkapital, &s.wahl_ohne_ereignisse,
                             &s.wahl_stadtnamen, &s.wahl_vorgabe};
        return *felder[g];
    }
    // A click somewhere inside an option's field (x, y in the 640 x 480 area).
    static void klicke(FS_SPIELSTART& s, int32_t x, int32_t y) {
        s.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(x + s.versatz_x, y + s.versatz_y));
    }
    static void klicke_option(FS_SPIELSTART& s, int g, int32_t o) {
        klicke(s, GRUPPEN[g].links + 60, GRUPPEN[g].oben + 24 * o + 9);
    }
    // Whether the picture shows a mark on the option: its 16 x 16 corner
    // differs from the clean background.
    static bool marke_im_bild(const FS_SPIELSTART& s, int g, int32_t o) {
        const int32_t x0 = GRUPPEN[g].links, y0 = GRUPPEN[g].oben + 24 * o;
        for (int32_t y = y0; y < y0 + 16; ++y)
            for (int32_t x = x0; x < x0 + 16; ++x)
                if (s.hintergrund.pixel[y * s.hintergrund.breite + x] !=
                    s.hintergrund_sauber.pixel[y * s.hintergrund_sauber.breite + x])
                    return true;
        return false;
    }
    // The marks of every group as the values ask for them, and nothing else
    // differing from the clean background.
    static void pruefe_marken(const FS_SPIELSTART& s_const) {
        FS_SPIELSTART& s = const_cast<FS_SPIELSTART&>(s_const);
        int32_t anders_gesamt = 0;
        for (int g = 0; g < 10; ++g)
            for (int32_t o = 0; o < GRUPPEN[g].optionen; ++o) {
                const int32_t w = wert(s, g);
                const bool soll = GRUPPEN[g].stufen ? o >= w : o == w;
                EXPECT_EQ(marke_im_bild(s, g, o), soll) << GRUPPEN[g].name << " option " << o << " value " << w;
                anders_gesamt += soll;
            }
        int32_t anders = 0;
        for (int32_t i = 0; i < 640 * 480; ++i) anders += s.hintergrund.pixel[i] != s.hintergrund_sauber.pixel[i];
        EXPECT_LE(anders, anders_gesamt * 16 * 16) << "only the option boxes change";
    }
    static void werte(const FS_SPIELSTART& s, int32_t welt, int32_t kapital, int32_t ohne, int32_t vorgabe) {
        for (int32_t w : {s.wahl_welt_0, s.wahl_welt_1, s.wahl_welt_2, s.wahl_welt_3, s.wahl_welt_4})
            EXPECT_EQ(w, welt);
        EXPECT_EQ(s.wahl_startkapital, kapital);
        EXPECT_EQ(s.wahl_ohne_ereignisse, ohne);
        EXPECT_EQ(s.wahl_vorgabe, vorgabe);
    }
    void beende_spiel() {
        haupt().SendMessage(WM_SPIEL_BEENDEN, 0, 0);
        haupt().SendMessage(WM_START_AUF, 0, 0);
    }
};

TEST_F(SpielstartBildschirm, OeffnetMitDenStartwerten) {
    FS_SPIELSTART* s = oeffne();
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s->GetSafeHwnd(), nullptr);
    EXPECT_EQ(haupt().fs_start, nullptr);
    EXPECT_EQ(d().vollbild_offen, 1);
    EXPECT_FALSE(tasten_an());
    ASSERT_TRUE(s->hintergrund.geladen());
    ASSERT_TRUE(s->hintergrund_sauber.geladen());
    EXPECT_EQ(s->wahl_jahreszeit, 2);
    EXPECT_EQ(s->wahl_stadtnamen, 0);
    werte(*s, 2, 2, 0, 1);
    pruefe_marken(*s);
    // The fields lie group by group, option by option.
    int32_t n = 0;
    for (const GRUPPE& g : GRUPPEN)
        for (int32_t o = 0; o < g.optionen; ++o, ++n) {
            const RECT& r = s->felder[n];
            EXPECT_EQ(r.left, g.links);
            EXPECT_EQ(r.top, g.oben + 24 * o);
            EXPECT_EQ(r.right - r.left, 112);
            EXPECT_EQ(r.bottom - r.top, 16);
        }
}

// Every option of every group: its value, its marks, and the preset.
TEST_F(SpielstartBildschirm, JedeGruppeNimmtIhreKlicks) {
    FS_SPIELSTART* s = oeffne();
    ASSERT_NE(s, nullptr);
    for (int g = 0; g < 9; ++g) {
        for (int32_t o = GRUPPEN[g].optionen - 1; o >= 0; --o) {
            SCOPED_TRACE(std::string(GRUPPEN[g].name) + " " + std::to_string(o));
            s->wahl_vorgabe = 1;
            s->SendMessage(WM_PAINT, 0, 0);
            klicke_option(*s, g, o);
            EXPECT_EQ(wert(*s, g), o);
            EXPECT_EQ(s->wahl_vorgabe, GRUPPEN[g].eigene ? 3 : 1);
            pruefe_marken(*s);
        }
    }
}

TEST_F(SpielstartBildschirm, VorgabenSetzenUndEigeneEinstellungen) {
    FS_SPIELSTART* s = oeffne();
    ASSERT_NE(s, nullptr);
    const int VORGABE = 9;
    klicke_option(*s, VORGABE, 0);
    werte(*s, 4, 4, 1, 0);
    pruefe_marken(*s);
    // A change of one world setting keeps the rest of the preset.
    klicke_option(*s, 2, 1);
    EXPECT_EQ(s->wahl_welt_0, 1);
    for (int32_t w : {s->wahl_welt_1, s->wahl_welt_2, s->wahl_welt_3, s->wahl_welt_4}) EXPECT_EQ(w, 4);
    EXPECT_EQ(s->wahl_startkapital, 4);
    EXPECT_EQ(s->wahl_ohne_ereignisse, 1);
    EXPECT_EQ(s->wahl_vorgabe, 3);
    pruefe_marken(*s);
    klicke_option(*s, VORGABE, 2);
    werte(*s, 0, 0, 0, 2);
    pruefe_marken(*s);
    // Season and town names leave the preset mark where it was.
    klicke_option(*s, 0, 0);
    klicke_option(*s, 8, 4);
    werte(*s, 0, 0, 0, 2);
    // "Own settings" only marks itself.
    klicke_option(*s, VORGABE, 3);
    werte(*s, 0, 0, 0, 3);
    EXPECT_EQ(s->wahl_jahreszeit, 0);
    EXPECT_EQ(s->wahl_stadtnamen, 4);
    pruefe_marken(*s);
    klicke_option(*s, VORGABE, 1);
    werte(*s, 2, 2, 0, 1);
    pruefe_marken(*s);
}

TEST_F(SpielstartBildschirm, KlickNebenDieFelderAendertNichts) {
    FS_SPIELSTART* s = oeffne();
    ASSERT_NE(s, nullptr);
    klicke_option(*s, 9, 0);
    const std::vector<uint8_t> vorher(s->hintergrund.pixel, s->hintergrund.pixel + 640 * 480);
    // Between two columns, between two rows, just past a field's right and
    // bottom edges, above the first row, and on the title.
    const POINT daneben[] = {{134, 90}, {60, 102}, {128, 84}, {20, 100}, {20, 83}, {300, 30}, {600, 380}};
    for (const POINT p : daneben) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        klicke(*s, p.x, p.y);
        werte(*s, 4, 4, 1, 0);
        EXPECT_EQ(s->wahl_jahreszeit, 2);
        EXPECT_EQ(s->wahl_stadtnamen, 0);
        EXPECT_TRUE(std::equal(vorher.begin(), vorher.end(), s->hintergrund.pixel));
    }
}

// OK and Enter: the settings reach the game state, the start capital the
// player's cash, and the free game runs.
TEST_F(SpielstartBildschirm, OkStartetDasFreieSpiel) {
    struct FALL {
        const char* name;
        int32_t klicks[4][2];  // group, option; group -1 ends
        bool enter;
        int32_t jahreszeit, param[5], stadtnamen;
        int64_t kasse;
        int8_t ereignis;
    };
    const FALL faelle[] = {
        {"ohne Klick", {{-1, 0}}, false, 1, {2, 2, 2, 2, 2}, 0, 300000, -1},
        {"Herbst, Gebirge 0, Namen 3", {{0, 0}, {1, 0}, {8, 3}, {-1, 0}}, true, 3, {2, 4, 2, 2, 2}, 3, 300000, -1},
        {"leicht", {{9, 0}, {0, 1}, {-1, 0}}, false, 2, {4, 0, 4, 4, 4}, 0, 500000, -2},
        {"schwer, Kapital 2", {{9, 2}, {6, 1}, {5, 3}, {-1, 0}}, false, 1, {0, 4, 0, 3, 0}, 0, 200000, -1},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.name);
        FS_SPIELSTART* s = oeffne();
        ASSERT_NE(s, nullptr);
        for (const auto& k : f.klicks) {
            if (k[0] < 0) break;
            klicke_option(*s, k[0], k[1]);
        }
        if (f.enter) {
            s->SendMessage(WM_CHAR, 13, 0);
        } else {
            s->SendMessage(WM_COMMAND, ID_PROD_OK, 0);
        }
        EXPECT_EQ(haupt().fs_spielstart, nullptr);
        ASSERT_NE(spiel_feld, nullptr);
        EXPECT_EQ(d().spielmodus, MODUS_FREIES_SPIEL);
        EXPECT_EQ(d().jahreszeit, f.jahreszeit);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(d().welt_param[i], f.param[i]) << i;
        for (int32_t w : d().welt_schalter) EXPECT_EQ(w, 1);
        EXPECT_EQ(d().stadtnamen_satz, f.stadtnamen);
        EXPECT_EQ(d().kasse[0], f.kasse);
        EXPECT_EQ(d().ereignis, f.ereignis);
        beende_spiel();
    }
}

// A game played without events leaves no mark on the next one with events.
TEST_F(SpielstartBildschirm, EreignisseKommenImNaechstenSpielWieder) {
    d().ereignis = -2;
    FS_SPIELSTART* s = oeffne();
    ASSERT_NE(s, nullptr);
    s->SendMessage(WM_COMMAND, ID_PROD_OK, 0);
    ASSERT_NE(spiel_feld, nullptr);
    EXPECT_EQ(d().ereignis, -1);
}

TEST_F(SpielstartBildschirm, AbbruchFuehrtZumStartmenue) {
    for (int32_t& p : d().welt_param) p = 1;
    d().jahreszeit = 2;
    d().stadtnamen_satz = 4;
    d().kasse[0] = 1234;
    FS_SPIELSTART* s = oeffne();
    ASSERT_NE(s, nullptr);
    klicke_option(*s, 9, 0);
    klicke_option(*s, 0, 0);
    s->SendMessage(WM_COMMAND, ID_PROD_ABBRUCH, 0);
    EXPECT_EQ(haupt().fs_spielstart, nullptr);
    EXPECT_NE(haupt().fs_start, nullptr);
    EXPECT_EQ(spiel_feld, nullptr);
    for (int32_t p : d().welt_param) EXPECT_EQ(p, 1);
    EXPECT_EQ(d().jahreszeit, 2);
    EXPECT_EQ(d().stadtnamen_satz, 4);
    EXPECT_EQ(d().kasse[0], 1234);
}

// The screen at 640 x 480 after a few choices, compared with its golden
// picture (MONTANOR_GOLDEN_NEU=1 writes it anew): the marks of all ten
// groups.
TEST_F(SpielstartBildschirm, GoldenesBild) {
    FS_SPIELSTART* s = oeffne();
    ASSERT_NE(s, nullptr);
    klicke_option(*s, 9, 0);
    klicke_option(*s, 5, 1);
    klicke_option(*s, 0, 1);
    klicke_option(*s, 8, 2);
    s->Invalidate();
    nachrichten();
    EXPECT_EQ(vergleiche_bildschirm_mit_golden("spielstart", {16, 84, 544, 376}), 0u);
}

}  // namespace
