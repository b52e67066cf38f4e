// The redraw protocol of the map view: the one update that redraws what is
// marked, composes the layers and copies the picture to the window, the
// copy of a rectangle, the reset before a load and the display switches.
#include "mapview/spiel_feld.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "gfx/bild_kopie.h"
#include "gfx/sound_system.h"
#include "landscape/landschaft.h"
#include "landscape/markierung.h"
#include "platform/gdi.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"

#include <cstring>

namespace {

void setze_alle_feldchange(int32_t wert) {
    for (FELD& f : spiel_daten->karte) f.setze(feld_bits::feldchange, static_cast<uint32_t>(wert));
}

// The composite starts as an unkeyed copy of the terrain layer.
void kopiere_ganz(PUFFER_BILD& ziel, const PUFFER_BILD& quelle) {
    if (ziel.pixel == nullptr || quelle.pixel == nullptr) return;
    if (ziel.breite == quelle.breite && ziel.neg_hoehe == quelle.neg_hoehe) {
        std::memcpy(ziel.pixel, quelle.pixel, static_cast<size_t>(ziel.breite) * static_cast<size_t>(ziel.hoehe()));
        return;
    }
    ziel.kopiere_aus_puffer(quelle, 0, 0, 0, 0, quelle.breite, quelle.hoehe(), 0, 1);
}

}  // namespace

void SPIEL_FELD::aktualisiere_ansicht() {
    if (spiel_daten == nullptr) return;
    SPIEL_DATEN& sd = *spiel_daten;
    // A view that was never created has no geometry: it only keeps the
    // redraw marks in order, so that callers see the protocol's end state.
    HDC dc = nullptr;
    if (m_hWnd != nullptr && erzeugt_) dc = GetDC(m_hWnd);
    if (dc != nullptr) waehle_palette(dc);
    const int32_t w = sd.puffer_breite, h = sd.puffer_hoehe;

    if (bild_bereit == 0) {
        if (erzeugt_ && zoom != 16) {
            if (sd.gelaende_geaendert == 1) zeichne_gelaende();
            if (sd.objekte_geaendert == 1) zeichne_objekte();
            if (sd.gelaende_geaendert == 1 || sd.objekte_geaendert == 1) {
                kopiere_ganz(sd.bild_puffer, sd.gelaende_puffer);
                sd.bild_puffer.kopiere_aus_puffer(sd.objekt_puffer_a, 0, 0, 0, 0, w, h, 0, 1);
                sd.bild_puffer.kopiere_aus_puffer(sd.objekt_puffer_b, 0, 0, 0, 0, w, h, 0, 1);
                zeichne_bewegte_objekte(0);
            }
        }
        kopiere_ins_fenster(dc, 0, 0, w, h);
        setze_alle_feldchange(0);
        if (markierung != nullptr && markierung->markiert == 1 && erzeugt_) erzeuge_einblendungen();
        sd.gelaende_geaendert = 0;
        sd.objekte_geaendert = 0;
    } else {
        setze_alle_feldchange(0);
        if (erzeugt_) erzeuge_einblendungen();
        for (FAHRZEUG* f : alle_fahrzeuge()) f->sichtbar = sd.pruefe_sichtbar(f->x, f->y);
        zeichne_bewegte_objekte(0);
        kopiere_ins_fenster(dc, 0, 0, w, h);
        // The flags stay set, so the next plain update recomposes the layers.
        bild_bereit = 0;
    }
    if (dc != nullptr) {
        stelle_palette_zurueck(dc);
        ReleaseDC(m_hWnd, dc);
    }
}

void SPIEL_FELD::erneuere_rechteck(RECT& r) {
    if (spiel_daten == nullptr) return;
    const SPIEL_DATEN& sd = *spiel_daten;
    if (r.left - 1 < 0) r.left = 1;
    if (r.top - 1 < 0) r.top = 1;
    if (r.right - r.left + 2 > sd.puffer_breite) r.right = sd.puffer_breite - 2;
    if (r.bottom - r.top + 2 > sd.puffer_hoehe) r.bottom = sd.puffer_hoehe - 2;
    if (m_hWnd == nullptr) return;
    HDC dc = GetDC(m_hWnd);
    if (dc == nullptr) return;
    waehle_palette(dc);
    kopiere_ins_fenster(dc, r.left - 1, r.top - 1, r.right - r.left + 3, r.bottom - r.top + 3);
    stelle_palette_zurueck(dc);
    ReleaseDC(m_hWnd, dc);
}

