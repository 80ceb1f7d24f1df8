/*
 * Loads one scene at a time from a fixed set of pack files and answers whether a cell is blocked,
 * how high the ground or a floor is, and which floor a line hits. The scene's entry gives its
 * corners and then optional blocks, which must be read in order because each starts where the one
 * before ended. The obstacle packs can then replace the bitmap or the dynamic obstacle list; Load
 * clears both, so those calls belong after it. Switching a dynamic obstacle rewrites the bitmap
 * that the blocked test reads.
 */
#include "world/CI_ZKGameMapDataManager.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "Client.h"
#include "Controller.h"
#include "world/CI_PathFinding.h"
#include "world/MapEntryReader.h"

namespace
{
// The position here is the slot number, and FindScene scans slots upwards: a scene held by two
// packs of one range comes from the one listed first, 08 before 07. The order must stay in step
// with the slot ranges.
const ANSICHAR* const GPackNames[CI_ZKGameMapDataManager::PACK_COUNT] = {
    "CLI_ZKMAP08.cli", "CLI_ZKMAP07.cli",      "CLI_ZKMAP06.cli",   "CLI_ZKMAP05.cli", "CLI_ZKMAP04.cli",
    "CLI_ZKMAP03.cli", "CLI_ZKMAP02.cli",      "CLI_ZKMAP01.cli",   "CLI_ZKMAP.cli",   "MapObstacle01.mos",
    "MapObstacle.mos", "MapDynObstacle01.mdo", "MapDynObstacle.mdo"};
} // namespace

const ANSICHAR* CI_ZKGameMapDataManager::PackName(int Slot)
{
    return GPackNames[Slot];
}

std::string CI_ZKGameMapDataManager::GetZKMapDataDir()
{
    ANSICHAR Base[256];
    winToANSI(Base, appBaseDir(), sizeof(Base));
    return std::string(Base) + "Data\\MapData";
}

CI_ZKGameMapDataManager::CI_ZKGameMapDataManager()
{
    guard(CI_ZKGameMapDataManager::CI_ZKGameMapDataManager);
    PathFinder = new CI_PathFinding;
    const std::string Dir = GetZKMapDataDir();
    for (int Slot = 0; Slot < PACK_COUNT; Slot++)
        Packs[Slot] = new CI_MergeFile((Dir + "\\" + GPackNames[Slot]).c_str());
    unguard;
}

CI_ZKGameMapDataManager::~CI_ZKGameMapDataManager()
{
    Clear();
    for (CI_MergeFile*& Pack : Packs)
    {
        delete Pack;
        Pack = nullptr;
    }
    delete PathFinder;
    PathFinder = nullptr;
}

// Drops the scene but not the packs, the path finder or SceneNo. Pointers are nulled and counts
// zeroed, so calling it twice in a row does no harm.
void CI_ZKGameMapDataManager::Clear()
{
    guard(CI_ZKGameMapDataManager::Clear);
    delete[] ObstacleBits;
    ObstacleBits = nullptr;
    delete[] Block4Data;
    Block4Data = nullptr;
    Block4Count = 0;
    Block4Words[0] = Block4Words[1] = 0;
    delete Terrain;
    Terrain = nullptr;
    // Also frees a floor whose loading failed, as ReadSceneEntry counts each floor before loading
    // it.
    for (int i = 0; i < FloorCount; i++)
        delete Floors[i];
    delete[] Floors;
    Floors = nullptr;
    FloorCount = 0;
    ClearDynamicObstacles();
    Start = End = FVector();
    ObstacleStride = ObstacleWidth = ObstacleHeight = 0;
    PrimeCount1 = PrimeCount2 = 0;
    unguard;
}

void CI_ZKGameMapDataManager::ClearDynamicObstacles()
{
    for (int i = 0; i < DynObstacles.Num(); i++)
        delete DynObstacles[i];
    DynObstacles.Empty();
}

// Looks up the scene's decimal number as an entry name in slots First to Last, both included. A
// hit leaves the pack positioned at the start of the entry, where the callers' readers begin. The
// pack still belongs to the manager.
CI_MergeFile* CI_ZKGameMapDataManager::FindScene(int Scene, int First, int Last, int& Entry) const
{
    TCHAR Name[16];
    appSnprintf(Name, 16, TEXT("%d"), Scene);
    for (int Slot = First; Slot <= Last; Slot++)
        if ((Entry = Packs[Slot]->FindEntry(Name)) >= 0)
        {
            Packs[Slot]->Seek(Entry, 0);
            return Packs[Slot];
        }
    return nullptr;
}

