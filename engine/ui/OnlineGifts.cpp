// The small timed states of the model: the gifts for time on line (five, at
// 5, 15, 35, 65 and 125 minutes, each taken recorded as the role's marks 101
// to 105), the alliance's periodic experience claim, the paced equipment
// checks of the automatic play, and the resets of the login.
#include "ui/FZkGUIDataMgr.h"

#include "GameEngine.h"
#include "combat/FZkSimulator.h"
#include "data/ZKNet.h"
#include "events/FZkEventMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"

#include <cstdio>
#include <cstring>

namespace
{
// Minutes on line in ascending order, in step with GiftItems. GiftTakeNum, the number of gifts
// already taken, indexes both tables to find the next gift, so it has to be below ONLINE_GIFTS
// first.
const WORD GiftMinutes[FZkGUIDataMgr::ONLINE_GIFTS] = {5, 15, 35, 65, 125};
// The gift items in the order they are given.
const WORD GiftItems[FZkGUIDataMgr::ONLINE_GIFTS] = {39362, 39361, 39043, 39999, 55105};
constexpr WORD FirstGiftMark = 101;
// The equipment checks: one step each half second, steps 1 to 15.
constexpr FLOAT EquipCheckInterval = 0.5f;
constexpr BYTE LastEquipCheck = 15;

void RefreshMainMenu(INT Value)
{
    ZkUi::UpdatePage(TEXT("ZKGUI.ZK_MainMenu"), Value);
}
} // namespace

DWORD FZkGUIDataMgr::GetCountDownGiftItemID() const
{
    return GiftTakeNum < ONLINE_GIFTS ? GiftItems[GiftTakeNum] : 0;
}

// False from one minute before the next gift is due: with none taken it is true at 0 to 3 minutes
// and false from 4. It is also false once all the gifts are taken.
bool FZkGUIDataMgr::bIsCountDownByC()
{
    return GiftTakeNum < ONLINE_GIFTS && GiftOnlineTime < GiftMinutes[GiftTakeNum] - 1;
}

// Each call counts as one minute.
void FZkGUIDataMgr::AddInLineTime()
{
    GiftOnlineTime++;
    const WORD Minutes = GiftOnlineTime;
    UpDateGetCountDownGiftTime(Minutes);
}

// Counts the marks without noting which are set, so the gifts have to be taken in order: marks 101
// and 102 give 2 and make the third gift the next. Without a single mark, or without an event
// manager, the time on line goes back to 0 as well.
void FZkGUIDataMgr::RefreshTakeGiftNum()
{
    guard(FZkGUIDataMgr::RefreshTakeGiftNum);
    GiftTakeNum = 0;
    if (FZkEventMgr* Events = ZkGame::Events())
        for (WORD Mark = FirstGiftMark; Mark < FirstGiftMark + ONLINE_GIFTS; Mark++)
            if (Events->FindMyBoolMarkData(Mark))
                GiftTakeNum++;
    if (GiftTakeNum == 0)
        ResetCountDownGift();
    unguard;
}

void FZkGUIDataMgr::UpDateGetCountDownGiftTime(const WORD& OnlineMinutes)
{
    guard(FZkGUIDataMgr::UpDateGetCountDownGiftTime);
    if (GiftTakeNum >= ONLINE_GIFTS)
        return;
    GiftOnlineTime = OnlineMinutes;
    GiftReached = 0;
    // GiftReached counts the thresholds passed, taken or not. At 20 minutes with two gifts taken
    // it is 2, and the remaining time is 35 - 20 = 15.
    for (WORD Threshold : GiftMinutes)
        if (OnlineMinutes >= Threshold)
            GiftReached++;
    const WORD Next = GiftMinutes[GiftTakeNum];
    GiftRemainTime = OnlineMinutes >= Next ? 0 : Next - OnlineMinutes;
    RefreshMainMenu(610);
    RefreshMainMenu(611);
    unguard;
}

