// The blocks of the light-data files, written from the level's sorted
// actors (each block with its record count first, but the terrains, whose
// records the two files end differently).
#include "world/scene/LightFileBlocks.h"

#include "roles/pawns/ZkActors.h"
#include "world/scene/LightDataRecords.h"

void WriteLightStaticMeshes(FLightFileWriter& W, const TArray<AActor*>& Meshes, bool bProgress)
{
    // The slow task is begun and ended under the same flag, so the two calls stay paired; the loop
    // between them has no early exit.
    if (bProgress)
        GWarn->BeginSlowTask(TEXT("儲存 StaticMesh 的 VertexLightData"), 1);
    W.Put(DWORD(Meshes.Num()));
    for (INT i = 0; i < Meshes.Num(); i++)
    {
        if (bProgress)
            GWarn->StatusUpdatef(i + 1, Meshes.Num(), TEXT("儲存 StaticMesh 的 VertexLightData:%d/%d"), i + 1,
                                 Meshes.Num());
        AActor* Mesh = Meshes(i);
        W.Name(Mesh->GetName());
        // The ambient colour goes before the counted vertex colours, the order in which
        // ApplyStaticMesh reads them.
        W.Put(Mesh->RenderAmbientColor);
        W.Colours(Mesh->StaticMeshInstance->ColorStream.Colors);
    }
    if (bProgress)
        GWarn->EndSlowTask();
}

void WriteLightSkyBodies(FLightFileWriter& W, const TArray<AZkBasePlanet*>& Bodies)
{
    W.Put(DWORD(Bodies.Num()));
    for (AZkBasePlanet* Body : Bodies)
    {
        // The cast gives null for any other kind of texture, and that one result sets both the
        // record's flag and whether a colour follows.
        const UColorModifier* Modifier = Cast<UColorModifier>(Body->Texture);
        W.Name(Body->GetName());
        // With the 32-byte name a body takes 49 bytes, or 53 when its colour follows, so the
        // records cannot be skipped by a fixed step.
        W.Put(FLightSkyBodyRecord{Body->Location, Body->DrawScale, BYTE(Modifier ? 1 : 0)});
        if (Modifier)
            W.Put(Modifier->Color);
    }
}
// No block count is written here: the caller puts it before the first terrain.
void WriteLightTerrain(FLightFileWriter& W, ATerrainInfo* Terrain)
{
    W.Name(Terrain->GetName());
    W.Colours(Terrain->VertexColors);
}

void WriteLightFluidSurfaces(FLightFileWriter& W, const TArray<AFluidSurfaceInfo*>& Surfaces)
{
    W.Put(DWORD(Surfaces.Num()));
    for (AFluidSurfaceInfo* Surface : Surfaces)
    {
        W.Name(Surface->GetName());
        W.Put(Surface->VertexColor);
    }
}

void WriteLightZones(FLightFileWriter& W, const TArray<AZoneInfo*>& Zones)
{
    W.Put(DWORD(Zones.Num()));
    for (AZoneInfo* Z : Zones)
    {
        W.Name(Z->GetName());
        // The values are matched to the record's fields by position. Swapping two of the same
        // type, such as hue and saturation, would still compile but store them in the wrong
        // places.
        W.Put(FLightZoneRecord{Z->AmbientVector, Z->AmbientBrightness, Z->AmbientHue, Z->AmbientSaturation,
                               Z->DistanceFogColor, Z->DistanceFogStart, Z->DistanceFogEnd,
                               Z->DistanceFogThird, Z->DistanceFogFourth, Z->DistanceFogBlendTime});
    }
}
