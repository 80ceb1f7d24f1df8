// Hand editing of the map data in the editor viewports: blocking and freeing
// the cell under the mouse, cell properties, the mouse position and the
// dragged rectangles of the tool modes 101 to 106.
#include "world/editor/CI_ZKMapDataManager.h"

#include <algorithm>
#include <cmath>

#include "Client.h"
#include "Controller.h"
#include "Input.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapFloor.h"
#include "world/editor/MapEditingRay.h"

namespace
{
// The tools that drag a rectangle.
enum EMapSelectMode
{
    // Modes 101, 103 and 106 pick on HeightMap, 104 on PropertyMap, 102 on the flat ground and 105
    // on terrain or floors; PickForMode makes that choice, and ModeLift has to agree with it.
    MAPSEL_Obstacles = 101,       // blocks or frees cells
    MAPSEL_NewMap = 102,          // lays out a new map rectangle
    MAPSEL_ObstaclesEdited = 103, // as 101, marking the map modified
    MAPSEL_Properties = 104,      // sets cell properties
    MAPSEL_Floors = 105,          // inspects floors
    MAPSEL_DynamicObstacle = 106, // places a dynamic obstacle
};

// The ground square reaches this far either side of the world origin, so picks with X or Y beyond
// 262144 are refused.
constexpr FLOAT GroundHalfSize = 262144.f;
constexpr FLOAT CellLift = 5.f;

// How far the mode's picks are raised.
FLOAT ModeLift(int Mode)
{
    // StartSelect and Selecting add this to the picked Z. Cell rectangles are worked out from X
    // and Y alone, so the lift never changes which cells are edited.
    switch (Mode)
    {
    case MAPSEL_Obstacles:
    case MAPSEL_ObstaclesEdited:
    case MAPSEL_DynamicObstacle:
        return 5.f;
    case MAPSEL_Properties:
        return 10.f;
    default:
        return 0.f;
    }
}

// The editing picks aim 2 pixels up and left of the mouse, within the view.
void ShiftProbe(UViewport* Viewport, int& X, int& Y)
{
    // A mouse at X = 1 would give -1 and is held at 0, so the probe never leaves the view on the
    // low side.
    X = std::clamp(X - 2, 0, Viewport->SizeX);
    Y = std::clamp(Y - 2, 0, Viewport->SizeY);
}

// A missing grid counts as a miss, so callers need not test HeightMap first. LineCheck takes End
// before Start, the reverse of MakeMapEditRay.
bool PickGrid(const CI_ZKMapData* Grid, UViewport* Viewport, FLOAT X, FLOAT Y, FCheckResult& Hit)
{
    FVector Start, End;
    return Grid && MakeMapEditRay(Viewport, X, Y, Start, End) && Grid->LineCheck(Viewport, Hit, End, Start);
}

// The segment's meeting with the ground plane Z = 0, within its square.
bool PickGround(UViewport* Viewport, FLOAT X, FLOAT Y, FVector& Hit)
{
    FVector Start, End;
    // The segment crosses the plane only if exactly one end is above 0. That also keeps the
    // divisor below from being zero.
    if (!MakeMapEditRay(Viewport, X, Y, Start, End) || (Start.Z > 0.f) == (End.Z > 0.f) || Start.Z == End.Z)
        return false;
    // With Start.Z = 300 and End.Z = -100, T is 300 / 400 = 0.75, three quarters of the way along.
    const FLOAT T = Start.Z / (Start.Z - End.Z);
    Hit = Start + (End - Start) * T;
    // Interpolation can leave a tiny rounding error in Z, so the point is put exactly on the
    // plane.
    Hit.Z = 0.f;
    return std::fabs(Hit.X) <= GroundHalfSize && std::fabs(Hit.Y) <= GroundHalfSize;
}

// The cells of a rectangle of two points on a grid of Size-unit cells from
// Origin, ordered and clamped to Columns x Rows cells.
struct FCellRect
{
    // Both corners are inclusive, so loops run to X1 and Y1 with <=.
    int X0, Y0, X1, Y1;
    FCellRect(const FVector& A, const FVector& B, const FVector& Origin, FLOAT Size, int Columns, int Rows)
    {
        // With origin 0 and 16-unit cells, 40 gives cell 2 and 100 gives cell 6. Points outside
        // the grid land on its border cells. The inner max keeps the upper bound from falling
        // below 0, which std::clamp does not allow.
        auto Cell = [&](FLOAT V, FLOAT O, int Count)
        { return std::clamp(static_cast<int>(std::floor((V - O) / Size)), 0, std::max(Count - 1, 0)); };
        X0 = Cell(A.X, Origin.X, Columns), X1 = Cell(B.X, Origin.X, Columns);
        Y0 = Cell(A.Y, Origin.Y, Rows), Y1 = Cell(B.Y, Origin.Y, Rows);
        if (X0 > X1)
            std::swap(X0, X1);
        if (Y0 > Y1)
            std::swap(Y0, Y1);
    }
};
} // namespace

