// The bookkeeping the way builders and demolition share: a construction or
// demolition charge with its statistics, and the small cell chores around
// them (clearing trees, checking for vehicles on a run of cells).
#pragma once
#include <cstdint>

// A construction charge of `preis` for company `firma`: from the cash,
// into the way-building costs and the company value, `zellen` cells more
// network length.
void buche_wegebau(int32_t firma, int32_t preis, int32_t zellen);
// A demolition charge: from the cash into the demolition costs; the
// company value falls by `wertfaktor` times the price and the network
// length by `zellen`, never below 0.
void buche_abriss(int32_t firma, int32_t preis, int32_t wertfaktor, int32_t zellen);
// Clears the trees (and the whole occupant word) of a cell on the map and
// tells the object layer when the cell is in view.
void entferne_baeume(int32_t x, int32_t y);
// 1 when a vehicle or wagon stands on any of the `n` cells from (x, y) on
// in steps (dx, dy).
bool strecke_belegt(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t n);
// 1 while the game runs in the level editor.
bool im_editor();
