// A game with ground items: "Object.dat" written from its record layout with
// a potion (ground model 1234, the mesh "GDItem.Itemtext012_034") and a gem
// whose ground model has no mesh (it falls back to "Itemtext005_002"), the
// game manager with a recording GUI, no map data (grid points are world
// points 30 units lower) and an own pawn at the origin.
#pragma once

#include "../../GameRig.h"
#include "../../ManagerTables.h"

#include "Content.h"
#include "Pawn.h"
#include "RecordingGUI.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "roles/pawns/AZkPickUp.h"

#include <cstring>
#include <string>

class GroundItemWorld : public GameRig
{
protected:
    enum : WORD
    {
        POTION = 500,
        GEM = 501,
        NO_ITEM = 502,
    };
    void SetUp() override
    {
        GameRig::SetUp();
        GContent.Empty();
        GContent.AddLine(TEXT("SkeletalMesh GDItem.Itemtext012_034"));
        GContent.AddLine(TEXT("SkeletalMesh GDItem.Itemtext005_002"));
        WriteItems();
        GUI = AddGUI<URecordingGUI>();
        AddMgr();
        Items = Mgr->m_FZkItemMgr;
        Own = Spawn<APawn>();
        Mgr->SetMyPawn(Own);
    }
    void TearDown() override
    {
        GameRig::TearDown();
        ManagerTables::RemoveFile("Object.dat");
        GContent.Empty();
    }
    static _ZK_ItemDataType Item(WORD ID, const char* Name, WORD GroundModel)
    {
        _ZK_ItemDataType R{};
        R.ItemID = ID;
        R.ItemType = 1;
        R.GroundModelNo = GroundModel;
        R.Weight = 3;
        std::memcpy(R.Name, Name, std::strlen(Name));
        return R;
    }
    static void WriteItems()
    {
        std::string Bytes(4, '\0');
        Bytes[2] = 2;
        for (const _ZK_ItemDataType& R : {Item(POTION, "藥水", 1234), Item(GEM, "寶石", 999)})
            Bytes.append(reinterpret_cast<const char*>(&R), sizeof(R));
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), Bytes);
    }
    AZkPickUp* Ground(DWORD ID) { return Items->GetGrndObjbyID(ID); }
    URecordingGUI* GUI = nullptr;
    FZkItemMgr* Items = nullptr;
    APawn* Own = nullptr;
};
