// The animated cells of the map view: the list of animated buildings, the
// slow frame clock with the random restarts of the sports facilities, and
// the frames that belong to the terrain layer.
#include "mapview/spiel_feld.h"

#include "app/spiel_daten.h"
#include "platform/zufall.h"

namespace {

// Keeps a singly linked list of animated map cells, steps their frames and draws the ones flagged
// for the terrain into its buffer. Each call of aktualisiere_animationen advances the whole list
// and then a shared clock, which at its limit restarts one random sports kind. Drawing only reads
// the frames set there, and goes through the shared zeichen_puffer, which it empties before and
// after use.
constexpr int32_t ERSTE_SPORTART = 8;  // kinds 8..11 rest between their runs
constexpr int32_t ANIMATIONS_ARTEN = 12;
constexpr int32_t TAKTE_BIS_NEUSTART = 144;
constexpr uint8_t NEUSTART_RUNDEN = 9;

}  // namespace

int32_t SPIEL_FELD::erzeuge_animation(int32_t x, int32_t y, int32_t art) {
    if (art < 0 || art >= ANIMATIONS_ARTEN) return 0;  // a kind without a record animates nothing
    const ANIMATIONS_ART& a = animations_arten[art];
    auto neu = std::make_unique<ANIMATION>();
    neu->x = static_cast<uint8_t>(x);
    neu->y = static_cast<uint8_t>(y);
    neu->art = static_cast<uint8_t>(art);
    // A sports kind starts at rest: bild equal to bildzahl, one past the last running frame, is
    // the rest state that the update leaves alone until a restart.
    neu->bild = art >= ERSTE_SPORTART ? a.bildzahl : 0;
    neu->altes_bild = neu->bild;
    neu->zaehler = a.takte;
    neu->naechster = std::move(animationen);
    animationen = std::move(neu);
    return spiel_daten->pruefe_sichtbar(x, y);
}

// Removes only the first match; as new nodes go to the front, that is the one added last for the
// cell.
void SPIEL_FELD::loesche_animation(int32_t x, int32_t y) {
    for (std::unique_ptr<ANIMATION>* stelle = &animationen; *stelle != nullptr; stelle = &(*stelle)->naechster) {
        if ((*stelle)->x == x && (*stelle)->y == y) {
            *stelle = std::move((*stelle)->naechster);
            return;
        }
    }
}

void SPIEL_FELD::loesche_animationen() {
    // One node after the other: a long chain must not free itself by recursion.
    while (animationen != nullptr) animationen = std::move(animationen->naechster);
}

int32_t SPIEL_FELD::hat_animationen() const { return animationen != nullptr ? 1 : 0; }

void SPIEL_FELD::aktualisiere_animationen() {
    for (ANIMATION* a = animationen.get(); a != nullptr; a = a->naechster.get()) {
        const ANIMATIONS_ART& art = animations_arten[a->art];
        a->altes_bild = a->bild;
        // A record without frames (kind 7) must not divide by zero.
        if (art.bildzahl == 0) continue;
        if (a->art < ERSTE_SPORTART) {
            // Here zaehler counts calls per frame: with takte 3 the picture changes on every third
            // call.
            a->zaehler = static_cast<uint8_t>(a->zaehler - 1);
            if (a->zaehler == 0) {
                a->bild = static_cast<uint8_t>((a->bild + 1) % art.bildzahl);
                a->zaehler = art.takte;
            }
        } else if (a->bild != art.bildzahl) {
            a->bild = static_cast<uint8_t>((a->bild + 1) % art.bildzahl);
            // Here zaehler counts rounds, one each time the last frame is reached. With 4 frames,
            // a restart at frame 1 with 9 rounds takes 2 + 8 * 4 = 34 calls, then bild becomes 4
            // and rests.
            if (a->bild == art.bildzahl - 1) a->zaehler = static_cast<uint8_t>(a->zaehler - 1);
            if (a->zaehler == 0) a->bild = art.bildzahl;
        }
    }
    if (++animations_takt >= TAKTE_BIS_NEUSTART) starte_zufallsanimationen();
}

void SPIEL_FELD::starte_zufallsanimationen() {
    // Reset before the month test, so that outside months 2 to 9 the next try also waits a full
    // 144 calls.
    animations_takt = 0;
    const int32_t monat = spiel_daten->monat;
    if (monat < 2 || monat > 9) return;
    const int32_t art = ERSTE_SPORTART + spiel_rand() % 4;
    for (ANIMATION* a = animationen.get(); a != nullptr; a = a->naechster.get()) {
        if (a->art != art) continue;
        a->zaehler = NEUSTART_RUNDEN;
        a->bild = 1;
    }
}

void SPIEL_FELD::zeichne_animationen_ins_gelaende() {
    SPIEL_DATEN& sd = *spiel_daten;
    const int32_t z = zoom;
    zeichen_puffer.leere();
    for (ANIMATION* a = animationen.get(); a != nullptr; a = a->naechster.get()) {
        if (a->art >= ANIMATIONS_ARTEN) continue;
        const ANIMATIONS_ART& art = animations_arten[a->art];
        if (art.im_gelaende != 1) continue;
        int32_t px = 0, py = 0;
        zelle_nach_bild(a->x, a->y, px, py);
        const int32_t links = px + art.versatz_x / z;
        const int32_t oben = py + art.versatz_y / z;
        // The source stays in full-size sheet pixels, frames side by side; only the target is
        // divided by the zoom.
        reihe_ein(links, oben, links + art.bild_breite / z, oben + art.bild_hoehe / z, links, oben,
                  a->bild * art.bild_breite, 0, art.bild_breite, art.bild_hoehe, a->art, 0, art.im_gelaende, 0);
    }
    for (const ZEICHEN_EINTRAG* e = zeichen_puffer.erster(); e != nullptr; e = e->naechster) {
        if (e->kennung != 1 || e->bild_nr < 0 || e->bild_nr >= ANIMATIONS_ARTEN) continue;
        sd.gelaende_puffer.kopiere_aus_puffer(sd.animationen_blatt[e->bild_nr], e->links, e->oben, e->wert_3, e->wert_4,
                                              e->wert_5, e->wert_6, 0, z);
    }
    zeichen_puffer.leere();
}
