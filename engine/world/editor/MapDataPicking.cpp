// Picking on the editor grid: the segment against its triangles, and the
// sector under the centre of an editor viewport.
#include <cmath>

#include "Client.h"
#include "Controller.h"
#include "SceneNode.h"
#include "world/MapGeometry.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/MapSectorPicking.h"

namespace
{
// The editor camera's render maps: top views, and the two side views.
constexpr int REN_OrthXY = 13, REN_OrthXZ = 14, REN_OrthYZ = 15, REN_TopView = 37;
constexpr FLOAT NearClippingPlane = 1.f;
constexpr FLOAT RayLength = 524288.f;

// Whether the segment enters the box (touching counts), by the slabs of its
// three axes; a flat box (a level grid) is entered where it is crossed.
bool SegmentTouchesBox(const FVector& From, const FVector& To, const FBox& Box)
{
    if (!Box.IsValid)
        return false;
    // T0 to T1 is the stretch of the segment inside the slabs tested so far, as fractions of its
    // length. Starting at 0 and 1 leaves out boxes beyond either end.
    FLOAT T0 = 0.f, T1 = 1.f;
    const FLOAT P[3] = {From.X, From.Y, From.Z}, D[3] = {To.X - From.X, To.Y - From.Y, To.Z - From.Z};
    const FLOAT Mn[3] = {Box.Min.X, Box.Min.Y, Box.Min.Z}, Mx[3] = {Box.Max.X, Box.Max.Y, Box.Max.Z};
    for (int k = 0; k < 3; k++)
    {
        // A segment parallel to this slab would divide by zero below; it passes only if it already
        // lies between the two faces.
        if (D[k] == 0.f)
        {
            if (P[k] < Mn[k] || P[k] > Mx[k])
                return false;
            continue;
        }
        FLOAT A = (Mn[k] - P[k]) / D[k], B = (Mx[k] - P[k]) / D[k];
        if (A > B)
            std::swap(A, B);
        T0 = std::fmax(T0, A);
        T1 = std::fmin(T1, B);
        // Equal values still count as a touch: from Z 100 to Z -100 against a flat box at Z 0, A
        // and B are both 0.5, and the segment enters.
        if (T0 > T1)
            return false;
    }
    return true;
}
} // namespace

bool CI_ZKMapData::LineCheck(UViewport* Viewport, FCheckResult& Hit, FVector& EndPoint,
                             FVector& StartPoint) const
{
    guard(CI_ZKMapData::LineCheck);
    if (!Viewport || !Viewport->Actor)
        return false;
    return LineCheckFrom(Viewport->Actor->Location, Hit, EndPoint, StartPoint);
    unguard;
}

bool CI_ZKMapData::LineCheckFrom(const FVector& Eye, FCheckResult& Hit, const FVector& EndPoint,
                                 const FVector& StartPoint) const
{
    // Both values go by reference through each sector's test, so a later sector starts from the
    // result of the earlier ones. The box test spares the triangles of sectors the segment misses.
    bool bHit = false;
    FLOAT Best = 0.f;
    for (const CI_ZKMapSector& S : Sectors)
        if (SegmentTouchesBox(StartPoint, EndPoint, S.Box))
            LineCheckSector(S, Eye, Hit, EndPoint, StartPoint, bHit, Best);
    return bHit;
}

bool CI_ZKMapData::LineCheckSector(const CI_ZKMapSector& S, const FVector& Eye, FCheckResult& Hit,
                                   const FVector& EndPoint, const FVector& StartPoint, bool& bHit,
                                   FLOAT& Best) const
{
    LineCheckGridSector(S, Vertices, Columns, PrimitiveType == PT_TriangleList, Eye, Hit, EndPoint,
                        StartPoint, bHit, Best);
    // True may also come from an earlier sector, as bHit is the caller's running result.
    return bHit;
}

int CI_ZKMapData::SectorEnclosing(const FVector& P) const
{
    return GridSectorEnclosing(Sectors, Vertices, P);
}

int CI_ZKMapData::HitSectorFrom(const FSceneNode& View, int RendMap) const
{
    if (Sectors.empty())
        return -1;
    const FLOAT CX = static_cast<FLOAT>(View.SizeX / 2), CY = static_cast<FLOAT>(View.SizeY / 2);
    // The top views need no ray: the deprojected centre is looked up directly. Every other view
    // but the side views casts a ray from the eye and looks up the point it hits.
    if (RendMap == REN_OrthXY || RendMap == REN_TopView)
        return SectorEnclosing(View.Deproject(FPlane(CX, CY, 0.f, 1.f)));
    if (RendMap == REN_OrthXZ || RendMap == REN_OrthYZ)
        return -1;
    const FVector Eye = View.ViewOrigin;
    // The direction runs from the eye through the viewport's centre on the near plane; normalizing
    // it makes the segment below exactly RayLength long.
    const FVector Dir = (View.Deproject(FPlane(CX, CY, NearClippingPlane, 1.f)) - Eye).SafeNormal();
    FCheckResult Hit;
    if (!LineCheckFrom(Eye, Hit, Eye + Dir * RayLength, Eye))
        return -1;
    return SectorEnclosing(Hit.Location);
}

int CI_ZKMapData::HitSector(UViewport* Viewport) const
{
    guard(CI_ZKMapData::HitSector);
    if (!Viewport || !Viewport->Actor)
        return -1;
    AActor* Camera = Viewport->Actor;
    // Built anew on each call from the camera's present place and rotation, so the pick follows
    // the camera.
    FSceneNode View(Viewport, Camera, Camera->Location, Camera->Rotation, 90.f);
    return HitSectorFrom(View, Viewport->RendMap);
    unguard;
}
