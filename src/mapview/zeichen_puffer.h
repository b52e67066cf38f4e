// The draw queue of the map view: deferred drawing jobs of one layer pass
// (animation frames, labels, production signs, vehicle sprites), kept in
// the order of the picture from top to bottom and left to right.
#pragma once
#include "platform/nicht_kopierbar.h"
#include <cstdint>
#include <vector>

// One deferred drawing job.
struct ZEICHEN_EINTRAG {
    int32_t links;
    int32_t rechts;  // widened at insertion
    int32_t oben;
    int32_t unten;
    int32_t wert_1, wert_2, wert_3, wert_4, wert_5, wert_6;  // payload of the pass that filed it
    int32_t bild_nr;
    int32_t schluessel;  // sort key, set at insertion
    int32_t klasse;
    int32_t ebene;  // 1 comes after every entry of 0
    ZEICHEN_EINTRAG* naechster;
    uint8_t kennung;
};

// The queue keeps its entries in a pool sized once, so a pass files its jobs
// without allocating; a job beyond the pool is dropped (it is not drawn),
// which costs one sprite in a picture far more crowded than the game makes.
// Jobs are only collected as they are filed; the first look at the queue
// puts them in order, in one sort, and links them in that order.
class ZEICHEN_PUFFER : NICHT_KOPIERBAR {
public:
    static constexpr int32_t PLAETZE = 8192;

    ZEICHEN_PUFFER();

    // Files a job; note the argument order, top before right. The key is
    // oben * breite + links, beyond breite * hoehe for ebene 1; the job
    // stands in front of every job filed before it with an equal or greater
    // key. 1 when filed, 0 when the pool is full.
    int32_t reihe_ein(int32_t links, int32_t oben, int32_t rechts, int32_t unten, int32_t wert_1, int32_t wert_2,
                      int32_t wert_3, int32_t wert_4, int32_t wert_5, int32_t wert_6, int32_t bild_nr, int32_t klasse,
                      uint8_t kennung, int32_t ebene, int32_t breite, int32_t hoehe);
    // The head of the queue in order, null when it is empty; each entry's
    // `naechster` leads on through the order.
    const ZEICHEN_EINTRAG* erster();
    int32_t anzahl() const { return anzahl_; }
    // Frees every entry; the queue is empty afterwards.
    void leere();

private:
    // Sorts the jobs filed since the last look and links them.
    void ordne();

    std::vector<ZEICHEN_EINTRAG> pool_;
    // One word per job for the sort: its key above, its filing number
    // turned around below, so that of equal keys the later job comes first.
    std::vector<uint64_t> folge_;
    // The jobs copied side by side in their order: a pass walks the queue
    // several times, and a walk through the pool in sorted order would
    // jump about thousands of jobs.
    std::vector<ZEICHEN_EINTRAG> geordnet_pool_;
    ZEICHEN_EINTRAG* kopf_ = nullptr;
    int32_t anzahl_ = 0;
    bool geordnet_ = true;
};
