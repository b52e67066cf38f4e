// The company statistics screen: the series and span lists, the graph with
// its two axes and one curve per company, the legend and OK.
#include "screens/fs_statistik.h"

#include "app/gegner.h"
#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "gfx/listbox.h"
#include "platform/gdi.h"
#include "screens/firmenfarben.h"
#include "screens/fs_gebaude_kauf.h"
#include "screens/kauf_regeln.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using ACHSE = STATISTIK_ACHSE;

// The graph picture and where it lies in the 640 x 480 area.
constexpr int32_t GRAFIK_X = 255, GRAFIK_Y = 46, GRAFIK_B = 360, GRAFIK_H = 240;
// Inside the graph: the first point's x and the step, the zero line's y and
// the height from the bottom to the top of the axis.
constexpr int32_t KURVE_X = 121, KURVE_SCHRITT = 20, KURVE_UNTEN = 210, KURVE_HOEHE = 200;

constexpr RECT REIHEN_FELD{28, 109, 224, 364};
constexpr RECT ZEITRAUM_FELD{252, 347, 388, 381};

// The legend: the names from (428, 313) and their colour boxes from
// (412, 316), one row of 17 pixels per company shown.
constexpr int32_t LEGENDE_TEXT_X = 428, LEGENDE_KASTEN_X = 412, LEGENDE_Y = 313, LEGENDE_ZEILE = 17;

constexpr int32_t ERSTES_JAHR = 1960;

COLORREF firmenfarbe(int32_t c) { return FIRMENFARBEN[spiel_daten->firmenfarbe[c] % 4]; }

// A building type is introduced from July of its year on.
bool eingefuehrt(int32_t typ) {
    const SPIEL_DATEN& d = *spiel_daten;
    return ist_angeboten(static_cast<int16_t>(d.gebaeude_typen[typ].einfuehrung), d.jahr, d.monat);
}

// The month 0..11 of the calendar, whatever a file left there.
int32_t monat_im_jahr(int32_t m) { return ((m % 12) + 12) % 12; }

}  // namespace

const STATISTIK_REIHE STATISTIK_REIHEN_TABELLE[STATISTIK_REIHEN] = {
    {"Jahresgewinn", -1, &STATISTIK::jahresgewinn_jahre, &STATISTIK::jahresgewinn_monate, ACHSE::MIT_VORZEICHEN},
    {"Gesamtgewinn", -1, &STATISTIK::gesamtgewinn_jahre, &STATISTIK::gesamtgewinn_monate, ACHSE::MIT_VORZEICHEN},
    {"Gesamteinnahmen", -1, &STATISTIK::gesamteinnahmen_jahre, &STATISTIK::gesamteinnahmen_monate,
     ACHSE::OHNE_VORZEICHEN},
    {"Einnahmen Holz", GEBAEUDETYP_HOLZINDUSTRIE, &STATISTIK::einnahmen_holz_jahre, &STATISTIK::einnahmen_holz_monate,
     ACHSE::OHNE_VORZEICHEN},
    {"Einnahmen Schmuck", GEBAEUDETYP_SCHMUCKINDUSTRIE, &STATISTIK::einnahmen_schmuck_jahre,
     &STATISTIK::einnahmen_schmuck_monate, ACHSE::OHNE_VORZEICHEN},
    {"Einnahmen Spiel", GEBAEUDETYP_SPIELWARENFABRIK, &STATISTIK::einnahmen_spiel_jahre,
     &STATISTIK::einnahmen_spiel_monate, ACHSE::OHNE_VORZEICHEN},
    {"Einnahmen Sport", GEBAEUDETYP_SPORTINDUSTRIE, &STATISTIK::einnahmen_sport_jahre,
     &STATISTIK::einnahmen_sport_monate, ACHSE::OHNE_VORZEICHEN},
    {"Einnahmen Elektro", GEBAEUDETYP_ELEKTRONIKINDUSTRIE, &STATISTIK::einnahmen_elektro_jahre,
     &STATISTIK::einnahmen_elektro_monate, ACHSE::OHNE_VORZEICHEN},
    {"Einnahmen Auto", GEBAEUDETYP_AUTOINDUSTRIE, &STATISTIK::einnahmen_auto_jahre, &STATISTIK::einnahmen_auto_monate,
     ACHSE::OHNE_VORZEICHEN},
    {"Anzahl Fahrzeuge", -1, &STATISTIK::anzahl_fahrzeuge_jahre, &STATISTIK::anzahl_fahrzeuge_monate,
     ACHSE::OHNE_VORZEICHEN},
    {"L\x1dnge Streckennetz", -1, &STATISTIK::laenge_streckennetz_jahre, &STATISTIK::laenge_streckennetz_monate,
     ACHSE::OHNE_VORZEICHEN},
    {"Gesamtkosten", -1, &STATISTIK::gesamtkosten_jahre, &STATISTIK::gesamtkosten_monate, ACHSE::OHNE_VORZEICHEN},
    {"Firmenwert", -1, &STATISTIK::firmenwert_jahre, &STATISTIK::firmenwert_monate, ACHSE::MIT_VORZEICHEN},
    {"Punkte", -1, &STATISTIK::punkte_jahre, &STATISTIK::punkte_monate, ACHSE::MIT_VORZEICHEN},
};

