// The role manager in a world: a flat scene of 40 x 30 cells from the origin
// (1000, 2000) as the engine's map data (the players' bodies come with every
// scratch installation), the sample items in "Object.dat" with a twin of the
// sword and of the garment (IDs one higher; the garment's of the kind that
// display bits show anyway), a recording network object and GUI controller,
// the first viewport with its controller, and the game manager with its role
// manager.
#pragma once

#include "../../GameRig.h"
#include "../../ManagerTables.h"

#include "MapPackBuilder.h"
#include "Pawn.h"
#include "RecordingGUI.h"
#include "SampleItems.h"
#include "data/OnlineRecord.h"
#include "items/ItemDataType.h"
#include "roles/RoleLookData.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <cstring>
#include <string>
#include <vector>

class RoleMgrFixture : public GameRig
{
protected:
    static constexpr FLOAT OriginX = 1000.f, OriginY = 2000.f;

    void SetUp() override
    {
        GameRig::SetUp();
        SavedBase = appBaseDir();
        const std::string Base = ZkTest::InstallRoot() + "/System/";
        const std::u16string Wide(Base.begin(), Base.end());
        appSetBaseDir(Wide.c_str());
        ZkTest::RemovePacks();
        const auto Scene = ZkTest::FMapSceneSpec::Grid(OriginX, OriginY, 40, 30, [](int, int) { return 0; });
        ZkTest::WritePack("CLI_ZKMAP.cli", ZkTest::BuildPack({{"100", ZkTest::BuildSceneEntry(Scene)}}));
        auto* Map = new CI_ZKGameMapDataManager();
        ASSERT_TRUE(Map->Load(100));
        Engine->MapDataManager = Map;
        WriteItems();
        AddNet();
        GUI = AddGUI<URecordingGUI>();
        AddViewport();
        AddMgr();
        Roles = Mgr->m_FZkRoleMgr;
    }
    void TearDown() override
    {
        DropMgr();
        ManagerTables::RemoveFile("Object.dat");
        ZkTest::RemovePacks();
        appSetBaseDir(SavedBase.c_str());
        GameRig::TearDown();
    }

    enum : WORD
    {
        SWORD_LOOK = ZkSampleItems::Sword + 1,
        GARMENT_SHOWN = ZkSampleItems::Garment + 1,
        KIND_ShownGarment = 21, // the upper garment's kind shown anyway
    };
    static void WriteItems()
    {
        std::vector<_ZK_ItemDataType> Items;
        for (const _ZK_ItemDataType& Item : ZkSampleItems::Records())
        {
            Items.push_back(Item);
            _ZK_ItemDataType Twin = Item;
            Twin.ItemID = static_cast<WORD>(Item.ItemID + 1);
            if (Item.ItemID == ZkSampleItems::Garment)
                Twin.EquipPos = KIND_ShownGarment;
            if (Item.ItemID == ZkSampleItems::Sword || Item.ItemID == ZkSampleItems::Garment)
                Items.push_back(Twin);
        }
        std::string Bytes(4, '\0');
        const WORD N = static_cast<WORD>(Items.size());
        std::memcpy(&Bytes[2], &N, sizeof(N));
        for (const _ZK_ItemDataType& Item : Items)
            Bytes.append(reinterpret_cast<const char*>(&Item), sizeof(Item));
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), Bytes);
    }

    static _ZK_RoleLookData Look(DWORD RoleID, WORD X = 160, WORD Y = 160)
    {
        _ZK_RoleLookData L{};
        L.RoleID = RoleID;
        L.X = X;
        L.Y = Y;
        L.WeaponDrawn = 1;
        return L;
    }
    FZkPlayer* Insert(DWORD RoleID, WORD X = 160, WORD Y = 160)
    {
        _ZK_RoleLookData L = Look(RoleID, X, Y);
        return Roles->InsertPlayer(&L);
    }
    void Queue(DWORD RoleID, WORD X = 160, WORD Y = 160)
    {
        _ZK_RoleLookData L = Look(RoleID, X, Y);
        Roles->PutRoletoQue(&L);
    }
    // The own player as the area message makes it, the own role record
    // naming its ID.
    FZkPlayer* EnterOwn(DWORD RoleID = 1)
    {
        std::memcpy(Mgr->GetMyRoleData()->Bytes + 1, &RoleID, sizeof(RoleID));
        FZkPlayer* Own = Insert(RoleID);
        Mgr->SetMyPlayer(Own);
        Mgr->SetMyPawn(Own ? Own->Pawn : nullptr);
        return Own;
    }
    // An online record of the roster, owned by the manager.
    _ZK_RoleOnlineData* AddOnline(DWORD RoleID, const char* Name)
    {
        auto* Record = new _ZK_RoleOnlineData{};
        Record->RoleID = RoleID;
        std::memcpy(Record->Name, Name, strnlen(Name, sizeof(Record->Name) - 1));
        Roles->GetZkOnlinePlayerHash()->Set(RoleID, Record);
        return Record;
    }

    FZkRoleMgr* Roles = nullptr;
    URecordingGUI* GUI = nullptr;
    std::u16string SavedBase;
};
