// Memory of objects that went, kept by size for the next object of that
// size: a game makes and drops the same kinds of objects again and again
// (the town cars of a month, every vehicle, building and town of a load),
// and the heap hands out and takes back large or aligned blocks slowly.
// A class joins by deriving from AUS_DEM_VORRAT; its objects are then made
// and dropped on one thread.
#pragma once
#include <cstddef>
#include <new>

// A block of `groesse` bytes aligned to `ausrichtung`: one kept from an
// object of that size and alignment that went, else a new one.
void* nimm_aus_vorrat(std::size_t groesse, std::align_val_t ausrichtung);
// Keeps the block for the next object of its size; the memory checker sees
// it as freed. A block of a size beyond the kept ones goes back to the heap.
void gib_in_vorrat(void* block, std::size_t groesse, std::align_val_t ausrichtung) noexcept;

class AUS_DEM_VORRAT {
public:
    static constexpr std::align_val_t GEWOEHNLICH{__STDCPP_DEFAULT_NEW_ALIGNMENT__};
    static void* operator new(std::size_t groesse) { return nimm_aus_vorrat(groesse, GEWOEHNLICH); }
    static void* operator new(std::size_t groesse, std::align_val_t ausrichtung) {
        return nimm_aus_vorrat(groesse, ausrichtung);
    }
    static void operator delete(void* block, std::size_t groesse) noexcept {
        gib_in_vorrat(block, groesse, GEWOEHNLICH);
    }
    static void operator delete(void* block, std::size_t groesse, std::align_val_t ausrichtung) noexcept {
        gib_in_vorrat(block, groesse, ausrichtung);
    }
    // An object made again in its own place, as before.
    static void* operator new(std::size_t, void* platz) noexcept { return platz; }
    static void operator delete(void*, void*) noexcept {}
};
