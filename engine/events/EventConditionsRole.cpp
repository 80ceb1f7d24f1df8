// The conditions on the own role itself: the game time, sex and inner arts,
// its attribute and bag values, its fighting values, its martial-art and
// crafting levels.
#include "combat/FZkFightMgr.h"
#include "events/EventConditionOperators.h"
#include "events/EventConditionSources.h"
#include "events/EventTraceSentences.h"
#include "events/FZkEventMgr.h"
#include "game/manager/PlayerRecordTypes.h"
#include "game/manager/ZkGame.h"
#include "roles/player/FZkPlayer.h"
#include "society/FXqSocietyMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <vector>

using namespace ZkEventCond;

namespace
{
// A row the client may judge (else the server judges it).
bool FirstColumnIsOne(const FZkEventMgr& M, INT Row)
{
    return M.Cell(Row, 1) == ClientJudged;
}
// The day parity of column 6 of a 102 row.
const INT OddDays = 1, EvenDays = 2;
} // namespace

// --- 102: the game time ---------------------------------------------------

BYTE FZkEventMgr::Ilvo_102Cond_GameTime(INT Row, bool bTrace)
{
    const FGameClock Clock = GameClock();
    const INT Parity = Cell(Row, 6);
    if (IsSet(Parity))
    {
        if (Parity != OddDays && Parity != EvenDays)
            return COND_Malformed;
        const bool bPassed = (Clock.Day % 2 == 1) == (Parity == OddDays);
        if (bTrace)
            CondResult(Parity == OddDays ? EVTTRACE_OddDay : EVTTRACE_EvenDay, 0, false, 0, 0, bPassed);
        if (!bPassed)
            return COND_False;
    }
    // Month, day and period (columns 11 to 13, their ends 16 to 18); with
    // the parity only the period.
    const INT Values[] = {Clock.Month, Clock.Day, Clock.Period};
    for (INT Col = IsSet(Parity) ? 13 : 11; Col <= 13; Col++)
    {
        const INT From = Cell(Row, Col), To = Cell(Row, Col + 5), A = Values[Col - 11];
        if (!IsSet(From) || !IsSet(To))
            return COND_Malformed;
        const bool bFrom = From <= A;
        if (bTrace)
            CondResult(EVTTRACE_TimeFrom, Col, false, From, A, bFrom);
        if (!bFrom)
            return COND_False;
        const bool bTo = A <= To;
        if (bTrace)
            CondResult(EVTTRACE_TimeTo, Col, false, To, A, bTo);
        if (!bTo)
            return COND_False;
    }
    return COND_True;
}

// --- 103: sex and inner arts ----------------------------------------------

namespace
{
// Whose sex and arts a 103 row judges.
enum EWhose
{
    WHOSE_Self = 1,
    WHOSE_Leader = 2,
    WHOSE_Everyone = 3,
};
// The modes of column 2: must be, must not be; 3 to 8 test nothing.
const INT MustBe = 1, MustNotBe = 2, LastMode = 8;
// Column 3: the sex asked for (1 male, 2 female), or either.
const INT SexMale = 1, SexEither = 3;
const INT AnyMaster = 7;

struct FSexAndArts
{
    INT Sex; // 0 male, 1 female
    INT Path;
    INT Master;
    bool bArts; // the path and master are known (not for a leader in sight)
};

FSexAndArts OwnSexAndArts(const _ZK_RoleDataType& R)
{
    return FSexAndArts{R.Lobby.Gender(), R.Attrib.Sect, R.Attrib.InnerMaster, true};
}
} // namespace

