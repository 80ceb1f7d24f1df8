/*
 * Simulates a rectangular sheet of water as a grid of heights and turns it into vertices and
 * triangles for drawing. Init sizes two height arrays; a Tick steps the wave from the newer array
 * into the older and flips LatestVerts, while PlingVertex disturbs the newer one. The vertex
 * stream and index buffer compute their data from the actor when asked. Game hooks can replace or
 * stop these stages, and touch events are passed on by name.
 */
#include "FluidSurface.h"

#include "Content.h"

#include <algorithm>

IMPLEMENT_CLASS(AFluidSurfaceInfo)

AFluidSurfaceInfo::AFluidSurfaceInfo()
{
    DrawType = DT_FluidSurface;
    bHidden = 0;
    bCollideActors = 1;
    VertexStream.Fluid = this;
    IndexBuffer.Fluid = this;
}

void AFluidSurfaceInfo::Init()
{
    // The cap of 255 a side keeps the grid to 65025 points, so every vertex number fits the index
    // buffer's 16-bit WORDs.
    FluidXSize = Clamp(FluidXSize, 0, 255);
    FluidYSize = Clamp(FluidYSize, 0, 255);
    const INT Points = FluidXSize * FluidYSize;
    Verts0.Empty();
    Verts1.Empty();
    for (INT i = 0; i < Points; i++)
    {
        Verts0.AddItem(0.f);
        Verts1.AddItem(0.f);
    }
    LatestVerts = 0;
    // The grid is centred on the actor.
    FluidOrigin = FVector(-0.5f * (FluidXSize - 1) * FluidGridSpacing,
                          -0.5f * (FluidYSize - 1) * FluidGridSpacing, 0.f);
    FluidBoundingBox = FBox();
    if (Points > 0)
    {
        FluidBoundingBox += FluidOrigin;
        FluidBoundingBox += GetVertexLocal(FluidXSize - 1, FluidYSize - 1);
    }
    GameInit();
}

FVector AFluidSurfaceInfo::GetVertexLocal(INT X, INT Y) const
{
    const TArray<FLOAT>& Heights = GetShownHeights();
    const INT i = Y * FluidXSize + X;
    const FLOAT H = Heights.IsValidIndex(i) ? Heights(i) * FluidHeightScale : 0.f;
    return FluidOrigin + FVector(X * FluidGridSpacing, Y * FluidGridSpacing, H);
}

FBox AFluidSurfaceInfo::GetCollisionBoundingBox() const
{
    FBox World;
    if (!FluidBoundingBox.IsValid)
        return World;
    const FMatrix ToWorld = LocalToWorld();
    const FBox& B = FluidBoundingBox;
    // Init builds the local box from resting heights, so it is flat; one unit either way in Z
    // gives it thickness.
    for (INT Corner = 0; Corner < 8; Corner++)
        World += ToWorld.TransformFVector(
            FVector(Corner & 1 ? B.Max.X : B.Min.X, Corner & 2 ? B.Max.Y : B.Min.Y, Corner & 4 ? 1.f : -1.f));
    return World;
}

void AFluidSurfaceInfo::Tick(FLOAT DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    if (!bDeleteMe)
        UpdateSimulation(DeltaSeconds);
}

