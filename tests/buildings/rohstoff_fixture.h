// Buildings set into the table and onto the map by hand for the terminal and
// raw-material tests, and a stock double that stands for a factory or a
// warehouse: one slot, an answer to the intake question, and the calls it got.
#pragma once
#include "app/statistik.h"
#include "buildings/chemiewerk.h"
#include "buildings/lagerplatz.h"
#include "buildings/lkw_terminal.h"
#include "buildings/mine.h"
#include "buildings/saegewerk.h"
#include "buildings/stadt_fixture.h"
#include "buildings/stahlwerk.h"

class LAGER_ATTRAPPE : public GEBAEUDE {
public:
    LAGER_ATTRAPPE(int32_t produkt, int32_t zaehler, int32_t nenner, int32_t annahme = 0)
        : lager{produkt, zaehler, nenner}, annahme(annahme) {}
    int32_t pruefe_annahme(int32_t p) override { return p == lager.produkt || lager.produkt == -1 ? annahme : 0; }
    int32_t hole_bestand(int32_t p, int32_t& z, int32_t& n) override {
        if (p != lager.produkt) return 0;
        z = lager.zaehler;
        n = lager.nenner;
        return lager.ganze();
    }
    int32_t entnimm_ware(int32_t p, int32_t a, int32_t d, int32_t) override {
        ++entnahmen;
        if (verweigert || p != lager.produkt) return 0;
        lager.entnimm(a, d);
        return a;
    }
    int32_t lagere_ware_ein(int32_t p, int32_t a, int32_t d) override {
        lager.produkt = p;
        lager.lagere_ein(a, d);
        return a;
    }
    void aktualisiere() override { ++laeufe; }

    LAGERPLATZ lager;
    int32_t annahme;
    bool verweigert = false;  // reports stock and refuses to give it
    int32_t entnahmen = 0, laeufe = 0;
};

class RohstoffFixture : public StadtFixture {
protected:
    void SetUp() override {
        StadtFixture::SetUp();
        d().jahr = 1960;
        d().kasse[0] = 1000000;
        d().kasse[1] = 1000000;
    }

public:
    // Puts the building into the next free entry with its type and owner and
    // writes its footprint w x h from its anchor onto the map.
    template <class T>
    T& stelle(T* g, int32_t typ, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t firma) {
        int32_t index = 1;
        while (gebaeude_tabelle->eintraege[index] != nullptr) ++index;
        g->x = x;
        g->y = y;
        g->typ = typ;
        g->firma = firma;
        gebaeude_tabelle->eintraege[index].reset(g);
        for (int32_t i = 0; i < w; ++i) {
            for (int32_t j = 0; j < h; ++j) {
                f(x + i, y + j).setze(feld_bits::gebaeude, 1);
                f(x + i, y + j).setze_belegung(static_cast<uint16_t>((typ << 10) | index));
            }
        }
        return *g;
    }
    LKW_TERMINAL& terminal(int32_t x, int32_t y, int32_t typ = 0, uint8_t firma = 0) {
        return stelle(new LKW_TERMINAL(x, y), typ, x, y, 1, 1, firma);
    }
    MINE& mine(int32_t x, int32_t y, int32_t produkt = 5) {
        return stelle(new MINE(x, y, produkt), GEBAEUDETYP_MINE, x, y, 2, 2, FIRMA_NEUTRAL);
    }
    LAGER_ATTRAPPE& fabrik(int32_t x, int32_t y, LAGER_ATTRAPPE* g, uint8_t firma = 0) {
        return stelle(g, GEBAEUDETYP_HOLZINDUSTRIE, x, y, 4, 4, firma);
    }
    LAGER_ATTRAPPE& lagerhalle(int32_t x, int32_t y, LAGER_ATTRAPPE* g) {
        return stelle(g, GEBAEUDETYP_LAGERHALLE, x, y, 4, 4, 0);
    }
};
