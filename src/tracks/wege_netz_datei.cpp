// The network's block in the level and save file: the count of nodes, then
// one 44-byte record per node (id, then the four ports), little-endian.
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "tracks/wege_netz.h"

#include <bitset>
#include <vector>

namespace {

// No edge is longer than a walk may go; a longer one is a damaged file.
constexpr int32_t KANTENLAENGE_MAX = 2 * KARTE_ZELLEN;

}  // namespace

int32_t WEGE_NETZ::speichere(HFILE datei) {
    // The block is put together in memory and written in one piece: saving
    // is rare, and one write fails or succeeds as a whole.
    SCHREIB_BLOCK block;
    DATEI_SCHREIBER b(block);
    if (speichere(b) == 0) return 0;
    DATEI_SCHREIBER schreiber(datei);
    return schreiber.schreibe(block.daten(), block.groesse()) ? 1 : 0;
}

int32_t WEGE_NETZ::speichere(DATEI_SCHREIBER& schreiber) {
    schreiber.schreibe_i32(knotenzahl());
    for (int32_t id = 1; id <= KNOTEN_MAX; ++id) {
        const NETZ_KNOTEN* k = knotentabelle[id].get();
        if (k == nullptr) continue;
        // Each record put together whole, then written at once.
        uint8_t satz[SATZ_BYTES];
        setze_le_i32(satz, id);
        for (int32_t p = 0; p < 4; ++p) {
            setze_le_i32(satz + 4 + 4 * p, k->nachbar[p]);
            setze_le_i32(satz + 20 + 4 * p, k->kantenlaenge[p]);
            satz[36 + p] = k->anschluss_belegt[p];
            satz[40 + p] = k->gegenanschluss[p];
        }
        schreiber.schreibe(satz, sizeof satz);
    }
    return schreiber.fehler() ? 0 : 1;
}

int32_t WEGE_NETZ::lade(HFILE datei) {
    DATEI_LESER leser(datei);
    return lade(leser);
}

const char* WEGE_NETZ::pruefe_saetze(const uint8_t* block, int32_t anzahl, std::bitset<KNOTEN_TABELLE>& ids) {
    for (int32_t s = 0; s < anzahl; ++s) {
        // A record laid out as the writer puts it together.
        const uint8_t* satz = block + s * SATZ_BYTES;
        const int32_t id = le_i32(satz);
        if (id < 1 || id > KNOTEN_MAX) return "Netzblock: Knotennummer ausserhalb 1..4095";
        if (ids.test(static_cast<size_t>(id))) return "Netzblock: Knotennummer doppelt";
        ids.set(static_cast<size_t>(id));
        for (int32_t p = 0; p < 4; ++p) {
            const int32_t nachbar = le_i32(satz + 4 + 4 * p), laenge = le_i32(satz + 20 + 4 * p);
            const uint8_t gegen = satz[40 + p];
            if (nachbar < 0 || nachbar > KNOTEN_MAX) return "Netzblock: Nachbar ausserhalb 0..4095";
            if (gegen > 3 && gegen != KEIN_GEGENANSCHLUSS) return "Netzblock: Gegenanschluss ausserhalb 0..3";
            if (laenge < 0 || laenge > KANTENLAENGE_MAX) return "Netzblock: Kantenl\xE4nge ausserhalb des M\xF6glichen";
        }
    }
    return nullptr;
}

int32_t WEGE_NETZ::lade(DATEI_LESER& leser) {
    // The new node set is built aside and replaces the old one only when the
    // whole block read well, so a refused file leaves the running game as it
    // was.
    const auto ablehnen = [this](const char* grund) {
        ladefehler = grund;
        return 0;
    };
    int32_t anzahl = 0;
    if (!leser.lies_i32(anzahl)) return ablehnen("Netzblock zu kurz: Knotenzahl fehlt");
    if (anzahl < 1) {
        loesche_alle_knoten();
        ladefehler = nullptr;
        return 1;
    }
    if (anzahl > KNOTEN_MAX) return ablehnen("Netzblock: mehr als 4095 Knoten");
    if (!leser.passt(anzahl, SATZ_BYTES)) return ablehnen("Netzblock zu kurz f\xFCr seine Knotenzahl");

    // The records are checked where they lie before any node changes, so a
    // refused block leaves the running game as it was; a reader of a file
    // reads the block first.
    const size_t bytes = static_cast<size_t>(anzahl) * SATZ_BYTES;
    std::vector<uint8_t> gelesen;
    const uint8_t* block = leser.an_ort(bytes);
    if (block == nullptr) {
        gelesen.resize(bytes);
        if (!leser.lies(gelesen.data(), bytes)) return ablehnen("Netzblock zu kurz f\xFCr seine Knotenzahl");
        block = gelesen.data();
    }
    std::bitset<KNOTEN_TABELLE> im_block;
    if (const char* fehler = pruefe_saetze(block, anzahl, im_block)) return ablehnen(fehler);

    // The nodes of the block in place of those they replace.
    for (int32_t id = 1; id <= KNOTEN_MAX; ++id)
        if (!im_block.test(static_cast<size_t>(id))) knotentabelle[id].reset();
    for (int32_t s = 0; s < anzahl; ++s) {
        const uint8_t* satz = block + s * SATZ_BYTES;
        NETZ_KNOTEN& k = knotentabelle[le_i32(satz)].lege_an();
        for (int32_t p = 0; p < 4; ++p) {
            k.nachbar[p] = le_i32(satz + 4 + 4 * p);
            k.kantenlaenge[p] = le_i32(satz + 20 + 4 * p);
            k.anschluss_belegt[p] = satz[36 + p];
            k.gegenanschluss[p] = satz[40 + p];
        }
    }
    // A port naming an id that the file does not hold would link to nothing,
    // or to whichever node later takes that id.
    for (int32_t s = 0; s < anzahl; ++s) {
        NETZ_KNOTEN& k = *knotentabelle[le_i32(block + s * SATZ_BYTES)];
        for (int32_t p = 0; p < 4; ++p) {
            const int32_t n = k.nachbar[p];
            if (n != 0 && !im_block.test(static_cast<size_t>(n))) k.leere_anschluss(p);
        }
    }
    ladefehler = nullptr;
    return 1;
}
