// The end-of-game screen: picture 66 of the prepared-levels folder with the
// company value, and OK.
#include "screens/fs_spielende.h"

#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "gfx/buttons.h"
#include "screens/kauf_regeln.h"

namespace {

constexpr uint8_t FARBE_WERT = 10;

}  // namespace

// The picture always comes from the current folder, whatever the install mode.
void FS_SPIELENDE::erzeuge(DWORD, const RECT&, CWnd* eltern, int32_t e) {
    ergebnis = e;
    const std::string ordner = pfad_im_modus(PFAD_DATEN, 2) + "\\bewerb";
    lade_bilder(ordner, "66");
    setze_versatz();
    erzeuge_fenster_mit_muster(eltern);
}

int FS_SPIELENDE::OnCreate(CREATESTRUCT* cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    ok_knopf = mache_knopf(ID_LAGER_OK, 488, 431, 108, 40, 0, 0, 0, 40, [this] { on_lager_ok(); });
    return 0;
}

// In 64 bits with its sign: a value beyond the 32-bit range is shown as it is.
char* FS_SPIELENDE::wert_text(char* ziel, size_t groesse) { return wert_text(firmenwert_spieler_64(), ziel, groesse); }

char* FS_SPIELENDE::wert_text(int64_t wert, char* ziel, size_t groesse) {
    return geld_text(ziel, groesse, wert, GELD_ENDE::KEINE);
}

void FS_SPIELENDE::OnPaint() {
    CPaintDC dc(this);
    zeichne_muster(dc);
    if (hintergrund.geladen() && stamm_daten != nullptr) {
        char text[40];
        hintergrund.zeichne_text(wert_text(text, sizeof text), stamm_daten->zeichenbreiten_1, WERT_X, WERT_Y,
                                 spiel_daten->schrift_1, 16, 16, FARBE_WERT);
    }
    zeige_hintergrund(dc);
}

void FS_SPIELENDE::on_lager_ok() { schliesse(WM_SPIELENDE_ZU, 0, 0); }
