// A game with a bag: "Object.dat" written from its record layout with the
// items the bag tests use, the game manager with a recording GUI and
// network object, and helpers that fill bag places and worn slots of the
// own role record.
#pragma once

#include "../GameRig.h"
#include "../ManagerTables.h"

#include "RecordingGUI.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>
#include <initializer_list>
#include <string>

class BagWorld : public GameRig
{
protected:
    enum : WORD
    {
        SWORD = 20,     // one piece a slot, weight 7, a weapon of rank table 9
        HERB = 500,     // stackable, weight 2
        BANNER = 39999, // stackable, weight 1: the game manager counts its units
        MEMO_A = 601,   // memory items (type 203, effect 2): values 5/3, 5/3, 4/9
        MEMO_B = 602,
        MEMO_C = 603,
        CRYSTAL = 700,    // type 45: its level is its value
        GATHERED = 40205, // a gathered material
        QUEST_ITEM = 800, // kind 32: the mission hints are checked again
        KIND80 = 801,     // never told in the chat
        NOT_DEFINED = 999,
    };
    void SetUp() override
    {
        GameRig::SetUp();
        WriteItems();
        WriteExtraTables();
        GUI = AddGUI<URecordingGUI>();
        AddNet();
        AddMgr();
        GUIData = Mgr->m_FZkGUIDataMgr;
        Items = Mgr->m_FZkItemMgr;
        Bag = Mgr->GetMyObjData();
        Bag->Capacity = 36;
    }
    void TearDown() override
    {
        GameRig::TearDown();
        ManagerTables::RemoveFile("Object.dat");
        ManagerTables::RemoveFile("AtkRank_Val.dat");
    }
    virtual void WriteExtraTables() {}

    static _ZK_ItemDataType Item(WORD ID, const char* Name, WORD Type, WORD Weight, BYTE StackMode = 0)
    {
        _ZK_ItemDataType R{};
        R.ItemID = ID;
        R.ItemType = Type;
        R.Weight = Weight;
        R.StackMode = StackMode;
        R.StackMax = StackMode ? 99 : 1;
        R.IconNo = static_cast<WORD>(ID + 1000);
        std::memcpy(R.Name, Name, std::strlen(Name));
        return R;
    }
    static _ZK_ItemDataType Memo(WORD ID, WORD Value1, WORD Value2)
    {
        _ZK_ItemDataType R = Item(ID, "記憶", 203, 1);
        R.Effect1 = 2;
        R.Value1 = Value1;
        R.Value2 = Value2;
        return R;
    }
    static void WriteItems()
    {
        _ZK_ItemDataType Sword = Item(SWORD, "長劍", 12, 7);
        Sword.AtkRankID = 9;
        Sword.ValueLow = 10;
        Sword.ValueHigh = 20;
        _ZK_ItemDataType Gathered = Item(GATHERED, "礦石", 16, 1, 1);
        reinterpret_cast<BYTE*>(&Gathered)[80] = 1; // a material the gathering filter keeps out
        const _ZK_ItemDataType Records[] = {
            Sword,
            Item(HERB, "藥草", 41, 2, 1),
            Item(BANNER, "令旗", 1, 1, 1),
            Memo(MEMO_A, 5, 3),
            Memo(MEMO_B, 5, 3),
            Memo(MEMO_C, 4, 9),
            Item(CRYSTAL, "晶石", 45, 1),
            Gathered,
            Item(QUEST_ITEM, "信函", 32, 0),
            Item(KIND80, "雜物", 80, 0, 1),
        };
        std::string Bytes(4, '\0');
        const WORD Count = static_cast<WORD>(std::size(Records));
        std::memcpy(&Bytes[2], &Count, sizeof(Count));
        for (const _ZK_ItemDataType& R : Records)
            Bytes.append(reinterpret_cast<const char*>(&R), sizeof(R));
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), Bytes);
    }
    // Bag place (0-based) holds the item with that stack count and entry kind.
    void Put(INT Place, WORD ItemID, WORD Stack = 1, BYTE Kind = 0)
    {
        _ZK_ObjType& Entry = Bag->Items[Place];
        Entry = _ZK_ObjType{};
        Entry.ItemID = ItemID;
        Entry.Quantity = Stack;
        Entry.State = Kind;
    }
    _ZK_ObjType& Worn(INT Slot) // 0-based
    {
        return reinterpret_cast<_ZK_ObjType*>(Mgr->GetMyRoleData()->Bytes + 310)[Slot];
    }
    template <class T> void SetRole(INT Byte, T Value)
    {
        std::memcpy(Mgr->GetMyRoleData()->Bytes + Byte, &Value, sizeof(T));
    }
    template <class T> T RoleValue(INT Byte) const
    {
        T Value;
        std::memcpy(&Value, Mgr->GetMyRoleData()->Bytes + Byte, sizeof(T));
        return Value;
    }

    URecordingGUI* GUI = nullptr;
    FZkGUIDataMgr* GUIData = nullptr;
    FZkItemMgr* Items = nullptr;
    _ZK_RoleObjType* Bag = nullptr;
};
