// A world for the item messages: "Object.dat" written from its record layout
// with a stackable medicine, a timed item, a merit item and a firework, the
// game manager with a recording network and GUI, and the own player; the
// messages go through the item dispatcher (151) as the network delivers
// them.
#pragma once

#include "../GameRig.h"
#include "../ManagerTables.h"

#include "RecordingGUI.h"
#include "WireBytes.h"
#include "data/OnlineRecord.h"
#include "data/ZKNetRcv.h"
#include "game/manager/RoleItemRecords.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>
#include <string>
#include <vector>

namespace ItemNet
{
using Wire::Le;

// A 20-byte item slot record as it travels.
inline std::string Slot(WORD ItemID, DWORD Quantity = 1, BYTE Durability = 0, BYTE Limit = 0)
{
    return Le(ItemID, 2) + Le(Durability, 1) + Le(Limit, 1) + std::string(11, '\0') + Le(Quantity, 4) + '\0';
}
} // namespace ItemNet

class ItemNetWorld : public GameRig
{
protected:
    enum : WORD
    {
        SWORD = 31001,
        MEDICINE = 41001,
        MERIT = 41005,
        TIMED = 42001,    // kind 30 with a 5-second clock
        UNTIMED = 42002,  // kind 30 without a clock
        FIREWORK = 42003, // effect sub-kind 2
    };
    enum : DWORD
    {
        OWN_ID = 7,
        OTHER_ID = 8,
        THIRD_ID = 9,
    };
    void SetUp() override
    {
        GameRig::SetUp();
        AddNet();
        GUI = AddGUI<URecordingGUI>();
        WriteItems();
        WriteExtraTables();
        AddMgr();
        Items = Mgr->m_FZkItemMgr;
        GUIData = Mgr->m_FZkGUIDataMgr;
        Own = new FZkPlayer();
        Own->RoleID = OWN_ID;
        Mgr->m_FZkRoleMgr->AddPlayer(Own);
        Mgr->SetMyPlayer(Own);
        const DWORD ID = OWN_ID;
        std::memcpy(Mgr->GetMyRoleData()->Bytes + 1, &ID, sizeof(ID));
        Mgr->GetMyObjData()->Capacity = 36;
        ZkRcvForgetLoggedMessages();
    }
    void TearDown() override
    {
        GameRig::TearDown();
        ManagerTables::RemoveFile("Object.dat");
    }
    static _ZK_ItemDataType Item(WORD ID, const char* Name, WORD Kind, WORD Time = 0, WORD SubKind = 0,
                                 BYTE Stack = 0)
    {
        _ZK_ItemDataType R{};
        R.ItemID = ID;
        R.ItemType = Kind;
        R.LifeSkill = Time;
        R.Effect1 = SubKind;
        R.StackMode = Stack;
        R.StackMax = Stack ? 99 : 1;
        std::memcpy(R.Name, Name, std::strlen(Name));
        return R;
    }
    // Items and data tables a test's world adds before the managers read
    // them (a table written here is the test's to remove).
    virtual void AddItems(std::vector<_ZK_ItemDataType>&) const {}
    virtual void WriteExtraTables() {}
    void WriteItems() const
    {
        std::vector<_ZK_ItemDataType> Records = {
            Item(SWORD, "長劍", 11),         Item(MEDICINE, "金創藥", 41, 0, 0, 1),
            Item(MERIT, "功德香", 41, 0, 1), Item(TIMED, "大補丸", 30, 5),
            Item(UNTIMED, "小補丸", 30),     Item(FIREWORK, "煙火", 50, 0, 2),
        };
        AddItems(Records);
        std::string Bytes(4, '\0');
        const WORD N = static_cast<WORD>(Records.size());
        std::memcpy(&Bytes[2], &N, sizeof(N));
        for (const _ZK_ItemDataType& R : Records)
            Bytes.append(reinterpret_cast<const char*>(&R), sizeof(R));
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), Bytes);
    }
    // An online role whose name the role manager gives.
    void AddOnline(DWORD ID, const char* Name)
    {
        auto* R = new _ZK_RoleOnlineData{};
        R->RoleID = ID;
        std::strncpy(R->Name, Name, sizeof(R->Name) - 1);
        Mgr->m_FZkRoleMgr->InsertOnline(R);
    }
    void Send(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Wire::Packet(ZKMSG_ItemMisc, Sub, Payload);
        FZKNetRcv().RCV_ItemMisc(P);
    }
    _ZK_ObjType& Bag(INT Slot) { return Mgr->GetMyObjData()->Items[Slot - 1]; }
    void PutInBag(INT Slot, WORD ItemID, DWORD Quantity = 1)
    {
        Bag(Slot) = _ZK_ObjType{};
        Bag(Slot).ItemID = ItemID;
        Bag(Slot).Quantity = Quantity;
    }
    std::vector<std::string> Hud() const { return GUI->Of("hud"); }
    bool Updated(const std::string& Page, INT Part) const
    {
        return GUI->Saw("update " + Page + " " + std::to_string(Part));
    }

    URecordingGUI* GUI = nullptr;
    FZkItemMgr* Items = nullptr;
    FZkGUIDataMgr* GUIData = nullptr;
    FZkPlayer* Own = nullptr;
};
