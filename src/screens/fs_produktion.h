// The production screen of one factory: the product it makes (picture and
// name) or none, the factory's own cost and the expected profit per unit,
// the inputs one unit needs, and the factory's stock. The product row opens
// the picker with the products of the factory's industry; OK sets the
// factory's product, cancel leaves it as it was.
#pragma once
#include "screens/fs_produkt_bildschirm.h"

#include <cstdint>
#include <string>

class LISTBOX;

constexpr UINT ID_LAGER_UP = 40110;
constexpr UINT ID_LAGER_DOWN = 40111;

// Rows the stock list shows at once.
constexpr int32_t LAGER_ZEILEN = 6;

class FS_PRODUKTION : public FS_PRODUKT_BILDSCHIRM {
public:
    // Until the factory is read: no product (-1).
    FS_PRODUKTION() { produkt = -1; }
    ~FS_PRODUKTION() override;

    // The building index names the factory; an index that names no factory
    // makes no window.
    void erzeuge(DWORD stil, const RECT& r, CWnd* eltern, int32_t gebaeude_index);
    void fuelle_produkt_auswahl() override;
    void fuelle_kosten_liste();
    void fuelle_lager_liste();
    void zeichne_alles() override;
    LRESULT on_produkt_gewaehlt(WPARAM w, LPARAM l) override;
    void on_lager_up();
    void on_lager_down();
    void on_prod_ok();
    void on_prod_abbruch();

    int32_t bildnummer = 8;
    LISTBOX* kosten_liste = nullptr;
    LISTBOX* lager_liste = nullptr;
    PUFFER_BILD produktbild;

protected:
    int OnCreate(CREATESTRUCT* cs) override;
    RECT produkt_zeile() const override;
    // Only the player's factory opens the picker, over the area drawn anew.
    bool bereite_auswahl_vor() override;

private:
    // "fps_N" of the product, the first picture for no production.
    std::string bildpfad(int32_t p) const;
};
