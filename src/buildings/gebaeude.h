// The base of every building object: anchor, type and owner, and the one
// interface of 39 operations that every kind of building answers. Every
// operation has a harmless default, so any caller may ask any building
// anything; a kind overrides only what concerns it.
#pragma once
#include "platform/nicht_kopierbar.h"
#include "platform/vorrat.h"
#include "app/gebaeude_typ.h"

#include <cstdint>

class DATEI_LESER;
class DATEI_SCHREIBER;

// Owners besides the companies 0..3.
constexpr uint8_t FIRMA_NEUTRAL = 255;   // raw-material sites serve everybody
constexpr uint8_t FIRMA_FREIZEIT = 254;  // a leisure building when it is built

// A building that goes leaves its memory to the next of its kind: a load
// replaces every building.
class GEBAEUDE : NICHT_KOPIERBAR, public AUS_DEM_VORRAT {
public:
    // A kind with a class of its own names its type; the leisure buildings
    // and the terminals leave it at -1.
    GEBAEUDE(int32_t x = 0, int32_t y = 0, int32_t eigener_typ = -1) : x(x), y(y), eigener_typ(eigener_typ) {}
    virtual ~GEBAEUDE();

    // The class's own record in the level file, after the header the table
    // writes. A leisure building has none. false: a read or write failed, or
    // the record read is damaged.
    virtual bool lade(DATEI_LESER& datei);
    virtual bool speichere(DATEI_SCHREIBER& datei);
    // Reads and checks one record of this class without building anything.
    static bool pruefe_satz(DATEI_LESER& datei);

    virtual int32_t suche_lagerplatz(int32_t produkt);
    virtual int32_t suche_freien_lagerplatz();
    virtual void ohne_funktion();
    // The periodic work of the kind (raw sites monthly, factories on delivery, shops monthly).
    virtual void aktualisiere();
    virtual int32_t berechne_nachfrage();
    // Takes menge / teiler units of the product for company firma; the amount taken.
    virtual int32_t entnimm_ware(int32_t produkt, int32_t menge, int32_t teiler, int32_t firma);
    virtual int32_t lagere_ware_ein(int32_t produkt, int32_t menge, int32_t teiler);
    // > 0 when the building takes the product in.
    virtual int32_t pruefe_annahme(int32_t produkt);
    // A vehicle's bay or platform at cell (x, y) of a terminal.
    virtual int32_t hole_belegung(uint8_t x, uint8_t y);
    virtual void belege(uint8_t x, uint8_t y);
    virtual void gib_frei(uint8_t x, uint8_t y);
    // Adds (+1) or takes back (-1) the building's influence on the zone grid
    // of town slot `stadt`, by the building's own type or, for a leisure
    // building, by the type the map gives.
    virtual void beeinflusse_stadt(int32_t stadt, int32_t gewicht);
    virtual void berechne_einzugsbereich();
    virtual int32_t hole_spuranzahl();
    virtual void baue_bahnsteig();
    virtual const char* hole_name() const;
    virtual void setze_name(const char* name);
    virtual void setze_produkt(int32_t produkt);
    virtual int32_t hole_produkt() const;
    // Whole units of the product; writes the fraction only when the building
    // holds a slot for it (callers preset 0 and 1).
    virtual int32_t hole_bestand(int32_t produkt, int32_t& zaehler, int32_t& nenner);
    virtual int32_t hole_verkauft(int32_t produkt);
    virtual int32_t hole_produktgewinn(int32_t produkt);
    virtual int32_t hole_gesamt();
    virtual int32_t hole_monatsgewinn();
    virtual int32_t hole_geliefert_monat(int32_t monat, int32_t produkt);
    virtual int32_t hole_gewinn_monat(int32_t monat, int32_t produkt);
    virtual int32_t hole_kapazitaet(int32_t index);
    virtual void berechne_kapazitaet();
    virtual int32_t hole_preis(int32_t produkt);
    virtual void setze_preis(int32_t produkt, int32_t stufe);
    virtual int32_t hole_werbung();
    virtual void setze_werbung(int32_t stufe);
    virtual int32_t hole_merker();
    virtual void setze_merker(int32_t wert);
    virtual int32_t hole_bedarf_monat(int32_t monat, int32_t produkt);
    virtual int32_t hole_geliefert(int32_t welche, int32_t produkt);

    int32_t x;  // anchor cell
    int32_t y;
    int32_t markiert = 0;  // scan mark of the catchment and town scans
    int32_t typ = 0;       // set by the table after construction and after loading
    uint8_t firma = FIRMA_NEUTRAL;
    int32_t eigener_typ;  // -1: none of its own (see the constructor)

protected:
    // The rings of town influence around a footprint of breite x tiefe from
    // the anchor: ring 1 gets wert_1, ring 2 wert_2, each cell once, through
    // the town's own bounds check.
    void wirke_ringe(int32_t stadt, int32_t breite, int32_t tiefe, int32_t wert_1, int32_t wert_2) const;
    // 1 when the anchor cell belongs to town slot `stadt` (town number stadt + 1).
    bool steht_in_stadt(int32_t stadt) const;
    // The influence of building type t, by the kinds' table.
    void wirke_nach_typ(int32_t stadt, int32_t gewicht, int32_t t) const;
};
