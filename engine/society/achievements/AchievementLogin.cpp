// The login sequence: every achievement's belief rebuilt from the table and
// the role's marks, the incomplete ones armed or set aside until their
// prerequisite mark is held.
#include "society/achievements/AchievementWorld.h"
#include "society/achievements/FVORN_AchievementMgr.h"

#include "game/manager/ZkGame.h"

#include <cstring>

// Must run before SetCompleteAchieveWhileLogin, which finds its entries through the list and index
// rebuilt here. The armed and set-aside lists are not emptied here; SetAchieveCondAndUnableList
// does that.
void FVORN_AchievementMgr::Reset()
{
    guard(FVORN_AchievementMgr::Reset);
    EstablishAchieveCompleteList();
    bCalcEnabled = 0;
    ReportList.Empty();
    std::memset(CondValue, 0, sizeof(CondValue));
    std::memset(ExtraCondVal, 0, sizeof(ExtraCondVal));
    EffectList.Empty();
    bCanReport = 1;
    WaitReplyNum = 0;
    std::memset(CategoryAmount, 0, sizeof(CategoryAmount));
    TotalAmount = 0;
    TotalComplete = 0;
    ReservedList.Empty();
    std::memset(Reserved25, 0, sizeof(Reserved25));
    ReservedLast = 1;
    unguard;
}

// An unused slot is met from the start.
void FVORN_AchievementMgr::EstablishAchieveCompleteList()
{
    CompleteList.Empty();
    // Every byte of NO_ENTRY is 0xFF: one byte fill sets the whole index.
    static_assert(NO_ENTRY == 0xFFFF);
    // Clears the old index first, so IDs missing from the table read as having no entry rather
    // than as a stale number.
    std::memset(CompleteIndex, 0xFF, sizeof(CompleteIndex));
    for (INT i = 0; AchieveTable && i < AchieveTable->GetRecordAmount(); i++)
    {
        const AchievementDataType* R = AchieveTable->GetRecordByIndex(static_cast<WORD>(i));
        if (!R)
            continue;
        AcheiveCompleteListType Entry{};
        Entry.ID = R->ID;
        for (INT j = 0; j < AchievementDataType::CONDITIONS; j++)
            Entry.SlotDone[j] = R->Conditions[j].Kind == AchieveKind::None;
        // AddItem returns the new entry's number, so the third record added is stored as 2. If an
        // ID repeats, the index names the later entry.
        CompleteIndex[R->ID] = static_cast<WORD>(CompleteList.AddItem(Entry));
    }
}

// The role's marks decide what is done: an achievement whose completion mark is held gets all ten
// slots set, used or not.
void FVORN_AchievementMgr::SetCompleteAchieveWhileLogin()
{
    guard(FVORN_AchievementMgr::SetCompleteAchieveWhileLogin);
    for (INT i = 0; AchieveTable && i < AchieveTable->GetRecordAmount(); i++)
    {
        const AchievementDataType* R = AchieveTable->GetRecordByIndex(static_cast<WORD>(i));
        AcheiveCompleteListType* Entry = R ? GetAchieveCompleteData(R->ID) : nullptr;
        if (Entry && AchieveWorld::HoldsMark(R->CompleteMark))
        {
            Entry->bDone = 1;
            std::memset(Entry->SlotDone, 1, sizeof(Entry->SlotDone));
        }
    }
    bCalcEnabled = 1;
    SetAchieveCondAndUnableList();
    unguard;
}

// Sorts each incomplete achievement into one of two places: armed, or UnableList while its
// prerequisite is missing. Done ones enter neither. Both are emptied first, so a second run adds
// no duplicates.
void FVORN_AchievementMgr::SetAchieveCondAndUnableList()
{
    UnableList.Empty();
    for (TArray<AchieveCondListType>& List : CondList)
        List.Empty();
    for (INT i = 0; i < CompleteList.Num(); i++)
    {
        const AcheiveCompleteListType& Entry = CompleteList(i);
        const AchievementDataType* R = Record(Entry.ID);
        if (!R || Entry.bDone)
            continue;
        if (PrerequisiteHeld(*R))
            UpdateAchieveCondList(1, Entry.ID);
        else
            UnableList.AddItem(Entry.ID);
    }
    for (BYTE Category = 1; Category <= CATEGORIES; Category++)
        UpdateAchieveAmountCompleteAmount(Category);
    CalcuAchieveReputation(true, 0, 0);
}

// The index moves on only when an entry stays. With 5, 9, 12 waiting and only 9's mark held,
// removing 9 at index 1 brings 12 to index 1, where the next pass reads it.
void FVORN_AchievementMgr::CheckUnableList()
{
    guard(FVORN_AchievementMgr::CheckUnableList);
    for (INT i = 0; i < UnableList.Num();)
    {
        const WORD ID = UnableList(i);
        const AchievementDataType* R = Record(ID);
        if (!R || !AchieveWorld::HoldsMark(R->PrerequisiteMark))
        {
            i++;
            continue;
        }
        UpdateAchieveCondList(1, ID);
        UnableList.Remove(i);
        const BYTE Reputation = TitleReputation(*R);
        // A newly armed achievement passes its title's reputation as AddAll with AddGot at 0,
        // since nothing has been earned yet.
        if (ZkGame::Title(R->TitleID) && CheckAchieveOffset(ID))
            CalcuAchieveReputation(false, 0, Reputation);
    }
    unguard;
}

bool FVORN_AchievementMgr::PrerequisiteHeld(const AchievementDataType& R) const
{
    // Only prerequisite type 2 looks at the mark; any other type passes at once.
    return R.PrerequisiteType != AchievementDataType::PREREQUISITE_Mark ||
           AchieveWorld::HoldsMark(R.PrerequisiteMark);
}