// GiftTakeNum has to include the new gift before this call: the message names the item at
// GiftTakeNum - 1, while the countdown moves on to the one at GiftTakeNum.
void FZkGUIDataMgr::UpDateGetCountDownGiftTakeNum()
{
    guard(FZkGUIDataMgr::UpDateGetCountDownGiftTakeNum);
    if (GiftTakeNum < 1 || GiftTakeNum > ONLINE_GIFTS)
        return;
    FZkItemMgr* Items = ZkGame::Items();
    const _ZK_ItemDataType* Gift = Items ? Items->GetItemData(GiftItems[GiftTakeNum - 1]) : nullptr;
    if (!Gift)
        return;
    // One byte longer than the record's field, so a name that fills the field still ends in a
    // zero.
    char Name[sizeof(Gift->Name) + 1] = {};
    std::memcpy(Name, Gift->Name, sizeof(Gift->Name));
    char Text[96];
    std::snprintf(Text, sizeof(Text), "成功領取%s！", Name);
    ZkUi::OpenMenu(TEXT("ZKGUI.ZK_MessageBox_SysMsg"), TEXT("1"), appBig5ToString(Text));
    if (GiftTakeNum < ONLINE_GIFTS)
    {
        const WORD Next = GiftMinutes[GiftTakeNum];
        GiftRemainTime = GiftOnlineTime >= Next ? 0 : Next - GiftOnlineTime;
        RefreshMainMenu(610);
        RefreshMainMenu(611);
    }
    else
        RefreshMainMenu(612);
    unguard;
}

void FZkGUIDataMgr::ResetCountDownGift()
{
    GiftRemainTime = 0;
    GiftOnlineTime = 0;
    GiftTakeNum = 0;
    GiftReached = 0;
}

void FZkGUIDataMgr::CheckExpAdd(FLOAT DeltaSeconds)
{
    AllyExpCountdown -= DeltaSeconds;
    if (AllyExpCountdown > 0.f)
        return;
    // Restarts from the full interval even when there is no connection; a claim that could not be
    // sent waits for the next round.
    AllyExpCountdown = AllyExpInterval;
    if (UZKNet* Net = ZkGame::Net())
        Net->Send_AllyExpAdd();
}

void FZkGUIDataMgr::BeginCheckAllEquipPre()
{
    // The field holds the step number, with 0 for no run. The cleared timer puts the first step
    // half a second away.
    bCheckAllEquipPre = 1;
    CheckAllEquipTimer = 0.f;
}

void FZkGUIDataMgr::CheckAllEquipPre(FLOAT DeltaSeconds)
{
    guard(FZkGUIDataMgr::CheckAllEquipPre);
    CheckAllEquipTimer += DeltaSeconds;
    if (CheckAllEquipTimer < EquipCheckInterval)
        return;
    // Set to zero rather than reduced by the interval, so a long frame runs one step and not
    // several. A whole run of 15 steps takes at least 7.5 s.
    CheckAllEquipTimer = 0.f;
    FZkSimulator* Sim = ZkGame::Simulator();
    if (!Sim || !Sim->IsOn())
    {
        bCheckAllEquipPre = 0;
        return;
    }
    Sim->CheckEquipPre(bCheckAllEquipPre);
    Sim->CheckPetEquipPre();
    bCheckAllEquipPre = bCheckAllEquipPre >= LastEquipCheck ? 0 : bCheckAllEquipPre + 1;
    unguard;
}

void FZkGUIDataMgr::ResetItemLock()
{
    ItemLockState = {};
}

void FZkGUIDataMgr::ClearExpSave()
{
    ExpSaveValue = 0;
    // The first flag is set by the reset, so filling these fields with zeros would not give the
    // same state.
    ExpSaveFlags[0] = 1;
    ExpSaveFlags[1] = 0;
    ExpSaveTimes[0] = 0;
    ExpSaveTimes[1] = 0;
}
