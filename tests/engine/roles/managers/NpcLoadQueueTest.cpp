// The NPC load queue: announced NPCs wait, one is built a frame (attack
// mode 5 last) or at once when asked for; announcing again replaces; the
// queued walkers walk on; moves and stops reach queued and built NPCs.
#include "../NpcFixture.h"

#include "Client.h"
#include "world/FZkPathMove.h"

namespace NpcLoadQueueTestLocal
{
using NpcTest::Record;

// Tests hand announcements to the manager as raw records and watch them move from LoadQueue to
// NpcMap, either by Tick, which builds one a call, or by GetNpcbyID, which builds the one asked
// for. An ID is in one of the two places at a time, and moves, stops and mode changes go to
// whichever holds it. Records sit at LoadQueue(0) when only one waits, which is how the tests read
// a queued NPC's state.
class NpcLoadQueueTest : public NpcWorld
{
protected:
    void Queue(const _ZK_NpcAttribData& R)
    {
        // PutNpctoQue takes a non-const pointer, hence the copy. It ends with this call, yet the
        // tests read LoadQueue afterwards, so the queue must not depend on it.
        _ZK_NpcAttribData Copy = R;
        Npcs->PutNpctoQue(&Copy);
    }
    FVector WorldPos(WORD X, WORD Y) { return Engine->MapDataManager->GetZKWorldPos(X, Y, nullptr, 0); }
};

TEST_F(NpcLoadQueueTest, ATickBuildsOneNpcTheLateModeLast)
{
    // Arrival order is 10, 11, 12 with modes 5, 3 and 1. The build order is 11, 12, 10: arrival
    // decides among the other modes, not the lower number, and 10 gets its turn once nothing but
    // mode 5 is left.
    Queue(Record(10, 1, 5, 5, 5));
    Queue(Record(11, 2, 6, 6, 3));
    Queue(Record(12, 1, 7, 7, 1));
    Npcs->Tick(0.f);
    EXPECT_TRUE(Npcs->NpcMap.Find(11) && !Npcs->NpcMap.Find(12)) << "the first not of attack mode 5";
    Npcs->Tick(0.f);
    EXPECT_TRUE(Npcs->NpcMap.Find(12));
    Npcs->Tick(0.f);
    EXPECT_TRUE(Npcs->NpcMap.Find(10)) << "all of mode 5: the oldest";
    EXPECT_EQ(Npcs->LoadQueue.Num(), 0);

    FZkNpc* Npc = Npcs->NpcMap.FindRef(11);
    ASSERT_NE(Npc->Pawn, nullptr);
    EXPECT_EQ(Npc->Pawn->Location.X, WorldPos(6, 6).X);
    EXPECT_EQ(Npc->NpcType, 2);
    EXPECT_EQ(Npc->AttackMode, 3);
    EXPECT_EQ(Npc->Pawn->ShowName, FString()) << "a type shown without an event layout has no layout name";
    EXPECT_TRUE(Npc->IsFading()) << "it fades in";
}

TEST_F(NpcLoadQueueTest, AskingForAQueuedNpcBuildsItEvenMinimized)
{
    Viewport->bMinimized = 1;
    Queue(Record(10, 1, 5, 5));
    Queue(Record(11, 1, 5, 5));
    Npcs->Tick(0.1f);
    EXPECT_EQ(Npcs->NpcMap.Num(), 0) << "the minimized window builds nothing by itself";
    FZkNpc* Npc = Npcs->GetNpcbyID(11);
    ASSERT_NE(Npc, nullptr);
    EXPECT_EQ(Npc->NpcID, 11u);
    EXPECT_EQ(Npcs->LoadQueue.Num(), 1);
    EXPECT_EQ(Npcs->GetNpcbyID(99), nullptr);
    Viewport->bMinimized = 0;
    // The answer is null although an NPC is built, so the map has to be asked for it. Only 10 is
    // still queued here.
    EXPECT_EQ(Npcs->GetNpcbyID(0), nullptr) << "0 builds the next one";
    EXPECT_NE(Npcs->NpcMap.FindRef(10), nullptr);
}

TEST_F(NpcLoadQueueTest, AnnouncingAgainReplacesTheQueuedAndTheBuiltNpc)
{
    Queue(Record(10, 1, 5, 5));
    Queue(Record(10, 2, 8, 8));
    ASSERT_EQ(Npcs->LoadQueue.Num(), 1);
    // Layout 2 comes from the second record, which shows that the newer one took the place of the
    // older.
    EXPECT_EQ(Npcs->LoadQueue(0)->LayoutIndex, 2);

    FZkNpc* First = Npcs->GetNpcbyID(10);
    ASSERT_NE(First, nullptr);
    APawn* FirstPawn = First->Pawn;
    // Deaths are queued by ID. One left waiting for 10 would strike the newly announced NPC at the
    // next tick.
    Npcs->EnqueueNpcDeath(10);
    Queue(Record(10, 1, 9, 9));
    EXPECT_EQ(Npcs->NpcMap.Num(), 0) << "the built one is deleted";
    EXPECT_FALSE(InLevel(FirstPawn));
    EXPECT_EQ(Npcs->DeathQueue.Num(), 0) << "its pending death is forgotten";
    EXPECT_TRUE(Npcs->IsQueued(10));
    EXPECT_EQ(Npcs->GetNpcbyID(10)->NpcType, 1);
}

TEST_F(NpcLoadQueueTest, WhatBuildsNoNpc)
{
    // The record's type field is one above the type it means: 10001 stands for type 10,000, the
    // first one past the table's last position, 9999.
    _ZK_NpcAttribData Beyond = Record(10, 1, 5, 5);
    Beyond.NpcType = 10001; // type 10,000
    Queue(Beyond);
    Queue(Record(11, 0, 5, 5)); // type 0 has a mesh of no content
    EXPECT_EQ(Npcs->GetNpcbyID(10), nullptr);
    EXPECT_EQ(Npcs->GetNpcbyID(11), nullptr);
    EXPECT_EQ(Npcs->LoadQueue.Num(), 0) << "a failed build drops the record";

    Mgr->bTravelling = 1;
    // Unlike a failed build, a refusal for travelling or a missing own player keeps the record. It
    // is queued once here and still builds at the last line.
    Queue(Record(12, 1, 5, 5));
    EXPECT_EQ(Npcs->GetNpcbyID(12), nullptr) << "not during a map change";
    Mgr->bTravelling = 0;
    Mgr->SetMyPlayer(nullptr);
    EXPECT_EQ(Npcs->GetNpcbyID(12), nullptr) << "not without the own player";
    Mgr->SetMyPlayer(Own);
    EXPECT_NE(Npcs->GetNpcbyID(12), nullptr);
}

TEST_F(NpcLoadQueueTest, QueuedWalkersWalkByTheTruncatedStepAndSnapNearTheirPoint)
{
    // A step is speed times seconds, cut to whole units. At 48 units a second, one second leads
    // from 10 to 58, while 0.02 seconds gives 0.96, which is cut to 0. From 195 the target 200 is
    // 5 units off, so the walker lands on it and its class drops to 0. Class 60 covers 144 units
    // in 0.1 seconds at the speed of class 59, but the record still says 60.
    struct FCase
    {
        const char* Name;
        BYTE SpeedClass;
        WORD FromX, ToX;
        FLOAT Seconds;
        WORD ExpectX;
        BYTE ExpectClass;
    };
    // Class 1 walks 2 x 24 = 48 units a second.
    const FCase Cases[] = {
        {"one second", 1, 10, 200, 1.f, 58, 1},
        {"too short a frame to step", 1, 10, 200, 0.02f, 10, 1},
        {"within 10 units", 1, 195, 200, 1.f, 200, 0},
        {"class 60 walks as 59", 60, 10, 5000, 0.1f, 10 + 144, 60},
    };
    for (const FCase& C : Cases)
    {
        Npcs->RemoveAllNpc();
        _ZK_NpcAttribData R = Record(20, 1, C.FromX, 10);
        R.SpeedClass = C.SpeedClass;
        R.DestGridX = C.ToX;
        R.DestGridY = 10;
        Mgr->SetMyPlayer(nullptr); // walks, builds nothing
        Queue(R);
        Npcs->CheckLoad(C.Seconds, 0);
        ASSERT_EQ(Npcs->LoadQueue.Num(), 1) << C.Name;
        EXPECT_EQ(Npcs->LoadQueue(0)->GridX, C.ExpectX) << C.Name;
        EXPECT_EQ(Npcs->LoadQueue(0)->SpeedClass, C.ExpectClass) << C.Name;
        Mgr->SetMyPlayer(Own);
    }
}

TEST_F(NpcLoadQueueTest, MovesAndStopsOfQueuedAndBuiltNpcs)
{
    Queue(Record(10, 1, 5, 5));
    // After the ID and speed class come the target, 30 and 5, then the present position, 6 and 5,
    // and the knock-back flag. The queued record takes the position over at once. Y does not
    // change on this walk, so the whole speed lies on X.
    EXPECT_TRUE(Npcs->NpcSetMove(10, 3, 30, 5, 6, 5, 0));
    EXPECT_EQ(Npcs->LoadQueue(0)->GridX, 6);
    EXPECT_EQ(Npcs->LoadQueue(0)->VelocityX, 2.f * FZkPathMove::SpeedOf(3));
    EXPECT_TRUE(Npcs->NpcSetStop(10, 7, 5));
    EXPECT_EQ(Npcs->LoadQueue(0)->SpeedClass, 0);
    EXPECT_EQ(Npcs->LoadQueue(0)->DestGridX, 7);
    EXPECT_FALSE(Npcs->NpcSetStop(99, 1, 1));

    FZkNpc* Npc = Built(11, 1, 5, 5);
    ASSERT_NE(Npc, nullptr);
    // False does not mean that the move failed: the pawn walks, as the next checks show.
    // NpcSetStop differs and answers true for a built NPC as well.
    EXPECT_FALSE(Npcs->NpcSetMove(11, 14, 25, 5, 5, 5, 0)) << "a built NPC answers false";
    APawn* Pawn = Npc->Pawn;
    EXPECT_TRUE(Pawn->bZkMoving);
    EXPECT_EQ(Pawn->GroundSpeed, 2.f * FZkPathMove::SpeedOf(14));
    // The animation speed is the class speed times 1.834, that is 2 - 0.166, with the fraction cut
    // off by the WORD.
    EXPECT_EQ(Pawn->ZkAnimSpeed, static_cast<WORD>(FZkPathMove::SpeedOf(14) * (2.f - (0.18f - 0.014f))));
    EXPECT_EQ(Pawn->ZkMoveTarget.X, OriginX + 25);
    EXPECT_FALSE(Npc->bKnockBack);
    Npcs->NpcSetMove(11, 14, 25, 5, 5, 5, 1);
    EXPECT_TRUE(Npc->bKnockBack);
    // A stop more than two seconds of walking away ends the walk at once.
    EXPECT_TRUE(Npcs->NpcSetStop(11, 900, 5));
    EXPECT_FALSE(Pawn->bZkMoving);
    EXPECT_FALSE(Npc->bKnockBack);
}

TEST_F(NpcLoadQueueTest, ChangesGoToTheQueuedRecordOrTheBuiltNpc)
{
    Queue(Record(10, 1, 5, 5));
    FZkNpc* Npc = Built(11);
    // ID 10 is still queued and 11 is built, so the same calls are seen to reach the record here
    // and the NPC with its pawn below.
    Npcs->ChangeNpcAttackMode(10, 4);
    Npcs->ChangeFloorID(10, 2);
    Npcs->ChangeNpcParty(10, 9);
    EXPECT_EQ(Npcs->LoadQueue(0)->AttackMode, 4);
    EXPECT_EQ(Npcs->LoadQueue(0)->FloorID, 2);
    EXPECT_EQ(Npcs->LoadQueue(0)->Party, 9);
    // One NPC goes through all cases in this order, so its plate turns from 6 to 5 when mode 3
    // arrives.
    const struct
    {
        BYTE Mode, Plate;
    } Plates[] = {{1, 6}, {2, 6}, {3, 5}, {4, 5}, {7, 5}};
    for (const auto& P : Plates)
    {
        Npcs->ChangeNpcAttackMode(11, P.Mode);
        EXPECT_EQ(Npc->AttackMode, P.Mode);
        EXPECT_EQ(Npc->Pawn->PlateKind, P.Plate) << "mode " << INT(P.Mode) << " (other modes keep the plate)";
    }
}

TEST_F(NpcLoadQueueTest, TheDeathQueueEmptiesAtTheNextTick)
{
    FZkNpc* Npc = Built(11);
    // DeleteSelf only notes the death. The NPC stays in the map until the next Tick, so pointers
    // to it hold for the rest of the frame, and RemoveNpc afterwards finds nothing left.
    Npc->DeleteSelf();
    EXPECT_NE(Npcs->NpcMap.FindRef(11), nullptr);
    Npcs->Tick(0.f);
    EXPECT_EQ(Npcs->NpcMap.FindRef(11), nullptr);
    EXPECT_FALSE(Npcs->RemoveNpc(11));
}
} // namespace NpcLoadQueueTestLocal