void AFluidSurfaceInfo::UpdateSimulation(FLOAT DeltaTime)
{
    if (!GameUpdateSimulation(DeltaTime))
        return;
    // Sizes changed since Init no longer match the arrays; the step is then skipped rather than
    // indexing outside them.
    const INT Points = FluidXSize * FluidYSize;
    if (Points <= 0 || Verts0.Num() != Points || Verts1.Num() != Points || FluidGridSpacing <= 0.f)
        return;
    // The wave step writes the older array from the newer one; the border
    // stays at rest.
    const TArray<FLOAT>& Cur = GetShownHeights();
    TArray<FLOAT>& Next = LatestVerts ? Verts0 : Verts1;
    // C is the share of a cell a wave crosses in one step: speed 100, 0.1 s and spacing 50 give
    // 0.2. The cap of 0.5 stays below about 0.707, above which this scheme grows without bound, so
    // a long frame slows the waves instead.
    const FLOAT C = Clamp(FluidSpeed * DeltaTime / FluidGridSpacing, 0.f, 0.5f);
    const FLOAT Keep = Clamp(1.f - FluidDamping * DeltaTime, 0.f, 1.f);
    for (INT Y = 1; Y + 1 < FluidYSize; Y++)
        for (INT X = 1; X + 1 < FluidXSize; X++)
        {
            const INT i = Y * FluidXSize + X;
            const FLOAT Sum = Cur(i - 1) + Cur(i + 1) + Cur(i - FluidXSize) + Cur(i + FluidXSize);
            // On the right, Next(i) is still the height one step before Cur, which carries the
            // point's momentum. Neighbours come only from Cur, so the visiting order doesn't
            // matter. With C 0.5, no damping and a lone Cur of -1 over a flat Next, the point
            // stays at -1 and its four neighbours get -0.25.
            Next(i) = (2.f * Cur(i) - Next(i) + C * C * (Sum - 4.f * Cur(i))) * Keep;
        }
    LatestVerts = 1 - LatestVerts;
}

void AFluidSurfaceInfo::PlingVertex(INT X, INT Y, FLOAT Strength)
{
    if (!GamePlingVertex() || X <= 0 || Y <= 0 || X + 1 >= FluidXSize || Y + 1 >= FluidYSize)
        return;
    // Only the newer array changes, so the next step sees both a dent and a downward speed; a
    // positive Strength pushes the water down.
    TArray<FLOAT>& Shown = LatestVerts ? Verts1 : Verts0;
    const INT i = Y * FluidXSize + X;
    if (Shown.IsValidIndex(i))
        Shown(i) -= Strength;
}

INT FFluidSurfaceVertexStream::GetSize() const
{
    INT Size = 0;
    if (Fluid->GameVertexStream(nullptr, Size))
        return Size;
    return Fluid->FluidXSize * Fluid->FluidYSize * GetStride();
}

void FFluidSurfaceVertexStream::GetStreamData(void* Dest) const
{
    INT Size = 0;
    if (Fluid->GameVertexStream(Dest, Size))
        return;
    const AFluidSurfaceInfo& F = *Fluid;
    auto* Out = static_cast<FFluidSurfaceVertex*>(Dest);
    const FLOAT ULast = F.FluidXSize > 1 ? F.FluidXSize - 1 : 1,
                VLast = F.FluidYSize > 1 ? F.FluidYSize - 1 : 1;
    for (INT Y = 0; Y < F.FluidYSize; Y++)
        for (INT X = 0; X < F.FluidXSize; X++)
        {
            FFluidSurfaceVertex& V = *Out++;
            V.Position = F.GetVertexLocal(X, Y);
            // The slope from the neighbours (the border uses itself).
            const FLOAT DX =
                F.GetVertexLocal(Min(X + 1, F.FluidXSize - 1), Y).Z - F.GetVertexLocal(Max(X - 1, 0), Y).Z;
            const FLOAT DY =
                F.GetVertexLocal(X, Min(Y + 1, F.FluidYSize - 1)).Z - F.GetVertexLocal(X, Max(Y - 1, 0)).Z;
            // The differences span two cells, hence twice the spacing: at spacing 10, with the
            // right neighbour 2 higher than the left, the normal is (-2, 0, 20) before scaling and
            // leans to the lower side.
            V.Normal = FVector(-DX, -DY, 2.f * F.FluidGridSpacing).SafeNormal();
            V.Color = F.VertexColor;
            V.U = F.UOffset + F.UTiles * X / ULast;
            V.V = F.VOffset + F.VTiles * Y / VLast;
        }
}

