// The first-in, first-out queue of map cells that every breadth-first
// search works with. It holds its pairs inside itself, so a search keeps it
// on its own stack and allocates nothing; the indices always wrap inside
// the array. Unlike the bare ring, it refuses a pair when it is full
// instead of swallowing everything pending: the caller learns of it and
// can keep the cell for later.
#pragma once
#include <cstdint>

template <int32_t KAPAZITAET>
class KOORD_SCHLANGE_MIT {
public:
    static constexpr int32_t plaetze = KAPAZITAET;

    // 1 when the pair went in; 0 when the queue already holds as many pairs
    // as it can (one slot less than its array, so that full and empty
    // differ), and then nothing changes.
    bool fuege_an(uint8_t x, uint8_t y) {
        if (ist_voll()) return false;
        paare[schreib_index][0] = x;
        paare[schreib_index][1] = y;
        schreib_index = weiter(schreib_index);
        return true;
    }
    // The oldest pair. An empty queue hands back nothing and keeps its
    // indices; false then.
    bool hole(uint8_t& x, uint8_t& y) {
        if (ist_leer()) return false;
        x = paare[lese_index][0];
        y = paare[lese_index][1];
        lese_index = weiter(lese_index);
        return true;
    }
    bool ist_leer() const { return schreib_index == lese_index; }
    bool ist_voll() const { return weiter(schreib_index) == lese_index; }
    int32_t lese_position() const { return lese_index; }
    int32_t schreib_position() const { return schreib_index; }

private:
    static constexpr int32_t weiter(int32_t i) { return i + 1 == KAPAZITAET ? 0 : i + 1; }

    uint8_t paare[KAPAZITAET][2];
    int32_t lese_index = 0;
    int32_t schreib_index = 0;
};

using KOORD_SCHLANGE = KOORD_SCHLANGE_MIT<16284>;
