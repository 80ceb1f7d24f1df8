// The page's counts and reputation: what an achievement is worth, and which
// achievements count for this role.
#include "society/achievements/AchievementWorld.h"
#include "society/achievements/FVORN_AchievementMgr.h"

#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkGame.h"

// Keeps the figures of the achievement page: totals and completions per category, and the
// reputation gained and attainable. Both counts pass over achievements whose prerequisite is not
// held, though reputation still includes those already done. Reputation is either rebuilt from
// CompleteList or moved on by given amounts, after which the page is refreshed.
void FVORN_AchievementMgr::UpdateAchieveAmountCompleteAmount(BYTE Category)
{
    guard(FVORN_AchievementMgr::UpdateAchieveAmountCompleteAmount);
    if (Category < 1 || Category > CATEGORIES)
        return;
    FAmount& Amount = CategoryAmount[Category - 1];
    Amount = {};
    for (const TArray<WORD>& List : CategoryList[Category - 1])
        for (INT i = 0; i < List.Num(); i++)
        {
            const AchievementDataType* R = List(i) ? Record(List(i)) : nullptr;
            if (!R || !PrerequisiteHeld(*R))
                continue;
            Amount.Total++;
            const AcheiveCompleteListType* Entry = GetAchieveCompleteData(List(i));
            Amount.Completed += Entry && Entry->bDone;
        }
    TotalAmount = TotalComplete = 0;
    // The sums are rebuilt from all categories, so recounting one replaces its old share instead
    // of adding to it.
    for (const FAmount& Each : CategoryAmount)
    {
        TotalAmount += Each.Total;
        TotalComplete += Each.Completed;
    }
    unguard;
}

void FVORN_AchievementMgr::CalcuAchieveReputation(bool bRecalculate, WORD AddGot, WORD AddAll)
{
    if (!AchieveTable)
        return;
    if (bRecalculate)
    {
        ReputationGot = ReputationAll = 0;
        for (INT i = 0; i < CompleteList.Num(); i++)
        {
            const AcheiveCompleteListType& Entry = CompleteList(i);
            const AchievementDataType* R = Record(Entry.ID);
            // An achievement without a title record is worth nothing and is skipped.
            if (!R || !ZkGame::Title(R->TitleID))
                continue;
            const BYTE Reputation = TitleReputation(*R);
            if (Entry.bDone)
            {
                ReputationGot += Reputation;
                ReputationAll += Reputation;
            }
            else if (PrerequisiteHeld(*R) && CheckAchieveOffset(Entry.ID))
                ReputationAll += Reputation;
        }
    }
    else
    {
        ReputationGot += AddGot;
        ReputationAll += AddAll;
    }
    AchieveWorld::RefreshPage(0);
}

// Whether the achievement is open to this role.
bool FVORN_AchievementMgr::CheckAchieveOffset(WORD AchieveID) const
{
    const AchievementDataType* R = Record(AchieveID);
    if (!R)
        return false;
    const _ZK_RoleDataType* Role = AchieveWorld::Role();
    // Restriction 0 admits every role, even when no role data is present; other values need an
    // exact match.
    return R->RoleRestriction == 0 || (Role && R->RoleRestriction == Role->Lobby.Restriction);
}

BYTE FVORN_AchievementMgr::TitleReputation(const AchievementDataType& R) const
{
    const VORN_Title* Title = ZkGame::Title(R.TitleID);
    return Title ? Title->Reputation : 0;
}
