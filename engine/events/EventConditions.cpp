// Judging a touch's condition rows: each row goes by its code to one
// handler; a code the client has no handler for is the server's to judge.
#include "events/EventConditionOperators.h"
#include "events/FZkEventMgr.h"

namespace
{
using namespace ZkEventCond;

using FHandler = BYTE (FZkEventMgr::*)(INT Row, bool bTrace);

struct FHandlerEntry
{
    INT Code;
    FHandler Handler;
};

constexpr FHandlerEntry Handlers[] = {
    {102, &FZkEventMgr::Ilvo_102Cond_GameTime},
    {103, &FZkEventMgr::Ilvo_103Cond_GenderCareer},
    {104, &FZkEventMgr::Ilvo_104Cond_RoleAttr},
    {105, &FZkEventMgr::Ilvo_105Cond_FightAttr},
    {107, &FZkEventMgr::Ilvo_107Cond_WugonLv},
    {108, &FZkEventMgr::Ilvo_108Cond_SkillLv},
    {109, &FZkEventMgr::Ilvo_109Cond_DynamicMark},
    {110, &FZkEventMgr::Ilvo_110Cond_BoolSign},
    {111, &FZkEventMgr::Ilvo_111Cond_BagItemQuant},
    {112, &FZkEventMgr::Ilvo_112Cond_ArrayLv},
    {113, &FZkEventMgr::Durm_113Cond_TeacherCon},
    {114, &FZkEventMgr::Durm_114Cond_TeacherNo},
    {115, &FZkEventMgr::Durm_115Cond_FollowNPC},
    {119, &FZkEventMgr::Durm_119Cond_PetState},
    {121, &FZkEventMgr::Durm_121Cond},
    {130, &FZkEventMgr::Durm_130Cond_GameVersion},
    {133, &FZkEventMgr::Durm_133Cond_Mate},
    {137, &FZkEventMgr::Durm_137Cond_GuildMemberNo},
    {138, &FZkEventMgr::Durm_138Cond_Equip},
    {142, &FZkEventMgr::Durm_142Cond_GuildDPlot},
    {143, &FZkEventMgr::Durm_143Cond_GuildPlot},
    {144, &FZkEventMgr::Durm_144Cond_GuildNo},
    {145, &FZkEventMgr::Durm_145Cond_GuildAlly},
    {146, &FZkEventMgr::Durm_146Cond_BaseInfo},
    {147, &FZkEventMgr::Durm_147Cond_Simulator},
    {149, &FZkEventMgr::Durm_149Cond_Week},
    {153, &FZkEventMgr::Durm_153Cond_RoleEquip},
    {159, &FZkEventMgr::Durm_159Cond_FriendNo},
};

// The handlers by code, from the lowest code on: a direct look-up, since
// the mission hints judge every touch of a chain for each NPC in view.
constexpr INT FirstCode = 102, LastCode = 159;
struct FHandlerIndex
{
    FHandler ByCode[LastCode - FirstCode + 1]{};
    constexpr FHandlerIndex()
    {
        for (const FHandlerEntry& E : Handlers)
            ByCode[E.Code - FirstCode] = E.Handler;
    }
};
constexpr FHandlerIndex HandlerIndex;

// Code 999 is the always-true row.
const INT AlwaysTrue = 999;
// The verdict JudgeCondition gives a code without a handler.
const BYTE ServerCode = 3;

// The condition state of the pass's last verdict.
DWORD StateOf(BYTE Verdict)
{
    switch (Verdict)
    {
    case COND_True:
        return CONDSTATE_AllTrue;
    case COND_AskServer:
        return CONDSTATE_AskServer;
    case COND_Malformed:
        return CONDSTATE_Error;
    }
    return CONDSTATE_False;
}
} // namespace

BYTE FZkEventMgr::JudgeCondition(INT Row, bool bTrace)
{
    const INT Code = Cell(Row, 0);
    if (Code == AlwaysTrue)
        return COND_True;
    const FHandler Handler =
        Code >= FirstCode && Code <= LastCode ? HandlerIndex.ByCode[Code - FirstCode] : nullptr;
    return Handler ? (this->*Handler)(Row, bTrace) : ServerCode;
}

bool FZkEventMgr::ConditionProcess()
{
    CondState = CONDSTATE_Error;
    if (CurTouch < 1 || CurTouch > TouchCount || !Touches)
        return false;
    const R_EventTouch& Touch = Touches[CurTouch];
    const INT First = Touch.FirstCond;
    const INT Last = static_cast<INT>(static_cast<long long>(First) + Touch.CondCount - 1);
    if (First <= 0 || First >= RowCount || Last <= 0 || Last >= RowCount || First > Last)
        return false;
    BYTE Verdict = COND_True;
    for (INT Row = First; Row <= Last; Row++)
    {
        Verdict = JudgeCondition(Row, true);
        if (Verdict == ServerCode)
        {
            CondState = CONDSTATE_AskServer;
            return true;
        }
        if (Verdict == COND_False || Verdict == COND_AskServer || Verdict == COND_Malformed)
            break;
    }
    CondState = StateOf(Verdict);
    return CondState == CONDSTATE_AllTrue || CondState == CONDSTATE_AskServer;
}
