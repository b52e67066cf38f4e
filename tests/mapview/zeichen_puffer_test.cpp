// The draw queue: order by picture position, layers, ties, widening, and
// what happens when the pool is full.
#include "mapview/zeichen_puffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

constexpr int32_t B = 860, H = 766;

int32_t ein(ZEICHEN_PUFFER& q, int32_t links, int32_t oben, int32_t rechts, int32_t nr, int32_t ebene = 0) {
    return q.reihe_ein(links, oben, rechts, oben + 10, 0, 0, 0, 0, 0, 0, nr, 0, 0, ebene, B, H);
}

std::vector<int32_t> reihenfolge(ZEICHEN_PUFFER& q) {
    std::vector<int32_t> nr;
    for (const ZEICHEN_EINTRAG* e = q.erster(); e != nullptr; e = e->naechster) nr.push_back(e->bild_nr);
    return nr;
}

}  // namespace

TEST(ZeichenPuffer, ObenNachUntenLinksNachRechtsEbeneEinsZuletzt) {
    ZEICHEN_PUFFER q;
    ein(q, 100, 50, 120, 1);
    ein(q, 10, 50, 30, 2);     // same row, further left: before 1
    ein(q, 500, 10, 520, 3);   // a higher row comes first, however far right
    ein(q, 0, 700, 20, 4, 1);  // layer 1 after all of layer 0 ...
    ein(q, 0, 0, 20, 5, 1);    // ... even at the very top
    ein(q, 859, 765, 860, 6);  // the last pixel of layer 0 still precedes layer 1
    ein(q, -30, -20, 0, 7);    // a sprite reaching above the buffer: first
    EXPECT_EQ(reihenfolge(q), (std::vector<int32_t>{7, 3, 2, 1, 6, 5, 4}));
    EXPECT_EQ(q.erster()->schluessel, -20 * B - 30);
    EXPECT_EQ(q.anzahl(), 7);
    q.leere();
    EXPECT_EQ(q.erster(), nullptr);
    EXPECT_EQ(q.anzahl(), 0);
}

TEST(ZeichenPuffer, SchluesselWeitAusserhalbLaeuftNichtUeber) {
    // A sprite far off the buffer (a huge view origin) must keep its place
    // in the order: its key is held at the ends of the range, never wrapped.
    ZEICHEN_PUFFER q;
    ein(q, 10, 10, 30, 1);
    ein(q, 0, 40000000, 20, 2);            // far below: 40,000,000 rows of 860 pixels
    ein(q, 0, -40000000, 20, 3);           // far above
    ein(q, 2000000000, 0, 2000000020, 4);  // far to the right in the top row
    EXPECT_EQ(reihenfolge(q), (std::vector<int32_t>{3, 1, 4, 2}));
    const ZEICHEN_EINTRAG* e = q.erster();
    EXPECT_EQ(e->schluessel, INT32_MIN);
    while (e->naechster != nullptr) e = e->naechster;
    EXPECT_EQ(e->schluessel, INT32_MAX);
}

TEST(ZeichenPuffer, GleicheSchluesselKommenUmgekehrt) {
    ZEICHEN_PUFFER q;
    for (int32_t nr = 1; nr <= 3; ++nr) ein(q, 40, 40, 60, nr);
    ein(q, 41, 40, 60, 9);
    EXPECT_EQ(reihenfolge(q), (std::vector<int32_t>{3, 2, 1, 9}));
}

TEST(ZeichenPuffer, RechterRandWirdVerbreitert) {
    struct Fall {
        int32_t breite;
        int32_t rechts_danach;
    };
    // left edge 100: the remainder of the width by 4 is added once more
    const Fall faelle[] = {{4, 104}, {5, 106}, {6, 108}, {7, 110}, {8, 108}, {0, 100}, {-3, 94}, {-4, 96}};
    for (const Fall& f : faelle) {
        ZEICHEN_PUFFER q;
        ein(q, 100, 0, 100 + f.breite, 0);
        EXPECT_EQ(q.erster()->rechts, f.rechts_danach) << f.breite;
        EXPECT_EQ(q.erster()->links, 100) << f.breite;
    }
}

TEST(ZeichenPuffer, VollerVorratNimmtNichtsMehr) {
    ZEICHEN_PUFFER q;
    for (int32_t i = 0; i < ZEICHEN_PUFFER::PLAETZE; ++i) ASSERT_EQ(ein(q, i % B, i / B, i % B + 4, i), 1);
    EXPECT_EQ(ein(q, 0, 0, 4, -1), 0);
    EXPECT_EQ(q.anzahl(), ZEICHEN_PUFFER::PLAETZE);
    EXPECT_EQ(q.erster()->bild_nr, 0);
    // Emptied, the queue takes jobs again, in order.
    q.leere();
    EXPECT_EQ(ein(q, 5, 5, 9, 2), 1);
    EXPECT_EQ(ein(q, 1, 5, 9, 1), 1);
    EXPECT_EQ(reihenfolge(q), (std::vector<int32_t>{1, 2}));
}

// The search for a job's place may start behind the job filed last; the
// order stays that of filing each job in front of the first one with an
// equal or greater key: rising runs, equal keys, falling runs, mixed.
TEST(ZeichenPuffer, JedeFolgeGibtDieOrdnungDerSchluessel) {
    uint32_t zufall = 5;
    auto naechste = [&zufall] { return zufall = zufall * 1103515245u + 12345u, zufall >> 16; };
    ZEICHEN_PUFFER q;
    std::vector<std::pair<int32_t, int32_t>> erwartet;  // key, number
    for (int32_t nr = 0; nr < 600; ++nr) {
        const int32_t art = nr / 100;
        int32_t links = 0, oben = 0;
        switch (art) {
            case 0: oben = nr; break;                  // rising
            case 1: oben = 300 - nr; break;            // falling
            case 2: oben = 150; break;                 // all equal
            case 3: oben = 100 + (nr % 7) * 3; break;  // short rising runs
            default: oben = static_cast<int32_t>(naechste() % 400) - 20; break;
        }
        links = art == 2 ? 40 : static_cast<int32_t>(naechste() % 4);
        const int32_t ebene = art == 5 && nr % 3 == 0 ? 1 : 0;
        ASSERT_EQ(ein(q, links, oben, links + 8, nr, ebene), 1);
        const int32_t schluessel = oben * B + links + (ebene == 1 ? B * H : 0);
        auto stelle = erwartet.begin();
        while (stelle != erwartet.end() && stelle->first < schluessel) ++stelle;
        erwartet.insert(stelle, {schluessel, nr});
        if (nr % 50 == 49) {
            std::vector<int32_t> nummern;
            for (const auto& [k, n] : erwartet) nummern.push_back(n);
            ASSERT_EQ(reihenfolge(q), nummern) << "after job " << nr;
        }
    }
    q.leere();
    ein(q, 0, 5, 8, 1);
    ein(q, 0, 1, 8, 2);  // the job filed last before the clearing is gone
    EXPECT_EQ(reihenfolge(q), (std::vector<int32_t>{2, 1}));
}