void CI_ZKGameMapDataManager::RefuseScene(int Scene)
{
    appDebugMessagef(TEXT("%d 的地圖資料長度不符!"), Scene);
}

bool CI_ZKGameMapDataManager::CheckFileExists(int Scene)
{
    int Entry;
    return FindScene(Scene, TERRAIN_FIRST, TERRAIN_LAST, Entry) != nullptr;
}

// The old scene goes before the new one is looked up, so a missing or damaged scene leaves the
// manager empty, with SceneNo already set to the number asked for.
bool CI_ZKGameMapDataManager::Load(int Scene)
{
    guard(CI_ZKGameMapDataManager::Load);
    Clear();
    SceneNo = Scene;
    int Entry;
    CI_MergeFile* Pack = FindScene(Scene, TERRAIN_FIRST, TERRAIN_LAST, Entry);
    if (!Pack)
    {
        appDebugMessagef(TEXT("無 %d 的地表檔!"), Scene);
        return false;
    }
    if (!ReadSceneEntry(Pack, Entry))
    {
        // A damaged entry leaves no half-read scene behind.
        Clear();
        RefuseScene(Scene);
        return false;
    }
    return true;
    unguard;
}

// On failure this returns at once and leaves what it has stored for Load to clear. The terrain and
// the floors are read by their own loaders between reads through In, so all of them depend on one
// running position in the pack.
bool CI_ZKGameMapDataManager::ReadSceneEntry(CI_MergeFile* Pack, int Entry)
{
    FMapEntryReader In(Pack, Entry);
    FSceneEntryHeader Head{};
    if (!In.Get(Head))
        return false;
    Start = FVector(Head.StartX, Head.StartY, 0);
    End = FVector(Head.EndX, Head.EndY, 0);
    // Every position of the scene is taken from its corners: ones that are
    // not numbers, or too far apart for a grid, are a damaged header.
    if (!CI_ZKGameMapData::CanCarryGrid(Start, End))
        return false;
    if (Head.Flags & SCENEBLOCK_Obstacles)
    {
        DWORD Size[2] = {};
        In.Get(Size);
        if (!ReadObstacleBits(In, Size[0], Size[1]))
            return false;
    }
    if (Head.Flags & SCENEBLOCK_Block4)
    {
        In.Get(Block4Words);
        In.Get(Block4Count);
        if (!In.Fits(Block4Count, sizeof(DWORD)))
            return false;
        Block4Data = new DWORD[Block4Count ? Block4Count : 1];
        In.Bytes(Block4Data, Block4Count * sizeof(DWORD));
    }
    if (Head.Flags & SCENEBLOCK_Heights)
    {
        if (!In.Ok())
            return false;
        int Columns, Rows;
        CI_ZKGameMapData::GridSize(Start, End, Columns, Rows);
        // A rectangle without extent has no grid: nothing of the block is
        // read, so no later block can be found.
        if (Columns == 0)
        {
            // With no later block to find, a missing grid is no error: the scene loads with
            // Terrain null.
            if (Head.Flags & (SCENEBLOCK_Floors | SCENEBLOCK_DynObstacles))
                return false;
        }
        else
        {
            Terrain = new CI_ZKGameMapData;
            if (!Terrain->Load(Pack, Entry, Start, End) ||
                !ObstaclesFitTerrain(ObstacleWidth, ObstacleHeight))
                return false;
        }
    }
    if (Head.Flags & SCENEBLOCK_Floors)
    {
        DWORD Count = 0;
        In.Get(Count);
        // Every floor record holds at least its ten counts and indices.
        if (!In.Fits(Count, 40))
            return false;
        Floors = new CI_ZKGameMapFloor*[Count ? Count : 1];
        for (DWORD i = 0; i < Count; i++)
        {
            Floors[FloorCount] = new CI_ZKGameMapFloor;
            // Counted before it is loaded, so that Clear deletes this floor too if LoadFromFILE
            // fails. Array elements from FloorCount on are uninitialised.
            FloorCount++;
            if (!Floors[FloorCount - 1]->LoadFromFILE(Pack, Entry, Terrain))
                return false;
        }
    }
    if ((Head.Flags & SCENEBLOCK_DynObstacles) && !ReadDynamicObstacles(In))
        return false;
    return In.Ok();
}

