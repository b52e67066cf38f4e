// The control panel: the money text rule, the button grid's hit test with
// its blocked buttons, the sub-menu strips, the legend switches, and the
// demolition read-out's cost rules.
#include "app/stamm_daten.h"
#include "landscape/bau_regeln.h"
#include "levels/level_fixture.h"
#include "panel/bilanz_fenster.h"
#include "panel/panel_befehle.h"
#include "screens/fs_spielende.h"
#include "screens/kauf_regeln.h"

#include "gemeinsam/firmenfarben_pruefung.h"

#include <array>
#include <climits>
#include <functional>
#include <string>

// The amount goes in as 64-bit and comes out with its minus sign first, a dot before each group of
// three digits and an ending chosen by the GELD_ART. KASSE, KOSTEN, LADENPREIS and BETRAG end in
// ",-", FAHRTKOSTEN in ".-", and ANZAHL and ZAHL have no ending. So -1250 gives "-1.250,-" as
// KASSE, while 1500 gives "1.500.-" as FAHRTKOSTEN.
TEST(GeldText, JedeVarianteDerRegel) {
    struct Fall {
        int64_t betrag;
        GELD_ART art;
        const char* text;
    };
    const Fall faelle[] = {
        {0, GELD_ART::KASSE, "0,-"},
        {7, GELD_ART::KASSE, "7,-"},
        {999, GELD_ART::KASSE, "999,-"},
        {1000, GELD_ART::KASSE, "1.000,-"},
        {-1, GELD_ART::KASSE, "-1,-"},
        {-1250, GELD_ART::KASSE, "-1.250,-"},
        {-50000, GELD_ART::KASSE, "-50.000,-"},
        {1234567, GELD_ART::KASSE, "1.234.567,-"},
        {1000000001, GELD_ART::KASSE, "1.000.000.001,-"},
        // Beyond 32 bits.
        {5000000000LL, GELD_ART::KASSE, "5.000.000.000,-"},
        {1000000000000LL, GELD_ART::KASSE, "1.000.000.000.000,-"},
        {-4294967296LL, GELD_ART::KASSE, "-4.294.967.296,-"},
        {INT64_MAX, GELD_ART::KASSE, "9.223.372.036.854.775.807,-"},
        {INT64_MIN, GELD_ART::KASSE, "-9.223.372.036.854.775.808,-"},
        // Costs, a shop's price and counts: every thousand marked too.
        {1200005, GELD_ART::KOSTEN, "1.200.005,-"},
        {3000, GELD_ART::KOSTEN, "3.000,-"},
        {2000000000, GELD_ART::KOSTEN, "2.000.000.000,-"},
        {1000, GELD_ART::KOSTEN, "1.000,-"},
        {250000, GELD_ART::LADENPREIS, "250.000,-"},
        {1500000, GELD_ART::LADENPREIS, "1.500.000,-"},
        {999, GELD_ART::LADENPREIS, "999,-"},
        // Counts: no currency.
        {0, GELD_ART::ANZAHL, "0"},
        {1234, GELD_ART::ANZAHL, "1.234"},
        {1000005, GELD_ART::ANZAHL, "1.000.005"},
        // The info pages: amounts and counts of up to four groups, running costs.
        {12500, GELD_ART::BETRAG, "12.500,-"},
        {2147483647, GELD_ART::BETRAG, "2.147.483.647,-"},
        {-9000, GELD_ART::BETRAG, "-9.000,-"},
        {1234567, GELD_ART::ZAHL, "1.234.567"},
        {999, GELD_ART::FAHRTKOSTEN, "999.-"},
        {1500, GELD_ART::FAHRTKOSTEN, "1.500.-"},
        {0, GELD_ART::FAHRTKOSTEN, "0.-"},
        {-20, GELD_ART::FAHRTKOSTEN, "-20.-"},
    };
    for (const Fall& f : faelle) {
        // The longest text in the table is that of INT64_MIN: a sign, 19 digits, six dots and the
        // ending make 28 characters plus the terminator, so 64 bytes never cut a case short.
        char text[64];
        EXPECT_STREQ(formatiere_geld(text, sizeof text, f.betrag, f.art), f.text) << f.betrag;
    }
    // A short buffer is cut, never overrun.
    char kurz[5];
    // Five bytes leave room for four characters and the terminator, so "1.234.567,-" is cut to
    // "1.23". The return value must still be a terminated string, or the comparison would read
    // past the buffer.
    EXPECT_STREQ(formatiere_geld(kurz, sizeof kurz, 1234567, GELD_ART::KASSE), "1.23");
}

