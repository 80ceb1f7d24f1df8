// The terrains in the level's picture: each height-map quad as two
// triangles, coloured by its corners' height and slope (grass low and flat,
// paler up high, earth where it is steep), with a faint alternation of the
// vertices so that the ground's extent reads; and the catalogue's height
// map of a terrain.
#include "CanvasPixels.h"
#include "Content.h"
#include "DepthRaster.h"
#include "InfoActors.h"
#include "Level.h"
#include "LevelPicture.h"
#include "SceneNode.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
FLOAT Mix(FLOAT From, FLOAT To, FLOAT T)
{
    return From + (To - From) * T;
}

// The ground's colour at height Z with slope S (rise over run).
FColor GroundColour(FLOAT Z, FLOAT S, INT X, INT Y)
{
    // Height counts from Z 0 to 200 and steepness up to a slope of 2/3; beyond those the colour
    // stays the same. Flat ground at Z 100 has High 0.5, giving 102, 129, 71 before the grain adds
    // or takes 6. Steepness is mixed in last, so at full steepness the earth colour replaces the
    // grass at any height.
    const FLOAT High = std::clamp(Z / 200.f, 0.f, 1.f), Steep = std::clamp(S * 1.5f, 0.f, 1.f);
    FLOAT R = Mix(72.f, 132.f, High), G = Mix(120.f, 138.f, High), B = Mix(50.f, 92.f, High);
    R = Mix(R, 122.f, Steep), G = Mix(G, 100.f, Steep), B = Mix(B, 74.f, Steep);
    const FLOAT Grain = ((X + Y) & 1) ? 6.f : -6.f;
    auto Byte = [Grain](FLOAT V) { return static_cast<BYTE>(std::clamp(V + Grain, 0.f, 255.f)); };
    return FColor(Byte(R), Byte(G), Byte(B), 255);
}

struct FTerrainBuffers
{
    std::vector<FSceneVertex> Corners;
    std::vector<INT> Indices;
};

void DrawTerrain(ATerrainInfo* T, FRenderInterface* RI, FTerrainBuffers& B)
{
    const INT NX = T->HeightmapX, NY = T->HeightmapY;
    // The loops below index Vertices by NX and NY alone, so a terrain whose vertex count disagrees
    // with them is not drawn.
    if (NX < 2 || NY < 2 || T->Vertices.Num() != NX * NY)
        return;
    B.Corners.resize(size_t(NX) * NY);
    B.Indices.clear();
    for (INT Y = 0; Y < NY; Y++)
        for (INT X = 0; X < NX; X++)
        {
            // Neighbours are clamped to the map, so an edge vertex takes its slope over one
            // spacing and an inner one over two. With vertices 16 apart and neighbours at heights
            // 0 and 16, the slope is 16 / 32 = 0.5.
            const FVector& P = T->Vertices(Y * NX + X);
            const FVector& PX = T->Vertices(Y * NX + Min(X + 1, NX - 1));
            const FVector& QX = T->Vertices(Y * NX + Max(X - 1, 0));
            const FVector& PY = T->Vertices(Min(Y + 1, NY - 1) * NX + X);
            const FVector& QY = T->Vertices(Max(Y - 1, 0) * NX + X);
            const FLOAT RunX = std::fabs(PX.X - QX.X) + std::fabs(PX.Y - QX.Y);
            const FLOAT RunY = std::fabs(PY.X - QY.X) + std::fabs(PY.Y - QY.Y);
            // The steeper direction wins, and a run of zero counts as flat so that nothing is
            // divided by it.
            const FLOAT Slope = std::max(RunX > 0.f ? std::fabs(PX.Z - QX.Z) / RunX : 0.f,
                                         RunY > 0.f ? std::fabs(PY.Z - QY.Z) / RunY : 0.f);
            B.Corners[size_t(Y) * NX + X] = FSceneVertex{P, GroundColour(P.Z, Slope, X, Y)};
        }
    for (INT Y = 0; Y + 1 < NY; Y++)
        for (INT X = 0; X + 1 < NX; X++)
        {
            if (!T->GetQuadVisibilityBitmap(X, Y))
                continue;
            const INT I = Y * NX + X;
            B.Indices.insert(B.Indices.end(), {I, I + 1, I + NX + 1, I, I + NX + 1, I + NX});
        }
    RI->FillSceneTriangles(B.Corners.data(), INT(B.Corners.size()), B.Indices.data(),
                           INT(B.Indices.size() / 3));
}

