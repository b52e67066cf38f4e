// Animated cells: the frame clock of the looping kinds, the rest and the
// random restart of the sports facilities, removal, and the frames the
// terrain layer draws in rotation 0 only.
#include "schichten_fixture.h"

#include "platform/zufall.h"

namespace {

// Tests place animations by cell and kind in the list that the playing field keeps, step it tick
// by tick and read the frame number back from the entries. The month and the random seed are set
// by hand, so that restarts come only where a test wants them. The last test leaves the clock
// alone and counts pixels in the terrain buffer instead.
class Animationen : public SchichtenFixture {
protected:
    // Returns a pointer into the list, which still owns the entry, or null if the cell has none.
    // Look it up again after a removal.
    ANIMATION* eintrag(int32_t x, int32_t y) {
        for (ANIMATION* a = feld().animationen.get(); a != nullptr; a = a->naechster.get())
            if (a->x == x && a->y == y) return a;
        return nullptr;
    }
};

TEST_F(Animationen, SchleifenUndRuhendeArten) {
    feld().erzeuge_animation(10, 10, 1);  // 8 frames, 2 ticks each
    feld().erzeuge_animation(20, 20, 8);  // a tennis court, resting
    EXPECT_EQ(feld().hat_animationen(), 1);
    ANIMATION* schleife = eintrag(10, 10);
    ANIMATION* tennis = eintrag(20, 20);
    ASSERT_NE(schleife, nullptr);
    ASSERT_NE(tennis, nullptr);
    EXPECT_EQ(feld().animationen.get(), tennis) << "newest first";
    EXPECT_EQ(tennis->bild, 16);

    d().monat = 0;  // no restarts in January
    // Entry 0 is the state before the first tick. Tick 2 brings frame 1, and tick 16 wraps from 7
    // back to 0.
    const int bilder[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 0, 0};
    for (int t = 1; t < 18; ++t) {
        feld().aktualisiere_animationen();
        EXPECT_EQ(schleife->bild, bilder[t]) << t;
        EXPECT_EQ(schleife->altes_bild, bilder[t - 1]) << t;
        EXPECT_EQ(tennis->bild, 16) << "rests until its kind is started";
    }

    feld().loesche_animation(30, 30);  // none there
    feld().loesche_animation(10, 10);
    EXPECT_EQ(eintrag(10, 10), nullptr);
    EXPECT_EQ(feld().animationen.get(), tennis);
    feld().loesche_animationen();
    EXPECT_EQ(feld().animationen.get(), nullptr);
    EXPECT_EQ(feld().hat_animationen(), 0);
}

TEST_F(Animationen, ZufallsstartLaeuftNeunRundenUndRuhtDann) {
    // The kind doubles as both coordinates, so eintrag(art, art) finds it.
    for (int32_t art = 8; art <= 11; ++art) feld().erzeuge_animation(art, art, art);
    // In January the clock still resets without starting anything.
    d().monat = 0;
    feld().animations_takt = 143;
    feld().aktualisiere_animationen();
    EXPECT_EQ(feld().animations_takt, 0);
    for (int32_t art = 8; art <= 11; ++art) EXPECT_EQ(eintrag(art, art)->bild, 16);

    d().monat = 5;
    spiel_srand(1234);
    const int32_t gestartet = 8 + spiel_rand() % 4;
    // Seeding again makes the start draw the same number as the prediction above: a remainder of 2
    // means kind 10.
    spiel_srand(1234);
    feld().starte_zufallsanimationen();
    for (int32_t art = 8; art <= 11; ++art) {
        const ANIMATION* a = eintrag(art, art);
        EXPECT_EQ(a->bild, art == gestartet ? 1 : 16) << art;
    }
    ANIMATION* lauf = eintrag(gestartet, gestartet);
    EXPECT_EQ(lauf->zaehler, 9);
    // January keeps a random restart out of the count.
    d().monat = 0;
    int32_t takte = 0;
    while (lauf->bild != 16 && takte < 1000) {
        feld().aktualisiere_animationen();
        ++takte;
    }
    // 14 ticks lead from frame 1 to 15, and eight more rounds of 16 make 142.
    EXPECT_EQ(takte, 142) << "the ninth pass over frame 15 ends in the rest";
}

TEST_F(Animationen, GelaendebilderNurInDrehungNull) {
    d().Animationen = 1;
    stamm_daten->lade_kartengrafik();
    landschaft->loesche_karte();
    feld().zoom = 1;
    feld().setze_ursprung_auf(120, 120);
    feld().setze_scrollbereiche();
    feld().erzeuge_animation(120, 120, 1);  // the chemical works: 88 x 76 at (-18, 19)
    feld().erzeuge_animation(121, 121, 0);  // the steel works: painted by the moving layer
    for (FELD& z : d().karte) z.setze(feld_bits::feldchange, 0);
    int32_t px = 0, py = 0;
    feld().zelle_nach_bild(120, 120, px, py);
    const PUFFER_BILD& b = d().gelaende_puffer;
    for (int32_t rotation : {0, 2}) {
        d().rotation = rotation;
        // Without clearing, the pixels of rotation 0 would still be there to count in rotation 2.
        d().gelaende_puffer.fuelle_rechteck(0, 0, d().puffer_breite, d().puffer_hoehe, 0);
        feld().zeichne_gelaende();
        int32_t innen = 0, aussen = 0;
        for (int32_t y = 0; y < b.hoehe(); ++y)
            for (int32_t x = 0; x < b.breite; ++x) {
                if (b.pixel[y * b.breite + x] == 0) continue;
                // The right and bottom edges are exclusive: x runs from px - 18 to px + 69, y from
                // py + 19 to py + 94.
                const bool drin = x >= px - 18 && x < px - 18 + 88 && y >= py + 19 && y < py + 19 + 76;
                (drin ? innen : aussen) += 1;
            }
        EXPECT_EQ(aussen, 0) << rotation;
        EXPECT_EQ(innen > 0, rotation == 0) << rotation;
        EXPECT_EQ(feld().zeichen_puffer.anzahl(), 0) << "the queue ends empty";
    }
}

}  // namespace
