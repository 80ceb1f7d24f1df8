// A floor: a small height grid laid over the terrain (bridges, upper
// storeys), with its own obstacle bitmap and the contacts that join it to
// the terrain and to other floors.
#pragma once

#include "Core.h"

#include <vector>

#include "EngineTypes.h"
#include "world/CI_ZKMapSector.h"
#include "world/editor/FI_HIVertex.h"

class CI_MergeFile;
class CI_ZKGameMapData;
class UViewport;

enum EContactType
{
    CONTACT_Terrain = 1,
    CONTACT_Floor = 2,
};

#pragma pack(push, 1)
// Where a floor touches the terrain or another floor.
struct FI_ContactData
{
    INT Type;    // EContactType
    INT FloorID; // this floor
    INT OtherID; // the other floor (0 for the terrain)
    INT X;       // the contact vertex in this floor
    INT Y;
    INT TargetX; // the matching vertex on the terrain or the other floor
    INT TargetY;
};
#pragma pack(pop)
static_assert(sizeof(FI_ContactData) == 28);

class ENGINE_API CI_ZKGameMapFloor
{
public:
    // Reads one floor record and builds its vertices, sectors and boxes;
    // false when the record does not fit the entry or a terrain contact
    // leads off the terrain grid.
    bool LoadFromFILE(CI_MergeFile* Pack, int Entry, CI_ZKGameMapData* Terrain);

    bool IsOutSide(const FVector& Loc) const;
    bool GetXYIndex(const FVector& Loc, int& X, int& Y, bool bCheckBox) const;
    bool GetHeight(const FVector& Loc, int& Height) const;
    bool GetLocation(int X, int Y, FVector& Out) const;
    bool IsObstacle(int X, int Y) const;
    bool IsObstacle(const FVector& Loc) const;
    bool InRegion(FVector& A, FVector& B, bool bWithZ) const;
    bool LineIntersectFloor(const FVector& From, const FVector& To, FVector& First, FVector& Last) const;
    bool GetClosedContact(FVector& Pos, int Type, int& Index, bool bMatchFloor, int FloorID) const;
    bool IsTerrainContact(int X, int Y) const;
    bool HaveContact(EContactType Type) const;
    bool LineCheck(UViewport* Viewport, FCheckResult& Result, FVector& FarPoint, FVector& NearPoint) const;
    bool LineCheckFrom(const FVector& Eye, FCheckResult& Result, const FVector& FarPoint,
                       const FVector& NearPoint) const;

    int GetID() const { return ID; }
    void GetQuad(int& OutColumns, int& OutRows) const { OutColumns = Columns, OutRows = Rows; }
    FVector GetScale() const { return FVector(16, 16, 1); }
    void GetStartEndId(int& SX, int& SY, int& EX, int& EY) const
    {
        SX = StartX, SY = StartY, EX = EndX, EY = EndY;
    }
    void GetStartEnd(FVector& OutStart, FVector& OutEnd) const { OutStart = StartPos, OutEnd = EndPos; }
    FVector GetRelative2DLocation(const FVector& Loc) const { return Loc - StartPos; }
    FVector GetAbsoulte2DLocation(const FVector& Loc) const { return Loc + StartPos; }
    const FBox& GetBox() const { return Box; }
    const FVector& GetVertex(int X, int Y) const { return Vertices[X + Y * Columns].Position; }
    const std::vector<FI_ContactData>& GetContacts() const { return Contacts; }
    int GetSectorCount() const { return static_cast<int>(Sectors.size()); }
    const CI_ZKMapSector& GetSector(int Index) const { return Sectors[Index]; }
    // The vertex stream the renderer draws from (16 bytes a vertex).
    const FI_HIVertex* GetVertexStream() const { return Vertices.data(); }

private:
    bool TerrainContactsOnGrid(const CI_ZKGameMapData* Terrain) const;
    void BuildSectors();

    int ID = 0;
    int Columns = 0, Rows = 0;
    int StartX = 0, StartY = 0, EndX = 0, EndY = 0, Unused = 0;
    FVector StartPos, EndPos;
    std::vector<FI_HIVertex> Vertices;
    std::vector<BYTE> Obstacles;
    int Stride = 0;
    std::vector<CI_ZKMapSector> Sectors;
    FBox Box;
    std::vector<FI_ContactData> Contacts;

    // --- route ---
public:
    // The obstacle bitmap that the route planner searches (bit x mod 8 of
    // byte y * stride + x / 8) and its size in bytes.
    const BYTE* GetObstacleBits() const { return Obstacles.data(); }
    int GetObstacleStride() const { return Stride; }
    int GetObstacleBytes() const { return static_cast<int>(Obstacles.size()); }
};
