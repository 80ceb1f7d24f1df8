// The item world of ItemNetFixture.h with what the item notices read
// besides: equipment whose enhancement values come from the refinement
// table (rank 9 of "AtkRank_Val.dat" gives 100 + 10 L at level L), a
// charm of kind 30 on the same rank, a gem and three flowers.
#pragma once

#include "ItemNetFixture.h"

#include "items/EquipAddPointAtkDefType.h"

#include <tuple>

class ItemNoticeWorld : public ItemNetWorld
{
protected:
    enum : WORD
    {
        BLADE = 31002,  // kind 12
        ARMOUR = 31003, // kind 21
        CHARM = 31004,  // kind 30: its value is no level
        GEM = 43001,
        ROSE = 38101, // flowers of effect sub-kind 1, 2 and 4
        LILY = 38102,
        BUNCH = 38103,
    };
    enum : BYTE
    {
        RANK = 9,
    };
    static WORD LevelValue(INT Level) { return static_cast<WORD>(100 + 10 * Level); }

    void AddItems(std::vector<_ZK_ItemDataType>& Records) const override
    {
        for (auto [ID, Name, Kind] : {std::tuple{BLADE, "柳葉刀", 12}, std::tuple{ARMOUR, "鐵甲", 21},
                                      std::tuple{CHARM, "護身符", 30}})
        {
            _ZK_ItemDataType R = Item(ID, Name, static_cast<WORD>(Kind));
            R.AtkRankID = RANK;
            Records.push_back(R);
        }
        Records.push_back(Item(GEM, "紅寶石", 60));
        for (auto [ID, Name, SubKind, Charm] :
             {std::tuple{ROSE, "玫瑰", 1, 5}, std::tuple{LILY, "百合", 2, 7},
              std::tuple{BUNCH, "花束", 4, 99}})
        {
            _ZK_ItemDataType R = Item(ID, Name, 56, 0, static_cast<WORD>(SubKind));
            R.Value1 = static_cast<WORD>(Charm);
            Records.push_back(R);
        }
    }
    void WriteExtraTables() override
    {
        EquipAddPointAtkDefType R{};
        R.ID = RANK;
        for (INT L = 0; L < EquipAddPointAtkDefType::LEVELS; L++)
            R.Value[L] = LevelValue(L);
        std::string Bytes(4, '\0');
        Bytes[2] = 1;
        Bytes.append(reinterpret_cast<const char*>(&R), sizeof(R));
        ZkTest::WriteFile(ManagerTables::DataPath("AtkRank_Val.dat"), Bytes);
    }
    void TearDown() override
    {
        ItemNetWorld::TearDown();
        ManagerTables::RemoveFile("AtkRank_Val.dat");
    }
    // A bag record with an enhancement value, inlay effects and durability.
    _ZK_ObjType& Put(INT Slot, WORD ItemID, WORD Value, WORD Inlay1 = 0, WORD Inlay2 = 0, BYTE Durability = 0,
                     BYTE Limit = 0)
    {
        PutInBag(Slot, ItemID);
        _ZK_ObjType& R = Bag(Slot);
        R.Value = Value;
        R.InlayEff[0] = Inlay1;
        R.InlayEff[1] = Inlay2;
        R.Durability = Durability;
        R.MaxDurability = Limit;
        return R;
    }
    std::vector<std::string> Chat() const { return GUI->Chat; }
};
