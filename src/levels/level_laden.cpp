// Taking a level the first pass found good into the running game: the reset
// of what a level replaces, the second pass over the file's records and
// blocks, and the picture reloads that follow it. The new-game defaults live
// here too, since a new world and a level made in the editor start from them.
#include "levels/level_laden.h"

#include "platform/format/datei_leser.h"
#include "app/gegner.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "gfx/grafikdatei.h"
#include "landscape/landschaft.h"
#include "levels/saat_summe.h"
#include "mapview/spiel_feld.h"
#include "platform/zufall.h"
#include "tracks/wege_netz.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/stadtauto.h"
#include "vehicles/zug.h"

#include <array>
#include <cstring>

namespace {

DATEI_LESER leser_fuer(const uint8_t* daten, const LEVEL_BLOCK& b) { return DATEI_LESER(daten + b.anfang, b.laenge); }

// The shop type of each goal block: a block may leave its range out of a
// mission or career level, and its introduction year sets the factory's.
constexpr int32_t LADEN_DES_ZIELS[ANZAHL_PRODUKT_GRUPPEN] = {
    GEBAEUDETYP_MOEBELHAUS, GEBAEUDETYP_SPORTGESCHAEFT, GEBAEUDETYP_SPIELWARENLADEN,
    GEBAEUDETYP_JUWELIER,   GEBAEUDETYP_ELEKTROHANDEL,  GEBAEUDETYP_AUTOHAUS,
};

// The map from the file, without the marks of the vehicles on it: those
// belong to vehicles that are read again and mark their cells anew. Every
// cell loses them, the last row and column as well. One pass over the cells,
// which is most of the time a load takes.
void kopiere_karte_ohne_fahrzeugmarken(FELD* __restrict ziel, const uint8_t* __restrict quelle) {
    static_assert(sizeof(FELD) == 12 && KARTE_ZELLEN % 4 == 0);
    // Four cells are six 64-bit words; the masks are laid out byte by byte,
    // so they fit the cells whatever the machine's byte order. The file's
    // bytes never overlap the map, and words masked one by one between
    // them leave the compiler plain 16-byte steps, where two cells put
    // together on the stack had cost it a store and a reload for each pair.
    static const auto masken = [] {
        uint8_t m[48];
        std::memset(m, 0xFF, sizeof m);
        for (int32_t zelle = 0; zelle < 4; ++zelle) {
            m[12 * zelle + 3] = static_cast<uint8_t>(~(3u << 4));  // belegt
            m[12 * zelle + 5] = static_cast<uint8_t>(~(1u << 7));  // gebaude_change
            m[12 * zelle + 7] = static_cast<uint8_t>(~1u);         // tunnel_belegt
        }
        std::array<uint64_t, 6> w;
        std::memcpy(w.data(), m, sizeof m);
        return w;
    }();
    uint8_t* z = ziel[0].bytes;
    for (int32_t i = 0; i < KARTE_ZELLEN / 4; ++i, z += 48, quelle += 48) {
        for (int32_t j = 0; j < 6; ++j) {
            uint64_t w;
            std::memcpy(&w, quelle + 8 * j, sizeof w);
            w &= masken[j];
            std::memcpy(z + 8 * j, &w, sizeof w);
        }
    }
}

// The vehicles of the game a level replaces go without giving back their
// marks: the map and the network they marked are read anew from the file.
// A train giving back its marks traces the edges around it again, on a
// network about to be replaced; that was the dearest part of the reset.
void verwirf_fahrzeuge() {
    for (FAHRZEUG* f : alle_fahrzeuge()) {
        if (auto* zug = dynamic_cast<ZUG*>(f)) {
            zug->haelt_marken = false;
        } else {
            // A truck or town car without a lane holds no cell and no port.
            f->spur = 0;
        }
    }
    loesche_alle_fahrzeuge();
}

// What the game carries from one level to the next and a load throws away:
// its vehicles, the goal counters and the construction tools' choices.
void setze_spielzustand_zurueck() {
    SPIEL_DATEN& d = *spiel_daten;
    verwirf_fahrzeuge();
    // The ids start again with the level's vehicles.
    letzte_fahrzeug_id = 0;
    for (int32_t& z : d.gebaeude_zaehler) z = 0;
    d.halt_x = d.halt_y = -1;
    d.setze_werkzeugwahl_zurueck();
    d.letzte_stadtnummer = -1;
}

// The map, the network, the buildings, the vehicles and the towns, in the
// order each needs the one before: the buildings' capacities follow the
// calendar, which the caller sets after this.
void uebernimm_karte_und_bloecke(LEVEL_INHALT& n, const uint8_t* daten) {
    SPIEL_DATEN& d = *spiel_daten;
    kopiere_karte_ohne_fahrzeugmarken(d.karte, daten + n.karte.anfang);
    if (wege_netz != nullptr) {
        DATEI_LESER l = leser_fuer(daten, n.netz);
        wege_netz->lade(l);
    }
    std::memcpy(d.kasse, n.kasse, sizeof d.kasse);
    d.kasse_angezeigt[0] = d.kasse[0];
    d.jahreszeit = n.jahreszeit;
    if (stamm_daten != nullptr) stamm_daten->fuelle_gebaeudetypen();
    if (spiel_feld != nullptr) spiel_feld->loesche_animationen();

    // A shop read from the file counts no customers of the last site check.
    d.letzte_stadtnummer = -1;
    if (gebaeude_tabelle != nullptr) {
        DATEI_LESER l = leser_fuer(daten, n.gebaeude);
        gebaeude_tabelle->lade(l, n.gebaeude_vorab.get());
    }
    {
        DATEI_LESER l = leser_fuer(daten, n.fahrzeuge);
        lade_fahrzeug_liste(l);
    }
    if (stadt_verwaltung != nullptr) {
        DATEI_LESER l = leser_fuer(daten, n.staedte);
        stadt_verwaltung->lade(l, n.staedte_vorab.get());
        // The towns' record keeps no count of their cars; the cars read
        // before are counted, or the update below would add a second set.
        STADTAUTO::zaehle_je_stadt();
        stadt_verwaltung->aktualisiere_stadtverkehr();
    }
}

// Statistics, goals, news marks, events and the products they make
// available; a career level keeps the player's credit of the last stage.
void uebernimm_wirtschaft(const LEVEL_INHALT& n, bool karriere) {
    SPIEL_DATEN& d = *spiel_daten;
    if (n.hat_statistik) {
        statistik_daten = n.statistik;
    } else {
        setze_statistik_zurueck();
    }
    if (karriere)
        for (int32_t k = 1; k < 4; ++k) statistik_daten.kredit[k] = 0;
    if (n.hat_ziele) {
        spielziel_daten = n.ziele;
    } else {
        setze_ziele_zurueck();
    }
    d.letzte_produktnews = d.letzte_fahrzeugnews = d.letzte_gebaeudenews = d.letzte_wirtschaftsnews =
        d.letzte_gegnernews = -1;

    if (stamm_daten != nullptr) {
        stamm_daten->fuelle_produkte();
        stamm_daten->fuelle_ereignisse();
    }
    if (n.hat_ereignisse) {
        for (int32_t i = 0; i < n.ereignis_anzahl && i < EREIGNIS_PLAETZE; ++i) d.ereignisse[i] = n.ereignisse[i];
    }
    setze_laufende_ereignispreise();
    for (PRODUKT& p : d.produkte) {
        const bool eingefuehrt = karriere ? p.einfuehrung <= d.jahr
                                          : p.einfuehrung < d.jahr || (p.einfuehrung == d.jahr && d.monat >= 2);
        if (eingefuehrt) p.verfuegbar = 1;
    }
}

// A career stage starts its rivals asleep and its bookmarks empty.
void setze_karriere_gegner() {
    SPIEL_DATEN& d = *spiel_daten;
    for (const std::unique_ptr<GEGNER>& g : d.gegner) {
        if (g == nullptr) continue;
        g->zustand = 0;
        g->stichjahr = 2060;
        g->restwert = 100;
    }
    d.leere_lesezeichen();
}

// The rivals, their words, the bookmarks and the display switches of a
// saved game; a rival the file does not hold starts afresh.
void uebernimm_gegner_und_schalter(const LEVEL_INHALT& n, const uint8_t* daten) {
    SPIEL_DATEN& d = *spiel_daten;
    for (int32_t k = 0; k < 3; ++k) {
        DATEI_LESER l = leser_fuer(daten, n.gegner[k]);
        if (!n.hat_gegner || d.gegner[k] == nullptr || !d.gegner[k]->lade(l)) {
            d.gegner[k] = std::make_unique<GEGNER>(k, k);
        }
    }
    if (n.hat_gegnerwerte) {
        d.gegner_am_zug = n.gegner_am_zug;
        for (int32_t k = 0; k < 3; ++k) {
            d.gegner[k]->stichjahr = n.jahr_wert[k];
            d.gegner[k]->restwert = n.prozent_wert[k];
        }
        std::memcpy(d.lesezeichen, n.lesezeichen, sizeof d.lesezeichen);
    }
    if (n.hat_schalter) {
        const auto schalter = d.anzeige_schalter();
        for (size_t i = 0; i < schalter.size(); ++i) *schalter[i] = n.schalter[i];
    } else {
        // An older file that ends earlier: the rivals' words and the
        // bookmarks take their defaults.
        for (const std::unique_ptr<GEGNER>& g : d.gegner) {
            g->stichjahr = 2060;
            g->restwert = 100;
        }
        d.leere_lesezeichen();
    }
    if (d.spielmodus != MODUS_FREIES_SPIEL)
        for (const std::unique_ptr<GEGNER>& g : d.gegner) g->zustand = 0;
}

// Missions and career levels decide their own industries.
void setze_industrien_des_ziels() {
    SPIEL_DATEN& d = *spiel_daten;
    for (int32_t i = 0; i < ANZAHL_PRODUKT_GRUPPEN; ++i)
        d.gebaeude_typen[sortiment(LADEN_DES_ZIELS[i]).fabrik_typ].einfuehrung = static_cast<uint16_t>(
            spielziel_daten.einfuehrung_fabriken[i]);
    for (int32_t i = 0; i < ANZAHL_PRODUKT_GRUPPEN; ++i) {
        if (spielziel_daten.ziele[i] >= 0) continue;
        const PRODUKT_GRUPPE& a = sortiment(LADEN_DES_ZIELS[i]);
        for (int32_t p = a.erstes; p < a.erstes + a.anzahl; ++p) d.produkte[p].verfuegbar = 0;
        d.gebaeude_typen[a.laden_typ].einfuehrung = 2079;
    }
}

}  // namespace

