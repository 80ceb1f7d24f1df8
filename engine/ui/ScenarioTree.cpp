// The scenario tree: the story missions under their titles, and each
// mission's state from the role's level, career and event marks.
#include "ui/FZkGUIDataMgr.h"

#include "events/FZkEventMgr.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "ui/UiByteCursor.h"

namespace
{
// Title IDs run from 1 to TITLES, and title N keeps its nodes in ScenarioNodeLists[N - 1]; 0
// stands for no title.
const INT TITLES = 4;

bool OwnFlagSet(WORD Flag)
{
    return ZkGame::Events() && ZkGame::Events()->FindMyBoolMarkData(Flag);
}

bool FlagSet(const FMissionRole& Role, WORD Flag)
{
    // Flag 0 means that the node names no flag, so it never counts as set.
    return Flag && Role.FlagSet && Role.FlagSet(Flag);
}

// Whether the node is done: its flag, or its second mark when that has no
// value.
bool Done(const FMissionRole& Role, const _MyNode& Node)
{
    // SecondMark is read as an event flag only while SecondValue is 0; otherwise GetMissionState
    // looks for it among the dynamic marks.
    return FlagSet(Role, Node.DoneFlag) || (Node.SecondValue == 0 && FlagSet(Role, Node.SecondMark));
}
} // namespace

void FZkGUIDataMgr::f_LoadScnerioFile()
{
    guard(FZkGUIDataMgr::f_LoadScnerioFile);
    ScenarioNodeTitles.Empty();
    ScenarioNodeStore.Empty();
    for (TArray<_MyNode*>& List : ScenarioNodeLists)
        List.Empty();
    std::string Bytes;
    if (!UiBytes::ReadWhole("ScenarioTree.dat", Bytes))
        return;
    // Every count is held against what the file still has, so only whole
    // records are kept.
    UiBytes::FCursor In(Bytes);
    DWORD Count = 0;
    if (!In.Get(Count))
        return;
    for (DWORD i = 0; i < Count && In.Has(sizeof(_NodeTitle)); i++)
    {
        _NodeTitle Title;
        In.Get(Title);
        ScenarioNodeTitles.AddItem(Title);
    }
    // A counted block of WORDs stands between titles and nodes and is skipped. Count is then read
    // anew, for the nodes.
    if (!In.Get(Count) || !In.Skip(size_t(Min<DWORD>(Count, DWORD(In.Left() / 2))) * 2) || !In.Get(Count))
        return;
    Count = Min<DWORD>(Count, DWORD(In.Left() / sizeof(_MyNode)));
    // The store gets its full size before any node's address is taken: the lists filled below
    // point into it, and growing it later could leave them dangling.
    ScenarioNodeStore.AddZeroed(INT(Count));
    for (DWORD i = 0; i < Count; i++)
        In.Get(ScenarioNodeStore(INT(i)));
    for (_MyNode& Node : ScenarioNodeStore)
    {
        const BYTE TitleID = f_GetTitleIDByNodeID(Node.GroupID);
        // A node whose group has no title gets TitleID 0 and enters no list, so GetMissionState
        // cannot reach it.
        if (TitleID >= 1 && TitleID <= TITLES)
            ScenarioNodeLists[TitleID - 1].AddItem(&Node);
        const WORD Key = Node.DoneFlag ? Node.DoneFlag : Node.SecondMark;
        ScenarioNodes.Set(Key, Node.GroupID);
    }
    unguard;
}

TArray<_MyNode*>* FZkGUIDataMgr::f_GetNodeDataByID(BYTE TitleID)
{
    return TitleID >= 1 && TitleID <= TITLES ? &ScenarioNodeLists[TitleID - 1] : nullptr;
}

const _NodeTitle* FZkGUIDataMgr::f_GetTitleData(BYTE GroupID) const
{
    for (const _NodeTitle& Title : ScenarioNodeTitles)
        if (Title.GroupID == GroupID)
            return &Title;
    return nullptr;
}

// Takes the group ID of a node, not its NodeID; 0 when no title has that group.
BYTE FZkGUIDataMgr::f_GetTitleIDByNodeID(BYTE GroupID) const
{
    const _NodeTitle* Title = f_GetTitleData(GroupID);
    return Title ? Title->TitleID : 0;
}

