// A scene for the pet manager's tests: the game manager with a recording
// network object and GUI, no map loaded (grid points are plain offsets),
// "Object.dat", "Pets_Ext.dat", "Pets_Val.dat" and the NPC types written
// from their documented layouts, a pet mesh with its variant skin and the
// NPC meshes in the content catalogue, and the own player (role OWN_ID) in
// the scene.
#pragma once

#include "../GameRig.h"
#include "../ManagerTables.h"
#include "../roles/NpcFixture.h"

#include "Content.h"
#include "Pawn.h"
#include "RecordingGUI.h"
#include "items/ItemDataType.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/player/FZkPlayer.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/SceneAttrRecord.h"

#include <cstring>
#include <string>
#include <vector>

class PetSceneTest : public GameRig
{
protected:
    enum : DWORD
    {
        OWN_ID = 7,
        OTHER_ID = 8,
    };
    enum : WORD
    {
        LOOK_ITEM = 500,    // a pet-look item of look LOOK
        KIND_ITEM = 501,    // a pet-kind item of kind KIND
        NO_LOOK_ITEM = 502, // a look item whose look is not in the table
        FLAT_LOOK_ITEM = 503,
        LOOK = 1,
        FLAT_LOOK = 2, // size 0 at power 0
        KIND = 1,
    };

    void SetUp() override
    {
        GameRig::SetUp();
        AddNet();
        GUI = AddGUI<URecordingGUI>();
        AddContent();
        WriteTables();
        Engine->MapDataManager = new CI_ZKGameMapDataManager();
        AddMgr();
        Engine->GameMgr = Mgr;
        Mgr->m_SceneAttr = &Scene;
        Pets = Mgr->m_FTzPetMgr;
        Mgr->GetMyRoleData()->Lobby.RoleID = OWN_ID;
        Mgr->GetMyRoleData()->Lobby.Level = 50;
        Own = AddPlayer(OWN_ID);
        Mgr->SetMyPlayer(Own);
        Mgr->SetMyPawn(Own->Pawn);
    }
    void TearDown() override
    {
        GameRig::TearDown();
        for (const char* File : {"Object.dat", "Pets_Ext.dat", "Pets_Val.dat"})
            ManagerTables::RemoveFile(File);
        NpcTest::RemoveNpcFiles();
        GContent.Empty();
    }

    FZkPlayer* AddPlayer(DWORD ID, FVector Location = FVector(0, 0, 0))
    {
        auto* Player = new FZkPlayer();
        Player->RoleID = ID;
        Player->Pawn = Spawn<AZkBasePawn>(Location);
        Cast<AZkBasePawn>(Player->Pawn)->OwnerRole = Player;
        Mgr->m_FZkRoleMgr->AddPlayer(Player);
        return Player;
    }
    // A pet of that master at the grid point (X, Y).
    FTzPet* InsertPet(DWORD MasterID, WORD Item = LOOK_ITEM, WORD X = 0, WORD Y = 0)
    {
        char Name[] = "";
        return Pets->InsertPet(MasterID, KIND, Item, Name, 0, 0, X, Y, 0);
    }
    // Slot n (1 to 3) holds a pet of that level with the look item.
    void FillSlot(BYTE Slot, WORD PetLevel = 10, WORD LookItem = LOOK_ITEM)
    {
        VORN_Pet_Data& Pet = Pets->PetSlots[Slot - 1];
        Pet.PetKind = KIND;
        Pet.PetSerial = 1000 + Slot;
        Pet.PetLevel = PetLevel;
        Pet.LookItemID = LookItem;
    }
    // The texts of the HUD lines shown (Big5), in order.
    std::vector<std::string> HudLines() const
    {
        std::vector<std::string> Lines;
        for (const std::string& Entry : GUI->Log)
            if (Entry.rfind("hud ", 0) == 0 || Entry.rfind("latest ", 0) == 0)
                Lines.push_back(Entry);
        return Lines;
    }
    static std::string Hud(const char* Big5, const char* Seconds = "5")
    {
        return std::string("hud ") + Big5 + " " + Seconds;
    }

    URecordingGUI* GUI = nullptr;
    FTzPetMgr* Pets = nullptr;
    FZkPlayer* Own = nullptr;
    SceneAttrRecord Scene{};

private:
    static void AddContent()
    {
        NpcTest::AddContent();
        GContent.AddLine(TEXT("SkeletalMesh PetMesh.pet001 Materials=PetSkin.pet01_a ") TEXT(
            "Anims=idle01:30:30,01idle01:30:30,ready01:30:30,walk01:30:30,run01:30:30"));
        for (const TCHAR* Skin : {TEXT("pet01_a"), TEXT("pet01_b")})
            GContent.AddLine(*(FString(TEXT("Texture PetSkin.")) + Skin));
    }
    template <size_t N> static void Field(char (&Out)[N], const char* Text)
    {
        std::memset(Out, 0, N);
        std::memcpy(Out, Text, std::min(N, std::strlen(Text)));
    }
    template <class R> static void WriteRecords(const char* File, const std::vector<R>& Records)
    {
        std::string Bytes(4, '\0');
        const WORD N = static_cast<WORD>(Records.size());
        std::memcpy(&Bytes[2], &N, sizeof(N));
        for (const R& Record : Records)
            Bytes.append(reinterpret_cast<const char*>(&Record), sizeof(Record));
        ZkTest::WriteFile(ManagerTables::DataPath(File), Bytes);
    }
    static _ZK_ItemDataType Item(WORD ID, WORD Type, WORD LookID)
    {
        _ZK_ItemDataType R{};
        R.ItemID = ID;
        R.ItemType = Type;
        R.AtkRankID = LookID;
        R.StackMax = 1;
        return R;
    }
    static VORN_Pet_Look_Table Look(WORD ID, WORD SizeAtPower0)
    {
        VORN_Pet_Look_Table L{};
        L.ID = ID;
        Field(L.TypeName, "白虎");
        Field(L.MeshName, "pet001");
        L.SkinLetter = 'b';
        Field(L.MeshPackage, "PetMesh");
        L.SizePercent = SizeAtPower0;
        L.AvatarSizePercent = 150;
        L.SizePercent100 = L.SizePercent200 = L.SizePercent400 = 100;
        L.AvatarHeightOffset = 5;
        L.CollisionHeight = 40;
        L.CollisionRadius = 20;
        for (auto& Effect : L.EnchantEffect)
            Field(Effect, "0");
        return L;
    }
    static void WriteTables()
    {
        WriteRecords<_ZK_ItemDataType>("Object.dat",
                                       {Item(LOOK_ITEM, 88, LOOK), Item(KIND_ITEM, 87, KIND),
                                        Item(NO_LOOK_ITEM, 88, 99), Item(FLAT_LOOK_ITEM, 88, FLAT_LOOK)});
        WriteRecords<VORN_Pet_Look_Table>("Pets_Ext.dat", {Look(LOOK, 100), Look(FLAT_LOOK, 0)});
        VORN_Pet_Val_Table Kind{};
        Kind.ID = KIND;
        Field(Kind.DefaultName, "神獸");
        Field(Kind.MeshName, "pet001");
        Kind.SkinLetter = 'b';
        Field(Kind.MeshPackage, "PetMesh");
        Kind.PetClass = 13;
        WriteRecords<VORN_Pet_Val_Table>("Pets_Val.dat", {Kind});
        // Follow NPC rows 0 and 1.
        NpcTest::WriteTypes({NpcTest::Type(), NpcTest::Type()});
    }
};
