// The map graphics of the static tables: which picture file goes into which
// holder of the game state, per season, view rotation, screen size and company
// colour, loaded when a game starts and released at its end.
#include "app/gegner.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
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

// A holder is always emptied before it is filled again, so that no picture
// is lost when a caller loads over a holder it did not release. One that
// holds this very file keeps it: the files do not change while the game
// runs, and a load that keeps the season, the view and the company colours
// would read every sheet again for nothing.
void lade(PIXEL_BLOCK& b, const std::string& pfad) {
    if (b.geladen() && b.quelle == pfad) return;
    b.gib_frei();
    b.lade(pfad);
}

void lade(PUFFER_BILD& b, const std::string& pfad) { b.lade_neu(pfad); }

// Types 0..3: the truck terminals, with the colour number when the type has one.
void lade_lkw_terminals(int farbe) {
    SPIEL_DATEN& sd = *spiel_daten;
    for (int t = 0; t <= 3; ++t) {
        std::string rest = suffix(t);
        if (sd.gebaeude_typen[t].hat_firmenfarbe == 1) rest += std::to_string(farbe);
        lade(sd.gebaeude_blaetter[t], gebaeude_datei(rest));
    }
}

// The house pictures 34..86.
void lade_haeuser() {
    for (int n = 34; n <= 86; ++n)
        lade(spiel_daten->gebaeude_blaetter[n], gebaeude_datei(std::string(1, '_') += std::to_string(n)));
}

// Types 10..20 and 27..31, with the animated variant in rotation 0 while the
// animations are on; with `mit_blaettern` each type's animation sheet follows
// its picture when it is not there yet.
void lade_betriebe(bool mit_blaettern) {
    SPIEL_DATEN& sd = *spiel_daten;
    for (int t = 10; t <= 31; ++t) {
        if (ist_laden(t)) continue;
        const bool animiert = hat_animiertes_bild(t) && sd.rotation == 0 && sd.Animationen == 1;
        lade(sd.gebaeude_blaetter[t], gebaeude_datei(suffix(t) + (animiert ? "a" : "")));
        const int blatt = animationsblatt(t);
        if (mit_blaettern && blatt > 0 && sd.Animationen == 1 && !sd.animationen_blatt[blatt - 1].geladen())
            sd.animationen_blatt[blatt - 1].lade(animations_datei(blatt));
    }
}

// The four rail terminal pictures of company k (types 6..9).
void lade_bahnhoefe(int k, int farbe) {
    for (int t = 6; t <= 9; ++t)
        lade(spiel_daten->bahnhof_blaetter[4 * k + t - 6], gebaeude_datei(suffix(t) + std::to_string(farbe)));
}

// The six shops of the player.
void lade_laeden_spieler(int farbe) {
    for (int t = 21; t <= 26; ++t) lade(spiel_daten->laden_blaetter[t - 21], laden_datei(t, farbe));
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
    SPIEL_DATEN& sd = *spiel_daten;
    const int c0 = sd.firmenfarbe[0];

    sd.kacheln.gib_frei();
    sd.kacheln.lade(jahreszeit_datei(PFAD_LANDSCHAFT, "tilesg.rwm"), nullptr, 1);
    sd.kacheln.verkleinere();
    setze_puffergroesse();
    for (PIXEL_BLOCK& b : sd.gebaeude_blaetter) b.gib_frei();

    lade(sd.schilder, datei(PFAD_DATEN, "signs.rwm"));
    lade(sd.firmenschilder[0], schild_datei(c0));
    lade(sd.masken_blatt, datei(PFAD_DATEN, "t_mask.rwm"));
    lade(sd.strassen_blatt, datei(PFAD_DATEN, "streets.rwm"));
    lade(sd.ueber_blatt, datei(PFAD_DATEN, "ueber.rwm"));

    lade_baeume();

    lade(sd.hang_blatt, datei(PFAD_DATEN, "hang.rwm"));
    lade(sd.bruecken_blatt, datei(PFAD_DATEN, "bridge.rwm"));
    lade(sd.fahrzeug_blaetter[0], fahrzeug_datei("lk", c0));
    lade(sd.fahrzeug_blaetter[4], fahrzeug_datei("lo", c0));
    lade(sd.fahrzeug_blaetter[16], fahrzeug_datei("wa", c0));
    lade(sd.fahrzeug_blaetter[20], datei(PFAD_DATEN, "sf.rwm"));

    lade(sd.gebaeude_blaetter[4], gebaeude_datei(suffix(4)));
    lade(sd.gebaeude_blaetter[5], gebaeude_datei(suffix(5)));
    lade_haeuser();

    for (PUFFER_BILD* b : {&sd.gelaende_puffer, &sd.objekt_puffer_a, &sd.objekt_puffer_b, &sd.bild_puffer}) {
        b->gib_frei();
        b->erzeuge(sd.kacheln, sd.puffer_breite, sd.puffer_hoehe);
    }
    sd.zeilen_puffer.gib_frei();
    sd.zeilen_puffer.erzeuge(sd.kacheln, sd.puffer_breite, 17);

    lade_betriebe(true);
    lade_bahnhoefe(0, c0);
    lade_laeden_spieler(c0);
    lade_lkw_terminals(c0);
}

