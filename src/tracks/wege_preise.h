// Way prices: one table for the builders of roads, rails, bridges and
// tunnels and for the marker's previews, so a preview shows what a build
// will charge.
#pragma once
#include <cstdint>

// The per-cell price of a way kind: 160, 160, 220, 290, 360, 420 for kinds
// 1..6, 0 for anything else. It is the rate bridges and tunnels multiply.
int32_t wegpreis_je_feld(int32_t wegtyp);

// What laying one new cell of a plain way costs. Dirt road (kind 2) is
// free to lay; the other kinds cost their per-cell price.
int32_t strassenpreis_je_feld(int32_t wegtyp);

// A bridge cell costs four times the way price, a tunnel cell eight times.
int32_t brueckenpreis_je_feld(int32_t wegtyp);
int32_t tunnelpreis_je_feld(int32_t wegtyp);

// The whole charge of a bridge of `felder` cells (ends included; one rate
// more than the cells) and of a tunnel of `felder` cells (portals included).
// In the editor kind 2 is free.
int64_t brueckenpreis(int32_t wegtyp, int32_t felder, bool editor);
int64_t tunnelpreis(int32_t wegtyp, int32_t felder, bool editor);

// A platform cell that had no track costs the rail price of the row's
// kind (4..6); roads on a platform cost nothing.
int32_t bahnsteigpreis_je_feld(int32_t wegtyp);

// What removing a plain way cell costs: 440 for town streets and dirt
// roads (nothing in the editor), the per-cell price for the others.
int32_t abrisspreis_wegfeld(int32_t wegtyp, bool editor);
// What removing one cell of a bridge or tunnel costs: the per-cell price,
// dirt road free in the editor.
int32_t abrisspreis_bauwerk_je_feld(int32_t wegtyp, bool editor);

struct FELD;

// What laying way kind `wegtyp` over the cell charges: a cell that already
// carries a road or a rail is taken over (a new kind, a level crossing)
// without charge; any other cell costs the laying price of the kind.
int32_t verlegepreis(const FELD& feld, int32_t wegtyp);
