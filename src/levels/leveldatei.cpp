// The level and save file: the writer of sections 1 to 26 and the first
// pass of a load, which reads the file into plain records and checks every
// value, so that a damaged file is refused before the game is touched.
#include "levels/leveldatei.h"

#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/gegner.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "levels/karten_pruefung.h"
#include "levels/saat_summe.h"
#include "mapview/spiel_feld.h"
#include "platform/format/sichere_datei.h"
#include "platform/ohne_abbau.h"
#include "platform/system.h"
#include "tracks/wege_netz.h"

#include <algorithm>
#include <atomic>
#include <bitset>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// The block every save is put together in, kept from one file to the next:
// a fresh one of a megabyte and more is faulted in page by page, and the
// autosave would pay that in the tick that writes it. With it the write
// that may still be taking the block to disk on the worker thread.
struct SPIELSTAND_PLATZ {
    SCHREIB_BLOCK block;
    // Declared after the block, so that it goes first: its destructor waits
    // for the worker that still reads the block.
    DATEI_IM_HINTERGRUND schreiber;
    // The file with the worker, as the game names it.
    std::string pfad;
    // A write the worker finished but could not make, until it is reported.
    bool fehler_offen = false;
    std::string fehler_pfad, fehler_grund;
};

void warte_am_ende();

// Made at the first save and never destroyed: the worker may still be
// taking the block to disk when the process ends, by main's return or by an
// exit() from inside a library. The end waits for that write instead, so
// that the autosave it began is whole on the disk and nothing is left
// beside it.
SPIELSTAND_PLATZ& spielstand_platz() {
    static OHNE_ABBAU<SPIELSTAND_PLATZ> platz;
    static const bool am_ende_warten = std::atexit(warte_am_ende) == 0;
    static_cast<void>(am_ende_warten);
    return *platz;
}

void warte_am_ende() { spielstand_platz().schreiber.warte(); }

SCHREIB_BLOCK& spielstand_block() {
    warte_auf_hintergrund_speicherung();
    return spielstand_platz().block;
}

// The track network's block: the count, then the records, checked where
// they lie by the network's own check, which also collects the ids, so that
// the map's node numbers can be checked against them.
bool pruefe_netz(DATEI_LESER& l, std::bitset<KNOTEN_TABELLE>& ids, std::string& grund) {
    int32_t anzahl = 0;
    if (!l.lies_i32(anzahl)) return grund = "Netzblock: Knotenzahl fehlt", false;
    if (anzahl < 1) return true;
    if (anzahl > KNOTEN_MAX) return grund = "Netzblock: zu viele Knoten", false;
    const uint8_t* block = l.an_ort(static_cast<size_t>(anzahl) * WEGE_NETZ::SATZ_BYTES);
    if (block == nullptr) return grund = "Netzblock: k\xFCrzer als seine Knotenzahl", false;
    if (const char* fehler = WEGE_NETZ::pruefe_saetze(block, anzahl, ids)) return grund = fehler, false;
    return true;
}

// The cells' fields, a thousand cells at a time, each piece summed into
// `summe` once it is checked, while it is still in the nearest cache.
// `stadtnummern` gets bit n - 1 for every town number n the map names, for
// the check against the town block.
bool pruefe_karte(const uint8_t* karte, const std::bitset<KNOTEN_TABELLE>& ids, uint64_t& stadtnummern,
                  SAAT_SUMME& summe, std::string& grund) {
    constexpr int32_t STUECK = 1024;
    static_assert(KARTE_ZELLEN % STUECK == 0);
    uint64_t staedte = 0;
    for (int32_t i = 0; i < KARTE_ZELLEN; i += STUECK) {
        const uint8_t* stueck = karte + sizeof(FELD) * static_cast<size_t>(i);
        int32_t stelle = 0;
        if (const char* fehler = pruefe_zellen(stueck, STUECK, ids, staedte, stelle)) return grund = fehler, false;
        summe.nimm(stueck, sizeof(FELD) * STUECK);
    }
    stadtnummern = staedte >> 1;
    return true;
}

bool name_beendet(const char (&name)[35]) { return std::memchr(name, 0, sizeof name) != nullptr; }

bool ereignis_gut(const EREIGNIS& e) {
    for (int8_t p : e.produkt)
        if (p != -1 && (p < 0 || p >= ANZAHL_PRODUKTE)) return false;
    return true;
}

bool innerhalb(double wert, double a, double b) {
    const double lo = std::min(a, b), hi = std::max(a, b);
    return wert >= lo - 1e-9 && wert <= hi + 1e-9;
}