// Type 1 blocks the cell and 2 frees it. The map is marked modified only after a hit, so a false
// return means nothing was changed.
bool CI_ZKMapDataManager::EditingObstacle(UViewport* Viewport, DWORD Type, int MouseX, int MouseY)
{
    guard(CI_ZKMapDataManager::EditingObstacle);
    if (!Viewport || (Type != 1 && Type != 2))
        return false;
    ShiftProbe(Viewport, MouseX, MouseY);
    FCheckResult Hit;
    if (!PickGrid(HeightMap, Viewport, static_cast<FLOAT>(MouseX), static_cast<FLOAT>(MouseY), Hit))
        return false;
    SetObstacle(Hit.Location, Type == 1 ? 1 : 0, true);
    bModified = true;
    return true;
    unguard;
}

// Type only has to be 1 or 2 here; either way Value is what gets written. A hit whose property
// can't be set leaves bModified alone.
bool CI_ZKMapDataManager::EditingProperty(UViewport* Viewport, DWORD Type, int MouseX, int MouseY,
                                          DWORD Value)
{
    guard(CI_ZKMapDataManager::EditingProperty);
    if (!Viewport || !PropertyMap || (Type != 1 && Type != 2))
        return false;
    ShiftProbe(Viewport, MouseX, MouseY);
    FCheckResult Hit;
    if (!PickGrid(PropertyMap, Viewport, static_cast<FLOAT>(MouseX), static_cast<FLOAT>(MouseY), Hit) ||
        !SetPositionProperty(Hit.Location, Value))
        return false;
    bModified = true;
    return true;
    unguard;
}

// Without a viewport or a hit the answer is 1, the value of a blocked cell, so a caller can't take
// a miss for free ground.
BYTE CI_ZKMapDataManager::GetObstacle(UViewport* Viewport, int MouseX, int MouseY, FCheckResult& Hit)
{
    guard(CI_ZKMapDataManager::GetObstacle);
    if (!Viewport)
        return 1;
    ShiftProbe(Viewport, MouseX, MouseY);
    if (!PickGrid(HeightMap, Viewport, static_cast<FLOAT>(MouseX), static_cast<FLOAT>(MouseY), Hit))
        return 1;
    return GetObstacle(Hit.Location);
    unguard;
}

// Gives the nearer of terrain and floor, with FloorIndex as an index into Floors, or -1 for
// terrain. FloorIndex is not written when no ray can be made, so read it only after a true return.
bool CI_ZKMapDataManager::PickTerrainOrFloor(UViewport* Viewport, FLOAT X, FLOAT Y, FVector& Hit,
                                             int& FloorIndex)
{
    FVector Start, End;
    if (!MakeMapEditRay(Viewport, X, Y, Start, End))
        return false;
    const FVector Eye = Viewport->Actor->Location;
    FCheckResult Ground, OnFloor;
    const bool bGround = HeightMap && HeightMap->LineCheck(Viewport, Ground, End, Start);
    FloorIndex = -1;
    int Index = -1;
    const bool bFloor = FloorsLineCheck(Viewport, OnFloor, Index, End, Start);
    // Nearness is measured in X and Y only, ignoring height. At equal distance the terrain wins.
    if (bFloor && (!bGround || (OnFloor.Location - Eye).Size2D() < (Ground.Location - Eye).Size2D()))
    {
        Hit = OnFloor.Location;
        FloorIndex = Index;
        return true;
    }
    if (bGround)
        Hit = Ground.Location;
    return bGround;
}

