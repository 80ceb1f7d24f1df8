// Dressing a cut scene's NPC pawn: weapons from its item IDs (an "Object.dat"
// written from the record layout, weapon meshes and textures in the
// catalogue) on its hand bones, and its skins in its material set.
#include "../../GameRig.h"

#include "../../items/ItemDataFiles.h"
#include "Content.h"
#include "Material.h"
#include "Mesh.h"
#include "SceneManager.h"
#include "roles/pawns/AZkMatineePawns.h"
#include "world/CI_ZkSceneMgr.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
enum : WORD
{
    ITEM_SPEAR = 41001,   // kind 12, "sw012": mesh sw_k.sw01_kr, skins "sw01_2a" and "sw01_2b"
    ITEM_AXE = 41002,     // kind 3, "ax011": mesh ax_k.ax01_k, variant "1" (no skins)
    ITEM_SHIELD = 41003,  // second model "sh013": mesh sh_k.sh01_kl, only "sh01_3a" of two skins
    ITEM_NO_MESH = 41004, // "zz011": no such mesh
    ITEM_NO_SKIN = 41005, // kind 12, "bo012": its one skin is missing
};

_ZK_ItemDataType Weapon(WORD ID, WORD Kind, const char* Code, const char* SecondCode = "")
{
    _ZK_ItemDataType R = ItemFiles::Item(ID, Kind);
    std::strncpy(R.ModelMeshA, Code, sizeof(R.ModelMeshA));
    std::strncpy(R.ModelMeshB, SecondCode, sizeof(R.ModelMeshB));
    return R;
}

std::string NameOf(const UObject* Object)
{
    std::string Out;
    if (Object)
        for (const TCHAR* C = Object->GetName(); *C; C++)
            Out += static_cast<char>(*C);
    return Out;
}

std::vector<std::string> SkinNames(const AActor* Actor)
{
    std::vector<std::string> Names;
    for (const UMaterial* Skin : Actor->Skins)
        Names.push_back(NameOf(Skin));
    return Names;
}

class MatineeNpcDressTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        ItemFiles::Write("Object.dat", std::vector<_ZK_ItemDataType>{
                                           Weapon(ITEM_SPEAR, 12, "sw012"),
                                           Weapon(ITEM_AXE, 3, "ax011"),
                                           Weapon(ITEM_SHIELD, 5, "", "sh013"),
                                           Weapon(ITEM_NO_MESH, 3, "zz011"),
                                           Weapon(ITEM_NO_SKIN, 12, "bo012"),
                                       });
        GContent.Empty();
        for (const TCHAR* Line : {
                 TEXT("SkeletalMesh sw_k.sw01_kr Materials=sw_k.m0,sw_k.m1 Anims=act01:10:30"),
                 TEXT("Material sw_t.sw01_2a"),
                 TEXT("Material sw_t.sw01_2b"),
                 TEXT("SkeletalMesh ax_k.ax01_k Materials=ax_k.m0"),
                 TEXT("SkeletalMesh sh_k.sh01_kl Materials=sh_k.m0,sh_k.m1"),
                 TEXT("Material sh_t.sh01_3a"),
                 TEXT("SkeletalMesh bo_k.bo01_kr Materials=bo_k.m0"),
                 TEXT("Material NpcSkin.npcb01a"),
                 TEXT("Material NpcSkin.hair01x"),
                 TEXT("Material NpcSkin.npcb07a"),
                 TEXT("Material NpcSkin.npcb12a"),
             })
            GContent.AddLine(Line);
        AddMgr();
    }
    void TearDown() override
    {
        GameRig::TearDown();
        GContent.Empty();
        ItemFiles::RemoveAll();
    }
    // An NPC pawn whose mesh has the hand bones (and "wr01" when asked).
    AZkMatineeNPCPawn* Npc(bool bWithWr01 = false)
    {
        USkeletalMesh* Mesh = ConstructObject<USkeletalMesh>();
        std::vector<const TCHAR*> Bones = {TEXT("Bip01 R Hand"), TEXT("Bip01 L Hand")};
        if (bWithWr01)
            Bones.push_back(TEXT("wr01"));
        for (const TCHAR* Bone : Bones)
            Mesh->RefBones.AddItem(FMeshBone{FName(Bone), FVector(0, 0, 0)});
        AZkMatineeNPCPawn* Pawn = Spawn<AZkMatineeNPCPawn>();
        Pawn->SetMesh(Mesh);
        Pawn->DrawScale = 2.f;
        return Pawn;
    }
    CI_ZkSceneMgr& Scenes() { return *Mgr->m_CI_ZkSceneMgr; }
};

TEST_F(MatineeNpcDressTest, RightHandWeaponsGoToTheirBoneAtTheirSize)
{
    const struct
    {
        WORD Item;
        bool bWithWr01;
        BYTE bSmall;
        const char* Mesh;
        const char* Bone;
        FLOAT Scale;
        std::vector<std::string> Skins;
    } Cases[] = {
        {ITEM_SPEAR, true, 1, "sw01_kr", "Bip01 R Hand", 1.8f, {"sw01_2a", "sw01_2b"}},
        {ITEM_SPEAR, true, 0, "sw01_kr", "Bip01 R Hand", 2.f, {"sw01_2a", "sw01_2b"}},
        {ITEM_AXE, true, 1, "ax01_k", "wr01", 1.7f, {}},
        {ITEM_AXE, false, 0, "ax01_k", "Bip01 R Hand", 2.f, {}},
    };
    for (const auto& C : Cases)
    {
        AZkMatineeNPCPawn* Pawn = Npc(C.bWithWr01);
        Pawn->RightHandItemID = C.Item;
        Pawn->bSmallWeapon = C.bSmall;
        Scenes().SpawnMatineeNPCWeapon(Pawn);
        AActor* Weapon = Pawn->WeaponActors[0];
        ASSERT_NE(Weapon, nullptr) << C.Item;
        EXPECT_EQ(NameOf(Weapon->Mesh), C.Mesh);
        EXPECT_EQ(Weapon->Base, Pawn);
        EXPECT_EQ(Weapon->AttachmentBone, FName(appFromAnsi(C.Bone).c_str())) << C.Mesh;
        EXPECT_FLOAT_EQ(Weapon->DrawScale, C.Scale) << C.Mesh;
        EXPECT_EQ(SkinNames(Weapon), C.Skins);
        EXPECT_EQ(Pawn->WeaponActors[1], nullptr);
    }
}

