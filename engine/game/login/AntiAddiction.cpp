// The client side of the anti-addiction rules: the weariness bar of every
// account and the play-time clock of a child account, which the client keeps
// between the server's updates.
#include "game/manager/FZkGameMgr.h"

#include "Engine.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"

namespace
{
// The weariness at which the bar is full.
const QWORD FullWeariness = 10800;
const FLOAT BarWidth = 153.f;
// The clock counts a minute a minute and asks the server every ten.
const FLOAT MinuteSeconds = 60.f;
const FLOAT AskServerSeconds = 600.f;
} // namespace

void FZkGameMgr::SetAntiAddictionWearyValue(DWORD Value)
{
    guard(FZkGameMgr::SetAntiAddictionWearyValue);
    AntiAddictionWearyValue = Value;
    // In 64 bits: a large server value must not wrap round to a small bar.
    const QWORD Percent = static_cast<QWORD>(Value) * 100 / FullWeariness;
    const INT Clamped = Percent > 100 ? 100 : static_cast<INT>(Percent);
    AntiAddictionWearyPercent = static_cast<FLOAT>(Clamped);
    AntiAddictionWearyWidth = Clamped * 1.53f > BarWidth ? BarWidth : Clamped * 1.53f;
    AntiAddictionWearyMat = Clamped <= 50 ? 0 : Clamped < 100 ? 1 : 2;
    unguard;
}

void FZkGameMgr::SetChildAAOnTime(DWORD Hours, BYTE Minutes)
{
    ChildOnTime.Hours = static_cast<INT>(Hours);
    ChildOnTime.Minutes = Minutes;
}

void FZkGameMgr::SetChildAAOffTime(DWORD Hours, BYTE Minutes)
{
    ChildOffTime.Hours = static_cast<INT>(Hours);
    ChildOffTime.Minutes = Minutes;
}

void FZkGameMgr::ChildAAUpdateTimeCountDown(FLOAT DeltaSeconds)
{
    ChildAAUpdateTimeCDSecond += DeltaSeconds;
    if (ChildAAUpdateTimeCDSecond > MinuteSeconds)
    {
        ChildAAUpdateTimeCDSecond = 0.f;
        UpdateChildAAOnTime();
    }
}

void FZkGameMgr::ChildAAAskServerCountDown(FLOAT DeltaSeconds)
{
    ChildAAAskServerCDSecond += DeltaSeconds;
    if (ChildAAAskServerCDSecond > AskServerSeconds)
    {
        ChildAAAskServerCDSecond = 0.f;
        if (GGameEngine && GGameEngine->GetZKNet())
            GGameEngine->GetZKNet()->Send_AskChildAACountDown();
    }
}

void FZkGameMgr::UpdateChildAAOnTime()
{
    if (++ChildOnTime.Minutes < 60)
        return;
    ChildOnTime.Minutes = 0;
    ChildOnTime.Hours++;
    UpdateChildAntiAddictionState();
}

void FZkGameMgr::UpdateChildAntiAddictionState()
{
    const DWORD Hours = static_cast<DWORD>(ChildOnTime.Hours);
    ChildAntiAddictionState = Hours < 3 ? 0 : Hours < 5 ? 1 : 2;
}