// One file's first pass: the reader, the file, what to check, where the
// records go and the reason for a refusal. Its steps go section by section,
// each answering false with the reason set.
struct LEVEL_LESUNG {
    DATEI_LESER l;
    const uint8_t* daten;
    size_t laenge;
    const LEVEL_PRUEFUNG& pruefung;
    LEVEL_INHALT& n;
    std::string& grund;

    size_t position() const { return laenge - static_cast<size_t>(l.rest()); }
    bool kaputt(const char* warum) {
        grund = warum;
        return false;
    }
};

}  // namespace

bool pruefe_ereignisse(DATEI_LESER& l, LEVEL_INHALT& n, std::string& grund) {
    const DATEI_LESER vor_der_zahl = l;
    uint32_t anzahl = 0;
    if (!l.lies_u32(anzahl)) return grund = "Ereigniszahl fehlt", false;
    n.ereignis_anzahl = 0;
    if (anzahl == LEVEL_ALTE_EREIGNISSE) {
        // The older form: the records follow at once, the first starting
        // with its year; at most 27, ending with the file or a full table.
        l = vor_der_zahl;
        while (n.ereignis_anzahl < LEVEL_ALTE_EREIGNIS_ANZAHL && l.rest() > 0) {
            if (!lade_ereignis(l, n.ereignisse[n.ereignis_anzahl])) return grund = "Ereignis abgeschnitten", false;
            ++n.ereignis_anzahl;
        }
    } else {
        if (anzahl > static_cast<uint32_t>(EREIGNIS_PLAETZE)) return grund = "mehr als 40 Ereignisse", false;
        for (uint32_t i = 0; i < anzahl; ++i)
            if (!lade_ereignis(l, n.ereignisse[i])) return grund = "Ereignisse unvollst\xE4ndig", false;
        n.ereignis_anzahl = static_cast<int32_t>(anzahl);
    }
    for (int32_t i = 0; i < n.ereignis_anzahl; ++i)
        if (!ereignis_gut(n.ereignisse[i])) return grund = "Ereignis nennt unbekanntes Produkt", false;
    return true;
}

