// After the alliance challenge: the members' performance ranking, from
// which the society manager builds its three top-ten lists, and the final
// list of alliances with the weekend schedule shown on Sundays.
#include "CoreApp.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/RoleLobbyRecord.h"
#include "game/manager/ServerClock.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvAllyChallengeParts.h"
#include "net/NetRcvGuildAllyParts.h"
#include "society/activity/ContestCodes.h"
#include "society/activity/FTzActivity.h"
#include "society/FXqSocietyMgr.h"

#include <algorithm>

namespace
{
using namespace ZkAllyChallenge;

constexpr INT RankRecords = FXqSocietyMgr::AC_EVALUATE_RECORDS;

// The ranking's records, each value one above the wire's; the wire sends
// the first two values the other way round. Only the records the payload
// holds are read: a count past them drops the message.
bool EvaluateData(FZkGameMgr&, FPacketReader& In)
{
    const BYTE bOpen = In.Byte();
    const INT Count = Min<INT>(In.Word(), RankRecords);
    AllyCha_Evaluate Records[RankRecords]{};
    for (INT i = 0; i < Count && In.Ok(); i++)
    {
        AllyCha_Evaluate& Record = Records[i];
        Record.RoleID = In.Dword();
        const WORD A = In.Word();
        const WORD B = In.Word();
        const WORD C = In.Word();
        Record.Value1 = static_cast<WORD>(B + 1);
        Record.Value2 = static_cast<WORD>(A + 1);
        Record.Value3 = static_cast<WORD>(C + 1);
    }
    if (!In.Ok())
        return false;
    FXqSocietyMgr& Society = *ZkGame::Society();
    if (const _ZK_RoleLobbyData* Own = ZkGame::MyRoleLobbyData())
        for (INT i = 0; i < Count; i++)
            if (Records[i].RoleID == Own->RoleID)
                Society.SetMyACEvaluateData(&Records[i]);
    Society.ClearAllyChaEvaluateData();
    Society.SortACEvaluateData(Records);
    if (bOpen == ContestCode::PageOpens)
    {
        Open(EvaluatePage);
        Society.SetbStopAskACEvaluate(true);
    }
    ZkGuildAlly::Refresh(EvaluatePage, 0);
    return true;
}

bool IsSunday()
{
    const FZkServerClock& Date = *ZkGame::ServerClock();
    return appSystemWeek(Date.Year, Date.Month, Date.Day, Date.Hour, Date.Minute, 0) == 0;
}

// The list is always stored; the schedule opens on a Sunday, the first time
// only for an alliance on the list.
bool FinalList(FZkGameMgr&, FPacketReader& In)
{
    const BYTE bOpen = In.Byte();
    WORD AllyIDs[10];
    for (WORD& AllyID : AllyIDs)
        AllyID = In.Word();
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    std::copy(std::begin(AllyIDs), std::end(AllyIDs), Act.AllyChallengeFinalList);
    const _ZK_RoleLobbyData* Own = ZkGame::MyRoleLobbyData();
    if (!IsSunday() || !Own)
        return true;
    if (Act.bAllyChallengePage)
    {
        Act.bAllyChallengePage = 0;
        const WORD OwnAlly = Own->AllianceID;
        if (!OwnAlly || std::find(std::begin(AllyIDs), std::end(AllyIDs), OwnAlly) == std::end(AllyIDs))
            return true;
    }
    OpenIfClosed(WeekendPage, bOpen == ContestCode::PageOpens ? TEXT("1") : TEXT("0"));
    return true;
}
} // namespace

void FZKNetRcv::Rcv_AllyChaEvaluateData(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyChaEvaluateData"), Payload, &EvaluateData,
                 &ZkGuildAlly::HasSociety);
}

void FZKNetRcv::Rcv_AllyChallengeFinalList(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyChallengeFinalList"), Payload, &FinalList, &HasActivity);
}
