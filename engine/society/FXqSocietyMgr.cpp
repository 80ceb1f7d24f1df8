// The society manager's life cycle: what construction and every login clear,
// and the frame's timers.
#include "society/FXqSocietyMgr.h"

#include <cstring>

namespace
{
// Takes a reference, so sizeof covers a whole array and not just a pointer. Use it only on plain
// data: a member that owns memory, such as a TArray, would lose its pointer without freeing it.
template <class T> void Zero(T& Value)
{
    std::memset(static_cast<void*>(&Value), 0, sizeof(Value));
}
} // namespace

// Goes through the full clear because some starting values are not zero, such as the friends'
// relations (1) and GuildApplySelect (255).
FXqSocietyMgr::FXqSocietyMgr()
{
    ClearRecords(false);
}

FXqSocietyMgr::~FXqSocietyMgr() {}

// Members not named here, such as CallerRoleID, MQRecords and the sell batch, keep their values
// across a login. A new member that must not pass from one role to the next needs its own line,
// placed outside the bLogin block.
void FXqSocietyMgr::ClearRecords(bool bLogin)
{
    if (!bLogin)
    {
        // The server sends its friend, enemy and fate lists after a login,
        // so a login keeps the old ones until then.
        FriendNum = EnemyNum = 0;
        for (FXQ_FriendDatum& Friend : FriendList)
            Friend = FXQ_FriendDatum{}, Friend.Relation1 = Friend.Relation2 = 1;
        for (FXQ_EnemyDatum& Enemy : EnemyList)
            Enemy = FXQ_EnemyDatum{};
        for (FXQ_FateDatum& Fate : FateList)
            Fate = FXQ_FateDatum{};
        // From here to the end of the block, the trace request, salary counters, warehouse rights
        // and force money are also kept by a login.
        Zero(TraceData);
        SalaryOnLineTime = ThisMonthSalaryOnLineTime = 0;
        Zero(SalaryDblNum);
        Zero(SalaryDblID);
        ClearWHPower();
        ForceBalanceMoney = 0;
    }
    BlackNum = 0;
    for (FXQ_BlackDatum& Black : BlackList)
        Black = FXQ_BlackDatum{};
    // The count drops on a login too, although the five fate records themselves stay until the new
    // list arrives.
    FateNum = 0;
    FateCutRequesterID = SystemFateRoleID = 0;
    SystemFateAnswered = 0;
    SystemFateEventID = 0;
    FateListHead = bFateComboPending = FatePresentCount = 0;
    FatePresentTarget = 0;
    bEnemyPresentAsked = 0;
    EnemyPresentItemID = 0;
    EnemyPresentBagIndex = 0;
    Zero(EnemyPresentOffer);

    Zero(GuildBrief);
    GuildBriefNum = 0;
    // Assigned from a fresh value, so each field takes its declared default and the flag texture's
    // address becomes null.
    for (FXQ_AllyBriefDatum& Brief : AllyBrief)
        Brief = FXQ_AllyBriefDatum{};
    AllyBriefNum = 0;
    EnrollPupilID = MasterID = 0;
    BeTeachPupilRespect = 0;
    MasterSkillTeachTick = 0;
    Zero(RoleSectInfo);
    Zero(RoleGuild);
    GuildInviter = AllyInviter = Convener = 0;
    MySalaryState = bShowGetSalaryMsg = 0;
    Animals12bWin = Animals12OpenJetton = Animals12GUIopen = Animals12Times = Animals12Jetton = 0;
    Animals12NextOpenTime = 0;
    Animals12IsValid = 0;
    Zero(RoleAlly);
    Zero(GuildIDList);
    GuildIDListBase = GuildIDListNum = 0;
    Zero(AllyIDList);
    AllyIDListNum = 0;

    AppliedGuildID = RequestedGuildID = RequestedAllyID = AppliedAllyID = 0;
    GuildApplySelect = 255;
    AllyApplySelect = 0;
    Zero(GuildBriefText);
    GuildBriefValue1 = GuildBriefValue4 = bGuildBriefModify = 0;
    GuildBriefValue2 = 0;
    GuildBriefValue3 = 0;
    Zero(GuildBriefName);
    AllyBriefValue1 = AllyBriefGuildNum = AllyBriefValue5 = 0;
    Zero(AllyBriefName);
    AllyBriefValue2 = AllyBriefValue3 = 0;
    AllyBriefValue4 = 0;
    Zero(AllyBriefGuildID);
    Zero(AllyApplyList);

    ClearAWHItemData();
    Zero(TmpAWHItem);
    TmpAWHItemIndex = TmpAWHTakeOutIndex = 0;
    AWHMaxMoney = AWHNowMoney = 0;
    AWHMaxStack = AWHItemNum = 0;
    AWHMaxSlot = InAllyWarehouseOpenState = 0;
    Zero(KingAllyID);
    Zero(KingAllyScores);
    MyKingAllyScore = 0;
    bInKingAlly = 0;
    Zero(AllyChallengeAllyID);
    Zero(m_ACEvaluate);
    Zero(MyACEvaluate);
    Zero(MyACEvaRank);
    ACEvaluateCountDown = 0;
    // The evaluation starts out ready, with no countdown left to wait for.
    bACEvaluateReady = 1;
    bStopAskACEvaluate = 0;

    GuildSOSData.Empty();
    GuildSOSCDTime = 0;
}

void FXqSocietyMgr::Reset()
{
    // Must come before LoadBlackList: the clear blanks the blacklist, so in the other order the
    // entries just read would be lost.
    ClearRecords(true);
    LoadBlackList();
    ClearGuildMsg();
}

void FXqSocietyMgr::Tick(FLOAT DeltaSeconds)
{
    UpdateGuildSOS(DeltaSeconds);
    UpdateACEvaluateTick(DeltaSeconds);
}