// A terrain bitmap's cells are read with the grid's vertices (route turns,
// moved ends): it may not reach past the grid. Without a grid nothing reads
// vertices by its cells.
bool CI_ZKGameMapDataManager::ObstaclesFitTerrain(DWORD Width, DWORD Height) const
{
    // Cells are compared with vertices: a side of 1600 units has (1600 + 15) / 16 + 1 = 101
    // vertices, so the bitmap may be up to 101 cells wide. A scene without a bitmap passes as 0 by
    // 0.
    int Columns = 0, Rows = 0;
    if (!Terrain)
        return true;
    Terrain->GetQuad(Columns, Rows);
    return Width <= static_cast<DWORD>(Columns) && Height <= static_cast<DWORD>(Rows);
}

// Reads the bitmap into a fresh buffer and swaps it in once it has read whole, so a failure leaves
// the present bitmap and its sizes as they were.
bool CI_ZKGameMapDataManager::ReadObstacleBits(FMapEntryReader& In, DWORD Width, DWORD Height)
{
    DWORD Bytes = 0;
    In.Get(Bytes);
    // Bytes a row, rounded up: 10 cells take (10 + 7) / 8 = 2. The 64-bit constant keeps this sum
    // and the product with Height from wrapping.
    const unsigned long long Stride = (Width + 7ull) / 8;
    // The bitmap must hold every row of the cells it claims, and its sides
    // must be ints, as the cells are.
    if (!In.Ok() || Width > INT32_MAX || Height > INT32_MAX || Stride * Height > Bytes || !In.Fits(Bytes, 1))
        return false;
    BYTE* Bits = new BYTE[Bytes ? Bytes : 1];
    if (!In.Bytes(Bits, Bytes))
    {
        delete[] Bits;
        return false;
    }
    delete[] ObstacleBits;
    ObstacleBits = Bits;
    ObstacleWidth = static_cast<int>(Width);
    ObstacleHeight = static_cast<int>(Height);
    ObstacleStride = static_cast<int>(Stride);
    return true;
}

bool CI_ZKGameMapDataManager::ReadDynamicObstacles(FMapEntryReader& In)
{
    DWORD Count = 0;
    In.Get(Count);
    if (!In.Fits(Count, sizeof(FDynamicObstacleRecord)))
        return false;
    ClearDynamicObstacles();
    for (DWORD i = 0; i < Count; i++)
    {
        FDynamicObstacleRecord R;
        In.Get(R);
        CI_ZKDynamicObstacle* O = new CI_ZKDynamicObstacle;
        O->ID = R.ID;
        O->GroupID = R.GroupID;
        O->StartX = static_cast<INT>(R.StartX);
        O->StartY = static_cast<INT>(R.StartY);
        O->EndX = static_cast<INT>(R.EndX);
        O->EndY = static_cast<INT>(R.EndY);
        DynObstacles.AddItem(O);
    }
    return In.Ok();
}

// When no static pack holds the scene, this returns false without a message and the bitmap from
// the scene's own entry stays in use.
bool CI_ZKGameMapDataManager::LoadStaticObsData(int Scene)
{
    guard(CI_ZKGameMapDataManager::LoadStaticObsData);
    int Entry;
    CI_MergeFile* Pack = FindScene(Scene, STATIC_FIRST, STATIC_LAST, Entry);
    if (!Pack)
        return false;
    FMapEntryReader In(Pack, Entry);
    DWORD Head[4] = {};
    In.Get(Head);
    if (!ObstaclesFitTerrain(Head[2], Head[3]) || !ReadObstacleBits(In, Head[2], Head[3]))
    {
        RefuseScene(Scene);
        return false;
    }
    return true;
    unguard;
}

bool CI_ZKGameMapDataManager::LoadDynamicObsData(int Scene)
{
    guard(CI_ZKGameMapDataManager::LoadDynamicObsData);
    int Entry;
    CI_MergeFile* Pack = FindScene(Scene, DYNAMIC_FIRST, DYNAMIC_LAST, Entry);
    if (!Pack)
        return false;
    FMapEntryReader In(Pack, Entry);
    BYTE Unused = 0;
    In.Get(Unused);
    // The list is only replaced by one that reads whole.
    TArray<CI_ZKDynamicObstacle*> Old = DynObstacles;
    // Emptied without deleting, since Old now holds the pointers; otherwise ReadDynamicObstacles
    // would delete the objects needed for going back.
    DynObstacles.Empty();
    if (!ReadDynamicObstacles(In))
    {
        // Deletes the records added before the failure. Done after the old list is restored, it
        // would delete that one instead.
        ClearDynamicObstacles();
        DynObstacles = Old;
        RefuseScene(Scene);
        return false;
    }
    for (int i = 0; i < Old.Num(); i++)
        delete Old[i];
    return true;
    unguard;
}

