// A game for the automatic use, the transfers and the continuous uses: the
// items they look at written into "Object.dat", the gold-leaf prices of the
// functions they pay, the own player on a settable clock, a recording GUI
// and network object, and helpers that fill bag places.
#pragma once

#include "../FightDataFiles.h"
#include "../GameRig.h"
#include "../ManagerTables.h"

#include "RecordingGUI.h"
#include "combat/FZkSimulator.h"
#include "items/ItemDataType.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

#include <algorithm>
#include <cstring>
#include <string>

class AutoUseWorld : public GameRig
{
protected:
    static constexpr WORD SCROLL_BIND1 = 1001; // scenario transfer items (kind 204, effect 1)
    static constexpr WORD SCROLL_BIND2 = 1002;
    static constexpr WORD SCROLL_BIND0 = 1003;
    static constexpr WORD MAP_SCROLL = 1004;    // effect 6: the world map's
    static constexpr WORD RETURN_SCROLL = 1005; // effect 7
    static constexpr WORD REVIVE = 1010;        // kind 202, effect 2
    static constexpr WORD HP_DRUG = 1020;       // kind 30, effect 1, stackable
    static constexpr WORD MP_DRUG = 1021;       // kind 30, effect 2
    static constexpr WORD REFILL_HP = 1022;     // kind 89, effect 1, durability 2: plentiful above 100
    static constexpr WORD CARD = 1030;
    static constexpr WORD CARD_RESULT = 1031; // weight 5
    static constexpr WORD KEYED_BAG = 1040;   // its key is KEY; opening adds a load of 3
    static constexpr WORD KEY = 1041;
    static constexpr WORD PLAIN_BAG = 1042;
    static constexpr WORD HERB_BOOK = 1043;     // life skill 5 (herb gathering), levels 10 to 20
    static constexpr WORD PET_HP_DRUG = 1050;   // kind 30, effect 7
    static constexpr WORD PET_MP_REFILL = 1051; // kind 89, effect 4
    static constexpr WORD HIGH_DRUG = 1052;     // kind 30, effect 1, needs level 50
    static constexpr WORD SWORD = 1060;         // kind 11, class 1, not stackable
    static constexpr WORD COAT = 1061;          // kind 21, class 2
    static constexpr WORD JUNK = 1062;          // kind 39: always sold
    static constexpr WORD KEEPSAKE = 1063;      // kind 43, effect 1, value 5: deleted, never sold
    static constexpr WORD HERB = 1064;          // kind 1, stackable
    static constexpr WORD SCENARIO_PRICE = 50;  // function 1
    static constexpr WORD REVIVE_PRICE = 30;    // function 13
    static constexpr WORD MAP_PRICE = 40;       // function 16
    static constexpr WORD GOLD36_PRICE = 77;    // function 36
    void SetUp() override
    {
        GameRig::SetUp();
        WriteItems();
        std::vector<sCostGleafData> Costs;
        for (auto [Function, Price] : {std::pair<WORD, WORD>{1, SCENARIO_PRICE},
                                       {13, REVIVE_PRICE},
                                       {16, MAP_PRICE},
                                       {36, GOLD36_PRICE}})
        {
            sCostGleafData Cost{};
            Cost.FuncID = Function;
            Cost.Cost = Price;
            Costs.push_back(Cost);
        }
        FightDataFiles::Write("RQGleaf.dat", Costs);
        GUI = AddGUI<URecordingGUI>();
        AddNet();
        AddMgr();
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Data = Mgr->m_FZkGUIDataMgr;
        Bag = Mgr->GetMyObjData();
        Bag->Capacity = 36;
        Bag->WeightLimit = 100;
        Own = new FZkPlayer();
        Own->RoleID = 9;
        Mgr->m_FZkRoleMgr->AddPlayer(Own);
        Mgr->SetMyPlayer(Own);
        appUseTestClock(1);
        appSetTestClock(1000.0);
    }
    void TearDown() override
    {
        appUseTestClock(1); // the program's own test clock again, from 0
        GameRig::TearDown();
        ManagerTables::RemoveFile("Object.dat");
        ManagerTables::RemoveFile("RQGleaf.dat");
    }

