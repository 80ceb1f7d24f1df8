// Reading the vertex light maps: the six slot files of the level, each one
// capture of the day's light, kept per slot in the light lists and in the
// static meshes' instances for blending.
#include "world/CI_ZkSceneMgr.h"

#include "Engine.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/pawns/ZkActors.h"
#include "world/scene/LevelLightActors.h"
#include "world/scene/LightDataRecords.h"
#include "world/scene/LightFileReader.h"

#include <cstring>
#include <memory>
#include <string>

namespace
{
// The position is the slot number, so 04:00 is slot 0 and midnight is slot 5. Load_1800VLM relies
// on 08:00 being slot 1 and 20:00 slot 4.
const char* const SlotFiles[DAY_SLOTS] = {
    "1800_04VLM.vlm", "1800_08VLM.vlm", "1800_12VLM.vlm",
    "1800_16VLM.vlm", "1800_20VLM.vlm", "1800_00VLM.vlm",
};

using FFile = std::unique_ptr<FILE, int (*)(FILE*)>;

// A block's record count; a count of 0 or less reads no records.
INT BlockCount(FLightFileReader& R)
{
    INT Count = 0;
    return R.Get(Count) && Count > 0 ? Count : 0;
}

// Reads one static mesh record body, into the instance when there is one
// (the record is read and dropped otherwise).
void ReadMeshBody(FLightFileReader& R, UStaticMeshInstance* Instance, INT Slot)
{
    if (Instance)
    {
        Instance->LoadZKLightData(R.GetFile(), Slot);
        return;
    }
    // Without an instance the ambient colour and the colour list are still read, which leaves the
    // file at the next record's name.
    DWORD Ambient;
    TArray<FColor> Dropped;
    R.Get(Ambient) && R.Colours(Dropped);
}
// Spreads one capture over the zone's parallel arrays; the same index in each belongs to the same
// time of day.
void StoreZoneSlot(FI_ZKZoneLightData& Zone, INT Slot, const FLightZoneRecord& Read)
{
    Zone.AmbientVector[Slot] = Read.AmbientVector;
    Zone.AmbientBrightness[Slot] = Read.AmbientBrightness;
    Zone.AmbientHue[Slot] = Read.AmbientHue;
    Zone.AmbientSaturation[Slot] = Read.AmbientSaturation;
    Zone.FogColour[Slot] = Read.FogColour;
    Zone.FogStart[Slot] = Read.FogStart;
    Zone.FogEnd[Slot] = Read.FogEnd;
    Zone.FogThird[Slot] = Read.FogThird;
    Zone.FogFourth[Slot] = Read.FogFourth;
    Zone.FogBlendTime[Slot] = Read.FogBlendTime;
}
} // namespace

void GetXQ_LightDataDir(char* Out, size_t OutSize)
{
    guard(SetXQ_LightDataDir);
    if (!Out || !OutSize)
        return;
    // The base directory's parent: X:\Game\System\ gives X:\Game\.
    std::string Base = appToAnsi(appBaseDir());
    // Trailing separators go first, otherwise the cut below would only remove the last one and
    // keep the System folder.
    while (!Base.empty() && (Base.back() == '\\' || Base.back() == '/'))
        Base.pop_back();
    const size_t Cut = Base.find_last_of("\\/");
    Base = Cut == std::string::npos ? std::string() : Base.substr(0, Cut + 1);
    const std::string Dir = Base + "Data\\ZKLightData";
    std::strncpy(Out, Dir.c_str(), OutSize - 1);
    // strncpy writes no terminator when the text fills the space, so a long path is cut short but
    // still ends in 0.
    Out[OutSize - 1] = 0;
    unguard;
}

// Reads from the file's current position, which ReadMeshBody relies on in the middle of a mesh
// block. The file stays open and belongs to the caller.
void UStaticMeshInstance::LoadZKLightData(FILE* File, INT Slot)
{
    if (!File || Slot < 0 || Slot >= ZK_LIGHT_SLOTS)
        return;
    FLightFileReader R(File);
    FZKLightSlot& Light = ZKLightSlots[Slot];
    R.Get(Light.AmbientColor);
    // Emptied first, so a failed colour read leaves the slot with no colours rather than those of
    // an earlier load.
    Light.Colors.Empty();
    TArray<FColor> Colours;
    if (R.Colours(Colours))
        Light.Colors = Colours;
}

void CI_ZkSceneMgr::Load_1800VLM()
{
    guard(CI_ZkSceneMgr::Load_1800VLM);
    LoadSkyModifiers();
    char Dir[256];
    GetXQ_LightDataDir(Dir, sizeof(Dir));
    for (INT Slot = 0; Slot < DAY_SLOTS; Slot++)
        LoadMapVertexLightMap((std::string(Dir) + "\\" + SlotFiles[Slot]).c_str(), Slot);
    // The bodies shine white; their arc spans the 08:00 and 20:00 places.
    for (FI_ZKPlanetLightData& Planet : Planets)
    {
        // Runs after all slots are loaded and so replaces any body colours the files held.
        for (FColor& Colour : Planet.Colours)
            Colour = FColor(255, 255, 255, 255);
        Planet.bColours = 1;
        const FVector& Morning = Planet.Locations[1];
        const FVector& Evening = Planet.Locations[4];
        // The centre is the midpoint and the radius half the distance: places at x = -100 and x =
        // 300 give centre 100 and radius 200.
        Planet.ArcCentre = (Morning + Evening) * 0.5f;
        Planet.ArcRadius = (Evening - Morning).Size() * 0.5f;
    }
    unguard;
}