const _MyNode* FZkGUIDataMgr::f_GetNodeData(BYTE TitleID, WORD NodeID)
{
    if (TArray<_MyNode*>* List = f_GetNodeDataByID(TitleID))
        for (_MyNode* Node : *List)
            if (Node->NodeID == NodeID)
                return Node;
    return nullptr;
}

// The pointers handed out lead into ScenarioNodeTitles, so they must not be kept across another
// load, which empties it.
void FZkGUIDataMgr::f_GetNodeTitleByTitleID(BYTE TitleID, TArray<const _NodeTitle*>& Out) const
{
    guard(FZkGUIDataMgr::f_GetNodeTitleByTitleID);
    Out.Empty();
    for (const _NodeTitle& Title : ScenarioNodeTitles)
        if (Title.TitleID == TitleID)
            Out.AddItem(&Title);
    unguard;
}

// R is the node's restriction, P the role's career. 1 to 3 admit that career alone, 4 to 6 refuse
// career R - 3, 7 and 8 admit careers 4 and 5, other values admit everyone. So R 5 refuses only
// career 2, and career 0 passes 4 to 6 but fails 1 to 3, 7 and 8.
bool FZkGUIDataMgr::CareerAllowed(BYTE R, BYTE P)
{
    if (R >= 1 && R <= 3)
        return P == R;
    if (R >= 4 && R <= 6)
        return P != R - 3;
    if (R == 7 || R == 8)
        return P == R - 3;
    return true;
}

INT FZkGUIDataMgr::GetMissionState(BYTE TitleID, WORD Row)
{
    // The own role: its level and its first dynamic event marks from its
    // record, its event flags from the event manager. The record has no
    // place for the career, which counts as none.
    FMissionRole Role;
    Role.FlagSet = &OwnFlagSet;
    if (const _ZK_RoleDataType* Own = ZkGame::MyRoleData())
    {
        Role.Level = Own->Lobby.Level;
        for (INT i = 0; i < FMissionRole::MARKS; i++)
            Role.Marks[i] = FMissionRole::FMark{Own->DynaMarks[i].MarkID, Own->DynaMarks[i].Step};
    }
    return GetMissionState(TitleID, Row, Role);
}

// Row is the index in the title's list, not a NodeID. The result is -1 for no such row, 0 locked,
// 1 open, 2 in progress, 3 done. Level and career are tested first, so even a done node reads 0
// for a role that fails them.
INT FZkGUIDataMgr::GetMissionState(BYTE TitleID, WORD Row, const FMissionRole& Role)
{
    guard(FZkGUIDataMgr::f_GetNodeDataByIndex);
    TArray<_MyNode*>* List = f_GetNodeDataByID(TitleID);
    if (!List || Row >= List->Num())
        return -1;
    const _MyNode& Node = *(*List)(Row);
    if (Role.Level < Node.MinLevel || !CareerAllowed(Node.Career, Role.Career))
        return 0;
    if (Done(Role, Node))
        return 3;
    for (WORD ID : Node.Prerequisites)
    {
        // Prerequisites are looked up under the same title; an ID of 0 or one not found there is
        // passed over.
        const _MyNode* Before = ID ? f_GetNodeData(TitleID, ID) : nullptr;
        if (!Before)
            continue;
        const BYTE R = Before->Career;
        // A prerequisite meant for another career does not hold the role back: one with Career 7
        // binds only career 4, and those with 4 to 6 bind nobody.
        const bool bBinds =
            R == 0 || (R >= 1 && R <= 3 && R == Role.Career) || ((R == 7 || R == 8) && R - 3 == Role.Career);
        if (bBinds && !FlagSet(Role, Before->DoneFlag))
            return 0;
    }
    for (const FMissionRole::FMark& Mark : Role.Marks)
    {
        if (Node.ProgressMark == 0 && Node.SecondMark == 0)
            break;
        // ProgressMark matches by number alone, SecondMark only at the right step: with
        // SecondValue 3, a mark at step 2 does not count.
        if ((Node.ProgressMark && Mark.ID == Node.ProgressMark) ||
            (Node.SecondMark && Mark.ID == Node.SecondMark && Mark.Value == Node.SecondValue))
            return 2;
    }
    return 1;
    unguard;
}
