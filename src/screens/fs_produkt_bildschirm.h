// The frame the product screens of one building share (production, sales,
// sales statistics): the building, the product shown with its picker opened
// from the product row, the composed picture, and Escape on an open picker.
#pragma once
#include "screens/fs_bildschirm.h"

#include <cstdint>
#include <memory>

class GEBAEUDE;
class PRODUKT_AUSWAHL;

// A full screen about one building and one of its products.
class FS_PRODUKT_BILDSCHIRM : public FS_BILDSCHIRM {
public:
    // Out of line: the picker it owns is complete only there.
    FS_PRODUKT_BILDSCHIRM();
    ~FS_PRODUKT_BILDSCHIRM() override;

    // The picker's groups and products for the screen.
    virtual void fuelle_produkt_auswahl() = 0;
    // The picker answered.
    virtual LRESULT on_produkt_gewaehlt(WPARAM w, LPARAM l) = 0;

    int32_t gebaeude_index = 0;
    int32_t produkt = 0;
    std::unique_ptr<PRODUKT_AUSWAHL> produkt_auswahl;
    PUFFER_BILD bildschirm;

protected:
    // The building the index names; none when it names none.
    GEBAEUDE* gebaeude() const;
    // Takes the index; the building it names when `passt` accepts its kind,
    // with its type as the map has it (the stored one when the map names
    // another kind). None for any other building: its screen would index
    // past the kind's tables.
    GEBAEUDE* waehle_gebaeude(int32_t index, bool (*passt)(int32_t), int32_t& typ);
    // The building is the player's: only then does the screen change it.
    bool gehoert_spieler() const;
    // The product row in the 640 x 480 area: a click there shows the picker
    // when bereite_auswahl_vor agrees.
    virtual RECT produkt_zeile() const = 0;
    virtual bool bereite_auswahl_vor() { return true; }
    // Makes the hidden picker with its picture "scp_N" and fills it.
    void mache_produkt_auswahl(int32_t bildnummer);
    // The composed picture to the window; the buttons draw themselves again over it.
    void zeige_bildschirm();
    // Escape closes an open picker without a pick, so the mouse is never held.
    void OnKeyDown(UINT taste, UINT wiederholung, UINT flags) override;
    void OnLButtonDown(UINT flags, POINT p) override;
    LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM l) override;
};
