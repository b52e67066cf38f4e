// The truck terminal (types 0..3): one road cell where trucks load and
// unload. It holds no goods: it lists the buildings around it and passes
// goods between them and the vehicles, in exact fractions.
#pragma once
#include "buildings/gebaeude.h"

#include <memory>

constexpr int32_t TERMINAL_NAME_LAENGE = 35;  // bytes, with the terminating zero

// One building of a terminal's catchment with the work values of the last
// take-out or hand-on.
struct EINZUGS_EINTRAG {
    int32_t index;      // entry in GEBAEUDE_TABELLE
    int32_t annahme;    // how much it takes in (hand-on)
    int32_t zaehler;    // stock in portions (take-out)
    int32_t nenner;     // the stock's divisor (take-out)
    int32_t ist_lager;  // 1 for a warehouse
};

// A terminal's catchment and the transfers over it; the rail terminal uses
// the same with its own window.
class EINZUGSBEREICH {
public:
    // Room for every cell of a window of `felder` cells, sized once.
    explicit EINZUGSBEREICH(int32_t felder);

    // Lists the buildings of the window x0..x1 x y0..y1 whose owner is
    // `firma` or neutral; terminals and platform cells are never listed.
    void erfasse(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t firma);
    // Takes n whole units of the product for company firma evenly out of the
    // sources, warehouses last; the whole units taken.
    int32_t entnimm(int32_t produkt, int32_t n, int32_t firma);
    // Hands a units on in equal shares to the factories and shops that take
    // the product, else to the warehouses that do; a is always answered.
    int32_t lagere_ein(int32_t produkt, int32_t a);
    // Lets every listed factory produce once.
    void produziere();

    int32_t anzahl() const { return anzahl_; }
    // Entry i from the front: the building found last comes first.
    const EINZUGS_EINTRAG& eintrag(int32_t i) const { return eintraege_[anzahl_ - 1 - i]; }

private:
    EINZUGS_EINTRAG& vorn(int32_t i) { return eintraege_[anzahl_ - 1 - i]; }
    // One rotation over the warehouse entries (lager 1) or the others.
    int32_t rotiere(int32_t produkt, int32_t lager, int32_t anzahl, int64_t ziel, int64_t& genommen, int32_t teiler,
                    int32_t firma);

    // Left unfilled until `erfasse` lists the window (only the listed
    // entries are ever read): a load makes every terminal anew, and zeros
    // there would be written for nothing.
    std::unique_ptr<EINZUGS_EINTRAG[]> eintraege_;
    int32_t platz_ = 0;
    int32_t anzahl_ = 0;
};

// What the truck and the rail terminal share: a name after the nearest town,
// and the catchment that the goods pass through.
class TERMINAL : public GEBAEUDE {
public:
    // Where a new terminal's name comes from: the nearest town, which counts
    // its terminals up; or the record of a file read, which holds the name,
    // so that no town is asked (a load would count up the towns it replaces).
    enum class BENENNUNG : uint8_t { NACH_STADT, AUS_DEM_SATZ };

    void aktualisiere() override { einzugsbereich.produziere(); }
    int32_t entnimm_ware(int32_t produkt, int32_t menge, int32_t teiler, int32_t firma) override;
    int32_t lagere_ware_ein(int32_t produkt, int32_t menge, int32_t teiler) override;
    void beeinflusse_stadt(int32_t, int32_t) override {}
    const char* hole_name() const override { return name; }
    // Copies at most 34 characters, whatever the caller passes.
    void setze_name(const char* text) override;

    char name[TERMINAL_NAME_LAENGE] = {};
    EINZUGSBEREICH einzugsbereich;

protected:
    // Named after the nearest town with its next suffix (or left unnamed
    // for its record); a catchment of `felder` cells at the most.
    TERMINAL(int32_t x, int32_t y, int32_t felder, BENENNUNG benennung);
    // The record's name field: the name and zeros behind it, never more
    // than 34 characters.
    bool schreibe_name(DATEI_SCHREIBER& datei) const;
    // A terminal read from a file belongs to the company the map gives.
    void uebernimm_firma();
};

class LKW_TERMINAL : public TERMINAL {
public:
    LKW_TERMINAL(int32_t x = 0, int32_t y = 0, BENENNUNG benennung = BENENNUNG::NACH_STADT);

    static constexpr int32_t SATZ_GROESSE = 35;
    static constexpr int32_t REICHWEITE = 5;  // the catchment: x-5..x+5, y-5..y+5
    bool lade(DATEI_LESER& datei) override;
    bool speichere(DATEI_SCHREIBER& datei) override { return schreibe_name(datei); }
    static bool pruefe_satz(DATEI_LESER& datei);

    int32_t hole_belegung(uint8_t x, uint8_t y) override;
    void belege(uint8_t x, uint8_t y) override;
    void gib_frei(uint8_t x, uint8_t y) override;
    void berechne_einzugsbereich() override;
    int32_t hole_spuranzahl() override { return 1; }
};
