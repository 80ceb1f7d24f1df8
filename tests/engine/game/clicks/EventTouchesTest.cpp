// Touches of the target and the scene's event blocks: an NPC talks once per
// approach, a ground item is picked up within 60 units, a kind-3 block
// comes back after a second of standing in it, and the event-mark bits.
#include "../ClickFixture.h"
#include "EventDataWriters.h"
#include "EventFileWriters.h"
#include "TestEnv.h"
#include "events/FZkEventBlock.h"
#include "events/FZkEventMgr.h"
#include "../../ManagerTables.h"
#include "game/manager/RoleItemRecords.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"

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

// What may be picked up: a quest item (kind 32) needs an empty quest-bag
// place (96 .. 131) and, when its record limits it, fewer places holding it
// than the limit (event text 245 says so, in red); any other item needs a
// bag slot the bag page finds; an item that ignores space needs neither.
TEST_F(TouchTest, APickUpNeedsRoomAndRespectsTheCountLimit)
{
    const WORD Quest = 400, LimitedQuest = 402, Herb = 401, Feather = 403;
    std::string File(4, '\0');
    File[2] = 4;
    for (WORD ID : {Quest, LimitedQuest, Herb, Feather})
    {
        _ZK_ItemDataType R{};
        R.ItemID = ID;
        R.ItemType = ID == Quest || ID == LimitedQuest ? 32 : 30;
        if (ID == LimitedQuest)
            R.ValueHigh = 1, R.ValueLow = 2; // at most two places
        R.IgnoreSpace = ID == Feather;
        File.append(reinterpret_cast<const char*>(&R), sizeof(R));
    }
    ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), File);
    ASSERT_TRUE(Mgr->m_FZkItemMgr->ReadItemData());
    ManagerTables::RemoveFile("Object.dat");
    ASSERT_TRUE(Mgr->m_FZkEventMgr && Mgr->m_FZkEventMgr->EventStr);
    Mgr->m_FZkEventMgr->EventStr->SetEventString(245, appBig5ToString("任務物品已達上限"));
    const std::string Full = U8(u8"gui.HUD 身上負重限制或物品空間不足，無法撿拾! 3.000000");
    const std::string AtLimit = U8(u8"gui.HUD 任務物品已達上限 3.000000");
    _ZK_RoleObjType& Bag = *Mgr->GetMyObjData();
    struct Case
    {
        WORD ItemID;
        INT QuestPlacesHeld; // places 96 .. holding the item itself
        bool bQuestBagFull;  // every other quest place taken
        INT FreeBagSlot;     // the bag page's answer
        std::string Refusal; // empty: picked up
    };
    const Case Cases[] = {
        {Quest, 0, true, 1, Full},
        {Quest, 0, false, 0, ""}, // the bag page is not asked for quest items
        {LimitedQuest, 1, false, 1, ""},
        {LimitedQuest, 2, false, 1, AtLimit},
        {LimitedQuest, 2, true, 1, AtLimit}, // the limit is told first
        {Herb, 0, true, 5, ""},
        {Herb, 0, false, 0, Full},
        {Feather, 0, true, 0, ""},
    };
    for (const Case& C : Cases)
    {
        for (INT Place = 96; Place <= 131; Place++)
            Bag.Items[Place].ItemID = Place - 96 < C.QuestPlacesHeld ? C.ItemID : (C.bQuestBagFull ? 7 : 0);
        GUI->FreeBagSlot = C.FreeBagSlot;
        Net->Calls.clear();
        GameTest::Journal().clear();
        AZkPickUp* Item = Spawn<AZkPickUp>(FVector(30, 0, 0));
        Item->ItemID = C.ItemID;
        Mgr->UpdateTargetActor(Item, 2);
        Tick();
        const bool bPicked = !Net->CallsTo("Send_ItemCommand").empty();
        EXPECT_EQ(bPicked, C.Refusal.empty()) << C.ItemID << " held " << C.QuestPlacesHeld;
        EXPECT_EQ(HUD(), C.Refusal.empty() ? std::vector<std::string>{} : std::vector<std::string>{C.Refusal})
            << C.ItemID << " held " << C.QuestPlacesHeld;
    }
}

// The reach: 30 bare-handed, the weapon's range + 30, 630 under status 24;
// a player target is approached to reach + 20 - half its speed, at least 90.
TEST_F(TouchTest, TheTouchDistanceFollowsTheWeaponRange)
{
    FZkPlayer* Other = AddPlayer(2, FVector(500, 0, 0));
    Other->Pawn->GroundSpeed = 100.f;
    Mgr->UpdateTargetActor(Other->Pawn, 1);
    _ZK_ItemDataType Spear{};
    struct Case
    {
        INT Range; // -1: no weapon
        INT Expected;
    };
    for (const Case& C : {Case{-1, 90}, Case{90, 90}, Case{200, 200}, Case{600, 600}})
    {
        Spear.LifeSkill = static_cast<WORD>(C.Range < 0 ? 0 : C.Range);
        Own->WeaponData = C.Range < 0 ? nullptr : &Spear;
        EXPECT_EQ(Mgr->ZkSetMyTouchPawnDist(), C.Expected) << C.Range;
        EXPECT_EQ(Mgr->TouchPawnDist, C.Expected);
    }
}

// Out of reach the walk is planned again once the target has moved 50 units
// since the last plan (from the second check on), or at once when the own
// pawn stands still; each plan notes where the target stood.
TEST_F(TouchTest, AMovingTargetIsWalkedUpToAgain)
{
    FZkPlayer* Other = AddPlayer(2, FVector(500, 0, 0));
    Mgr->UpdateTargetActor(Other->Pawn, 1);
    Mgr->TouchPawnDist = 90;
    APawn* Pawn = Mgr->GetMyPawn();
    Pawn->bZkMoving = 1;
    Mgr->TouchPathTarget = FVector(500, 0, 0);
    struct Step
    {
        FLOAT TargetX;
        bool bMoving;
        bool bPlans;
    };
    const Step Steps[] = {
        {560, true, false}, // first rise: no plan though it moved
        {549, true, false}, // 49 from the last plan
        {560, true, true},  // 60 from the last plan
        {560, false, true}, // the own pawn stopped
    };
    for (const Step& S : Steps)
    {
        Other->Pawn->SetLocation(FVector(S.TargetX, 0, 0));
        Pawn->bZkMoving = S.bMoving;
        const FVector Before = Mgr->TouchPathTarget;
        Tick();
        EXPECT_EQ(Mgr->TouchRepaths == 0, S.bPlans) << S.TargetX;
        EXPECT_EQ(Mgr->TouchPathTarget.X, S.bPlans ? S.TargetX : Before.X) << S.TargetX;
    }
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
