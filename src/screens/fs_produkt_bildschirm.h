// The frame the product screens of one building share (production, sales,
// sales statistics): the building, the product shown with its picker, the
// cancel button and the composed picture, and Escape on an open picker.
#pragma once
#include "screens/fs_bildschirm.h"

#include <cstdint>

class GEBAEUDE;
class PRODUKT_AUSWAHL;

// A full screen about one building and one of its products.
class FS_PRODUKT_BILDSCHIRM : public FS_BILDSCHIRM {
public:
    FS_PRODUKT_BILDSCHIRM() = default;
    ~FS_PRODUKT_BILDSCHIRM() override;

    int32_t gebaeude_index = 0;
    int32_t produkt = 0;
    PRODUKT_AUSWAHL* produkt_auswahl = nullptr;
    BUTTONS* abbruch_knopf = nullptr;
    PUFFER_BILD bildschirm;

protected:
    // The building the index names; none when it names none.
    GEBAEUDE* gebaeude() const;
    // Escape closes an open picker without a pick, so the mouse is never held.
    void OnKeyDown(UINT taste, UINT wiederholung, UINT flags) override;
};
