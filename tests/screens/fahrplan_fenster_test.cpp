// The timetable screen as the main window opens it in a running game: its
// window and buttons, the vehicle stopped while it is open, Enter as OK.
#include "app/programm_fixture.h"
#include "gfx/buttons.h"
#include "app/feld.h"
#include "mapview/spiel_feld.h"
#include "vehicles/fahrzeug_liste.h"
#include "screens/fs_fahrplan_neu.h"
#include "vehicles/lkw.h"

#include <cstdlib>
#include <tuple>

namespace {

class FahrplanFenster : public ProgrammTest {
protected:
    // A truck on the first town street of the prepared level; x < 0 when
    // there is none.
    LKW* lkw_auf_strasse(int32_t& sx, int32_t& sy) {
        sx = sy = -1;
        for (int32_t i = 0; i < KARTE_ZELLEN && sx < 0; ++i)
            if (d().karte[i].lies(feld_bits::wegtyp) == 1) {
                sx = i >> 8;
                sy = i & 0xFF;
            }
        if (sx < 0) return nullptr;
        LKW* l = new LKW(sx, sy, "LKW", 0, 1);
        l->aktiv = 1;
        l->halte[0].x[0] = static_cast<uint8_t>(sx);
        l->halte[0].y[0] = static_cast<uint8_t>(sy);
        return l;
    }
};

// The screen shows its minimap in colours of its own (the sea blue); the
// map view lying under it goes on drawing its moving layer every frame with
// the game's palette, which must not take the screen's colours back.
TEST_F(FahrplanFenster, BehaeltSeineFarbenWaehrendDieKarteDarunterZeichnet) {
    neues_spiel();
    int32_t sx, sy;
    LKW* l = lkw_auf_strasse(sx, sy);
    ASSERT_NE(l, nullptr);
    haupt().SendMessage(WM_FAHRPLAN_AUF, static_cast<WPARAM>(l->id), 0);
    ASSERT_NE(fs_fahrplan_neu, nullptr);
    nachrichten();
    ASSERT_NE(spiel_feld, nullptr);
    for (int i = 0; i < 3; ++i) spiel_feld->zeichne_bewegte_objekte(1);
    nachrichten();
    const RGBQUAD* eigene = fs_fahrplan_neu->knopf_bild.farben;
    const RGBQUAD& spiel_meer = d().kacheln.farben[235];
    const RGBQUAD& meer = eigene[235];
    ASSERT_NE(std::make_tuple(meer.rgbRed, meer.rgbGreen, meer.rgbBlue),
              std::make_tuple(spiel_meer.rgbRed, spiel_meer.rgbGreen, spiel_meer.rgbBlue));
    const BILDSCHIRM& b = hole_bildschirm();
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b.farben[i].rgbRed, eigene[i].rgbRed);
        EXPECT_EQ(b.farben[i].rgbGreen, eigene[i].rgbGreen);
        EXPECT_EQ(b.farben[i].rgbBlue, eigene[i].rgbBlue);
    }
    // The sea reads blue on the screen.
    EXPECT_GT(b.farben[235].rgbBlue, b.farben[235].rgbRed + 60);
    EXPECT_GT(b.farben[235].rgbBlue, b.farben[235].rgbGreen + 30);

    // Closed, the screen gives the map its colours back.
    fs_fahrplan_neu->SendMessage(WM_CHAR, 13, 0);
    nachrichten();
    ASSERT_EQ(fs_fahrplan_neu, nullptr);
    spiel_feld->zeichne_bewegte_objekte(1);
    EXPECT_EQ(b.farben[235].rgbRed, spiel_meer.rgbRed);
    EXPECT_EQ(b.farben[235].rgbGreen, spiel_meer.rgbGreen);
    EXPECT_EQ(b.farben[235].rgbBlue, spiel_meer.rgbBlue);
}

TEST_F(FahrplanFenster, OeffnetMitKnoepfenUndEnterIstOk) {
    neues_spiel();
    int32_t sx, sy;
    LKW* l = lkw_auf_strasse(sx, sy);
    ASSERT_NE(l, nullptr);
    haupt().SendMessage(WM_FAHRPLAN_AUF, static_cast<WPARAM>(l->id), 0);
    ASSERT_NE(fs_fahrplan_neu, nullptr);
    FS_FAHRPLAN_NEU& s = *fs_fahrplan_neu;
    ASSERT_NE(s.GetSafeHwnd(), nullptr);
    EXPECT_EQ(l->aktiv, 0);
    EXPECT_EQ(d().wegsuche_feld[feld_index(sx, sy)], 1);
    struct Knopf {
        BUTTONS* k;
        int32_t x, y, befehl;
    };
    for (const Knopf& k : {Knopf{s.knopf_hoch, 284, 187, FAHRPLAN_HOCH}, Knopf{s.knopf_ok, 504, 430, FAHRPLAN_OK},
                           Knopf{s.knopf_loeschen, 68, 381, FAHRPLAN_LOESCHEN},
                           Knopf{s.knopf_verschrotten, 32, 430, FAHRPLAN_VERSCHROTTEN}}) {
        ASSERT_NE(k.k, nullptr);
        RECT r;
        k.k->GetWindowRect(&r);
        EXPECT_EQ(r.left, k.x);
        EXPECT_EQ(r.top, k.y);
        EXPECT_EQ(k.k->befehl, k.befehl);
    }
    nachrichten();
    s.SendMessage(WM_PAINT, 0, 0);
    for (BUTTONS* k : {s.knopf_hoch, s.knopf_runter, s.knopf_links, s.knopf_rechts, s.knopf_verschrotten,
                       s.knopf_neues_fahrzeug, s.knopf_abbruch, s.knopf_ok, s.knopf_loeschen})
        k->zeichne();
    if (const char* foto = std::getenv("MONTANOR_FAHRPLAN_FOTO")) schreibe_bildschirmfoto(foto);
    // Enter: OK, the screen goes, the truck runs again with its timetable.
    s.SendMessage(WM_CHAR, 13, 0);
    nachrichten();
    EXPECT_EQ(fs_fahrplan_neu, nullptr);
    EXPECT_EQ(l->aktiv, 1);
    EXPECT_TRUE(l->halte[0].beginnt_bei(sx, sy));
    EXPECT_EQ(d().vollbild_offen, 0);

    // Scrapping: the truck leaves the list, the cash stays, the screen closes.
    const int64_t kasse = d().kasse[0];
    haupt().SendMessage(WM_FAHRPLAN_AUF, static_cast<WPARAM>(l->id), 0);
    ASSERT_NE(fs_fahrplan_neu, nullptr);
    fs_fahrplan_neu->SendMessage(WM_COMMAND, FAHRPLAN_VERSCHROTTEN, 0);
    nachrichten();
    EXPECT_EQ(fs_fahrplan_neu, nullptr);
    for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster) EXPECT_NE(k->fahrzeug, l);
    EXPECT_EQ(d().kasse[0], kasse);
    EXPECT_EQ(d().vollbild_offen, 0);
}

}  // namespace
