// The map graphics of the static tables: which picture file goes into which
// holder of the game state, per season, view rotation, screen size and company
// colour, loaded when a game starts and released at its end.
#include "app/gegner.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "gfx/blatt_ablage.h"
#include "gfx/grafikdatei.h"
#include "gfx/sound_system.h"

#include <initializer_list>
#include <string>

namespace {

// The building types whose picture has an animated variant; the steel works
// (13) has an animation sheet but draws it over its plain picture.
bool hat_animiertes_bild(int typ) {
    switch (typ) {
        case 11:
        case 12:
        case 15:
        case 16:
        case 17:
        case 18:
        case 28:
        case 29:
        case 30:
        case 31: return true;
        default: return false;
    }
}

// Number 1..12 of the animation sheet that goes with a building type; 0 for none.
int animationsblatt(int typ) {
    switch (typ) {
        case 11: return 3;
        case 12: return 2;
        case 13: return 1;
        case 15: return 5;
        case 16: return 7;
        case 17: return 4;
        case 18: return 6;
        case 28: return 9;
        case 29: return 10;
        case 30: return 11;
        case 31: return 12;
        default: return 0;
    }
}

// The folder of the season in force. The callers keep the season at 1..3;
// a value outside would index beyond the folder table, so it falls back to spring.
std::string jahreszeit_ordner() {
    const SPIEL_DATEN& sd = *spiel_daten;
    const int j = (sd.jahreszeit >= 1 && sd.jahreszeit <= 3) ? sd.jahreszeit : 1;
    const char* ordner = sd.jahreszeit_ordner[j - 1];
    return ordner != nullptr ? ordner : "";
}

std::string suffix(int typ) { return spiel_daten->gebaeude_typen[typ].bild_suffix; }

// "%s\%s": a file right in a data folder.
std::string datei(int art, const std::string& name) { return spiel_daten->pfad(art) + "\\" + name; }

// "%s%s\%s": a file in the season folder below a data folder.
std::string jahreszeit_datei(int art, const std::string& name) {
    return spiel_daten->pfad(art) + jahreszeit_ordner() + "\\" + name;
}

// "%s%s\g%d%s.rwm" and its variants: a building picture of the season and rotation.
std::string gebaeude_datei(const std::string& rest) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a chain
    // that starts with a literal and a temporary.
    std::string name(1, 'g');
    name += std::to_string(spiel_daten->rotation);
    name += rest;
    name += ".rwm";
    return jahreszeit_datei(PFAD_OBJEKTE, name);
}

std::string fahrzeug_datei(const char* art, int farbe) {
    return datei(PFAD_DATEN, std::string(art) + std::to_string(farbe) + ".rwm");
}

std::string schild_datei(int farbe) { return datei(PFAD_DATEN, "prosgn_" + std::to_string(farbe) + ".rwm"); }

std::string laden_datei(int typ, int farbe) {
    std::string name(1, 'v');
    name += std::to_string(spiel_daten->rotation);
    name += suffix(typ);
    name += std::to_string(farbe);
    name += ".rwm";
    return jahreszeit_datei(PFAD_OBJEKTE, name);
}

std::string animations_datei(int nummer) { return datei(PFAD_BILDER, "ani_" + std::to_string(nummer) + ".rwm"); }

// Types 0..3: the truck terminals, with the colour number when the type has one.
void lade_lkw_terminals(BLATT_ABLAGE::REIHE& a, int farbe) {
    SPIEL_DATEN& sd = *spiel_daten;
    for (int t = 0; t <= 3; ++t) {
        std::string rest = suffix(t);
        if (sd.gebaeude_typen[t].hat_firmenfarbe == 1) rest += std::to_string(farbe);
        a.nimm(sd.gebaeude_blaetter[t], gebaeude_datei(rest));
    }
}

// The house pictures 34..86.
void lade_haeuser(BLATT_ABLAGE::REIHE& a) {
    for (int n = 34; n <= 86; ++n)
        a.nimm(spiel_daten->gebaeude_blaetter[n], gebaeude_datei(std::string(1, '_') += std::to_string(n)));
}

// Types 10..20 and 27..31, with the animated variant in rotation 0 while the
// animations are on; with `mit_blaettern` each type's animation sheet follows
// its picture when it is not there yet.
void lade_betriebe(BLATT_ABLAGE::REIHE& a, bool mit_blaettern) {
    SPIEL_DATEN& sd = *spiel_daten;
    for (int t = 10; t <= 31; ++t) {
        if (ist_laden(t)) continue;
        const bool animiert = hat_animiertes_bild(t) && sd.rotation == 0 && sd.Animationen == 1;
        a.nimm(sd.gebaeude_blaetter[t], gebaeude_datei(suffix(t) + (animiert ? "a" : "")));
        const int blatt = animationsblatt(t);
        if (mit_blaettern && blatt > 0 && sd.Animationen == 1)
            a.falls_leer(sd.animationen_blatt[blatt - 1], animations_datei(blatt));
    }
}