namespace {

// Sections 1 to 4: the mode, the building counts, the points; the map's
// cells are only placed, the next step checks them.
bool pruefe_kopf(LEVEL_LESUNG& s) {
    DATEI_LESER& l = s.l;
    LEVEL_INHALT& n = s.n;
    const auto kaputt = [&s](const char* warum) { return s.kaputt(warum); };
    if (!l.lies_i32(n.spielmodus)) return kaputt("Spielmodus fehlt");
    if (n.spielmodus < MODUS_EDITOR || n.spielmodus > MODUS_MISSION) return kaputt("Spielmodus ausserhalb 1..4");
    for (int32_t& z : n.gebaeude_zaehler) {
        if (!l.lies_i32(z)) return kaputt("Geb\xE4udez\xE4hler fehlen");
        // Each building placed counts up and each demolished down, those
        // the level brought along too: no game leaves a count beyond the
        // table's size either way, and one read from a damaged file must
        // not run out of range at the next building.
        if (z < -GEBAEUDE_EINTRAEGE || z > GEBAEUDE_EINTRAEGE)
            return kaputt("Geb\xE4udez\xE4hler ausserhalb der Tabelle");
    }
    if (!l.lies_i32(n.punkte_prozent)) return kaputt("Punkte fehlen");
    // The cells are checked where they lie; the second pass copies them.
    n.karte.anfang = s.position();
    n.karte.laenge = sizeof(FELD) * KARTE_ZELLEN;
    if (!l.passt(1, static_cast<int64_t>(n.karte.laenge))) return kaputt("Karte unvollst\xE4ndig");
    l = DATEI_LESER(s.daten + n.karte.anfang + n.karte.laenge, s.laenge - n.karte.anfang - n.karte.laenge);
    return true;
}

// Sections 5 to 10: the network, the map against it, the cash, the
// season, the buildings, the vehicles and the towns, with the sum that
// seeds the game's generator.
bool pruefe_welt(LEVEL_LESUNG& s) {
    DATEI_LESER& l = s.l;
    LEVEL_INHALT& n = s.n;
    std::string& grund = s.grund;
    const auto kaputt = [&s](const char* warum) { return s.kaputt(warum); };
    // Section 5: the network, then the map's node numbers against it.
    std::bitset<KNOTEN_TABELLE> ids;
    n.netz.anfang = s.position();
    if (!pruefe_netz(l, ids, grund)) return false;
    n.netz.laenge = s.position() - n.netz.anfang;
    // The seed's sum runs with the check, over the bytes up to the end of
    // the towns in their order, each part summed just after its check has
    // read it: a pass of its own came after the bytes had left the cache.
    SAAT_SUMME summe;
    summe.nimm(s.daten, n.karte.anfang);
    uint64_t stadtnummern = 0;
    if (!pruefe_karte(s.daten + n.karte.anfang, ids, stadtnummern, summe, grund)) return false;
    summe.nimm(s.daten + n.netz.anfang, n.netz.laenge);
    size_t gesummt = n.netz.anfang + n.netz.laenge;
    const auto summiere_bis = [&](size_t ende) {
        summe.nimm(s.daten + gesummt, ende - gesummt);
        gesummt = ende;
    };

    // Sections 6 and 7.
    for (int64_t& k : n.kasse) {
        if (!l.lies_i64(k)) return kaputt("Kassenstand fehlt");
        // Cash no game reaches would overflow the next booking.
        if (!kasse_erreichbar(k)) return kaputt("Kassenstand ausserhalb der Reichweite eines Spiels");
    }
    int32_t jahreszeit = 0;
    if (!l.lies_i32(jahreszeit)) return kaputt("Jahreszeit fehlt");
    // The stored word is checked before the offset comes off: a damaged
    // file may hold any number, and one near the bottom of the range would
    // run out of it.
    if (jahreszeit < LEVEL_JAHREZEIT_VERSATZ + 1 || jahreszeit > LEVEL_JAHREZEIT_VERSATZ + 3)
        return kaputt("Jahreszeit ausserhalb 1..3");
    n.jahreszeit = jahreszeit - LEVEL_JAHREZEIT_VERSATZ;

    // Sections 8 to 10, each by its own class.
    n.gebaeude.anfang = s.position();
    n.gebaeude_vorab = std::make_unique<GEBAEUDE_VORAB>();
    if (!GEBAEUDE_TABELLE::pruefe_block(l, n.gebaeude_vorab.get()))
        return kaputt(
            "Geb\xE4udeblock besch\xE4"
            "digt");
    n.gebaeude.laenge = s.position() - n.gebaeude.anfang;
    summiere_bis(n.gebaeude.anfang + n.gebaeude.laenge);
    n.fahrzeuge.anfang = s.position();
    uint64_t heimatstaedte = 0, staedte = 0;
    if (!pruefe_fahrzeug_liste(l, grund, &heimatstaedte, s.daten + n.karte.anfang)) return false;
    n.fahrzeuge.laenge = s.position() - n.fahrzeuge.anfang;
    summiere_bis(n.fahrzeuge.anfang + n.fahrzeuge.laenge);
    n.staedte.anfang = s.position();
    n.staedte_vorab = std::make_unique<STAEDTE_VORAB>();
    if (!STADT_VERWALTUNG::pruefe_block(l, &staedte, n.staedte_vorab.get()))
        return kaputt(
            "Stadtblock besch\xE4"
            "digt");
    if ((heimatstaedte & ~staedte) != 0) return kaputt("Stadtauto ohne Heimatstadt");
    if ((stadtnummern & ~staedte) != 0) return kaputt("Karte: Stadtnummer ohne Stadt");
    n.staedte.laenge = s.position() - n.staedte.anfang;
    summiere_bis(n.staedte.anfang + n.staedte.laenge);
    n.summe_bis_staedte = summe.wert();
    return true;
}

// Sections 11 to 16: the date, the view, the company and the running event.
bool pruefe_datum_und_ansicht(LEVEL_LESUNG& s) {
    DATEI_LESER& l = s.l;
    LEVEL_INHALT& n = s.n;
    const auto kaputt = [&s](const char* warum) { return s.kaputt(warum); };
    const LEVEL_PRUEFUNG& pruefung = s.pruefung;
    if (!l.lies_i32(n.woche) || !l.lies_i32(n.monat) || !l.lies_i32(n.jahr)) return kaputt("Datum fehlt");
    if (n.woche < 0 || n.woche > 3) return kaputt("Woche ausserhalb 0..3");
    if (n.monat < 0 || n.monat > 11) return kaputt("Monat ausserhalb 0..11");
    if (n.jahr < 1900 || n.jahr > 2200) return kaputt("Jahr ausserhalb 1900..2200");
    if (!l.lies_f64(n.ansicht_x) || !l.lies_f64(n.ansicht_y)) return kaputt("Ansicht fehlt");
    if (!l.lies_i32(n.zoom)) return kaputt("Zoom fehlt");
    if (n.zoom != 1 && n.zoom != 2 && n.zoom != 4 && n.zoom != 16) return kaputt("Zoom nicht 1, 2, 4 oder 16");
    if (!l.lies_i32(n.rotation)) return kaputt("Drehung fehlt");
    if (n.rotation < 0 || n.rotation > 3) return kaputt("Drehung ausserhalb 0..3");
    if (!std::isfinite(n.ansicht_x) || !std::isfinite(n.ansicht_y)) return kaputt("Ansicht keine Zahl");
    if (pruefung.scrollbereich != nullptr) {
        // Rotations 1 and 3 carry the second coordinate on the horizontal axis.
        const bool quer = n.rotation == 1 || n.rotation == 3;
        const double waag = quer ? n.ansicht_y : n.ansicht_x, senk = quer ? n.ansicht_x : n.ansicht_y;
        bool passt = false;
        for (int32_t breite : {640, 800, 1024}) {
            double h1 = 0, h2 = 0, v1 = 0, v2 = 0;
            if (pruefung.scrollbereich(n.rotation, n.zoom, breite, h1, h2, v1, v2) && innerhalb(waag, h1, h2) &&
                innerhalb(senk, v1, v2))
                passt = true;
        }
        if (!passt) return kaputt("Ansicht ausserhalb des Bereichs");
    }
    if (!l.lies_u8(n.firmenfarbe)) return kaputt("Firmenfarbe fehlt");
    if (n.firmenfarbe > 3) return kaputt("Firmenfarbe ausserhalb 0..3");
    for (auto& name : n.firmenname) {
        if (!l.lies(name, sizeof name)) return kaputt("Firmennamen fehlen");
        if (!name_beendet(name)) return kaputt("Firmenname ohne Ende");
    }
    if (!l.lies_i8(n.ereignis) || !l.lies_u8(n.ereignis_pause)) return kaputt("Ereignis fehlt");
    if (n.ereignis < -2 || n.ereignis >= ANZAHL_EREIGNISSE) return kaputt("laufendes Ereignis unbekannt");
    return true;
}

// Sections 17 to 26, each optional from the end of an older file on: the
// statistics, the goals, the news and events, the rivals, the display
// switches and how far the quarter month had run.
bool pruefe_anhang(LEVEL_LESUNG& s) {
    DATEI_LESER& l = s.l;
    LEVEL_INHALT& n = s.n;
    std::string& grund = s.grund;
    const auto kaputt = [&s](const char* warum) { return s.kaputt(warum); };
    const LEVEL_PRUEFUNG& pruefung = s.pruefung;
    // Section 17 or the end of an older file; then 18 or the end.
    if (l.rest() == 0) return true;
    if (!n.statistik.lade(l)) return kaputt("Statistik unvollst\xE4ndig");
    if (!kredit_erreichbar(n.statistik.kredit[0])) return kaputt("Kredit ausserhalb 0..1.000.000");
    n.hat_statistik = true;
    if (l.rest() == 0) return true;
    if (!n.ziele.lade(l)) return kaputt("Spielziel unvollst\xE4ndig");
    n.hat_ziele = true;

    // Sections 19 to 21.
    if (!l.lies_i32(n.letzte_produktnews) || !l.lies_i32(n.letzte_fahrzeugnews)) return kaputt("Nachrichten fehlen");
    n.hat_news = true;
    if (!pruefe_ereignisse(l, n, grund)) return false;
    n.hat_ereignisse = true;
    if (pruefung.nur_bis_ereignisse || l.rest() == 0) return true;

    // Section 22: three rival records, each read into a scratch rival that
    // belongs to no company.
    for (LEVEL_BLOCK& b : n.gegner) {
        b.anfang = s.position();
        GEGNER probe(-1, 0);
        if (!probe.lade(l))
            return kaputt(
                "Gegnerdaten besch\xE4"
                "digt");
        b.laenge = s.position() - b.anfang;
    }
    n.hat_gegner = true;

    // Sections 23 to 25; a file may end before the display switches.
    if (!l.lies_i32(n.gegner_am_zug)) return kaputt("Gegnerzug fehlt");
    if (n.gegner_am_zug < -1 || n.gegner_am_zug > 3) return kaputt("Gegnerzug ausserhalb -1..3");
    for (int32_t& w : n.jahr_wert)
        if (!l.lies_i32(w)) return kaputt("Gegnerwerte fehlen");
    for (int32_t& w : n.prozent_wert)
        if (!l.lies_i32(w)) return kaputt("Gegnerwerte fehlen");
    for (LESEZEICHEN& z : n.lesezeichen) {
        if (!l.lies_i32(z.x) || !l.lies_i32(z.y)) return kaputt("Lesezeichen fehlen");
        for (int32_t w : {z.x, z.y})
            if (w != -1 && (w < 0 || w > 255)) return kaputt("Lesezeichen ausserhalb der Karte");
    }
    n.hat_gegnerwerte = true;
    if (l.rest() == 0) return true;
    for (int32_t& schalter : n.schalter) {
        if (!l.lies_i32(schalter)) return kaputt("Anzeigeschalter unvollst\xE4ndig");
        if (schalter != 0 && schalter != 1) return kaputt("Anzeigeschalter nicht 0 oder 1");
    }
    n.hat_schalter = true;
    // How far the quarter month had run, after the switches, where every
    // older file ends.
    if (l.rest() == 0) return true;
    int32_t gelaufen = 0;
    if (!l.lies_i32(gelaufen)) return kaputt("Lauf des Viertelmonats unvollst\xE4ndig");
    static_assert(VIERTELMONAT_MS == 15000, "the reason below names the quarter month's length");
    if (gelaufen < 0 || static_cast<uint32_t>(gelaufen) > VIERTELMONAT_MS)
        return kaputt("Lauf des Viertelmonats ausserhalb 0..15000 ms");
    n.viertelmonat_gelaufen = static_cast<uint32_t>(gelaufen);
    // It closes the file: bytes after it belong to no section, and a file
    // that carries them was damaged or put together wrongly.
    if (l.rest() != 0) return kaputt("Daten nach dem letzten Abschnitt");
    return true;
}

}  // namespace