void CI_ZKMapDataManager::CalculateMousePositionOnZKMap(UViewport* Viewport, DWORD, int MouseX, int MouseY,
                                                        int)
{
    guard(CI_ZKMapDataManager::CalculateMousePositionOnZKMap);
    FVector Hit;
    int FloorIndex;
    if (!PickTerrainOrFloor(Viewport, static_cast<FLOAT>(MouseX), static_cast<FLOAT>(MouseY), Hit,
                            FloorIndex))
        return;
    // During a drag the outline of the end cell follows the mouse, and CursorCell stays as it was.
    FVector* Outline = bSelecting ? SelectEndCell : CursorCell;
    FVector Corners[4];
    bool bCell;
    if (FloorIndex >= 0)
    {
        CI_ZKMapFloor* Floor = Floors[FloorIndex];
        SelectedFloorID = Floor->GetID();
        bCell = Floor->GetVertexSquare(Hit, Corners[0], Corners[1], Corners[2], Corners[3]);
    }
    else
    {
        SelectedFloorID = -1;
        // HeightMap can't be null here: a successful pick without a floor index means its
        // LineCheck hit.
        bCell = HeightMap->GetVertexSquare(Hit, Corners[0], Corners[1], Corners[2], Corners[3]);
    }
    MousePosition = Hit;
    // If no square was found, the outline keeps its previous corners, although MousePosition has
    // already moved.
    if (bCell)
        for (int i = 0; i < 4; i++)
            Outline[i] = Corners[i] + FVector(0, 0, CellLift);
    unguard;
}

// Hit comes back without the mode's lift. Mode 105 also changes SelectedFloorID, so each
// successful pick in that mode selects a floor or, on terrain, clears the selection.
bool CI_ZKMapDataManager::PickForMode(UViewport* Viewport, FLOAT X, FLOAT Y, int Mode, FVector& Hit)
{
    FCheckResult Result;
    switch (Mode)
    {
    case MAPSEL_Obstacles:
    case MAPSEL_ObstaclesEdited:
    case MAPSEL_DynamicObstacle:
        if (!PickGrid(HeightMap, Viewport, X, Y, Result))
            return false;
        Hit = Result.Location;
        return true;
    case MAPSEL_NewMap:
        return PickGround(Viewport, X, Y, Hit);
    case MAPSEL_Properties:
        if (!PickGrid(PropertyMap, Viewport, X, Y, Result))
            return false;
        Hit = Result.Location;
        return true;
    case MAPSEL_Floors:
    {
        int FloorIndex;
        if (!PickTerrainOrFloor(Viewport, X, Y, Hit, FloorIndex))
            return false;
        SelectedFloorID = FloorIndex >= 0 ? Floors[FloorIndex]->GetID() : -1;
        return true;
    }
    default:
        return false;
    }
}

void CI_ZKMapDataManager::StartSelect(UViewport* Viewport, float MouseX, float MouseY, int Mode)
{
    guard(CI_ZKMapDataManager::StartSelect);
    // Cleared before the pick, so that a failed start doesn't leave an earlier drag running.
    bSelecting = false;
    FVector Hit;
    if (!Viewport || !PickForMode(Viewport, MouseX, MouseY, Mode, Hit))
        return;
    SelectStart = Hit + FVector(0, 0, ModeLift(Mode));
    bSelecting = true;
    unguard;
}

bool CI_ZKMapDataManager::Selecting(UViewport* Viewport, float MouseX, float MouseY, int Mode)
{
    guard(CI_ZKMapDataManager::Selecting);
    FVector Hit;
    if (!bSelecting || !Viewport || !PickForMode(Viewport, MouseX, MouseY, Mode, Hit))
        return false;
    const FVector NewEnd = Hit + FVector(0, 0, ModeLift(Mode));
    // Tells the caller whether the end point changed since the last call; a failed pick returns
    // false and keeps the old SelectEnd.
    const bool bMoved = !(NewEnd == SelectEnd);
    SelectEnd = NewEnd;
    return bMoved;
    unguard;
}

