// Blending the level's light between the two captures that enclose a time
// of day: the sky, the terrains' sectors, the sky bodies and the zones at
// once, and a static mesh when the renderer draws it.
#include "world/CI_ZkSceneMgr.h"

#include "Engine.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/pawns/ZkActors.h"
#include "world/scene/SkyColours.h"

namespace
{

// GetDayBlend refuses only times below zero: 24:00 would pass there as the end of the last
// section. This test is what keeps such times out.
bool InDay(INT Hour, INT Minute)
{
    return Hour >= 0 && Hour <= 23 && Minute >= 0 && Minute <= 59;
}

// The alpha already in Into is kept, so the terrain's relight changes nothing but its red, green
// and blue.
void SetRGB(FColor& Into, const FColor& From)
{
    Into.R = From.R;
    Into.G = From.G;
    Into.B = From.B;
}
} // namespace

void CI_ZkSceneMgr::ChangeLevelLightData(INT Hour, INT Minute)
{
    guard(CI_ZkSceneMgr::ChangeLevelLightData);
    if (!GetLightDataChange())
        return;
    // The request is cleared before the time is tested, so a time that GetDayBlend refuses uses it
    // up as well.
    SetLightDataChange(0);
    FDayBlend Blend;
    if (!GetDayBlend(Hour, Minute, Blend))
        return;
    RecolourSky(SkyModifiers, SkyColours, Blend);
    // The renderer applies the current zone's (changed) fog again.
    UClient* Client = GGameEngine ? GGameEngine->Client : nullptr;
    if (Client && Client->Viewports.Num() && Client->Viewports(0) && Client->Viewports(0)->Actor)
        Client->Viewports(0)->Actor->LastFogZone = nullptr;
    for (FI_ZKTerrainLightData& Light : Terrains)
    {
        if (!Light.Terrain)
            continue;
        Light.Terrain->CheckComputeDataOnLoad();
        for (UTerrainSector* Sector : Light.Terrain->Sectors)
            if (Sector)
                Sector->ChangeLightData(Hour, Minute);
    }
    for (FI_ZKPlanetLightData& Planet : Planets)
        if (Planet.Actor)
            Planet.Actor->ChangeLightData(Hour, Minute);
    for (FI_ZKZoneLightData& Zone : Zones)
        if (Zone.Zone)
            Zone.Zone->ChangeLightData(Hour, Minute);
    unguard;
}

// The zone's captures are found by its object name. With no captures, no scene manager or a time
// outside the day, the zone keeps its present light and fog.
void AZoneInfo::ChangeLightData(INT Hour, INT Minute)
{
    CI_ZkSceneMgr* Mgr = GGameEngine && InDay(Hour, Minute) ? ZkGame::Scene() : nullptr;
    const FI_ZKZoneLightData* Light = Mgr ? Mgr->FindZone(GetName()) : nullptr;
    FDayBlend Blend;
    if (!Light || !GetDayBlend(Hour, Minute, Blend))
        return;
    const INT F = Blend.FromSlot;
    // At 00:00 the span is 0, for which GetInterpolation returns a weight of 1. Using the midnight
    // slot at both ends with a weight of 0 gives that capture unchanged.
    const INT To = Blend.bExact ? F : Blend.ToSlot;
    const FLOAT T = Blend.bExact ? 0.f : Blend.T;
    // At 14:00 the section runs from slot 2 (12:00) to slot 3 (16:00) with 120 of 240 minutes
    // gone, so T is 0.5 and the result lies halfway.
    AmbientVector = Light->AmbientVector[F] + (Light->AmbientVector[To] - Light->AmbientVector[F]) * T;
    // The byte channels are truncated, not rounded: 10 to 13 at 0.5 is 11.5 and gives 11.
    AmbientBrightness = BlendChannel(Light->AmbientBrightness[F], Light->AmbientBrightness[To], T);
    AmbientHue = BlendChannel(Light->AmbientHue[F], Light->AmbientHue[To], T);
    AmbientSaturation = BlendChannel(Light->AmbientSaturation[F], Light->AmbientSaturation[To], T);
    DistanceFogColor = BlendColour(Light->FogColour[F], Light->FogColour[To], T);
    DistanceFogStart = BlendValue(Light->FogStart[F], Light->FogStart[To], T);
    DistanceFogEnd = BlendValue(Light->FogEnd[F], Light->FogEnd[To], T);
    DistanceFogThird = BlendValue(Light->FogThird[F], Light->FogThird[To], T);
    DistanceFogFourth = BlendValue(Light->FogFourth[F], Light->FogFourth[To], T);
    DistanceFogBlendTime = BlendValue(Light->FogBlendTime[F], Light->FogBlendTime[To], T);
}