BYTE FZkEventMgr::Ilvo_103Cond_GenderCareer(INT Row, bool bTrace)
{
    const INT Whose = Cell(Row, 1), Mode = Cell(Row, 2), Sex = Cell(Row, 3);
    if (Whose < WHOSE_Self || Whose > WHOSE_Everyone || Mode < MustBe || Mode > LastMode)
        return COND_AskServer;
    if (IsSet(Sex) && (Sex < SexMale || Sex > SexEither))
        return COND_AskServer;
    const _ZK_RoleDataType* R = Role();
    if (!R)
        return COND_AskServer;
    FSexAndArts Who = OwnSexAndArts(*R);
    if (Whose != WHOSE_Self)
    {
        FZkFightMgr* F = Fight();
        if (!F || F->GetTeamMemberCount() < 2)
            return COND_False;
        if (Whose == WHOSE_Leader && F->GetTeamMemberID(0) != R->Lobby.RoleID)
        {
            FZkPlayer* Leader =
                F->IsTeamMemberOnline(0) ? ZkGame::PlayerByID(F->GetTeamMemberID(0)) : nullptr;
            if (!Leader)
                return COND_AskServer;
            Who = FSexAndArts{Leader->IsFemale() ? 1 : 0, 0, 0, false};
        }
        if (Whose == WHOSE_Everyone)
            for (INT i = 0; i < F->GetTeamMemberCount(); i++)
                if (F->GetTeamMemberID(i) != R->Lobby.RoleID && F->IsTeamMemberOnline(i))
                    return COND_AskServer;
    }
    if (Mode != MustBe && Mode != MustNotBe)
        return COND_True;
    const bool bMust = Mode == MustBe;
    if (IsSet(Sex) && Sex != SexEither)
    {
        const bool bSame = Who.Sex == Sex - SexMale;
        const bool bPassed = bMust ? bSame : !bSame;
        if (bTrace)
            CondResult(bMust ? EVTTRACE_SexMust : EVTTRACE_SexMustNot, Sex, false, Who.Sex, 0, bPassed);
        if (!bPassed)
            return COND_False;
    }
    if (!Who.bArts)
        return COND_True;
    if (const INT Path = Cell(Row, 6); IsSet(Path))
    {
        const bool bPassed = bMust ? Who.Path == Path : Who.Path != Path;
        // The must-not sentence has a failed form only.
        if (bTrace && (bMust || !bPassed))
            CondResult(bMust ? EVTTRACE_PathMust : EVTTRACE_PathMustNot, Path, false, Who.Path, 0, bPassed);
        if (!bPassed)
            return COND_False;
    }
    if (const INT Master = Cell(Row, 8); IsSet(Master))
    {
        const bool bHas = Master == AnyMaster ? Who.Master != 0 : Who.Master == Master;
        const bool bPassed = bMust ? bHas : !bHas;
        if (bTrace)
            CondResult(bMust ? EVTTRACE_MasterMust : EVTTRACE_MasterMustNot, Master, false, Who.Master, 0,
                       bPassed);
        if (!bPassed)
            return COND_False;
    }
    return COND_True;
}

// --- 104: attribute, bag and society values --------------------------------

