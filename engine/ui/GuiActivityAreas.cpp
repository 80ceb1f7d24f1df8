// The activity areas of the two scenes that have them: where the own pawn
// stands decides which area page shows, and the activity manager keeps the
// area number for its pages.
#include "ui/FZkGUIDataMgr.h"

#include "Engine.h"
#include "GameEngine.h"
#include "Pawn.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "society/activity/FTzActivity.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <cmath>

namespace
{
// Bounds are inclusive.
struct FAreaRect
{
    FLOAT X1, Y1, X2, Y2;
    bool Holds(FLOAT X, FLOAT Y) const { return X >= X1 && X <= X2 && Y >= Y1 && Y <= Y2; }
};

// Scene 1014 compares world positions.
const FAreaRect MassacreAreas[] = {
    {0, 0, 4263, 5835},           {12420, 0, 16359, 5733},    {146, 10672, 4189, 16209},
    {12746, 11099, 16047, 16243}, {5980, 6084, 10648, 10718},
};
// Scene 1006 compares positions from the map's start.
const FAreaRect DragonGateAreas[] = {
    {4552, 5672, 5528, 7928},   {8088, 5288, 9016, 8168},   {10968, 3112, 13512, 4360},
    {11032, 5496, 13496, 7000}, {5928, 11336, 7976, 13128}, {12296, 11336, 13240, 14344},
};

// Gives the 1-based number of the first rectangle that holds the point, or 0 when none does, so
// the order of a table is also the numbering of its areas. With MassacreAreas the point (6000,
// 7000) lies in the fifth rectangle alone and gives 5.
template <size_t N> BYTE AreaAt(const FAreaRect (&Areas)[N], FLOAT X, FLOAT Y)
{
    for (size_t i = 0; i < N; i++)
        if (Areas[i].Holds(X, Y))
            return static_cast<BYTE>(i + 1);
    return 0;
}

// Acts only when the area changes, so a pawn that stays in one area causes no page call per tick.
// From 0 to 3 the page opens, from 3 to 5 it refreshes, and from 5 to 0 it closes.
void ShowAreaPage(const TCHAR* Page, BYTE Old, BYTE New)
{
    if (Old == New || !ZkUi::Present())
        return;
    if (Old == 0)
        ZkUi::OpenMenu(Page, FString(), FString());
    else if (New != 0)
        ZkUi::UpdatePage(Page, 0);
    else
        ZkUi::CloseMenu(Page);
}
} // namespace

void FZkGUIDataMgr::TickActivityAreas()
{
    if (!ZkGame::Root())
        return;
    const WORD Scene = ZkGame::SceneNo();
    APawn* Pawn = ZkGame::MyPawn();
    FTzActivity* Activity = ZkGame::Activity();
    if ((Scene != 1014 && Scene != 1006) || !Pawn || !Activity)
        return;
    // Read before the new number overwrites it, since ShowAreaPage needs both to see a change.
    const BYTE Old = Activity->CurrentArea;
    if (Scene == 1014)
    {
        Activity->CurrentArea = AreaAt(MassacreAreas, Pawn->Location.X, Pawn->Location.Y);
        ShowAreaPage(TEXT("ZKGUI.JQ_ChinatownMassacreInfo"), Old, Activity->CurrentArea);
        return;
    }
    CI_ZKGameMapDataManager* Map = ZkGame::Map();
    if (!Map)
        return;
    FVector Start, End;
    Map->GetStartEnd(Start, End);
    // Adding 0.5 before the floor rounds to the nearest whole unit. An offset of 4551.6 becomes
    // 4552 and meets the first rectangle's left edge, while 4551.4 becomes 4551 and stays outside.
    const FLOAT X = std::floor(Pawn->Location.X - Start.X + 0.5f);
    const FLOAT Y = std::floor(Pawn->Location.Y - Start.Y + 0.5f);
    Activity->CurrentArea = AreaAt(DragonGateAreas, X, Y);
    ShowAreaPage(TEXT("ZKGUI.JQ_DragonGate_Info"), Old, Activity->CurrentArea);
}
