// Condition evaluation: the values the conditions compare, and which armed
// conditions one changed kind touches.
#include "society/achievements/AchievementWorld.h"
#include "society/achievements/FVORN_AchievementMgr.h"

namespace
{
// The pass visits every armed condition: its steps are kept local so that
// they inline (the manager's members are exported, so they would not).
inline bool Compare(DWORD Value, DWORD Target, BYTE How)
{
    switch (How)
    {
    case AchieveCondition::COMPARE_Equal:
        return Value == Target;
    case AchieveCondition::COMPARE_Greater:
        return Value > Target;
    case AchieveCondition::COMPARE_GreaterOrEqual:
        return Value >= Target;
    case AchieveCondition::COMPARE_Less:
        return Value < Target;
    case AchieveCondition::COMPARE_LessOrEqual:
        return Value <= Target;
    case AchieveCondition::COMPARE_NotEqual:
        return Value != Target;
    // An unknown comparison code is never met, so such a condition keeps its achievement open.
    default:
        return false;
    }
}

// CompleteIndex maps an achievement ID to its place in CompleteList. ID 0, NO_ENTRY, a place
// beyond the list and an entry whose own ID is 0 all give null.
inline AcheiveCompleteListType* EntryOf(FVORN_AchievementMgr& M, WORD ID)
{
    const WORD At = M.CompleteIndex[ID];
    if (ID == 0 || At == FVORN_AchievementMgr::NO_ENTRY || At >= M.CompleteList.Num())
        return nullptr;
    AcheiveCompleteListType& Entry = M.CompleteList.GetData()[At];
    return Entry.ID ? &Entry : nullptr;
}

inline bool Prerequisite(const AchievementDataType& R)
{
    // Just the mark type of prerequisite is tested here; other types let the achievement through.
    return R.PrerequisiteType != AchievementDataType::PREREQUISITE_Mark ||
           AchieveWorld::HoldsMark(R.PrerequisiteMark);
}

inline bool AllSlotsMet(const AcheiveCompleteListType& Entry)
{
    for (BYTE Done : Entry.SlotDone)
        if (!Done)
            return false;
    return true;
}
} // namespace

// Stores a new value and tells whether it differed. It evaluates nothing itself: CondiCaculator
// reads CondValue, so the value has to be stored before that pass runs.
bool FVORN_AchievementMgr::CheckValueChanged(ACHIEVECONDITIONKIND Kind, DWORD Value)
{
    if (Kind == AchieveKind::None || Kind > AchieveKind::Last || CondValue[Kind] == Value)
        return false;
    CondValue[Kind] = Value;
    return true;
}

bool FVORN_AchievementMgr::IsConditionComplete(DWORD Value, DWORD Target, BYTE How)
{
    return Compare(Value, Target, How);
}

// Re-evaluates the armed conditions of one kind and queues achievements whose slots are all met.
// Value matters just for dynamic marks, where it names the mark that changed and 0 means all of
// them; numeric kinds take their value from CondValue.
void FVORN_AchievementMgr::CondiCaculator(ACHIEVECONDITIONKIND Kind, WORD Value)
{
    guard(FVORN_AchievementMgr::CondiCaculator);
    // Nothing is evaluated while WaitReplyNum is not zero. The range test also keeps Kind - 1
    // inside CondList, which is indexed one lower than CondValue.
    if (!bCalcEnabled || Kind < AchieveKind::BoolMark || Kind > AchieveKind::Last || WaitReplyNum)
        return;
    const TArray<AchieveCondListType>& List = CondList[Kind - 1];
    const AchieveCondListType* Armeds = List.GetData();
    for (INT i = 0; i < List.Num(); i++)
    {
        const AchieveCondListType Armed = Armeds[i];
        AcheiveCompleteListType* Entry = EntryOf(*this, Armed.ID);
        // Finished entries are left out, so an achievement already queued is neither evaluated nor
        // queued again.
        const AchievementDataType* R =
            Entry && !Entry->bDone && AchieveTable ? AchieveTable->GetRecordByID(Armed.ID) : nullptr;
        if (!R || !Prerequisite(*R))
            continue;
        const AchieveCondition& C = R->Conditions[Armed.Slot];
        bool bMet;
        if (Kind == AchieveKind::MarkGroups)
        {
            // A group slot that is met stays met and is not examined again. If its group record is
            // absent, the slot keeps its present state.
            if (Entry->SlotDone[Armed.Slot] || !AchieveTable2 || !AchieveTable2->GetRecordByID(C.Param))
                continue;
            bMet = MarkGroupsHeld(C.Param);
        }
        else if (Kind == AchieveKind::BoolMark || Kind == AchieveKind::DynMark)
            bMet = Met(Kind, C, Value);
        else
            bMet = Compare(CondValue[Kind], C.Target, C.Compare);
        if (!bMet)
        {
            // Progress can be lost: until the achievement is done, a value that falls back below
            // its target reopens the slot. With target 10 and GreaterOrEqual, 10 sets it and a
            // later 9 clears it.
            Entry->SlotDone[Armed.Slot] = 0;
            Entry->bDone = 0;
            continue;
        }
        Entry->SlotDone[Armed.Slot] = 1;
        // A mark condition counts only while every mark condition holds.
        if (Kind == AchieveKind::BoolMark && !AllBoolMarksHeld(*R))
            continue;
        // Every slot is tested, also those with a kind that UpdateAchieveCondList does not arm.
        // Nothing in this pass sets such slots, so they must already be marked done in the entry.
        if (AllSlotsMet(*Entry))
            Queue(*Entry);
    }
    unguard;
}