namespace
{
const INT MarkRoom = 200;
const INT TeamNone = 0, TeamMember = 1, TeamLeader = 2;
const INT Member = 1, NotMember = 2;

INT TeamSize()
{
    FZkFightMgr* F = Fight();
    const INT N = F ? F->GetTeamMemberCount() : 0;
    return N < 2 ? 0 : N;
}

INT TeamRole(DWORD OwnID)
{
    if (TeamSize() == 0)
        return TeamNone;
    return Fight()->GetTeamMemberID(0) == OwnID ? TeamLeader : TeamMember;
}

// Remaining bag slots: the capacity the spent counters open, kept to a
// byte, less the slots in use.
INT FreeBagSlots(const _ZK_RoleDataType& R)
{
    FZkGUIDataMgr* G = GUIData();
    const INT Spent =
        G ? G->GetItemSpent(5) + G->GetItemSpent(6) + G->GetItemSpent(7) + G->GetItemSpent(36) : 0;
    return static_cast<BYTE>((Spent + 6) * 6) - R.Obj.ItemCount;
}

INT FreeMartialRoom()
{
    FZkFightMgr* F = Fight();
    return F ? static_cast<INT>(F->GetRoleMaxMartialNum()) - F->GetLearnedWogonAmount() : 0;
}

INT MateByte110()
{
    FI_MateData Mate{};
    ZkGame::GetMateData(Mate);
    return reinterpret_cast<const BYTE*>(&Mate)[110];
}

// What the columns of a 104 row read of the role.
struct FRoleSource
{
    FZkEventMgr& Mgr;
    const _ZK_RoleDataType& R;
    FXqSocietyMgr* S; // the society columns (17 to 20) need it
    INT MarkRoomLeft; // column 8's value, which column 9 takes again
};

// Columns 3 to 10: the room the role has left.
struct FRoomColumn
{
    INT Col;
    INT (*Read)(FRoleSource& From); // null: the server judges the column
};
const FRoomColumn RoomColumns[] = {
    {3, [](FRoleSource&) { return GUIData() ? GUIData()->GetEmptyQuestItemNo() : 0; }},
    {4, [](FRoleSource&) { return MateByte110(); }},
    {5, nullptr},
    {6, [](FRoleSource& From) { return From.R.Obj.WeightLimit - From.R.Obj.Weight; }},
    {7, [](FRoleSource& From) { return FreeBagSlots(From.R); }},
    {8, [](FRoleSource& From) { return From.MarkRoomLeft = MarkRoom - From.Mgr.GetMyDynMarkNum(); }},
    // No source of its own: the mark room of column 8.
    {9, [](FRoleSource& From) { return From.MarkRoomLeft; }},
    {10, [](FRoleSource&) { return FreeMartialRoom(); }},
};

// Columns 11 to 20: the role's attribute, society and team values.
struct FValueColumn
{
    INT Col;
    INT (*Read)(const FRoleSource& From);
};
const FValueColumn ValueColumns[] = {
    {11, [](const FRoleSource& From) { return static_cast<INT>(From.R.Attrib.Money); }},
    {12, [](const FRoleSource& From) { return static_cast<INT>(From.R.Attrib.Fame); }},
    {13, [](const FRoleSource& From) { return static_cast<INT>(From.R.Attrib.PvPValue); }},
    // No source of its own.
    {14, [](const FRoleSource&) { return 0; }},
    {15, [](const FRoleSource&) { return TeamSize(); }},
    {16, [](const FRoleSource& From) { return TeamRole(From.R.Lobby.RoleID); }},
    {17, [](const FRoleSource& From) { return From.S->GetRoleGuildDatum().GuildID ? Member : NotMember; }},
    {18, [](const FRoleSource& From) { return static_cast<INT>(From.S->GetMyGuildRank()); }},
    {19, [](const FRoleSource& From) { return From.S->GetRoleAllyDatum().AllyID ? Member : NotMember; }},
    {20, [](const FRoleSource& From) { return static_cast<INT>(From.S->GetMyAllyRank()); }},
};
// The rank columns skip a rank of 0.
bool IsRankColumn(INT Col)
{
    return Col == 18 || Col == 20;
}
} // namespace

BYTE FZkEventMgr::Ilvo_104Cond_RoleAttr(INT Row, bool bTrace)
{
    const _ZK_RoleDataType* R = Role();
    if (!FirstColumnIsOne(*this, Row) || !R)
        return COND_AskServer;
    FRoleSource From{*this, *R, Society(), 0};
    std::vector<FCondValue> Values;
    // A negative room fails the row.
    for (const FRoomColumn& Column : RoomColumns)
    {
        const INT Col = Column.Col, P = Cell(Row, Col);
        if (!IsSet(P))
            continue;
        FCondValue V{Col, 0, P, static_cast<WORD>(Col >= 6 && Col <= 8 ? EVTTRACE_Load : 0)};
        if (!Column.Read)
            V.Early = COND_AskServer;
        else
            V.Value = Column.Read(From);
        if (V.Early == COND_True && V.Value < 0)
        {
            V.Early = COND_False;
            V.EarlyCode = V.TraceFirst ? EVTTRACE_RoomNegative : 0;
        }
        Values.push_back(V);
    }
    for (const FValueColumn& Column : ValueColumns)
    {
        const INT Col = Column.Col, P = Cell(Row, Col);
        if (!IsSet(P) || (Col >= 16 && P == 0) || (Col >= 17 && !From.S))
            continue;
        const INT A = Column.Read(From);
        if (IsRankColumn(Col) && A == 0)
            continue;
        Values.push_back(FCondValue{Col, A, P, static_cast<WORD>(Col <= 19 ? EVTTRACE_Role : 0)});
    }
    const FCompareRule Rule{Cell(Row, 2), EVTTRACE_RoleNone, 0, EVTTRACE_LoadBadOperator, 0};
    return CompareAll(*this, bTrace, Rule, Values.data(), static_cast<INT>(Values.size()));
}

