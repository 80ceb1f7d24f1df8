// The server's side of achievements: the counter values it sends, the
// reports of achievements found complete, and its answers to them.
#include "society/achievements/AchievementWorld.h"
#include "society/achievements/FVORN_AchievementMgr.h"

#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "Engine.h"
#include "game/manager/ZkGame.h"
#include "world/SceneAttrRecord.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{
// The counter whose change the page shows at once.
const BYTE PageRefreshType = 8;
} // namespace

// Type is 1-based: type 3 takes the third row, four bytes at offset 2 for kind 5. The last row
// ends at 30 + 2 = 32, exactly EXTRA_BYTES, so a new row needs a larger block.
const FVORN_AchievementMgr::FExtraField* FVORN_AchievementMgr::ExtraField(BYTE Type)
{
    static const FExtraField Fields[EXTRA_FIELDS] = {
        {0, 1, 3},   {1, 1, 4},   {2, 4, 5},   {6, 2, 6},   {8, 2, 7},   {10, 2, 8},
        {12, 2, 9},  {14, 2, 10}, {16, 2, 11}, {18, 2, 12}, {20, 2, 13}, {22, 2, 39},
        {24, 2, 40}, {26, 2, 41}, {28, 2, 44}, {30, 2, 45},
    };
    return Type >= 1 && Type <= EXTRA_FIELDS ? &Fields[Type - 1] : nullptr;
}

// Data must hold at least as many bytes as the row for Type names; no length is passed to check
// against.
void FVORN_AchievementMgr::UpdateExtraCondVal(const char* Data, BYTE Type)
{
    guard(FVORN_AchievementMgr::UpdateExtraCondVal);
    const FExtraField* Field = ExtraField(Type);
    if (!Field || !Data)
        return;
    std::memcpy(ExtraCondVal + Field->Offset, Data, Field->Bytes);
    // Starts at zero because most counters fill only one or two of the four bytes. The bytes 2C 01
    // then read as 300.
    DWORD Value = 0;
    std::memcpy(&Value, ExtraCondVal + Field->Offset, Field->Bytes);
    // Stores the value before the kind is evaluated below, and an unchanged value skips that
    // evaluation.
    const bool bChanged = CheckValueChanged(Field->Kind, Value);
    if (Type == PageRefreshType)
        AchieveWorld::RefreshPage(0);
    if (bChanged)
        CondiCaculator(Field->Kind, 0);
    unguard;
}

void FVORN_AchievementMgr::UpdateAchieveCompleteData(WORD AchieveID, BYTE Slot)
{
    guard(FVORN_AchievementMgr::UpdateAchieveCompleteData);
    AcheiveCompleteListType* Entry = GetAchieveCompleteData(AchieveID);
    if (!Entry)
        return;
    // Slot 0 disarms the conditions before marking the achievement done, then updates the recent
    // list, the category's counts and the earned reputation.
    if (Slot == 0)
    {
        UpdateAchieveCondList(0, AchieveID);
        Entry->bDone = 1;
        UpdateRecentCompleteAchieveSave(AchieveID);
        if (const AchievementDataType* R = Record(AchieveID))
        {
            UpdateAchieveAmountCompleteAmount(R->Category);
            if (ZkGame::Title(R->TitleID))
                CalcuAchieveReputation(false, TitleReputation(*R), 0);
        }
    }
    else if (Slot <= AchievementDataType::CONDITIONS)
    {
        // Slots arrive 1-based, so 3 clears SlotDone[2]. Numbers above 10 change nothing.
        Entry->SlotDone[Slot - 1] = 0;
        Entry->bDone = 0;
    }
    unguard;
}

// Every ten seconds while no report is out, up to five queued achievements
// go to the server, unless the scene forbids it.
void FVORN_AchievementMgr::TickReport(FLOAT DeltaSeconds)
{
    if (bCanReport)
        ReportTimer += DeltaSeconds;
    if (ReportTimer <= ReportSeconds)
        return;
    const SceneAttrRecord* Scene = ZkGame::SceneAttr();
    const INT Count = std::min<INT>(ReportList.Num(), REPORT_MAX);
    UZKNet* Net = ZkGame::Net();
    // A missing scene record does not hold reports back.
    if (!(Scene && Scene->NoAchievementPopup) && Count > 0)
    {
        WORD IDs[REPORT_MAX]{};
        for (INT i = 0; i < Count; i++)
            IDs[i] = ReportList(i);
        // Removed only after the IDs are copied out. With seven queued, five go now and two wait
        // for a later report.
        ReportList.Remove(0, Count);
        WaitReplyNum = static_cast<WORD>(Count);
        if (Net)
            Net->Send_ReportAchievements(Count, IDs);
        // Stops the timer above from advancing until the flag is set again.
        bCanReport = 0;
    }
    // Restarts even when nothing was sent, so a blocked or empty turn waits a full interval before
    // the next try.
    ReportTimer = 0.f;
}
