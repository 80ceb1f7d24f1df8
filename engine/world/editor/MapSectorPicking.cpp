/*
 * Tests a segment against one sector's triangles and finds the sector around a point. Both address
 * vertices relative to the sector's FirstVertex in the shared vertex list.
 */
#include "world/editor/MapSectorPicking.h"

#include "world/MapGeometry.h"

void LineCheckGridSector(const CI_ZKMapSector& S, const std::vector<FI_HIVertex>& Vertices, int Columns,
                         bool bIndexedTriangles, const FVector& Eye, FCheckResult& Hit, const FVector& End,
                         const FVector& Start, bool& bHit, FLOAT& Best)
{
    auto At = [&](int Relative) -> const FVector& { return Vertices[S.FirstVertex + Relative].Position; };
    auto Try = [&](int A, int B, int C)
    {
        FCheckResult Result;
        if (!LineCheckResult(Result, At(A), At(B), At(C), End, Start, false))
            return;
        const FLOAT Dist = (Result.Location - Eye).Size2D();
        // Best is read only once bHit is set, so a caller can carry both through several sectors.
        // On equal distance the earlier hit stays.
        if (!bHit || Dist < Best)
            bHit = true, Best = Dist, Hit = Result;
    };
    if (bIndexedTriangles)
        for (size_t T = 0; T + 2 < S.Indices.size(); T += 3)
            Try(S.Indices[T], S.Indices[T + 1], S.Indices[T + 2]);
    else
        for (int j = 0; j < S.Rows - 1; j++)
            for (int i = 0; i < S.Columns - 1; i++)
            {
                const int W = Columns, q = j * W + i;
                // The two triangles share the diagonal from q to q + W + 1: with W = 33, cell 0
                // gives 0, 33, 34 and 0, 34, 1.
                Try(q, q + W, q + W + 1);
                Try(q, q + W + 1, q + 1);
            }
}

int GridSectorEnclosing(const std::vector<CI_ZKMapSector>& Sectors, const std::vector<FI_HIVertex>& Vertices,
                        const FVector& P)
{
    for (size_t i = 0; i < Sectors.size(); i++)
    {
        const CI_ZKMapSector& S = Sectors[i];
        const FVector& A = Vertices[S.FirstVertex].Position;
        const FVector& B = Vertices[S.FirstVertex + S.MaxIndex].Position;
        // Borders count as inside, so a point on an edge shared by two sectors goes to the lower
        // index.
        if (P.X >= A.X && P.X <= B.X && P.Y >= A.Y && P.Y <= B.Y)
            return static_cast<int>(i);
    }
    return -1;
}
