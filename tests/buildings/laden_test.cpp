// The shops: customers in their catchment, demand by price level and
// advertising, the sale on delivery with its bookings and price decline,
// and the monthly step.
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/statistik.h"
#include "buildings/laden.h"
#include "landscape/landschaft_fixture.h"

namespace {

class Laden : public LandschaftFixture {
protected:
    void SetUp() override {
        LandschaftFixture::SetUp();
        leere_welt();
        setze_statistik_zurueck();
        d().kasse[0] = 1'000'000;
        d().jahr = 1960;
        d().woche = 0;
    }
    void TearDown() override {
        setze_statistik_zurueck();
        LandschaftFixture::TearDown();
    }

public:
    // A shop of type typ with its corner at (x, y) on the ground of town `stadt`.
    LADEN& laden(int32_t typ, int32_t x, int32_t y, int32_t stadt = 1) {
        const int32_t i = baue(typ, x, y);
        for (int32_t cx = x; cx < x + 2; ++cx)
            for (int32_t cy = y; cy < y + 2; ++cy) f(cx, cy).setze(feld_bits::stadtnum, static_cast<uint32_t>(stadt));
        return *static_cast<LADEN*>(gebaeude_tabelle->eintraege[i].get());
    }
};

TEST_F(Laden, NachfrageNachPreisstufeUndWerbung) {
    // 10,000 customers; the toy train (product 8) needs 50 inhabitants per unit a month.
    ASSERT_EQ(d().produkte[8].kunden_je_einheit, 50);
    struct Fall {
        int32_t preisstufe, werbung, nachfrage;
    };
    const Fall faelle[] = {
        {0, 0, 200},    // D = 50
        {5, 0, 133},    // D = 75
        {0, 3, 400},    // D = 25
        {5, 3, 200},    // D = 50
        {-5, 0, 285},   // D = 35
        {-5, 3, 1000},  // D = 10
        {1, 1, 200},    // D = 50
        {-1, 2, 370},   // D = 27
    };
    SPIELWARENLADEN l;
    l.kundenstock = 10000;
    for (const Fall& c : faelle) {
        l.setze_preis(8, c.preisstufe);
        l.setze_werbung(c.werbung);
        EXPECT_EQ(l.nachfrage(0), c.nachfrage) << c.preisstufe << " " << c.werbung;
    }
}

TEST_F(Laden, VerkaufNachPreisstufeMitBuchungUndPreisverfall) {
    struct Fall {
        int32_t produkt, preisstufe, jahr, stueck;
        int32_t erloes;
    };
    // Product 10 (dolls): guide price 3173, declines to 80 % from 1980 and to 60 % from 1985.
    const Fall faelle[] = {
        {8, 0, 1960, 2, 2 * 3032}, {8, 5, 1960, 1, 3032 + 3032 * 5 * 5 / 100}, {8, -5, 1960, 1, 3032 - 3032 * 25 / 100},
        {10, 0, 1979, 1, 3173},    {10, 0, 1980, 1, 3173 * 80 / 100},          {10, 0, 1985, 3, 3 * 3173 * 60 / 100},
    };
    for (const Fall& c : faelle) {
        setze_statistik_zurueck();
        d().kasse[0] = 1'000'000;
        d().jahr = c.jahr;
        SPIELWARENLADEN l;
        l.firma = 0;
        const int32_t i = l.suche_lagerplatz(c.produkt);
        l.lager[i] = {c.produkt, 10, 1};
        l.setze_preis(c.produkt, c.preisstufe);
        l.verkaufe(i, c.stueck);
        const int32_t gewinn = c.erloes - c.stueck * d().produkte[c.produkt].selbstkosten;
        EXPECT_EQ(d().kasse[0], 1'000'000 + c.erloes) << c.produkt << " " << c.jahr;
        EXPECT_EQ(statistik_daten.einnahmen_spiel_monate[0][12], c.erloes);
        EXPECT_EQ(statistik_daten.gesamteinnahmen_jahre[0][12], c.erloes);
        EXPECT_EQ(l.hole_verkauft(c.produkt), c.stueck);
        EXPECT_EQ(l.hole_gesamt(), gewinn);
        EXPECT_EQ(l.hole_gewinn_monat(11, c.produkt), gewinn);
        EXPECT_EQ(l.lager[i].zaehler, 10 - c.stueck);
    }
}

TEST_F(Laden, LieferungVerkauftBisZurNachfrageUndDerMonatVomLager) {
    SPIELWARENLADEN l;
    l.firma = 0;
    l.kundenstock = 100;  // a demand of 2 for product 8
    EXPECT_EQ(l.pruefe_annahme(8), 1);
    EXPECT_EQ(l.pruefe_annahme(17), 0);
    EXPECT_EQ(l.lagere_ware_ein(17, 1, 1), 0);
    EXPECT_EQ(l.lagere_ware_ein(8, 5, 2), 5);
    EXPECT_EQ(l.geliefert_aktuell[0].zaehler, 5);
    EXPECT_EQ(l.geliefert_aktuell[0].nenner, 2);
    EXPECT_EQ(l.hole_geliefert_monat(11, 8), 2);
    EXPECT_EQ(l.hole_verkauft(8), 2);
    EXPECT_EQ(l.lager[0].zaehler, 1);
    EXPECT_EQ(l.lager[0].nenner, 2);
    EXPECT_EQ(l.lagere_ware_ein(8, 3, 1), 3);
    EXPECT_EQ(l.hole_verkauft(8), 2) << "the month's demand is met";
    int32_t z = 0, n = 1;
    EXPECT_EQ(l.hole_bestand(8, z, n), 3);

    // The month turns: advertising is paid whatever is sold; a week other
    // than the first does nothing.
    l.setze_werbung(3);
    d().woche = 2;
    l.aktualisiere();
    EXPECT_EQ(l.hole_verkauft(8), 2);
    d().woche = 0;
    const int64_t kasse = d().kasse[0];
    l.aktualisiere();
    EXPECT_EQ(statistik_daten.sonstige_kosten[0][1], 45000);
    EXPECT_EQ(l.hole_geliefert(0, 8), 5) << "last month's deliveries, 5/2 and 3";
    EXPECT_EQ(l.hole_geliefert_monat(10, 8), 5);
    EXPECT_EQ(l.hole_geliefert_monat(11, 8), 0);
    // No town under the shop: no customers, nothing sold from the stock.
    EXPECT_EQ(l.kundenstock, 0);
    EXPECT_EQ(l.hole_verkauft(8), 0);
    EXPECT_EQ(d().kasse[0], kasse - 45000);
}

// The shop record's values the sales and the screens index with: price
// level -5..5, advertising 0..3, the product shown within the shop's range.
TEST_F(Laden, SatzMitWertenAusserhalbIhrerBereicheWirdAbgelehnt) {
    const auto bytes = [](SPIELWARENLADEN& l) {
        std::vector<uint8_t> b;
        DATEI_SCHREIBER s(b);
        EXPECT_TRUE(l.speichere(s));
        return b;
    };
    // Where a field lies: the one byte that differs when only it changes.
    const auto stelle = [&](auto aendere) {
        SPIELWARENLADEN a, b;
        a.setze_produkt(8);
        b.setze_produkt(8);
        aendere(b);
        const std::vector<uint8_t> x = bytes(a), y = bytes(b);
        for (size_t i = 0; i < x.size(); ++i)
            if (x[i] != y[i]) return i;
        return x.size();
    };
    const size_t preis = stelle([](SPIELWARENLADEN& l) { l.setze_preis(8, 1); });
    const size_t werbung = stelle([](SPIELWARENLADEN& l) { l.setze_werbung(1); });
    const size_t produkt = stelle([](SPIELWARENLADEN& l) { l.setze_produkt(9); });
    struct Fall {
        const char* was;
        size_t stelle;
        uint8_t wert;
        bool gut;
    };
    const Fall faelle[] = {
        {"price level 5", preis, 5, true},
        {"price level -5", preis, 0xFB, true},
        {"price level 6", preis, 6, false},
        {"price level -6", preis, 0xFA, false},
        {"advertising 3", werbung, 3, true},
        {"advertising 4", werbung, 4, false},
        {"product 16, the last toy", produkt, 16, true},
        {"product 7", produkt, 7, false},
        {"product 17", produkt, 17, false},
    };
    SPIELWARENLADEN vorlage;
    vorlage.setze_produkt(8);
    const std::vector<uint8_t> gut = bytes(vorlage);
    for (const Fall& f : faelle) {
        std::vector<uint8_t> b = gut;
        b[f.stelle] = f.wert;
        DATEI_LESER l(b.data(), b.size());
        EXPECT_EQ(SPIELWARENLADEN::pruefe_satz(l), f.gut) << f.was;
        SPIELWARENLADEN geladen;
        DATEI_LESER l2(b.data(), b.size());
        EXPECT_EQ(geladen.lade(l2), f.gut) << f.was;
    }
}

TEST_F(Laden, KundenImEinzugsbereichGeteiltUnterGleichenLaeden) {
    STADT& s = gruende(1, 90, 90);
    // A class-2 house (80 inhabitants, id 21) between two toy shops and a sports shop.
    stadtfeld(100, 100, 1, 21);
    stadtfeld(120, 100, 1, 21);                // beyond the catchment windows
    f(99, 101).setze(feld_bits::stadtnum, 2);  // a house of another town
    f(99, 101).setze_belegung(21);
    LADEN& a = laden(21, 101, 101);
    LADEN& b = laden(21, 97, 97);
    LADEN& c = laden(22, 98, 101);
    s.sammle_laeden(21);
    EXPECT_EQ(a.berechne_nachfrage(), 40);
    EXPECT_EQ(b.berechne_nachfrage(), 40);
    s.sammle_laeden(22);
    EXPECT_EQ(c.berechne_nachfrage(), 80);
    EXPECT_EQ(c.hole_bedarf_monat(11, 17), 80 / d().produkte[17].kunden_je_einheit);
    // A toy shop the player places beside them counts each house shared with
    // one more shop of its kind: 80 / 3 from the shared house.
    s.sammle_laeden(21);
    d().letzte_stadtnummer = 1;
    SPIELWARENLADEN neu(101, 98);
    EXPECT_EQ(neu.kundenstock, 26);
    EXPECT_EQ(neu.hole_bedarf_monat(11, 8), 0) << "26 customers, 50 a unit";
    d().letzte_stadtnummer = -1;
    SPIELWARENLADEN gelesen(101, 98);
    EXPECT_EQ(gelesen.kundenstock, 0) << "a shop read from a file counts nobody";
    // A shop on no town's ground has no customers and asks no town.
    LADEN& ohne = laden(21, 60, 60, 0);
    ohne.kundenstock = 500;
    EXPECT_EQ(ohne.berechne_nachfrage(), 0);
    EXPECT_EQ(ohne.hole_bedarf_monat(11, 8), 0);
}

}  // namespace
