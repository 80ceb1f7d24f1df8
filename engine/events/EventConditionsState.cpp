// The conditions on the role's state in the game: the NPC it escorts, the
// GUI's value, the client version, the mate, its equipment, the week of the
// activities; and those only the server judges.
#include "combat/FZkFightMgr.h"
#include "events/EventConditionOperators.h"
#include "events/EventConditionSources.h"
#include "events/FZkEventMgr.h"
#include "game/manager/PlayerRecordTypes.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "pets/FTzPetMgr.h"
#include "roles/player/FZkPlayer.h"
#include "society/activity/FTzActivity.h"
#include "ui/FZkGUIDataMgr.h"

using namespace ZkEventCond;

// --- 115: the escorted NPC ------------------------------------------------

namespace
{
// What column 7 of a 115 row asks of the NPC the role follows (other modes
// test nothing).
enum EFollowMode : INT
{
    FOLLOW_ThatNpc = 1,    // it follows the NPC of column 6
    FOLLOW_NotThatNpc = 2, // it follows none, or another
    FOLLOW_NoNpc = 3,      // the verdict: it follows none
    FOLLOW_AnyNpc = 4,     // the verdict: it follows one
};
// The operators of the escort's minutes (column 11): their own codes, not
// the rows' comparison operators; 6 tests nothing.
enum EMinutesOp : INT
{
    MINUTES_Below = 1,
    MINUTES_Above = 2,
    MINUTES_Equal = 3,
    MINUTES_AtLeast = 4,
    MINUTES_AtMost = 5,
    MINUTES_NoTest = 6,
};
} // namespace

BYTE FZkEventMgr::Durm_115Cond_FollowNPC(INT Row, bool)
{
    FZkPlayer* Player = ZkGame::MyPlayer();
    if (Cell(Row, 1) != ClientJudged || !Player)
        return COND_AskServer;
    const INT Following = Player->GetFollowNpcID(), Escorted = Cell(Row, 6);
    switch (Cell(Row, 7))
    {
    case FOLLOW_ThatNpc:
        if (Following != Escorted)
            return COND_False;
        break;
    case FOLLOW_NotThatNpc:
        if (Following != 0 && Following == Escorted)
            return COND_False;
        break;
    case FOLLOW_NoNpc:
        return Following == 0 ? COND_True : COND_False;
    case FOLLOW_AnyNpc:
        return Following != 0 ? COND_True : COND_False;
    }
    // The minutes the escort has left (column 11 its operator).
    const INT Op = Cell(Row, 11), Limit = Cell(Row, 12);
    if (Op == MINUTES_NoTest || !IsSet(Limit))
        return COND_True;
    const FTzPetMgr* Pets = ZkGame::Pets();
    const INT Minutes = Pets ? static_cast<INT>(Pets->FollowNpcTimeLeft / 60.f) : 0;
    bool bPassed = false;
    switch (Op)
    {
    case MINUTES_Below:
        bPassed = Minutes < Limit;
        break;
    case MINUTES_Above:
        bPassed = Minutes > Limit;
        break;
    case MINUTES_Equal:
        bPassed = Minutes == Limit;
        break;
    case MINUTES_AtLeast:
        bPassed = Minutes >= Limit;
        break;
    case MINUTES_AtMost:
        bPassed = Minutes <= Limit;
        break;
    default:
        return COND_AskServer;
    }
    return bPassed ? COND_True : COND_False;
}

// --- 119, 145, 147: fixed verdicts ----------------------------------------

BYTE FZkEventMgr::Durm_119Cond_PetState(INT, bool)
{
    return COND_True;
}

BYTE FZkEventMgr::Durm_145Cond_GuildAlly(INT, bool)
{
    return COND_AskServer;
}

BYTE FZkEventMgr::Durm_147Cond_Simulator(INT, bool)
{
    return COND_AskServer;
}

// --- 121: the GUI package's value ------------------------------------------

BYTE FZkEventMgr::Durm_121Cond(INT Row, bool)
{
    const INT Op = Cell(Row, 1), Limit = Cell(Row, 2);
    if (Op < 1 || Op > 4 || Limit < 0 || Limit > 255 || !ZkUi::Present())
        return COND_AskServer;
    const INT V = ZkUi::EventCondValue() % 100;
    // Its own operators 1 to 4: V <= limit, =, >=, <>.
    const INT AsOperator[] = {OP_AtMost, OP_Equal, OP_AtLeast, OP_NotEqual};
    return Compare(AsOperator[Op - 1], V, Limit) ? COND_True : COND_False;
}

// --- 130: the client version ----------------------------------------------

BYTE FZkEventMgr::Durm_130Cond_GameVersion(INT Row, bool)
{
    if (!ZkGame::Root() || !ZkGame::CheckRegion(static_cast<WORD>(Cell(Row, 1)), 5, true))
        return COND_False;
    const INT Op = Cell(Row, 2);
    if (!IsComparison(Op))
        return COND_True;
    return Compare(Op, ZkGame::VornVersion(), Cell(Row, 3)) ? COND_True : COND_False;
}