bool pruefe_leveldatei(const uint8_t* daten, size_t laenge, const LEVEL_PRUEFUNG& pruefung, LEVEL_INHALT& inhalt,
                       std::string& grund) {
    LEVEL_LESUNG s{DATEI_LESER(daten, laenge), daten, laenge, pruefung, inhalt, grund};
    return pruefe_kopf(s) && pruefe_welt(s) && pruefe_datum_und_ansicht(s) && pruefe_anhang(s);
}

LEVEL_PRUEFUNG level_pruefung(bool karriere) {
    LEVEL_PRUEFUNG p;
    p.scrollbereich = &SPIEL_FELD::hole_scrollbereich;
    p.nur_bis_ereignisse = karriere;
    return p;
}

bool im_spielmodus_ladbar(int32_t gespeicherter_modus) {
    return gespeicherter_modus != MODUS_EDITOR || (spiel_daten != nullptr && spiel_daten->spielmodus == MODUS_EDITOR);
}

bool spiel_nimmt_leveldatei(const uint8_t* daten, size_t laenge, std::string& grund) {
    LEVEL_INHALT inhalt;
    if (!pruefe_leveldatei(daten, laenge, level_pruefung(false), inhalt, grund)) return false;
    if (im_spielmodus_ladbar(inhalt.spielmodus)) return true;
    grund = GRUND_EDITORLEVEL;
    return false;
}

