// The conditions on the role's society: master and apprentice, the counts
// of the team, guild and alliance, the guild's and alliance's plot flags and
// values, and the friends.
#include "combat/FZkFightMgr.h"
#include "events/EventConditionOperators.h"
#include "events/EventConditionSources.h"
#include "events/FZkEventMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "society/FXqSocietyMgr.h"

#include <algorithm>
#include <vector>

using namespace ZkEventCond;

namespace
{
const INT GroupTeam = 1, GroupGuild = 2, GroupAlly = 3;
const INT PlotFlagLast = 320;

// Counts a condition row may ask of a group.
enum ECount
{
    COUNT_InScene = 1,
    COUNT_Other = 2,
    COUNT_Differing = 3, // team: online members
    COUNT_Set = 4,       // team: online members
    COUNT_All = 5,
};

// A guild or alliance member entry as the counts see it.
struct FMemberView
{
    DWORD RoleID;
    WORD Value;
};

// Count 3, 4 or 5 over the members of a guild or alliance, Own being the
// own entry's value (3: entries whose value differs from it, less one when
// any; 4: entries with a value; 5: entries with a role).
INT CountMembers(const std::vector<FMemberView>& Members, INT What, WORD Own)
{
    INT N = 0;
    for (const FMemberView& M : Members)
        N += What == COUNT_Differing ? M.Value != Own : What == COUNT_Set ? M.Value != 0 : M.RoleID != 0;
    return What == COUNT_Differing && N > 0 ? N - 1 : N;
}

std::vector<FMemberView> GuildMembers(const FXQ_RoleGuildDatum& G)
{
    std::vector<FMemberView> Out;
    for (const FXQ_GuildMemberDatum& M : G.Member)
        Out.push_back(FMemberView{M.RoleID, M.ValueE});
    return Out;
}

std::vector<FMemberView> AllyMembers(const FXQ_RoleAllyDatum& A)
{
    std::vector<FMemberView> Out;
    for (INT g = 1; g < FXQ_RoleAllyDatum::GUILDS; g++)
        for (INT m = 1; m < FXQ_AllyGuildDatum::MEMBERS; m++)
            Out.push_back(FMemberView{A.Guild[g].Member[m].RoleID, A.Guild[g].Member[m].ValueB});
    return Out;
}
} // namespace

// --- 113, 114: master and apprentice --------------------------------------

namespace
{
// Column 11 of a 113 row: the martial arts listed must be, or must not be,
// in the martial-art table.
const INT ArtsKnown = 1, ArtsUnknown = 2;
} // namespace

BYTE FZkEventMgr::Durm_113Cond_TeacherCon(INT Row, bool)
{
    FXqSocietyMgr* S = Society();
    if (Cell(Row, 1) != ClientJudged || !S)
        return COND_AskServer;
    const INT Kind = Cell(Row, 2);
    if (Kind == 1)
        return COND_False;
    if (IsSet(Kind) && Kind != 2 && Kind != 4 &&
        (!ZkUi::Present() || S->MasterPupilValue != ZkUi::EventCondValue()))
        return COND_False;
    if (const INT Other = Cell(Row, 3); Other == 1 || Other == 3)
        return COND_False;
    // Column 6: the operator of the two values (8 skips; 7 and above pass).
    if (const INT Op = Cell(Row, 6); IsSet(Op) && Op != 8 && Op < OperatorAnyOne)
        for (INT i = 0; i < 2; i++)
        {
            const INT Limit = Cell(Row, 7 + i);
            if (!IsSet(Limit))
                break;
            if (!Compare(Op, S->MasterPupilValues[i], Limit))
                return COND_False;
        }
    // Column 11: the martial arts of columns 16 to 20 must (1) or must not
    // (2) be in the martial-art table.
    const INT Mode = Cell(Row, 11);
    if (!IsSet(Mode) || (Mode != ArtsKnown && Mode != ArtsUnknown))
        return COND_True;
    FZkFightMgr* F = Fight();
    for (INT Col = 16; Col <= 20; Col++)
        if (const INT ID = Cell(Row, Col); IsSet(ID))
        {
            WORD ArtID = 0;
            const bool bKnown = F && AsID(ID, ArtID) && F->GetWogonData(ArtID);
            if (bKnown != (Mode == ArtsKnown))
                return COND_False;
        }
    return COND_True;
}

