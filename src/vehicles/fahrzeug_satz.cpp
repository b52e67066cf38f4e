// The base save record of a vehicle, 473 bytes, then its wagons and its
// route: written field by field, and read only after every index it
// carries has been checked.
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/fahrzeug_typ.h"
#include "app/produkt.h"
#include "app/spiel_daten.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_felder.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/waggon.h"
#include "vehicles/zellen_lage.h"
#include "vehicles/zug.h"

#include <cstring>

namespace {

constexpr int32_t KNOTEN_HOECHSTENS = 4095;

bool schreibe_reihe(DATEI_SCHREIBER& s, const int32_t* w, int32_t n) {
    bool gut = true;
    for (int32_t i = 0; i < n; ++i) gut = s.schreibe_i32(w[i]) && gut;
    return gut;
}

// Reads the fixed part into f, in record order: the record in one checked
// read, its fields picked out where they lie.
bool lies_festen_teil(DATEI_LESER& l, FAHRZEUG& f) {
    uint8_t satz[FAHRZEUG::SATZ_GROESSE];
    if (!l.lies(satz, sizeof satz)) return false;
    const uint8_t* p = satz;
    const auto wort = [&p] {
        const int32_t w = le_i32(p);
        p += 4;
        return w;
    };
    const auto bytes = [&p](void* ziel, size_t n) {
        std::memcpy(ziel, p, n);
        p += n;
    };
    for (int32_t* w : {&f.erstes_wort, &f.halt, &f.knoten_x, &f.knoten_y, &f.anzahl_waggons, &f.am_halt, &f.aktiv,
                       &f.wartezeit, &f.typ, &f.id, &f.modell})
        *w = wort();
    bytes(&f.ladeplan[0][0][0], sizeof f.ladeplan);
    for (int32_t& w : f.halt_bleiben) w = wort();
    f.angehalten = wort();
    bytes(f.fuenf_bytes, sizeof f.fuenf_bytes);
    for (int32_t* w : {&f.fahrplan_geaendert, &f.bild_links, &f.bild_rechts, &f.bild_oben, &f.bild_unten, &f.bild_wort})
        *w = wort();
    f.lies_position(p);
    p += FAHRZEUG::POSITION_GROESSE;
    const int32_t ziel_und_abfahrt = wort();
    for (int32_t* w : {&f.angekommen, &f.im_tunnel, &f.auf_bruecke, &f.verdeckt, &f.ladung_menge, &f.ladung_produkt})
        *w = wort();
    for (int32_t& w : f.voll_laden) w = wort();
    f.wegart = wort();
    for (FAHRPLAN_HALT& h : f.halte) bytes(&h, sizeof h);
    f.abfahrt = ziel_und_abfahrt & 0xFF;
    f.neues_ziel = static_cast<int32_t>(static_cast<uint32_t>(ziel_und_abfahrt) >> 16);
    return p == satz + sizeof satz;
}

// Every index the record carries: a damaged one would later index the
// timetable, the model table, the map or the track graph out of bounds.
// The reason in words, or null when the fields are sound.
const char* fester_teil_fehler(const FAHRZEUG& f) {
    const bool stadtauto = f.typ == FAHRZEUGTYP_STADTAUTO;
    if (f.typ != FAHRZEUGTYP_LKW && !ist_zugtyp(f.typ) && !stadtauto) return "Fahrzeugart im Satz unbekannt";
    if (stadtauto ? (f.modell < 25 || f.modell > 29) : (f.modell < 0 || f.modell >= FAHRZEUG_TYP_PLAETZE))
        return "Fahrzeugmodell ausserhalb der Tabelle";
    if (f.halt < 0 || f.halt >= FAHRPLAN_HALTE || f.letzter_halt < 0 || f.letzter_halt >= FAHRPLAN_HALTE)
        return "Fahrplanhalt ausserhalb 0..9";
    if (f.anzahl_halte < 0 || f.anzahl_halte > FAHRPLAN_HALTE) return "Zahl der Fahrplanhalte ausserhalb 0..10";
    if (f.anzahl_waggons < 0 || f.anzahl_waggons > WAGGONS_HOECHSTENS) return "Waggonzahl ausserhalb 0..6";
    if (!ist_zugtyp(f.typ) && f.anzahl_waggons != 0) return "Waggons an einem Strassenfahrzeug";
    if (f.knoten_x < 0 || f.knoten_x > 255 || f.knoten_y < 0 || f.knoten_y > 255)
        return "Knotenfeld ausserhalb der Karte";
    if (f.letzter_knoten < 0 || f.letzter_knoten > KNOTEN_HOECHSTENS) return "Letzter Knoten ausserhalb 0..4095";
    if (f.knotenport < 0 || f.knotenport > 15) return "Knotenanschluss ung\xFCltig";
    // A road vehicle's speed model is a row of the model table; a train keeps its top speed there.
    if (ist_zugtyp(f.typ) ? f.tempo_modell < 0 : (f.tempo_modell < 0 || f.tempo_modell >= FAHRZEUG_TYP_PLAETZE))
        return "Tempomodell ung\xFCltig";
    if (f.schritt < 0 || f.schritt > 31) return "Teilschritt ausserhalb 0..31";
    // The running costs gathered since the last booking: never below 0.
    if (f.fahrtkosten < 0) return "Fahrtkosten negativ";
    if (f.ladung_produkt < -1 || f.ladung_produkt >= ANZAHL_PRODUKTE || f.ladung_menge < 0) return "Ladung ung\xFCltig";
    if (f.wegart != WEGTYP_STADTSTRASSE && !ist_schienenart(f.wegart)) return "Wegart ung\xFCltig";
    // A train runs on the rail kind of its type code, with a locomotive of
    // that kind and a top speed a frame can step through.
    if (ist_zugtyp(f.typ) && (f.wegart != f.typ + 2 || !ist_lok_modell(f.modell, f.wegart)))
        return "Lok passt nicht zur Schienenart";
    if (ist_zugtyp(f.typ) && (f.tempo_modell > 255 || f.tempo_aktuell < 0 || f.tempo_aktuell > 255))
        return "Tempo des Zuges ausserhalb 0..255";
    // The two flags decide which marks the vehicle takes and gives back.
    if ((f.im_tunnel != 0 && f.im_tunnel != 1) || (f.auf_bruecke != 0 && f.auf_bruecke != 1))
        return "Tunnel- oder Br\xFC"
               "ckenmerker weder 0 noch 1";
    for (const auto& halt_plan : f.ladeplan)
        for (const auto& paar : halt_plan)
            if (paar[0] != 255 && paar[0] >= ANZAHL_PRODUKTE) return "Ladeplan nennt ein unbekanntes Produkt";
    return nullptr;
}

bool fester_teil_gueltig(const FAHRZEUG& f) { return fester_teil_fehler(f) == nullptr; }

// The route: pairs of a node id 1..4095 and the port to leave by (-1 at
// the destination, else 0..3). A train that rebuilt its way on plain track
// keeps {0, -1} there, a destination without a node; a saved game holding
// one must load.
bool route_gueltig(const PUNKT_LISTE& r, int32_t typ) {
    for (const PUNKT_LISTE::KNOTEN* k = r.vorne(); k != nullptr; k = k->naechster) {
        if (k->wert_1 == 0 && k->wert_2 == -1 && ist_zugtyp(typ)) continue;
        if (k->wert_1 < 1 || k->wert_1 > KNOTEN_HOECHSTENS || k->wert_2 < -1 || k->wert_2 > 3) return false;
    }
    return true;
}

// The vehicle the check of a truck's or train's record reads into, kept for
// the program's life: a vehicle made and deleted for every record cost more
// than reading the record. Every field the check looks at comes from the
// record, all but the route, which is emptied first. Never listed, it holds
// no mark and no rival names it.
FAHRZEUG& pruef_fahrzeug() {
    static FAHRZEUG* const probe = new FAHRZEUG();
    probe->route.loesche_alle();
    return *probe;
}

}  // namespace

