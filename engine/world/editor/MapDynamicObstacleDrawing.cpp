// A dynamic obstacle in the editor viewports: picked on its cells, drawn as
// a wire frame 5 units above the grid with its ID (and group) on a post.
#include "world/CI_ZKGameMapDataManager.h"

#include "Canvas.h"
#include "Client.h"
#include "Controller.h"
#include "LineBatcher.h"
#include "SceneNode.h"
#include "world/MapGeometry.h"
#include "world/editor/MapEditingRay.h"
#include "world/editor/MapSectorPicking.h"
#include "world/editor/MapWireMaterial.h"

namespace
{

const FColor GroupLabel(0, 255, 0);
} // namespace

// The eye is the location of the viewport's actor; callers who already have an eye point use
// LineCheckFrom directly. Note that the end comes before the start in both.
bool CI_ZKDynamicObstacle::LineCheck(UViewport* Viewport, FCheckResult& Hit, FVector& End,
                                     FVector& Start) const
{
    guard(CI_ZKDynamicObstacle::LineCheck);
    if (!Viewport || !Viewport->Actor)
        return false;
    return LineCheckFrom(Viewport->Actor->Location, Hit, End, Start);
    unguard;
}

// bHit and Best are carried from sector to sector, so a later sector is checked with the result of
// the earlier ones at hand. Best has no meaning until bHit is set.
bool CI_ZKDynamicObstacle::LineCheckFrom(const FVector& Eye, FCheckResult& Hit, const FVector& End,
                                         const FVector& Start) const
{
    if (PrimitiveType != PT_LineList)
        return false;
    bool bHit = false;
    FLOAT Best = 0.f;
    for (const CI_ZKMapSector& S : Sectors)
    {
        // A cheap test on the sector's box first, so that only sectors the segment may cross have
        // their cells examined.
        if (!S.Box.IsValid || !SegmentRectOverlaps(Start, End, S.Box))
            continue;
        LineCheckGridSector(S, Vertices, Columns, false, Eye, Hit, End, Start, bHit, Best);
    }
    return bHit;
}

// Finds the sector under the middle of the viewport, or -1 if there is none.
int CI_ZKDynamicObstacle::HitSector(UViewport* Viewport) const
{
    guard(CI_ZKDynamicObstacle::HitSector);
    if (Sectors.empty() || !Viewport)
        return -1;
    FVector Start, End;
    if (!MakeMapEditRay(Viewport, static_cast<FLOAT>(Viewport->SizeX / 2),
                        static_cast<FLOAT>(Viewport->SizeY / 2), Start, End))
        return -1;
    FVector P = Start;
    // In the two views from above, the ray's start already has the X and Y looked for. The other
    // views need a hit on the surface to get a point.
    if (Viewport->RendMap != MAPREN_OrthXY && Viewport->RendMap != MAPREN_TopView)
    {
        FCheckResult Hit;
        if (!LineCheckFrom(Start, Hit, End, Start))
            return -1;
        P = Hit.Location;
    }
    return GridSectorEnclosing(Sectors, Vertices, P);
    unguard;
}

void CI_ZKDynamicObstacle::Render(FSceneNode* Node, FVisibilityInterface* Visibility)
{
    guard(CI_ZKDynamicObstacle::Render);
    UViewport* Viewport = Node ? Node->Viewport : nullptr;
    FRenderInterface* RI = Viewport ? Viewport->RI : nullptr;
    if (!RI || Vertices.empty())
        return;
    RI->SetTransform(LocalToWorld);
    RI->SetMaterial(MapWireMaterial(LineColor));
    RI->SetVertexStream(Vertices.data(), sizeof(FI_HIVertex), static_cast<INT>(Vertices.size()));
    for (const CI_ZKMapSector& S : Sectors)
    {
        // Without a visibility interface nothing is culled and each sector that has lines is
        // drawn.
        if (S.Indices.empty() || (Visibility && !Visibility->Visible(S.Box)))
            continue;
        RI->SetIndexBuffer(S.Indices.data(), S.FirstVertex);
        RI->DrawPrimitive(PrimitiveType, 0, S.PrimitiveCount, S.MinIndex, S.MaxIndex);
    }

    // The label: a post up from the middle vertex, the texts above it.
    const FVector Middle = Vertices[(Rows / 2) * Columns + Columns / 2].Position;
    {
        FLineBatcher Lines(RI);
        // Middle is a position on the grid without the lift, so the post starts 5 up, level with
        // the raised wire frame, and ends just below the label's point at 55.
        Lines.DrawLine(Middle + FVector(0, 0, 5), Middle + FVector(0, 0, 45), LabelColor);
    }
    UCanvas* Canvas = Viewport->Canvas;
    const FPlane Top = Node->Project(Middle + FVector(0, 0, 55));
    // A label point behind the camera gets no text. Leaving here is fine for the canvas, as none
    // of its state has been changed yet.
    if (!Canvas || Top.W <= 0.f)
        return;
    // The canvas is shared with whatever else draws in this viewport, so colour, font, clip and
    // cursor are saved here and put back at the end. An early exit added between the two would
    // have to restore them too.
    const FColor OldColor = Canvas->DrawColor;
    UFont* OldFont = Canvas->Font;
    const FLOAT OldClipX = Canvas->ClipX, OldClipY = Canvas->ClipY, OldX = Canvas->CurX, OldY = Canvas->CurY;
    Canvas->Font = Canvas->SmallFont ? Canvas->SmallFont : OldFont;
    Canvas->DrawColor = LabelColor;
    Canvas->DrawTextJustified(*FString::Printf(TEXT("ID = %d"), ID), 1, Top.X - 100, Top.Y, Top.X + 100,
                              Top.Y + 50);
    // A group of 0 means none. The group's text gets the 50 pixels above the ID's box, so the two
    // do not overlap.
    if (GroupID)
    {
        Canvas->DrawColor = GroupLabel;
        Canvas->DrawTextJustified(*FString::Printf(TEXT("GroupID=%d"), GroupID), 1, Top.X - 200, Top.Y - 50,
                                  Top.X + 200, Top.Y);
    }
    Canvas->DrawColor = OldColor;
    Canvas->Font = OldFont;
    Canvas->ClipX = OldClipX, Canvas->ClipY = OldClipY;
    Canvas->CurX = OldX, Canvas->CurY = OldY;
    unguard;
}
