// Laying a sector on a grid of Columns vertices a row, as the map grids and
// the dynamic obstacles both do: where its vertices start and end, and the
// line pairs of its top and right edges.
#pragma once

#include "world/editor/CI_ZKMapSector.h"

// Sets the sector's place: U x V vertices from the sector at (Row, Column),
// 16 cells a sector side, with a new index cache.
void PlaceGridSector(CI_ZKMapSector& S, int Row, int Column, int U, int V, int Columns);

// Writes a sector's indices into room made for all of them beforehand, so
// that the tens of thousands of a large grid are laid without growing.
struct FSectorIndexWriter
{
    WORD* Out;

    // Room for Count more indices at the end of the list.
    FSectorIndexWriter(std::vector<WORD>& Indices, size_t Count)
    {
        const size_t Base = Indices.size();
        Indices.resize(Base + Count);
        Out = Indices.data() + Base;
    }
    void Add(int A) { *Out++ = static_cast<WORD>(A); }
    void Line(int A, int B) { Add(A), Add(B); }
};

// Writes the lines along the sector's first row and last column: U + V - 2.
void AddSectorEdgeLines(FSectorIndexWriter& Out, int U, int V, int Columns);