// Every read-out of an amount, in the panel, the pop-ups and the screens,
// writes its digits by the one rule and differs only in what stands around
// them: a thousand millions reads 1.000.000.000 everywhere.
TEST(GeldText, JedeAnzeigeSchreibtDieZiffernGleich) {
    struct Fall {
        int64_t betrag;
        const char* ziffern;
    };
    // Bare digits with sign and dots; whatever a read-out puts around them comes from its own row
    // in the next table.
    const Fall faelle[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.000"},
        {-1, "-1"},
        {1234567, "1.234.567"},
        {1000000000, "1.000.000.000"},
        {INT32_MAX, "2.147.483.647"},
        {INT32_MIN, "-2.147.483.648"},
        {1000000000000LL, "1.000.000.000.000"},
        {INT64_MAX, "9.223.372.036.854.775.807"},
        {INT64_MIN, "-9.223.372.036.854.775.808"},
    };
    // The expected text is built as vorn + digits + hinten. The two flags keep out amounts a
    // read-out is not tested with: nur_32_bit for those whose price is passed on as int32_t,
    // nur_positiv for those checked without negative amounts.
    struct Anzeige {
        const char* name;
        std::function<std::string(int64_t)> text;
        std::string vorn, hinten;
        bool nur_32_bit, nur_positiv;
    };
    const auto panel = [](GELD_ART art) {
        // art is captured by value because the inner lambda outlives the call that made it. The
        // result is copied into a std::string before the local buffer t goes out of scope.
        return [art](int64_t b) {
            char t[GELD_TEXT_PLATZ];
            return std::string(formatiere_geld(t, sizeof t, b, art));
        };
    };
    const auto bildschirm = [](GELD_ENDE ende) {
        return [ende](int64_t b) {
            char t[GELD_TEXT_PLATZ];
            return std::string(geld_text(t, sizeof t, b, ende));
        };
    };
    const Anzeige anzeigen[] = {
        {"cash", panel(GELD_ART::KASSE), "", ",-", false, false},
        {"costs", panel(GELD_ART::KOSTEN), "", ",-", false, false},
        {"shop price", panel(GELD_ART::LADENPREIS), "", ",-", false, false},
        {"count", panel(GELD_ART::ANZAHL), "", "", false, false},
        {"info amount", panel(GELD_ART::BETRAG), "", ",-", false, false},
        {"info count", panel(GELD_ART::ZAHL), "", "", false, false},
        {"running cost", panel(GELD_ART::FAHRTKOSTEN), "", ".-", false, false},
        {"screen money", bildschirm(GELD_ENDE::KOMMA_STRICH), "", ",-", false, false},
        {"screen count", bildschirm(GELD_ENDE::KEINE), "", "", false, false},
        {"balance", [](int64_t b) { return BILANZ_FENSTER::betrag_text(b); }, "", "", false, false},
        {"company value",
         [](int64_t b) {
             char t[GELD_TEXT_PLATZ];
             return std::string(FS_SPIELENDE::wert_text(b, t, sizeof t));
         },
         "", "", false, false},
        {"building price",
         [](int64_t b) {
             // The cast cannot change a value here, since this row has nur_32_bit set and the loop
             // skips larger amounts before calling.
             char t[64];
             return std::string(kaufpreis_text(t, sizeof t, static_cast<int32_t>(b)));
         },
         "Kaufpreis : ", ".-", true, true},
        {"vehicle price",
         [](int64_t b) {
             char t[64];
             return std::string(fahrzeugpreis_text(t, sizeof t, static_cast<int32_t>(b)));
         },
         "Preis: ", ".-", true, false},
    };
    for (const Anzeige& a : anzeigen) {
        for (const Fall& f : faelle) {
            // The limits themselves stay in: INT32_MIN and INT32_MAX are tested, while
            // 1000000000000 and the two 64-bit extremes are skipped. The vehicle price also gets
            // the negative amounts, for example "Preis: -1.-", but the building price does not.
            if (a.nur_32_bit && (f.betrag < INT32_MIN || f.betrag > INT32_MAX)) continue;
            if (a.nur_positiv && f.betrag < 0) continue;
            EXPECT_EQ(a.text(f.betrag), a.vorn + f.ziffern + a.hinten) << a.name << " " << f.betrag;
        }
    }
}