uint32_t saat_der_datei(const LEVEL_INHALT& n, const uint8_t* daten) {
    // A full world's file is two megabytes up to its towns: a sum that
    // waits for each multiply before the next cost a load a fifth of its
    // file part, while XXH3 sums in independent lanes.
    return saat_aus_summe(saat_summe(daten, n.staedte.anfang + n.staedte.laenge));
}

uint32_t saat_aus_summe(uint64_t summe) { return static_cast<uint32_t>(summe ^ (summe >> 32)); }

void setze_level_zustand_zurueck() {
    setze_spielzustand_zurueck();
    if (spiel_feld != nullptr && spiel_feld->ist_erzeugt()) spiel_feld->setze_karte_zurueck();
}

void uebernimm_level(LEVEL_INHALT& n, const uint8_t* daten, bool karriere) {
    SPIEL_DATEN& d = *spiel_daten;
    if (karriere) d.setze_anzeige_schalter(1);
    setze_spielzustand_zurueck();

    if (d.spielmodus != MODUS_EDITOR) d.spielmodus = n.spielmodus;
    std::memcpy(d.gebaeude_zaehler, n.gebaeude_zaehler, sizeof d.gebaeude_zaehler);
    if (!karriere) d.punkte_prozent = n.punkte_prozent;
    // A load is a function of its file: the town cars it puts down, and all
    // the game draws after it, come from a generator the file seeds, not
    // from whatever was played before in this run of the program.
    // The first pass summed the bytes as it checked them.
    spiel_srand(saat_aus_summe(n.summe_bis_staedte));
    uebernimm_karte_und_bloecke(n, daten);

    d.woche = n.woche;
    d.monat = n.monat;
    d.jahr = n.jahr;
    if (gebaeude_tabelle != nullptr) gebaeude_tabelle->aktualisiere_kapazitaeten();

    if (spiel_feld != nullptr) {
        spiel_feld->ursprung_u = n.ansicht_x;
        spiel_feld->ursprung_v = n.ansicht_y;
        spiel_feld->zoom = n.zoom;
    }
    d.rotation = n.rotation;
    if (!karriere) {
        d.firmenfarbe[0] = n.firmenfarbe;
        for (int32_t k = 1; k < 4; ++k) d.firmenfarbe[k] = static_cast<uint8_t>((d.firmenfarbe[0] + k) % 4);
    }
    std::memcpy(d.firmenname, n.firmenname, sizeof d.firmenname);
    d.ereignis = n.ereignis;
    d.ereignis_pause = n.ereignis_pause;

    uebernimm_wirtschaft(n, karriere);
    if (karriere) {
        setze_karriere_gegner();
    } else {
        uebernimm_gegner_und_schalter(n, daten);
    }
    if (d.spielmodus == MODUS_KARRIERE || d.spielmodus == MODUS_MISSION) setze_industrien_des_ziels();
    // Whatever ended before, the level's game starts as a fresh one.
    d.beginne_spielablauf();
}

