// Drawing of the editor's map grids, floors and static-mesh map object data
// in the editor viewports: flat wire frames (or triangles) in one colour each.
#include "Client.h"
#include "SceneNode.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapFloor.h"
#include "world/editor/CI_ZKMapObjData.h"
#include "world/editor/MapWireMaterial.h"

#include <algorithm>

namespace
{

// Without a visibility interface everything counts as visible.
bool Visible(FVisibilityInterface* Visibility, const FBox& Box)
{
    return !Visibility || Visibility->Visible(Box);
}
} // namespace

// Relies on the transform, material and vertex stream that Render has already set.
void CI_ZKMapData::DrawSector(FRenderInterface* RI, const CI_ZKMapSector& S) const
{
    if (S.Indices.empty())
        return;
    RI->SetIndexBuffer(S.Indices.data(), S.FirstVertex);
    RI->DrawPrimitive(PrimitiveType, 0, S.PrimitiveCount, S.MinIndex, S.MaxIndex);
}

void CI_ZKMapData::Render(UViewport* Viewport, FVisibilityInterface* Visibility)
{
    guard(CI_ZKMapData::Render);
    FRenderInterface* RI = Viewport ? Viewport->RI : nullptr;
    if (!RI)
        return;
    RI->SetTransform(LocalToWorld);
    RI->SetMaterial(MapWireMaterial(WireColor));
    RI->SetVertexStream(Vertices.data(), GetStride(), static_cast<INT>(Vertices.size()));
    const int Radius = Viewport->MapDrawRadius;
    // Radius 0 draws the whole map, limited only by the visibility test. Any other radius draws a
    // square of sectors around the one HitSector returns, without that test.
    if (Radius == 0)
    {
        for (const CI_ZKMapSector& S : Sectors)
            if (Visible(Visibility, S.Box))
                DrawSector(RI, S);
        return;
    }
    // A negative result means there is no centre sector, and nothing is drawn.
    const int Centre = HitSector(Viewport);
    if (Centre < 0)
        return;
    // With 8 sector columns, sector 19 is column 3, row 2. Radius 1 then draws columns 2 to 4 and
    // rows 1 to 3, nine sectors; around sector 0 the clamping leaves four.
    const int CM = Centre % SectorColumns, CR = Centre / SectorColumns;
    for (int r = std::max(0, CR - Radius); r <= std::min(SectorRows - 1, CR + Radius); r++)
        for (int m = std::max(0, CM - Radius); m <= std::min(SectorColumns - 1, CM + Radius); m++)
            DrawSector(RI, Sectors[m + r * SectorColumns]);
    unguard;
}

void CI_ZKMapFloor::Render(UViewport* Viewport, FVisibilityInterface* Visibility)
{
    guard(CI_ZKMapFloor::Render);
    FRenderInterface* RI = Viewport ? Viewport->RI : nullptr;
    if (!RI)
        return;
    RenderHeightWireFrame(RI, Visibility);
    // The contact frame is drawn after the height frame, and only once its box is valid.
    if (ContactBox.IsValid && Visible(Visibility, ContactBox))
        RenderContactWireFrame(RI);
    unguard;
}

void CI_ZKMapFloor::RenderHeightWireFrame(FRenderInterface* RI, FVisibilityInterface* Visibility)
{
    // InitFromGround stores the vertices with world heights, so the owner's matrix must not be
    // applied again.
    RI->SetTransform(FMatrix());
    RI->SetMaterial(MapWireMaterial(FloorColor));
    RI->SetVertexStream(Vertices.data(), sizeof(FI_HIVertex), static_cast<INT>(Vertices.size()));
    for (const CI_ZKMapSector& S : Sectors)
    {
        if (!S.PrimitiveCount || !Visible(Visibility, S.Box))
            continue;
        RI->SetIndexBuffer(S.Indices.data(), S.FirstVertex);
        RI->DrawPrimitive(PrimitiveType, 0, S.PrimitiveCount, S.MinIndex, S.MaxIndex);
    }
}

void CI_ZKMapFloor::RenderContactWireFrame(FRenderInterface* RI)
{
    // Leaving early also avoids a last index of -1 when there are no contact vertices.
    if (!ContactPrimitiveCount)
        return;
    RI->SetTransform(FMatrix());
    RI->SetMaterial(MapWireMaterial(ContactColor));
    RI->SetVertexStream(ContactVertices.data(), sizeof(FI_HIVertex),
                        static_cast<INT>(ContactVertices.size()));
    RI->SetIndexBuffer(ContactIndices.data(), 0);
    RI->DrawPrimitive(ContactPrimitiveType, 0, ContactPrimitiveCount, 0,
                      static_cast<INT>(ContactVertices.size()) - 1);
}

// Draws only while bit 0x10 of the viewport's MapShowFlags is set.
void CI_ZKMapObjData::Render(UViewport* Viewport, FDynamicActor* Actor, FRenderInterface* RI)
{
    guard(CI_ZKMapObjData::Render);
    constexpr DWORD ShowMapObjData = 0x10;
    if (!Viewport || !RI || !(Viewport->MapShowFlags & ShowMapObjData))
        return;
    const std::vector<FI_HIVertex>& V = Grid.GetVertices();
    // The mesh grid is in the actor's local space, unlike a floor's vertices, so the actor's
    // matrix places it in the world.
    RI->SetTransform(Actor ? Actor->LocalToWorld : FMatrix());
    RI->SetVertexStream(V.data(), sizeof(FI_HIVertex), static_cast<INT>(V.size()));
    // The obstacle frame draws the same sectors in its own colour.
    for (FColor Color : {HeightColor, ObstacleColor})
    {
        // Only the material changes between the two passes; the transform and vertex stream set
        // above serve both.
        RI->SetMaterial(MapWireMaterial(Color));
        for (const CI_ZKMapSector& S : Grid.GetSectors())
            if (!S.Indices.empty())
            {
                RI->SetIndexBuffer(S.Indices.data(), S.FirstVertex);
                RI->DrawPrimitive(Grid.GetPrimitiveType(), 0, S.PrimitiveCount, S.MinIndex, S.MaxIndex);
            }
    }
    unguard;
}
