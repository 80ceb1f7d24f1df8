// The drawing utility's free-form tiles: the nine-slice in corner form and
// turned, tiles whose texture turns, textured triangles and quadrangles.
#include "render/NineSlice.h"

#include "Material.h"
#include "RenderDevice.h"

#include <cmath>

namespace
{
// Turns tiles, triangles and quadrangles into textured vertices. A nine-slice is drawn upright
// piece by piece, or turned in two steps: GetStretchRotInfo works out the turned corners about the
// origin, then DrawRotStretched moves them into place and pairs them with their texture parts. The
// shapes that add their own vertices first call BeginTriangles with the material, then raise
// NumTriangles by what they drew. Texture positions come in as texels and are divided by the
// material's size.
const DOUBLE DegreesToRadians = 0.0055555557 * 3.141592653589793;

// Brings 360 to 0 and 725 to 5. Negative angles pass unchanged, so -90 does not become 270.
FLOAT Reduced(FLOAT Angle)
{
    while (Angle >= 360.f)
        Angle -= 360.f;
    return Angle;
}

// P turned by Angle degrees about Pivot (clockwise on screen).
FVector Turned(const FVector& P, const FVector& Pivot, FLOAT Angle)
{
    // Screen Y grows downwards, which makes this clockwise: a point one to the right of the pivot,
    // turned by 90, lands one below it. The result's Z is 0 whatever P had.
    const DOUBLE Theta = DOUBLE(Angle) * DegreesToRadians;
    const DOUBLE C = std::cos(Theta), S = std::sin(Theta);
    const DOUBLE X = P.X - Pivot.X, Y = P.Y - Pivot.Y;
    return FVector(FLOAT(Pivot.X + X * C - Y * S), FLOAT(Pivot.Y + X * S + Y * C), 0.f);
}

// W and H are written even when the result is false, and DrawTileRotateClockwise goes on to use
// them. Material must not be null.
bool Sized(UMaterial* Material, FLOAT& W, FLOAT& H)
{
    W = FLOAT(Material->MaterialUSize());
    H = FLOAT(Material->MaterialVSize());
    return W >= 1.f && H >= 1.f;
}
} // namespace

void FCanvasUtil::DrawTileStretched(UMaterial* Material, FLOAT Left, FLOAT Top, FLOAT Width, FLOAT Height,
                                    FColor Colour)
{
    guard(FCanvasUtil::DrawTileStretched);
    if (!Material)
    {
        GNull->Log(TEXT("DrawTileStretched: Missing Material"));
        return;
    }
    for (const FSlicePiece& P :
         SliceNine(Left, Top, Width, Height, Material->MaterialUSize(), Material->MaterialVSize()))
        DrawTile(P.X, P.Y, P.W, P.H, P.U, P.V, P.UL, P.VL, 0.f, Material, Colour);
    unguard;
}

FCanvasUtil::StretchQuadInfo FCanvasUtil::GetStretchRotInfo(UMaterial* Material, FLOAT Width, FLOAT Height,
                                                            FLOAT Angle)
{
    StretchQuadInfo Info{};
    if (!Material)
        return Info;
    // Turning about the tile's own top-left corner keeps the position out of Info, so one result
    // can be drawn at different places.
    const FVector Pivot(0.f, 0.f, 0.f);
    Angle = Reduced(Angle);
    for (const FSlicePiece& P :
         SliceNine(0.f, 0.f, Width, Height, Material->MaterialUSize(), Material->MaterialVSize()))
    {
        const FVector Corners[4] = {FVector(P.X, P.Y, 0.f), FVector(P.X + P.W, P.Y, 0.f),
                                    FVector(P.X + P.W, P.Y + P.H, 0.f), FVector(P.X, P.Y + P.H, 0.f)};
        // The slot comes from the piece's Index, not from a running count, so DrawRotStretched
        // finds the same corners again: piece 2 fills Points 8 to 11, clockwise from its top left.
        for (INT k = 0; k < 4; k++)
            Info.Points[P.Index * 4 + k] = Turned(Corners[k], Pivot, Angle);
    }
    return Info;
}

// The pieces are cut again here for their texture parts, so Width, Height and the material's size
// must be those GetStretchRotInfo was given, or corners and texture no longer match.
void FCanvasUtil::DrawRotStretched(StretchQuadInfo& Info, UMaterial* Material, FLOAT Left, FLOAT Top,
                                   FLOAT Width, FLOAT Height, FColor Colour)
{
    if (!Material)
        return;
    const FVector At(Left, Top, 0.f);
    for (const FSlicePiece& P :
         SliceNine(0.f, 0.f, Width, Height, Material->MaterialUSize(), Material->MaterialVSize()))
    {
        const FVector* Q = &Info.Points[P.Index * 4];
        DrawQuadrangle(Q[0] + At, Q[1] + At, Q[2] + At, Q[3] + At, FVector(P.U, P.V, 0.f),
                       FVector(P.U + P.UL, P.V, 0.f), FVector(P.U + P.UL, P.V + P.VL, 0.f),
                       FVector(P.U, P.V + P.VL, 0.f), Material, Colour);
    }
}

