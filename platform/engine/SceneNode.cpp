/*
 * Builds the camera view and converts between world points and screen pixels. Project and
 * Deproject share one focal length, derived from the horizontal field of view, so they must change
 * together.
 */
#include "SceneNode.h"
#include "ViewProjection.h"
#include "Actor.h"
#include "Client.h"

FSceneNode::FSceneNode(UViewport* InViewport, AActor* InViewActor, const FVector& InOrigin,
                       const FRotator& InRotation, FLOAT InFov)
    : Viewport(InViewport), ViewActor(InViewActor), ViewOrigin(InOrigin), ViewRotation(InRotation),
      FovAngle(InFov), SizeX(InViewport ? InViewport->SizeX : 0), SizeY(InViewport ? InViewport->SizeY : 0)
{
}

namespace
{
// FovAngle is in degrees, so PI / 360 gives half of it in radians. At 90 degrees and 800 pixels
// wide this is 400 / tan(45) = 400 pixels.
FLOAT Focal(const FSceneNode& Node)
{
    return (Node.SizeX * 0.5f) / std::tan(Node.FovAngle * PI / 360.f);
}
} // namespace

FViewProjection::FViewProjection(const FSceneNode& Node)
    : Axes(GMath_RotationCoords(Node.ViewRotation)), Origin(Node.ViewOrigin), Focal(::Focal(Node)),
      HalfX(Node.SizeX * 0.5f), HalfY(Node.SizeY * 0.5f)
{
}

FPlane FSceneNode::Project(const FVector& Point) const
{
    return FViewProjection(*this).Project(Point);
}

// With 800 x 600 pixels and a focal length of 400, pixel (600, 300) at depth 100 lies 200 / 400 *
// 100 = 50 to the right and 0 up. Up subtracts Screen.Y because pixel rows grow downwards.
FVector FSceneNode::Deproject(const FPlane& Screen) const
{
    FCoords C = GMath_RotationCoords(ViewRotation);
    FLOAT F = Focal(*this);
    FLOAT Right = (Screen.X - SizeX * 0.5f) / F * Screen.Z;
    FLOAT Up = (SizeY * 0.5f - Screen.Y) / F * Screen.Z;
    return ViewOrigin + C.XAxis * Screen.Z + C.YAxis * Right + C.ZAxis * Up;
}

FLevelSceneNode::FLevelSceneNode(UViewport* InViewport, ULevel* InLevel, AActor* InViewActor,
                                 const FVector& InOrigin, const FRotator& InRotation, FLOAT InFov)
    : FSceneNode(InViewport, InViewActor, InOrigin, InRotation, InFov), Level(InLevel)
{
}