// "HeightmapX=NX HeightmapY=NY Origin=X,Y,Z Spacing=S Heights=H,H,...": the
// terrain's vertices row by row from Origin, S units apart, at Origin's Z
// plus each height.
void ImportHeightmap(UObject* Object, const FContentEntry& Entry)
{
    auto* T = static_cast<ATerrainInfo*>(Object);
    const INT NX = Entry.GetInt(TEXT("HeightmapX")), NY = Entry.GetInt(TEXT("HeightmapY"));
    const TArray<FString> Heights = Entry.GetList(TEXT("Heights"));
    // Checked before anything is written, so an entry with a wrong number of heights leaves the
    // terrain as it was.
    if (NX < 2 || NY < 2 || Heights.Num() != NX * NY)
        return;
    const FVector Origin = Entry.GetVector(TEXT("Origin"));
    const FLOAT Spacing = Entry.GetFloat(TEXT("Spacing"), 16.f);
    T->HeightmapX = NX, T->HeightmapY = NY;
    T->Vertices.Empty();
    for (INT Y = 0; Y < NY; Y++)
        for (INT X = 0; X < NX; X++)
            T->Vertices.AddItem(Origin + FVector(X * Spacing, Y * Spacing, appAtof(*Heights(Y * NX + X))));
}

// The comma expression gives the constant its value; the importer is registered as a side effect
// of initialising it.
const bool Registered =
    (FContentCatalogue::RegisterImporter(ATerrainInfo::StaticClass(), &ImportHeightmap), true);
} // namespace

void LevelPicture::DrawTerrains(FLevelSceneNode& Node, FRenderInterface* RI)
{
    if (!RI || !RI->SceneDepth || !Node.Level)
        return;
    // Kept per thread, so the arrays' storage is reused from one terrain and call to the next.
    thread_local FTerrainBuffers Buffers;
    for (INT i = 0; i < Node.Level->Actors.Num(); i++)
        if (ATerrainInfo* T = Cast<ATerrainInfo>(Node.Level->Actors(i)); T && !T->bDeleteMe)
            DrawTerrain(T, RI, Buffers);
}

void LevelPicture::FogPastTheGround(FRenderInterface* RI)
{
    if (!RI || !RI->SceneDepth || !RI->ScenePixels || !RI->bDistanceFog ||
        !(RI->DistanceFogEnd > RI->DistanceFogStart))
        return;
    FDepthBuffer& Depth = *RI->SceneDepth;
    FCanvasPixels& Pixels = *RI->ScenePixels;
    // P walks the colour bytes in step with the depth rows, which works only when both have the
    // same size.
    if (Depth.GetWidth() != Pixels.GetWidth() || Depth.GetHeight() != Pixels.GetHeight())
        return;
    const FColor& Fog = RI->DistanceFogColor;
    BYTE* P = Pixels.MutableBytes().data();
    for (INT Y = 0; Y < Depth.GetHeight(); Y++)
    {
        const FLOAT* Row = Depth.Row(Y);
        // P advances on every pixel, fogged or not. Colour already put down where the depth is
        // still 0 is overwritten, so this belongs after the drawing that writes depth.
        for (INT X = 0; X < Depth.GetWidth(); X++, P += 4)
            if (Row[X] == 0.f)
                P[0] = Fog.R, P[1] = Fog.G, P[2] = Fog.B, P[3] = 255;
    }
}