namespace {
constexpr int64_t SCHRITTE[7] = {1'000'000'000, 100'000'000, 10'000'000, 1'000'000, 100'000, 10'000, 1'000};

// The magnitude rounded up to a whole step of its highest power of ten
// from a thousand up; below a thousand it stays as it is.
int64_t runde_auf(int64_t betrag) {
    for (const int64_t s : SCHRITTE)
        if (betrag >= s) return (betrag + s - 1) / s * s;
    return betrag;
}
}  // namespace

int64_t statistik_achse_oben(int64_t groesster) {
    return std::max<int64_t>(runde_auf(std::max<int64_t>(groesster, 0)), 100);
}

// A small loss keeps its own bottom: an axis cut to 0 would draw it below
// the graph, over the rest of the screen.
int64_t statistik_achse_unten(int64_t kleinster) { return kleinster >= 0 ? 0 : -runde_auf(-kleinster); }

FS_STATISTIK::FS_STATISTIK() {
    for (auto& reihe_punkte : kurven)
        for (POINT& p : reihe_punkte) p = POINT{-1, -1};
    const char* const INITIALEN = "JFMAMJJASOND";
    for (int32_t m = 0; m < 12; ++m) {
        monatsbuchstaben[m][0] = INITIALEN[m];
        monatsbuchstaben[m][1] = monatsbuchstaben[m][2] = 0;
    }
    for (int32_t i = 0; i < STATISTIK_REIHEN; ++i) reihen_code[i] = static_cast<int8_t>(i);
}

FS_STATISTIK::~FS_STATISTIK() {
    grafik.gib_frei();
    for (HPEN& s : stifte) {
        if (s != nullptr) DeleteObject(s);
        s = nullptr;
    }
}

bool FS_STATISTIK::nimmt_teil(int32_t c) {
    if (c == 0) return true;
    if (c < 0 || c >= FIRMEN) return false;
    const GEGNER* g = spiel_daten->gegner[c - 1].get();
    return g != nullptr && g->zustand != 0;
}

void FS_STATISTIK::erzeuge(DWORD, const RECT&, CWnd* eltern, int32_t) {
    const std::string daten = spiel_daten->pfad(PFAD_DATEN);
    lade_bilder(daten, "stat");
    if (knopf_bild.geladen()) grafik.erzeuge(knopf_bild, GRAFIK_B, GRAFIK_H);
    // One pen per company for the whole opening; the colours cannot change meanwhile.
    for (int32_t c = 0; c < FIRMEN; ++c) stifte[c] = CreatePen(PS_SOLID, 3, firmenfarbe(c));
    setze_versatz();
    if (!erzeuge_fenster(eltern)) return;
    if (spiel_daten->bildschirm_breite > 640) {
        CClientDC dc(this);
        const EIGENE_PALETTE palette(dc, knopf_bild.fenster_palette);
        zeichne_muster(dc);
    }
}

int FS_STATISTIK::OnCreate(CREATESTRUCT* cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    ok_knopf = mache_knopf(ID_PROD_OK, 268, 431, 108, 40, 0, 0, 0, 40, [this] { on_prod_ok(); });
    const auto liste_in = [&](const RECT& feld, UINT meldung, std::function<void()> aufruf) {
        return mache_liste(feld.left, feld.top, feld.right - feld.left, feld.bottom - feld.top, 1, meldung,
                           std::move(aufruf));
    };
    reihen_liste = liste_in(REIHEN_FELD, WM_LISTE_AUSWAHL, [this] { on_liste_auswahl(); });
    fuelle_reihen_liste();
    zeitraum_liste = liste_in(ZEITRAUM_FELD, WM_STATISTIK_LISTE, [this] { on_statistik_liste(); });
    fuelle_zeitraum_liste();
    return 0;
}