void lade_bilder_nach_level() {
    SPIEL_DATEN& d = *spiel_daten;
    if (stamm_daten == nullptr) return;
    // One wait cursor over all the sheets.
    const LADE_RAHMEN rahmen("");
    if (d.kacheln.geladen() && d.jahreszeit >= 1 && d.jahreszeit <= 3 &&
        d.jahreszeit_ordner[d.jahreszeit - 1] != nullptr) {
        // The sheet of the season with its grid lines; one that holds it
        // already stays, and one read before in this game is taken up again.
        stamm_daten->lade_kachelpixel(d.pfad(PFAD_LANDSCHAFT) + d.jahreszeit_ordner[d.jahreszeit - 1] + "\\tilesg.rwm");
    }
    if (d.kacheln.geladen()) {
        stamm_daten->lade_jahreszeit_grafik();
        stamm_daten->lade_baeume();
    }
}

void leere_welt() {
    // The vehicles go first: a train that goes releases the ports around it,
    // so the map and the network must still be there.
    loesche_alle_fahrzeuge();
    letzte_fahrzeug_id = 0;
    // A town clears its own area of the map, streets and their nodes included.
    if (stadt_verwaltung != nullptr) stadt_verwaltung->loesche_alle();
    // The table's entries go whole: a building left in it would keep its
    // index from a world where no cell names it, and fill the table.
    if (gebaeude_tabelle != nullptr) gebaeude_tabelle->loesche_alle();
    if (spiel_daten != nullptr)
        for (int32_t& z : spiel_daten->gebaeude_zaehler) z = 0;
    if (spiel_feld != nullptr) spiel_feld->loesche_animationen();
    // A node left over would sit on no map cell, and new ones would take
    // the ids after it until the table of ids is full.
    if (wege_netz != nullptr) wege_netz->loesche_alle_knoten();
    if (landschaft != nullptr) landschaft->loesche_karte();
}

void setze_neues_spiel_zurueck() {
    SPIEL_DATEN& d = *spiel_daten;
    d.jahr = 1960;
    d.monat = 0;
    d.ereignis_pause = 11;
    setze_statistik_zurueck();
    setze_ziele_zurueck();
    if (stamm_daten != nullptr) stamm_daten->fuelle_ereignisse();
    for (int32_t& z : d.gebaeude_zaehler) z = 0;
    d.punkte_prozent = 0;
    for (int32_t k = 0; k < 3; ++k) {
        d.gegner[k] = std::make_unique<GEGNER>(k, k);
    }
    d.letzte_produktnews = d.letzte_fahrzeugnews = d.letzte_gebaeudenews = d.letzte_wirtschaftsnews =
        d.letzte_gegnernews = -1;
}