bool FAHRZEUG::speichere(DATEI_SCHREIBER& s) {
    bool gut = s.schreibe_i32(erstes_wort);
    const int32_t kopf[] = {halt, knoten_x, knoten_y, anzahl_waggons, am_halt, aktiv, wartezeit, typ, id, modell};
    gut = schreibe_reihe(s, kopf, 10) && gut;
    gut = s.schreibe(&ladeplan[0][0][0], sizeof ladeplan) && gut;
    gut = schreibe_reihe(s, halt_bleiben, FAHRPLAN_HALTE) && gut;
    gut = s.schreibe_i32(angehalten) && gut;
    gut = s.schreibe(fuenf_bytes, 5) && gut;
    gut = s.schreibe_i32(fahrplan_geaendert) && gut;
    const int32_t bild[] = {bild_links, bild_rechts, bild_oben, bild_unten, bild_wort};
    gut = schreibe_reihe(s, bild, 5) && gut;

    uint8_t pos[POSITION_GROESSE] = {};
    schreibe_position(pos);
    gut = s.schreibe(pos, sizeof pos) && gut;

    const int32_t mitte[] = {
        static_cast<int32_t>(static_cast<uint32_t>(neues_ziel) << 16 | static_cast<uint32_t>(abfahrt & 0xFFFF)),
        angekommen,
        im_tunnel,
        auf_bruecke,
        verdeckt,
        ladung_menge,
        ladung_produkt};
    gut = schreibe_reihe(s, mitte, 7) && gut;
    gut = schreibe_reihe(s, voll_laden, FAHRPLAN_HALTE) && gut;
    gut = s.schreibe_i32(wegart) && gut;
    for (const FAHRPLAN_HALT& h : halte) gut = s.schreibe(&h, sizeof h) && gut;
    for (int32_t w = 0; w < anzahl_waggons && w < WAGGONS_HOECHSTENS; ++w)
        if (waggons[w] != nullptr) gut = waggons[w]->speichere(s) && gut;
    gut = route.speichere(s) && gut;
    return gut && !s.fehler();
}