BYTE FZkEventMgr::Durm_114Cond_TeacherNo(INT Row, bool)
{
    if (Cell(Row, 1) != ClientJudged || !Society())
        return COND_AskServer;
    const INT A = Cell(Row, 2), B = Cell(Row, 3);
    const bool bA = !IsSet(A) || A == 1 || A == 3, bB = !IsSet(B) || B == 1 || B == 4;
    return bA && bB ? COND_True : COND_False;
}

// --- 137: team, guild and alliance counts ---------------------------------

BYTE FZkEventMgr::Durm_137Cond_GuildMemberNo(INT Row, bool)
{
    const INT Group = Cell(Row, 1), What = Cell(Row, 2);
    INT Count = 0;
    if (Group == GroupTeam)
    {
        FZkFightMgr* F = Fight();
        const INT Size = F ? F->GetTeamMemberCount() : 0;
        if (Size < 2 || What == COUNT_Other)
            return COND_AskServer;
        for (INT i = 0; i < Size; i++)
            if (What == COUNT_InScene)
                Count += F->GetTeamMemberSceneID(i) == ZkGame::SceneNo();
            else if (What == COUNT_Differing || What == COUNT_Set)
                Count += F->IsTeamMemberOnline(i);
        if (What == COUNT_All)
            Count = Size;
    }
    else if (Group == GroupGuild || Group == GroupAlly)
    {
        FXqSocietyMgr* S = Society();
        if (!S || What == COUNT_InScene || What == COUNT_Other)
            return COND_AskServer;
        const DWORD Own = OwnRoleID();
        if (Group == GroupGuild)
        {
            const FXQ_GuildMemberDatum* Mine = S->GetGuildMemberDatumByRoleID(Own);
            Count = CountMembers(GuildMembers(S->GetRoleGuildDatum()), What, Mine ? Mine->ValueE : 0);
        }
        else
        {
            const FXQ_AllyMemberDatum* Mine = S->GetAllyMemberDatumByRoleID(Own);
            Count = CountMembers(AllyMembers(S->GetRoleAllyDatum()), What, Mine ? Mine->ValueB : 0);
        }
        if (What != COUNT_Differing && What != COUNT_Set && What != COUNT_All)
            Count = 0;
    }
    const INT Op = Cell(Row, 3);
    return !IsComparison(Op) || Compare(Op, Count, Cell(Row, 4)) ? COND_True : COND_False;
}

// --- 142, 143: guild and alliance plot flags -------------------------------

namespace
{
// Whose plot flags column 1 names (142 takes any other value as the
// alliance's).
const INT PlotGuild = 1, PlotAlly = 2;
} // namespace

BYTE FZkEventMgr::Durm_142Cond_GuildDPlot(INT Row, bool)
{
    FXqSocietyMgr* S = Society();
    if (!S)
        return COND_AskServer;
    const bool bGuild = Cell(Row, 1) == PlotGuild;
    const INT StepOp = Cell(Row, 2), TimeOp = Cell(Row, 3);
    const bool bStepAnyOne = StepOp == OperatorAnyOne;
    for (INT i = 0; i < 5; i++)
    {
        const INT ID = Cell(Row, 6 + i);
        if (!IsSet(ID))
            continue;
        const INT StepLimit = Cell(Row, 11 + i), TimeLimit = Cell(Row, 16 + i);
        WORD FlagID = 0;
        const FXQ_GADynamicFlag* Flag = !AsID(ID, FlagID) ? nullptr
                                        : bGuild          ? S->GetGuildDynamicFlag(FlagID)
                                                          : S->GetAllyDynamicFlag(FlagID);
        if (!Flag)
        {
            if (StepLimit == 0)
                continue;
            return COND_False;
        }
        bool bMatched = false;
        if (IsSet(StepLimit))
        {
            const bool bPassed = Compare(bStepAnyOne ? OP_Equal : StepOp, Flag->Value, StepLimit);
            if (!bStepAnyOne && !bPassed)
                return COND_False;
            bMatched = bStepAnyOne && bPassed;
        }
        if (IsSet(TimeLimit) && TimeOp != OperatorAnyOne && !Compare(TimeOp, Flag->Value2, TimeLimit))
            return COND_False;
        if (bMatched)
            return COND_True;
    }
    return bStepAnyOne ? COND_False : COND_True;
}

