/*
 * Turns a viewport pixel into a world segment, choosing by the viewport's render map between a
 * vertical line, a ray from the camera and a refusal that leaves Start and End untouched.
 */
#include "world/editor/MapEditingRay.h"

#include <cmath>

#include "Client.h"
#include "Controller.h"
#include "SceneNode.h"

namespace
{
constexpr FLOAT NearClippingPlane = 1.f;
constexpr FLOAT RayLength = 524288.f;
constexpr FLOAT TopViewHeight = 262144.f;
} // namespace

bool MakeMapEditRay(UViewport* Viewport, FLOAT X, FLOAT Y, FVector& Start, FVector& End)
{
    if (!Viewport || !Viewport->Actor)
        return false;
    AActor* Camera = Viewport->Actor;
    const INT RendMap = Viewport->RendMap;
    if (RendMap == MAPREN_OrthXZ || RendMap == MAPREN_OrthYZ)
        return false;
    FSceneNode View(Viewport, Camera, Camera->Location, Camera->Rotation, 90.f);
    if (RendMap == MAPREN_OrthXY || RendMap == MAPREN_TopView)
    {
        // A top view looks straight down: the pixel's point on the ground
        // plane below the camera.
        const FLOAT Depth = std::fmax(std::fabs(Camera->Location.Z), NearClippingPlane);
        // Depth is at least 1, so a camera at Z = 0 still has a plane in front of it.
        const FVector P = View.Deproject(FPlane(X, Y, Depth, 1.f));
        Start = FVector(P.X, P.Y, TopViewHeight);
        // Ends at Z = -262144, so the ground plane is met exactly half way.
        End = Start + FVector(0, 0, -1.f) * RayLength;
        return true;
    }
    const FVector Dir =
        (View.Deproject(FPlane(X, Y, NearClippingPlane, 1.f)) - Camera->Location).SafeNormal();
    Start = Camera->Location;
    End = Start + Dir * RayLength;
    return true;
}