namespace {

// A fixed text field up to its NUL (what follows the NUL is no state).
void schreibe_text(DATEI_SCHREIBER& s, const char* text, size_t groesse) {
    const size_t n = strnlen(text, groesse);
    s.schreibe_u32(static_cast<uint32_t>(n));
    s.schreibe(text, n);
}

bool schreibe_ansicht(DATEI_SCHREIBER& s) {
    double ax = 0.0, ay = 0.0;
    int32_t zoom = 1;
    if (spiel_feld != nullptr) {
        ax = spiel_feld->ursprung_u;
        ay = spiel_feld->ursprung_v;
        zoom = spiel_feld->zoom;
    }
    s.schreibe_f64(ax);
    s.schreibe_f64(ay);
    s.schreibe_i32(zoom);
    return true;
}

bool schreibe_firmennamen(DATEI_SCHREIBER& s) {
    for (auto& name : spiel_daten->firmenname) {
        // Only what stands before the end is kept; the rest is written as 0.
        char kopie[35] = {};
        std::memcpy(kopie, name, sizeof kopie - 1);
        kopie[sizeof kopie - 1] = '\0';
        for (size_t i = std::strlen(kopie); i < sizeof kopie; ++i) kopie[i] = '\0';
        s.schreibe(kopie, sizeof kopie);
    }
    return true;
}

bool schreibe_gegner(DATEI_SCHREIBER& s) {
    for (int32_t k = 0; k < 3; ++k) {
        if (spiel_daten->gegner[k] != nullptr) {
            spiel_daten->gegner[k]->speichere(s);
        } else {
            GEGNER frisch(-1, k);
            frisch.firmennummer = k + 1;
            frisch.speichere(s);
        }
    }
    return true;
}

bool schreibe_gegnerworte(DATEI_SCHREIBER& s) {
    const SPIEL_DATEN& d = *spiel_daten;
    for (int32_t k = 0; k < 3; ++k) s.schreibe_i32(d.gegner[k] != nullptr ? d.gegner[k]->stichjahr : 2060);
    for (int32_t k = 0; k < 3; ++k) s.schreibe_i32(d.gegner[k] != nullptr ? d.gegner[k]->restwert : 100);
    return true;
}

// The game state's own fields are written from `spiel_daten`; the blocks of
// a missing subsystem are written empty, so the file keeps its layout.
using ART = LEVEL_FELD_ART;
constexpr LEVEL_FELD FELDER[] = {
    {"spielmodus", ART::SPIEL, [](DATEI_SCHREIBER& s, int32_t modus) { return s.schreibe_i32(modus); }},
    {"gebaeude_zaehler", ART::SPIEL,
     [](DATEI_SCHREIBER& s, int32_t) {
         for (int32_t z : spiel_daten->gebaeude_zaehler) s.schreibe_i32(z);
         return true;
     }},
    {"punkte_prozent", ART::SPIEL,
     [](DATEI_SCHREIBER& s, int32_t) { return s.schreibe_i32(spiel_daten->punkte_prozent); }},
    {"karte", ART::TEIL,
     [](DATEI_SCHREIBER& s, int32_t) {
         // A town's pending site becomes its house before the map is written.
         if (stadt_verwaltung != nullptr)
             for (const std::unique_ptr<STADT>& stadt : stadt_verwaltung->staedte)
                 if (stadt != nullptr) stadt->vollende_baustelle();
         return s.schreibe(spiel_daten->karte, sizeof(FELD) * KARTE_ZELLEN);
     }},
    {"netz", ART::TEIL,
     [](DATEI_SCHREIBER& s, int32_t) {
         if (wege_netz == nullptr) return s.schreibe_u32(0);
         wege_netz->speichere(s);
         return true;
     }},
    {"kasse", ART::SPIEL,
     [](DATEI_SCHREIBER& s, int32_t) {
         for (int64_t k : spiel_daten->kasse) s.schreibe_i64(k);
         return true;
     }},
    // Stored with an offset that the state does not hold.
    {"jahreszeit", ART::SPIEL,
     [](DATEI_SCHREIBER& s, int32_t) { return s.schreibe_i32(spiel_daten->jahreszeit + LEVEL_JAHREZEIT_VERSATZ); },
     [](DATEI_SCHREIBER& s) { s.schreibe_i32(spiel_daten->jahreszeit); }},
    {"gebaeude", ART::TEIL,
     [](DATEI_SCHREIBER& s, int32_t) {
         if (gebaeude_tabelle != nullptr) {
             gebaeude_tabelle->speichere(s);
         } else {
             GEBAEUDE_TABELLE().speichere(s);
         }
         return true;
     }},
    {"fahrzeuge", ART::TEIL, [](DATEI_SCHREIBER& s, int32_t) { return speichere_fahrzeug_liste(s); }},
    {"staedte", ART::TEIL,
     [](DATEI_SCHREIBER& s, int32_t) {
         if (stadt_verwaltung != nullptr) {
             stadt_verwaltung->speichere(s);
         } else {
             STADT_VERWALTUNG().speichere(s);
         }
         return true;
     }},
    {"woche", ART::SPIEL, [](DATEI_SCHREIBER& s, int32_t) { return s.schreibe_i32(spiel_daten->woche); }},
    {"monat", ART::SPIEL, [](DATEI_SCHREIBER& s, int32_t) { return s.schreibe_i32(spiel_daten->monat); }},
    {"jahr", ART::SPIEL, [](DATEI_SCHREIBER& s, int32_t) { return s.schreibe_i32(spiel_daten->jahr); }},
    {"ursprung_und_zoom", ART::ANSICHT, [](DATEI_SCHREIBER& s, int32_t) { return schreibe_ansicht(s); }},
    {"rotation", ART::ANSICHT, [](DATEI_SCHREIBER& s, int32_t) { return s.schreibe_i32(spiel_daten->rotation); }},
    {"firmenfarbe", ART::SPIEL, [](DATEI_SCHREIBER& s, int32_t) { return s.schreibe_u8(spiel_daten->firmenfarbe[0]); }},
    // The file pads each name with zeros; the state is the text before them.
    {"firmenname", ART::SPIEL, [](DATEI_SCHREIBER& s, int32_t) { return schreibe_firmennamen(s); },
     [](DATEI_SCHREIBER& s) {
         for (const auto& name : spiel_daten->firmenname) schreibe_text(s, name, sizeof name);
     }},
    {"ereignis", ART::SPIEL, [](DATEI_SCHREIBER& s, int32_t) { return s.schreibe_i8(spiel_daten->ereignis); }},
    {"ereignis_pause", ART::SPIEL,
     [](DATEI_SCHREIBER& s, int32_t) { return s.schreibe_u8(spiel_daten->ereignis_pause); }},
    {"statistik", ART::TEIL,
     [](DATEI_SCHREIBER& s, int32_t) {
         statistik_daten.speichere(s);
         spielziel_daten.speichere(s);
         return true;
     }},
    {"letzte_produktnews", ART::SPIEL,
     [](DATEI_SCHREIBER& s, int32_t) { return s.schreibe_i32(spiel_daten->letzte_produktnews); }},
    {"letzte_fahrzeugnews", ART::SPIEL,
     [](DATEI_SCHREIBER& s, int32_t) { return s.schreibe_i32(spiel_daten->letzte_fahrzeugnews); }},
    {"ereignisse", ART::SPIEL,
     [](DATEI_SCHREIBER& s, int32_t) {
         speichere_ereignis_tabelle(s, spiel_daten->ereignisse);
         return true;
     }},
    {"gegner", ART::TEIL, [](DATEI_SCHREIBER& s, int32_t) { return schreibe_gegner(s); }},
    {"gegner_am_zug", ART::SPIEL,
     [](DATEI_SCHREIBER& s, int32_t) { return s.schreibe_i32(spiel_daten->gegner_am_zug); }},
    {"gegnerworte", ART::OHNE_PRUEFSUMME, [](DATEI_SCHREIBER& s, int32_t) { return schreibe_gegnerworte(s); }},
    {"lesezeichen", ART::SPIEL,
     [](DATEI_SCHREIBER& s, int32_t) {
         for (const LESEZEICHEN& z : spiel_daten->lesezeichen) {
             s.schreibe_i32(z.x);
             s.schreibe_i32(z.y);
         }
         return true;
     }},
    {"schalter", ART::SPIEL,
     [](DATEI_SCHREIBER& s, int32_t) {
         for (const int32_t* w : spiel_daten->anzeige_schalter()) s.schreibe_i32(*w);
         return true;
     }},
    // After the switches, where older files end: a reader that stops there
    // takes the rest of the game as it is, and such a file, read here,
    // starts the quarter month afresh at its load.
    {"viertelmonat", ART::UHRSTAND,
     [](DATEI_SCHREIBER& s, int32_t) {
         return s.schreibe_i32(static_cast<int32_t>(spiel_daten->viertelmonat_gelaufen(timeGetTime())));
     }},
};

}  // namespace

