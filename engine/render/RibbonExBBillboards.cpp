// Ribbon B on its sample points: a camera-facing quad on each, or the four
// sides and two diagonals of a camera-facing square swept along them as six
// strands.
#include "SceneNode.h"
#include "render/RibbonBones.h"
#include "render/URibbonEmitterEx.h"

#include <vector>

namespace
{
// 16-bit indices reach 65,536 vertices, four a billboard.
constexpr INT MaxBillboards = 65536 / 4;

FVector NormalOrKept(const FVector& V)
{
    return V.SizeSquared() < 1e-8f ? V : V.SafeNormal();
}

// The strand from corner A to corner B.
FRibbonPointEx StrandPoint(const FVector& A, const FVector& B)
{
    return FRibbonPointEx{A, RibbonSafeNormal(B - A), FDist(A, B)};
}
} // namespace

void URibbonEmitterEx_B::CameraAxes(const FDrawFrame& Frame, FCoords& Camera) const
{
    Camera = FCoords();
    if (!Frame.SceneNode)
        return;
    // The screen plane lies a unit in front of the eye (the scene node's
    // depth is a distance along the view).
    constexpr FLOAT ScreenPlane = 1.f;
    const FVector C = Frame.SceneNode->Deproject(FPlane(0.f, 0.f, ScreenPlane, 1.f));
    FVector Up = Frame.SceneNode->Deproject(FPlane(0.f, -1000.f, ScreenPlane, 1.f)) - C;
    FVector Right = Frame.SceneNode->Deproject(FPlane(1000.f, 0.f, ScreenPlane, 1.f)) - C;
    FVector ViewAxis = Right ^ Up;
    if (CoordinateSystem == PTCS_Relative && Owner)
    {
        const FCoords Actor = GMath_RotationCoords(Owner->Rotation);
        Up = RibbonToLocal(Actor, Up);
        Right = RibbonToLocal(Actor, Right);
        ViewAxis = RibbonToLocal(Actor, ViewAxis);
    }
    Camera.XAxis = NormalOrKept(ViewAxis);
    Camera.YAxis = NormalOrKept(Right);
    Camera.ZAxis = NormalOrKept(Up);
}

void URibbonEmitterEx_B::SquareAxes(const FCoords& Camera, INT u, INT m, FVector& Up, FVector& Right)
{
    const FLOAT Size = bShrinkBillboards ? BillboardSize * (1.f - static_cast<FLOAT>(u) / m) : BillboardSize;
    Up = Camera.ZAxis * Size;
    Right = Camera.YAxis * Size;
    const FParticle* Head = ActiveHead();
    if (!(BoolWord0 & EB0_SpinParticles) || !Head)
        return;
    const FLOAT Rate = Head->SpinRate, Start = Head->Spin, Age = Head->Time;
    const INT Angle = Rate >= 0.f ? static_cast<INT>(Start + Rate * Age) % 65536
                                  : 65535 - static_cast<INT>(Start - Rate * Age) % 65536;
    Up = Up.RotateAngleAxis(Angle, Camera.XAxis);
    Right = Right.RotateAngleAxis(Angle, Camera.XAxis);
}

INT URibbonEmitterEx_B::DrawBillboards(const FDrawFrame& Frame)
{
    // Billboards have no trail to keep a texture on.
    if (TexCoordMode == RTC_Sticky)
        TexCoordMode = RTC_PerSegment;
    const INT m = Min(SamplePoints.Num(), MaxBillboards);
    if (m < 1)
        return 0;
    FCoords Camera;
    CameraAxes(Frame, Camera);
    FRibbonVertexStream Stream;
    Stream.Vertices.Empty(4 * m);
    std::vector<WORD> Indices;
    Indices.reserve(6 * m);
    for (INT u = 0; u < m; u++)
    {
        FVector Up, Right;
        SquareAxes(Camera, u, m, Up, Right);
        const FVector& S = SamplePoints(u);
        const DWORD Colour = PointColour(u, m).DWColor();
        Stream.Vertices.AddItem(FRibbonVertex{S + Up - Right, Colour, 0.f, 0.f});
        Stream.Vertices.AddItem(FRibbonVertex{S - Up - Right, Colour, 0.f, 1.f});
        Stream.Vertices.AddItem(FRibbonVertex{S + Up + Right, Colour, 1.f, 0.f});
        Stream.Vertices.AddItem(FRibbonVertex{S - Up + Right, Colour, 1.f, 1.f});
        for (INT v : {0, 1, 2, 1, 3, 2})
            Indices.push_back(static_cast<WORD>(4 * u + v));
    }
    Submit(Frame, Stream, Indices, 2 * m, true);
    return m;
}

INT URibbonEmitterEx_B::DrawBoxStrands(const FDrawFrame& Frame, INT Sheet)
{
    const INT m = SamplePoints.Num();
    TArray<FRibbonPointEx>* Strands[] = {&DrawPoints,    &StrandPoints1, &StrandPoints2,
                                         &StrandPoints3, &StrandPoints4, &StrandPoints5};
    for (TArray<FRibbonPointEx>* Strand : Strands)
    {
        Strand->Empty(m);
        Strand->Add(m);
    }
    FCoords Camera;
    CameraAxes(Frame, Camera);
    for (INT u = 0; u < m; u++)
    {
        FVector Up, Right;
        SquareAxes(Camera, u, m, Up, Right);
        const FVector& P = SamplePoints(u);
        // The two diagonals, then the sides at -R', -U', +R' and +U'.
        DrawPoints(u) = StrandPoint(P + Up - Right, P - Up + Right);
        StrandPoints1(u) = StrandPoint(P + Up + Right, P - Up - Right);
        StrandPoints2(u) = StrandPoint(P + Up - Right, P - Up - Right);
        StrandPoints3(u) = StrandPoint(P - Up - Right, P - Up + Right);
        StrandPoints4(u) = StrandPoint(P - Up + Right, P + Up + Right);
        StrandPoints5(u) = StrandPoint(P + Up + Right, P + Up - Right);
    }
    INT Drawn = 0;
    for (TArray<FRibbonPointEx>* Strand : Strands)
        Drawn += DrawStrip(Frame, *Strand, Sheet, false);
    return Drawn;
}
