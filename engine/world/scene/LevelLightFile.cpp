// The level light file: one capture of the level's light written from its
// actors and applied back onto them at once, including its lights. Reading
// follows the level's actors kind by kind and stops at the first block or
// record that does not fit them (a count, a name or a colour count), keeping
// what it applied before.
#include "world/CI_ZkSceneMgr.h"

#include "Engine.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/pawns/ZkActors.h"
#include "world/scene/LightDataRecords.h"
#include "world/scene/LightFileBlocks.h"
#include "world/scene/LightFileReader.h"

#include <memory>
#include <string>

namespace
{
using FFile = std::unique_ptr<FILE, int (*)(FILE*)>;

// Reads a block over Actors: its count must be theirs and each record's name
// the name of the actor at its place; Apply reads the rest of a record and
// applies it, false on a mismatch. False when the reading must stop.
template <class T, class F> bool ReadBlock(FLightFileReader& R, const TArray<T*>& Actors, F Apply)
{
    // The count is compared before any record is read, so a level with more or fewer actors of
    // this kind is left untouched by the block.
    INT Count = 0;
    if (!R.Get(Count) || Count != Actors.Num())
        return false;
    FString Name;
    // The tests must run in this order, as each takes its bytes from the file: first the name,
    // then the rest of the record through Apply. Pairing is by place, so two actors that changed
    // order in the level stop the block at the first of them.
    for (T* Actor : Actors)
        if (!R.Name(Name) || appStrcmp(*Name, Actor->GetName()) != 0 || !Apply(Actor))
            return false;
    return true;
}

bool ApplyTerrain(FLightFileReader& R, ATerrainInfo* Terrain)
{
    TArray<FColor> Colours;
    DWORD Sectors = 0;
    // The sector count ends the record and has to be read even though only its match matters, or
    // the next name would start four bytes too early. Nothing on the terrain changes until all of
    // these tests pass.
    if (!R.Colours(Colours) || Colours.Num() != Terrain->VertexColors.Num() || !R.Get(Sectors) ||
        INT(Sectors) != Terrain->Sectors.Num())
        return false;
    Terrain->VertexColors = Colours;
    Terrain->ClearRenderData();
    TArray<FColor>& Stream = Terrain->VertexStream.Colors;
    for (UTerrainSector* Sector : Terrain->Sectors)
        for (INT Y = 0; Sector && Y <= Sector->QuadsY; Y++)
            for (INT X = 0; X <= Sector->QuadsX; X++)
            {
                // The file's colours follow the heightmap's rows, while the stream holds each
                // sector's vertices together, so every vertex needs both indexes. A vertex on a
                // border shared by sectors is copied into the stream of each.
                const INT Vertex = (Sector->OffsetY + Y) * Terrain->HeightmapX + Sector->OffsetX + X;
                const INT At = Sector->VertexStreamOffset + Y * (Sector->QuadsX + 1) + X;
                // A vertex outside either array is skipped and the rest are still copied.
                if (Vertex >= 0 && Vertex < Colours.Num() && At >= 0 && At < Stream.Num())
                    Stream(At) = Colours(Vertex);
            }
    Terrain->VertexStream.Revision++;
    return true;
}

bool ApplyStaticMesh(FLightFileReader& R, AActor* Actor)
{
    FColor Ambient;
    TArray<FColor> Colours;
    // The instance can be used without a test because the sort lists as static meshes only actors
    // that have one.
    FStaticMeshColorStream& Stream = Actor->StaticMeshInstance->ColorStream;
    // The ambient colour is read into a local, so a mesh with the wrong number of colours keeps
    // its old ambient colour as well.
    if (!R.Get(Ambient) || !R.Colours(Colours) || Colours.Num() != Stream.Colors.Num())
        return false;
    Actor->RenderAmbientColor = Ambient;
    Stream.Colors = Colours;
    Actor->ClearRenderData();
    Stream.Revision++;
    return true;
}

bool ApplyFluidSurface(FLightFileReader& R, AFluidSurfaceInfo* Surface)
{
    if (!R.Get(Surface->VertexColor))
        return false;
    Surface->ClearRenderData();
    return true;
}

// The colour follows only for a body coloured by a colour modifier.
bool ApplySkyBody(FLightFileReader& R, AZkBasePlanet* Body)
{
    FLightSkyBodyRecord Read;
    if (!R.Get(Read))
        return false;
    Body->Location = Read.Location;
    Body->DrawScale = Read.DrawScale;
    Body->ClearRenderData();
    UColorModifier* Modifier = Cast<UColorModifier>(Body->Texture);
    // By now the location and scale are applied, and they stay so if the colour is cut short; the
    // false result only stops the reading.
    return !Modifier || R.Get(Modifier->Color);
}

bool ApplyZone(FLightFileReader& R, AZoneInfo* Zone)
{
    // The whole record is read before the zone is touched, so a short file cannot leave it with
    // half of its fog values.
    FLightZoneRecord Read;
    if (!R.Get(Read))
        return false;
    Zone->AmbientVector = Read.AmbientVector;
    Zone->AmbientBrightness = Read.AmbientBrightness;
    Zone->AmbientHue = Read.AmbientHue;
    Zone->AmbientSaturation = Read.AmbientSaturation;
    Zone->DistanceFogColor = Read.FogColour;
    Zone->DistanceFogStart = Read.FogStart;
    Zone->DistanceFogEnd = Read.FogEnd;
    Zone->DistanceFogThird = Read.FogThird;
    Zone->DistanceFogFourth = Read.FogFourth;
    Zone->DistanceFogBlendTime = Read.FogBlendTime;
    Zone->ClearRenderData();
    return true;
}

bool ApplyLight(FLightFileReader& R, ALight* Light)
{
    FLightLightRecord Read;
    if (!R.Get(Read))
        return false;
    Light->LightBrightness = Read.LightBrightness;
    Light->LightHue = Read.LightHue;
    Light->LightSaturation = Read.LightSaturation;
    // Sets or clears one flag for each switch and leaves all other bits of LightFlags alone. A 1
    // in Switches[1] sets 0x10, and a 0 there clears it.
    for (INT i = 0; i < 7; i++)
        Light->LightFlags = Read.Switches[i] ? (Light->LightFlags | LightSwitchBits[i])
                                             : (Light->LightFlags & ~LightSwitchBits[i]);
    Light->LightCone = Read.LightCone;
    Light->LightEffect = Read.LightEffect;
    Light->LightPeriod = Read.LightPeriod;
    Light->LightPhase = Read.LightPhase;
    Light->LightRadius = Read.LightRadius;
    Light->LightType = Read.LightType;
    Light->ClearRenderData();
    return true;
}

FLightLightRecord LightRecord(const ALight* Light)
{
    FLightLightRecord Out{};
    Out.LightBrightness = Light->LightBrightness;
    Out.LightHue = Light->LightHue;
    Out.LightSaturation = Light->LightSaturation;
    // The reverse of the loop in ApplyLight: flags of 0x12 hold 0x10 and 0x2, which gives 1 for
    // the first two switches and 0 for the others. Both loops must use the same table.
    for (INT i = 0; i < 7; i++)
        Out.Switches[i] = (Light->LightFlags & LightSwitchBits[i]) ? 1 : 0;
    Out.LightCone = Light->LightCone;
    Out.LightEffect = Light->LightEffect;
    Out.LightPeriod = Light->LightPeriod;
    Out.LightPhase = Light->LightPhase;
    Out.LightRadius = Light->LightRadius;
    Out.LightType = Light->LightType;
    return Out;
}
} // namespace

