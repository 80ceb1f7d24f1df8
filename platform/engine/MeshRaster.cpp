// The static meshes and the water in the level's picture. A mesh's corners
// take the catalogue's colours (a light grey where it gives none) times
// the light the actor's render data holds: its ambient colour, or the
// view zone's ambient brightness where the colour is black, or full light where
// both are 0; a quarter of the colour stays in the dark, so that a night
// scene still shows its shapes. Fluid surfaces are drawn at their height in
// their vertex colour (a clear blue where it is black) at a fixed opacity.
#include "DepthRaster.h"
#include "FluidSurface.h"
#include "Level.h"
#include "LevelPicture.h"
#include "Mesh.h"
#include "SceneNode.h"

#include <vector>

namespace
{
const FColor MeshGrey(168, 164, 156, 255);
const FColor WaterBlue(64, 118, 176);
// The water's opacity: what lies under it shows through.
constexpr BYTE WaterAlpha = 150;

FColor LightOf(AActor* Actor, BYTE Brightness)
{
    const FColor& C = Actor->RenderAmbientColor;
    if (C.R || C.G || C.B)
        return C;
    return Brightness ? FColor(Brightness, Brightness, Brightness) : FColor(255, 255, 255);
}

BYTE Lit(BYTE Colour, BYTE Light)
{
    return static_cast<BYTE>(Colour * (64 + Light * 191 / 255) / 255);
}

struct FMeshBuffers
{
    std::vector<FSceneVertex> Corners;
    std::vector<INT> Indices;
};

FMeshBuffers& Buffers()
{
    thread_local FMeshBuffers B;
    return B;
}
} // namespace

bool LevelPicture::IsTranslucent(const UStaticMesh* Mesh)
{
    if (!Mesh)
        return false;
    for (const FColor& C : Mesh->VertexColours)
        if (C.A < 255)
            return true;
    return false;
}

void LevelPicture::DrawStaticMesh(AActor* Actor, FRenderInterface* RI, BYTE ZoneBrightness)
{
    UStaticMesh* Mesh = Actor ? Actor->StaticMesh : nullptr;
    if (!RI || !RI->SceneDepth || !Mesh || Mesh->VertexStream.empty())
        return;
    FMeshBuffers& B = Buffers();
    const FMatrix ToWorld = Actor->LocalToWorld();
    const FColor Light = LightOf(Actor, ZoneBrightness);
    const bool bColours = Mesh->VertexColours.size() == Mesh->VertexStream.size();
    B.Corners.resize(Mesh->VertexStream.size());
    for (size_t i = 0; i < B.Corners.size(); i++)
    {
        const FColor C = bColours ? Mesh->VertexColours[i] : MeshGrey;
        B.Corners[i] = FSceneVertex{ToWorld.TransformFVector(Mesh->VertexStream[i].Position),
                                    FColor(Lit(C.R, Light.R), Lit(C.G, Light.G), Lit(C.B, Light.B), C.A)};
    }
    B.Indices.assign(Mesh->IndexBuffer.Indices.begin(), Mesh->IndexBuffer.Indices.end());
    RI->FillSceneTriangles(B.Corners.data(), INT(B.Corners.size()), B.Indices.data(),
                           INT(B.Indices.size() / 3));
}

void LevelPicture::DrawFluidSurfaces(FLevelSceneNode& Node, FRenderInterface* RI)
{
    if (!RI || !RI->SceneDepth || !Node.Level)
        return;
    FMeshBuffers& B = Buffers();
    std::vector<FFluidSurfaceVertex> Points;
    std::vector<WORD> Indices;
    for (AActor* Actor : Node.VisibleActors)
    {
        AFluidSurfaceInfo* Fluid = Cast<AFluidSurfaceInfo>(Actor);
        if (!Fluid)
            continue;
        RI->DrawFade = Fluid->AppliedFadeAlpha;
        Points.resize(size_t(Max(Fluid->VertexStream.GetSize(), 0)) / sizeof(FFluidSurfaceVertex));
        Indices.resize(size_t(Max(Fluid->IndexBuffer.GetSize(), 0)) / sizeof(WORD));
        if (Points.empty() || Indices.empty())
            continue;
        Fluid->VertexStream.GetStreamData(Points.data());
        Fluid->IndexBuffer.GetContents(Indices.data());
        const FMatrix ToWorld = Fluid->LocalToWorld();
        const FColor& V = Fluid->VertexColor;
        const FColor Colour = V.R || V.G || V.B ? FColor(V.R, V.G, V.B, WaterAlpha)
                                                : FColor(WaterBlue.R, WaterBlue.G, WaterBlue.B, WaterAlpha);
        B.Corners.resize(Points.size());
        for (size_t p = 0; p < Points.size(); p++)
            B.Corners[p] = FSceneVertex{ToWorld.TransformFVector(Points[p].Position), Colour};
        B.Indices.assign(Indices.begin(), Indices.end());
        RI->FillSceneTriangles(B.Corners.data(), INT(B.Corners.size()), B.Indices.data(),
                               INT(B.Indices.size() / 3));
    }
    RI->DrawFade = 255;
}