BYTE FZkEventMgr::Durm_143Cond_GuildPlot(INT Row, bool)
{
    FXqSocietyMgr* S = Society();
    if (!S)
        return COND_AskServer;
    const INT Group = Cell(Row, 1);
    const FMarkRule Rule{Cell(Row, 2), PlotFlagLast, 0};
    return JudgeMarks(*this, Row, false, Rule,
                      [S, Group](INT ID)
                      {
                          const WORD FlagID = static_cast<WORD>(ID);
                          return Group == PlotGuild  ? S->GetGuildStaticFlag(FlagID)
                                 : Group == PlotAlly ? S->GetAllyStaticFlag(FlagID)
                                                     : false;
                      });
}

// --- 144, 146: guild, alliance and member values ---------------------------

BYTE FZkEventMgr::Durm_144Cond_GuildNo(INT Row, bool)
{
    FXqSocietyMgr* S = Society();
    const INT Op = Cell(Row, 1);
    if (!S || Op >= OperatorAnyOne)
        return COND_AskServer;
    if (Op < OP_AtLeast)
        return COND_Malformed;
    const FXQ_RoleGuildDatum& G = S->GetRoleGuildDatum();
    const FXQ_RoleAllyDatum& A = S->GetRoleAllyDatum();
    const FXQ_GuildMemberDatum* Mine = S->GetGuildMemberDatumByRoleID(OwnRoleID());
    // Columns 6 to 14: the guild's level and reputation, the own member
    // entry's three values, the alliance's level and three values.
    const INT Actual[] = {G.Level,
                          static_cast<INT>(G.Reputation),
                          Mine ? Mine->ValueD : 0,
                          Mine ? Mine->ValueC : 0,
                          Mine ? Mine->ValueB : 0,
                          A.Level,
                          static_cast<INT>(A.Reputation),
                          A.ValueB1,
                          A.ValueW1};
    std::vector<FCondValue> Values;
    for (INT Col = 6; Col <= 14; Col++)
        if (const INT P = Cell(Row, Col); IsSet(P))
        {
            FCondValue V{Col, Actual[Col - 6], P, 0};
            if (Col >= 8 && Col <= 10 && !Mine)
                V.Early = COND_False;
            Values.push_back(V);
        }
    const FCompareRule Rule{Op, 0, 0, 0, 0};
    return CompareAll(*this, false, Rule, Values.data(), static_cast<INT>(Values.size()));
}

namespace
{
const INT QuestMarkRoom = 25;
const INT QuestMarkFirst = 1001, QuestMarkLast = 10000;

INT QuestMarksFree(const _ZK_RoleDataType& R)
{
    INT Used = 0;
    for (INT k = 1; k < _ZK_RoleDataType::DYNA_MARKS; k++)
        Used += R.DynaMarks[k].MarkID >= QuestMarkFirst && R.DynaMarks[k].MarkID <= QuestMarkLast;
    return QuestMarkRoom - Used;
}
} // namespace