void XQ_SaveLevelLightData(ULevel* Level, const TCHAR* Path)
{
    guard(XQ_SaveLevelLightData);
    // The holder closes the file on every way out, and does not call fclose when the open failed.
    FFile Out(Path ? appFopen(Path, "wb") : nullptr, &std::fclose);
    if (!Out)
        return;
    // Saving and loading must sort with the same flag, since the records are matched with the
    // actors by place.
    const FLevelLightActors Sorted = SortLevelLightActors(Level, true);
    FLightFileWriter W(Out.get());
    // The flags come first because the reader decides from them which blocks to expect. They have
    // to agree with the blocks written below, in the same order.
    W.Put(DWORD(LDB_LevelLight));
    W.Put(DWORD(Sorted.Terrains.Num()));
    for (ATerrainInfo* Terrain : Sorted.Terrains)
    {
        WriteLightTerrain(W, Terrain);
        // Ends the terrain's record, which WriteLightTerrain leaves open; ApplyTerrain checks this
        // number against the level's sectors.
        W.Put(DWORD(Terrain->Sectors.Num()));
    }
    WriteLightStaticMeshes(W, Sorted.StaticMeshes, false);
    WriteLightFluidSurfaces(W, Sorted.FluidSurfaces);
    WriteLightZones(W, Sorted.Zones);
    W.Put(DWORD(Sorted.Lights.Num()));
    for (ALight* Light : Sorted.Lights)
    {
        W.Name(Light->GetName());
        W.Put(LightRecord(Light));
    }
    unguard;
}

