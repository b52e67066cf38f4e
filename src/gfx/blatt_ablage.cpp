// The sheets a game has read, kept by file while no holder holds them.
#include "gfx/blatt_ablage.h"

#include <algorithm>
#include <cstring>
#include <utility>

// Keeps sheets in three maps keyed by file path, one for each kind of holder, and moves them
// between map and holder instead of copying pixels where it can. A load returns at once if the
// holder has the file; otherwise it lays the old sheet down and takes the kept one or reads it. A
// sheet taken leaves its map, so holder and map do not both own it. Picture pixels go another way:
// they are exchanged inside the loaded picture, and the old set is stored only after success.
BLATT_ABLAGE::~BLATT_ABLAGE() { leere(); }

void BLATT_ABLAGE::lade(PIXEL_BLOCK& halter, const std::string& pfad) {
    if (halter.geladen() && halter.quelle == pfad) return;
    const auto it = bloecke_.find(pfad);
    if (it == bloecke_.end()) {
        lege_ab(halter);
        halter.lade(pfad);
        return;
    }
    // Taken out before lege_ab, which may insert into the same map and so make the iterator
    // invalid.
    const PIXEL_BLOCK gelegt = it->second;
    bloecke_.erase(it);
    lege_ab(halter);
    halter = gelegt;
}

void BLATT_ABLAGE::lade(PUFFER_BILD& halter, const std::string& pfad) {
    if (halter.geladen() && halter.quelle == pfad) return;
    const auto it = puffer_.find(pfad);
    if (it == puffer_.end()) {
        lege_ab(halter);
        halter.lade(pfad);
        return;
    }
    const std::unique_ptr<PUFFER_BILD> gelegt = std::move(it->second);
    puffer_.erase(it);
    lege_ab(halter);
    // The holder is empty by now, so `gelegt` receives that empty state and ends with it.
    halter.tausche(*gelegt);
}

void BLATT_ABLAGE::lege_ab(PIXEL_BLOCK& halter) {
    if (!halter.geladen()) return;
    if (halter.quelle.empty() || bloecke_.count(halter.quelle) != 0) {
        halter.gib_frei();
        return;
    }
    // The key is a copy: the kept block needs its own `quelle`, which lade compares once a holder
    // has it back.
    std::string pfad = halter.quelle;
    bloecke_.emplace(std::move(pfad), halter);
    // Reset, not freed: the entry in the map now answers for the pixels.
    halter.setze_zurueck();
}

void BLATT_ABLAGE::lege_ab(PUFFER_BILD& halter) {
    if (!halter.geladen()) return;
    if (halter.quelle.empty() || puffer_.count(halter.quelle) != 0) {
        halter.gib_frei();
        return;
    }
    auto gelegt = std::make_unique<PUFFER_BILD>();
    gelegt->tausche(halter);
    std::string pfad = gelegt->quelle;
    puffer_.emplace(std::move(pfad), std::move(gelegt));
}