// --- 133: the mate --------------------------------------------------------

namespace
{
// The values columns 6 to 8 of a 133 row ask for (1: no test): column 6
// whether the role is married, 7 and 8 whether its mate is the other of
// its team of two (the two columns answer 2 and 3 the other way round).
enum EMateValue : INT
{
    MATE_NoTest = 1,
    MATE_Unmarried = 2,
    MATE_Married = 3,
    MATE_InTeam = 2,
    MATE_NotInTeam = 3,
};
} // namespace

BYTE FZkEventMgr::Durm_133Cond_Mate(INT Row, bool)
{
    if (Cell(Row, 1) != ClientJudged || !ZkGame::Root())
        return COND_AskServer;
    for (INT Col = 6; Col <= 8; Col++)
    {
        const INT Wanted = Cell(Row, Col);
        if (!IsSet(Wanted) || Wanted == MATE_NoTest)
            continue;
        INT Value = 0;
        if (Col == 6)
            Value = ZkGame::Married() ? MATE_Married : MATE_Unmarried;
        else
        {
            // The mate must be the other of a team of two.
            FZkFightMgr* F = Fight();
            if (!F || F->GetTeamMemberCount() != 2)
                return COND_False;
            FI_MateData Mate{};
            ZkGame::GetMateData(Mate);
            const bool bTeamed =
                Mate.MateRoleID == F->GetTeamMemberID(0) || Mate.MateRoleID == F->GetTeamMemberID(1);
            Value = bTeamed ? MATE_InTeam : MATE_NotInTeam;
        }
        if (Value != Wanted)
            return COND_False;
    }
    return COND_True;
}

// --- 138, 153: equipment --------------------------------------------------

namespace
{
// The equipment slots that columns 11 to 20 select.
const INT SelectedSlots[] = {1, 2, 4, 3, 7, 6, 9, 8, 5, 10};
const INT EquipSlots = _ZK_RoleDataType::EQUIP_SLOTS;

// One of the three tests of 138: 1 to 6 compare, 7 never fails, any other
// operator tests nothing.
bool EquipTest(INT Op, INT A, INT Limit)
{
    return !IsComparison(Op) || Compare(Op, A, Limit);
}
} // namespace

BYTE FZkEventMgr::Durm_138Cond_Equip(INT Row, bool)
{
    if (Cell(Row, 1) != ClientJudged)
        return COND_AskServer;
    const _ZK_RoleDataType* R = Role();
    FZkItemMgr* Itm = Items();
    FZkGUIDataMgr* G = GUIData();
    if (!R || !Itm || !ZkUi::Present() || !G)
        return COND_False;
    for (INT i = 0; i < 10; i++)
    {
        if (Cell(Row, 11 + i) != 1)
            continue;
        const _ZK_ObjType& Worn = R->Equipment[SelectedSlots[i] - 1];
        const _ZK_ItemDataType* Item = Itm->GetItemData(Worn.ItemID);
        if (!Item)
            continue;
        if (!EquipTest(Cell(Row, 2), Item->EquipClass, Cell(Row, 3)) ||
            !EquipTest(Cell(Row, 6), G->GetWDPoint(Worn.ItemID, Worn.Value), Cell(Row, 7)) ||
            !EquipTest(Cell(Row, 8), Item->NeedLevel, Cell(Row, 9)))
            return COND_False;
    }
    return COND_True;
}

BYTE FZkEventMgr::Durm_153Cond_RoleEquip(INT Row, bool)
{
    if (Cell(Row, 1) != ClientJudged)
        return COND_AskServer;
    const INT Slot = Cell(Row, 2), ItemID = Cell(Row, 3);
    const _ZK_RoleDataType* R = Role();
    FZkItemMgr* Itm = Items();
    if (Slot < 1 || Slot > EquipSlots || ItemID < 0 || ItemID > 0xFFFF || !R || !Itm ||
        !Itm->GetItemData(static_cast<WORD>(ItemID)))
        return COND_False;
    return R->Equipment[Slot - 1].ItemID == ItemID ? COND_True : COND_False;
}

// --- 149: the week of the activities ----------------------------------------

BYTE FZkEventMgr::Durm_149Cond_Week(INT Row, bool)
{
    const INT Op = Cell(Row, 1), Limit = Cell(Row, 2);
    const FTzActivity* Act = ZkGame::Activity();
    if (Op > OP_Above || Limit < 0 || Limit > 100 || !Act)
        return COND_AskServer;
    if (Op < OP_AtLeast)
        return COND_False;
    return Compare(Op, Act->WeekValue, Limit) ? COND_True : COND_False;
}