bool CI_ZKMapDataManager::EndsDrag(UViewport* Viewport)
{
    // The drag is the left button's; the right one held as well cancels it.
    const UInput* Input = Viewport ? Viewport->Input : nullptr;
    // The left button must still read as down when EndSelect calls this.
    return Input && Input->KeyDown(IK_LeftMouse) && !Input->KeyDown(IK_RightMouse);
}

void CI_ZKMapDataManager::EndSelect(UViewport* Viewport, DWORD Type, float MouseX, float MouseY, int Mode,
                                    DWORD Value)
{
    guard(CI_ZKMapDataManager::EndSelect);
    if (!bSelecting)
        return;
    // The drag is over from here on, even if it is cancelled or its last pick misses.
    bSelecting = false;
    if (!EndsDrag(Viewport))
        return;
    FVector Hit;
    switch (Mode)
    {
    case MAPSEL_Obstacles:
    case MAPSEL_ObstaclesEdited:
        // If the release misses the grid, the end point last stored by Selecting is used.
        if (PickForMode(Viewport, MouseX, MouseY, Mode, Hit))
            SelectEnd = Hit;
        if (Type == 1 || Type == 2)
            SetRectangleObstacles(SelectStart, SelectEnd, Type == 1 ? 1 : 0);
        if (Mode == MAPSEL_ObstaclesEdited)
            bModified = true;
        break;
    case MAPSEL_NewMap:
        if (PickGround(Viewport, MouseX, MouseY, Hit))
        {
            // CI_ZKMapData::Render takes radius 0 as no limit, so the whole new map can be drawn.
            Viewport->MapDrawRadius = 0;
            BuildMeshes(SelectStart, SelectEnd, false);
        }
        break;
    case MAPSEL_Properties:
        // SetRectangleProperties uses PropertyMap without a test and relies on this one.
        if (!PropertyMap)
            break;
        if (PickForMode(Viewport, MouseX, MouseY, Mode, Hit))
            SelectEnd = Hit;
        bModified = true;
        if (Type == 1 || Type == 2)
            SetRectangleProperties(SelectStart, SelectEnd, Value);
        break;
    case MAPSEL_DynamicObstacle:
        // The tests run left to right: after Cancel or a missed pick no obstacle is added, and the
        // map is marked modified only if one was.
        if (appMsgf(AMT_OKCancel, TEXT("新增動態障礙點?")) &&
            PickForMode(Viewport, MouseX, MouseY, Mode, Hit) && AddDynamicObstacle(SelectStart, SelectEnd))
            bModified = true;
        break;
    default:
        break;
    }
    unguard;
}

void CI_ZKMapDataManager::SetRectangleObstacles(const FVector& A, const FVector& B, BYTE Value)
{
    if (!HeightMap)
        return;
    int Columns, Rows;
    HeightMap->GetQuad(Columns, Rows);
    // GetQuad counts vertices, and a row of N vertices has N - 1 cells.
    const FCellRect R(A, B, StartPos, 16.f, Columns - 1, Rows - 1);
    for (int y = R.Y0; y <= R.Y1; y++)
        for (int x = R.X0; x <= R.X1; x++)
            SetObstacle(x, y, Value, true);
}

void CI_ZKMapDataManager::SetRectangleProperties(const FVector& A, const FVector& B, DWORD Value)
{
    int Columns, Rows;
    PropertyMap->GetQuad(Columns, Rows);
    // Property cells are 256 units wide, 16 times an obstacle cell, so X = 300 from StartPos falls
    // in column 1.
    const FCellRect R(A, B, StartPos, 256.f, Columns - 1, Rows - 1);
    for (int y = R.Y0; y <= R.Y1; y++)
        for (int x = R.X0; x <= R.X1; x++)
        {
            // Rows are stored one after another: with 5 vertex columns there are 4 cells a row,
            // and cell (1, 2) is entry 1 + 2 * 4 = 9. The size test below skips cells the table
            // has no entry for.
            const int Index = x + y * (Columns - 1);
            if (Index < static_cast<int>(PropertyTable.size()))
                PropertyTable[Index] = Value;
        }
}
