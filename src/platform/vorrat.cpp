// The kept blocks: a chain through the first word of each, one chain per
// size and alignment. They stay for the program's life, held from here, so
// that the leak check sees them held.
#include "platform/vorrat.h"

#include <sanitizer/asan_interface.h>

namespace {

struct FREIER_BLOCK {
    FREIER_BLOCK* naechster;
};

struct FACH {
    std::size_t groesse = 0;
    std::align_val_t ausrichtung{};
    FREIER_BLOCK* frei = nullptr;
};
// Enough for every kind of vehicle, building and town.
FACH faecher[64];

FACH* fach_fuer(std::size_t groesse, std::align_val_t ausrichtung, bool anlegen) {
    for (FACH& f : faecher) {
        if (f.groesse == groesse && f.ausrichtung == ausrichtung)
            return &f;
        if (f.groesse == 0) {
            if (!anlegen)
                return nullptr;
            f.groesse = groesse;
            f.ausrichtung = ausrichtung;
            return &f;
        }
    }
    return nullptr;
}

}  // namespace

void* nimm_aus_vorrat(std::size_t groesse, std::align_val_t ausrichtung) {
    FACH* f = fach_fuer(groesse, ausrichtung, false);
    if (f == nullptr || f->frei == nullptr)
        return ::operator new(groesse, ausrichtung);
    FREIER_BLOCK* block = f->frei;
    ASAN_UNPOISON_MEMORY_REGION(block, groesse);
    f->frei = block->naechster;
    return block;
}

void gib_in_vorrat(void* block, std::size_t groesse, std::align_val_t ausrichtung) noexcept {
    if (block == nullptr)
        return;
    FACH* f = groesse >= sizeof(FREIER_BLOCK) ? fach_fuer(groesse, ausrichtung, true) : nullptr;
    if (f == nullptr) {
        ::operator delete(block, ausrichtung);
        return;
    }
    // All but the link counts as freed to the address checker, so that an
    // object read after it went is reported as with any other heap; the
    // link stays readable for the leak check that follows the chain.
    auto* frei = static_cast<FREIER_BLOCK*>(block);
    frei->naechster = f->frei;
    f->frei = frei;
    ASAN_POISON_MEMORY_REGION(frei + 1, groesse - sizeof(FREIER_BLOCK));
}
