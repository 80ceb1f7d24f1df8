#include "world/editor/MapGridLayout.h"

#include <cmath>
#include <cstdlib>

namespace
{
// Sectors along one axis and the vertices of the last one.
void LayOutAxis(INT Cells, INT& Sectors, INT& LastVertices)
{
    Sectors = Cells / 16 + (Cells % 16 > 0 ? 1 : 0);
    LastVertices = Cells % 16 > 0 ? Cells % 16 + 1 : 17;
}

INT CellsAlong(FLOAT Extent, INT Size)
{
    const double Width = std::fabs(std::trunc(static_cast<double>(Extent)));
    return static_cast<INT>(std::ceil(Width / Size));
}
} // namespace

bool MakeMapGridLayout(const FVector& A, const FVector& B, INT SizeX, INT SizeY, FMapGridLayout& Out)
{
    Out = FMapGridLayout();
    // A rectangle wider than int cells (or a cell size of 0) lays out nothing.
    const FLOAT W = std::fabs(A.X - B.X), H = std::fabs(A.Y - B.Y);
    if (SizeX <= 0 || SizeY <= 0 || !(W / SizeX < 1e9f) || !(H / SizeY < 1e9f))
        return false;
    Out.CellsX = CellsAlong(W, SizeX);
    Out.CellsY = CellsAlong(H, SizeY);
    if (Out.CellsX == 0 || Out.CellsY == 0)
        return false;
    LayOutAxis(Out.CellsX, Out.SectorColumns, Out.LastSectorColumns);
    LayOutAxis(Out.CellsY, Out.SectorRows, Out.LastSectorRows);
    Out.VertexColumns = Out.CellsX + 1;
    Out.VertexRows = Out.CellsY + 1;
    return true;
}