class Panel : public LevelFixture {
protected:
    // A click at panel point (x, y); the command it sent, 0 for none.
    UINT klick(int32_t x, int32_t y) {
        // Cleared first, so that a click that sends nothing reads as 0 and not as the command of
        // an earlier click. Everything else a click changes, such as the active button or an open
        // pop-up, carries over to the next call.
        panel().letzter_befehl = 0;
        panel().klick(x, y);
        return panel().letzter_befehl;
    }
};

TEST_F(Panel, SpielBeginntMitDemZeigerOhneUntermenue) {
    EXPECT_EQ(panel().aktiver_knopf, KNOPF_ZEIGER);
    EXPECT_EQ(panel().eintrag_anzahl, 0);
    EXPECT_STREQ(panel().beschriftungen[KNOPF_WEGE][6], "Neuer Bahnsteig");
    // A hex escape takes in every hex digit that follows it. It ends here only because "u" is not
    // one, as "r" ends the one in the month name; before a letter from a to f the literal would
    // have to be split.
    EXPECT_STREQ(panel().beschriftungen[KNOPF_ANZEIGE][1], "B\x1Dume");
    EXPECT_STREQ(panel().monatsnamen[2], "M\x1Drz");
    for (uint8_t l : panel().legende) EXPECT_EQ(l, 1);
    // The pressed pointer button is drawn over the picture.
    const RECT& r = panel().knopf_rechtecke[KNOPF_ZEIGER];
    // The button picture starts at panel row 39, so a surface row less 39 is the row in
    // knopf_bild. The surface's own stride must be used for one side and the picture's for the
    // other.
    EXPECT_EQ(panel().flaeche.pixel[(r.top + 16) * panel().flaeche.breite + r.left + 1],
              panel().knopf_bild.pixel[(r.top - 39 + 16) * panel().knopf_bild.breite + r.left + 1]);
}

TEST_F(Panel, TrefferpruefungDerKnoepfe) {
    struct Fall {
        const char* was;
        int32_t zoom;
        int32_t pausiert;
        int32_t x, y;
        UINT befehl;  // 0: nothing is sent
    };
    // The expected commands fit a grid of 32 by 32 pixels with five buttons to a row, starting at
    // row 39: 40214 + 5 * ((y - 39) / 32) + x / 32. For Info at (130, 80) that is 40214 + 5 * 1 +
    // 4 = 40223. The points at 32, 39 and 159, 70 lie on the edges of their cells, and row 135 is
    // the first one below the grid.
    const Fall faelle[] = {
        {"Spielknopf", 1, 0, 5, 45, 40214},
        {"Dateiknopf am Rand", 1, 0, 32, 39, 40215},
        {"Produkthilfe unten rechts", 1, 0, 159, 70, 40218},
        {"Info", 1, 0, 130, 80, 40223},
        {"Zoom", 1, 0, 10, 110, 40224},
        {"Gebaeude", 1, 0, 40, 110, 40225},
        {"Wege", 1, 0, 70, 110, 40226},
        {"Abriss", 1, 0, 100, 110, 40227},
        {"neben allen Knoepfen", 1, 0, 80, 20, 0},
        {"unter den Knoepfen", 1, 0, 80, 135, 0},
        {"Info in der Uebersicht", 16, 0, 130, 80, 0},
        {"Gebaeude in der Uebersicht", 16, 0, 40, 110, 0},
        {"Zoom in der Uebersicht", 16, 0, 10, 110, 40224},
        {"Wege bei Pause", 1, 1, 70, 110, 0},
        {"Abriss bei Pause", 1, 1, 100, 110, 0},
        {"Bilanz bei Pause", 1, 1, 70, 80, 40221},
        {"Info bei Pause", 1, 1, 130, 80, 40223},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // The balance button opens its pop-up, which would block the next clicks.
        panel().schliesse_alle_fenster();
        // An open full screen blocks the buttons as well, so it is cleared along with the pop-ups
        // before each case.
        spiel_daten->vollbild_offen = 0;
        // A button that is already active may send nothing on a second click, and several cases
        // share a button. Going back to the pointer makes each case a first click.
        panel().aktiver_knopf = panel().vorheriger_knopf = KNOPF_ZEIGER;
        spiel_feld->zoom = f.zoom;
        spiel_daten->pausiert = f.pausiert;
        EXPECT_EQ(klick(f.x, f.y), f.befehl);
        if (f.befehl != 0) {
            // The active button is the command's offset from KNOPF_BEFEHL_BASIS, so the button
            // numbers and the command numbers must keep the same order.
            EXPECT_EQ(panel().aktiver_knopf, static_cast<int32_t>(f.befehl - KNOPF_BEFEHL_BASIS));
        }
    }
}

