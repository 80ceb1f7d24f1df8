// An editor floor: a piece of the editor's height grid laid over one
// static-mesh actor (a bridge, a deck, an upper storey), with one obstacle
// byte a cell and the contacts where it touches the terrain and other
// floors. The packs hold a converted form of its file record.
#pragma once

#include "Core.h"

#include <cstdio>
#include <functional>
#include <vector>

#include "EngineTypes.h"
#include "RenderResources.h"
#include "world/CI_ZKGameMapFloor.h"
#include "world/editor/CI_ZKMapSector.h"
#include "world/editor/FI_HIVertex.h"

class AActor;
class CI_ZKMapData;
class UViewport;
class FRenderInterface;
class FVisibilityInterface;

class ENGINE_API CI_ZKMapFloor
{
public:
    CI_ZKMapFloor() = default;
    CI_ZKMapFloor(const CI_ZKMapFloor&) = default;
    CI_ZKMapFloor& operator=(const CI_ZKMapFloor&) = default;
    ~CI_ZKMapFloor() { Clear(); }

    // Empties vertices, sectors, obstacles, contacts and their display data
    // and resets the boxes.
    void Clear();

    // Builds the floor over the part of the grid that the actor's static mesh
    // covers, with the mesh's heights and walkable cells; false when the
    // actor has no mesh, its data cannot be loaded or it lies off the grid.
    bool Init(AActor* Actor, CI_ZKMapData* Grid);
    // What a floor is built from: the mesh's region in world space, the
    // actor's origin height, and the mesh's height (true when it has one) and
    // obstacle byte under a world point.
    struct FFloorGround
    {
        FVector Min, Max;
        FLOAT OriginZ = 0.f;
        std::function<bool(const FVector& World, FLOAT& Height)> Height;
        std::function<BYTE(const FVector& World)> Obstacle;
    };
    bool InitFromGround(AActor* Actor, const FFloorGround& Ground, CI_ZKMapData* Grid);

    // Contacts with the terrain below (its obstacle table: one byte a grid
    // cell) and with another floor.
    void AddHeightMapContacts(CI_ZKMapData* Grid, const BYTE* TerrainObstacles);
    void AddFloorContacts(CI_ZKMapFloor* Other);
    // Appends a contact with its cell's four corners for display.
    void AddContacts(FI_ContactData Contact, FVector C0, FVector C1, FVector C2, FVector C3);

    // The floor's file record; loading takes X and Y of the vertices from the
    // grid and rebuilds sectors and boxes. False on a short or inconsistent
    // record (the floor is then empty).
    bool SaveToFILE(FILE* File) const;
    bool LoadFromFILE(FILE* File, CI_ZKMapData* Grid);

    // Queries, within the rectangle of the first and the last vertex.
    bool IsOutSide(const FVector& P) const;
    bool GetXYIndex(const FVector& P, int& X, int& Y) const;
    BYTE GetObstacle(int X, int Y) const;
    BYTE GetObstacle(const FVector& P) const;
    void SetObstacle(const FVector& P, BYTE Value);
    bool GetVertexSquare(const FVector& P, FVector& A, FVector& B, FVector& C, FVector& D) const;
    bool GetClosedContact(FVector& Pos, int Type, int& Index, bool bMatchFloor, int FloorID) const;
    bool InRegion(FVector& A, FVector& B) const;
    bool LineIntersectFloor(const FVector& From, const FVector& To, FVector& First, FVector& Last) const;
    bool LineCheck(UViewport* Viewport, FCheckResult& Result, FVector& FarPoint, FVector& NearPoint) const;
    bool LineCheckFrom(const FVector& Eye, FCheckResult& Result, const FVector& FarPoint,
                       const FVector& NearPoint) const;

    // Draws the floor's free cells and, when their box is visible, its
    // contacts as wire frames in their two colours.
    void Render(UViewport* Viewport, FVisibilityInterface* Visibility);
    void RenderHeightWireFrame(FRenderInterface* RI, FVisibilityInterface* Visibility);
    void RenderContactWireFrame(FRenderInterface* RI);

    AActor* GetOwner() const { return Owner; }
    int GetID() const { return ID; }
    void SetID(int InID) { ID = InID; }
    void GetStartEndId(int& SX, int& SY, int& EX, int& EY) const
    {
        SX = StartX, SY = StartY, EX = EndX, EY = EndY;
    }
    void GetQuad(int& OutColumns, int& OutRows) const { OutColumns = Columns, OutRows = Rows; }
    void GetScale(int& X, int& Y, int& Z) const { X = CellSizeX, Y = CellSizeY, Z = CellSizeZ; }
    void GetStartEnd(FVector& First, FVector& Last) const { First = FirstPos, Last = LastPos; }
    FVector GetRelative2DLocation(const FVector& P) const { return P - FirstPos; }
    FVector GetAbsoulte2DLocation(const FVector& P) const { return P + FirstPos; }

    const FBox& GetBox() const { return Box; }
    const FBox& GetContactBox() const { return ContactBox; }
    const std::vector<FI_HIVertex>& GetVertices() const { return Vertices; }
    const FVector& GetVertex(int X, int Y) const { return Vertices[X + Y * Columns].Position; }
    const std::vector<BYTE>& GetObstacles() const { return Obstacles; }
    const std::vector<CI_ZKMapSector>& GetSectors() const { return Sectors; }
    const std::vector<FI_ContactData>& GetContacts() const { return Contacts; }
    const std::vector<WORD>& GetContactIndices() const { return ContactIndices; }
    int GetContactPrimitiveCount() const { return ContactPrimitiveCount; }
    // The contacts are shown as lines (4) or as the cells' triangles (0).
    void SetContactPrimitiveType(EPrimitiveType Type) { ContactPrimitiveType = Type; }

private:
    void BuildSectors();
    bool CellFree(int X, int Y) const { return GetObstacle(X, Y) == 0; }
    FVector CellCorner(int X, int Y) const { return GetVertex(X, Y); }
    // Whether the side of cell (X, Y) towards (DX, DY) is an edge: the cell
    // beyond is blocked, off the floor, or lies more than 40 units (over its
    // four corners) below the surface Below gives there.
    template <class FBelow> bool IsEdge(int X, int Y, int DX, int DY, FBelow Below) const;

    AActor* Owner = nullptr;
    int ID = 0;
    int Columns = 0, Rows = 0;
    int CellSizeX = 16, CellSizeY = 16, CellSizeZ = 1;
    int StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    int Stored = 0; // written and read back, not used
    FVector FirstPos, LastPos;
    std::vector<FI_HIVertex> Vertices;
    std::vector<BYTE> Obstacles;
    std::vector<CI_ZKMapSector> Sectors;
    FBox Box;
    EPrimitiveType PrimitiveType = PT_TriangleList;
    EPrimitiveType ContactPrimitiveType = PT_LineList;
    std::vector<FI_ContactData> Contacts;
    std::vector<FI_HIVertex> ContactVertices;
    std::vector<WORD> ContactIndices;
    int ContactPrimitiveCount = 0;
    FBox ContactBox;
    FColor FloorColor = FColor(0, 255, 0, 255);
    FColor ContactColor = FColor(255, 0, 255, 255);
};
