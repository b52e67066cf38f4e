// The building-site rules: where each building type may stand, asked of
// the cells, the network's terminals, the buildings and the towns. Every
// rule answers 1 (allowed) or 0 (refused) without a message.
#pragma once
#include <cstdint>

// May the selected type (ausrichtung + gebaeude_auswahl) stand with its
// footprint w x d anchored at (x, y)? The world generator passes
// fuer_weltgenerator 1: its industries do not depend on the player's cash.
int32_t pruefe_bauplatz(int32_t x, int32_t y, int32_t w, int32_t d, int32_t fuer_weltgenerator = 0);
int32_t pruefe_lkw_terminal_abstand(int32_t x, int32_t y);
// The town-side rules leave the site's town in letzte_stadtnummer.
int32_t pruefe_stadtbauplatz(int32_t x, int32_t y);
int32_t pruefe_kulturhaus_bauplatz(int32_t x, int32_t y);
int32_t pruefe_sportstaette_bauplatz(int32_t x, int32_t y);

// The rail-terminal rules, one per orientation 6 (nord), 7 (ost),
// 8 (sued), 9 (west), each asked with the footprint's anchor.
int32_t pruefe_bahnterminal_nord(int32_t x, int32_t y);
int32_t pruefe_bahnterminal_ost(int32_t x, int32_t y);
int32_t pruefe_bahnterminal_sued(int32_t x, int32_t y);
int32_t pruefe_bahnterminal_west(int32_t x, int32_t y);