void STAMM_DATEN::lade_gegner_grafik() {
    SPIEL_DATEN& sd = *spiel_daten;
    // A rival only has its trains, production signs, three of the shops and
    // its rail terminals in its own colour; one that has left loses them.
    for (const std::unique_ptr<GEGNER>& g : sd.gegner) {
        if (g == nullptr) continue;
        const int k = g->firmennummer;
        if (k < 1 || k > 3) continue;  // no company slot to fill
        if (g->zustand != 0) {
            const int ck = sd.firmenfarbe[k];
            lade(sd.fahrzeug_blaetter[4 + k], fahrzeug_datei("lo", ck));
            lade(sd.fahrzeug_blaetter[16 + k], fahrzeug_datei("wa", ck));
            lade(sd.firmenschilder[k], schild_datei(ck));
            lade(sd.laden_blaetter[6 * k + 0], laden_datei(21, ck));
            lade(sd.laden_blaetter[6 * k + 1], laden_datei(22, ck));
            lade(sd.laden_blaetter[6 * k + 3], laden_datei(24, ck));
            lade_bahnhoefe(k, ck);
        } else {
            sd.fahrzeug_blaetter[4 + k].gib_frei();
            sd.fahrzeug_blaetter[16 + k].gib_frei();
            sd.firmenschilder[k].gib_frei();
            for (int i = 0; i < 6; ++i) sd.laden_blaetter[6 * k + i].gib_frei();
            for (int i = 0; i < 4; ++i) sd.bahnhof_blaetter[4 * k + i].gib_frei();
        }
    }
}

void STAMM_DATEN::lade_jahreszeit_grafik() {
    SPIEL_DATEN& sd = *spiel_daten;
    const int c0 = sd.firmenfarbe[0];

    lade(sd.fahrzeug_blaetter[0], fahrzeug_datei("lk", c0));
    lade(sd.fahrzeug_blaetter[4], fahrzeug_datei("lo", c0));
    lade_gegner_grafik();

    lade(sd.gebaeude_blaetter[4], gebaeude_datei(suffix(4)));
    lade(sd.gebaeude_blaetter[5], gebaeude_datei(suffix(5)));
    lade_bahnhoefe(0, c0);
    lade_laeden_spieler(c0);
    lade(sd.fahrzeug_blaetter[16], fahrzeug_datei("wa", c0));
    lade(sd.firmenschilder[0], schild_datei(c0));

    lade_haeuser();
    lade_lkw_terminals(c0);
    lade_betriebe(false);

    if (sd.rotation == 0 && sd.Animationen == 1)
        for (int n = 1; n <= 12; ++n)
            if (n != 8 && !sd.animationen_blatt[n - 1].geladen()) sd.animationen_blatt[n - 1].lade(animations_datei(n));

    setze_musik_fort();
}

void STAMM_DATEN::lade_baeume() {
    SPIEL_DATEN& sd = *spiel_daten;
    if (sd.Baeume == 1) {
        lade(sd.baum_blatt, jahreszeit_datei(PFAD_LANDSCHAFT, sd.Jahreszeiten == 1 ? "baum.rwm" : "trees6.rwm"));
        setze_musik_fort();
        sd.objekte_geaendert = 1;
    } else {
        lade(sd.baum_blatt, jahreszeit_datei(PFAD_LANDSCHAFT, "stumpf.rwm"));
    }
}

void STAMM_DATEN::gib_kartengrafik_frei() {
    // Every holder the map graphics fill; the screen background and the two
    // fonts belong to the main window and stay.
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