void SPIEL_FELD::setze_karte_zurueck() {
    if (spiel_daten == nullptr) return;
    SPIEL_DATEN& sd = *spiel_daten;
    if (landschaft != nullptr) {
        landschaft->loesche_karte();
    } else {
        std::memset(sd.karte, 0, sizeof sd.karte);
    }
    const int32_t w = sd.puffer_breite, h = sd.puffer_hoehe;
    sd.gelaende_puffer.fuelle_rechteck(0, 0, w, h, 0);
    sd.objekt_puffer_b.fuelle_rechteck(0, 0, w, h, 0);
    sd.gelaende_geaendert = 1;
    sd.objekte_geaendert = 1;
    // The sports facilities' restart draws from the game's generator: a
    // level read counts its animation steps from 0, as a new view does, or
    // the draw would come when the game before had left the count.
    animations_takt = 0;
    setze_alle_feldchange(1);
    aktualisiere_ansicht();
    if (m_hWnd != nullptr) {
        HDC dc = GetDC(m_hWnd);
        if (dc != nullptr) {
            waehle_palette(dc);
            kopiere_ins_fenster(dc, 0, 0, w, h);
            stelle_palette_zurueck(dc);
            ReleaseDC(m_hWnd, dc);
        }
    }
}

void SPIEL_FELD::verberge_markierung() {
    if (markierung_sichtbar != 1) return;
    if (markierung != nullptr) markierung->loesche_markierungen();
    loesche_einblendungen();
    if (spiel_daten != nullptr) {
        spiel_daten->gelaende_geaendert = 0;
        spiel_daten->objekte_geaendert = 0;
    }
    aktualisiere_ansicht();
    markierung_sichtbar = 0;
    // The cell keeps no mark now: the pointer back on it marks it again.
    altes_feld_x = altes_feld_y = -1;
}

namespace {
int32_t schalte(int32_t& schalter) {
    schalter = schalter ? 0 : 1;
    return schalter;
}
}  // namespace

void SPIEL_FELD::schalte_gitternetz() {
    SPIEL_DATEN& sd = *spiel_daten;
    const int32_t an = schalte(sd.Gitternetz);
    if (sd.kacheln.geladen()) {
        const int j = (sd.jahreszeit >= 1 && sd.jahreszeit <= 3) ? sd.jahreszeit : 1;
        const char* ordner = sd.jahreszeit_ordner[j - 1];
        const std::string blatt = sd.pfad(PFAD_LANDSCHAFT) + (ordner != nullptr ? ordner : "") + "\\" +
                                  (an ? "tilesg.rwm" : "tiles.rwm");
        if (stamm_daten != nullptr) stamm_daten->lade_kachelpixel(blatt);
        else sd.kacheln.lade_pixel(blatt);
        if (sound_system != nullptr) sound_system->setze_musik_fort();
    }
    setze_alle_feldchange(1);
    sd.gelaende_geaendert = 1;
    aktualisiere_ansicht();
}

void SPIEL_FELD::schalte_baeume() {
    SPIEL_DATEN& sd = *spiel_daten;
    schalte(sd.Baeume);
    if (stamm_daten != nullptr && sd.kacheln.geladen()) stamm_daten->lade_baeume();
    sd.objekte_geaendert = 1;
    aktualisiere_ansicht();
}

void SPIEL_FELD::schalte_stadtgebaeude() {
    SPIEL_DATEN& sd = *spiel_daten;
    schalte(sd.Stadtgebaeude);
    sd.gelaende_geaendert = 1;
    sd.objekte_geaendert = 1;
    aktualisiere_ansicht();
}

void SPIEL_FELD::schalte_stadtname() {
    schalte(spiel_daten->Stadtname);
    spiel_daten->objekte_geaendert = 1;
    aktualisiere_ansicht();
}

void SPIEL_FELD::schalte_gebaeudenamen() {
    schalte(spiel_daten->Gebaeudenamen);
    spiel_daten->objekte_geaendert = 1;
    aktualisiere_ansicht();
}

void SPIEL_FELD::schalte_produktion() {
    schalte(spiel_daten->Produktion);
    spiel_daten->objekte_geaendert = 1;
    aktualisiere_ansicht();
}

void SPIEL_FELD::drehe_ansicht(int32_t rotation) {
    SPIEL_DATEN& d = *spiel_daten;
    d.rotation = rotation;
    if (stamm_daten != nullptr) stamm_daten->lade_jahreszeit_grafik();
    setze_scrollbereiche();
    d.gelaende_geaendert = d.objekte_geaendert = 1;
    landschaft->setze_alle_feldchange();
    for (PUFFER_BILD* p : {&d.gelaende_puffer, &d.objekt_puffer_b})
        if (p->geladen()) BitBlt(p->dc, 0, 0, d.puffer_breite, d.puffer_hoehe, nullptr, 0, 0, BLACKNESS);
    if (zoom == 16) schalte_uebersicht_ein();
    else aktualisiere_ansicht();
}