void FS_STATISTIK::fuelle_reihen_liste() {
    LISTBOX& l = *reihen_liste;
    const int32_t vorher = l.auswahl;
    l.loesche_alle();
    int32_t zeile = 0;
    for (int32_t code = 0; code < STATISTIK_REIHEN; ++code) {
        const STATISTIK_REIHE& r = STATISTIK_REIHEN_TABELLE[code];
        if (r.industrie >= 0 && !eingefuehrt(r.industrie)) continue;
        l.fuege_eintrag_hinzu(r.text);
        reihen_code[zeile++] = static_cast<int8_t>(code);
    }
    if (vorher >= 0 && vorher < LISTE_MAX_EINTRAEGE) l.gewaehlt[vorher] = 0;
    l.gewaehlt[0] = 1;
    l.auswahl = 0;
}

void FS_STATISTIK::fuelle_zeitraum_liste() {
    LISTBOX& l = *zeitraum_liste;
    l.fuege_eintrag_hinzu("12 Jahre");
    l.fuege_eintrag_hinzu("12 Monate");
    l.gewaehlt[0] = 1;
    l.auswahl = 0;
}

void FS_STATISTIK::on_liste_auswahl() {
    const int32_t zeile = reihen_liste->hole_auswahl();
    if (zeile >= 0 && zeile < std::min(reihen_liste->hole_anzahl(), STATISTIK_REIHEN)) reihe = reihen_code[zeile];
    zeichne_statistik();
    zeichne_listen();
}

void FS_STATISTIK::on_statistik_liste() {
    zeitraum = zeitraum_liste->hole_auswahl();
    zeichne_statistik();
    zeichne_listen();
}

void FS_STATISTIK::zeichne_statistik() {
    if ((zeitraum != 0 && zeitraum != 1) || reihe < 0 || reihe >= STATISTIK_REIHEN) return;
    const STATISTIK_REIHE& r = STATISTIK_REIHEN_TABELLE[reihe];
    const STATISTIK_HISTORIE& werte = statistik_daten.*(zeitraum == 0 ? r.jahre : r.monate);
    if (r.achse == ACHSE::MIT_VORZEICHEN) zeichne_grafik_mit_vorzeichen(werte);
    else zeichne_grafik(werte);
}

void FS_STATISTIK::zeichne_grafik(const STATISTIK_HISTORIE& werte) { zeichne(werte, ACHSE::OHNE_VORZEICHEN); }

void FS_STATISTIK::zeichne_grafik_mit_vorzeichen(const STATISTIK_HISTORIE& werte) {
    zeichne(werte, ACHSE::MIT_VORZEICHEN);
}

// The statistics block is only read: periods before the game's first month
// are shown at the bottom of the axis from a copy, so that looking at the
// screen never changes the saved game.
void FS_STATISTIK::zeichne(const STATISTIK_HISTORIE& werte, STATISTIK_ACHSE achse) {
    for (auto& reihe_punkte : kurven)
        for (POINT& p : reihe_punkte) p = POINT{-1, -1};
    int64_t groesster = 0, kleinster = 0;
    for (int32_t c = 0; c < FIRMEN; ++c)
        for (int32_t i = 0; i < STATISTIK_PUNKTE; ++i) {
            groesster = std::max<int64_t>(groesster, werte[c][i]);
            kleinster = std::min<int64_t>(kleinster, werte[c][i]);
        }
    achse_oben = statistik_achse_oben(groesster);
    achse_unten = achse == ACHSE::MIT_VORZEICHEN ? statistik_achse_unten(kleinster) : 0;
    achse_art = achse;

    const SPIEL_DATEN& d = *spiel_daten;
    const int32_t erster_monat = 12 * (d.jahr - ERSTES_JAHR) + d.monat - 12;
    for (int32_t i = 0; i < STATISTIK_PUNKTE; ++i) {
        const bool vor_dem_start = zeitraum == 1 ? erster_monat + i < 0 : d.jahr - 12 + i < ERSTES_JAHR;
        for (int32_t c = 0; c < FIRMEN; ++c) werte_gezeigt[c][i] = vor_dem_start ? achse_unten : werte[c][i];
    }
    const int32_t links = GRAFIK_X + versatz_x, oben = GRAFIK_Y + versatz_y;
    for (int32_t c = 0; c < FIRMEN; ++c)
        for (int32_t i = 0; i < STATISTIK_PUNKTE; ++i) {
            int64_t h = (werte_gezeigt[c][i] - achse_unten) * KURVE_HOEHE / (achse_oben - achse_unten);
            // A value far below a non-negative axis stays a number the pen can take.
            h = std::clamp<int64_t>(h, -10 * GRAFIK_H, 10 * GRAFIK_H);
            kurven[c][i] = POINT{links + KURVE_X + KURVE_SCHRITT * i, oben + KURVE_UNTEN - static_cast<int32_t>(h)};
        }
    if (!grafik.geladen() || !hintergrund.geladen()) return;

    BitBlt(grafik.dc, 0, 0, GRAFIK_B, GRAFIK_H, hintergrund.dc, GRAFIK_X, GRAFIK_Y, SRCCOPY);
    zeichne_wertachse();
    zeichne_zeitachse();
    // The player's curve last, on top. The curves are drawn into the graph
    // picture, so that a value off the axis can never mark the rest of the screen.
    for (int32_t c = FIRMEN - 1; c >= 0; --c) {
        if (!nimmt_teil(c) || stifte[c] == nullptr) continue;
        POINT punkte[STATISTIK_PUNKTE];
        for (int32_t i = 0; i < STATISTIK_PUNKTE; ++i) punkte[i] = POINT{kurven[c][i].x - links, kurven[c][i].y - oben};
        HGDIOBJ alt = SelectObject(grafik.dc, stifte[c]);
        Polyline(grafik.dc, punkte, STATISTIK_PUNKTE);
        SelectObject(grafik.dc, alt);
    }
    if (m_hWnd == nullptr) return;
    CClientDC dc(this);
    const EIGENE_PALETTE palette(dc, knopf_bild.fenster_palette);
    kopiere_rechteck(dc, links, oben, GRAFIK_B, GRAFIK_H, grafik.dc, 0, 0);
}