bool FVORN_AchievementMgr::Met(ACHIEVECONDITIONKIND Kind, const AchieveCondition& C, WORD Value) const
{
    if (Kind == AchieveKind::BoolMark)
        return AchieveWorld::HoldsMark(C.Param);
    if (Kind == AchieveKind::DynMark)
    {
        // Another mark changed: this condition is not met.
        if (Value != 0 && Value != C.Param)
            return false;
        FZkEventMgr* Events = AchieveWorld::Events();
        // Without an event manager the mark's value counts as 0, which can still satisfy a
        // condition such as Equal 0.
        const DWORD MarkValue = Events ? Events->FindMyDynMarkData(static_cast<INT>(C.Param)).Step : 0;
        return IsConditionComplete(MarkValue, C.Target, C.Compare);
    }
    return IsConditionComplete(CondValue[Kind], C.Target, C.Compare);
}

bool FVORN_AchievementMgr::AllBoolMarksHeld(const AchievementDataType& R) const
{
    for (const AchieveCondition& C : R.Conditions)
        if (C.Kind == AchieveKind::BoolMark && !AchieveWorld::HoldsMark(C.Param))
            return false;
    return true;
}

bool FVORN_AchievementMgr::MarkGroupsHeld(WORD RecordID) const
{
    const AchievementDataType_Two* Groups = AchieveTable2 ? AchieveTable2->GetRecordByID(RecordID) : nullptr;
    if (!Groups)
        return false;
    // Groups with mark 0 are unused and do not block; each other mark must be held.
    for (const AchievementDataType_Two::FGroup& G : Groups->Groups)
        if (G.Mark && !AchieveWorld::HoldsMark(G.Mark))
            return false;
    return true;
}

// Once every slot is met the achievement waits for the next report.
void FVORN_AchievementMgr::Queue(AcheiveCompleteListType& Entry)
{
    for (BYTE Done : Entry.SlotDone)
        if (!Done)
            return;
    // AddUniqueItem keeps an ID from being listed twice, and bDone then makes CondiCaculator pass
    // over the entry.
    ReportList.AddUniqueItem(Entry.ID);
    Entry.bDone = 1;
}

// Tests the conditions afresh from current marks and values, without consulting SlotDone or
// changing any state.
bool FVORN_AchievementMgr::DoubleCheckAchieveCond(WORD AchieveID)
{
    const AchievementDataType* R = Record(AchieveID);
    if (!R)
        return false;
    for (const AchieveCondition& C : R->Conditions)
    {
        // Checked first because Kind indexes CondValue below.
        if (C.Kind > AchieveKind::Last)
            return false;
        const bool bMet = C.Kind == AchieveKind::BoolMark || C.Kind == AchieveKind::DynMark
                              ? Met(C.Kind, C, 0)
                              : IsConditionComplete(CondValue[C.Kind], C.Target, C.Compare);
        if (!bMet)
            return false;
    }
    return true;
}

// The role's values are stored first so that the passes compare against them. Without a role the
// passes still run, on the values already held.
void FVORN_AchievementMgr::ReCaculateAllAchieve()
{
    guard(FVORN_AchievementMgr::ReCaculateAllAchieve);
    if (const _ZK_RoleDataType* Role = AchieveWorld::Role())
    {
        CheckValueChanged(AchieveKind::Value34, Role->Attrib.AchieveValue34);
        CheckValueChanged(AchieveKind::Level, Role->Lobby.Level);
        CheckValueChanged(AchieveKind::Value37, Role->Attrib.AchieveValue37);
    }
    // Passing 0 lets every dynamic mark condition be compared, not just those of one changed mark.
    for (INT Kind = AchieveKind::BoolMark; Kind <= AchieveKind::Last; Kind++)
        CondiCaculator(static_cast<ACHIEVECONDITIONKIND>(Kind), 0);
    unguard;
}

// Mode 1 arms the achievement's conditions, mode 0 disarms them and other modes change nothing. An
// achievement with two conditions of one kind gets two entries in that list, told apart by Slot.
void FVORN_AchievementMgr::UpdateAchieveCondList(BYTE Mode, WORD AchieveID)
{
    const AchievementDataType* R = Record(AchieveID);
    if (!R)
        return;
    for (BYTE Slot = 0; Slot < AchievementDataType::CONDITIONS; Slot++)
    {
        const BYTE Kind = R->Conditions[Slot].Kind;
        if (Kind < AchieveKind::BoolMark || Kind > AchieveKind::Last)
            continue;
        TArray<AchieveCondListType>& List = CondList[Kind - 1];
        if (Mode == 1)
            List.AddItem({AchieveID, Slot});
        else if (Mode == 0)
            for (INT i = List.Num() - 1; i >= 0; i--)
                if (List(i).ID == AchieveID)
                    List.Remove(i);
    }
}