namespace
{
// What the columns of a 146 row read: the own guild-member entry's values,
// the role's and the society manager's.
struct FBaseSource
{
    const FXQ_GuildMemberDatum* Mine; // checked before the member columns
    const _ZK_RoleDataType& R;
    FXqSocietyMgr& S;
};
struct FBaseColumn
{
    INT Col;
    INT (*Read)(const FBaseSource& From);
};
// Column 7 is a test of its own and column 8 is ignored (see the handler).
const FBaseColumn BaseColumns[] = {
    {3, [](const FBaseSource& From) { return static_cast<INT>(From.Mine->ValueD); }},
    {4, [](const FBaseSource& From) { return static_cast<INT>(From.Mine->ValueC); }},
    {5, [](const FBaseSource& From) { return static_cast<INT>(From.Mine->ValueB); }},
    {6, [](const FBaseSource& From)
     { return static_cast<INT>(From.Mine->ValueD + From.Mine->ValueC + From.Mine->ValueB); }},
    {9, [](const FBaseSource& From) { return QuestMarksFree(From.R); }},
    {10, [](const FBaseSource& From) { return static_cast<INT>(From.R.Attrib.SocietyValue); }},
    {11, [](const FBaseSource& From) { return static_cast<INT>(From.S.GetMaxFate()); }},
};
const INT BaseMartialColumn = 7, BaseLastMemberColumn = 6;
} // namespace

BYTE FZkEventMgr::Durm_146Cond_BaseInfo(INT Row, bool)
{
    FXqSocietyMgr* S = Society();
    const _ZK_RoleDataType* R = Role();
    const INT Op = Cell(Row, 2);
    if (Cell(Row, 1) != ClientJudged || Op > OP_Above || !S || !R)
        return COND_AskServer;
    const FXQ_GuildMemberDatum* Mine = S->GetGuildMemberDatumByRoleID(R->Lobby.RoleID);
    const FBaseSource From{Mine, *R, *S};
    for (INT Col = 3; Col <= 11; Col++)
    {
        const INT P = Cell(Row, Col);
        if (!IsSet(P))
            continue;
        if (Col <= BaseLastMemberColumn && !Mine)
            return COND_False;
        // The parameter only switches the test on.
        if (Col == BaseMartialColumn)
        {
            FZkFightMgr* F = Fight();
            if (F && R->Attrib.MartialPoints > F->GetRoleMaxMartialPoint())
                return COND_False;
            continue;
        }
        for (const FBaseColumn& Column : BaseColumns)
            if (Column.Col == Col && Op != 0 && !Compare(Op, Column.Read(From), P))
                return COND_False;
    }
    return COND_True;
}

// --- 159: friends ---------------------------------------------------------

namespace
{
// What column 1 of a 159 row counts: every friend (or fated one), or those
// online (flagged) only; other modes pass.
const INT CountEveryone = 1, CountOnline = 2;
} // namespace

BYTE FZkEventMgr::Durm_159Cond_FriendNo(INT Row, bool)
{
    FXqSocietyMgr* S = Society();
    if (!S)
        return COND_AskServer;
    const INT Mode = Cell(Row, 1), Need = Cell(Row, 2);
    if (IsSet(Need))
    {
        const INT Friends = std::min<INT>(S->FriendNum, FXqSocietyMgr::MAX_FRIENDS);
        INT Online = 0;
        for (INT i = 0; i < Friends; i++)
            Online += S->FriendList[i].Status != 0;
        if ((Mode == CountEveryone && Friends < Need) || (Mode == CountOnline && Online < Need))
            return COND_False;
    }
    if (IsSet(Cell(Row, 3)))
    {
        FZkFightMgr* F = Fight();
        INT Flagged = 0, Unflagged = 0;
        for (INT i = 0; i < std::min<INT>(S->FateNum, FXqSocietyMgr::MAX_FATES); i++)
        {
            const FXQ_FateDatum& Fate = S->FateList[i];
            if (Fate.RoleID == 0 || (F && F->SearchTeammateIndex(Fate.RoleID) != -1))
                continue;
            (Fate.bOnline ? Flagged : Unflagged)++;
        }
        if ((Mode == CountEveryone && Flagged + Unflagged < Need) || (Mode == CountOnline && Flagged < Need))
            return COND_False;
    }
    return COND_True;
}