std::span<const LEVEL_FELD> level_felder() { return FELDER; }

bool schreibe_leveldatei(DATEI_SCHREIBER& s, int32_t modus) {
    for (const LEVEL_FELD& f : FELDER)
        if (!f.schreibe(s, modus)) return false;
    return !s.fehler();
}

bool lies_ganze_datei(const std::string& pfad, std::vector<uint8_t>& daten) {
    // A load of the file still being written takes it whole, never the old one.
    warte_auf_hintergrund_speicherung();
    // Read-only, so that levels on read-only media load; a folder or a pipe
    // under a level's name is no level.
    return lies_datei_ganz(wandle_pfad(pfad), daten, LEVEL_DATEI_HOECHSTENS);
}

bool level_datei_zu_gross(const std::string& pfad) {
    std::error_code f;
    const std::filesystem::path p = wandle_pfad(pfad);
    if (!std::filesystem::is_regular_file(p, f)) return false;
    const uintmax_t groesse = std::filesystem::file_size(p, f);
    return !f && groesse > LEVEL_DATEI_HOECHSTENS;
}

bool baue_datei(SCHREIB_BLOCK& bytes, const std::function<bool(DATEI_SCHREIBER&)>& schreibe) {
    // Room for the largest file put together so far: a save then grows its
    // block never, and copies no part of it twice.
    static std::atomic<size_t> groesste{0};
    bytes.leere();
    if (!bytes.reserviere(groesste.load(std::memory_order_relaxed))) return false;
    DATEI_SCHREIBER s(bytes);
    if (!schreibe(s) || s.fehler()) return false;
    const size_t n = std::min<size_t>(bytes.groesse(), LEVEL_DATEI_HOECHSTENS);
    if (n > groesste.load(std::memory_order_relaxed)) groesste.store(n, std::memory_order_relaxed);
    return true;
}