void BLATT_ABLAGE::lade_pixel(WING_BILD& bild, const std::string& pfad) {
    if (bild.geladen() && bild.pixel_quelle == pfad) return;
    // An unloaded picture gives 0, which rules out both the exchange and the keeping below.
    const size_t groesse = bild.geladen() ? static_cast<size_t>(bild.breite) * static_cast<size_t>(bild.hoehe()) : 0;
    const std::string alt = bild.pixel_quelle;
    const auto it = pixel_.find(pfad);
    if (it != pixel_.end() && groesse > 0 && it->second->groesse == groesse &&
        (it->second->verkleinert_speicher != nullptr) == (bild.verkleinert_speicher != nullptr)) {
        // The picture's pixels and the kept ones change places; the kept
        // set then holds the picture's old sheet, under its file.
        std::unique_ptr<PIXEL_SATZ> satz = std::move(it->second);
        pixel_.erase(it);
        // The bytes are swapped, not the pointers, so `bild.pixel` keeps its address.
        std::swap_ranges(bild.pixel, bild.pixel + groesse, satz->pixel.get());
        uint8_t* bisher = bild.verkleinert_speicher;
        bild.verkleinert_speicher = satz->verkleinert_speicher.release();
        satz->verkleinert_speicher.reset(bisher);
        std::swap(bild.verkleinert, satz->verkleinert);
        // A kept set's `von` may still name another buffer; it is put right here, when a picture
        // takes the set.
        if (bild.verkleinert_speicher != nullptr) bild.verkleinert.von = bild.pixel;
        bild.pixel_quelle = pfad;
        if (!alt.empty() && pixel_.count(alt) == 0) pixel_.emplace(alt, std::move(satz));
        return;
    }
    // The old sheet is kept only once the new one has come: a read that
    // fails leaves the picture with it. Its shrunk copies go with it, and
    // the picture makes new ones for the new pixels.
    std::unique_ptr<PIXEL_SATZ> satz;
    // Noted before the buffer moves into `satz`, since afterwards the pointer is null.
    const bool verkleinert = bild.verkleinert_speicher != nullptr;
    if (groesse > 0 && !alt.empty() && pixel_.count(alt) == 0) {
        satz = std::make_unique<PIXEL_SATZ>();
        satz->groesse = groesse;
        satz->verkleinert_speicher.reset(bild.verkleinert_speicher);
        bild.verkleinert_speicher = nullptr;
        satz->verkleinert = bild.verkleinert;
        satz->verkleinert_groesse = verkleinerungen_groesse(bild.breite, bild.hoehe());
        bild.verkleinert = VERKLEINERUNGEN{};
    }
    bild.lade_pixel(pfad, verkleinert, satz != nullptr ? &satz->pixel : nullptr);
    if (bild.pixel_quelle != pfad) {
        // Not read: the picture keeps its pixels, and its shrunk copies come back.
        if (satz != nullptr) {
            bild.verkleinert_speicher = satz->verkleinert_speicher.release();
            bild.verkleinert = satz->verkleinert;
        }
        return;
    }
    if (satz != nullptr && satz->pixel != nullptr) pixel_.emplace(alt, std::move(satz));
}

void BLATT_ABLAGE::REIHE::fuehre_aus(BLATT_ABLAGE& ablage) {
    // Two passes save reads. If A holds a and wants b while B holds b and wants a, both sheets are
    // laid down first and both loads find theirs. In a single pass A would have to read b, because
    // B still held it.
    for (const SCHRITT& s : schritte_) {
        if (s.falls_leer) continue;
        if (s.block != nullptr && !(s.block->geladen() && s.block->quelle == s.pfad)) ablage.lege_ab(*s.block);
        if (s.puffer != nullptr && !(s.puffer->geladen() && s.puffer->quelle == s.pfad)) ablage.lege_ab(*s.puffer);
    }
    for (const SCHRITT& s : schritte_) {
        if (s.falls_leer) {
            // Steps run in order, so this also serves as a fallback when an earlier load of the
            // same holder failed and left it empty.
            if (!s.puffer->geladen()) s.puffer->lade(s.pfad);
        } else if (s.block != nullptr) {
            ablage.lade(*s.block, s.pfad);
        } else {
            ablage.lade(*s.puffer, s.pfad);
        }
    }
    schritte_.clear();
}

void BLATT_ABLAGE::leere() {
    // Dropping a block's entry does not free its pixels, as lade relies on; the other two maps own
    // theirs through unique_ptr.
    for (auto& [pfad, block] : bloecke_) block.gib_frei();
    bloecke_.clear();
    puffer_.clear();
    pixel_.clear();
}

size_t BLATT_ABLAGE::bytes() const {
    size_t summe = 0;
    for (const auto& [pfad, block] : bloecke_)
        summe += static_cast<size_t>(block.breite) * static_cast<size_t>(block.hoehe()) +
                 verkleinerungen_groesse(block.breite, block.hoehe());
    for (const auto& [pfad, puffer] : puffer_)
        summe += static_cast<size_t>(puffer->breite) * static_cast<size_t>(puffer->hoehe());
    for (const auto& [pfad, satz] : pixel_)
        summe += satz->groesse + (satz->verkleinert_speicher != nullptr ? satz->verkleinert_groesse : 0);
    return summe;
}

// True for a sheet of any kind, so a load into one kind of holder may still have to read the file.
bool BLATT_ABLAGE::haelt(const std::string& pfad) const {
    return bloecke_.count(pfad) != 0 || puffer_.count(pfad) != 0 || pixel_.count(pfad) != 0;
}
