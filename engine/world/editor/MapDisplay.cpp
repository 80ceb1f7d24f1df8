// What the map data manager draws over an editor viewport: the grids, the
// floors, the blocked and suspicious cells, the property letters, the
// dynamic obstacles, the dragged rectangle, the cell under the mouse, and
// the text block of the current manager.
#include "world/editor/CI_ZKMapDataManager.h"

#include <cmath>

#include "Canvas.h"
#include "Client.h"
#include "Controller.h"
#include "InfoActors.h"
#include "LineBatcher.h"
#include "Material.h"
#include "SceneNode.h"
#include "TerrainTools.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapFloor.h"

namespace
{
// The viewport's map show flags.
enum EMapShowFlags : DWORD
{
    // Each value is a single bit, so a viewport can show several of these layers at once. The
    // obstacle display tests the same bit 2 through a constant of its own, so a change here has to
    // be made there as well.
    MAPSHOW_HeightGrid = 1,
    MAPSHOW_Obstacles = 2,
    MAPSHOW_Properties = 4,
    MAPSHOW_Floors = 8,
};

const FColor Green(0, 255, 0), Yellow(255, 255, 0), Cyan(0, 255, 255);
// World units. Both the post's line and the circle drawn at its top use this height, which keeps
// the two joined.
constexpr FLOAT SuspiciousPost = 32.f;
constexpr FLOAT RectangleLift = 5.f;
constexpr FLOAT PropertyCell = 256.f;

// A letter as segments in fractions of a cell, X then Y, from the cell's
// corner with the smaller X and Y.
struct FLetterSegment
{
    FLOAT X0, Y0, X1, Y1;
};
// The six strokes run end to end from (0.3, 0.8) up the stem and round the bowl back to (0.3,
// 0.6). The top of the letter lies towards the smaller Y.
const FLetterSegment LetterP[] = {{0.3f, 0.8f, 0.3f, 0.2f}, {0.3f, 0.2f, 0.7f, 0.2f},
                                  {0.7f, 0.2f, 0.8f, 0.3f}, {0.8f, 0.3f, 0.8f, 0.5f},
                                  {0.8f, 0.5f, 0.7f, 0.6f}, {0.7f, 0.6f, 0.3f, 0.6f}};
// Five strokes against the P's six, so a loop over a letter needs that letter's own end.
const FLetterSegment LetterS[] = {{0.8f, 0.2f, 0.2f, 0.2f},
                                  {0.2f, 0.2f, 0.2f, 0.4f},
                                  {0.2f, 0.4f, 0.8f, 0.6f},
                                  {0.8f, 0.6f, 0.8f, 0.8f},
                                  {0.8f, 0.8f, 0.2f, 0.8f}};

// A null viewport shows nothing, which lets the callers test the flag and the pointer in one go.
bool Shows(const UViewport* Viewport, DWORD Flag)
{
    return Viewport && (Viewport->MapShowFlags & Flag);
}

// Corners must point to four points in order round the outline. The modulo closes it: the last
// line runs from corner 3 to corner 0. Points given crosswise would draw a bow tie.
void DrawQuad(FLineBatcher& Lines, const FVector* Corners, FColor Color)
{
    for (int i = 0; i < 4; i++)
        Lines.DrawLine(Corners[i], Corners[(i + 1) % 4], Color);
}
} // namespace

// Draws the layers in a fixed order, with the grids first and the markers and outlines after them.
// Most of the layer methods test their own show flag, so a hidden layer costs only the call. The
// methods that project points to the screen take the scene node, the others just its viewport.
void CI_ZKMapDataManager::Render(FSceneNode* Node, FVisibilityInterface* Visibility)
{
    guard(CI_ZKMapDataManager::Render);
    UViewport* Viewport = Node ? Node->Viewport : nullptr;
    if (!Viewport || !Viewport->RI)
        return;
    if (HeightMap && Shows(Viewport, MAPSHOW_HeightGrid))
        HeightMap->Render(Viewport, Visibility);
    if (PropertyMap && Shows(Viewport, MAPSHOW_Properties))
        PropertyMap->Render(Viewport, Visibility);
    RenderFloors(Viewport, Visibility);
    RenderObstacle(Viewport, Visibility);
    RenderInValidUnObstacles(Node);
    RenderProperty(Viewport, Visibility);
    RenderDynamicObstacle(Node, Visibility);
    RenderSelecting(Viewport);
    if (bShowCursorOutline)
    {
        FLineBatcher Lines(Viewport->RI);
        DrawQuad(Lines, CursorCell, Yellow);
        // The second outline has a meaning only during a drag, when it marks the cell at the
        // dragged end.
        if (bSelecting)
            DrawQuad(Lines, SelectEndCell, Yellow);
    }
    unguard;
}