// Turns the quad in place about A, which stays put: with A at (10, 10), B at (30, 10) and 90
// degrees, B becomes (10, 30).
void FCanvasUtil::GetCanvasRotQuad(FVector& A, FVector& B, FVector& C, FVector& D, FLOAT Angle)
{
    A.Z = B.Z = C.Z = D.Z = 0.f;
    Angle = Reduced(Angle);
    B = Turned(B, A, Angle);
    C = Turned(C, A, Angle);
    D = Turned(D, A, Angle);
}

void FCanvasUtil::DrawTileRotateClockwise(FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, FLOAT U1, FLOAT V1,
                                          FLOAT U2, FLOAT V2, FLOAT Z, UMaterial* Material, FColor Colour,
                                          FLOAT Angle)
{
    BeginTriangles(Material);
    FLOAT W = 1.f, H = 1.f;
    // A size below 1 is raised to 1 so that the divisions below hold; without a material both stay
    // 1 and the texture positions go through as given.
    if (Material && !Sized(Material, W, H))
        W = Max(W, 1.f), H = Max(H, 1.f);
    Angle = Reduced(Angle);
    const FLOAT uA = U1 / W, vA = V1 / H, uB = U2 / W, vB = V2 / H;
    // Texture corners of top-left, top-right, bottom-right, bottom-left.
    FLOAT Tex[4][2] = {{uA, vA}, {uB, vA}, {uB, vB}, {uA, vB}};
    FVector Corner[4] = {FVector(X1, Y1, Z), FVector(X2, Y1, Z), FVector(X2, Y2, Z), FVector(X1, Y2, Z)};
    // The comparison is exact. At 90, 180 or 270 the tile keeps its rectangle and the texture
    // turns inside it; at other non-zero angles the rectangle itself turns, so a 100 x 20 tile
    // stays 100 wide at 90 but stands almost upright at 89.
    const INT QuarterTurns = Angle == 0.f     ? 0
                             : Angle == 90.f  ? 1
                             : Angle == 180.f ? 2
                             : Angle == 270.f ? 3
                                              : -1;
    if (QuarterTurns > 0)
    {
        // The texture's corners move clockwise by the quarter turns.
        const FLOAT Upright[4][2] = {{uA, vA}, {uB, vA}, {uB, vB}, {uA, vB}};
        // With one quarter turn, corner 0 (top left) takes entry 3, the texture's bottom left, and
        // corner 1 takes entry 0, its top left. Adding 4 keeps the index from going negative.
        for (INT k = 0; k < 4; k++)
            for (INT c = 0; c < 2; c++)
                Tex[k][c] = Upright[(k + 4 - QuarterTurns) % 4][c];
    }
    else if (QuarterTurns < 0)
    {
        const FVector Centre(X1 + std::fabs(X2 - X1) * 0.5f, Y1 + std::fabs(Y2 - Y1) * 0.5f, 0.f);
        for (FVector& P : Corner)
        {
            // Turned gives back a Z of 0, so the tile's depth is kept aside and restored.
            const FLOAT PZ = P.Z;
            P = Turned(P, Centre, Angle);
            P.Z = PZ;
        }
    }
    for (INT k : {0, 1, 2, 0, 2, 3})
        AddVertex(Corner[k], Colour, Tex[k][0], Tex[k][1]);
    NumTriangles += 2;
}

void FCanvasUtil::DrawTriangle(TArray<FVector>& Points, TArray<FVector>& TexCoords, UMaterial* Material,
                               FColor Colour)
{
    // The first three entries of each array are used and further ones ignored; with fewer than
    // three in either, nothing is drawn.
    guard(FCanvasUtil::DrawTriangle);
    if (!Material || Points.Num() < 3 || TexCoords.Num() < 3)
        return;
    BeginTriangles(Material);
    FLOAT W, H;
    if (Sized(Material, W, H))
        for (INT i = 0; i < 3; i++)
            AddVertex(Points(i), Colour, TexCoords(i).X / W, TexCoords(i).Y / H);
    NumTriangles += 1;
    unguard;
}

void FCanvasUtil::DrawQuadrangle(FVector P0, FVector P1, FVector P2, FVector P3, FVector T0, FVector T1,
                                 FVector T2, FVector T3, UMaterial* Material, FColor Colour)
{
    guard(FCanvasUtil::DrawQuadrangle);
    if (!Material)
        return;
    BeginTriangles(Material);
    FLOAT W, H;
    if (Sized(Material, W, H))
    {
        // Two triangles share the edge from P2 to P0, so the corners must follow the outline
        // round; given in crossing order they would not cover the quad.
        const FVector* P[6] = {&P0, &P1, &P2, &P2, &P3, &P0};
        const FVector* T[6] = {&T0, &T1, &T2, &T2, &T3, &T0};
        for (INT i = 0; i < 6; i++)
            AddVertex(*P[i], Colour, T[i]->X / W, T[i]->Y / H);
    }
    NumTriangles += 2;
    unguard;
}
