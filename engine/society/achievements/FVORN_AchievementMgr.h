// Achievements: goals defined in "Achieve.dat", each of up to ten
// conditions on values of the own role. The client watches those values,
// marks the conditions it finds met and reports the achievements it finds
// complete; the server decides and answers. Confirmed completions play an
// effect and a sound; the page lists, counts and reputation come from here.
#pragma once

#include "Core.h"

#include "society/SocietyTables.h"
#include "society/achievements/AchievementRecords.h"

class ENGINE_API FVORN_AchievementMgr
{
public:
    enum
    {
        CATEGORIES = 10,
        SUBCATEGORIES = 30,
        // CompleteIndex's mark of an ID without an entry.
        NO_ENTRY = 0xFFFF,
        // The most achievements one report carries.
        REPORT_MAX = 5,
        EXTRA_BYTES = 32,
    };
    // The seconds between reports.
    static constexpr FLOAT ReportSeconds = 10.f;

    FVORN_AchievementMgr();
    ~FVORN_AchievementMgr();
    FVORN_AchievementMgr(const FVORN_AchievementMgr&) = delete;
    FVORN_AchievementMgr& operator=(const FVORN_AchievementMgr&) = delete;

    // Every frame: the report, then the first queued completion effect.
    void Tick(FLOAT DeltaSeconds);

    // The login sequence: Reset, SetCompleteAchieveWhileLogin, then
    // ReCaculateAllAchieve.
    void Reset();
    void SetCompleteAchieveWhileLogin();
    // Arms the achievements whose prerequisite mark the role now holds.
    void CheckUnableList();

    // The IDs of a subcategory's list, in sort order; empty outside 1 to 10
    // and 1 to 30.
    TArray<WORD> GetAchievementData(BYTE Category, BYTE SubCategory) const;
    AcheiveCompleteListType* GetAchieveCompleteData(WORD AchieveID);
    void UpdateAchieveAmountCompleteAmount(BYTE Category);

    // Keeps the value of a condition kind; true when it changed (callers
    // then evaluate the kind).
    bool CheckValueChanged(ACHIEVECONDITIONKIND Kind, DWORD Value);
    // Evaluates the armed conditions of a kind; Value names the changed mark
    // for kind 2 (0 = all).
    void CondiCaculator(ACHIEVECONDITIONKIND Kind, WORD Value);
    static bool IsConditionComplete(DWORD Value, DWORD Target, BYTE Compare);
    bool DoubleCheckAchieveCond(WORD AchieveID);
    // The full pass: the role's own values, then every kind.
    void ReCaculateAllAchieve();
    // One value of the server's counter block, by the message's sub id.
    void UpdateExtraCondVal(const char* Data, BYTE Type);
    // Where the counter of a type (the message's sub id, 1 to 16, in the
    // block's order) lies in the block, and its kind; null for other types.
    struct FExtraField
    {
        BYTE Offset;
        BYTE Bytes;
        ACHIEVECONDITIONKIND Kind;
    };
    static const FExtraField* ExtraField(BYTE Type);
    enum
    {
        EXTRA_FIELDS = 16,
    };
    // Arms (Mode 1) or disarms (Mode 0) an achievement's conditions.
    void UpdateAchieveCondList(BYTE Mode, WORD AchieveID);
    // The server's answer: Slot 0 completed, 1 to 10 that condition unmet.
    void UpdateAchieveCompleteData(WORD AchieveID, BYTE Slot);

    void AddAccomplishEffect(WORD AchieveID, FLOAT Duration);
    void AchieveBodyEmitter();
    void UpdateRecentCompleteAchieveSave(WORD AchieveID);
    // Another player's achievement, told from its channel's template.
    FString TransAchieveChannelStr(WORD AchieveID, WORD GuildID, const TCHAR* RoleName);
    // For the achievement page's quest links.
    INT FindMissionIdxBySFlag(BYTE NodeID, WORD SFlag);
    void MissionLinkTransfer(WORD Destination, const FString& CallerPage);

    AchievementDataTable* AchieveTable{};
    AchievementDataTable_Two* AchieveTable2{};
    AchievementTitle* TitleTable{};
    AchievementChannel* ChannelTable{};
    BYTE bCalcEnabled{};
    // Achievements reported and not yet answered; nothing is evaluated
    // while any are out.
    WORD WaitReplyNum{};
    BYTE bCanReport{};
    DWORD CondValue[AchieveKind::Last + 1]{};
    TArray<WORD> CategoryList[CATEGORIES][SUBCATEGORIES];
    // List k - 1: the armed conditions of kind k.
    TArray<AchieveCondListType> CondList[AchieveKind::Lists];
    // One entry per record of "Achieve.dat", in table order.
    TArray<AcheiveCompleteListType> CompleteList;
    // ID -> entry number in CompleteList; every ID up to 65,535 has a place.
    WORD CompleteIndex[65536]{};
    TArray<WORD> UnableList;
    TArray<WORD> ReportList;
    BYTE ExtraCondVal[EXTRA_BYTES]{};
    TArray<AccomplishEffectType> EffectList;
    struct FAmount
    {
        WORD Total;
        WORD Completed;
    } CategoryAmount[CATEGORIES]{};
    WORD TotalAmount{};
    WORD TotalComplete{};
    WORD ReputationGot{};
    WORD ReputationAll{};
    TArray<AchieveReservedType> ReservedList;
    BYTE Reserved25[25]{};
    BYTE Reserved502[502]{};
    BYTE ReservedLast{};
    // Time since the last report.
    FLOAT ReportTimer{};

private:
    void EstablishAchievementListIndex();
    void EstablishAchieveCompleteList();
    void SetAchieveCondAndUnableList();
    void CalcuAchieveReputation(bool bRecalculate, WORD AddGot, WORD AddAll);
    bool CheckAchieveOffset(WORD AchieveID) const;

    // Shared look-ups of the evaluation.
    const AchievementDataType* Record(WORD AchieveID) const;
    bool PrerequisiteHeld(const AchievementDataType& R) const;
    bool Counts(const AchievementDataType& R) const;
    BYTE TitleReputation(const AchievementDataType& R) const;
    bool Met(ACHIEVECONDITIONKIND Kind, const AchieveCondition& C, WORD Value) const;
    bool AllBoolMarksHeld(const AchievementDataType& R) const;
    bool MarkGroupsHeld(WORD RecordID) const;
    void Queue(AcheiveCompleteListType& Entry);
    void TickReport(FLOAT DeltaSeconds);
    void TickEffect(FLOAT DeltaSeconds);
};
