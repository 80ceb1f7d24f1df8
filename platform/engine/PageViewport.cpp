#include "PageViewport.h"

#include "Actor.h"
#include "BaseEngine.h"
#include "Canvas.h"
#include "FigureShapes.h"
#include "LevelPicture.h"
#include "MeshInstance.h"
#include "RenderDevice.h"
#include "SceneNode.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The room left round the figure, a share of its size.
constexpr FLOAT Margin = 1.15f;

// What the view draws: the actor, then what is attached to it (a weapon,
// a mount's rider), each once.
void Gather(AActor* Actor, std::vector<AActor*>& Out)
{
    if (!Actor || std::find(Out.begin(), Out.end(), Actor) != Out.end())
        return;
    Out.push_back(Actor);
    for (AActor* Child : Actor->Attached)
        if (Child && !Child->bDeleteMe)
            Gather(Child, Out);
}

// The figure's reach about the actor's upright axis: how far it stands
// out sideways (the same whichever way it faces) and its lowest and
// highest points; the collision cylinder where nothing has a figure.
struct FReach
{
    FLOAT Side = 0.f, Bottom = 0.f, Top = 0.f;
};

FReach ReachOf(AActor* Actor, const std::vector<AActor*>& Drawn)
{
    std::vector<FFigureLimb> Limbs;
    FReach R;
    bool bAny = false;
    const FVector& Axis = Actor->Location;
    for (AActor* A : Drawn)
    {
        FigureLimbs(A, Limbs);
        for (const FFigureLimb& L : Limbs)
            for (const auto& [P, Radius] : {std::pair{L.A, L.Radius}, {L.B, L.RadiusB}})
            {
                const FLOAT Side = std::sqrt(Square(P.X - Axis.X) + Square(P.Y - Axis.Y)) + Radius;
                R.Side = bAny ? Max(R.Side, Side) : Side;
                R.Bottom = bAny ? Min(R.Bottom, P.Z - Radius) : P.Z - Radius;
                R.Top = bAny ? Max(R.Top, P.Z + Radius) : P.Z + Radius;
                bAny = true;
            }
    }
    if (!bAny)
        R = FReach{Actor->CollisionRadius, Axis.Z - Actor->CollisionHeight, Axis.Z + Actor->CollisionHeight};
    return R;
}

// The pixels of the rectangle that lie in the canvas.
FPixelRect Cut(const FPixelRect& R, const FCanvasPixels& Pixels)
{
    return FPixelRect{Max(R.Left, 0), Max(R.Top, 0), Min(R.Right, Pixels.GetWidth()),
                      Min(R.Bottom, Pixels.GetHeight())};
}
} // namespace

void FPageViewport::Aim(AActor* Actor)
{
    std::vector<AActor*> Drawn;
    Gather(Actor, Drawn);
    const FReach R = ReachOf(Actor, Drawn);
    const INT W = Max(Rect.Right - Rect.Left, 1), H = Max(Rect.Bottom - Rect.Top, 1);
    // Far enough that the figure's height fits the rectangle's height and
    // its width its width, counted from the nearest it can turn to.
    const FLOAT Tan = std::tan(Clamp(FovAngle, 1.f, 170.f) * PI / 360.f);
    const FLOAT HalfHeight = Max((R.Top - R.Bottom) * 0.5f, 1.f), Side = Max(R.Side, 1.f);
    const FLOAT Distance = Max(HalfHeight * W / (H * Tan), Side / Tan) * Margin + Side;
    // Round from the actor's front as it faces now, level with the
    // figure's middle.
    const FVector Front = Actor->ToWorldCoords().XAxis;
    const DOUBLE Facing = Front.X == 0.f && Front.Y == 0.f ? 0.0 : std::atan2(Front.Y, Front.X);
    const DOUBLE Around = Facing + AroundYaw * PI / 32768.0;
    const FVector Ahead(FLOAT(std::cos(Around)), FLOAT(std::sin(Around)), 0.f);
    const FVector Middle(Actor->Location.X, Actor->Location.Y, (R.Top + R.Bottom) * 0.5f);
    ViewOrigin = Middle + Ahead * Distance;
    // Looking back at it.
    ViewRotation = FRotator(0, INT(std::lround(std::atan2(-Ahead.Y, -Ahead.X) * 32768.0 / PI)) & 0xFFFF, 0);
    bAimed = true;
}

INT FPageViewport::DrawInto(FCanvasPixels& Pixels, AActor* Actor)
{
    if (!Actor || Pixels.GetWidth() <= 0 || Pixels.GetHeight() <= 0)
        return 0;
    if (!bAimed)
        Aim(Actor);
    std::vector<AActor*> Drawn;
    Gather(Actor, Drawn);
    FSceneNode Node(nullptr, Actor, ViewOrigin, ViewRotation, FovAngle);
    Node.SizeX = Pixels.GetWidth(), Node.SizeY = Pixels.GetHeight();
    Depth.Reset(Node.SizeX, Node.SizeY);
    FRenderInterface RI;
    RI.ScenePixels = &Pixels, RI.SceneNode = &Node, RI.SceneDepth = &Depth;
    for (AActor* A : Drawn)
    {
        // Posed for this tick, as the level's render poses what it draws.
        if (USkeletalMeshInstance* Instance = Cast<USkeletalMeshInstance>(A->MeshInstance))
            Instance->PoseTick = GEngineTickCount;
        if (A->DrawType == DT_StaticMesh)
            LevelPicture::DrawStaticMesh(A, &RI, 255);
        DrawAvatarParts(A, &RI);
        DrawFigure(A, &RI);
    }
    INT Covered = 0;
    for (INT Y = 0; Y < Depth.GetHeight(); Y++)
    {
        const FLOAT* Row = Depth.Row(Y);
        Covered += INT(std::count_if(Row, Row + Depth.GetWidth(), [](FLOAT D) { return D > 0.f; }));
    }
    return Covered;
}

INT FPageViewport::Draw(UCanvas& Canvas, AActor* Actor)
{
    FCanvasPixels& Frame = Canvas.Pixels;
    const FPixelRect R = Cut(Rect, Frame);
    if (!Actor || R.Left >= R.Right || R.Top >= R.Bottom)
        return 0;
    // What the page drew so far reaches the pixels first, so that the
    // figure goes over it.
    if (Canvas.pCanvasUtil)
        Canvas.pCanvasUtil->Flush();
    // The camera frames the whole rectangle, also where the screen cuts it.
    const INT W = Rect.Right - Rect.Left, H = Rect.Bottom - Rect.Top;
    if (Picture.GetWidth() != W || Picture.GetHeight() != H)
        Picture.Resize(W, H);
    for (INT Y = R.Top; Y < R.Bottom; Y++)
        for (INT X = R.Left; X < R.Right; X++)
            Picture.Put(X - Rect.Left, Y - Rect.Top, Frame.Get(X, Y));
    const INT Covered = DrawInto(Picture, Actor);
    for (INT Y = R.Top; Y < R.Bottom; Y++)
        for (INT X = R.Left; X < R.Right; X++)
            Frame.Put(X, Y, Picture.Get(X - Rect.Left, Y - Rect.Top));
    return Covered;
}