void halte_spielstand_platz_bereit(size_t groesse) {
    // A game grows between its load and its next save: a little more room
    // than the file spares the save a second block.
    spielstand_block().reserviere_beruehrt(groesse + groesse / 8);
}

void halte_spielstand_platz_bereit() {
    if (spiel_daten == nullptr) return;
    SCHREIB_BLOCK& bytes = spielstand_block();
    if (baue_datei(bytes, [](DATEI_SCHREIBER& s) { return schreibe_leveldatei(s, spiel_daten->spielmodus); }))
        halte_spielstand_platz_bereit(bytes.groesse());
}

namespace {

// The file put together in the kept block; none, with the reason, when a
// write failed, the memory could not be had, or `pruefe` refused the file.
// The check runs here, on the game's thread: the level check builds shops
// and towns aside, whose end the screens hear of.
const SCHREIB_BLOCK* baue_in_spielstand_block(const std::function<bool(DATEI_SCHREIBER&)>& schreibe, std::string* grund,
                                              DATEI_PRUEFUNG pruefe) {
    SCHREIB_BLOCK& bytes = spielstand_block();
    std::string warum = "Spielstand nicht zusammengestellt";
    if (baue_datei(bytes, schreibe) && (pruefe == nullptr || pruefe(bytes.daten(), bytes.groesse(), warum)))
        return &bytes;
    if (grund != nullptr) *grund = warum;
    return nullptr;
}

}  // namespace