// Loads one file into one slot. The flags tell which blocks are present, and these follow in the
// fixed order terrains, static meshes, fluid surfaces, sky bodies, zones. Nothing marks where a
// record ends, so each must be read in full even when its target is not in the level.
void CI_ZkSceneMgr::LoadMapVertexLightMap(const char* Path, INT Slot)
{
    guard(CI_ZkSceneMgr::LoadMapVertexLightMap);
    if (!Path || Slot < 0 || Slot >= DAY_SLOTS)
        return;
    // A file that cannot be opened leaves the slot's data as it was; the others still load.
    FFile File(appFopen(Path, "rb"), &std::fclose);
    if (!File)
        return;
    FLightFileReader R(File.get());
    DWORD Flags = 0;
    if (!R.Get(Flags))
        return;
    FString Name;
    if (Flags & LDB_Terrains)
        for (INT Count = BlockCount(R); Count > 0 && R.Ok(); Count--)
        {
            TArray<FColor> Colours;
            if (!R.Name(Name) || !R.Colours(Colours))
                break;
            FI_ZKTerrainLightData* Terrain = FindTerrain(*Name);
            if (!Terrain)
                continue;
            // All slots of a terrain share one colour array, and SlotStart tells where each
            // begins. If slot 0 brought 500 colours, slot 1 starts at 500. It must be taken before
            // the colours are added.
            Terrain->SlotStart[Slot] = Terrain->Colours.Num();
            for (const FColor& Colour : Colours)
                Terrain->Colours.AddItem(Colour);
        }
    if (Flags & LDB_StaticMeshes)
    {
        // The records follow the level's lit static meshes in order; a
        // record named for another actor goes to that actor.
        ULevel* Level = ZkGame::Level();
        TArray<AActor*> Meshes;
        // The filter and the order decide which actor a record meets first, so they have to match
        // the order in which the records were written.
        if (Level)
            for (AActor* Actor : Level->Actors)
                if (Actor && Actor->StaticMeshInstance && !Actor->bUnlit)
                    Meshes.AddItem(Actor);
        const INT Count = BlockCount(R);
        for (INT i = 0; i < Count && R.Ok(); i++)
        {
            if (!R.Name(Name))
                break;
            // Records beyond the end of the list get no actor and are read and dropped; without a
            // level that is all of them. The search by name is needed only when the names differ.
            AActor* Actor = i < Meshes.Num() ? Meshes(i) : nullptr;
            if (Actor && appStrcmp(Actor->GetName(), *Name) != 0)
                Actor = FindLevelActor(Level, *Name);
            ReadMeshBody(R, Actor ? Actor->StaticMeshInstance : nullptr, Slot);
            // The instance reads through a reader of its own, so R does not notice when that one
            // runs out of file. The end is passed on here to stop the loop.
            if (std::feof(File.get()))
                R.Fail();
        }
    }
    if (Flags & LDB_FluidSurfaces)
        for (INT Count = BlockCount(R); Count > 0 && R.Ok(); Count--)
        {
            DWORD Colour = 0;
            if (!R.Name(Name) || !R.Get(Colour))
                break;
            if (FI_ZKFluidSurfaceLightData* Surface = FindFluidSurface(*Name))
                Surface->Colours[Slot] = Colour;
        }
    if (Flags & LDB_SkyBodies)
        for (INT Count = BlockCount(R); Count > 0 && R.Ok(); Count--)
        {
            FLightSkyBodyRecord Body;
            FColor Colour;
            // The colour is in the file only when bColour is set; reading it regardless would
            // shift every later record.
            if (!R.Name(Name) || !R.Get(Body) || (Body.bColour && !R.Get(Colour)))
                break;
            FI_ZKPlanetLightData* Planet = FindPlanet(*Name);
            if (!Planet)
                continue;
            Planet->bLocated = 1;
            Planet->Locations[Slot] = Body.Location;
            Planet->DrawScales[Slot] = Body.DrawScale;
            Planet->bColours = Body.bColour;
            if (Body.bColour)
                Planet->Colours[Slot] = Colour;
        }
    if (Flags & LDB_Zones)
        for (INT Count = BlockCount(R); Count > 0 && R.Ok(); Count--)
        {
            FLightZoneRecord Read;
            if (!R.Name(Name) || !R.Get(Read))
                break;
            if (FI_ZKZoneLightData* Zone = FindZone(*Name))
                StoreZoneSlot(*Zone, Slot, Read);
        }
    unguard;
}
