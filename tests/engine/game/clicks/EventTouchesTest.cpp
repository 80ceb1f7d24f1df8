// Touches of the target and the scene's event blocks: an NPC talks once per
// approach, a ground item is picked up within 60 units, a kind-3 block
// comes back after a second of standing in it, and the event-mark bits.
#include "../ClickFixture.h"
#include "EventDataWriters.h"
#include "EventFileWriters.h"
#include "TestEnv.h"
#include "events/FZkEventBlock.h"
#include "events/FZkEventMgr.h"

#include <filesystem>
#include "roles/npc/FZkNpc.h"
#include "roles/managers/FZkNpcMgr.h"

namespace
{
class TouchTest : public ClickTest
{
protected:
    void Tick() { Mgr->CheckTouch(0.11f); }
};

TEST_F(TouchTest, AnNpcTalksOncePerApproach)
{
    auto* Npc = new FZkNpc();
    Npc->RoleID = 9;
    Npc->AttackMode = 1;
    Npc->Pawn = Spawn<AZkNpcPawn>(FVector(50, 0, 0));
    Cast<AZkNpcPawn>(Npc->Pawn)->OwnerRole = Npc;
    Npc->Pawn->ZkTouchTime = 2.f;
    Mgr->m_FZkNpcMgr->AddNpc(Npc);
    Mgr->GetMyPawn()->SetRotation(FRotator(0, 1000, 0));
    Mgr->UpdateTargetActor(Npc->Pawn, 1);
    Tick();
    EXPECT_TRUE(Npc->Pawn->bZkTouchPending);
    EXPECT_FLOAT_EQ(Npc->Pawn->ZkTouchTime, 0.f);
    EXPECT_EQ(Mgr->GetMyPawn()->Rotation.Yaw, 0); // the player turns to the NPC
    EXPECT_EQ(Npc->Pawn->Rotation.Yaw, 32767);    // and the NPC faces the player
    Npc->Pawn->SetRotation(FRotator(0, 5, 0));
    Npc->Pawn->ZkTouchTime = 2.f;
    Tick();
    EXPECT_EQ(Npc->Pawn->Rotation.Yaw, 5);
    // A new target clears the mark, so the next approach talks again.
    Mgr->UpdateTargetActor(nullptr, 0);
    EXPECT_FALSE(Npc->Pawn->bZkTouchPending);
}

TEST_F(TouchTest, AGroundItemIsPickedUpWithin60)
{
    AZkPickUp* Item = Spawn<AZkPickUp>(FVector(60, 0, 0));
    Item->ItemID = 300;
    Item->GroundObjID = 12;
    Mgr->UpdateTargetActor(Item, 2);
    Tick();
    EXPECT_TRUE(Net->CallsTo("Send_ItemCommand").empty());
    Item->SetLocation(FVector(59, 0, 0));
    Tick();
    EXPECT_EQ(Net->Names(), (std::vector<std::string>{"Send_Emotion", "Send_ItemCommand"}));
    EXPECT_EQ(Net->CallsTo("Send_ItemCommand")[0].Args[4].Value, 300);
    EXPECT_EQ(Net->CallsTo("Send_ItemCommand")[0].Args[5].Value, 12);
    Tick();
    EXPECT_EQ(Net->CallsTo("Send_ItemCommand").size(), 1u);
    // Walking away past 80 lets it be touched again.
    Item->SetLocation(FVector(81, 0, 0));
    Tick();
    EXPECT_FALSE(Item->bTouchPending);
}

TEST_F(TouchTest, BlocksTriggerOnEntryAndKindThreeComesBack)
{
    auto Block = [](std::uint32_t ID, std::uint16_t X1, std::uint16_t X2, std::uint8_t Kind)
    {
        ZkEventFiles::FBlock B;
        B.ID = ID, B.Kind = Kind, B.EffectScale = 10;
        B.X1 = X1, B.Y1 = 0, B.X2 = X2, B.Y2 = 100;
        return B;
    };
    const std::string Folder = ZkTest::InstallRoot() + "/Data/EventData";
    ZkEventFiles::WriteEventFile(
        Folder, "Block_Client.dat",
        ZkEventFiles::BlocksFile({{77, {Block(1, 0, 100, 3), Block(2, 200, 300, 1)}}}));
    Mgr->m_FZkEventMgr->EventBlock->Read_Blk_File();
    std::filesystem::remove(Folder + "/Block_Client.dat");
    Mgr->SetEvtBlock(77, true);
    ASSERT_EQ(Mgr->EvtBlockAreas.Num(), 2);
    FVector Start, End;
    Engine->MapDataManager->GetStartEnd(Start, End);
    Mgr->GetMyPawn()->SetLocation(Start + FVector(50, 50, 0));
    Mgr->CheckEvtBlock(0.3f);
    EXPECT_EQ(Mgr->CurEvtBlockIndex, 0);
    Mgr->CheckEvtBlock(0.3f);
    Mgr->CheckEvtBlock(0.3f);
    Mgr->CheckEvtBlock(0.3f);
    EXPECT_EQ(Mgr->CurEvtBlockIndex, 0);
    Mgr->CheckEvtBlock(0.3f);
    EXPECT_EQ(Mgr->CurEvtBlockIndex, -1); // more than a second in it
    // A kind-1 block stays current until the player is 30 units out.
    Mgr->GetMyPawn()->SetLocation(Start + FVector(250, 50, 0));
    Mgr->CheckEvtBlock(0.3f);
    EXPECT_EQ(Mgr->CurEvtBlockIndex, 1);
    for (INT i = 0; i < 5; i++)
        Mgr->CheckEvtBlock(0.3f);
    EXPECT_EQ(Mgr->CurEvtBlockIndex, 1);
    Mgr->GetMyPawn()->SetLocation(Start + FVector(320, 50, 0));
    Mgr->CheckEvtBlock(0.3f);
    EXPECT_EQ(Mgr->CurEvtBlockIndex, 1);
    Mgr->GetMyPawn()->SetLocation(Start + FVector(340, 50, 0));
    Mgr->CheckEvtBlock(0.3f);
    EXPECT_EQ(Mgr->CurEvtBlockIndex, -1);
}

TEST_F(TouchTest, EventMarkBits)
{
    EXPECT_EQ(Mgr->GetMyEventStaticMark(8), 0);
    Mgr->GetMyRoleData()->Bytes[7011] = 0x01;
    EXPECT_EQ(Mgr->GetMyEventStaticMark(8), 1);
    EXPECT_EQ(Mgr->GetMyEventStaticMark(9), 0);
    EXPECT_EQ(Mgr->GetMyEventStaticMark(-1), 0);
}
} // namespace