TEST_F(Panel, ZweiterKlickSendetNurBeimGebaeudeknopfOhneTyp) {
    EXPECT_EQ(klick(70, 80), 40221u);
    EXPECT_EQ(klick(70, 80), 0u);
    // The balance click has to be undone first, or its pop-up would also swallow the clicks on the
    // building button below.
    panel().schliesse_alle_fenster();
    spiel_daten->vollbild_offen = 0;
    // With -1 no building type is chosen, and the already active button sends its command again.
    // Once a type is set, here 3, the same click sends nothing.
    spiel_daten->gebaeude_auswahl = -1;
    EXPECT_EQ(klick(40, 110), 40225u);
    EXPECT_EQ(klick(40, 110), 40225u);
    spiel_daten->gebaeude_auswahl = 3;
    EXPECT_EQ(klick(40, 110), 0u);
}

TEST_F(Panel, VollbildSperrtKnoepfeUndStreifen) {
    panel().eintrag_anzahl = 2;
    // The strip gets a real command, so the 0 expected from the second click comes from the block
    // and not from an empty entry.
    panel().eintrag_befehl[0] = 40239;
    spiel_daten->vollbild_offen = 1;
    EXPECT_EQ(klick(5, 45), 0u);
    EXPECT_EQ(klick(80, 150), 0u);
    EXPECT_EQ(panel().aktiver_knopf, KNOPF_ZEIGER);
}

TEST_F(Panel, StreifenSendenIhrenBefehlUndWechselnDieMarke) {
    panel().aktiver_knopf = panel().vorheriger_knopf = KNOPF_ANZEIGE;
    panel().eintrag_anzahl = 2;
    panel().eintrag_text[0] = 0;
    panel().eintrag_text[1] = 1;
    panel().eintrag_befehl[0] = 40245;
    panel().eintrag_befehl[1] = 40246;
    panel().zeichne_untermenue();
    EXPECT_EQ(klick(80, 142), 40245u);
    // Each click on a strip flips its mark, so the first click gives 1 and the next one on the
    // same strip gives 0. Unlike most buttons, a strip sends its command every time.
    EXPECT_EQ(panel().eintrag_markiert[0], 1);
    EXPECT_EQ(klick(0, 165), 40246u);
    EXPECT_EQ(klick(80, 142), 40245u);
    EXPECT_EQ(panel().eintrag_markiert[0], 0);
    // Below the last strip shown nothing is sent.
    EXPECT_EQ(klick(80, 182), 0u);
    // Only two entries are set, so a point further down must not reach an unused entry either.
    EXPECT_EQ(klick(80, 281), 0u);
    panel().schliesse_untermenue();
    EXPECT_EQ(panel().eintrag_anzahl, 0);
    // Closing clears the commands as well as the count, so no old command is left behind in an
    // entry.
    EXPECT_EQ(panel().eintrag_befehl[1], 0);
}

TEST_F(Panel, LegendeInDerUebersicht) {
    spiel_feld->werkzeug = WERKZEUG_ZOOM;
    spiel_feld->zoom = 16;
    struct Fall {
        int32_t y;
        int32_t eintrag;  // -1: no entry changes
    };
    // Entries are ten rows high from row 270, so the index is (y - 270) / 10: row 279 still gives
    // 0, row 280 gives 1 and row 469 gives 19. Rows 269 and 470 lie just outside the 20 entries.
    const Fall faelle[] = {{270, 0}, {279, 0}, {280, 1}, {469, 19}, {470, -1}, {269, -1}};
    for (const Fall& f : faelle) {
        uint8_t vorher[20];
        // The switches are copied anew for every case because the clicks add up: row 270 flips
        // entry 0 and row 279 flips it back.
        std::memcpy(vorher, panel().legende, 20);
        klick(80, f.y);
        for (int32_t k = 0; k < 20; ++k)
            EXPECT_EQ(panel().legende[k], k == f.eintrag ? 1 - vorher[k] : vorher[k]) << f.y << " " << k;
    }
    // Not in the overview: the legend takes no clicks.
    spiel_feld->zoom = 4;
    const uint8_t vorher = panel().legende[5];
    // Row 320 would be entry 5 in the overview, (320 - 270) / 10, so it is that entry which must
    // stay as it was.
    klick(80, 320);
    EXPECT_EQ(panel().legende[5], vorher);
}