    static _ZK_ItemDataType Item(WORD ID, const char* Name, WORD Kind, WORD Effect)
    {
        _ZK_ItemDataType R{};
        R.ItemID = ID;
        R.ItemType = Kind;
        R.Effect1 = Effect;
        R.StackMode = 1;
        R.StackMax = 99;
        std::memcpy(R.Name, Name, std::strlen(Name));
        return R;
    }
    static void WriteItems()
    {
        _ZK_ItemDataType Bind1 = Item(SCROLL_BIND1, "傳送符", 204, 1),
                         Bind2 = Item(SCROLL_BIND2, "綁定傳送符", 204, 1);
        Bind1.BindType = 1;
        Bind2.BindType = 2;
        _ZK_ItemDataType Refill = Item(REFILL_HP, "回春壺", 89, 1);
        Refill.MaxDurability = 2;
        _ZK_ItemDataType Result = Item(CARD_RESULT, "獎品", 1, 0);
        Result.Weight = 5;
        _ZK_ItemDataType Keyed = Item(KEYED_BAG, "寶箱", 1, 0);
        Keyed.KeyItemID = KEY;
        Keyed.Rank = 3;
        _ZK_ItemDataType Book = Item(HERB_BOOK, "採藥心得", 1, 5);
        Book.ValueLow = 20;
        Book.Effect2 = 10;
        _ZK_ItemDataType High = Item(HIGH_DRUG, "大還丹", 30, 1);
        High.NeedLevel = 50;
        _ZK_ItemDataType PetRefill = Item(PET_MP_REFILL, "靈泉壺", 89, 4);
        PetRefill.MaxDurability = 2;
        _ZK_ItemDataType Sword = Item(SWORD, "鐵劍", 11, 0), Coat = Item(COAT, "布衣", 21, 0);
        Sword.StackMode = Coat.StackMode = 0;
        Sword.EquipClass = 1;
        Coat.EquipClass = 2;
        _ZK_ItemDataType Keepsake = Item(KEEPSAKE, "信物", 43, 1);
        Keepsake.Value1 = 5;
        auto Items = std::vector<_ZK_ItemDataType>{Bind1,
                                                   Bind2,
                                                   Item(SCROLL_BIND0, "舊傳送符", 204, 1),
                                                   Item(MAP_SCROLL, "地圖卷", 204, 6),
                                                   Item(RETURN_SCROLL, "回城卷", 204, 7),
                                                   Item(REVIVE, "還魂丹", 202, 2),
                                                   Item(HP_DRUG, "金創藥", 30, 1),
                                                   Item(MP_DRUG, "清心丹", 30, 2),
                                                   Refill,
                                                   Item(CARD, "兌換卡", 1, 0),
                                                   Result,
                                                   Keyed,
                                                   Item(KEY, "鑰匙", 1, 0),
                                                   Item(PLAIN_BAG, "福袋", 1, 0),
                                                   Book};
        Items.insert(Items.end(), {Item(PET_HP_DRUG, "靈獸丹", 30, 7), PetRefill, High, Sword, Coat,
                                   Item(JUNK, "雜物", 39, 0), Keepsake, Item(HERB, "草藥", 1, 0)});
        FightDataFiles::Write("Object.dat", Items);
    }
    // Bag place (0-based) holds the item with that count; Locked sets its
    // lock mark.
    void Put(INT Place, WORD ItemID, DWORD Count = 1, bool bLocked = false)
    {
        _ZK_ObjType& Entry = Bag->Items[Place];
        Entry = _ZK_ObjType{};
        Entry.ItemID = ItemID;
        Entry.Quantity = Count;
        Entry.State = bLocked ? 1 : 0;
    }
    _ZK_RoleDataType& Role() { return *Mgr->GetMyRoleData(); }
    std::vector<FNetCall> Sent(const char* Name) const { return Net->CallsTo(std::string("Send_") + Name); }
    // The HUD texts in order, as Big5.
    std::vector<std::string> Huds() const
    {
        std::vector<std::string> Out;
        for (const std::string& Line : GUI->Log)
            if (Line.rfind("hud ", 0) == 0)
                Out.push_back(Line);
        return Out;
    }
    bool IsOpen(const std::string& Page) const
    {
        return std::find(GUI->OpenPages.begin(), GUI->OpenPages.end(), Page) != GUI->OpenPages.end();
    }
    // Whether a GUI log line holds the piece (a Big5 literal).
    bool Logged(const std::string& Piece) const
    {
        return std::any_of(GUI->Log.begin(), GUI->Log.end(),
                           [&](const std::string& Line) { return Line.find(Piece) != std::string::npos; });
    }

    URecordingGUI* GUI = nullptr;
    FZkGUIDataMgr* Data = nullptr;
    _ZK_RoleObjType* Bag = nullptr;
    FZkPlayer* Own = nullptr;
};
