// The near look on an NPC: who gets it, the model shown in the NPC's place,
// the blinking while the camera is close, and the base glow of new pawns.
#include "../../GameRig.h"
#include "../GameStandIns.h"
#include "Content.h"
#include "TestEnv.h"
#include "roles/npc/FZkNpc.h"
#include "roles/managers/FZkNpcMgr.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace
{
// "NPC_CLIENT.DAT" whose types 512 and 513, the near look's models, have a
// mesh of the content catalogue.
std::string ModelTypesFile()
{
    std::string File("\0\0\x02\x02", 4); // 514 records
    for (INT Type = 0; Type < 514; Type++)
    {
        _ZK_NpcClientDataType T{};
        if (Type >= 512)
        {
            std::memcpy(T.MeshName, "nlk512", 6);
            std::memcpy(T.PackageName, "NearLook", 8);
        }
        File.append(reinterpret_cast<const char*>(&T), sizeof(T));
    }
    return File;
}

// A level with a viewport and its controller, the game manager and one NPC
// of the scene with its pawn.
class NearLookTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        ZkTest::WriteFile(TypesPath(), ModelTypesFile());
        GContent.Empty();
        GContent.AddLine(TEXT("SkeletalMesh NearLook.nlk512"));
        AddMgr();
        AddViewport();
        Npc = new FZkNpc();
        Npc->RoleID = Npc->NpcID = 7;
        Npc->LayoutIndex = 300;
        Npc->LayoutMember = 2;
        Npc->ModelID = 300;
        Npc->Pawn = Spawn<APawn>(FVector(10, 0, 0));
        Mgr->m_FZkNpcMgr->AddNpc(Npc);
    }
    void TearDown() override
    {
        Mgr->SetNearlookTarget(nullptr);
        GameRig::TearDown();
        GContent.Empty();
        std::filesystem::remove(TypesPath());
    }
    static std::string TypesPath() { return ZkTest::InstallRoot() + "/Data/NPC_CLIENT.DAT"; }
    APawn* Looked() const { return Viewport->Actor->NearLookPawn; }
    INT LevelPawns() const
    {
        INT N = 0;
        for (AActor* Actor : Level->Actors)
            N += Actor && Actor->IsAPawn();
        return N;
    }

    FZkNpc* Npc = nullptr;
};

TEST_F(NearLookTest, ANpcGetsTheNearLookUnlessDeadOrFighting)
{
    Mgr->SetNearlookTarget(Npc->Pawn);
    EXPECT_EQ(Looked(), Npc->Pawn);
    EXPECT_EQ(Mgr->NearlookModel, 300);
    Mgr->SetNearlookTarget(nullptr);
    EXPECT_EQ(Looked(), nullptr);

    Npc->bDeathPending = 1;
    Mgr->SetNearlookTarget(Npc->Pawn);
    EXPECT_EQ(Looked(), nullptr);
    Npc->bDeathPending = 0;
    Npc->bFighting = true;
    Mgr->SetNearlookTarget(Npc->Pawn);
    EXPECT_EQ(Looked(), nullptr);
}

TEST_F(NearLookTest, AModelTakesTheNpcsPlaceOnceAndGoesWithTheNearLook)
{
    Mgr->SetNearlookTarget(Npc->Pawn);
    const INT Before = LevelPawns();
    Mgr->ChangeNearLookModel(9999);
    Mgr->ChangeNearLookModel(0xFFFF);
    EXPECT_EQ(Looked(), Npc->Pawn);

    Mgr->ChangeNearLookModel(512);
    Mgr->ChangeNearLookModel(512);
    EXPECT_EQ(LevelPawns(), Before + 1);
    ASSERT_NE(Looked(), Npc->Pawn);
    ASSERT_NE(Looked(), nullptr);
    EXPECT_TRUE(Npc->Pawn->bHidden);
    EXPECT_EQ(Looked()->Location, Npc->Pawn->Location);

    // Another model replaces the first.
    Mgr->ChangeNearLookModel(513);
    EXPECT_EQ(LevelPawns(), Before + 1);

    Mgr->SetNearlookTarget(nullptr);
    EXPECT_EQ(LevelPawns(), Before);
    EXPECT_FALSE(Npc->Pawn->bHidden);
    EXPECT_EQ(Looked(), nullptr);
}

TEST_F(NearLookTest, ModelZeroBringsTheNpcBack)
{
    Mgr->SetNearlookTarget(Npc->Pawn);
    Mgr->ChangeNearLookModel(512);
    Mgr->ChangeNearLookModel(0);
    EXPECT_FALSE(Npc->Pawn->bHidden);
    EXPECT_EQ(Mgr->NearlookNpc, nullptr);
}

TEST_F(NearLookTest, EyesCloseOnceInEveryTwentySteps)
{
    Mgr->SetNearlookTarget(Npc->Pawn);
    srand(1);
    INT Closed = 0;
    for (INT Step = 0; Step < 60; Step++)
    {
        Mgr->TickNearlookEye(0.11f);
        Closed += !Npc->bEyesOpen;
    }
    // Three cycles; the first may have begun in an earlier near look.
    EXPECT_GE(Closed, 2);
    EXPECT_LE(Closed, 4);
    Mgr->SetNearlookTarget(nullptr);
    EXPECT_TRUE(Npc->bEyesOpen);
}

TEST_F(NearLookTest, PawnBrightnessGivesTheBaseGlow)
{
    APawn* Pawn = Spawn<APawn>();
    APawn* Rider = Spawn<APawn>();
    Pawn->Attached.AddItem(Rider);
    Pawn->AmbientGlow = 20;
    Mgr->PawnBrightness = 0.f;
    Mgr->SetPawnBrightness(Pawn);
    EXPECT_EQ(Pawn->AmbientGlow, 20);

    Mgr->PawnBrightness = 0.5f;
    const DWORD Revision = Pawn->RenderRevision;
    Mgr->SetPawnBrightness(Pawn);
    EXPECT_EQ(Pawn->AmbientGlow, 127);
    EXPECT_EQ(Rider->AmbientGlow, 127);
    EXPECT_EQ(Pawn->RenderRevision, Revision + 1);
    Mgr->SetPawnBrightness(nullptr);
}
} // namespace