TEST_F(MatineeNpcDressTest, TheLeftHandSkipsMissingSkinsAndDressingAgainReplacesTheWeapons)
{
    AZkMatineeNPCPawn* Pawn = Npc();
    Pawn->RightHandItemID = ITEM_SPEAR;
    Pawn->LeftHandItemID = ITEM_SHIELD;
    Scenes().SpawnMatineeNPCWeapon(Pawn);
    AActor* Shield = Pawn->WeaponActors[1];
    ASSERT_NE(Shield, nullptr);
    EXPECT_EQ(NameOf(Shield->Mesh), "sh01_kl");
    EXPECT_EQ(Shield->AttachmentBone, FName(TEXT("Bip01 L Hand")));
    EXPECT_EQ(SkinNames(Shield), std::vector<std::string>{"sh01_3a"});

    AActor* Spear = Pawn->WeaponActors[0];
    Scenes().SpawnMatineeNPCWeapon(Pawn);
    EXPECT_FALSE(InLevel(Spear));
    EXPECT_FALSE(InLevel(Shield));
    EXPECT_TRUE(InLevel(Pawn->WeaponActors[0]));
}

TEST_F(MatineeNpcDressTest, AMissingRightHandMeshOrSkinEndsTheDressing)
{
    for (WORD Item : {ITEM_NO_MESH, ITEM_NO_SKIN})
    {
        AZkMatineeNPCPawn* Pawn = Npc();
        Pawn->RightHandItemID = Item;
        Pawn->LeftHandItemID = ITEM_SHIELD;
        Scenes().SpawnMatineeNPCWeapon(Pawn);
        ASSERT_NE(Pawn->WeaponActors[0], nullptr) << Item;
        EXPECT_EQ(Pawn->WeaponActors[0]->Base, nullptr) << "left unattached";
        EXPECT_EQ(Pawn->WeaponActors[1], nullptr) << "the left hand is not dressed";
    }
}

TEST_F(MatineeNpcDressTest, TheMaterialSetRenamesTheSkinsAndSkipsMissingOnes)
{
    USkeletalMesh* Body = ConstructObject<USkeletalMesh>();
    for (const TCHAR* Name : {TEXT("NpcSkin.npcb01a"), TEXT("NpcSkin.hair01x")})
        Body->Materials.AddItem(
            Cast<UMaterial>(StaticLoadObject(UMaterial::StaticClass(), nullptr, Name, nullptr, LOAD_NoWarn)));
    const struct
    {
        INT Set;
        std::vector<std::string> Skins;
    } Cases[] = {{1, {"kept"}}, {7, {"npcb07a"}}, {12, {"npcb12a"}}};
    UMaterial* Kept =
        ConstructObject<UMaterial>(UMaterial::StaticClass(), GetTransientPackage(), FName(TEXT("kept")));
    for (const auto& C : Cases)
    {
        AZkMatineeNPCPawn* Pawn = Spawn<AZkMatineeNPCPawn>();
        Pawn->SetMesh(Body);
        Pawn->Skins.AddItem(Kept);
        Pawn->MaterialSet = C.Set;
        Scenes().PutOnMatineeNPCMaterialSet(Pawn);
        EXPECT_EQ(SkinNames(Pawn), C.Skins) << C.Set;
    }
}

TEST_F(MatineeNpcDressTest, OnlyTheScenesNpcsComeOutArmedAndGoBackUnarmed)
{
    ASceneManager* Scene = Spawn<ASceneManager>(FVector(0, 0, 0), FName(TEXT("2001_MAT")));
    AZkMatineeNPCPawn* Guard = Npc();
    Guard->MatineeSceneName = TEXT("2001_mat");
    Guard->RightHandItemID = ITEM_SPEAR;
    Guard->ShowName = TEXT("Guard");
    Guard->bHidden = 1;
    AZkMatineeNPCPawn* Elsewhere = Npc();
    Elsewhere->MatineeSceneName = TEXT("StartMat");
    Scenes().GetMatineeNPCPawns().AddItem(Guard);
    Scenes().GetMatineeNPCPawns().AddItem(Elsewhere);

    Scenes().ShowMatineeNPC(Scene);
    EXPECT_FALSE(Guard->bHidden);
    EXPECT_TRUE(Guard->ZkAnimFlags & 0x10) << "its animations set up again";
    EXPECT_EQ(Guard->ShowName, TEXT("Guard")) << "text ID 0 keeps the name";
    AActor* Spear = Guard->WeaponActors[0];
    EXPECT_TRUE(InLevel(Spear));
    EXPECT_TRUE(Elsewhere->bHidden);
    EXPECT_EQ(Elsewhere->WeaponActors[0], nullptr);

    Scenes().HideMatineeNPC();
    EXPECT_TRUE(Guard->bHidden);
    EXPECT_EQ(Guard->WeaponActors[0], nullptr);
    EXPECT_FALSE(InLevel(Spear));
}
} // namespace