// Eleven labels from the top down, each ending at x 100 of the graph, with
// the values `achsen_wert` gives them.
void FS_STATISTIK::zeichne_wertachse() {
    const SPIEL_DATEN& d = *spiel_daten;
    const ZEICHENBREITEN breiten = stamm_daten->zeichenbreiten_1;
    char text[40];
    for (int32_t j = 0; j <= 10; ++j) {
        geld_text(text, sizeof text, achsen_wert(j), GELD_ENDE::KEINE);
        grafik.zeichne_text(text, breiten, 100 - berechne_textbreite(text, breiten), 3 + 20 * j, d.schrift_1, 16, 16,
                            10);
    }
}

// Twelve labels under the points: the months' initials, or the years' last
// two digits in the small font.
void FS_STATISTIK::zeichne_zeitachse() {
    const SPIEL_DATEN& d = *spiel_daten;
    char text[8];
    for (int32_t i = 0; i < STATISTIK_PUNKTE; ++i) {
        const int32_t x = 115 + KURVE_SCHRITT * i;
        if (zeitraum == 1) {
            grafik.zeichne_text(monatsbuchstaben[monat_im_jahr(d.monat + i)], stamm_daten->zeichenbreiten_1, x, 218,
                                d.schrift_1, 16, 16, 10);
        } else {
            std::snprintf(text, sizeof text, "%d", (((d.jahr - 12 + i) % 100) + 100) % 100);
            grafik.zeichne_text_aus_block(text, stamm_daten->zeichenbreiten_2, x, 218, d.schrift_2, 8, 8, 10);
        }
    }
}

// The names into the background (so that every later copy keeps them), the
// colour boxes straight into the window.
void FS_STATISTIK::zeichne_legende(HDC dc) {
    const SPIEL_DATEN& d = *spiel_daten;
    int32_t zeile = 0;
    for (int32_t c = 0; c < FIRMEN; ++c) {
        if (!nimmt_teil(c)) continue;
        const int32_t y = LEGENDE_Y + LEGENDE_ZEILE * zeile;
        if (dc == nullptr) {
            // A name from a file may fill its field without an end.
            char name[sizeof d.firmenname[0] + 1] = {};
            std::memcpy(name, d.firmenname[c], sizeof d.firmenname[0]);
            hintergrund.zeichne_text(name, stamm_daten->zeichenbreiten_1, LEGENDE_TEXT_X, y, d.schrift_1, 16, 16, 10);
        } else {
            const RECT r{LEGENDE_KASTEN_X + versatz_x, y + 3 + versatz_y, LEGENDE_KASTEN_X + 12 + versatz_x,
                         y + 15 + versatz_y};
            FillRect(dc, &r, firmenfarbe(c));
        }
        ++zeile;
    }
}

void FS_STATISTIK::OnPaint() {
    CPaintDC dc(this);
    if (hintergrund.geladen()) {
        zeichne_legende(nullptr);
        zeige_hintergrund(dc);
        const EIGENE_PALETTE palette(dc, knopf_bild.fenster_palette);
        zeichne_legende(dc);
    }
    zeichne_statistik();
    zeichne_listen();
}

void FS_STATISTIK::on_prod_ok() { schliesse(WM_STATISTIK_ZU, 0, 0); }