// --- 105: fighting values -------------------------------------------------

BYTE FZkEventMgr::Ilvo_105Cond_FightAttr(INT Row, bool bTrace)
{
    const _ZK_RoleDataType* R = Role();
    if (!FirstColumnIsOne(*this, Row) || !R)
        return COND_AskServer;
    const _ZK_RoleAttribData& At = R->Attrib;
    // Columns 6 to 15: level, combat experience, martial points, reward
    // points, attribute points, then the five primaries.
    const INT Actual[] = {R->Lobby.Level,
                          static_cast<INT>(At.Exp), // its low 32 bits
                          static_cast<INT>(At.MartialPoints),
                          At.Karma,
                          At.AttrPoints,
                          At.Allocated[0],
                          At.Allocated[1],
                          At.Allocated[2],
                          At.Allocated[3],
                          At.Allocated[4]};
    std::vector<FCondValue> Values;
    for (INT Col = 6; Col <= 15; Col++)
        if (const INT P = Cell(Row, Col); IsSet(P))
            Values.push_back(FCondValue{Col, Actual[Col - 6], P, EVTTRACE_Fight});
    const FCompareRule Rule{Cell(Row, 2), EVTTRACE_FightNone, 0, 0, 0};
    return CompareAll(*this, bTrace, Rule, Values.data(), static_cast<INT>(Values.size()));
}

// --- 107: martial-art levels ----------------------------------------------

BYTE FZkEventMgr::Ilvo_107Cond_WugonLv(INT Row, bool bTrace)
{
    if (!FirstColumnIsOne(*this, Row))
        return COND_AskServer;
    FZkFightMgr* F = Fight();
    std::vector<FCondValue> Values;
    for (INT i = 0; i < 5; i++)
    {
        const INT ID = Cell(Row, 6 + i), Level = Cell(Row, 11 + i), Second = Cell(Row, 16 + i);
        if (!IsSet(ID) || !IsSet(Level))
            continue;
        WORD ArtID = 0;
        const _ZK_MartialType Learned =
            F && AsID(ID, ArtID) ? F->GetLearnedWogonByID(ArtID) : _ZK_MartialType{};
        Values.push_back(FCondValue{ID, Learned.Level, Level, EVTTRACE_Wogon});
        if (IsSet(Second))
            Values.push_back(FCondValue{ID, Learned.Rank, Second, EVTTRACE_Wogon});
    }
    const FCompareRule Rule{Cell(Row, 2), EVTTRACE_WogonNone, 0, 0, 0};
    return CompareAll(*this, bTrace, Rule, Values.data(), static_cast<INT>(Values.size()));
}

// --- 108: crafting levels -------------------------------------------------

BYTE FZkEventMgr::Ilvo_108Cond_SkillLv(INT Row, bool bTrace)
{
    const _ZK_RoleDataType* R = Role();
    if (!FirstColumnIsOne(*this, Row) || !R)
        return COND_AskServer;
    std::vector<FCondValue> Values;
    for (INT Col = 6; Col <= 14; Col++)
    {
        // Column 14 has no level of its own: it takes the shoes' (13).
        const INT LevelCol = Col == 14 ? 13 : Col;
        if (const INT P = Cell(Row, Col); IsSet(P))
            Values.push_back(FCondValue{Col, R->CraftSkills[LevelCol].Level, P, EVTTRACE_Craft});
    }
    const FCompareRule Rule{Cell(Row, 2), EVTTRACE_CraftNone, 0, EVTTRACE_CraftBadOperator, 0};
    return CompareAll(*this, bTrace, Rule, Values.data(), static_cast<INT>(Values.size()));
}