// A missing bitmap or a cell off it counts as blocked. With a stride of 2, cell (10, 3) is bit 2
// of byte 3 * 2 + 10 / 8 = 7.
bool CI_ZKGameMapDataManager::IsObstacle(int X, int Y) const
{
    if (!ObstacleBits || X < 0 || Y < 0 || X >= ObstacleWidth || Y >= ObstacleHeight)
        return true;
    return (ObstacleBits[Y * ObstacleStride + X / 8] >> (X % 8)) & 1;
}

// The terrain grid turns the position into a cell; a position off the terrain, or a scene without
// one, is blocked.
bool CI_ZKGameMapDataManager::IsObstacle(const FVector& Loc)
{
    guard(CI_ZKGameMapDataManager::IsObstacle);
    int X, Y;
    if (!Terrain || Terrain->IsOutSide(Loc) || !Terrain->GetXYIndex(Loc, X, Y))
        return true;
    return IsObstacle(X, Y);
    unguard;
}

void CI_ZKGameMapDataManager::SetObstacleBit(int X, int Y, bool bBlocked)
{
    if (!ObstacleBits || X < 0 || Y < 0 || X >= ObstacleWidth || Y >= ObstacleHeight)
        return;
    BYTE& B = ObstacleBits[Y * ObstacleStride + X / 8];
    B = bBlocked ? (B | (1 << (X % 8))) : (B & ~(1 << (X % 8)));
}

// Height becomes 0 without a terrain, but keeps the caller's value when Loc lies outside it.
bool CI_ZKGameMapDataManager::GetTerrainHeight(const FVector& Loc, int& Height)
{
    guard(CI_ZKGameMapDataManager::GetTerrainHeight);
    if (!Terrain)
    {
        Height = 0;
        return false;
    }
    return Terrain->GetHeight(Loc, Height);
    unguard;
}

CI_ZKGameMapFloor* CI_ZKGameMapDataManager::FindFloor(int FloorID) const
{
    const int Index = GetFloorIndex(FloorID);
    return Index >= 0 ? Floors[Index] : nullptr;
}

// A position that is blocked on the floor counts as having no floor there, so GetHeight falls back
// to the terrain.
bool CI_ZKGameMapDataManager::GetFloorHeight(int FloorID, const FVector& Loc, int& Height)
{
    guard(CI_ZKGameMapDataManager::GetFloorHeight);
    CI_ZKGameMapFloor* Floor = FindFloor(FloorID);
    if (!Floor || Floor->IsOutSide(Loc) || Floor->IsObstacle(Loc))
    {
        Height = 0;
        return false;
    }
    return Floor->GetHeight(Loc, Height);
    unguard;
}

bool CI_ZKGameMapDataManager::GetHeight(const FVector& Loc, int& Height, int FloorID)
{
    return GetFloorHeight(FloorID, Loc, Height) || GetTerrainHeight(Loc, Height);
}

int CI_ZKGameMapDataManager::GetFloorIndex(int FloorID) const
{
    for (int i = 0; i < FloorCount; i++)
        if (Floors[i]->GetID() == FloorID)
            return i;
    return -1;
}

// The first touching floor in load order wins; FloorID is -1 whenever the result is false.
bool CI_ZKGameMapDataManager::TerrainIsContactToFloor(FVector Pos, int& FloorID)
{
    guard(CI_ZKGameMapDataManager::TerrainIsContactToFloor);
    FloorID = -1;
    int X, Y;
    if (!FloorCount || !Terrain || !Terrain->GetXYIndex(Pos, X, Y))
        return false;
    for (int i = 0; i < FloorCount; i++)
        if (Floors[i]->IsTerrainContact(X, Y))
        {
            FloorID = Floors[i]->GetID();
            return true;
        }
    return false;
    unguard;
}

// Count goes in as the capacity of Indices and comes out as the number of matches, which can be
// larger: with room for 4 and 6 matches, 4 indices are written and Count is 6. Callers must not
// read past their capacity. Null Indices just counts.
void CI_ZKGameMapDataManager::GetFloorsInRegion(FVector& A, FVector& B, int* Indices, int& Count)
{
    const int Capacity = Count;
    Count = 0;
    for (int i = 0; i < FloorCount; i++)
        if (Floors[i]->InRegion(A, B, false))
        {
            if (Indices && Count < Capacity)
                Indices[Count] = i;
            Count++;
        }
}

