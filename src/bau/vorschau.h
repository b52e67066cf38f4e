// The construction previews: each marks on the map what a build would take
// and sets the marker's `kosten` to what the builder will charge for it.
#pragma once
#include <cstdint>

// Clears all marks, marks the catchment of the building on the cell with
// value 2 and redraws the map view.
void markiere_einzugsgebiet(int32_t x, int32_t y);

// The previews of the road and rail tools, the tunnel and the bridge tool.
void zeige_wegvorschau(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The second half of the way preview: marks and prices the route the path
// list holds from the drag start (x1, y1) to (x2, y2), or, while the
// builder would refuse it, marks the start alone at no price.
void markiere_wegvorschau(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void zeige_tunnelvorschau(int32_t x, int32_t y);
void zeige_brueckenvorschau(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
