// The second pass of a load and what follows it, split so that the file
// part and the picture reloads can be timed and tested apart; and the
// defaults a new game starts from.
#pragma once
#include "levels/leveldatei.h"

// The running state a level replaces: vehicles, counters, tool choices, the
// map and the view's layers (which the view redraws empty). A load runs it
// before `uebernimm_level`.
void setze_level_zustand_zurueck();
// Replaces the running game with a file the first pass found good: its
// vehicles, counters and tool choices first, then everything the file holds.
// The shops and towns the first pass read are taken out of `inhalt`.
void uebernimm_level(LEVEL_INHALT& inhalt, const uint8_t* daten, bool karriere);
// The seed a load gives the game's generator: a sum of the file's bytes up
// to the end of the town block, all the state the town traffic of a load
// draws on, so that the same file gives the same game whatever ran before.
uint32_t saat_der_datei(const LEVEL_INHALT& inhalt, const uint8_t* daten);
// The seed from that sum; a load takes the sum its first pass made
// (`LEVEL_INHALT::summe_bis_staedte`), the same as saat_der_datei's.
uint32_t saat_aus_summe(uint64_t summe);
// Reloads the season's tile sheet, building pictures and trees.
void lade_bilder_nach_level();
// Empties the whole world, so that nothing of a game or a level before can
// be inherited: the vehicles, the towns, every building of the table with
// its animation, every node of the track network and the map. Every
// generated world and every new free game starts from it.
void leere_welt();
// What a new game starts with: January 1960, the first event's pause, no
// statistics, goals, counters or score, three fresh rivals and no news yet.
void setze_neues_spiel_zurueck();