void XQ_LoadLevelLightData(ULevel* Level, const TCHAR* Path)
{
    guard(XQ_LoadLevelLightData);
    // Without a level there is nothing to apply the file to, so it is not even opened.
    FFile In(Path && Level ? appFopen(Path, "rb") : nullptr, &std::fclose);
    if (!In)
        return;
    FLightFileReader R(In.get());
    DWORD Flags = 0;
    if (!R.Get(Flags))
        return;
    const FLevelLightActors Sorted = SortLevelLightActors(Level, true);
    // Binds the reader to an Apply function, giving ReadBlock the callable with one argument that
    // it expects. The reader is held by reference, so all blocks go on from the same file
    // position.
    auto With = [&R](auto Apply) { return [&R, Apply](auto* Actor) { return Apply(R, Actor); }; };
    // A block that fails ends the whole load: the reader then stands somewhere inside that block,
    // and the next one could not be found. Blocks applied earlier stay applied.
    if ((Flags & LDB_Terrains) && !ReadBlock(R, Sorted.Terrains, With(ApplyTerrain)))
        return;
    if ((Flags & LDB_StaticMeshes) && !ReadBlock(R, Sorted.StaticMeshes, With(ApplyStaticMesh)))
        return;
    if ((Flags & LDB_FluidSurfaces) && !ReadBlock(R, Sorted.FluidSurfaces, With(ApplyFluidSurface)))
        return;
    if ((Flags & LDB_SkyBodies) && !ReadBlock(R, Sorted.SkyBodies, With(ApplySkyBody)))
        return;
    if ((Flags & LDB_Zones) && !ReadBlock(R, Sorted.Zones, With(ApplyZone)))
        return;
    // A level without lights reads no light block.
    if ((Flags & LDB_Lights) && Sorted.Lights.Num() > 0)
        ReadBlock(R, Sorted.Lights, With(ApplyLight));
    unguard;
}

void CI_ZkSceneMgr::SetWorldFastLightData(INT Index)
{
    guard(CI_ZkSceneMgr::SetWorldFastLightData);
    // Only indexes 1 to 3 name a file, and only in the world scene; any other call leaves the
    // light as it is.
    if (Index < 1 || Index > 3 || !ZkGame::Root() || ZkGame::SceneNo() != WORLD_SCENE)
        return;
    char Dir[256];
    GetXQ_LightDataDir(Dir, sizeof(Dir));
    // Index 2 gives a name that starts with the world scene's number and ends in
    // "_map-light_2.lt".
    const std::string Path =
        std::string(Dir) + "\\" + std::to_string(WORLD_SCENE) + "_map-light_" + std::to_string(Index) + ".lt";
    XQ_LoadLevelLightData(ZkGame::Level(), appFromAnsi(Path.c_str()).c_str());
    unguard;
}
