// A small world for the town tests: the landscape fixture on flat meadow,
// with helpers for town streets and for saving and reading the town block
// through a scratch file.
#pragma once
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/test_datei.h"
#include "landscape/landschaft_fixture.h"
#include "platform/zufall.h"
#include "tracks/wege_netz.h"

#include <vector>

class StadtFixture : public LandschaftFixture {
protected:
    void SetUp() override {
        LandschaftFixture::SetUp();
        leere_welt();
        // Meadow (ground variant 2) everywhere, flat.
        for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 2);
        spiel_srand(4711);
    }

public:
    STADT_VERWALTUNG& v() { return *stadt_verwaltung; }

    // A town street of town n with the given way piece (wegteil).
    void strasse(int32_t x, int32_t y, int32_t n, int32_t wegteil) {
        weg(x, y, WEGTYP_STADTSTRASSE, wegteil);
        f(x, y).setze(feld_bits::stadtnum, static_cast<uint32_t>(n));
    }

    // Counts over a town's square: cells of the town, town streets, houses.
    struct ZAEHLUNG {
        int32_t felder = 0, strassen = 0, haeuser = 0, einwohner = 0, ausserhalb = 0;
    };
    ZAEHLUNG zaehle(const STADT& s) {
        ZAEHLUNG z;
        for (int32_t x = 0; x < KARTE_GROESSE; ++x) {
            for (int32_t y = 0; y < KARTE_GROESSE; ++y) {
                if (lies_feld(d().karte, x, y, feld_bits::stadtnum) != s.nummer) continue;
                ++z.felder;
                const bool drin = x >= s.ursprung_x && x < s.ursprung_x + STADT_SEITE && y >= s.ursprung_y &&
                                  y < s.ursprung_y + STADT_SEITE;
                if (!drin) ++z.ausserhalb;
                if (f(x, y).lies(feld_bits::wegtyp) == WEGTYP_STADTSTRASSE) ++z.strassen;
                const int32_t k = STADT::hausklasse(STADT::hausart(x, y));
                if (k >= 0) {
                    ++z.haeuser;
                    z.einwohner += d().klassen_einw[k];
                }
            }
        }
        return z;
    }

    std::vector<uint8_t> speichere_block() {
        TEST_DATEI datei("stadtblock");
        HFILE h = datei.oeffne(OF_CREATE | OF_WRITE);
        DATEI_SCHREIBER s(h);
        EXPECT_TRUE(v().speichere(s));
        _lclose(h);
        return datei.lies_bytes();
    }
    // Checks and then reads the bytes as the level readers do; with `vorab`
    // the check keeps the towns it read there, and the reader takes them.
    bool lade_block(const std::vector<uint8_t>& bytes, bool* geprueft = nullptr, STAEDTE_VORAB* vorab = nullptr) {
        TEST_DATEI datei("stadtblock_lesen");
        datei.schreibe_bytes(bytes);
        HFILE h = datei.oeffne(OF_READ);
        DATEI_LESER pruefer(h);
        const bool gut = STADT_VERWALTUNG::pruefe_block(pruefer, nullptr, vorab);
        if (geprueft != nullptr) *geprueft = gut;
        _lclose(h);
        if (!gut) return false;
        h = datei.oeffne(OF_READ);
        DATEI_LESER leser(h);
        const bool ok = v().lade(leser, vorab);
        _lclose(h);
        return ok;
    }
};