bool FAHRZEUG::steht_passend(const uint8_t* karte) const {
    if (karte == nullptr || (im_tunnel == 0 && auf_bruecke == 0)) return true;
    if (!auf_karte(x, y)) return false;
    FELD z;
    std::memcpy(z.bytes, karte + sizeof(FELD) * static_cast<size_t>(feld_index(x, y)), sizeof z.bytes);
    if (im_tunnel == 1 && z.lies(feld_bits::tunnel) == 0 && z.lies(feld_bits::tportal) == 0) return false;
    if (auf_bruecke == 1 && z.lies(feld_bits::bruecke) == 0 && z.lies(feld_bits::brueckenende) == 0) return false;
    return true;
}

bool FAHRZEUG::pruefe_satz(DATEI_LESER& l, const char* (*zusatz)(const FAHRZEUG&), int32_t typ_code,
                           const uint8_t* karte, SATZ_BEFUND* befund) {
    SATZ_BEFUND eigener;
    SATZ_BEFUND& b = befund != nullptr ? *befund : eigener;
    const auto abgelehnt = [&b](const char* grund) {
        b.grund = grund;
        return false;
    };
    FAHRZEUG& probe = pruef_fahrzeug();
    if (!lies_festen_teil(l, probe)) return abgelehnt("Fahrzeugsatz abgeschnitten");
    b.id = probe.id;
    if (const char* g = fester_teil_fehler(probe)) return abgelehnt(g);
    if (!probe.steht_passend(karte))
        return abgelehnt(
            "Tunnel- oder Br\xFC"
            "ckenmerker passt nicht zum Feld");
    if (zusatz != nullptr)
        if (const char* g = zusatz(probe)) return abgelehnt(g);
    if (typ_code != 0 && probe.typ != typ_code) return abgelehnt("Typcode und Fahrzeugart des Satzes verschieden");
    // Each cargo slot has one wagon at most.
    uint32_t plaetze = 0;
    for (int32_t w = 0; w < probe.anzahl_waggons; ++w) {
        int32_t platz = 0;
        const char* g = nullptr;
        if (!WAGGON::pruefe_satz(l, platz, &g)) return abgelehnt(g);
        if ((plaetze & (1u << platz)) != 0) return abgelehnt("Zwei Waggons f\xFCr denselben Ladeplatz");
        plaetze |= 1u << platz;
    }
    if (probe.route.lade(l) != 1 || l.fehler()) return abgelehnt("Route abgeschnitten");
    if (!route_gueltig(probe.route, probe.typ))
        return abgelehnt("Route nennt einen ung\xFCltigen Knoten oder Anschluss");
    b.grund = nullptr;
    return true;
}