// Narrows the list to the floor that the line from A to B hits nearest to A. On false, Indices and
// Count are unchanged. On entry Indices must hold Count valid floor indices.
bool CI_ZKGameMapDataManager::FilterFloorInRegion(FVector& A, FVector& B, int* Indices, int& Count)
{
    guard(CI_ZKGameMapDataManager::FilterFloorInRegion);
    if (!FloorCount || Count <= 1 || !Indices)
        return false;
    bool bFound = false;
    int Best = 0;
    FLOAT BestDist = 0.f;
    for (int k = 0; k < Count; k++)
    {
        CI_ZKGameMapFloor* Floor = Floors[Indices[k]];
        FCheckResult Hit;
        if (!Floor->InRegion(A, B, true) || !Floor->LineCheckFrom(A, Hit, B, A))
            continue;
        // Measured in three dimensions, unlike the Size2D of the picks from an eye, so hits at
        // different heights on a steep line are told apart.
        const FLOAT Dist = (Hit.Location - A).Size();
        if (!bFound || Dist < BestDist)
            bFound = true, BestDist = Dist, Best = Indices[k];
    }
    if (!bFound)
        return false;
    Indices[0] = Best;
    Count = 1;
    return true;
    unguard;
}

bool CI_ZKGameMapDataManager::FloorsLineCheck(UViewport* Viewport, FCheckResult& Result, int& FloorIndex,
                                              FVector& FarPoint, FVector& NearPoint)
{
    if (!Viewport || !Viewport->Actor)
        return false;
    return FloorsLineCheckFrom(Viewport->Actor->Location, Result, FloorIndex, FarPoint, NearPoint);
}

// Tries every floor, as the first hit need not be the nearest; on a tie the lower index stays.
// Result and FloorIndex are written only on a hit, and FloorIndex is a position in Floors, not an
// ID.
bool CI_ZKGameMapDataManager::FloorsLineCheckFrom(const FVector& Eye, FCheckResult& Result, int& FloorIndex,
                                                  const FVector& FarPoint, const FVector& NearPoint)
{
    guard(CI_ZKGameMapDataManager::FloorsLineCheck);
    bool bHit = false;
    FLOAT Best = 0.f;
    for (int i = 0; i < FloorCount; i++)
    {
        FCheckResult Hit;
        if (!Floors[i]->LineCheckFrom(Eye, Hit, FarPoint, NearPoint))
            continue;
        const FLOAT Dist = (Hit.Location - Eye).Size2D();
        if (!bHit || Dist < Best)
            bHit = true, Best = Dist, Result = Hit, FloorIndex = i;
    }
    return bHit;
    unguard;
}

int CI_ZKGameMapDataManager::GetDynamicObstacleIndex(BYTE ID) const
{
    for (int i = 0; i < DynObstacles.Num(); i++)
        if (DynObstacles[i]->ID == ID)
            return i;
    return -1;
}

// Opening clears the bits of the rectangle, closing sets them. ID matches an obstacle's own ID or
// its group, so one call can switch several; those already in the wanted state are skipped.
void CI_ZKGameMapDataManager::SwitchDynamicObstacle(BYTE ID, bool bOpen)
{
    guard(CI_ZKGameMapDataManager::SwitchDynamicObstacle);
    if (ID == 0)
        return;
    for (int i = 0; i < DynObstacles.Num(); i++)
    {
        CI_ZKDynamicObstacle& O = *DynObstacles[i];
        if ((O.ID != ID && O.GroupID != ID) || O.bOpened == bOpen)
            continue;
        // Only the part of the rectangle that lies on the bitmap is written.
        const int X0 = O.StartX < 0 ? 0 : O.StartX, Y0 = O.StartY < 0 ? 0 : O.StartY;
        // The end cells are included. With a width of 100, columns -2 to 120 become 0 to 99;
        // without a bitmap the width is 0, X1 is at most -1 and nothing is written.
        const int X1 = O.EndX < ObstacleWidth ? O.EndX : ObstacleWidth - 1;
        const int Y1 = O.EndY < ObstacleHeight ? O.EndY : ObstacleHeight - 1;
        for (int Y = Y0; Y <= Y1; Y++)
            for (int X = X0; X <= X1; X++)
                SetObstacleBit(X, Y, !bOpen);
        O.bOpened = bOpen;
    }
    unguard;
}
