// The picture and the paint of the purchase screens.
#include "screens/fs_kauf_bildschirm.h"

#include "platform/gdi.h"

namespace {
// The picture's place and size in the 640 x 480 area.
constexpr int32_t BILD_X = 40, BILD_Y = 75, BILD_B = 320, BILD_H = 240;
}  // namespace

FS_KAUF_BILDSCHIRM::~FS_KAUF_BILDSCHIRM() { bild.gib_frei(); }

void FS_KAUF_BILDSCHIRM::zeige_bild_aus(const std::string& pfad) {
    bild.lade_neu(pfad);
    if (bild.geladen()) zeige_ausschnitt(BILD_X, BILD_Y, BILD_B, BILD_H, bild.dc, 0, 0);
}

void FS_KAUF_BILDSCHIRM::zeige_wahl() {
    zeige_bild();
    zeige_info();
    zeichne_listen();
}

void FS_KAUF_BILDSCHIRM::OnPaint() {
    CPaintDC dc(this);
    zeichne_muster(dc);
    zeige_hintergrund(dc);
    if (bild.geladen()) zeige_ausschnitt(BILD_X, BILD_Y, BILD_B, BILD_H, bild.dc, 0, 0, dc);
    zeichne_listen();
}