INT FFluidSurfaceIndexBuffer::GetSize() const
{
    INT Size = 0;
    if (Fluid->GameIndexStream(nullptr, Size))
        return Size;
    const INT Cells = Max(Fluid->FluidXSize - 1, 0) * Max(Fluid->FluidYSize - 1, 0);
    return Cells * 6 * GetIndexSize();
}

void FFluidSurfaceIndexBuffer::GetContents(void* Dest) const
{
    INT Size = 0;
    if (Fluid->GameIndexStream(Dest, Size))
        return;
    auto* Out = static_cast<WORD*>(Dest);
    const INT W = Fluid->FluidXSize;
    for (INT Y = 0; Y + 1 < Fluid->FluidYSize; Y++)
        for (INT X = 0; X + 1 < W; X++)
        {
            const WORD i = static_cast<WORD>(Y * W + X);
            // Both triangles share the diagonal from i to i + W + 1 and wind the same way; with W
            // 3, cell 0 gives 0, 4, 1 and 0, 3, 4.
            const WORD Cell[6] = {i, static_cast<WORD>(i + W + 1), static_cast<WORD>(i + 1),
                                  i, static_cast<WORD>(i + W),     static_cast<WORD>(i + W + 1)};
            Out = std::copy(Cell, Cell + 6, Out);
        }
}

ENGINE_GAME_HOOK void AFluidSurfaceInfo::GameInit() {}
ENGINE_GAME_HOOK UBOOL AFluidSurfaceInfo::GameUpdateSimulation(FLOAT)
{
    // Non-zero lets the built-in wave step run; a replacement that returns 0 stops it.
    return 1;
}
ENGINE_GAME_HOOK UBOOL AFluidSurfaceInfo::GamePlingVertex()
{
    return 1;
}
ENGINE_GAME_HOOK UBOOL AFluidSurfaceInfo::GameVertexStream(void*, INT&)
{
    return 0;
}
ENGINE_GAME_HOOK UBOOL AFluidSurfaceInfo::GameIndexStream(void*, INT&)
{
    return 0;
}

namespace
{
// The surface's script: whoever touches the water is handed to the native
// that attaches waves to it, whoever leaves to the one that takes them off.
void RaiseNative(UObject* Self, const TCHAR* Native, void* Parms)
{
    const FName Name(Native);
    if (Self->HasEvent(Name))
        Self->ProcessEvent(Name, Parms);
}
void OnTouch(UObject* Self, void* Parms)
{
    RaiseNative(Self, TEXT("SetWaveAttachment"), Parms);
}
void OnUnTouch(UObject* Self, void* Parms)
{
    RaiseNative(Self, TEXT("DelWaveAttachment"), Parms);
}

// The properties a level's surface line may set.
void ImportFluidSurface(UObject* Object, const FContentEntry& Entry)
{
    // Sizes are stored as read; Init clamps them and builds the arrays, so it has to run after the
    // import.
    auto* Fluid = static_cast<AFluidSurfaceInfo*>(Object);
    Fluid->FluidXSize = Entry.GetInt(TEXT("FluidXSize"), Fluid->FluidXSize);
    Fluid->FluidYSize = Entry.GetInt(TEXT("FluidYSize"), Fluid->FluidYSize);
    Fluid->FluidGridSpacing = Entry.GetFloat(TEXT("FluidGridSpacing"), Fluid->FluidGridSpacing);
    Fluid->FluidHeightScale = Entry.GetFloat(TEXT("FluidHeightScale"), Fluid->FluidHeightScale);
}

const bool Registered =
    (AFluidSurfaceInfo::StaticClass()->AddEvent(FName(TEXT("Touch")), &OnTouch),
     AFluidSurfaceInfo::StaticClass()->AddEvent(FName(TEXT("UnTouch")), &OnUnTouch),
     FContentCatalogue::RegisterImporter(AFluidSurfaceInfo::StaticClass(), &ImportFluidSurface), true);
} // namespace
