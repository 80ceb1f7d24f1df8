// The martial-art trees: linking the flat records into sibling chains when
// the tables are built, the tab of a node, and the marks of the arts the
// player can learn (or the current pet has learned).
#include "combat/MartialTreeTables.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"

namespace
{
const BYTE TabNodeLayer = 1;
const BYTE MaxLayer = 5;
// Every walk along the sibling links ends after this many nodes, so that
// links that loop end too.
const INT MaxWalkSteps = 1000;

BYTE CountBetween(INT FromID, INT ToID)
{
    return static_cast<BYTE>(ToID - FromID - 1);
}

// The linking of both trees. The role's tree counts children only for its
// art nodes (ChildCount); the pets' tree counts descendants of every node
// (DescendantCount).
template <class TTable, class TRecord> struct FTreeLinker
{
    TTable& Table;
    INT MaxTabs;
    bool bCountEveryLayer;
    const TCHAR* ErrorText;
    TRecord* Open[MaxLayer + 1]{}; // the open node of layers 2 to 5

    TRecord* At(INT Position) const
    {
        return const_cast<TRecord*>(Table.GetRecordByIndex(static_cast<WORD>(Position)));
    }
    BYTE& Count(TRecord& Node) const;
    bool Counts(const TRecord& Node) const { return bCountEveryLayer || Node.Layer == 4; }

    // The node's chain ends before the node with FollowingID.
    void Close(INT Layer, INT FollowingID)
    {
        if (TRecord* Node = Open[Layer])
        {
            Node->NextID = 0;
            if (Counts(*Node))
                Count(*Node) = CountBetween(Node->ID, FollowingID);
        }
        Open[Layer] = nullptr;
    }
    void CloseFrom(INT Layer, INT FollowingID)
    {
        for (INT L = Layer; L <= MaxLayer; L++)
            Close(L, FollowingID);
    }
    // The node becomes the open one of its layer; the previous open node's
    // chain goes on with it.
    void Chain(TRecord& Node)
    {
        if (TRecord* Prev = Open[Node.Layer])
        {
            Prev->NextID = Node.ID;
            if (Counts(*Prev))
                Count(*Prev) = CountBetween(Prev->ID, Node.ID);
        }
        Open[Node.Layer] = &Node;
    }
    // After the last record (or a tab too many) the open nodes reach the
    // end of the table.
    void Finish(INT RecordCount)
    {
        for (INT L = 2; L <= MaxLayer; L++)
            if (TRecord* Node = Open[L])
            {
                Node->NextID = 0;
                if (Counts(*Node))
                    Count(*Node) = static_cast<BYTE>(RecordCount - Node->ID);
            }
    }

    void Run(WORD* TabStartIDs)
    {
        const INT RecordCount = Table.GetRecordAmount();
        INT Tabs = 0;
        for (INT p = 0; p < RecordCount; p++)
        {
            TRecord* Node = At(p);
            if (!Node)
                continue;
            const TRecord* Prev = p >= 2 ? At(p - 1) : nullptr;
            if (p >= 2 &&
                ((Prev && Node->Layer > Prev->Layer + 1) || Node->Layer == 0 || Node->Layer > MaxLayer))
            {
                appDebugMessagef(ErrorText);
                return;
            }
            // A tab opens the layers below it; an inner node chains and
            // closes the deeper layers; a leaf only chains.
            if (Node->Layer == TabNodeLayer)
            {
                if (Tabs == MaxTabs)
                    return Finish(RecordCount);
                if (const TRecord* First = p + 1 < RecordCount ? At(p + 1) : nullptr)
                    TabStartIDs[Tabs++] = First->ID;
                CloseFrom(TabNodeLayer + 1, Node->ID);
            }
            else if (Node->Layer > TabNodeLayer && Node->Layer < MaxLayer)
            {
                Chain(*Node);
                CloseFrom(Node->Layer + 1, Node->ID);
            }
            else if (Node->Layer == MaxLayer)
                Chain(*Node);
        }
        Finish(RecordCount);
    }
};

template <> BYTE& FTreeLinker<MartialTreeTable, MartialTreeRecord>::Count(MartialTreeRecord& Node) const
{
    return Node.ChildCount;
}
template <>
BYTE& FTreeLinker<PetMartialTreeTable, PetMartialTreeRecord>::Count(PetMartialTreeRecord& Node) const
{
    return Node.DescendantCount;
}

using ZkGame::Fight;
} // namespace

MartialTreeTable::MartialTreeTable(const char* InTableName, const char* InFilePath)
    : CExternalTable<MartialTreeRecord, WORD>(InTableName, InFilePath, ETI_Index, EMS_LastRecord, 0)
{
    guard(MartialTreeTable::MartialTreeTable);
    InitializeUIData();
    unguard;
}

void MartialTreeTable::InitializeUIData()
{
    guard(MartialTreeTable::InitializeUIData);
    FTreeLinker<MartialTreeTable, MartialTreeRecord>{*this, MaxLayer1Amonut, false,
                                                     TEXT("Create MartialTree Error")}
        .Run(TabStartIDs);
    unguard;
}

INT MartialTreeTable::GetTabOrderByID(WORD ID) const
{
    for (INT i = 0; i + 1 < MaxLayer1Amonut; i++)
        if (TabStartIDs[i] <= ID && ID < TabStartIDs[i + 1])
            return i;
    const INT Last = MaxLayer1Amonut - 1;
    return TabStartIDs[Last] <= ID && ID < GetRecordAmount() ? Last : -1;
}