// Needs no test of the render interface here, because Render has already returned when there is
// none.
void CI_ZKMapDataManager::RenderFloors(UViewport* Viewport, FVisibilityInterface* Visibility)
{
    guard(CI_ZKMapDataManager::RenderFloors);
    if (!Shows(Viewport, MAPSHOW_Floors))
        return;
    for (CI_ZKMapFloor* Floor : Floors)
        Floor->Render(Viewport, Visibility);
    unguard;
}

void CI_ZKMapDataManager::RenderInValidUnObstacles(FSceneNode* Node)
{
    guard(CI_ZKMapDataManager::RenderInValidUnObstacles);
    UViewport* Viewport = Node ? Node->Viewport : nullptr;
    if (!Shows(Viewport, MAPSHOW_Obstacles) || SuspiciousCells.empty() || !Viewport->RI)
        return;
    {
        // The enclosing block ends the batcher's life before any canvas tile is drawn.
        FLineBatcher Lines(Viewport->RI);
        for (const FVector& P : SuspiciousCells)
            Lines.DrawLine(P + FVector(0, 0, SuspiciousPost), P, Green);
    }
    // The terrain tools' circle over each post.
    UCanvas* Canvas = Viewport->Canvas;
    // Loaded without a warning: if the texture is absent the posts are still drawn, only without
    // their circles.
    UTexture* Circle = LoadObject<UTexture>(nullptr, TEXT("Engine.S_WhiteCircle"), nullptr, LOAD_NoWarn);
    if (!Canvas || !Circle)
        return;
    const FLOAT XL = static_cast<FLOAT>(Circle->USize), YL = static_cast<FLOAT>(Circle->VSize);
    for (const FVector& P : SuspiciousCells)
    {
        const FPlane Screen = Node->Project(P + FVector(0, 0, SuspiciousPost));
        // A W of 0 or less means that the point is not in front of the camera, and its X and Y
        // would put a circle at a false place on the screen.
        if (Screen.W <= 0.f)
            continue;
        // Half the texture's size is taken off so that the circle is centred on the projected
        // point: with a texture 32 wide and Screen.X at 400, the tile runs from 384 to 416. The
        // size is in pixels, so the circle does not shrink with distance.
        Canvas->DrawTile(Circle, Screen.X - XL / 2, Screen.Y - YL / 2, XL, YL, 0, 0, XL, YL, 1.f,
                         ColorPlane(Green), FPlane(0, 0, 0, 0));
    }
    unguard;
}

void CI_ZKMapDataManager::RenderProperty(UViewport* Viewport, FVisibilityInterface* Visibility)
{
    guard(CI_ZKMapDataManager::RenderProperty);
    if (!PropertyMap || !Shows(Viewport, MAPSHOW_Properties) || !Viewport->RI)
        return;
    int W, Rows;
    PropertyMap->GetQuad(W, Rows);
    // The grid counts vertices, the property table counts cells, and a row has one cell fewer than
    // vertices. With W = 5, cell (2, 1) is entry 2 + 1 * 4 = 6, while the vertex at its corner is
    // 2 + 1 * 5 = 7.
    const int CellColumns = W - 1;
    FLineBatcher Lines(Viewport->RI);
    for (const CI_ZKMapSector& S : PropertyMap->GetSectors())
    {
        if (Visibility && !Visibility->Visible(S.Box))
            continue;
        const int FirstX = S.FirstVertex % W, FirstY = S.FirstVertex / W;
        // Columns and Rows of a sector are vertex counts too, hence the cell loops stop one short.
        for (int j = 0; j < S.Rows - 1; j++)
            for (int i = 0; i < S.Columns - 1; i++)
            {
                const size_t Cell =
                    static_cast<size_t>(FirstX + i) + static_cast<size_t>(FirstY + j) * CellColumns;
                // A cell past the end of the table counts as 0 and gets no letter, so a table
                // shorter than the grid does no harm.
                const DWORD Value = Cell < PropertyTable.size() ? PropertyTable[Cell] : 0;
                // Bit 1 is tested first and hides bit 2: a value of 3 shows a P.
                const FLetterSegment* Begin = (Value & 1) ? LetterP : (Value & 2) ? LetterS : nullptr;
                if (!Begin)
                    continue;
                const FLetterSegment* End = Begin == LetterP ? std::end(LetterP) : std::end(LetterS);
                const FVector& Corner = PropertyMap->GetVertex(FirstX + i, FirstY + j).Position;
                auto At = [&](FLOAT FX, FLOAT FY)
                {
                    // A fraction becomes a world position inside the cell: with the corner at X =
                    // 512, 0.3 gives 512 + 76.8 = 588.8. The height is looked up at each end of a
                    // stroke, so the letter leans with the ground.
                    FVector P(Corner.X + FX * PropertyCell, Corner.Y + FY * PropertyCell, 0);
                    P.Z = PropertyMap->GetHeight(P);
                    return P;
                };
                for (const FLetterSegment* L = Begin; L != End; L++)
                    Lines.DrawLine(At(L->X0, L->Y0), At(L->X1, L->Y1), Cyan);
            }
    }
    unguard;
}