// The four rail terminal pictures of company k (types 6..9).
void lade_bahnhoefe(BLATT_ABLAGE::REIHE& a, int k, int farbe) {
    for (int t = 6; t <= 9; ++t)
        a.nimm(spiel_daten->bahnhof_blaetter[4 * k + t - 6], gebaeude_datei(suffix(t) + std::to_string(farbe)));
}

// The six shops of the player.
void lade_laeden_spieler(BLATT_ABLAGE::REIHE& a, int farbe) {
    for (int t = 21; t <= 26; ++t) a.nimm(spiel_daten->laden_blaetter[t - 21], laden_datei(t, farbe));
}

// Loading a picture from the CD pauses the music; this puts it back unless a
// full-screen window plays its own title or the music waits for a new start.
void setze_musik_fort() {
    const SPIEL_DATEN& sd = *spiel_daten;
    if (sound_system == nullptr || sd.musik_neustart != 0) return;
    if (sd.vollbild_offen == 0 || sound_system->titel < 5) sound_system->setze_musik_fort();
}

// The map layer size for the screen height; other heights keep what is there.
void setze_puffergroesse() {
    SPIEL_DATEN& sd = *spiel_daten;
    switch (sd.bildschirm_hoehe) {
        case 480:
            sd.puffer_breite = 476;
            sd.puffer_hoehe = 478;
            break;
        case 600:
            sd.puffer_breite = 636;
            sd.puffer_hoehe = 598;
            break;
        case 768:
            sd.puffer_breite = 860;
            sd.puffer_hoehe = 766;
            break;
        default: break;
    }
}

}  // namespace

void STAMM_DATEN::lade_kartengrafik() {
    const LADE_RAHMEN rahmen("");
    BLATT_ABLAGE::REIHE a;
    SPIEL_DATEN& sd = *spiel_daten;
    const int c0 = sd.firmenfarbe[0];

    sd.kacheln.gib_frei();
    sd.kacheln.lade(jahreszeit_datei(PFAD_LANDSCHAFT, "tilesg.rwm"), nullptr, 1);
    sd.kacheln.verkleinere();
    setze_puffergroesse();
    for (PIXEL_BLOCK& b : sd.gebaeude_blaetter) b.gib_frei();

    a.nimm(sd.schilder, datei(PFAD_DATEN, "signs.rwm"));
    a.nimm(sd.firmenschilder[0], schild_datei(c0));
    a.nimm(sd.masken_blatt, datei(PFAD_DATEN, "t_mask.rwm"));
    a.nimm(sd.strassen_blatt, datei(PFAD_DATEN, "streets.rwm"));
    a.nimm(sd.ueber_blatt, datei(PFAD_DATEN, "ueber.rwm"));
    a.fuehre_aus(ablage_);

    lade_baeume();

    a.nimm(sd.hang_blatt, datei(PFAD_DATEN, "hang.rwm"));
    a.nimm(sd.bruecken_blatt, datei(PFAD_DATEN, "bridge.rwm"));
    a.nimm(sd.fahrzeug_blaetter[0], fahrzeug_datei("lk", c0));
    a.nimm(sd.fahrzeug_blaetter[4], fahrzeug_datei("lo", c0));
    a.nimm(sd.fahrzeug_blaetter[16], fahrzeug_datei("wa", c0));
    a.nimm(sd.fahrzeug_blaetter[20], datei(PFAD_DATEN, "sf.rwm"));

    a.nimm(sd.gebaeude_blaetter[4], gebaeude_datei(suffix(4)));
    a.nimm(sd.gebaeude_blaetter[5], gebaeude_datei(suffix(5)));
    lade_haeuser(a);
    a.fuehre_aus(ablage_);

    for (PUFFER_BILD* b : {&sd.gelaende_puffer, &sd.objekt_puffer_a, &sd.objekt_puffer_b, &sd.bild_puffer}) {
        b->gib_frei();
        b->erzeuge(sd.kacheln, sd.puffer_breite, sd.puffer_hoehe);
    }
    sd.zeilen_puffer.gib_frei();
    sd.zeilen_puffer.erzeuge(sd.kacheln, sd.puffer_breite, 17);

    lade_betriebe(a, true);
    lade_bahnhoefe(a, 0, c0);
    lade_laeden_spieler(a, c0);
    lade_lkw_terminals(a, c0);
    a.fuehre_aus(ablage_);
}

void STAMM_DATEN::lade_gegner_grafik() {
    BLATT_ABLAGE::REIHE a;
    plane_gegner_grafik(a);
    a.fuehre_aus(ablage_);
}