bool FAHRZEUG::lade(DATEI_LESER& l) {
    if (!lies_festen_teil(l, *this) || !fester_teil_gueltig(*this)) return false;
    if (id > letzte_fahrzeug_id) letzte_fahrzeug_id = id;
    if (ist_zugtyp(typ) && im_tunnel == 0 && auf_bruecke == 0 && spiel_daten != nullptr) {
        FELD* f = feld_bei(spiel_daten->karte, x, y);
        if (f != nullptr && f->lies(feld_bits::tportal) == 0 && f->lies(feld_bits::brueckenende) == 0)
            f->setze(feld_bits::belegt, 3);
    }
    const int32_t waggon_zahl = anzahl_waggons;
    anzahl_waggons = 0;
    uint32_t plaetze = 0;
    for (int32_t w = 0; w < waggon_zahl; ++w) {
        waggons[w] = std::make_unique<WAGGON>(0, 0, nullptr, -1, w);
        WAGGON* neu = waggons[w].get();
        neu->haelt_marken = false;  // until its record says where it stands
        anzahl_waggons = w + 1;
        if (!neu->lade(l) || (plaetze & (1u << neu->platz)) != 0) return false;
        plaetze |= 1u << neu->platz;
    }
    bild_links = bild_rechts = bild_oben = bild_unten = -1;
    route.loesche_alle();
    if (route.lade(l) != 1 || !route_gueltig(route, typ)) return false;
    firma = 0;
    return !l.fehler();
}

// The position block of 64 bytes, shared with the town car's record.
void FAHRZEUG::lies_position(const uint8_t* pos) {
    const auto i32 = [pos](int32_t o) { return le_i32(pos + o); };
    lies_zellen_lage(pos, *this);
    FAHRZEUG_FELDER::melde_feld(*this);
    position_frei[0] = pos[2];
    position_frei[1] = pos[3];
    letzter_halt = i32(16);
    anzahl_halte = i32(20);
    umwege = i32(24);
    fahrtkosten = i32(28);
    letzter_knoten = i32(32);
    knotenport = i32(36);
    schritte = i32(40);
    tempo_aktuell = i32(44);
    anfahrzaehler = i32(48);
    tempo_modell = i32(52);
    umgesetzt = i32(56);
    spur = pos[60];
    wendezaehler = pos[61];
}

void FAHRZEUG::schreibe_position(uint8_t* pos) const {
    const auto i32 = [pos](int32_t o, int32_t v) { setze_le_i32(pos + o, v); };
    schreibe_zellen_lage(pos, *this);
    pos[2] = position_frei[0];
    pos[3] = position_frei[1];
    i32(16, letzter_halt);
    i32(20, anzahl_halte);
    i32(24, umwege);
    i32(28, fahrtkosten);
    i32(32, letzter_knoten);
    i32(36, knotenport);
    i32(40, schritte);
    i32(44, tempo_aktuell);
    i32(48, anfahrzaehler);
    i32(52, tempo_modell);
    i32(56, umgesetzt);
    pos[60] = spur;
    pos[61] = wendezaehler;
}

const char* FAHRZEUG::felder_fehler(const FAHRZEUG& f) { return fester_teil_fehler(f); }
