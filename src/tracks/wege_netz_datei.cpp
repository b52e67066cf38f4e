// The network's block in the level and save file: the count of nodes, then
// one 44-byte record per node (id, then the four ports), little-endian.
#include "app/datei_leser.h"
#include "app/datei_schreiber.h"
#include "tracks/wege_netz.h"

#include <array>
#include <vector>

namespace {

constexpr int64_t SATZ_BYTES = 44;
// No edge is longer than a walk may go; a longer one is a damaged file.
constexpr int32_t KANTENLAENGE_MAX = 2 * KARTE_ZELLEN;

void haenge_u32_an(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v & 0xFF));
    b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    b.push_back(static_cast<uint8_t>((v >> 16) & 0xFF));
    b.push_back(static_cast<uint8_t>(v >> 24));
}

int32_t lies_i32_aus(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

}  // namespace

int32_t WEGE_NETZ::speichere(HFILE datei) {
    DATEI_SCHREIBER schreiber(datei);
    return speichere(schreiber);
}

int32_t WEGE_NETZ::speichere(DATEI_SCHREIBER& schreiber) {
    // The block is put together in memory and written in one piece: saving
    // is rare, and one write fails or succeeds as a whole.
    const int32_t n = knotenzahl();
    std::vector<uint8_t> block;
    block.reserve(static_cast<size_t>(4 + SATZ_BYTES * n));
    haenge_u32_an(block, static_cast<uint32_t>(n));
    for (int32_t id = 1; id <= KNOTEN_MAX; ++id) {
        const NETZ_KNOTEN* k = knotentabelle[id].get();
        if (k == nullptr) continue;
        haenge_u32_an(block, static_cast<uint32_t>(id));
        for (int32_t p = 0; p < 4; ++p) haenge_u32_an(block, static_cast<uint32_t>(k->nachbar[p]));
        for (int32_t p = 0; p < 4; ++p) haenge_u32_an(block, static_cast<uint32_t>(k->kantenlaenge[p]));
        for (int32_t p = 0; p < 4; ++p) block.push_back(k->anschluss_belegt[p]);
        for (int32_t p = 0; p < 4; ++p) block.push_back(k->gegenanschluss[p]);
    }
    return schreiber.schreibe(block.data(), block.size()) && !schreiber.fehler() ? 1 : 0;
}

int32_t WEGE_NETZ::lade(HFILE datei) {
    DATEI_LESER leser(datei);
    return lade(leser);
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
    if (!leser.passt(anzahl, SATZ_BYTES)) return ablehnen("Netzblock zu kurz fuer seine Knotenzahl");
    std::vector<uint8_t> block(static_cast<size_t>(anzahl * SATZ_BYTES));
    if (!leser.lies(block.data(), block.size())) return ablehnen("Netzblock zu kurz fuer seine Knotenzahl");

    std::array<std::unique_ptr<NETZ_KNOTEN>, KNOTEN_TABELLE> neu;
    for (int32_t s = 0; s < anzahl; ++s) {
        const uint8_t* satz = block.data() + s * SATZ_BYTES;
        const int32_t id = lies_i32_aus(satz);
        if (id < 1 || id > KNOTEN_MAX) return ablehnen("Netzblock: Knotennummer ausserhalb 1..4095");
        if (neu[static_cast<size_t>(id)]) return ablehnen("Netzblock: Knotennummer doppelt");
        auto k = std::make_unique<NETZ_KNOTEN>();
        for (int32_t p = 0; p < 4; ++p) {
            k->nachbar[p] = lies_i32_aus(satz + 4 + 4 * p);
            k->kantenlaenge[p] = lies_i32_aus(satz + 20 + 4 * p);
            k->anschluss_belegt[p] = satz[36 + p];
            k->gegenanschluss[p] = satz[40 + p];
            if (k->nachbar[p] < 0 || k->nachbar[p] > KNOTEN_MAX)
                return ablehnen("Netzblock: Nachbar ausserhalb 0..4095");
            if (k->gegenanschluss[p] > 3 && k->gegenanschluss[p] != KEIN_GEGENANSCHLUSS)
                return ablehnen("Netzblock: Gegenanschluss ausserhalb 0..3");
            if (k->kantenlaenge[p] < 0 || k->kantenlaenge[p] > KANTENLAENGE_MAX)
                return ablehnen("Netzblock: Kantenlaenge ausserhalb des Moeglichen");
        }
        neu[static_cast<size_t>(id)] = std::move(k);
    }
    // A port naming an id that the file does not hold would link to nothing,
    // or to whichever node later takes that id.
    for (auto& k : neu) {
        if (!k) continue;
        for (int32_t p = 0; p < 4; ++p) {
            const int32_t n = k->nachbar[p];
            if (n != 0 && !neu[static_cast<size_t>(n)]) k->leere_anschluss(p);
        }
    }
    for (int32_t id = 0; id < KNOTEN_TABELLE; ++id) knotentabelle[id] = std::move(neu[static_cast<size_t>(id)]);
    ladefehler = nullptr;
    return 1;
}