bool schreibe_beiseite_und_ersetze(const std::string& pfad, const std::function<bool(DATEI_SCHREIBER&)>& schreibe,
                                   std::string* grund, DATEI_PRUEFUNG pruefe) {
    // Put together in memory, then written beside the target and renamed
    // over it by the one write-aside helper: a failed save never destroys
    // the slot it replaces.
    const SCHREIB_BLOCK* bytes = baue_in_spielstand_block(schreibe, grund, pruefe);
    return bytes != nullptr && schreibe_datei_sicher(wandle_pfad(pfad), bytes->daten(), bytes->groesse(), grund);
}

bool schreibe_im_hintergrund(const std::string& pfad, const std::function<bool(DATEI_SCHREIBER&)>& schreibe,
                             std::string* grund, DATEI_PRUEFUNG pruefe) {
    // Put together now, as the game stands in this tick; only the disk
    // write and the rename go to the worker, through the same write-aside
    // helper, so a failed save still never destroys the file it replaces.
    const SCHREIB_BLOCK* bytes = baue_in_spielstand_block(schreibe, grund, pruefe);
    if (bytes == nullptr) return false;
    SPIELSTAND_PLATZ& platz = spielstand_platz();
    platz.pfad = pfad;
    platz.schreiber.starte(wandle_pfad(pfad), bytes->daten(), bytes->groesse());
    return true;
}

void warte_auf_hintergrund_speicherung() {
    SPIELSTAND_PLATZ& platz = spielstand_platz();
    if (!platz.schreiber.offen()) return;
    std::string grund;
    if (platz.schreiber.warte(&grund)) return;
    platz.fehler_offen = true;
    platz.fehler_pfad = platz.pfad;
    platz.fehler_grund = grund;
}

bool hole_speicherfehler(bool warten, std::string& pfad, std::string& grund) {
    SPIELSTAND_PLATZ& platz = spielstand_platz();
    if (warten || platz.schreiber.fertig()) warte_auf_hintergrund_speicherung();
    if (!platz.fehler_offen) return false;
    platz.fehler_offen = false;
    pfad = platz.fehler_pfad;
    grund = platz.fehler_grund;
    return true;
}

bool speicherung_im_hintergrund_offen() { return spielstand_platz().schreiber.offen(); }
