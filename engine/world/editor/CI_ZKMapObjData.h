// The height and obstacle grid of one static mesh, in the mesh's own space,
// read from its ".ogd" file or built from the mesh's triangles: what the
// editor floors take from their meshes and what static-mesh water stands on.
#pragma once

#include "Core.h"

#include <cstdio>
#include <string>
#include <vector>

#include "world/editor/CI_ZKMapData.h"

class UStaticMesh;
class UViewport;
class FDynamicActor;
class FRenderInterface;

// The folder of the ".ogd" files, beside the base folder, without a trailing
// separator.
ENGINE_API std::string GetZKMapObjDataDir();

class ENGINE_API CI_ZKMapObjData
{
public:
    CI_ZKMapObjData();
    explicit CI_ZKMapObjData(FColor HeightColor);
    ~CI_ZKMapObjData();

    // Stores the mesh's path name and reads its data file; false when it
    // cannot be opened.
    bool Load(UStaticMesh* Mesh);
    bool ReLoad();
    // Reads an opened ".ogd" file from its start (the body of ReLoad).
    void LoadFromFILE(FILE* File);
    // Out holds 256 characters.
    void GetName(TCHAR* Out) const;
    // The data file of a mesh path name.
    static std::string DataFilePath(const TCHAR* MeshPathName);

    // Queries in the mesh's own space, and in the world through the actor's
    // transforms. The height is true when it is not 0; the obstacle byte of
    // a point's cell is 0 outside.
    bool IsOutSide(const FVector& Local) const;
    bool GetHeight(const FVector& Local, FLOAT& Height) const;
    bool GetHeight(const FVector& World, const FMatrix& LocalToWorld, const FMatrix& WorldToLocal,
                   FLOAT& Height);
    BYTE GetObstacle(const FVector& Local) const;
    BYTE GetObstacle(const FVector& World, const FMatrix& LocalToWorld, const FMatrix& WorldToLocal);
    // The world-space X/Y bounds of the mesh's region.
    void GetRegion(const FMatrix& LocalToWorld, FVector& Min, FVector& Max);
    bool HaveHeightMap() const { return bHasHeights != 0; }
    // Both wire frames at the actor's placement, when the viewport shows map
    // object data (its map show flag 0x10).
    void Render(UViewport* Viewport, FDynamicActor* Actor, FRenderInterface* RI);

    // Static-mesh water: a flat grid over A-B, then the mesh's top surface
    // cast onto it, then the wire frame.
    void BuildStaticMeshFSMesh(const FVector& A, const FVector& B);
    void BuildStaticMeshFSHeight(UStaticMesh* Mesh);
    void BuildStaticMeshFSSectors();

    // The grid: vertices (one per point, row by row), sectors, the revision.
    const CI_ZKMapData& GetGrid() const { return Grid; }
    const std::vector<BYTE>& GetObstacleCells() const { return Obstacles; }
    FColor GetHeightColor() const { return HeightColor; }
    FColor GetObstacleColor() const { return ObstacleColor; }

private:
    bool BuildMesh(const FVector& A, const FVector& B);
    FLOAT PointHeight(INT Column, INT Row) const;
    void SetPointHeight(INT Column, INT Row, FLOAT Height);
    void ExtendHeightBorders();
    void Clear();

    // The points and the line-list sectors of both wire frames: the obstacle
    // frame draws the same sectors in its own colour.
    CI_ZKMapData Grid;
    FColor HeightColor;
    FColor ObstacleColor;
    std::vector<FLOAT> Heights; // as read, row by row
    std::vector<BYTE> Obstacles;
    INT PointsPerRow = 0, PointRows = 0;
    TCHAR Name[256] = {};
    FVector RegionMin, RegionMax;
    BYTE bHasHeights = 0;
};
