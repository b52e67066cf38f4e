// The company statistics: one series of the statistics block drawn as a
// curve per company (the player and every rival still in the game) over
// the last twelve years or months. The series list on the left picks what
// is drawn, the short list below the graph the span; OK or Enter closes.
#pragma once
#include "app/statistik.h"
#include "screens/fs_bildschirm.h"

#include <cstdint>

class LISTBOX;

constexpr UINT WM_STATISTIK_LISTE = WM_USER + 55;

constexpr int32_t STATISTIK_REIHEN = 14;
constexpr int32_t STATISTIK_PUNKTE = 12;  // the closed periods a curve shows

// Where a series puts its zero: at the bottom (counts, income, costs), or
// anywhere between a negative bottom and the top (profits, company value).
enum class STATISTIK_ACHSE { OHNE_VORZEICHEN, MIT_VORZEICHEN };

struct STATISTIK_REIHE {
    const char* text;   // in the font's code
    int32_t industrie;  // building type whose introduction lists the row; -1 always listed
    STATISTIK_HISTORIE STATISTIK::*jahre;
    STATISTIK_HISTORIE STATISTIK::*monate;
    STATISTIK_ACHSE achse;
};
// The fourteen series by code.
extern const STATISTIK_REIHE STATISTIK_REIHEN_TABELLE[STATISTIK_REIHEN];

// The value axis: the top for the largest value (>= 0) and the bottom for
// the smallest (<= 0) of the values shown. Whole steps of the highest power
// of ten from a thousand up, never less than 100 at the top.
int64_t statistik_achse_oben(int64_t groesster);
int64_t statistik_achse_unten(int64_t kleinster);

class FS_STATISTIK : public FS_BILDSCHIRM {
public:
    FS_STATISTIK();
    ~FS_STATISTIK() override;

    // Only the parent is used: the screen opens over the map view.
    void erzeuge(DWORD stil, const RECT& r, CWnd* eltern, int32_t argument = 0);
    void fuelle_reihen_liste();
    void fuelle_zeitraum_liste();
    void on_liste_auswahl();
    void on_statistik_liste();
    // Draws series `reihe` over span `zeitraum` into the graph and the window.
    void zeichne_statistik();
    void zeichne_grafik(const STATISTIK_HISTORIE& werte);
    void zeichne_grafik_mit_vorzeichen(const STATISTIK_HISTORIE& werte);
    void on_prod_ok();

    int32_t reihe = 0;
    int32_t zeitraum = 0;  // 0: twelve years, 1: twelve months
    // The curve points in window coordinates, company-major; (-1, -1) when not drawn.
    POINT kurven[FIRMEN][STATISTIK_PUNKTE];
    char monatsbuchstaben[12][3];
    int8_t reihen_code[STATISTIK_REIHEN];
    LISTBOX* reihen_liste = nullptr;
    LISTBOX* zeitraum_liste = nullptr;
    PUFFER_BILD grafik;
    // The axis and the values of the last drawing, as the curves show them.
    int64_t achse_oben = 100, achse_unten = 0;
    STATISTIK_ACHSE achse_art = STATISTIK_ACHSE::OHNE_VORZEICHEN;
    int64_t werte_gezeigt[FIRMEN][STATISTIK_PUNKTE] = {};

    // The value of label j (0 the top .. 10 the bottom) of the last drawing.
    // A non-negative axis takes j tenths of the top at once; a signed one cuts
    // the tenth of its span to whole units first and then takes it j times,
    // so its labels step evenly and the last may stop short of the bottom.
    int64_t achsen_wert(int32_t j) const {
        if (achse_art == STATISTIK_ACHSE::MIT_VORZEICHEN) return achse_oben + j * ((achse_unten - achse_oben) / 10);
        return achse_oben - (j * achse_oben) / 10;
    }
    // 1 when company c's curve and legend are shown.
    static bool nimmt_teil(int32_t c);

protected:
    int OnCreate(CREATESTRUCT* cs) override;
    void OnPaint() override;

private:
    void zeichne(const STATISTIK_HISTORIE& werte, STATISTIK_ACHSE achse);
    void zeichne_zeitachse();
    void zeichne_wertachse();
    void zeichne_legende(HDC dc);
    HPEN stifte[FIRMEN] = {};
};