// In the overview the legend's first four squares show the player and the
// rivals in their company colours, whichever variant each has.
TEST_F(Panel, LegendeZeigtDieFirmenfarben) {
    SPIEL_DATEN& d = *spiel_daten;
    for (int32_t k = 0; k < 3; ++k)
        if (d.gegner[k] == nullptr) d.gegner[k] = std::make_unique<GEGNER>(k, k);
    spiel_feld->werkzeug = WERKZEUG_ZOOM;
    spiel_feld->zoom = 16;
    for (int32_t versatz = 0; versatz < 4; ++versatz) {
        // The mask keeps the variants within 0 to 3. A shift of 1 gives 1, 2, 3, 0, so over the
        // four rounds each company has each variant once and no two companies ever share one.
        for (int32_t k = 0; k < 4; ++k) d.firmenfarbe[k] = static_cast<uint8_t>((k + versatz) & 3);
        panel().zeichne_legende();
        for (int32_t k = 0; k < 4; ++k) {
            // The sample is taken four rows below the top of entry k and at column 20, inside the
            // colour square; for k = 2 that is row 294. The pixel is a palette index and becomes a
            // colour only through kacheln.farben.
            const uint8_t p = panel().flaeche.pixel[(270 + 10 * k + 4) * panel().flaeche.breite + 16 + 4];
            const RGBQUAD& f = d.kacheln.farben[p];
            const uint8_t variante = d.firmenfarbe[k];
            EXPECT_EQ(naechste_firmenfarbe(f), variante) << "company " << k << " variant " << int(variante);
            // Green's entry is the darker green the panel also writes text in.
            if (variante != 1) {
                // Variant 1 skips only this stricter comparison; the nearest-colour check above
                // still covers it.
                EXPECT_TRUE(ist_firmenfarbe(f, variante)) << "company " << k << " variant " << int(variante);
            }
        }
    }
}

TEST_F(Panel, AbrisskostenNachWasAufDemFeldSteht) {
    flache_welt();
    SPIEL_DATEN& d = *spiel_daten;
    // The cost of a house is a thousand times its class's value here: 9 gives 9000 for class 0 and
    // 640 gives 640000 for class 5. The last value, 20, gives the 20000 expected for number 54.
    for (int32_t i = 0; i < 7; ++i) d.klassen_einw[i] = std::array<int32_t, 7>{9, 40, 80, 160, 320, 640, 20}[i];
    const auto haus = [&](int32_t x, int32_t y, int32_t id) {
        f(x, y).setze(feld_bits::stadtnum, 1);
        f(x, y).setze_belegung(static_cast<uint16_t>(id));
    };
    // Owner 0 is the player, so a way with another owner, such as 2, counts as foreign.
    const auto weg = [&](int32_t x, int32_t y, uint32_t typ, uint32_t besitzer) {
        f(x, y).setze(feld_bits::wegtyp, typ);
        f(x, y).setze(feld_bits::wegteil, 1);
        f(x, y).setze(feld_bits::spieler, besitzer);
    };
    struct Fall {
        const char* was;
        std::function<void()> setze;
        int32_t kosten;
    };
    // -1 is expected only for the foreign track. An empty tile, the house numbers 55 and 63 and a
    // road with a vehicle on it all give 0, so callers must keep 0 and -1 apart.
    const Fall faelle[] = {
        {"leeres Feld", [] {}, 0},
        {"Haus der Klasse 0", [&] { haus(5, 5, 3); }, 9000},
        {"Haus der Klasse 5", [&] { haus(5, 5, 40); }, 640000},
        {"Baustelle 48", [&] { haus(5, 5, 48); }, 9000},
        {"Haus der Klasse 7 mit Nummer 54", [&] { haus(5, 5, 54); }, 20000},
        {"Haus der Klasse 7 mit Nummer 55", [&] { haus(5, 5, 55); }, 0},
        {"Haus der Klasse 7 mit Nummer 63", [&] { haus(5, 5, 63); }, 0},
        {"eigene Asphaltstrasse", [&] { weg(5, 5, 3, 0); }, 220},
        {"eigene Schiene", [&] { weg(5, 5, 4, 0); }, 290},
        {"fremde Schiene", [&] { weg(5, 5, 4, 2); }, -1},
        {"eigene Strasse mit Fahrzeug",
         [&] {
             weg(5, 5, 2, 0);
             f(5, 5).setze(feld_bits::belegt, 1);
         },
         0},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        // The tile is emptied before each setup runs, or the house of one case would still stand
        // under the road of the next. The setups are stored as functions for this reason: they act
        // only when called here, after the reset.
        f(5, 5) = FELD{};
        f(5, 5).setze(feld_bits::teile_art, 1);
        c.setze();
        EXPECT_EQ(panel().berechne_abrisskosten(5, 5), c.kosten);
    }
}

