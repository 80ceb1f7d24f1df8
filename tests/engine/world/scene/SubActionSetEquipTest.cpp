// The equipment reset of a matinee player pawn: only with a role to show
// (the local player in the world), and once.
#include "../../WorldFixture.h"

#include "game/manager/FZkGameMgr.h"
#include "roles/pawns/AZkMatineePawns.h"
#include "roles/player/FZkPlayer.h"
#include "world/scene/USubActionSetEquip.h"

namespace
{
class SubActionSetEquipTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Mgr = new FZkGameMgr();
        GZkGameMgr = Mgr;
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Pawn = Spawn<AZkMatineePlayerPawn>();
        Part = Spawn<AActor>();
        Pawn->Attached.AddItem(Part);
        Reset = ConstructObject<USubActionSetEquip>(USubActionSetEquip::StaticClass());
        Reset->PctEnding = 1.f;
        Reset->Pawn = Pawn;
    }
    void TearDown() override
    {
        Mgr->SetMyPlayer(nullptr);
        delete Mgr;
        GZkGameMgr = nullptr;
        WorldFixture::TearDown();
    }
    FZkGameMgr* Mgr = nullptr;
    AZkMatineePlayerPawn* Pawn = nullptr;
    AActor* Part = nullptr;
    USubActionSetEquip* Reset = nullptr;
};

TEST_F(SubActionSetEquipTest, WithoutLocalPlayerThePawnKeepsItsParts)
{
    EXPECT_EQ(Reset->Update(0.5f, nullptr), 1);
    EXPECT_EQ(Reset->Status, UMatSubAction::SASTATUS_Ending);
    EXPECT_EQ(Pawn->Attached.Num(), 1);
}

TEST_F(SubActionSetEquipTest, WithLocalPlayerThePartsGoOnce)
{
    FZkPlayer Player;
    Mgr->SetMyPlayer(&Player);
    Reset->Update(0.5f, nullptr);
    EXPECT_EQ(Pawn->Attached.Num(), 0);
    EXPECT_FALSE(InLevel(Part));

    AActor* Later = Spawn<AActor>();
    Pawn->Attached.AddItem(Later);
    EXPECT_EQ(Reset->Update(0.6f, nullptr), 0);
    EXPECT_EQ(Pawn->Attached.Num(), 1);
}
} // namespace
