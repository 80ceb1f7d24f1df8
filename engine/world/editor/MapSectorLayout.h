// Laying a sector on a grid of Columns vertices a row, as the map grids and
// the dynamic obstacles both do: where its vertices start and end, and the
// line pairs of its top and right edges.
#pragma once

#include "world/editor/CI_ZKMapSector.h"

// Sets the sector's place: U x V vertices from the sector at (Row, Column),
// 16 cells a sector side, with a new index cache.
void PlaceGridSector(CI_ZKMapSector& S, int Row, int Column, int U, int V, int Columns);

// Appends the lines along the sector's first row and last column.
void AddSectorEdgeLines(std::vector<WORD>& Indices, int U, int V, int Columns);