void CI_ZKMapDataManager::RenderSelecting(UViewport* Viewport)
{
    guard(CI_ZKMapDataManager::RenderSelecting);
    if (!bSelecting || !Viewport || !Viewport->RI)
        return;
    const FVector Lift(0, 0, RectangleLift);
    const FVector S = SelectStart + Lift, E = SelectEnd + Lift;
    // The two remaining corners borrow their heights: SE takes that of the start, ES that of the
    // end.
    const FVector SE(E.X, S.Y, S.Z), ES(S.X, E.Y, E.Z);
    // Green while no floor is selected (-1), yellow once one is.
    const FColor Color = SelectedFloorID == -1 ? Green : Yellow;
    FLineBatcher Lines(Viewport->RI);
    // The order walks round the rectangle, as DrawQuad needs; the diagonals follow as separate
    // lines.
    const FVector Corners[4] = {S, SE, E, ES};
    DrawQuad(Lines, Corners, Color);
    Lines.DrawLine(S, E, Color);
    Lines.DrawLine(SE, ES, Color);
    unguard;
}

void CI_ZKMapDataManager::DrawSelectingInfo(UViewport* Viewport, int X, int Y)
{
    guard(CI_ZKMapDataManager::DrawSelectingInfo);
    UCanvas* Canvas = Viewport ? Viewport->Canvas : nullptr;
    // Several managers may be asked to draw, but only the one the terrain tools hold as current
    // writes its text, so the blocks do not overprint each other.
    if (!Canvas || GTerrainTools.GetCurrentZKMap() != this)
        return;
    Canvas->Font = Canvas->SmallFont ? Canvas->SmallFont : Canvas->Font;
    INT MW = 0, MH = 0;
    Canvas->StrLen(TEXT("M"), MW, MH);
    auto Line = [&](int K, const FString& Text)
    {
        const FLOAT Top = static_cast<FLOAT>(Y + 16 * (K - 1));
        Canvas->DrawTextJustified(*Text, 0, static_cast<FLOAT>(X), Top, static_cast<FLOAT>(X + 100 * MW),
                                  Top + 16);
    };
    // Rounds down where a plain cast would round towards zero: -0.5 gives -1, not 0.
    auto Floor = [](FLOAT V) { return static_cast<int>(std::floor(V)); };
    Line(1, FString::Printf(TEXT("場景 : %d"), FirstSceneNo()));
    Line(2, FString::Printf(TEXT("位置:( X=%d,Y=%d,Z=%d )"), Floor(MousePosition.X - StartPos.X),
                            Floor(MousePosition.Y - StartPos.Y), Floor(MousePosition.Z)));
    // Sorts the two dragged ends, so the direction of the drag does not matter, and makes the
    // result relative to the map's start. Ends at 300.5 and 120 with a start of 100 show a minimum
    // of 20 and a maximum of 200.
    auto Corner = [&](FLOAT A, FLOAT B, FLOAT Start, bool bMax)
    { return static_cast<int>(std::floor(bMax ? std::fmax(A, B) : std::fmin(A, B)) - Start); };
    Line(3, FString::Printf(TEXT("MinX=%d, MinY=%d"), Corner(SelectStart.X, SelectEnd.X, StartPos.X, false),
                            Corner(SelectStart.Y, SelectEnd.Y, StartPos.Y, false)));
    Line(4, FString::Printf(TEXT("MaxX=%d, MaxY=%d"), Corner(SelectStart.X, SelectEnd.X, StartPos.X, true),
                            Corner(SelectStart.Y, SelectEnd.Y, StartPos.Y, true)));
    if (SelectedFloorID != -1)
        Line(5, FString::Printf(TEXT("樓板ID = %d"), SelectedFloorID));
    // A full turn is 65536 units. The remainder of a negative yaw is negative in C++, so a turn is
    // added and the remainder taken again: -16384 shows as 49152.
    if (Viewport->Actor)
        Line(6,
             FString::Printf(TEXT("面向 = %d"), ((Viewport->Actor->Rotation.Yaw % 65536) + 65536) % 65536));
    // Leaves the canvas with the whole viewport as its clip area, whatever the text calls set.
    Canvas->SetClip(static_cast<FLOAT>(Viewport->SizeX), static_cast<FLOAT>(Viewport->SizeY));
    unguard;
}