void MartialTreeTable::UpdateCanLearnedWogon(WORD StartID, bool bLevelOnly)
{
    guard(MartialTreeTable::UpdateCanLearnedWogon);
    FZkFightMgr* F = Fight();
    if (!F)
        return;
    // Marks one art node; true when it counts (learnable, not at its full
    // level).
    auto Decide = [&](MartialTreeRecord& Art, MartialTreeRecord& Sub, MartialTreeRecord& Group)
    {
        const WogonDataType* Record = F->GetWogonData(Art.WogonID);
        bool bLearnable;
        if (bLevelOnly)
        {
            FString Scratch;
            const INT Result = F->IsPassLearnWogonLimit(Art.WogonID, FZkFightMgr::ELWL_Level, Scratch, false);
            bLearnable = Result == FZkFightMgr::ELWR_None || Result == FZkFightMgr::ELWR_Passed;
        }
        else
            bLearnable = F->IsPassAllLearnWogonLimit(Art.WogonID);
        Art.LearnMark = bLearnable ? 1 : 0;
        if (!bLearnable)
            return false;
        Sub.HasLearnable = Group.HasLearnable = 1;
        return F->GetLearnedWogonLVByID(Art.WogonID) < Record->FullLevel;
    };
    // The art nodes of a layer from FirstID on, along their links, while
    // they are of that layer and name an art.
    auto IsArtNode = [&](const MartialTreeRecord* N, BYTE Layer)
    { return N && N->Layer == Layer && F->GetWogonData(N->WogonID); };

    MartialTreeRecord* Group = Node(StartID);
    for (INT g = 0; Group && g < MaxWalkSteps; g++)
    {
        Group->HasLearnable = 0;
        if (Group->Layer != 2)
            return;
        INT Sum = 0;
        MartialTreeRecord* Sub = Node(static_cast<WORD>(Group->ID + 1));
        for (INT s = 0; Sub && s < MaxWalkSteps; s++)
        {
            Sub->HasLearnable = 0;
            if (Sub->Layer != 3)
                break;
            INT Count = 0;
            MartialTreeRecord* Art = Node(static_cast<WORD>(Sub->ID + 1));
            for (INT a = 0; IsArtNode(Art, 4) && a < MaxWalkSteps; a++)
            {
                Count += Decide(*Art, *Sub, *Group);
                MartialTreeRecord* Follow = Node(static_cast<WORD>(Art->ID + 1));
                for (INT f = 0; IsArtNode(Follow, 5) && f < MaxWalkSteps; f++)
                {
                    Count += Decide(*Follow, *Sub, *Group);
                    Follow = Follow->NextID ? Node(Follow->NextID) : nullptr;
                }
                Art = Art->NextID ? Node(Art->NextID) : nullptr;
            }
            Sub->LearnMark = static_cast<WORD>(Count);
            Sum += Count;
            Sub = Sub->NextID ? Node(Sub->NextID) : nullptr;
        }
        Group->LearnMark = static_cast<WORD>(Sum);
        Group = Group->NextID ? Node(Group->NextID) : nullptr;
    }
    unguard;
}

PetMartialTreeTable::PetMartialTreeTable(const char* InTableName, const char* InFilePath)
    : CExternalTable<PetMartialTreeRecord, WORD>(InTableName, InFilePath, ETI_Index, EMS_LastRecord, 0)
{
    guard(PetMartialTreeTable::PetMartialTreeTable);
    InitializeUIData();
    TreeState = 8;
    unguard;
}

void PetMartialTreeTable::InitializeUIData()
{
    guard(PetMartialTreeTable::InitializeUIData);
    FTreeLinker<PetMartialTreeTable, PetMartialTreeRecord>{*this, MaxLayer1Amonut, true,
                                                           TEXT("Create PetMartialTree Error")}
        .Run(TabStartIDs);
    unguard;
}

void PetMartialTreeTable::UpdateCanLearnedWogon(WORD StartID, bool)
{
    guard(PetMartialTreeTable::UpdateCanLearnedWogon);
    FZkFightMgr* F = Fight();
    if (!F)
        return;
    // The nodes of one layer from the node after Parent, along their links;
    // each learned art is marked and counted.
    auto MarkArts = [&](const PetMartialTreeRecord& Parent, BYTE Layer, INT& Count, auto& Self) -> void
    {
        PetMartialTreeRecord* Art = Node(static_cast<WORD>(Parent.ID + 1));
        for (INT a = 0; Art && Art->Layer == Layer && F->GetWogonData(Art->WogonID) && a < MaxWalkSteps; a++)
        {
            const bool bLearned = F->GetPetLearnedWogonLVByID(Art->WogonID, EPNT_CurrentPet) > 0;
            Art->LearnMark = bLearned ? 1 : 0;
            Count += bLearned;
            if (Layer == 4 && Art->DescendantCount > 0)
                Self(*Art, 5, Count, Self);
            Art = Art->NextID ? Node(Art->NextID) : nullptr;
        }
    };
    PetMartialTreeRecord* Group = Node(StartID);
    for (INT g = 0; Group && Group->Layer == 2 && g < MaxWalkSteps; g++)
    {
        INT Total = 0;
        if (Group->DescendantCount > 0)
        {
            PetMartialTreeRecord* Sub = Node(static_cast<WORD>(Group->ID + 1));
            for (INT s = 0; Sub && Sub->Layer == 3 && s < MaxWalkSteps; s++)
            {
                INT Count = 0;
                if (Sub->DescendantCount > 0)
                    MarkArts(*Sub, 4, Count, MarkArts);
                Sub->LearnMark = static_cast<WORD>(Count);
                Total += Count;
                Sub = Sub->NextID ? Node(Sub->NextID) : nullptr;
            }
        }
        Group->LearnMark = static_cast<WORD>(Total);
        Group = Group->NextID ? Node(Group->NextID) : nullptr;
    }
    unguard;
}