// From the land tool to demolition in the same sub-menu: the demolition
// read-out leaves nothing of the land tool's mouse hints below it.
TEST_F(Panel, AbrissZeigtKeineHinweiseDesLandwerkzeugs) {
    flache_welt();
    spiel_daten->schrift_1.lade("D:\\korvat\\font_1.rwm", nullptr, 1);
    const int32_t b = panel().flaeche.breite;
    // Any pixel in rows 300 to 337 that differs from vorlage counts as a hint, so the check
    // depends on neither the wording nor the font.
    const auto hinweise_sichtbar = [&] {
        for (int32_t y = 300; y <= 337; ++y)
            for (int32_t x = 0; x < 160; ++x)
                if (panel().flaeche.pixel[y * b + x] != panel().vorlage.pixel[y * b + x]) return true;
        return false;
    };
    panel().SendMessage(WM_COMMAND, BEFEHL_HEBEN_SENKEN, 0);
    panel().zeichne_gelaendekosten();
    // This must hold first: if the land tool drew nothing, the final check would pass without
    // testing anything. ASSERT therefore ends the test here.
    ASSERT_TRUE(hinweise_sichtbar()) << "the land tool shows its hints";
    panel().SendMessage(WM_COMMAND, BEFEHL_ABREISSEN, 0);
    panel().zeichne_abrisskosten();
    EXPECT_FALSE(hinweise_sichtbar());
}

TEST_F(Panel, DatumUndKasseStehenImBild) {
    // The lines are drawn where they belong and only there.
    spiel_daten->schrift_1.lade("D:\\korvat\\font_1.rwm", nullptr, 1);
    // The whole surface is copied before drawing, so that stray pixels anywhere in the panel's 160
    // columns show up, not just those near the two lines.
    std::vector<uint8_t> vorher(panel().flaeche.pixel,
                                panel().flaeche.pixel + panel().flaeche.breite * panel().flaeche.hoehe());
    spiel_daten->kasse[0] = -1250;
    spiel_daten->monat = 2;
    spiel_daten->jahr = 1975;
    panel().zeichne_datum();
    panel().zeichne_kontostand();
    const int32_t b = panel().flaeche.breite;
    int32_t geaendert_oben = 0, geaendert_sonst = 0;
    for (int32_t y = 0; y < panel().flaeche.hoehe(); ++y)
        for (int32_t x = 0; x < 160; ++x)
            if (panel().flaeche.pixel[y * b + x] != vorher[static_cast<size_t>(y * b + x)])
                ++(y >= 2 && y <= 34 ? geaendert_oben : geaendert_sonst);
    // A lower bound is enough to show that text was drawn, without tying the test to exact glyphs.
    // Outside the band not a single pixel may change.
    EXPECT_GT(geaendert_oben, 50);
    EXPECT_EQ(geaendert_sonst, 0);
    // In the editor neither line is drawn.
    spiel_daten->spielmodus = MODUS_EDITOR;
    // The year is changed so that a date drawn by mistake would differ from the 1975 already on
    // the surface; redrawing the same date could go unnoticed.
    spiel_daten->jahr = 1999;
    std::vector<uint8_t> jetzt(panel().flaeche.pixel, panel().flaeche.pixel + b * panel().flaeche.hoehe());
    panel().zeichne_datum();
    EXPECT_TRUE(std::equal(jetzt.begin(), jetzt.end(), panel().flaeche.pixel));
}