void UTerrainSector::ChangeLightData(INT Hour, INT Minute)
{
    if (!Info || Info->bDecoRebuild || Hour < 0 || Hour > 23)
        return;
    CI_ZkSceneMgr* Mgr = ZkGame::Scene();
    const FI_ZKTerrainLightData* Light = Mgr ? Mgr->FindTerrain(Info->GetName()) : nullptr;
    FDayBlend Blend;
    // A negative start is taken as a slot without colours. Both slots must have a start, or the
    // sector keeps its present colours.
    if (!Light || !GetDayBlend(Hour, Minute, Blend) || Light->SlotStart[Blend.FromSlot] < 0 ||
        Light->SlotStart[Blend.ToSlot] < 0)
        return;
    // Vertices the light data or the terrain's lists do not reach are left
    // as they are. Raw spans: this runs for every vertex of every sector.
    const FColor* Colours = Light->Colours.GetData();
    const INT NumColours = Light->Colours.Num();
    const INT FromStart = Light->SlotStart[Blend.FromSlot], ToStart = Light->SlotStart[Blend.ToSlot];
    FColor* Stream = Info->VertexStream.Colors.GetData();
    const INT NumStream = Info->VertexStream.Colors.Num();
    FColor* Colors = Info->VertexColors.GetData();
    const INT NumColors = Info->VertexColors.Num();
    // The loops include both ends because a sector of QuadsX by QuadsY quads has one more vertex
    // than quads in each direction.
    for (INT Y = 0; Y <= QuadsY; Y++)
        for (INT X = 0; X <= QuadsX; X++)
        {
            // The index in the whole terrain's grid: with HeightmapX 257 and offsets of 16 and 32,
            // the vertex at X 1, Y 2 is (32 + 2) * 257 + 16 + 1 = 8755. A slot's colours lie in
            // this same order from its start.
            const INT Vertex = (OffsetY + Y) * Info->HeightmapX + OffsetX + X;
            const INT From = FromStart + Vertex, To = ToStart + Vertex;
            if (From < 0 || From >= NumColours || To < 0 || To >= NumColours)
                continue;
            const FColor Colour =
                Blend.bExact ? Colours[From] : BlendColour(Colours[From], Colours[To], Blend.T, false);
            // The render stream is laid out sector by sector instead, in rows of QuadsX + 1. With
            // 16 quads and a stream offset of 578, the same vertex is at 578 + 2 * 17 + 1 = 613.
            const INT At = VertexStreamOffset + Y * (QuadsX + 1) + X;
            if (At >= 0 && At < NumStream)
                SetRGB(Stream[At], Colour);
            if (Vertex >= 0 && Vertex < NumColors)
                SetRGB(Colors[Vertex], Colour);
        }
    // The colours were written through raw pointers, which leaves the revision as it was; raising
    // it marks the stream as changed.
    Info->VertexStream.Revision++;
}

void UStaticMeshInstance::ChangeLightData(INT Hour, INT Minute)
{
    // Cleared before any test, so a mesh whose slots do not fit is not left pending.
    ZKRelightPending = 0;
    FDayBlend Blend;
    if (!InDay(Hour, Minute) || !GetDayBlend(Hour, Minute, Blend))
        return;
    TArray<FColor>& Stream = ColorStream.Colors;
    const FZKLightSlot& From = ZKLightSlots[Blend.FromSlot];
    const FZKLightSlot& To = ZKLightSlots[Blend.ToSlot];
    if (Blend.bExact)
    {
        // Midnight needs the one slot only. An empty slot or one of another size is refused,
        // because the stream must keep one colour for each vertex.
        if (!From.Colors.Num() || From.Colors.Num() != Stream.Num())
            return;
        ZKAmbientColor = From.AmbientColor;
        Stream = From.Colors;
    }
    else
    {
        // The loop below indexes all three arrays by the stream's count without range checks, so
        // this equality is what keeps it in bounds.
        if (!Stream.Num() || From.Colors.Num() != Stream.Num() || To.Colors.Num() != Stream.Num())
            return;
        // Alpha is blended too, here and for the vertices, unlike the terrain's colours.
        ZKAmbientColor = BlendColour(From.AmbientColor, To.AmbientColor, Blend.T);
        FColor* Out = Stream.GetData();
        const FColor* A = From.Colors.GetData();
        const FColor* B = To.Colors.GetData();
        for (INT i = 0, N = Stream.Num(); i < N; i++)
            Out[i] = BlendColour(A[i], B[i], Blend.T);
    }
    ColorStream.Revision++;
}
