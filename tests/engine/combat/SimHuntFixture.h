// Automatic play on a real scene: a 128 x 128-cell flat map (walls where a
// test puts them) as the engine's map data, the game manager with a
// recording network and GUI, the own player standing at the hunting centre,
// monsters placed by world offset from it, drugs and equipment items written
// to "Object.dat", and the simulator switched on with a hunting square.
#pragma once

#include "../GameRig.h"
#include "../ManagerTables.h"

#include "MapPackBuilder.h"
#include "RecordingGUI.h"
#include "combat/FZkSimulator.h"
#include "items/ItemDataType.h"
#include "roles/RoleLookData.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/pawns/AZkNpcPawn.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/SceneAttrRecord.h"

#include <functional>
#include <string>
#include <vector>

class SimHuntTest : public GameRig
{
protected:
    static constexpr FLOAT OriginX = 1000.f, OriginY = 2000.f;
    static constexpr int Cells = 128;
    enum : WORD
    {
        CentreGrid = 1024, // grid (world offset) of the own player and the centre
        Scene = 100,
    };
    enum : DWORD
    {
        OWN = 7,
        OTHER = 8,
    };

    // Walls a test adds to the flat scene before it loads (cell coordinates).
    virtual void AddWalls(ZkTest::FMapBits&) {}
    // Items of "Object.dat" a test adds before the managers read it.
    virtual void AddItems(std::vector<_ZK_ItemDataType>&) {}
    // Scene records of "SceneAttr.dat", likewise.
    virtual void AddScenes(std::vector<SceneAttrRecord>&) {}
    // Further data files (removed again by the test that writes them).
    virtual void WriteMoreData() {}

    void SetUp() override
    {
        GameRig::SetUp();
        SavedBase = appBaseDir();
        const std::string Base = ZkTest::InstallRoot() + "/System/";
        const std::u16string Wide(Base.begin(), Base.end());
        appSetBaseDir(Wide.c_str());
        ZkTest::RemovePacks();
        auto Spec = ZkTest::FMapSceneSpec::Grid(OriginX, OriginY, Cells, Cells, [](int, int) { return 0; });
        AddWalls(Spec.Obstacles);
        ZkTest::WritePack("CLI_ZKMAP.cli",
                          ZkTest::BuildPack({{std::to_string(Scene), ZkTest::BuildSceneEntry(Spec)}}));
        Engine->MapDataManager = new CI_ZKGameMapDataManager();
        ASSERT_TRUE(Engine->MapDataManager->Load(Scene));
        WriteItems();
        WriteMoreData();
        AddNet();
        GUI = AddGUI<URecordingGUI>();
        AddMgr();
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Mgr->m_SceneNo = Scene;
        _ZK_RoleLookData L{};
        L.RoleID = OWN;
        L.X = CentreGrid;
        L.Y = CentreGrid;
        Own = Mgr->m_FZkRoleMgr->InsertPlayer(&L);
        ASSERT_TRUE(Own && Own->Pawn);
        Mgr->SetMyPlayer(Own);
        Mgr->SetMyPawn(Own->Pawn);
        Role().Lobby.RoleID = OWN;
        Role().Lobby.Level = 30;
        Role().Obj.Capacity = 40;
        SetHP(100, 100);
        SetMP(100, 100);
        Sim = Mgr->m_FZkSimulator;
        Sim->bIsOn = 1;
        Sim->State = SIM_Hunt;
        Sim->OwnPlayer = Own;
        Sim->NpcMap = &Mgr->m_FZkNpcMgr->NpcMap;
        Cond().Center[0] = Own->Pawn->Location.X;
        Cond().Center[1] = Own->Pawn->Location.Y;
        Cond().HalfWidth = 600.f;
        Net->Calls.clear();
    }
    void TearDown() override
    {
        GameRig::TearDown();
        ManagerTables::RemoveFile("Object.dat");
        ManagerTables::RemoveFile("SceneAttr.dat");
        ZkTest::RemovePacks();
        appSetBaseDir(SavedBase.c_str());
    }
    void WriteItems()
    {
        std::vector<_ZK_ItemDataType> Items;
        AddItems(Items);
        WriteRecords("Object.dat", Items);
        std::vector<SceneAttrRecord> Scenes;
        AddScenes(Scenes);
        if (!Scenes.empty())
            WriteRecords("SceneAttr.dat", Scenes);
    }
    // A table file: a skipped word, the record count, the records.
    template <class R> static void WriteRecords(const char* File, const std::vector<R>& Records)
    {
        std::string Bytes(4, '\0');
        Bytes[2] = static_cast<char>(Records.size() & 0xFF);
        Bytes[3] = static_cast<char>(Records.size() >> 8);
        for (const R& Record : Records)
            Bytes.append(reinterpret_cast<const char*>(&Record), sizeof(Record));
        ZkTest::WriteFile(ManagerTables::DataPath(File), Bytes);
    }
    static _ZK_ItemDataType Item(WORD ID, WORD Kind, WORD Effect, WORD Amount)
    {
        _ZK_ItemDataType I{};
        I.ItemID = ID;
        I.ItemType = Kind;
        I.Effect1 = Effect;
        I.Value1 = Amount;
        I.StackMode = 1;
        return I;
    }

    _ZK_RoleDataType& Role() { return *Mgr->GetMyRoleData(); }
    SimulatorCondition& Cond() { return Sim->Condition; }
    void SetHP(DWORD HP, DWORD Max) { Role().Attrib.HP = HP, Role().Lobby.MaxHP = Max; }
    void SetMP(WORD MP, WORD Max) { Role().Attrib.MP = MP, Role().Lobby.MaxMP = Max; }
    // Bag slot Slot (1-based) holds Quantity of the item.
    void Bag(INT Slot, WORD ItemID, DWORD Quantity, BYTE Lock = 0)
    {
        _ZK_ObjType& Entry = Role().Obj.Items[Slot - 1];
        Entry = _ZK_ObjType{};
        Entry.ItemID = ItemID;
        Entry.Quantity = Quantity;
        Entry.State = Lock;
    }

    // A monster of that kind (3 or 4) at an offset from the own player.
    FZkNpc* Monster(DWORD ID, FLOAT DX, FLOAT DY, BYTE Kind = 3)
    {
        FZkNpc* Npc = new FZkNpc();
        Npc->NpcID = ID;
        Npc->AttackMode = Kind;
        AZkNpcPawn* Pawn = Spawn<AZkNpcPawn>(Own->Pawn->Location + FVector(DX, DY, 0.f));
        Pawn->OwnerRole = Npc;
        Npc->Pawn = Pawn;
        Npc->NpcPawn = Pawn;
        Mgr->m_FZkNpcMgr->NpcMap.Set(ID, Npc);
        return Npc;
    }

    // The calls of one send slot, as recorded.
    std::vector<FNetCall> Sent(const char* Slot) const { return Net->CallsTo(Slot); }

    URecordingGUI* GUI = nullptr;
    FZkPlayer* Own = nullptr;
    FZkSimulator* Sim = nullptr;
    std::u16string SavedBase;
};