void STAMM_DATEN::plane_gegner_grafik(BLATT_ABLAGE::REIHE& a) {
    SPIEL_DATEN& sd = *spiel_daten;
    // A rival only has its trains, production signs, three of the shops and
    // its rail terminals in its own colour; one that has left loses them,
    // which are laid down for a game that brings it back.
    for (const std::unique_ptr<GEGNER>& g : sd.gegner) {
        if (g == nullptr) continue;
        const int k = g->firmennummer;
        if (k < 1 || k > 3) continue;  // no company slot to fill
        if (g->zustand != 0) {
            const int ck = sd.firmenfarbe[k];
            a.nimm(sd.fahrzeug_blaetter[4 + k], fahrzeug_datei("lo", ck));
            a.nimm(sd.fahrzeug_blaetter[16 + k], fahrzeug_datei("wa", ck));
            a.nimm(sd.firmenschilder[k], schild_datei(ck));
            a.nimm(sd.laden_blaetter[6 * k + 0], laden_datei(21, ck));
            a.nimm(sd.laden_blaetter[6 * k + 1], laden_datei(22, ck));
            a.nimm(sd.laden_blaetter[6 * k + 3], laden_datei(24, ck));
            lade_bahnhoefe(a, k, ck);
        } else {
            ablage_.lege_ab(sd.fahrzeug_blaetter[4 + k]);
            ablage_.lege_ab(sd.fahrzeug_blaetter[16 + k]);
            ablage_.lege_ab(sd.firmenschilder[k]);
            for (int i = 0; i < 6; ++i) ablage_.lege_ab(sd.laden_blaetter[6 * k + i]);
            for (int i = 0; i < 4; ++i) ablage_.lege_ab(sd.bahnhof_blaetter[4 * k + i]);
        }
    }
}

void STAMM_DATEN::lade_jahreszeit_grafik() {
    const LADE_RAHMEN rahmen("");
    BLATT_ABLAGE::REIHE a;
    SPIEL_DATEN& sd = *spiel_daten;
    const int c0 = sd.firmenfarbe[0];

    a.nimm(sd.fahrzeug_blaetter[0], fahrzeug_datei("lk", c0));
    a.nimm(sd.fahrzeug_blaetter[4], fahrzeug_datei("lo", c0));
    plane_gegner_grafik(a);

    a.nimm(sd.gebaeude_blaetter[4], gebaeude_datei(suffix(4)));
    a.nimm(sd.gebaeude_blaetter[5], gebaeude_datei(suffix(5)));
    lade_bahnhoefe(a, 0, c0);
    lade_laeden_spieler(a, c0);
    a.nimm(sd.fahrzeug_blaetter[16], fahrzeug_datei("wa", c0));
    a.nimm(sd.firmenschilder[0], schild_datei(c0));

    lade_haeuser(a);
    lade_lkw_terminals(a, c0);
    lade_betriebe(a, false);

    if (sd.rotation == 0 && sd.Animationen == 1)
        for (int n = 1; n <= 12; ++n)
            if (n != 8) a.falls_leer(sd.animationen_blatt[n - 1], animations_datei(n));
    a.fuehre_aus(ablage_);

    setze_musik_fort();
}

void STAMM_DATEN::lade_baeume() {
    const LADE_RAHMEN rahmen("");
    SPIEL_DATEN& sd = *spiel_daten;
    if (sd.Baeume == 1) {
        ablage_.lade(sd.baum_blatt,
                     jahreszeit_datei(PFAD_LANDSCHAFT, sd.Jahreszeiten == 1 ? "baum.rwm" : "trees6.rwm"));
        setze_musik_fort();
        sd.objekte_geaendert = 1;
    } else {
        ablage_.lade(sd.baum_blatt, jahreszeit_datei(PFAD_LANDSCHAFT, "stumpf.rwm"));
    }
}

void STAMM_DATEN::lade_kachelpixel(const std::string& pfad) {
    if (spiel_daten->kacheln.geladen()) ablage_.lade_pixel(spiel_daten->kacheln, pfad);
}

size_t STAMM_DATEN::abgelegte_bytes() const { return ablage_.bytes(); }

void STAMM_DATEN::gib_kartengrafik_frei() {
    // Every holder the map graphics fill, and the sheets laid down; the
    // screen background and the two fonts belong to the main window and stay.
    ablage_.leere();
    SPIEL_DATEN& sd = *spiel_daten;
    if (sd.kacheln.geladen()) sd.kacheln.gib_frei();
    if (sd.schilder.geladen()) sd.schilder.gib_frei();
    for (PUFFER_BILD& b : sd.firmenschilder)
        if (b.geladen()) b.gib_frei();
    for (PUFFER_BILD* b :
         {&sd.gelaende_puffer, &sd.bild_puffer, &sd.objekt_puffer_a, &sd.objekt_puffer_b, &sd.zeilen_puffer})
        if (b->geladen()) b->gib_frei();
    for (PIXEL_BLOCK* b :
         {&sd.baum_blatt, &sd.hang_blatt, &sd.strassen_blatt, &sd.masken_blatt, &sd.bruecken_blatt, &sd.ueber_blatt})
        if (b->geladen()) b->gib_frei();
    for (PUFFER_BILD& b : sd.animationen_blatt)
        if (b.geladen()) b.gib_frei();
    for (PIXEL_BLOCK& b : sd.fahrzeug_blaetter)
        if (b.geladen()) b.gib_frei();
    for (PIXEL_BLOCK& b : sd.bahnhof_blaetter)
        if (b.geladen()) b.gib_frei();
    for (PIXEL_BLOCK& b : sd.laden_blaetter)
        if (b.geladen()) b.gib_frei();
    for (PIXEL_BLOCK& b : sd.gebaeude_blaetter)
        if (b.geladen()) b.gib_frei();
}
