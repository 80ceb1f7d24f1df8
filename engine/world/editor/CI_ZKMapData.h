// The editor's regular grid over a terrain: the height grid (16-unit cells)
// and the property grid (256-unit cells) of the map data manager. It is also
// the vertex stream the grid is drawn from, cut into sectors of 16 x 16
// cells that are the unit of culling, picking and boxes.
#pragma once

#include "Core.h"

#include <vector>

#include "EngineTypes.h"
#include "RenderResources.h"
#include "world/editor/CI_ZKMapSector.h"
#include "world/editor/FI_HIVertex.h"

class ATerrainInfo;
class UViewport;
class FSceneNode;
class FRenderInterface;
class FVisibilityInterface;

class ENGINE_API CI_ZKMapData
{
public:
    CI_ZKMapData(EPrimitiveType Type, FVector A, FVector B, INT CellSizeX, INT CellSizeY, INT SizeZ,
                 FColor WireColor, FLOAT Extra);
    ~CI_ZKMapData();

    // Lays the grid out over the rectangle of A and B: vertices and sectors
    // with their indices; false (arrays empty) when it has no whole cell, or
    // with an unknown primitive type.
    bool BuildMeshes(FVector A, FVector B);

    // Queries, in world units; inside is start <= X, Y <= end.
    bool IsOutSide(const FVector& P) const;
    bool GetXYIndex(const FVector& P, int& X, int& Y) const;
    int GetVertexIndex(const FVector& P) const;
    float GetHeight(const FVector& P) const;
    bool GetVertexSquare(const FVector& P, FVector& A, FVector& B, FVector& C, FVector& D) const;
    void GetStartEnd(FVector& OutStart, FVector& OutEnd) const { OutStart = Start, OutEnd = End; }
    void GetScale(int& X, int& Y, int& Z) const { X = CellSizeX, Y = CellSizeY, Z = SizeZ; }
    void GetQuad(int& OutColumns, int& OutRows) const { OutColumns = Columns, OutRows = Rows; }
    void GetXYCount(int& OutColumns, int& OutRows) const { OutColumns = SectorColumns, OutRows = SectorRows; }
    void SetWireColor(FColor Color) { WireColor = Color; }
    FVector GetRelative2DLocation(FVector P) const { return P - Start; }
    FVector GetAbsoulte2DLocation(FVector P) const { return P + Start; }

    // Changes.
    void Init(float Z);
    bool UpdateSectorBoundingBox(FVector& Vertex);
    // Copies the terrain's heights into the vertices of the rectangle Min-Max
    // (the vertices off its height map keep theirs) and grows the boxes.
    void UpdateVertices(ATerrainInfo* Terrain, FVector& Min, FVector& Max);

    // Picking: the nearest hit (in X and Y from the viewport's eye) of the
    // segment on the grid's triangles, and the sector under the view centre.
    bool LineCheck(UViewport* Viewport, FCheckResult& Hit, FVector& End, FVector& StartPoint) const;
    bool LineCheckFrom(const FVector& Eye, FCheckResult& Hit, const FVector& End,
                       const FVector& StartPoint) const;
    int HitSector(UViewport* Viewport) const;
    // HitSector for a view and its render map.
    int HitSectorFrom(const FSceneNode& View, int RendMap) const;
    // The first sector whose corner vertices enclose P's X and Y, or -1.
    int SectorEnclosing(const FVector& P) const;

    // Draws the sectors in the wire colour: those around the one under the
    // view centre when the viewport has a draw radius, else every visible one.
    void Render(UViewport* Viewport, FVisibilityInterface* Visibility);

    // The vertex stream: 16 bytes a vertex, position and diffuse colour.
    QWORD GetCacheId() const { return CacheId; }
    INT GetRevision() const { return Revision; }
    INT GetStride() const { return sizeof(FI_HIVertex); }
    INT GetSize() const { return static_cast<INT>(Vertices.size() * sizeof(FI_HIVertex)); }
    void GetStreamData(void* Dest) const;

    const FI_HIVertex& GetVertex(int X, int Y) const { return Vertices[X + Y * Columns]; }
    FI_HIVertex& GetVertex(int X, int Y) { return Vertices[X + Y * Columns]; }
    const std::vector<FI_HIVertex>& GetVertices() const { return Vertices; }
    std::vector<FI_HIVertex>& GetVertices() { return Vertices; }
    const std::vector<CI_ZKMapSector>& GetSectors() const { return Sectors; }
    // The sectors' boxes, for the map data manager that rebuilds them.
    std::vector<CI_ZKMapSector>& GetSectors() { return Sectors; }
    EPrimitiveType GetPrimitiveType() const { return PrimitiveType; }
    FColor GetWireColor() const { return WireColor; }
    FLOAT GetExtra() const { return Extra; }
    // Marks the vertices changed, so the renderer uploads them again.
    void BumpRevision() { Revision++; }

private:
    void DrawSector(FRenderInterface* RI, const CI_ZKMapSector& S) const;
    bool BuildSector(CI_ZKMapSector& S, int Row, int Column, int U, int V);
    bool LineCheckSector(const CI_ZKMapSector& S, const FVector& Eye, FCheckResult& Hit, const FVector& End,
                         const FVector& StartPoint, bool& bHit, FLOAT& Best) const;

    std::vector<FI_HIVertex> Vertices;
    QWORD CacheId = 0;
    INT Revision = 0;
    std::vector<CI_ZKMapSector> Sectors;
    FColor WireColor;
    int Columns = 0, Rows = 0;
    int SectorColumns = 0, SectorRows = 0;
    FVector Start, End;
    EPrimitiveType PrimitiveType = PT_LineList;
    int CellSizeX = 16, CellSizeY = 16, SizeZ = 1;
    FMatrix LocalToWorld;
    FLOAT Extra = 0.f;
};
