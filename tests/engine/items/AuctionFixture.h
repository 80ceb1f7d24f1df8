// The auction house's test world: "BidCat.dat" written from its layout
// (a class count; per class a scrambled 13-byte name, a sub-class count and
// the sub-classes, each a scrambled name, a kind count and the kinds), item
// definitions and equipment effects, and the game with the auction's
// per-sub-class lists made as the page makes them.
#pragma once

#include "../GameRig.h"
#include "ItemDataFiles.h"
#include "RecordingGUI.h"

#include "items/EquipEffMainType.h"
#include "items/VORN_AuctionMgr.h"

#include <algorithm>
#include <string>
#include <vector>

namespace AuctionFiles
{
struct FSub
{
    std::string Name;
    std::vector<BYTE> Kinds;
};
struct FClass
{
    std::string Name;
    std::vector<FSub> Subs;
};

// A name as the file stores it: 13 bytes, reversed.
inline std::string StoredName(const std::string& Name)
{
    std::string Field(13, '\0');
    std::copy_n(Name.begin(), std::min<size_t>(Name.size(), 13), Field.begin());
    std::reverse(Field.begin(), Field.end());
    return Field;
}

inline std::string BidCat(const std::vector<FClass>& Classes)
{
    std::string Bytes(1, static_cast<char>(Classes.size()));
    for (const FClass& C : Classes)
    {
        Bytes += StoredName(C.Name) + static_cast<char>(C.Subs.size());
        for (const FSub& S : C.Subs)
        {
            Bytes += StoredName(S.Name) + static_cast<char>(S.Kinds.size());
            for (BYTE Kind : S.Kinds)
                Bytes += static_cast<char>(Kind);
        }
    }
    return Bytes;
}

inline void WriteBidCat(const std::string& Bytes)
{
    ZkTest::WriteFile(ManagerTables::DataPath("BidCat.dat"), Bytes);
}

// The tree of the tests: a class of two weapon sub-classes, one without
// sub-classes, and a class of costumes. Array IDs 0 and 1 are the weapons
// (kinds 12 and 13, kind 14), 2 the costumes (65 and 66).
inline std::vector<FClass> SampleTree()
{
    return {
        {"weapons", {{"blades", {12, 13}}, {"spears", {14}}}},
        {"empty", {}},
        {"costumes", {{"robes", {65, 66}}}},
    };
}

enum : WORD
{
    Blade = 3001,      // type 12, need level 30, equipment class 2, rank 3
    BladeRank7 = 3002, // type 12 with rank 7: no rank counts
    Potion = 3003,     // type 31, stacks
    Robe = 2001,       // costumes, wardrobe numbers 100 to 103
    SoldOnly = 3004,   // type 14, binding 6
};

inline std::vector<_ZK_ItemDataType> SampleItems()
{
    std::vector<_ZK_ItemDataType> Items;
    _ZK_ItemDataType B = ItemFiles::Item(Blade, 12, "blade");
    B.NeedLevel = 30;
    B.EquipClass = 2;
    B.Rank = 3;
    B.StackMode = 0;
    Items.push_back(B);
    B.ItemID = BladeRank7;
    B.Rank = 7;
    Items.push_back(B);
    _ZK_ItemDataType P = ItemFiles::Item(Potion, 31, "potion");
    P.StackMode = 1;
    Items.push_back(P);
    for (WORD i = 0; i < 4; i++)
    {
        Items.push_back(ItemFiles::Item(static_cast<WORD>(Robe + i), 65, "robe"));
        Items.back().ClosetNo = static_cast<WORD>(100 + i);
    }
    _ZK_ItemDataType S = ItemFiles::Item(SoldOnly, 14, "spear");
    S.BindType = 6;
    Items.push_back(S);
    return Items;
}

inline void RemoveFiles()
{
    for (const char* File : {"BidCat.dat", "Object.dat", "Effect_All.dat"})
        ManagerTables::RemoveFile(File);
}
} // namespace AuctionFiles

class AuctionRig : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AuctionFiles::WriteBidCat(AuctionFiles::BidCat(AuctionFiles::SampleTree()));
        ItemFiles::Write("Object.dat", AuctionFiles::SampleItems());
        // Effect 1 counts 25, effect 2 has no kind and counts nothing.
        ItemFiles::Write("Effect_All.dat", std::vector<EquipEffMainType>{{1, 18, 25}, {2, 0, 5}});
        GUI = AddGUI<URecordingGUI>();
        AddNet();
        AddMgr();
        Auction = Mgr->m_VORN_AuctionMgr;
        Auction->CreateItemLists();
        GUI->Log.clear();
    }
    void TearDown() override
    {
        GameRig::TearDown();
        AuctionFiles::RemoveFiles();
    }

    // An entry placed directly, for the shown list's tests.
    VORN_AuctionItem& Put(BYTE ArrayID, WORD Position, WORD ItemID, DWORD Price)
    {
        VORN_AuctionItem& E = *Auction->PlaceItem(ArrayID, Position);
        E.Position = Position;
        E.Item.ItemID = ItemID;
        E.Price = Price;
        E.bFilled = 1;
        return E;
    }
    std::vector<WORD> ShownPositions() const
    {
        std::vector<WORD> Out;
        for (const VORN_AuctionItem* E : Auction->ShownList)
            Out.push_back(E->Position);
        return Out;
    }

    URecordingGUI* GUI = nullptr;
    VORN_AuctionMgr* Auction = nullptr;
};
